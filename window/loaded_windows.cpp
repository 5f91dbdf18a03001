/*
 * Builds layout windows and keeps the open ones in a static list in load order; each window's
 * closed signal removes it, and lookups match a window by its layout object's address.
 */
#include "window/loaded_windows.h"

#include <algorithm>
#include <vector>

#include "window/keyboard/keyboard_rules.h"
#include "window/widgets/layout_window.h"

namespace {

// The windows loaded now, in load order.
std::vector<LayoutWindow *> &loadedWindows()
{
    static std::vector<LayoutWindow *> windows;
    return windows;
}

void registerWindow(LayoutWindow *window)
{
    loadedWindows().push_back(window);
    QObject::connect(window, &LayoutWindow::closed, window, [window] {
        auto &windows = loadedWindows();
        windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
    });
}

}  // namespace

LayoutWindow *BuildWindow(const WindowLayout &layout)
{
    auto *window = new LayoutWindow(layout);
    installKeyboardRules(*window);
    // Registered before the created event, so a created handler can already reach this window's
    // controls through ControlWidget.
    registerWindow(window);
    if (layout.created)
        layout.created();
    return window;
}

LayoutWindow *LoadedWindow(const WindowLayout &layout)
{
    // With two windows loaded from one layout, the one loaded earlier is found.
    for (LayoutWindow *window : loadedWindows())
        if (&window->layout() == &layout)
            return window;
    return nullptr;
}

QWidget *ControlWidget(const WindowLayout &layout, ControlName name)
{
    LayoutWindow *window = LoadedWindow(layout);
    Control *control = window ? window->find(name) : nullptr;
    return control ? control->widget : nullptr;
}
