#pragma once
// Marks what the win32 library exports: it is built with hidden visibility, so
// only the declarations carrying WIN32_API are seen by the programs, libraries and
// plug-ins linked against it (one copy of each for the whole process).
#define WIN32_API __attribute__((visibility("default")))
