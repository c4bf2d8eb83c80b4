// Members of TForm10 for its connection panel and the sending of the packages.
// Included inside the class body by mail/TForm10.h, never on its own.
 public:
  // Section "Expédition" (y 330..420) and the Envoyer button of the bottom row.
  TLabel *Label4 = nullptr, *Label1 = nullptr;
  TComboBox* ComboBox8 = nullptr;  // recipient, copied into the main window's
  TLabel *Label212 = nullptr, *Label213 = nullptr, *Label232 = nullptr, *Label211 = nullptr;
  TProgressBar *ProgressBar14 = nullptr, *ProgressBar15 = nullptr;
  TSpeedButton* SpeedButton133 = nullptr;  // Envoyer
  TTimer* Timer5 = nullptr;

  // Connection panel, the twin of the main window's.
  TPanel* Panel4 = nullptr;
  TComboBox* ComboBox4 = nullptr;
  TCheckBox *CheckBox5 = nullptr, *CheckBox12 = nullptr, *CheckBox1 = nullptr;
  TEdit *Edit8 = nullptr, *Edit22 = nullptr, *Edit5 = nullptr, *Edit21 = nullptr;
  TLabel *Label229 = nullptr, *Label230 = nullptr, *Label231 = nullptr, *Label61 = nullptr;
  TSpeedButton *SpeedButton134 = nullptr, *SpeedButton139 = nullptr, *SpeedButton140 = nullptr,
               *SpeedButton141 = nullptr;

  std::unique_ptr<TIdSMTP> IdSMTP1 = std::make_unique<TIdSMTP>();
  TIdMessage IdMessage1;
  std::string hote_smtp;  // the host a preset or the own-server field chose

  // Packages that went out at the last Envoyer.
  int paquets_envoyes = 0;
  // A close asked during the sending: it stops, then the window closes.
  bool fermeture_demandee = false;

  // Sends the package nom_zip_envoi of liste_archives with the main window's
  // message: 0 when sent, 1 when not connected (after the message), 2 when the
  // server or the date refused it (after the message).
  int envoie_paquet();
  void SpeedButton134Click(TObject* Sender);  // Connexion
  void SpeedButton133Click(TObject* Sender);  // Envoyer
  void SpeedButton139Click(TObject* Sender);  // Annuler
  void SpeedButton140Click(TObject* Sender);  // help
  void SpeedButton141Click(TObject* Sender);  // X
  void ComboBox4Change(TObject* Sender);
  void CheckBox5Click(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void Edit8Change(TObject* Sender);
  void Edit5Change(TObject* Sender);
  void Edit21Change(TObject* Sender);
  void ComboBox8Change(TObject* Sender);
  void IdSMTP1Connected(TObject* Sender);
  void IdSMTP1Disconnected(TObject* Sender);
  void IdSMTP1WorkBegin(TObject* Sender);
  void IdSMTP1WorkEnd(TObject* Sender);
  void Timer5Timer(TObject* Sender);
  // Ends the window's connection, when there is one, and tells the main window.
  void ferme_connexion();

 private:
  // Builds the connection and sending controls and takes the main window's
  // login and recipients; called by the constructor.
  void cree_envoi();
  void cree_panneau_connexion();
  void reprend_fenetre_principale();
  void montre_panneau_connexion(TLabel* marque);

 public:
