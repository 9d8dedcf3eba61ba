#!/usr/bin/env bash
# Builds the fuzz target with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) by the fuzz preset in build/fuzz, replays every
# stored input of fuzz/corpus once, then fuzzes for a bounded time. CI runs it
# for a minute; run by hand, it fuzzes for ten minutes or as long as asked.
#
#   FUZZ_SECONDS   how long to fuzz after the replay (default 600; 0: replay
#                  only)
#   arguments      passed on to the fuzzer, e.g. -jobs=4 -workers=4
#
# The inputs the run finds are left in build/fuzz/corpus (seeded from, but
# never written to, fuzz/corpus) and counted at the end; an input that breaks
# a check is written to build/fuzz/artifacts and fails the run. With -jobs,
# each job's log is build/fuzz/fuzz-N.log. The few small inputs that cover
# paths the stored corpus does not are for whoever ran it to commit: the
# last lines say how to pick them.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-600}

# Does clang build a libFuzzer program here?
fuzzer_works() {
  command -v clang++ >/dev/null 2>&1 || return 1
  local probe
  probe=$(mktemp -d)
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/probe.cpp"
  clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1
  local works=$?
  rm -rf "$probe"
  return $works
}

command -v cmake >/dev/null 2>&1 || { echo ".ci/fuzz.sh: needs CMake (apt-get install cmake)" >&2; exit 1; }
if ! fuzzer_works; then
  echo ".ci/fuzz.sh: installing clang and its libFuzzer runtime, which the fuzz target is built with"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  packages=(clang)
  # libFuzzer's runtime comes with the runtime package of clang's version.
  version=$(apt-cache depends clang 2>/dev/null | sed -n 's/.*Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1)
  if [ -n "$version" ]; then
    packages+=("libclang-rt-$version-dev")
  fi
  apt-get install -y -qq "${packages[@]}"
  fuzzer_works || { echo "clang cannot build a libFuzzer program" >&2; exit 1; }
fi

cmake --preset fuzz
cmake --build --preset fuzz

# From inside build/fuzz, where libFuzzer also writes its fuzz-N.log files
# when it runs several jobs.
cd build/fuzz
stored=../../fuzz/corpus
mkdir -p corpus artifacts

stored_inputs=("$stored"/*)
[ -f "${stored_inputs[0]}" ] || { echo ".ci/fuzz.sh: no stored inputs in fuzz/corpus" >&2; exit 1; }
echo "== replaying the ${#stored_inputs[@]} stored inputs of fuzz/corpus"
./fuzz/encounters_fuzz -timeout=10 -artifact_prefix=artifacts/ "${stored_inputs[@]}" >replay.log 2>&1 ||
  { tail -n 40 replay.log >&2; echo ".ci/fuzz.sh: a stored input fails (build/fuzz/replay.log)" >&2; exit 1; }
replayed=$(grep -c '^Executed ' replay.log || true)
[ "$replayed" -eq ${#stored_inputs[@]} ] ||
  { cat replay.log >&2; echo ".ci/fuzz.sh: replayed $replayed of ${#stored_inputs[@]} stored inputs" >&2; exit 1; }
echo "replayed: $replayed stored inputs, every check held"

[ "$seconds" -gt 0 ] || exit 0
before=$(find corpus -type f | wc -l)
echo "== fuzzing for $seconds seconds"
./fuzz/encounters_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -artifact_prefix=artifacts/ -print_final_stats=1 "$@" corpus "$stored"
after=$(find corpus -type f | wc -l)
echo "found: $((after - before)) new inputs this run, $after in build/fuzz/corpus in all"
echo "to add to fuzz/corpus the fewest and smallest of them that cover new paths, from build/fuzz:"
echo "  ./fuzz/encounters_fuzz -merge=1 -use_counters=0 $stored corpus"
echo "then look them over and commit them"
