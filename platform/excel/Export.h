#pragma once
// Marks what the excel library exports: it is built with hidden visibility, so
// only the declarations carrying EXCEL_API are seen by its users.
#define EXCEL_API __attribute__((visibility("default")))
