#!/usr/bin/env bash
# The engine against the bare finite-difference solver, both as whole fresh processes:
#   large run: 100 load cases of the pipe pile in API sand at 500 increments, every output written;
#   small run: one load case at 100 increments.
# Usage: bench/compare_with_kernel.sh [BUILD_DIR] [PAIRS]   (after `make build`)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
pairs=${2:-21}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

compare() {  # name input increments cases
  local dir="$work/$1"
  mkdir -p "$dir"
  cp "bench/inputs/$2" "$dir/run.dat"
  printf 'run.dat\nrun.out\nrun.plot\nrun.msg\n' >"$dir/NAMES.DAT"
  printf 'run_mc_0001.txt\n' >"$dir/M_vs_EI_report_names.txt"
  echo "== $1 run: $2 against the kernel at $3 increments, $4 cases"
  "$build/varno_process_ratio" "$pairs" "$dir" "$build/varno_lgo_once" "$build/varno_fd_kernel $3 $4"
}
compare large api_sand_100_cases.dat 500 100
compare small api_sand_1_case.dat 100 1
