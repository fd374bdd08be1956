// The command-line tail and the switches matched against it.
#pragma once

// The tail of a full command line: what follows the program's own name and the white
// space after it. A name that begins with a double quote ends after the closing quote;
// otherwise it ends at the first character of code 32 or less.
const char* CommandLineTail(const char* commandLine);

// 1 when the tail, or the tail without its first character, equals the switch text
// (lstrcmpA: locale-aware and case-sensitive); only the whole tail counts.
int SwitchPresent(const char* tail, const char* switchText);
