#pragma once
// A section anywhere else is an internal.
#include "editor/Form1Section.h"
