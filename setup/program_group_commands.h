// The program group's DDE command texts, composed from the installed paths.
#pragma once
#include <stddef.h>

#include "app/text_format.h"

// The arguments of the group's items: paths with a blank in double quotes.
struct GroupArguments {
    char programPath[kPathSize];
    char readmePath[kPathSize];
    char uninstallerPath[kPathSize];
    char uninstallItem[kPathSize];  // the uninstall item's command line
};

constexpr int kGroupCommandCount = 9;
constexpr char kDeleteGroupFormat[] = "[DeleteGroup(%s)]";

// A path with a blank becomes "\"path\"", any other stays as it is. 0 (buf empty) when the
// result does not fit.
int QuotePathIfBlank(char* buf, size_t size, const char* path);
// Prepares the four arguments; 0 when any of them would not fit its buffer, and then no
// command of the group may be sent.
int PrepareGroupArguments(const char* programPath, const char* readmePath,
                          const char* uninstallerPath, const char* uninstallCommandLine,
                          GroupArguments* args);
// The format and argument texts of command index (0..8), in sending order; 0 past the end.
int GroupCommandParts(int index, const GroupArguments& args, const char** format,
                      const char** a1, const char** a2, const char** a3);
// A command text: the format alone, or filled with the arguments up to the first missing
// one. 0 (buf empty) when there is no format or the text does not fit.
int ComposeGroupCommand(char* buf, size_t size, const char* format, const char* a1,
                        const char* a2, const char* a3);
// The text of command index of the creation sequence (main thread: the TextRing).
int GroupCommandText(int index, const GroupArguments& args, char* buf, size_t size);
