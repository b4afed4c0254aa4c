// The explorable family page: pan, zoom, search and the line of the person selected, over Graphviz's drawing.
"use strict";
(() => {
  const adatok = JSON.parse(document.getElementById("csalfa-adatok").textContent);
  const vaszon = document.getElementById("vaszon");
  const svg = vaszon.querySelector("svg");
  const kereses = document.getElementById("kereses");
  const talalatok = document.getElementById("talalatok");
  const adatlap = document.getElementById("adatlap");

  // Search text folded as the tool's keres folds it: ASCII letters to lower
  // case, every letter of the Latin blocks to its base letters, by the
  // tool's own table.
  const Egyszerusit = (s) => {
    let ki = "";
    for (const c of s) {
      if (c >= "A" && c <= "Z") ki += c.toLowerCase();
      else ki += adatok.alapbetuk[c.codePointAt(0)] ?? c;
    }
    return ki;
  };

  // The members drawn, by index, with their nodes and the links drawn.
  const tagok = new Map();
  // kereso is the text keres looks in, folded by the tool itself.
  // kartya is a GEDCOM person's card, lines of "<cimke>: <ertek>".
  for (const [index, azon, nev, ev, kereso, kartya] of adatok.tagok) {
    tagok.set(index, { index, azon, nev, ev, kereso, kartya, szulok: [], gyerekek: [], csucs: null });
  }
  for (const [szulo, gyerek] of adatok.elek) {
    tagok.get(gyerek).szulok.push(szulo);
    tagok.get(szulo).gyerekek.push(gyerek);
  }
  const csucsTag = new Map();
  for (const csucs of svg.querySelectorAll("g.node")) {
    const cim = csucs.querySelector("title");
    // Members are n<i>; a family's own node (c<k>) is no member.
    const tag = cim && cim.textContent.startsWith("n") && tagok.get(Number(cim.textContent.slice(1)));
    if (tag) {
      tag.csucs = csucs;
      csucsTag.set(csucs, tag);
    }
  }

  // Everyone reached from `i` along the drawn links, up (szulok) or down
  // (gyerekek), `i` itself not counted.
  const Bejar = (i, irany) => {
    const latott = new Set([i]);
    const sor = [i];
    for (let k = 0; k < sor.length; ++k) {
      for (const j of tagok.get(sor[k])[irany]) {
        if (!latott.has(j)) {
          latott.add(j);
          sor.push(j);
        }
      }
    }
    latott.delete(i);
    return [...latott].sort((a, b) => a - b);
  };
  const Osok = (i) => Bejar(i, "szulok");
  const Utodok = (i) => Bejar(i, "gyerekek");

  // The view: the drawing scaled by `s` and moved by (tx, ty), in pixels of
  // the canvas. Names are drawn only where they come out legible.
  const kBetu = 10;  // the labels' size in the drawing
  const kOlvashato = 9;  // the smallest size a name is drawn at
  const nezet = { s: 1, tx: 0, ty: 0 };
  const szelesseg = svg.viewBox.baseVal.width;
  const magassag = svg.viewBox.baseVal.height;
  svg.setAttribute("width", szelesseg);
  svg.setAttribute("height", magassag);
  let kepkocka = 0;
  const Alkalmaz = () => {
    if (kepkocka) return;
    kepkocka = requestAnimationFrame(() => {
      kepkocka = 0;
      svg.style.transform = `translate(${nezet.tx}px, ${nezet.ty}px) scale(${nezet.s})`;
      vaszon.classList.toggle("apro", nezet.s * kBetu < kOlvashato);
    });
  };
  const Nagyit = (szorzo, x, y) => {
    const s = Math.min(8, Math.max(0.005, nezet.s * szorzo));
    nezet.tx = x - ((x - nezet.tx) * s) / nezet.s;
    nezet.ty = y - ((y - nezet.ty) * s) / nezet.s;
    nezet.s = s;
    Alkalmaz();
  };
  const Egesz = () => {
    const w = vaszon.clientWidth;
    const h = vaszon.clientHeight;
    nezet.s = Math.min(w / szelesseg, h / magassag, 2) * 0.96;
    nezet.tx = (w - szelesseg * nezet.s) / 2;
    nezet.ty = (h - magassag * nezet.s) / 2;
    Alkalmaz();
  };
  // Brings member `tag` to the middle, at a size its name can be read.
  const Kozepre = (tag) => {
    const w = vaszon.clientWidth;
    const h = vaszon.clientHeight;
    if (nezet.s * kBetu < kOlvashato) Nagyit(1.2 / nezet.s, w / 2, h / 2);
    const doboz = tag.csucs.getBBox();
    const graf = svg.querySelector("g.graph").transform.baseVal.consolidate();
    const m = graf ? graf.matrix : new DOMMatrix();
    const x = m.a * (doboz.x + doboz.width / 2) + m.c * (doboz.y + doboz.height / 2) + m.e;
    const y = m.b * (doboz.x + doboz.width / 2) + m.d * (doboz.y + doboz.height / 2) + m.f;
    nezet.tx = w / 2 - x * nezet.s;
    nezet.ty = h / 2 - y * nezet.s;
    Alkalmaz();
  };

  // Selection: the person, their ancestors and descendants along the drawn
  // links, the card, and the address that points back at them.
  let kivalasztott = null;
  const Torol = (osztaly) => {
    for (const csucs of svg.querySelectorAll("g.node." + osztaly)) csucs.classList.remove(osztaly);
  };
  const Sor = (nev, ertek) => {
    const dt = document.createElement("dt");
    dt.textContent = nev;
    const dd = document.createElement("dd");
    dd.textContent = ertek;
    return [dt, dd];
  };
  const Kivalaszt = (i, kozepre) => {
    for (const osztaly of ["kivalasztott", "os", "utod"]) Torol(osztaly);
    const tag = i === null ? undefined : tagok.get(i);
    kivalasztott = tag && tag.csucs ? tag : null;
    if (!kivalasztott) {
      adatlap.hidden = true;
      if (location.hash) history.replaceState(null, "", location.pathname + location.search);
      return;
    }
    kivalasztott.csucs.classList.add("kivalasztott");
    for (const j of Osok(i)) tagok.get(j).csucs.classList.add("os");
    for (const j of Utodok(i)) tagok.get(j).csucs.classList.add("utod");
    const dl = document.createElement("dl");
    if (kivalasztott.kartya) {
      for (const sor of kivalasztott.kartya.split("\n")) {
        const k = sor.indexOf(": ");
        if (k > 0) dl.append(...Sor(sor.slice(0, k), sor.slice(k + 2)));
      }
    } else {
      dl.append(...Sor("Index", String(i)));
      dl.append(...Sor("Nev", kivalasztott.nev));
      if (kivalasztott.ev !== null) dl.append(...Sor("Szuletesi ev", String(kivalasztott.ev)));
    }
    adatlap.replaceChildren(dl);
    adatlap.hidden = false;
    if (location.hash !== "#n" + i) history.replaceState(null, "", "#n" + i);
    if (kozepre) Kozepre(kivalasztott);
  };
  const Cimrol = () => {
    const m = /^#n(\d+)$/.exec(location.hash);
    if (m) Kivalaszt(Number(m[1]), true);
  };

  // Search: every member whose name holds the text gets `talalat`; Enter
  // brings the next one to the middle.
  let talalt = [];
  let kovetkezo = 0;
  const Keres = () => {
    Torol("talalat");
    const minta = Egyszerusit(kereses.value);
    talalt = [];
    kovetkezo = 0;
    if (minta !== "") {
      for (const tag of tagok.values()) {
        if (tag.csucs && tag.kereso.includes(minta)) {
          tag.csucs.classList.add("talalat");
          talalt.push(tag);
        }
      }
    }
    talalt.sort((a, b) => a.index - b.index);  // Enter goes through them in index order
    talalatok.textContent = minta === "" ? "" : talalt.length + " talalat";
  };
  kereses.addEventListener("input", Keres);
  kereses.addEventListener("keydown", (e) => {
    if (e.key !== "Enter" || talalt.length === 0) return;
    e.preventDefault();
    Kozepre(talalt[kovetkezo]);
    kovetkezo = (kovetkezo + 1) % talalt.length;
  });

  // Dragging pans, the wheel zooms around the pointer, two fingers pinch; a
  // press that does not move is a click: on a person it selects, elsewhere it
  // clears.
  const mutatok = new Map();  // pointer id: where it is now and where it went down
  let huzott = false;
  let csipes = null;  // the distance of two fingers
  const Hely = (e) => {
    const r = vaszon.getBoundingClientRect();
    return { x: e.clientX - r.left, y: e.clientY - r.top };
  };
  vaszon.addEventListener("pointerdown", (e) => {
    // Captured, a drag goes on outside the canvas; a pointer the browser does
    // not track (one a script made) cannot be, and needs not be.
    try {
      vaszon.setPointerCapture(e.pointerId);
    } catch {}
    const p = Hely(e);
    mutatok.set(e.pointerId, { most: p, kezdet: p });
    huzott = mutatok.size > 1;
    if (mutatok.size === 2) {
      const [a, b] = [...mutatok.values()];
      csipes = Math.hypot(a.most.x - b.most.x, a.most.y - b.most.y);
    }
    vaszon.classList.add("huzas");
  });
  vaszon.addEventListener("pointermove", (e) => {
    const m = mutatok.get(e.pointerId);
    if (!m) return;
    const elozo = m.most;
    m.most = Hely(e);
    if (mutatok.size === 1) {
      huzott = huzott || Math.hypot(m.most.x - m.kezdet.x, m.most.y - m.kezdet.y) > 4;
      nezet.tx += m.most.x - elozo.x;
      nezet.ty += m.most.y - elozo.y;
      Alkalmaz();
    } else if (mutatok.size === 2 && csipes) {
      const [a, b] = [...mutatok.values()];
      const tav = Math.hypot(a.most.x - b.most.x, a.most.y - b.most.y);
      Nagyit(tav / csipes, (a.most.x + b.most.x) / 2, (a.most.y + b.most.y) / 2);
      csipes = tav;
    }
  });
  const Felenged = (e) => {
    if (!mutatok.has(e.pointerId)) return;
    mutatok.delete(e.pointerId);
    if (mutatok.size < 2) csipes = null;
    if (mutatok.size > 0) return;
    vaszon.classList.remove("huzas");
    if (huzott || e.type !== "pointerup") return;
    const csucs = document.elementFromPoint(e.clientX, e.clientY)?.closest("g.node");
    const tag = csucs && csucsTag.get(csucs);
    Kivalaszt(tag ? tag.index : null, false);
  };
  vaszon.addEventListener("pointerup", Felenged);
  vaszon.addEventListener("pointercancel", Felenged);
  vaszon.addEventListener(
    "wheel",
    (e) => {
      e.preventDefault();
      const p = Hely(e);
      Nagyit(Math.exp(-e.deltaY * (e.deltaMode === 1 ? 0.05 : 0.0015)), p.x, p.y);
    },
    { passive: false },
  );
  const Kozeprol = (szorzo) => Nagyit(szorzo, vaszon.clientWidth / 2, vaszon.clientHeight / 2);
  document.getElementById("nagyit").addEventListener("click", () => Kozeprol(1.25));
  document.getElementById("kicsinyit").addEventListener("click", () => Kozeprol(0.8));
  document.getElementById("egesz").addEventListener("click", Egesz);
  window.addEventListener("hashchange", Cimrol);

  Egesz();
  Cimrol();
  // For the tests and for anyone who scripts the page.
  window.csalfa = { Egyszerusit, Osok, Utodok, Kivalaszt, Nezet: () => ({ ...nezet }) };
  document.documentElement.dataset.kesz = "1";
})();
