// Rename and delete of a workbook, the folder delete of the workstation panes
// (both through the waste folder) and the Outlook import's new-workbook mode.
#include <string>

#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/DriveComboBox.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Paths.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/RetourDossierProgramme.h"
#include "family/Messages.h"
#include "family/TextesEdition.h"
#include "shell/TForm1.h"
#include "shell/TextesForm1.h"
#include "family/DossiersProteges.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/NomClasseur.h"
#include "workbooks/ProjetsEtat.h"
#include "workbooks/ProjetsRecents.h"
#include "workbooks/TablesNoms.h"
#include "workbooks/TextesClasseurs.h"
#include "family/VidageDossier.h"

namespace ostrel {

namespace tc = textes_classeurs;

namespace {

// The one failure message shared by the rename and both deletes. It only informs: each caller does
// its own return or list refresh around it.
void echec_action() {
  message_langue(tc::action_echouee, titre_information_anglais_espace, MB_OK | MB_ICONINFORMATION);
}

// Removes what the waste folder holds; only that folder, never through a link
// (a file or link standing at its name is removed itself).
void efface_poubelle_test() { win32::RemoveTree(dossier_poubelle_test()); }

// The captions that name the selected workbook, and the recall window's list,
// follow the selection the rebuilt lists hold: never a workbook that is gone.
void suit_selection(TForm1& f) {
  // Row 0 is the default entry, not a workbook, so only i > 0 can name one. No selection (-1), row
  // 0 and an index past the end of a list that has shrunk all give "Utilisateur".
  const int i = f.ListBox2->ItemIndex();
  const std::string nom =
      i > 0 && i < f.ListBox2->Items()->Count() ? f.ListBox2->Items()->Strings(i) : std::string("Utilisateur");
  for (TLabel* l : {f.Label9, f.Label74, f.Label49, f.Label85}) {
    l->SetCaption(nom);
    l->SetAlignment(taLeftJustify);
  }
  // Called directly so that the recall window follows at once; there is no sending control, hence
  // the null sender.
  f.ComboBox5Change(nullptr);
}

// True when chemin lies below dossier. The slash belongs to the prefix: for the folder "/y/Ete",
// the path "/y/Ete/a.bmp" matches, while "/y/Ete2/a.bmp" and "/y/Ete" itself do not.
bool sous(const std::string& chemin, const std::string& dossier) {
  return chemin.compare(0, dossier.size() + 1, dossier + "/") == 0;
}

}  // namespace

// Makes the waste folder ready for one move: true only when the folder is there and the name a
// deleted folder will take in it is free. Both deletes call it just before their move and give up
// on false.
bool TForm1::vide_poubelle() {
  const std::string poubelle = dossier_poubelle();
  win32::EnsureParentFolder(poubelle);
  win32::ForceDirectories(poubelle);
  // The results of the two creations above are not looked at; this test decides, and it comes
  // before anything is removed.
  if (!win32::IsRealFolder(poubelle)) return false;
  efface_poubelle_test();
  // The removal returns nothing, so its success is read from the disk: a leftover would occupy the
  // name the next move needs.
  return !win32::NameExists(dossier_poubelle_test());
}

// Renames the workbook's folder on disk, then carries the paths kept in memory over to the new
// name, and last rebuilds the lists and captions. The outcome is announced only once the window is
// up to date again.
void TForm1::SpeedButton19Click(TObject*) {
  const int i = ListBox2->ItemIndex();
  // Row 0 is the default entry and -1 means no selection; neither has a folder to rename, so the
  // panel closes.
  if (i <= 0) {
    Panel5->SetVisible(false);
    message_langue(tc::aucun_classeur_selectionne, titre_message, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Read now, because the selection goes back to row 0 before the folder is renamed.
  const std::string ancien = ListBox2->Items()->Strings(i);
  win32::SetCurrentDir(dossier_annee());
  const std::string nouveau = Edit15->Text();
  const auto refuse = [](const Texte3& texte, const std::string& titre) {
    message_langue(texte, titre, MB_OK | MB_ICONINFORMATION);
  };
  // Each refusal returns before the disk is changed and leaves the panel open, so the typed name
  // can be corrected. Only Aucun goes on to the rename.
  switch (verifie_nom_classeur(nouveau, dossier_annee(), RegleNom::Renommage)) {
    case RefusNom::Aucun: break;
    case RefusNom::Vide: return refuse(tc::nom_vide, titre_en_langue(titre_notizia_espace));
    case RefusNom::Reserve: return refuse(tc::nom_reserve, titre_en_langue(titre_information_di));
    case RefusNom::TropCourt: return refuse(tc::nom_trop_court, titre_en_langue(titre_notizia_espace));
    case RefusNom::Tiret:
    case RefusNom::Espace: return refuse(tc::renommage_tiret_espace, titre_en_langue(titre_messaggio_espace));
    case RefusNom::Point: return refuse(tc::creation_point, titre_en_langue(titre_messaggio_espace));
    case RefusNom::Souligne: return refuse(tc::creation_souligne, titre_en_langue(titre_messaggio_espace));
    case RefusNom::Separateur:
    case RefusNom::Controle: return refuse(tc::nom_separateur, titre_en_langue(titre_messaggio_espace));
    case RefusNom::Existe: return refuse(tc::renommage_existe, "Workbook-> " + nouveau);
  }
  const std::string source = dossier_annee() + "/" + ancien;
  const std::string cible = dossier_annee() + "/" + nouveau;
  win32::SetCurrentDir(dossier_installation);
  // Both selections leave the workbook before its folder changes name, so neither stays on an
  // entry that is about to go.
  ComboBox5->SetItemIndex(0);
  ListBox2->SetItemIndex(0);
  // The result is kept rather than tested at once, since the panel is closed and the lists are
  // refreshed after a failure too.
  const bool fait = win32::RenameFile(source, cible);
  if (fait) {
    // What named a file of the workbook names it in its new folder.
    if (recents) recents->renomme_dossier(source, cible);
    // Only the leading folder is exchanged. With source "/y/Ete" (6 characters) and cible
    // "/y/Mer", "/y/Ete/p/a.bmp" keeps "/p/a.bmp" and becomes "/y/Mer/p/a.bmp". A path outside the
    // workbook is left as it is; the current project below gets the same treatment.
    if (sous(fichier_du_dessin, source)) fichier_du_dessin = cible + fichier_du_dessin.substr(source.size());
    if (sous(projet_courant, source)) projet_courant = cible + projet_courant.substr(source.size());
  }
  Panel5->SetVisible(false);
  // This refresh has to come before suit_selection, which reads the selection it leaves in
  // ListBox2.
  ComboBox3Change(this);
  suit_selection(*this);
  if (fait)
    message_langue(tc::renommage_reussi, titre_information_espace_avant, MB_OK | MB_ICONINFORMATION);
  else
    echec_action();
}

// Refills the four workbook lists from table_classeurs. The default entry is added first, so the
// workbook at index k of the table stands at row k + 1, and the handlers rely on row 0 not being a
// workbook.
void TForm1::relance_listes_apres_suppression() {
  // A false result brings up the notice about the limit, but the rebuild goes on with the
  // nombre_classeurs entries in the table.
  if (!liste_classeurs()) signale_liste_limitee(nombre_classeurs);
  for (TStrings* l : {ComboBox5->Items(), ListBox2->Items(), ListBox3->Items(), ListBox5->Items()}) {
    l->Clear();
    l->Add("Utilisateur");
  }
  // Without a workbook the lists keep just their default row and no selection is set here;
  // SpeedButton5Click does that afterwards through selectionne_defaut.
  if (nombre_classeurs <= 0) return;
  for (int k = 0; k < nombre_classeurs; ++k)
    for (TStrings* l : {ComboBox5->Items(), ListBox2->Items(), ListBox3->Items(), ListBox5->Items()})
      l->Add(table_classeurs[k]);
  Label82->SetCaption(std::to_string(nombre_classeurs));
  ComboBox5->SetItemIndex(0);
  for (TListBox* l : {ListBox2, ListBox3, ListBox5}) l->SetItemIndex(0);
  TabSheet14->SetCaption(std::to_string(nombre_classeurs) + en_langue(texte_edition(suffixe_classeurs)));
  // The two handlers are run by hand once all the selections are set, so what depends on them is
  // brought in line with row 0.
  ComboBox5Change(this);
  ListBox2Click(this);
}

// Deletes a workbook in two stages: its folder is moved to the waste folder under a fixed name,
// then removed from there. Whatever the outcome, the lists end on the default row.
void TForm1::SpeedButton5Click(TObject*) {
  Panel5->SetVisible(false);
  // Every way out of the handler passes through here. The count is tested because an empty list
  // has no row 0 to select.
  const auto selectionne_defaut = [this] {
    ComboBox5->SetItemIndex(0);
    for (TListBox* l : {ListBox2, ListBox3, ListBox5})
      if (l->Items()->Count() > 0) l->SetItemIndex(0);
  };
  const int i = ListBox2->ItemIndex();
  if (i <= 0) {
    message_langue(tc::aucun_classeur_selectionne, titre_message, MB_OK | MB_ICONINFORMATION);
    return selectionne_defaut();
  }
  const std::string nom = ListBox2->Items()->Strings(i);
  if (message_langue(tc::question_suppression_classeur, en_langue(tc::titre_classeur) + nom,
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
    return selectionne_defaut();
  const std::string source = dossier_annee() + "/" + nom;
  // The waste folder is emptied only after the user has said yes, and a failure here stops before
  // the workbook is touched.
  if (!vide_poubelle()) {
    message_langue(tc::poubelle_indisponible, titre_information, MB_OK | MB_ICONINFORMATION);
    return selectionne_defaut();
  }
  win32::SetCurrentDir(dossier_installation);
  ComboBox5->SetItemIndex(0);
  ListBox2->SetItemIndex(0);
  if (win32::MoveFile(source, dossier_poubelle_test())) {
    // The recent projects of the workbook are dropped only once its folder has really moved; after
    // a failed move their paths still hold.
    if (recents) recents->oublie_dossier(source);
    ComboBox3Change(this);
    message_langue(tc::classeur_supprime, titre_information_espace_avant, MB_OK | MB_ICONINFORMATION);
    if (win32::NameExists(dossier_poubelle_test())) {
      efface_poubelle_test();
    } else {
      ComboBox3Change(this);
      echec_action();
    }
  } else {
    echec_action();
  }
  {
    // The inner braces end this object's life as soon as the lists are rebuilt, before the
    // selection is reset below.
    RetourDossierProgramme retour;
    win32::SetCurrentDir(dossier_annee());
    relance_listes_apres_suppression();
  }
  selectionne_defaut();
  // Must follow the reset of the selection: the captions are taken from ListBox2's current row.
  suit_selection(*this);
  win32::SetCurrentDir(dossier_installation);
}

// Deletes the folder selected in one of the two workstation panes, by the same two stages as a
// workbook. The protection checks come before the question, so the user is not asked about a
// folder that will be refused.
void TForm1::SpeedButton104Click(TObject* Sender) {
  Panel5->SetVisible(false);
  TDirectoryListBox* volet = nullptr;
  TDriveComboBox* lecteurs = nullptr;
  const TTabSheet* page = PageControl2->ActivePage();
  // The page decides first: TabSheet9 means the second pane and TabSheet5 the third, whichever
  // button was pressed. On another page the button decides: SpeedButton104 takes the second pane,
  // a different sender the third.
  if (page == TabSheet9 || (page != TabSheet5 && Sender == SpeedButton104)) {
    volet = DirectoryListBox2;
    lecteurs = DriveComboBox2;
  } else {
    volet = DirectoryListBox3;
    lecteurs = DriveComboBox3;
  }
  const int i = volet->ItemIndex();
  if (i < 0) return;
  const std::string article = volet->Items()->Strings(i);
  // The row's own full path, compared as it is: no text search can pick another folder.
  const std::string cible = volet->GetItemPath(i);
  const std::string titre_refus = std::string(tc::titre_dossier_refus) + article;
  const auto refuse = [&](const Texte3& t) { message_langue(t, titre_refus, MB_OK | MB_ICONINFORMATION); };
  // Judged on both the full path and the row's text; every result but Aucun ends the command with
  // its own message, titled with the folder's name.
  switch (verifie_dossier_supprimable(cible, article, dossier_installation)) {
    case RefusDossier::Aucun: break;
    case RefusDossier::DansClasseur: return refuse(tc::refus_dans_classeur);
    case RefusDossier::Installation: return refuse(tc::refus_installation);
    case RefusDossier::InstallationArticle: return refuse(tc::refus_installation_article);
    case RefusDossier::Windows: return refuse(tc::refus_windows);
    case RefusDossier::Systeme: return refuse(tc::refus_systeme);
  }
  if (message_langue(tc::question_suppression_dossier, en_langue(tc::titre_dossier_question) + article,
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  if (!vide_poubelle()) {
    message_langue(tc::poubelle_indisponible, titre_information, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Windows does not move a folder that is a process's working folder, so the program returns to
  // its own folder first.
  win32::SetCurrentDir(dossier_installation);
  if (!win32::MoveFile(cible, dossier_poubelle_test())) {
    echec_action();
    return;
  }
  lecteurs->Update();
  // The pane shows the folder that held the deleted one.
  volet->SetDirectory(win32::ParentFolder(cible));
  volet->Update();
  message_langue(tc::dossier_supprime, titre_information_espace_avant, MB_OK | MB_ICONINFORMATION);
  if (win32::NameExists(dossier_poubelle_test()))
    efface_poubelle_test();
  else
    echec_action();
}

// Chooses the import mode that creates a new workbook: the flag records the choice, and the last
// row of the list becomes the current one.
void TForm1::RadioButton12Click(TObject* Sender) {
  demande_nouveau_classeur = 1;
  if (Edit4->Text().empty()) SpeedButton1810Click(Sender);
  const int n = ListBox2->Items()->Count();
  // Rows count from 0, so a list of 4 entries selects row 3; an empty list is left without a
  // selection.
  if (n > 0) ListBox2->SetItemIndex(n - 1);
  ListBox2->Repaint();
  ListBox2Click(Sender);
}

}  // namespace ostrel
