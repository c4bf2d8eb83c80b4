#pragma once
// The accessory bank: the BMP files of one category folder of accessoires,
// stepped through, deleted, and the choice handed back as a full 544-byte
// record of donnees.inf.
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"

namespace gavrel {

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* Owner);

  TImage* Image1 = nullptr;
  TComboBox* ComboBox1 = nullptr;  // the category
  TListBox* ListBox1 = nullptr;
  TUpDown* UpDown1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label8 = nullptr;  // position shown, counted from 1
  TLabel* Label3 = nullptr;
  TLabel* Label5 = nullptr;  // number of files
  TLabel* Label4 = nullptr;
  TLabel* Label6 = nullptr;  // the category shown
  TSpeedButton* SpeedButton1 = nullptr;  // delete
  TLabel* Label7 = nullptr;              // the selected name without its extension
  TSpeedButton* SpeedButton6 = nullptr;  // Sélection OK
  TSpeedButton* SpeedButton7 = nullptr;  // Annulation
  TLabel* Label10 = nullptr;
  TLabel* Label11 = nullptr;
  TComboBox* ComboBox2 = nullptr;

  void ComboBox1Change(TObject* Sender);
  void ListBox1Click(TObject* Sender);
  void UpDown1Click(TObject* Sender, TUDBtnType Button);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);

  // The folder listed last (a category folder, or accessoires itself).
  std::string DossierListe() const;

 private:
  void construit();
  void applique_langue();
  void liste_categorie(const std::string& categorie);
  void remplit_liste();
  void montre(int position);
  void montre_choix(bool depuis_fleches);
  void blanchit(int hauteur);
  void FormClose(TObject* Sender, TCloseAction& Action);
  bool fini_ = false;
};

}  // namespace gavrel
