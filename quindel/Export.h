#pragma once
// The library exports only its C entry point; everything else stays hidden.
#define QUINDEL_API extern "C" __attribute__((visibility("default")))
