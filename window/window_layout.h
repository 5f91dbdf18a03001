#pragma once

#include <optional>
#include <span>
#include <string_view>

// A window's layout: a plain table, one row per control, and its menu, from
// which the window layer builds the window anew at every load. The handlers
// declare their windows' tables; the builder reads them.

// A control's name exactly as its window's layout gives it. Each window
// declares one constant per control beside its layout, named by the
// control's role; the rows, the handlers and the tests name controls only
// through those constants, so a misspelt name does not compile.
class ControlName
{
public:
    constexpr ControlName() = default;  // none: a row placed on the window itself
    explicit constexpr ControlName(const char *name)
        : m_name(name)
    {
    }

    constexpr const char *utf8() const { return m_name ? m_name : ""; }
    constexpr std::string_view view() const { return utf8(); }
    constexpr explicit operator bool() const { return m_name != nullptr; }
    friend constexpr bool operator==(ControlName a, ControlName b) { return a.view() == b.view(); }

private:
    const char *m_name = nullptr;
};

enum class Kind { Label, Button, EditBox, RadioBox, CheckBox, GroupBox, SliderBar, Timer, PicBox, ShapeBox };

enum class FontSize { Default, Large, SmallBold };

enum class BackColour { Window, White };

using Handler = void (*)();
// The key code (13 for Enter) and the shift state (1 Ctrl, 2 Shift, 4 Alt).
// Returning false discards the key; no value lets it go on to the control.
using KeyHandler = std::optional<bool> (*)(int keyCode, int shiftState);

struct ControlLayout {
    ControlName name{};
    Kind kind = Kind::Label;
    ControlName container{};  // none: placed on the window itself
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
    ControlName name;  // a handler reads the window's own width under it
    const char *title;
    int width;  // outer size, frame, title bar and menu bar included
    int height;
    std::span<const ControlLayout> controls;
    std::span<const MenuItemLayout> menu;
    Handler created = nullptr;
};
