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
# file (under src/) | include ("<...>" for a system header, "!" before a
# line written as it stands) | "pass", or what the failure names
platform_refusal="not a header of the C++ standard library; only a platform's part of the console names a platform"
cases=(
  "app/main.cpp|<unistd.h>|$platform_refusal"
  "screens/region_menu.cpp|<sys/ioctl.h>|$platform_refusal"
  "console/console.cpp|<termios.h>|$platform_refusal"
  "screens/region_menu.cpp|<dirent.h>|$platform_refusal"
  "screens/region_menu.cpp|<sched.h>|$platform_refusal"
  "screens/region_menu.cpp|<emscripten.h>|$platform_refusal"
  "screens/region_menu.cpp|<wincon.h>|$platform_refusal"
  "screens/region_menu.cpp|<shellapi.h>|$platform_refusal"
  "screens/region_menu.cpp|<process.h>|$platform_refusal"
  "screens/region_menu.cpp|<direct.h>|$platform_refusal"
  "app/main.cpp|<stdio.h>|$platform_refusal"
  "console/posix/terminal.cpp|<linux/kd.h>|pass"
  "console/posix/terminal.cpp|<unistd.h>|pass"
  "console/posix/terminal.cpp|<windows.h>|not on src/console/posix/system_headers.txt"
  "console/posix/terminal.cpp|<dirent.h>|not on src/console/posix/system_headers.txt"
  "console/windows/tone.cpp|<windows.h>|pass"
  "console/windows/tone.cpp|<unistd.h>|not on src/console/windows/system_headers.txt"
  "console/web/web_display.cpp|<emscripten/emscripten.h>|pass"
  "console/web/web_display.cpp|<windows.h>|not on src/console/web/system_headers.txt"
  "app/main.cpp|<cstdio>|pass"
  "console/posix/terminal.cpp|<cstdio>|pass"
  "screens/show_entry.cpp|region.hpp|names no layer"
  "screens/show_entry.cpp|regions/region.hpp|names no layer"
  "screens/show_entry.cpp|content/entries/encounter_entry.hpp|pass"
  "console/posix/terminal.cpp|console/posix/signals.hpp|pass"
  "app/program.cpp|text/../content/tables/encounter_table.hpp|no .. in an include"
  "app/program.cpp|../content/tables/encounter_table.hpp|no .. in an include"
  "console/posix/terminal.cpp|<sys/../unistd.h>|no .. in an include"
  "app/main.cpp|<../cstdio>|no .. in an include"
  "app/main.cpp|!#include HEADER|an include the scan cannot read"
  "app/main.cpp|!#include_next <cstdio>|an include the scan cannot read"
  "app/main.cpp|!#include /* here */ <unistd.h>|an include the scan cannot read"
  "app/main.cpp|!  #  include <cstdio>  // why|pass"
  "stray.cpp|<cstdio>|not in a layer"
  "tools/stray.cpp|<cstdio>|not in a layer"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$entry"
  rm -rf "$work/src"
  mkdir -p "$work/src/$(dirname "$file")"
  # The platforms' lists of their system headers, as they stand.
  for list in "$src"/console/*/system_headers.txt; do
    copy="$work/src/${list#"$src"/}"
    mkdir -p "$(dirname "$copy")"
    cp "$list" "$copy"
  done
  if [[ $include == "!"* ]]; then
    printf '%s\n' "${include#!}" >"$work/src/$file"
  elif [[ $include == "<"* ]]; then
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
