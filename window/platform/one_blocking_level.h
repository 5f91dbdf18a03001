#pragma once

// The web build's blocking calls. A page has one blocking level only: a
// settings window or a message box may wait for its close, but a box asked
// for while one of them waits (a refusal from a settings window's OK, a
// summary or a race's end box while a settings window is open) would freeze
// the page if it waited too. That one is shown, as modal as ever, and the
// call goes on at once; it deletes itself once closed.
#ifdef __EMSCRIPTEN__

class QMessageBox;
class QWidget;

// Whether a blocking call may wait now: none is waiting already.
bool MayBlock();

// How many blocking calls wait now (none or one): the loops run inside the
// browser's. Qt for the web, built without threads, has no loop level.
int BlockingLevels();

// Held by a blocking call while it waits.
class BlockingLevel
{
public:
    BlockingLevel();
    ~BlockingLevel();
    BlockingLevel(const BlockingLevel &) = delete;
    BlockingLevel &operator=(const BlockingLevel &) = delete;
};

// Once `window` is gone, gives the keyboard back to the window under it, as
// a desktop's window manager does: the page's platform leaves no window with
// the keyboard when the one that had it is destroyed, and Esc or typing
// would then reach nothing until a click.
void ReturnKeyboardOnClose(QWidget *window);

// Shows a window modal without waiting for it; it deletes itself once closed.
void ShowWithoutBlocking(QWidget *window);

// The same for a box prepared on the stack: a copy of it is shown.
void ShowCopyWithoutBlocking(const QMessageBox &box);

#endif
