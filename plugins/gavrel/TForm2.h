#pragma once
// The fabric bank: the BMP files of Tissu shown as swatches (their top-left
// 8 x 8 pixels repeated), a scan of one fabric a second, deletion, and the
// choice handed back at the start of donnees.inf (52 bytes).
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"

namespace gavrel {

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* Owner);

  TImage* Image1 = nullptr;
  TListBox* ListBox1 = nullptr;
  TUpDown* UpDown1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;  // number of fabric files
  TLabel* Label6 = nullptr;  // name shown
  TLabel* Label7 = nullptr;
  TLabel* Label8 = nullptr;  // position shown, counted from 1
  TLabel* Label9 = nullptr;  // name Supprimer-> would delete
  TComboBox* ComboBox1 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;  // Balayage
  TSpeedButton* SpeedButton9 = nullptr;  // Pause
  TSpeedButton* SpeedButton8 = nullptr;  // Reprise
  TSpeedButton* SpeedButton2 = nullptr;  // Supprimer->
  TSpeedButton* SpeedButton6 = nullptr;  // Sélection
  TSpeedButton* SpeedButton7 = nullptr;  // Annuler
  TTimer* Timer1 = nullptr;

  void SpeedButton1Click(TObject* Sender);
  void SpeedButton9Click(TObject* Sender);
  void SpeedButton8Click(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void ListBox1Click(TObject* Sender);
  void UpDown1Click(TObject* Sender, TUDBtnType Button);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);

  int PositionCourante() const;
  bool ArretBalayage() const;

 private:
  void construit();
  void applique_langue();
  void liste_tissus();
  void remplit_liste();
  void apercu(const std::string& nom);
  void montre_choix();
  void FormClose(TObject* Sender, TCloseAction& Action);
  bool fini_ = false;
};

}  // namespace gavrel
