#!/usr/bin/env python3
"""Generates components/src/datautils/accenttable.inc, the accent-folding table
of DataUtilities::RemoveAccents.

The table folds accented and special Latin letters to Basic Latin letters.
Which characters it holds is fixed (CODE_RANGES below); most of them fold by
their Unicode compatibility decomposition (NFKD) with the combining marks
dropped, the rest by the explicit replacements in OVERRIDES (letters with
strokes, hooks and the like, which have no decomposition).

Run once and commit the output; it is not part of the build:

    python3 scripts/gen-accent-table.py > components/src/datautils/accenttable.inc

The script checks that every replacement is made of Basic Latin letters and
that the table holds 922 characters with 79 distinct replacements (52 single
letters, 27 two-letter texts); it fails loudly otherwise.
"""

import sys
import unicodedata

CODE_RANGES = """
0067 00C0-00CF 00D1-00D6 00D8-00DD 00DF-00EF 00F1-00F3 00F5-00F6 00F8-00FD
00FF-010B 010D-011C 011E 0120 0122 0124-01A1 01A4-01B4 01B6 01C5-01C6
01C8-01C9 01CB-01DE 01E0-01E1 01E4 01E6 01E8-01ED 01F0 01F2-01F4 01F6
01F8-01FB 01FE-021B 021E-0221 0224-0240 0243-024F 0253-025C 025E-025F
0261-026D 026F-0275 0277-028F 0291 029A 029C-02A0 02A3-02A6 02A9-02AC
02AE-02B4 02B6-02B8 02E0-02E3 1D02 1D05 1D07-1D13 1D16-1D22 1D30-1D3C
1D3E-1D42 1D48-1D5B 1D62-1D65 1D6B-1D77 1D79 1D7B-1D82 1D84-1D99 1D9F-1DB1
1DB3-1DBB 1DBD 1E00-1E20 1E22-1E27 1E29-1E79 1E7B-1E9D 1E9F-1EC5 1EC7-1EEF
1EF1-1EFF 2071 207F 2091-2094 2C60-2C6C 2C6E 2C71-2C7F A726-A727 A730-A737
A73E-A74D A750-A758 A75A-A75F A762-A763 A771-A777 A77D A7FB-A7FF
"""

# Replacement text -> characters that fold to it without decomposing.
OVERRIDES = {
    "A": "023A",
    "a": "1D8F 1D90 1E9A 2C65",
    "AA": "A732",
    "aa": "A733",
    "AE": "00C6",
    "ae": "00E6 1D02",
    "AO": "A734",
    "ao": "A735",
    "AU": "A736",
    "au": "A737",
    "B": "0181 0182 0184 0243",
    "b": "0180 0183 0185 0253 1D6C 1D80",
    "C": "0187 023B A73E",
    "c": "0188 023C 0255 A73F",
    "D": "0110 0189 018A 018B",
    "d": "0111 018C 018D 0221 0256 0257 1D05 1D6D 1D81 1D91 1E9F A771",
    "db": "0238",
    "dz": "02A3 02A4 02A5",
    "E": "018E 018F 0190 0246 1D32",
    "e": "01DD 0247 0258 0259 025A 025B 025C 025E 029A 1D07 1D08 1D4A 1D4B "
         "1D4C 1D92 1D93 1D94 1D95 1D9F 2094 2C78 2C7B",
    "F": "0191 A7FB",
    "f": "0192 0278 02A9 1D6E 1D82 2C77 A730",
    "G": "0193 0194 01E4 A77D",
    "g": "0261 0262 0263 0264 02E0 1D77 1D79 1DA2",
    "H": "0126 01F6 2C67 2C75 A726",
    "h": "0127 0195 0265 0266 0267 029C 02AF 02B1 1DA3 2C68 2C76 A727",
    "I": "0196 0197 A7FE",
    "i": "0130 0131 0268 0269 026A 1D09 1D4E 1D7B 1D7C 1D96 1DA4 1DA5 1DA6 1DA7",
    "J": "0248",
    "j": "0237 0249 025F 029D 1D0A 1DA1 1DA8",
    "K": "0198 2C69 A740 A742 A744",
    "k": "0138 0199 029E 1D0B 1D84 2C6A A741 A743 A745",
    "L": "013F 0141 023D 2C60 2C62 A746 A748",
    "l": "0140 0142 019A 019B 0234 026B 026C 026D 029F 1D0C 1D85 1DA9 1DAA "
         "1DAB 2C61 A747 A749 A772",
    "LL": "1EFA",
    "ll": "1EFB",
    "ls": "02AA",
    "lz": "02AB 02AE",
    "M": "019C 2C6E A7FD A7FF",
    "m": "026F 0270 0271 1D0D 1D1F 1D5A 1D6F 1D86 1DAC 1DAD A773",
    "N": "014A 019D 0220 1D3B",
    "n": "0149 014B 019E 0235 0272 0273 0274 1D0E 1D51 1D70 1D87 1DAE 1DAF "
         "1DB0 A774",
    "O": "00D8 0186 019F 01FE A74A A74C",
    "o": "00F8 01FF 0254 0275 0277 1D0F 1D10 1D11 1D12 1D13 1D16 1D17 1D53 "
         "1D54 1D55 1D97 1DB1 2C7A A74B A74D",
    "OE": "0152",
    "oe": "0153",
    "P": "01A4 2C63 A750 A752 A754 A7FC",
    "p": "01A5 1D18 1D71 1D7D 1D88 A751 A753 A755",
    "Q": "024A A756 A758",
    "q": "0239 024B 02A0 A757",
    "R": "01A6 024C 2C64 A75A A75C",
    "r": "024D 0279 027A 027B 027C 027D 027E 027F 0280 0281 02B4 02B6 1D19 "
         "1D1A 1D72 1D73 1D89 2C79 A75B A75D A775 A776",
    "S": "01A7 01A9 2C7E",
    "s": "01A8 01AA 023F 0282 0283 0284 0285 0286 1D74 1D8A 1D8B 1D98 1DB3 "
         "1DB4 1E9C 1E9D A731",
    "SS": "1E68",
    "ss": "00DF",
    "T": "0166 01AC 01AE 023E",
    "t": "0167 01AB 01AD 0236 0287 0288 1D1B 1D75 1DB5 2C66 A777",
    "ts": "02A6",
    "U": "01B1 0244",
    "u": "0289 028A 1D1C 1D1D 1D1E 1D59 1D7E 1D7F 1D99 1DB6 1DB7 1DB8",
    "ue": "1D6B",
    "V": "01B2 0245 1EFC A75E",
    "v": "028B 028C 1D20 1D8C 1DB9 1DBA 1EFD 2C71 2C74 A75F",
    "W": "2C72",
    "w": "028D 02AC 1D21 2C73",
    "x": "1D8D",
    "Y": "01B3 024E 1EFE",
    "y": "01B4 024F 028E 028F 1EFF",
    "Z": "0224 2C6B 2C7F A762",
    "z": "01B6 0225 0240 0291 1D22 1D76 1D8E 1DBD 2C6C A763",
}

EXPECTED_ENTRIES = 922
EXPECTED_OVERRIDES = 390
EXPECTED_DISTINCT = 79
EXPECTED_SINGLE = 52
EXPECTED_DOUBLE = 27


def codes_in_ranges(text):
    for item in text.split():
        if "-" in item:
            lo, hi = (int(x, 16) for x in item.split("-"))
        else:
            lo = hi = int(item, 16)
        yield from range(lo, hi + 1)


def fold_by_decomposition(cp):
    decomposed = unicodedata.normalize("NFKD", chr(cp))
    return "".join(c for c in decomposed if not unicodedata.combining(c))


def fail(message):
    sys.exit("gen-accent-table: " + message)


def main():
    overrides = {}
    for replacement, codes in OVERRIDES.items():
        for code in codes.split():
            cp = int(code, 16)
            if cp in overrides:
                fail("U+%04X is listed twice" % cp)
            overrides[cp] = replacement
    if len(overrides) != EXPECTED_OVERRIDES:
        fail("%d explicit replacements, expected %d" % (len(overrides), EXPECTED_OVERRIDES))

    table = {}
    for cp in codes_in_ranges(CODE_RANGES):
        if cp in table:
            fail("U+%04X is in two ranges" % cp)
        table[cp] = overrides[cp] if cp in overrides else fold_by_decomposition(cp)

    missing = set(overrides) - set(table)
    if missing:
        fail("replacements for characters outside the ranges: " +
             " ".join("U+%04X" % cp for cp in sorted(missing)))
    for cp, replacement in table.items():
        if not replacement or not all(c.isascii() and c.isalpha() for c in replacement):
            fail("U+%04X folds to %r, not Basic Latin letters (Unicode %s)"
                 % (cp, replacement, unicodedata.unidata_version))

    distinct = set(table.values())
    singles = sum(1 for r in distinct if len(r) == 1)
    doubles = sum(1 for r in distinct if len(r) == 2)
    if (len(table), len(distinct), singles, doubles) != (
            EXPECTED_ENTRIES, EXPECTED_DISTINCT, EXPECTED_SINGLE, EXPECTED_DOUBLE):
        fail("table has %d entries, %d distinct replacements (%d single, %d double)"
             % (len(table), len(distinct), singles, doubles))

    out = sys.stdout
    out.write("// Accent-folding table: code point and its Basic Latin replacement.\n")
    out.write("// Generated by scripts/gen-accent-table.py (Unicode %s); do not edit.\n"
              % unicodedata.unidata_version)
    out.write("// %d entries, %d distinct replacements.\n" % (len(table), len(distinct)))
    for cp in sorted(table):
        out.write('{ 0x%04X, "%s" },\n' % (cp, table[cp]))


if __name__ == "__main__":
    main()
