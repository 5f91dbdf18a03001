#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

// GBK converted by a table written at build time (gbk_table.py), for a Qt
// that has no GBK converter of its own (the web build's). It converts as the
// Linux converter does: every two-byte code to its one character, 0x80 to
// the euro sign and 0xFF to U+F8F5; a lead byte before a byte that cannot
// follow it becomes U+FFFD and the byte after it is read anew; a lead byte
// at the very end is dropped. Back to GBK, a character GBK cannot hold
// becomes "?" (a pair of surrogates one "?"), but for those Unicode lets a
// converter leave out, which are dropped, as is a high surrogate at the end.
QString DecodeGbkByTable(std::string_view gbk);
QByteArray EncodeGbkByTable(const QString &text);
