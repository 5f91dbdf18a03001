#pragma once

#include <cstdint>

#include "services/number.h"
#include "services/text.h"
#include "window/message_box.h"
#include "window/window_layer.h"
#include "practice/main_window.h"

// Short forms of the property reads and writes on MainWindow's controls, so
// that each handler reads as its list of steps.

inline void SetVisible(ControlName control, bool visible)
{
    WriteProperty(MainWindow, control, Property::Visible, visible);
}

inline void SetDisabled(ControlName control, bool disabled)
{
    WriteProperty(MainWindow, control, Property::Disabled, disabled);
}

inline void SetCaption(ControlName control, TextView caption)
{
    WriteProperty(MainWindow, control, Property::Caption, caption);
}

inline void SetText(ControlName control, TextView text)
{
    WriteProperty(MainWindow, control, Property::Text, text);
}

inline void SetDescription(ControlName control, TextView description)
{
    WriteProperty(MainWindow, control, Property::Description, description);
}

inline void SetPeriod(ControlName control, std::int32_t milliseconds)
{
    WriteProperty(MainWindow, control, Property::Period, milliseconds);
}

// Places are formed as reals and stored through TruncateToInteger, like
// every real that becomes an integer property.
inline void SetLeft(ControlName control, double left)
{
    WriteProperty(MainWindow, control, Property::Left, TruncateToInteger(left));
}

inline double LeftOf(ControlName control)
{
    return ReadInteger(MainWindow, control, Property::Left);
}

inline Text CaptionOf(ControlName control)
{
    return ReadText(MainWindow, control, Property::Caption);
}

inline Text TextOf(ControlName control)
{
    return ReadText(MainWindow, control, Property::Text);
}

inline bool IsChecked(ControlName control)
{
    return ReadBoolean(MainWindow, control, Property::Checked);
}
