"""Writes the GBK table of the web build: a C++ header with the character of
every two-byte GBK code, lead byte 0x81-0xFE, trail byte 0x40-0xFE but 0x7F.

The characters come from Python's own GBK codec. The codes it leaves out are
GBK's user-defined areas, which the converters of Linux and Windows map to
the private use area in a fixed order: 0xAAA1-0xAFFE from U+E000,
0xF8A1-0xFEFE from U+E234, 0xA140-0xA7A0 from U+E4C6, then every code still
without a character, in code order, from U+E766. tests/test_gbk_table.cpp
checks the table against the Linux converter over every code.

    python3 gbk_table.py OUTPUT.h
"""
import sys

TRAILS = [t for t in range(0x40, 0xFF) if t != 0x7F]


def table():
    chars = {}
    for lead in range(0x81, 0xFF):
        for trail in TRAILS:
            try:
                chars[lead << 8 | trail] = ord(bytes([lead, trail]).decode("gbk"))
            except UnicodeDecodeError:
                pass

    def in_order(codes, first):
        for offset, code in enumerate(codes):
            assert code not in chars, hex(code)
            chars[code] = first + offset

    in_order([lead << 8 | t for lead in range(0xAA, 0xB0) for t in range(0xA1, 0xFF)], 0xE000)
    in_order([lead << 8 | t for lead in range(0xF8, 0xFF) for t in range(0xA1, 0xFF)], 0xE234)
    in_order([lead << 8 | t for lead in range(0xA1, 0xA8) for t in range(0x40, 0xA1) if t != 0x7F], 0xE4C6)
    in_order([lead << 8 | t for lead in range(0x81, 0xFF) for t in TRAILS if lead << 8 | t not in chars], 0xE766)
    assert len(set(chars.values())) == len(chars) == 126 * len(TRAILS)
    return chars


def main(output):
    chars = table()
    lines = [
        "// Written by services/gbk_table.py at build time; not to be edited.",
        "#pragma once",
        "",
        "// The character of each two-byte GBK code: row lead - 0x81, column the",
        "// trail's place among 0x40-0x7E, 0x80-0xFE.",
        "inline constexpr char16_t gbkTwoByteTable[126][190] = {",
    ]
    for lead in range(0x81, 0xFF):
        row = [f"0x{chars[lead << 8 | t]:04X}" for t in TRAILS]
        lines.append("    {" + ",".join(row) + "},")
    lines.append("};")
    with open(output, "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
