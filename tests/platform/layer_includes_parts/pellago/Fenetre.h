#pragma once
// A library that reaches into the main window: the check must name it.
#include "shell/TForm1.h"
