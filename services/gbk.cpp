#include "services/gbk.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include "services/gbk_by_table.h"
#else
#include <QStringDecoder>
#include <QStringEncoder>
#endif

#include <new>

#include "services/fatal.h"

namespace {

#ifdef _WIN32
// Qt for Windows is built without ICU and has no GBK converter, but GBK is
// Windows' own code page 936, converted by the system on every Windows.
constexpr UINT gbkCodePage = 936;

QString DecodeGbk(std::string_view gbk)
{
    const int length = int(gbk.size());
    if (length <= 0)
        return {};
    QString text(MultiByteToWideChar(gbkCodePage, 0, gbk.data(), length, nullptr, 0), Qt::Uninitialized);
    MultiByteToWideChar(gbkCodePage, 0, gbk.data(), length, reinterpret_cast<wchar_t *>(text.data()), int(text.size()));
    return text;
}

// GBK holds no character beyond the first 65536: each becomes one "?", as
// with the converter on other systems, not one for each half of its pair.
QString WithoutSurrogatePairs(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        kept += pair ? QChar(u'?') : text[i];
        i += pair ? 1 : 0;
    }
    return kept;
}

QByteArray EncodeGbk(const QString &original)
{
    const QString text = WithoutSurrogatePairs(original);
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int length = int(text.size());
    if (length <= 0)
        return {};
    QByteArray bytes(WideCharToMultiByte(gbkCodePage, 0, wide, length, nullptr, 0, nullptr, nullptr),
                     Qt::Uninitialized);
    WideCharToMultiByte(gbkCodePage, 0, wide, length, bytes.data(), int(bytes.size()), nullptr, nullptr);
    return bytes;
}
#elif defined(__EMSCRIPTEN__)
// Qt for the web has neither ICU nor a GBK iconv: a table made at build time
// converts as the Linux converter does.
QString DecodeGbk(std::string_view gbk)
{
    return DecodeGbkByTable(gbk);
}

QByteArray EncodeGbk(const QString &text)
{
    return EncodeGbkByTable(text);
}
#else
QString DecodeGbk(std::string_view gbk)
{
    QStringDecoder decoder("GBK");
    return decoder(QByteArrayView(gbk.data(), qsizetype(gbk.size())));
}

QByteArray EncodeGbk(const QString &text)
{
    QStringEncoder encoder("GBK");
    return encoder(text);
}
#endif

}  // namespace

// Memory that cannot be had for a converted text ends the program like it
// does for every other text, with the number of bytes asked for, the
// terminating zero included. Before the conversion that number is its most:
// a GBK byte never becomes more than one character, nor a character more
// than two bytes.

QString ToQString(TextView gbk)
{
    try {
        return DecodeGbk(std::string_view(gbk.data(), gbk.size()));
    } catch (const std::bad_alloc &) {
        StopForMemory((gbk.size() + 1) * sizeof(QChar));
    }
}

Text FromQString(const QString &text)
{
    std::size_t asked = 2 * std::size_t(text.size()) + 1;
    try {
        const QByteArray bytes = EncodeGbk(text);
        asked = std::size_t(bytes.size()) + 1;
        return Text::FromGbkBytes(std::string(bytes.constData(), std::size_t(bytes.size())));
    } catch (const std::bad_alloc &) {
        StopForMemory(asked);
    }
}

Text Gbk(std::string_view utf8)
{
    QString text;
    try {
        text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    } catch (const std::bad_alloc &) {
        StopForMemory((utf8.size() + 1) * sizeof(QChar));
    }
    return FromQString(text);
}
