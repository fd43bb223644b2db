#!/usr/bin/env python3
"""Checks the translations as a translator's tools and a reader would.

For each .ts file: lrelease reports every text finished; no text is left unfinished, vanished
or obsolete; every translation keeps its source's placeholders (%1, %n), its mnemonic (&, or names one of its own),
its numbers (.01, 100000, 60/20: reliabilities keep their form in every language) and the
whitespace at its ends; and the language uses the field's own term for reliability.
"""

import argparse
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

TERMS = {"de": "Reliabilität", "es": "fiabilidad", "fr": "fidélité", "pt_BR": "fidedignidade",
         "zh_CN": "信度"}
PLACEHOLDER = re.compile(r"%L?(?:\d{1,2}|n)")
MNEMONIC = re.compile(r"&(?!&)(?=\w)")
NUMBER = re.compile(r"(?<![\w%])(?:\d*\.\d+|\d+(?:/\d+)?)(?![\w])")
TAG = re.compile(r"<[^>]*>")
# A subscript (lambda 2 written as λ₂) is the same number.
SUBSCRIPTS = {0x2080 + d: f" {d}" for d in range(10)}


def numbers(text):
    # Numbers inside markup (sizes, colours) are not the text's.
    text = TAG.sub(" ", text).translate(SUBSCRIPTS)
    return sorted(NUMBER.findall(PLACEHOLDER.sub(" ", text)))


def ends(text):
    return (text[:len(text) - len(text.lstrip())], text[len(text.rstrip()):])


def check_message(source, translation, where):
    faults = []
    if not translation:
        return [f"{where}: no translation"]
    if sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(translation))):
        faults.append(f"{where}: placeholders differ: {translation!r}")
    # A translation keeps its source's Alt key; it may name one where the source leaves the
    # choice to the menu bar ("文件(&F)").
    mnemonics = len(MNEMONIC.findall(translation))
    if mnemonics > 1 or mnemonics < len(MNEMONIC.findall(source)):
        faults.append(f"{where}: the mnemonic & is lost or doubled: {translation!r}")
    if numbers(source) != numbers(translation):
        faults.append(f"{where}: numbers differ ({numbers(source)} against "
                      f"{numbers(translation)}): {translation!r}")
    if ends(source) != ends(translation):
        faults.append(f"{where}: whitespace at the ends differs: {translation!r}")
    return faults


def check_file(path, lrelease):
    language = path.stem.split("_", 1)[1]
    faults = []
    root = ET.parse(path).getroot()
    if root.get("language") != language:
        faults.append(f"{path}: language is {root.get('language')!r}, not {language!r}")
    everything = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{path.name}: {name}: {source[:60]!r}"
            element = message.find("translation")
            kind = element.get("type") if element is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                faults.append(f"{where}: {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in element.iter("numerusform")]
                if not forms:
                    faults.append(f"{where}: no plural forms")
                for form in forms:
                    faults += check_message(source, form, where)
                    everything.append(form)
            else:
                text = element.text or ""
                faults += check_message(source, text, where)
                everything.append(text)
    term = TERMS.get(language)
    if term and not any(term in text for text in everything):
        faults.append(f"{path}: '{term}' is nowhere: the field's term for reliability")
    # The compiler's own account.
    result = subprocess.run([lrelease, str(path), "-qm", "/dev/null"], capture_output=True,
                            text=True)
    report = result.stdout + result.stderr
    print(f"{path.name}: {report.strip()}")
    match = re.search(r"\((\d+) finished and (\d+) unfinished\)", report)
    untranslated = re.search(r"Ignored (\d+) untranslated", report)
    if result.returncode != 0 or not match or match.group(2) != "0" or untranslated:
        faults.append(f"{path}: lrelease does not report every text finished")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lrelease", default="lrelease")
    parser.add_argument("files", nargs="+", type=pathlib.Path)
    args = parser.parse_args()
    faults = []
    for path in args.files:
        faults += check_file(path, args.lrelease)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
