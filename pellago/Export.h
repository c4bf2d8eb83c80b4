#pragma once
// The library exports only its C entry points; everything else stays hidden.
#define PELLAGO_API extern "C" __attribute__((visibility("default")))
