// The mannequin bank's export.
#include "plugins/commun/Echange.h"
#include "plugins/ferlin/TForm3.h"
#include "platform/vcl/Application.h"

// The lambda defers construction, so constructor errors are caught inside montre_dialogue too.
PLUGIN_EXPORT void Donemannequin() {
  plugins::montre_dialogue([] { return new ferlin::TForm3(Application); });
}
