#!/usr/bin/env bash
# Remakes the item-score fixtures from scores.csv with the programs people use: the
# semicolon and tab-separated texts, PSPP's .sav (with a user-missing code and value labels)
# LibreOffice's .xlsx, Gnumeric's .ods, and Gnumeric's .xlsx, whose text liborcus passes
# over (the readers find it themselves). Needs pspp, soffice (libreoffice-calc), ssconvert
# (gnumeric) and R with haven.
set -euo pipefail
cd "$(dirname "$0")"

# Semicolons between cells and a comma as the decimal point, as a German spreadsheet saves.
sed -e 's/,/;/g' -e 's/\([0-9]\)\.\([0-9]\)/\1,\2/g' scores.csv >scores-semicolon.csv
tr ',' '\t' <scores.csv >scores.tsv

# The empty q3 of the second person becomes the user-missing code 9; the others stay
# system-missing. The labels run from 1 to 5, with 9 labelled but missing.
script=$(mktemp --suffix=.sps)
trap 'rm -f "$script"' EXIT
cat >"$script" <<'SPS'
GET DATA /TYPE=TXT /FILE="scores.csv" /ARRANGEMENT=DELIMITED /FIRSTCASE=2 /DELIMITERS=","
  /VARIABLES=id A3 q1 F4.1 q2 F4.1 q3 F4.1 q4 F4.1 q5 F4.1.
IF ($CASENUM = 2) q3 = 9.
MISSING VALUES q1 TO q5 (9).
VALUE LABELS q1 TO q5 1 'never' 5 'always' 9 'no answer'.
SAVE OUTFILE="scores.sav".
SPS
pspp "$script" >/dev/null

out=$(mktemp -d)
trap 'rm -f "$script"; rm -rf "$out"' EXIT
soffice --headless -env:UserInstallation=file://"$out"/profile --convert-to xlsx --outdir "$out" \
    scores.csv >/dev/null
mv "$out"/scores.xlsx scores.xlsx
ssconvert --export-type=Gnumeric_Excel:xlsx2 scores.csv scores-gnumeric.xlsx 2>/dev/null
ssconvert --export-type=Gnumeric_OpenCalc:odf scores.csv scores.ods 2>/dev/null

# Spreadsheets that stop being read early: 3,000 persons (over 2 MB of sheet) with a text
# cell among the scores of person 2,000.
python3 - >"$out"/long-text.csv <<'PY'
import random
rng = random.Random(7)
print("q1,q2,q3,q4")
for person in range(1, 3001):
    row = [str(rng.randint(1, 5)) for _ in range(4)]
    if person == 2000:
        row[2] = "x"
    print(",".join(row))
PY
ssconvert --export-type=Gnumeric_OpenCalc:odf "$out"/long-text.csv long-text.ods 2>/dev/null

# A total column of formulas (=SUM), as LibreOffice and Gnumeric save it; and formulas whose
# result is an error (=1/0).
cat >"$out"/sum.csv <<'CSV'
id,q1,q2,q3,total
p1,4,3,5,=SUM(B2:D2)
p2,3,3,2,=SUM(B3:D3)
p3,5,4,4,=SUM(B4:D4)
p4,2,1,2,=SUM(B5:D5)
p5,4,4,5,=SUM(B6:D6)
CSV
cat >"$out"/errors.csv <<'CSV'
q1,q2,q3
4,3,5
3,=1/0,2
5,4,=NA()
CSV
for format in xlsx ods; do
    for name in sum errors; do
        soffice --headless -env:UserInstallation=file://"$out"/profile --convert-to $format \
            --outdir "$out" "$out"/$name.csv >/dev/null 2>&1
        mv "$out"/$name.$format $name-libreoffice.$format
    done
done
ssconvert --export-type=Gnumeric_OpenCalc:odf "$out"/sum.csv sum-gnumeric.ods 2>/dev/null
ssconvert --export-type=Gnumeric_Excel:xlsx2 "$out"/sum.csv sum-gnumeric.xlsx 2>/dev/null

# A title spread over cells above the names, as people write one, saved by LibreOffice.
cat >"$out"/title-cells.csv <<'CSV'
Reading survey 2023,,,
Class 7b,answers as,the pupils,gave them
,,,
ID,q1,q2,q3
P1,4,3,5
P2,3,3,2
P3,5,4,4
P4,2,1,2
CSV
soffice --headless -env:UserInstallation=file://"$out"/profile --convert-to xlsx \
    --outdir "$out" "$out"/title-cells.csv >/dev/null 2>&1
mv "$out"/title-cells.xlsx title-cells.xlsx

# Written by make_sheets.py, then saved by LibreOffice as .xlsx.
python3 make_sheets.py
for name in second-sheet title-row two-sheets; do
    soffice --headless -env:UserInstallation=file://"$out"/profile --convert-to xlsx \
        --outdir "$out" $name.ods >/dev/null 2>&1
    mv "$out"/$name.xlsx $name.xlsx
done

# The other statistics files, from the same scores: Stata, SAS transport and SAS data through
# R's haven; compressed SPSS (.zsav) and SPSS portable (.por) through PSPP, with the .sav's
# missing code and labels; Excel 97-2003 (.xls) through Gnumeric.
Rscript -e 'd <- read.csv("scores.csv"); haven::write_dta(d, "scores.dta");
    haven::write_xpt(d, "scores.xpt"); suppressWarnings(haven::write_sas(d, "scores.sas7bdat"))' \
    >/dev/null 2>&1
cat >"$script" <<'SPS'
GET FILE="scores.sav".
SAVE OUTFILE="scores.zsav" /ZCOMPRESSED.
EXPORT OUTFILE="scores.por".
SPS
pspp "$script" >/dev/null
ssconvert --export-type=Gnumeric_Excel:excel_biff8 scores.csv scores.xls 2>/dev/null
for name in second-sheet title-row two-sheets; do
    ssconvert --export-type=Gnumeric_Excel:excel_biff8 $name.ods $name.xls 2>/dev/null
done
