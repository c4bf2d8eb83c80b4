/*
 * Runs the shared WinMain with the brisane edition, returning its result.
 */
#include "editions/brisane/EditionBrisane.h"
#include "shell/WinMain.h"

int main() { return ostrel::WinMain(ostrel::edition_brisane()); }
