/*
 * Holds one process-wide hook; installing replaces any earlier one, and reports with none
 * installed do nothing.
 */
#include "window/diagnostics/unknown_names.h"

namespace {

UnknownNameHook g_unknownNameHook = nullptr;

}  // namespace

void InstallUnknownNameHook(UnknownNameHook hook)
{
    g_unknownNameHook = hook;
}

void ReportUnknownName(std::string_view window, std::string_view control)
{
    if (g_unknownNameHook)
        g_unknownNameHook(window, control);
}
