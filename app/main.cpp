#include "app/program_main.h"
#include "window/program.h"
#include "window/window_layer.h"

int main()
{
    return RunProgram(ProgramMain);
}
