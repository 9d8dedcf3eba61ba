#!/usr/bin/env bash
# Runs a Windows program under Wine with a console of its own, as ctest runs
# the Windows build's tests:
#
#   cmake/wine-run.sh PROGRAM.exe [ARGUMENTS...]
#
# Wine gives a program a console when its standard input is a terminal, so
# the program runs under script(1) with a pseudo-terminal for input, while
# its standard output and error go to a file that is printed when it ends.
# The exit status is the program's.
#
# WINEPREFIX is used as set; unset, a prefix of this user's in the temporary
# folder, created on first use (that takes some seconds). WINEDEBUG defaults
# to -all: Wine's own messages would only bury the program's.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 PROGRAM.exe [ARGUMENTS...]" >&2
  exit 2
fi
export WINEPREFIX=${WINEPREFIX:-${TMPDIR:-/tmp}/encounters-wine-$(id -u)}
export WINEDEBUG=${WINEDEBUG:--all}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/log
# script's own input: a pipe that never ends, opened for reading and writing
# (so that opening it waits for no writer). When its input ends, script
# types the end-of-file character into the pseudo-terminal; typed before
# Wine makes the terminal raw, the terminal keeps it as a NUL byte, which
# Wine's console then gives the program, whenever it reads the terminal, as
# the key Ctrl-@: a key press no test typed.
mkfifo "$work/input"
exec 3<>"$work/input"
command=$(printf '%q ' wine "$@")
status=0
script -qec "$command >$(printf '%q' "$log") 2>&1 3<&-" /dev/null <&3 >/dev/null || status=$?
exec 3<&-
cat "$log"
exit "$status"
