/*
 * Runs the shared WinMain with the brisane15 edition, returning its result.
 */
#include "editions/brisane15/EditionBrisane15.h"
#include "shell/WinMain.h"

int main() { return ostrel::WinMain(ostrel::edition_brisane15()); }
