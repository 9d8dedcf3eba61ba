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
    screenReaderMode: false,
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
  let audioWanted = false;

  // Browsers let a page make sound only after a user gesture: the first key
  // press or tap is one. Starting the audio takes a while, so it is done once
  // that key's screen is drawn (see write), not on the way to it; a later
  // gesture resumes audio that was stopped.
  function wakeAudio() {
    if (audio === null || audio.state === "suspended") {
      audioWanted = true;
    }
  }
  function startAudio() {
    audioWanted = false;
    const AudioContextType = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextType) {
      return;
    }
    if (audio === null) {
      audio = new AudioContextType();
    }
    if (audio.state === "suspended") {
      audio.resume();
    }
  }
  for (const type of ["keydown", "pointerdown", "pointerup", "touchend"]) {
    document.addEventListener(type, wakeAudio, { capture: true, passive: true });
  }

  function sleep(milliseconds) {
    return new Promise((resolve) => setTimeout(resolve, milliseconds));
  }

  // A square wave, as a PC speaker makes; the program goes on once it is over.
  function playTone(hertz, milliseconds) {
    if (audioWanted) {
      startAudio(); // asked for just now: the tone is heard once it starts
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

  // A tap or click on a choice types its key and takes nothing else (no
  // selection, no focus, so no on-screen keyboard pops up); anywhere else it
  // focuses the terminal, whose keyboard then types the keys.
  let pressed = null;
  const sameChoice = (a, b) => a !== null && b !== null && a.row === b.row && a.start === b.start;

  holder.addEventListener(
    "pointerdown",
    (event) => {
      if (!event.isPrimary || event.button !== 0) {
        return;
      }
      pressed = choiceAt(event.clientX, event.clientY);
      if (pressed !== null) {
        event.preventDefault();
        event.stopPropagation();
      }
    },
    { capture: true },
  );
  for (const type of ["mousedown", "touchstart"]) {
    holder.addEventListener(
      type,
      (event) => {
        const point = event.touches ? event.touches[0] : event;
        if (point && choiceAt(point.clientX, point.clientY) !== null) {
          event.preventDefault();
          event.stopPropagation();
        }
      },
      { capture: true, passive: false },
    );
  }
  document.addEventListener(
    "pointerup",
    (event) => {
      if (!event.isPrimary || event.target.closest("details")) {
        return;
      }
      const released = choiceAt(event.clientX, event.clientY);
      const tapped = sameChoice(pressed, released);
      pressed = null;
      if (tapped) {
        event.preventDefault();
        press(encoder.encode(released.key));
      } else if (running) {
        term.focus();
      }
    },
    { capture: true },
  );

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
        if (audioWanted) {
          setTimeout(startAudio, 0);
        }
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
      printErr: (text) => console.error(text),
      onAbort: (why) => failed(String(why)),
    }).catch((error) => failed(String(error)));
  } catch (error) {
    failed(String(error));
  }
})();
