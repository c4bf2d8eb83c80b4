// The recipient list of the mail page: added one by one, imported from a sheet
// (XLS or CSV), saved to and restored from Sauvegardes/destinataires.xls. Each
// item of ComboBox8 keeps the slot it stands for, so that a list with holes
// (a slot emptied elsewhere) still shows each recipient's own name.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/excel/Excel.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Files.h"
#include "platform/win32/Launch.h"
#include "platform/win32/Paths.h"
#include "shell/EtatFenetre.h"
#include "family/Ressource.h"
#include "shell/Globales.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "shell/TForm1.h"
#include "mail/TextesCourrier.h"

namespace ostrel {

using namespace textes_courrier;

namespace {

// Slots run from 1 to 99, so 0 is free to mean "no recipient" in slot_destinataire.
constexpr int kMaxDestinataires = 99;

// The slot number travels in the item's object pointer as a plain integer. It is never
// dereferenced; slot_destinataire casts it back.
void* marque_slot(int k) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(k)); }



std::string dossier_sauvegardes() { return dossier_installation + "/Sauvegardes"; }
std::string fichier_sauvegarde() { return dossier_sauvegardes() + "/destinataires.xls"; }

// Compares the last four characters after lowering the ASCII letters, so LISTE.CSV counts as CSV.
bool finit_par_csv(const std::string& chemin) {
  if (chemin.size() < 4) return false;
  std::string fin = chemin.substr(chemin.size() - 4);
  for (char& c : fin) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return fin == ".csv";
}

// A CSV list as a spreadsheet saves it (RFC 4180): cells in double quotes when
// they hold the separator, a quote or a line break, "" for a quote. The
// separator is chosen once for the file: ';' when its first line holds one (as
// French spreadsheets write), else ','.
excel::Feuille lit_csv(const std::string& texte) {
  char sep = ',';
  bool guillemets = false;
  // Quotes are followed in this first pass too, so that a semicolon or a line break inside a
  // quoted cell neither picks the separator nor ends the first line.
  for (char c : texte) {
    if (c == '"') guillemets = !guillemets;
    else if (!guillemets && (c == '\n' || c == '\r')) break;
    else if (!guillemets && c == ';') {
      sep = ';';
      break;
    }
  }
  excel::Feuille lignes;
  // A row starts with one empty cell, so that cellules.back() is valid from the first character
  // on.
  excel::Ligne cellules(1);
  guillemets = false;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (guillemets) {
      // Inside quotes a doubled quote adds one quote and skips both characters: the cell "a ""b"""
      // reads as a "b". This test must come before the one for a single quote, which closes the
      // quoted part.
      if (c == '"' && i + 1 < texte.size() && texte[i + 1] == '"') {
        cellules.back() += '"';
        ++i;
      } else if (c == '"') {
        guillemets = false;
      } else {
        cellules.back() += c;
      }
    } else if (c == '"') {
      guillemets = true;
    } else if (c == sep) {
      cellules.emplace_back();
    } else if (c == '\n' || (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n')) {
      // CR and LF end one row together; without the skip, the LF would end a second, empty one.
      if (c == '\r') ++i;
      lignes.push_back(std::move(cellules));
      cellules = excel::Ligne(1);
    } else {
      cellules.back() += c;
    }
  }
  // A last line without a line break is still kept. After a closing line break the row is just one
  // empty cell and is dropped, so the sheet gets no blank row at its end.
  if (cellules.size() > 1 || !cellules[0].empty()) lignes.push_back(std::move(cellules));
  return lignes;
}

// True when a text holds a line break or another control character.
bool porte_controle(const std::string& t) {
  // Read as unsigned char: where char is signed, the bytes of accented letters would be negative
  // and pass for control characters.
  for (unsigned char c : t)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

// The rows of a recipient sheet; nothing when it cannot be read. Only read.
std::optional<excel::Feuille> lit_liste(const std::string& chemin) {
  // The extension alone chooses the reader: whatever does not end in .csv goes to the XLS one.
  if (!finit_par_csv(chemin)) return excel::lit_feuille_xls(chemin);
  std::ifstream f(win32::MapPath(chemin), std::ios::binary);
  if (!f) return std::nullopt;
  std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // A UTF-8 byte order mark would otherwise become part of the first cell.
  if (texte.rfind("\xEF\xBB\xBF", 0) == 0) texte.erase(0, 3);
  return lit_csv(texte);
}

// A row may be shorter than the column asked for; it then gives an empty text instead of a read
// past its end.
std::string cellule(const excel::Ligne& l, std::size_t c) { return c < l.size() ? l[c] : std::string(); }

std::string date_heure_courante() {
  const win32::LocalTime t = win32::Now();
  char texte[64];
  std::snprintf(texte, sizeof texte, "le %02d/%02d/%04d à %02d:%02d:%02d", t.day, t.month, t.year, t.hour,
                t.minute, t.second);
  return texte;
}

}  // namespace

// Rebuilds the combo from the arrays in slot order. An empty address marks a free slot and is left
// out, so index and slot can differ: with slot 1 free and slot 2 used, item 0 stands for slot 2.
void TForm1::remplit_liste_destinataires() {
  ComboBox8->Items()->Clear();
  for (int k = 1; k <= kMaxDestinataires; ++k)
    if (!adresses_destinataires[k].empty()) ComboBox8->Items()->AddObject(adresses_destinataires[k], marque_slot(k));
}

// Goes from an item of ComboBox8 back to its slot through the object stored with it. An index
// outside the list, such as -1 when nothing is selected, gives 0, and so does an object outside 1
// to 99.
int TForm1::slot_destinataire(int index) const {
  if (index < 0 || index >= ComboBox8->Items()->Count()) return 0;
  const auto k = static_cast<int>(reinterpret_cast<std::intptr_t>(ComboBox8->Items()->Objects(index)));
  return k >= 1 && k <= kMaxDestinataires ? k : 0;
}

// Takes the lowest free slot, so a hole is filled before a higher slot is used. The item, the
// address and the name are written together, because the other methods reach both arrays through
// the slot the item carries. False means that nothing was added.
bool TForm1::ajoute_destinataire(const std::string& nom, const std::string& adresse) {
  if (ComboBox8->Items()->Count() >= kMaxDestinataires) return false;
  for (int k = 1; k <= kMaxDestinataires; ++k) {
    if (!adresses_destinataires[k].empty()) continue;
    ComboBox8->Items()->AddObject(adresse, marque_slot(k));
    adresses_destinataires[k] = adresse;
    societes_destinataires[k] = nom;
    return true;
  }
  return false;
}

// Works from the number of items in ComboBox8, so it has to run after the items have changed.
void TForm1::compte_destinataires() {
  const int n = ComboBox8->Items()->Count();
  ComboBox8->SetHint(std::to_string(n) + " destinataires (s) enregistré (s)");
  // Once: every count would add the sender again.
  if (!adresse_emetteur.empty() && ComboBox11->Items()->IndexOf(adresse_emetteur) < 0)
    ComboBox11->Items()->Add(adresse_emetteur);
  ComboBox11->SetHint(n > 0 ? "1 expéditeur enregistré" : "0 expéditeur enregistré");
  Label192->SetCaption("[" + std::to_string(n) + "]");
}

void TForm1::SpeedButton40Click(TObject* Sender) {
  // The sender is kept before the early return, so a new one is taken even when no recipient is
  // typed.
  if (!ComboBox11->Text().empty()) adresse_emetteur = ComboBox11->Text();
  const std::string adresse = ComboBox8->Text();
  if (adresse.empty()) return;
  // An address already in the list is not given a second slot; both fields are just cleared.
  if (ComboBox8->Items()->IndexOf(adresse) >= 0) {
    ComboBox8->SetText("");
    Edit9->SetText("");
    return;
  }
  if (adresse.find('@') != std::string::npos) ajoute_destinataire(Edit9->Text(), adresse);
  ComboBox8->SetText("");
}

void TForm1::SpeedButton71Click(TObject* Sender) { ComboBox11->SetText(""); }

void TForm1::ComboBox8Select(TObject* Sender) {
  const int k = slot_destinataire(ComboBox8->ItemIndex());
  // Slot 0 means that no recipient is selected, and the name field then keeps its text.
  if (k > 0) Edit9->SetText(societes_destinataires[k]);
}

// Serves the button and also ajoute_lignes_destinataires, which calls it to close the panel after
// an import or a restore.
void TForm1::SpeedButton120Click(TObject* Sender) {
  if (auto* p = trouve_si<TPanel>(this, "Panel21")) p->SetVisible(false);
}

// The rows of a read sheet, from row 2 (row 1 is the heading), up to the list's
// limit; a row without an address holds no recipient. `suivi` shows each address
// as it is added. Ends with the import panel closed, the count told and shown.
void TForm1::ajoute_lignes_destinataires(const excel::Feuille& lignes, TLabel* suivi, TObject* Sender) {
  ProgressBar12->SetVisible(true);
  ProgressBar12->SetPosition(0);
  ProgressBar12->SetMax(100 - ComboBox8->Items()->Count());
  int ajoutes = 0;
  std::string refusees;
  for (std::size_t r = 1; r < lignes.size(); ++r) {
    const std::string adresse = cellule(lignes[r], 1);
    if (adresse.empty()) continue;
    // A line break in an address or a name would become a header of the mail.
    bool refusee = false;
    for (std::size_t c = 0; c < 2; ++c)
      if (porte_controle(cellule(lignes[r], c))) {
        // r and c count from 0, while the message names cells as a spreadsheet does: r = 4 and c =
        // 1 give row 5 and column B.
        refusees += std::string(choisit(ligne_colonne[0], langue_interface)) + std::to_string(r + 1) +
                    choisit(ligne_colonne[1], langue_interface) + static_cast<char>('A' + c) + "\n";
        // The row is dropped only after both cells have been tested, so a row with two bad cells
        // gives two lines in the message.
        refusee = true;
      }
    if (refusee) continue;
    // False means that no slot is left, so the rows that follow could not be added either.
    if (!ajoute_destinataire(cellule(lignes[r], 0), adresse)) break;
    if (suivi) suivi->SetCaption(adresse);
    ++ajoutes;
    ProgressBar12->StepIt();
    // Tested after the add, so the message comes as soon as the 99th recipient is in, even when
    // the sheet has no further row.
    if (ComboBox8->Items()->Count() >= kMaxDestinataires) {
      message_langue(maximum_atteint, titre_message_espace_avant, MB_OK | MB_ICONINFORMATION);
      break;
    }
  }
  ProgressBar12->SetPosition(0);
  ProgressBar12->SetVisible(false);
  // The refused cells are gathered during the loop and told in one message, not in one box per
  // row.
  if (!refusees.empty())
    message_langue(choisit(cellules_refusees, langue_interface) + refusees, titre_message, MB_OK | MB_ICONWARNING);
  SpeedButton120Click(Sender);
  message_langue(std::to_string(ajoutes) + choisit(enregistres, langue_interface), titre_message_francais,
                 MB_OK | MB_ICONINFORMATION);
  compte_destinataires();
}

// Adds a chosen sheet to the present list. A full list, a refused question, a cancelled dialog and
// an unreadable file each return before the list is changed.
void TForm1::SpeedButton11101Click(TObject* Sender) {
  static const Texte3 question{
      "Le chargement d'une nouvelle liste de destinataires,\nsera ajoutée à celle déjà existantes (Maxi 100 "
      "destinataires).\nEtes vous sûre de vouloir l'ajouter ?\n",
      "The loading of a new list of recipients, \nwill already be added to the one existing (Maxi 100 "
      "recipients). \nAre you sure to want to add it ? \n",
      "Il carico di un nuovo elenco di destinatari, \nsarà aggiunta già a quell'esistenti (Maxi 100 destinatari). "
      "\nSiete voi sicura di volere aggiungerlo ? \n"};
  if (ComboBox8->Items()->Count() >= kMaxDestinataires) {
    message_langue(liste_pleine, titre_message_espace_avant, MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (message_langue(question, titre_message_espace_avant_double, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  OpenDialog3->SetInitialDir(dossier_sauvegardes());
  OpenDialog3->SetFilter("Fichier (XLS)|*.xls|Fichier (CSV)|*.csv");
  if (!OpenDialog3->Execute()) return;
  const std::string chemin = OpenDialog3->FileName();
  win32::SetCurrentDir(dossier_sauvegardes());
  const auto lignes = lit_liste(chemin);
  // Only a file that could not be read stops here. One that was read but holds no rows goes on and
  // is reported as 0 added.
  if (!lignes) {
    message_langue(choisit(fichier_illisible, langue_interface) + chemin, titre_message, MB_OK | MB_ICONWARNING);
    return;
  }
  // No label follows this import, hence the null pointer; the restore passes Label199.
  ajoute_lignes_destinataires(*lignes, nullptr, Sender);
}

void TForm1::SpeedButton119Click(TObject* Sender) {
  OpenDialog3->SetInitialDir(dossier_sauvegardes());
  OpenDialog3->SetFilter("Fichier (XLS)|*.xls|Fichier (CSV)|*.csv");
  if (!OpenDialog3->Execute()) return;
  // The desktop's spreadsheet program shows it; the list here is not changed.
  win32::ShellExecute("open", OpenDialog3->FileName(), "", "", win32::SW_SHOWNORMAL);
}

void TForm1::SpeedButton118Click(TObject* Sender) {
  static const Texte3 question{
      "Etes vous sûre de vouloir effectuer une sauvegarde,\ndes destinataires, si Oui les destinataires "
      "existants\ndans la sauvegarde précédente seront supprimés ?\n",
      "Are you sure to want to do a safeguard, \nof the recipients, if Yes the recipients exist \nin the previous "
      "safeguard will be suppressed? \n",
      "Siete voi sicura di volere effettuare una salvaguardia, \ndei destinatari, saputo Sì i destinatari "
      "esistono \nnella salvaguardia precedente sarà soppressa? \n"};
  if (message_langue(question, titre_message, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The whole sheet is written anew: the rows of an older, longer list are gone.
  excel::Feuille lignes{{"Nom", "Mail"}};
  // The rows follow the order of the combo, and the slot of each item gives its name and address.
  // An item without a valid slot is left out of the backup.
  for (int i = 0; i < ComboBox8->Items()->Count(); ++i) {
    const int k = slot_destinataire(i);
    if (k > 0) lignes.push_back({societes_destinataires[k], adresses_destinataires[k]});
  }
  // Creates the folder if needed, so that a first backup has a place to go.
  win32::ForceDirectories(dossier_sauvegardes());
  if (!excel::ecrit_feuille_xls(fichier_sauvegarde(), lignes, "Destinataires")) {
    message_langue(choisit(ecriture_impossible, langue_interface) + fichier_sauvegarde(), titre_message,
                   MB_OK | MB_ICONWARNING);
    return;
  }
  // The heading is not a recipient: 12 rows written are told as 11.
  message_langue(std::to_string(lignes.size() - 1) + choisit(enregistres, langue_interface), titre_message_francais,
                 MB_OK | MB_ICONINFORMATION);
  // Set only after the sheet has been written, so a failed save keeps the date of the one before.
  date_sauvegarde_destinataires = date_heure_courante();
  Label198->SetCaption(date_sauvegarde_destinataires);
}

void TForm1::SpeedButton21101Click(TObject* Sender) {
  static const Texte3 question{
      "Etes vous sûre de vouloir restaurer les destinataires,\nsauvegardés précédemment, si Oui les destinataires "
      "existants\ndans Ostrel seront supprimés ?\n",
      "Are you sure to want to restore the recipients, \nprotected previously if Yes the recipients exist \nin "
      "Ostrel will be suppressed? \n",
      "Siete voi sicura di volere ripristinare i destinatari,\nsalvati precedentemente, se Sì i destinatari "
      "esistenti\nin Ostrel saranno soppressi ?\n"};
  if (message_langue(question, titre_messaggio_double_espace, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The second question is put only when the list holds something: Yes adds the backup to it,
  // another answer replaces it. With an empty list there is nothing to replace, and the && skips
  // the question.
  const bool remplace = ComboBox8->Items()->Count() > 0 &&
                        message_langue(ajouter, titre_messaggio_double_espace, MB_YESNO | MB_ICONQUESTION) != IDYES;
  // Read before anything is emptied: a missing backup leaves the list as it is.
  const auto lignes = excel::lit_feuille_xls(fichier_sauvegarde());
  if (!lignes) {
    message_langue(choisit(fichier_illisible, langue_interface) + fichier_sauvegarde(), titre_message,
                   MB_OK | MB_ICONWARNING);
    return;
  }
  if (remplace) {
    ComboBox8->Items()->Clear();
    // The arrays must be emptied along with the combo: ajoute_destinataire looks for free slots in
    // adresses_destinataires, and addresses left there would keep their slots taken although the
    // combo shows none.
    for (int k = 1; k <= kMaxDestinataires; ++k) {
      adresses_destinataires[k].clear();
      societes_destinataires[k].clear();
    }
  }
  ajoute_lignes_destinataires(*lignes, Label199, Sender);
  date_restauration_destinataires = date_heure_courante();
  // Label199 showed each address during the restore, so the date is written last to replace the
  // final one.
  Label199->SetCaption(date_restauration_destinataires);
}

void TForm1::SpeedButton22101Click(TObject* Sender) {
  if (!win32::FileExists(fichier_sauvegarde())) {
    message_langue(choisit(fichier_illisible, langue_interface) + fichier_sauvegarde(), titre_message,
                   MB_OK | MB_ICONWARNING);
    return;
  }
  win32::ShellExecute("open", fichier_sauvegarde(), "", "", win32::SW_SHOWNORMAL);
}

void TForm1::Supprimerlhistoriquedesdestinataires1Click(TObject* Sender) {
  static const Texte3 question{"Voulez vous supprimer l'historique des destinataires ?",
                               "Want to suppress you the historic of the recipients ?",
                               "Volete sopprimervi il cronostoria dei destinatari ?"};
  // When nettoyage_demande[0] is 1 the question is skipped, since && stops at the first test.
  // Otherwise anything but Yes leaves the list as it is.
  if (nettoyage_demande[0] != 1 &&
      message_langue(question, titre_message, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // The backup sheet is not touched, so SpeedButton21101Click can still bring back what it holds.
  ComboBox8->Items()->Clear();
  ComboBox8->SetText("");
  // Slot 0 is the entry being edited, not a recipient.
  for (int k = 1; k < 100; ++k) {
    adresses_destinataires[k].clear();
    societes_destinataires[k].clear();
  }
  ComboBox8->SetHint("0 destinataire enregistré");
  Label192->SetCaption("[0]");
}

// Has to run before the import and restore handlers are used: they work with OpenDialog3 and
// ProgressBar12, created here, without testing for null.
void TForm1::cree_ressource_destinataires() {
  // Binds a button by its name and passes over one the form does not have. The member pointer is
  // captured by value, because the handler runs long after lie has returned.
  auto lie = [this](const char* nom, void (TForm1::*gestion)(TObject*)) {
    if (auto* b = trouve_si<TSpeedButton>(this, nom))
      b->OnClick = [this, gestion](TObject* s) { (this->*gestion)(s); };
  };
  lie("SpeedButton40", &TForm1::SpeedButton40Click);
  lie("SpeedButton71", &TForm1::SpeedButton71Click);
  lie("SpeedButton11101", &TForm1::SpeedButton11101Click);
  lie("SpeedButton119", &TForm1::SpeedButton119Click);
  lie("SpeedButton120", &TForm1::SpeedButton120Click);
  lie("SpeedButton118", &TForm1::SpeedButton118Click);
  lie("SpeedButton21101", &TForm1::SpeedButton21101Click);
  lie("SpeedButton22101", &TForm1::SpeedButton22101Click);
  // A second button opens the same backup, so two names share one handler.
  lie("SpeedButton101", &TForm1::SpeedButton22101Click);
  ComboBox8->OnSelect = [this](TObject* s) { ComboBox8Select(s); };
  // The form is passed as owner and, by the VCL's ownership rule, frees the dialog with itself.
  OpenDialog3 = new TOpenDialog(this);
  OpenDialog3->SetName("OpenDialog3");
  auto* import = trouve_si<TPanel>(this, "Panel21");
  ProgressBar12 = cree<TProgressBar>(this, import, "ProgressBar12", 8, 136, 240, 16);
  ProgressBar12->SetVisible(false);
}

}  // namespace ostrel
