#include "shell/WinMain.h"

int main() { return ostrel::WinMain(); }
