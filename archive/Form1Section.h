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
