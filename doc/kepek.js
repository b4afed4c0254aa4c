// Takes the documentation's pictures of the explorable page (oldal.png, homokora.png, terkep.png) in headless Chromium.
//
//   node doc/kepek.js CSALFA GENERALO NODE_MODULES [CHROMIUM]
//
// CSALFA the tool, GENERALO the benchmark's generator (csalfa_generalo),
// NODE_MODULES a folder holding puppeteer-core (.ci/run installs it in
// build/npm/node_modules); the pictures are written beside this script.
"use strict";
const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const [csalfa, generalo, modulok, chromium = "/usr/bin/chromium"] = process.argv.slice(2);
const puppeteer = require(path.join(modulok, "puppeteer-core"));
const munka = fs.mkdtempSync(path.join(os.tmpdir(), "csalfa-kepek-"));

// The page of `ged`, opened at `cim` (its address's end), once it is drawn.
async function Lap(bongeszo, ged, cim) {
  const html = path.join(munka, path.basename(ged, ".ged") + ".html");
  childProcess.execFileSync(csalfa, ["kép", ged, html]);
  const lap = await bongeszo.newPage();
  await lap.setViewport({ width: 1200, height: 800 });
  await lap.goto("file://" + html + cim);
  await lap.waitForFunction(() => document.documentElement.dataset.kesz === "1");
  return lap;
}

(async () => {
  // Chromium's sandbox refuses to start as root, and only then is it off.
  const root = process.getuid?.() === 0;
  const bongeszo = await puppeteer.launch({ executablePath: chromium, headless: true, args: root ? ["--no-sandbox"] : [] });
  try {
    // The sample family, Kovács Péter selected: his lines and his card.
    const csalad = path.join(__dirname, "..", "data", "csalad.ged");
    const lap = await Lap(bongeszo, csalad, "");
    await lap.evaluate(() => window.csalfa.Kivalaszt(7, false));
    await new Promise((kesz) => setTimeout(kesz, 300));
    await lap.screenshot({ path: path.join(__dirname, "oldal.png") });
    // His hourglass chart, two generations each way.
    await lap.$eval("#nemzedek", (e) => {
      e.value = "2";
      e.dispatchEvent(new Event("input", { bubbles: true }));
      e.dispatchEvent(new Event("change", { bubbles: true }));
    });
    await lap.click("#homokora");
    await new Promise((kesz) => setTimeout(kesz, 300));
    await lap.screenshot({ path: path.join(__dirname, "homokora.png") });
    // The map of a generated family of 10^5: a search's matches, a person's
    // ancestors and card.
    const nagy = path.join(munka, "generalt.ged");
    childProcess.execFileSync(generalo, ["gedcom-osszefuggo", "100000", nagy]);
    const terkep = await Lap(bongeszo, nagy, "");
    await terkep.evaluate(() => window.csalfa.Kivalaszt(40000, false));
    await terkep.type("#kereses", "lammer");
    await new Promise((kesz) => setTimeout(kesz, 500));
    await terkep.screenshot({ path: path.join(__dirname, "terkep.png") });
  } finally {
    await bongeszo.close();
    fs.rmSync(munka, { recursive: true, force: true });
  }
})().catch((hiba) => {
  console.error(hiba);
  process.exit(1);
});
