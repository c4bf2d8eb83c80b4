// The export of the gradient chart's library.
#include "plugins/commun/Echange.h"
#include "plugins/degrades/TForm12.h"
#include "platform/vcl/Application.h"

PLUGIN_EXPORT void DoneExpert() {
  plugins::montre_dialogue([] { return new degrades::TForm12(Application); });
}
