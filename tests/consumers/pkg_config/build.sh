#!/usr/bin/env bash
# Builds the consumer through pkg-config alone, as a Makefile or a shell script outside CMake
# would: bash build.sh OUTPUT (PKG_CONFIG_PATH names the installed varno.pc).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
libdir="$(pkg-config --variable=libdir varno)"
# shellcheck disable=SC2046
cc -std=c99 -Wall -Wextra -Werror $(pkg-config --cflags varno) "$here/../run_example.c" -o "$1" \
  $(pkg-config --libs varno) -Wl,-rpath,"$libdir"
