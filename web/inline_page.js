#!/usr/bin/env node
// Puts the page together as one file: the template with the terminal's
// script and style sheet, the program's script and WebAssembly (as base64),
// the page's own script and style, and the licences, all inline, so that the
// page loads nothing.
//
//   node inline_page.js OUT NAME=FILE...
//
// NAME is one of the template's placeholders.
"use strict";

const fs = require("fs");

const MAX_BYTES = 1152 * 1024;

function fail(why) {
  console.error("inline_page.js: " + why);
  process.exit(1);
}

// A script or style sheet inline ends at the first "</script" or "</style":
// such text inside is escaped. Source-map comments point at files that are
// not there.
function inlineScript(text) {
  return text.replace(/^\/\/# sourceMappingURL=.*$/gm, "").replace(/<\/(script)/gi, "<\\/$1");
}
function inlineStyle(text) {
  return text.replace(/^\/\*# sourceMappingURL=.*\*\/$/gm, "").replace(/<\/(style)/gi, "<\\/$1");
}
function escapeHtml(text) {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

const kinds = {
  XTERM_CSS: (file) => inlineStyle(fs.readFileSync(file, "utf8")),
  PAGE_CSS: (file) => inlineStyle(fs.readFileSync(file, "utf8")),
  XTERM_JS: (file) => inlineScript(fs.readFileSync(file, "utf8")),
  PROGRAM_JS: (file) => inlineScript(fs.readFileSync(file, "utf8")),
  PAGE_JS: (file) => inlineScript(fs.readFileSync(file, "utf8")),
  PROGRAM_WASM: (file) => fs.readFileSync(file).toString("base64"),
  XTERM_LICENCE: (file) => escapeHtml(fs.readFileSync(file, "utf8")),
  PROGRAM_LICENCE: (file) => escapeHtml(fs.readFileSync(file, "utf8")),
};

const [out, template, ...parts] = process.argv.slice(2);
if (!out || !template) {
  fail("usage: inline_page.js OUT TEMPLATE NAME=FILE...");
}
let page = fs.readFileSync(template, "utf8");
for (const part of parts) {
  const split = part.indexOf("=");
  const name = part.slice(0, split);
  const file = part.slice(split + 1);
  if (split < 1 || !(name in kinds)) {
    fail("unknown part " + part);
  }
  const placeholder = "/*@" + name + "@*/";
  if (!page.includes(placeholder)) {
    fail("the template has no " + placeholder);
  }
  const text = kinds[name](file);
  page = page.split(placeholder).join(text);
}
const left = page.match(/\/\*@[A-Z_]+@\*\//);
if (left) {
  fail("nothing given for " + left[0]);
}
const size = Buffer.byteLength(page, "utf8");
if (size > MAX_BYTES) {
  fail("the page is " + size + " bytes, more than " + MAX_BYTES);
}
fs.writeFileSync(out, page);
console.log("inline_page.js: " + out + ", " + size + " bytes");
