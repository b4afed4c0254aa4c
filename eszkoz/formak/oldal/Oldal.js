// The explorable family page: the tool's layout drawn on a canvas with level of detail, search, selection, the card and a person's hourglass chart.
"use strict";
(() => {
  const adatok = JSON.parse(document.getElementById("csalfa-adatok").textContent);
  const kiemelt = new Set(adatok.kiemelt || []);
  const vaszon = document.getElementById("vaszon");
  const rajz = document.getElementById("rajz");
  const ctx = rajz.getContext("2d");
  const kereses = document.getElementById("kereses");
  const talalatok = document.getElementById("talalatok");
  const adatlap = document.getElementById("adatlap");
  const homokoraGomb = document.getElementById("homokora");
  const terkepGomb = document.getElementById("terkep");
  const nemzedek = document.getElementById("nemzedek");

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

  // The nodes: the members drawn (0 .. P-1, in the data's order), then the
  // families' dots. Coordinates are the layout's units, a node's centre.
  const P = adatok.index.length;
  const F = adatok.csaladok.length;
  const N = P + F;
  const [szelesseg, magassag, dobozSz, dobozM] = adatok.meret;
  const kPont = 8;
  const X = new Float64Array(N);
  const Y = new Float64Array(N);
  for (let k = 0; k < P; ++k) {
    X[k] = adatok.x[k];
    Y[k] = adatok.y[k];
  }
  adatok.csaladok.forEach(([, x, y], c) => {
    X[P + c] = x;
    Y[P + c] = y;
  });
  const Szelesseg = (v) => (v < P ? dobozSz : kPont);
  const Magassag = (v) => (v < P ? dobozM : kPont);
  const Azonosito = (v) => (v < P ? "n" + adatok.index[v] : "c" + adatok.csaladok[v - P][0]);
  const tagSzerint = new Map(adatok.index.map((i, k) => [i, k]));
  const kereso = adatok.index.map((_, k) => adatok.kereso[k] ?? Egyszerusit(adatok.nev[k]));
  const Nev = (k) => adatok.nev[k].trim();
  // A cross-reference sent as 0 is @I<index>@.
  const Azon = (k) => (adatok.azon[k] === 0 ? "@I" + adatok.index[k] + "@" : adatok.azon[k]);
  // The member form, as the tool writes a member: its index, cross-reference,
  // name and life, unless the tool sent its own.
  const Forma = (k) => {
    if (adatok.forma[k] !== undefined) return adatok.forma[k];
    const nev = adatok.nev[k].startsWith(" ") ? adatok.nev[k].slice(1) : adatok.nev[k];
    const reszek = [String(adatok.index[k])];
    if (Azon(k)) reszek.push(Azon(k));
    if (nev) reszek.push(nev);
    if (adatok.elet[k]) reszek.push("(" + adatok.elet[k] + ")");
    return reszek.join(" ");
  };

  // The links, both ways, as offsets into one table each; and each link's
  // bends, top down.
  const E = adatok.elek.length / 2;
  const Szomszedok = (vege) => {
    const eleje = new Int32Array(N + 1);
    for (let e = 0; e < E; ++e) ++eleje[adatok.elek[2 * e + (vege ? 1 : 0)] + 1];
    for (let v = 0; v < N; ++v) eleje[v + 1] += eleje[v];
    const hova = eleje.slice(0, N);
    const szomszed = new Int32Array(E);
    for (let e = 0; e < E; ++e) szomszed[hova[adatok.elek[2 * e + (vege ? 1 : 0)]]++] = adatok.elek[2 * e + (vege ? 0 : 1)];
    return { eleje, szomszed };
  };
  const fel = Szomszedok(true);  // by lower end: the upper ends
  const le = Szomszedok(false);
  const utak = new Map();
  for (let j = 0; j < adatok.utak.length; ) {
    const e = adatok.utak[j];
    const db = adatok.utak[j + 1];
    utak.set(e, adatok.utak.slice(j + 2, j + 2 + 2 * db));
    j += 2 + 2 * db;
  }
  // Each link's box, for drawing only what is in view.
  const elDoboz = new Float64Array(4 * E);
  for (let e = 0; e < E; ++e) {
    const a = adatok.elek[2 * e];
    const b = adatok.elek[2 * e + 1];
    let [x0, x1] = [Math.min(X[a], X[b]), Math.max(X[a], X[b])];
    for (const [i, x] of (utak.get(e) ?? []).entries()) {
      if (i % 2 === 0) [x0, x1] = [Math.min(x0, x), Math.max(x1, x)];
    }
    elDoboz.set([x0, Y[a], x1, Y[b]], 4 * e);
  }

  // Everyone reached from member k along the links, up or down, through
  // the families' dots; k itself not counted. Marks the nodes passed in `jel`.
  const Bejar = (k, irany, jel, ertek) => {
    const { eleje, szomszed } = irany;
    const latott = new Uint8Array(N);
    latott[k] = 1;
    const sor = [k];
    for (let j = 0; j < sor.length; ++j) {
      const v = sor[j];
      for (let t = eleje[v]; t < eleje[v + 1]; ++t) {
        const w = szomszed[t];
        if (!latott[w]) {
          latott[w] = 1;
          sor.push(w);
          if (jel) jel[w] = ertek;
        }
      }
    }
    return sor.slice(1).filter((v) => v < P);
  };
  const Indexek = (ks) => ks.map((k) => adatok.index[k]).sort((a, b) => a - b);
  const Osok = (i) => Indexek(Bejar(tagSzerint.get(i), fel));
  const Utodok = (i) => Indexek(Bejar(tagSzerint.get(i), le));
  // A member's parents and children, over the dots between.
  const Kozvetlen = (k, irany) => {
    const ki = [];
    const { eleje, szomszed } = irany;
    for (let t = eleje[k]; t < eleje[k + 1]; ++t) {
      const w = szomszed[t];
      if (w < P) ki.push(w);
      else for (let u = eleje[w]; u < eleje[w + 1]; ++u) ki.push(szomszed[u]);
    }
    return ki;
  };

  // Marks, by node: 1 ancestor's line, 2 descendant's line, 3 selected; and
  // search matches by member.
  const kOs = 1;
  const kUtod = 2;
  const kKivalasztott = 3;
  const jel = new Uint8Array(N);
  const talalat = new Uint8Array(P);

  // The colours: fill, line, text, by a member's sex and by its mark; each
  // text keeps a contrast of 4.5:1 or more on its fill.
  const szinek = {
    M: ["#dbe8f6", "#3f6a99", "#1d1a14"],
    F: ["#f8dfe8", "#a34d6d", "#1d1a14"],
    U: ["#ececec", "#707070", "#1d1a14"],
    "-": ["#fbf6ec", "#8c7a5b", "#1d1a14"],
    talalat: ["#ffe14d", "#7a5c00", "#1d1a14"],
    os: ["#cfe8d0", "#1e5b28", "#1d1a14"],
    utod: ["#ffe0bd", "#8a4a00", "#1d1a14"],
    kivalasztott: ["#0b3d91", "#04214f", "#ffffff"],
  };
  const Szine = (k) =>
    jel[k] === kKivalasztott
      ? szinek.kivalasztott
      : talalat[k]
        ? szinek.talalat
        : jel[k] === kOs
          ? szinek.os
          : jel[k] === kUtod
            ? szinek.utod
            : szinek[adatok.nem[k]];

  // The view: layout units scaled by s and moved by (tx, ty), in CSS pixels
  // of the canvas.
  const kBetu = 12;  // a name's size in layout units
  const kOlvashato = 9;  // the smallest size in pixels a name is drawn at
  const kDobozok = 10;  // boxes from this width in pixels; below it the map
  const nezet = { s: 1, tx: 0, ty: 0 };
  let egeszS = 1;  // the scale that shows the whole map
  // The vertical scale. A family of many generations is far wider than
  // high, and far out its map would be a thin strip; there the layers are
  // spread to fill the view, and drawn closer together as the view comes in,
  // until the boxes are drawn true.
  const Sy = () => {
    const s = nezet.s;
    const dobozokTol = kDobozok / dobozSz;
    const kitolt = (0.9 * vaszon.clientHeight) / Math.max(magassag, 1);
    if (homokora || s >= dobozokTol || kitolt <= s || egeszS >= dobozokTol) return s;
    const t = Math.min(1, Math.max(0, Math.log(s / egeszS) / Math.log(dobozokTol / egeszS)));
    return Math.max(s, Math.exp((1 - t) * Math.log(kitolt) + t * Math.log(dobozokTol)));
  };
  let homokora = null;  // the chart shown instead of the map: { k, elemek, vonalak, sz, m }

  // The map far out: the density of persons, drawn once into an image of
  // its own and scaled, so a frame costs the same at any size.
  const suruseg = (() => {
    // Its own resolution each way: a family is often far wider than high.
    const ax = Math.min(1, 2048 / Math.max(szelesseg, 1));
    const ay = Math.min(1, 512 / Math.max(magassag, 1));
    const w = Math.max(1, Math.ceil(szelesseg * ax));
    const h = Math.max(1, Math.ceil(magassag * ay));
    const db = new Float32Array(w * h);
    let legtobb = 0;
    for (let k = 0; k < P; ++k) {
      const j = Math.min(h - 1, Math.floor(Y[k] * ay)) * w + Math.min(w - 1, Math.floor(X[k] * ax));
      legtobb = Math.max(legtobb, ++db[j]);
    }
    const vaszon2 = document.createElement("canvas");
    vaszon2.width = w;
    vaszon2.height = h;
    const c2 = vaszon2.getContext("2d");
    const kep = c2.createImageData(w, h);
    for (let j = 0; j < w * h; ++j) {
      if (db[j] === 0) continue;
      kep.data.set([92, 74, 42, Math.round(70 + (185 * Math.log1p(db[j])) / Math.log1p(legtobb))], 4 * j);
    }
    c2.putImageData(kep, 0, 0);
    return vaszon2;
  })();
  // The layers of generations: the heights members stand at.
  const retegek = [...new Set(adatok.y)].sort((a, b) => a - b);

  const kepkockak = [];  // how long each frame took to draw, in ms
  let kepkocka = 0;
  const Alkalmaz = () => {
    if (!kepkocka) kepkocka = requestAnimationFrame(Rajzol);
  };
  const Meretez = () => {
    const arany = window.devicePixelRatio || 1;
    rajz.width = Math.max(1, Math.round(vaszon.clientWidth * arany));
    rajz.height = Math.max(1, Math.round(vaszon.clientHeight * arany));
    Alkalmaz();
  };

  // What the view shows, in layout units, with a margin.
  const Latohatar = () => {
    const sy = Sy();
    return [
      -nezet.tx / nezet.s - 20 / nezet.s,
      -nezet.ty / sy - 20 / sy,
      (vaszon.clientWidth - nezet.tx) / nezet.s + 20 / nezet.s,
      (vaszon.clientHeight - nezet.ty) / sy + 20 / sy,
    ];
  };

  const nevek = new Map();  // a name cut to its box, once measured
  const Cimke = (szoveg, hely) => {
    const kulcs = hely + "\u0000" + szoveg;
    let ki = nevek.get(kulcs);
    if (ki === undefined) {
      ki = szoveg;
      if (ctx.measureText(ki).width > hely) {
        while (ki.length > 1 && ctx.measureText(ki + "\u2026").width > hely) ki = ki.slice(0, -1);
        ki += "\u2026";
      }
      nevek.set(kulcs, ki);
    }
    return ki;
  };

  // Strokes the path built under the view's transform with lines `px`
  // pixels wide, however the view is scaled.
  const Vonalaz = (px) => {
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.lineWidth = px * (rajz.width / Math.max(1, vaszon.clientWidth));
    ctx.stroke();
    ctx.restore();
  };
  // Boxes of members, batched by colour: one path a colour, however many
  // are in view. `dobozok` holds [k, x, y]; names go on where they can be read.
  const Dobozok = (dobozok, szine, nevekkel) => {
    const szerint = new Map();
    for (const d of dobozok) {
      const szin = szine(d[0]);
      if (!szerint.has(szin)) szerint.set(szin, []);
      szerint.get(szin).push(d);
    }
    for (const [szin, lista] of szerint) {
      ctx.fillStyle = szin[0];
      ctx.strokeStyle = szin[1];
      ctx.beginPath();
      for (const [, x, y] of lista) ctx.rect(x - dobozSz / 2, y - dobozM / 2, dobozSz, dobozM);
      ctx.fill();
      Vonalaz(1);
    }
    // The marked ones (a drawing of two persons' kinship): a thick red border.
    if (kiemelt.size > 0) {
      ctx.strokeStyle = "#b3261e";
      ctx.beginPath();
      for (const [k, x, y] of dobozok) {
        if (kiemelt.has(k)) ctx.rect(x - dobozSz / 2, y - dobozM / 2, dobozSz, dobozM);
      }
      Vonalaz(3);
    }
    if (!nevekkel) return;
    ctx.font = kBetu + "px Helvetica, Arial, sans-serif";
    ctx.textAlign = "center";
    ctx.textBaseline = "middle";
    for (const [k, x, y] of dobozok) Szoveg(k, x, y, szine(k));
  };
  const Szoveg = (k, x, y, szin) => {
    ctx.fillStyle = szin[2];
    ctx.fillText(Cimke(Nev(k), dobozSz - 10), x, y - (adatok.elet[k] ? 7 : 0));
    if (adatok.elet[k]) ctx.fillText(Cimke(adatok.elet[k], dobozSz - 10), x, y + 9);
  };

  function Rajzol() {
    kepkocka = 0;
    const kezdet = performance.now();
    const arany = rajz.width / Math.max(1, vaszon.clientWidth);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = "#ffffff";
    ctx.fillRect(0, 0, rajz.width, rajz.height);
    ctx.setTransform(arany * nezet.s, 0, 0, arany * Sy(), arany * nezet.tx, arany * nezet.ty);
    ctx.lineWidth = 1 / nezet.s;
    if (homokora) HomokoraRajzol();
    else TerkepRajzol();
    kepkockak.push(performance.now() - kezdet);
  }

  function TerkepRajzol() {
    const [x0, y0, x1, y1] = Latohatar();
    const dobozok = dobozSz * nezet.s >= kDobozok;
    const Latszik = (v) => X[v] + Szelesseg(v) / 2 >= x0 && X[v] - Szelesseg(v) / 2 <= x1 && Y[v] + Magassag(v) / 2 >= y0 && Y[v] - Magassag(v) / 2 <= y1;
    const Vonal = (e) => {
      const a = adatok.elek[2 * e];
      const b = adatok.elek[2 * e + 1];
      ctx.moveTo(X[a], Y[a] + Magassag(a) / 2);
      const ut = utak.get(e);
      if (ut) for (let i = 0; i < ut.length; i += 2) ctx.lineTo(ut[i], ut[i + 1]);
      ctx.lineTo(X[b], Y[b] - Magassag(b) / 2);
    };
    const ElLatszik = (e) => elDoboz[4 * e + 2] >= x0 && elDoboz[4 * e] <= x1 && elDoboz[4 * e + 3] >= y0 && elDoboz[4 * e + 1] <= y1;
    if (!dobozok) {
      // The map: the generations' layers, the density of persons.
      const koz = retegek.length > 1 ? (retegek[retegek.length - 1] - retegek[0]) / (retegek.length - 1) : 0;
      if (koz * Sy() >= 4) {
        ctx.strokeStyle = "#efe6d4";
        ctx.beginPath();
        for (const y of retegek) {
          if (y < y0 || y > y1) continue;
          ctx.moveTo(Math.max(0, x0), y);
          ctx.lineTo(Math.min(szelesseg, x1), y);
        }
        Vonalaz(1);
      }
      ctx.imageSmoothingEnabled = true;
      ctx.drawImage(suruseg, 0, 0, szelesseg, magassag);
    } else {
      ctx.strokeStyle = "#8c7a5b";
      ctx.beginPath();
      for (let e = 0; e < E; ++e) if (ElLatszik(e)) Vonal(e);
      Vonalaz(1);
    }
    // The lines of the persons marked, at every size.
    ctx.save();
    for (const [ertek, szin] of [[kOs, szinek.os[1]], [kUtod, szinek.utod[1]]]) {
      ctx.strokeStyle = szin;
      ctx.beginPath();
      for (let e = 0; e < E; ++e) {
        const a = adatok.elek[2 * e];
        const b = adatok.elek[2 * e + 1];
        const ja = jel[a] === ertek || jel[a] === kKivalasztott;
        const jb = jel[b] === ertek || jel[b] === kKivalasztott;
        if (ja && jb && (jel[a] === ertek || jel[b] === ertek) && ElLatszik(e)) Vonal(e);
      }
      Vonalaz(dobozok ? 2.5 : 1.5);
    }
    ctx.restore();
    if (dobozok) {
      // Boxes, and the families' dots; names where they can be read.
      const dobozLista = [];
      for (let v = 0; v < N; ++v) {
        if (!Latszik(v)) continue;
        if (v >= P) {
          ctx.fillStyle = jel[v] ? (jel[v] === kOs ? szinek.os[1] : szinek.utod[1]) : "#5b4d36";
          ctx.fillRect(X[v] - kPont / 2, Y[v] - kPont / 2, kPont, kPont);
        } else {
          dobozLista.push([v, X[v], Y[v]]);
        }
      }
      Dobozok(dobozLista, Szine, kBetu * nezet.s >= kOlvashato);
    } else {
      // Far out, every person marked stays in sight, however small.
      const [mx, my] = [Math.max(5 / nezet.s, dobozSz), Math.max(5 / Sy(), dobozM)];
      for (const [szin, kell] of [
        [szinek.utod, (k) => jel[k] === kUtod && !talalat[k]],
        [szinek.os, (k) => jel[k] === kOs && !talalat[k]],
        [szinek.talalat, (k) => talalat[k] && jel[k] !== kKivalasztott],
        [szinek.kivalasztott, (k) => jel[k] === kKivalasztott],
      ]) {
        ctx.fillStyle = szin[0];
        ctx.strokeStyle = szin[1];
        ctx.beginPath();
        for (let k = 0; k < P; ++k) {
          if (kell(k) && X[k] >= x0 && X[k] <= x1 && Y[k] >= y0 && Y[k] <= y1) ctx.rect(X[k] - mx / 2, Y[k] - my / 2, mx, my);
        }
        ctx.fill();
        Vonalaz(1);
      }
    }
  }

  // The hourglass chart of a member: its ancestors above it and its
  // descendants below, `n` generations each, laid out here. A person met
  // twice (cousins who married) is drawn twice.
  const kChartKoz = 16;
  const kChartRetegKoz = 40;
  const HomokoraElrendez = (k, n) => {
    const elemek = [];  // { k, x, y }
    const vonalak = [];  // pairs of elements, upper first
    const Fa = (v, melyseg, irany) => {
      // Leaves take the next slots; a member stands over the middle of its
      // own. Returns the element's place.
      const kovetkezok = melyseg < n ? Kozvetlen(v, irany) : [];
      const gyerekek = kovetkezok.map((w) => Fa(w, melyseg + 1, irany));
      const e = { k: v, x: 0, y: (irany === fel ? -1 : 1) * melyseg * (dobozM + kChartRetegKoz) };
      if (gyerekek.length === 0) {
        e.x = Fa.kovetkezo;
        Fa.kovetkezo += dobozSz + kChartKoz;
      } else {
        e.x = (elemek[gyerekek[0]].x + elemek[gyerekek[gyerekek.length - 1]].x) / 2;
      }
      elemek.push(e);
      const j = elemek.length - 1;
      for (const g of gyerekek) vonalak.push(irany === fel ? [g, j] : [j, g]);
      return j;
    };
    Fa.kovetkezo = 0;
    const fent = Fa(k, 0, fel);
    const felsoDb = elemek.length;
    Fa.kovetkezo = 0;
    const lent = Fa(k, 0, le);
    // Both halves centred on the member; it stands once.
    const dx = elemek[fent].x - elemek[lent].x;
    for (let j = felsoDb; j < elemek.length; ++j) elemek[j].x += dx;
    for (const v of vonalak) for (const i of [0, 1]) if (v[i] === lent) v[i] = fent;
    elemek[lent] = null;
    const latott = elemek.filter((e) => e);
    const x0 = Math.min(...latott.map((e) => e.x)) - dobozSz / 2;
    const y0 = Math.min(...latott.map((e) => e.y)) - dobozM / 2;
    for (const e of latott) {
      e.x -= x0;
      e.y -= y0;
    }
    return {
      k,
      elemek,
      vonalak,
      sz: Math.max(...latott.map((e) => e.x)) + dobozSz / 2,
      m: Math.max(...latott.map((e) => e.y)) + dobozM / 2,
    };
  };

  function HomokoraRajzol() {
    const { elemek, vonalak } = homokora;
    // A chart of many generations holds thousands: only what is in view.
    const [x0, y0, x1, y1] = Latohatar();
    const Latszik = (e) => e.x + dobozSz / 2 >= x0 && e.x - dobozSz / 2 <= x1 && e.y + dobozM / 2 >= y0 && e.y - dobozM / 2 <= y1;
    ctx.strokeStyle = "#8c7a5b";
    ctx.beginPath();
    for (const [a, b] of vonalak) {
      const [ea, eb] = [elemek[a], elemek[b]];
      if (Math.max(ea.x, eb.x) < x0 || Math.min(ea.x, eb.x) > x1 || Math.max(ea.y, eb.y) < y0 || Math.min(ea.y, eb.y) > y1) continue;
      const kozep = (ea.y + eb.y) / 2;
      ctx.moveTo(ea.x, ea.y + dobozM / 2);
      ctx.lineTo(ea.x, kozep);
      ctx.lineTo(eb.x, kozep);
      ctx.lineTo(eb.x, eb.y - dobozM / 2);
    }
    Vonalaz(1);
    const lista = [];
    for (const e of elemek) if (e && Latszik(e)) lista.push([e.k, e.x, e.y]);
    Dobozok(lista, (k) => (k === homokora.k ? szinek.kivalasztott : szinek[adatok.nem[k]]), kBetu * nezet.s >= kOlvashato);
  }

  const Nagyit = (szorzo, x, y) => {
    const s = Math.min(8, Math.max(1e-4, nezet.s * szorzo));
    const sy = Sy();
    nezet.tx = x - ((x - nezet.tx) * s) / nezet.s;
    nezet.s = s;
    nezet.ty = y - ((y - nezet.ty) * Sy()) / sy;
    Alkalmaz();
  };
  const Egesz = () => {
    const w = vaszon.clientWidth;
    const h = vaszon.clientHeight;
    const [sz, m] = homokora ? [homokora.sz, homokora.m] : [szelesseg, magassag];
    nezet.s = Math.min(w / Math.max(sz, 1), h / Math.max(m, 1), 2) * 0.96;
    if (!homokora) egeszS = nezet.s;
    nezet.tx = (w - sz * nezet.s) / 2;
    nezet.ty = (h - m * Sy()) / 2;
    Alkalmaz();
  };
  // Where member k's box is in the layout now: on the map, or its first
  // place in the chart.
  const Helye = (k) => {
    if (!homokora) return { x: X[k], y: Y[k] };
    const e = homokora.elemek.find((e) => e && e.k === k);
    return e ? { x: e.x, y: e.y } : null;
  };
  // Brings member k to the middle, at a size its name can be read.
  const Kozepre = (k) => {
    const h = Helye(k);
    if (!h) return;
    if (kBetu * nezet.s < kOlvashato) nezet.s = 1;
    nezet.tx = vaszon.clientWidth / 2 - h.x * nezet.s;
    nezet.ty = vaszon.clientHeight / 2 - h.y * Sy();
    Alkalmaz();
  };

  // Selection: the person, their ancestors and descendants along the links,
  // the card, and the address that points back at them.
  let kivalasztott = null;
  const Sor = (nev, ertek) => {
    const dt = document.createElement("dt");
    dt.textContent = nev;
    const dd = document.createElement("dd");
    dd.textContent = ertek;
    return [dt, dd];
  };
  // A card's text the tool left for the page to write: the sex, and the
  // name's parts from the name.
  const Szarmaztatott = (cimke, k) => {
    const sz = adatok.szovegek;
    if (cimke === sz.neme) return { M: sz.ferfi, F: sz.no }[adatok.nem[k]] ?? sz.ismeretlen;
    if (cimke !== sz.nev) return "";
    const nev = adatok.nev[k].replace(/^ +| +$/g, "");
    const koz = nev.lastIndexOf(" ");
    return nev.slice(0, koz) + " /" + nev.slice(koz + 1) + "/";
  };
  // The siblings drawn, as the tool's card finds them: the children of
  // either parent and of the family a member comes from. Of a GEDCOM input
  // full siblings come from one family or share both parents, half siblings
  // share one; of a tree file, siblings share the parent.
  let gyermekek = null;
  const Testverei = (k) => {
    if (gyermekek === null) {
      gyermekek = new Map();
      const Hozza = (kulcs, j) => {
        const t = gyermekek.get(kulcs);
        if (t) t.push(j);
        else gyermekek.set(kulcs, [j]);
      };
      for (let j = 0; j < P; ++j) {
        if (adatok.apa[j]) Hozza("p" + adatok.apa[j], j);
        if (adatok.anya[j]) Hozza("p" + adatok.anya[j], j);
        if (adatok.szcs[j] >= 0) Hozza("c" + adatok.szcs[j], j);
      }
    }
    const { apa, anya, szcs } = adatok;
    const Teljes = (a, b) =>
      adatok.gedcom
        ? (szcs[a] >= 0 && szcs[a] === szcs[b]) || (apa[a] && anya[a] && apa[a] === apa[b] && anya[a] === anya[b])
        : apa[a] && apa[a] === apa[b];
    const Fel = (a, b) => adatok.gedcom && ((apa[a] && apa[a] === apa[b]) || (anya[a] && anya[a] === anya[b]));
    const jeloltek = new Set();
    for (const kulcs of ["p" + apa[k], "p" + anya[k], "c" + szcs[k]]) {
      for (const j of gyermekek.get(kulcs) ?? []) if (j !== k) jeloltek.add(j);
    }
    const ki = [];
    for (const j of jeloltek) {
      if (Teljes(k, j)) ki.push([0, adatok.index[j], Forma(j)]);
      else if (Fel(k, j)) ki.push([1, adatok.index[j], Forma(j)]);
    }
    return ki;
  };
  // The card's lines, from the tool's: a letter for the label (upper case
  // before a text, lower case before a member's index) and the value; at
  // "*" the siblings, those drawn found here and those not drawn in the
  // lines after it, full ones first, each by index.
  const Adatlap = (k) => {
    const dl = document.createElement("dl");
    dl.append(...Sor(adatok.szovegek.szemely, Forma(k)));
    if (adatok.kartya[k]) {
      const sorok = adatok.kartya[k].split("\n");
      for (let s = 0; s < sorok.length; ++s) {
        const sor = sorok[s];
        if (sor === "*") {
          const testverek = Testverei(k);
          for (; s + 1 < sorok.length && (sorok[s + 1][0] === "A" || sorok[s + 1][0] === "B"); ++s) {
            const ertek = sorok[s + 1].slice(1);
            testverek.push([sorok[s + 1][0] === "A" ? 0 : 1, parseInt(ertek, 10), ertek]);
          }
          testverek.sort((a, b) => a[0] - b[0] || a[1] - b[1]);
          for (const [fel, , forma] of testverek) dl.append(...Sor(adatok.cimkek[fel], forma));
          continue;
        }
        const kod = sor.charCodeAt(0);
        const tag = kod >= 97;
        const ertek = sor.slice(1);
        const cimke = adatok.cimkek[kod - (tag ? 97 : 65)];
        dl.append(...Sor(cimke, tag ? Forma(tagSzerint.get(Number(ertek))) : ertek || Szarmaztatott(cimke, k)));
      }
    }
    return dl;
  };
  const Kivalaszt = (i, kozepre) => {
    jel.fill(0);
    const k = i === null ? undefined : tagSzerint.get(i);
    kivalasztott = k === undefined ? null : k;
    homokoraGomb.disabled = kivalasztott === null;
    Alkalmaz();
    if (kivalasztott === null) {
      adatlap.hidden = true;
      if (location.hash) history.replaceState(null, "", location.pathname + location.search);
      return;
    }
    Bejar(k, fel, jel, kOs);
    Bejar(k, le, jel, kUtod);
    jel[k] = kKivalasztott;
    adatlap.replaceChildren(Adatlap(k));
    adatlap.hidden = false;
    if (location.hash !== "#n" + i) history.replaceState(null, "", "#n" + i);
    if (kozepre) Kozepre(k);
  };
  const Cimrol = () => {
    const m = /^#n(\d+)$/.exec(location.hash);
    if (m && tagSzerint.has(Number(m[1]))) {
      if (homokora) Terkep();
      Kivalaszt(Number(m[1]), true);
    }
  };

  // The hourglass chart of the member selected, and back to the map.
  const Homokora = (i, n) => {
    if (n !== undefined) nemzedek.value = String(n);
    const k = i === undefined ? kivalasztott : tagSzerint.get(i);
    if (k === null || k === undefined) return;
    const nemz = Math.max(1, Math.min(12, Number(nemzedek.value) || 3));
    homokora = HomokoraElrendez(k, nemz);
    terkepGomb.hidden = false;
    homokoraGomb.hidden = true;
    vaszon.classList.add("homokora");
    Egesz();
  };
  const Terkep = () => {
    if (!homokora) return;
    const k = homokora.k;
    homokora = null;
    terkepGomb.hidden = true;
    homokoraGomb.hidden = false;
    vaszon.classList.remove("homokora");
    Kozepre(k);
  };
  homokoraGomb.addEventListener("click", () => Homokora());
  terkepGomb.addEventListener("click", Terkep);
  nemzedek.addEventListener("input", () => {
    if (homokora) {
      homokora = HomokoraElrendez(homokora.k, Math.max(1, Math.min(12, Number(nemzedek.value) || 3)));
      Egesz();
    }
  });

  // Search: every member whose name holds the text is marked; Enter brings
  // the next one to the middle.
  let talalt = [];
  let kovetkezo = 0;
  const Keres = () => {
    talalat.fill(0);
    const minta = Egyszerusit(kereses.value);
    talalt = [];
    kovetkezo = 0;
    if (minta !== "") {
      for (let k = 0; k < P; ++k) {
        if (kereso[k].includes(minta)) {
          talalat[k] = 1;
          talalt.push(k);
        }
      }
    }
    talalt.sort((a, b) => adatok.index[a] - adatok.index[b]);  // Enter goes through them in index order
    talalatok.textContent = minta === "" ? "" : talalt.length + " " + adatok.szovegek.talalat;
    Alkalmaz();
  };
  kereses.addEventListener("input", Keres);
  kereses.addEventListener("keydown", (e) => {
    if (e.key !== "Enter" || talalt.length === 0) return;
    e.preventDefault();
    if (homokora) Terkep();
    Kozepre(talalt[kovetkezo]);
    kovetkezo = (kovetkezo + 1) % talalt.length;
  });

  // The member under a point of the canvas: its box, or on the map the
  // nearest within a few pixels.
  const Alatta = (px, py) => {
    const x = (px - nezet.tx) / nezet.s;
    const y = (py - nezet.ty) / Sy();
    const Benne = (ex, ey) => Math.abs(ex - x) <= dobozSz / 2 && Math.abs(ey - y) <= dobozM / 2;
    if (homokora) {
      const e = homokora.elemek.find((e) => e && Benne(e.x, e.y));
      return e ? e.k : null;
    }
    let legjobb = null;
    let tav = 36;  // pixels squared
    const sy = Sy();
    for (let k = 0; k < P; ++k) {
      if (Benne(X[k], Y[k])) return k;
      const d = ((X[k] - x) * nezet.s) ** 2 + ((Y[k] - y) * sy) ** 2;
      if (d < tav) [legjobb, tav] = [k, d];
    }
    return legjobb;
  };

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
    if (e.target.closest("#adatlap")) return;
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
    const p = Hely(e);
    const k = Alatta(p.x, p.y);
    Kivalaszt(k === null ? null : adatok.index[k], false);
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
  // The keyboard, on the drawing: arrows pan, + and - zoom, 0 shows the
  // whole, Escape goes back to the map or clears the selection.
  vaszon.addEventListener("keydown", (e) => {
    const lepes = 60;
    const tennivalo = {
      ArrowLeft: () => (nezet.tx += lepes),
      ArrowRight: () => (nezet.tx -= lepes),
      ArrowUp: () => (nezet.ty += lepes),
      ArrowDown: () => (nezet.ty -= lepes),
      "+": () => Kozeprol(1.25),
      "=": () => Kozeprol(1.25),
      "-": () => Kozeprol(0.8),
      0: Egesz,
      Escape: () => (homokora ? Terkep() : Kivalaszt(null, false)),
    }[e.key];
    if (!tennivalo) return;
    e.preventDefault();
    tennivalo();
    Alkalmaz();
  });
  window.addEventListener("hashchange", Cimrol);
  new ResizeObserver(Meretez).observe(vaszon);

  // The page in pixels of the window: where member i's box is now.
  const Doboza = (i) => {
    const k = tagSzerint.get(i);
    const h = k === undefined ? null : Helye(k);
    if (!h) return null;
    const r = rajz.getBoundingClientRect();
    return {
      x: r.left + nezet.tx + (h.x - dobozSz / 2) * nezet.s,
      y: r.top + nezet.ty + (h.y - dobozM / 2) * Sy(),
      szelesseg: dobozSz * nezet.s,
      magassag: dobozM * Sy(),
    };
  };
  const jelek = {
    talalat: (k) => talalat[k] === 1,
    kivalasztott: (k) => jel[k] === kKivalasztott,
    os: (k) => jel[k] === kOs,
    utod: (k) => jel[k] === kUtod,
  };

  Meretez();
  Egesz();
  Cimrol();
  // For the tests and for anyone who scripts the page.
  window.csalfa = {
    Egyszerusit,
    Osok,
    Utodok,
    Kivalaszt,
    Homokora,
    Terkep,
    Nezet: () => ({ ...nezet, sy: Sy() }),
    Tagok: () => [...new Set(homokora ? homokora.elemek.filter((e) => e).map((e) => adatok.index[e.k]) : adatok.index)].sort((a, b) => a - b),
    Jelolt: (fajta) => Indexek([...Array(P).keys()].filter(jelek[fajta])),
    Hely: Doboza,
    Helyek: () => {
      const ki = {};
      for (let v = 0; v < N; ++v) ki[Azonosito(v)] = { x: X[v], y: Y[v], szelesseg: Szelesseg(v), magassag: Magassag(v) };
      return ki;
    },
    Elek: () => Array.from({ length: E }, (_, e) => [Azonosito(adatok.elek[2 * e]), Azonosito(adatok.elek[2 * e + 1])]),
    Szinek: () => structuredClone(szinek),
    Kepkockak: () => [...kepkockak],
  };
  document.documentElement.dataset.kesz = "1";
})();
