#!/usr/bin/python3
"""Lists every character that the game's text can show, for cutting down the font.

The game's text tables and remarks live in string literals of src/**/*.cpp and src/**/*.h, so the
set is: printable ASCII, common full-width punctuation, every non-ASCII character inside a string
literal of those files (comments and character literals do not count), and every character of
the extra glyph lists (lines starting with '#' are comments there).

  collect_glyphs.py --src DIR [--extra FILE]... [--output FILE]

Without --output the characters are printed as one line. With it, the file is rewritten only when
the set changed, so the font is cut again only when a text needs a new character.
"""
import argparse
import pathlib
import re
import sys

ASCII_PRINTABLE = "".join(chr(c) for c in range(0x20, 0x7F))
FULL_WIDTH_PUNCTUATION = "，。！？：；“”‘’（）、…—·《》"

# A string literal with an optional encoding prefix; raw strings are matched separately.
RAW_STRING = re.compile(r'(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(')
PLAIN_STRING_PREFIX = re.compile(r'(?:u8|u|U|L)?"')
IDENTIFIER_CHAR = re.compile(r"[A-Za-z0-9_]")
UNIVERSAL_NAME = re.compile(r"\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})")


def is_digit_separator(text, i):
    """True for the quote in 1'000, false for the one that opens 'a' or u8'a'."""
    before = text[i - 1] if i > 0 else " "
    after = text[i + 1:i + 3]
    return before.isalnum() and len(after) == 2 and after[0].isalnum() and after[1] != "'"


def string_literals(text):
    """Yields the contents of every string literal of C++ source text."""
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
        elif c == "'" and not is_digit_separator(text, i):
            i = skip_quoted(text, i + 1, "'")
        elif (i == 0 or not IDENTIFIER_CHAR.match(text[i - 1])) and RAW_STRING.match(text, i):
            match = RAW_STRING.match(text, i)
            closing = ")" + match.group(1) + '"'
            end = text.find(closing, match.end())
            end = n if end < 0 else end
            yield text[match.end():end]
            i = end + len(closing)
        elif (i == 0 or not IDENTIFIER_CHAR.match(text[i - 1])) and PLAIN_STRING_PREFIX.match(text, i):
            start = PLAIN_STRING_PREFIX.match(text, i).end()
            end = skip_quoted(text, start, '"')
            yield UNIVERSAL_NAME.sub(lambda m: chr(int(m.group(1) or m.group(2), 16)), text[start:end - 1])
            i = end
        else:
            i += 1


def skip_quoted(text, i, quote):
    """Returns the index just past the closing quote, honouring backslash escapes."""
    n = len(text)
    while i < n:
        c = text[i]
        if c == "\\":
            i += 2
        elif c == quote or c == "\n":
            return i + 1
        else:
            i += 1
    return n


def source_characters(src_root):
    chars = set()
    for path in sorted(src_root.rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        text = path.read_text(encoding="utf-8")
        for literal in string_literals(text):
            chars.update(ch for ch in literal if ord(ch) > 0x7E)
    return chars


def extra_characters(path):
    chars = set()
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.startswith("#"):
            chars.update(ch for ch in line if not ch.isspace())
    return chars


def collect(src_root, extra_files):
    chars = set(ASCII_PRINTABLE) | set(FULL_WIDTH_PUNCTUATION) | source_characters(src_root)
    for extra in extra_files:
        chars |= extra_characters(extra)
    return "".join(sorted(chars))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", required=True, type=pathlib.Path, help="source folder to scan")
    parser.add_argument("--extra", action="append", default=[], type=pathlib.Path, help="extra glyph list")
    parser.add_argument("--output", type=pathlib.Path, help="file to write the characters to")
    args = parser.parse_args()

    try:
        glyphs = collect(args.src, args.extra)
    except (OSError, UnicodeDecodeError) as error:
        sys.exit(f"collect_glyphs: {error}")
    if args.output is None:
        sys.stdout.write(glyphs + "\n")
        return
    if args.output.exists() and args.output.read_text(encoding="utf-8") == glyphs:
        return
    args.output.parent.mkdir(parents=True, exist_ok=True)
    args.output.write_text(glyphs, encoding="utf-8")


if __name__ == "__main__":
    main()
