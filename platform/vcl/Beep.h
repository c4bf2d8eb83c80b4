#pragma once
// The system's short warning sound.
void Beep();
// Tests: how many times Beep ran in this process.
int BeepCount();
