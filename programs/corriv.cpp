/*
 * Hands over to corriv::WinMain, whose result becomes the exit code.
 */
#include "corriv/WinMainCorriv.h"

int main() { return corriv::WinMain(); }
