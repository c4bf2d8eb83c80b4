// The picture editor's part of the main window's form resource: the view's
// handlers, its scroll bars, the undo and fitting buttons, the hidden text editor,
// the dialogs, the memo history window and the editor's menu items.
#include "family/Ressource.h"
#include "shell/TForm1.h"

namespace ostrel {

// Builds the editor's share of the main window and ties its events to the form's handlers. New
// controls, dialogs and menu items are created here, while items of the menu bar are looked up by
// name and then bound. The views, the tab sheets and scroll box used as parents, PopupMenu1 and
// the menu bar must exist before the call, because they are used at once. Within the function a
// parent menu item comes before its children. The event lambdas capture the form's pointer, so the
// form must outlive the controls that hold them.
void TForm1::cree_ressource_editeur() {
  // The drawing view and the two other pages' pictures share its mouse handlers.
  Image1->SetStretch(true);
  for (TImage* vue : {Image1, Image112, Image113}) {
    vue->SetStretch(true);
    // The sender is passed on, so the shared handlers can tell which of the three pictures the
    // mouse is over.
    vue->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      Image1MouseDown(s, b, sh, x, y);
    };
    vue->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Image1MouseMove(s, sh, x, y); };
    vue->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      Image1MouseUp(s, b, sh, x, y);
    };
  }
  edit = cree<TRichEdit>(this, ScrollBox5, "edit", 20, 20, 300, 120);
  // Hidden until text is typed. Fentredecadrage1Click reads its visibility to know whether a text
  // must be settled first, so showing it for another purpose would trigger that path.
  edit->SetVisible(false);

  // The window's own scroll bars over the drawing; tools show them.
  ScrollBar1 = cree<TScrollBar>(this, this, "ScrollBar1", 562, 0, 17, 502);
  ScrollBar1->SetKind(sbVertical);
  // Positions run up to 50 whatever the drawing's size: they are steps, not pixels.
  ScrollBar1->SetMax(50);
  ScrollBar1->SetVisible(false);
  // Both events are needed for different cases: OnChange also follows a position set by code, as
  // when Fentredecadrage1Click returns the bars to 0, while OnScroll comes from the user and can
  // alter the position through its reference.
  ScrollBar1->OnChange = [this](TObject* s) { ScrollBar1Change(s); };
  ScrollBar1->OnScroll = [this](TObject* s, TScrollCode c, int& p) { ScrollBar1Scroll(s, c, p); };
  // The bar starts at x = 92, the same offset the scan reception gives to zone_gauche.
  ScrollBar2 = cree<TScrollBar>(this, this, "ScrollBar2", 92, 510, 614, 17);
  ScrollBar2->SetKind(sbHorizontal);
  ScrollBar2->SetMax(50);
  ScrollBar2->SetVisible(false);
  ScrollBar2->OnChange = [this](TObject* s) { ScrollBar2Change(s); };
  ScrollBar2->OnScroll = [this](TObject* s, TScrollCode c, int& p) { ScrollBar2Scroll(s, c, p); };

  SpeedButton65 = cree<TSpeedButton>(this, this, "SpeedButton65", 0, 0, 23, 22);
  SpeedButton65->SetCaption("fonction rppelé");
  SpeedButton65->SetVisible(false);

  // Picture commands of the workbook panel, in the row of the turns.
  SpeedButton151 = cree<TSpeedButton>(this, TabSheet14, "SpeedButton151", 8, 560, 33, 33);
  SpeedButton151->SetCaption("A4");
  SpeedButton151->SetHint("Ajustement de la photo au format 470 x 650");
  SpeedButton151->OnClick = [this](TObject* s) { Reduction470_650(s); };
  SpeedButton27 = cree<TSpeedButton>(this, TabSheet14, "SpeedButton27", 116, 560, 33, 33);
  SpeedButton27->SetCaption("PP");
  SpeedButton27->SetHint("Réplication d'une zone");
  // The same handler serves the menu item further down, so its Sender may be this button. That is
  // why the main reception takes the repeated command's caption from the menu item and not from
  // Sender.
  SpeedButton27->OnClick = [this](TObject* s) { Rceptionducontenudupressepapier1Click(s); };
  SpeedButton114 = cree<TSpeedButton>(this, TabSheet14, "SpeedButton114", 152, 560, 33, 33);
  SpeedButton114->SetCaption("↷");
  SpeedButton114->SetHint("Restitution de l'image");
  // Disabled at the start, when nothing has been undone. A main reception puts the pair back in
  // this state: SpeedButton18 enabled, this one disabled.
  SpeedButton114->SetEnabled(false);
  SpeedButton114->OnClick = [this](TObject* s) { SpeedButton114Click(s); };
  SpeedButton18 = cree<TSpeedButton>(this, TabSheet14, "SpeedButton18", 188, 560, 33, 33);
  SpeedButton18->SetCaption("↶");
  SpeedButton18->SetHint("Annulation de la dernière modification");
  SpeedButton18->OnClick = [this](TObject* s) { SpeedButton18Click(s); };
  // PageControl13 is not created here; entering it with the focus is enough to run the handler,
  // without a click.
  PageControl13->OnEnter = [this](TObject* s) { MemorisingofimageN21Click(s); };

  // The reception's progress, beside the view.
  ProgressBar1 = cree<TProgressBar>(this, TabSheet21, "ProgressBar1", 500, 480, 240, 16);
  // Shown by a format reception, or by a main one that reduces the picture, and hidden again when
  // that reception ends.
  ProgressBar1->SetVisible(false);

  // More than a dialog: the colour presets store their colour in it and read it back for the pen,
  // so it must exist before any of them is clicked.
  ColorDialog1 = composant<TColorDialog>(this, "ColorDialog1");
  FontDialog1 = composant<TFontDialog>(this, "FontDialog1");
  // Gets no filter here because Parouverturedunfichier1Click sets one just before each opening.
  OpenPictureDialog1 = composant<TOpenPictureDialog>(this, "OpenPictureDialog1");
  SavePictureDialog1 = composant<TSavePictureDialog>(this, "SavePictureDialog1");
  SavePictureDialog1->SetFilter("JPEG Image File (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp");
  // Added to a name typed without an extension, "croquis" giving "croquis.jpg"; it agrees with the
  // first filter above.
  SavePictureDialog1->SetDefaultExt("jpg");

  // The memo history window, hidden.
  PageControl5 = cree<TPageControl>(this, this, "PageControl5", 271, 0, 500, 700);
  PageControl5->SetVisible(false);
  TabSheet6 = feuille(this, PageControl5, "TabSheet6", "Historique des mémos");
  // The picture has the 470 x 650 size of the full page, inside a 500 x 700 window that leaves
  // room for the tab and borders.
  Image10 = cree<TImage>(this, TabSheet6, "Image10", 0, 0, 470, 650);
  Image10->SetStretch(true);

  // Menu "Actions", built with the menu bar.
  Copierlimagedanslepressepapier1 = trouve<TMenuItem>(this, "Copierlimagedanslepressepapier1");
  Copierlimagedanslepressepapier1->OnClick = [this](TObject* s) {
    Copierlimagedanslepressepapier1Click(s);
  };
  // No click is bound to it here: it is looked up first because the two A4 items below are added
  // under it.
  Rceptiondupressepapier1 = trouve<TMenuItem>(this, "Rceptiondupressepapier1");
  Rceptionducontenudupressepapier1 = trouve<TMenuItem>(this, "Rceptionducontenudupressepapier1");
  Rceptionducontenudupressepapier1->OnClick = [this](TObject* s) {
    Rceptionducontenudupressepapier1Click(s);
  };
  RceptionIllustratorA41 = article(this, Rceptiondupressepapier1, "RceptionIllustratorA41",
                                   "Illustrator (A4) -> Velmora (A4)");
  // Both A4 items end in the same format reception; their separate handlers only forward to it.
  RceptionIllustratorA41->OnClick = [this](TObject* s) { RceptionIllustratorA41Click(s); };
  RceptionPhotoshopA41 = article(this, Rceptiondupressepapier1, "RceptionPhotoshopA41",
                                 "Photoshop (A4) -> Velmora (A4)");
  RceptionPhotoshopA41->OnClick = [this](TObject* s) { RceptionPhotoshopA41Click(s); };
  // Looked up to fill the form's field; no handler is bound here.
  N2ffacertoutelimage1 = trouve<TMenuItem>(this, "N2ffacertoutelimage1");
  Effacerladerniermodification1 = trouve<TMenuItem>(this, "Effacerladerniermodification1");
  Effacerladerniermodification1->OnClick = [this](TObject* s) {
    Effacerladerniermodification1Click(s);
  };
  RestitutiondelEffacement1 = trouve<TMenuItem>(this, "RestitutiondelEffacement1");
  RestitutiondelEffacement1->OnClick = [this](TObject* s) { RestitutiondelEffacement1Click(s); };

  // The view's pop-up menu: new drawing (the project slice binds it, to offer
  // saving the changed drawing first), saving under a name, memorised pictures.
  Fichiers2 = article(this, PopupMenu1->Items(), "Fichiers2", "Les Fichiers");
  Nouveau2 = article(this, Fichiers2, "Nouveau2", "Nouveau");
  Enregistrerlimagesous1 =
      article(this, Fichiers2, "Enregistrerlimagesous1", "Enregistrer l'image sous (JPG, BMP)...");
  Enregistrerlimagesous1->OnClick = [this](TObject* s) { Enregistrerlimagesous1Click(s); };
  Mmorisation1 = article(this, PopupMenu1->Items(), "Mmorisation1", "Mémorisation");
  MmorisationdeLimageN21 =
      article(this, Mmorisation1, "MmorisationdeLimageN21", "Mémorisation de L'image N2");
  MmorisationdeLimageN21->OnClick = [this](TObject* s) { MmorisationdeLimageN21Click(s); };
  RappeldelImagemmorise1 =
      article(this, Mmorisation1, "RappeldelImagemmorise1", "Rappel de l'Image mémorisée");
  RappeldelImagemmorise1->OnClick = [this](TObject* s) { RappeldelImagemmorise1Click(s); };
  RappeldelimageN21 = article(this, Mmorisation1, "RappeldelimageN21", "Rappel de l'image N2");
  RappeldelimageN21->OnClick = [this](TObject* s) { RappeldelimageN21Click(s); };

  // The pencil diameters, the two colour checks, printing and the last scan.
  DiamtreduCrayon2 = article(this, PopupMenu1->Items(), "DiamtreduCrayon2", "Diamètre du Crayon");
  // Each row pairs a field of the form with its item's name, caption and handler. The field is
  // held by address so that the loop can store the new item in the form itself, not in the row.
  struct Diametre {
    TMenuItem** article;
    const char* nom;
    const char* legende;
    void (TForm1::*clic)(TObject*);
  };
  const Diametre diametres[] = {
      {&Diamtre1mm1, "Diamtre1mm1", "Diamètre 1mm", &TForm1::Diamtre1mm1Click},
      {&Diamtre2mm1, "Diamtre2mm1", "Diamètre 2mm", &TForm1::Diamtre2mm1Click},
      {&Diamtre3mm1, "Diamtre3mm1", "Diamètre 3mm", &TForm1::Diamtre3mm1Click},
      {&Diamtre4mm2, "Diamtre4mm2", "Diamètre 4mm", &TForm1::Diamtre4mm2Click},
      {&Diamtre5mm2, "Diamtre5mm2", "Diamètre 5mm", &TForm1::Diamtre5mm2Click},
      {&Diamtre6mm2, "Diamtre6mm2", "Diamètre 6mm", &TForm1::Diamtre6mm2Click},
      {&Diamtre7mm2, "Diamtre7mm2", "Diamètre 7mm", &TForm1::Diamtre7mm2Click},
  };
  // The handler is copied into each lambda. Capturing the row by reference would leave it dangling
  // once this function returns, because the table is local, and the first click would read dead
  // memory.
  for (const Diametre& d : diametres) {
    *d.article = article(this, DiamtreduCrayon2, d.nom, d.legende);
    (*d.article)->OnClick = [this, clic = d.clic](TObject* s) { (this->*clic)(s); };
  }
  Couleurs2 = article(this, PopupMenu1->Items(), "Couleurs2", "Couleurs");
  AccsauNuanciersdecouleurs1 =
      article(this, Couleurs2, "AccsauNuanciersdecouleurs1", "Accès au Nuanciers de couleurs");
  // The handler bears another name than the item, as do those of the two items below; follow the
  // binding, not the name, before changing what one of them does.
  AccsauNuanciersdecouleurs1->OnClick = [this](TObject* s) { Accslafentreflottante1Click(s); };
  Gommagedunecouleur2 = article(this, Couleurs2, "Gommagedunecouleur2", "Gommage d'une couleur");
  Gommagedunecouleur2->OnClick = [this](TObject* s) { Gommagedunecouleur1Click(s); };
  Impression2 = article(this, PopupMenu1->Items(), "Impression2", "Impression");
  Impression2->OnClick = [this](TObject* s) { Imprimer1Click(s); };
  DernierScaning1 = article(this, PopupMenu1->Items(), "DernierScaning1", "Dernier Scanning éffectué");
  // Created disabled, so DernierScaning1Click cannot be reached from this menu until the item is
  // enabled.
  DernierScaning1->SetEnabled(false);
  DernierScaning1->OnClick = [this](TObject* s) { DernierScaning1Click(s); };
  // The zone sub-menu and its item are created disabled, and nothing enables them.
  auto* zone = article(this, PopupMenu1->Items(), "DfinitionduneZonepourModifs1",
                       "Définition d'une Zone pour Modifs");
  zone->SetEnabled(false);
  auto* toute = article(this, zone, "Slectiondetoutelimage2", "Sélection de toute l'image");
  toute->SetEnabled(false);
  toute->OnClick = [this](TObject* s) { Slectionneztoutelimage1Click(s); };

  // "Actions": erase all, the scanned picture's receptions, printing.
  EffacementdetoutelImage1 = trouve<TMenuItem>(this, "EffacementdetoutelImage1");
  EffacementdetoutelImage1->OnClick = [this](TObject* s) { EffacementdetoutelImage1Click(s); };
  // The field serves beyond the click: Fentredecadrage1Click reads the caption of this item's
  // parent for the repeated command, so the item must stay inside a titled sub-menu.
  ParrceptionduPressePapier1 = trouve<TMenuItem>(this, "ParrceptionduPressePapier1");
  ParrceptionduPressePapier1->OnClick = [this](TObject* s) { Fentredecadrage1Click(s); };
  Parouverturedunfichier1 = trouve<TMenuItem>(this, "Parouverturedunfichier1");
  Parouverturedunfichier1->OnClick = [this](TObject* s) { Parouverturedunfichier1Click(s); };
  Impression1 = trouve<TMenuItem>(this, "Impression1");
  Impression1->OnClick = [this](TObject* s) { Impression1Click(s); };
  // The three proportion items and their handlers carry different numbers in their names; the
  // binding alone tells which handler runs.
  Proportion751 = trouve<TMenuItem>(this, "Proportion751");
  Proportion751->OnClick = [this](TObject* s) { Proportion11Click(s); };
  Proportion1001 = trouve<TMenuItem>(this, "Proportion1001");
  Proportion1001->OnClick = [this](TObject* s) { Proportion1501Click(s); };
  Proportion1502 = trouve<TMenuItem>(this, "Proportion1502");
  Proportion1502->OnClick = [this](TObject* s) { Proportion21Click(s); };
  AffichageduNom1 = trouve<TMenuItem>(this, "AffichageduNom1");
  AffichageduNom1->OnClick = [this](TObject* s) { AffichageduNom1Click(s); };
  // A second opening dialog with a fixed filter, bitmaps only. Keeping it apart means that the
  // filter set on OpenPictureDialog1 at each opening does not change this one.
  OpenPictureDialog2 = composant<TOpenPictureDialog>(this, "OpenPictureDialog2");
  OpenPictureDialog2->SetFilter("Bitmaps (*.bmp)|*.bmp");
}

}  // namespace ostrel
