* The letters fixture as an SPSS file with string variables (make_keyed.R runs this).
GET DATA /TYPE=TXT /FILE="letters.csv" /ARRANGEMENT=DELIMITED /FIRSTCASE=2 /DELIMITERS=","
  /VARIABLES=id A3 reason.4 A2 reason.16 A2 reason.17 A2 reason.19 A2 letter.7 A2 letter.33 A2.
SAVE OUTFILE="letters.sav".
