#!/usr/bin/env bash
# The browser build: installs what it needs, builds encounters.html with the
# "web" preset in build/web, tests it in Chromium, Firefox and WebKitGTK,
# packages it with CPack and prints the page's timings in each (figures to
# watch, not a gate). Run from the repository root:
#
#   .ci/web.sh
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

# What a new machine may lack, each from Debian:
missing=()
# cmake: the preset configures, builds, tests and packages.
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
# emscripten: compiles the program to WebAssembly (it brings clang, lld and binaryen).
command -v emcc >/dev/null 2>&1 || missing+=(emscripten)
# node-acorn: the parser emscripten's JavaScript optimiser needs.
dpkg -s node-acorn >/dev/null 2>&1 || missing+=(node-acorn)
# nodejs and npm: emscripten's tools, the inliner, the tests, and xterm.js,
# playwright-core and puppeteer-core from npm.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
# The browsers the tests drive; nothing downloads one. chromium; firefox-esr
# (puppeteer-core speaks WebDriver BiDi to it); webkit2gtk-driver, WebKitGTK's
# WebDriver and MiniBrowser, shown on xvfb's virtual screen.
command -v chromium >/dev/null 2>&1 || missing+=(chromium)
command -v firefox-esr >/dev/null 2>&1 || missing+=(firefox-esr)
command -v WebKitWebDriver >/dev/null 2>&1 || missing+=(webkit2gtk-driver)
command -v Xvfb >/dev/null 2>&1 || missing+=(xvfb)
# pulseaudio: a sound server with a sink that plays to nothing, without which
# Firefox and WebKitGTK never run an audio context on a machine with no sound
# device, so the tone could not be tested there.
command -v pulseaudio >/dev/null 2>&1 || missing+=(pulseaudio)
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=900 "${missing[@]}"
fi

# playwright-core, which drives the browser in the tests, needs Node 20 or later.
node_major=$(node -p 'process.versions.node.split(".")[0]')
[ "$node_major" -ge 20 ] || { echo "web.sh: Node $node_major is too old for playwright-core (needs 20 or later)" >&2; exit 1; }

# The page's Prepare panel makes the sheets of roll with the program's own
# code: its tests compare them with the native program's, built here as the
# README builds it.
echo "== The native program (preset release), for the page's sheets to be compared with"
cmake --preset release >/dev/null
cmake --build --preset release
export ENCOUNTERS_NATIVE=$PWD/build/release/encounters

echo "== Browser build (preset web) and its tests in Chromium, Firefox and WebKitGTK"
cmake --workflow --preset web

echo "== Package"
rm -rf build/web/packages
cpack --config build/web/CPackConfig.cmake >/dev/null
cmp build/web/encounters.html build/web/packages/encounters.html ||
  { echo "web.sh: cpack did not put encounters.html among the packages" >&2; exit 1; }
ls -l build/web/packages/encounters.html

echo "== Timings"
for engine in chromium firefox webkit; do
  NODE_PATH=build/web/web-packages/node_modules node bench/web_timings.cjs build/web/encounters.html "$engine"
done
echo "web.sh: done in $((SECONDS - started)) s"
