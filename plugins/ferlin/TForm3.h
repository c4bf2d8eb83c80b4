#pragma once
// The mannequin bank: the model a drawing is made on, from the Classique and
// Modern sets of the picture libraries or the designer's own pictures in
// Mannequins. OK saves it as Man.bmp and its number at the start of
// donnees.inf (284 bytes).
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"
#include "platform/win32/Library.h"

namespace ferlin {

class TForm3 : public TForm {
 public:
  explicit TForm3(TComponent* Owner);
  ~TForm3() override;

  TImage* Image1 = nullptr;
  TComboBox* ComboBox1 = nullptr;  // the bank
  TComboBox* ComboBox3 = nullptr;  // the Personnel bank's type filter
  TUpDown* UpDown1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;  // the model's name
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;  // the number of models
  TLabel* Label5 = nullptr;
  TGroupBox* GroupBox1 = nullptr;  // "Type"
  TRadioButton* RadioButton5 = nullptr;  // Vide
  TRadioButton* RadioButton6 = nullptr;  // Plein
  TRadioButton* RadioButton3 = nullptr;  // Normal
  TRadioButton* RadioButton4 = nullptr;  // Inverse
  TGroupBox* GroupBox2 = nullptr;  // "format"
  TRadioButton* RadioButton1 = nullptr;  // A4
  TRadioButton* RadioButton2 = nullptr;  // Ecran
  TRadioButton* RadioButton7 = nullptr;  // A3
  TComboBox* ComboBox2 = nullptr;
  TSpeedButton* SpeedButton2 = nullptr;  // OK
  TSpeedButton* SpeedButton1 = nullptr;  // Annul
  TListBox* ListBox1 = nullptr;          // hidden: the Personnel names offered

  void SpeedButton2Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void ComboBox3Change(TObject* Sender);
  void UpDown1Click(TObject* Sender, TUDBtnType Button);
  void RadioButton5Click(TObject* Sender);
  void RadioButton6Click(TObject* Sender);
  void RadioButton3Click(TObject* Sender);
  void RadioButton1Click(TObject* Sender) {}
  void RadioButton2Click(TObject* Sender) {}
  void RadioButton4Click(TObject* Sender) {}

  bool BibliothequeChargee() const { return bibliotheque_ != nullptr; }

 private:
  void construit();
  void applique_langue();
  void charge(const char* nom);
  void libere();
  void montre_numero();
  bool montre_personnel(const std::string& nom);
  int montre_lisible(std::size_t i);
  void liste_personnel();
  void filtre(int entree);
  void FormClose(TObject* Sender, TCloseAction& Action);
  win32::HMODULE bibliotheque_ = nullptr;
  bool fini_ = false;
};

}  // namespace ferlin
