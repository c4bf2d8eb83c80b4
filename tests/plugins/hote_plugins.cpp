// The small plug-in host, to try a dialog by hand:
//   hote_plugins <library file> <export> [folder]
// e.g. hote_plugins libFerlin.so Donemannequin /tmp/velmora. It links no part
// of the platform: the plug-in brings it, and makes the application object.
#include <cstdio>
#include <string>

#include "tests/plugins/Hote.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <library file> <export> [folder]\n", argv[0]);
    return 2;
  }
  Hote hote(argv[1]);
  if (!hote.Charge()) {
    std::fprintf(stderr, "%s\n", hote.Erreur().c_str());
    return 1;
  }
  if (!hote.Appelle(argv[2], argc > 3 ? argv[3] : "")) {
    std::fprintf(stderr, "no export %s, or no folder\n", argv[2]);
    return 1;
  }
  return 0;
}
