#pragma once
// Tests may make their fixtures with POSIX calls and std::filesystem.
#include <filesystem>
#include <unistd.h>
