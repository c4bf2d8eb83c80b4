// Form resource of the mail page: the message fields, the files to send, the
// workbook and workstation pages, and the hidden connection, history, import
// and backup panels.
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/DriveComboBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "family/Ressource.h"
#include "shell/TForm1.h"

namespace ostrel {

// Builds the mail page in code: message fields, attachments, files to send, workbook pages and
// four hidden panels, each control created on its parent at fixed pixel positions. Controls that
// other code reaches directly are kept in TForm1 members; the others are found again through their
// name string, so renaming one breaks its lookup without a compile error. A few buttons get their
// click handler on the spot. The calls at the end attach further handlers and must stay after the
// controls they look up.
void TForm1::cree_ressource_mail() {
  TWinControl* p = TabSheet2;

  // Message fields; their labels start at 28, room for the longest (Italian) before 144.
  etiquette(this, p, "Label15", 28, 16, "Société :");
  Edit9 = cree<TEdit>(this, p, "Edit9", 144, 12, 153, 21);
  etiquette(this, p, "Label14", 28, 44, "Expéditeur :");
  ComboBox11 = cree<TComboBox>(this, p, "ComboBox11", 144, 40, 153, 21);
  bouton(this, p, "SpeedButton71", 302, 39, 23, 22);
  // The question-mark labels beside the sender and recipient fields exist from the start but stay
  // hidden until other code shows them.
  etiquette(this, p, "Label18", 336, 44, "?")->SetVisible(false);
  etiquette(this, p, "Label13", 28, 72, "Mail destinataire :");
  ComboBox8 = cree<TComboBox>(this, p, "ComboBox8", 144, 68, 153, 21);
  bouton(this, p, "SpeedButton40", 302, 67, 23, 22);
  etiquette(this, p, "Label19", 336, 72, "?")->SetVisible(false);
  Label192 = etiquette(this, p, "Label192", 144, 92, "[0]");
  etiquette(this, p, "Label16", 28, 116, "Objet :");
  cree<TEdit>(this, p, "Edit10", 144, 112, 241, 21);
  etiquette(this, p, "Label17", 28, 142, "Message :");
  Memo4 = cree<TMemo>(this, p, "Memo4", 120, 158, 265, 83);
  Edit11 = cree<TEdit>(this, p, "Edit11", 305, 246, 80, 21);
  // Not open to typing: the program fills the date, and enregistre_envoi is declared as setting it
  // to today.
  Edit11->SetEnabled(false);
  etiquette(this, p, "Label205", 260, 250, "Date :");
  SpeedButton39 = bouton(this, p, "SpeedButton39", 305, 274, 80, 25, "Retrait");
  bouton(this, p, "SpeedButton8", 120, 274, 120, 25, "Nouveau message");

  // Weight and form of the attachments.
  etiquette(this, p, "Label59", 40, 310, "Pièces jointes :");
  etiquette(this, p, "Label119", 144, 310, "Aucune pièce jointe");
  etiquette(this, p, "Label20", 45, 330, "Poids :");
  etiquette(this, p, "Label23", 128, 330, "00");
  etiquette(this, p, "Label24", 147, 330, " (KB)");
  etiquette(this, p, "Label132", 200, 330, "(...)");
  cree<TRadioGroup>(this, p, "RadioGroup2", 48, 350, 330, 56)->SetCaption("Format");
  // RadioGroup2 is only a frame here: RadioButton1 and RadioButton2 are children of the tab, not
  // of the group, so their positions are tab coordinates. Windows radio buttons exclude each other
  // within one parent, so another radio button placed directly on the tab would join this pair.
  auto* separes = cree<TRadioButton>(this, p, "RadioButton1", 56, 366, 160, 17);
  separes->SetCaption("Tout type de fichier");
  // The page starts on separate files of any type, which is why SpeedButton58 and the quality list
  // below start disabled.
  separes->SetChecked(true);
  cree<TRadioButton>(this, p, "RadioButton2", 56, 384, 176, 17)
      ->SetCaption("Fichier ZIP (compressé)");
  bouton(this, p, "SpeedButton58", 236, 380, 23, 22)->SetEnabled(false);
  SpeedButton46 = bouton(this, p, "SpeedButton46", 264, 380, 23, 22, "@");
  SpeedButton46->SetHint("Ouvrir le dossier Expeditions");
  etiquette(this, p, "Label32", 130, 420, "Compression :");
  cree<TCheckBox>(this, p, "CheckBox7", 226, 418, 20, 17);
  auto* qualite = cree<TComboBox>(this, p, "ComboBox9", 250, 416, 96, 21);
  // The drop-down-list style forbids free text, so the choice can only be one of the items added
  // below. Quality falls by ten per index: index 0 is 100%, index 3 is 70% and index 7 is 30%. The
  // leading space is part of each item's text, which matters to code comparing it.
  qualite->SetStyle(csDropDownList);
  for (const char* q : {" JPG (100%)", " JPG (90%)", " JPG (80%)", " JPG (70%)", " JPG (60%)",
                        " JPG (50%)", " JPG (40%)", " JPG (30%)"})
    qualite->Items()->Add(q);
  qualite->SetEnabled(false);
  etiquette(this, p, "Label41", 350, 420, "(Moyenne)");
  // cache hands back the control it receives, which lets the panel lines further down keep the
  // pointer while hiding the panel in the same statement.
  cache(etiquette(this, p, "Label56", 300, 384, "Wait..."));
  cache(cree<TListBox>(this, p, "ListBox10", 0, 0, 10, 10));

  // Connection and sending state.
  bouton(this, p, "SpeedButton10", 40, 456, 110, 25, "CONNEXION");
  etiquette(this, p, "Label57", 216, 462, "Connexion :");
  etiquette(this, p, "Label12", 300, 462, "...");
  etiquette(this, p, "Label84", 380, 462, "");
  etiquette(this, p, "Label58", 40, 500, "Etat de l'envoi :");
  // These dots are the resting text of the sending state; SpeedButton15Click finds this label by
  // name and puts the same text back after stopping a mailing.
  etiquette(this, p, "Label55", 164, 500, "...");

  // Files to send.
  etiquette(this, p, "Label25", 464, 4, "Fichiers à expédier");
  cree<TCheckBox>(this, p, "CheckBox6", 600, 20, 130, 17)->SetCaption("Tout sélectionner");
  // Its position is also an anchor: the import panel opens 50 pixels to the right of its left
  // edge, and the backup panel ends level with its bottom. Moving or resizing the list moves those
  // panels as well.
  CheckListBox2 = cree<TCheckListBox>(this, p, "CheckListBox2", 456, 40, 273, 275);
  bouton(this, p, "SpeedButton13", 699, 318, 23, 22);
  bouton(this, p, "SpeedButton87", 669, 318, 23, 22);
  bouton(this, p, "SpeedButton11", 580, 318, 80, 22, "Retrait");
  etiquette(this, p, "Label43", 464, 346, "Fichier->");
  etiquette(this, p, "Label80", 512, 346, "...");
  etiquette(this, p, "Label46", 464, 364, "Nombre de fichiers :");
  etiquette(this, p, "Label54", 576, 364, "0");
  cree<TUpDown>(this, p, "UpDown1", 464, 384, 100, 17)->SetOrientation(udHorizontal);
  bouton(this, p, "SpeedButton12", 584, 380, 23, 22);
  // These two radio buttons have the group box as parent, so they form a set apart from the
  // attachment format pair. Their positions are relative to the box: 8, 18 lands at about 464, 428
  // on the tab.
  auto* genre = cree<TGroupBox>(this, p, "GroupBox2", 456, 410, 170, 60);
  genre->SetCaption("Type");
  cree<TRadioButton>(this, genre, "RadioButton6", 8, 18, 150, 17)->SetCaption("Image");
  cree<TRadioButton>(this, genre, "RadioButton7", 8, 38, 150, 17)->SetCaption("Documents...");
  bouton(this, p, "SpeedButton57", 640, 420, 80, 25, "Ajouter");
  etiquette(this, p, "Label131", 456, 480, "Aperçu :");
  cree<TImage>(this, p, "Image111", 528, 476, 120, 48);
  // The history list goes under its label, which is long in every language.
  etiquette(this, p, "Label129", 456, 530, "Historique :");
  ComboBox13 = cree<TComboBox>(this, p, "ComboBox13", 456, 546, 225, 21);
  bouton(this, p, "SpeedButton2101", 687, 545, 23, 22);
  // SpeedButton15Click looks this button up by name to enable it again once a mailing is stopped.
  bouton(this, p, "SpeedButton7", 464, 589, 80, 25, "Envoyer");
  bouton(this, p, "SpeedButton15", 556, 589, 23, 22)->SetEnabled(false);
  cache(cree<TProgressBar>(this, p, "ProgressBar3", 584, 597, 150, 16));
  bouton(this, p, "SpeedButton132", 750, 300, 23, 22)->SetEnabled(false);

  // Workbooks and workstation pages.
  PageControl7 = cree<TPageControl>(this, p, "PageControl7", 776, 0, 218, 649);
  TabSheet12 = feuille(this, PageControl7, "TabSheet12", "Les classeurs");
  etiquette(this, TabSheet12, "Label83", 44, 2, "Les collections");
  etiquette(this, TabSheet12, "Label62", 9, 20, "Année :");
  Label124 = etiquette(this, TabSheet12, "Label124", 60, 20, "");
  SpeedButton70 = bouton(this, TabSheet12, "SpeedButton70", 163, 17, 23, 22, "…");
  SpeedButton70->SetHint("Ouvrir le dossier");
  bouton(this, TabSheet12, "SpeedButton116", 140, 17, 23, 22);
  ListBox3 = cree<TListBox>(this, TabSheet12, "ListBox3", 4, 40, 185, 443);
  etiquette(this, TabSheet12, "Label50", 9, 490, "->");
  // With automatic sizing off, the label keeps its size when its caption changes, so a long text
  // is cut instead of spreading over its neighbours.
  etiquette(this, TabSheet12, "Label49", 29, 490, "Utilisateur")->SetAutoSize(false);
  etiquette(this, TabSheet12, "Label81", 9, 540, "Nombre :");
  Label82 = etiquette(this, TabSheet12, "Label82", 150, 540, "0");
  bouton(this, TabSheet12, "SpeedButton25", 114, 566, 23, 22)->OnClick = [this](TObject* s) {
    SpeedButton25Click(s);
  };
  SpeedButton14 = bouton(this, TabSheet12, "SpeedButton14", 144, 566, 33, 33);
  // Shares the handler of SpeedButton111, so a change to that handler also changes what this
  // button does.
  SpeedButton14->OnClick = [this](TObject* s) { SpeedButton111Click(s); };
  auto* poste = feuille(this, PageControl7, "TabSheet13", "Poste de travail");
  etiquette(this, poste, "Label203", 8, 4, "Poste");
  cree<TDriveComboBox>(this, poste, "DriveComboBox4", 4, 24, 192, 21);
  cree<TDirectoryListBox>(this, poste, "DirectoryListBox4", 4, 50, 192, 150);
  cree<TFileListBox>(this, poste, "FileListBox4", 4, 206, 192, 315);
  etiquette(this, poste, "Label225", 8, 596, "0");

  // Connection settings, shown by their menu command.
  auto* connexion = cache(cree<TPanel>(this, p, "Panel4", 220, 96, 289, 273));
  // A VCL panel takes its name as caption when it is named, so each floating panel clears the
  // caption; otherwise text such as "Panel4" would be painted in its middle.
  connexion->SetCaption("");
  etiquette(this, connexion, "Label44", 8, 12, "Fournisseur :");
  cree<TComboBox>(this, connexion, "ComboBox4", 100, 8, 180, 21)->SetText("Orange (port 587)");
  cree<TCheckBox>(this, connexion, "CheckBox5", 8, 38, 60, 17)->SetCaption("smtp :");
  etiquette(this, connexion, "Label26", 8, 60, "Serveur :");
  cache(cree<TEdit>(this, connexion, "Edit8", 100, 56, 180, 21));
  etiquette(this, connexion, "Label33", 8, 88, "Port :");
  auto* port = cree<TEdit>(this, connexion, "Edit22", 100, 84, 60, 21);
  // 587 is the standard mail submission port and matches the one named in the provider text above;
  // the two have to be changed together. The field is locked, so the user cannot type another port
  // while it stays disabled.
  port->SetText("587");
  port->SetEnabled(false);
  cree<TCheckBox>(this, connexion, "CheckBox12", 166, 86, 120, 17)->SetCaption("Authentification");
  // The box was created without keeping its pointer, so it is fetched back by name, which works as
  // soon as it has been created. Authentication starts ticked and locked.
  if (auto* a = trouve_si<TCheckBox>(this, "CheckBox12")) {
    a->SetChecked(true);
    a->SetEnabled(false);
  }
  cache(etiquette(this, connexion, "Label231", 282, 60, "?"));
  etiquette(this, connexion, "Label27", 8, 116, "Utilisateur :");
  Edit5 = cree<TEdit>(this, connexion, "Edit5", 100, 112, 180, 21);
  etiquette(this, connexion, "Label30", 8, 144, "Mot Passe :");
  Edit21 = cree<TEdit>(this, connexion, "Edit21", 100, 140, 180, 21);
  // Masks the display only: code reading the text of Edit21 gets the characters that were typed.
  Edit21->SetPasswordChar('*');
  CheckBox1 = cree<TCheckBox>(this, connexion, "CheckBox1", 100, 168, 120, 17);
  CheckBox1->SetCaption("Mémoriser");
  CheckBox1->SetEnabled(false);
  cache(etiquette(this, connexion, "Label230", 282, 116, "?"));
  etiquette(this, connexion, "Label61", 282, 144, "?");
  bouton(this, connexion, "SpeedButton6", 8, 200, 100, 25, "Connexion");
  bouton(this, connexion, "SpeedButton9", 116, 200, 100, 25, "Annuler");
  bouton(this, connexion, "SpeedButton1340", 250, 200, 23, 22)->OnClick = [this](TObject* s) {
    SpeedButton1340Click(s);
  };
  cache(etiquette(this, connexion, "Label60", 8, 240, "Wait"));

  // Sent-mail history.
  auto* historique = cache(cree<TPanel>(this, p, "Panel19", 636, 50, 641, 520));
  historique->SetCaption("");
  etiquette(this, historique, "Label175", 8, 8, "0");
  // Timer7Timer watches this list and enables SpeedButton1346 only while it holds at least one
  // item.
  cree<TListBox>(this, historique, "ListBox11", 8, 26, 300, 300);
  etiquette(this, historique, "Label176", 316, 26, "Nom : ");
  etiquette(this, historique, "Label180", 380, 26, "");
  etiquette(this, historique, "Label177", 316, 46, "Objet :");
  etiquette(this, historique, "Label181", 380, 46, "");
  etiquette(this, historique, "Label178", 316, 66, "Expédié le :");
  etiquette(this, historique, "Label182", 400, 66, "");
  cree<TListBox>(this, historique, "ListBox12", 316, 86, 300, 200);
  etiquette(this, historique, "Label179", 316, 290, "0");
  bouton(this, historique, "SpeedButton112", 8, 334, 100, 25, "Rappeler");
  bouton(this, historique, "SpeedButton113", 116, 334, 100, 25, "Sortie");
  // Gets its click handler from branche_panneaux_courrier, which finds it by this name; it hides
  // the whole history panel.
  bouton(this, historique, "SpeedButton1500", 612, 4, 23, 22, "X");
  bouton(this, historique, "SpeedButton133", 224, 334, 60, 25, "A/D");
  bouton(this, historique, "SpeedButton1346", 316, 334, 23, 22);
  // This button and SpeedButton134 follow the selection in FileListBox5, as refreshed by Timer7.
  // Enabling them by hand elsewhere would last only until the next tick; SpeedButton13456 is not
  // touched by the timer.
  bouton(this, historique, "SpeedButton1345", 344, 334, 23, 22);
  bouton(this, historique, "SpeedButton13456", 372, 334, 23, 22);
  bouton(this, historique, "SpeedButton134", 400, 334, 23, 22);
  cree<TDirectoryListBox>(this, historique, "DirectoryListBox5", 8, 370, 300, 118);
  cree<TFileListBox>(this, historique, "FileListBox5", 316, 370, 300, 118);

  // Recipient list import.
  auto* import = cache(cree<TPanel>(this, p, "Panel21", 506, 42, 257, 160));
  import->SetCaption("");
  // The three buttons end at 104 + 25 = 129, inside the 160 pixels given at creation. These bounds
  // are provisional, since the menu command reopens the panel at 278 by 355.
  etiquette(this, import, "Label183", 8, 8, "Liste Nom");
  etiquette(this, import, "Label184", 128, 8, "Liste Mail");
  bouton(this, import, "SpeedButton11101", 8, 40, 240, 25, "Importation");
  bouton(this, import, "SpeedButton119", 8, 72, 240, 25, "Modifier | Créer");
  bouton(this, import, "SpeedButton120", 8, 104, 240, 25, "Fin d'importation");

  // Recipient list backup.
  auto* sauvegarde = cache(cree<TPanel>(this, p, "Panel22", 456, 61, 273, 230));
  // Created at 273 by 230 and widened to 315 by 254 by its menu command; the lowest button ends at
  // 190 + 25 = 215, so it fits both sizes.
  sauvegarde->SetCaption("");
  etiquette(this, sauvegarde, "Label190", 4, 8, "Sauvegarde / Restauration");
  bouton(this, sauvegarde, "SpeedButton123", 249, 4, 23, 22, "X");
  bouton(this, sauvegarde, "SpeedButton118", 8, 32, 230, 25, "Sauvegarder les destinataires");
  bouton(this, sauvegarde, "SpeedButton21101", 8, 62, 230, 25, "Restaurer les destinataires");
  etiquette(this, sauvegarde, "Label187", 8, 96, "Dernière sauvegarde :");
  // Both date labels are kept in members and start empty, so nothing is shown until a backup or
  // restoration date is written to them.
  Label198 = etiquette(this, sauvegarde, "Label198", 150, 96, "");
  etiquette(this, sauvegarde, "Label188", 8, 116, "Dernière Restauration  :");
  Label199 = etiquette(this, sauvegarde, "Label199", 150, 116, "");
  bouton(this, sauvegarde, "SpeedButton22101", 8, 140, 23, 22);
  bouton(this, sauvegarde, "SpeedButton101", 36, 140, 23, 22);
  bouton(this, sauvegarde, "SpeedButton122", 8, 190, 120, 25, "Fin de tache");

  branche_courrier();
  // Recipient lists: handlers, the import's dialog and progress bar.
  cree_ressource_destinataires();
  cree_ressource_historique();
  // Comes after the panels and SpeedButton1500 have been created, because it looks them up by name
  // and ignores those it does not find: called earlier, it would leave them without dragging or a
  // close button, with no error. It also creates Timer7, so a second call would add another timer.
  branche_panneaux_courrier();
}

}  // namespace ostrel
