#!/usr/bin/env bash
# Builds the fuzz target with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) by the fuzz preset in build/fuzz and runs it for
# a bounded time.
#
#   FUZZ_SECONDS   how long to fuzz (default 60)
#   arguments      passed on to the fuzzer, e.g. -jobs=4 -workers=4
#
# The corpus grows in build/fuzz/corpus, seeded from fuzz/corpus; an input
# that breaks a check is written to build/fuzz/artifacts and fails the run.
# With -jobs, each job's log is build/fuzz/fuzz-N.log.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}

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
mkdir -p corpus artifacts
echo "== fuzzing for $seconds seconds"
./fuzz/encounters_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -artifact_prefix=artifacts/ -print_final_stats=1 "$@" corpus ../../fuzz/corpus
