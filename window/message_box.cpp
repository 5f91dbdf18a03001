#include "window/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "services/gbk.h"
#ifdef __EMSCRIPTEN__
#include <cstdio>

#include "window/platform/one_blocking_level.h"
#endif

namespace {

QString displayText(TextView text)
{
    // "\r\n" starts a new line; the toolkit wants "\n".
    return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The boxes speak the program's language whatever translations are installed.
void okButtonInChinese(QMessageBox &box)
{
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
}

}  // namespace

int ShowMessageBox(TextView text, int /*style*/, TextView title)
{
    QMessageBox box;
    box.setWindowTitle(ToQString(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setStandardButtons(QMessageBox::Ok);
    okButtonInChinese(box);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
#ifdef __EMSCRIPTEN__
    if (!MayBlock()) {
        ShowCopyWithoutBlocking(box);
        return 1;
    }
    const BlockingLevel waiting;
    ReturnKeyboardOnClose(&box);
#endif
    box.exec();
    return 1;  // OK
}

void ShowPrompt(TextView text)
{
    static const Text title = Gbk("提示");
    ShowMessageBox(text, 0, title);
}

void ShowFatalErrorBox(TextView gbkMessage)
{
    const Text text = ConcatText({Gbk("运行时出错!\r\n\r\n"), Gbk("错误信息："), gbkMessage, "\r\n"});
    QMessageBox box(QMessageBox::Critical, QStringLiteral("错误"), displayText(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    okButtonInChinese(box);
#ifdef __EMSCRIPTEN__
    // The program ends right after this box; one that cannot wait would not
    // be seen, so the message goes where the page shows it on the end.
    if (!MayBlock()) {
        std::fprintf(stderr, "%s\n", qPrintable(box.text()));
        return;
    }
    const BlockingLevel waiting;
#endif
    box.exec();
}
