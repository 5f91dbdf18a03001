#pragma once

#include "services/text.h"

// MainWindow's created handler: seeds the random numbers, writes the default
// settings and applies the first view.
void MainWindowCreated();

// The names of MainWindow's views, the only names ApplyViewState knows (GBK
// texts, converted once). Callers name a view through these, so a misspelt
// view does not compile.
namespace View {
extern const Text initial;            // "初始": no mode chosen, only Start usable
extern const Text freeModeChosen;     // "单选框1.选中"
extern const Text runStarted;         // "开始计算": a run in progress
extern const Text stopped;            // "停止": tally, clock and race strip reset
extern const Text contestModeChosen;  // "单选框2.选中"
}  // namespace View

// Shows and enables MainWindow's controls for the view of that name; a name
// that matches none changes nothing.
void ApplyViewState(const Text &state);
