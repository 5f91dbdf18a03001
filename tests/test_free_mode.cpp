#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cmath>

#include "services/gbk.h"
#include "state/globals.h"
#include "window/widgets/layout_window.h"
#include "practice/answering.h"
#include "practice/clock.h"
#include "practice/main_controls.h"
#include "practice/question.h"
#include "practice/view_state.h"
#include "tests/support/announcement_log.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_helpers.h"
#include "tests/support/operator_choice.h"

using namespace MainControls;

namespace {

QLineEdit *Box(ControlName control)
{
    return static_cast<QLineEdit *>(Main(control));
}

bool Usable(ControlName control)
{
    return Main(control)->isEnabled();
}

// Answers are typed where the focus is: the program keeps it in the answer
// box during a run, so the child never has to click back into it.
void TypeAnswer(const QString &text)
{
    TypeAtFocus(answerBox, text);
}

void StartFreeRun(const char *questions)
{
    Click(freeModeRadio);
    TypeInto(questionCountBox, questions);
    Click(startButton);
}

// What a screen reader is told about the answer box after its name.
QString AnswerBoxDescription()
{
    return QAccessible::queryAccessibleInterface(Main(answerBox))->text(QAccessible::Description);
}

QString QuestionShown()
{
    return QStringList{CaptionShown(firstOperand), CaptionShown(operatorSign), CaptionShown(secondOperand), "="}.join(
        ' ');
}

void OperandsFrom(std::int32_t only)
{
    (*numberRange)(1) = only;
    (*numberRange)(2) = only;
}

}  // namespace

class FreeModeTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { LoadFreshMainWindow(); }
    void cleanup() { UnloadMainWindow(); }

    void startsInInitialView();
    void wholeRunEndsWithSummaryAndStoppedView();
    void startAsksForModeAndQuestionCount_data();
    void startAsksForModeAndQuestionCount();
    void nextAnswerIsTypedWithoutClickingTheBox_data();
    void nextAnswerIsTypedWithoutClickingTheBox();
    void enterSubmitsAsTypedEvenWhileOkIsDisabled();
    void emptyAnswerIsGradedAsZero();
    void changeButtonGradesLikeOkInFreeMode();
    void stopResetsTallyClockAndQuestion();
    void stopTwiceLooksLikeStopOnce();
    void unknownViewNameChangesNothing();
    void clockRollsOver_data();
    void clockRollsOver();
    void hostileInputIsGradedLikeAnyNumber_data();
    void hostileInputIsGradedLikeAnyNumber();
    void answerBoxDescriptionReadsTheQuestion_data();
    void answerBoxDescriptionReadsTheQuestion();
    void answerBoxDescriptionFollowsTheQuestion();
    void newQuestionIsSpokenOnceWhereTheFocusDoesNotSpeakIt();
    void everyQuestionUnderTheFocusIsSpoken();
};

// At start no mode is chosen, only Start is usable and the defaults are set.
void FreeModeTest::startsInInitialView()
{
    QVERIFY(Usable(startButton));
    for (ControlName control : {stopButton, submitButton, changeQuestionButton, answerBox})
        QVERIFY2(!Usable(control), control.utf8());
    for (ControlName control :
         {questionCountLabel, questionCountBox, difficultyLabel, easyLabel, hardLabel, difficultySlider})
        QVERIFY2(Main(control)->isHidden(), control.utf8());
    QVERIFY(!static_cast<QRadioButton *>(Main(freeModeRadio))->isChecked());
    QVERIFY(!static_cast<QRadioButton *>(Main(contestModeRadio))->isChecked());
    QCOMPARE((*numberRange)(SmallestOperand), 1);
    QCOMPARE((*numberRange)(LargestOperand), 50);
    for (Operator op : allOperators)
        QCOMPARE((*operatorEnabled)(op), 1);
    QCOMPARE(changesLeft, 0);
    QCOMPARE((*racePeriods)(PlayerTimer), 0);
    QCOMPARE((*racePeriods)(MonsterTimer), 0);
}

// A child does three questions, two right and one wrong; the summary reports
// count, tally and the time copied from the clock labels, then the run stops.
void FreeModeTest::wholeRunEndsWithSummaryAndStoppedView()
{
    StartFreeRun("3");
    QVERIFY(Main(answerBox)->hasFocus());
    QVERIFY(!Usable(submitButton));
    QVERIFY(!Usable(modeGroup));

    for (int tick = 0; tick < 65; ++tick)
        ClockTick();

    TypeAnswer(QString::number(AnswerShown()));
    QTest::keyClick(Box(answerBox), Qt::Key_Return);
    QCOMPARE(CaptionShown(tallyLabel), QString("正确：1     错误：0"));
    QCOMPARE(Box(answerBox)->text(), QString());
    QVERIFY(!Usable(submitButton));

    TypeAnswer(QString::number(AnswerShown() + 1));
    QVERIFY(Usable(submitButton));
    Click(submitButton);
    QCOMPARE(CaptionShown(tallyLabel), QString("正确：1     错误：1"));

    MessageBoxLog boxes;
    QString questionWhileSummaryOpen;
    boxes.whileOpen = [&] { questionWhileSummaryOpen = CaptionShown(firstOperand); };
    TypeAnswer(QString::number(AnswerShown()));
    QTest::keyClick(Box(answerBox), Qt::Key_Return);

    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes[0].title, QString("提示"));
    QCOMPARE(boxes.boxes[0].text, QString("共练习：3道题   正确：2   错误：1   用时：01：05"));
    QVERIFY(questionWhileSummaryOpen != "N");  // the next question was drawn before the box
    QCOMPARE(CaptionShown(firstOperand), QString("N"));
    QCOMPARE(CaptionShown(operatorSign), QString("?"));
    QCOMPARE(CaptionShown(tallyLabel), QString("正确：0     错误：0"));
    QCOMPARE(CaptionShown(clockMinutes), QString("00"));
    QCOMPARE(Box(questionCountBox)->text(), QString());
    QVERIFY(Usable(startButton));
    QVERIFY(!Usable(submitButton));
    QVERIFY(!Usable(answerBox));
    QCOMPARE(correctCount + wrongCount, 0);
}

// Start checks the mode first, then the number of questions; a typed 0 is
// tidied away when the click takes the focus, so it counts as empty.
void FreeModeTest::startAsksForModeAndQuestionCount_data()
{
    QTest::addColumn<bool>("chooseFreeMode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("no mode") << false << ""
                             << "请选择要练习的模式";
    QTest::newRow("no count") << true << ""
                              << "请输入要练习的题数";
    QTest::newRow("count 0") << true << "0"
                             << "请输入要练习的题数";
    QTest::newRow("count 00") << true << "00"
                              << "请输入要练习的题数";
}

void FreeModeTest::startAsksForModeAndQuestionCount()
{
    QFETCH(bool, chooseFreeMode);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    if (chooseFreeMode)
        Click(freeModeRadio);
    if (!typed.isEmpty())
        TypeInto(questionCountBox, typed);
    MessageBoxLog boxes;
    Click(startButton);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes[0].title, QString("提示"));
    QCOMPARE(boxes.boxes[0].text, message);
    QVERIFY(!Usable(stopButton));  // no run started
    if (chooseFreeMode)
        QCOMPARE(MainWindowWidget()->focusWidget(), Main(questionCountBox));
}

// Whichever way an answer is given, the focus is back in the answer box for
// the next one; a click on a button would otherwise keep it.
void FreeModeTest::nextAnswerIsTypedWithoutClickingTheBox_data()
{
    QTest::addColumn<ControlName>("button");  // none: Enter in the answer box
    QTest::newRow("Enter") << ControlName();
    QTest::newRow("确定") << submitButton;
    QTest::newRow("换题") << changeQuestionButton;
}

void FreeModeTest::nextAnswerIsTypedWithoutClickingTheBox()
{
    QFETCH(ControlName, button);
    StartFreeRun("5");
    TypeAnswer(QString::number(AnswerShown()));
    if (!button)
        QTest::keyClick(Box(answerBox), Qt::Key_Return);
    else
        Click(button);
    QCOMPARE(correctCount, 1);

    TypeAnswer(QString::number(AnswerShown()));
    if (QTest::currentTestFailed())
        return;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(correctCount, 2);
}

// Enter reads the box as typed (no tidying yet) and submits even while OK is
// disabled; the key handler does not look at the button.
void FreeModeTest::enterSubmitsAsTypedEvenWhileOkIsDisabled()
{
    StartFreeRun("5");
    const QString typed = "00" + QString::number(AnswerShown());
    TypeAnswer(typed);
    SetDisabled(submitButton, true);
    QTest::keyClick(Box(answerBox), Qt::Key_Enter);
    QCOMPARE(correctCount, 1);
}

// An empty answer reads as 0: right only when the result is 0.
void FreeModeTest::emptyAnswerIsGradedAsZero()
{
    (*numberRange)(SmallestOperand) = 7;
    (*numberRange)(LargestOperand) = 7;
    StoreChoice(OperatorChoice{Subtraction});
    StartFreeRun("5");
    QCOMPARE(CaptionShown(firstOperand) + CaptionShown(operatorSign) + CaptionShown(secondOperand), QString("7-7"));
    QTest::keyClick(Box(answerBox), Qt::Key_Return);
    QCOMPARE(correctCount, 1);
    StoreChoice(OperatorChoice{Addition});
    NextQuestion();
    QTest::keyClick(Box(answerBox), Qt::Key_Return);
    QCOMPARE(wrongCount, 1);
}

// In free mode the change button grades the answer box like OK.
void FreeModeTest::changeButtonGradesLikeOkInFreeMode()
{
    StartFreeRun("5");
    TypeAnswer(QString::number(AnswerShown()));
    Click(changeQuestionButton);
    QCOMPARE(correctCount, 1);
    Click(changeQuestionButton);  // empty box: graded as 0
    QCOMPARE(correctCount + wrongCount, 2);
    QCOMPARE(CaptionShown(changeQuestionButton), QString("换题"));
}

// Stop ends the run: tally, clock, question and number of questions reset,
// every run control disabled again (the cleared answer box enabled OK for a
// moment, the later step disables it).
void FreeModeTest::stopResetsTallyClockAndQuestion()
{
    StartFreeRun("9");
    TypeAnswer("1");
    QTest::keyClick(Box(answerBox), Qt::Key_Return);
    ClockTick();
    TypeAnswer("2");
    Click(stopButton);
    QCOMPARE(CaptionShown(tallyLabel), QString("正确：0     错误：0"));
    QCOMPARE(CaptionShown(clockSeconds), QString("00"));
    QCOMPARE(CaptionShown(secondOperand), QString("N"));
    QCOMPARE(Box(questionCountBox)->text(), QString());
    QCOMPARE(Box(answerBox)->text(), QString());
    QVERIFY(!Usable(submitButton));
    QVERIFY(Usable(modeGroup));
    QCOMPARE(elapsedSeconds, 0);
    QCOMPARE(correctCount + wrongCount, 0);
    QVERIFY(!Main(questionCountBox)->isHidden());  // the mode's controls stay shown
}

void FreeModeTest::stopTwiceLooksLikeStopOnce()
{
    StartFreeRun("9");
    ApplyViewState(View::stopped);
    const QString tally = CaptionShown(tallyLabel);
    const bool okUsable = Usable(submitButton);
    ApplyViewState(View::stopped);
    QCOMPARE(CaptionShown(tallyLabel), tally);
    QCOMPARE(Usable(submitButton), okUsable);
    QVERIFY(Usable(startButton));
}

void FreeModeTest::unknownViewNameChangesNothing()
{
    StartFreeRun("9");
    const QString question = CaptionShown(firstOperand) + CaptionShown(secondOperand);
    for (const Text &name : {Text(), Gbk("停"), Gbk("停止 "), Text("x")})
        ApplyViewState(name);
    QVERIFY(Usable(stopButton));
    QCOMPARE(CaptionShown(firstOperand) + CaptionShown(secondOperand), question);
}

// Every tick is one second; minutes have no limit but show their last two
// digits.
void FreeModeTest::clockRollsOver_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<int>("elapsed");
    QTest::newRow("first second") << 1 << "00"
                                  << "01" << 0;
    QTest::newRow("59 s") << 59 << "00"
                          << "59" << 0;
    QTest::newRow("one minute") << 60 << "01"
                                << "00" << 1;
    QTest::newRow("61:05") << 61 * 60 + 5 << "61"
                           << "05" << 61;
    QTest::newRow("100 minutes") << 100 * 60 << "00"
                                 << "00" << 100;
    QTest::newRow("123 minutes") << 123 * 60 << "23"
                                 << "00" << 123;
}

void FreeModeTest::clockRollsOver()
{
    QFETCH(int, ticks);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QFETCH(int, elapsed);
    for (int i = 0; i < ticks; ++i)
        ClockTick();
    QCOMPARE(CaptionShown(clockMinutes), minutes);
    QCOMPARE(CaptionShown(clockSeconds), seconds);
    QCOMPARE(elapsedMinutes, elapsed);
}

// Whatever lands in the answer box, typed or pasted, converts to some number
// and is graded by its value; nothing crashes or hangs. The question is
// always 6 + 6: Enter grades the text as it stands (full-width digits count),
// a click on OK grades it as tidied when the box lost the focus.
void FreeModeTest::hostileInputIsGradedLikeAnyNumber_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("rightOnEnter");
    QTest::addColumn<bool>("rightOnClick");
    QTest::newRow("the answer") << "12" << true << true;
    QTest::newRow("the answer after blanks, letters after it") << "  12abc" << true << true;
    QTest::newRow("letters") << "abc" << false << false;
    QTest::newRow("emoji") << "😀😀12" << false << false;
    QTest::newRow("full-width digits") << "１２" << true << false;
    QTest::newRow("decimal") << "12.0" << true << true;
    QTest::newRow("a million digits") << QString(1000000, u'9') << false << false;
    QTest::newRow("a million letters") << QString(1000000, u'x') << false << false;
}

void FreeModeTest::hostileInputIsGradedLikeAnyNumber()
{
    QFETCH(QString, pasted);
    QFETCH(bool, rightOnEnter);
    QFETCH(bool, rightOnClick);
    StoreChoice(OperatorChoice{Addition});
    OperandsFrom(6);
    StartFreeRun("9");
    QCOMPARE(QuestionShown(), QString("6 + 6 ="));

    Box(answerBox)->insert(pasted);  // as a paste does: unfiltered
    QCOMPARE(Box(answerBox)->text().size(), pasted.size());
    QTest::keyClick(Box(answerBox), Qt::Key_Return);
    QCOMPARE(correctCount, rightOnEnter ? 1 : 0);
    QCOMPARE(wrongCount, rightOnEnter ? 0 : 1);

    Box(answerBox)->insert(pasted);
    Click(submitButton);  // tidied on the way: a whole number or empty
    QCOMPARE(correctCount, int(rightOnEnter) + int(rightOnClick));
    QCOMPARE(wrongCount, 2 - int(rightOnEnter) - int(rightOnClick));
}

void FreeModeTest::answerBoxDescriptionReadsTheQuestion_data()
{
    QTest::addColumn<int>("operatorIndex");
    QTest::addColumn<QString>("description");
    QTest::newRow("sum") << 1 << "12 + 12 =";
    QTest::newRow("difference") << 2 << "12 - 12 =";
    QTest::newRow("product") << 3 << "12 × 12 =";
    QTest::newRow("quotient") << 4 << "12 ÷ 12 =";
}

// A child using a screen reader hears the answer box's name and then the
// question it answers, read as the labels show it.
void FreeModeTest::answerBoxDescriptionReadsTheQuestion()
{
    QFETCH(int, operatorIndex);
    QFETCH(QString, description);
    for (int k = 1; k <= 4; ++k)
        (*operatorEnabled)(k) = k == operatorIndex ? 1 : 0;
    OperandsFrom(12);

    StartFreeRun("5");

    QCOMPARE(AnswerBoxDescription(), description);
    QCOMPARE(Main(answerBox)->accessibleName(), QString("答案"));
}

// The description follows every question drawn (the range changes in
// between, so each question differs from the one before) and is empty while
// no question is on show: the placeholders "N ? N" say nothing worth hearing.
void FreeModeTest::answerBoxDescriptionFollowsTheQuestion()
{
    QCOMPARE(AnswerBoxDescription(), QString());
    OperandsFrom(12);
    StartFreeRun("3");
    QCOMPARE(AnswerBoxDescription(), QuestionShown());
    QVERIFY(AnswerBoxDescription().startsWith("12 "));

    OperandsFrom(30);
    TypeAnswer(QString::number(AnswerShown()));
    QTest::keyClick(Box(answerBox), Qt::Key_Return);
    QCOMPARE(AnswerBoxDescription(), QuestionShown());
    QVERIFY(AnswerBoxDescription().startsWith("30 "));

    OperandsFrom(40);
    Click(changeQuestionButton);
    QCOMPARE(AnswerBoxDescription(), QuestionShown());
    QVERIFY(AnswerBoxDescription().startsWith("40 "));

    Click(stopButton);
    QCOMPARE(AnswerBoxDescription(), QString());

    // The last answer of a run ends it the same way.
    StartFreeRun("1");
    QVERIFY(!AnswerBoxDescription().isEmpty());
    MessageBoxLog boxes;
    TypeAnswer(QString::number(AnswerShown()));
    QTest::keyClick(Box(answerBox), Qt::Key_Return);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(AnswerBoxDescription(), QString());
    QCOMPARE(Main(answerBox)->accessibleName(), QString("答案"));
}

// A screen reader speaks the answer box's description when the focus enters
// it, but not when it changes under the focus. So a question drawn while the
// focus stays in the box (after Enter) is announced once; one the focus
// brings (after Start, after a click on OK) is not announced a second time,
// nor is anything while typing or behind the summary box.
void FreeModeTest::newQuestionIsSpokenOnceWhereTheFocusDoesNotSpeakIt()
{
    AnnouncementLog announced;

    StartFreeRun("3");
    QVERIFY(Main(answerBox)->hasFocus());
    QCOMPARE(announced.take(), QStringList());

    TypeAnswer("7");
    QCOMPARE(announced.take(), QStringList());
    QTest::keyClick(Box(answerBox), Qt::Key_Return);
    QCOMPARE(announced.take(), QStringList{QuestionShown()});

    TypeAnswer("7");
    Click(submitButton);
    QVERIFY(Main(answerBox)->hasFocus());
    QCOMPARE(announced.take(), QStringList());

    MessageBoxLog boxes;
    TypeAnswer("7");
    QTest::keyClick(Box(answerBox), Qt::Key_Return);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(announced.take(), QStringList());
    QCOMPARE(AnswerBoxDescription(), QString());
}

// Not only the first: the notification is shown anew for every question
// drawn while the focus stays in the box, since showing what is already
// shown tells a screen reader nothing.
void FreeModeTest::everyQuestionUnderTheFocusIsSpoken()
{
    AnnouncementLog announced;
    StartFreeRun("5");
    for (int answered = 1; answered <= 3; ++answered) {
        TypeAnswer("7");
        QTest::keyClick(Box(answerBox), Qt::Key_Return);
        QCOMPARE(announced.take(), QStringList{QuestionShown()});
    }
}

QTEST_MAIN(FreeModeTest)
#include "test_free_mode.moc"
