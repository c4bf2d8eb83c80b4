// Members of TForm1 for the picture editor: its controls, handlers and helpers.
// Included inside the class body by shell/TForm1.h, never on its own.
 public:
  // ---- Picture editor.
  // Run-time pictures (editor/); the memorisation pictures are image_memo1 and
  // image_memo2. The project commands' names for them follow (references, as in
  // editor/EtatEditeur.h).
  TImage* image_travail = nullptr;      // the whole drawing
  TImage* image_texte = nullptr;        // text overlay and scratch
  TImage* image_reference = nullptr;    // snapshot before a change
  TImage* image_restitution = nullptr;  // the view as it was undone
  TImage* image_copie_vue = nullptr;
  TImage* image_zone = nullptr;
  TBitmap* bitmap_zone = nullptr;
  TImage* image_zoom = nullptr;
  TBitmap* bitmap_zoom = nullptr;
  TImage* image_vetement = nullptr;
  TImage* image_reception = nullptr;
  TImage* image_transformation = nullptr;
  TImage* image_dernier_scan = nullptr;
  TImage* image_apercu = nullptr;
  TImage* image_apercu2 = nullptr;
  TImage* image_memo1 = nullptr;
  TBitmap* bitmap_memo1 = nullptr;
  TImage* image_memo2 = nullptr;
  TBitmap* bitmap_memo2 = nullptr;
  TImage* image_vue_memo = nullptr;
  TImage* images_memos[10] = {};  // the memo strip, slot 1 (newest) first
  TImage* image_tampon = nullptr;  // stamp, transparent
  TImage* image_fichier = nullptr;  // last picture loaded for a thumbnail
  TImage* image_sauvegarde = nullptr;
  TImage* image_mannequin = nullptr;
  // The mannequin put aside by the receptions: undo's image_restitution stays its own.
  TImage* image_mannequin_reception = nullptr;
  TImage* image_echantillon = nullptr;  // the colour eraser's 3 x 3 sample
  TImage*& image_complete = image_travail;
  TImage*& page_vide = image_tampon;
  TImage*& copie_vue = image_copie_vue;
  TImage*& copie_annulation = image_restitution;
  // Tool state.
  std::uint8_t code_outil = 0;
  std::uint8_t& outil_actif = code_outil;
  std::uint8_t mode_zone = 0;
  std::uint8_t etape_zone = 0;
  int origine_x = 0, origine_y = 0;
  TRect rect_source_vue;
  // Controls.
  TScrollBar* ScrollBar1 = nullptr;  // vertical
  TScrollBar* ScrollBar2 = nullptr;  // horizontal
  TSpeedButton* SpeedButton65 = nullptr;   // hidden: the last tool used
  TSpeedButton* SpeedButton18 = nullptr;   // undo
  TSpeedButton* SpeedButton114 = nullptr;  // restore
  TSpeedButton* SpeedButton151 = nullptr;  // fit to the page
  TSpeedButton* SpeedButton27 = nullptr;   // clipboard reception
  TProgressBar* ProgressBar1 = nullptr;
  TRichEdit* edit = nullptr;
  TColorDialog* ColorDialog1 = nullptr;
  TFontDialog* FontDialog1 = nullptr;
  TOpenPictureDialog* OpenPictureDialog1 = nullptr;
  TSavePictureDialog* SavePictureDialog1 = nullptr;
  TPageControl* PageControl5 = nullptr;  // memo history window
  TTabSheet* TabSheet6 = nullptr;
  TImage* Image10 = nullptr;
  TMenuItem* RceptionIllustratorA41 = nullptr;
  TMenuItem* RceptionPhotoshopA41 = nullptr;
  TMenuItem* Fichiers2 = nullptr;
  TMenuItem* Nouveau2 = nullptr;
  TMenuItem* Enregistrerlimagesous1 = nullptr;
  TMenuItem* Mmorisation1 = nullptr;
  TMenuItem* MmorisationdeLimageN21 = nullptr;
  TMenuItem* RappeldelImagemmorise1 = nullptr;
  TMenuItem* RappeldelimageN21 = nullptr;
  // The view's pop-up menu: pencils, colours, printing, the last scan.
  TMenuItem* DiamtreduCrayon2 = nullptr;
  TMenuItem* Diamtre1mm1 = nullptr;
  TMenuItem* Diamtre2mm1 = nullptr;
  TMenuItem* Diamtre3mm1 = nullptr;
  TMenuItem* Diamtre4mm2 = nullptr;
  TMenuItem* Diamtre5mm2 = nullptr;
  TMenuItem* Diamtre6mm2 = nullptr;
  TMenuItem* Diamtre7mm2 = nullptr;
  TMenuItem* Couleurs2 = nullptr;
  TMenuItem* AccsauNuanciersdecouleurs1 = nullptr;
  TMenuItem* Gommagedunecouleur2 = nullptr;
  TMenuItem* Impression2 = nullptr;
  TMenuItem* DernierScaning1 = nullptr;
  // The print menu's items.
  TMenuItem* Impression1 = nullptr;
  TMenuItem* Proportion751 = nullptr;
  TMenuItem* Proportion1001 = nullptr;
  TMenuItem* Proportion1502 = nullptr;
  TMenuItem* AffichageduNom1 = nullptr;
  TMenuItem* ParrceptionduPressePapier1 = nullptr;
  TMenuItem* Parouverturedunfichier1 = nullptr;
  TMenuItem* EffacementdetoutelImage1 = nullptr;
  TOpenPictureDialog* OpenPictureDialog2 = nullptr;

  // Drawing view.
  void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void ScrollBar1Change(TObject* Sender);
  void ScrollBar2Change(TObject* Sender);
  void ScrollBar1Scroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
  void ScrollBar2Scroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
  void reinit_canevas_defilement();
  void reinit_canevas_selection();
  void reinit_canevas_vide();
  void reinit_canevas_scan();
  void reinit_canevas_reception();
  void reinit_canevas_transformation();
  void reinit_canevas_annulation();
  void reinit_canevas_selection_totale();
  void trace_axes_page(TObject* Sender);
  // Commit, end of the magnifier, text overlay.
  void valide_superpositions(TObject* Sender);
  void SpeedButton140Click(TObject* Sender);
  void affiche_texte_memo();
  TTextAttributes* attributs_selection_texte();
  // New drawing.
  void SpeedButton101Click(TObject* Sender);
  // Undo, restore, memorised pictures.
  void SpeedButton18Click(TObject* Sender);
  void Effacerladerniermodification1Click(TObject* Sender);
  void SpeedButton114Click(TObject* Sender);
  void RestitutiondelEffacement1Click(TObject* Sender);
  void ajuste_image(TObject* Sender);
  // Memorise N2. The button SpeedButton4 does not run it: the year browser owns its click.
  void SpeedButton4Click(TObject* Sender);
  void MemorisingofimageN21Click(TObject* Sender);
  void MmorisationdeLimageN21Click(TObject* Sender);
  void MmorisationdelImage1Click(TObject* Sender);
  void memorise_dans_bandeau(TObject* Sender);
  void RappeldelImagemmorise1Click(TObject* Sender);
  void RappeldelimageN21Click(TObject* Sender);
  void RecalloftheimagememorizedN21Click(TObject* Sender);
  void CopierlaMmo1danslepressepapier1Click(TObject* Sender);
  void CopierlaMmo2danslepressepapier1Click(TObject* Sender);
  // Clipboard.
  void Copierlimagedanslepressepapier1Click(TObject* Sender);
  void Copierlimagedanslepressepapier2Click(TObject* Sender);
  void Rceptionducontenudupressepapier1Click(TObject* Sender);
  void reception_presse_papier_format(TObject* Sender);
  void RceptionIllustratorA41Click(TObject* Sender);
  void RceptionPhotoshopA41Click(TObject* Sender);
  void RceptionIllustratorA31Click(TObject* Sender);
  void RceptionPhotoshopA31Click(TObject* Sender);
  void RceptionduPPapierdansMmo11Click(TObject* Sender);
  void RceptiondupressepapierdansMmo21Click(TObject* Sender);
  void Rceptionetformatagedupressepapier1Click(TObject* Sender);
  void Image6MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  // Picture files. Loads into the view throw EInvalidGraphic for a picture that
  // cannot be read (EPictureTooLarge over the size limit), leaving the view as it
  // was; the thumbnail load never throws. conversion_jpeg_bmp says so to the user.
  void conversion_jpeg_bmp(TObject* Sender);
  void charge_image_chemin(TObject* Sender, const std::string& chemin);
  void charge_image_vue(const std::string& chemin);
  void charge_image_apercu(int valeur);
  void charge_image_vignette(TObject* Sender, const std::string& chemin);
  // False for a picture that cannot be read: both work pictures stay as they were.
  bool charge_image_travail(TObject* Sender, const std::string& chemin);
  // The user is told that the picture at `chemin` could not be opened: too big, or
  // unreadable. Without the exception the file is read again to find out which.
  void signale_image_illisible(const std::string& chemin, const std::exception& e);
  void signale_image_illisible(const std::string& chemin);
  // Saves throw EInvalidGraphic when the file cannot be written (the old one stays).
  void sauve_image_projet(TObject* Sender);
  void sauve_image_sous(TObject* Sender, const std::string& chemin);
  void Enregistrerlimagesous1Click(TObject* Sender);
  void Reduction470_650(TObject* Sender);

  // Tools and cursors (editor/Form1Outils.cpp). Most are bound to no control.
  void preambule_outil(unsigned etapes);  // the steps given as bits 1 << (n - 1)
  void Diamtre1mm1Click(TObject* Sender);
  void Diamtre2mm1Click(TObject* Sender);
  void Diamtre3mm1Click(TObject* Sender);
  void Diamtre4mm2Click(TObject* Sender);
  void Diamtre5mm2Click(TObject* Sender);
  void Diamtre6mm2Click(TObject* Sender);
  void Diamtre7mm2Click(TObject* Sender);
  void Diamtre1mm2Click(TObject* Sender);
  void Diamtre2mm2Click(TObject* Sender);
  void Diamtre3mm2Click(TObject* Sender);
  void Accslagommede4mm1Click(TObject* Sender);
  void Accslagommede8mm1Click(TObject* Sender);
  void Loupe1Click(TObject* Sender);
  void SpeedButton89Click(TObject* Sender);
  void Slectiondupinceau1Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void point_a_gommer(TObject* Sender);
  void Gommage_suivant_zone(TObject* Sender);
  void Slectiondunepolicedecaractre1Click(TObject* Sender);
  void SlectiondunNouveaucrayon1Click(TObject* Sender);
  void SpeedButton148Click(TObject* Sender);
  void SpeedButton149Click(TObject* Sender);
  void SpeedButton97Click(TObject* Sender);
  void Gonflements2Click(TObject* Sender);
  void Image6MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Simple1Click(TObject* Sender);
  void Double1Click(TObject* Sender);
  void Symtrique1Click(TObject* Sender);
  void Remplissagezonefermes1Click(TObject* Sender);
  void Remplissagezonesouvertes1Click(TObject* Sender);
  void RadioButton19Click(TObject* Sender);
  // Erase all and the other picture actions.
  void EffacementdetoutelImage1Click(TObject* Sender);
  void SpeedButton156Click(TObject* Sender);
  void SpeedButton390Click(TObject* Sender);
  void SpeedButton139Click(TObject* Sender);
  void SpeedButton233Click(TObject* Sender);
  void Image8Mouseown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void SpeedButton135Click(TObject* Sender);
  void SpeedButton136Click(TObject* Sender);
  void TrackBar4Change(TObject* Sender);
  void SpeedButton560Click(TObject* Sender);
  void SpeedButton660Click(TObject* Sender);
  // Colour tools (editor/Form1Couleurs.cpp).
  void Accslafentreflottante1Click(TObject* Sender);
  void Gommagedunecouleur1Click(TObject* Sender);
  void Gummingofacolor1Click(TObject* Sender);
  void Accsauremplissageslectionn1Click(TObject* Sender);
  void SpeedButton362Click(TObject* Sender);
  void Image1200MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image1160MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image1140MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image1130MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image1120MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image1150MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image1170MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image1180MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image1190MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image1120MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image1130MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image1140MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image1150MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image1160MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image1170MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image1180MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image1190MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image1200MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Panel13MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void SpeedButton710Click(TObject* Sender);
  // Airbrush, drops and crumple textures (editor/Form1Aerographe.cpp).
  void Aero121Click(TObject* Sender);
  void Aero131Click(TObject* Sender);
  void Aero31Click(TObject* Sender);
  void Aero41Click(TObject* Sender);
  void Aero51Click(TObject* Sender);
  void Aero71Click(TObject* Sender);
  void Aero61Click(TObject* Sender);
  void Aero81Click(TObject* Sender);
  void Aero201Click(TObject* Sender);
  void Aero221Click(TObject* Sender);
  void Aero231Click(TObject* Sender);
  void Froisse_par_frayonnage(TObject* Sender);
  void Selection_fichier_froisse(TObject* Sender);
  void CrationdeFroissements1Click(TObject* Sender);
  void MenuItem287Click(TObject* Sender);
  void SpeedButton98Click(TObject* Sender);
  // Scanner and clipboard reception (editor/Form1Reception.cpp).
  void Fentredecadrage1Click(TObject* Sender);
  void Parouverturedunfichier1Click(TObject* Sender);
  void Rceptiondetoutlepressepapier1Click(TObject* Sender);
  void DernierScaning1Click(TObject* Sender);
  void Accsauscanner1Click(TObject* Sender);
  void MenuItem288Click(TObject* Sender);
  void ImageScanrise1Click(TObject* Sender);
  // Printing (editor/Form1Impression.cpp).
  void Impression1Click(TObject* Sender);
  void Imprimer1Click(TObject* Sender);
  void Printing1Click(TObject* Sender);
  void Proportion11Click(TObject* Sender);
  void Proportion1501Click(TObject* Sender);
  void Proportion21Click(TObject* Sender);
  void AffichageduNom1Click(TObject* Sender);
  void DisplayoftheNameoftheFile1Click(TObject* Sender);
  void Proportion3001Click(TObject* Sender);
  void Proportion501Click(TObject* Sender);
  void Proportion503Click(TObject* Sender);
  void Proportion752Click(TObject* Sender);
  void Proportion1002Click(TObject* Sender);
  void Proportion1503Click(TObject* Sender);
  void Proportion2002Click(TObject* Sender);
  void FormatA3A41Click(TObject* Sender);
  void FormatA3A43Click(TObject* Sender);

 private:
  void cree_ressource_editeur();
  void cree_images_editeur();
  void cree_memos_editeur();
  void fin_construction_editeur();
  void libere_images_editeur();
  // X <- Y: X's picture becomes a copy of Y's (skipped when either is missing).
  static void prend(TImage* x, const TImage* y);
  // The same, but X shares Y's pixels until either is first written: a photo just
  // opened is held once, however large.
  static void prend_partage(TImage* x, const TImage* y);
  // Frees the picture if there is one and makes a new one (with a w x h bitmap).
  void recree(TImage*& image);
  void recree(TImage*& image, int w, int h);
  void copie_vue_arriere(int w, int h);
  void copie_vue_entiere_arriere();  // the whole view's picture, at the view offsets
  void peint_blanc(TImage* image, const TRect& r);
  void regle_en_attente();
  void regle_en_attente(bool zone_posee);
  bool copie_vue_et_zone();
  bool zone_deja_sur_vue(const TBitmap& travail, const TBitmap& vue, const TBitmap& zone, int zx, int zy);
  void repeint_fenetre();
  void enregistre_repetition(void (TForm1::*outil)(TObject*), const std::string& indice = {});
  void indice_repetition(TObject* Sender);
  void regle_outils_defilement();
  void defile(TScrollBar* barre, int position, bool par_evenement_change);
  void defile_loupe(bool vertical, int position);
  bool restitution();  // the restore's steps; false when there was nothing to restore
  void rappel_memo(int numero, bool animation = true);
  void animation_rappel(int numero);
  enum class Reception { Principale, Format, Bandeau };
  void reception(TObject* Sender, Reception sorte);
  void debut_reception(TObject* Sender);
  void charge_dans(TImage* cible, const std::string& chemin);
  // The stamp as a blank transparent page, from vide.bmp when there is one.
  void tampon_vierge(TObject* Sender);
  void crayon(int curseur);
  void gomme(int curseur);
  void tampon_colore(const char* ressource, int curseur, std::uint8_t code, TColor couleur);
  void colore_tampon(TColor couleur);
  void applique_couleur_choisie();
  bool verifie_profondeur(int minimum, int message);
  void coche_proportion(int coche_50, int coche_100, int coche_150, int marge, int echelle);
  void imprime(bool variante);
  void debut_reception_scan(TObject* Sender);
  // The clipboard's picture into the stamp, the view kept as the reference.
  void recoit_presse_papier_dans_tampon();

  // ---- Zone tools (editor/Form1Zone.cpp, Form1Duplications.cpp, Form1Rotations.cpp,
  // Form1Presets.cpp). No control of the form reaches most of them.
 public:
  // Scratch pictures of the zone transformations; each one leaves a new pair here.
  TImage* image_zone_auxiliaire = nullptr;
  TBitmap* bitmap_zone_auxiliaire = nullptr;
  // The free-form zone as rows: for each row y from its first to its last, the
  // pixels x from zone_libre_gauche[y] while below zone_libre_droite[y].
  int zone_libre_premiere = 0, zone_libre_derniere = -1;
  std::vector<int> zone_libre_gauche, zone_libre_droite;
  std::uint8_t zone_libre_glissee = 0;  // a free-form outline is being dragged
  // Set by the attenuation and the decolouring: undo puts image_reference back.
  std::uint8_t zone_transfert = 0;
  // Selection and modes.
  void Slectionneztoutelimage1Click(TObject* Sender);
  void Slectiondetoutelimage1Click(TObject* Sender);
  void Zonerectangulaire3Click(TObject* Sender);
  void Zonepupliquer1Click(TObject* Sender);
  void Zonequelconque1Click(TObject* Sender);
  void Zonequelconque3Click(TObject* Sender);
  void Dupliquerlazonerectangulaire1Click(TObject* Sender);
  void Dupliquerlecontenudelazonerectangulaire1Click(TObject* Sender);
  void Dupliquerlecontenudelazone1Click(TObject* Sender);
  void Dupliquerlazonerectangulaire2Click(TObject* Sender);
  void Dplacerlazone1Click(TObject* Sender);
  void Dplacerlecontenudelazone1Click(TObject* Sender);
  void Dupliquerlazonequelconque1Click(TObject* Sender);
  void Dupliquerlecontenudelazonequelconque1Click(TObject* Sender);
  void Dplacerlazonequelconque1Click(TObject* Sender);
  void Dplacerlecontenudelazonequelconque1Click(TObject* Sender);
  // Transfer modes 67, 68, 69; their buttons of the same names run other handlers.
  void SpeedButton34Click(TObject* Sender);
  void SpeedButton38Click(TObject* Sender);
  void SpeedButton67Click(TObject* Sender);
  void SpeedButton61Click(TObject* Sender);
  void SpeedButton63Click(TObject* Sender);
  void oneentire1Click(TObject* Sender);
  void Contenuedelazone1Click(TObject* Sender);
  void Proportiondelagrandissement1Click(TObject* Sender);
  void ModeZonecomplte1Click(TObject* Sender);
  void Modecontenudelazone1Click(TObject* Sender);
  void RadioButton18Click(TObject* Sender);
  void RadioButton20Click(TObject* Sender);
  // Attenuation and decolouring of a zone or of the whole picture.
  void Attnuationdescouleurs2Click(TObject* Sender);
  void AttenuationoftheColors1Click(TObject* Sender);
  void DcolorationImage1Click(TObject* Sender);
  // Mirrored duplications and replications.
  void Duplicationretourneversladroite1Click(TObject* Sender);
  void Duplicationretouneverslebas1Click(TObject* Sender);
  void Demieduplicationretourne1Click(TObject* Sender);
  void Duplicationinverseversladroite1Click(TObject* Sender);
  void Duplicationversladroite1Click(TObject* Sender);
  void Demieduplicationinverseverslebas1Click(TObject* Sender);
  void Demieduplicationretourneverslebas1Click(TObject* Sender);
  void Demieduplicationverslebas1Click(TObject* Sender);
  void Duplicationhauteversladroite1Click(TObject* Sender);
  void Rplicationsymtrique1Click(TObject* Sender);
  void Rplicationdcales1Click(TObject* Sender);
  // Quarter turns and slants.
  void Rotationparladroitede901Click(TObject* Sender);
  void Rotationparlagauchede901Click(TObject* Sender);
  void Pivoterdunanglede452Click(TObject* Sender);
  void Pivoterdunanglede451Click(TObject* Sender);
  void Pivoterdunanglede301Click(TObject* Sender);
  void Pivoterdunanglede302Click(TObject* Sender);

 private:
  void zone_vide();  // image_zone and bitmap_zone replaced by new empty ones
  void curseur_zone(int curseur);  // Image1's cursor, kept as curseur_outil
  void mode_zone_outil(std::uint8_t code, int curseur, std::uint8_t mode);
  void mode_transfert(std::uint8_t code);
  void attenuation(TObject* Sender);  // both menu forms: the same texts
  // The no-zone message when no zone is placed; true when there is one.
  bool zone_placee();
  struct Duplication;
  void duplique(const Duplication& d);
  void replique(TObject* Sender, bool decalee);
  void debut_transformation();
  void quart_de_tour(bool vers_la_droite);
  void inclinaison(bool blanchit, int diviseur, bool descend);
  // Colour presets, hatch presets and the circle.
 public:
  void Noir1Click(TObject* Sender);
  void Grisfonc1Click(TObject* Sender);
  void Grisclair1Click(TObject* Sender);
  void Gristrsclair1Click(TObject* Sender);
  void Blanc1Click(TObject* Sender);
  void Bordeau1Click(TObject* Sender);
  void Rouge1Click(TObject* Sender);
  void Rose1Click(TObject* Sender);
  void Bleumarine1Click(TObject* Sender);
  void Bleumoyen1Click(TObject* Sender);
  void Bleuclair1Click(TObject* Sender);
  void Violet1Click(TObject* Sender);
  void Violerclair1Click(TObject* Sender);
  void Violettrsclair1Click(TObject* Sender);
  void Jaunefonc1Click(TObject* Sender);
  void Jauneclair1Click(TObject* Sender);
  void Jaunetrsclair1Click(TObject* Sender);
  void FDiagonal1Click(TObject* Sender);
  void BsVertical1Click(TObject* Sender);
  void BsHorizontal1Click(TObject* Sender);
  void BsDiagCross1Click(TObject* Sender);
  void BsCross1Click(TObject* Sender);
  void Cercle1Click(TObject* Sender);
  // Wave, trail, gradient and shade choices: the code and cursor only.
  void SpeedButton14Click(TObject* Sender);  // not the handler of the button of that name
  void Ondulationarrondieparlebas2Click(TObject* Sender);
  void Demieondulationparladroite2Click(TObject* Sender);
  void Demieondulationparlagauche2Click(TObject* Sender);
  void Effetdetraine2Click(TObject* Sender);
  void Gommagedelatraine2Click(TObject* Sender);
  void Eclairssirunezone1Click(TObject* Sender);
  void Assombrirunezone1Click(TObject* Sender);
  void Sinusoide1Click(TObject* Sender);
  void Ondulaireparlebas1Click(TObject* Sender);
  void Ondulationparladroite1Click(TObject* Sender);
  void OndulationparlaDoite1Click(TObject* Sender);
  void Ondulationparlagauche1Click(TObject* Sender);
  void Ondulaireparlehaut1Click(TObject* Sender);
  void Triangulaire1Click(TObject* Sender);
  void TrianglehorizontalparleHaut1Click(TObject* Sender);
  void Profondeurdesondulations1Click(TObject* Sender);
  void SinusoideVerticale1Click(TObject* Sender);
  void RadioButton13Click(TObject* Sender);
  void RadioButton16Click(TObject* Sender);
  void RadioButton17Click(TObject* Sender);
  void TrackBar6Change(TObject* Sender);
  void TrackBar7Change(TObject* Sender);
  void TrackBar8Change(TObject* Sender);
  void TrackBar9Change(TObject* Sender);
  void TrackBar6KeyUp(TObject* Sender, WORD& Key, TShiftState Shift);
  void TrackBar7KeyUp(TObject* Sender, WORD& Key, TShiftState Shift);
  void TrackBar8KeyUp(TObject* Sender, WORD& Key, TShiftState Shift);
  void TrackBar9KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void TrackBar9KeyUp(TObject* Sender, WORD& Key, TShiftState Shift);
  void TrackBar9Enter(TObject* Sender);
  void TrackBar9Exit(TObject* Sender);
  // The track bars' key and focus flags; nothing decides on them.
  std::uint8_t piste_touche = 0, piste_focus = 0;

 private:
  void couleur_preset(TColor couleur);
  void hachure_preset(int style);  // a TBrushStyle
  void choix_outil(std::uint8_t code, int curseur);  // curseur 0 leaves the cursor
  void demi_ondulation(std::uint8_t code);

  // ---- Overlays: the mannequin, superimposed drawings, busts, banks and transfers.
 public:
  // image_mannequin (above) is the mannequin or bust exactly as loaded (the removal
  // compares with it); this is the mannequin with the project's drawing laid over it.
  TImage* composite_mannequin = nullptr;
  TImage* image_avant_retrait = nullptr;  // the view just before a removal
  TImage* images_superposees[10] = {};    // layer 1 (the main drawing) first
  TMenuItem* DernierMannequinutilis3 = nullptr;
  TMenuItem* LesBanques1 = nullptr;
  TMenuItem* AccsbanquedesAccessoires2 = nullptr;
  TMenuItem* AccsbanquedesCanvas2 = nullptr;
  TMenuItem* AccsbanquedesDcors2 = nullptr;
  // Mannequin.
  void DernierMannequinutilis1Click(TObject* Sender);
  void DernierMannequinutilis2Click(TObject* Sender);
  void RetraitduMannequin1Click(TObject* Sender);
  void RappelduMannequin1Click(TObject* Sender);
  void CheckBox4Click(TObject* Sender);
  void RappelretraitMannquin1Click(TObject* Sender);
  void Rappel_mannequin_a_modifier(TObject* Sender);
  void Sauvegarde_mannequin_modifie(TObject* Sender);
  // A recalled photo that has a mannequin: the view is kept as the mannequin and the
  // photo laid over it, its white left out.
  void superpose_mannequin_photo(const std::string& photo);
  // Superimposed drawings.
  void ajoute_image_superposition(TObject* Sender);
  void positionne_image_superposition(TObject* Sender);
  void supprime_touts_image_superposition(TObject* Sender);
  void supprime_image_superposition(TObject* Sender);
  void reconstruit_superpositions(TObject* Sender);
  // Busts.
  void Busthommeface1Click(TObject* Sender);
  void Busthommeprofil1Click(TObject* Sender);
  void Bustfemmeface1Click(TObject* Sender);
  void Bustfemmeprofile1Click(TObject* Sender);
  // Not the handler of the button SpeedButton90, which runs another command.
  void SpeedButton90Click(TObject* Sender);
  void NouveauBuste1Click(TObject* Sender);
  void Newbust1Click(TObject* Sender);
  void Bustehommefaceclair1Click(TObject* Sender);
  void Bustehommefaceclair2Click(TObject* Sender);
  void Bustehommefacefonc1Click(TObject* Sender);
  void Bustehommefacefonc2Click(TObject* Sender);
  void Bustefemmeface1Click(TObject* Sender);
  void Bustefemmeface2Click(TObject* Sender);
  void Bustefemmeprofil1Click(TObject* Sender);
  void Bustefemmeprofil2Click(TObject* Sender);
  void HommeN1Face1Click(TObject* Sender);
  void Retraitdubuste3Click(TObject* Sender);
  void Retraitdubuste4Click(TObject* Sender);
  void Rappeldubuste3Click(TObject* Sender);
  void Rappeldubuste4Click(TObject* Sender);
  void ajuste_vue_au_format();
  // Banks, transfers, exchange with the plug-ins.
  void Accsaunuancierdecouleurs1Click(TObject* Sender);
  void AccsbanquedesAccessoires1Click(TObject* Sender);
  void AccsbanquedesCanvas1Click(TObject* Sender);
  void AccessbanksoftheDecorations1Click(TObject* Sender);
  void AccsbanquedesDcors1Click(TObject* Sender);
  void SlectiondImagesTransfrer1Click(TObject* Sender);
  void DplacementdelImage1Click(TObject* Sender);
  void TransfertparRemplissage1Click(TObject* Sender);
  void TransfertparColoriage1Click(TObject* Sender);
  void TransfertTotal1Click(TObject* Sender);
  void Transfertparzone1Click(TObject* Sender);
  void TransfertTissus1Click(TObject* Sender);
  void EmplissageEcran1Click(TObject* Sender);
  void RemplissageZone1Click(TObject* Sender);
  void NouveurTissu1Click(TObject* Sender);
  void NouveauCanevas1Click(TObject* Sender);
  void NouveauMotif1Click(TObject* Sender);
  void NouvelleDcoration1Click(TObject* Sender);
  void SlectiondoutildArchivage1Click(TObject* Sender);
  void MenuItem66Click(TObject* Sender);
  void MenuItem67Click(TObject* Sender);
  void MenuItem70Click(TObject* Sender);
  void MenuItem71Click(TObject* Sender);
  void MenuItem74Click(TObject* Sender);
  void MenuItem75Click(TObject* Sender);
  void MenuItem76Click(TObject* Sender);
  void MenuItem77Click(TObject* Sender);
  void MenuItem78Click(TObject* Sender);
  void MenuItem79Click(TObject* Sender);
  void MenuItem82Click(TObject* Sender);
  void MenuItem83Click(TObject* Sender);
  void MenuItem84Click(TObject* Sender);
  void MenuItem85Click(TObject* Sender);
  void MenuItem88Click(TObject* Sender);
  void MenuItem89Click(TObject* Sender);
  void MenuItem94Click(TObject* Sender);
  void MenuItem95Click(TObject* Sender);
  void MenuItem96Click(TObject* Sender);
  void MenuItem97Click(TObject* Sender);

 private:
  void cree_ressource_superpositions();
  // Whitens each pixel of image_travail equal to the model's at the same place, inside
  // (0, 0)-(w, h) and inside both pictures; false when there is no model.
  bool retire_modele(int w, int h);
  // The removal's end: the garment picture of the program folder, when there is one.
  void charge_vetement(const char* nom);
  void notice_palette_bustes();
  void tampon_buste(TObject* Sender, const char* fichier, int hauteur);
  enum class PageBuste { Bouton90, Nouveau, New };
  void page_buste(TObject* Sender, PageBuste sorte);
  void image_buste(TObject* Sender, const char* fichier, bool figure);
  void outil_menu(TObject* Sender, bool valide, int code, int curseur);
  // A picture file decoded whole (a JPEG into a bitmap), or the user told it cannot be; false then.
  bool lit_image_entiere(const std::string& chemin, TBitmap& lue);
  void signale_ecriture_impossible(const std::string& chemin);
