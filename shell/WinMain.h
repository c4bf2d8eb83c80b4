#pragma once

namespace ostrel {

// Start-up of ostrel: splash, application, windows in their order, message loop.
// Reads no argument; returns 0.
int WinMain();

}  // namespace ostrel
