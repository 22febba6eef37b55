#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Skipped, with a note, where clang's fuzzer runtime is missing.
set -euo pipefail
build=${1:-build/fuzz}
seconds=${GRIDWISE_FUZZ_SECONDS:-10}  # each target
shopt -s nullglob
targets=(tests/fuzz/*.cpp)
(( ${#targets[@]} )) || exit 0
if ! command -v clang++ >/dev/null; then echo "fuzz: clang++ not found, skipped"; exit 0; fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DGRIDWISE_TESTS=OFF -DGRIDWISE_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
for src in "${targets[@]}"; do
  name=$(basename "$src" .cpp)
  corpus="tests/fuzz/corpus/$name"
  work=$(mktemp -d)
  [[ -d "$corpus" ]] && cp -r "$corpus"/. "$work"/
  echo "fuzz: $name for ${seconds}s"
  (cd "$build" && ASAN_OPTIONS=detect_leaks=1 ./"$name" -max_total_time="$seconds" -max_len=4096 -print_final_stats=0 "$work" >/dev/null 2>"$work.log") \
    || { cat "$work.log" >&2; exit 1; }
  rm -rf "$work" "$work.log"
done
echo "fuzz: passed"
