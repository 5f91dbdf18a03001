#pragma once

// The main window's outer size, frame, title bar and menu bar included. The
// build reads these two lines for the page's canvas and the scripts' checks
// (scripts/main_window_places.cmake), and the bare comparison window takes
// the same size, so keep each a plain number.
inline constexpr int mainWindowWidth = 451;
inline constexpr int mainWindowHeight = 451;
