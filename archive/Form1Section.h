// Members of TForm1 for the archiving and FTP pages: its controls, handlers and helpers.
// Included inside the class body by shell/TForm1.h, never on its own.
 public:
  // Archiving page.
  TComboBox* ComboBox7 = nullptr;  // archive year
  TLabel* Label186 = nullptr;
  TListBox* ListBox5 = nullptr;
  TListBox* ListBox6 = nullptr;
  TCheckListBox* CheckListBox1 = nullptr;
  TSpeedButton* SpeedButton30 = nullptr;  // exit, archiving

  // FTP page.
  TPanel* Panel12 = nullptr;
  TPanel* Panel3 = nullptr;
  TComboBox* ComboBox12 = nullptr;
  TEdit* UserIDEdit = nullptr;
  TEdit* PasswordEdit = nullptr;
  TCheckBox* CheckBox9 = nullptr;
  TProgressBar* ProgressBar8 = nullptr;
  TLabel* Label142 = nullptr;
  TSpeedButton* SpeedButton81 = nullptr;  // exit, FTP
  TListBox* DirectoryListBox = nullptr;   // server listing, line 0 not an entry
  TListBox* ListBox9 = nullptr;           // bare names of the server folder
  // The FTP client of the page (S's state timer reads it too).
  net::TIdFTP* IdFTP1 = nullptr;
  std::int32_t ftp_echec_connexion = 0;
  std::int32_t ftp_dossiers = 0, ftp_fichiers = 0;
  std::int32_t selection_serveur = 0;
  std::int32_t fichiers_transferes = 0;
  std::int32_t arret_transfert_demande = 0;
  std::int32_t ftp_commandes_en_cours = 0;  // a handler of the page talking to the server
  void SpeedButton77Click(TObject* Sender);
  void SpeedButton110Click(TObject* Sender);
  void SpeedButton73Click(TObject* Sender);
  void SpeedButton78Click(TObject* Sender);
  void SpeedButton79Click(TObject* Sender);
  void SpeedButton95Click(TObject* Sender);
  void SpeedButton96Click(TObject* Sender);
  void SpeedButton80Click(TObject* Sender);
  void SpeedButton72Click(TObject* Sender);
  void DirectoryListBoxDblClick(TObject* Sender);
  void DirectoryListBoxClick(TObject* Sender);
  void DirectoryListBoxDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void DirectoryListBoxMeasureItem(TWinControl* Control, int Index, int& Height);
  void Panel15MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Panel15MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Panel15MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  int panneau15_x = 0, panneau15_y = 0;
  bool panneau15_deplace = false;
  void SpeedButton76Click(TObject* Sender);
  void SpeedButton83Click(TObject* Sender);
  void SpeedButton75Click(TObject* Sender);
  void SpeedButton84Click(TObject* Sender);
  void SpeedButton99Click(TObject* Sender);
  void FileListBox2Change(TObject* Sender);
  void DirectoryListBox2Change(TObject* Sender);
  void RadioButton5Click(TObject* Sender);
  void RadioButton8Click(TObject* Sender);
  void RadioButton9Click(TObject* Sender);
  void TabSheet9Show(TObject* Sender);
  void SpeedButton86Click(TObject* Sender);  // the workstation pane back to its source's root
  void SpeedButton82Click(TObject* Sender);  // the workstation folders read again
  void SpeedButton134Click(TObject* Sender);  // destroys a saved mail archive (Panel19)
  // Moves the workstation panes to a folder of the program folder.
  void ftp_source_poste(const std::string& relatif);
  void ftp_active_commandes(bool on);
  // A build's own enabling of the commands, in place of the one above wherever it runs.
  std::function<void(bool)> ftp_active_commandes_edition;
  // Steps of "Recevoir tout": the selected lines of the listing, taken before
  // the run (a folder entered replaces the listing), and one of them received
  // with "Recevoir"; false when the run must end (the connection gone, the
  // server's folder no longer `dossier`, the line gone).
  std::vector<std::string> ftp_lignes_choisies() const;
  bool ftp_recoit_ligne(const std::string& ligne, const std::string& dossier);
  // After "Transférer" and at the end or stop of "Transférer tout": the commands
  // back, the server remembered, its folder listed and counted.
  void ftp_relit_serveur();
  void ftp_change_dossier(const std::string& chemin);
  void ftp_compte();
  void ftp_supprime_element();
  void ftp_envoie_fichiers();
  // The exit buttons' end of the FTP session (QUIT, listing emptied).
  void ftp_quitte_session();
  // After a failure of the client: the page usable again, then the message.
  void ftp_apres_erreur(const std::exception& e);
  // True (and nothing is done) while another FTP command runs.
  bool ftp_occupe() const;

  // Before anything empties or fills the shared work folder `temp` (received-mail
  // import, Pellago, Quindel, the large-volume window): offers the rebuild of a
  // modified open archive, then closes the open archive. False when the folder
  // must not be used (the user cancelled, or the rebuild failed).
  bool libere_dossier_temp_archive();

  // ---- Archive page: the archives of a year, the open archive, archiving,
  // editing, unpacking, archive files and the external backup.
  TLabel* Label97 = nullptr;   // count of archives
  TLabel* Label103 = nullptr;  // open archive
  TLabel* Label117 = nullptr;  // its date
  TLabel* Label105 = nullptr;  // count of content files
  TLabel* Label107 = nullptr;  // current content file
  TLabel* Label116 = nullptr;  // its date
  TLabel* Label189 = nullptr;  // information line
  TLabel* Label35 = nullptr;
  TLabel* Label40 = nullptr;
  TLabel* Label167 = nullptr;
  TLabel* Label168 = nullptr;
  TLabel* Label169 = nullptr;
  TLabel* Label113 = nullptr;
  TLabel* Label92 = nullptr;
  TLabel* Label194 = nullptr;
  TLabel* Label995 = nullptr;
  TLabel* Label22 = nullptr;
  TLabel* Label127 = nullptr;
  TUpDown* UpDown2 = nullptr;
  TUpDown* UpDown4 = nullptr;
  TProgressBar* ProgressBar5 = nullptr;
  TProgressBar* ProgressBar6 = nullptr;
  TProgressBar* ProgressBar9 = nullptr;
  TPageControl* PageControl4 = nullptr;
  TPageControl* PageControl6 = nullptr;
  TTabSheet* TabSheet10 = nullptr;
  TImage* Image3 = nullptr;
  TPanel* Panel7 = nullptr;
  TPanel* Panel16 = nullptr;
  TEdit* Edit17 = nullptr;
  TEdit* Edit19 = nullptr;
  TEdit* Edit6 = nullptr;
  TCheckBox* CheckBox10 = nullptr;
  TSpeedButton* SpeedButton23 = nullptr;
  TSpeedButton* SpeedButton24 = nullptr;
  TSpeedButton* SpeedButton43 = nullptr;
  TSpeedButton* SpeedButton47 = nullptr;
  TSpeedButton* SpeedButton52 = nullptr;
  TSpeedButton* SpeedButton54 = nullptr;
  TSpeedButton* SpeedButton124 = nullptr;
  TSpeedButton* SpeedButton125 = nullptr;
  TSpeedButton* SpeedButton126 = nullptr;
  TSpeedButton* SpeedButton127 = nullptr;
  TDriveComboBox* DriveComboBox1 = nullptr;
  TDirectoryListBox* DirectoryListBox1 = nullptr;
  TFileListBox* FileListBox1 = nullptr;
  TMenuItem* Transfertdarchive1 = nullptr;

  // Year refresh, opening and content.
  void ComboBox7Change(TObject* Sender);
  void CheckListBox1DblClick(TObject* Sender);
  // The double-click's opening, without its information line and its first
  // selected entry: false when nothing was opened.
  bool ouvre_archive_double_cliquee(TObject* Sender);
  void ListBox6Click(TObject* Sender);
  void UpDown2Click(TObject* Sender, TUDBtnType Button);
  void SpeedButton47Click(TObject* Sender);
  void SpeedButton48Click(TObject* Sender);
  void Dsarchiverunecollection1Click(TObject* Sender);
  void Archiverunecollection1Click(TObject* Sender);
  // Archiving a workbook.
  void ComboBox6Change(TObject* Sender);
  void ListBox5Click(TObject* Sender);
  void CheckListBox3ClickCheck(TObject* Sender);
  void CheckBox10Click(TObject* Sender);
  void CheckListBox3Click(TObject* Sender);
  void UpDown4Click(TObject* Sender, TUDBtnType Button);
  void SpeedButton130Click(TObject* Sender);
  void SpeedButton23Click(TObject* Sender);
  // Archiving workstation files.
  void cree_archive_poste_utilisateur(TObject* Sender);
  void SpeedButton106Click(TObject* Sender);
  // Dragging the name panel; a click without a move hides it.
  void Panel16MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Panel16MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Panel16MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  // Editing the open archive.
  void SpeedButton125Click(TObject* Sender);
  void SpeedButton124Click(TObject* Sender);
  void SpeedButton127Click(TObject* Sender);
  void SpeedButton126Click(TObject* Sender);
  // Offers and runs the rebuild; true when the archive was written or the user
  // gave it up, false when the rebuild failed (the flag then stays at 1).
  bool reconstruit_archive_modifiee(TObject* Sender);
  // Unpacking.
  void SpeedButton24Click(TObject* Sender);
  void SpeedButton41Click(TObject* Sender);
  void SpeedButton28Click(TObject* Sender);
  // Archive files.
  void SpeedButton49Click(TObject* Sender);
  void SpeedButton50Click(TObject* Sender);
  void SpeedButton36Click(TObject* Sender);
  void SpeedButton37Click(TObject* Sender);
  void SpeedButton42Click(TObject* Sender);
  void SpeedButton43Click(TObject* Sender);
  void SpeedButton29Click(TObject* Sender);
  void SpeedButton45Click(TObject* Sender);
  void SpeedButton131Click(TObject* Sender);
  void SpeedButton132Click(TObject* Sender);
  // External backup.
  void FileListBox1Change(TObject* Sender);
  void SpeedButton51Click(TObject* Sender);
  void SpeedButton44Click(TObject* Sender);
  void Crerunnouveaudossier1Click(TObject* Sender);
  void Renommerledossier1Click(TObject* Sender);
  void SpeedButton52Click(TObject* Sender);
  void SpeedButton53Click(TObject* Sender);
  void SpeedButton54Click(TObject* Sender);
  void DirectoryListBox1Change(TObject* Sender);
  // The archive transfer tool.
  void Transfertdarchive1Click(TObject* Sender);

  // The year of the archive list: the selected item of ComboBox7, never its typed text.
  std::string annee_archives() const;
  // Unpacks the archive selected in CheckListBox1 into the work folder and lists it.
  void rappel_archive();
  // The picture preview PageControl4 at its place beside the archive lists.
  void place_visuel();

 private:
  void liste_archives_zip();
  void decompresse_archive_temp();
  void liste_contenu_archive();
  // Closes the open archive: empties the work folder and clears the content list.
  void ferme_archive_ouverte();
  void calcule_infos_archive();
  void calcule_infos_archive_poste();
  void affiche_progression(int maximum);
  void cache_progression();
  void ouvre_panneau_dossier(bool creation);
  // `panneau`: 7, 10 or 17, the panel whose wording the same-name message takes.
  void renomme_dossier(TDirectoryListBox* arbre, TEdit* saisie, int panneau);
  // Copies `source` onto `cible` through a temporary file beside it (replacing
  // it only after a whole copy); refuses a copy onto itself, with its message.
  bool copie_remplace(const std::string& source, const std::string& cible);
 public:
  // Packs `fichiers` into the archive named after infos_archive's workbook, once
  // the information box has said "Créer".
  void archive_classeur(const std::vector<FichierArchive>& fichiers);

  // Recipient and FTP server histories (mail and FTP pages).
  void SpeedButton85Click(TObject* Sender);
  void ComboBox12Select(TObject* Sender);
  void SupprimerlhistoriquedesserveursFTP1Click(TObject* Sender);
  // Fills ComboBox12 with the hosts of slots 1 to 15, each entry keeping its slot.
  void remplit_liste_serveurs_ftp();
  // The slot (1 to 15) of an entry of ComboBox12; 0 for none.
  int slot_serveur_ftp(int index) const;

  // Collections page.
  TCheckListBox* CheckListBox3 = nullptr;
  // Workstation panes and the file-type filter.
  TDriveComboBox* DriveComboBox2 = nullptr;
  TDirectoryListBox* DirectoryListBox2 = nullptr;
  TFileListBox* FileListBox2 = nullptr;
  TSpeedButton* SpeedButton104 = nullptr;
  TDriveComboBox* DriveComboBox3 = nullptr;
  TDirectoryListBox* DirectoryListBox3 = nullptr;
  TFileListBox* FileListBox3 = nullptr;
  TSpeedButton* SpeedButton102 = nullptr;

 private:
  void cree_ressource_archivage();
  void lie_ressource_archivage();
  void cree_ressource_ftp();
