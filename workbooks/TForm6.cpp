/*
 * Runs the dialog that imports a workbook folder from an earlier installation into a year folder
 * of the present one. The left list picks the source and the right list the destination, which is
 * kept inside the program's Images folder. A one-second timer decides from both lists whether the
 * import button is enabled. The click checks the choice again, copies under a temporary name,
 * strips the links and renames the result last, so the year shows either a whole workbook or
 * nothing new.
 */
#include "workbooks/TForm6.h"

#include <cstdlib>

#include "family/Messages.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/FormResourceGuard.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/FolderLinks.h"
#include "platform/win32/Paths.h"
#include "shell/Globales.h"
#include "family/Ressource.h"
#include "workbooks/NomClasseur.h"
#include "workbooks/ProtectionPoste.h"
#include "workbooks/TextesClasseurs.h"

namespace ostrel {

TForm6* Form6 = nullptr;

namespace {

// One text of the window, matched to its control by component name. The names must equal those
// given in the constructor: a row whose name finds no control is passed over silently.
struct Texte6 {
  const char* cible;  // nullptr: the window caption
  bool indice;        // the hint rather than the caption
  Texte3 texte;
};

// A control with both a caption and a hint takes two rows, as SpeedButton2 does.
const Texte6 textes6[] = {
    {"Label3", false, {"Version antérieure", "Previous Version", "Versione anteriore "}},
    {"Label9", false,
     {"Source : classeur  existant (s)", "Source: Existing Workbook (s)", "Sorgente: Collezione esistente (s)"}},
    {"Label4", false, {"Version actuelle", "Present Version", "Versione attuale "}},
    {"Label2", false,
     {"Destination : classeur  existant (s)", "Destination: Existing Workbook (s)",
      "Destinazione: Collezione esistente (s)"}},
    {"SpeedButton82", true,
     {"Retour à la liste des années de classeur créés", "Return to the list of the Workbook years created ",
      "Ritorno all'elenco degli anni di collezione creata "}},
    {"SpeedButton2", true,
     {"Importer le classeur source vers l'année de destination",
      "Import the Workbook source toward the year of destination ",
      "Importare la collezione sorgente verso l'anno di destinazione "}},
    {"SpeedButton2", false, {"Importer", "Import", " Importare "}},
    {"SpeedButton1", false, {"Sortie", "Exit ", "Uscita "}},
    {"SpeedButton1", true,
     {"Sortie de l'outil d'importation", "Exit of the import tool", "Uscita dell'attrezzo di importazione "}},
    {nullptr, false,
     {"Importation du classeur (version antérieure)", "Import of Workbook (previous version)",
      "Importazione di collezione (versione anteriore)"}},
    {"DirectoryListBox1", true,
     {"Sélectionner l'année (Double clique) puis le classeur à importer",
      "Select the year then the Workbook to import", "Selezionare l'anno la collezione ad importare poi"}},
    {"DirectoryListBox2", true,
     {"Sélectionner l'année d'importation (Double clique) pour le classeur à importer",
      "Select the year of import for the Workbook to import",
      "Selezionare l'anno di importazione per la collezione ad importare"}},
};

const Texte3 existe_deja{"Il existe déjà un classeur du même nom\npour l'année sélectionnée !\n",
                         "A workbook of the same  name already exists\n for the selected year !\n",
                         "Esiste già una raccoglitore dello stesso nome \n per l'anno selezionato !\n"};
const Texte3 reussite{"Importation du nouveau classeur effectuée avec succès\n ",
                      "Import of the new workbook done with success\n ",
                      "Importazione della nuova raccoglitore effettuata con successo\n "};
const Texte3 echec{
    "L'importation du classeur n'a pas pu être faite :\nrien n'a été ajouté à l'année choisie.\n",
    "The import of the workbook could not be done:\nnothing was added to the chosen year.\n",
    "L'importazione della raccoglitore non ha potuto essere fatta:\nniente è stato aggiunto all'anno "
    "scelto.\n"};
const Texte3 cible_dans_source{
    "L'année de destination se trouve dans le classeur à importer :\nun dossier ne peut pas être copié "
    "dans lui-même.\n",
    "The year of destination lies inside the workbook to import:\na folder cannot be copied into itself.\n",
    "L'anno di destinazione si trova nella raccoglitore ad importare:\nuna cartella non può essere copiata "
    "in se stessa.\n"};
// The relative names of the links are appended below, one per line, hence the final line break.
const Texte3 liens_laisses{
    "Le classeur a été importé sans ces liens symboliques, qui ne sont pas copiés :\n",
    "The workbook was imported without these symbolic links, which are not copied:\n",
    "La raccoglitore è stata importata senza questi collegamenti simbolici, che non sono copiati:\n"};
const char* const titre_classeur = "classeur-> ";

// The message of a name the workbook lists would not show; nullptr for a good one.
const Texte3* refus_nom(RefusNom r) {
  namespace tc = textes_classeurs;
  // Existe gives no message here because the import reports it separately, before asking. Espace
  // comes only from the rename rule, which the import does not apply.
  switch (r) {
    case RefusNom::Aucun:
    case RefusNom::Existe: return nullptr;
    case RefusNom::Vide: return &tc::nom_vide;
    case RefusNom::Reserve: return &tc::nom_reserve;
    case RefusNom::TropCourt: return &tc::nom_trop_court;
    case RefusNom::Tiret:
    case RefusNom::Espace: return &tc::creation_tiret;
    case RefusNom::Point: return &tc::creation_point;
    case RefusNom::Souligne: return &tc::creation_souligne;
    case RefusNom::Separateur:
    case RefusNom::Controle: return &tc::nom_separateur;
  }
  return nullptr;
}

std::string reglage(const char* variable, const std::string& defaut) {
  // A variable that is set but empty counts as unset, so the default still applies.
  const char* v = std::getenv(variable);
  return v && *v ? std::string(v) : defaut;
}

}  // namespace

std::string images_version_anterieure() {
  // The environment variable wins over the usual Windows location and is used as written, without
  // MapPath.
  return reglage("OSTREL_ANCIENNE_IMAGES", win32::MapPath("C:\\VELMORA-MODE\\Images"));
}

std::string racine_version_anterieure() {
  return reglage("OSTREL_ANCIENNE_RACINE", win32::MapPath("C:\\VELMORA-MODE"));
}

// Builds the controls, wires their events, then sets both starting folders and the texts. racine_
// comes first because the destination list and its change handler depend on it.
TForm6::TForm6(TComponent* Owner) : TForm(Owner) {
  // Absolute from the program folder: whatever is current, it stays current.
  racine_ = (dossier_installation.empty() ? win32::GetCurrentDir() : dossier_installation) + "/Images";
  // The folder is created if needed, so the destination list has something to open on a new
  // installation.
  win32::ForceDirectories(racine_);
  {
    TFormResourceGuard building(this);
    SetName("Form6");
    SetCaption("Importation de collection");
    SetClientSize(640, 460);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons{});
    Label3 = etiquette(this, this, "Label3", 8, 8, "Version antérieure", 300);
    Label9 = etiquette(this, this, "Label9", 8, 26, "Source : classeur  existant (s)", 300);
    DirectoryListBox1 = cree<TDirectoryListBox>(this, this, "DirectoryListBox1", 8, 46, 300, 200);
    Label11 = etiquette(this, this, "Label11", 8, 250, "", 300);
    FileListBox1 = cree<TFileListBox>(this, this, "FileListBox1", 8, 268, 300, 120);
    SpeedButton82 = cree<TSpeedButton>(this, this, "SpeedButton82", 284, 20, 23, 22);
    SpeedButton82->SetCaption("↺");
    Label4 = etiquette(this, this, "Label4", 330, 8, "Version actuelle", 300);
    Label2 = etiquette(this, this, "Label2", 330, 26, "Destination : classeur  existant (s)", 300);
    DirectoryListBox2 = cree<TDirectoryListBox>(this, this, "DirectoryListBox2", 330, 46, 300, 200);
    Label1 = etiquette(this, this, "Label1", 330, 250, "", 300);
    FileListBox2 = cree<TFileListBox>(this, this, "FileListBox2", 330, 268, 300, 120);
    ProgressBar11 = cree<TProgressBar>(this, this, "ProgressBar11", 8, 396, 622, 16);
    // The bar's visibility doubles as the sign that an import is under way; the timer reads it.
    ProgressBar11->SetVisible(false);
    SpeedButton2 = cree<TSpeedButton>(this, this, "SpeedButton2", 400, 420, 110, 30);
    SpeedButton2->SetCaption("Importer");
    // Stays disabled until a timer tick finds a valid pair of source and destination.
    SpeedButton2->SetEnabled(false);
    SpeedButton1 = cree<TSpeedButton>(this, this, "SpeedButton1", 520, 420, 110, 30);
    SpeedButton1->SetCaption("Sortie");
    Edit14 = cree<TEdit>(this, this, "Edit14", 8, 424, 60, 21);
    Edit14->SetVisible(false);
    Timer1 = composant<TTimer>(this, "Timer1");
    Timer1->SetInterval(1000);
    // Each file list follows its folder list. The timer relies on the second one to see whether
    // the destination holds files.
    DirectoryListBox1->SetFileList(FileListBox1);
    DirectoryListBox2->SetFileList(FileListBox2);
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton82->OnClick = [this](TObject* s) { SpeedButton82Click(s); };
    DirectoryListBox1->OnChange = [this](TObject* s) { DirectoryListBox1Change(s); };
    DirectoryListBox2->OnChange = [this](TObject* s) { DirectoryListBox2Change(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  }
  // The hidden field receives the current year.
  Edit14->SetText(std::to_string(win32::Now().year));
  DirectoryListBox2->SetDirectory(racine_);
  Label1->SetCaption(DirectoryListBox2->Directory());
  montre_source_par_defaut();
  // Replaces the French texts given at construction with those of the interface language. It runs
  // after the controls exist, since they are looked up by name.
  for (const Texte6& t : textes6) {
    const char* texte = choisit(t.texte, langue_interface);
    // A row without a control name sets the caption of the window itself.
    if (!t.cible)
      SetCaption(texte);
    else if (auto* c = trouve_si<TControl>(this, t.cible))
      t.indice ? c->SetHint(texte) : c->SetCaption(texte);
  }
}

void TForm6::montre_source_par_defaut() {
  const std::string images = images_version_anterieure();
  // Tries the old Images folder, then the old installation's root, then the home folder. A folder
  // that exists but cannot be opened by the list also leads to the next choice.
  if (!(win32::DirectoryExists(images) && DirectoryListBox1->SetDirectory(images)) &&
      !(win32::DirectoryExists(racine_version_anterieure()) &&
        DirectoryListBox1->SetDirectory(racine_version_anterieure())))
    if (const char* home = std::getenv("HOME"); home && *home) DirectoryListBox1->SetDirectory(home);
  // The label is read back from the list, so it shows the folder really open even when no
  // candidate could be used.
  Label11->SetCaption(DirectoryListBox1->Directory());
}

void TForm6::DirectoryListBox1Change(TObject*) { Label11->SetCaption(DirectoryListBox1->Directory()); }

void TForm6::SpeedButton82Click(TObject*) {
  // Besides returning to the starting folder, the list is updated, so folders created meanwhile
  // can appear.
  montre_source_par_defaut();
  DirectoryListBox1->Update();
}

void TForm6::DirectoryListBox2Change(TObject*) {
  const std::string c = win32::CanonicalPath(DirectoryListBox2->Directory());
  // Leaving the Images folder sends the list back to its root. Both paths are made canonical, so
  // two spellings of the same folder compare as equal.
  if (!win32::IsWithin(c, win32::CanonicalPath(racine_))) {
    DirectoryListBox2->SetDirectory(racine_);
    DirectoryListBox2->Update();
  }
  Label1->SetCaption(DirectoryListBox2->Directory());
}

// Polls the two lists instead of relying on their events, so the button can lag behind a choice by
// up to a second. The click therefore validates everything itself.
void TForm6::Timer1Timer(TObject*) {
  // The index may be -1 or past the end after the list changes; the name is then empty and the
  // button goes off.
  const int i = DirectoryListBox1->ItemIndex();
  const std::string nom =
      i >= 0 && i < DirectoryListBox1->Items()->Count() ? DirectoryListBox1->Items()->Strings(i) : std::string();
  // A year folder directly under Images is the only destination.
  const std::string annee = win32::CanonicalPath(DirectoryListBox2->Directory());
  // The parent must be Images itself: "Images/2008" qualifies, while "Images" and
  // "Images/2008/Collection" do not.
  const bool annee_choisie =
      !annee.empty() && win32::CanonicalPath(win32::ParentFolder(annee)) == win32::CanonicalPath(racine_);
  // A year that holds files of its own is no destination either.
  SpeedButton2->SetEnabled(longueur_caracteres(nom) > 7 && FileListBox2->Items()->Count() == 0 && annee_choisie &&
                           ProgressBar11->Visible() == false);
  if (ProgressBar11->Visible()) {
    ProgressBar11->StepIt();
    ProgressBar11->Repaint();
  }
}

// Refusals come first, each with its own message and before anything is written. The copy then
// goes through a temporary folder, and failure at any step removes it.
void TForm6::SpeedButton2Click(TObject*) {
  const int i = DirectoryListBox1->ItemIndex();
  if (i < 0 || i >= DirectoryListBox1->Items()->Count()) return;
  const std::string nom = DirectoryListBox1->Items()->Strings(i);
  const std::string titre = titre_classeur + nom;
  const std::string destination = DirectoryListBox2->Directory();
  // The row's own path: the folder shown open when its row is chosen, a sub-folder otherwise.
  const std::string source = DirectoryListBox1->GetItemPath(i);
  const std::string cible = joint(destination, nom);
  // Uses the creation rules by default, so a workbook name containing spaces can be imported.
  const RefusNom regle = verifie_nom_classeur(nom, destination);
  if (!nom_dossier_simple(nom) || regle == RefusNom::Existe) {
    message_langue(existe_deja, titre, MB_OK | MB_ICONINFORMATION);
    return;
  }
  const std::string c_source = win32::CanonicalPathKeepingName(source);
  // A destination inside the source would make the copy include its own output: importing
  // "/a/Collection" into "/a/Collection/2008" is refused. The source is compared in both canonical
  // forms, and a match with either is enough.
  if (win32::IsWithin(win32::CanonicalPath(destination), c_source) ||
      win32::IsWithin(win32::CanonicalPath(destination), win32::CanonicalPath(source))) {
    message_langue(cible_dans_source, titre, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // A name the workbook lists leave out would land as a document of the year.
  if (const Texte3* refus = refus_nom(regle)) {
    message_langue(*refus, titre, MB_OK | MB_ICONINFORMATION);
    return;
  }
  ProgressBar11->SetPosition(0);
  ProgressBar11->SetMax(100);
  // Shown before messages are processed, so the bar can be painted before the copy occupies the
  // program.
  ProgressBar11->SetVisible(true);
  Application->ProcessMessages();
  // Copied under a hidden name, which no list shows, and named once it holds
  // only documents: the source's links are left out, whatever they point at.
  const std::string provisoire = joint(destination, "." + nom + ".import");
  // Clears what an interrupted import may have left under the same name, so old files do not mix
  // with the new copy.
  win32::RemoveTree(provisoire);
  std::vector<std::string> liens;
  // The source must be a real folder; when it is not, the copy is not started and the failure
  // message follows.
  bool fait = win32::IsRealFolder(source) && win32::CopyTree(source, provisoire);
  if (fait) {
    // Links are looked for in the copy, so the source is left as it was. The list is kept for the
    // closing message.
    liens = win32::LinksWithin(provisoire);
    // RemoveTree stands before "&& fait" so that each link is still tried after one removal has
    // failed; the other order would skip the rest.
    for (const std::string& l : liens) fait = win32::RemoveTree(joint(provisoire, l)) && fait;
    // The visible name is given only when the copy and all link removals succeeded, so a partial
    // workbook does not appear under it.
    fait = fait && win32::RenameFile(provisoire, cible);
  }
  if (!fait) win32::RemoveTree(provisoire);  // no half workbook stays
  // Hiding the bar lets the next timer tick enable the button again if the choice is still valid.
  ProgressBar11->SetVisible(false);
  // The destination list is read again so that the new workbook shows before the message opens.
  DirectoryListBox2->Update();
  // An import that left links out has still succeeded, and this message replaces the plain success
  // one. After a failure the list of links is not shown, since nothing was added.
  if (fait && !liens.empty()) {
    std::string noms;
    for (const std::string& l : liens) noms += l + "\n";
    message_langue(en_langue(liens_laisses) + noms, titre, MB_OK | MB_ICONINFORMATION);
    return;
  }
  message_langue(fait ? reussite : echec, titre, MB_OK | MB_ICONINFORMATION);
}

void TForm6::SpeedButton1Click(TObject*) { Close(); }

void TForm6::SpeedButton1811Click(TObject*) { Close(); }

}  // namespace ostrel
