// The page around the program: an 80 x 25 terminal in the PC colours that
// fits the window, key presses and taps turned into the bytes the program
// reads, the tone, and the notes below the terminal. It knows nothing of what
// the program shows beyond the text under a tap.
(function () {
  "use strict";

  const COLUMNS = 80;
  const ROWS = 25;
  // Below this the text is no longer legible: the grid keeps this size and
  // the page scrolls sideways.
  const MIN_COLUMN_PIXELS = 6;
  const FONT_FAMILY = '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, "Courier New", monospace';

  // The sixteen PC text colours, in the terminal's ANSI order (the painter
  // sends PC blue as ANSI 4, PC brown as ANSI 3, and so on).
  const THEME = {
    foreground: "#AAAAAA",
    background: "#000000",
    cursor: "#AAAAAA",
    cursorAccent: "#000000",
    black: "#000000",
    red: "#AA0000",
    green: "#00AA00",
    yellow: "#AA5500",
    blue: "#0000AA",
    magenta: "#AA00AA",
    cyan: "#00AAAA",
    white: "#AAAAAA",
    brightBlack: "#555555",
    brightRed: "#FF5555",
    brightGreen: "#55FF55",
    brightYellow: "#FFFF55",
    brightBlue: "#5555FF",
    brightMagenta: "#FF55FF",
    brightCyan: "#55FFFF",
    brightWhite: "#FFFFFF",
  };

  const holder = document.getElementById("terminal");
  const frame = document.getElementById("frame");
  const turnNote = document.getElementById("turn");
  const endNote = document.getElementById("ended");
  const failNote = document.getElementById("failed");

  // What the page has seen, for a look from outside (the tests and the
  // benchmark read it; nothing in the page depends on it).
  const timings = {
    firstFrameWritten: null,
    firstFrameParsed: null,
    firstFrameDrawn: null,
    lastKey: null,
    keyScreenDrawn: null, // the first frame drawn after the last key
    lastFrameWritten: null,
    lastFrameDrawn: null,
    frames: 0,
  };

  // The width of a column and the height of a row per pixel of font size,
  // measured once on the terminal's own font.
  const perPixel = (function () {
    const probe = document.createElement("span");
    probe.style.cssText = "position:absolute;visibility:hidden;white-space:pre;line-height:normal;font-size:100px";
    probe.style.fontFamily = FONT_FAMILY;
    probe.textContent = "W".repeat(20);
    document.body.appendChild(probe);
    const box = probe.getBoundingClientRect();
    probe.remove();
    return { width: box.width / 20 / 100, height: box.height / 100 };
  })();

  // The font size at which the grid fills the room it has (never below the
  // legible size); fit() checks it against what the terminal drew.
  function roomForGrid() {
    const style = getComputedStyle(frame);
    const width = frame.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const height = window.innerHeight - document.getElementById("notes").offsetHeight - 16;
    return { width, height };
  }
  function fittingFontSize(room) {
    const smallest = Math.ceil(MIN_COLUMN_PIXELS / perPixel.width);
    const size = Math.floor(Math.min(room.width / (COLUMNS * perPixel.width), room.height / (ROWS * perPixel.height)));
    return Math.max(smallest, size);
  }

  const term = new Terminal({
    cols: COLUMNS,
    rows: ROWS,
    theme: THEME,
    fontFamily: FONT_FAMILY,
    fontSize: fittingFontSize(roomForGrid()),
    lineHeight: 1,
    letterSpacing: 0,
    scrollback: 0,
    cursorBlink: false, // a blinking cursor would keep the page busy while it waits
    cursorStyle: "underline",
    cursorInactiveStyle: "underline",
    drawBoldTextInBrightColors: false,
    minimumContrastRatio: 1,
    allowTransparency: false,
    // The terminal keeps its rows as text for screen readers too, and
    // announces what is written.
    screenReaderMode: true,
  });
  term.open(holder);

  // ---- Fitting the grid to the window ----

  function screenElement() {
    return term.element.querySelector(".xterm-screen");
  }

  function fit() {
    const { width, height } = roomForGrid();
    const smallest = Math.ceil(MIN_COLUMN_PIXELS / perPixel.width);
    let size = fittingFontSize({ width, height });
    if (term.options.fontSize !== size) {
      term.options.fontSize = size;
    }
    // Rounding inside the terminal can make the grid a pixel too large: step
    // down until it fits, never below the legible size.
    let screen = screenElement().getBoundingClientRect();
    while (size > smallest && (screen.width > width || screen.height > height)) {
      size -= 1;
      term.options.fontSize = size;
      screen = screenElement().getBoundingClientRect();
    }
    const tooNarrow = screen.width > width + 0.5;
    turnNote.hidden = !tooNarrow;
    frame.classList.toggle("scrolls", tooNarrow);
  }
  fit();
  window.addEventListener("resize", fit);

  // ---- Sound ----

  let audio = null;
  let audioStarting = null; // the first start of the context and when it was asked for
  // A context made just now runs a moment later (Firefox opens its sound
  // device first): a tone in that time waits for it, until this long after it
  // was made at most.
  const AUDIO_START_MILLISECONDS = 1000;

  // Browsers let a page make sound only from within a user gesture: the
  // context is made, or resumed when the browser has stopped it, in the
  // handler of each key press or tap (after the first it is only a check).
  function wakeAudio() {
    if (audio === null) {
      const AudioContextType = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextType) {
        return;
      }
      try {
        audio = new AudioContextType();
      } catch (error) {
        return; // no sound on this device: the tone stays a wait
      }
      if (audio.state !== "running") {
        audioStarting = { started: audio.resume().catch(() => {}), at: performance.now() };
        return;
      }
    }
    if (audio.state !== "running" && audio.state !== "closed") {
      audio.resume().catch(() => {});
    }
  }
  for (const type of ["keydown", "pointerdown", "pointerup", "touchend", "click"]) {
    document.addEventListener(type, wakeAudio, { capture: true, passive: true });
  }

  function sleep(milliseconds) {
    return new Promise((resolve) => setTimeout(resolve, milliseconds));
  }

  // A square wave, as a PC speaker makes; the program goes on once it is over.
  // Where there is no sound at all, the wait alone stands for it.
  async function playTone(hertz, milliseconds) {
    if (audioStarting !== null) {
      const left = audioStarting.at + AUDIO_START_MILLISECONDS - performance.now();
      if (audio.state !== "running" && left > 0) {
        await Promise.race([audioStarting.started, sleep(left)]);
      }
      audioStarting = null;
    }
    if (audio !== null && audio.state !== "closed") {
      const start = audio.currentTime;
      const end = start + milliseconds / 1000;
      const oscillator = audio.createOscillator();
      const gain = audio.createGain();
      oscillator.type = "square";
      oscillator.frequency.setValueAtTime(hertz, start);
      gain.gain.setValueAtTime(0.15, start);
      oscillator.connect(gain).connect(audio.destination);
      oscillator.start(start);
      oscillator.stop(end);
      oscillator.onended = () => gain.disconnect();
    }
    return sleep(milliseconds);
  }

  // ---- Keys ----

  const encoder = new TextEncoder();
  const presses = []; // the bytes of each key press not yet read, oldest first
  let waiting = null; // the program's wait for a key, when it waits
  let running = true;

  function press(bytes) {
    if (!running || bytes.length === 0) {
      return;
    }
    timings.lastKey = performance.now();
    timings.keyScreenDrawn = null;
    presses.push(bytes);
    if (waiting !== null) {
      const resolve = waiting;
      waiting = null;
      resolve();
    }
  }

  // The terminal reports the bytes one key press sends (an arrow's escape
  // sequence, a letter's UTF-8) together.
  term.onData((text) => press(encoder.encode(text)));
  term.onBinary((text) => press(Uint8Array.from(text, (c) => c.charCodeAt(0) & 0xff)));

  async function readInput(capacity) {
    while (presses.length === 0) {
      await new Promise((resolve) => {
        waiting = resolve;
      });
    }
    return takeInput(capacity);
  }

  // The bytes of the key press waiting, as readInput gives them, or null at
  // once when none is: the program takes what was pressed during the tone
  // so, and keeps only the first key of it.
  function takeInput(capacity) {
    if (presses.length === 0) {
      return null;
    }
    const bytes = presses[0];
    if (bytes.length <= capacity) {
      presses.shift();
      return { bytes, pressEnded: true };
    }
    presses[0] = bytes.subarray(capacity);
    return { bytes: bytes.subarray(0, capacity), pressEnded: false };
  }

  // ---- Taps on what the screen offers ----

  // The choices on one row of the screen, given as its cells' characters (or
  // as text, a character a cell): a key, " » " and a label, each key standing
  // alone (at the start of the row or after a blank). A choice runs from its
  // key to the end of its label: up to the next choice or a wide gap,
  // trailing blanks left out. Columns count from 0; end is one past the label.
  function choicesOn(row) {
    const cells = typeof row === "string" ? Array.from(row) : row;
    const blank = (column) => cells[column] === " ";
    const choices = [];
    for (let column = 0; column + 3 < cells.length; column++) {
      const standsAlone = column === 0 || blank(column - 1);
      if (standsAlone && !blank(column) && blank(column + 1) && cells[column + 2] === "\u00bb" && blank(column + 3)) {
        choices.push({ key: cells[column], start: column });
      }
    }
    for (let i = 0; i < choices.length; i++) {
      const limit = i + 1 < choices.length ? choices[i + 1].start : cells.length;
      let end = choices[i].start + 4;
      while (end < limit && !(blank(end) && blank(end + 1) && blank(end + 2))) {
        end += 1;
      }
      while (end > choices[i].start && blank(end - 1)) {
        end -= 1;
      }
      choices[i].end = end;
    }
    return choices;
  }

  // The characters of a row's cells.
  function rowCells(row) {
    const line = term.buffer.active.getLine(term.buffer.active.viewportY + row);
    const cells = [];
    for (let column = 0; column < COLUMNS; column++) {
      const cell = line && line.getCell(column);
      cells.push((cell && cell.getChars()) || " ");
    }
    return cells;
  }

  // The choice under a point of the page, or null.
  function choiceAt(x, y) {
    const box = screenElement().getBoundingClientRect();
    if (x < box.left || y < box.top || x >= box.right || y >= box.bottom) {
      return null;
    }
    const column = Math.floor(((x - box.left) / box.width) * COLUMNS);
    const row = Math.floor(((y - box.top) / box.height) * ROWS);
    for (const choice of choicesOn(rowCells(row))) {
      if (column >= choice.start && column < choice.end) {
        return { key: choice.key, row, start: choice.start };
      }
    }
    return null;
  }

  // A click on a choice types its key and takes nothing else (no selection,
  // no focus). A tap types it only when the finger stays within TAP_SLOP
  // pixels and lifts within TAP_MILLISECONDS; a touch that moves is the
  // browser's, which scrolls, wherever it starts. Anywhere else a click or
  // tap focuses the terminal, whose keyboard then types the keys.
  const TAP_SLOP = 10;
  const TAP_MILLISECONDS = 600;
  let pressed = null; // the pointer down, while it may still be a click or tap
  let tappedChoice = false; // the last touch typed a choice: no mouse events after it
  const sameChoice = (a, b) => a !== null && b !== null && a.row === b.row && a.start === b.start;

  document.addEventListener(
    "pointerdown",
    (event) => {
      if (!event.isPrimary || event.button !== 0) {
        return;
      }
      const choice = choiceAt(event.clientX, event.clientY);
      pressed = { choice, x: event.clientX, y: event.clientY, at: event.timeStamp, touch: event.pointerType !== "mouse" };
      if (choice !== null && !pressed.touch) {
        event.preventDefault();
        event.stopPropagation();
      }
    },
    { capture: true },
  );
  holder.addEventListener(
    "mousedown",
    (event) => {
      if (choiceAt(event.clientX, event.clientY) !== null) {
        event.preventDefault();
        event.stopPropagation();
      }
    },
    { capture: true },
  );
  document.addEventListener(
    "pointermove",
    (event) => {
      if (pressed !== null && event.isPrimary && Math.hypot(event.clientX - pressed.x, event.clientY - pressed.y) > TAP_SLOP) {
        pressed.moved = true;
      }
    },
    { capture: true, passive: true },
  );
  // The browser took the touch for a scroll.
  document.addEventListener("pointercancel", () => (pressed = null), { capture: true, passive: true });
  document.addEventListener(
    "pointerup",
    (event) => {
      if (!event.isPrimary || event.target.closest("details, #controls, #keys")) {
        return;
      }
      const down = pressed;
      pressed = null;
      tappedChoice = false;
      if (down === null || down.moved || (down.touch && event.timeStamp - down.at > TAP_MILLISECONDS)) {
        return;
      }
      const released = choiceAt(event.clientX, event.clientY);
      if (sameChoice(down.choice, released)) {
        event.preventDefault();
        tappedChoice = down.touch;
        press(encoder.encode(released.key));
      } else if (running && down.choice === null) {
        term.focus();
      }
    },
    { capture: true },
  );
  // After a tap on a choice the browser would go on with mouse events, which
  // would focus the terminal and bring up the on-screen keyboard.
  holder.addEventListener(
    "touchend",
    (event) => {
      if (tappedChoice) {
        tappedChoice = false;
        event.preventDefault();
      }
    },
    { capture: true, passive: false },
  );

  // ---- Buttons for the keys, on touch screens ----

  // A touch screen gets a button for each choice the screen shows, labelled
  // as the screen labels it, large enough for a finger. They are redrawn
  // only when the screen's choices change.
  const keysBox = document.getElementById("keys");
  const touchScreen = navigator.maxTouchPoints > 0 || window.matchMedia("(any-pointer: coarse)").matches;
  keysBox.hidden = !touchScreen;
  let shownKeys = "";

  function showKeyButtons() {
    if (!touchScreen) {
      return;
    }
    const offered = [];
    for (let row = 0; row < ROWS; row++) {
      const cells = rowCells(row);
      for (const choice of choicesOn(cells)) {
        offered.push({ key: choice.key, label: cells.slice(choice.start, choice.end).join("") });
      }
    }
    const signature = JSON.stringify(offered);
    if (signature === shownKeys) {
      return;
    }
    shownKeys = signature;
    keysBox.replaceChildren(
      ...offered.map((choice) => {
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = choice.label;
        button.addEventListener("click", () => press(encoder.encode(choice.key)));
        return button;
      }),
    );
  }

  // ---- Focus ----

  // Tab is a key of the program, so the terminal keeps it; Shift+Tab leaves
  // the terminal for the controls below it. Taken before the terminal sees
  // it, so that it is no key of the program.
  const easier = document.getElementById("easier");
  // (WebKitGTK names Shift+Tab's key "Unidentified"; its code is still Tab.)
  const leavesTerminal = (event) =>
    (event.key === "Tab" || event.code === "Tab") && event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey;
  document.addEventListener(
    "keydown",
    (event) => {
      if (leavesTerminal(event) && event.target === term.textarea) {
        event.preventDefault();
        event.stopPropagation();
        easier.focus();
      }
    },
    { capture: true },
  );
  // Opening or closing the licences (a click, or Enter on their summary)
  // would leave the focus on the summary: it goes back to the terminal at
  // once, so that the next key, however soon, reaches the program.
  document.querySelector("#licences summary").addEventListener("click", () => {
    if (running) {
      term.focus();
    }
  });

  // ---- Easier to read ----

  // Off, the terminal draws the PC colours exactly. On, it lightens any text
  // colour that stands out less than 4.5 : 1 from its background (the dark
  // blue on black stands out 1.6 : 1); the backgrounds stay. Remembered in
  // the browser's storage where it allows that.
  const EASIER_KEY = "encounters.easier-to-read";
  function rememberedEasier() {
    try {
      return window.localStorage.getItem(EASIER_KEY) === "on";
    } catch (error) {
      return false;
    }
  }
  function setEasier(on) {
    term.options.minimumContrastRatio = on ? 4.5 : 1;
    try {
      if (on) {
        window.localStorage.setItem(EASIER_KEY, "on");
      } else {
        window.localStorage.removeItem(EASIER_KEY);
      }
    } catch (error) {
      // Not remembered: the switch still works for this visit.
    }
  }
  easier.checked = rememberedEasier();
  if (easier.checked) {
    term.options.minimumContrastRatio = 4.5;
  }
  easier.addEventListener("change", () => setEasier(easier.checked));

  // ---- Frames ----

  function write(bytes) {
    timings.lastFrameWritten = performance.now();
    if (timings.firstFrameWritten === null) {
      timings.firstFrameWritten = timings.lastFrameWritten;
      // The terminal takes in a write that follows user input at once, not
      // on a timer of its own. Marking the first frame so (with no data, so
      // no key) lets the page's first picture be the main menu rather than
      // an empty terminal.
      term.input("", true);
    }
    term.write(bytes, () => {
      // Parsed; the terminal draws it on the next animation frame.
      if (timings.firstFrameParsed === null) {
        timings.firstFrameParsed = performance.now();
      }
      requestAnimationFrame(() => {
        const now = performance.now();
        if (timings.firstFrameDrawn === null) {
          timings.firstFrameDrawn = now;
        }
        timings.lastFrameDrawn = now;
        if (timings.keyScreenDrawn === null && timings.lastKey !== null) {
          timings.keyScreenDrawn = now;
        }
        timings.frames += 1;
        showKeyButtons();
      });
    });
  }

  function ended() {
    running = false;
    presses.length = 0;
    endNote.hidden = false;
    fit();
  }

  function failed(why) {
    running = false;
    failNote.textContent = "The program has stopped: " + why + ". Reload the page to start again.";
    failNote.hidden = false;
    fit();
  }

  window.encounters = { terminal: term, timings, choicesOn };

  // ---- Start ----

  term.focus();
  // A seed in the page's address (encounters.html#seed=42) goes to the
  // program as its --seed, which the program checks.
  const seedInAddress = /^#seed=(.*)$/.exec(window.location.hash);
  try {
    createEncounters({
      page: { write, readInput, takeInput, playTone, ended },
      arguments: seedInAddress ? ["--seed", decodeURIComponent(seedInAddress[1])] : [],
      // Instantiated from the module compiled while the page was read.
      instantiateWasm: (imports, receive) => {
        window.encountersProgram
          .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
          .catch((error) => failed(String(error)));
        return {};
      },
      print: (text) => console.log(text),
      // What the program says on its standard error (a seed it refuses, a
      // failure) is also shown on the page, where a user can see it.
      printErr: (text) => {
        console.error(text);
        failed(text);
      },
      onAbort: (why) => failed(String(why)),
    }).catch((error) => failed(String(error)));
  } catch (error) {
    failed(String(error));
  }
})();
