#!/usr/bin/env python3
"""Every answering command's --json document against the schema doc/json.md gives.

JsonSema.py CSALFA DATA JSON_MD MUNKA: CSALFA the tool, DATA the sample
family's folder, JSON_MD the document, MUNKA a folder for what the writing
commands write. Skipped ("kihagyva: ...") without Python's jsonschema, but
never under CI.
"""
import json
import os
import re
import subprocess
import sys

csalfa, adat, leiras, munka = sys.argv[1:5]
try:
    import jsonschema
except ImportError:
    if "CI" in os.environ:
        sys.exit("hiba: nincs jsonschema (python3-jsonschema), pedig CI alatt kotelezo")
    print("kihagyva: nincs jsonschema (Debian: python3-jsonschema)")
    sys.exit(0)

sema = json.loads(re.search(r"```json\n(.*?)```", open(leiras, encoding="utf-8").read(), re.S).group(1))
os.makedirs(munka, exist_ok=True)
ged = os.path.join(adat, "csalad.ged")
fa = os.path.join(munka, "fa.csfa")
nevfa = os.path.join(munka, "nevfa.csfa")
with open(fa, "w", encoding="utf-8") as f:
    f.write("4 3\n1900 Os Adam\n1925 Kis Eva\n0 Nev\n1950 Unoka\n2 1\n3 1\n4 2\n")
with open(nevfa, "w", encoding="utf-8") as f:
    f.write("2 1\nAnna\nBela\n2 1\n")
parancsok = [
    ["adatok", ged], ["adatok", fa], ["lista", ged], ["lista", fa], ["lista", "--nevfa", nevfa], ["keres", "--nevfa", nevfa, "a"],
    ["osok", ged, "7"], ["utodok", fa, "1"], ["keres", ged, "kovacs"], ["kozos", ged, "12", "16"],
    ["kozos", ged, "1", "18"], ["rokon", ged, "9", "7"], ["rokon", ged, "15", "18"], ["rokon", ged, "5", "15"], ["adatlap", ged, "7"], ["adatlap", ged, "15"], ["adatlap", fa, "2"],
    ["gedcom", ged, os.path.join(munka, "ki.csfa")], ["gedcomba", ged, os.path.join(munka, "ki.ged")],
    ["kivonat", "--osok", "7", ged, os.path.join(munka, "k.ged")],
]
for p in parancsok:
    futas = subprocess.run([csalfa, p[0], "--json"] + p[1:], capture_output=True, text=True, check=True)
    try:
        jsonschema.validate(json.loads(futas.stdout), sema)
    except jsonschema.ValidationError as hiba:
        sys.exit(f"{' '.join(p)}: {hiba.message}")
print("rendben")
