#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QtTest>

#include <algorithm>

#include "practice/main_window.h"

// The scripts that look at the window from outside (the page's check, the
// smoke test under wine) take its size and its controls' places from
// main_window.json, which the build reads out of the layout's source text. A
// layout written in a way that reading does not follow would send their
// clicks to the wrong places without a word, so the file must say what the
// layout table itself says.
class WindowPlacesTest : public QObject
{
    Q_OBJECT

private slots:
    void placesForTheScriptsAreTheLayouts();
};

namespace {

bool Before(const QRect &a, const QRect &b)
{
    return std::tuple(a.left(), a.top(), a.width(), a.height()) < std::tuple(b.left(), b.top(), b.width(), b.height());
}

// Each placed control's rectangle in the client area, its containers' places
// added, as the layout table gives it.
QList<QRect> LayoutPlaces()
{
    const auto placeOf = [](ControlName name, const auto &self) -> QPoint {
        for (const ControlLayout &control : MainWindow.controls)
            if (control.name == name)
                return QPoint(control.left, control.top)
                       + (control.container ? self(control.container, self) : QPoint());
        return {};
    };
    QList<QRect> places;
    for (const ControlLayout &control : MainWindow.controls)
        if (control.kind != Kind::Timer)
            places << QRect(placeOf(control.name, placeOf), QSize(control.width, control.height));
    std::sort(places.begin(), places.end(), Before);
    return places;
}

}  // namespace

void WindowPlacesTest::placesForTheScriptsAreTheLayouts()
{
    QFile file(QStringLiteral(ZORVIK_MAIN_WINDOW_JSON));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName() + " cannot be read"));
    const QJsonObject places = QJsonDocument::fromJson(file.readAll()).object();

    QCOMPARE(places["window"]["width"].toInt(), MainWindow.width);
    QCOMPARE(places["window"]["height"].toInt(), MainWindow.height);

    QList<QRect> written;
    const QJsonObject controls = places["controls"].toObject();
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        const QJsonObject place = it.value().toObject();
        written << QRect(place["left"].toInt(), place["top"].toInt(), place["width"].toInt(), place["height"].toInt());
    }
    std::sort(written.begin(), written.end(), Before);
    const QList<QRect> expected = LayoutPlaces();
    QVERIFY2(!expected.isEmpty(), "the layout table places no control");
    QCOMPARE(written, expected);
}

QTEST_GUILESS_MAIN(WindowPlacesTest)
#include "test_window_places.moc"
