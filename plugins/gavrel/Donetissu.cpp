// The fabric bank's export.
#include "plugins/commun/Echange.h"
#include "plugins/gavrel/TForm2.h"
#include "platform/vcl/Application.h"

// Hands montre_dialogue a factory for the fabric window, owned by Application.
PLUGIN_EXPORT void Donetissu() {
  plugins::montre_dialogue([] { return new gavrel::TForm2(Application); });
}
