// Bounded formatting and copying into fixed buffers.
#include "app/text_format.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

int FormatText(char* buf, size_t size, const char* format, ...) {
    if (!buf || size == 0)
        return 0;
    va_list args;
    va_start(args, format);
    // The C runtime's own formatter: the runtime library's portable printf would add
    // some 30 KB of floating-point formatting to a program that never formats a float.
    // It returns -1 for a text that does not fit and then leaves no terminating zero.
    int written = _vsnprintf(buf, size, format, args);
    va_end(args);
    buf[size - 1] = 0;
    return written >= 0 && static_cast<size_t>(written) < size;
}

int CopyText(char* buf, size_t size, const char* src) {
    if (!buf || size == 0)
        return 0;
    size_t length = src ? strlen(src) : 0;
    if (length >= size) {
        memcpy(buf, src, size - 1);
        buf[size - 1] = 0;
        return 0;
    }
    if (length)
        memcpy(buf, src, length);
    buf[length] = 0;
    return 1;
}
