/*
 * Constant texts initialised by position, so each entry must keep the French, English, Italian
 * order; the spaces around the Italian ones are displayed text.
 */
#include "shell/TextesForm13.h"

namespace ostrel {

const Texte3 legende_form13{"Fenêtre de visualisation grand format",
                            "Window of visualization big format",
                            " Finestra di visualizzazione delle memorizzazioni "};
const Texte3 legende_fermer_form13{"Fermer", "Close", " Chiudere "};
const Texte3 bulle_fermer_form13{"Fermer cette fenêtre", "Close this window",
                                 " Chiudere questa finestra "};

}  // namespace ostrel
