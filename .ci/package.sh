#!/usr/bin/env bash
# Installs encounters into a staging directory, builds its Debian package,
# lints its manual page and runs Debian's package checker on it, checking each
# result; exits non-zero on the first fault. Run from the repository root:
#
#   .ci/package.sh [BUILD_DIR]     (default: build/package, configured here
#                                   with cmake/debian-package.cmake)
#
# A build directory that already exists is used with the options it has.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/package}
started=$SECONDS
step="start"
deb=""
stage=""

finish() {
    local status=$?
    [ -z "$stage" ] || rm -rf "$stage"
    if [ "$status" -eq 0 ]; then
        echo "package.sh: all checks passed in $((SECONDS - started)) s: $deb"
    else
        echo "package.sh: FAILED at step \"$step\" (status $status)" >&2
    fi
}
trap finish EXIT

fail() {
    echo "package.sh: $*" >&2
    exit 1
}

# What a new machine may lack, each for its reason.
step="tools"
missing=()
# cmake configures, builds, installs and packages (cpack).
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
# dpkg-dev: dpkg-shlibdeps computes the package's dependencies and
# dpkg-parsechangelog reads the changelog.
command -v dpkg-shlibdeps >/dev/null 2>&1 || missing+=(dpkg-dev)
# gzip compresses the manual page and the changelog as Debian does.
command -v gzip >/dev/null 2>&1 || missing+=(gzip)
# lintian is Debian's package checker: the package must pass it.
command -v lintian >/dev/null 2>&1 || missing+=(lintian)
# groff and mandoc lint the manual page; man shows it.
command -v groff >/dev/null 2>&1 || missing+=(groff-base)
command -v mandoc >/dev/null 2>&1 || missing+=(mandoc)
command -v man >/dev/null 2>&1 || missing+=(man-db)
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
fi

# The version is given once, to project() in CMakeLists.txt; the manual page
# and the package must both carry it.
version=$(sed -n 's/^project(encounters VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no version found in project() of CMakeLists.txt"
arch=$(dpkg --print-architecture)
deb="$build/encounters_${version}_${arch}.deb"

step="build"
if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" >/dev/null
else
    cmake -C cmake/debian-package.cmake -S . -B "$build" >/dev/null
fi
cmake --build "$build" --target encounters -j "$(nproc)"

step="install into a staging directory"
stage=$(mktemp -d)
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
expected="usr/games/encounters
usr/share/doc/encounters/README.md
usr/share/doc/encounters/changelog.gz
usr/share/doc/encounters/copyright
usr/share/man/man6/encounters.6.gz"
installed=$(cd "$stage" && find . -type f -printf '%P\n' | LC_ALL=C sort)
if [ "$installed" != "$expected" ]; then
    printf 'installed:\n%s\nexpected:\n%s\n' "$installed" "$expected" >&2
    fail "the installed tree is not the five expected files"
fi
[ -x "$stage/usr/games/encounters" ] || fail "usr/games/encounters is not executable"
doc="$stage/usr/share/doc/encounters"
cmp -s README.md "$doc/README.md" || fail "the installed README differs"

# Compressed as Debian does (gzip -9n): the header holds no file name and no
# time stamp, so the same sources give the same package.
for gz in "$stage/usr/share/man/man6/encounters.6.gz" "$doc/changelog.gz"; do
    gzip -t "$gz" || fail "$gz is not a sound gzip file"
    header=$(od -An -tx1 -N8 "$gz" | tr -d ' \n')
    [ "$header" = "1f8b080000000000" ] || fail "$gz has a file name or a time stamp in its header: $header"
done
page="$stage/encounters.6"
gzip -dc "$stage/usr/share/man/man6/encounters.6.gz" >"$page"
grep -q "^\.TH ENCOUNTERS 6 .* \"encounters $version\"" "$page" ||
    fail "the manual page's .TH line does not carry version $version"
grep -q '^\.TH .*@PROJECT_VERSION@' man/encounters.6.in ||
    fail "man/encounters.6.in must take its version from @PROJECT_VERSION@"
grep -q '@[A-Z_]*@' "$page" && fail "the manual page has an unconfigured @VARIABLE@"

# The changelog's latest entry is this version of this package, by its
# maintainer.
changelog="$stage/changelog"
gzip -dc "$doc/changelog.gz" >"$changelog"
cmp -s packaging/deb/changelog "$changelog" || fail "the installed changelog differs from packaging/deb/changelog"
for expected_field in "Source=encounters" "Version=$version" \
    "Maintainer=Encounters Maintainers <maintainers@encounters.invalid>"; do
    name=${expected_field%%=*}
    value=$(dpkg-parsechangelog -l "$changelog" -S "$name")
    [ "$value" = "${expected_field#*=}" ] || fail "the changelog's $name is \"$value\", expected \"${expected_field#*=}\""
done

# The copyright file: machine-readable, with the holder and the licence text of
# LICENSE, word for word.
copyright="$doc/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
holder=$(sed -n 's/^Copyright (c) //p' LICENSE)
grep -qx "Copyright: $holder" "$copyright" || fail "the copyright file does not name \"$holder\""
grep -qx 'License: Expat' "$copyright" || fail "the copyright file does not name the licence"
licence_text=$(sed -n '/^License: Expat$/,$p' "$copyright" | tail -n +2 | sed 's/^ \.$//; s/^ //')
[ "$licence_text" = "$(sed -n '/^Permission is hereby granted/,$p' LICENSE)" ] ||
    fail "the copyright file's licence text is not the one in LICENSE"
echo "installed tree: OK"

step="lint the manual page"
groff_out=$(groff -ww -z -man -Tutf8 "$page" 2>&1) || fail "groff failed: $groff_out"
[ -z "$groff_out" ] || fail "groff warns about the manual page: $groff_out"
mandoc_out=$(mandoc -T lint -W all "$page" 2>&1) || fail "mandoc -T lint: $mandoc_out"
[ -z "$mandoc_out" ] || fail "mandoc -T lint: $mandoc_out"
man_out=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man -l failed: $man_out"
[ -z "$man_out" ] || fail "man -l warns: $man_out"
rendered=$(MANWIDTH=80 man -l "$stage/usr/share/man/man6/encounters.6.gz" 2>/dev/null)
for section in NAME SYNOPSIS DESCRIPTION KEYS "EXIT STATUS" NOTES; do
    grep -qx "$section" <<<"$rendered" || fail "the manual page has no $section section"
done
# The page as man shows it here speaks of POSIX terminals; the Windows text
# is the zip's alone.
grep -q "SIGHUP" <<<"$rendered" || fail "the manual page does not speak of SIGHUP"
! grep -q "STATUS_CONTROL_C_EXIT" <<<"$rendered" || fail "the manual page shows its Windows text"
echo "manual page: OK"

step="build the package"
rm -f "$deb"
cpack --config "$build/CPackConfig.cmake" -B "$build" >"$stage/cpack.log" 2>&1 ||
    { cat "$stage/cpack.log" >&2; fail "cpack failed"; }
[ -f "$deb" ] || fail "cpack made no $deb"
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"

step="check the package"
field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
    local value
    value=$(field "$1")
    [ "$value" = "$2" ] || fail "$1 is \"$value\", expected \"$2\""
}
expect_field Package encounters
expect_field Version "$version"
expect_field Section games
expect_field Architecture "$arch"
expect_field Maintainer "Encounters Maintainers <maintainers@encounters.invalid>"
# Depends comes from dpkg-shlibdeps: at least the C and C++ run-time libraries,
# each with a version.
depends=$(field Depends)
grep -Eq '(^|, )libc6 \(>= [0-9.]+\)' <<<"$depends" || fail "Depends lacks libc6: $depends"
grep -Eq '(^|, )libstdc\+\+6 \(>= [0-9.]+\)' <<<"$depends" || fail "Depends lacks libstdc++6: $depends"
# Description: a short line, then a long description of indented lines that
# fit a terminal.
description=$(field Description)
summary=$(head -n 1 <<<"$description")
[ -n "$summary" ] && [ ${#summary} -le 80 ] || fail "the short description is empty or too long: $summary"
long=$(tail -n +2 <<<"$description")
[ "$(wc -l <<<"$long")" -ge 2 ] || fail "the package has no long description"
while IFS= read -r line; do
    [[ "$line" == " "?* ]] && [ ${#line} -le 80 ] || fail "bad long description line: \"$line\""
done <<<"$long"
# The catalogue's counts it and the packaged manual page state are the ones
# the program holds (the check the tests run, here on what is packaged).
sed -e 's/^ //' -e 's/^\.$//' <<<"$long" >"$stage/description"
cmake -DFACTS="$build/facts/facts.cmake" -DREADME=README.md -DMANUAL="$page" -DDESCRIPTION="$stage/description" \
    -P tests/facts/facts_agree.cmake >/dev/null 2>"$stage/facts.log" ||
    { cat "$stage/facts.log" >&2; fail "the package does not state the catalogue's counts as the program holds them"; }

contents=$(dpkg-deb -c "$deb")
grep -Eq '^-rwxr-xr-x root/root .* \./usr/games/encounters$' <<<"$contents" ||
    fail "the package lacks ./usr/games/encounters, root-owned and executable"
overrides=./usr/share/lintian/overrides/encounters
for file in ./usr/share/man/man6/encounters.6.gz ./usr/share/doc/encounters/README.md \
    ./usr/share/doc/encounters/changelog.gz ./usr/share/doc/encounters/copyright "$overrides"; do
    grep -Eq "^-rw-r--r-- root/root .* ${file//./\\.}$" <<<"$contents" || fail "the package lacks $file"
done
[ "$(grep -c '^-' <<<"$contents")" -eq 6 ] || fail "the package holds other files than the six"

# The packaged program runs and leaves through its closing screen.
unpacked="$stage/unpacked"
dpkg-deb -x "$deb" "$unpacked"
status=0
printf 0 | "$unpacked/usr/games/encounters" >/dev/null || status=$?
[ "$status" -eq 0 ] || fail "the packaged encounters exited with $status after the key 0"

# apt would install it here: its dependencies are met (nothing is installed).
if command -v apt-get >/dev/null 2>&1; then
    apt-get install --simulate "$(realpath "$deb")" >"$stage/apt.log" 2>&1 ||
        { cat "$stage/apt.log" >&2; fail "apt-get install --simulate refuses the package"; }
fi
echo "package: OK"

# Debian's package checker finds nothing: no error, no warning, and no
# information either, other than what the overrides let pass, each with the
# comment line above it that says why.
step="lintian"
previous=""
while IFS= read -r line; do
    if [[ "$line" != "#"* ]] && [ -n "$line" ]; then
        [[ "$previous" == "#"* ]] || fail "the lintian override \"$line\" has no comment line saying why"
    fi
    previous=$line
done <"$unpacked/$overrides"
lintian --version
lintian_out=$(lintian --allow-root --display-info --fail-on error,warning "$deb" 2>&1) ||
    { printf '%s\n' "$lintian_out" >&2; fail "lintian fails the package"; }
[ -z "$lintian_out" ] || { printf '%s\n' "$lintian_out" >&2; fail "lintian reports tags that no override covers"; }
echo "lintian: OK"
