// encounters.html in each engine (ENCOUNTERS_ENGINE): of the keys pressed
// while the tone sounds only the first acts, so a held key's repeats and a paste do not act
// on screens not yet seen.
"use strict";

const assert = require("node:assert/strict");
const { after, before, test } = require("node:test");
const web = require("./support.cjs");

let browser;

before(async () => {
  browser = await web.launch();
});
after(async () => {
  await browser.close();
});

// With the page's seed, c and b sound the tone (see page.test.cjs); each
// further l would show another screen.
test("a held key's worth of l during the tone acts once, then the page waits", async () => {
  const once = web.expectedSession(["c", "b", "l"]);
  const twice = web.expectedSession(["c", "b", "l", "l"]);
  assert.equal(once.tones.length, 1, "the tone comes with b");
  assert.notDeepEqual(twice.screens[4], once.screens[3], "a second l would show another screen");
  // The keys go in from the page itself once the tone has started: a round
  // trip from here can outlast the tone on a busy machine. Should the page
  // still be too slow for it, it is opened again.
  for (let attempt = 1; attempt <= 3; attempt++) {
    const page = await web.openPage(browser, web.fileUrl());
    await page.evaluate(() => {
      const watch = window.pageWatch;
      const push = watch.audio.push.bind(watch.audio);
      watch.audio.push = (call) => {
        const length = push(call);
        if (call.call === "start") {
          // Thirty presses and a paste, all while the tone sounds: each as
          // the terminal reports a key typed.
          setTimeout(() => {
            const term = window.encounters.terminal;
            for (let i = 0; i < 30; i++) {
              term.input("l", true);
            }
            term.input("llll", true);
            watch.pressedDuringTone = performance.now() - call.at < 190;
          }, 0);
        }
        return length;
      };
    });
    await page.press("c");
    await page.press("b");
    await page.waitFor(() => window.pageWatch.pressedDuringTone !== undefined);
    if (!(await page.evaluate(() => window.pageWatch.pressedDuringTone))) {
      await page.close();
      continue;
    }
    await web.expectScreen(page, once.screens[3], "the first l");
    await new Promise((resolve) => setTimeout(resolve, 600));
    await web.expectScreen(page, once.screens[3], "the other keys were dropped: it waits there");
    const starts = await page.evaluate(() => window.pageWatch.audio.filter((call) => call.call === "start").length);
    assert.equal(starts, 1, "no other tone");
    await page.press("x");
    await web.expectScreen(page, web.expectedSession(["c", "b", "l", "x"]).screens[4], "a key after the tone acts");
    await page.close();
    return;
  }
  assert.fail("the keys never went in while the tone sounded");
});
