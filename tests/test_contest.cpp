#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include "services/gbk.h"
#include "state/globals.h"
#include "window/widgets/layout_window.h"
#include "settings/operator_window.h"
#include "practice/answering.h"
#include "practice/clock.h"
#include "practice/main_controls.h"
#include "practice/race.h"
#include "tests/support/announcement_log.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_helpers.h"

using namespace MainControls;

namespace {

const QString WinMessage = "恭喜你，你打败啦小怪物，再接再砺！";
const QString LossMessage = "你输啦，再来一次，继续加油！";

int Left(ControlName sprite)
{
    return Main(sprite)->x();
}

int PeriodOf(ControlName timer)
{
    return ReadInteger(MainWindow, timer, Property::Period);
}

void StartContest(int sliderPosition = 1)
{
    Click(contestModeRadio);
    static_cast<QSlider *>(Main(difficultySlider))->setValue(sliderPosition);
    Click(startButton);
}

// Typed where the focus is, which the race keeps in the answer box.
void Answer(long long value)
{
    TypeAtFocus(answerBox, QString::number(value));
    QTest::keyClick(Main(answerBox), Qt::Key_Return);
}

// What the window looks like while a finish message is up.
struct AtMessage {
    int playerLeft = -1;
    int monsterLeft = -1;
    QString minutes;
    QString seconds;
    int periods = -1;
};

void RecordAtMessage(MessageBoxLog &boxes, AtMessage &seen)
{
    boxes.whileOpen = [&seen] {
        seen = {Left(playerSprite), Left(monsterSprite), CaptionShown(clockMinutes), CaptionShown(clockSeconds),
                PeriodOf(playerStepTimer) + PeriodOf(monsterStepTimer) + PeriodOf(clockTimer)};
    };
}

}  // namespace

class ContestTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { LoadFreshMainWindow(); }
    void cleanup() { UnloadMainWindow(); }

    void startSetsRacePeriodsFromSlider_data();
    void startSetsRacePeriodsFromSlider();
    void finishLineIsPassedNotReached_data();
    void finishLineIsPassedNotReached();
    void pushPastLineEndsRaceAtNextTick();
    void answersPushSprites();
    void monsterWinsUnansweredRace();
    void stopDuringRaceShowsNoMessage();
    void changesCountDownToZero();
    void changedQuestionIsSpokenOnce();
    void changeBeforeStartSpendsOneAndStartRestoresThree();
    void spritesShowOnStripOnceCoverHidden();
    void raceGoesOnBehindModalWindow();
};

// The monster's timer runs at 700 minus the slider's position, the player's
// at 800; the slider can't be moved during a race.
void ContestTest::startSetsRacePeriodsFromSlider_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("monsterPeriod");
    QTest::newRow("easiest") << 1 << 699;
    QTest::newRow("middle") << 300 << 400;
    QTest::newRow("hardest") << 600 << 100;
}

void ContestTest::startSetsRacePeriodsFromSlider()
{
    QFETCH(int, position);
    QFETCH(int, monsterPeriod);
    StartContest(position);
    QCOMPARE((*racePeriods)(PlayerTimer), 800);
    QCOMPARE((*racePeriods)(MonsterTimer), monsterPeriod);
    QCOMPARE(PeriodOf(playerStepTimer), 800);
    QCOMPARE(PeriodOf(monsterStepTimer), monsterPeriod);
    QCOMPARE(PeriodOf(clockTimer), 1000);
    QVERIFY(!Main(difficultySlider)->isEnabled());
    QVERIFY(CaptionShown(firstOperand) != "N");
}

// The window is 451 wide and a sprite 45: a sprite finishes on reaching 407.
void ContestTest::finishLineIsPassedNotReached_data()
{
    QTest::addColumn<ControlName>("sprite");
    QTest::addColumn<int>("leftBeforeTick");
    QTest::addColumn<QString>("message");
    QTest::newRow("player at 405") << playerSprite << 405 << QString();
    QTest::newRow("player at 406") << playerSprite << 406 << WinMessage;
    QTest::newRow("monster at 405") << monsterSprite << 405 << QString();
    QTest::newRow("monster at 406") << monsterSprite << 406 << LossMessage;
}

void ContestTest::finishLineIsPassedNotReached()
{
    QFETCH(ControlName, sprite);
    QFETCH(int, leftBeforeTick);
    QFETCH(QString, message);
    StartContest();
    QCOMPARE(ReadInteger(MainWindow, MainWindow.name, Property::Width), 451);
    SetLeft(sprite, leftBeforeTick);
    MessageBoxLog boxes;
    sprite == playerSprite ? PlayerTick() : MonsterTick();
    if (message.isEmpty()) {
        QCOMPARE(boxes.boxes.size(), 0);
        QCOMPARE(Left(sprite), leftBeforeTick + 1);
    } else {
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].title, QString("提示"));
        QCOMPARE(boxes.boxes[0].text, message);
    }
}

// A push does not test the line; the sprite's own next tick does, and the
// message comes after the race has been stopped and reset.
void ContestTest::pushPastLineEndsRaceAtNextTick()
{
    StartContest();
    SetLeft(playerSprite, 403);
    MessageBoxLog boxes;
    AtMessage seen;
    RecordAtMessage(boxes, seen);
    for (int i = 0; i < 5; ++i)
        ClockTick();
    Answer(AnswerShown());
    QCOMPARE(Left(playerSprite), 409);
    QCOMPARE(boxes.boxes.size(), 0);
    PlayerTick();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes[0].text, WinMessage);
    QCOMPARE(seen.playerLeft, 8);
    QCOMPARE(seen.monsterLeft, 8);
    QCOMPARE(seen.minutes, QString("00"));
    QCOMPARE(seen.seconds, QString("00"));
    QCOMPARE(seen.periods, 0);
    QVERIFY(Main(startButton)->isEnabled());
}

void ContestTest::answersPushSprites()
{
    StartContest();
    Answer(AnswerShown());
    Answer(AnswerShown() + 1);
    Answer(AnswerShown() + 1);
    QCOMPARE(Left(playerSprite), 14);
    QCOMPARE(Left(monsterSprite), 20);
    QCOMPARE(CaptionShown(tallyLabel), QString("正确：1     错误：2"));
}

// With no answers at the easiest setting the monster needs 399 steps of
// 699 ms; the player, stepping every 800 ms, has made 348 steps by then.
// The ticks are fired in the order real timers would fire them.
void ContestTest::monsterWinsUnansweredRace()
{
    StartContest(1);
    MessageBoxLog boxes;
    AtMessage seen;
    RecordAtMessage(boxes, seen);
    long long playerDue = 800;
    long long monsterDue = 699;
    int monsterSteps = 0;
    int playerLeftAtFinish = 0;
    while (boxes.boxes.isEmpty() && monsterSteps < 1000) {
        if (playerDue < monsterDue) {
            PlayerTick();
            playerDue += 800;
        } else {
            playerLeftAtFinish = Left(playerSprite);
            MonsterTick();
            ++monsterSteps;
            monsterDue += 699;
        }
    }
    QCOMPARE(monsterSteps, 399);
    QCOMPARE(playerLeftAtFinish, 356);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes[0].text, LossMessage);
    QCOMPARE(seen.monsterLeft, 8);
    QCOMPARE(seen.periods, 0);
}

void ContestTest::stopDuringRaceShowsNoMessage()
{
    StartContest();
    PlayerTick();
    MonsterTick();
    MessageBoxLog boxes;
    Click(stopButton);
    QCOMPARE(boxes.boxes.size(), 0);
    QCOMPARE(Left(playerSprite), 8);
    QCOMPARE(Left(monsterSprite), 8);
    QCOMPARE(PeriodOf(playerStepTimer), 0);
    QCOMPARE(PeriodOf(monsterStepTimer), 0);
    QVERIFY(Main(difficultySlider)->isVisible());  // the contest view stays
}

// Three changes per game; a change grades nothing and leaves the typed
// answer alone.
void ContestTest::changesCountDownToZero()
{
    StartContest();
    QCOMPARE(CaptionShown(changeQuestionButton), QString("3次"));
    auto *box = static_cast<QLineEdit *>(Main(answerBox));
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, "12");
    for (const char *caption : {"2次", "1次", "0次"}) {
        QVERIFY(Main(changeQuestionButton)->isEnabled());
        Click(changeQuestionButton);
        QCOMPARE(CaptionShown(changeQuestionButton), QString(caption));
    }
    QVERIFY(!Main(changeQuestionButton)->isEnabled());
    QCOMPARE(correctCount + wrongCount, 0);
    QCOMPARE(box->text(), QString("12"));
    QCOMPARE(Left(playerSprite), 8);
}

// A question changed by 换题 comes while the focus is on that button, not in
// the answer box: a child with a screen reader hears it once all the same.
void ContestTest::changedQuestionIsSpokenOnce()
{
    StartContest();
    AnnouncementLog announced;
    Click(changeQuestionButton);
    const QString question = QAccessible::queryAccessibleInterface(Main(answerBox))->text(QAccessible::Description);
    QVERIFY(!question.isEmpty());
    QCOMPARE(announced.take(), QStringList{question});
}

void ContestTest::changeBeforeStartSpendsOneAndStartRestoresThree()
{
    Click(contestModeRadio);
    QVERIFY(Main(changeQuestionButton)->isEnabled());
    Click(changeQuestionButton);
    QCOMPARE(CaptionShown(changeQuestionButton), QString("2次"));
    QVERIFY(CaptionShown(firstOperand) != "N");
    Click(startButton);
    QCOMPARE(CaptionShown(changeQuestionButton), QString("3次"));
    QCOMPARE(changesLeft, 3);
}

// Once the cover is hidden the two sprites show on the white strip, the
// player's in the upper half and the monster's in the lower half.
void ContestTest::spritesShowOnStripOnceCoverHidden()
{
    QVERIFY(Main(coverPicture)->isVisible());
    Click(contestModeRadio);
    QVERIFY(!Main(coverPicture)->isVisible());
    QWidget *strip = Main(raceStrip);
    for (ControlName sprite : {playerSprite, monsterSprite})
        QVERIFY(Main(sprite)->isVisible());
    QVERIFY(Main(playerSprite)->geometry().center().y() < strip->height() / 2);
    QVERIFY(Main(monsterSprite)->geometry().center().y() > strip->height() / 2);
}

// A settings window does not pause the race: while it is open the race
// timers keep running at their periods, and a tick of the monster's timer,
// sent through its own timeout signal, steps the monster.
void ContestTest::raceGoesOnBehindModalWindow()
{
    StartContest(600);
    QTimer *monsterTimer = MainWindowWidget()->find(monsterStepTimer)->timer;
    QTimer *playerTimer = MainWindowWidget()->find(playerStepTimer)->timer;
    bool running = false;
    int leftBefore = -1;
    int leftAfter = -1;
    if (!ActInsideModal(
            QStringLiteral("the operator window"), [] { OpenOperatorWindow(MainWindow); },
            [&](QWidget *window) {
                running = monsterTimer->isActive() && monsterTimer->interval() == 100 && playerTimer->isActive()
                          && playerTimer->interval() == 800;
                leftBefore = Left(monsterSprite);
                FireTimer(monsterStepTimer);
                FireTimer(monsterStepTimer);
                leftAfter = Left(monsterSprite);
                window->close();
            }))
        return;
    QVERIFY(running);
    QVERIFY(leftBefore >= 8);
    QCOMPARE(leftAfter, leftBefore + 2);
}

QTEST_MAIN(ContestTest)
#include "test_contest.moc"
