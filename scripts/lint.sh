#!/usr/bin/env bash
# Lint: clang-format and clang-tidy over the project's own C++ code. Fails
# on any formatting difference or clang-tidy finding.
#   scripts/lint.sh BUILD_DIR   (a configured build with compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

mapfile -t sources < <(git ls-files '*.h' '*.cc')
echo "lint: clang-format on ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}"

mapfile -t units < <(git ls-files '*.cc' | grep -v '^fuzz/')
echo "lint: clang-tidy on ${#units[@]} files"
tidy=$(command -v run-clang-tidy || command -v run-clang-tidy-14)
root=$(pwd)
if ! "$tidy" -quiet -p "$build" -j "$(nproc 2>/dev/null || echo 2)" "${units[@]/#/$root/}" \
    >"$build/clang-tidy.log" 2>&1; then
  grep -E ': (warning|error):' "$build/clang-tidy.log" | sort -u || cat "$build/clang-tidy.log"
  echo "lint: clang-tidy found the above (full output in $build/clang-tidy.log)"
  exit 1
fi
echo "lint: clean"
