#pragma once

#include <string_view>

#include "services/window/window_layer.h"

class LayoutWindow;
class QWidget;

// The window layer's list of loaded windows (window_layer.cpp), beyond what
// handlers see.

// Builds a window and its controls from the layout, registers it as loaded
// and raises its created event; the window is not shown yet. For the
// layer's own loading of windows.
LayoutWindow *BuildWindow(const WindowLayout &layout);

// The loaded window for a layout and the widget of one of its controls, or
// nullptr; for tests and for tools that look at the windows from outside.
LayoutWindow *LoadedWindow(const WindowLayout &layout);
QWidget *ControlWidget(const WindowLayout &layout, std::string_view control);
