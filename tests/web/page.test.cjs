// encounters.html in headless Chromium: each screen compared cell by cell,
// text and colour, with the screen the program's own code draws for the same
// seed and keys; keys, taps, the tone, fitting the window, and what the page
// loads and keeps.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const { after, before, describe, test } = require("node:test");
const web = require("./support.cjs");

let browser;
let served;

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
async function expectQuietPage(opened, url) {
  assert.deepEqual(opened.requests, [url], "the page loads nothing but itself");
  assert.deepEqual(await opened.context.cookies(), [], "no cookie");
  const kept = await opened.page.evaluate(async () => ({
    local: localStorage.length,
    session: sessionStorage.length,
    databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
    violations: window.pageWatch.violations,
  }));
  assert.deepEqual(kept, { local: 0, session: 0, databases: 0, violations: [] });
  assert.deepEqual(opened.errors, [], "no error or warning in the page");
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
      const opened = await web.openPage(browser, url());
      const { page } = opened;
      const expected = await playSession(page, SESSION, (step) => page.keyboard.press(step.press));
      assert.equal(expected.screens.at(-1).kind, "end", "the session ends on the exit screen");
      assert.ok(expected.tones.length >= 1, "the session has a tone to listen for");

      // The tone: one square wave of 420 Hz for 190 ms for each tone the
      // program sounds, the audio started by the first key press.
      const audio = await page.evaluate(() => window.pageWatch.audio);
      const starts = audio.filter((call) => call.call === "start");
      const stops = audio.filter((call) => call.call === "stop");
      assert.equal(starts.length, expected.tones.length, "one oscillator started for each tone");
      assert.equal(stops.length, expected.tones.length);
      for (let i = 0; i < starts.length; i++) {
        assert.equal(starts[i].type, "square");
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
      assert.equal(await page.isVisible("#ended"), true);
      assert.match(await page.textContent("#ended"), /Reload the page to start it again/);
      await page.keyboard.press("c");
      await page.waitForTimeout(100);
      await web.expectScreen(page, expected.screens.at(-1), "a key after the end");
      await expectQuietPage(opened, url());
      await opened.context.close();
    });
  });
}

describe("the program waits out the tone", () => {
  test("a key typed during the tone is taken once the 190 ms are over", async () => {
    const opened = await web.openPage(browser, web.fileUrl());
    const { page } = opened;
    // c, b sound the tone with this seed (see the session above); l at once.
    await page.keyboard.press("c");
    await page.keyboard.press("b");
    await page.waitForFunction(() => window.pageWatch.audio.some((call) => call.call === "start"));
    await page.keyboard.press("l");
    const expected = web.expectedSession(["c", "b", "l"]);
    assert.equal(expected.tones[0].afterKeys, 2, "the tone comes with b");
    await web.expectScreen(page, expected.screens[3], "l during the tone");
    // The screen is in the terminal once its frame is written.
    const { startedAt, writtenAt } = await page.evaluate(() => ({
      startedAt: window.pageWatch.audio.find((call) => call.call === "start").at,
      writtenAt: window.encounters.timings.lastFrameWritten,
    }));
    assert.ok(writtenAt - startedAt >= 185, "l's screen came " + (writtenAt - startedAt) + " ms after the tone began");
    await opened.context.close();
  });
});

describe("waiting for a key", () => {
  test("the page does next to nothing while the program waits", async () => {
    const opened = await web.openPage(browser, web.fileUrl());
    const { page } = opened;
    await page.keyboard.press("c");
    await page.waitForTimeout(300);
    const cdp = await opened.context.newCDPSession(page);
    await cdp.send("Performance.enable");
    const busy = async () => {
      const { metrics } = await cdp.send("Performance.getMetrics");
      return Object.fromEntries(metrics.map((metric) => [metric.name, metric.value]));
    };
    const before = await busy();
    await page.waitForTimeout(2000);
    const afterWait = await busy();
    // Seconds of main-thread work, and layouts, in two seconds of waiting.
    const work = afterWait.TaskDuration - before.TaskDuration;
    assert.ok(work < 0.05, "the page worked " + (work * 1000).toFixed(1) + " ms of the 2000 ms it waited");
    assert.equal(afterWait.LayoutCount, before.LayoutCount, "nothing was laid out while waiting");
    await opened.context.close();
  });
});

describe("keys beyond ASCII and arrows are one key each", () => {
  test("none of their bytes acts as a key of its own", async () => {
    const opened = await web.openPage(browser, web.fileUrl());
    const { page } = opened;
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
      step.text ? page.keyboard.insertText(step.text) : page.keyboard.press(step.press),
    );
    // The keys that type none left the menus as they were.
    assert.deepEqual(expected.screens[4].rows, expected.screens[0].rows);
    assert.deepEqual(expected.screens[9].rows, expected.screens[6].rows);
    await opened.context.close();
  });
});

describe("a paste longer than the bytes the program holds at once", () => {
  test("is read on in parts, and a key split across two parts is still one key", async () => {
    const opened = await web.openPage(browser, web.fileUrl());
    const { page } = opened;
    // The program takes 256 bytes, then what is left of the press after the
    // bytes it kept. Alt+c (ESC c) straddles the first boundary: taken as a
    // lone Esc and a c, the c would open Mirkwood and the last c would pick a
    // sub-area. é straddles the second.
    const filler = (count) => "x".repeat(count);
    const pasted = filler(255) + "\u001bc" + filler(253) + "é" + filler(10) + "c";
    const keys = [...filler(255), null, ...filler(253), "é", ...filler(10), "c"];
    const expected = web.expectedSession(keys);
    await page.keyboard.insertText(pasted);
    await web.expectScreen(page, expected.screens.at(-1), "after the paste");
    assert.match(expected.screens.at(-1).rows[1], /^Mirkwood!/, "only the last key, c, opened a region");
    await opened.context.close();
  });
});

describe("a session played by taps alone on a phone held upright", () => {
  test("a region, a sub-area, l and 0, each tapped on the screen", async () => {
    const opened = await web.openPage(browser, web.fileUrl(), { viewport: { width: 390, height: 844 }, touch: true });
    const { page } = opened;

    // The grid keeps a legible size and scrolls sideways; the page says so.
    const layout = await page.evaluate(() => {
      const screen = window.encounters.terminal.element.querySelector(".xterm-screen").getBoundingClientRect();
      const frame = document.getElementById("frame");
      return { column: screen.width / 80, scrolls: frame.scrollWidth > frame.clientWidth };
    });
    assert.ok(layout.column >= 5.9 && layout.column <= 7.5, "a column is " + layout.column + " pixels");
    assert.equal(layout.scrolls, true);
    assert.equal(await page.isVisible("#turn"), true);

    // A tap on the text of a choice, anywhere along it.
    const tapOn = async (text, offset) => {
      const at = await web.findOnScreen(page, text);
      const point = await web.cellCentre(page, at.column + offset, at.row);
      await page.touchscreen.tap(point.x, point.y);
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
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForTimeout(100);
    const turned = await page.evaluate(() => {
      const screen = window.encounters.terminal.element.querySelector(".xterm-screen").getBoundingClientRect();
      return { left: screen.left, right: screen.right, bottom: screen.bottom, column: screen.width / 80 };
    });
    assert.ok(turned.left >= 0 && turned.right <= 844 && turned.bottom <= 390, JSON.stringify(turned));
    assert.ok(turned.column >= 6, "a column is " + turned.column + " pixels");
    assert.equal(await page.isVisible("#turn"), false);
    await web.expectScreen(page, expected.screens.at(-1), "turned on its side");
    await opened.context.close();
  });

  test("a tap beside the choices types nothing and focuses the terminal", async () => {
    const opened = await web.openPage(browser, web.fileUrl(), { viewport: { width: 390, height: 844 }, touch: true });
    const { page } = opened;
    const expected = web.expectedSession([]);
    await page.evaluate(() => document.activeElement.blur());
    // On the title row, in the gap of the command bar, and past a choice's label.
    for (const [column, row] of [
      [5, 2],
      [2, 1],
      [30, 6],
    ]) {
      const point = await web.cellCentre(page, column, row);
      await page.touchscreen.tap(point.x, point.y);
    }
    await page.waitForTimeout(100);
    await web.expectScreen(page, expected.screens[0], "after taps beside the choices");
    assert.equal(await page.evaluate(() => document.activeElement.className), "xterm-helper-textarea");
    await opened.context.close();
  });
});

describe("choices on a row", () => {
  test("each key, from its key to the end of its label", async () => {
    const opened = await web.openPage(browser, web.fileUrl());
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
      assert.deepEqual(await opened.page.evaluate((row) => window.encounters.choicesOn(row), padded), choices, text);
    }
    await opened.context.close();
  });
});

describe("the grid fits the window", () => {
  test("the font scales with the window and the whole grid shows", async () => {
    const opened = await web.openPage(browser, web.fileUrl(), { viewport: { width: 1280, height: 800 } });
    const { page } = opened;
    const measure = () =>
      page.evaluate(() => {
        const screen = window.encounters.terminal.element.querySelector(".xterm-screen").getBoundingClientRect();
        return { right: screen.right, bottom: screen.bottom, column: screen.width / 80, width: innerWidth, height: innerHeight };
      });
    const large = await measure();
    assert.ok(large.right <= large.width && large.bottom <= large.height, JSON.stringify(large));
    assert.ok(large.column >= 12, "a column is " + large.column + " pixels");
    assert.equal(await page.isVisible("#turn"), false);

    await page.setViewportSize({ width: 640, height: 400 });
    await page.waitForTimeout(100);
    const small = await measure();
    assert.ok(small.right <= 640 && small.bottom <= 400, JSON.stringify(small));
    assert.ok(small.column < large.column && small.column >= 6, "a column is " + small.column + " pixels");
    assert.equal(await page.isVisible("#turn"), false);
    const expected = web.expectedSession([]);
    await web.expectScreen(page, expected.screens[0], "after the resize");
    // The keyboard is on the terminal from the start.
    assert.equal(await page.evaluate(() => document.activeElement.className), "xterm-helper-textarea");
    await opened.context.close();
  });

  test("the terminal's sixteen colours are the PC's", async () => {
    const opened = await web.openPage(browser, web.fileUrl());
    const theme = await opened.page.evaluate(() => window.encounters.terminal.options.theme);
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
    const drawn = await opened.page.evaluate(() => {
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
    await opened.context.close();
  });
});

describe("one file", () => {
  const page = fs.readFileSync(web.PAGE, "utf8");

  test("at most 1 MB, with nothing to load from elsewhere", () => {
    assert.ok(fs.statSync(web.PAGE).size <= 1024 * 1024, fs.statSync(web.PAGE).size + " bytes");
    assert.doesNotMatch(page, /<(script|link|img|iframe|audio|video|source|object|embed)\b[^>]*\s(src|href|data)=/i);
    assert.doesNotMatch(page, /sourceMappingURL/);
    assert.match(page, /Content-Security-Policy" content="default-src 'none';/);
  });

  test("the licences inside it", () => {
    const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    assert.ok(page.includes(escape(fs.readFileSync(process.env.ENCOUNTERS_XTERM_LICENCE, "utf8"))), "xterm.js's licence");
    assert.ok(page.includes(escape(fs.readFileSync(process.env.ENCOUNTERS_LICENCE, "utf8"))), "the project's licence");
  });
});

describe("a click with the mouse", () => {
  test("on a choice types its key, as a tap does", async () => {
    const opened = await web.openPage(browser, web.fileUrl());
    const { page } = opened;
    const clickOn = async (text, offset) => {
      const at = await web.findOnScreen(page, text);
      const point = await web.cellCentre(page, at.column + offset, at.row);
      await page.mouse.click(point.x, point.y);
    };
    const steps = [
      { name: "click Rohan", key: "j", click: ["j » Rohan;", 8] },
      { name: "click EXiT", key: "0", click: ["0 » EXiT", 4] },
    ];
    const expected = await playSession(page, steps, (step) => clickOn(...step.click));
    assert.equal(expected.screens.at(-1).kind, "end");
    assert.equal(await page.evaluate(() => String(getSelection())), "", "the click selected nothing");
    await opened.context.close();
  });
});

describe("a seed in the page's address", () => {
  test("#seed=42 plays the screens the program plays with --seed 42", async () => {
    const opened = await web.openPage(browser, web.fileUrl() + "#seed=42");
    const { page } = opened;
    await playSession(page, SESSION.slice(0, 6), (step) => page.keyboard.press(step.press), 42);
    await opened.context.close();
  });
});
