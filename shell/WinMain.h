#pragma once

namespace ostrel {

struct DescriptionEdition;

// Start-up of a build of the main program: splash, application, windows in
// their order, message loop. Reads no argument; returns 0.
int WinMain(const DescriptionEdition& edition);

}  // namespace ostrel
