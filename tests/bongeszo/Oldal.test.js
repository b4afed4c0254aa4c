// The explorable page in a real browser: headless Chromium driven by puppeteer-core, against the tool's own answers.
//
// node Oldal.test.js CSALFA MUNKA: CSALFA the tool, MUNKA a folder for the
// pages. Skipped ("kihagyva: ...") where Chromium or puppeteer-core is
// missing, but never under CI.
"use strict";
const assert = require("assert/strict");
const childProcess = require("child_process");
const fs = require("fs");
const path = require("path");

const [csalfa, munka] = process.argv.slice(2);
const ci = process.env.CI !== undefined;

function Kihagy(ok) {
  if (ci) {
    console.error("hiba: " + ok + ", pedig CI alatt kotelezo");
    process.exit(1);
  }
  console.log("kihagyva: " + ok);
  process.exit(0);
}

let puppeteer;
try {
  puppeteer = require("puppeteer-core");
} catch {
  Kihagy("nincs puppeteer-core (npm install --prefix build/npm puppeteer-core)");
}
const chromium = [process.env.CSALFA_CHROMIUM, "/usr/bin/chromium", "/usr/bin/chromium-browser"].find(
  (p) => p && fs.existsSync(p),
);
if (!chromium) Kihagy("nincs Chromium (Debian: apt-get install chromium)");

const Csalfa = (...a) => childProcess.execFileSync(csalfa, a, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
// The indices a listing command prints first on its lines ("3 @I3@ nev:..."),
// or second after a distance (osok, utodok).
const Indexek = (szoveg, oszlop) =>
  szoveg
    .split("\n")
    .filter((s) => /^\d/.test(s))
    .map((s) => Number(s.split(" ")[oszlop]))
    .sort((a, b) => a - b);

// A generated family of `n` persons with both parents, accented names among
// them: parents come before their children, among the 60 persons before
// them, as generations follow one another in an export.
function NagyCsalad(n) {
  const nevek = ["Kov\u00e1cs", "Nagy", "L\u00e4mmerhirt", "T\u00f3th", "Szab\u00f3", "Horv\u00e1th", "Kis"];
  const keresztnevek = ["\u00c1rp\u00e1d", "Bence", "Csilla", "D\u00f3ra", "Eva", "Ferenc", "Gabor", "Ilona"];
  let mag = 12345;
  const vel = (m) => {
    mag = (mag * 1103515245 + 12345) % 2147483648;
    return mag % m;
  };
  let ged = "0 HEAD\n1 CHAR UTF-8\n";
  const csaladok = [];
  for (let i = 1; i <= n; ++i) {
    ged += `0 @I${i}@ INDI\n1 NAME ${keresztnevek[vel(8)]} /${nevek[vel(7)]}/\n1 BIRT\n2 DATE ${1500 + Math.floor(i / 20)}\n`;
    if (i > 30 && vel(10) < 8) {
      const apa = Math.max(1, i - 1 - vel(60));
      const anya = Math.max(1, i - 1 - vel(60));
      csaladok.push([apa, anya === apa ? 0 : anya, i]);
      ged += `1 FAMC @F${csaladok.length}@\n`;
    }
  }
  csaladok.forEach(([apa, anya, gyerek], j) => {
    ged += `0 @F${j + 1}@ FAM\n1 HUSB @I${apa}@\n` + (anya ? `1 WIFE @I${anya}@\n` : "") + `1 CHIL @I${gyerek}@\n`;
  });
  return ged + "0 TRLR\n";
}

async function Oldal(bongeszo, fajl, cim = "") {
  const lap = await bongeszo.newPage();
  await lap.setViewport({ width: 1200, height: 800 });
  const kulso = [];
  const hibak = [];
  await lap.setRequestInterception(true);
  lap.on("request", (k) => {
    if (k.url().split("#")[0] !== "file://" + fajl) kulso.push(k.url());
    k.continue();
  });
  lap.on("console", (u) => {
    if (u.type() === "error") hibak.push(u.text());
  });
  lap.on("pageerror", (h) => hibak.push(String(h)));
  const kezdet = Date.now();
  await lap.goto("file://" + fajl + cim);
  await lap.waitForFunction(() => document.documentElement.dataset.kesz === "1", { timeout: 20000 });
  return { lap, ido: (Date.now() - kezdet) / 1000, kulso, hibak };
}

const Osztalyuak = (lap, osztaly) =>
  lap.$$eval("g.node." + osztaly, (cs) =>
    cs.map((c) => Number(c.querySelector("title").textContent.slice(1))).sort((a, b) => a - b),
  );
const Nezet = (lap) => lap.evaluate(() => window.csalfa.Nezet());
const Rajzolva = (lap) => lap.evaluate(() => new Promise((kesz) => requestAnimationFrame(() => requestAnimationFrame(kesz))));
// Where node n<i> is on the screen once the view is drawn, and where the
// middle of the drawing's window is.
async function Helye(lap, i) {
  await Rajzolva(lap);
  return lap.evaluate((i) => {
    for (const c of document.querySelectorAll("g.node")) {
      if (c.querySelector("title").textContent === "n" + i) {
        const r = c.getBoundingClientRect();
        return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
      }
    }
    return null;
  }, i);
}
const Kozepe = (lap) =>
  lap.$eval("#vaszon", (v) => {
    const r = v.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
const Kozepen = async (lap, i) => {
  const [h, k] = [await Helye(lap, i), await Kozepe(lap)];
  return Math.abs(h.x - k.x) < 2 && Math.abs(h.y - k.y) < 2;
};

// The checks on one family: `fa` the input, `minta` a search with several
// matches; the member selected is the first from `elsoJelolt` on with both
// ancestors and descendants.
async function Ellenoriz(bongeszo, fa, elsoJelolt, minta, maxIdo) {
  const html = path.join(munka, path.basename(fa).replace(/\.ged$/, ".html"));
  fs.rmSync(html, { force: true });
  Csalfa("kep", fa, html);
  const tagDb = Number(/tagok: (\d+)/.exec(Csalfa("adatok", fa))[1]);

  const o = await Oldal(bongeszo, html);
  const { lap } = o;
  console.log(`${path.basename(fa)}: ${tagDb} tag, megnyitva ${o.ido.toFixed(2)} s alatt`);
  assert.ok(o.ido < maxIdo, `a lap ${o.ido} s alatt nyilt meg`);

  // Every member drawn, each a Graphviz node titled n<i>, beside the nodes
  // of the families.
  const cimek = await lap.$$eval("g.node:not(.csalad) > title", (t) => t.map((x) => x.textContent));
  assert.equal(cimek.length, tagDb);
  assert.deepEqual(new Set(cimek), new Set(Array.from({ length: tagDb }, (_, i) => "n" + (i + 1))));

  // Search marks exactly what keres finds, and says how many.
  await lap.focus("#kereses");
  await lap.keyboard.type(minta);
  const talalt = Indexek(Csalfa("keres", fa, minta), 0);
  assert.ok(talalt.length > 1);
  assert.deepEqual(await Osztalyuak(lap, "talalat"), talalt);
  assert.equal(await lap.$eval("#talalatok", (e) => e.textContent), talalt.length + " talalat");
  await lap.keyboard.press("Enter");
  assert.ok(await Kozepen(lap, talalt[0]), "az Enter az elso talalatot hozza kozepre");
  await lap.keyboard.press("Enter");
  assert.ok(await Kozepen(lap, talalt[1]), "a masodik Enter a masodikat");
  await lap.click("#kereses", { count: 3 });
  await lap.keyboard.press("Backspace");
  assert.deepEqual(await Osztalyuak(lap, "talalat"), []);

  // The script's own logic: its folding is keres's, its walks are osok's and utodok's.
  assert.equal(
    await lap.evaluate(() => window.csalfa.Egyszerusit("L\u00c4MMERHIRT \u00c1rp\u00e1d \u00df \u0150s \u1e9e x")),
    "lammerhirt arpad ss os ss x",
  );
  let tag = elsoJelolt;
  let osok;
  let utodok;
  for (; ; ++tag) {
    osok = Indexek(Csalfa("osok", fa, String(tag)), 1).filter((i) => i !== tag);
    utodok = Indexek(Csalfa("utodok", fa, String(tag)), 1).filter((i) => i !== tag);
    if (osok.length > 0 && utodok.length > 0) break;
  }
  assert.deepEqual(await lap.evaluate((t) => window.csalfa.Osok(t), tag), osok);
  assert.deepEqual(await lap.evaluate((t) => window.csalfa.Utodok(t), tag), utodok);
  await lap.close();

  // #n<i> selects as a click would, and brings it to the middle.
  const c = await Oldal(bongeszo, html, "#n" + tag);
  assert.deepEqual(await Osztalyuak(c.lap, "kivalasztott"), [tag]);
  assert.deepEqual(await Osztalyuak(c.lap, "os"), osok);
  assert.deepEqual(await Osztalyuak(c.lap, "utod"), utodok);
  const lapSzoveg = await c.lap.$eval("#adatlap", (e) => (e.hidden ? "" : e.innerText));
  // The card is the person's card, as adatlap writes it.
  for (const sor of Csalfa("adatlap", fa, String(tag)).trim().split("\n")) {
    const ertek = sor.slice(sor.indexOf(": ") + 2);
    assert.ok(lapSzoveg.includes(ertek), `${ertek} nincs az adatlapon`);
  }
  assert.ok(await Kozepen(c.lap, tag), "a cimben megadott tag kozepre kerul");
  for (const x of [c, o]) {
    assert.deepEqual(x.kulso, [], "a lap mast is letoltott");
    assert.deepEqual(x.hibak, [], "a lap hibat naplozott");
  }
  await c.lap.close();
}

// Pointer, wheel, buttons and fingers, on the small family.
async function Mozgatas(bongeszo, fa) {
  const html = path.join(munka, "mozgatas.html");
  Csalfa("kep", fa, html);
  const { lap, kulso, hibak } = await Oldal(bongeszo, html);
  await Rajzolva(lap);

  // A real click on a person selects it and points the address at it.
  const p = await Helye(lap, 3);
  await lap.mouse.click(p.x, p.y);
  assert.deepEqual(await Osztalyuak(lap, "kivalasztott"), [3]);
  assert.equal(await lap.evaluate(() => location.hash), "#n3");
  assert.equal(await lap.$eval("#adatlap", (e) => e.hidden), false);

  // A drag pans, and is no click: the selection stays.
  const elotte = await Nezet(lap);
  await lap.mouse.move(p.x, p.y);
  await lap.mouse.down();
  await lap.mouse.move(p.x + 60, p.y + 30, { steps: 5 });
  await lap.mouse.move(p.x + 100, p.y + 50, { steps: 5 });
  await lap.mouse.up();
  const utana = await Nezet(lap);
  assert.ok(Math.abs(utana.tx - elotte.tx - 100) < 1 && Math.abs(utana.ty - elotte.ty - 50) < 1, "a huzas mozgat");
  assert.deepEqual(await Osztalyuak(lap, "kivalasztott"), [3]);

  // The wheel zooms around the pointer: the point under it stays put.
  await lap.mouse.move(500, 400);
  const r = await lap.$eval("#vaszon", (v) => v.getBoundingClientRect().toJSON());
  const n0 = await Nezet(lap);
  await lap.mouse.wheel({ deltaY: -300 });
  await Rajzolva(lap);
  const n1 = await Nezet(lap);
  assert.ok(n1.s > n0.s * 1.2, "a gorgo nagyit");
  const x = 500 - r.x;
  assert.ok(Math.abs((x - n0.tx) / n0.s - (x - n1.tx) / n1.s) < 0.01, "a mutato alatti pont helyben marad");

  // The buttons: + and - around the middle, and the whole family in view.
  await lap.click("#nagyit");
  await Rajzolva(lap);
  assert.ok((await Nezet(lap)).s > n1.s);
  await lap.click("#kicsinyit");
  await lap.click("#kicsinyit");
  await Rajzolva(lap);
  assert.ok((await Nezet(lap)).s < n1.s);
  await lap.click("#egesz");
  await Rajzolva(lap);
  const egesz = await lap.evaluate(() => {
    const d = document.querySelector("#vaszon svg").getBoundingClientRect();
    const v = document.getElementById("vaszon").getBoundingClientRect();
    return d.left >= v.left - 1 && d.right <= v.right + 1 && d.top >= v.top - 1 && d.bottom <= v.bottom + 1;
  });
  assert.ok(egesz, "az egesz csalad latszik");

  // Two fingers apart zoom in.
  const s0 = (await Nezet(lap)).s;
  await lap.evaluate(() => {
    const v = document.getElementById("vaszon");
    const e = (tipus, id, x) =>
      v.dispatchEvent(new PointerEvent(tipus, { pointerId: id, pointerType: "touch", clientX: x, clientY: 400, bubbles: true }));
    e("pointerdown", 11, 500);
    e("pointerdown", 12, 600);
    e("pointermove", 11, 450);
    e("pointermove", 12, 650);
    e("pointerup", 11, 450);
    e("pointerup", 12, 650);
  });
  await Rajzolva(lap);
  assert.ok((await Nezet(lap)).s > s0 * 1.5, "a csippentes nagyit");

  // A click on the background clears the selection and the address.
  await lap.click("#egesz");
  await Rajzolva(lap);
  const ures = await lap.evaluate(() => {
    const v = document.getElementById("vaszon").getBoundingClientRect();
    for (let y = v.bottom - 5; y > v.top; y -= 7) {
      for (let x = v.left + 5; x < v.right; x += 7) {
        if (!document.elementFromPoint(x, y)?.closest("g.node, #adatlap")) return { x, y };
      }
    }
    return null;
  });
  await lap.mouse.click(ures.x, ures.y);
  assert.deepEqual(await Osztalyuak(lap, "kivalasztott"), []);
  assert.equal(await lap.$eval("#adatlap", (e) => e.hidden), true);
  assert.equal(await lap.evaluate(() => location.hash), "");

  // Names are drawn only at a legible size; text keeps a contrast of 4.5:1
  // on every kind of node.
  await lap.evaluate(() => window.csalfa.Kivalaszt(6, true));
  await Rajzolva(lap);
  const meret = await lap.evaluate(() => {
    const t = [...document.querySelectorAll("g.node text")].find((e) => getComputedStyle(e).display !== "none");
    return t ? t.getBoundingClientRect().height : 0;
  });
  assert.ok(meret >= 9, `a nevek ${meret} px magasak`);
  const kontrasztok = await lap.evaluate(() => {
    const fenyesseg = (szin) => {
      const [r, g, b] = szin.match(/\d+(\.\d+)?/g).slice(0, 3).map((x) => {
        const c = Number(x) / 255;
        return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const arany = (a, b) => (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    const ki = {};
    for (const osztaly of ["", "talalat", "os", "utod", "kivalasztott"]) {
      const c = document.querySelector("g.node");
      const regi = c.getAttribute("class");
      c.setAttribute("class", "node " + osztaly);
      const alak = c.querySelector("path, polygon");
      ki[osztaly || "sima"] = arany(fenyesseg(getComputedStyle(alak).fill), fenyesseg(getComputedStyle(c.querySelector("text")).fill));
      c.setAttribute("class", regi);
    }
    return ki;
  });
  for (const [osztaly, arany] of Object.entries(kontrasztok)) assert.ok(arany >= 4.5, `${osztaly}: ${arany.toFixed(2)}:1`);
  assert.deepEqual(kulso, []);
  assert.deepEqual(hibak, []);
  await lap.close();
}

(async () => {
  fs.mkdirSync(munka, { recursive: true });
  const kicsi = path.join(munka, "kicsi.ged");
  fs.copyFileSync(path.join(__dirname, "..", "..", "data", "csalad.ged"), kicsi);
  const nagy = path.join(munka, "nagy.ged");
  fs.writeFileSync(nagy, NagyCsalad(5000));
  const bongeszo = await puppeteer.launch({ executablePath: chromium, headless: true, args: ["--no-sandbox"] });
  try {
    await Ellenoriz(bongeszo, kicsi, 7, "kovacs", 10);
    await Mozgatas(bongeszo, kicsi);
    await Ellenoriz(bongeszo, nagy, 2000, "lammer", 10);
  } finally {
    await bongeszo.close();
  }
  console.log("rendben");
})().catch((h) => {
  console.error(h);
  process.exit(1);
});
