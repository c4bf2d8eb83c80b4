/*
 * Gathers the dialog's controls and event handlers around one EtatPellago that the form refers to
 * instead of copying, so a setting changed through it is seen by whoever owns that state.
 */
#pragma once
// The parameters dialog: the video player the import tab uses, the two player
// programs, their download pages, and the attachment volume (shown only).
#include "platform/vcl/Vcl.h"
#include "pellago/Etat.h"

namespace lib_pellago {

class TForm2 : public TForm {
 public:
  TForm2(TComponent* Owner, EtatPellago& e);
  // Bound once in the constructor and impossible to rebind, so the EtatPellago passed in has to
  // outlive the form.
  EtatPellago& etat;

  // Controls start out null and must be created before any handler or method touches them.
  TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
         *Label6 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
         *Label12 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TGroupBox* RadioGroup1 = nullptr;
  TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
  TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
               *SpeedButton4 = nullptr, *SpeedButton5 = nullptr;
  TTimer* Timer1 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;

  void RadioButton1Click(TObject* Sender);
  void RadioButton2Click(TObject* Sender);
  void RadioButton3Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void ComboBox1Change(TObject* Sender);

 private:
  // The non-const reference lets the method change the caller's path; the bool is a separate
  // result.
  bool cherche_programme(std::string& chemin);
  void avertissement_volume();
};

}  // namespace lib_pellago
