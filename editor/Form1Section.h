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

 private:
  void cree_ressource_editeur();
  void cree_images_editeur();
  void cree_memos_editeur();
  void fin_construction_editeur();
  void libere_images_editeur();
  // X <- Y: X's picture becomes a copy of Y's (skipped when either is missing).
  static void prend(TImage* x, const TImage* y);
  // Frees the picture if there is one and makes a new one (with a w x h bitmap).
  void recree(TImage*& image);
  void recree(TImage*& image, int w, int h);
  void copie_vue_arriere(int w, int h);
  void copie_vue_entiere_arriere();  // the whole view's picture, at the view offsets
  void peint_blanc(TImage* image, const TRect& r);
  void regle_en_attente();
  void repeint_fenetre();
  void enregistre_repetition(void (TForm1::*outil)(TObject*), const std::string& indice = {});
  void indice_repetition(TObject* Sender);
  void regle_outils_defilement();
  void defile(TScrollBar* barre, int position, bool par_evenement_change);
  void defile_loupe(bool vertical, int position);
  bool restitution();  // the restore's steps; false when there was nothing to restore
  void rappel_memo(int numero);
  void animation_rappel(int numero);
  enum class Reception { Principale, Format, Bandeau };
  void reception(TObject* Sender, Reception sorte);
  void debut_reception(TObject* Sender);
  void charge_dans(TImage* cible, const std::string& chemin);
  void lit_photo(const std::string& chemin, TBitmap& lue);
  // The stamp as a blank transparent page, from vide.bmp when there is one.
  void tampon_vierge(TObject* Sender);

  // ---- Overlays: the mannequin, superimposed drawings, busts, banks and transfers.
 public:
  // The mannequin or bust exactly as loaded (the removal compares with it), and the
  // mannequin with the project's drawing laid over it.
  TImage* image_mannequin = nullptr;
  TImage* composite_mannequin = nullptr;
  TImage* image_avant_retrait = nullptr;  // the view just before a removal
  TImage* images_superposees[10] = {};    // layer 1 (the main drawing) first
  TMenuItem* DernierMannequinutilis3 = nullptr;
  TMenuItem* LesBanques1 = nullptr;
  TMenuItem* AccsbanquedesAccessoires2 = nullptr;
  TMenuItem* AccsbanquedesCanvas2 = nullptr;
  TMenuItem* AccsbanquedesDcors2 = nullptr;
  TOpenPictureDialog* OpenPictureDialog2 = nullptr;  // the pictures to transfer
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
