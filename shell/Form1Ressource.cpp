// The form resource of the main window: every designed component with its
// name, parent, bounds, design-time properties and event bindings.
#include "shell/AvisDocumentExecutable.h"
#include "shell/AvisOuvreur.h"
#include "family/Ressource.h"
#include "shell/IconesBoutons.h"
#include "family/TextesEdition.h"
#include "shell/TForm1.h"
#include "shell/TextesForm1.h"

namespace ostrel {


// Builds the main window from the outside in: menus, then the main tabs, then the slices that fill
// them. The order matters, since a slice uses the members set by earlier ones as parents or as
// menus to attach: the collections slice needs both TabSheet1 and PopupMenu1. The form's own
// events are bound near the end, when the components that their handlers may reach have been
// created.
void TForm1::cree_ressource() {
  SetName("Form1");
  SetCaption(choisit(texte_edition(titre_fenetre), 0));
  SetClientSize(1002, 677);
  SetPosition(poScreenCenter);
  // With key preview on, the form receives a key before the focused control does. Without it
  // FormKeyDown would miss keys typed in an edit box or a list.
  SetKeyPreview(true);
  SetShowHint(true);

  // Has to precede cree_ressource_collections, which attaches PopupMenu1 to its images. In the
  // other order the pointer would not be set yet and a right click would bring up no menu.
  cree_ressource_menus();

  PageControl2 = cree<TPageControl>(this, this, "PageControl2", 0, 0, 1002, 677);
  // The bounds above equal the designed client area, 1002 by 677; the alignment then keeps the
  // tabs filling the window when it is resized.
  PageControl2->SetAlign(alClient);
  PageControl2->SetMultiLine(true);
  // The main sheets are created before any slice runs because they serve as parents. The
  // collections slice, for one, puts its controls straight on TabSheet1.
  TabSheet1 = feuille(this, PageControl2, "TabSheet1", "Accès aux collections");
  TabSheet2 = feuille(this, PageControl2, "TabSheet2", "Expédition par Email");
  TabSheet5 = feuille(this, PageControl2, "TabSheet5", "Archivage / Désarchivage");
  TabSheet9 =
      feuille(this, PageControl2, "TabSheet9", "Accès à l'outil de transfert sur serveur FTP");

  cree_ressource_collections();
  cree_ressource_mail();
  cree_ressource_archivage();
  cree_ressource_ftp();
  cree_ressource_classeurs();
  cree_ressource_editeur();
  cree_ressource_projets();
  lie_ressource_archivage();
  cree_ressource_superpositions();
  // Last: only what the text tables name and no slice above has built.
  cree_ressource_complements();
  lie_imports();
  // The buttons without a caption show a picture.
  applique_icones_boutons(*this);

  // Placed on the form itself rather than on a sheet, and hidden, so it takes no room whichever
  // tab is open.
  Edit1 = cree<TEdit>(this, this, "Edit1", 0, 0, 121, 21);
  Edit1->SetVisible(false);

  // A command that hands something to the desktop says so when its opener is missing.
  installe_avis_ouvreur();
  installe_avis_document_executable();
  OnCreate = [this](TObject* s) { FormCreate(s); };
  // The close action and the key are passed by reference through the lambdas, so the handlers can
  // change the outcome: in the VCL, a key set to 0 goes no further. Taking them by value here
  // would lose that.
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyDown(s, k, sh); };
  cree_ressource_fenetre();
}

// Each call to article names a parent and returns the new item, so a submenu is made by passing
// that result as the parent of the next calls. Items needed elsewhere are kept in members; the
// others are held in a local or not at all, and have to be found again by component name. An entry
// with no OnClick here gets no action from this method.
void TForm1::cree_ressource_menus() {
  MainMenu1 = composant<TMainMenu>(this, "MainMenu1");
  TMenuItem* racine = MainMenu1->Items();
  // Designed captions; the text tables give every language its own at start.

  // The project slice fills the Projet menu.
  Rappel1 = article(this, racine, "Rappel1", "Projet");

  Actions1 = article(this, racine, "Actions1", "Actions");
  ModeVision1 = article(this, Actions1, "ModeVision1", "Personnaliser");
  ModeMenuImages1 = article(this, ModeVision1, "ModeMenuImages1", "Mode Menu/Images");
  // Checked and disabled together: the entry shows the mode in force but cannot be chosen.
  // ModeMenu1 is disabled too, so this submenu starts with nothing to pick.
  ModeMenuImages1->SetChecked(true);
  ModeMenuImages1->SetEnabled(false);
  ModeMenu1 = article(this, ModeVision1, "ModeMenu1", "Mode Menu");
  ModeMenu1->SetEnabled(false);
  article(this, Actions1, "Tachesduprojet1", "Taches du projet");
  TMenuItem* bak = article(this, Actions1, "GestiondesfichiersBak1", "Gestion des fichiers Bak");
  // Disabling the parent is enough to put the whole submenu out of reach: Windows does not open
  // the submenu of a disabled item, although the entries below are created enabled.
  bak->SetEnabled(false);
  article(this, bak, "Nettoyagedesfichiersbak1", "Nettoyage du fichier bak");
  article(this, bak, "RappeldufichierBak1", "Rappel du fichier Bak");
  article(this, bak, "Sauvegardeautomatique1", "Sauvegarde automatique")->SetChecked(true);
  TMenuItem* nettoyer = article(this, Actions1, "Nettoyer1", "Nettoyer");
  // This handler and the next one are also called by applique_parametres with a null Sender, when
  // the settings window has asked for the cleaning. They therefore must not rely on Sender being a
  // menu item.
  article(this, nettoyer, "Supprimerlhistoriquedesdestinataires1",
          "Supprimer l'historique des destinataires")
      ->OnClick = [this](TObject* s) { Supprimerlhistoriquedesdestinataires1Click(s); };
  SupprimerlhistoriquedesserveursFTP1 = article(
      this, nettoyer, "SupprimerlhistoriquedesserveursFTP1", "Supprimer l'historique des serveurs FTP");
  SupprimerlhistoriquedesserveursFTP1->OnClick = [this](TObject* s) {
    SupprimerlhistoriquedesserveursFTP1Click(s);
  };
  article(this, Actions1, "ExpdierlesfichierencoursviaOutlook1",
          "Expédier le fichier en cours via Outlook");
  TMenuItem* scan = article(this, Actions1, "Fentredecadrage1", "Import Image scannée");
  article(this, scan, "ParrceptionduPressePapier1", "Par réception du Presse Papier");
  article(this, scan, "Parouverturedunfichier1", "Par ouverture d'un fichier");
  article(this, Actions1, "Copierlimagedanslepressepapier1", "Copier l'image dans le presse papier");
  TMenuItem* reception =
      article(this, Actions1, "Rceptiondupressepapier1", "Réception du presse papier");
  article(this, reception, "Rceptionducontenudupressepapier1",
          "Réception du contenu du presse papier");
  article(this, Actions1, "Paramtresdeconnexion1", "Paramètres de connexion à Internet");
  TMenuItem* effacement = article(this, Actions1, "N2ffacertoutelimage1", "Effacer toute l'image");
  article(this, effacement, "EffacementdetoutelImage1", "Effacement de toute l'Image");
  article(this, effacement, "Effacerladerniermodification1", "Effacer la dernier modification");
  article(this, effacement, "RestitutiondelEffacement1", "Restitution de l'Effacement");
  Sortiedelimagesurimprimante1 = article(this, Actions1, "Sortiedelimagesurimprimante1",
                                         "Sortie de l'image sur imprimante");
  article(this, Sortiedelimagesurimprimante1, "Impression1", "Impression");
  Slectionduneimprimante1 = article(this, Sortiedelimagesurimprimante1, "Slectionduneimprimante1",
                                    "Sélection d'une imprimante");
  // Bound on the member rather than on the result of article, which comes to the same thing, since
  // the member holds that very item.
  Slectionduneimprimante1->OnClick = [this](TObject* s) { Slectionduneimprimante1Click(s); };
  article(this, Sortiedelimagesurimprimante1, "Proportion751", "Proportion 50%");
  article(this, Sortiedelimagesurimprimante1, "Proportion1001", "Proportion 100%");
  article(this, Sortiedelimagesurimprimante1, "Proportion1502", "Proportion 150%");
  article(this, Sortiedelimagesurimprimante1, "AffichageduNom1", "Affichage du Nom du Fichier");
  SortiedeVELMORA1 = article(this, Actions1, "SortiedeVELMORA1", "Sortie de Ostrel");
  SortiedeVELMORA1->OnClick = [this](TObject* s) { SortiedeVELMORA1Click(s); };

  Duplications1 = article(this, racine, "Duplications1", "Import / Export");
  article(this, Duplications1, "ImporterdesfichiersJPGBMP1", "Importer des fichiers (JPG/BMP)")
      ->OnClick = [this](TObject* s) { ImporterdesfichiersJPGBMP1Click(s); };
  article(this, Duplications1, "importerunecollectionversionantrieure1",
          "Importer une collection (version antérieure)");
  article(this, Duplications1, "Importdunelibrairie1", "Importer une collection")->OnClick =
      [this](TObject* s) { Importdunelibrairie1Click(s); };
  article(this, Duplications1, "Exporterunecollection1", "Exporter une collection")->OnClick =
      [this](TObject* s) { Exporterunecollection1Click(s); };
  article(this, Duplications1, "Archiverunecollection1", "Archiver une collection");
  article(this, Duplications1, "Dsarchiverunecollection1", "Désarchiver une collection");
  article(this, Duplications1, "Transfertdarchive1", "Transfert d'archive");
  article(this, Duplications1, "ImporteruncarnetdadresseCSVXLSTXT1",
          "Importer un carnet d'adresses (CSV, XLS)");
  article(this, Duplications1, "ExporterVotrelistedesdestinatairesCSVXLS1",
          "Sauvegarder ou Restaurer la liste des destinataires");
  article(this, Duplications1, "ArchiverouDsarchiverlesMailsexpdis1",
          "Archiver ou Désarchiver les Mails expédiés");

  Outils1 = article(this, racine, "Outils1", "Outils");
  // Starts checked while Accsonglet1 below starts unchecked. These are the designed marks; nothing
  // in this method ties the two together.
  Accsmenu1 = article(this, Outils1, "Accsmenu1", "Accès menu");
  Accsmenu1->SetChecked(true);
  Accsmenu1->OnClick = [this](TObject* s) { Accsmenu1Click(s); };
  Accsonglet1 = article(this, Outils1, "Accsonglet1", "Accès onglet");
  Accsonglet1->OnClick = [this](TObject* s) { Accsonglet1Click(s); };
  Positiononglet1 = article(this, Outils1, "Positiononglet1", "Position onglet");
  Positiononglet1->OnClick = [this](TObject* s) { Positiononglet1Click(s); };
  // The captions of the four access commands from here on follow the main sheets in the order they
  // are created: collections, expedition, archive, FTP transfer. A sheet added or moved there
  // calls for the same change here.
  Accsauxcollections1 = article(this, Outils1, "Accsauxcollections1", "Accès aux collections");
  Accsauxcollections1->OnClick = [this](TObject* s) { Accsauxcollections1Click(s); };
  Accsloutildexpdition1 =
      article(this, Outils1, "Accsloutildexpdition1", "Accès à l'outil d'expédition");
  Accsloutildexpdition1->OnClick = [this](TObject* s) { Accsloutildexpdition1Click(s); };
  Accslarchivegeetsauvegarde1 = article(this, Outils1, "Accslarchivegeetsauvegarde1",
                                        "Accès à l'archivage et sauvegarde");
  Accslarchivegeetsauvegarde1->OnClick = [this](TObject* s) {
    Accslarchivegeetsauvegarde1Click(s);
  };
  Accsloutildetransfertsurserveur1 = article(this, Outils1, "Accsloutildetransfertsurserveur1",
                                             "Accès à l'outil de transfert sur serveur FTP");
  Accsloutildetransfertsurserveur1->OnClick = [this](TObject* s) {
    Accsloutildetransfertsurserveur1Click(s);
  };
  article(this, Outils1, "PrcdenteConfiguration1", "Précédente Configuration");
  // Paramtre1Click shows the settings window modally and calls applique_parametres once it closes,
  // so the choices reach the main window without a restart.
  article(this, Outils1, "Paramtre1", "Paramètres")->OnClick = [this](TObject* s) {
    Paramtre1Click(s);
  };

  Taches1 = article(this, racine, "Taches1", "Taches");
  article(this, Taches1, "CrationduneTache1", "Création d'une Tache");
  article(this, Taches1, "RappelduneTache1", "Rappel d'une Tache");
  article(this, Taches1, "Crationetrappeldunetravail1", "Création et rappel d'un travail");
  article(this, Taches1, "CrationetrappelduneAlerte1", "Création et rappel d'une Alerte");
  article(this, Taches1, "MmoetRappeldutravailencours1", "Mémo et Rappel du travail en cours");
  article(this, Taches1, "EnvoiedunSMSundestinataire1", "Envoi d'un SMS à un destinataire");
  article(this, Taches1, "RappeldunfichiersupprimPoubellewindows1",
          "Rappel d'un fichier supprimé (Poubelle windows)");

  Langue1 = article(this, racine, "Langue1", "Pays");
  // French, English and Italian are the entries with a handler, matching the wordings held by the
  // message texts. Enabling another language below would take both a handler and texts of its own.
  Francais1 = article(this, Langue1, "Francais1", "Francais");
  Francais1->OnClick = [this](TObject* s) { Francais1Click(s); };
  Anglais1 = article(this, Langue1, "Anglais1", "Anglais");
  Anglais1->OnClick = [this](TObject* s) { Anglais1Click(s); };
  Italien1 = article(this, Langue1, "Italien1", "Italie");
  Italien1->OnClick = [this](TObject* s) { Italien1Click(s); };
  // Languages the program announces but does not offer.
  Allemand1 = article(this, Langue1, "Allemand1", "Allemand");
  Allemand1->SetEnabled(false);
  Espagnol1 = article(this, Langue1, "Espagnol1", "Espagnol");
  Espagnol1->SetEnabled(false);
  Chinois1 = article(this, Langue1, "Chinois1", "Chinois");
  Chinois1->SetEnabled(false);

  A1 = article(this, racine, "A1", "Aide");
  AproposdeDax81 = article(this, A1, "AproposdeDax81", "A propos de Ostrel");
  AproposdeDax81->OnClick = [this](TObject* s) { AproposdeDax81Click(s); };
  // Runs SpeedButton103Click instead of a handler of its own, so a change made to that method also
  // changes this menu entry.
  Accslaide1 = article(this, A1, "Accslaide1", "Accès à l'aide");
  Accslaide1->OnClick = [this](TObject* s) { SpeedButton103Click(s); };
  EmailVELMORA1 = article(this, A1, "EmailVELMORA1", "Site de Ostrel");
  EmailVELMORA1->OnClick = [this](TObject* s) { EmailVELMORA1Click(s); };
  Emaildemandedinformation1 =
      article(this, A1, "Emaildemandedinformation1", "Email : demande d'information");
  Emaildemandedinformation1->OnClick = [this](TObject* s) { Emaildemandedinformation1Click(s); };
  article(this, A1, "Dmovido1", "Démo vidéo")->OnClick = [this](TObject* s) { Dmovido1Click(s); };
  article(this, A1, "InfosSystme1", "Infos Système");
  // Attached once its entries are in place, so the menu bar appears complete. Rappel1 is still
  // empty at this point and is filled later through its member.
  SetMenu(MainMenu1);

  PopupMenu1 = composant<TPopupMenu>(this, "PopupMenu1");
  LesOutils1 = article(this, PopupMenu1->Items(), "LesOutils1", "Les Outils");
  CrationdeTissu1 = article(this, LesOutils1, "CrationdeTissu1", "Création de Tissus");
  // Goes through lance_membre with slot 3, and Crationdaccessoires1 below with slot 5. Both ask
  // about closing first, and both start their program even after a No.
  CrationdeTissu1->OnClick = [this](TObject* s) { CrationdeTissu1Click(s); };
  Crationdaccessoires1 =
      article(this, LesOutils1, "Crationdaccessoires1", "Création d'accessoires");
  Crationdaccessoires1->OnClick = [this](TObject* s) { Crationdaccessoires1Click(s); };
  // Created disabled, and nothing enables it.
  Dernieroutilutilis3 =
      article(this, PopupMenu1->Items(), "Dernieroutilutilis3", "Dernier outil utilisé");
  Dernieroutilutilis3->OnClick = [this](TObject* s) { Dernieroutilutilis1Click(s); };
  Dernieroutilutilis3->SetEnabled(false);

  // Folder and file commands of the archive tab's backup tree; no control shows them.
  auto* dossiers = composant<TPopupMenu>(this, "PopupMenu3");
  article(this, dossiers->Items(), "Crerunnouveaudossier1", "Créer un nouveau dossier");
  article(this, dossiers->Items(), "Renommerledossier1", "Renommer le dossier");
  // Held in a local like PopupMenu3 above: the form passed as first argument owns the menus, so
  // they outlive this method, and later code has to look them up by name.
  auto* fichiers = composant<TPopupMenu>(this, "PopupMenu4");
  article(this, fichiers->Items(), "Renommerlefichier1", "Renommer le fichier");
  article(this, fichiers->Items(), "Supprimerlefichier1", "Supprimer le fichier");

  PrinterSetupDialog1 = composant<TPrinterSetupDialog>(this, "PrinterSetupDialog1");
}

// Lays out the first main sheet: the collection list on the left, the three document sheets
// filling the rest, and the project recall window floating hidden over both. Coordinates are
// relative to the parent given in each call, not to the form.
void TForm1::cree_ressource_collections() {
  PageControl13 = cree<TPageControl>(this, TabSheet1, "PageControl13", 0, 0, 233, 649);
  // Left alignment keeps the width of 233 and stretches the height to the sheet, so the 649 above
  // is just the designed value.
  PageControl13->SetAlign(alLeft);
  TabSheet14 = feuille(this, PageControl13, "TabSheet14", "Collections     ");
  ComboBox3 = cree<TComboBox>(this, TabSheet14, "ComboBox3", 8, 28, 97, 21);
  // A fixed list: the user picks an entry and cannot type one. The same style is set on ComboBox5
  // and ComboBox1 further down.
  ComboBox3->SetStyle(csDropDownList);
  Label4 = cree<TLabel>(this, TabSheet14, "Label4", 120, 32, 40, 13);
  ListBox2 = cree<TListBox>(this, TabSheet14, "ListBox2", 8, 60, 209, 259);
  Label109 = cree<TLabel>(this, TabSheet14, "Label109", 8, 548, 40, 13);
  // Parented to TabSheet1 and not to the list sheet TabSheet14, and hidden, so it covers nothing
  // at its corner position.
  Edit14 = cree<TEdit>(this, TabSheet1, "Edit14", 0, 0, 60, 21);
  Edit14->SetVisible(false);

  // Starts where the left panel ends: 233 + 761 gives the designed 994 pixels of the sheet. Client
  // alignment then takes whatever width the left panel leaves.
  PageControl15 = cree<TPageControl>(this, TabSheet1, "PageControl15", 233, 0, 761, 649);
  PageControl15->SetAlign(alClient);
  PageControl15->SetTabPosition(tpBottom);
  // Creation order is not the order of onglets_visibles: there index 0 is TabSheet21, index 1 is
  // TabSheet19 and index 2 is TabSheet8. Go by the member when linking a setting to a sheet, not
  // by its position here.
  TabSheet19 = feuille(this, PageControl15, "TabSheet19", "Accès aux Vidéos");
  TabSheet21 = feuille(this, PageControl15, "TabSheet21", "Accès aux Photos");
  TabSheet8 = feuille(this, PageControl15, "TabSheet8", "Autres type");

  // Videos.
  Image112 = cree<TImage>(this, TabSheet19, "Image112", 8, 8, 470, 581);
  // The image ends at 8 + 470 = 478, so a list starting at 490 leaves a gap of 12. The group box
  // below keeps the same gap: 8 + 400 = 408, then 420.
  ListBox1 = cree<TListBox>(this, TabSheet19, "ListBox1", 490, 8, 257, 400);
  GroupBox1 = cree<TGroupBox>(this, TabSheet19, "GroupBox1", 490, 420, 257, 81);
  // Designed caption, replaced by applique_onglets_lecteur when choix_lecteur_video is between 1
  // and 3. With any other value this text stays, as does that of CheckBox4.
  GroupBox1->SetCaption(" Lecteur en cours-> VISIONNEUSE ");
  CheckBox4 = cree<TCheckBox>(this, GroupBox1, "CheckBox4", 12, 24, 230, 17);
  CheckBox4->SetCaption("AVI, MPG, MPEG, WMV");
  SpeedButton2 = cree<TSpeedButton>(this, TabSheet19, "SpeedButton2", 712, 560, 33, 33);

  // Photos: the drawing surface.
  ScrollBox5 = cree<TScrollBox>(this, TabSheet21, "ScrollBox5", 0, 0, 490, 621);
  // At 650 high the image exceeds the 621 of its scroll box, so the last 29 pixels or more are
  // reached by scrolling. Its width of 470 leaves 20 of the 490 for the vertical bar.
  Image1 = cree<TImage>(this, ScrollBox5, "Image1", 0, 0, 470, 650);
  // The three images share one menu object, so an entry checked, disabled or renamed for one of
  // them changes for the others too.
  Image1->SetPopupMenu(PopupMenu1);
  Image112->SetPopupMenu(PopupMenu1);
  SpeedButton111 = cree<TSpeedButton>(this, TabSheet21, "SpeedButton111", 712, 585, 33, 33);

  // Other documents.
  Image113 = cree<TImage>(this, TabSheet8, "Image113", 8, 8, 470, 581);
  Image113->SetPopupMenu(PopupMenu1);
  ListBox7 = cree<TListBox>(this, TabSheet8, "ListBox7", 490, 8, 257, 500);
  SpeedButton61 = cree<TSpeedButton>(this, TabSheet8, "SpeedButton61", 712, 560, 33, 33);

  // The floating project recall window.
  PageControl1 = cree<TPageControl>(this, TabSheet1, "PageControl1", 0, 0, 377, 617);
  // Hidden until it is called up. Its parent matters to dragging: pose_panneau holds the dropped
  // panel within the client area of TabSheet1. Being created after the two aligned page controls,
  // it shows in front of them.
  PageControl1->SetVisible(false);
  TabSheet3 = feuille(this, PageControl1, "TabSheet3", "Fenêtre de rappel des Projets Mannequin");
  ComboBox5 = cree<TComboBox>(this, TabSheet3, "ComboBox5", 8, 8, 177, 21);
  ComboBox5->SetStyle(csDropDownList);
  ComboBox1 = cree<TComboBox>(this, TabSheet3, "ComboBox1", 192, 8, 169, 21);
  ComboBox1->SetStyle(csDropDownList);
  // The position of an entry is its index: 0 is "Tous les Projets" and 4 is "Sans mannequin". A
  // new entry put in the middle shifts those after it, which matters to any code reading
  // ItemIndex.
  for (const char* s :
       {"Tous les Projets", "Type homme", "Type femme", "Type enfant", "Sans mannequin"})
    ComboBox1->Items()->Add(s);
  // No style is set, so it keeps the VCL default and accepts typed text, unlike the two lists
  // above.
  ComboBox2 = cree<TComboBox>(this, TabSheet3, "ComboBox2", 8, 36, 353, 21);
  Label68 = cree<TLabel>(this, TabSheet3, "Label68", 8, 64, 40, 13);
  Image1000 = cree<TImage>(this, TabSheet3, "Image1000", 8, 84, 352, 487);

  // One button on each document sheet, all leading to the same handler. The loop reads the
  // pointers at once, so it must stay below the creation of all three. The lambda captures the
  // form and not b, and the handler can tell the buttons apart by its Sender.
  for (TSpeedButton* b : {SpeedButton2, SpeedButton111, SpeedButton61})
    b->OnClick = [this](TObject* s) { SpeedButton111Click(s); };
}

}  // namespace ostrel
