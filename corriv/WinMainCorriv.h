#pragma once
// The mail tool's entry: its window, then the message loop.
namespace corriv {
int WinMain();
}
