#pragma once
// The main window's handlers, form and texts the collection edition replaces.
#include <span>
#include <string>
#include <vector>

namespace ostrel {

class TForm1;
struct FichierArchive;

// Between the form resource and the constructor's steps: what this edition's
// window lacks, and its sizes.
void forme_brisane(TForm1& f);
// Once the window is built: the handlers this edition replaces.
void applique_variantes_brisane(TForm1& f);

// The icon of a row of the other-files list or of the mail file list.
enum class ListeIcones { AutresFichiers, FichiersMail };
int icone_brisane(const std::string& texte, ListeIcones liste);

// The file-type filters of PopupMenu5: the command's name and its mask.
struct MasqueFiltre {
  const char* commande;
  const char* masque;
};
std::span<const MasqueFiltre> masques_brisane();

// The archive information of "Archiver" on the "-> Collection" page, from the
// files that "Créer" packs.
void calcule_infos_archive_collection(TForm1& f, const std::vector<FichierArchive>& fichiers);

}  // namespace ostrel
