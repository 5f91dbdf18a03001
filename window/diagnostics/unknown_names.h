#pragma once

#include <string_view>

// Writing left, width, visible or disabled to a name that no control of the
// window has does nothing, so a slip in a name would pass unseen. Every name
// a loaded window is asked for and does not have, a layout's container
// included, goes to this hook; the tests install one that fails on it. The
// program installs none.
using UnknownNameHook = void (*)(std::string_view window, std::string_view control);
void InstallUnknownNameHook(UnknownNameHook hook);
void ReportUnknownName(std::string_view window, std::string_view control);
