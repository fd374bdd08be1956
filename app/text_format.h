// Bounded text helpers for the program's fixed buffers.
#pragma once
#include <stddef.h>

// Element count of an array; does not compile for a pointer.
template <typename T, size_t N>
constexpr size_t countof(T (&)[N]) {
    return N;
}

// Fixed buffer sizes of the data model.
constexpr int kTextSize = 512;     // string-table texts
constexpr int kPathSize = 256;     // paths, key paths, value names, control texts, command lines
constexpr int kCommandSize = 1024; // DDE commands

// Formats into buf (size bytes, zero-terminated in every case). Returns 1 when the whole
// text fitted, 0 when it was cut; a caller that must not use a cut text checks the result.
int FormatText(char* buf, size_t size, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

// Copies src into buf (size bytes); returns 1 when it fitted, 0 when it was cut.
int CopyText(char* buf, size_t size, const char* src);
