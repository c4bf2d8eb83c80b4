/*
 * Gathers the files ticked in the main window into a work folder and packs them into numbered ZIP
 * files under a size limit. The constructor builds the controls, lists the ticked files, and
 * copies or unpacks them; SpeedButton138Click then drops what is too large and runs
 * construit_paquets. The option handlers do not build: they raise reconstruction_demandee, which
 * makes the next build gather the files again. The work folder is the link between the two stages,
 * so it must be emptied and filled before a build reads it.
 */
#include "mail/TForm10.h"

#include <algorithm>

#include "archive/EtatArchives.h"
#include "family/BudgetExtraction.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "mail/PlanPaquets.h"
#include "mail/RecodageJpeg.h"
#include "mail/TextesForm10.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/TravailEnCours.h"
#include "platform/win32/Files.h"
#include "platform/win32/Launch.h"
#include "platform/win32/Listing.h"
#include "platform/zipkit/Zip.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Ressource.h"
#include "shell/TForm1.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

using namespace messages_form10;

TForm10* Form10 = nullptr;

namespace {

// The same text in every language.

// The work folder's listing stops there, as the file table did.
constexpr std::size_t kMaxFichiers = 3999;
// The icon of a package in the main window's file-type icons.
constexpr int kIconePaquet = 20;

// Paths are cut at the last slash: "a/b.txt" gives "b.txt", and a name without a slash comes back
// whole.
std::string nom_seul_de(const std::string& chemin) {
  const auto barre = chemin.find_last_of('/');
  return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

// Every file below `dossier` except the package folder and prov.bmp, as entry names.
void liste_fichiers(const std::string& dossier, const std::string& prefixe, std::vector<std::string>& noms) {
  for (const auto& e : win32::ListFolder(dossier, "*", win32::ListKind::Both, true)) {
    // Tested before each entry, so the list cannot pass 3999 names; the calling levels of the
    // recursion meet the same test on their next entry.
    if (noms.size() >= kMaxFichiers) return;
    if (e.isFolder) {
      // An empty prefix means the top level. A folder or file of the same name deeper down belongs
      // to the user and is listed.
      if (prefixe.empty() && e.name == "liste_archives") continue;
      liste_fichiers(joint(dossier, e.name), prefixe + e.name + "/", noms);
    } else if (!(prefixe.empty() && e.name == "prov.bmp")) {
      noms.push_back(prefixe + e.name);
    }
  }
}

TLabel* titre_section(TForm10* f, const char* nom, int t) {
  auto* e = etiquette(f, f, nom, 12, t, "", 60, 16);
  e->Font()->SetStyle(fsBold);
  return e;
}

}  // namespace

std::int32_t estime_duree(std::int32_t volume_ko, int index_qualite) {
  // Whole megabytes, then half a second for each, doubled when pictures are re-encoded below the
  // first quality. 20000 KB gives 20, then 10, or 20 seconds with an index above 0. 1500 KB gives
  // 1, whose half is 0, and is raised to 2; under 1000 KB the result stays 0.
  const std::int32_t mo = volume_ko / 1000;
  std::int32_t duree = 0;
  if (mo > 0) {
    duree = mo / 2;
    if (index_qualite > 0 && duree > 0) duree *= 2;
    if (duree == 0) duree = 2;
  }
  return duree;
}

std::string texte_duree(std::int32_t secondes) {
  // 90 seconds still shows "90 (S)"; from 91 the figure gives way to a fixed text.
  return secondes > 90 ? " X (Minute)" : std::to_string(secondes) + " (S)";
}

// Thousands of bytes, in steps of 5 MB: index 0 gives 5000, 1 gives 10000, 2 gives 15000. An index
// outside the list is brought to the nearest end, so a stored setting out of range still gives a
// limit.
std::int64_t limite_ko(std::int32_t index) { return 5000LL * (std::clamp(index, 0, 2) + 1); }

TForm10::TForm10(TComponent* Owner) : TForm(Owner) {
  {
    // The guard covers the creation of the controls and their captions; its block ends before the
    // files are gathered, which may ask the user questions.
    TFormResourceGuard building(this);
    cree_ressource();
    cree_envoi();
    const int index = std::clamp(limite_pieces_jointes, 0, 2);
    ComboBox1->SetItemIndex(index);
    Label219->SetCaption(std::to_string(5 * (index + 1)));
    applique_langue();
  }
  liste_fichiers_envoi();
  // A constructor returns no result, so a work folder that cannot be prepared, or a Cancel while
  // it is filled, is noted in this flag.
  if (!estime_envoi()) ouverture_annulee = true;
}

// Creates the controls with empty captions where the text depends on the language; applique_langue
// finds them by name afterwards, so a renamed control would lose its text. The handlers capture
// this and so depend on the form being alive.
void TForm10::cree_ressource() {
  SetName("Form10");
  SetClientSize(600, 470);
  SetPosition(poScreenCenter);

  Label217 = etiquette(this, this, "Label217", 12, 8, "", 60, 16);
  Label217->Font()->SetStyle(fsBold);
  Label217->Font()->SetSize(11);

  // Parameters: the JPEG re-encoding and the limit.
  Label2 = titre_section(this, "Label2", 40);
  CheckBox11 = cree<TCheckBox>(this, this, "CheckBox11", 24, 64, 170, 20);
  CheckBox11->OnClick = [this](TObject* s) { CheckBox11Click(s); };
  ComboBox14 = cree<TComboBox>(this, this, "ComboBox14", 200, 62, 110, 24);
  ComboBox14->SetStyle(csDropDownList);
  // The position is what the code uses, not the percentage shown: item 4, " JPG (60%)", is written
  // at quality 95 - 40 = 55. Reordering the items would change the quality written.
  for (const char* q : {" JPG (100%)", " JPG (90%)", " JPG (80%)", " JPG (70%)", " JPG (60%)", " JPG (50%)",
                        " JPG (40%)", " JPG (30%)"})
    ComboBox14->Items()->Add(q);
  ComboBox14->SetItemIndex(0);
  // Matches the unticked CheckBox11; its handler turns the list on.
  ComboBox14->SetEnabled(false);
  ComboBox14->SetShowHint(true);
  ComboBox14->OnChange = [this](TObject* s) { ComboBox14Change(s); };
  Label224 = etiquette(this, this, "Label224", 320, 66, "", 60, 16);
  Label224->SetShowHint(true);
  Label206 = etiquette(this, this, "Label206", 24, 98, "", 60, 16);
  ComboBox1 = cree<TComboBox>(this, this, "ComboBox1", 200, 94, 110, 24);
  ComboBox1->SetStyle(csDropDownList);
  // The index of an item is the one limite_ko takes, so the order must stay 5, 10, 15.
  for (const char* l : {"5 MB", "10 MB", "15 MB"}) ComboBox1->Items()->Add(l);
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  Label219 = etiquette(this, this, "Label219", 320, 98, "5", 60, 16);
  Label220 = etiquette(this, this, "Label220", 340, 98, "MB", 60, 16);

  // Construction: the volume, the estimate and the packages as they are made.
  Label3 = titre_section(this, "Label3", 132);
  Label203 = etiquette(this, this, "Label203", 16, 156, "", 60, 16);
  Label204 = etiquette(this, this, "Label204", 240, 156, "...", 60, 16);
  Label226 = etiquette(this, this, "Label226", 16, 180, "", 60, 16);
  Label227 = etiquette(this, this, "Label227", 184, 180, "0 (S)", 60, 16);
  Label205 = etiquette(this, this, "Label205", 16, 202, "", 60, 16);
  Label215 = etiquette(this, this, "Label215", 184, 202, "0", 60, 16);
  Label214 = etiquette(this, this, "Label214", 16, 224, "", 60, 16);
  Label216 = etiquette(this, this, "Label216", 184, 224, "0", 60, 16);
  Label225 = etiquette(this, this, "Label225", 250, 224, "KB", 60, 16);
  Label221 = etiquette(this, this, "Label221", 16, 246, "", 60, 16);
  Label207 = etiquette(this, this, "Label207", 184, 246, "0", 60, 16);
  Label222 = etiquette(this, this, "Label222", 16, 268, "", 60, 16);
  Label223 = etiquette(this, this, "Label223", 158, 268, "0", 60, 16);
  Label209 = etiquette(this, this, "Label209", 330, 288, "", 60, 16);
  Label209->SetVisible(false);
  Label210 = etiquette(this, this, "Label210", 450, 288, "Wait...", 60, 16);
  Label210->SetVisible(false);
  Image111122 = cree<TImage>(this, this, "Image111122", 560, 284, 20, 20);
  Image111122->SetVisible(false);
  ProgressBar13 = cree<TProgressBar>(this, this, "ProgressBar13", 16, 310, 568, 14);
  // One step stands for one file, since the build sets the maximum to the number of files.
  ProgressBar13->SetStep(1);
  ProgressBar13->SetVisible(false);
  ListBox13 = cree<TListBox>(this, this, "ListBox13", 330, 180, 254, 100);
  ListBox13->SetShowHint(true);
  // Without the main window's icons the list keeps its default drawing. With them, the handler is
  // called once by hand to obtain the row height, which is then set for the list.
  if (Form1 && Form1->ImageList4) {
    int hauteur = ListBox13->ItemHeight();
    ListBox13MeasureItem(ListBox13, 0, hauteur);
    ListBox13->SetStyle(lbOwnerDrawVariable);
    ListBox13->SetItemHeight(hauteur);
    ListBox13->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) { ListBox13DrawItem(c, i, r, st); };
  }

  // The bottom row; Envoyer, at 136, belongs to the sending section.
  SpeedButton138 = cree<TSpeedButton>(this, this, "SpeedButton138", 16, 425, 110, 30);
  SpeedButton138->SetShowHint(true);
  SpeedButton138->OnClick = [this](TObject* s) { SpeedButton138Click(s); };
  SpeedButton135 = cree<TSpeedButton>(this, this, "SpeedButton135", 256, 425, 110, 30);
  SpeedButton135->SetShowHint(true);
  SpeedButton135->OnClick = [this](TObject* s) { SpeedButton135Click(s); };
  SpeedButton13400 = cree<TSpeedButton>(this, this, "SpeedButton13400", 440, 425, 44, 30);
  SpeedButton13400->SetGlyphName("folder-open");
  SpeedButton13400->SetShowHint(true);
  SpeedButton13400->OnClick = [this](TObject* s) { SpeedButton13400Click(s); };
  SpeedButton137 = cree<TSpeedButton>(this, this, "SpeedButton137", 540, 425, 44, 30);
  SpeedButton137->SetGlyphName("help-browser");
  SpeedButton137->SetShowHint(true);
  SpeedButton137->OnClick = [this](TObject* s) { SpeedButton137Click(s); };
}

void TForm10::applique_langue() {
  // An unknown language falls back to 0, which also keeps the two position tables below within
  // their bounds.
  const int langue = langue_interface >= 0 && langue_interface <= 2 ? langue_interface : 0;
  for (const TexteForm10& t : textes_form10()) {
    const char* texte = choisit(t.texte, langue);
    // A text without a target is the title of the window itself.
    if (!t.cible) {
      SetCaption(texte);
      continue;
    }
    auto* c = trouve_si<TControl>(this, t.cible);
    // A text whose control does not exist is passed over, so the table may name controls that this
    // window did not create.
    if (!c) continue;
    if (t.bulle)
      c->SetHint(texte);
    else
      c->SetCaption(texte);
  }
  // These figures follow captions of different lengths, so their left comes from a table by
  // language.
  Label223->SetLeft(gauche_label223[langue]);
  Label227->SetLeft(gauche_label227[langue]);
  Label224->SetCaption(choisit(mot_qualite_jpeg(ComboBox14->ItemIndex()), langue));
  // The volume follows its heading, whose length is the language's.
  Label204->SetLeft(Label203->Left() + Label203->Width() + 4);
  Label204->SetTop(Label203->Top());
}

TForm10::~TForm10() { ferme_connexion(); }

std::string TForm10::dossier_envoi() { return dossier_travail(); }

std::string TForm10::dossier_liste_archives() { return joint(dossier_envoi(), "liste_archives"); }

// Makes both folders exist and empties them, leaving the folders themselves. The path tests come
// first in the condition, so a refused path creates and deletes nothing.
bool TForm10::prepare_dossier_travail() {
  const std::string temp = dossier_envoi();
  const std::string liste = dossier_liste_archives();
  // Never a relative path: it would act in whatever folder is current.
  if (temp.empty() || temp.front() != '/' || dossier_installation.empty() ||
      !win32::ForceDirectories(temp) || !win32::ForceDirectories(liste)) {
    message_langue(std::string(choisit(dossier_impossible, langue_interface)) + temp, titre_message,
                   MB_OK | MB_ICONWARNING);
    return false;
  }
  for (const auto& e : win32::ListFolder(temp, "*", win32::ListKind::Both, true)) {
    // liste_archives must survive this pass because the next loop lists it; its content goes
    // there.
    if (e.name == "liste_archives" || e.name == "prov.bmp") continue;
    const std::string p = joint(temp, e.name);
    if (e.isFolder) win32::RemoveTree(p);
    else win32::DeleteFile(p);
  }
  for (const auto& e : win32::ListFolder(liste, "*", win32::ListKind::Both, true)) {
    const std::string p = joint(liste, e.name);
    if (e.isFolder) win32::RemoveTree(p);
    else win32::DeleteFile(p);
  }
  return true;
}

// Copies each source into the work folder, or unpacks it there when it opens as an archive. False
// means Cancel and nothing else: a missing source is passed over, and a failed copy is reported
// before the filling goes on. What was placed before a Cancel remains until the next preparation.
bool TForm10::remplit_dossier(const std::vector<std::string>& fichiers) {
  const std::string temp = dossier_envoi();
  // Yes replaces, No skips, Cancel abandons the whole filling.
  auto remplace = [](const std::string& cible, const std::string& source) {
    // With nothing at the target there is no question to ask, and the answer counts as Yes.
    if (!win32::FileExists(cible)) return IDYES;
    return message_langue(deja_present, source, MB_YESNOCANCEL | MB_ICONQUESTION);
  };
  BudgetExtraction budget;  // one for every archive of the filling
  for (const auto& source : fichiers) {
    if (!win32::FileExists(source)) continue;
    // The test is whether the file opens as an archive, not its extension; anything else falls
    // through to the plain copy below.
    if (zipkit::HZIP z = zipkit::ouvre_zip_lecture(source)) {
      zipkit::EntreeZip e;
      // Index -1 asks for the archive as a whole: e.index then holds the number of entries.
      zipkit::lit_entree_zip(z, -1, &e);
      zipkit::dossier_extraction_zip(z, temp);
      // A refused archive counts as having no entries: the loop does not run, the handle is closed
      // as usual, and the next source follows.
      const int n = budget.accepte(z, source, titre_message) ? e.index : 0;
      for (int i = 0; i < n; ++i) {
        zipkit::EntreeZip ei;
        // Folder entries, links and unreadable entries are left out before a target path is even
        // formed.
        if (zipkit::lit_entree_zip(z, i, &ei) != zipkit::ZR_OK || ei.dossier || ei.lien) continue;
        const std::string cible = joint(temp, ei.nom);
        const int r = remplace(cible, source);
        if (r == IDCANCEL) {
          // This return leaves the loop early, so the archive must be closed here as well.
          zipkit::ferme_zip_lecture(z);
          return false;
        }
        if (r == IDNO) continue;
        win32::DeleteFile(cible);
        zipkit::extrait_entree_zip(z, i, ei.nom);
      }
      zipkit::ferme_zip_lecture(z);
      continue;
    }
    // Only the bare name is kept, so two sources of the same name from different folders meet at
    // one target and the question is asked.
    const std::string cible = joint(temp, nom_seul_de(source));
    const int r = remplace(cible, source);
    if (r == IDCANCEL) return false;
    if (r == IDNO) continue;
    if (!win32::CopyFile(source, cible))
      message_langue(std::string(choisit(copie_impossible, langue_interface)) + source, titre_message,
                     MB_OK | MB_ICONWARNING);
  }
  return true;
}

void TForm10::liste_fichiers_envoi() { liste_cochee(fichiers_envoi, volume_envoi_ko); }

// Fills the two arguments, which hide the fields of the same names: liste_fichiers_envoi passes
// the fields, prepare_au_demarrage passes locals and leaves the window's values alone. Without the
// main window's list the arguments are left as they were.
void TForm10::liste_cochee(std::vector<std::string>& fichiers_envoi, std::int32_t& volume_envoi_ko) {
  if (!Form1 || !Form1->CheckListBox2) return;
  TCheckListBox* liste = Form1->CheckListBox2;
  // The paths are whole: the list is weighed whatever workbook is selected.
  fichiers_envoi.clear();
  volume_envoi_ko = 0;
  if (liste->Items()->Count() == 0) return;
  liste->SetItemIndex(0);
  if (auto* u = trouve_si<TUpDown>(Form1, "UpDown1")) u->SetPosition(0);
  int n = 0;
  for (int i = 0; i < liste->Items()->Count(); ++i) {
    if (!liste->Checked(i)) continue;
    const std::string chemin = liste->Items()->Strings(i);
    fichiers_envoi.push_back(chemin);
    const std::int64_t taille = win32::FileSize(chemin);
    // A file whose size cannot be read stays in the list but adds nothing to the volume or to the
    // count shown.
    if (taille < 0) continue;
    // Each file is rounded down separately: two files of 1999 bytes count as 2 KB, not 3.
    volume_envoi_ko += static_cast<std::int32_t>(taille / 1000);
    Form1->resume_pieces(++n);
  }
}

void TForm10::prepare_au_demarrage() {
  std::vector<std::string> fichiers;
  std::int32_t volume_ko = 0;
  liste_cochee(fichiers, volume_ko);
  // The result is not needed here: no estimate follows, and a Cancel just leaves the folder partly
  // filled.
  if (prepare_dossier_travail()) remplit_dossier(fichiers);
}

// Relies on fichiers_envoi and volume_envoi_ko being up to date, so the list must be read first.
// Emptying comes before filling; otherwise the files of the previous round would raise the
// replacement question one by one.
bool TForm10::estime_envoi() {
  if (!prepare_dossier_travail()) return false;
  if (!remplit_dossier(fichiers_envoi)) return false;
  Label204->SetCaption(std::to_string(volume_envoi_ko / 1000) + choisit(avant_paquetage, langue_interface));
  affiche_estimation();
  return true;
}

void TForm10::affiche_estimation() {
  duree_estimee = estime_duree(volume_envoi_ko, ComboBox14->ItemIndex());
  Label227->SetCaption(texte_duree(duree_estimee));
}

// Starts over from the ticks in the main window, which may have changed since the last gathering.
// False has the meaning of estime_envoi, and the caller must then not build.
bool TForm10::recalcule_envoi() {
  Label215->SetCaption("0");
  Label207->SetCaption("0");
  Label216->SetCaption("0");
  ferme_connexion();
  liste_fichiers_envoi();
  return estime_envoi();
}

// Deletes the copies in the work folder that exceed the limit, after naming each to the user; the
// source files are untouched. Sizes are those before compression or re-encoding.
void TForm10::controle_tailles(std::int64_t limite_en_ko) {
  const std::string temp = dossier_envoi();
  std::vector<std::string> noms;
  liste_fichiers(temp, "", noms);
  for (const auto& nom : noms) {
    const std::string chemin = joint(temp, nom);
    // The division drops the remainder: at a limit of 5000, a file of 5000999 bytes passes and one
    // of 5001000 does not.
    if (win32::FileSize(chemin) / 1000 <= limite_en_ko) continue;
    message_langue(trop_gros, "Fichier-> " + nom_seul_de(nom), MB_OK | MB_ICONINFORMATION);
    win32::DeleteFile(chemin);
  }
}

bool TForm10::recompresse_jpeg(const std::string& fichier, const std::string& brouillon) {
  return recode_jpeg(fichier, brouillon, qualite_jpeg(ComboBox14->ItemIndex()));
}

// Returns the number of packages written, or 0 when there is nothing to pack or the build fails. A
// first pass prepares the files and learns their stored sizes, planifie_paquets decides the cut
// from them, and a second pass writes the packages. The limit is in bytes.
int TForm10::construit_paquets(std::uint64_t limite) {
  nombre_paquets = 0;
  cumul_paquets_ko = 0;
  ListBox13->Clear();
  const std::string temp = dossier_envoi();
  const std::string liste = dossier_liste_archives();
  std::vector<std::string> noms;
  liste_fichiers(temp, "", noms);
  // Leaves before the progress display is shown, so there is nothing to hide again.
  if (noms.empty()) return 0;
  const int total = static_cast<int>(noms.size());
  Image111122->SetVisible(true);
  Label209->SetVisible(true);
  Label210->SetVisible(true);
  ProgressBar13->SetPosition(0);
  ProgressBar13->SetMax(total);
  ProgressBar13->SetEnabled(true);
  ProgressBar13->SetVisible(true);
  // The build holds the window: what it shows is painted now.
  for (TControl* c : {static_cast<TControl*>(Label209), static_cast<TControl*>(Label210),
                      static_cast<TControl*>(Image111122), static_cast<TControl*>(ProgressBar13)})
    c->Repaint();
  auto fin_affichage = [&] {
    Image111122->SetVisible(false);
    Label209->SetVisible(false);
    Label210->SetVisible(false);
    ProgressBar13->SetPosition(0);
    ProgressBar13->SetVisible(false);
  };
  // Each file is read, re-encoded and compressed once, whatever the cut: the
  // kinds the kit stores go from their file straight into their package, with
  // their size known beforehand; the others are deflated once into a scratch
  // archive beside the work folder and copied from it entry by entry.
  const std::string brouillon_dossier = temp + "_paquets";
  // Being outside the work folder, the scratch files cannot be picked up by liste_fichiers as
  // files to send.
  const std::string brouillon = joint(brouillon_dossier, "entrees.zip");
  win32::RemoveTree(brouillon_dossier);
  win32::ForceDirectories(brouillon_dossier);
  int faits = 0;
  // Called once per file: in the first pass for one that is deflated, in the second for one added
  // straight from its file. The count therefore reaches the total only when both passes are done.
  auto avance = [&] {
    ++faits;
    ProgressBar13->StepIt();
    Label215->SetCaption(std::to_string(faits) + " / " + std::to_string(total));
    ProgressBar13->Repaint();
    Label215->Repaint();
  };
  // The window repaints while it packs; Escape stops the build, which then keeps no package.
  TTravailEnCours en_cours;
  // The callback reports progress and its false result asks the kit to stop. It holds en_cours by
  // reference, which is why that object is declared before the archives are opened.
  auto suivi = [&en_cours](zipkit::HZIP z) {
    zipkit::suivi_zip(z, [&en_cours](std::uint64_t) { return en_cours.Avance(); });
  };
  auto signale_echec = [&] {
    // A stop by the user and a failure both arrive here through the same path; only this test
    // tells which message fits.
    if (en_cours.Annule())
      message_langue(paquets_arretes, titre_message, MB_OK | MB_ICONINFORMATION);
    else
      message_langue(std::string(choisit(paquets_impossibles, langue_interface)) + liste, titre_message,
                     MB_OK | MB_ICONWARNING);
  };
  zipkit::HZIP w = nullptr;
  // The single way out for failures before the cut is planned: it closes the scratch archive if
  // one is open, removes the scratch folder and returns the 0 that the build returns in turn.
  // Clearing w prevents a second closing.
  auto echoue = [&] {
    if (w) zipkit::ferme_zip_ecriture(w);
    w = nullptr;
    win32::RemoveTree(brouillon_dossier);
    fin_affichage();
    signale_echec();
    return 0;
  };
  struct Fichier {
    std::string source;
    int entree_brouillon = -1;  // its entry in the scratch archive; -1: added from `source`
  };
  std::vector<Fichier> fichiers(noms.size());
  std::vector<EntreePaquet> entrees(noms.size());
  const bool recode = CheckBox11->Checked();
  int dans_brouillon = 0;
  for (int i = 0; i < total; ++i) {
    Fichier& f = fichiers[i];
    f.source = joint(temp, noms[i]);
    // A picture that does not decode goes as it is.
    const std::string recodee = joint(brouillon_dossier, std::to_string(i) + ".jpg");
    // Only the bare name is examined, so a folder called "jpg" does not make its files pictures.
    // The draft is named by index, which keeps pictures of the same name in different folders
    // apart.
    if (recode && nom_a_recoder(nom_seul_de(noms[i])) && recompresse_jpeg(f.source, recodee)) f.source = recodee;
    entrees[i].longueur_nom = noms[i].size();
    if (zipkit::est_deja_compresse(noms[i])) {
      // Stored without deflating, so the size of the file, taken after any re-encoding, is its
      // size in the package.
      const std::int64_t taille = win32::FileSize(f.source);
      if (taille < 0) return echoue();
      entrees[i].taille_compressee = static_cast<std::uint64_t>(taille);
      if (!en_cours.Avance()) return echoue();
      continue;
    }
    // Created at the first file that needs deflating; if none does, there is no scratch archive to
    // close or read.
    if (!w) {
      if (!(w = zipkit::cree_zip(brouillon))) return echoue();
      suivi(w);
    }
    if (zipkit::ajoute_fichier_zip(w, noms[i], f.source) != zipkit::ZR_OK) return echoue();
    // Entries are numbered in the order they are added, so this counter is the index to read them
    // back by. It advances only after a successful addition.
    f.entree_brouillon = dans_brouillon++;
    avance();
    if (!en_cours.Avance()) return echoue();
  }
  if (w) {
    // The scratch archive is removed at the start of every build: a crash may lose it.
    const zipkit::ZRESULT fermeture = zipkit::ferme_zip_ecriture(w, zipkit::Fermeture::brouillon);
    w = nullptr;
    if (fermeture != zipkit::ZR_OK) return echoue();
  }
  zipkit::HZIP r = nullptr;
  if (dans_brouillon > 0) {
    if (!(r = zipkit::ouvre_zip_lecture(brouillon))) return echoue();
    for (const Fichier& f : fichiers) {
      if (f.entree_brouillon < 0) continue;
      zipkit::EntreeZip e;
      zipkit::lit_entree_zip(r, f.entree_brouillon, &e);
      // The position of f in its vector is also its position in entrees, as both were sized from
      // noms.
      entrees[&f - fichiers.data()].taille_compressee = e.taille_compressee;
    }
  }
  // By now the size of every entry is known. At a limit of 5000000, three entries of 2000000 bytes
  // with 10-byte names weigh 2000096 each: two make 4000214 with the end record, three would make
  // 6000310, so the plan is two packages.
  const auto plan = planifie_paquets(entrees, limite);
  bool ok = true;
  std::int32_t dernier_ko = 0;
  // The packages are put in place in series: each is on the disk before it takes
  // its name, with one wait for the disk for the series. They are listed once named.
  constexpr std::size_t kSerie = 32;
  std::vector<zipkit::HZIP> serie;
  int listes = 0;
  // Names the closed packages waiting in serie, then lists those not yet shown; listes remembers
  // how far the display has come. With 70 packages it handles 32, 32 and finally 6. After a
  // failure nothing more is listed.
  auto place_serie = [&] {
    if (serie.empty()) return;
    if (zipkit::place_serie_zip(serie) != zipkit::ZR_OK) ok = false;
    serie.clear();
    for (; ok && listes < nombre_paquets; ++listes) {
      const std::string nom = "document_" + std::to_string(listes + 1) + ".zip";
      // An unreadable size counts as 0 rather than reducing the total.
      dernier_ko = static_cast<std::int32_t>(std::max<std::int64_t>(win32::FileSize(joint(liste, nom)), 0) / 1000);
      cumul_paquets_ko += dernier_ko;
      ListBox13->Items()->Add(nom);
      Label207->SetCaption(std::to_string(listes + 1));
      Label216->SetCaption(std::to_string(dernier_ko));
      Label223->SetCaption(std::to_string(cumul_paquets_ko / 1000) + " MB");
    }
    Label223->Repaint();
  };
  for (std::size_t p = 0; p < plan.size() && ok; ++p) {
    const std::string nom = "document_" + std::to_string(p + 1) + ".zip";
    const std::string chemin = joint(liste, nom);
    win32::DeleteFile(chemin);
    // Written straight into liste_archives: no package is left in the work folder.
    zipkit::HZIP z = zipkit::cree_zip(chemin);
    if (!z) {
      ok = false;
      break;
    }
    suivi(z);
    for (std::size_t i : plan[p]) {
      const Fichier& f = fichiers[i];
      // An entry from the scratch archive is copied in its compressed form, so it is not deflated
      // a second time.
      const zipkit::ZRESULT res = f.entree_brouillon < 0 ? zipkit::ajoute_fichier_zip(z, noms[i], f.source)
                                                         : zipkit::copie_entree_brute_zip(z, r, f.entree_brouillon);
      if (res != zipkit::ZR_OK || !en_cours.Avance()) ok = false;
      if (f.entree_brouillon < 0) avance();
    }
    if (!ok) {
      zipkit::ferme_zip_ecriture(z, zipkit::Fermeture::abandon);  // a half-written package never takes its name
      break;
    }
    if (zipkit::ferme_zip_ecriture(z, zipkit::Fermeture::en_serie) != zipkit::ZR_OK) {
      ok = false;
      break;
    }
    // The handle is still needed after an en_serie closing: place_serie_zip takes it to give the
    // package its name.
    serie.push_back(z);
    ++nombre_paquets;
    if (serie.size() == kSerie) place_serie();
  }
  // Places the last, incomplete series. It runs after a failure too, so that packages already
  // closed are settled before the cleanup below deletes them by name.
  place_serie();
  if (r) zipkit::ferme_zip_lecture(r);
  win32::RemoveTree(brouillon_dossier);
  fin_affichage();
  if (!ok) {
    // One more than the count, for the package in progress when the build stopped: a failure in
    // the third finds nombre_paquets at 2 and clears 1 to 3.
    for (int i = 1; i <= nombre_paquets + 1; ++i)
      win32::DeleteFile(joint(liste, "document_" + std::to_string(i) + ".zip"));
    nombre_paquets = 0;
    cumul_paquets_ko = 0;
    ListBox13->Clear();
    Label207->SetCaption("0");
    Label223->SetCaption("0");
    signale_echec();
    return 0;
  }
  // The estimate handlers work from the last package afterwards.
  volume_envoi_ko = dernier_ko;
  nom_zip_envoi = "document_" + std::to_string(nombre_paquets) + ".zip";
  if (SpeedButton133) SpeedButton133->SetEnabled(nombre_paquets > 0);
  return nombre_paquets;
}

void TForm10::SpeedButton138Click(TObject*) {
  ferme_connexion();
  for (const char* nom : {"Label213", "Label232"})
    if (auto* l = trouve_si<TLabel>(this, nom)) l->SetCaption("...");
  for (TLabel* l : {Label215, Label216, Label207, Label223}) l->SetCaption("0");
  nombre_paquets = 0;
  ListBox13->Clear();
  if (SpeedButton133) SpeedButton133->SetEnabled(false);
  // Without a pending change the folder already filled is used. When gathering fails or is
  // cancelled, the request stays raised and the button stays on, so another click tries again.
  if (reconstruction_demandee == 1 && !recalcule_envoi()) return;
  const std::int64_t limite = limite_ko(limite_pieces_jointes);
  // Must come before the build, which packs whatever the work folder holds.
  controle_tailles(limite);
  // From KB to bytes, counted in thousands: 10000 becomes 10000000.
  construit_paquets(static_cast<std::uint64_t>(limite) * 1000);
  reconstruction_demandee = 0;
  // Nothing is left to rebuild until an option changes; the three option handlers turn the button
  // on again.
  SpeedButton138->SetEnabled(false);
  ProgressBar13->SetEnabled(false);
  Label210->SetVisible(false);
}

void TForm10::CheckBox11Click(TObject*) {
  reconstruction_demandee = 1;
  SpeedButton138->SetEnabled(true);
  ComboBox14->SetEnabled(CheckBox11->Checked());
  // Ticking proposes " JPG (60%)", quality 55, and unticking returns to the first item, so the
  // estimate is no longer doubled. The word beside the list and the estimate are worked out after
  // this, from the new index.
  ComboBox14->SetItemIndex(CheckBox11->Checked() ? 4 : 0);
  Label224->SetCaption(choisit(mot_qualite_jpeg(ComboBox14->ItemIndex()), langue_interface));
  affiche_estimation();
}

void TForm10::ComboBox14Change(TObject*) {
  Label224->SetCaption(choisit(mot_qualite_jpeg(ComboBox14->ItemIndex()), langue_interface));
  reconstruction_demandee = 1;
  SpeedButton138->SetEnabled(true);
  affiche_estimation();
}

void TForm10::ComboBox1Change(TObject*) {
  // No selection gives -1, taken as the 5 MB item. The setting is shared, and SpeedButton138Click
  // reads it at the next build.
  const int index = std::max(0, ComboBox1->ItemIndex());
  limite_pieces_jointes = index;
  Label219->SetCaption(std::to_string(5 * (index + 1)));
  // The work folder is gathered again at the next build, so that a file
  // removed at the size check comes back under a larger limit.
  reconstruction_demandee = 1;
  SpeedButton138->SetEnabled(true);
}

void TForm10::SpeedButton135Click(TObject*) { Close(); }

void TForm10::SpeedButton137Click(TObject*) {
  if (Form1) Form1->ouvre_aide(9);
}

void TForm10::SpeedButton13400Click(TObject*) {
  // Created if needed, so that there is a folder to open even before the first build.
  win32::ForceDirectories(dossier_liste_archives());
  win32::ShellExecute("open", dossier_liste_archives(), "", "", win32::SW_SHOWNORMAL);
}

void TForm10::ListBox13MeasureItem(TWinControl*, int, int& Height) {
  // Height is the result: the icon's height, or 16 without icons, plus 2 for spacing.
  Height = (Form1 && Form1->ImageList4 ? Form1->ImageList4->Height() : 16) + 2;
}

void TForm10::ListBox13DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState) {
  auto* liste = dynamic_cast<TListBox*>(Control);
  // A row may be asked for after the list has been cleared, so the index is checked against the
  // current count.
  if (!liste || Index < 0 || Index >= liste->Items()->Count()) return;
  TCanvas* canvas = liste->Canvas();
  canvas->FillRect(Rect);
  TImageList* icones = Form1 ? Form1->ImageList4 : nullptr;
  int gauche = Rect.Left + 4;
  // Index 20 needs at least 21 icons; with fewer, the text is drawn alone, 4 from the left edge.
  if (icones && icones->Count() > kIconePaquet) {
    icones->Draw(canvas, Rect.Left, Rect.Top, kIconePaquet, true);
    gauche = Rect.Left + icones->Width() + 8;
  }
  const std::string texte = liste->Items()->Strings(Index);
  // Half the spare height goes above the text: a row of 24 with text of 14 starts it 5 lower.
  canvas->TextOut(gauche, Rect.Top + (Rect.Height() - canvas->TextHeight(texte)) / 2, texte);
  Label207->SetCaption(std::to_string(liste->Items()->Count()));
}

}  // namespace ostrel
