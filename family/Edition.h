#pragma once
// Which build the shared sources serve: it chooses the clients.inf layout.
namespace ostrel {

enum class Edition { Classeur, Collection };

}  // namespace ostrel
