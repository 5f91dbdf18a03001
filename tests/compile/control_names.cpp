// Compiled by tests/check_compiles.cmake, as it is and with one of
// MISSPELT_CONSTANT or NAME_AS_TEXT defined: controls are named only by the
// constants their windows declare, so both variants must stop the build.
#include "practice/main_window.h"

void HideStart()
{
#if defined(MISSPELT_CONSTANT)
    WriteProperty(MainWindow, MainControls::startButon, Property::Visible, 0);
#elif defined(NAME_AS_TEXT)
    WriteProperty(MainWindow, "按钮开始", Property::Visible, 0);
#else
    WriteProperty(MainWindow, MainControls::startButton, Property::Visible, 0);
#endif
}
