#pragma once
// The event pump of the network components: a blocking transfer runs on a
// worker thread while the program's events keep flowing (repaints, timers, a
// stop button), as the original components' anti-freeze did. The components'
// own events are handed to the event thread, so handlers never run on a worker.
#include <functional>

#include "platform/net/Export.h"

namespace net {

// Runs `etape` on a worker thread and processes events until it returns.
// Without an application object (a command-line host) it runs in place.
// An exception thrown by `etape` is rethrown here, on the calling thread.
NET_API void execute_en_pompant(const std::function<void()>& etape);

// From inside a step: runs `f` on the event thread and waits for it (progress
// and status events). Called on the event thread, it runs `f` at once.
NET_API void sur_fil_evenements(const std::function<void()>& f);

// True while a step started by execute_en_pompant runs (any component).
NET_API bool pompe_active();

// libcurl's process-wide set-up, done once before the first transfer.
NET_API void initialise_curl();

}  // namespace net
