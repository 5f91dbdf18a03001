#pragma once

#include <cstdint>
#include <string_view>

#include "services/text.h"
#include "window/window_layout.h"

// The window and control layer on which every handler of the program runs.
// Windows are built anew from their layouts (window_layout.h) at every load;
// handlers are plain functions that address controls by (window layout,
// control name).

// Description: what a screen reader says about a control after its name; a
// new description is spoken once also where no focus move brings it.
enum class Property { Left, Width, Visible, Disabled, Caption, Text, Checked, Position, Period, Description };

// Windows. The program loads only modal windows (modal is always true):
// the call returns once the window has closed, the owner taking no input
// meanwhile. It unloads only immediately (immediately is always true): the
// window is closed before the call returns.
bool LoadWindow(const WindowLayout &window, const WindowLayout &owner, bool modal);
void UnloadWindow(const WindowLayout &window, bool immediately);
bool IsWindowLoaded(const WindowLayout &window);

// Properties. Booleans are written as 0 or 1.
std::int32_t ReadInteger(const WindowLayout &window, ControlName control, Property property);
bool ReadBoolean(const WindowLayout &window, ControlName control, Property property);
Text ReadText(const WindowLayout &window, ControlName control, Property property);
void WriteProperty(const WindowLayout &window, ControlName control, Property property, std::int32_t value);
void WriteProperty(const WindowLayout &window, ControlName control, Property property, TextView value);

void SetInputFocus(const WindowLayout &window, ControlName control);
