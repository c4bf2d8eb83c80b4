/*
 * Runs the shared WinMain with the ostrel21 edition, returning its result.
 */
#include "editions/ostrel21/EditionOstrel21.h"
#include "shell/WinMain.h"

int main() { return ostrel::WinMain(ostrel::edition_ostrel21()); }
