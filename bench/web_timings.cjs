#!/usr/bin/env node
// How fast encounters.html paints in one browser engine (chromium, firefox or
// webkit: the system's, driven as the browser tests drive them), the page
// opened from disk:
//
//   - the main menu painted (its frame written into the terminal and drawn
//     on the next animation frame), from the page's load event and from the
//     start of navigation; budgets 20 ms and 250 ms;
//   - a key's screen drawn, from the key press (the keydown event) to the
//     animation frame that draws it; budget one frame, 16 ms.
//
// Prints the figures; they are to watch, not a gate (machines vary), so the
// exit status is 0 whenever the page could be measured.
//
//   NODE_PATH=BUILD/web-packages/node_modules node bench/web_timings.cjs PAGE [ENGINE [RUNS]]
"use strict";

const os = require("node:os");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
// The engines launched as the browser tests launch them.
const { launch, openPage } = require("../tests/web/support.cjs");

const page = process.argv[2];
const engine = process.argv[3] || "chromium";
const runs = Number(process.argv[4] || 20);
if (!page) {
  console.error("usage: web_timings.cjs PAGE [ENGINE [RUNS]]");
  process.exit(2);
}
const url = pathToFileURL(path.resolve(page)).href;

// A walk through the menus and encounter screens, every key acting: Mirkwood,
// then its sub-areas and rerolls, and back to the region menu with x.
const WALK = ["c", "b", "l", "l", "x", "a", "l", "l", "x", "c", "l", "l", "x", "b", "l", "x"];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}
const ms = (value) => value.toFixed(1) + " ms";
const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

async function main() {
  const browser = await launch(engine);
  const afterLoad = [];
  const afterStart = [];
  const keys = [];
  try {
    for (let run = 0; run < runs; run++) {
      const tab = await openPage(browser, url);
      const first = await tab.evaluate(() => {
        const navigation = performance.getEntriesByType("navigation")[0];
        return { drawn: window.encounters.timings.firstFrameDrawn, load: navigation.loadEventStart };
      });
      afterLoad.push(first.drawn - first.load);
      afterStart.push(first.drawn);
      // The key walk, on the first few pages only: it takes a while.
      if (run < 3) {
        await tab.evaluate(() => {
          window.keyDowns = [];
          document.addEventListener("keydown", (event) => window.keyDowns.push(event.timeStamp), { capture: true });
        });
        for (const key of WALK) {
          // Any key but l goes back from an encounter to the region menu.
          await tab.press(key);
          await tab.waitFor(() => window.encounters.timings.keyScreenDrawn !== null);
          // The tone holds the program 190 ms after its screen is drawn.
          await sleep(250);
          keys.push(
            await tab.evaluate(() => window.encounters.timings.keyScreenDrawn - window.keyDowns[window.keyDowns.length - 1]),
          );
        }
      }
      await tab.close();
    }
  } finally {
    await browser.close();
  }
  const how = engine === "webkit" ? "under Xvfb, opened from disk (a copy with the tests' watch script)" : "headless, opened from disk";
  console.log("encounters.html in " + browser.name + " " + browser.version + ", " + how + "; " + os.cpus()[0].model + " (" + os.cpus().length + " processors)");
  const rows = [
    ["Main menu painted after the load event, negative when before it (" + runs + " loads)", afterLoad, 20],
    ["Main menu painted after the start of navigation (" + runs + " loads)", afterStart, 250],
    ["A key's screen drawn after its keydown (" + keys.length + " keys)", keys, 16],
  ];
  console.log("| Figure | Median | Max | Budget | Median within |");
  console.log("|---|---:|---:|---:|---|");
  for (const [name, values, budget] of rows) {
    const middle = median(values);
    console.log("| " + name + " | " + ms(middle) + " | " + ms(Math.max(...values)) + " | " + budget + " ms | " + (middle <= budget ? "yes" : "no") + " |");
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
