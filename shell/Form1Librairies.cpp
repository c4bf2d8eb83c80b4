// The commands that hand the work to the import/export libraries, in-process.
#include <string>

#include "family/Langues.h"
#include "family/Messages.h"
#include "platform/vcl/Vcl.h"
#include "shell/AppelLibrairie.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

const Texte3 librairie_absente{
    "La bibliothèque %s n'est pas installée avec ce programme :\ncette commande n'est pas "
    "disponible.\n",
    "The library %s is not installed with this program:\nthis command is not available.\n",
    "La libreria %s non è installata con questo programma:\nquesto comando non è "
    "disponibile.\n"};

std::string avec_nom(const char* texte, const char* nom) {
  std::string s = texte;
  const auto p = s.find("%s");
  if (p != std::string::npos) s.replace(p, 2, nom);
  return s;
}

}  // namespace

void TForm1::appelle_librairie(bool quindel, std::int32_t mode, std::int32_t argument,
                               const std::string& chemin_dessin) {
  const EntreeLibrairie entree = quindel ? entrees_librairies.quindel : entrees_librairies.pellago;
  const char* nom = quindel ? "Quindel" : "Pellago";
  if (!entree) {
    message_langue(avec_nom(choisit(librairie_absente, langue_interface), nom), titre_message,
                   MB_OK | MB_ICONINFORMATION);
    return;
  }
  // The libraries build their archives in the archive page's work folder.
  if (!libere_dossier_temp_archive()) return;
  appel_librairie(mode, chemin_dessin, [entree](int n) { entree(n); }, argument);
  // Whatever the library left there is no archive of this window's.
  libere_dossier_temp_archive();
}

void TForm1::ImporterdesfichiersJPGBMP1Click(TObject*) { appelle_librairie(false, mode_import, 1); }
void TForm1::Exporterunecollection1Click(TObject*) { appelle_librairie(true, mode_export, 2); }
void TForm1::Importdunelibrairie1Click(TObject*) { appelle_librairie(true, mode_import, 1); }

void TForm1::ImportExport1Click(TObject*) { appelle_librairie(false, mode_import, 1); }
void TForm1::ImportfichirtJPEGBMP1Click(TObject*) { appelle_librairie(false, mode_import, 1); }
void TForm1::ImportarchivereueZIP1Click(TObject*) { appelle_librairie(false, mode_import, 1); }
void TForm1::ExportrappelarchiveZIP1Click(TObject*) { appelle_librairie(false, mode_export, 1); }
void TForm1::Expditionarchivevesdestinataire1Click(TObject*) {
  appelle_librairie(false, mode_export, 1);
}
void TForm1::CrerunelibrairieBanques1Click(TObject*) {
  appelle_librairie(true, mode_export_dessin, 2);
}
void TForm1::Import4Click(TObject*) { appelle_librairie(true, mode_import, 1); }
// Mode 1 although its name says export: Quindel opens on its import tab.
void TForm1::Export4Click(TObject*) { appelle_librairie(true, mode_import, 2); }

void TForm1::ExportdessinZIP1Click(TObject*) {
  // With no drawing open, the folder the recall window lists, ending in a separator.
  const std::string chemin =
      projet_courant.empty() ? dossier_rappel() + "/" : chemin_projet(projet_courant);
  appelle_librairie(false, mode_export_dessin, 2, chemin);
}

}  // namespace ostrel
