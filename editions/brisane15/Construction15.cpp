#include "editions/brisane15/Construction15.h"

#include <cstdint>
#include <string>

#include "editions/brisane15/TextesBrisane15.h"
#include "editor/EtatEditeur.h"
#include "editor/EtatSuperpositions.h"
#include "family/ChampSecret.h"
#include "family/Messages.h"
#include "family/Ressource.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/TForm2.h"
#include "shell/TextesForm1.h"
#include "shell/stores/FichierClients.h"
#include "shell/stores/FichierCollect94.h"
#include "workbooks/Classeurs.h"
#include "workbooks/EtatClasseurs.h"

namespace ostrel {

CompteMannequins compte_mannequins;

CompteMannequins compte_projets_mannequin(const std::vector<std::string>& noms) {
  // One pass per kind, as the names say it.
  CompteMannequins c;
  for (const std::string& n : noms) c.hommes += n.find("Homme") != std::string::npos;
  for (const std::string& n : noms) c.femmes += n.find("Femme") != std::string::npos;
  for (const std::string& n : noms) c.enfants += n.find("Enfant") != std::string::npos;
  return c;
}

namespace {

namespace t15 = textes_brisane15;

// The year labels keep their designed captions: this build sets none.
const char* const labels_annee[] = {"Label124", "Label4"};
std::string legendes_annee[2];

// The item-to-entry map of the recipient list, as the main window keeps it.
void* marque_entree(int k) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(k)); }

// Recipients 1 to 14 and the one remembered sender, without count texts.
void remplit_destinataires(TForm1& f) {
  f.ComboBox8->Items()->Clear();
  for (int k = 1; k < BlocCollect94::NombreDestinataires; ++k)
    if (!historique_destinataires[k].empty()) f.ComboBox8->Items()->AddObject(historique_destinataires[k], marque_entree(k));
  f.ComboBox8->SetHint("");
  f.ComboBox11->Items()->Clear();
  if (!emetteur_memorise.empty()) f.ComboBox11->Items()->Add(emetteur_memorise);
  f.ComboBox11->SetHint("");
  if (f.Label192) f.Label192->SetCaption("");
}

// The canvas bank: the BMP pictures of "Canvas", at most 100.
void remplit_banque_toiles(TForm1& f) {
  auto* banque = trouve_si<TListBox>(&f, "ListBox8");
  if (!banque) return;
  banque->Items()->Clear();
  const std::string toiles = dossier_installation + "/Canvas";
  if (win32::DirectoryExists(toiles) && win32::SetCurrentDir(toiles)) {
    liste_fichiers_bmp();
    for (int k = 0; k < nombre_fichiers_bmp; ++k) banque->Items()->Add(table_fichiers_bmp[k]);
  }
  win32::SetCurrentDir(dossier_installation);
}

// The protected field at 3004 of this layout holds the user name: it reaches
// the login field only when remembered; this build keeps no SMTP password.
void reglages_clients(TForm1& f) {
  f.Edit5->SetText(memorise_mot_de_passe == 1 ? mot_de_passe_utilisable(mot_de_passe_smtp) : std::string());
  if (f.Edit21) f.Edit21->SetText("");
}

// A language command as the main window's, first taking the repeat button with
// its menu caption ("Retrait" goes where this build's placement rows say).
void commande_langue(TForm1& f, TObject* s, void (*soi)(TForm1&, TObject*), void (TForm1::*commande)(TObject*),
                     TMenuItem* article) {
  if (auto* repete = trouve_si<TSpeedButton>(&f, "SpeedButton65")) {
    TForm1* p = &f;
    repete->OnClick = [p, soi](TObject* e) { soi(*p, e); };
    repete->SetHint(article->Caption());
  }
  (f.*commande)(s);
}

void Francais1Click(TForm1& f, TObject* s) { commande_langue(f, s, &Francais1Click, &TForm1::Francais1Click, f.Francais1); }
void Anglais1Click(TForm1& f, TObject* s) { commande_langue(f, s, &Anglais1Click, &TForm1::Anglais1Click, f.Anglais1); }

// The Italian command runs the French one first (which takes the repeat button).
void Italien1Click(TForm1& f, TObject* s) {
  Francais1Click(f, s);
  f.Italien1Click(s);
}

// The picture-tab values this build sets with its stamp: the colour-chart code,
// the screen's colour depth and the mannequin projects of the year's pictures,
// the list the project filter works on.
void valeurs_editeur(TForm1& f) {
  code_degrade = 9;
  profondeur_couleurs = Screen->ColorDepth();
  std::vector<std::string> noms;
  for (int k = 0; k < f.ComboBox2->Items()->Count(); ++k) noms.push_back(f.ComboBox2->Items()->Strings(k));
  compte_mannequins = compte_projets_mannequin(noms);
}

void Timer4Timer(TForm1& f, TObject* s) {
  f.Timer4Timer(s);
  // "Sauver" of the picture tab, while the drawing holds changes.
  if (auto* sauver = trouve_si<TControl>(&f, "SpeedButton103")) sauver->SetEnabled(image_modifiee == 1);
}

void Paramtre1Click(TForm1& f) {
  Form2 = new TForm2(Application);
  Form2->ShowModal();
  delete Form2;
  Form2 = nullptr;
  // No clean-up requests and no rebuilt server list in this build.
  f.applique_onglets_lecteur();
}

}  // namespace

void forme_brisane15(TForm1& f) {
  // Nothing of the sent-mail history, nor the second transfer bar and its counters.
  for (const char* n : {"ComboBox13", "SpeedButton2101", "Panel19", "Label186", "ProgressBar10", "Label171",
                        "Label172", "Label173"})
    if (auto* c = trouve_si<TControl>(&f, n)) c->SetVisible(false);
  for (int k = 0; k < 2; ++k)
    if (auto* l = trouve_si<TLabel>(&f, labels_annee[k])) legendes_annee[k] = l->Caption();
  // The hidden canvas bank.
  auto* banque = cree<TListBox>(&f, &f, "ListBox8", 0, 0, 120, 97);
  banque->SetVisible(false);
  for (TMenuItem* m : {f.Sauver1, f.SauverSous1, f.Nouveau1})
    if (m) m->SetEnabled(true);
}

void apres_construction_brisane15(TForm1& f) {
  for (int k = 0; k < 2; ++k)
    if (auto* l = trouve_si<TLabel>(&f, labels_annee[k])) l->SetCaption(legendes_annee[k]);
  remplit_destinataires(f);
  remplit_banque_toiles(f);
  reglages_clients(f);
  valeurs_editeur(f);

  TForm1* p = &f;
  f.Francais1->OnClick = [p](TObject* s) { Francais1Click(*p, s); };
  f.Anglais1->OnClick = [p](TObject* s) { Anglais1Click(*p, s); };
  f.Italien1->OnClick = [p](TObject* s) { Italien1Click(*p, s); };
  f.Timer4->OnTimer = [p](TObject* s) { Timer4Timer(*p, s); };
  // No Outlook import panel in this build: its request shows nothing.
  f.Timer3->OnTimer = [p, avant = f.Timer3->OnTimer](TObject* s) {
    const std::int32_t demande = demande_panneau_outlook;
    demande_panneau_outlook = 0;
    if (avant) avant(s);
    demande_panneau_outlook = demande;
  };
  if (auto* sauver = trouve_si<TControl>(&f, "SpeedButton103")) sauver->OnClick = [p](TObject* s) { p->Sauver1Click(s); };
  // Help at topic 7, from the program folder.
  if (f.Accslaide1)
    f.Accslaide1->OnClick = [p](TObject* s) {
      win32::SetCurrentDir(dossier_installation);
      p->SpeedButton1371Click(s);
    };
  if (auto* reglages = trouve_si<TMenuItem>(&f, "Paramtre1")) reglages->OnClick = [p](TObject*) { Paramtre1Click(*p); };
}

void forme_reglages_brisane15(TForm2& r) {
  r.SpeedButton55->SetEnabled(true);
  if (r.TabSheet5) r.TabSheet5->SetTabVisible(false);
}

void variantes_reglages_brisane15(TForm2& r) {
  r.SpeedButton55->OnClick = [&r](TObject*) { SpeedButton55Click_brisane15(r); };
}

void SpeedButton55Click_brisane15(TForm2& r) {
  if (message_langue(t15::question_restauration, t15::titre_restauration, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  lecture_collect94_ancien();
  r.affiche_lignes_ftp();
}

}  // namespace ostrel
