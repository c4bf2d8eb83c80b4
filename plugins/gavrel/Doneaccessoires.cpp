// The accessory bank's export.
#include "plugins/commun/Echange.h"
#include "plugins/gavrel/TForm1.h"
#include "platform/vcl/Application.h"

// Hands montre_dialogue a factory that creates the accessory window, owned by Application.
PLUGIN_EXPORT void Doneaccessoires() {
  plugins::montre_dialogue([] { return new gavrel::TForm1(Application); });
}
