// The explorable page in a real browser: headless Chromium driven by puppeteer-core, against the tool's own answers.
//
// node Oldal.test.js CSALFA MUNKA GENERALO [meres]: CSALFA the tool, MUNKA a
// folder for the pages, GENERALO the benchmark's generator of families. With
// "meres" (a build optimised as users run it) also the family of 10^5, its
// times bounded only as ratios to the family of 2,000 of the same run; the
// limits of size and of crossings always hold. Skipped ("kihagyva: ...")
// where Chromium or puppeteer-core is missing, but never under CI.
"use strict";
const assert = require("assert/strict");
const childProcess = require("child_process");
const fs = require("fs");
const path = require("path");

const [csalfa, munka, generalo, meresArg] = process.argv.slice(2);
const meres = meresArg === "meres";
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
  await lap.waitForFunction(() => document.documentElement.dataset.kesz === "1", { timeout: 60000 });
  return { lap, ido: (Date.now() - kezdet) / 1000, kulso, hibak };
}

const Api = (lap, nev, ...a) => lap.evaluate((nev, a) => window.csalfa[nev](...a), nev, a);
const Nezet = (lap) => Api(lap, "Nezet");
const Rajzolva = (lap) => lap.evaluate(() => new Promise((kesz) => requestAnimationFrame(() => requestAnimationFrame(kesz))));
// The middle of member i's box on the screen, once the view is drawn.
async function Helye(lap, i) {
  await Rajzolva(lap);
  const d = await Api(lap, "Hely", i);
  return { x: d.x + d.szelesseg / 2, y: d.y + d.magassag / 2 };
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

// Pairs of the straight segments `elek` between the centres `helyek` that
// cross, edges sharing an end not counted: a sweep over the segments'
// heights, each pair that overlaps in height tested.
function Keresztezesek(helyek, elek) {
  const o = (a, b, c) => Math.sign((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  const sz = elek.map(([a, b]) => [helyek[a], helyek[b], a, b]).sort((p, q) => Math.min(p[0].y, p[1].y) - Math.min(q[0].y, q[1].y));
  let db = 0;
  for (let i = 0; i < sz.length; ++i) {
    const [p1, q1, a1, b1] = sz[i];
    const also = Math.max(p1.y, q1.y);
    for (let j = i + 1; j < sz.length && Math.min(sz[j][0].y, sz[j][1].y) <= also; ++j) {
      const [p2, q2, a2, b2] = sz[j];
      if (a1 === a2 || a1 === b2 || b1 === a2 || b1 === b2) continue;
      if (o(p1, q1, p2) * o(p1, q1, q2) < 0 && o(p2, q2, p1) * o(p2, q2, q1) < 0) ++db;
    }
  }
  return db;
}

// No two boxes of `helyek` overlap: by rows of equal height, then along each.
function Atfedes(helyek) {
  const dobozok = Object.entries(helyek).sort(([, a], [, b]) => a.y - b.y || a.x - b.x);
  for (let i = 0; i < dobozok.length; ++i) {
    const [na, a] = dobozok[i];
    for (let j = i + 1; j < dobozok.length && dobozok[j][1].y - a.y < a.magassag; ++j) {
      const [nb, b] = dobozok[j];
      if (Math.abs(a.x - b.x) < (a.szelesseg + b.szelesseg) / 2 && Math.abs(a.y - b.y) < (a.magassag + b.magassag) / 2) {
        return `${na} es ${nb}`;
      }
    }
  }
  return null;
}

// The checks on one family: `fa` the input, `minta` a search with several
// matches; the member selected is the first from `elsoJelolt` on with both
// ancestors and descendants. `szamok` the limits: the page's bytes a person,
// dot's crossings to compare with. Returns the times it measured (to write
// the page, to open it, a frame's median), which it only reports: a busy
// machine must not fail a test.
async function Ellenoriz(bongeszo, fa, elsoJelolt, minta, szamok) {
  const html = path.join(munka, path.basename(fa).replace(/\.ged$/, ".html"));
  fs.rmSync(html, { force: true });
  const irasKezdet = Date.now();
  Csalfa("kep", fa, html);
  const irasIdo = (Date.now() - irasKezdet) / 1000;
  const tagDb = Number(/tagok: (\d+)/.exec(Csalfa("adatok", fa))[1]);
  const bajt = fs.statSync(html).size / tagDb;

  const o = await Oldal(bongeszo, html);
  const { lap } = o;
  console.log(
    `${path.basename(fa)}: ${tagDb} tag, a lap ${irasIdo.toFixed(2)} s alatt irva, ${bajt.toFixed(0)} bajt/tag, ` +
      `megnyitva ${o.ido.toFixed(2)} s alatt`,
  );
  assert.ok(bajt <= szamok.bajt, `${bajt} bajt egy tagra`);

  // Every member drawn, and no two boxes overlapping.
  assert.deepEqual(await Api(lap, "Tagok"), Array.from({ length: tagDb }, (_, i) => i + 1));
  const helyek = await Api(lap, "Helyek");
  const elek = await Api(lap, "Elek");
  assert.equal(Atfedes(helyek), null, "ket doboz fedi egymast");
  if (szamok.dot) {
    // As few crossings as dot's layout of the same graph, or half as many again.
    const dotFajl = html.replace(/\.html$/, ".dot");
    Csalfa("kep", fa, dotFajl);
    const dot = {};
    for (const sor of childProcess.execFileSync("dot", ["-Tplain", dotFajl], { encoding: "utf8", maxBuffer: 1 << 28 }).split("\n")) {
      const [fajta, nev, x, y] = sor.split(" ");
      if (fajta === "node") dot[nev] = { x: Number(x), y: -Number(y) };
    }
    const [sajat, dotE] = [Keresztezesek(helyek, elek), Keresztezesek(dot, elek)];
    console.log(`  keresztezesek: ${sajat}, a dot-e ${dotE}`);
    assert.ok(sajat <= 1.5 * dotE + 1, `${sajat} keresztezes, a dot-nak ${dotE}`);
  }

  // Search marks exactly what keres finds, and says how many.
  await lap.focus("#kereses");
  await lap.keyboard.type(minta);
  const talalt = Indexek(Csalfa("keres", fa, minta), 0);
  assert.ok(talalt.length > 1);
  assert.deepEqual(await Api(lap, "Jelolt", "talalat"), talalt);
  assert.equal(await lap.$eval("#talalatok", (e) => e.textContent), talalt.length + " találat");
  await lap.keyboard.press("Enter");
  assert.ok(await Kozepen(lap, talalt[0]), "az Enter az elso talalatot hozza kozepre");
  await lap.keyboard.press("Enter");
  assert.ok(await Kozepen(lap, talalt[1]), "a masodik Enter a masodikat");

  // The script's own logic: its folding is keres's, its walks are osok's and utodok's.
  assert.equal(
    await Api(lap, "Egyszerusit", "L\u00c4MMERHIRT \u00c1rp\u00e1d \u00df \u0150s \u1e9e x"),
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
  assert.deepEqual(await Api(lap, "Osok", tag), osok);
  assert.deepEqual(await Api(lap, "Utodok", tag), utodok);

  // Zooming and panning with the wheel and the mouse, as a reader does,
  // from the whole family in; each frame drawn in time.
  await lap.click("#egesz");
  await Rajzolva(lap);
  const elotte = (await Api(lap, "Kepkockak")).length;
  const k = await Kozepe(lap);
  await lap.mouse.move(k.x, k.y);
  for (let i = 0; i < 24; ++i) {
    await lap.mouse.wheel({ deltaY: -200 });
    await Rajzolva(lap);
    if (i % 6 === 5) {
      await lap.mouse.down();
      await lap.mouse.move(k.x + 150, k.y + 60, { steps: 8 });
      await lap.mouse.up();
      await lap.mouse.move(k.x, k.y);
    }
  }
  for (let i = 0; i < 12; ++i) {
    await lap.mouse.wheel({ deltaY: 300 });
    await Rajzolva(lap);
  }
  const kockak = (await Api(lap, "Kepkockak")).slice(elotte).sort((a, b) => a - b);
  const median = kockak[Math.floor(kockak.length / 2)];
  console.log(`  ${kockak.length} kepkocka, a median ${median.toFixed(1)} ms, a leghosszabb ${kockak[kockak.length - 1].toFixed(1)} ms`);
  assert.ok(kockak.length >= 30, `${kockak.length} kepkocka`);
  await lap.close();

  // #n<i> selects as a click would, and brings it to the middle.
  const c = await Oldal(bongeszo, html, "#n" + tag);
  assert.deepEqual(await Api(c.lap, "Jelolt", "kivalasztott"), [tag]);
  assert.deepEqual(await Api(c.lap, "Jelolt", "os"), osok);
  assert.deepEqual(await Api(c.lap, "Jelolt", "utod"), utodok);
  // The card is the person's card, as adatlap writes its first lines (those
  // its JSON gives as "sorok"), line by line.
  const lapSorok = await c.lap.$eval("#adatlap", (e) =>
    e.hidden ? [] : [...e.querySelectorAll("dt")].map((dt) => dt.textContent + ": " + dt.nextElementSibling.textContent),
  );
  const elsoSorok = JSON.parse(Csalfa("adatlap", "--json", fa, String(tag))).sorok.length;
  assert.deepEqual(lapSorok, Csalfa("adatlap", fa, String(tag)).trim().split("\n").slice(0, elsoSorok));
  assert.ok(await Kozepen(c.lap, tag), "a cimben megadott tag kozepre kerul");

  // The hourglass chart: N generations of ancestors and of descendants,
  // as osok and utodok give them, and back to the map.
  for (const n of [2, 1]) {
    await c.lap.$eval("#nemzedek", (e, n) => {
      e.value = String(n);
    }, n);
    if (n === 2) await c.lap.click("#homokora");
    else await c.lap.$eval("#nemzedek", (e) => e.dispatchEvent(new Event("input")));
    const vart = new Set([
      ...Indexek(Csalfa("osok", fa, String(tag), "-n", String(n)), 1),
      ...Indexek(Csalfa("utodok", fa, String(tag), "-n", String(n)), 1),
    ]);
    assert.deepEqual(await Api(c.lap, "Tagok"), [...vart].sort((a, b) => a - b), `homokora ${n} nemzedekkel`);
  }
  await c.lap.click("#terkep");
  assert.equal((await Api(c.lap, "Tagok")).length, tagDb);
  assert.ok(await Kozepen(c.lap, tag), "a terkepen a tag kozepen marad");
  for (const x of [c, o]) {
    assert.deepEqual(x.kulso, [], "a lap mast is letoltott");
    assert.deepEqual(x.hibak, [], "a lap hibat naplozott");
  }
  await c.lap.close();
  return { tagDb, iras: irasIdo, nyitas: o.ido, kocka: median };
}

// Pointer, wheel, buttons, keys and fingers, on the small family.
async function Mozgatas(bongeszo, fa) {
  const html = path.join(munka, "mozgatas.html");
  Csalfa("kep", fa, html);
  const { lap, kulso, hibak } = await Oldal(bongeszo, html);
  await Rajzolva(lap);

  // A real click on a person selects it and points the address at it.
  const p = await Helye(lap, 3);
  await lap.mouse.click(p.x, p.y);
  assert.deepEqual(await Api(lap, "Jelolt", "kivalasztott"), [3]);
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
  assert.deepEqual(await Api(lap, "Jelolt", "kivalasztott"), [3]);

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

  // The buttons and the keys: + and - around the middle, and the whole
  // family in view.
  await lap.click("#nagyit");
  await Rajzolva(lap);
  assert.ok((await Nezet(lap)).s > n1.s);
  await lap.click("#kicsinyit");
  await lap.click("#kicsinyit");
  await Rajzolva(lap);
  assert.ok((await Nezet(lap)).s < n1.s);
  await lap.focus("#vaszon");
  const s2 = (await Nezet(lap)).s;
  await lap.keyboard.press("+");
  assert.ok((await Nezet(lap)).s > s2, "a + billentyu nagyit");
  const t2 = (await Nezet(lap)).tx;
  await lap.keyboard.press("ArrowLeft");
  assert.ok((await Nezet(lap)).tx > t2, "a nyil mozgat");
  await lap.click("#egesz");
  await Rajzolva(lap);
  const tagok = await Api(lap, "Tagok");
  for (const i of tagok) {
    const d = await Api(lap, "Hely", i);
    assert.ok(d.x >= r.left - 1 && d.x + d.szelesseg <= r.right + 1 && d.y >= r.top - 1 && d.y + d.magassag <= r.bottom + 1, `${i} nem latszik`);
  }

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

  // A click away from every box clears the selection and the address.
  await lap.click("#egesz");
  await Rajzolva(lap);
  const dobozok = await Promise.all(tagok.map((i) => Api(lap, "Hely", i)));
  let ures = null;
  for (let y = r.bottom - 5; y > r.top && !ures; y -= 7) {
    for (let x = r.left + 5; x < r.right && !ures; x += 7) {
      if (dobozok.every((d) => x < d.x - 10 || x > d.x + d.szelesseg + 10 || y < d.y - 10 || y > d.y + d.magassag + 10)) {
        ures = { x, y };
      }
    }
  }
  await lap.mouse.click(ures.x, ures.y);
  assert.deepEqual(await Api(lap, "Jelolt", "kivalasztott"), []);
  assert.equal(await lap.$eval("#adatlap", (e) => e.hidden), true);
  assert.equal(await lap.evaluate(() => location.hash), "");

  // A person brought into view can be read: its name at 9 px or more. Text
  // keeps a contrast of 4.5:1 on every kind of box.
  await Api(lap, "Kivalaszt", 6, true);
  assert.ok((await Nezet(lap)).s * 12 >= 9, "a nev olvashato meretu");
  const fenyesseg = (szin) => {
    const [r, g, b] = [1, 3, 5].map((i) => {
      const c = parseInt(szin.slice(i, i + 2), 16) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  for (const [fajta, [kitoltes, , szoveg]] of Object.entries(await Api(lap, "Szinek"))) {
    const [a, b] = [fenyesseg(kitoltes), fenyesseg(szoveg)];
    const arany = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    assert.ok(arany >= 4.5, `${fajta}: ${arany.toFixed(2)}:1`);
  }

  // The hourglass chart from a real click, and back with Escape.
  await lap.click("#homokora");
  assert.ok((await Api(lap, "Tagok")).length < tagok.length);
  await lap.focus("#vaszon");
  await lap.keyboard.press("Escape");
  assert.equal((await Api(lap, "Tagok")).length, tagok.length);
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
  const Generalt = (n) => {
    const fajl = path.join(munka, `osszefuggo${n}.ged`);
    childProcess.execFileSync(generalo, ["gedcom-osszefuggo", String(n), fajl]);
    return fajl;
  };
  // Chromium's sandbox refuses to start as root, and only then is it off.
  const root = process.getuid?.() === 0;
  const bongeszo = await puppeteer.launch({ executablePath: chromium, headless: true, args: root ? ["--no-sandbox"] : [] });
  try {
    await Ellenoriz(bongeszo, kicsi, 7, "kovacs", { bajt: 5000, dot: true });
    await Mozgatas(bongeszo, kicsi);
    const alap = await Ellenoriz(bongeszo, Generalt(2000), 500, "lammer", { bajt: 150, dot: true });
    // Parents among the 60 before, a family a child: long links everywhere.
    await Ellenoriz(bongeszo, nagy, 2000, "lammer", { bajt: 1000 });
    if (meres) {
      // Against the family of 2,000 measured in the same run: a page that
      // grows with its family's size takes 50 times as long for 10^5; the
      // bounds are five times that, so that only a page that grows faster
      // fails, not a busy machine. A frame draws what is in view, whatever
      // the family's size: the small family's frame takes a fraction of a
      // millisecond, most of it noise, so its bound is wide.
      const m = await Ellenoriz(bongeszo, Generalt(100000), 20000, "lammer", { bajt: 150 });
      const Arany = (mi, a, b, legfeljebb) => {
        const arany = a / Math.max(b, 1e-3);
        console.log(`  ${mi}: ${arany.toFixed(1)}-szerese a 2000 tagunak (legfeljebb ${legfeljebb})`);
        assert.ok(arany <= legfeljebb, `${mi}: ${a} a 2000 tagu ${b} helyett`);
      };
      const novekedes = m.tagDb / alap.tagDb;
      Arany("a lap irasa", m.iras, alap.iras, 5 * novekedes);
      Arany("a lap megnyitasa", m.nyitas, alap.nyitas, 5 * novekedes);
      Arany("a median kepkocka", m.kocka, alap.kocka, 100);
    }
  } finally {
    await bongeszo.close();
  }
  console.log("rendben");
})().catch((h) => {
  console.error(h);
  process.exit(1);
});
