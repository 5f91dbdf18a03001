#include "window/running_mark.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

void MarkProgramRunning()
{
#ifdef _WIN32
    // The handle is kept until the program ends; a second copy of the
    // program opens the same mutex, which is just as good a mark.
    CreateMutexW(nullptr, FALSE, L"" ZORVIK_RUNNING_MUTEX);
#endif
}
