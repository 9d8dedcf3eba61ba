#!/usr/bin/env bash
# The Windows build, cross-built and tested on this machine: encounters.exe
# and the unit tests built with MinGW-w64 (the windows preset), the unit
# tests run under Wine, again with undefined behaviour trapping, the program
# checked to need no DLL beyond Windows' own, its zip made and checked, and
# the end-to-end tests of encounters.exe under Wine in tmux, built natively
# beside a POSIX build. Exits non-zero on
# the first fault. Run from anywhere:
#
#   .ci/windows.sh
#
# Wine runs in a prefix of its own in a temporary folder, removed at the end
# with the Wine server that served it; Wine's own messages are off.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
step="start"

finish() {
  local status=$?
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    exec 9>&- 2>/dev/null || true  # the idle command interpreter reads its end of input and ends
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    rm -rf "$WINEPREFIX"
  fi
  if [ "$status" -eq 0 ]; then
    echo "windows.sh: all steps passed in $((SECONDS - started)) s"
  else
    echo "windows.sh: FAILED at step \"$step\" (status $status) after $((SECONDS - started)) s" >&2
  fi
}
trap finish EXIT

fail() {
  echo "windows.sh: $*" >&2
  exit 1
}

# What a new machine may lack, each for its reason.
step="tools"
missing=()
# The cross-compiler, with the POSIX thread model that std::thread needs.
command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 || missing+=(g++-mingw-w64-x86-64-posix)
# Wine runs the Windows programs here: the tests, and the program itself.
command -v wine >/dev/null 2>&1 || missing+=(wine wine64)
# cmake configures, builds, runs the tests (ctest) and makes the zip (cpack).
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
# A compiler for the native side: the end-to-end tests and the POSIX program
# they compare the Windows program's bytes with.
command -v g++ >/dev/null 2>&1 || missing+=(g++)
# GoogleTest's sources, built for Windows and, when no package is there, natively.
[ -f /usr/src/googletest/CMakeLists.txt ] || missing+=(googletest)
# The tests read the program's JSON with nlohmann-json's headers, which
# serve the Windows build as they are; the native build's tests render a
# Markdown sheet with cmark.
[ -f /usr/include/nlohmann/json.hpp ] || missing+=(nlohmann-json3-dev)
command -v cmark >/dev/null 2>&1 || missing+=(cmark)
# wrestool and icotool read the program's version, icon and manifest back.
command -v wrestool >/dev/null 2>&1 || missing+=(icoutils)
# Python's XML reader checks the manifest read back.
command -v python3 >/dev/null 2>&1 || missing+=(python3)
# tmux holds the console Wine draws the program in, for the end-to-end tests.
command -v tmux >/dev/null 2>&1 || missing+=(tmux)
# groff renders the manual page as plain text for the zip.
command -v groff >/dev/null 2>&1 || missing+=(groff-base)
# script gives the unit tests a pseudo-terminal, so that Wine gives them a console.
command -v script >/dev/null 2>&1 || missing+=(bsdutils)
if [ ${#missing[@]} -gt 0 ]; then
  echo "== Installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

step="wine prefix"
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/encounters-wine.XXXXXX")
export WINEPREFIX
export WINEDEBUG=-all
echo "== Wine prefix in $WINEPREFIX ($(wine --version))"
# One Wine server for every program of the run, rather than one per start.
wineserver -p
wineboot --init >/dev/null 2>&1 || fail "Wine could not create its prefix"
# When a Windows program starts after none has run for a while, Wine sets
# up its session again (its desktop process among others), and a console
# started meanwhile can take no keys for seconds. An idle command
# interpreter, reading a pipe held open until the end, keeps the session up
# for the whole run.
mkfifo "$WINEPREFIX/idle"
wine cmd <"$WINEPREFIX/idle" >/dev/null 2>&1 &
exec 9>"$WINEPREFIX/idle"

step="build for Windows"
echo "== encounters.exe and the unit tests, cross-built with MinGW-w64"
cmake --preset windows >/dev/null
cmake --build --preset windows
build=build/windows
exe=$build/encounters.exe

step="unit tests under Wine"
echo "== Unit and screen tests under Wine"
ctest --preset windows

step="unit tests with UndefinedBehaviorSanitizer"
# MinGW-w64 has no sanitizer run-times: undefined behaviour traps instead,
# which ends the test program and fails the run. AddressSanitizer has no
# such form; the POSIX build runs it over every platform-neutral part.
echo "== Unit tests with undefined behaviour trapping, Debug, under Wine"
ubsan=build/windows-ubsan
cmake --preset windows-ubsan >/dev/null
cmake --build --preset windows-ubsan
ENCOUNTERS_CONSOLE_TESTS=required cmake/wine-run.sh "$ubsan/tests/encounters_tests.exe" >"$ubsan/tests.log" 2>&1 ||
  { tail -n 40 "$ubsan/tests.log"; fail "the unit tests failed with undefined behaviour trapping"; }
tail -n 1 "$ubsan/tests.log"

step="no DLL beyond Windows' own"
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | LC_ALL=C sort -f)
echo "encounters.exe imports: $(tr '\n' ' ' <<<"$imports")"
while IFS= read -r dll; do
  case "${dll,,}" in
  kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll) ;;
  *) fail "encounters.exe needs $dll, which Windows does not bring" ;;
  esac
done <<<"$imports"

step="resources"
# Who the program is, as Explorer shows it, read back out of encounters.exe
# with icoutils' wrestool: the version information from project(), its icon
# at each size, and its manifest (Windows 10 and later, long paths).
echo "== encounters.exe's version, icon and manifest"
resources=$(wrestool -l "$exe")
for kind in "type=group_icon" "type=version" "--type=24 --name=1 "; do
  grep -q -- "$kind" <<<"$resources" || fail "encounters.exe has no resource $kind:
$resources"
done
version=$(sed -n 's/^project(encounters VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
description=$(sed -n 's/^ *DESCRIPTION "\(.*\)")$/\1/p' CMakeLists.txt)
[ -n "$version" ] && [ -n "$description" ] || fail "no version or description found in project() of CMakeLists.txt"
strings=$(wrestool -x --raw --type=version "$exe" | strings -el)
for pair in "ProductName:encounters" "FileVersion:$version" "ProductVersion:$version" \
  "FileDescription:$description" "OriginalFilename:encounters.exe"; do
  # Each name is followed by its value.
  [ "$(grep -xF -A1 "${pair%%:*}" <<<"$strings" | sed -n 2p)" = "${pair#*:}" ] ||
    fail "encounters.exe's version information lacks ${pair%%:*} \"${pair#*:}\":
$strings"
done
grep -A1 -xF LegalCopyright <<<"$strings" | tail -n 1 | grep -q "MIT licence" ||
  fail "encounters.exe's version information names no licence"
icons=$(mktemp)
wrestool -x --type=group_icon -o "$icons" "$exe"
sizes=$(icotool -l "$icons" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=32 .*/\1x\2/p' | tr '\n' ' ')
rm -f "$icons"
[ "$sizes" = "16x16 32x32 48x48 " ] || fail "encounters.exe's icon has the images $sizes instead of 16, 32 and 48 pixels at 32 bits"
wrestool -x --raw --type=24 --name=1 "$exe" | python3 -c '
import sys, xml.etree.ElementTree as tree
root = tree.fromstring(sys.stdin.buffer.read())
windows10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
supported = [os.get("Id") for os in root.iter("{urn:schemas-microsoft-com:compatibility.v1}supportedOS")]
long_paths = [e.text for e in root.iter("{http://schemas.microsoft.com/SMI/2016/WindowsSettings}longPathAware")]
levels = [e.get("level") for e in root.iter("{urn:schemas-microsoft-com:asm.v3}requestedExecutionLevel")]
sys.exit(0 if supported == [windows10] and long_paths == ["true"] and levels == ["asInvoker"] else
         "the manifest says supportedOS %s, longPathAware %s, requestedExecutionLevel %s" % (supported, long_paths, levels))
' || fail "encounters.exe's manifest is not the one meant"
echo "encounters.exe $version: version information, icon ($sizes), manifest: OK"

step="zip"
echo "== The zip"
version=$(sed -n 's/^project(encounters VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no version found in project() of CMakeLists.txt"
zip="$build/encounters-$version-win64.zip"
rm -f "$zip"
(cd "$build" && cpack >/dev/null)
[ -f "$zip" ] || fail "cpack made no $zip"
listed=$(cmake -E tar tf "$zip" | LC_ALL=C sort)
expected=$(printf "encounters-$version-win64/%s\n" LICENSE README.md README.txt encounters.exe encounters.txt |
  LC_ALL=C sort)
[ "$listed" = "$expected" ] || fail "the zip holds:
$listed
instead of:
$expected"
unpacked=$(mktemp -d)
(cd "$unpacked" && cmake -E tar xf "$(realpath -m "$OLDPWD/$zip")")
folder="$unpacked/encounters-$version-win64"
cmp -s README.md "$folder/README.md" || fail "the zip's README differs"
cmp -s LICENSE "$folder/LICENSE" || fail "the zip's LICENSE differs"
grep -q "^NAME" "$folder/encounters.txt" || fail "the zip's manual has no NAME section"
if grep -q $'\x1b' "$folder/encounters.txt" || grep -q $'\b' "$folder/encounters.txt"; then
  fail "the zip's manual is not plain text"
fi
# The Windows text of the manual: Windows' own ways out, none of POSIX's.
grep -q "STATUS_CONTROL_C_EXIT" "$folder/encounters.txt" || fail "the zip's manual is not the Windows text"
if grep -qE "SIGHUP|TERM is dumb|Ctrl-Z suspends" "$folder/encounters.txt"; then
  fail "the zip's manual speaks of POSIX signals or terminals"
fi
# The two texts for Windows users end every line in CR LF; the README is
# ASCII, which every code page shows, says how to read sheets in UTF-8, and
# its examples of roll and list run as it says.
for text in README.txt encounters.txt; do
  lines=$(wc -l <"$folder/$text")
  [ "$lines" -gt 0 ] && [ "$(grep -c $'\r$' "$folder/$text")" -eq "$lines" ] ||
    fail "the zip's $text does not end every line in CR LF"
done
LC_ALL=C grep -q $'[^\t\r -~]' "$folder/README.txt" && fail "the zip's README.txt is not ASCII"
grep -q "chcp 65001" "$folder/README.txt" || fail "the zip's README.txt does not say how to read sheets in UTF-8"
examples=$(tr -d '\r' <"$folder/README.txt" | sed -n 's/^    encounters\.exe \(roll [^|]*\|list[^|]*\)$/\1/p')
[ "$(wc -l <<<"$examples")" -ge 2 ] || fail "the zip's README.txt shows no example of roll and list"
while IFS= read -r example; do
  # Split as a console splits them: none holds quotes.
  read -ra words <<<"$example"
  wine "$folder/encounters.exe" "${words[@]}" >/dev/null 2>&1 ||
    fail "the zip's README.txt example \"encounters.exe $example\" does not run"
done <<<"$examples"
# The program from the zip runs: the key 0 leaves through the exit screen.
status=0
printf 0 | wine "$folder/encounters.exe" >/dev/null || status=$?
rm -rf "$unpacked"
[ "$status" -eq 0 ] || fail "the zip's encounters.exe exited with $status after the key 0"
echo "$zip: OK"

step="end-to-end tests under Wine"
echo "== End-to-end tests of encounters.exe under Wine in tmux"
native=build/wine-e2e
cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DENCOUNTERS_TESTS=ON -DENCOUNTERS_WERROR=ON \
  -DENCOUNTERS_WINDOWS_BUILD="$PWD/$build" >/dev/null
cmake --build "$native" --target encounters_wine_e2e_tests -j 4
# One at a time: each starts Wine and tmux, and timing under load is not
# what they test. No test runs again after a failure: each waits for what
# it looks for, with bounds long enough for a starved machine, so a failure
# is a fault. This build holds no other end-to-end tests: only their
# program is built.
ctest --test-dir "$native" -L e2e --output-on-failure
