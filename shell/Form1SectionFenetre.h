// Members of TForm1 for its layout on resize, page navigation, floating panels
// and the interface timers; included in the class body of shell/TForm1.h.
// (No include guard: this is a part of the class body.)
 public:
  // ---- Layout on resize (shell/Form1Disposition.cpp).
  void FormResize(TObject* Sender);
  // The smallest client area the user can give the window: the designed one,
  // so that the controls of the lower half of a page never move up onto those
  // of the upper half. With a title bar and a desktop panel it fits 1280 x 800.
  static constexpr int largeur_client_minimale = 1000;
  static constexpr int hauteur_client_minimale = 677;

  // ---- Navigation (shell/Form1Navigation.cpp).
  void PageControl2Change(TObject* Sender);
  void FormShow(TObject* Sender);
  // Handles no shortcut: each one goes on to the menus.
  void FormShortCut(WORD& Key, TShiftState Shift, bool& Handled);
  void SpeedButton190Click(TObject* Sender);

  // ---- Floating panels (shell/Form1Panneaux.cpp).
  void PageControl1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PageControl4MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PageControl5MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PageControl1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void PageControl4MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void PageControl5MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void PageControl1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PageControl4MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PageControl5MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void SpeedButton115Click(TObject* Sender);
  void SpeedButton122Click(TObject* Sender);
  void SpeedButton123Click(TObject* Sender);
  void SpeedButton9Click(TObject* Sender);
  // The shared drag state of every floating panel: only one drag at a time.
  // Other slices' panels call these with their own control.
  void saisie_panneau(int X, int Y);
  // False when the left button is not held (nothing moves, no drag is marked).
  // With `sauf_zero`, a new left or top of 0 is not applied.
  bool deplace_panneau(TControl* panneau, TShiftState Shift, int X, int Y, bool sauf_zero = false);
  bool panneau_clique() const;
  // After a drag: brings the panel's grab tab back inside its parent.
  void pose_panneau(TControl* panneau);
  static constexpr int largeur_prise = 80, hauteur_prise = 24;

  // ---- Interface timers (shell/Form1Minuteries.cpp).
  TTimer* Timer1 = nullptr;
  TTimer* Timer2 = nullptr;
  TTimer* Timer3 = nullptr;
  TTimer* Timer4 = nullptr;
  TTimer* Timer6 = nullptr;
  void Timer1Timer(TObject* Sender);
  void Timer2Timer(TObject* Sender);
  void Timer3Timer(TObject* Sender);
  // Timer3's states after the workstation tab's send button.
  void etats_minuterie3();
  void Timer4Timer(TObject* Sender);
  void Timer6Timer(TObject* Sender);
  // Timer6's rules for the workstation folders, "Archiver", "Désarchiver" and
  // the FTP page, after the rules of the open archive's buttons.
  void regles_minuterie6();
  // Whether the clipboard holds a picture, kept from the clipboard's change signal.
  bool presse_papier_image = false;

 private:
  void cree_ressource_fenetre();
  TControl* controle(const char* nom);
  TMenuItem* article_menu(const char* nom);
  // Enables or disables the named control or menu item, when the window has it.
  void active(const char* nom, bool oui);
  bool archivage_possible();
  // The designed bounds and caption of the controls the layout rules name.
  struct Dessin {
    TRect bornes;
    std::string legende;
  };
  std::unordered_map<const TControl*, Dessin> dessin_;
  void retient_dessin();
  struct SuitBas {
    TControl* controle;
    int haut;  // designed top
  };
  std::vector<SuitBas> suivent_bas_;
  struct SuitColonne {
    TControl* controle;
    const TControl* guide;  // the control of its column that a rule places
    int gauche, gauche_guide;  // their designed lefts
  };
  std::vector<SuitColonne> suivent_colonne_;
  // The rule's value at this size, or (dessin) in the designed window; false
  // when a control it reads is missing.
  bool evalue_regle(const RegleDisposition& r, bool dessin, int E, int H, int W, int& v);
  IndexControles index_controles_{*this};
  struct EtatGlisse {
    std::int32_t saisie_x = 0, saisie_y = 0;
    std::int32_t decalage_x = 0, decalage_y = 0;
    std::int32_t panneau_deplace = 0;  // 0: a click so far, 1: the mouse moved with the left button
  };

 public:
  EtatGlisse glisse_panneaux;
