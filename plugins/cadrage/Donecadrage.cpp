// The export of the framing window's libraries (cadrages and Norvik).
#include "plugins/cadrage/TForm5.h"
#include "plugins/commun/Echange.h"
#include "platform/vcl/Application.h"

PLUGIN_EXPORT void Donecadrage() {
  plugins::montre_dialogue([] { return new cadrage::TForm5(Application); });
}
