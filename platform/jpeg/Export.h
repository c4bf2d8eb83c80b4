#pragma once
// Marks what the jpeg library exports: it is built with hidden visibility, so
// only the declarations carrying JPEG_API are seen by the programs, libraries and
// plug-ins linked against it (one copy of each for the whole process).
#define JPEG_API __attribute__((visibility("default")))
