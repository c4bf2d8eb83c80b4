#pragma once
// Marks what the zipkit library exports: it is built with hidden visibility, so
// only the declarations carrying ZIPKIT_API are seen by its users.
#define ZIPKIT_API __attribute__((visibility("default")))
