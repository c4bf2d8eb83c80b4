/*
 * Creates a collection as a folder under the current year and keeps the recipient combo in step
 * with the recipient history. applique_collections_brisane15 hooks the handlers to the built
 * window, then fills the combo; after that each click runs one handler from start to end.
 * Addresses sit both in the combo and in historique_destinataires, joined by the slot mark stored
 * with an item, so code that changes one has to change the other.
 */
#include "editions/brisane15/CollectionsBrisane15.h"

#include <string>
#include <vector>

#include "editions/brisane15/TextesBrisane15.h"
#include "family/AjoutDestinataire.h"
#include "family/Messages.h"
#include "family/Ressource.h"
#include "mail/Courrier.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/stores/FichierCollect94.h"
#include "workbooks/Classeurs.h"
#include "workbooks/EtatClasseurs.h"

namespace ostrel {

namespace tb = textes_brisane15;

namespace {

// The window keeps the address of this object in choix_annee, so it has to outlive the window and
// cannot become a local of the function that installs it.
const TForm1::ChoixAnnee choix_annee_brisane15{&tb::titre_annee_posterieure,
                                               &tb::titre_velmora,
                                               // No year label is reset before the choice.
                                               {},
                                               {"Label4", "Label65", "Label124"},
                                               // Label4 keeps what it showed.
                                               {"Label65", "Label124"}};

}  // namespace

// Every refusal returns before the lists, the counts and Panel2 are touched, so the typed name
// stays in Edit4 for another try.
void cree_collection(TForm1& f) {
  const std::string nom = f.Edit4->Text();
  const std::string annee = dossier_installation + "/Images/" + annee_courante;
  const auto refuse = [&](const Texte3& texte, const std::string& titre) {
    message_langue(texte, titre, MB_OK | MB_ICONINFORMATION);
    f.RadioButton11->SetChecked(true);
    f.Edit4->SetFocus();
  };
  const std::string titre_collection = tb::prefixe_collection + nom;
  // One reason comes back, and each reason but Aucun leaves the function here. Tiret, Espace,
  // Point and Souligne share one message, Separateur and Controle another; a new RefusNom value
  // needs its own case, or it would fall through to the folder creation.
  switch (verifie_nom_classeur(nom, annee)) {
    case RefusNom::Aucun: break;
    case RefusNom::Vide: return refuse(tb::nom_vide, choisit(tb::titre_information, langue_interface));
    case RefusNom::Reserve: return refuse(tb::nom_reserve, choisit(tb::titre_information_di, langue_interface));
    case RefusNom::TropCourt: return refuse(tb::nom_trop_court, choisit(tb::titre_information, langue_interface));
    case RefusNom::Tiret:
    case RefusNom::Espace:
    case RefusNom::Point:
    case RefusNom::Souligne: return refuse(tb::caracteres_interdits, choisit(tb::titre_message, langue_interface));
    case RefusNom::Separateur:
    case RefusNom::Controle: return refuse(tb::nom_separateur, choisit(tb::titre_message, langue_interface));
    case RefusNom::Existe: return refuse(tb::nom_existe, titre_collection);
  }
  win32::SetCurrentDir(annee);
  // Lists that named a folder which is not there would mislead every tab.
  if (!win32::CreateDir(annee + "/" + nom)) return refuse(tb::dossier_non_cree, titre_collection);
  for (TStrings* l : {f.ComboBox5->Items(), f.ListBox2->Items(), f.ListBox3->Items(), f.ListBox5->Items()})
    l->Add(nom);
  // Counted after the additions, so the new collection is included: with 4 names before, both
  // labels show 5 and the tab caption starts with 5.
  const std::string n = std::to_string(f.ListBox2->Items()->Count());
  f.TabSheet14->SetCaption(n + choisit(tb::collections_creees, langue_interface));
  f.Label109->SetCaption(n);
  f.Label82->SetCaption(n);
  f.ListBox2->Repaint();
  f.ListBox2->SetScrollWidth(240);
  f.Panel2->SetVisible(false);
  demande_nouveau_classeur = 0;
  win32::SetCurrentDir(dossier_installation);
}

// Empty entries are skipped, so an item's position is not its entry number. With entries 1 and 3
// filled, items 0 and 1 carry the marks 1 and 3. The combo is cleared first, so a second call does
// not double the list.
void remplit_destinataires_brisane15(TForm1& f) {
  f.ComboBox8->Items()->Clear();
  for (int k = 1; k <= MaxDestinatairesCollect94; ++k)
    if (!historique_destinataires[static_cast<std::size_t>(k)].empty())
      f.ComboBox8->Items()->AddObject(historique_destinataires[static_cast<std::size_t>(k)], marque_slot(k));
}

// The sender is remembered first, even when the recipient is then not added. Rien and ListePleine
// leave the typed text in the combo; DejaListe and Ajoute empty it, and Ajoute alone adds an item.
void ajoute_destinataire_brisane15(TForm1& f) {
  if (!f.ComboBox11->Text().empty()) emetteur_memorise = f.ComboBox11->Text();
  const std::string texte = f.ComboBox8->Text();
  std::vector<std::string> items;
  for (int i = 0; i < f.ComboBox8->Items()->Count(); ++i) items.push_back(f.ComboBox8->Items()->Strings(i));
  const IssueDestinataire issue = ajoute_destinataire_collect94(texte, items, historique_destinataires);
  switch (issue.ajout) {
    case AjoutDestinataire::Rien:
    case AjoutDestinataire::ListePleine: return;
    case AjoutDestinataire::DejaListe: break;
    // A text without "@" has its place in the combo and stands for no entry.
    case AjoutDestinataire::Ajoute: f.ComboBox8->Items()->AddObject(texte, marque_slot(issue.entree)); break;
  }
  f.ComboBox8->SetText("");
}

// An answer other than Yes changes nothing. On Yes the combo and the history are emptied together,
// since leftover history entries would return at the next remplit_destinataires_brisane15.
void vide_destinataires_brisane15(TForm1& f) {
  if (message_langue(tb::question_vider_destinataires, titre_message, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  f.ComboBox8->Items()->Clear();
  f.ComboBox8->SetText("");
  // Entry 0 is not a recipient of the list.
  for (int k = 1; k <= MaxDestinatairesCollect94; ++k) historique_destinataires[static_cast<std::size_t>(k)].clear();
}

// A button or menu item that is not found is skipped. The handlers hold f by reference, so they
// must not run once the window is gone.
void applique_collections_brisane15(TForm1& f) {
  for (const char* nom : {"SpeedButton1810", "SpeedButton1"})
    if (auto* b = trouve_si<TSpeedButton>(&f, nom)) b->OnClick = [&f](TObject*) { cree_collection(f); };
  f.choix_annee = &choix_annee_brisane15;
  if (auto* b = trouve_si<TSpeedButton>(&f, "SpeedButton40"))
    b->OnClick = [&f](TObject*) { ajoute_destinataire_brisane15(f); };
  if (auto* m = trouve_si<TMenuItem>(&f, "Supprimerlhistoriquedesdestinataires1"))
    m->OnClick = [&f](TObject*) { vide_destinataires_brisane15(f); };
  remplit_destinataires_brisane15(f);
}

}  // namespace ostrel
