#pragma once

#include <QMargins>

class QWidget;

// The frame around a shown top-level window as the screen shows it (title
// bar and borders), in the window's own pixels. On X11 the toolkit learns it
// from the window manager; on Windows it is read from the system, since the
// toolkit's own reckoning leaves out borders that wine, for one, draws.
QMargins FrameMargins(const QWidget &window);
