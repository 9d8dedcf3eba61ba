// The page around the program: an 80 x 25 terminal in the PC colours that
// fits the window, or on a narrow window the same cells in a reading view;
// key presses, taps and buttons turned into the bytes the program reads; the
// rows and each whole screen for screen readers; the tone; and the notes
// below the terminal. It knows nothing of what the program shows beyond the
// terminal's cells and the choices written on them.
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
    // The page keeps the rows for screen readers itself (see "Screen
    // readers" below): the terminal's own list would follow the screen a
    // second late and announce only the characters each frame changed.
    screenReaderMode: false,
  });
  term.open(holder);

  // ---- Fitting the grid to the window ----

  function screenElement() {
    return term.element.querySelector(".xterm-screen");
  }

  // The reading view stands in for the grid where the grid would be too
  // small to read: a window narrower than 640 CSS pixels, or one where the 80
  // columns and 25 rows would need text smaller than 12 pixels. The switch
  // below the screen shows the other for the rest of the visit.
  const NARROW_WIDTH = 640;
  const LEGIBLE_FONT_PIXELS = 12;
  const viewSwitch = document.getElementById("view");
  let chosenView = null; // "grid" or "reading" once the switch is used
  const readingShown = () => document.body.classList.contains("reading");

  function chooseView({ width, height }) {
    // The room as it is without the note on turning the device, which only
    // the grid shows.
    const room = height + (turnNote.hidden ? 0 : turnNote.offsetHeight);
    const font = Math.min(width / (COLUMNS * perPixel.width), room / (ROWS * perPixel.height));
    const narrow = window.innerWidth < NARROW_WIDTH || font < LEGIBLE_FONT_PIXELS;
    const reading = chosenView === null ? narrow : chosenView === "reading";
    document.body.classList.toggle("reading", reading);
    viewSwitch.textContent = reading ? "Show the exact screen" : "Show the reading view";
    return reading;
  }

  function fit() {
    const { width, height } = roomForGrid();
    const smallest = Math.ceil(MIN_COLUMN_PIXELS / perPixel.width);
    if (chooseView({ width, height })) {
      turnNote.hidden = true;
      frame.classList.remove("scrolls");
      return;
    }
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

  // ---- Sound ----

  let audio = null;
  let audioStarting = null; // the first start of the context and when it was asked for
  // A context made just now runs a moment later (Firefox opens its sound
  // device first): a tone in that time waits for it, the screen already
  // shown, until this long after it was made at most. Keys typed in that wait
  // are keys typed during the tone.
  // Firefox takes up to about 2 s to open its sound device (measured 1.4 to
  // 1.95 s with a sound server that plays to nothing): 3 s leaves room.
  const AUDIO_START_MILLISECONDS = 3000;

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
  // sequence, a letter's UTF-8) together. Its input box is only where the
  // keys arrive: it keeps none of them, so that a screen reader never reads
  // back what was typed.
  function emptyInputBox() {
    if (term.textarea.value !== "") {
      term.textarea.value = "";
    }
  }
  term.onData((text) => {
    press(encoder.encode(text));
    emptyInputBox();
  });
  term.onBinary((text) => {
    press(Uint8Array.from(text, (c) => c.charCodeAt(0) & 0xff));
    emptyInputBox();
  });
  // What the browser puts in the box itself (a composed character, a key
  // the terminal lets through) goes once the composing is over.
  term.textarea.addEventListener("input", (event) => event.isComposing || emptyInputBox());
  term.textarea.addEventListener("compositionend", () => setTimeout(emptyInputBox));

  async function readInput(capacity) {
    // The program waits on this screen: it is said once it is all written.
    announceWhenWritten();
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

  // ---- The screen as text: for screen readers and the reading view ----

  // PC colour numbers from the terminal's ANSI ones, as the painter sends them.
  const ANSI_TO_PC = [0, 4, 2, 6, 1, 5, 3, 7];
  const PC_COLOURS = [
    THEME.black,
    THEME.blue,
    THEME.green,
    THEME.cyan,
    THEME.red,
    THEME.magenta,
    THEME.yellow,
    THEME.white,
    THEME.brightBlack,
    THEME.brightBlue,
    THEME.brightGreen,
    THEME.brightCyan,
    THEME.brightRed,
    THEME.brightMagenta,
    THEME.brightYellow,
    THEME.brightWhite,
  ];
  const pcColour = (ansi, fallback) => (ansi < 8 ? ANSI_TO_PC[ansi] : ansi < 16 ? ANSI_TO_PC[ansi - 8] + 8 : fallback);

  // Every cell of the screen the terminal holds: its character and its PC
  // colours, a row at a time. Both the reading view and what screen readers
  // get are made from these, the cells the grid draws, so that neither can
  // say anything the grid does not show.
  function screenCells() {
    const buffer = term.buffer.active;
    const rows = [];
    for (let row = 0; row < ROWS; row++) {
      const line = buffer.getLine(buffer.viewportY + row);
      const cells = [];
      for (let column = 0; column < COLUMNS; column++) {
        const cell = line && line.getCell(column);
        cells.push({
          ch: (cell && cell.getChars()) || " ",
          fg: !cell || cell.isFgDefault() ? 7 : pcColour(cell.getFgColor(), 7),
          bg: !cell || cell.isBgDefault() ? 0 : pcColour(cell.getBgColor(), 0),
        });
      }
      rows.push(cells);
    }
    return rows;
  }

  const rowText = (cells) =>
    cells
      .map((cell) => cell.ch)
      .join("")
      .trimEnd();

  // The screen as it is read out, a line a row that shows anything, top to
  // bottom: each choice as its key and its label ("c, Mirkwood"; on a row of
  // several, "0, EXiT; l, Reroll"), the rest of a row as it stands. A first
  // row drawn on a colour (the command bar) is read last, after what the
  // screen is about.
  function spokenLines(rows) {
    const lines = [];
    for (const cells of rows) {
      const chars = cells.map((cell) => cell.ch);
      const choices = choicesOn(chars);
      const text = (from, to) => chars.slice(from, to).join("").trim();
      let line;
      if (choices.length === 0) {
        line = text(0, chars.length);
      } else {
        const said = choices.map((choice) => choice.key + ", " + text(choice.start + 4, choice.end));
        line = [text(0, choices[0].start), said.join("; "), text(choices.at(-1).end, chars.length)]
          .filter((part) => part !== "")
          .join(" ");
      }
      if (line !== "") {
        lines.push(line);
      }
    }
    if (rows[0][0].bg !== 0 && lines.length > 1 && rowText(rows[0]) !== "") {
      lines.push(lines.shift());
    }
    return lines;
  }

  // The rows for screen readers, each row that shows anything an item of a
  // list (the grid itself is hidden from them), and the live region that says
  // each new screen once, whole, when the program waits on it: each lines of
  // text as elements of one kind in a container, written only when they
  // differ from what it holds.
  function textsIn(container, tag) {
    let shown = null;
    return (texts) => {
      const signature = texts.join("\n");
      if (signature !== shown) {
        shown = signature;
        container.replaceChildren(
          ...texts.map((text) => {
            const element = document.createElement(tag);
            element.textContent = text;
            return element;
          }),
        );
      }
    };
  }
  const writeReaderRows = textsIn(document.getElementById("rows"), "li");
  const say = textsIn(document.getElementById("spoken"), "p");
  // The rows' text alone, as the terminal gives it, trailing blanks left out.
  function showReaderRows() {
    const buffer = term.buffer.active;
    const texts = [];
    for (let row = 0; row < ROWS; row++) {
      const line = buffer.getLine(buffer.viewportY + row);
      const text = line ? line.translateToString(true).trimEnd() : "";
      if (text.trim() !== "") {
        texts.push(text);
      }
    }
    writeReaderRows(texts);
  }
  const announce = () => say(spokenLines(screenCells()));
  // Once the frames written so far are in the terminal and drawn: the
  // screen comes first.
  const announceWhenWritten = () => term.write("", () => requestAnimationFrame(() => setTimeout(announce)));

  // ---- The reading view ----

  // How far two colours stand apart, as WCAG measures it (1 to 21).
  function luminance(hex) {
    const value = parseInt(hex.slice(1), 16);
    const [r, g, b] = [value >> 16, (value >> 8) & 0xff, value & 0xff].map((channel) => {
      const c = channel / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  }
  const contrast = (a, b) => {
    const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (high + 0.05) / (low + 0.05);
  };
  const hex = (channels) => "#" + channels.map((c) => c.toString(16).padStart(2, "0")).join("").toUpperCase();

  // A text colour that stands out 4.5 : 1 from its background, as the
  // terminal draws it with "Easier to read" on: unchanged where it already
  // does, else a tenth of the way nearer white (or black, on a light
  // background) at a time until it does.
  const READABLE = 4.5;
  function readableColour(text, background) {
    if (contrast(text, background) >= READABLE) {
      return text;
    }
    const value = parseInt(text.slice(1), 16);
    let channels = [value >> 16, (value >> 8) & 0xff, value & 0xff];
    const lighter = luminance(text) >= luminance(background);
    const step = lighter
      ? (c) => Math.min(255, c + Math.ceil((255 - c) * 0.1))
      : (c) => c - Math.max(0, Math.ceil(c * 0.1));
    const end = lighter ? 255 : 0;
    while (contrast(hex(channels), background) < READABLE && channels.some((c) => c !== end)) {
      channels = channels.map(step);
    }
    return hex(channels);
  }
  const readableColours = new Map();
  function readable(fg, bg) {
    const key = fg * 16 + bg;
    if (!readableColours.has(key)) {
      readableColours.set(key, readableColour(PC_COLOURS[fg], PC_COLOURS[bg]));
    }
    return readableColours.get(key);
  }

  // The same cells as text for reading on a narrow screen: a line a row, at
  // a legible size, wrapping at word boundaries with the rest indented, in
  // the screen's colours, dark ones lightened as "Easier to read" does. The
  // blank rows at the bottom are left out.
  const reading = document.getElementById("reading");
  let shownReading = null;

  function showReading(rows) {
    let last = rows.length;
    while (last > 0 && rowText(rows[last - 1]) === "" && rows[last - 1].every((cell) => cell.bg === 0)) {
      last -= 1;
    }
    const kept = rows.slice(0, last);
    const signature = JSON.stringify(kept);
    if (signature === shownReading) {
      return;
    }
    shownReading = signature;
    reading.replaceChildren(
      ...kept.map((cells) => {
        const line = document.createElement("div");
        line.className = "line";
        // A row drawn on a colour to its end (the command bar) keeps it across.
        const rowBackground = cells[COLUMNS - 1].bg;
        if (rowBackground !== 0) {
          line.style.backgroundColor = PC_COLOURS[rowBackground];
        }
        let end = COLUMNS;
        while (end > 0 && cells[end - 1].ch === " ") {
          end -= 1;
        }
        for (let start = 0; start < end; ) {
          // A run of one background and one text colour; blanks show no text
          // colour, so they go with either.
          const bg = cells[start].bg;
          let fg = null;
          let stop = start;
          while (stop < end && cells[stop].bg === bg && (cells[stop].ch === " " || fg === null || cells[stop].fg === fg)) {
            if (cells[stop].ch !== " ") {
              fg = cells[stop].fg;
            }
            stop += 1;
          }
          fg = fg === null ? cells[start].fg : fg;
          const run = document.createElement("span");
          run.textContent = cells
            .slice(start, stop)
            .map((cell) => cell.ch)
            .join("");
          run.style.color = readable(fg, bg);
          if (bg !== rowBackground) {
            run.style.backgroundColor = PC_COLOURS[bg];
          }
          line.appendChild(run);
          start = stop;
        }
        return line;
      }),
    );
  }

  // ---- Buttons for the keys, on touch screens and in the reading view ----

  // A button for each choice the screen shows, labelled as the screen labels
  // it, large enough for a finger, on a touch screen and wherever the reading
  // view is shown. 0, which leaves the screen (and on the main menu ends the
  // program), comes last, set apart, so that a stray tap does not hit it.
  // They are redrawn only when the screen's choices change.
  const keysBox = document.getElementById("keys");
  const touchScreen = navigator.maxTouchPoints > 0 || window.matchMedia("(any-pointer: coarse)").matches;
  const LEAVING_KEY = "0";
  let shownKeys = "";
  let lastPointer = "mouse"; // the kind of pointer last pressed: a touch leaves the focus where it is

  function showKeyButtons() {
    keysBox.hidden = !(touchScreen || readingShown());
    if (keysBox.hidden) {
      return;
    }
    const offered = [];
    for (const cells of screenCells()) {
      const chars = cells.map((cell) => cell.ch);
      for (const choice of choicesOn(chars)) {
        offered.push({ key: choice.key, label: chars.slice(choice.start, choice.end).join("") });
      }
    }
    const ordered = [
      ...offered.filter((choice) => choice.key !== LEAVING_KEY),
      ...offered.filter((choice) => choice.key === LEAVING_KEY),
    ];
    const signature = JSON.stringify(ordered);
    if (signature === shownKeys) {
      return;
    }
    shownKeys = signature;
    const buttons = [];
    for (const choice of ordered) {
      if (choice.key === LEAVING_KEY && ordered.length > 1) {
        const apart = document.createElement("span");
        apart.className = "apart";
        buttons.push(apart);
      }
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = choice.label;
      if (choice.key === LEAVING_KEY) {
        button.className = "leaves";
      }
      // A click or tap takes no focus from the terminal; a button used from
      // the keyboard gives it back.
      button.addEventListener("mousedown", (event) => event.preventDefault());
      button.addEventListener("click", () => {
        press(encoder.encode(choice.key));
        backToTerminal();
      });
      buttons.push(button);
    }
    keysBox.replaceChildren(...buttons);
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
  // Every control of the page gives the keys back to the program once used:
  // opening or closing the licences (a click, or Enter on their summary), the
  // switches, a key's button. A touch leaves the focus where it is, so that
  // no on-screen keyboard comes up.
  function backToTerminal() {
    if (running && lastPointer !== "touch") {
      term.focus();
    }
  }
  document.addEventListener("pointerdown", (event) => (lastPointer = event.pointerType), { capture: true, passive: true });
  document.addEventListener("keydown", () => (lastPointer = "keyboard"), { capture: true, passive: true });
  document.querySelector("#licences summary").addEventListener("click", backToTerminal);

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
  easier.addEventListener("change", () => {
    setEasier(easier.checked);
    backToTerminal();
  });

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
      // Parsed; the terminal draws it on the next animation frame, and the
      // page its rows for screen readers, the reading view and the buttons.
      if (timings.firstFrameParsed === null) {
        timings.firstFrameParsed = performance.now();
      }
      showReaderRows();
      if (readingShown()) {
        showReading(screenCells());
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
    announceWhenWritten();
    fit();
  }

  function failed(why) {
    running = false;
    failNote.textContent = "The program has stopped: " + why + ". Reload the page to start again.";
    failNote.hidden = false;
    fit();
  }

  // ---- Prepare: sheets rolled ahead of a session ----

  // The program's own roll and list, asked for with the words a terminal
  // takes ("roll c b 3 then j a --seed 42 --format markdown") and answered
  // with the bytes `encounters` prints for them, by the same code; the page
  // asks between keys, while the program waits. A panel below the screen
  // makes the words from a form and shows the sheet, to copy or download.
  let program = null; // the running program, once it is ready
  const decoder = new TextDecoder();

  function askProgram(words) {
    const bytes = encoder.encode(words.map((word) => word + "\0").join(""));
    const at = program._malloc(bytes.length);
    program.HEAPU8.set(bytes, at);
    const status = program._encountersPrepareSheet(at, words.length);
    program._free(at);
    const start = program._encountersPreparedText();
    const text = decoder.decode(program.HEAPU8.subarray(start, start + program._encountersPreparedSize()));
    return { status, text };
  }

  const legsBox = document.getElementById("legs");
  const sheetBox = document.getElementById("sheet");
  const sheetCommand = document.getElementById("sheet-command");
  const sheetActions = document.getElementById("sheet-actions");
  const download = document.getElementById("download-sheet");
  const copied = document.getElementById("copied");
  const SHEET_FILES = {
    text: ["encounters-sheet.txt", "text/plain"],
    compact: ["encounters-sheet.txt", "text/plain"],
    markdown: ["encounters-sheet.md", "text/markdown"],
    json: ["encounters-sheet.jsonl", "application/jsonl"],
  };
  let regions = []; // each region's key, name and sub-areas, as list --json gives them
  let sheetAddress = null;
  let sheetFile = null; // what the download link gives, for a look from outside

  function option(value, label) {
    const choice = document.createElement("option");
    choice.value = value;
    choice.textContent = value + " » " + label;
    return choice;
  }

  function addLeg() {
    const leg = document.createElement("p");
    leg.className = "leg";
    const region = document.createElement("select");
    region.className = "leg-region";
    region.append(...regions.map((each) => option(each.region, each.regionName)));
    const subArea = document.createElement("select");
    subArea.className = "leg-sub-area";
    const fillSubAreas = () => {
      const chosen = regions.find((each) => each.region === region.value);
      subArea.replaceChildren(...chosen.subAreas.map((each) => option(each.subArea, each.subAreaLabel)));
    };
    region.addEventListener("change", fillSubAreas);
    fillSubAreas();
    const stretches = document.createElement("input");
    stretches.className = "leg-stretches";
    stretches.type = "number";
    stretches.min = "1";
    stretches.value = "1";
    stretches.inputMode = "numeric";
    const remove = document.createElement("button");
    remove.type = "button";
    remove.textContent = "Remove";
    remove.addEventListener("click", () => {
      if (legsBox.children.length > 1) {
        leg.remove();
      }
      backToTerminal();
    });
    const labelled = (text, control) => {
      const label = document.createElement("label");
      label.append(text + " ", control);
      return label;
    };
    leg.append(labelled("Region", region), " ", labelled("Sub-area", subArea), " ", labelled("Stretches", stretches), " ", remove);
    legsBox.appendChild(leg);
  }

  // The words of the sheet the form asks for.
  function sheetWords() {
    const words = ["roll"];
    for (const leg of legsBox.querySelectorAll(".leg")) {
      if (words.length > 1) {
        words.push("then");
      }
      words.push(leg.querySelector(".leg-region").value, leg.querySelector(".leg-sub-area").value);
      words.push(leg.querySelector(".leg-stretches").value.trim() || "1");
    }
    const seed = document.getElementById("sheet-seed").value.trim();
    if (seed !== "") {
      words.push("--seed", seed);
    }
    words.push("--format", document.getElementById("sheet-format").value);
    return words;
  }

  function rollSheet() {
    const words = sheetWords();
    const { status, text } = askProgram(words);
    sheetCommand.textContent = "encounters " + words.join(" ");
    if (sheetAddress !== null) {
      URL.revokeObjectURL(sheetAddress);
      sheetAddress = null;
    }
    copied.textContent = "";
    sheetBox.hidden = false;
    sheetBox.textContent = text;
    sheetActions.hidden = status !== 0;
    if (status === 0) {
      const [name, type] = SHEET_FILES[words.at(-1)];
      sheetFile = new Blob([text], { type: type + ";charset=utf-8" });
      sheetAddress = URL.createObjectURL(sheetFile);
      download.href = sheetAddress;
      download.download = name;
    }
  }

  async function copySheet() {
    try {
      await navigator.clipboard.writeText(sheetBox.textContent);
      copied.textContent = "Copied.";
    } catch (error) {
      // Where the browser keeps the clipboard from the page: the sheet is
      // selected, for the user to copy.
      getSelection().selectAllChildren(sheetBox);
      copied.textContent = "Selected: copy it with the browser's Copy.";
    }
  }

  // The panel is filled when it is first opened, not while the page starts.
  const preparePanel = document.getElementById("prepare");
  function startPreparing() {
    if (program === null || !preparePanel.open || regions.length > 0) {
      return;
    }
    const { status, text } = askProgram(["list", "--json"]);
    if (status !== 0) {
      return;
    }
    regions = text
      .split("\n")
      .filter((line) => line !== "")
      .map((line) => JSON.parse(line));
    addLeg();
  }

  document.getElementById("add-leg").addEventListener("click", () => {
    addLeg();
    backToTerminal();
  });
  document.getElementById("roll-sheet").addEventListener("click", () => {
    rollSheet();
    backToTerminal();
  });
  document.getElementById("copy-sheet").addEventListener("click", () => copySheet().then(backToTerminal));
  download.addEventListener("click", () => setTimeout(backToTerminal));
  document.querySelector("#prepare summary").addEventListener("click", backToTerminal);
  preparePanel.addEventListener("toggle", startPreparing);

  // The view and the buttons follow the window, and the switch between the
  // reading view and the exact grid.
  function refit() {
    fit();
    if (readingShown()) {
      showReading(screenCells());
    }
    showKeyButtons();
  }
  window.addEventListener("resize", refit);
  viewSwitch.addEventListener("click", () => {
    chosenView = readingShown() ? "grid" : "reading";
    refit();
    backToTerminal();
  });

  window.encounters = { terminal: term, timings, choicesOn, spokenLines, readableColour, sheetFile: () => sheetFile };

  // ---- The referee's own tables ----

  // Tables files opened on the page (the picker, or a file dropped on the
  // page) are kept in the browser's storage, by name, until removed, and
  // handed to the program at its start as the files of --tables; opening or
  // removing some starts the program again with the tables kept. Files it
  // refuses are shown with its lines about them and forgotten, and the
  // program starts on the built-in tables.
  const TABLES_KEY = "encounters.tables";
  const openTables = document.getElementById("open-tables");
  const tablesFile = document.getElementById("tables-file");
  const removeTables = document.getElementById("remove-tables");
  const tablesKept = document.getElementById("tables-kept");
  const tablesFaults = document.getElementById("tables-faults");
  const FAULTS_KEY = "encounters.tables-refused";

  // The kept files, [{name, bytes}] with the bytes one character each
  // (a file not in UTF-8 is kept as it is, for the program to refuse).
  function keptTables() {
    try {
      const kept = JSON.parse(window.localStorage.getItem(TABLES_KEY) || "[]");
      return Array.isArray(kept) ? kept.filter((file) => typeof file.name === "string" && typeof file.bytes === "string") : [];
    } catch (error) {
      return [];
    }
  }
  function keepTables(files) {
    if (files.length === 0) {
      window.localStorage.removeItem(TABLES_KEY);
    } else {
      window.localStorage.setItem(TABLES_KEY, JSON.stringify(files));
    }
  }
  const asCharacters = (bytes) => {
    let text = "";
    for (let at = 0; at < bytes.length; at += 8192) {
      text += String.fromCharCode(...bytes.subarray(at, at + 8192));
    }
    return text;
  };
  const asBytes = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));

  // The files opened, added to those kept (one of the same name replaced),
  // then the program started again with them.
  async function openFiles(list) {
    const files = [...list];
    if (files.length === 0) {
      backToTerminal();
      return;
    }
    const kept = keptTables();
    for (const file of files) {
      const bytes = asCharacters(new Uint8Array(await file.arrayBuffer()));
      const same = kept.findIndex((each) => each.name === file.name);
      if (same >= 0) {
        kept.splice(same, 1);
      }
      kept.push({ name: file.name, bytes });
    }
    try {
      keepTables(kept);
    } catch (error) {
      tablesFaults.textContent = "The tables could not be kept in the browser's storage (" + String(error) + ").";
      tablesFaults.hidden = false;
      backToTerminal();
      return;
    }
    window.location.reload();
  }
  openTables.addEventListener("click", () => tablesFile.click());
  tablesFile.addEventListener("change", () => openFiles(tablesFile.files));
  tablesFile.addEventListener("cancel", backToTerminal);
  removeTables.addEventListener("click", () => {
    try {
      keepTables([]);
    } catch (error) {
      // Nothing was kept.
    }
    window.location.reload();
  });
  document.addEventListener("dragover", (event) => {
    if (event.dataTransfer && [...event.dataTransfer.types].includes("Files")) {
      event.preventDefault();
    }
  });
  document.addEventListener("drop", (event) => {
    if (event.dataTransfer && event.dataTransfer.files.length > 0) {
      event.preventDefault();
      openFiles(event.dataTransfer.files);
    }
  });

  // ---- Start ----

  term.focus();
  // A seed in the page's address (encounters.html#seed=42) goes to the
  // program as its --seed, which the program checks; the kept tables as its
  // --tables, by name.
  const seedInAddress = /^#seed=(.*)$/.exec(window.location.hash);
  const seedWords = seedInAddress ? ["--seed", decodeURIComponent(seedInAddress[1])] : [];
  const tables = keptTables();
  const files = Object.create(null);
  for (const file of tables) {
    files[file.name] = asBytes(file.bytes);
  }
  let refused = null;
  try {
    refused = window.sessionStorage.getItem(FAULTS_KEY);
    window.sessionStorage.removeItem(FAULTS_KEY);
  } catch (error) {
    // Nothing to show.
  }
  if (refused) {
    tablesFaults.textContent = refused;
    tablesFaults.hidden = false;
  }
  if (tables.length > 0) {
    removeTables.hidden = false;
    tablesKept.textContent = "Tables kept: " + tables.map((file) => file.name).join(", ");
  }
  const faults = []; // what the program said before it drew a screen
  try {
    createEncounters({
      page: { write, readInput, takeInput, playTone, ended, files },
      arguments: [...seedWords, ...tables.flatMap((file) => ["--tables", file.name])],
      // Instantiated from the module compiled while the page was read.
      instantiateWasm: (imports, receive) => {
        window.encountersProgram
          .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
          .catch((error) => failed(String(error)));
        return {};
      },
      print: (text) => console.log(text),
      // What the program says on its standard error (a seed it refuses, a
      // failure) is also shown on the page, where a user can see it; what it
      // says of the tables before it starts, with the tables.
      printErr: (text) => {
        console.error(text);
        if (tables.length > 0 && timings.firstFrameWritten === null) {
          faults.push(text);
        } else {
          failed(text);
        }
      },
      // The program has returned without drawing a screen: with lines
      // about the tables, it refused them. They are forgotten, what it said
      // kept for the page started again on the built-in tables. Anything
      // else (a seed it refuses) stops it, the tables kept.
      postRun: () => {
        if (tables.length === 0 || timings.firstFrameWritten !== null) {
          return;
        }
        if (!faults.some((line) => tables.some((file) => line.includes(file.name)))) {
          failed(faults.join("; "));
          return;
        }
        try {
          keepTables([]);
          window.sessionStorage.setItem(FAULTS_KEY, "The tables were not opened:\n" + faults.join("\n"));
        } catch (error) {
          failed(faults.join("; "));
          return;
        }
        window.location.reload();
      },
      onAbort: (why) => failed(String(why)),
    })
      .then((running) => {
        program = running;
        startPreparing();
      })
      .catch((error) => failed(String(error)));
  } catch (error) {
    failed(String(error));
  }
})();
