#!/usr/bin/env bash
# The browser build: installs what it needs, builds encounters.html with the
# "web" preset in build/web, tests it in headless Chromium, packages it with CPack and
# prints the page's timings (figures to watch, not a gate). Run from the
# repository root:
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
# nodejs and npm: emscripten's tools, the inliner, the tests, and xterm.js and playwright-core from npm.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
# chromium: the browser the tests drive; nothing downloads one.
command -v chromium >/dev/null 2>&1 || missing+=(chromium)
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# playwright-core, which drives the browser in the tests, needs Node 20 or later.
node_major=$(node -p 'process.versions.node.split(".")[0]')
[ "$node_major" -ge 20 ] || { echo "web.sh: Node $node_major is too old for playwright-core (needs 20 or later)" >&2; exit 1; }

echo "== Browser build (preset web) and its tests in headless Chromium"
cmake --workflow --preset web

echo "== Package"
rm -rf build/web/packages
cpack --config build/web/CPackConfig.cmake >/dev/null
cmp build/web/encounters.html build/web/packages/encounters.html ||
  { echo "web.sh: cpack did not put encounters.html among the packages" >&2; exit 1; }
ls -l build/web/packages/encounters.html

echo "== Timings"
NODE_PATH=build/web/web-packages/node_modules node bench/web_timings.cjs build/web/encounters.html
echo "web.sh: done in $((SECONDS - started)) s"
