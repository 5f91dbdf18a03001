#include "app/program_main.h"
#include "services/window/program.h"
#include "services/window/window_layer.h"

int main()
{
    return RunProgram(ProgramMain);
}
