#!/usr/bin/env bash
# The layout and lint checks, each failing on the first file it finds fault
# with:
#
#   format  every C++ file of the tree is as clang-format (the repository's
#           .clang-format) would leave it; the content folders keep their own
#           table layout through a .clang-format of their own
#   tidy    clang-tidy (.clang-tidy, tests/.clang-tidy, bench/.clang-tidy)
#           finds nothing in any source under src/ and tests/ or in the perf
#           tests of bench/, read with the compile_commands.json of the lint
#           preset (build/lint, configured here, never built)
#
#   .ci/lint.sh [STEP...]    steps: format tidy (default both)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/lint
steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(format tidy)
jobs=4

fail() {
  echo ".ci/lint.sh: $*" >&2
  exit 1
}

# Debian's clang-format and clang-tidy 14: other versions lay code out and
# check it a little differently, so CI pins the one the tree is clean under.
needs_tool() {
  local tool=$1 package=$2 why=$3
  command -v "$tool" >/dev/null 2>&1 && return 0
  echo ".ci/lint.sh: installing $package: $why"
  [ "$(id -u)" = 0 ] || fail "$tool is missing and installing $package needs root"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "$package"
}

# The tree's C++ files, tracked or new (but not ignored), that still exist.
cpp_files() {
  git ls-files --cached --others --exclude-standard -- '*.cpp' '*.hpp' '*.h' '*.cc' |
    while IFS= read -r file; do
      [ -f "$file" ] && printf '%s\n' "$file"
    done
}

step_format() {
  echo "== clang-format: every C++ file as .clang-format lays it out"
  needs_tool clang-format-14 clang-format-14 "it checks the layout of every C++ file"
  local files
  mapfile -t files < <(cpp_files)
  [ ${#files[@]} -gt 0 ] || fail "no C++ files found"
  local log
  log=$(mktemp)
  if ! printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "$jobs" clang-format-14 --dry-run -Werror 2>"$log"; then
    cat "$log" >&2
    local bad
    bad=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' "$log" | cut -d: -f1 | sort -u | tr '\n' ' ')
    rm -f "$log"
    fail "clang-format would change: $bad(run clang-format-14 -i on them)"
  fi
  rm -f "$log"
  echo "${#files[@]} files laid out as .clang-format says"
}

step_tidy() {
  echo "== clang-tidy: every source under src/ and tests/, and the perf tests"
  needs_tool clang-tidy-14 clang-tidy-14 "it runs the checks of .clang-tidy"
  # Configured every time, so that a source added since is in the database.
  cmake --preset lint >/dev/null
  local database=$build/compile_commands.json
  [ -f "$database" ] || fail "$database is missing: configure $build with CMAKE_EXPORT_COMPILE_COMMANDS=ON"

  # Sources the build compiles, and the ones under src/ and tests/ it does
  # not (another platform's part).
  local root sources=() skipped=()
  root=$(pwd -P)
  local file
  while IFS= read -r file; do
    if grep -qF "\"file\": \"$root/$file\"" "$database" ||
      grep -qF "\"file\": \"$file\"" "$database"; then
      sources+=("$file")
    else
      skipped+=("$file")
    fi
  done < <(cpp_files | grep -E '^(src|tests)/.*\.(cpp|cc)$|^bench/.*_test\.cpp$')
  [ ${#sources[@]} -gt 0 ] || fail "$database compiles none of the sources to lint"
  # Another platform's part is linted as far as it compiles here, with the
  # flags clang-tidy takes from its neighbours in the database; one that
  # does not compile here (its platform's headers are missing) is named.
  local unbuilt
  for file in "${skipped[@]}"; do
    unbuilt=$(clang-tidy-14 -p "$build" --quiet "$file" 2>/dev/null) && {
      echo "not built on this machine, linted with its neighbours' flags: $file"
      continue
    }
    if grep -qF '[clang-diagnostic-error]' <<<"$unbuilt"; then
      echo "does not compile on this machine, so not linted: $file"
    else
      printf '%s\n' "$unbuilt" >&2
      fail "clang-tidy finds fault with $file"
    fi
  done

  local log
  log=$(mktemp)
  local status=0
  printf '%s\0' "${sources[@]}" |
    xargs -0 -n 1 -P "$jobs" clang-tidy-14 -p "$build" --quiet >"$log" 2>"$log.err" || status=$?
  # A configuration clang-tidy cannot read is passed over for the one above
  # it, or for its defaults: that is a fault of its own.
  if grep -q 'Error parsing' "$log.err"; then
    local unread
    unread=$(grep -oE '/[^ :]*\.clang-tidy' "$log.err" | sort -u | tr '\n' ' ')
    rm -f "$log" "$log.err"
    fail "clang-tidy could not read its configuration: $unread"
  fi
  if [ "$status" -ne 0 ] || grep -qE ': (error|warning): ' "$log"; then
    cat "$log" >&2
    grep -vE '^[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' "$log.err" >&2 || true
    local count
    count=$(grep -cE ': (error|warning): ' "$log" || true)
    rm -f "$log" "$log.err"
    fail "clang-tidy found $count fault(s) (status $status)"
  fi
  rm -f "$log" "$log.err"
  echo "${#sources[@]} sources clean under clang-tidy"
}

for step in "${steps[@]}"; do
  case "$step" in
    format | tidy) "step_$step" ;;
    *) fail "no step \"$step\" (steps: format tidy)" ;;
  esac
done
