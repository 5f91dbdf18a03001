#include "services/gbk_by_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "gbk_table.h"

namespace {

constexpr char16_t euroSign = 0x20AC;
constexpr char16_t lastSingleByteChar = 0xF8F5;
constexpr char16_t replacementChar = 0xFFFD;

// The trail byte's column in the table, or -1 where it cannot follow a lead.
int TrailColumn(unsigned char byte)
{
    if (byte >= 0x40 && byte <= 0x7E)
        return byte - 0x40;
    if (byte >= 0x80 && byte <= 0xFE)
        return byte - 0x41;
    return -1;
}

// Characters Unicode lets a converter leave out (default ignorable, such as
// the soft hyphen and the zero-width space) that GBK lacks: dropped, not "?".
bool IsIgnorable(char16_t c)
{
    constexpr std::array<std::pair<char16_t, char16_t>, 14> ignorable{{
        {0x00AD, 0x00AD},
        {0x034F, 0x034F},
        {0x061C, 0x061C},
        {0x115F, 0x1160},
        {0x17B4, 0x17B5},
        {0x180B, 0x180F},
        {0x200B, 0x200F},
        {0x202A, 0x202E},
        {0x2060, 0x206F},
        {0x3164, 0x3164},
        {0xFE00, 0xFE0F},
        {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0},
        {0xFFF0, 0xFFF8},
    }};
    return std::any_of(ignorable.begin(), ignorable.end(),
                       [c](const auto &range) { return c >= range.first && c <= range.second; });
}

// Character to GBK code (0: none), made from the table on first use.
const std::array<std::uint16_t, 0x10000> &CodesByChar()
{
    static const auto codes = [] {
        auto made = std::make_unique<std::array<std::uint16_t, 0x10000>>();
        made->fill(0);
        for (int row = 0; row < 126; ++row)
            for (int column = 0; column < 190; ++column) {
                const int trail = column < 0x3F ? column + 0x40 : column + 0x41;
                (*made)[gbkTwoByteTable[row][column]] = std::uint16_t((row + 0x81) << 8 | trail);
            }
        return made;
    }();
    return *codes;
}

}  // namespace

QString DecodeGbkByTable(std::string_view gbk)
{
    QString text;
    text.reserve(qsizetype(gbk.size()));
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        const auto byte = static_cast<unsigned char>(gbk[i]);
        if (byte < 0x80) {
            text += QChar(byte);
        } else if (byte == 0x80) {
            text += QChar(euroSign);
        } else if (byte == 0xFF) {
            text += QChar(lastSingleByteChar);
        } else if (i + 1 < gbk.size()) {
            const int column = TrailColumn(static_cast<unsigned char>(gbk[i + 1]));
            if (column < 0) {
                text += QChar(replacementChar);
            } else {
                text += QChar(gbkTwoByteTable[byte - 0x81][column]);
                ++i;
            }
        }
    }
    return text;
}

QByteArray EncodeGbkByTable(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c)) {
            // A pair is one character GBK lacks; a high half at the very end
            // may yet be followed, and is dropped.
            if (i + 1 == text.size())
                break;
            bytes += '?';
            i += text[i + 1].isLowSurrogate() ? 1 : 0;
        } else if (c < 0x80) {
            bytes += char(c);
        } else if (c == euroSign) {
            bytes += char(0x80);
        } else if (c == lastSingleByteChar) {
            bytes += char(0xFF);
        } else if (const std::uint16_t code = CodesByChar()[c]; code != 0) {
            bytes += char(code >> 8);
            bytes += char(code & 0xFF);
        } else if (!IsIgnorable(c)) {
            bytes += '?';
        }
    }
    return bytes;
}
