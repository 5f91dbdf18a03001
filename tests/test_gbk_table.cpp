/*
 * Compares the table-based GBK converter with Qt's own GBK codec, which serves as the reference.
 * Decoding is checked for every byte from 0x80 to 0xFF alone and for every pair that starts with
 * one of them. Encoding is checked for every single 16-bit code unit and for a few strings with
 * surrogate pairs or lone surrogates. A data-driven case covers malformed byte runs in both
 * directions. The two helpers wrap the Qt codec so each comparison uses it the same way.
 */
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#include <string>

#include "services/gbk_by_table.h"

// The web build converts GBK by a table made at build time; it must convert
// exactly as the Linux converter does, code for code and character for
// character, or a text would read differently in the browser.
class TestGbkTable : public QObject
{
    Q_OBJECT

private slots:
    void everyCodeDecodesAsOnLinux();
    void everyCharacterEncodesAsOnLinux();
    void brokenBytesDecodeAsOnLinux_data();
    void brokenBytesDecodeAsOnLinux();
};

namespace {

QString LinuxDecode(const std::string &bytes)
{
    // A fresh decoder on each call, so a lead byte left unfinished by one input cannot carry over
    // into the next.
    QStringDecoder decoder("GBK");
    return decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

QByteArray LinuxEncode(const QString &text)
{
    QStringEncoder encoder("GBK");
    return encoder(text);
}

}  // namespace

void TestGbkTable::everyCodeDecodesAsOnLinux()
{
    // Checked first: without a GBK codec every reference result would be meaningless.
    QVERIFY(QStringDecoder("GBK").isValid());
    int compared = 0;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        const std::string single{char(lead)};
        // A lone lead byte is a truncated sequence, so it covers the end-of-input case.
        QCOMPARE(DecodeGbkByTable(single), LinuxDecode(single));
        // The trail byte takes all 256 values, including ASCII, 0x7F and 0xFF, so invalid pairs
        // are compared as well as valid ones.
        for (int trail = 0x00; trail <= 0xFF; ++trail) {
            const std::string pair{char(lead), char(trail)};
            const QString expected = LinuxDecode(pair);
            // Fails at the first mismatch and reports only the first code point of each result; an
            // empty result shows as 0.
            if (DecodeGbkByTable(pair) != expected)
                QFAIL(qPrintable(QStringLiteral("code %1 decodes as %2, on Linux as %3")
                                     .arg(lead << 8 | trail, 4, 16)
                                     .arg(DecodeGbkByTable(pair).toUcs4().value(0), 4, 16)
                                     .arg(expected.toUcs4().value(0), 4, 16)));
            ++compared;
        }
    }
    // 128 leads times 256 trails gives 32768 pairs, which shows that neither loop stopped early.
    QCOMPARE(compared, 128 * 256);
}

void TestGbkTable::everyCharacterEncodesAsOnLinux()
{
    // The range includes 0xD800 to 0xDFFF, so each lone surrogate is also encoded on its own.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const QString text{QChar(char16_t(c))};
        if (EncodeGbkByTable(text) != LinuxEncode(text))
            QFAIL(qPrintable(QStringLiteral("U+%1 encodes as %2, on Linux as %3")
                                 .arg(quint32(c), 4, 16, QLatin1Char('0'))
                                 .arg(QString::fromLatin1(EncodeGbkByTable(text).toHex()))
                                 .arg(QString::fromLatin1(LinuxEncode(text).toHex()))));
    }
    // Beyond the first 65536: one "?" for a pair; halves without their other
    // half, amid other text and at the end.
    const QString halves[] = {QStringLiteral("中😀a") + QChar(0xD800) + QStringLiteral("文"),
                              QStringLiteral("a") + QChar(0xDC00) + QChar(0xD800) + QChar(0xD800) + QStringLiteral("b"),
                              QStringLiteral("中") + QChar(0xD800)};
    for (const QString &text : halves)
        QCOMPARE(EncodeGbkByTable(text), LinuxEncode(text));
}

void TestGbkTable::brokenBytesDecodeAsOnLinux_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("lead before ASCII") << QByteArray("\x81\x30z");
    QTest::newRow("lead before 0x7F") << QByteArray("\x81\x7F");
    QTest::newRow("lead before 0xFF") << QByteArray("\x81\xFF");
    QTest::newRow("lead at the end") << QByteArray("ab\xD6");
    QTest::newRow("two leads") << QByteArray("\xD6\xD6\xD0");
    QTest::newRow("text") << QByteArray("\xD6\xD0\xCE\xC4 12 \xA3\xAB");
}

void TestGbkTable::brokenBytesDecodeAsOnLinux()
{
    QFETCH(QByteArray, bytes);
    const std::string text(bytes.constData(), std::size_t(bytes.size()));
    QCOMPARE(DecodeGbkByTable(text), LinuxDecode(text));
    // Re-encodes the reference decoding, so the replacement characters it produced are encoded by
    // both converters too.
    QCOMPARE(EncodeGbkByTable(LinuxDecode(text)), LinuxEncode(LinuxDecode(text)));
}

QTEST_GUILESS_MAIN(TestGbkTable)
#include "test_gbk_table.moc"
