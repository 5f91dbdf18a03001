#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRawFont>
#include <QRegularExpression>
#include <QtTest>

// The program draws its own texts with a small embedded cut of a Chinese
// font. A text added without re-cutting it (assets/subset_font.py) would show
// as empty boxes wherever the system lacks a Chinese font (the page, a bare
// Windows), so every character of every string literal in the program's
// source folders must be in the cut.
class UiFontTest : public QObject
{
    Q_OBJECT

private slots:
    void coversEveryCharacterOfTheProgramsTexts();
};

namespace {

const QString sourceRoot = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../");

// The program's source folders, as layers.txt lists them for the font cut too.
QStringList ProgramFolders()
{
    QFile list(sourceRoot + QStringLiteral("layers.txt"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList folders;
    for (const QByteArray &line : list.readAll().split('\n')) {
        const QString folder = QString::fromUtf8(line).trimmed();
        if (!folder.isEmpty() && !folder.startsWith(u'#'))
            folders << folder;
    }
    return folders;
}

}  // namespace

void UiFontTest::coversEveryCharacterOfTheProgramsTexts()
{
    QFile fontFile(QStringLiteral(":/ui_font.ttf"));
    QVERIFY(fontFile.open(QIODevice::ReadOnly));
    const QRawFont font(fontFile.readAll(), 12);
    QVERIFY(font.isValid());
    QCOMPARE(font.familyName(), QString("Zorvik UI Hei"));

    const QStringList folders = ProgramFolders();
    QVERIFY2(folders.size() >= 6, qPrintable("layers.txt lists too few folders: " + folders.join(u' ')));

    const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    // Each missing character with the first file that shows it.
    QMap<QChar, QString> missing;
    int checked = 0;
    for (const QString &folder : folders) {
        int filesRead = 0;
        QDirIterator files(sourceRoot + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile source(files.next());
            QVERIFY(source.open(QIODevice::ReadOnly));
            ++filesRead;
            const QString code = QString::fromUtf8(source.readAll());
            for (const QRegularExpressionMatch &match : literal.globalMatch(code)) {
                for (QChar c : match.captured(1)) {
                    if (c.unicode() <= 0x7F)
                        continue;
                    ++checked;
                    if (!font.supportsCharacter(c) && !missing.contains(c))
                        missing.insert(c, QDir(sourceRoot).relativeFilePath(source.fileName()));
                }
            }
        }
        QVERIFY2(filesRead > 0, qPrintable("no source file read in " + folder + "/"));
    }
    QVERIFY2(checked > 100, "too few Chinese characters found: the sources were not read");

    QStringList report;
    for (auto it = missing.cbegin(); it != missing.cend(); ++it)
        report << QStringLiteral("%1 (U+%2) in %3")
                      .arg(it.key())
                      .arg(it.key().unicode(), 4, 16, QChar(u'0'))
                      .arg(it.value());
    QVERIFY2(missing.isEmpty(), qPrintable("not in ui_font.ttf (run assets/subset_font.py): " + report.join("; ")));
}

QTEST_MAIN(UiFontTest)
#include "test_ui_font.moc"
