#pragma once
// Marks what the net library exports: it is built with hidden visibility, so
// only the declarations carrying NET_API are seen by its users.
#define NET_API __attribute__((visibility("default")))
