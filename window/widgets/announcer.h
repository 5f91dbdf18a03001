#pragma once

class QWidget;

// Screen readers speak a control's description when the focus enters it, but
// not when it changes while the focus stays there. A description written by
// the program (a new question for the answer box) is therefore spoken once,
// as a notification, after the handler that wrote it has returned: unless the
// focus has entered the control meanwhile (that already speaks it), the text
// is empty, or another window (a message box) is in front. Nothing on the
// screen changes.
void AnnounceDescription(QWidget *control);
