// The process entry of Tapwell.exe.
#include <windows.h>

#include "app/command_line.h"
#include "app/startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // The tail is taken from the full command line by the program's own rules, so that
    // it does not depend on how the runtime's start-up code cuts off the program name.
    return RunTapwell(instance, CommandLineTail(GetCommandLineA()));
}
