/*
 * Brings up the window layer and shared state, registers FreeGlobals as an end routine, shows
 * MainWindow and enters the message loop.
 */
#include "app/program_main.h"

#include <cfenv>

#include "state/globals.h"
#include "window/program.h"
#include "window/window_layer.h"
#include "practice/main_window.h"

int ProgramMain()
{
    StartWindowLayer();
    std::fesetenv(FE_DFL_ENV);  // round to nearest, all exceptions masked
    InitGlobals();
    RegisterEndRoutine(FreeGlobals);
    LoadStartupWindow(MainWindow);
    RunMessageLoop();
    return 0;
}
