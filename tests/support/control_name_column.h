#pragma once

#include <QMetaType>

#include "window/window_layout.h"

// A control's name as a column of a test's data table.
Q_DECLARE_METATYPE(ControlName)
