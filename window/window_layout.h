#pragma once

#include <optional>
#include <span>

// A window's layout: a plain table, one row per control, and its menu, from
// which the window layer builds the window anew at every load. The handlers
// declare their windows' tables; the builder reads them.

enum class Kind { Label, Button, EditBox, RadioBox, CheckBox, GroupBox, SliderBar, Timer, PicBox, ShapeBox };

enum class FontSize { Default, Large, SmallBold };

enum class BackColour { Window, White };

using Handler = void (*)();
// The key code (13 for Enter) and the shift state (1 Ctrl, 2 Shift, 4 Alt).
// Returning false discards the key; no value lets it go on to the control.
using KeyHandler = std::optional<bool> (*)(int keyCode, int shiftState);

struct ControlLayout {
    const char *name = "";
    Kind kind = Kind::Label;
    const char *container = nullptr;  // nullptr: placed on the window itself
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const char *text = "";  // caption or content at creation, UTF-8
    FontSize font = FontSize::Default;
    bool integerInput = false;      // edit boxes: digits and "-" only, tidied on focus loss
    bool centred = false;           // edit boxes: text centred
    const char *picture = nullptr;  // picture boxes: resource path of an animated picture
    BackColour back = BackColour::Window;
    int minimum = 0;  // sliders
    int maximum = 0;
    int position = 0;
    int singleStep = 1;
    int pageStep = 1;
    const char *accessibleName = nullptr;  // for screen readers where the caption says nothing
    Handler clicked = nullptr;
    Handler textChanged = nullptr;
    KeyHandler keyPressed = nullptr;
    Handler tick = nullptr;
};

struct MenuItemLayout {
    const char *menu;  // the menu bar entry it belongs to
    const char *item;
    Handler selected;
};

struct WindowLayout {
    const char *name;
    const char *title;
    int width;  // outer size, frame, title bar and menu bar included
    int height;
    std::span<const ControlLayout> controls;
    std::span<const MenuItemLayout> menu;
    Handler created = nullptr;
};
