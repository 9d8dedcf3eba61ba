#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) by the fuzz preset in build/fuzz, replays every
# stored input of each once, then fuzzes each in turn for its share of a
# bounded time. CI runs them for a minute in all; run by hand, they fuzz for
# ten minutes or as long as asked. The targets:
#
#   encounters_fuzz                 bytes as a terminal sends them (fuzz/corpus)
#   encounters_console_events_fuzz  the Windows console's input events
#                                   (fuzz/console_events_corpus)
#   encounters_command_line_fuzz    arguments, NUL between them: the parser,
#                                   lookup and sheets (fuzz/command_line_corpus)
#   encounters_tables_fuzz          a referee's tables file (fuzz/tables_corpus)
#
#   FUZZ_SECONDS   how long to fuzz after the replay, shared among the
#                  targets (default 600; 0: replay only)
#   arguments      passed on to the fuzzer, e.g. -jobs=4 -workers=4
#
# The inputs a target's run finds are left in build/fuzz (corpus,
# console_events_corpus and command_line_corpus, seeded from, but never written to, the stored ones)
# and counted at the end, with the runs of each target; an input that breaks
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
mkdir -p artifacts

# Each target, with its stored inputs (read, never written) and the corpus
# its run grows in build/fuzz.
targets=(encounters_fuzz encounters_console_events_fuzz encounters_command_line_fuzz encounters_tables_fuzz)
declare -A stored_corpus=(
  [encounters_fuzz]=../../fuzz/corpus
  [encounters_console_events_fuzz]=../../fuzz/console_events_corpus
  [encounters_command_line_fuzz]=../../fuzz/command_line_corpus
  [encounters_tables_fuzz]=../../fuzz/tables_corpus
)
declare -A found_corpus=(
  [encounters_fuzz]=corpus
  [encounters_console_events_fuzz]=console_events_corpus
  [encounters_command_line_fuzz]=command_line_corpus
  [encounters_tables_fuzz]=tables_corpus
)

for target in "${targets[@]}"; do
  stored=${stored_corpus[$target]}
  stored_inputs=("$stored"/*)
  [ -f "${stored_inputs[0]}" ] || { echo ".ci/fuzz.sh: no stored inputs in ${stored#../../}" >&2; exit 1; }
  echo "== $target: replaying the ${#stored_inputs[@]} stored inputs of ${stored#../../}"
  ./fuzz/"$target" -timeout=10 -artifact_prefix=artifacts/ "${stored_inputs[@]}" >"replay-$target.log" 2>&1 ||
    { tail -n 40 "replay-$target.log" >&2; echo ".ci/fuzz.sh: a stored input fails (build/fuzz/replay-$target.log)" >&2; exit 1; }
  replayed=$(grep -c '^Executed ' "replay-$target.log" || true)
  [ "$replayed" -eq ${#stored_inputs[@]} ] ||
    { cat "replay-$target.log" >&2; echo ".ci/fuzz.sh: $target replayed $replayed of ${#stored_inputs[@]} stored inputs" >&2; exit 1; }
  echo "replayed: $target, $replayed stored inputs, every check held"
done

[ "$seconds" -gt 0 ] || exit 0
# The time is shared among the targets, each fuzzed in turn.
share=$((seconds / ${#targets[@]}))
[ "$share" -gt 0 ] || share=1
for target in "${targets[@]}"; do
  stored=${stored_corpus[$target]}
  corpus=${found_corpus[$target]}
  mkdir -p "$corpus"
  before=$(find "$corpus" -type f | wc -l)
  echo "== $target: fuzzing for $share of the $seconds seconds"
  ./fuzz/"$target" -max_total_time="$share" -max_len=4096 -timeout=10 \
    -artifact_prefix=artifacts/ -print_final_stats=1 "$@" "$corpus" "$stored" 2>&1 | tee "fuzz-$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "fuzz-$target.log" | awk '{ sum += $1 } END { print sum + 0 }')
  after=$(find "$corpus" -type f | wc -l)
  echo "runs: $target, $runs in $share s"
  echo "found: $target, $((after - before)) new inputs this run, $after in build/fuzz/$corpus in all"
done
echo "to add to the stored corpus the fewest and smallest new inputs that cover new paths, from build/fuzz:"
for target in "${targets[@]}"; do
  echo "  ./fuzz/$target -merge=1 -use_counters=0 ${stored_corpus[$target]} ${found_corpus[$target]}"
done
echo "then look them over and commit them"
