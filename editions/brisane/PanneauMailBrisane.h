#pragma once
// The collection edition's mail panel: its own SMTP component NMSMTP1 with its
// sixteen provider presets, the connection, the send and the new message, the
// progress of a send and the component's ten events. One per main window,
// owned by it, made once the form resource is built.
#include <string>

#include "platform/net/NMSMTP.h"
#include "platform/vcl/Component.h"

class TTimer;

namespace ostrel {

class TForm1;

class PanneauMailBrisane : public TComponent {
 public:
  explicit PanneauMailBrisane(TForm1& fenetre);

  TNMSMTP NMSMTP1;
  TTimer* Timer5 = nullptr;  // the send's progress, 25 ms
  // The state text of the last connect or disconnect, shown again by the new message.
  std::string statut_connexion = "Déconnecté";
  // The server the connect buttons hand over: a preset's setting or the own
  // server; a name typed into the provider list keeps the last one.
  std::string hote;
  // A close asked during a send: the window goes once the send has stopped.
  bool fermeture_apres_envoi = false;

  void SpeedButton10Click(TObject* Sender);  // connect or disconnect from the tab
  void SpeedButton6Click(TObject* Sender);   // the same from Panel4
  void Paramtresdeconnexion1Click(TObject* Sender);
  void CheckBox5Click(TObject* Sender);
  void Edit5Change(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);  // send
  void SpeedButton8Click(TObject* Sender);  // new message
  void SpeedButton15Click(TObject* Sender);
  void Timer5Timer(TObject* Sender);
  void Timer1Timer(TObject* Sender);

  // The success shown: the status text, the bar full once then back at 0.
  void montre_succes();

  void NMSMTP1Connect(TObject* Sender);
  void NMSMTP1SendStart(TObject* Sender);
  void NMSMTP1Success(TObject* Sender);
  void NMSMTP1Failure(TObject* Sender);
  void NMSMTP1EncodeStart(TObject* Sender, const std::string& FileName);
  void NMSMTP1EncodeEnd(TObject* Sender, const std::string& FileName);
  void NMSMTP1RecipientNotFound(TObject* Sender, const std::string& Address);
  void NMSMTP1AttachmentNotFound(TObject* Sender, const std::string& FileName);
  void NMSMTP1AuthenticationFailed(TObject* Sender, bool& Handled);
  void NMSMTP1HeaderIncomplete(TObject* Sender, bool& Handled, int hiType);

 private:
  void connecte(bool depuis_panneau);
  void ouvre_panneau(bool depuis_panneau, int hauteur);
  void etat_connexion(const std::string& texte);
  // The progress of a send that stopped: Timer5 off, ProgressBar3 disabled at 0.
  void arrete_progression();
  // Whatever ended the send: its progress stopped, "Envoyer" back, the reset off.
  void fin_envoi();
  void envoie();

  TForm1& f;
};

// Builds the panel's additions on the main window and binds its handlers.
void applique_panneau_mail_brisane(TForm1& f);
// The window's panel; nullptr before it is applied.
PanneauMailBrisane* panneau_mail_brisane(TForm1& f);

}  // namespace ostrel
