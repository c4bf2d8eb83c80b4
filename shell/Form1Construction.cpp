// The constructor of the main window: folders, stores, lists, current year.
#include <algorithm>
#include <cstdint>
#include <string>

#include "family/AnneesListees.h"
#include "family/Ressource.h"
#include "family/TextesEdition.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Files.h"
#include "shell/DescriptionEdition.h"
#include "shell/EtatFenetre.h"
#include "shell/FolderHelpers.h"
#include "shell/Globales.h"
#include "family/Langues.h"
#include "shell/TForm1.h"
#include "shell/TextesForm1.h"
#include "shell/stores/FichierClients.h"
#include "shell/stores/FichierCollection.h"
#include "shell/stores/FichierContexte.h"
#include "shell/stores/FichierHistorique.h"
#include "shell/stores/FichierProg.h"
#include "shell/stores/FichierReglages.h"
#include "family/ChampSecret.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

namespace tc = textes_classeurs;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  Form1 = this;
  {
    TFormResourceGuard building(this);
    cree_ressource();
    // The build's own form, before the steps below read it.
    if (const DescriptionEdition* d = description_active(); d && d->avant_construction) d->avant_construction(*this);
  }
  construit();
}

TForm1::~TForm1() {
  Clipboard()->OnChange = nullptr;
  libere_images_editeur();
  efface_vignettes();
  delete noms_photos;
  if (Form1 == this) Form1 = nullptr;
}

namespace {

// A new picture of the given size, its brush black, as the pages start.
void bitmap_noir(TImage* image, int w, int h) {
  TBitmap b;
  b.SetSize(w, h);
  b.Canvas()->Brush()->SetColor(clBlack);
  b.Canvas()->FillRect(Rect(0, 0, w, h));
  image->Picture()->SetGraphic(&b);
}

}  // namespace

void TForm1::construit() {
  // 1. Window and drawing pictures.
  SetBounds(Left(), Top(), 1024, 735);
  lecture_historique();
  bitmap_noir(Image1, 470, 581);
  bitmap_noir(Image112, 470, 581);
  cree_images_editeur();
  projet_courant.clear();
  image_modifiee = 0;

  // 2. Program folder and folder tree; failures are the usual case (folder exists).
  dossier_installation = dossier_courant();
  const StoresEdition& stores = stores_edition();
  for (const char* d : {"Images", "Images\\old", "C:\\poubelle"}) win32::CreateDir(d);
  if (stores.dossiers_sauvegardes_mails)
    for (const char* d : {"Sauvegardes", "Mails"}) win32::CreateDir(d);

  // 3. The build's stores (the main's: settings and collection stores).
  remet_avertissement_mots_de_passe();
  execute_stores(stores.lecture, *this);

  // 4. Navigation and language.
  if (acces_par_menu == 1)
    Accsmenu1Click(this);
  else
    Accsonglet1Click(this);
  applique_position_onglets(position_onglets);
  applique_langue_demarrage();
  retouche_en_attente = 0;

  // 5. Menus and lists of the mail and FTP pages.
  remplit_listes_mail_ftp();

  // 6. Pictures and programs.
  cree_memos_editeur();
  lecture_prog();
  {
    auto* b = new TBitmap;
    b->SetSize(352, 487);
    Image1000->Picture()->SetGraphic(b);
    delete b;
  }
  ComboBox1->SetItemIndex(0);

  // 7. Current year and its folders.
  remplit_listes_annees();
  win32::SetCurrentDir(dossier_installation);
  win32::CreateDir("Archives_E");
  win32::CreateDir("Archives_E\\" + annee_courante);
  win32::CreateDir("Archives_R");
  win32::CreateDir("Archives_R\\" + annee_courante);
  win32::SetCurrentDir("Images");
  if (!win32::DirectoryExists(annee_courante)) win32::CreateDir(annee_courante);
  win32::SetCurrentDir(annee_courante);
  liste_fichiers_images();
  Label68->SetCaption(std::to_string(nombre_images));
  if (nombre_images >= 1) {
    ComboBox2->Items()->Clear();
    for (int k = 0; k < nombre_images; ++k) ComboBox2->Items()->Add(table_images[k]);
    ComboBox2->SetItemIndex(0);
  }
  // The display context may come from a "Chaussures" folder of the program folder.
  win32::SetCurrentDir(dossier_installation);
  win32::SetCurrentDir("Chaussures");
  rappel_contexte_affichage(*this);
  win32::SetCurrentDir(dossier_installation);
  fin_construction_editeur();
  affiche_etat_fenetre(this);
  // The recall window keeps the visibility the display context gave it, so
  // that a window left open at close comes back open.
  noms_photos = new TStringList;
  efface_vignettes();
  liste_fichiers_classeur();
  affiche_vignettes_photos();

  // 8. Workbook lists: "Utilisateur" stands for the year folder itself.
  win32::SetCurrentDir(dossier_installation + "/Images/" + annee_courante);
  ComboBox5->Items()->Clear();
  ListBox2->Items()->Clear();
  ListBox7->Items()->Clear();
  ListBox5->Items()->Clear();
  ListBox3->Items()->Clear();
  for (TStrings* items : {ComboBox5->Items(), ListBox2->Items(), ListBox5->Items(), ListBox3->Items()})
    items->Add("Utilisateur");
  if (!liste_classeurs()) signale_liste_limitee(nombre_classeurs);
  if (nombre_classeurs >= 1) {
    for (int k = 0; k < nombre_classeurs; ++k)
      for (TStrings* items : {ComboBox5->Items(), ListBox2->Items(), ListBox3->Items(), ListBox5->Items()})
        items->Add(table_classeurs[k]);
    ComboBox5->SetItemIndex(0);
    for (TListBox* l : {ListBox2, ListBox3, ListBox5}) l->SetItemIndex(0);
    // The same words as every other count of workbooks, in the interface language.
    TabSheet14->SetCaption(std::to_string(ListBox2->Items()->Count() - 1) + en_langue(texte_edition(suffixe_classeurs)));
    Label109->SetCaption(std::to_string(ListBox2->Items()->Count() - 1));
  }
  ListBox2->SetScrollWidth(400);
  ListBox3->SetScrollWidth(400);
  CheckListBox1->SetScrollWidth(400);
  ListBox5->SetScrollWidth(240);

  Label82->SetCaption(std::to_string(nombre_classeurs));
  ComboBox5Change(this);
  // The panes of the archive and FTP pages scroll three times the width of the archive list.
  if (auto* f1 = trouve_si<TFileListBox>(this, "FileListBox1"))
    for (TListBox* l : {static_cast<TListBox*>(f1), trouve_si<TListBox>(this, "DirectoryListBox1"),
                        static_cast<TListBox*>(FileListBox2), static_cast<TListBox*>(DirectoryListBox2)})
      if (l) l->SetScrollWidth(3 * f1->Width());
  affiche_etat_fenetre(this);
  // The first mail provider of the list.
  if (auto* fournisseurs = trouve_si<TComboBox>(this, "ComboBox4"))
    if (fournisseurs->Items()->Count() > 0) fournisseurs->SetItemIndex(0);

  // 9. Files to send: those of the "Images" folder (entry 0 of the mail's list).
  win32::SetCurrentDir(dossier_installation + "/Images");
  {
    std::string base = dossier_installation + "/Images/";
    const int i = ListBox3->ItemIndex();
    if (i > 0) {
      win32::SetCurrentDir(ListBox3->Items()->Strings(i));
      base += ListBox3->Items()->Strings(i) + "/";
    }
    if (!liste_fichiers()) signale_liste_limitee(nombre_fichiers);
    auto* nombre = trouve_si<TLabel>(this, "Label54");
    auto* total = trouve_si<TLabel>(this, "Label23");
    auto* unite = trouve_si<TLabel>(this, "Label24");
    if (nombre) nombre->SetCaption(std::to_string(nombre_fichiers));
    CheckListBox2->Items()->Clear();
    CheckListBox2->SetScrollWidth(640);
    if (total) total->SetCaption("0");
    if (nombre_fichiers >= 1) {
      if (auto* pas = trouve_si<TUpDown>(this, "UpDown1")) pas->SetPosition(0);
      // The weight in KB, each file's bytes divided by 1000; " (KB)" follows the number.
      std::int64_t kilo = 0;
      for (int k = 0; k < nombre_fichiers; ++k) {
        const std::string chemin = base + table_fichiers[k];
        CheckListBox2->Items()->Add(chemin);
        kilo += std::max<std::int64_t>(win32::FileSize(chemin), 0) / 1000;
      }
      etend_defilement(CheckListBox2);
      // Selected once it is there: an empty list has no entry 0.
      CheckListBox2->SetItemIndex(0);
      const std::string texte = std::to_string(kilo);
      if (total) total->SetCaption(texte);
      if (unite) unite->SetLeft(127 + 4 * static_cast<int>(texte.size()));
    }
  }

  // 9. Date and name of the attachment ZIP.
  win32::SetCurrentDir(dossier_installation);
  {
    const win32::LocalTime t = win32::Now();
    Edit11->SetText(std::to_string(t.day) + "/" + std::to_string(t.month) + "/" +
                    std::to_string(t.year));
    zip_annee = t.year;
    zip_mois = t.month;
    zip_jour = t.day;
    zip_heure = t.hour;
    zip_minute = t.minute;
    chemin_zip = ComboBox8->Text() + "_" + std::to_string(t.day) + "_" +
                 std::to_string(t.month) + "_" + std::to_string(t.year) + "_" +
                 std::to_string(t.hour) + "_" + std::to_string(t.minute) + ".zip";
    nom_zip_envoi = chemin_zip;
  }

  // 10. Client settings.
  win32::SetCurrentDir(dossier_installation);
  lecture_clients();
  // A damaged store may hold anything: the limits stay within their lists.
  limite_photos = std::clamp<std::int32_t>(limite_photos, 0, 4);
  // A build whose settings window warns about a larger index keeps what was stored.
  if (forme_edition().borne_limite_pieces_jointes)
    limite_pieces_jointes = std::clamp<std::int32_t>(limite_pieces_jointes, 0, 2);
  if (fenetre_maximisee == 1) SetWindowState(wsMaximized);
  applique_reglages_clients();

  // 11. Final state.
  PageControl15->SetActivePage(TabSheet21);
  ComboBox7Change(this);
  messages_archive_actifs = 1;
  win32::SetCurrentDir(dossier_installation);
  const std::pair<const char*, TImage*> logos[] = {
      {"logo_photo.bmp", Image1}, {"logo_video.bmp", Image112}, {"logo_fichier.bmp", Image113}};
  for (const auto& [fichier, image] : logos) {
    if (!win32::FileExists(fichier)) continue;
    try {
      image->Picture()->LoadFromFile(fichier);
    } catch (const std::exception&) {
      // A damaged logo leaves the page's own picture.
    }
  }
  Accsauxcollections1Click(this);
  CheckListBox1->SetItemIndex(-1);
  fenetre_prete = 1;
  avertit_si_mots_de_passe_illisibles();
}

void TForm1::remplit_listes_annees() {
  const win32::LocalTime t = win32::Now();
  const AnneesListees l = annees_listees(t.year);
  ComboBox3->Items()->Clear();
  ComboBox7->Items()->Clear();
  ComboBox6->Items()->Clear();
  for (const std::string& a : l.annees) {
    ComboBox3->Items()->Add(a);
    ComboBox7->Items()->Add(a);
    ComboBox6->Items()->Add(a);
  }
  index_annee_en_cours = l.index;
  ComboBox3->SetItemIndex(index_annee_en_cours);
  ComboBox7->SetItemIndex(index_annee_en_cours);
  ComboBox6->SetItemIndex(index_annee_en_cours);
  const std::string annee = ComboBox3->Items()->Strings(index_annee_en_cours);
  Label124->SetCaption(annee);
  Label4->SetCaption(annee);
  Label186->SetCaption(annee);
  Edit14->SetText(std::to_string(t.year));
  annee_courante = Edit14->Text();
}

void TForm1::remplit_listes_mail_ftp() {
  construit_projets();
  remplit_liste_destinataires();
  Label198->SetCaption(date_sauvegarde_destinataires);
  Label199->SetCaption(date_restauration_destinataires);
  const int n = ComboBox8->Items()->Count();
  ComboBox8->SetHint(std::to_string(n) + " destinataires (s) enregistré (s)");
  Label192->SetCaption("[" + std::to_string(n) + "]");
  if (!adresse_emetteur.empty()) ComboBox11->Items()->Add(adresse_emetteur);
  ComboBox11->SetHint(ComboBox11->Items()->Count() >= 1 ? "1 expéditeur enregistré"
                                                        : "0 expéditeur enregistré");
  remplit_liste_serveurs_ftp();
  remplit_listes_historique();
}

void TForm1::applique_reglages_clients() {
  TabSheet21->SetTabVisible(onglets_visibles[0] == 1);
  TabSheet19->SetTabVisible(onglets_visibles[1] == 1);
  TabSheet8->SetTabVisible(onglets_visibles[2] == 1);
  TabSheet1->SetTabVisible(true);
  ComboBox11->SetText(emetteur_enregistre);
  Edit5->SetText(utilisateur_smtp);
  if (memorise_mot_de_passe == 1) {
    Edit21->SetText(mot_de_passe_utilisable(mot_de_passe_smtp));
    CheckBox1->SetChecked(true);
  }
  const int choix = choix_lecteur_video >= 1 && choix_lecteur_video <= 3 ? choix_lecteur_video : 1;
  GroupBox1->SetCaption(texte_lecteur_video(choix, langue_interface));
  CheckBox4->SetCaption(choix == 1 ? "AVI, MPG, MPEG, WMV" : "RAW, MOV, AVI, MPG, MPEG, WMV..");
}

}  // namespace ostrel
