#include "services/gbk.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <QStringDecoder>
#include <QStringEncoder>
#endif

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

QString ToQString(std::string_view gbk)
{
    return DecodeGbk(gbk);
}

Text FromQString(const QString &text)
{
    const QByteArray bytes = EncodeGbk(text);
    return Text(bytes.constData(), std::size_t(bytes.size()));
}

Text Gbk(std::string_view utf8)
{
    return FromQString(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}
