#pragma once

// While the program runs it holds a mark by which its installer and
// uninstaller know not to replace or remove it: on Windows a named mutex,
// which the system drops when the program ends, however it ends. It touches
// no file. Elsewhere there is nothing to mark.
void MarkProgramRunning();
