#!/usr/bin/env bash
# The full check: every source file in the layout .clang-format gives; the whole suite built with
# GCC at -O2 and with Clang at -O3, warnings failing the build, the GCC suite LOAD_RUNS times more
# (3 unless set) while one busy process per core loads the machine, and everything built once more
# with GCC at -O3, whose flow analysis warns of other things; once more built with Clang under
# AddressSanitizer and UndefinedBehaviorSanitizer (-O2), where any report fails the run; and each
# fuzz harness for FUZZ_SECONDS seconds (60 unless set). Installs what it needs with apt-get, as
# setup.sh does, and builds into build-gcc/, build-clang/, build-gcc-o3/, build-asan/ and
# build-fuzz/. Ends at the first failure, with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")/.."

fuzzseconds="${FUZZ_SECONDS:-60}"
loadruns="${LOAD_RUNS:-3}"
jobs="$(nproc)"
passed=0

bash scripts/install.sh clang libclang-rt-14-dev llvm-14 clang-format-14

step() { printf '\n==== %s\n' "$*"; }

# build DIR COMPILER BUILD-TYPE CMAKE-OPTIONS... (RelWithDebInfo is -O2, Release -O3)
build() {
  local dir=$1 compiler=$2 type=$3
  shift 3
  CXX="$compiler" cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" -DTIDEWELL_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

# suite DIR [CTEST-OPTIONS...]
suite() {
  local dir=$1
  shift
  (cd "$dir" && ctest --output-on-failure -j"$jobs" "$@")
  passed=$((passed + 1))
}

step "The layout of every source file"
# Lists each file clang-format would change and fails on the first; `clang-format-14 -i FILE`
# puts one right.
git ls-files -- '*.cpp' '*.h' | xargs clang-format-14 --dry-run --Werror
passed=$((passed + 1))

step "The suite with GCC at -O2"
build build-gcc g++ RelWithDebInfo
suite build-gcc

step "The suite ${loadruns} times more with every core busy"
# A test that passes only on a quiet machine fails here: one busy process per core competes with
# the suite, which runs as the test command runs it. The load ends with this step, or with the run.
load=()
stopload() {
  if [ ${#load[@]} -gt 0 ]; then kill "${load[@]}" 2>/dev/null || true; wait "${load[@]}" 2>/dev/null || true; fi
  load=()
}
trap stopload EXIT
for ((i = 0; i < jobs; i++)); do
  yes >/dev/null &
  load+=($!)
done
for ((run = 1; run <= loadruns; run++)); do
  suite build-gcc
done
stopload

step "The suite with Clang at -O3"
build build-clang clang++ Release
suite build-clang

step "Everything built with GCC at -O3"
# GCC 12's flow analysis at -O3 may take a literal put before a temporary string ("\n" + f()) for
# an overlapping copy (-Wrestrict): start from a string instead, std::string("\n") + f().
build build-gcc-o3 g++ Release
passed=$((passed + 1))

step "The suite with Clang under AddressSanitizer and UndefinedBehaviorSanitizer"
build build-asan clang++ RelWithDebInfo -DTIDEWELL_SANITIZE=ON -DTIDEWELL_BENCH=OFF
# Leaks are looked for in our own code, which the tests without Qt cover. The tests that run Qt
# (label qt) are checked for every memory and undefined-behaviour fault but not for leaks: the
# system libraries under Qt (D-Bus, CUPS) keep allocations to the end of the process, and the
# leak checker's thread scan trips over the thread storage of the plugins Qt unloads at exit.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 suite build-asan -LE qt
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 suite build-asan -L qt

step "Each fuzz harness for ${fuzzseconds} seconds"
build build-fuzz clang++ RelWithDebInfo -DTIDEWELL_FUZZ=ON -DTIDEWELL_GUI=OFF -DTIDEWELL_TESTS=OFF -DTIDEWELL_BENCH=OFF
harnesses=(numtext road)
pids=()
for h in "${harnesses[@]}"; do
  # The seeds are copied, so that what a run adds stays in the build folder.
  work="build-fuzz/corpus-$h"
  rm -rf "$work" && mkdir -p "$work" && cp fuzz/corpus/"$h"/* "$work"/
  rm -f build-fuzz/"$h"-crash-* build-fuzz/"$h"-timeout-* build-fuzz/"$h"-oom-*
  ./build-fuzz/fuzz/fuzz_"$h" -max_total_time="$fuzzseconds" -timeout=10 -dict=fuzz/"$h".dict \
    -artifact_prefix=build-fuzz/"$h"- "$work" >build-fuzz/"$h".log 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!harnesses[@]}"; do
  h=${harnesses[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$h: $(grep -E '^#[0-9]+[[:space:]]+DONE' build-fuzz/"$h".log | tail -1)"
    passed=$((passed + 1))
  else
    echo "fuzz_$h found a fault (build-fuzz/$h.log, the input is build-fuzz/$h-crash-*):"
    grep -E '^\*\*\*|ERROR|SUMMARY' build-fuzz/"$h".log | head -20
    failed=1
  fi
done
[ "$failed" -eq 0 ]

echo
echo "check: $passed passed, 0 failed"
