#include "window/platform/one_blocking_level.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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

void ReturnKeyboardOnClose(QWidget *window)
{
    QObject::connect(window, &QObject::destroyed, [] {
        // Once the window's destruction has run to its end.
        QTimer::singleShot(0, [] {
            if (QGuiApplication::focusWindow())
                return;
            // A modal window still open, or else the main window: the one
            // plain window left on the page.
            QWidget *top = QApplication::activeModalWidget();
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (!top && window->isVisible() && window->windowType() == Qt::Window)
                    top = window;
            }
            if (top)
                top->activateWindow();
        });
    });
}

void ShowWithoutBlocking(QWidget *window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    ReturnKeyboardOnClose(window);
    // Not show(), which the page's platform makes full screen for a plain
    // window: a settings window keeps its size and place.
    window->setVisible(true);
}

void ShowCopyWithoutBlocking(const QMessageBox &box)
{
    auto *copy = new QMessageBox(box.icon(), box.windowTitle(), box.text(), QMessageBox::Ok);
    copy->setTextFormat(box.textFormat());
    QAbstractButton *ok = copy->button(QMessageBox::Ok);
    const QAbstractButton *original = box.button(QMessageBox::Ok);
    ok->setText(original->text());
    ok->setIcon(original->icon());
    ShowWithoutBlocking(copy);
}
