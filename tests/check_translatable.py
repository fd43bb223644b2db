#!/usr/bin/env python3
"""Fails when a text that reaches a person is not marked for translation.

Scans the C++ sources of the given folders for string literals that read as words: two words
with a space between them, or one capitalised word. Such a literal must be an argument of a
marking call (tr, translate, the QT_*_NOOP macros, countedText), or be listed in the file of
technical names given with --allow (one literal per line, as written between the quotes; lines
starting with # are comments).
"""

import argparse
import pathlib
import re
import sys

MARKING = {
    "tr", "translate", "QT_TR_NOOP", "QT_TR_N_NOOP", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3",
    "QT_TRANSLATE_N_NOOP", "QT_TRANSLATE_N_NOOP3", "countedText",
}
TWO_WORDS = re.compile(r"[A-Za-z]{2,}[ \u00a0]+[&(]?[A-Za-z]")
# One capitalised word is a label ("Items", "&File"); CamelCase and digits make an object name.
ONE_WORD = re.compile(r"&?[A-Z][a-z]+(…|\.\.\.|:)?")
TAG = re.compile(r"<[^>]*>")


def reads_as_words(body):
    text = TAG.sub(" ", body).strip()
    return bool(TWO_WORDS.search(text) or ONE_WORD.fullmatch(text))


def literals(text):
    """Yields (offset, body) of each ordinary string literal, skipping comments and chars."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            i = text.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            if text[max(0, i - 1)] == "R":
                end = text.find(")" + text[i + 1:text.find("(", i)] + '"', i)
                yield i, text[text.find("(", i) + 1:end]
                i = end + 1
                continue
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            yield i, text[i + 1:j]
            i = j + 1
        else:
            i += 1


def without_comments(text):
    """The text with its comments blanked out, offsets kept."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i) or text.startswith("/*", i):
            end = text.find("\n", i) if text[i + 1] == "/" else text.find("*/", i + 2) + 2
            end = n if end < (1 if text[i + 1] == "/" else 2) else end
            for j in range(i, end):
                if out[j] != "\n":
                    out[j] = " "
            i = end
        elif text[i] in "\"'":
            quote, j = text[i], i + 1
            while j < n and text[j] != quote:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        else:
            i += 1
    return "".join(out)


def enclosing_call(text, offset):
    """The name of the innermost call whose parentheses hold offset, or ''."""
    depth = 0
    i = offset - 1
    while i >= 0:
        c = text[i]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                m = re.search(r"([A-Za-z_][A-Za-z0-9_]*)\s*$", text[:i])
                return m.group(1) if m else ""
            depth -= 1
        elif c in ";{}":
            return ""
        elif c == '"':
            # Skip back over a literal so that its parentheses do not count.
            j = i - 1
            while j >= 0 and not (text[j] == '"' and text[j - 1] != "\\"):
                j -= 1
            i = j
        i -= 1
    return ""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--allow", type=pathlib.Path, required=True)
    parser.add_argument("folders", nargs="+", type=pathlib.Path)
    args = parser.parse_args()
    allowed = {
        line for line in args.allow.read_text(encoding="utf-8").splitlines()
        if line and not line.startswith("#")
    }
    faults = []
    for folder in args.folders:
        for path in sorted(folder.rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            text = path.read_text(encoding="utf-8")
            # Preprocessor lines: includes, pragmas and the like.
            text = re.sub(r"(?m)^\s*#.*$", lambda m: " " * len(m.group(0)), text)
            text = without_comments(text)
            for offset, body in literals(text):
                if not reads_as_words(body):
                    continue
                if body in allowed or enclosing_call(text, offset) in MARKING:
                    continue
                line = text.count("\n", 0, offset) + 1
                faults.append(f"{path}:{line}: \"{body}\" is not marked for translation")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} texts not marked; mark them with tr() or list technical names in "
              f"{args.allow}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
