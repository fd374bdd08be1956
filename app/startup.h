// The run of the program: run modes, start-up sequence, message loop and shutdown.
#pragma once
#include <windows.h>

// Runs the program for the given command-line tail; returns the exit code (always 0).
int RunTapwell(HINSTANCE instance, const char* tail);
