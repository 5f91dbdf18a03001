/*
 * Hands ProgramMain to RunProgram and returns its result as the exit code.
 */
#include "window/program.h"
#include "window/window_layer.h"
#include "app/program_main.h"

int main()
{
    return RunProgram(ProgramMain);
}
