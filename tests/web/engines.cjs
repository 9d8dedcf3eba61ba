// The browser engines the page is tested in, behind one small interface, so
// that every test case is written once:
//
//   chromium  the system's Chromium, headless, through playwright-core;
//   firefox   the system's Firefox ESR, headless, through puppeteer-core over
//             WebDriver BiDi (which Firefox speaks itself);
//   webkit    WebKitGTK's MiniBrowser under a virtual X server, through the
//             system's WebKitWebDriver, spoken to in WebDriver classic.
//
// launch(engine, watch) gives a browser with open(url, options), which gives
// a tab: evaluate(fn, arg), waitFor(fn, arg), press(key), type(text) (a
// character as its key, more as a paste), click(x, y), resize(width, height),
// reload(), requests(), errors(), cookies(), chooseFile(selector, file) (a
// file on disk chosen in a file input), close(); tap, swipe and hold
// where the engine has touch input, devtools() on Chromium. What an engine
// cannot do is said in CANNOT, and the tests skip it there with that reason.
"use strict";

const { spawn } = require("node:child_process");
const fs = require("node:fs");
const net = require("node:net");
const os = require("node:os");
const path = require("node:path");
const { pathToFileURL } = require("node:url");

// What an engine cannot do, for the tests' skip notes.
const CANNOT = {
  // Touches as touch events, a finger down, moved and lifted.
  touchInput: {
    webkit: "WebKitGTK's WebDriver has no touch input",
  },
  // A touch screen as the page sees it: touch points, and touches that scroll.
  touchScreen: {
    firefox: "headless Firefox emulates no touch screen: no touch points, and its WebDriver touches do not scroll",
    webkit: "WebKitGTK's WebDriver has no touch input",
  },
  devtools: {
    firefox: "Firefox has no DevTools protocol (accessibility tree, performance counters)",
    webkit: "WebDriver classic reaches no accessibility tree or performance counters",
  },
};

function onPath(names) {
  for (const folder of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of names) {
      const file = path.join(folder, name);
      if (folder && fs.existsSync(file)) {
        return file;
      }
    }
  }
  throw new Error("none of " + names.join(", ") + " on PATH");
}

const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// Polls fn in the page until it gives a true value.
async function poll(tab, fn, arg, timeout) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await tab.evaluate(fn, arg);
    if (value) {
      return value;
    }
    if (Date.now() > deadline) {
      throw new Error("timed out waiting for " + String(fn));
    }
    await sleep(20);
  }
}

// A key as the tests name it: "c", "é", "Escape", "Alt+c", "Shift+Tab".
function splitKey(key) {
  const parts = key.length > 1 && key.includes("+") ? key.split("+") : [key];
  return { modifiers: parts.slice(0, -1), key: parts.at(-1) };
}

// A paste of text into the terminal, as the clipboard delivers it.
function pasteInPage(text) {
  const data = new DataTransfer();
  data.setData("text/plain", text);
  const event = new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true });
  document.activeElement.dispatchEvent(event);
}

// Firefox gives a paste made by a script no data: the text goes in through
// the terminal's own handling of a paste.
function pasteThroughTerminal(text) {
  window.encounters.terminal.paste(text);
}

const oneCharacter = (text) => [...text].length === 1;

// Firefox and WebKitGTK run an audio context only with a place to play it: a
// sound server of the tests' own with a sink that plays to nothing, in a
// folder of its own. Resolves to the environment that leads a browser to it.
async function startSoundServer() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "encounters-sound-"));
  const socket = path.join(folder, "native");
  const server = spawn(
    onPath(["pulseaudio"]),
    [
      "--daemonize=no",
      "--exit-idle-time=-1",
      "--use-pid-file=no",
      "--disable-shm",
      "-n",
      "--load=module-null-sink",
      "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket,
    ],
    { stdio: "ignore", env: { ...process.env, HOME: folder, XDG_RUNTIME_DIR: folder, XDG_CONFIG_HOME: folder } },
  );
  for (let tries = 0; !fs.existsSync(socket); tries++) {
    if (tries > 200 || server.exitCode !== null) {
      throw new Error("the sound server did not start");
    }
    await sleep(25);
  }
  return {
    env: { PULSE_SERVER: "unix:" + socket },
    stop() {
      server.kill();
      fs.rmSync(folder, { recursive: true, force: true });
    },
  };
}

// ---- Chromium ----

// Chromium without the background traffic it makes on its own.
const QUIET_FLAGS = [
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
  "--no-default-browser-check",
  "--disable-default-apps",
  "--disable-extensions",
  "--metrics-recording-only",
];

async function launchChromium(watch) {
  const { chromium } = require("playwright-core");
  const executablePath = process.env.ENCOUNTERS_CHROMIUM || onPath(["chromium", "chromium-browser"]);
  const browser = await chromium.launch({ executablePath, headless: true, args: QUIET_FLAGS });
  return {
    name: "Chromium",
    version: browser.version(),
    async open(url, options = {}) {
      const viewport = options.viewport || { width: 1280, height: 800 };
      const context = await browser.newContext({ viewport, hasTouch: Boolean(options.touch), isMobile: Boolean(options.touch) });
      const requests = [];
      context.on("request", (request) => requests.push(request.url()));
      await context.addInitScript(watch.pageWatch, watch.fixed);
      const page = await context.newPage();
      const errors = [];
      page.on("pageerror", (error) => errors.push(error.message));
      page.on("console", (message) => {
        if (message.type() === "error" || message.type() === "warning") {
          errors.push(message.text());
        }
      });
      await page.goto(url);
      let cdp = null;
      const devtools = async () => (cdp = cdp || (await context.newCDPSession(page)));
      const touch = (type, points) =>
        devtools().then((session) =>
          session.send("Input.dispatchTouchEvent", { type, touchPoints: points.map(({ x, y }) => ({ x, y })) }),
        );
      return {
        url,
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        waitFor: (fn, arg, timeout = 10000) => page.waitForFunction(fn, arg, { timeout }),
        press: (key) => page.keyboard.press(key),
        type: (text) => (oneCharacter(text) ? page.keyboard.insertText(text) : page.evaluate(pasteInPage, text)),
        click: (x, y) => page.mouse.click(x, y),
        resize: (width, height) => page.setViewportSize({ width, height }),
        reload: () => page.reload(),
        requests: async () => requests,
        errors: async () => errors,
        cookies: () => context.cookies(),
        chooseFile: (selector, file) => page.setInputFiles(selector, file),
        // A finger down, moved in steps, and lifted, as Chromium's touch
        // emulation takes it.
        async tap(x, y) {
          await touch("touchStart", [{ x, y }]);
          await touch("touchEnd", []);
        },
        async hold(at, milliseconds) {
          await touch("touchStart", [at]);
          await sleep(milliseconds);
          await touch("touchEnd", []);
        },
        async swipe(from, to, steps = 10) {
          await touch("touchStart", [from]);
          for (let step = 1; step <= steps; step++) {
            await touch("touchMove", [
              { x: from.x + ((to.x - from.x) * step) / steps, y: from.y + ((to.y - from.y) * step) / steps },
            ]);
            await sleep(16);
          }
          await touch("touchEnd", []);
        },
        devtools,
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}

// ---- Firefox ----

async function launchFirefox(watch) {
  const puppeteer = require("puppeteer-core");
  const executablePath = process.env.ENCOUNTERS_FIREFOX || onPath(["firefox-esr", "firefox"]);
  const sound = await startSoundServer();
  const browser = await puppeteer.launch({
    env: { ...process.env, ...sound.env },
    browser: "firefox",
    protocol: "webDriverBiDi",
    executablePath,
    headless: true,
    extraPrefsFirefox: {
      // Quiet: no updates, reports or recommendations of its own.
      "app.update.enabled": false,
      "datareporting.policy.dataSubmissionEnabled": false,
      "toolkit.telemetry.enabled": false,
      "browser.discovery.enabled": false,
    },
  });
  const version = await browser.version();
  return {
    name: "Firefox",
    version,
    async open(url, options = {}) {
      const viewport = options.viewport || { width: 1280, height: 800 };
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(viewport);
      const requests = [];
      page.on("request", (request) => requests.push(request.url()));
      const errors = [];
      page.on("pageerror", (error) => errors.push(error.message));
      await page.evaluateOnNewDocument(watch.pageWatch, watch.fixed);
      await page.goto(url);
      return {
        url,
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        waitFor: (fn, arg, timeout = 10000) => page.waitForFunction(fn, { timeout, polling: 20 }, arg),
        async press(name) {
          const { modifiers, key } = splitKey(name);
          for (const modifier of modifiers) {
            await page.keyboard.down(modifier);
          }
          await page.keyboard.press(key);
          for (const modifier of modifiers.reverse()) {
            await page.keyboard.up(modifier);
          }
        },
        type: (text) => (oneCharacter(text) ? page.keyboard.type(text) : page.evaluate(pasteThroughTerminal, text)),
        click: (x, y) => page.mouse.click(x, y),
        // Touches through WebDriver BiDi: Firefox turns them into touch events.
        tap: (x, y) => page.touchscreen.tap(x, y),
        async hold(at, milliseconds) {
          const finger = await page.touchscreen.touchStart(at.x, at.y);
          await sleep(milliseconds);
          await finger.end();
        },
        async swipe(from, to, steps = 10) {
          const finger = await page.touchscreen.touchStart(from.x, from.y);
          for (let step = 1; step <= steps; step++) {
            await finger.move(from.x + ((to.x - from.x) * step) / steps, from.y + ((to.y - from.y) * step) / steps);
            await sleep(16);
          }
          await finger.end();
        },
        resize: (width, height) => page.setViewport({ width, height }),
        reload: () => page.reload(),
        requests: async () => requests,
        errors: async () => [...errors, ...(await page.evaluate(() => window.pageWatch.errors))],
        cookies: () => page.cookies(),
        chooseFile: async (selector, file) => (await page.$(selector)).uploadFile(file),
        close: () => context.close(),
      };
    },
    async close() {
      await browser.close();
      sound.stop();
    },
  };
}

// ---- WebKitGTK ----

// WebDriver classic has no script that runs before the page's own, so the
// page is given one: a copy with the watch as its first script, beside it on
// disk or under this path on the test server.
const WATCHED_PATH = "watched/";
function watchedPage(page, pageWatch, fixed) {
  const script = "<script>(" + pageWatch.toString() + ")(" + JSON.stringify(fixed) + ");</script>";
  return fs.readFileSync(page, "utf8").replace("<head>", "<head>\n" + script);
}

// The W3C key values WebDriver types for keys that are no character.
const WEBDRIVER_KEYS = {
  Tab: "\uE004",
  Enter: "\uE007",
  Shift: "\uE008",
  Control: "\uE009",
  Alt: "\uE00A",
  Escape: "\uE00C",
  ArrowLeft: "\uE012",
  ArrowUp: "\uE013",
  ArrowRight: "\uE014",
  ArrowDown: "\uE015",
  F5: "\uE035",
};

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.unref();
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A virtual X server on a display it picks itself; resolves to the display
// and the process.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = spawn(onPath(["Xvfb"]), ["-displayfd", "3", "-screen", "0", "1920x1200x24", "-nolisten", "tcp"], {
      stdio: ["ignore", "ignore", "ignore", "pipe"],
    });
    let text = "";
    xvfb.stdio[3].on("data", (data) => {
      text += data;
      if (text.includes("\n")) {
        resolve({ display: ":" + text.trim(), process: xvfb });
      }
    });
    xvfb.on("error", reject);
    xvfb.on("exit", (code) => reject(new Error("Xvfb ended with " + code)));
  });
}

function miniBrowser() {
  if (process.env.ENCOUNTERS_MINIBROWSER) {
    return process.env.ENCOUNTERS_MINIBROWSER;
  }
  for (const version of ["4.1", "4.0", "6.0"]) {
    for (const lib of ["/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib"]) {
      const file = path.join(lib, "webkit2gtk-" + version, "MiniBrowser");
      if (fs.existsSync(file)) {
        return file;
      }
    }
  }
  throw new Error("no MiniBrowser of WebKitGTK found (install webkit2gtk-driver)");
}

async function launchWebKit(watch) {
  const xvfb = await startXvfb();
  const sound = await startSoundServer();
  let driver = null;
  let base = "";
  // A call to the driver; one that gets no answer within timeout
  // milliseconds fails with a TimeoutError.
  async function call(method, where, body, timeout = 120000) {
    const response = await fetch(base + where, {
      method,
      headers: { "Content-Type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(timeout),
    });
    const answer = await response.json();
    if (!response.ok) {
      throw new Error("WebDriver " + method + " " + where + ": " + JSON.stringify(answer.value));
    }
    return answer.value;
  }
  async function startDriver() {
    const port = await freePort();
    driver = spawn(onPath(["WebKitWebDriver"]), ["--port=" + port], {
      stdio: "ignore",
      env: { ...process.env, ...sound.env, DISPLAY: xvfb.display },
    });
    base = "http://127.0.0.1:" + port;
    for (let tries = 0; ; tries++) {
      try {
        await call("GET", "/status");
        break;
      } catch (error) {
        if (tries > 100) {
          throw error;
        }
        await sleep(50);
      }
    }
  }
  await startDriver();
  // A new session: the driver starts a MiniBrowser for it. On a busy machine
  // the driver can lose the browser it started (it is gone, no longer the
  // driver's child) and then wait for it without end; a driver started
  // again starts another. No page has been opened yet: no test runs twice.
  async function newSession(capabilities) {
    for (let start = 1; ; start++) {
      try {
        return await call("POST", "/session", { capabilities }, 60000);
      } catch (error) {
        if (error.name !== "TimeoutError" || start === 3) {
          throw error;
        }
        driver.kill();
        await startDriver();
      }
    }
  }
  const copies = fs.mkdtempSync(path.join(os.tmpdir(), "encounters-webkit-"));
  let current = null; // the session open, as its path
  let version = "";
  const stop = () => {
    driver.kill();
    xvfb.process.kill();
    sound.stop();
    fs.rmSync(copies, { recursive: true, force: true });
  };
  return {
    name: "WebKitGTK",
    get version() {
      return version;
    },
    async open(url, options = {}) {
      const viewport = options.viewport || { width: 1280, height: 800 };
      // The driver runs one session at a time: one a failed test left open
      // goes first.
      if (current !== null) {
        await call("DELETE", current).catch(() => {});
        current = null;
      }
      const session = await newSession({
        alwaysMatch: { "webkitgtk:browserOptions": { binary: miniBrowser(), args: ["--automation"] } },
      });
      version = session.capabilities.browserVersion;
      const at = "/session/" + session.sessionId;
      current = at;
      // The watched copy of the page in place of the page.
      let opened = url;
      if (url.startsWith("file:")) {
        const file = path.join(copies, path.basename(new URL(url).pathname));
        fs.writeFileSync(file, watchedPage(new URL(url).pathname, watch.pageWatch, watch.fixed));
        opened = pathToFileURL(file).href + new URL(url).hash;  // the address's #seed= too
      } else {
        const address = new URL(url);
        address.pathname = path.posix.join(path.posix.dirname(address.pathname), WATCHED_PATH, path.posix.basename(address.pathname));
        opened = address.href;
      }
      const evaluate = async (fn, arg) => {
        const answer = await call("POST", at + "/execute/async", {
          script:
            "const done = arguments[arguments.length - 1];" +
            "Promise.resolve().then(() => (" + fn.toString() + ")(arguments[0]))" +
            ".then((value) => done({ value: value === undefined ? null : value }), (error) => done({ error: String(error) }));",
          args: [arg === undefined ? null : arg],
        });
        if (answer.error) {
          throw new Error(answer.error);
        }
        return answer.value;
      };
      const actions = (list) => call("POST", at + "/actions", { actions: list });
      // The window is sized so that the page's viewport is the one asked for.
      async function resize(width, height) {
        await call("POST", at + "/window/rect", { width, height });
        const inner = await evaluate(() => [innerWidth, innerHeight]);
        await call("POST", at + "/window/rect", { width: 2 * width - inner[0], height: 2 * height - inner[1] });
      }
      await resize(viewport.width, viewport.height);
      await call("POST", at + "/url", { url: opened });
      const tab = {
        url: opened,
        evaluate,
        waitFor: (fn, arg, timeout = 10000) => poll(tab, fn, arg, timeout),
        async press(name) {
          const { modifiers, key } = splitKey(name);
          const value = (k) => WEBDRIVER_KEYS[k] || k;
          const down = [...modifiers, key].map((k) => ({ type: "keyDown", value: value(k) }));
          const up = [key, ...modifiers.reverse()].map((k) => ({ type: "keyUp", value: value(k) }));
          await actions([{ type: "key", id: "keyboard", actions: [...down, ...up] }]);
        },
        type: (text) => (oneCharacter(text) ? tab.press(text) : evaluate(pasteInPage, text)),
        click: (x, y) =>
          actions([
            {
              type: "pointer",
              id: "mouse",
              parameters: { pointerType: "mouse" },
              actions: [
                { type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport" },
                { type: "pointerDown", button: 0 },
                { type: "pointerUp", button: 0 },
              ],
            },
          ]),
        resize,
        reload: () => call("POST", at + "/refresh", {}),
        // WebDriver classic sees no requests: the page's own record of what
        // it loaded stands in.
        requests: () =>
          evaluate(() => [
            performance.getEntriesByType("navigation")[0].name,
            ...performance.getEntriesByType("resource").map((entry) => entry.name),
          ]),
        errors: () => evaluate(() => window.pageWatch.errors),
        cookies: () => call("GET", at + "/cookie"),
        // A file input takes a file's path as the keys sent to it.
        async chooseFile(selector, file) {
          const found = await call("POST", at + "/element", { using: "css selector", value: selector });
          const element = found[Object.keys(found)[0]];
          await call("POST", at + "/element/" + element + "/value", { text: file });
        },
        async close() {
          if (current === at) {
            current = null;
            await call("DELETE", at);
          }
        },
      };
      return tab;
    },
    async close() {
      stop();
    },
  };
}

async function launch(engine, watch) {
  switch (engine) {
    case "chromium":
      return launchChromium(watch);
    case "firefox":
      return launchFirefox(watch);
    case "webkit":
      return launchWebKit(watch);
    default:
      throw new Error("no engine " + engine + " (chromium, firefox, webkit)");
  }
}

module.exports = { CANNOT, WATCHED_PATH, launch, watchedPage };
