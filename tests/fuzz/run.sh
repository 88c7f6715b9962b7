#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ and runs each for a bounded time.
#
#   run.sh [SECONDS-PER-TARGET]        (default 60; FUZZ_BUILD picks the folder)
#
# New inputs go to build-fuzz/corpus/<target>/, never into the committed seeds.
# A finding stops the run with the input saved in build-fuzz/artifacts/<target>/:
# fix it, then keep the input in tests/fuzz/regressions/<target>/, where the
# ordinary test run replays it.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
seconds=${1:-60}
targets=(names_fuzz number_fuzz journal_fuzz)

command -v clang++ >/dev/null || {
  echo "fuzz: clang++ is missing (bash tools/install-deps.sh installs it)" >&2
  exit 1
}

# Configured every time, so warnings are errors exactly when the caller asks
# (CI sets WERROR=ON), also in a folder configured before.
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZOL_FUZZ=ON -DZOL_SANITIZE=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DZOL_WERROR="${WERROR:-OFF}"
cmake --build "$build" --target "${targets[@]}" -j "$(nproc)"

for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  artifacts=$build/artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  inputs=("$corpus" "$root/tests/fuzz/corpus/$target")
  [[ -d $root/tests/fuzz/regressions/$target ]] && inputs+=("$root/tests/fuzz/regressions/$target")
  echo "fuzz: $target for ${seconds}s"
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$artifacts/" "${inputs[@]}"
done
echo "fuzz: no finding"
