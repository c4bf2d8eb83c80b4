// Members of TForm1 for workbooks, years, the content browser and drawing projects: its controls, handlers and helpers.
// Included inside the class body by shell/TForm1.h, never on its own.
 public:
  // ---- Workbooks, years and the content browser.
  // Collections page.
  TLabel* Label9 = nullptr;        // selected workbook
  TEdit* Edit4 = nullptr;          // name of a new workbook
  TSpeedButton* SpeedButton1 = nullptr;    // create
  TSpeedButton* SpeedButton3 = nullptr;    // leave without choosing
  TSpeedButton* SpeedButton21 = nullptr;   // refresh
  TSpeedButton* SpeedButton38 = nullptr;   // rename
  TSpeedButton* SpeedButton5 = nullptr;    // delete
  TPopupMenu* PopupMenuClasseurs = nullptr;
  TMenuItem* Renommerlacollection1 = nullptr;
  TMenuItem* Supprimerlacollection1 = nullptr;
  TMenuItem* Collection1 = nullptr;
  TMenuItem* Nouvellecollection1 = nullptr;
  TMenuItem* Renommerunecollection1 = nullptr;
  TMenuItem* Mode1 = nullptr;
  TMenuItem* Standard1 = nullptr;
  TMenuItem* Avecslectionmannequin1 = nullptr;
  TComboBox* ComboBox6 = nullptr;          // archive year
  TLabel* Label65 = nullptr;
  TLabel* Label74 = nullptr;
  TLabel* Label88 = nullptr;
  TLabel* Label90 = nullptr;
  // Rename panel.
  TPanel* Panel5 = nullptr;
  TLabel* Label85 = nullptr;
  TEdit* Edit15 = nullptr;
  TSpeedButton* SpeedButton19 = nullptr;
  TSpeedButton* SpeedButton20 = nullptr;
  // Name panel of the recall window.
  TPanel* Panel2 = nullptr;
  TEdit* Edit2 = nullptr;
  TSpeedButton* SpeedButton1810 = nullptr;
  TSpeedButton* SpeedButton1811 = nullptr;
  TSpeedButton* SpeedButton1820 = nullptr;
  // Photo page.
  TScrollBox* ScrollBox4 = nullptr;
  TLabel* Label45 = nullptr;
  TLabel* Label38 = nullptr;
  TLabel* Label201 = nullptr;
  TLabel* Label48 = nullptr;
  TLabel* Label133 = nullptr;
  TProgressBar* ProgressBar4 = nullptr;
  TSpeedButton* SpeedButton66 = nullptr;   // delete the clicked photo
  TSpeedButton* SpeedButton67 = nullptr;   // open the folder
  TSpeedButton* SpeedButton1306 = nullptr; // refresh
  TSpeedButton* SpeedButton64 = nullptr;   // turn left
  TSpeedButton* SpeedButton59 = nullptr;   // turn right
  TLabel* Label39 = nullptr;
  TProgressBar* ProgressBar7 = nullptr;
  TCheckBox* CheckBox14 = nullptr;
  // Video page.
  TLabel* Label7 = nullptr;
  TLabel* Label34 = nullptr;
  TLabel* Label36 = nullptr;
  TSpeedButton* SpeedButton69 = nullptr;
  TSpeedButton* SpeedButton60 = nullptr;
  TSpeedButton* SpeedButton63 = nullptr;
  // Other documents page.
  TLabel* Label78 = nullptr;
  TLabel* Label134 = nullptr;
  TSpeedButton* SpeedButton68 = nullptr;
  TSpeedButton* SpeedButton35 = nullptr;
  TSpeedButton* SpeedButton62 = nullptr;
  // Workstation panes and the file-type filter.
  TPopupMenu* PopupMenu5 = nullptr;
  TImageList* ImageList4 = nullptr;
  // The panes' folder panels, buttons and labels (made by the pages' resources).
  TPanel* Panel6 = nullptr;   // the archive page's rename panel, hidden by the folder panels
  TPanel* Panel10 = nullptr;  // folder panel of the FTP pane
  TPanel* Panel13 = nullptr;  // the FTP page's workstation side
  TPanel* Panel17 = nullptr;  // folder panel of the archive pane
  TLabel* Label154 = nullptr;
  TLabel* Label165 = nullptr;
  TEdit* Edit18 = nullptr;
  TEdit* Edit20 = nullptr;
  TSpeedButton* SpeedButton32 = nullptr;   // create mode, FTP pane
  TSpeedButton* SpeedButton98 = nullptr;   // create mode, archive pane
  TSpeedButton* SpeedButton88 = nullptr;   // rename mode, FTP pane
  TSpeedButton* SpeedButton97 = nullptr;   // rename mode, archive pane
  TSpeedButton* SpeedButton94 = nullptr;   // delete files, FTP pane
  TSpeedButton* SpeedButton100 = nullptr;  // delete files, archive pane
  TSpeedButton* SpeedButton91 = nullptr;   // "Créer"
  TSpeedButton* SpeedButton107 = nullptr;
  TSpeedButton* SpeedButton93 = nullptr;   // "Renommer"
  TSpeedButton* SpeedButton109 = nullptr;
  TSpeedButton* SpeedButton92 = nullptr;   // "Annuler"
  TSpeedButton* SpeedButton108 = nullptr;
  TSpeedButton* SpeedButton132 = nullptr;  // adds the mail pane's files to the files to send
  TLabel* Label149 = nullptr;
  TLabel* Label160 = nullptr;
  TLabel* Label162 = nullptr;
  TLabel* Label170 = nullptr;
  TLabel* Label225 = nullptr;
  TDriveComboBox* DriveComboBox4 = nullptr;
  TDirectoryListBox* DirectoryListBox4 = nullptr;
  TTabSheet* TabSheet11 = nullptr;
  TListBox* ListeServeurFtp = nullptr;  // the FTP page's server listing, named "DirectoryListBox"
  // Outlook import mode and the drop gauge.
  TPanel* Panel18 = nullptr;
  TRadioButton* RadioButton11 = nullptr;
  TRadioButton* RadioButton12 = nullptr;
  TPanel* Panel23 = nullptr;
  TProgressBar* CGauge1 = nullptr;
  TProgressBar* ProgressBar11 = nullptr;  // the import's progress, on Panel18
  TSpeedButton* SpeedButton1101 = nullptr;  // start the received-mail import
  TSpeedButton* SpeedButton1010 = nullptr;  // "Importer"
  // Year history panel and the workbook-year browser's buttons.
  TPanel* Panel20 = nullptr;
  TSpeedButton* SpeedButton4 = nullptr;
  TSpeedButton* SpeedButton74 = nullptr;
  TSpeedButton* SpeedButton117 = nullptr;

  // Photo names of the listed workbook and their thumbnails, index for index.
  TStringList* noms_photos = nullptr;
  std::vector<TImage*> vignettes_photos;

  // Years and workbooks.
  void SpeedButton1810Click(TObject* Sender);
  void SpeedButton1811Click(TObject* Sender);
  void Edit4Change(TObject* Sender);
  void Nouvellecollection1Click(TObject* Sender);
  void SpeedButton1800Click(TObject* Sender);
  void SpeedButton1820Click(TObject* Sender);
  void ListBox2Click(TObject* Sender);
  void ListBox2DblClick(TObject* Sender);
  void ComboBox3Change(TObject* Sender);
  // What a build changes in the year choice: the titles of the refusal of a
  // later year and of the question for a missing one, and the captions set to
  // the year before the choice, once an existing year is opened, and at the end.
  struct ChoixAnnee {
    const Texte3* titre_posterieure;
    const Texte3* titre_question;
    std::vector<const char*> au_debut, annee_trouvee, a_la_fin;
  };
  void choisit_annee(TObject* Sender, const ChoixAnnee& choix);
  // The build's year choice, taken by every caller of ComboBox3Change; nullptr: the main program's.
  const ChoixAnnee* choix_annee = nullptr;
  bool cree_dossiers_annee();
  void change_annee();
  void remplit_listes_classeurs();
  void Renommerlacollection1Click(TObject* Sender);
  void SpeedButton20Click(TObject* Sender);
  void Supprimerlacollection1Click(TObject* Sender);
  void Panel5MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Panel5MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  // Rename and delete.
  void SpeedButton19Click(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void SpeedButton104Click(TObject* Sender);
  void RadioButton12Click(TObject* Sender);
  // Workstation panes.
  void SpeedButton88Click(TObject* Sender);
  void SpeedButton32Click(TObject* Sender);
  void SpeedButton91Click(TObject* Sender);
  void SpeedButton93Click(TObject* Sender);
  void SpeedButton92Click(TObject* Sender);
  void SpeedButton94Click(TObject* Sender);
  void SpeedButton100Click(TObject* Sender);
  void Panel10MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Panel10MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Panel10MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void DirectoryListBox3Change(TObject* Sender);
  void FileListBox3Change(TObject* Sender);
  void FileListBox3Click(TObject* Sender);
  void TabSheet11Show(TObject* Sender);
  void DirectoryListBox4Change(TObject* Sender);
  void FileListBox4Change(TObject* Sender);
  void FileListBox4Click(TObject* Sender);
  // Received-mail import.
  void SpeedButton1101Click(TObject* Sender);
  // The 200 ms timer's step: shows Panel18 while demande_panneau_outlook is 1.
  void affiche_panneau_import_outlook();
  void SpeedButton1010Click(TObject* Sender);
  void Panel18MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Panel18MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Panel18MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Panel23MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Panel23MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Panel23MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void importerunecollectionversionantrieure1Click(TObject* Sender);
  // Workbook years.
  void SpeedButton74Click(TObject* Sender);
  void SpeedButton117Click(TObject* Sender);
  void SpeedButton1110Click(TObject* Sender);
  // Binds the panes' and the imports' controls once every page is built.
  void lie_postes();
  void lie_imports();
  // Content browser.
  void liste_fichiers_classeur();
  void affiche_vignettes_photos();
  void efface_vignettes();
  // Runs the event loop until the thumbnail pass is over.
  void attend_vignettes();
  void clic_vignette(TObject* Sender);
  void double_clic_vignette(TObject* Sender);
  void ouvre_photo_classeur(TObject* Sender);
  // False when the photo cannot be read: the view and the drawing stay as they were.
  bool rappel_photo_projet(TObject* Sender);
  void SpeedButton1000Click(TObject* Sender);
  void PageControl15Change(TObject* Sender);
  void CheckBox14Click(TObject* Sender);
  void SpeedButton68Click(TObject* Sender);
  void SpeedButton69Click(TObject* Sender);
  void SpeedButton35Click(TObject* Sender);
  void SpeedButton60Click(TObject* Sender);
  void SpeedButton66Click(TObject* Sender);
  void SpeedButton62Click(TObject* Sender);
  void SpeedButton70Click(TObject* Sender);
  void SpeedButton46Click(TObject* Sender);
  void SpeedButton64Click(TObject* Sender);
  void SpeedButton59Click(TObject* Sender);
  // Videos and documents.
  void ListBox1DblClick(TObject* Sender);
  bool prepare_lecture_mov(const std::string& chemin_video);
  void ListBox7DblClick(TObject* Sender);
  int ouvre_document_programme(const std::string& nom);
  void ListBox7Click(TObject* Sender);
  void ListBox1Click(TObject* Sender);
  void TabSheet19Enter(TObject* Sender);
  void SpeedButton1305Click(TObject* Sender);
  void ScrollBox4MouseWheel(TObject* Sender, int WheelDelta);
  void ScrollBox5MouseWheel(TObject* Sender, int WheelDelta);
  void onglet_selon_mannequin();
  void Standard1Click(TObject* Sender);
  void Avecslectionmannequin1Click(TObject* Sender);
  // Dropped files.
  void importe_fichiers_deposes(TMessage& Message);
  void DirectoryOutline1Change(TObject* Sender);
  // Owner-drawn lists and the file-type filter.
  void ListBox1MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox1DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ListBox7MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox7DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ListBox2MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox2DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ListBox3MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox3DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ListBox5MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox5DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ListBox6MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox6DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void CheckListBox1MeasureItem(TWinControl* Control, int Index, int& Height);
  void CheckListBox1DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void CheckListBox2MeasureItem(TWinControl* Control, int Index, int& Height);
  void CheckListBox2DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ListBox12MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox12DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ListBox13MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox13DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ComboBox14Change(TObject* Sender);
  void Tous1Click(TObject* Sender);
  void Imagesbmp1Click(TObject* Sender);
  void Imagesjpg1Click(TObject* Sender);
  void Imagesbmpjpg1Click(TObject* Sender);
  void Vidomovavimpg1Click(TObject* Sender);
  void Officedocxlsppt1Click(TObject* Sender);
  void Adobepsdpddai1Click(TObject* Sender);
  void Internethtmhtmlaspphpjspjscss1Click(TObject* Sender);
  void Autrespdfziprarphpjspjscss1Click(TObject* Sender);
  // One row of an owner-drawn list: its icon of ImageList4 (-1: none), then its text.
  void dessine_article(TWinControl* Control, int Index, TRect Rect, int icone);

 private:
  void cree_ressource_classeurs();
  // The native folder of the workbook at `index` of the workbook lists (the
  // year folder for 0 or none).
  std::string dossier_classeur(int index) const;
  std::string dossier_annee() const;
  bool vide_poubelle();
  void relance_listes_apres_suppression();
  // Widens a list's horizontal extent so that the end of its longest row can be reached.
  void etend_defilement(TListBox* liste);
  void applique_masque(const std::string& masque);
  void signale_liste_limitee(int gardes);
  void ouvre_panneau_dossier(TObject* Sender, bool creation);
  void supprime_fichiers_poste(TDirectoryListBox* dossiers, TFileListBox* fichiers);
  // Unpacks a received archive into the staging folder; false when an entry was left out
  // (its name is added to `refuses`) or Escape stopped it (`arretee`: nothing of it is left).
  bool decompresse_archive_recue(const std::string& nom, std::string& refuses, bool& arretee);
  enum class ResultatCopie { Copie, Laisse, Refuse, Abandon };
  ResultatCopie importe_fichier_recu(const std::string& nom);
  std::string dossier_reception() const;
  int decalage_panneau_x = 0, decalage_panneau_y = 0;
  bool panneau_deplace = false;

 public:
  // ---- Drawing projects and the project recall window.
  // Projet menu and the project entries of the pop-up and Actions menus.
  TMenuItem* Ouvrir1 = nullptr;
  TMenuItem* Sauver1 = nullptr;
  TMenuItem* SauverSous1 = nullptr;
  TMenuItem* Toutlesprojets3 = nullptr;
  TMenuItem* Destruction1 = nullptr;
  TMenuItem* Nouveau1 = nullptr;
  TMenuItem* Dernierprojetdit1 = nullptr;
  TMenuItem* N6 = nullptr;  // the recent projects follow it
  TMenuItem* RappeldernierProjet1 = nullptr;
  TMenuItem* Ouvrir2 = nullptr;
  TMenuItem* Sauver2 = nullptr;
  TMenuItem* Sauversous2 = nullptr;
  TMenuItem* DernierProjetutilis1 = nullptr;
  TMenuItem* DernireTacheffectue2 = nullptr;
  TMenuItem* DernireTacheffectue3 = nullptr;
  // The recall window's other controls.
  TUpDown* UpDown9 = nullptr;
  TLabel* Label67 = nullptr;
  TLabel* Label71 = nullptr;  // position, from 1
  TLabel* Label70 = nullptr;
  TLabel* Label29 = nullptr;
  TLabel* Label31 = nullptr;  // filter
  TLabel* Label28 = nullptr;
  TLabel* Label69 = nullptr;  // name of the entry shown
  TLabel* Label72 = nullptr;
  TLabel* Label76 = nullptr;  // workbook
  TSpeedButton* SpeedButton22 = nullptr;  // delete
  TSpeedButton* SpeedButton33 = nullptr;  // "Rappel"
  TSpeedButton* SpeedButton34 = nullptr;  // "Sortie"
  TCheckBox* CheckBox2 = nullptr;
  // The recent projects of the Projet menu.
  class ProjetsRecents* recents = nullptr;

  // Project commands.
  void Ouvrir1Click(TObject* Sender);
  void Sauver1Click(TObject* Sender);
  void SauverSous1Click(TObject* Sender);
  void Nouveau1Click(TObject* Sender);
  void Nouveau_projet(TObject* Sender);
  void SpeedButton109Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  // False when the drawing stays changed and unsaved: the switch is then given up.
  bool prepare_changement_projet(TObject* Sender);
  void charge_projet(TObject* Sender);
  void sup1Click(TObject* Sender);
  void affiche_mannequin_projet(TObject* Sender);
  // The save step: asks whether a changed drawing is to be saved and saves it.
  // False while the drawing stays changed and unsaved (the save failed or no
  // name was given), so that a switch can keep it.
  bool etape_sauvegarde_projet(TObject* Sender);
  // Recent projects.
  void rappel_projet_recent(int slot);
  void ajoute_projet_recent(TObject* Sender);
  void RappeldudernierProjet1Click(TObject* Sender);
  void Dernierprojetdit1Click(TObject* Sender);
  // Recall window.
  void Toutlesprojets1Click(TObject* Sender);
  void UpDown9Click(TObject* Sender, TUDBtnType Button);
  void ComboBox2Change(TObject* Sender);
  void SpeedButton33Click(TObject* Sender);
  void SpeedButton22Click(TObject* Sender);
  void ComboBox5Change(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void liste_projets_classeur();
  void Image1000DblClick(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton1301Click(TObject* Sender);
  void SpeedButton1304Click(TObject* Sender);
  void RappeldufichierBak1Click(TObject* Sender);
  void Sauvegardeautomatique1Click(TObject* Sender);
  void Sauvegardeautomatique2Click(TObject* Sender);

 private:
  void cree_ressource_projets();
  void construit_projets();  // the constructor's step: state and recent menu
  // The native folder of the recall window's workbook (ComboBox5).
  std::string dossier_rappel() const;
  // Where a project name lies: an absolute path as it is, a bare name in dossier_rappel().
  std::string chemin_projet(const std::string& projet) const;
  bool sauve_dessin(TObject* Sender, bool demander_nom);
  // The picture a save writes: the one the view shows the drawing from.
  const TImage* dessin_a_ecrire() const;
  // Before `dessin` goes over `cible`: a photo or a larger picture there is
  // replaced only on the user's word; No asks for another name (into `cible`).
  // False: nothing is to be written.
  bool confirme_remplacement(const TImage* dessin, std::string& cible);
  std::string demande_nom_dessin(const std::string& propose);
  void montre_apercu(const std::string& nom);
  void montre_entree_rappel(int position);
  void efface_apercu();
  int limite_rappel = -1;  // highest position of the recall window's list
  std::string dossier_liste_rappel;  // the folder that list was made from
