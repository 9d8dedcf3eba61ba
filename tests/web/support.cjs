// What the browser tests share: the engine under test behind one thin
// adapter (see engines.cjs), the page opened with a known seed and its audio
// recorded, the screen read cell by cell from the terminal's buffer, the
// screens the program's own code draws for the same seed and keys, and a
// server on 127.0.0.1.
"use strict";

const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const { pathToFileURL } = require("node:url");
const engines = require("./engines.cjs");

const PAGE = process.env.ENCOUNTERS_PAGE;
const SESSION = process.env.ENCOUNTERS_SESSION;
// The engine the tests run in: chromium, firefox or webkit.
const ENGINE = process.env.ENCOUNTERS_ENGINE || "chromium";

// The clock and random numbers the page is given, so that its run is known.
const FIXED = { clock: 1766400000000, high: 0x2545f491, low: 0x9e3779b9 };

// Runs in the page before its own scripts: fixes the clock and the random
// numbers the program is seeded with, and records what the page asks of its
// audio, any breach of its security policy and any error or warning.
function pageWatch(fixed) {
  // The program reads two random words, then the clock: that one reading of
  // the clock is the fixed one; the terminal's timers keep the real clock.
  const realRandom = crypto.getRandomValues.bind(crypto);
  const realNow = Date.now;
  let seeding = false;
  crypto.getRandomValues = (array) => {
    if (array instanceof Uint32Array && array.length === 2) {
      array[0] = fixed.high;
      array[1] = fixed.low;
      seeding = true;
      return array;
    }
    return realRandom(array);
  };
  Date.now = () => {
    if (seeding) {
      seeding = false;
      return fixed.clock;
    }
    return realNow();
  };
  const watch = { audio: [], contexts: [], violations: [], errors: [] };
  window.pageWatch = watch;
  document.addEventListener("securitypolicyviolation", (event) =>
    watch.violations.push(event.violatedDirective + " " + event.blockedURI),
  );
  window.addEventListener("error", (event) => watch.errors.push(String(event.message)));
  window.addEventListener("unhandledrejection", (event) => watch.errors.push(String(event.reason)));
  for (const name of ["error", "warn"]) {
    const real = console[name].bind(console);
    console[name] = (...parts) => {
      watch.errors.push(parts.map(String).join(" "));
      real(...parts);
    };
  }
  if (!window.AudioContext) {
    return;
  }
  const frequencies = new WeakMap(); // each oscillator's frequency: the last value set
  const RealContext = window.AudioContext;
  window.AudioContext = class extends RealContext {
    constructor(...options) {
      super(...options);
      watch.contexts.push(this);
      watch.audio.push({ call: "new", state: this.state });
    }
  };
  const context = RealContext.prototype;
  const realCreate = context.createOscillator;
  context.createOscillator = function () {
    const oscillator = realCreate.call(this);
    frequencies.set(oscillator.frequency, oscillator.frequency.value);
    if (!watch.contexts.includes(this)) {
      watch.contexts.push(this);
    }
    watch.audio.push({ call: "createOscillator", state: this.state });
    return oscillator;
  };
  const realResume = context.resume;
  context.resume = function () {
    watch.audio.push({ call: "resume" });
    return realResume.call(this);
  };
  const realSet = AudioParam.prototype.setValueAtTime;
  AudioParam.prototype.setValueAtTime = function (value, time) {
    if (frequencies.has(this)) {
      frequencies.set(this, value);
      watch.audio.push({ call: "frequency", value, time });
    }
    return realSet.call(this, value, time);
  };
  const oscillator = OscillatorNode.prototype;
  for (const name of ["start", "stop"]) {
    const real = oscillator[name];
    oscillator[name] = function (when) {
      watch.audio.push({
        call: name,
        when,
        type: this.type,
        hertz: frequencies.get(this.frequency),
        state: this.context.state,
        at: performance.now(),
      });
      return real.call(this, when);
    };
  }
}

function launch(engine = ENGINE) {
  return engines.launch(engine, { pageWatch, fixed: FIXED });
}

// Opens the page in a context of its own; resolves once its first frame is
// drawn, or with options.drawsNothing once the page is loaded.
async function openPage(browser, url, options = {}) {
  const tab = await browser.open(url, options);
  if (options.drawsNothing) {
    await tab.waitFor(() => document.readyState === "complete" && window.encounters !== undefined);
  } else {
    await tab.waitFor(() => window.encounters && window.encounters.timings.firstFrameDrawn !== null);
  }
  return tab;
}

// Compares the terminal with a screen of the program's own code, in the
// page: characters, backgrounds, foregrounds (a blank shows no foreground,
// except under the cursor) and the cursor. Gives the differences found.
function differencesInPage(expected) {
  const ansiToPc = [0, 4, 2, 6, 1, 5, 3, 7];
  const pc = (index) => (index < 8 ? ansiToPc[index] : ansiToPc[index - 8] + 8);
  const terminal = window.encounters.terminal;
  const buffer = terminal.buffer.active;
  const found = [];
  const cursor = [buffer.cursorX + 1, buffer.cursorY + 1];
  if (cursor[0] !== expected.cursor[0] || cursor[1] !== expected.cursor[1]) {
    found.push("cursor at " + cursor + ", expected " + expected.cursor);
  }
  if (terminal.cols !== 80 || terminal.rows !== 25 || buffer.length !== 25) {
    found.push("grid " + terminal.cols + " x " + terminal.rows + " with " + buffer.length + " lines");
  }
  for (let row = 0; row < 25; row++) {
    const line = buffer.getLine(row);
    const wantText = Array.from(expected.rows[row]);
    for (let column = 0; column < 80; column++) {
      const cell = line.getCell(column);
      const ch = cell.getChars() || " ";
      const fg = cell.isFgDefault() ? 7 : cell.isFgPalette() ? pc(cell.getFgColor()) : -1;
      const bg = cell.isBgDefault() ? 0 : cell.isBgPalette() ? pc(cell.getBgColor()) : -1;
      const wantFg = parseInt(expected.foreground[row][column], 16);
      const wantBg = parseInt(expected.background[row][column], 16);
      const underCursor = column + 1 === expected.cursor[0] && row + 1 === expected.cursor[1];
      const where = "(" + (column + 1) + "," + (row + 1) + ")";
      if (ch !== wantText[column]) {
        found.push(where + " shows " + JSON.stringify(ch) + ", expected " + JSON.stringify(wantText[column]));
      }
      if (bg !== wantBg) {
        found.push(where + " background " + bg + ", expected " + wantBg);
      }
      if ((ch !== " " || underCursor) && fg !== wantFg) {
        found.push(where + " foreground " + fg + ", expected " + wantFg);
      }
      if (found.length > 12) {
        return found;
      }
    }
  }
  return found;
}

// Waits until the page shows the screen (its frames arrive on their own
// time), or fails with what still differs. The bound is for a starved
// machine: a screen that is there ends the wait at once.
async function expectScreen(page, expected, what) {
  const deadline = Date.now() + 20000;
  let found = [];
  for (;;) {
    found = await page.evaluate(differencesInPage, expected);
    if (found.length === 0 || Date.now() > deadline) {
      break;
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  assert.deepEqual(found, [], what + ": the page does not show the program's screen:\n" + found.join("\n"));
}

// The rows of the screen as text.
function screenText(page) {
  return page.evaluate(() => {
    const buffer = window.encounters.terminal.buffer.active;
    const rows = [];
    for (let row = 0; row < 25; row++) {
      rows.push(buffer.getLine(row).translateToString(true));
    }
    return rows;
  });
}

// The screens and tones of a session with the page's seed (or with the seed
// given, as the page's address gives it): each key given as a character, or
// null for one that types none (an arrow).
function expectedSession(keys, seed) {
  const codes = keys.map((key) => (key === null ? "x" : String(key.codePointAt(0))));
  const seeding =
    seed === undefined ? [String(FIXED.clock), String(FIXED.high), String(FIXED.low)] : ["--seed", String(seed)];
  const output = execFileSync(
    process.execPath,
    [SESSION, ...seeding, ...codes],
    { encoding: "utf8", maxBuffer: 64 * 1024 * 1024 },
  );
  const events = output.trim().split("\n").map((line) => JSON.parse(line));
  const screens = [];
  const tones = []; // each tone with the number of keys typed before it
  for (const event of events) {
    if (event.kind === "tone") {
      tones.push({ afterKeys: screens.length, hertz: event.hertz, milliseconds: event.milliseconds });
    } else {
      screens.push(event);
    }
  }
  return { screens, tones };
}

// The middle of a cell on the page, columns and rows from 1.
function cellCentre(page, column, row) {
  return page.evaluate(
    ([column, row]) => {
      const box = window.encounters.terminal.element.querySelector(".xterm-screen").getBoundingClientRect();
      return { x: box.left + ((column - 0.5) * box.width) / 80, y: box.top + ((row - 0.5) * box.height) / 25 };
    },
    [column, row],
  );
}

// Where a text is on the screen: its first cell, columns and rows from 1.
async function findOnScreen(page, text) {
  const rows = await screenText(page);
  for (let row = 0; row < rows.length; row++) {
    const column = Array.from(rows[row]).join("").indexOf(text);
    if (column !== -1) {
      return { column: column + 1, row: row + 1 };
    }
  }
  throw new Error(JSON.stringify(text) + " is not on the screen:\n" + rows.join("\n"));
}

// Serves the page's folder on 127.0.0.1; resolves to the server and the
// page's address.
function serve() {
  const folder = path.dirname(PAGE);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname).replace(/^\/+/, "");
    if (name === engines.WATCHED_PATH + path.basename(PAGE)) {
      response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" });
      response.end(engines.watchedPage(PAGE, pageWatch, FIXED));
      return;
    }
    const file = path.join(folder, name);
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": name.endsWith(".html") ? "text/html; charset=utf-8" : "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      resolve({ server, url: "http://127.0.0.1:" + server.address().port + "/" + path.basename(PAGE) });
    });
  });
}

const fileUrl = () => pathToFileURL(PAGE).href;

module.exports = {
  ENGINE,
  FIXED,
  PAGE,
  cellCentre,
  expectScreen,
  expectedSession,
  fileUrl,
  findOnScreen,
  launch,
  openPage,
  screenText,
  serve,
};
