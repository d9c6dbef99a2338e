#!/usr/bin/env python3
"""Writes a libFuzzer dictionary of the words the seed files use: JSON keys and string values
(for JSON files) or the whitespace-separated words of text files, each once.
Usage: make_dict.py OUT.dict [--words WORD,WORD...] SEED..."""
import json
import sys


def tokens(path):
    text = open(path, "rb").read().decode("utf-8", "replace")
    try:
        doc = json.loads(text)
    except ValueError:
        for word in text.replace("\0", " ").split():
            if not word.startswith("#"):
                yield word
        return
    stack = [doc]
    while stack:
        v = stack.pop()
        if isinstance(v, dict):
            for k, x in v.items():
                yield '"%s"' % k
                stack.append(x)
        elif isinstance(v, list):
            stack.extend(v)
        elif isinstance(v, str) and len(v) < 40:
            yield '"%s"' % v


def quote(token):
    return '"' + "".join(c if 32 <= ord(c) < 127 and c not in '"\\' else "\\x%02x" % (ord(c) & 0xFF)
                         for c in token) + '"'


def main():
    out, rest = sys.argv[1], sys.argv[2:]
    seen = []
    if rest[:1] == ["--words"]:
        seen = [w for w in rest[1].split(",") if w]
        rest = rest[2:]
    for path in rest:
        for t in tokens(path):
            if t not in seen and len(t) <= 64:
                seen.append(t)
    with open(out, "w") as f:
        for t in seen[:2000]:
            f.write(quote(t) + "\n")


if __name__ == "__main__":
    main()
