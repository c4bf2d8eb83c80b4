// Members of TForm10 for its connection panel and the sending of the packages.
// Included inside the class body by mail/TForm10.h, never on its own.
 public:
  TLabel* Label213 = nullptr;  // status of the sending
  TSpeedButton *SpeedButton134 = nullptr, *SpeedButton133 = nullptr;
  std::unique_ptr<TIdSMTP> IdSMTP1 = std::make_unique<TIdSMTP>();

  // Sends package `i` (1-based): 0 when sent, 1 when not connected (after the
  // message), 2 when the server refused it (after the message).
  int envoie_paquet(int i);
  void SpeedButton134Click(TObject* Sender);  // Connexion, with the mail tab's settings
  void SpeedButton133Click(TObject* Sender);  // Envoyer
  // Ends the window's connection, when there is one.
  void ferme_connexion();

  MessageGrosEnvoi message;
  int paquets_envoyes = 0;

 private:
  // Builds the connection and sending controls; called by the constructor.
  void cree_envoi();

 public:
