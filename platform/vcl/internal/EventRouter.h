#pragma once
// Internal to platform/: the one application-wide filter that turns Qt's mouse,
// key, focus, hint, context-menu and resize events into the controls' events.

// Installs the router on the application once (safe to call again).
void InstallEventRouter();

// Timestamps for events the layer makes itself (simulated user input), so the
// router tells them apart.
unsigned long NextSyntheticTimestamp();
