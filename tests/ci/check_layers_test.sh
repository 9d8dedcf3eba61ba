#!/usr/bin/env bash
# The layering check against copies of src/ with one include added: it
# passes the sources as they are and fails on each include that breaks the
# layering, naming the file and the edge.
#
#   check_layers_test.sh CHECK SRC
set -uo pipefail
check=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# file (under src/) | include added ("<...>" for a system header) | "pass",
# or what the failure names
cases=(
  "app/main.cpp|<unistd.h>|only a platform's part of the console names a platform"
  "screens/region_menu.cpp|<sys/ioctl.h>|only a platform's part of the console names a platform"
  "console/console.cpp|<termios.h>|only a platform's part of the console names a platform"
  "console/posix/terminal.cpp|<linux/kd.h>|pass"
  "app/main.cpp|<cstdio>|pass"
  "content/entries/entry_catalogue.cpp|console/screen.hpp|content may not include console"
  "console/screen.cpp|content/regions/region.hpp|console may not include content"
  "text/utf8.cpp|console/colour.hpp|text may not include console"
  "screens/main_menu.cpp|app/program.hpp|screens may not include app"
  "content/regions/region_catalogue.cpp|screens/region_menu.hpp|content may not include screens"
  "app/main.cpp|content/regions/region.hpp|app may not include content"
  "app/main.cpp|console/posix/terminal.hpp|only console/posix/ itself includes its headers"
  "console/console.cpp|console/posix/signals.hpp|only console/posix/ itself includes its headers"
  "screens/show_entry.cpp|region.hpp|names no layer"
  "screens/show_entry.cpp|content/entries/encounter_entry.hpp|pass"
  "console/posix/terminal.cpp|console/posix/signals.hpp|pass"
  "app/main.cpp|text/utf8.hpp|pass"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$entry"
  rm -rf "$work/src"
  cp -r "$src" "$work/src"
  if [[ $include == "<"* ]]; then
    printf '#include %s\n' "$include" >>"$work/src/$file"
  else
    printf '#include "%s"\n' "$include" >>"$work/src/$file"
  fi
  output=$(bash "$check" "$work/src" 2>&1)
  status=$?
  if [ "$expected" = pass ]; then
    if [ $status -ne 0 ]; then
      echo "FAIL: $file including $include was refused: $output"
      failures=$((failures + 1))
    fi
  elif [ $status -eq 0 ] || [[ $output != *"src/$file:"*"$expected"* ]]; then
    echo "FAIL: $file including $include: expected a failure naming \"$expected\", got status $status: $output"
    failures=$((failures + 1))
  fi
done

# The sources as they are pass, and the edges listed are the allowed ones.
output=$(bash "$check" "$src" 2>&1) || { echo "FAIL: the sources themselves: $output"; failures=$((failures + 1)); }
listed=$(sed -n 's/^  \([a-z]* -> [a-z]*\) (.*/\1/p' <<<"$output" | tr '\n' ',')
if [[ $listed != *"screens -> content"* || $listed != *"screens -> console"* || $listed != *"content -> text"* ]]; then
  echo "FAIL: edges listed: $listed"
  failures=$((failures + 1))
fi
exit $((failures > 0))
