#!/usr/bin/env python3
"""Generates src/syntax/unicode_tables.cpp, the Unicode property tables of the
lexer and of the text utilities, from the Unicode Character Database.

To regenerate (Debian: `apt-get install unicode-data`, which installs the
database under /usr/share/unicode):

    python3 tools/gen_unicode.py [--ucd /usr/share/unicode] [--out src/syntax/unicode_tables.cpp]

The database version is pinned below; the script refuses files of any other
version, so that the committed tables change only on purpose. To move to a new
version, change UNICODE_VERSION, regenerate and commit both files.

Tables:
  XID_Start, XID_Continue, Uppercase, Grapheme_Extend  DerivedCoreProperties.txt
  Pattern_White_Space                                   PropList.txt
  printable                                             UnicodeData.txt: every
      character but those of the general categories Cc, Cf, Cs, Co, Cn, Zl, Zp
      and Zs, except that the space U+0020 is printable.
Each table is a sorted list of disjoint, non-adjacent inclusive ranges.
"""

import argparse
import os
import re
import sys

UNICODE_VERSION = "15.0.0"
MAX_CODE_POINT = 0x10FFFF
NOT_PRINTABLE = {"Cc", "Cf", "Cs", "Co", "Cn", "Zl", "Zp", "Zs"}
RANGES_PER_LINE = 6


def fail(message):
    sys.exit("gen_unicode.py: " + message)


def read_lines(ucd, name):
    path = os.path.join(ucd, name)
    try:
        with open(path, encoding="utf-8") as f:
            return f.read().splitlines()
    except OSError as e:
        fail("cannot read %s: %s" % (path, e))


def check_header_version(lines, name):
    # The first line names the file with its version: "# PropList-15.0.0.txt".
    stem = name[: -len(".txt")]
    match = re.match(r"#\s*%s-(\d+\.\d+\.\d+)\.txt" % re.escape(stem), lines[0] if lines else "")
    if not match:
        fail("%s: no version in its first line" % name)
    if match.group(1) != UNICODE_VERSION:
        fail("%s is version %s, expected %s" % (name, match.group(1), UNICODE_VERSION))


def check_readme_version(ucd):
    # UnicodeData.txt carries no version of its own; the ReadMe of the same
    # directory does.
    text = "\n".join(read_lines(ucd, "ReadMe.txt"))
    if "Version %s of the Unicode Standard" % UNICODE_VERSION not in text:
        fail("ReadMe.txt does not describe version %s" % UNICODE_VERSION)


def parse_code_points(field):
    if ".." in field:
        first, last = field.split("..")
        return int(first, 16), int(last, 16)
    cp = int(field, 16)
    return cp, cp


def property_sets(ucd, name, wanted):
    lines = read_lines(ucd, name)
    check_header_version(lines, name)
    sets = {prop: set() for prop in wanted}
    for line in lines:
        data = line.split("#", 1)[0].strip()
        if not data:
            continue
        fields = [f.strip() for f in data.split(";")]
        if fields[1] in sets:
            first, last = parse_code_points(fields[0])
            sets[fields[1]].update(range(first, last + 1))
    for prop, cps in sets.items():
        if not cps:
            fail("%s: no entries for %s" % (name, prop))
    return sets


def general_categories(ucd):
    """The general category of every code point; unlisted ones are Cn."""
    check_readme_version(ucd)
    categories = ["Cn"] * (MAX_CODE_POINT + 1)
    range_first = None
    for line in read_lines(ucd, "UnicodeData.txt"):
        if not line:
            continue
        fields = line.split(";")
        cp, name, category = int(fields[0], 16), fields[1], fields[2]
        if name.endswith(", First>"):
            range_first = cp
            continue
        if name.endswith(", Last>"):
            if range_first is None:
                fail("UnicodeData.txt: range end without start at %04X" % cp)
            for c in range(range_first, cp + 1):
                categories[c] = category
            range_first = None
            continue
        categories[cp] = category
    return categories


def printable_set(ucd):
    categories = general_categories(ucd)
    cps = {cp for cp, cat in enumerate(categories) if cat not in NOT_PRINTABLE}
    cps.add(0x20)
    return cps


def to_ranges(cps):
    ranges = []
    for cp in sorted(cps):
        if ranges and ranges[-1][1] + 1 == cp:
            ranges[-1][1] = cp
        else:
            ranges.append([cp, cp])
    return ranges


def emit_table(name, ranges):
    out = ["constexpr Range %s_data[] = {" % name]
    for i in range(0, len(ranges), RANGES_PER_LINE):
        row = ranges[i : i + RANGES_PER_LINE]
        out.append("    " + " ".join("{0x%04X, 0x%04X}," % (a, b) for a, b in row))
    out.append("};")
    return out


def generate(ucd):
    core = property_sets(
        ucd, "DerivedCoreProperties.txt", ["XID_Start", "XID_Continue", "Uppercase", "Grapheme_Extend"]
    )
    props = property_sets(ucd, "PropList.txt", ["Pattern_White_Space"])
    tables = [
        ("xid_start", core["XID_Start"]),
        ("xid_continue", core["XID_Continue"]),
        ("uppercase", core["Uppercase"]),
        ("grapheme_extend", core["Grapheme_Extend"]),
        ("pattern_white_space", props["Pattern_White_Space"]),
        ("printable", printable_set(ucd)),
    ]
    out = [
        "// Generated by tools/gen_unicode.py from the Unicode Character Database",
        "// %s. Do not edit; regenerate with that script." % UNICODE_VERSION,
        "#include \"syntax/unicode.hpp\"",
        "",
        "namespace syntax::unicode::tables {",
        "",
        "namespace {",
    ]
    for name, cps in tables:
        out.append("")
        out.extend(emit_table(name, to_ranges(cps)))
    out += ["", "}  // namespace", ""]
    for name, _ in tables:
        out.append("constinit const std::span<const Range> %s{%s_data};" % (name, name))
    out += ["", "}  // namespace syntax::unicode::tables", ""]
    return "\n".join(out)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ucd", default="/usr/share/unicode", help="directory of the database files")
    parser.add_argument("--out", default=os.path.join(root, "src", "syntax", "unicode_tables.cpp"))
    args = parser.parse_args()
    text = generate(args.ucd)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
