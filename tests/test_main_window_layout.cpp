/*
 * Qt Test suite that builds a fresh MainWindow before each test, tears it down after, and checks
 * the built controls against an expected layout table. controlAsBuilt_data supplies one row per
 * control, and controlAsBuilt checks each row's class, parent, geometry, text, starting visibility
 * and font. It also cross-checks Left and Width through ReadInteger, the path the handlers read.
 * Further tests cover stopped timers, sibling stacking order, menu bar entries, the fixed outer
 * window size and icon, and widget settings such as label text format, edit limits, default
 * buttons and the slider range.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <limits>

#include "window/widgets/layout_window.h"
#include "window/window_layer.h"
#include "practice/main_window.h"
#include "tests/support/main_window_fixture.h"

using namespace MainControls;

// MainWindow as the program builds it, checked against its layout table: the
// handlers place sprites and read texts by these values.
namespace {

// Chooses which font check a row gets: Default must match the application font, Large must have
// pixel size 29, and SmallBold must have pixel size 14 in bold.
enum class Font { Default, Large, SmallBold };

// Rows with an empty container compare their parent to this widget, so the start button must sit
// directly in the client area.
QWidget *clientArea()
{
    return Main(startButton)->parentWidget();
}

}  // namespace

class MainWindowLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // A fresh window per test keeps state changed by one test, such as visibility or slider
    // position, from reaching the next.
    void init() { LoadFreshMainWindow(); }
    void cleanup() { UnloadMainWindow(); }

    void controlAsBuilt_data();
    void controlAsBuilt();
    void timersExistStopped();
    void earlierRowsLieAboveLaterOnes();
    void menuBarEntriesInOrder();
    void windowIsFixedAt451WithFrame();
    void looksTheKindsFix();
};

void MainWindowLayoutTest::controlAsBuilt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("container");  // empty: the window's client area
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visibleAtStart");
    QTest::addColumn<Font>("font");

    // The control name is also the row tag, so a failing row names its control; rows that give no
    // font get Font::Default.
    const auto row = [](const char *name, const char *className, const char *container, QRect geometry,
                        const char *text, bool visible, Font font = Font::Default) {
        QTest::newRow(name) << QString::fromUtf8(name) << className << QString::fromUtf8(container) << geometry
                            << QString::fromUtf8(text) << visible << font;
    };
    // The first view hides the count row and the contest difficulty row.
    row("标签2", "QLabel", "", {397, 357, 40, 32}, "困难", false, Font::SmallBold);
    row("按钮1", "QPushButton", "", {384, 88, 48, 16}, "按钮", true);
    row("按钮换题", "QPushButton", "", {386, 144, 56, 32}, "换题", true);
    // Geometry of a contained control is relative to its container, so y = -8 puts the top of 图片框1
    // eight pixels above the top edge of 外形框1.
    row("图片框1", "PictureBox", "外形框1", {7, -8, 458, 120}, "", true);
    row("单选框2", "QRadioButton", "分组框1", {88, 16, 72, 24}, "竞赛模式", true);
    row("单选框1", "QRadioButton", "分组框1", {8, 16, 72, 24}, "自由模式", true);
    row("分组框1", "QGroupBox", "", {37, 13, 168, 48}, "模式选择", true);
    row("标签8", "QLabel", "", {181, 357, 40, 32}, "简单", false, Font::SmallBold);
    row("标签7", "QLabel", "", {73, 357, 88, 32}, "竞赛模式难度：", false);
    row("滑块条1", "QSlider", "", {227, 354, 160, 38}, "", false);
    row("图片框3", "PictureBox", "外形框1", {8, 62, 45, 48}, "", true);
    row("图片框2", "PictureBox", "外形框1", {8, 2, 45, 48}, "", true);
    // x = -8 with width 456 makes the shape box run past the client area on the left.
    row("外形框1", "ShapeBox", "", {-8, 232, 456, 112}, "", true);
    row("标签6", "QLabel", "", {240, 200, 32, 24}, "用时：", true);
    row("标签5", "QLabel", "", {320, 200, 40, 24}, "00", true);
    row("标签4", "QLabel", "", {304, 200, 16, 24}, "：", true);
    row("标签3", "QLabel", "", {280, 200, 16, 24}, "00", true);
    row("标签显示计算数", "QLabel", "", {24, 200, 144, 24}, "正确：0     错误：0", true);
    row("标签1", "QLabel", "", {16, 81, 120, 16}, "请输入要练习的题数：", false);
    row("按钮停止", "QPushButton", "", {344, 24, 55, 31}, "停止", true);
    row("按钮确定", "QPushButton", "", {319, 144, 56, 32}, "确定", true);
    row("编辑框答案", "EditBox", "", {219, 140, 82, 40}, "", true, Font::Large);
    row("标签等号", "QLabel", "", {182, 136, 32, 48}, "=", true, Font::Large);
    row("标签数2", "QLabel", "", {129, 136, 51, 48}, "N", true, Font::Large);
    row("标签符号", "QLabel", "", {91, 136, 22, 48}, "？", true, Font::Large);
    row("标签数1", "QLabel", "", {38, 136, 51, 48}, "N", true, Font::Large);
    row("编辑框题数", "EditBox", "", {136, 74, 64, 33}, "", false, Font::Large);
    row("按钮开始", "QPushButton", "", {256, 25, 55, 31}, "开始", true);
}

void MainWindowLayoutTest::controlAsBuilt()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, visibleAtStart);
    QFETCH(Font, font);
    // QVERIFY ends the row on a missing control before any dereference.
    QWidget *w = MainNamed(name);
    QVERIFY(w);

    // The exact runtime class name is compared, so a subclass of the expected class fails this
    // row.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    if (container.isEmpty())
        QCOMPARE(w->parentWidget(), clientArea());
    else
        QCOMPARE(w->parentWidget(), MainNamed(container));
    QCOMPARE(w->geometry(), geometry);
    const QByteArray utf8 = name.toUtf8();
    // ReadInteger must agree with Qt's geometry. For 按钮开始 that is Left 256 and Width 55, the same
    // as geometry.left() and geometry.width().
    QCOMPARE(ReadInteger(MainWindow, ControlName{utf8.constData()}, Property::Left), geometry.left());
    QCOMPARE(ReadInteger(MainWindow, ControlName{utf8.constData()}, Property::Width), geometry.width());
    // A widget that casts to QLabel but has a different class name falls through to the later
    // branches. A widget that matches none of the branches gets no text check.
    if (auto *label = qobject_cast<QLabel *>(w); label && className == "QLabel")
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        QCOMPARE(button->text(), text);
    else if (auto *group = qobject_cast<QGroupBox *>(w))
        QCOMPARE(group->title(), text);
    else if (auto *edit = qobject_cast<QLineEdit *>(w))
        QCOMPARE(edit->text(), text);
    // isVisible is true only if every ancestor is shown too, so contained rows also depend on
    // their container.
    QCOMPARE(w->isVisible(), visibleAtStart);

    const QFont shown = w->font();
    switch (font) {
    case Font::Default:
        // Default rows are kept off 29 and 14, so they cannot pass by accident when the
        // application font already has one of those sizes. When the font is set in points,
        // pixelSize is -1 on both sides, and pointSize decides.
        QVERIFY(shown.pixelSize() != 29 && shown.pixelSize() != 14);
        QCOMPARE(shown.pixelSize(), QApplication::font().pixelSize());
        QCOMPARE(shown.pointSize(), QApplication::font().pointSize());
        QVERIFY(!shown.bold());
        break;
    case Font::Large:
        QCOMPARE(shown.pixelSize(), 29);
        QVERIFY(!shown.bold());
        break;
    case Font::SmallBold:
        QCOMPARE(shown.pixelSize(), 14);
        QVERIFY(shown.bold());
        break;
    }
}

// Timers are invisible and start stopped: none ticks before a handler
// writes its period.
void MainWindowLayoutTest::timersExistStopped()
{
    // The loop variable is a ControlName, so each timer is looked up by its name in the window.
    for (ControlName name : {monsterStepTimer, playerStepTimer, clockTimer}) {
        Control *control = MainWindowWidget()->find(name);
        QVERIFY2(control && control->timer, name.utf8());
        // A timer control has no widget, so nothing of it is drawn.
        QVERIFY(!control->widget);
        QVERIFY(!control->timer->isActive());
        // A period of 0 is the value a handler replaces before the timer is started.
        QCOMPARE(ReadInteger(MainWindow, name, Property::Period), 0);
    }
}

// Among siblings an earlier row of the layout table covers a later one; the
// cover picture must hide both sprites while it is shown.
void MainWindowLayoutTest::earlierRowsLieAboveLaterOnes()
{
    // Qt paints later children over earlier ones, so a higher index among the parent's children
    // means the widget lies higher.
    const auto stackIndex = [](QWidget *w) { return w->parentWidget()->children().indexOf(w); };
    QVERIFY(stackIndex(Main(coverPicture)) > stackIndex(Main(monsterSprite)));
    QVERIFY(stackIndex(Main(coverPicture)) > stackIndex(Main(playerSprite)));
    QVERIFY(stackIndex(Main(monsterSprite)) > stackIndex(Main(playerSprite)));
    QVERIFY(stackIndex(Main(contestModeRadio)) > stackIndex(Main(freeModeRadio)));

    // The whole layout table, window level: each row above every later one.
    const QStringList windowLevel{"标签2",          "按钮1",    "按钮换题", "分组框1",    "标签8",      "标签7",
                                  "滑块条1",        "外形框1",  "标签6",    "标签5",      "标签4",      "标签3",
                                  "标签显示计算数", "标签1",    "按钮停止", "按钮确定",   "编辑框答案", "标签等号",
                                  "标签数2",        "标签符号", "标签数1",  "编辑框题数", "按钮开始"};
    // Checking only adjacent pairs is enough, because the order is transitive. For example, 标签2
    // over 按钮1 and 按钮1 over 按钮换题 give 标签2 over 按钮换题. The message names the pair that broke.
    for (qsizetype i = 1; i < windowLevel.size(); ++i)
        QVERIFY2(stackIndex(MainNamed(windowLevel[i - 1])) > stackIndex(MainNamed(windowLevel[i])),
                 qPrintable(windowLevel[i - 1] + QStringLiteral(" over ") + windowLevel[i]));
    // And what is on top is what a click reaches, where the cover lies.
    QWidget *strip = Main(raceStrip);
    // geometry() is in the coordinates of the sprite's parent, so its centre serves as a point in
    // strip coordinates when that parent is the strip.
    QCOMPARE(strip->childAt(Main(playerSprite)->geometry().center()), Main(coverPicture));
}

void MainWindowLayoutTest::menuBarEntriesInOrder()
{
    // findChild returns the first QMenuBar found, and a null result fails here.
    auto *bar = MainWindowWidget()->findChild<QMenuBar *>();
    QVERIFY(bar);
    QStringList entries, items;
    for (QAction *entry : bar->actions()) {
        entries << entry->text();
        QVERIFY(entry->menu());
        for (QAction *item : entry->menu()->actions()) {
            // Each item is recorded as "entry/item", so both the menu it belongs to and its order
            // are compared.
            items << entry->text() + u'/' + item->text();
            QVERIFY(!item->isSeparator());
            QVERIFY(item->isEnabled());
            QVERIFY(!item->isCheckable());
            QVERIFY(item->shortcut().isEmpty());
        }
    }
    QCOMPARE(entries, (QStringList{"参数设置", "关于"}));
    QCOMPARE(items, (QStringList{"参数设置/设置数值范围", "参数设置/设置运算符号", "关于/软件说明"}));
}

// The race reads MainWindow's width to know where the finish is: the outer
// width, frame included, whatever the window manager's frame.
void MainWindowLayoutTest::windowIsFixedAt451WithFrame()
{
    LayoutWindow *window = MainWindowWidget();
    QCOMPARE(window->windowTitle(), QStringLiteral("Zorvik1.0"));
    QVERIFY(window->isVisible());
    // The width the race reads is the outer width of 451, not the client width.
    QCOMPARE(ReadInteger(MainWindow, MainWindow.name, Property::Width), 451);
    // frameGeometry includes the window manager's decoration, so the client area must be sized so
    // that the outer size comes to 451 by 451.
    QCOMPARE(window->frameGeometry().size(), QSize(451, 451));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    // The frame shows the program's icon; the page's main window has none of
    // its own.
    if (!(window->windowFlags() & Qt::FramelessWindowHint))
        QCOMPARE(
            window->windowIcon().pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            QImage(QStringLiteral(":/icon.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// Looks that handlers rely on: labels keep their blanks, answers of any
// length fit, and the contest slider has its range and steps.
void MainWindowLayoutTest::looksTheKindsFix()
{
    int labels = 0;
    for (QLabel *label : MainWindowWidget()->findChildren<QLabel *>()) {
        // Subclasses of QLabel are skipped; only plain QLabel widgets are counted and checked.
        if (QString::fromLatin1(label->metaObject()->className()) != "QLabel")
            continue;
        ++labels;
        // Rich text would collapse runs of spaces such as those in 正确：0     错误：0, while plain text
        // shows them as written.
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    }
    // Fails the test when no label was found, instead of letting it pass without checking
    // anything.
    QVERIFY2(labels > 0, "no label found, so no text format was checked");
    for (ControlName name : {answerBox, questionCountBox}) {
        auto *edit = qobject_cast<QLineEdit *>(Main(name));
        // QLineEdit's default limit is 32767; INT_MAX leaves answers of any length unlimited.
        QCOMPARE(edit->maxLength(), std::numeric_limits<int>::max());
        // Vertical alignment bits are masked off, so only the horizontal alignment must be
        // centred.
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    const QList<QPushButton *> buttons = MainWindowWidget()->findChildren<QPushButton *>();
    QVERIFY2(!buttons.isEmpty(), "no push button found, so no default button was looked for");
    // No button may be the default or auto-default button, so no button is set up as the one that
    // Enter presses.
    for (QPushButton *button : buttons)
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));

    auto *slider = qobject_cast<QSlider *>(Main(difficultySlider));
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 600);
    QCOMPARE(slider->value(), 1);
    // The slider's own value and the Position that handlers read must both start at 1, within the
    // range 1 to 600.
    QCOMPARE(ReadInteger(MainWindow, difficultySlider, Property::Position), 1);
    QCOMPARE(slider->singleStep(), 1);
    QCOMPARE(slider->pageStep(), 5);
    QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);
    QCOMPARE(slider->tickInterval(), 1);
}

// QTEST_MAIN creates the QApplication and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowLayoutTest)
#include "test_main_window_layout.moc"
