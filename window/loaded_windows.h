#pragma once

#include <string_view>

#include "window/window_layer.h"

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

// Writing left, width, visible or disabled to a name that no control of the
// window has does nothing, so a slip in a name would pass unseen. Every name
// the layer cannot find in a loaded window, a layout's container included,
// goes to this hook; the tests install one that fails on it. The program
// installs none.
using UnknownNameHook = void (*)(std::string_view window, std::string_view control);
void InstallUnknownNameHook(UnknownNameHook hook);
void ReportUnknownName(const WindowLayout &window, std::string_view control);
