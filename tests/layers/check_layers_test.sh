#!/usr/bin/env bash
# The scan of what the build cannot see of the layering, against small trees
# of sources that each hold one file with one include: it passes the ones the
# layering allows and fails on the others, naming the file and the fault.
# Then the sources as they are pass.
#
#   check_layers_test.sh CHECK SRC
set -uo pipefail
check=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# file (under src/) | include ("<...>" for a system header) | "pass", or what
# the failure names
cases=(
  "app/main.cpp|<unistd.h>|only a platform's part of the console names a platform"
  "screens/region_menu.cpp|<sys/ioctl.h>|only a platform's part of the console names a platform"
  "console/console.cpp|<termios.h>|only a platform's part of the console names a platform"
  "console/posix/terminal.cpp|<linux/kd.h>|pass"
  "console/windows/tone.cpp|<windows.h>|pass"
  "console/web/web_display.cpp|<emscripten.h>|pass"
  "app/main.cpp|<cstdio>|pass"
  "screens/show_entry.cpp|region.hpp|names no layer"
  "screens/show_entry.cpp|regions/region.hpp|names no layer"
  "screens/show_entry.cpp|content/entries/encounter_entry.hpp|pass"
  "console/posix/terminal.cpp|console/posix/signals.hpp|pass"
  "stray.cpp|<cstdio>|not in a layer"
  "tools/stray.cpp|<cstdio>|not in a layer"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$entry"
  rm -rf "$work/src"
  mkdir -p "$work/src/$(dirname "$file")"
  if [[ $include == "<"* ]]; then
    printf '#include %s\n' "$include" >"$work/src/$file"
  else
    printf '#include "%s"\n' "$include" >"$work/src/$file"
  fi
  output=$(bash "$check" "$work/src" 2>&1)
  status=$?
  if [ "$expected" = pass ]; then
    if [ $status -ne 0 ]; then
      echo "FAIL: $file including $include was refused: $output"
      failures=$((failures + 1))
    fi
  elif [ $status -eq 0 ] || [[ $output != *"src/$file"*"$expected"* && $output != *"$expected: src/$file"* ]]; then
    echo "FAIL: $file including $include: expected a failure naming \"$expected\", got status $status: $output"
    failures=$((failures + 1))
  fi
done

# The sources as they are pass.
output=$(bash "$check" "$src" 2>&1) || { echo "FAIL: the sources themselves: $output"; failures=$((failures + 1)); }
exit $((failures > 0))
