/*
 * Runs the shared WinMain with the ostrel edition, returning its result.
 */
#include "shell/DescriptionEdition.h"
#include "shell/WinMain.h"

int main() { return ostrel::WinMain(ostrel::edition_ostrel()); }
