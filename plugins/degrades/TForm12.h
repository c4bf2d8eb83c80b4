#pragma once
// The colour gradient chart: one of 16 base colours, its gradient drawn in a
// swatch, the colour's code handed back at the start of donnees.inf.
#include <cstdint>

#include "platform/vcl/Vcl.h"

namespace degrades {

class TForm12 : public TForm {
 public:
  explicit TForm12(TComponent* Owner);

  TPageControl* PageControl1 = nullptr;
  TTabSheet* Simple = nullptr;
  TImage* Image3 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TImage* Image7 = nullptr;
  TSpeedButton* SpeedButton2 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;
  // The 16-colour grid, one row, index 0 at the left: picked with the left button.
  TImage* CColorGrid1 = nullptr;
  TProgressBar* ProgressBar1 = nullptr;

  void CColorGrid1Change(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);

  // The grid's foreground index (the colour picked), -1 before any.
  int ForegroundIndex() const { return premier_plan_; }
  void SetForegroundIndex(int index);

 private:
  void CColorGrid1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void dessine_grille();
  void ligne(int rang, int r, int g, int b);
  int premier_plan_ = -1;
};

// The 16 base colours of the grid, by index.
TColor couleur_de_base(int index);

}  // namespace degrades
