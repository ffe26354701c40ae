# Two commands on a fresh machine: `make run` (library and driver only, no GoogleTest needed) and
# `make test` (everything, then ctest). CMAKE_ARGS passes options to the first configure, e.g.
# `make test CMAKE_ARGS=-DVARNO_WERROR=ON` as CI does.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
EXAMPLE ?= examples/elastic_pile_us.dat
CMAKE_ARGS ?=

.PHONY: all build run test clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target varno_cli
	$(BUILD)/varno $(EXAMPLE)

test: build
	@ls $(BUILD)/test_* >/dev/null 2>&1 || { echo "make test needs GoogleTest (see README.md)"; exit 1; }
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
