#include "services/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <new>

#include "services/fatal.h"

// Memory that cannot be had for a converted text ends the program like it
// does for every other text, with the number of bytes asked for, the
// terminating zero included.

QString ToQString(std::string_view gbk)
{
    QStringDecoder decoder("GBK");
    const QByteArrayView bytes(gbk.data(), qsizetype(gbk.size()));
    try {
        return decoder(bytes);
    } catch (const std::bad_alloc &) {
        StopForMemory((std::size_t(decoder.requiredSpace(bytes.size())) + 1) * sizeof(QChar));
    }
}

Text FromQString(const QString &text)
{
    QStringEncoder encoder("GBK");
    std::size_t asked = std::size_t(encoder.requiredSpace(text.size())) + 1;
    try {
        const QByteArray bytes = encoder(text);
        asked = std::size_t(bytes.size()) + 1;
        return Text(bytes.constData(), std::size_t(bytes.size()));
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
