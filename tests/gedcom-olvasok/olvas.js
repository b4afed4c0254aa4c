// Reads a GEDCOM file with npm's parse-gedcom and prints what it understood,
// as olvas.pl does: each person as "xref|name|birth date|father|mother".
"use strict";
const fs = require("fs");
const { parse } = require("parse-gedcom");

const fa = parse(fs.readFileSync(process.argv[2], "utf8"));
const azon = (x) => (x || "").replace(/^@|@$/g, "");
const rekordok = new Map();
for (const r of fa.children) {
  if (r.data && r.data.xref_id) rekordok.set(r.data.xref_id, r);
}
const elso = (r, tipus) => (r ? r.children.find((c) => c.type === tipus) : undefined);
const ertek = (r, tipus) => {
  const c = elso(r, tipus);
  return c && c.value !== undefined ? c.value : "";
};
const mutato = (r, tipus) => {
  const c = elso(r, tipus);
  return c === undefined ? undefined : rekordok.get(c.data.pointer);
};
// Every pointer of every record names a record of the file.
for (const r of fa.children) {
  for (const c of r.children) {
    if (c.data && c.data.pointer !== undefined && !rekordok.has(c.data.pointer)) {
      console.log("panasz: " + c.type + " nem letezo rekordra mutat: " + c.data.pointer);
    }
  }
}
for (const r of fa.children) {
  if (r.type !== "INDI") continue;
  const csalad = mutato(r, "FAMC");
  const apa = mutato(csalad, "HUSB");
  const anya = mutato(csalad, "WIFE");
  console.log([azon(r.data.xref_id), ertek(r, "NAME"), ertek(elso(r, "BIRT"), "DATE"),
               apa ? azon(apa.data.xref_id) : "", anya ? azon(anya.data.xref_id) : ""].join("|"));
}
