#!/usr/bin/env bash
# The layout and lint checks, each failing on the first file it finds fault
# with:
#
#   format  every C++ file of the tree is as clang-format (the repository's
#           .clang-format) would leave it; the content folders keep their own
#           table layout through a .clang-format of their own
#   tidy    clang-tidy (.clang-tidy, tests/.clang-tidy, bench/.clang-tidy)
#           finds nothing in any source under src/, tests/ and facts/ or in the perf
#           tests of bench/, read with the compile_commands.json of the lint
#           preset (build/lint, configured here, never built)
#   windows the same checks on the sources only the Windows build compiles
#           (the Windows console and its tests), read with the
#           compile_commands.json of the windows preset's build/windows, as
#           .ci/windows.sh leaves it; clang-tidy is pointed at MinGW-w64's
#           own C++ library, which it does not find by itself
#   web     the same for the browser build (build/web, as .ci/web.sh leaves
#           it), with the target and sysroot that em++ names
#
#   .ci/lint.sh [STEP...]    steps: format tidy windows web (default format tidy)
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
  echo "== clang-tidy: every source under src/, tests/ and facts/, and the perf tests"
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
  done < <(cpp_files | grep -E '^(src|tests|facts)/.*\.(cpp|cc)$|^bench/.*_test\.cpp$')
  [ ${#sources[@]} -gt 0 ] || fail "$database compiles none of the sources to lint"
  # Another platform's part is linted as far as it compiles here, with the
  # flags clang-tidy takes from its neighbours in the database; one that
  # does not compile here (its platform's headers are missing) is named.
  local unbuilt owner platform platforms
  platforms=$(cmake -P cmake/platforms.cmake)
  for file in "${skipped[@]}"; do
    unbuilt=$(clang-tidy-14 -p "$build" --quiet "$file" 2>/dev/null) && {
      echo "not built on this machine, linted with its neighbours' flags: $file"
      continue
    }
    if grep -qF '[clang-diagnostic-error]' <<<"$unbuilt"; then
      # A folder named for a platform (cmake/platforms.cmake) whose build has
      # a step of its own here.
      owner=""
      for platform in $platforms; do
        [[ $file == */"$platform"/* ]] && owner=$platform
      done
      [ -n "$owner" ] && declare -F "step_$owner" >/dev/null || fail "$file compiles in no build that is linted"
      echo "does not compile for this machine, so linted by the $owner step: $file"
    else
      printf '%s\n' "$unbuilt" >&2
      fail "clang-tidy finds fault with $file"
    fi
  done

  tidy_sources "$build" "${sources[@]}"
  echo "${#sources[@]} sources clean under clang-tidy"
}

# clang-tidy over a list of sources with one compile database; fails on the
# first finding, naming how many there are.
tidy_sources() {
  local database_dir=$1
  shift
  local log status=0
  log=$(mktemp)
  printf '%s\0' "$@" |
    xargs -0 -n 1 -P "$jobs" clang-tidy-14 -p "$database_dir" --quiet "${tidy_extra[@]}" >"$log" 2>"$log.err" ||
    status=$?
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
}

# The sources a cross build compiles that the host's database does not, read
# with the cross build's compile_commands.json and the extra arguments in
# tidy_extra, which tell clang-tidy the target and its library.
tidy_cross() {
  local name=$1 cross_build=$2
  local database=$cross_build/compile_commands.json
  [ -f "$database" ] || fail "$database is missing: build the $name preset first (.ci/$name.sh)"
  [ -f "$build/compile_commands.json" ] || cmake --preset lint >/dev/null
  local root file sources=()
  root=$(pwd -P)
  while IFS= read -r file; do
    file=${file#"$root/"}
    grep -qF "\"file\": \"$root/$file\"" "$build/compile_commands.json" || sources+=("$file")
  done < <(sed -n 's/^  "file": "\(.*\)",*$/\1/p' "$database" | grep -E "^$root/(src|tests)/" | sort -u)
  [ ${#sources[@]} -gt 0 ] || fail "$database holds no source the host build leaves out"
  tidy_sources "$cross_build" "${sources[@]}"
  echo "${#sources[@]} sources of the $name build clean under clang-tidy"
}

step_windows() {
  echo "== clang-tidy: the sources only the Windows build compiles"
  needs_tool clang-tidy-14 clang-tidy-14 "it runs the checks of .clang-tidy"
  # The target comes from the compiler's name; its C++ library folders, which
  # clang does not find by itself, from the compiler's own list.
  local compiler folder
  compiler=$(sed -n 's/^  "command": "\([^ ]*\) .*/\1/p' build/windows/compile_commands.json 2>/dev/null | head -n 1)
  [ -x "$compiler" ] || fail "the Windows build's compiler is not here: ${compiler:-none named in build/windows}"
  tidy_extra=()
  while IFS= read -r folder; do
    tidy_extra+=("--extra-arg-before=-isystem$folder")
  done < <(echo | "$compiler" -E -x c++ - -v 2>&1 |
    sed -n '/<\.\.\.> search starts here:/,/End of search list/p' | sed -n 's|^ \(.*/include/c++.*\)$|\1|p')
  [ ${#tidy_extra[@]} -gt 0 ] || fail "$compiler names no C++ library folder"
  tidy_cross windows build/windows
}

step_web() {
  echo "== clang-tidy: the sources only the browser build compiles"
  needs_tool clang-tidy-14 clang-tidy-14 "it runs the checks of .clang-tidy"
  command -v em++ >/dev/null 2>&1 || fail "em++ is missing: .ci/web.sh installs emscripten"
  # em++ is a script, not a compiler clang-tidy knows: it gives the target,
  # the sysroot and the defines itself.
  local flags flag
  read -ra flags <<<"$(em++ --cflags)"
  tidy_extra=()
  for flag in "${flags[@]}"; do
    tidy_extra+=("--extra-arg=$flag")
  done
  tidy_cross web build/web
}

tidy_extra=()
for step in "${steps[@]}"; do
  case "$step" in
    format | tidy | windows | web) "step_$step" ;;
    *) fail "no step \"$step\" (steps: format tidy windows web)" ;;
  esac
done
