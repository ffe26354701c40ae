# Two commands on a fresh machine: `make run` (library and driver only, no GoogleTest needed) and
# `make test` (everything, then ctest). Both use every core unless JOBS=N says otherwise.
# CMAKE_ARGS passes options to CMake, e.g. `make test CMAKE_ARGS=-DVARNO_WERROR=ON` as CI does;
# given, they are applied again to an existing build folder (CMake keeps them from then on).
# The build type is Release unless CMAKE_ARGS names another.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
EXAMPLE ?= examples/elastic_pile_us.dat
CMAKE_ARGS ?=

.PHONY: all configure build run test clean fuzz-build fuzz fuzz-long

all: build

configure:
	@if [ ! -f $(BUILD)/CMakeCache.txt ] || [ -n "$(strip $(CMAKE_ARGS))" ]; then \
		echo "cmake -S . -B $(BUILD) $(CMAKE_ARGS)"; \
		cmake -S . -B $(BUILD) $(CMAKE_ARGS); \
	fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target varno_cli
	$(BUILD)/varno $(EXAMPLE)

test: build
	@ls $(BUILD)/test_* >/dev/null 2>&1 || { echo "make test needs GoogleTest (see README.md)"; exit 1; }
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole engine under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer (clang).
# `make fuzz` runs it for FUZZ_SECONDS, as CI does; `make fuzz-long` runs it for hours in
# FUZZ_WORKERS processes and keeps going past findings, which land in $(FUZZ_BUILD)/artifacts.
# The long run leaves the allocator's free memory mapped (no purge every second, which made every
# case fault its pages in again); -rss_limit_mb still bounds each process.
# -timeout is a hang, not a slow case: the largest valid inputs (100 load cases of 500 increments
# with length studies, 40 thrusts of a concrete section, the stiffness matrix, push-over and
# buckling series at 101 points) took 10 to 18 s each under the sanitizers on a busy machine.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 90
FUZZ_LONG_SECONDS ?= 14400
FUZZ_WORKERS ?= 2
FUZZ_RSS_MB ?= 2048
FUZZ_FLAGS = -dict=$(CURDIR)/fuzz/varno.dict -timeout=60 -rss_limit_mb=$(FUZZ_RSS_MB) \
	-artifact_prefix=$(CURDIR)/$(FUZZ_BUILD)/artifacts/

fuzz-build:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNO_FUZZ=ON \
		-DBUILD_TESTING=OFF -DVARNO_BENCH=OFF \
		-DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_input
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/artifacts

# Absolute paths: the target works in a run folder of its own.
fuzz: fuzz-build
	$(FUZZ_BUILD)/fuzz_input $(FUZZ_FLAGS) -max_total_time=$(FUZZ_SECONDS) \
		$(CURDIR)/$(FUZZ_BUILD)/corpus $(CURDIR)/$(FUZZ_BUILD)/fuzz-seeds

fuzz-long: fuzz-build
	cd $(FUZZ_BUILD) && ./fuzz_input $(FUZZ_FLAGS) -max_total_time=$(FUZZ_LONG_SECONDS) \
		-fork=$(FUZZ_WORKERS) -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -print_final_stats=1 \
		-purge_allocator_interval=-1 \
		$(CURDIR)/$(FUZZ_BUILD)/corpus $(CURDIR)/$(FUZZ_BUILD)/fuzz-seeds

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
