#pragma once

#include <string_view>

#include "window/diagnostics/unknown_names.h"
#include "window/window_layout.h"

class LayoutWindow;
class QWidget;

// The windows loaded now, beyond what handlers see: for the layer itself,
// for tests and for tools that look at the windows from outside. (The hook
// that hears every control name a loaded window lacks is the builder's, in
// unknown_names.h; tests install it through this header.)

// Builds a window and its controls from the layout, with the program's
// keyboard rules, registers it as loaded until it closes and raises its
// created event; the window is not shown yet.
LayoutWindow *BuildWindow(const WindowLayout &layout);

// The loaded window for a layout and the widget of one of its controls, or
// nullptr.
LayoutWindow *LoadedWindow(const WindowLayout &layout);
QWidget *ControlWidget(const WindowLayout &layout, ControlName control);
