/*
 * Counts open blocking waits, each BlockingLevel adding one for its lifetime; MayBlock is true
 * only while none is open.
 */
#include "window/widgets/one_blocking_level.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

int g_waiting = 0;

}  // namespace

bool MayBlock()
{
    return g_waiting == 0;
}

int BlockingLevels()
{
    return g_waiting;
}

BlockingLevel::BlockingLevel()
{
    ++g_waiting;
}

BlockingLevel::~BlockingLevel()
{
    --g_waiting;
}

void ShowWithoutBlocking(QWidget *window)
{
    // Nobody waits on the window, so closing it must free it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

void ShowCopyWithoutBlocking(const QMessageBox &box)
{
    // The copy lives on the heap until it is closed, and its OK button takes the original's text
    // and icon.
    auto *copy = new QMessageBox(box.icon(), box.windowTitle(), box.text(), QMessageBox::Ok);
    copy->setTextFormat(box.textFormat());
    QAbstractButton *ok = copy->button(QMessageBox::Ok);
    const QAbstractButton *original = box.button(QMessageBox::Ok);
    ok->setText(original->text());
    ok->setIcon(original->icon());
    ShowWithoutBlocking(copy);
}
