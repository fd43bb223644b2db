#!/usr/bin/env bash
# Writes people.csv and people.sav, item scores as people keep them: an ID, gender, age and
# the date among six items (q4 keyed the other way), a total column (the sum of the six, as a
# spreadsheet's SUM gives it), the codes -9 (refused) and 99 (not asked) in some cells and
# one empty cell. The .sav labels 1 to 5 and the two codes, without declaring them missing.
# Needs python3 and pspp.
set -euo pipefail
cd "$(dirname "$0")"
python3 - <<'PY'
import math, random
rng = random.Random(20261214)
def normal():
    u = 1.0 - rng.random()
    return math.sqrt(-2.0 * math.log(u)) * math.cos(2.0 * math.pi * rng.random())
rows = []
for person in range(1, 31):
    trait = normal()
    items = []
    for j, loading in enumerate((0.7, 0.6, 0.65, 0.55, 0.7, 0.5)):
        latent = loading * trait + math.sqrt(1 - loading * loading) * normal()
        score = 1 + sum(latent > cut for cut in (-1.5, -0.5, 0.5, 1.5))
        items.append(6 - score if j == 3 else score)
    rows.append([person, rng.choice("fm"), rng.randint(11, 16),
                 "2024-03-%02d" % (1 + person % 28), items])
# Codes for missing answers and an empty cell, in six persons.
for person, item, code in ((3, 1, -9), (8, 4, 99), (12, 0, -9), (17, 5, 99), (22, 2, -9)):
    rows[person - 1][4][item] = code
rows[26][4][3] = None
with open("people.csv", "w", newline="") as out:
    out.write("ID,gender,age,date,q1,q2,q3,q4,q5,q6,total\n")
    for person, gender, age, date, items in rows:
        total = sum(v for v in items if v is not None)
        cells = [str(person), gender, str(age), date] + ["" if v is None else str(v) for v in items]
        out.write(",".join(cells + [str(total)]) + "\n")
PY
script=$(mktemp --suffix=.sps)
trap 'rm -f "$script"' EXIT
cat >"$script" <<'SPS'
GET DATA /TYPE=TXT /FILE="people.csv" /ARRANGEMENT=DELIMITED /FIRSTCASE=2 /DELIMITERS=","
  /VARIABLES=ID F4.0 gender A1 age F3.0 date SDATE10 q1 F3.0 q2 F3.0 q3 F3.0 q4 F3.0 q5 F3.0
  q6 F3.0 total F4.0.
VALUE LABELS q1 TO q6 1 'strongly disagree' 5 'strongly agree' -9 'refused' 99 'not asked'.
SAVE OUTFILE="people.sav".
SPS
pspp "$script" >/dev/null
