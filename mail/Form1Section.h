// Members of TForm1 for the mail page: its controls, handlers and helpers.
// Included inside the class body by shell/TForm1.h, never on its own.
 public:
  // Mail page.
  TComboBox* ComboBox11 = nullptr;  // sender
  TComboBox* ComboBox8 = nullptr;   // recipient
  TEdit* Edit9 = nullptr;           // company
  TLabel* Label192 = nullptr;
  TLabel* Label198 = nullptr;
  TLabel* Label199 = nullptr;
  TComboBox* ComboBox13 = nullptr;  // sent mails
  TEdit* Edit11 = nullptr;          // date
  TEdit* Edit5 = nullptr;           // SMTP user
  TEdit* Edit21 = nullptr;          // SMTP password
  TCheckBox* CheckBox1 = nullptr;   // remember
  TCheckListBox* CheckListBox2 = nullptr;
  TPageControl* PageControl7 = nullptr;
  TTabSheet* TabSheet12 = nullptr;
  TListBox* ListBox3 = nullptr;
  TLabel* Label124 = nullptr;
  TLabel* Label82 = nullptr;
  TSpeedButton* SpeedButton14 = nullptr;  // exit, mail

  // Recipient and FTP server histories (mail and FTP pages).
  void SpeedButton40Click(TObject* Sender);
  void Supprimerlhistoriquedesdestinataires1Click(TObject* Sender);
  // The clean-ups of the sent mails and of the folder Expeditions; no question.
  void efface_historique_envois();
  // What the sent-mail clean-up empties of the working history: an edition that
  // keeps part of it sets its own; nullptr empties every entry.
  void (*vide_historique_envois)() = nullptr;
  void vide_dossier_envois();
  TMemo* Memo4 = nullptr;                 // mail body
  TSpeedButton* SpeedButton39 = nullptr;  // attachment removal, placed after Memo4

  // Collections page.
  TLabel* Label49 = nullptr;
  // Mail page's workbook commands.
  TSpeedButton* SpeedButton70 = nullptr;
  TSpeedButton* SpeedButton46 = nullptr;
  // Workstation panes and the file-type filter.
  TFileListBox* FileListBox4 = nullptr;

 private:
  void cree_ressource_mail();

  // Composition, the files to send, the connection, the send and the ZIP form.
 public:
  void RadioButton1Click(TObject* Sender);
  void ListBox3Click(TObject* Sender);
  void SpeedButton11Click(TObject* Sender);
  void SpeedButton57Click(TObject* Sender);
  void SpeedButton39Click(TObject* Sender);
  void SpeedButton87Click(TObject* Sender);
  void CheckBox6Click(TObject* Sender);
  void CheckListBox2ClickCheck(TObject* Sender);
  void CheckListBox2Click(TObject* Sender);
  void CheckListBox2DblClick(TObject* Sender);
  void UpDown1Click(TObject* Sender);
  void SpeedButton8Click(TObject* Sender);
  void SpeedButton10Click(TObject* Sender);
  void CheckBox5Click(TObject* Sender);
  void Paramtresdeconnexion1Click(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);
  void RadioButton2Click(TObject* Sender);
  void CheckBox7Click(TObject* Sender);
  void ComboBox9Change(TObject* Sender);
  bool controle_type_piece_jointe();
  void prepare_infos_zip();
  // The hand-off to the large-volume window, at the attachment limit.
  void ouvre_module_gros_envoi();
  // Outside mail tools, bound by no control: the sender program, the picture
  // left in Recu, and the stop of a mailing (asked in French only).
  void ExpditeursurInternet1Click(TObject* Sender);
  void RceptiondesEmails1Click(TObject* Sender);
  void rappel_image_recue();
  void SpeedButton15Click(TObject* Sender);
  // Adds one path to the files to send, ticked or not; the list is changed.
  void ajoute_piece(const std::string& chemin, bool cochee);
  // Label119's "N files" summary, in the interface language.
  void resume_pieces(int n);

  std::unique_ptr<TIdSMTP> IdSMTP1 = std::make_unique<TIdSMTP>();
  TIdMessage IdMessage1;
  float poids_pieces_jointes = 0;
  std::int32_t nombre_pieces_cochees = 0;
  std::int32_t piece_refusee = 0;
  std::int32_t pieces_presentes = 0;
  std::string nom_zip_message;  // the name prepared for the mail's ZIP
  std::string zip_courrier;     // absolute path of the ZIP last built for the mail
  std::string hote_smtp;
  std::string texte_etat_connexion = "Déconnecté";
  // Set by add, remove and tick; cleared by a ZIP build: decides the stale-ZIP question.
  bool liste_pieces_modifiee = false;
  // A close asked while a mail was being sent: the sending stops, then the window closes.
  bool fermeture_apres_envoi = false;
  // Stops the mail tab's or the large-volume window's sending under way for a
  // close; false when none runs.
  bool interrompt_envoi_pour_fermer();

 private:
  void branche_courrier();
  void nomme_zip_message(bool tiret_annee);
  void place_poids();
  bool smtp_occupe() const;
 public:
  // Recipient lists: each item of ComboBox8 keeps the slot (1..99) it stands for.
  TProgressBar* ProgressBar12 = nullptr;
  TOpenDialog* OpenDialog3 = nullptr;
  void remplit_liste_destinataires();
  int slot_destinataire(int index) const;
  // Puts a recipient in the first free slot; false when the list is full.
  bool ajoute_destinataire(const std::string& nom, const std::string& adresse);
  void compte_destinataires();
  void ComboBox8Select(TObject* Sender);
  void SpeedButton71Click(TObject* Sender);
  void SpeedButton11101Click(TObject* Sender);
  void SpeedButton119Click(TObject* Sender);
  void SpeedButton120Click(TObject* Sender);
  void SpeedButton118Click(TObject* Sender);
  void SpeedButton21101Click(TObject* Sender);
  void SpeedButton22101Click(TObject* Sender);

 private:
  void cree_ressource_destinataires();
  void ajoute_lignes_destinataires(const std::vector<std::vector<std::string>>& lignes, TLabel* suivi,
                                   TObject* Sender);

 public:
  // Sent-mail history: each item of ComboBox13 and ListBox11 keeps its slot (0..99).
  std::string dossier_archive_mails;
  std::int32_t zone_archive_ouverte = 0;
  std::string piece_recherchee;
  std::int32_t resultat_recherche_piece = 0;
  void remplit_listes_historique();
  void rappelle_envoi(int slot);
  std::int32_t cherche_piece_jointe();
  void ComboBox13Change(TObject* Sender);
  void SpeedButton112Click(TObject* Sender);
  void ListBox11Click(TObject* Sender);
  void SpeedButton2101Click(TObject* Sender);
  // Panel19 shown with its archive half closed, listing `envois` (text, entry).
  void montre_panneau_envois(const std::vector<std::pair<std::string, int>>& envois);
  void SpeedButton113Click(TObject* Sender);
  void SpeedButton133Click(TObject* Sender);
  void SpeedButton13456Click(TObject* Sender);
  void SpeedButton1346Click(TObject* Sender);
  void SpeedButton1345Click(TObject* Sender);

 private:
  void cree_ressource_historique();

 public:
  // The Import / Export menu's mail panels, their dragging and the archive buttons' states.
  void ImporteruncarnetdadresseCSVXLSTXT1Click(TObject* Sender);
  void ExporterVotrelistedesdestinatairesCSVXLS1Click(TObject* Sender);
  void ArchiverouDsarchiverlesMailsexpdis1Click(TObject* Sender);
  void SpeedButton1500Click(TObject* Sender);
  void Timer7Timer(TObject* Sender);
  void Panel19MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Panel19MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Panel19MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Panel21MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Panel21MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Panel21MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Panel22MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Panel22MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Panel22MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  TTimer* Timer7 = nullptr;

 private:
  void branche_panneaux_courrier();

 public:
  // Records the mail just sent: while ComboBox13 holds 15 items or fewer, the
  // item Edit9 + avant_date + Edit11 + "]" goes to the first free slot (1..99)
  // with its slot mark, Edit11 becomes today, and the slot takes the mail
  // tab's texts with `objet` as subject and the ticked files at their list
  // positions. The slot, or 0 when nothing was recorded.
  int enregistre_envoi(const std::string& avant_date, const std::string& objet);

  // Events of the NMFast SMTP component, for an edition that carries NMSMTP1.
  void NMSMTP1Connect(TObject* Sender);
  void NMSMTP1Failure(TObject* Sender);
  void NMSMTP1RecipientNotFound(TObject* Sender, const std::string& Address);
  void NMSMTP1SendStart(TObject* Sender);
  void NMSMTP1Success(TObject* Sender);
  void NMSMTP1AttachmentNotFound(TObject* Sender, const std::string& FileName);
  void NMSMTP1AuthenticationFailed(TObject* Sender, bool& Handled);
  void NMSMTP1HeaderIncomplete(TObject* Sender, bool& Handled, int hiType);
  void NMSMTP1EncodeStart(TObject* Sender, const std::string& FileName);
  void NMSMTP1EncodeEnd(TObject* Sender, const std::string& FileName);
