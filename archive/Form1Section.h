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
  // Moves the workstation panes to a folder of the program folder.
  void ftp_source_poste(const std::string& relatif);
  void ftp_active_commandes(bool on);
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
  void cree_ressource_ftp();
