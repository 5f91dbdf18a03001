#pragma once

// The main window's outer size, frame, title bar and menu bar included. The
// bare comparison window (bench/) takes the same size.
inline constexpr int mainWindowWidth = 451;
inline constexpr int mainWindowHeight = 451;
