#pragma once
// A system file that works on files itself: the include check must name each line.
#include <string>
#include <sys/stat.h>
#include <unistd.h>
# include <dirent.h>
#include <fcntl.h>
#include <filesystem>
