#pragma once
// The framing window: a picture placed on a page, under a background page,
// handed back as temp.bmp. Two libraries carry it: cadrages (a fixed page of
// 470 x 650, moved with two spin edits) and Norvik (CADRAGE_NORVIK: a page as
// large as the window, as tall as the screen, moved with two track bars).
#include <string>

#include "platform/vcl/Vcl.h"

namespace cadrage {

class TForm5 : public TForm {
 public:
  explicit TForm5(TComponent* Owner);

  TImage* Image2 = nullptr;  // the page
  TPanel* Panel1 = nullptr;
  TTimer* Timer1 = nullptr;
  TImage* Image1 = nullptr;  // the background page
  TSpeedButton* SpeedButton1 = nullptr;  // OK
  TSpeedButton* SpeedButton2 = nullptr;  // Annul
  TSpeedButton* SpeedButton3 = nullptr;  // Retour
  TSpeedButton* SpeedButton4 = nullptr;  // Open
  TImage* Image3 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TOpenPictureDialog* OpenPictureDialog1 = nullptr;
#ifdef CADRAGE_NORVIK
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;  // the width of the picture read at opening
  TLabel* Label6 = nullptr;  // its height
  TLabel* Label7 = nullptr;
  TLabel* Label8 = nullptr;
  TScrollBar* TrackBar1 = nullptr;  // dx, 0 to the picture's width
  TScrollBar* TrackBar2 = nullptr;  // dy, 0 to the picture's height (0 at the top)
#else
  // A spin edit: its field and its arrows (the arrows hold the value).
  TEdit* CSpinEdit1 = nullptr;  // dy, -420 to 420
  TUpDown* CSpinEdit1Fleches = nullptr;
  TEdit* CSpinEdit2 = nullptr;  // dx, -450 to 450
  TUpDown* CSpinEdit2Fleches = nullptr;
#endif

  void Timer1Timer(TObject* Sender);
  void Image2MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image2MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image2MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
#ifdef CADRAGE_NORVIK
  void TrackBar1Change(TObject* Sender);
  void TrackBar2Change(TObject* Sender);
#else
  void CSpinEdit1Change(TObject* Sender);
  void CSpinEdit2Change(TObject* Sender);
#endif

  // The picture to frame, unscaled and unmoved.
  const TBitmap* Origine() const { return image_origine->Picture()->Bitmap(); }
  int LargeurPage() const { return largeur_page_; }
  int HauteurPage() const { return hauteur_page_; }

 private:
  void construit();
  void redessine(int dx, int dy);
  void peint_fond();
  TImage* image_origine = nullptr;
  int largeur_page_ = 470;
  int hauteur_page_ = 650;
};

// `b` cut at the right and bottom, or extended with white, to w x h.
void ajuste(TBitmap* b, int w, int h);

}  // namespace cadrage
