// encounters.html in one browser engine (ENCOUNTERS_ENGINE: chromium,
// firefox or webkit; the same cases in each): each screen compared cell by
// cell, text and colour, with the screen the program's own code draws for the
// same seed and keys; keys, clicks, taps and swipes, the buttons for fingers,
// focus, the tone, the screen reader's text, the easier colours, fitting the
// window, and what the page loads and keeps.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { after, before, describe, test } = require("node:test");
const { CANNOT } = require("./engines.cjs");
const web = require("./support.cjs");

let browser;
let served;

// A skip note where the engine cannot do what a case needs, else false.
const needs = (ability) => CANNOT[ability][web.ENGINE] || false;
// Whether the engine has what a part of a case needs.
const has = (ability) => !CANNOT[ability][web.ENGINE];

before(async () => {
  browser = await web.launch();
  served = await web.serve();
});
after(async () => {
  await browser.close();
  served.server.close();
});

// What the page loaded, kept and reported: only itself, nothing stored, no
// breach of its security policy, no error.
async function expectQuietPage(tab) {
  // Text the page holds itself (data: addresses) loads nothing from elsewhere.
  const elsewhere = (await tab.requests()).filter((url) => url !== tab.url && !url.startsWith("data:"));
  assert.deepEqual(elsewhere, [], "the page loads nothing but itself");
  assert.deepEqual(await tab.cookies(), [], "no cookie");
  const kept = await tab.evaluate(async () => ({
    local: localStorage.length,
    session: sessionStorage.length,
    databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
    violations: window.pageWatch.violations,
  }));
  assert.deepEqual(kept, { local: 0, session: 0, databases: 0, violations: [] });
  assert.deepEqual(await tab.errors(), [], "no error or warning in the page");
}

const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// Whether an element of the page is shown.
function isVisible(page, selector) {
  return page.evaluate((selector) => {
    const element = document.querySelector(selector);
    return element !== null && !element.closest("[hidden]") && element.getClientRects().length > 0;
  }, selector);
}

// The exact grid in place of the reading view that a narrow window shows,
// as a tap on the switch below the screen gives it.
async function showExactScreen(page) {
  await page.evaluate(() => document.body.classList.contains("reading") && document.getElementById("view").click());
  await page.waitFor(() => !document.body.classList.contains("reading"));
}

// Types each key and checks the screen after it, for the page's seed or the
// one given in its address; gives the page's audio record and the times the
// tones started.
async function playSession(page, steps, type, seed) {
  const expected = web.expectedSession(
    steps.map((step) => step.key),
    seed,
  );
  assert.equal(expected.screens.length, steps.length + 1, "one screen for each key and the first");
  await web.expectScreen(page, expected.screens[0], "the first screen");
  for (let i = 0; i < steps.length; i++) {
    await type(steps[i]);
    await web.expectScreen(page, expected.screens[i + 1], "after key " + (i + 1) + " (" + steps[i].name + ")");
  }
  return expected;
}

const SESSION = [
  { name: "c, Mirkwood", key: "c", press: "c" },
  { name: "b, Around Dol Guldur", key: "b", press: "b" },
  { name: "l", key: "l", press: "l" },
  { name: "l", key: "l", press: "l" },
  { name: "l", key: "l", press: "l" },
  { name: "l", key: "l", press: "l" },
  { name: "0, back to the region menu", key: "0", press: "0" },
  { name: "0, the exit screen", key: "0", press: "0" },
];

for (const [where, url] of [
  ["opened from disk", () => web.fileUrl()],
  ["served over HTTP from 127.0.0.1", () => served.url],
]) {
  describe("a whole session, " + where, () => {
    test("screen for screen as the program draws it, the tone, the end", async () => {
      const page = await web.openPage(browser, url());
      // The first key makes the audio context, which runs once the browser
      // has opened its sound device (in Firefox that can take a second).
      let first = true;
      const expected = await playSession(page, SESSION, async (step) => {
        await page.press(step.press);
        if (first) {
          first = false;
          await page.waitFor(() => window.pageWatch.contexts.length === 1 && window.pageWatch.contexts[0].state === "running");
        }
      });
      assert.equal(expected.screens.at(-1).kind, "end", "the session ends on the exit screen");
      assert.ok(expected.tones.length >= 1, "the session has a tone to listen for");

      // The tone: one square wave of 420 Hz for 190 ms for each tone the
      // program sounds, its audio context running as it starts (made or
      // resumed by the first key press, within its handler).
      const audio = await page.evaluate(() => window.pageWatch.audio);
      const starts = audio.filter((call) => call.call === "start");
      const stops = audio.filter((call) => call.call === "stop");
      assert.equal(starts.length, expected.tones.length, "one oscillator started for each tone");
      assert.equal(stops.length, expected.tones.length);
      for (let i = 0; i < starts.length; i++) {
        assert.deepEqual([starts[i].hertz, starts[i].type, starts[i].state], [420, "square", "running"], "tone " + (i + 1));
        assert.ok(Math.abs(stops[i].when - starts[i].when - 0.19) < 1e-6, "it stops 190 ms after it starts");
      }
      const frequencies = audio.filter((call) => call.call === "frequency");
      assert.deepEqual(
        frequencies.map((call) => call.value),
        expected.tones.map((tone) => tone.hertz),
      );
      assert.ok(expected.tones.every((tone) => tone.hertz === 420 && tone.milliseconds === 190));
      assert.deepEqual(
        await page.evaluate(() => window.pageWatch.contexts.map((context) => context.state)),
        ["running"],
        "one audio context, and it runs",
      );

      // After the exit screen: the screen stays, the page says how to start
      // again, and keys do nothing.
      assert.equal(await isVisible(page, "#ended"), true);
      assert.match(await page.evaluate(() => document.getElementById("ended").textContent), /Reload the page to start it again/);
      await page.press("c");
      await sleep(100);
      await web.expectScreen(page, expected.screens.at(-1), "a key after the end");
      await expectQuietPage(page);
      await page.close();
    });
  });
}

describe("the program waits out the tone", () => {
  test("a key typed during the tone is taken once the 190 ms are over", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    // c, b sound the tone with this seed (see the session above); l at once.
    await page.press("c");
    await page.press("b");
    await page.waitFor(() => window.pageWatch.audio.some((call) => call.call === "start"));
    await page.press("l");
    const expected = web.expectedSession(["c", "b", "l"]);
    assert.equal(expected.tones[0].afterKeys, 2, "the tone comes with b");
    await web.expectScreen(page, expected.screens[3], "l during the tone");
    // The screen is in the terminal once its frame is written.
    const { startedAt, writtenAt } = await page.evaluate(() => ({
      startedAt: window.pageWatch.audio.find((call) => call.call === "start").at,
      writtenAt: window.encounters.timings.lastFrameWritten,
    }));
    assert.ok(writtenAt - startedAt >= 185, "l's screen came " + (writtenAt - startedAt) + " ms after the tone began");
    await page.close();
  });
});

describe("waiting for a key", () => {
  test("the page does next to nothing while the program waits", { skip: needs("devtools") }, async () => {
    const page = await web.openPage(browser, web.fileUrl());
    await page.press("c");
    // Whatever follows the key's screen has settled by then.
    await sleep(1200);
    const cdp = await page.devtools();
    await cdp.send("Performance.enable");
    const busy = async () => {
      const { metrics } = await cdp.send("Performance.getMetrics");
      return Object.fromEntries(metrics.map((metric) => [metric.name, metric.value]));
    };
    const before = await busy();
    await sleep(2000);
    const afterWait = await busy();
    // Seconds of main-thread work, and layouts, in two seconds of waiting.
    const work = afterWait.TaskDuration - before.TaskDuration;
    assert.ok(work < 0.05, "the page worked " + (work * 1000).toFixed(1) + " ms of the 2000 ms it waited");
    assert.equal(afterWait.LayoutCount, before.LayoutCount, "nothing was laid out while waiting");
    await page.close();
  });
});

describe("keys beyond ASCII and arrows are one key each", () => {
  test("none of their bytes acts as a key of its own", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    // Alt with a letter sends ESC and the letter, an arrow ESC [ and a letter,
    // é two bytes: typed as more than one key, c or b would act.
    const steps = [
      { name: "Alt+c", key: null, press: "Alt+c" },
      { name: "ArrowDown", key: null, press: "ArrowDown" },
      { name: "F5", key: null, press: "F5" },
      { name: "é", key: "é", text: "é" },
      { name: "Escape", key: "\u001b", press: "Escape" },
      { name: "c", key: "c", press: "c" },
      { name: "Alt+b", key: null, press: "Alt+b" },
      { name: "ArrowLeft", key: null, press: "ArrowLeft" },
      { name: "ü", key: "ü", text: "ü" },
      { name: "b", key: "b", press: "b" },
      { name: "ArrowUp", key: null, press: "ArrowUp" },
      { name: "a", key: "a", press: "a" },
    ];
    const expected = await playSession(page, steps, (step) =>
      step.text ? page.type(step.text) : page.press(step.press),
    );
    // The keys that type none left the menus as they were.
    assert.deepEqual(expected.screens[4].rows, expected.screens[0].rows);
    assert.deepEqual(expected.screens[9].rows, expected.screens[6].rows);
    await page.close();
  });
});

describe("a paste longer than the bytes the program holds at once", () => {
  test("is read on in parts, and a key split across two parts is still one key", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    // The program takes 256 bytes, then what is left of the press after the
    // bytes it kept. Alt+c (ESC c) straddles the first boundary: taken as a
    // lone Esc and a c, the c would open Mirkwood and the last c would pick a
    // sub-area. é straddles the second.
    const filler = (count) => "x".repeat(count);
    const pasted = filler(255) + "\u001bc" + filler(253) + "é" + filler(10) + "c";
    const keys = [...filler(255), null, ...filler(253), "é", ...filler(10), "c"];
    const expected = web.expectedSession(keys);
    await page.type(pasted);
    await web.expectScreen(page, expected.screens.at(-1), "after the paste");
    assert.match(expected.screens.at(-1).rows[1], /^Mirkwood!/, "only the last key, c, opened a region");
    await page.close();
  });
});

describe("a session played by taps alone on a phone held upright", () => {
  test("a region, a sub-area, l and 0, each tapped on the screen", { skip: needs("touchInput") }, async () => {
    const page = await web.openPage(browser, web.fileUrl(), { viewport: { width: 390, height: 844 }, touch: true });
    await showExactScreen(page);

    // The grid keeps a legible size and scrolls sideways; the page says so.
    const layout = await page.evaluate(() => {
      const screen = window.encounters.terminal.element.querySelector(".xterm-screen").getBoundingClientRect();
      const frame = document.getElementById("frame");
      return { column: screen.width / 80, scrolls: frame.scrollWidth > frame.clientWidth };
    });
    assert.ok(layout.column >= 5.9 && layout.column <= 7.5, "a column is " + layout.column + " pixels");
    assert.equal(layout.scrolls, true);
    assert.equal(await isVisible(page, "#turn"), true);

    // A tap on the text of a choice, anywhere along it.
    const tapOn = async (text, offset) => {
      const at = await web.findOnScreen(page, text);
      const point = await web.cellCentre(page, at.column + offset, at.row);
      await page.tap(point.x, point.y);
    };
    const steps = [
      { name: "tap Mirkwood", key: "c", tap: ["c » Mirkwood", 6] },
      { name: "tap Around Dol Guldur", key: "b", tap: ["b » Around Dol Guldur", 0] },
      { name: "tap l » Reroll", key: "l", tap: ["l » Reroll", 5] },
      { name: "tap l » Reroll", key: "l", tap: ["l » Reroll", 2] },
      { name: "tap 0 » EXiT", key: "0", tap: ["0 » EXiT", 7] },
      { name: "tap 0 » EXiT", key: "0", tap: ["0 » EXiT", 1] },
    ];
    const expected = await playSession(page, steps, (step) => tapOn(...step.tap));
    assert.equal(expected.screens.at(-1).kind, "end");
    assert.ok((await page.evaluate(() => window.pageWatch.audio)).some((call) => call.call === "start"), "the tone sounded");

    // Turned on its side, the phone shows the grid whole, and the note goes.
    await page.resize(844, 390);
    await sleep(100);
    const turned = await page.evaluate(() => {
      const screen = window.encounters.terminal.element.querySelector(".xterm-screen").getBoundingClientRect();
      return { left: screen.left, right: screen.right, bottom: screen.bottom, column: screen.width / 80 };
    });
    assert.ok(turned.left >= 0 && turned.right <= 844 && turned.bottom <= 390, JSON.stringify(turned));
    assert.ok(turned.column >= 6, "a column is " + turned.column + " pixels");
    assert.equal(await isVisible(page, "#turn"), false);
    await web.expectScreen(page, expected.screens.at(-1), "turned on its side");
    await page.close();
  });

  test("a tap beside the choices types nothing and focuses the terminal", { skip: needs("touchInput") }, async () => {
    const page = await web.openPage(browser, web.fileUrl(), { viewport: { width: 390, height: 844 }, touch: true });
    await showExactScreen(page);
    const expected = web.expectedSession([]);
    await page.evaluate(() => document.activeElement.blur());
    // On the title row, in the gap of the command bar, and past a choice's label.
    for (const [column, row] of [
      [5, 2],
      [2, 1],
      [30, 6],
    ]) {
      const point = await web.cellCentre(page, column, row);
      await page.tap(point.x, point.y);
    }
    await sleep(100);
    await web.expectScreen(page, expected.screens[0], "after taps beside the choices");
    assert.equal(await page.evaluate(() => document.activeElement.className), "xterm-helper-textarea");
    await page.close();
  });
});

describe("choices on a row", () => {
  test("each key, from its key to the end of its label", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    const cases = [
      ["c » Mirkwood", [{ key: "c", start: 0, end: 12 }]],
      [
        "Commands: 0 » EXiT     l » Reroll",
        [
          { key: "0", start: 10, end: 18 },
          { key: "l", start: 23, end: 33 },
        ],
      ],
      ["a » East-West Trail for 2 miles   ", [{ key: "a", start: 0, end: 31 }]],
      // Columns are cells: a character beyond the 16-bit range takes one.
      [
        "a » x\u{1D504}y    b » z",
        [
          { key: "a", start: 0, end: 7 },
          { key: "b", start: 11, end: 16 },
        ],
      ],
      ["Choose area, please:", []],
      ["x» no", []],
      ["ab » not a key", []],
    ];
    for (const [text, choices] of cases) {
      const padded = text.padEnd(80, " ");
      assert.deepEqual(await page.evaluate((row) => window.encounters.choicesOn(row), padded), choices, text);
    }
    await page.close();
  });
});

describe("the grid fits the window", () => {
  test("the font scales with the window and the whole grid shows", async () => {
    const page = await web.openPage(browser, web.fileUrl(), { viewport: { width: 1280, height: 800 } });
    const measure = () =>
      page.evaluate(() => {
        const screen = window.encounters.terminal.element.querySelector(".xterm-screen").getBoundingClientRect();
        return { right: screen.right, bottom: screen.bottom, column: screen.width / 80, width: innerWidth, height: innerHeight };
      });
    const large = await measure();
    assert.ok(large.right <= large.width && large.bottom <= large.height, JSON.stringify(large));
    assert.ok(large.column >= 12, "a column is " + large.column + " pixels");
    assert.equal(await isVisible(page, "#turn"), false);

    await page.resize(640, 400);
    await sleep(100);
    // Text under 12 pixels: the reading view, and the grid a tap away.
    assert.equal(await isVisible(page, "#reading"), true, "the reading view at 640 x 400");
    await showExactScreen(page);
    const small = await measure();
    assert.ok(small.right <= 640 && small.bottom <= 400, JSON.stringify(small));
    assert.ok(small.column < large.column && small.column >= 6, "a column is " + small.column + " pixels");
    assert.equal(await isVisible(page, "#turn"), false);
    const expected = web.expectedSession([]);
    await web.expectScreen(page, expected.screens[0], "after the resize");
    // The keyboard is on the terminal from the start.
    assert.equal(await page.evaluate(() => document.activeElement.className), "xterm-helper-textarea");
    await page.close();
  });

  test("the terminal's sixteen colours are the PC's", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    const theme = await page.evaluate(() => window.encounters.terminal.options.theme);
    const ansiOrder = [
      ["black", "#000000"],
      ["red", "#AA0000"],
      ["green", "#00AA00"],
      ["yellow", "#AA5500"],
      ["blue", "#0000AA"],
      ["magenta", "#AA00AA"],
      ["cyan", "#00AAAA"],
      ["white", "#AAAAAA"],
      ["brightBlack", "#555555"],
      ["brightRed", "#FF5555"],
      ["brightGreen", "#55FF55"],
      ["brightYellow", "#FFFF55"],
      ["brightBlue", "#5555FF"],
      ["brightMagenta", "#FF55FF"],
      ["brightCyan", "#55FFFF"],
      ["brightWhite", "#FFFFFF"],
    ];
    for (const [name, colour] of ansiOrder) {
      assert.equal(theme[name].toUpperCase(), colour, name);
    }
    // As drawn: the command bar's yellow on blue, the menu's title.
    const drawn = await page.evaluate(() => {
      const rows = window.encounters.terminal.element.querySelectorAll(".xterm-rows > div");
      const first = rows[0].querySelector("span");
      return { colour: getComputedStyle(first).color, background: getComputedStyle(first).backgroundColor };
    });
    const expected = web.expectedSession([]).screens[0];
    const toRgb = (hex) => "rgb(" + [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(", ") + ")";
    const pcColours = ansiOrder.map(([, colour]) => colour);
    const pcToAnsi = [0, 4, 2, 6, 1, 5, 3, 7];
    const ofPc = (pc) => pcColours[pc < 8 ? pcToAnsi[pc] : pcToAnsi[pc - 8] + 8];
    assert.equal(drawn.colour, toRgb(ofPc(parseInt(expected.foreground[0][0], 16))));
    assert.equal(drawn.background, toRgb(ofPc(parseInt(expected.background[0][0], 16))));
    await page.close();
  });
});

describe("one file", { skip: web.ENGINE !== "chromium" && "the file is the same for every engine: checked with Chromium" }, () => {
  const page = fs.readFileSync(web.PAGE, "utf8");

  test("at most 1.125 MiB, with nothing to load from elsewhere", () => {
    assert.ok(fs.statSync(web.PAGE).size <= 1152 * 1024, fs.statSync(web.PAGE).size + " bytes");
    assert.doesNotMatch(page, /<(script|link|img|iframe|audio|video|source|object|embed)\b[^>]*\s(src|href|data)="(?!data:)/i);
    assert.doesNotMatch(page, /sourceMappingURL/);
    assert.match(page, /Content-Security-Policy" content="default-src 'none'; img-src data:;/);
  });

  test("the licences inside it", () => {
    const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    assert.ok(page.includes(escape(fs.readFileSync(process.env.ENCOUNTERS_XTERM_LICENCE, "utf8"))), "xterm.js's licence");
    assert.ok(page.includes(escape(fs.readFileSync(process.env.ENCOUNTERS_LICENCE, "utf8"))), "the project's licence");
  });
});

describe("a click with the mouse", () => {
  test("on a choice types its key, as a tap does", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    const clickOn = async (text, offset) => {
      const at = await web.findOnScreen(page, text);
      const point = await web.cellCentre(page, at.column + offset, at.row);
      await page.click(point.x, point.y);
    };
    const steps = [
      { name: "click Rohan", key: "j", click: ["j » Rohan;", 8] },
      { name: "click EXiT", key: "0", click: ["0 » EXiT", 4] },
    ];
    const expected = await playSession(page, steps, (step) => clickOn(...step.click));
    assert.equal(expected.screens.at(-1).kind, "end");
    assert.equal(await page.evaluate(() => String(getSelection())), "", "the click selected nothing");
    await page.close();
  });
});

// ---- Touch: taps, swipes and the buttons for fingers ----

const PHONE = { viewport: { width: 390, height: 844 }, touch: true };

// The buttons below the grid: label, key-free box, shown or not.
function keyButtons(page) {
  return page.evaluate(() => {
    const box = document.getElementById("keys");
    // The grid, or the reading view in its place.
    const grid = document.body.classList.contains("reading")
      ? document.getElementById("reading").getBoundingClientRect()
      : window.encounters.terminal.element.querySelector(".xterm-screen").getBoundingClientRect();
    return {
      shown: !box.hidden && box.getClientRects().length > 0,
      gridBottom: grid.bottom,
      buttons: [...box.querySelectorAll("button")].map((button) => {
        const rect = button.getBoundingClientRect();
        return { label: button.textContent, x: rect.x, y: rect.y, width: rect.width, height: rect.height };
      }),
    };
  });
}

// The labels of the choices a screen shows, as the page finds them.
function choiceLabels(page, screen) {
  return page.evaluate((rows) => {
    const labels = [];
    for (const row of rows) {
      const cells = Array.from(row);
      for (const choice of window.encounters.choicesOn(cells)) {
        labels.push(cells.slice(choice.start, choice.end).join(""));
      }
    }
    return labels;
  }, screen.rows);
}

describe("touches on a phone held upright", () => {
  test("a swipe scrolls and chooses nothing, wherever it starts; a long press is no tap", { skip: needs("touchInput") }, async () => {
    const page = await web.openPage(browser, web.fileUrl(), PHONE);
    await showExactScreen(page);
    const expected = web.expectedSession([]);
    const scrolled = () => page.evaluate(() => document.getElementById("frame").scrollLeft);
    // Where the grid comes to rest after a swipe, a fling's glide included.
    const settled = async () => {
      let last = await scrolled();
      for (let look = 0; look < 100; look++) {
        await sleep(100);
        const now = await scrolled();
        if (now === last) {
          return now;
        }
        last = now;
      }
      return last;
    };
    assert.equal(await scrolled(), 0);
    // Sideways along line a, starting on its label, the finger to the left,
    // then back to the right starting on its key's line.
    for (const [offset, by] of [
      [30, -150],
      [18, 150],
    ]) {
      const at = await web.findOnScreen(page, "a » Eryn Vorn");
      let from = await web.cellCentre(page, at.column + offset, at.row);
      // A swipe's events spaced out on a busy machine can fling the grid
      // further than the finger went: the start is then the label's first
      // cell on the screen.
      if (from.x <= 0) {
        const next = await web.cellCentre(page, at.column + offset + 1, at.row);
        from = await web.cellCentre(page, at.column + offset + Math.ceil((1 - from.x) / (next.x - from.x)), at.row);
      }
      assert.ok(from.x > 0 && from.x < 390, "the start is on the screen: " + JSON.stringify(from));
      const before = await scrolled();
      await page.swipe(from, { x: from.x + by, y: from.y }, 12);
      const now = await settled();
      // Firefox's WebDriver touches reach the page but scroll nothing: there
      // only the choosing nothing is checked.
      if (has("touchScreen")) {
        assert.ok(by < 0 ? now > before + 50 : now < before - 50, "a swipe by " + by + " scrolled the grid from " + before + " to " + now);
      }
      await web.expectScreen(page, expected.screens[0], "after a swipe along line a");
    }
    // Up the choices, and a finger held on a choice before it lifts.
    const b = await web.findOnScreen(page, "b » Fangorn");
    const start = await web.cellCentre(page, b.column + 2, b.row);
    await page.swipe(start, { x: start.x, y: start.y - 60 }, 6);
    await page.hold(start, 900);
    await sleep(200);
    await web.expectScreen(page, expected.screens[0], "after a swipe up and a long press");
    assert.equal(await page.evaluate(() => window.encounters.timings.lastKey), null, "no key was typed");
    await page.close();
  });

  test("every screen offers a button of 44 x 44 pixels or more for each of its keys", { skip: needs("touchScreen") }, async () => {
    const page = await web.openPage(browser, web.fileUrl(), PHONE);
    // c, b, l and 0 by their buttons, to the exit screen.
    const labels = ["c » Mirkwood", "b » Around Dol Guldur for 3 miles or 3 hours one roll", "l » Reroll", "0 » EXiT", "0 » EXiT"];
    const expected = web.expectedSession(["c", "b", "l", "0", "0"]);
    for (let i = 0; i < labels.length; i++) {
      await web.expectScreen(page, expected.screens[i], "before button " + (i + 1));
      const onScreen = await choiceLabels(page, expected.screens[i]);
      // 0 comes last, set apart.
      const leaves = (label) => label.startsWith("0 » ");
      const wanted = [...onScreen.filter((label) => !leaves(label)), ...onScreen.filter(leaves)];
      assert.ok(wanted.length >= 1, "screen " + i + " has choices");
      await page.waitFor((count) => document.querySelectorAll("#keys button").length === count, wanted.length);
      const shown = await keyButtons(page);
      assert.equal(shown.shown, true);
      assert.deepEqual(
        shown.buttons.map((button) => button.label),
        wanted,
        "screen " + i + ": one button for each choice, labelled as the screen labels it",
      );
      for (const button of shown.buttons) {
        assert.ok(button.width >= 44 && button.height >= 44, JSON.stringify(button));
        assert.ok(button.y >= shown.gridBottom, "below the grid: " + JSON.stringify(button));
      }
      const button = shown.buttons.find((candidate) => candidate.label === labels[i]);
      assert.ok(button, labels[i] + " is offered");
      // The buttons are in the room below the grid that the phone shows.
      assert.ok(button.y + button.height <= 844, labels[i] + " is on the screen without scrolling");
      await page.tap(button.x + button.width / 2, button.y + button.height / 2);
    }
    await web.expectScreen(page, expected.screens.at(-1), "after the buttons");
    assert.equal(expected.screens.at(-1).kind, "end");
    await page.close();
  });

  test("without a touch screen the page shows no buttons", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    const shown = await keyButtons(page);
    assert.deepEqual([shown.shown, shown.buttons.length], [false, 0]);
    await page.close();
  });
});

// ---- Keys and focus ----

// The middle of an element of the page.
function centreOf(page, selector) {
  return page.evaluate((selector) => {
    const rect = document.querySelector(selector).getBoundingClientRect();
    return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
  }, selector);
}
const focused = (page) =>
  page.evaluate(() => document.activeElement.id || document.activeElement.className || document.activeElement.tagName);

describe("keys and focus", () => {
  test("after the licences open and close, the next key reaches the program", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    const expected = web.expectedSession(["c", "b"]);
    const summary = await centreOf(page, "#licences summary");
    await page.click(summary.x, summary.y);
    assert.equal(await page.evaluate(() => document.getElementById("licences").open), true);
    await page.press("c");
    await web.expectScreen(page, expected.screens[1], "c after opening the licences");
    const again = await centreOf(page, "#licences summary");
    await page.click(again.x, again.y);
    assert.equal(await page.evaluate(() => document.getElementById("licences").open), false);
    await page.press("b");
    await web.expectScreen(page, expected.screens[2], "b after closing them");
    await page.close();
  });

  test("Tab is the program's; Shift+Tab leaves the terminal, and comes back", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    const expected = web.expectedSession(["\t", "c"]);
    await page.press("Tab");
    await web.expectScreen(page, expected.screens[1], "after Tab");
    assert.equal(await focused(page), "xterm-helper-textarea", "Tab kept the focus in the terminal");
    await page.press("Shift+Tab");
    assert.equal(await focused(page), "easier", "Shift+Tab went to the controls below the terminal");
    assert.match(await page.evaluate(() => document.getElementById("keyboard").textContent), /Shift\+Tab/);
    // Keys typed there are the page's, not the program's.
    await page.press("Tab");
    assert.notEqual(await focused(page), "xterm-helper-textarea");
    await web.expectScreen(page, expected.screens[1], "keys outside the terminal");
    await page.press("Shift+Tab");
    await page.press("Shift+Tab");
    assert.equal(await focused(page), "xterm-helper-textarea", "Shift+Tab from the controls went back to the terminal");
    await page.press("c");
    await web.expectScreen(page, expected.screens[2], "c back in the terminal");
    await page.close();
  });
});

// ---- Screen readers ----

// The rows that show anything, as text.
const shownRows = (screen) => screen.rows.map((row) => row.trimEnd()).filter((row) => row !== "");

// The page's rows for screen readers, once they hold the screen's text.
async function expectReaderRows(page, screen, what) {
  const wanted = shownRows(screen);
  try {
    await page.waitFor(
      (wanted) => {
        const rows = [...document.querySelectorAll("#rows li")];
        return rows.length === wanted.length && rows.every((row, i) => row.textContent.trimEnd() === wanted[i]);
      },
      wanted,
      3000,
    );
  } catch (error) {
    const rows = await page.evaluate(() => [...document.querySelectorAll("#rows li")].map((row) => row.textContent));
    assert.deepEqual(rows, wanted, what + ": the rows for screen readers");
  }
}

// The list items of the accessibility tree, as Chromium gives it, each as
// the text of its children.
async function accessibleRows(page) {
  const devtools = await page.devtools();
  const { nodes } = await devtools.send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  return nodes
    .filter((node) => !node.ignored && node.role && node.role.value === "listitem")
    .map((node) =>
      (node.childIds || [])
        .map((id) => byId.get(id))
        .filter((child) => child && !child.ignored && child.name)
        .map((child) => child.name.value)
        .join("")
        .trimEnd(),
    );
}

describe("screen readers", () => {
  test("the screen's text is in the page for them, a menu's and an encounter's", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    const expected = web.expectedSession(["c", "b"]);
    await expectReaderRows(page, expected.screens[0], "the main menu");
    await page.press("c");
    await page.press("b");
    await web.expectScreen(page, expected.screens[2], "the encounter");
    await expectReaderRows(page, expected.screens[2], "the encounter");
    await page.close();
  });

  test("the accessibility tree holds the screen's text", { skip: needs("devtools") }, async () => {
    const page = await web.openPage(browser, web.fileUrl());
    const expected = web.expectedSession(["c", "b"]);
    // The tree's names run blanks together.
    const rowsOf = (screen) => shownRows(screen).map((row) => row.replace(/ {2,}/g, " "));
    await expectReaderRows(page, expected.screens[0], "the main menu");
    const menu = await accessibleRows(page);
    assert.deepEqual(menu, rowsOf(expected.screens[0]), "the main menu, row by row, as list items");
    assert.ok(menu.includes("c » Mirkwood"));
    await page.press("c");
    await page.press("b");
    await web.expectScreen(page, expected.screens[2], "the encounter");
    await expectReaderRows(page, expected.screens[2], "the encounter");
    const encounter = await accessibleRows(page);
    assert.deepEqual(encounter, rowsOf(expected.screens[2]), "the encounter, row by row");
    assert.ok(!encounter.includes("Choose area, please:"), "the menu's text has gone from the tree");
    await page.close();
  });
});

// ---- Easier to read ----

// The colour drawn for the text of a cell (columns and rows from 1), and its
// background, from the terminal's rows as drawn.
function drawnColours(page, column, row) {
  return page.evaluate(
    ([column, row]) => {
      const line = window.encounters.terminal.element.querySelectorAll(".xterm-rows > div")[row - 1];
      let left = column - 1;
      for (const span of line.querySelectorAll("span")) {
        const length = Array.from(span.textContent).length;
        if (left < length) {
          const style = getComputedStyle(span);
          return { colour: style.color, background: style.backgroundColor };
        }
        left -= length;
      }
      return null;
    },
    [column, row],
  );
}

// How far two CSS colours stand apart, as WCAG measures it (1 to 21).
function contrast(first, second) {
  const luminance = (css) => {
    const [r, g, b] = css.match(/\d+/g).slice(0, 3).map((value) => {
      const c = Number(value) / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [high, low] = [luminance(first), luminance(second)].sort((a, b) => b - a);
  return (high + 0.05) / (low + 0.05);
}

describe("easier to read", () => {
  test("off at first with the PC's colours; on, dark text stands out 4.5 : 1; remembered", async () => {
    const page = await web.openPage(browser, served.url);
    const expected = web.expectedSession([]);
    // Line a's key: PC blue on black.
    assert.equal(expected.screens[0].foreground[3][0], "1");
    assert.equal(expected.screens[0].background[3][0], "0");
    const black = "rgb(0, 0, 0)";
    assert.equal(await page.evaluate(() => document.getElementById("easier").checked), false);
    assert.deepEqual(await drawnColours(page, 1, 4), { colour: "rgb(0, 0, 170)", background: black }, "PC blue, exactly");

    const easier = await centreOf(page, "#easier");
    await page.click(easier.x, easier.y);
    assert.equal(await page.evaluate(() => document.getElementById("easier").checked), true);
    await page.waitFor(() => window.encounters.terminal.options.minimumContrastRatio === 4.5);
    await sleep(100);
    const lighter = await drawnColours(page, 1, 4);
    assert.ok(contrast(lighter.colour, black) >= 4.5, "blue drawn as " + lighter.colour);
    assert.equal(lighter.background, black, "the background stays");
    // The command bar's colours already stand apart: they stay.
    const bar = await drawnColours(page, 1, 1);
    assert.ok(contrast(bar.colour, bar.background) >= 4.5);

    await page.reload();
    await page.waitFor(() => window.encounters && window.encounters.timings.firstFrameDrawn !== null);
    assert.equal(await page.evaluate(() => document.getElementById("easier").checked), true, "remembered");
    await sleep(100);
    assert.ok(contrast((await drawnColours(page, 1, 4)).colour, black) >= 4.5, "lighter after the reload");

    const again = await centreOf(page, "#easier");
    await page.click(again.x, again.y);
    await sleep(100);
    assert.deepEqual(await drawnColours(page, 1, 4), { colour: "rgb(0, 0, 170)", background: black }, "off: PC blue again");
    assert.equal(await page.evaluate(() => localStorage.length), 0, "off, nothing is kept");
    await page.close();
  });
});

describe("where the browser has no sound", () => {
  test("the tone is still a wait of 190 ms", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    await page.evaluate(() => {
      delete window.AudioContext;
      window.AudioContext = undefined;
      window.webkitAudioContext = undefined;
    });
    const expected = web.expectedSession(["c", "b", "l"]);
    await page.press("c");
    await web.expectScreen(page, expected.screens[1], "c");
    await page.evaluate(() =>
      document.addEventListener("keydown", (event) => event.key === "b" && (window.typedB = performance.now()), { capture: true }),
    );
    await page.press("b");
    await page.press("l");
    await web.expectScreen(page, expected.screens[3], "l during the tone");
    // The tone comes before b's screen: l's screen comes at least 190 ms
    // after b was typed.
    assert.equal(expected.tones[0].afterKeys, 2, "the tone comes with b");
    const after = await page.evaluate(() => window.encounters.timings.lastFrameWritten - window.typedB);
    assert.ok(after >= 185, "l's screen came " + after + " ms after b was typed");
    assert.deepEqual(await page.evaluate(() => window.pageWatch.audio), [], "no audio at all");
    await page.close();
  });
});

describe("a seed in the page's address", () => {
  test("#seed=42 plays the screens the program plays with --seed 42", async () => {
    const page = await web.openPage(browser, web.fileUrl() + "#seed=42");
    await playSession(page, SESSION.slice(0, 6), (step) => page.press(step.press), 42);
    await page.close();
  });

  test("a seed the program refuses is told on the page", async () => {
    const page = await web.openPage(browser, web.fileUrl() + "#seed=forty-two", { drawsNothing: true });
    await page.waitFor(() => !document.getElementById("failed").hidden);
    const told = await page.evaluate(() => document.getElementById("failed").textContent);
    assert.match(told, /^The program has stopped: encounters: --seed .*'forty-two'/);
    await page.close();
  });
});

// ---- The referee's own tables ----

const SAMPLE_TABLES = path.join(__dirname, "..", "..", "examples", "greyfen_vale.toml");

// A condition in the page, waited for through the reload that opening or
// removing tables makes (a page going away answers nothing).
async function settled(page, fn, arg, timeout = 15000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    if (await page.evaluate(fn, arg).catch(() => false)) {
      return;
    }
    if (Date.now() > deadline) {
      throw new Error("the page never came to " + fn + "\n" + (await web.screenText(page).catch(() => [])).join("\n"));
    }
    await sleep(50);
  }
}
const started = () => window.encounters && window.encounters.timings.firstFrameDrawn !== null;
const onScreen = (text) =>
  window.encounters && [...Array(25).keys()].some((row) => window.encounters.terminal.buffer.active.getLine(row).translateToString(true).includes(text));

describe("the referee's own tables", () => {
  test("a file opened is played, kept over a reload, and removed", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    const builtIn = web.expectedSession([]);
    await page.chooseFile("#tables-file", SAMPLE_TABLES);
    await settled(page, (text) => window.encounters && window.encounters.timings.firstFrameWritten !== null && document.getElementById("tables-kept").textContent === text, "Tables kept: greyfen_vale.toml");
    for (const [key, text] of [
      [null, "k » Greyfen Vale"],
      ["k", "Greyfen Vale! Choose area more closely, please:"],
      ["a", "After 2 miles or 2 hours someone see.."],
    ]) {
      if (key !== null) {
        await page.press(key);
      }
      await page.waitFor(onScreen, text);
    }
    assert.equal(await focused(page), "xterm-helper-textarea", "the focus after the file was opened");
    await page.reload();
    await settled(page, started);
    await page.waitFor(onScreen, "k » Greyfen Vale");
    await useControl(page, "#remove-tables", false);
    await settled(page, () => window.encounters && window.encounters.timings.firstFrameWritten !== null && document.getElementById("remove-tables").hidden);
    await web.expectScreen(page, builtIn.screens[0], "the built-in main menu once the tables are removed");
    assert.deepEqual(await page.evaluate(() => [localStorage.length, document.getElementById("tables-kept").textContent]), [0, ""]);
    await page.close();
  });

  test("a file with a fault, dropped on the page, is told there, forgotten, and the built-in tables play", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    const expected = web.expectedSession(["c"]);
    await page.evaluate(() => {
      const dropped = new DataTransfer();
      dropped.items.add(new File(['[region.k]\nlabel = "Nowhere"\ncolour = 3\n'], "bad_tables.toml"));
      document.getElementById("frame").dispatchEvent(new DragEvent("drop", { dataTransfer: dropped, bubbles: true, cancelable: true }));
    });
    await settled(page, () => window.encounters && window.encounters.timings.firstFrameWritten !== null && !document.getElementById("tables-faults").hidden);
    const told = (await page.evaluate(() => document.getElementById("tables-faults").textContent)).split("\n");
    assert.equal(told[0], "The tables were not opened:");
    assert.ok(told.includes("bad_tables.toml:3:1: error: unknown key 'colour' in a region; the keys it takes are label title menu area"), told.join("\n"));
    for (const text of await page.evaluate(shownTexts, "#tables-controls *, #tables-faults")) {
      assert.ok(contrast(text.colour, text.background) >= 4.5, JSON.stringify(text));
    }
    assert.equal(await page.evaluate(() => localStorage.length), 0, "the file is not kept");
    await web.expectScreen(page, expected.screens[0], "the built-in main menu");
    await page.press("c");
    await web.expectScreen(page, expected.screens[1], "c on the built-in tables");
    await page.close();
  });
});

// ---- Whole screens for screen readers ----

// What the live region says, a line a paragraph.
const spokenNow = (page) => page.evaluate(() => [...document.querySelectorAll("#spoken p")].map((line) => line.textContent));

async function expectSpoken(page, wanted, what) {
  try {
    await page.waitFor(
      (wanted) => JSON.stringify([...document.querySelectorAll("#spoken p")].map((line) => line.textContent)) === JSON.stringify(wanted),
      wanted,
      3000,
    );
  } catch (error) {
    assert.deepEqual(await spokenNow(page), wanted, what + ": what the live region says");
  }
}

const MAIN_MENU_SPOKEN = [
  "Choose area, please:",
  "a, Eryn Vorn, Black Wood and Rast Vorn",
  "b, Fangorn",
  "c, Mirkwood",
  "d, White Mountains",
  "e, Dunfearan, Dunland",
  "f, Southern Anduin",
  "g, Far Harad",
  "h, Suza Sumar, rainforest",
  "i, Greater Harad;",
  "j, Rohan;",
  "Commands: 0, EXiT",
];
const MIRKWOOD_SPOKEN = [
  "Mirkwood! Choose area more closely, please:",
  "a, East-West Trail for 2 miles or 6 hours one roll",
  "b, Around Dol Guldur for 3 miles or 3 hours one roll",
  "c, Skaurils March for 2 miles or 1 hours one roll",
  "Commands: 0, EXiT",
];

describe("screen readers hear whole screens", () => {
  test("each screen said once, whole, in reading order; the rows at once; the input box keeps no key", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    const expected = web.expectedSession(["c", "b", "l"]);
    // The rows are there with the first screen drawn, before any wait.
    const first = await page.evaluate(() => [...document.querySelectorAll("#rows li")].map((row) => row.textContent));
    assert.deepEqual(first, shownRows(expected.screens[0]), "the rows as the first screen is drawn");
    await expectSpoken(page, MAIN_MENU_SPOKEN, "the main menu");
    // Everything said from here on, each time the region changes.
    await page.evaluate(() => {
      window.said = [];
      const region = document.getElementById("spoken");
      new MutationObserver(() => window.said.push([...region.querySelectorAll("p")].map((line) => line.textContent))).observe(region, {
        childList: true,
      });
    });
    await page.press("c");
    await expectSpoken(page, MIRKWOOD_SPOKEN, "Mirkwood's menu");
    // b: the banner and the tone, then the rest of the screen; said once, whole.
    await page.press("b");
    await web.expectScreen(page, expected.screens[2], "no encounter");
    const noEncounter = ["After 3 miles or 3 hours someone see..", "No encounters any more at this moment", "Commands: 0, EXiT; l, Reroll"];
    await expectSpoken(page, noEncounter, "no encounter");
    // An entry: its title, then each line as the screen shows it, then the commands.
    await page.press("l");
    await web.expectScreen(page, expected.screens[3], "the encounter");
    const entry = shownRows(expected.screens[3]).map((row) => row.trim());
    assert.match(entry[0], /^Commands: 0 » EXiT +l » Reroll$/);
    const entrySpoken = [...entry.slice(1), "Commands: 0, EXiT; l, Reroll"];
    await expectSpoken(page, entrySpoken, "the encounter");
    assert.deepEqual(await page.evaluate(() => window.said), [MIRKWOOD_SPOKEN, noEncounter, entrySpoken], "each screen once");
    assert.equal(await page.evaluate(() => window.encounters.terminal.textarea.value), "", "the input box after c, b, l");
    await page.type("xyz");
    await page.press("x");
    await sleep(100);
    assert.equal(await page.evaluate(() => window.encounters.terminal.textarea.value), "", "the input box after a paste and a key");
    await page.close();
  });

  test("the live region and the rows in the accessibility tree", { skip: needs("devtools") }, async () => {
    const page = await web.openPage(browser, web.fileUrl());
    // As the first screen is drawn, the tree holds its rows.
    assert.deepEqual(await accessibleRows(page), shownRows(web.expectedSession([]).screens[0]), "the rows with the first screen");
    await page.press("c");
    await expectSpoken(page, MIRKWOOD_SPOKEN, "Mirkwood's menu");
    const devtools = await page.devtools();
    const { nodes } = await devtools.send("Accessibility.getFullAXTree");
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const region = nodes.find((node) => (node.properties || []).some((p) => p.name === "live" && p.value.value === "polite"));
    assert.ok(region, "a polite live region in the tree");
    const texts = [];
    const walk = (node) => {
      if (node.role && node.role.value === "StaticText" && node.name) {
        texts.push(node.name.value);
      }
      for (const id of node.childIds || []) {
        walk(byId.get(id));
      }
    };
    walk(region);
    assert.deepEqual(texts, MIRKWOOD_SPOKEN, "the live region's text in the tree");
    await page.close();
  });
});

// ---- The reading view on narrow screens ----

// The reading view as shown: each line's text, size and place, and the
// page's width.
function readingView(page) {
  return page.evaluate(() => {
    const reading = document.getElementById("reading");
    const lines = [...reading.querySelectorAll(".line")];
    // A wrapped line's continuation starts further in than its first line.
    const indented = (line) => {
      const range = document.createRange();
      range.selectNodeContents(line);
      const rects = [...range.getClientRects()].filter((rect) => rect.width > 0);
      const tops = [...new Set(rects.map((rect) => Math.round(rect.top)))].sort((a, b) => a - b);
      if (tops.length < 2) {
        return null;
      }
      const leftOf = (top) => Math.min(...rects.filter((rect) => Math.round(rect.top) === top).map((rect) => rect.left));
      return tops.slice(1).every((top) => leftOf(top) > leftOf(tops[0]) + 4);
    };
    return {
      shown: getComputedStyle(reading).display !== "none" && reading.getBoundingClientRect().height > 0,
      grid: document.getElementById("frame").getBoundingClientRect().height,
      texts: lines.map((line) => line.textContent),
      fonts: lines.map((line) => parseFloat(getComputedStyle(line).fontSize)),
      outside: lines.filter((line) => line.getBoundingClientRect().left < 0 || line.getBoundingClientRect().right > innerWidth + 0.5).length,
      indented: lines.map(indented).filter((wrapped) => wrapped !== null),
      pageWidth: document.documentElement.scrollWidth,
      width: innerWidth,
    };
  });
}

// Each element matching a selector that shows text of its own (not the
// terminal's, nor the screen readers' out of sight): its text, the colour
// drawn and the background behind it.
function shownTexts(selector) {
  const behind = (element) => {
    for (let at = element; at; at = at.parentElement) {
      const colour = getComputedStyle(at).backgroundColor;
      if (colour !== "rgba(0, 0, 0, 0)" && colour !== "transparent") {
        return colour;
      }
    }
    return "rgb(0, 0, 0)";
  };
  const found = [];
  for (const element of document.querySelectorAll(selector)) {
    const own = [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== "");
    if (own && !element.closest("#terminal, .for-readers") && element.getClientRects().length > 0) {
      found.push({ what: element.id || element.tagName, text: element.textContent, colour: getComputedStyle(element).color, background: behind(element) });
    }
  }
  return found;
}

// A control of the page used as a finger (where the engine has touches) or
// the mouse does, scrolled to first.
async function useControl(page, selector, finger = has("touchScreen")) {
  const at = await page.evaluate((selector) => {
    const element = document.querySelector(selector);
    element.scrollIntoView({ block: "center" });
    const rect = element.getBoundingClientRect();
    return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
  }, selector);
  await (finger ? page.tap(at.x, at.y) : page.click(at.x, at.y));
}

// Types a key by its button, as a finger or the mouse does.
async function useButton(page, label) {
  await page.waitFor((label) => [...document.querySelectorAll("#keys button")].some((button) => button.textContent === label), label);
  const box = await page.evaluate((label) => {
    const button = [...document.querySelectorAll("#keys button")].find((candidate) => candidate.textContent === label);
    if (!button) {
      return null;
    }
    button.scrollIntoView({ block: "center" });
    const rect = button.getBoundingClientRect();
    return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
  }, label);
  assert.ok(box, label + " has a button");
  await (has("touchScreen") ? page.tap(box.x, box.y) : page.click(box.x, box.y));
}

for (const viewport of [
  { width: 390, height: 844 },
  { width: 844, height: 390 },
]) {
  describe("the reading view at " + viewport.width + " x " + viewport.height, () => {
    test("the longest entry, every row, at 16 px or more, wrapped, no sideways scrolling, colours at 4.5 : 1", async () => {
      // With seed 7, g, d and l show the Variags, the longest of the entries.
      const page = await web.openPage(browser, web.fileUrl() + "#seed=7", { viewport, touch: true });
      const expected = web.expectedSession(["g", "d", "l"], 7);
      assert.match(expected.screens[3].rows[2], /Variags/);
      // The main menu's keys, PC blue on black, drawn as the grid draws them
      // with "Easier to read" on.
      assert.equal(expected.screens[0].foreground[3][0], "1");
      await page.waitFor(() => document.querySelectorAll("#reading .line").length > 0);
      const key = (await page.evaluate(shownTexts, "#reading span")).find((run) => run.text.startsWith("a »"));
      await showExactScreen(page);
      await page.evaluate(() => (window.encounters.terminal.options.minimumContrastRatio = 4.5));
      await sleep(100);
      const easierBlue = await drawnColours(page, 1, 4);
      assert.notEqual(key.colour, "rgb(0, 0, 170)");
      assert.deepEqual([key.colour, key.background], [easierBlue.colour, easierBlue.background], "line a's key");
      await page.evaluate(() => {
        window.encounters.terminal.options.minimumContrastRatio = 1;
        document.getElementById("view").click();
      });
      for (const key of ["g", "d", "l"]) {
        await page.press(key);
      }
      await web.expectScreen(page, expected.screens[3], "the Variags");
      const rows = expected.screens[3].rows.map((row) => row.trimEnd());
      while (rows.at(-1) === "") {
        rows.pop();
      }
      await page.waitFor((count) => document.querySelectorAll("#reading .line").length === count, rows.length);
      const view = { ...(await readingView(page)), runs: await page.evaluate(shownTexts, "#reading span") };
      assert.equal(view.shown, true, "the reading view is shown");
      assert.equal(view.grid, 0, "the grid takes no room");
      assert.deepEqual(view.texts, rows, "every row of the screen, as its text");
      assert.ok(view.pageWidth <= view.width, "the page is " + view.pageWidth + " px wide in " + view.width);
      assert.equal(view.outside, 0, "no line goes past the window's edges");
      assert.ok(Math.min(...view.fonts) >= 16, "text at " + Math.min(...view.fonts) + " px");
      if (viewport.width < 640) {
        assert.ok(view.indented.length >= 5, "long rows wrap: " + view.indented.length);
      }
      assert.ok(view.indented.every(Boolean), "each continuation is indented");
      for (const run of view.runs) {
        assert.ok(contrast(run.colour, run.background) >= 4.5, JSON.stringify(run));
      }
      // Colours that stand out already are the PC's: the command bar's yellow
      // on blue, the entry's light red.
      const bar = view.runs.find((run) => run.text.startsWith("Commands:"));
      assert.deepEqual([bar.colour, bar.background], ["rgb(255, 255, 85)", "rgb(0, 0, 170)"]);
      assert.equal(expected.screens[3].foreground[2][0], "C", "the title is in PC light red");
      assert.equal(view.runs.find((run) => run.text.includes("Variags")).colour, "rgb(255, 85, 85)");
      await page.close();
    });

    test("c, b, l, 0, 0 by the buttons, 0 last and apart; the exact grid a tap away", async () => {
      const page = await web.openPage(browser, web.fileUrl(), { viewport, touch: true });
      const expected = web.expectedSession(["c", "b", "l", "0", "0"]);
      const labels = ["c » Mirkwood", "b » Around Dol Guldur for 3 miles or 3 hours one roll", "l » Reroll", "0 » EXiT", "0 » EXiT"];
      for (let i = 0; i < labels.length; i++) {
        await web.expectScreen(page, expected.screens[i], "before button " + (i + 1));
        // The buttons of this screen, 0 last.
        const onScreen = await choiceLabels(page, expected.screens[i]);
        const wanted = [...onScreen.filter((label) => !label.startsWith("0 ")), ...onScreen.filter((label) => label.startsWith("0 "))];
        await page.waitFor(
          (wanted) => JSON.stringify([...document.querySelectorAll("#keys button")].map((button) => button.textContent)) === JSON.stringify(wanted),
          wanted,
        );
        const buttons = await page.evaluate(() =>
          [...document.querySelectorAll("#keys button")].map((button) => {
            const rect = button.getBoundingClientRect();
            return { label: button.textContent, top: rect.top, bottom: rect.bottom, width: rect.width, height: rect.height };
          }),
        );
        assert.equal(buttons.at(-1).label, "0 » EXiT", "0 comes last");
        for (const button of buttons.slice(0, -1)) {
          assert.ok(buttons.at(-1).top >= button.bottom + 8, "0 is apart, below " + button.label);
          assert.ok(button.width >= 44 && button.height >= 44, JSON.stringify(button));
        }
        await useButton(page, labels[i]);
      }
      await web.expectScreen(page, expected.screens.at(-1), "after the buttons");
      // The exit screen offers no key: its buttons go (on the next frame).
      await page.waitFor(() => document.querySelectorAll("#keys button").length === 0);

      // The exact grid, one tap away, and back.
      const grid = () =>
        page.evaluate(() => {
          const screen = window.encounters.terminal.element.querySelector(".xterm-screen").getBoundingClientRect();
          return { height: document.getElementById("frame").getBoundingClientRect().height, column: screen.width / 80 };
        });
      await useControl(page, "#view");
      await page.waitFor(() => !document.body.classList.contains("reading"));
      assert.equal(await isVisible(page, "#reading"), false);
      assert.ok((await grid()).height > 0, "the grid is shown");
      await web.expectScreen(page, expected.screens.at(-1), "the exact grid");
      await useControl(page, "#view");
      await page.waitFor(() => document.body.classList.contains("reading"));
      assert.equal((await grid()).height, 0);
      await page.close();
    });
  });
}

// ---- Focus and contrast of the page's own controls and texts ----

describe("every control gives the keys back", () => {
  test("after the easier switch, the view switch and a key's button, the next key reaches the program", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    const expected = web.expectedSession(["c", "b", "l", "l"]);
    const clickOn = async (selector) => {
      const at = await centreOf(page, selector);
      await page.click(at.x, at.y);
    };
    const steps = [
      ["the easier switch", () => clickOn("#easier")],
      ["the view switch, to the reading view", () => clickOn("#view")],
      ["l's button", () => useButton(page, "l » Reroll")],
      ["the view switch, to the grid", () => clickOn("#view")],
    ];
    // c after the first, b after the second, l by its button, then l typed.
    const keys = ["c", "b", null, "l"];
    for (let i = 0; i < steps.length; i++) {
      await steps[i][1]();
      if (keys[i] !== null) {
        await page.press(keys[i]);
      }
      await web.expectScreen(page, expected.screens[i + 1], (keys[i] || "") + " after " + steps[i][0]);
      assert.equal(await focused(page), "xterm-helper-textarea", "the focus after " + steps[i][0]);
    }
    await page.close();
  });

  test("every text of the page stands out 4.5 : 1 or more", async () => {
    const page = await web.openPage(browser, web.fileUrl(), { viewport: { width: 390, height: 844 }, touch: true });
    await page.evaluate(() => {
      document.getElementById("licences").open = true;
      document.getElementById("prepare").open = true;
    });
    await page.waitFor(() => document.querySelectorAll("#legs .leg").length === 1);
    await page.evaluate(() => document.getElementById("roll-sheet").click());
    await page.waitFor(() => document.getElementById("sheet").textContent !== "");
    const texts = await page.evaluate(shownTexts, "body *:not(script):not(style)");
    assert.ok(texts.some((text) => text.what === "SUMMARY"), "the licences' summary is among them");
    for (const text of texts) {
      assert.ok(contrast(text.colour, text.background) >= 4.5, JSON.stringify(text));
    }
    await page.close();
  });
});

// ---- The first tone ----

describe("the first tone waits for the sound to start", () => {
  test("c, b, l 300 ms apart: the audio context runs at every oscillator start; later tones start at once", async () => {
    const page = await web.openPage(browser, web.fileUrl());
    const expected = web.expectedSession(["c", "b", "l", "l"]);
    assert.deepEqual(
      expected.tones.map((tone) => tone.afterKeys),
      [2, 4],
      "the tone comes with b and with the second l",
    );
    for (const key of ["c", "b", "l"]) {
      await page.press(key);
      await sleep(300);
    }
    // However long the sound took to start, l came within the wait or after
    // it, and acted.
    await web.expectScreen(page, expected.screens[3], "c, b, l 300 ms apart");
    await page.evaluate(() => document.addEventListener("keydown", () => (window.typedAt = performance.now()), { capture: true }));
    await page.press("l");
    await web.expectScreen(page, expected.screens[4], "the second l");
    const audio = await page.evaluate(() => window.pageWatch.audio);
    const starts = audio.filter((call) => call.call === "start");
    assert.equal(starts.length, 2, "two tones");
    assert.deepEqual(
      starts.map((start) => start.state),
      ["running", "running"],
      "the context runs at each start",
    );
    const late = starts[1].at - (await page.evaluate(() => window.typedAt));
    assert.ok(late < 150, "the second tone started " + late.toFixed(0) + " ms after its key");
    await page.close();
  });
});

// ---- Sheets prepared on the page ----

// The native program, built for this machine, that the page's sheets are
// compared with (.ci/web.sh builds it and names it).
const NATIVE = process.env.ENCOUNTERS_NATIVE;

// What the native program prints for the words of a command line, and its
// exit status.
function nativeAnswer(words) {
  const { spawnSync } = require("node:child_process");
  const run = spawnSync(NATIVE, words, { encoding: "utf8", maxBuffer: 64 * 1024 * 1024 });
  return { status: run.status, out: run.stdout, err: run.stderr };
}

// Fills the panel's form for a journey (each leg a region's key, a
// sub-area's key and its stretches) and rolls it by the button; gives the
// words it shows and the sheet.
async function prepareSheet(page, journey) {
  const legs = () => page.evaluate(() => document.querySelectorAll("#legs .leg").length);
  while ((await legs()) < journey.legs.length) {
    await useControl(page, "#add-leg", false);
  }
  while ((await legs()) > journey.legs.length) {
    await useControl(page, "#legs .leg:last-child button", false);
  }
  await page.evaluate((journey) => {
    const legs = [...document.querySelectorAll("#legs .leg")];
    journey.legs.forEach(([region, subArea, stretches], i) => {
      const regionBox = legs[i].querySelector(".leg-region");
      regionBox.value = region;
      regionBox.dispatchEvent(new Event("change"));
      legs[i].querySelector(".leg-sub-area").value = subArea;
      legs[i].querySelector(".leg-stretches").value = String(stretches);
    });
    document.getElementById("sheet-seed").value = journey.seed;
    document.getElementById("sheet-format").value = journey.format;
  }, journey);
  await useControl(page, "#roll-sheet", false);
  return page.evaluate(() => ({
    command: document.getElementById("sheet-command").textContent,
    sheet: document.getElementById("sheet").textContent,
    offered: !document.getElementById("sheet-actions").hidden,
  }));
}

describe("the Prepare panel", () => {
  test("its sheets are the bytes encounters roll prints, to copy and download", { skip: !NATIVE && "no native program to compare with: ENCOUNTERS_NATIVE names none (.ci/web.sh builds one)" }, async () => {
    const page = await web.openPage(browser, web.fileUrl());
    await useControl(page, "#prepare summary", false);
    assert.equal(await page.evaluate(() => document.getElementById("prepare").open), true);
    // Filled once opened.
    await page.waitFor(() => document.querySelectorAll("#legs .leg").length === 1);
    // Copies go where the test can read them.
    await page.evaluate(() => {
      window.copiedText = null;
      Object.defineProperty(navigator, "clipboard", { value: { writeText: async (text) => (window.copiedText = text) } });
    });
    const journeys = [
      { legs: [["c", "a", 3], ["c", "b", 2], ["c", "c", 1]], seed: "42", format: "text", file: "encounters-sheet.txt" },
      { legs: [["a", "b", 2], ["j", "a", 3]], seed: "18446744073709551615", format: "markdown", file: "encounters-sheet.md" },
      { legs: [["h", "a", 5]], seed: "7", format: "json", file: "encounters-sheet.jsonl" },
      { legs: [["g", "b", 4], ["b", "a", 2]], seed: "1", format: "compact", file: "encounters-sheet.txt" },
    ];
    for (const journey of journeys) {
      const made = await prepareSheet(page, journey);
      const words = made.command.split(" ").slice(1);
      const native = nativeAnswer(words);
      assert.equal(native.status, 0, made.command + ": " + native.err);
      assert.equal(made.sheet, native.out, made.command + ": the page's sheet is the native one");
      assert.ok(made.sheet.length > 0 && made.offered, made.command);
      assert.equal(await focused(page), "xterm-helper-textarea", "the keys go back to the program after rolling");
      // Downloaded: the same bytes, in a file named for its format (the
      // page's security policy lets no script of the test read the link).
      const file = await page.evaluate(async () => {
        const link = document.getElementById("download-sheet");
        return { name: link.download, address: link.href.slice(0, 5), bytes: await window.encounters.sheetFile().text() };
      });
      assert.deepEqual(file, { name: journey.file, address: "blob:", bytes: native.out }, made.command + ": the download");
      await useControl(page, "#copy-sheet", false);
      await page.waitFor(() => window.copiedText !== null);
      assert.equal(await page.evaluate(() => window.copiedText), native.out, made.command + ": the copy");
      await page.evaluate(() => (window.copiedText = null));
    }
    // A journey refused: the line the native program writes on its standard
    // error, and nothing offered.
    const refused = await prepareSheet(page, { legs: [["c", "b", 0]], seed: "42", format: "text" });
    const native = nativeAnswer(refused.command.split(" ").slice(1));
    assert.equal(native.status, 2);
    assert.deepEqual([refused.sheet, refused.offered], [native.err, false]);
    // The program plays on after its sheets, from where it was.
    const expected = web.expectedSession(["c", "b"]);
    await page.press("c");
    await page.press("b");
    await web.expectScreen(page, expected.screens[2], "c and b after the sheets");
    await page.close();
  });
});
