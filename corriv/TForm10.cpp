/*
 * Builds the mail tool's window in code, brings it to its starting state, then handles the
 * language menu and the help and site commands. construit_ressource creates the controls and
 * attaches their handlers. The constructor then fills them in a fixed order: program folder, year,
 * collections, address book, mail component, and last the file named on the command line.
 * textes_langue finds the controls by the names given at creation, so those strings tie the window
 * to the caption tables.
 */
#include "corriv/TForm10.h"

#include <algorithm>

#include "corriv/CommandeCorriv.h"
#include "corriv/Fournisseurs.h"
#include "corriv/TForm12.h"
#include "corriv/TextesCorriv.h"
#include "family/Messages.h"
#include "platform/win32/Clock.h"
#include "platform/win32/CommandLine.h"
#include "platform/win32/Files.h"
#include "platform/win32/Launch.h"
#include "family/Ressource.h"

namespace corriv {

using ostrel::article;
using ostrel::composant;
using ostrel::cree;
using ostrel::etiquette;
using ostrel::feuille;
using ostrel::trouve_si;

// The constructor does not assign this pointer, but the destructor may reset it to null, so code
// that uses it depends on the window still existing.
TForm10* Form10 = nullptr;

// Runs once, before any state is loaded. The handlers are lambdas holding `this`: they read the
// control pointers when the event comes, so they may name a control created further down, as long
// as no such event fires in between.
void TForm10::construit_ressource() {
  TFormResourceGuard building(this);
  SetName("Form10");
  SetClientSize(643, 660);
  SetPosition(poScreenCenter);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };

  // The quoted names are the keys that textes_langue looks up in the caption and hint tables. A
  // control renamed here but not there keeps the French text given below when the language
  // changes.
  MainMenu1 = composant<TMainMenu>(this, "MainMenu1");
  Enoie1 = article(this, MainMenu1->Items(), "Enoie1", "Les envois");
  Dernierenvoie1 = article(this, Enoie1, "Dernierenvoie1", "Rappel du dernier envoie");
  Dernierenvoie1->OnClick = [this](TObject* s) { Dernierenvoie1Click(s); };
  Listedetouslesvoies1 = article(this, Enoie1, "Listedetouslesvoies1", "Liste de tous les envois");
  Listedetouslesvoies1->SetEnabled(false);
  Espaceexpdition1 = article(this, Enoie1, "Espaceexpdition1", "Espace expédition");
  Espaceexpdition1->OnClick = [this](TObject*) { PageControl1->SetActivePage(TabSheet1); };
  Espacevisualisationetslection1 = article(this, Enoie1, "Espacevisualisationetslection1", "Espace visualisation et sélection");
  Espacevisualisationetslection1->OnClick = [this](TObject*) { PageControl1->SetActivePage(TabSheet2); };
  sortie = article(this, Enoie1, "sortie", "Sortie");
  // The menu entry leaves by the same handler as the exit buttons of both tabs, so all three
  // routes save the same things.
  sortie->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  Langue1 = article(this, MainMenu1->Items(), "Langue1", "Langue");
  Franais1 = article(this, Langue1, "Franais1", "Français");
  Franais1->OnClick = [this](TObject* s) { Franais1Click(s); };
  Anglais1 = article(this, Langue1, "Anglais1", "Anglais");
  Anglais1->OnClick = [this](TObject* s) { Anglais1Click(s); };
  Italien1 = article(this, Langue1, "Italien1", "Italien");
  Italien1->OnClick = [this](TObject* s) { Italien1Click(s); };
  Aide1 = article(this, MainMenu1->Items(), "Aide1", "Aide");
  SitedeVelmora1 = article(this, Aide1, "SitedeVelmora1", "Site de Velmora");
  SitedeVelmora1->OnClick = [this](TObject* s) { SitedeVelmora1Click(s); };
  AproposedeCorriv1 = article(this, Aide1, "AproposedeCorriv1", "Aide en ligne");
  AproposedeCorriv1->OnClick = [this](TObject* s) { AproposedeCorriv1Click(s); };
  SetMenu(MainMenu1);

  PageControl1 = cree<TPageControl>(this, this, "PageControl1", 0, 0, 643, 640);
  PageControl1->SetAlign(alClient);
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  TabSheet1 = feuille(this, PageControl1, "TabSheet1", " Espace expédition");
  TabSheet2 = feuille(this, PageControl1, "TabSheet2", " Espace visualisation et sélection");

  // The sending tab: server and connection.
  TWinControl* t1 = TabSheet1;
  Label10 = etiquette(this, t1, "Label10", 8, 12, "Fournisseur :", 80, 16);
  ComboBox1 = cree<TComboBox>(this, t1, "ComboBox1", 100, 8, 160, 24);
  ComboBox1->SetStyle(csDropDownList);
  // The entries follow the order of noms_fournisseurs, so index 0 is the provider whose server the
  // constructor puts in Edit1.
  for (const char* n : noms_fournisseurs) ComboBox1->Items()->Add(n);
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  CheckBox3 = cree<TCheckBox>(this, t1, "CheckBox3", 270, 10, 60, 20);
  CheckBox3->SetCaption("smtp");
  CheckBox3->OnClick = [this](TObject* s) { CheckBox3Click(s); };
  Edit8 = cree<TEdit>(this, t1, "Edit8", 335, 8, 290, 24);
  Edit8->SetEnabled(false);
  // Edit1 stays hidden and serves as storage: the constructor writes the first provider's server
  // address into it.
  Edit1 = cree<TEdit>(this, t1, "Edit1", 0, 0, 10, 10);
  Edit1->SetVisible(false);
  Label4 = etiquette(this, t1, "Label4", 8, 44, "Mot Passe :", 80, 16);
  Edit2 = cree<TEdit>(this, t1, "Edit2", 100, 40, 160, 24);
  Edit2->SetPasswordChar('*');
  CheckBox2 = cree<TCheckBox>(this, t1, "CheckBox2", 270, 42, 110, 20);
  CheckBox2->SetCaption("Mémoriser");
  CheckBox2->OnClick = [this](TObject* s) { CheckBox2Click(s); };
  SpeedButton1 = cree<TSpeedButton>(this, t1, "SpeedButton1", 390, 38, 120, 28);
  SpeedButton1->SetCaption("Connexion");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  Label2 = etiquette(this, t1, "Label2", 8, 76, "Etat de la connexion", 80, 16);
  Label2->SetWidth(150);
  Label8 = etiquette(this, t1, "Label8", 170, 76, "Déconnecté", 80, 16);
  Label8->SetWidth(450);
  ProgressBar1 = cree<TProgressBar>(this, t1, "ProgressBar1", 8, 98, 617, 14);
  ProgressBar1->SetStep(1);
  ProgressBar1->SetEnabled(false);

  // Format and send list.
  RadioGroup2 = cree<TGroupBox>(this, t1, "RadioGroup2", 8, 120, 300, 70);
  RadioGroup2->SetCaption("Format des fichiers à expédier");
  RadioButton1 = cree<TRadioButton>(this, RadioGroup2, "RadioButton1", 10, 20, 280, 20);
  RadioButton1->SetCaption("Tout type de fichier");
  // Checked before OnClick is attached, so the initial choice cannot run RadioButton1Click while
  // the rest of the window is still missing. RadioButton6 below follows the same order.
  RadioButton1->SetChecked(true);
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton2 = cree<TRadioButton>(this, RadioGroup2, "RadioButton2", 10, 44, 280, 20);
  RadioButton2->SetCaption("Fichier ZIP (compressé)");
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
  ProgressBar2 = cree<TProgressBar>(this, t1, "ProgressBar2", 320, 150, 305, 12);
  ProgressBar2->SetStep(1);
  ProgressBar2->SetVisible(false);
  // The size follows its number: "(KB)" moves with the number's length.
  Label18 = etiquette(this, t1, "Label18", 170, 196, "Taille fichier (s) :", 80, 16);
  Label18->SetWidth(125);
  Label14 = etiquette(this, t1, "Label14", 296, 196, "0000", 80, 16);
  Label14->SetWidth(28);
  Label16 = etiquette(this, t1, "Label16", 341, 196, "(KB)", 80, 16);
  Label16->SetWidth(40);
  Label1 = etiquette(this, t1, "Label1", 8, 196, "Fichier (s) à envoyer", 80, 16);
  Label1->SetWidth(160);
  ListBox1 = cree<TListBox>(this, t1, "ListBox1", 8, 214, 617, 70);
  ListBox1->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { ListBox1KeyDown(s, k, sh); };

  // The message.
  Label11 = etiquette(this, t1, "Label11", 8, 296, "Destinataire :", 80, 16);
  Edit6 = cree<TEdit>(this, t1, "Edit6", 110, 292, 330, 24);
  // A change of recipient clears the mark beside it. Label13 is created on the next line, so Edit6
  // must not be given text before that; the same holds for Edit4, Edit5 and Edit7 with their own
  // labels.
  Edit6->OnChange = [this](TObject*) { Label13->SetCaption(""); };
  Label13 = etiquette(this, t1, "Label13", 446, 296, "?", 80, 16);
  Label13->SetWidth(180);
  Label13->Font()->SetColor(clRed);
  Label13->SetVisible(false);
  Label6 = etiquette(this, t1, "Label6", 8, 326, "Expéditeur :", 80, 16);
  Edit4 = cree<TEdit>(this, t1, "Edit4", 110, 322, 330, 24);
  Edit4->OnChange = [this](TObject*) { Label3->SetCaption(""); };
  Label3 = etiquette(this, t1, "Label3", 446, 326, "?", 80, 16);
  Label3->SetWidth(180);
  Label3->Font()->SetColor(clRed);
  Label3->SetVisible(false);
  Label7 = etiquette(this, t1, "Label7", 8, 356, "Nom :", 80, 16);
  Edit5 = cree<TEdit>(this, t1, "Edit5", 110, 352, 330, 24);
  Edit5->OnChange = [this](TObject*) { Label15->SetCaption(""); };
  Label15 = etiquette(this, t1, "Label15", 446, 356, "", 80, 16);
  Label15->SetVisible(false);
  Label9 = etiquette(this, t1, "Label9", 8, 386, "Objet :", 80, 16);
  Edit7 = cree<TEdit>(this, t1, "Edit7", 110, 382, 330, 24);
  Edit7->OnChange = [this](TObject*) { Label17->SetCaption(""); };
  Label17 = etiquette(this, t1, "Label17", 446, 386, "", 80, 16);
  Label17->SetVisible(false);
  Label5 = etiquette(this, t1, "Label5", 450, 386, "Date :", 80, 16);
  Label5->SetLeft(450);
  Edit3 = cree<TEdit>(this, t1, "Edit3", 510, 382, 115, 24);
  Edit3->SetEnabled(false);
  Label12 = etiquette(this, t1, "Label12", 8, 414, "Message :", 80, 16);
  Memo4 = cree<TMemo>(this, t1, "Memo4", 8, 432, 617, 120);
  SpeedButton2 = cree<TSpeedButton>(this, t1, "SpeedButton2", 8, 562, 110, 30);
  SpeedButton2->SetCaption("Envoyer");
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3 = cree<TSpeedButton>(this, t1, "SpeedButton3", 126, 562, 110, 30);
  SpeedButton3->SetCaption("Nouveau");
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton25 = cree<TSpeedButton>(this, t1, "SpeedButton25", 400, 562, 40, 30);
  SpeedButton25->SetCaption("?");
  SpeedButton25->OnClick = [this](TObject* s) { SpeedButton25Click(s); };
  SpeedButton4 = cree<TSpeedButton>(this, t1, "SpeedButton4", 515, 562, 110, 30);
  SpeedButton4->SetCaption("Sortie");
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  Label26 = etiquette(this, t1, "Label26", 250, 570, "V 1.4", 80, 16);
  Label20 = etiquette(this, t1, "Label20", 0, 0, "", 80, 16);
  Label20->SetVisible(false);

  // The viewing tab.
  TWinControl* t2 = TabSheet2;
  ScrollBox1 = cree<TScrollBox>(this, t2, "ScrollBox1", 8, 8, 285, 509);
  Image1 = cree<TImage>(this, ScrollBox1, "Image1", 0, 0, 265, 489);
  Image1->SetStretch(true);
  ListBox3 = cree<TListBox>(this, t2, "ListBox3", 305, 8, 320, 200);
  ListBox3->OnClick = [this](TObject* s) { ListBox3Click(s); };
  ListBox3->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { ListBox1KeyDown(s, k, sh); };
  UpDown1 = cree<TUpDown>(this, t2, "UpDown1", 575, 214, 50, 24);
  UpDown1->SetOrientation(udHorizontal);
  UpDown1->SetMin(0);
  UpDown1->SetMax(100);
  UpDown1->SetWrap(false);
  UpDown1->OnClick = [this](TObject* s, TUDBtnType b) { UpDown1Click(s, b); };
  Label23 = etiquette(this, t2, "Label23", 305, 218, "Nombre de fichier :", 80, 16);
  Label23->SetWidth(140);
  Label24 = etiquette(this, t2, "Label24", 448, 218, "0", 80, 16);
  Label24->SetWidth(40);
  Label25 = etiquette(this, t2, "Label25", 305, 244, "...", 80, 16);
  Label25->SetWidth(320);
  GroupBox2 = cree<TGroupBox>(this, t2, "GroupBox2", 305, 266, 150, 70);
  GroupBox2->SetCaption("Dessin");
  RadioButton6 = cree<TRadioButton>(this, GroupBox2, "RadioButton6", 10, 20, 120, 20);
  RadioButton6->SetCaption("Oui");
  RadioButton6->SetChecked(true);
  RadioButton6->OnClick = [this](TObject* s) { RadioButton6Click(s); };
  RadioButton7 = cree<TRadioButton>(this, GroupBox2, "RadioButton7", 10, 44, 120, 20);
  RadioButton7->SetCaption("Non");
  RadioButton7->OnClick = [this](TObject* s) { RadioButton7Click(s); };
  GroupBox1 = cree<TGroupBox>(this, t2, "GroupBox1", 465, 266, 160, 94);
  GroupBox1->SetCaption("Type");
  RadioButton3 = cree<TRadioButton>(this, GroupBox1, "RadioButton3", 10, 20, 140, 20);
  RadioButton3->SetCaption("Vêtement");
  RadioButton3->SetChecked(true);
  RadioButton4 = cree<TRadioButton>(this, GroupBox1, "RadioButton4", 10, 44, 140, 20);
  RadioButton4->SetCaption("Habillage");
  RadioButton5 = cree<TRadioButton>(this, GroupBox1, "RadioButton5", 10, 68, 140, 20);
  RadioButton5->SetCaption("Autre");
  Label33 = etiquette(this, t2, "Label33", 305, 374, "Année ->", 80, 16);
  ComboBox3 = cree<TComboBox>(this, t2, "ComboBox3", 390, 370, 100, 24);
  ComboBox3->SetStyle(csDropDownList);
  ComboBox3->OnChange = [this](TObject* s) { ComboBox3Change(s); };
  Label72 = etiquette(this, t2, "Label72", 305, 404, "Collection :", 80, 16);
  ComboBox5 = cree<TComboBox>(this, t2, "ComboBox5", 390, 400, 235, 24);
  ComboBox5->SetStyle(csDropDownList);
  Label19 = etiquette(this, t2, "Label19", 305, 434, "", 80, 16);
  Label19->SetWidth(320);
  SpeedButton5 = cree<TSpeedButton>(this, t2, "SpeedButton5", 305, 460, 100, 30);
  SpeedButton5->SetCaption("Ajouter");
  SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
  SpeedButton8 = cree<TSpeedButton>(this, t2, "SpeedButton8", 415, 460, 100, 30);
  SpeedButton8->SetCaption("Retrait");
  SpeedButton8->SetEnabled(false);
  SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
  SpeedButton48 = cree<TSpeedButton>(this, t2, "SpeedButton48", 525, 460, 100, 30);
  SpeedButton48->SetCaption("Zoom");
  SpeedButton48->OnClick = [this](TObject* s) { SpeedButton48Click(s); };
  SpeedButton6 = cree<TSpeedButton>(this, t2, "SpeedButton6", 525, 560, 100, 30);
  SpeedButton6->SetCaption("Sortie");
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton4Click(s); };

  OpenPictureDialog1 = composant<TOpenPictureDialog>(this, "OpenPictureDialog1");
  OpenDialog1 = composant<TOpenDialog>(this, "OpenDialog1");
  Timer1 = composant<TTimer>(this, "Timer1");
  Timer1->SetInterval(800);
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  Timer2 = composant<TTimer>(this, "Timer2");
  Timer2->SetInterval(1000);
  Timer2->OnTimer = [this](TObject* s) { Timer2Timer(s); };
  // The upper bound is at least 2005, so a clock set earlier still gives one entry. In 2024 the
  // loop adds 2005 to 2024, 20 entries, and the constructor selects index 19. With a clock at 2003
  // the constructor finds no match and keeps -1, which leaves the box without a selection.
  for (int a = 2005; a <= std::max(win32::Now().year, 2005); ++a) ComboBox3->Items()->Add(std::to_string(a));
  PageControl1->SetActivePage(TabSheet1);
}

// The mail component exists before the body runs, and its unique_ptr frees it with the window. The
// numbered steps are not interchangeable, since later ones read what earlier ones set.
TForm10::TForm10(TComponent* Owner) : TForm(Owner), NMSMTP1(std::make_unique<TNMSMTP>()) {
  construit_ressource();
  // 1. French texts.
  ostrel::langue_interface = 0;
  textes_langue(0);
  // 2. The program folder is the folder current at start.
  dossier_installation = win32::GetCurrentDir();
  // 3. The year list runs to the calendar year, which it selects.
  const win32::LocalTime maintenant = win32::Now();
  annee_courante = std::to_string(maintenant.year);
  index_annee_en_cours = -1;
  for (int i = 0; i < ComboBox3->Items()->Count(); ++i)
    if (ComboBox3->Items()->Strings(i).substr(0, 4) == annee_courante) index_annee_en_cours = i;
  ComboBox3->SetItemIndex(index_annee_en_cours);
  // 4, 5. The collections of the year.
  remplit_collections();
  // 6.
  poids_total_ko = 0;
  poids_fichiers_ko.clear();
  liste_modifiee = 0;
  // Stops the 800 ms timer, so Timer1Timer does not run until something enables it again.
  Timer1->SetEnabled(false);
  // 7. The address book.
  carnet.lit(chemin_programme("clients.inf"));
  Edit4->SetText(carnet.expediteur);
  if (carnet.memorise == 1) {
    // The field is filled before the box is ticked. Ticking can raise CheckBox2Click, which copies
    // the field into carnet, and an empty field would then wipe the remembered password there.
    Edit2->SetText(carnet.mot_de_passe);
    CheckBox2->SetChecked(true);
  }
  // 8.
  Edit3->SetText(std::to_string(maintenant.day) + "/" + std::to_string(maintenant.month) + "/" +
                 std::to_string(maintenant.year));
  // 9, 10.
  fait_suffixe_zip();
  // No recipient is known yet, so the package name starts as the bare suffix.
  nom_zip_envoi = suffixe_zip;
  Edit1->SetText(serveur_fournisseur(0));
  // Shows the provider whose server was just put in Edit1, so the box and the hidden field start
  // in agreement.
  ComboBox1->SetText(noms_fournisseurs[0]);
  memoire_etat = ostrel::choisit(textes::deconnecte_etat, 0);
  // 25 is the standard SMTP port.
  NMSMTP1->Port = 25;
  NMSMTP1->OnConnect = [this](TObject* s) { NMSMTP1Connect(s); };
  NMSMTP1->OnSendStart = [this](TObject* s) { NMSMTP1SendStart(s); };
  NMSMTP1->OnSuccess = [this](TObject* s) { NMSMTP1Success(s); };
  NMSMTP1->OnFailure = [this](TObject* s) { NMSMTP1Failure(s); };
  NMSMTP1->OnEncodeStart = [this](TObject* s, const std::string& f) { NMSMTP1EncodeStart(s, f); };
  NMSMTP1->OnEncodeEnd = [this](TObject* s, const std::string& f) { NMSMTP1EncodeEnd(s, f); };
  NMSMTP1->OnAttachmentNotFound = [this](TObject* s, const std::string& f) { NMSMTP1AttachmentNotFound(s, f); };
  NMSMTP1->OnRecipientNotFound = [this](TObject* s, const std::string& a) { NMSMTP1RecipientNotFound(s, a); };
  NMSMTP1->OnAuthenticationFailed = [this](TObject* s, bool& h) { NMSMTP1AuthenticationFailed(s, h); };
  NMSMTP1->OnHeaderIncomplete = [this](TObject* s, bool& h, int t) { NMSMTP1HeaderIncomplete(s, h, t); };
  // 11. The file of the command line.
  const auto arguments = win32::ProgramArguments();
  // Without an argument nothing is added to the list. With several, the first alone is used.
  if (!arguments.empty()) {
    const ResolutionCorriv r = resout_commande(arguments[0], dossier_installation, maintenant.year);
    switch (r.genre) {
      case ArgumentCorriv::Fichier:
        fichier_a_envoyer = r.chemin;
        charge_fichier_commande();
        // Called directly with the window as sender, since no click took place. The suffix made in
        // step 9 is ready by then, and the file is already in the list.
        RadioButton2Click(this);
        break;
      // This refusal and the two below show a message with the path and add nothing. The
      // constructor then carries on, so the window still opens and can be used.
      case ArgumentCorriv::NonReconnu:
        ostrel::message_langue(std::string(ostrel::choisit(textes::argument_inconnu, ostrel::langue_interface)) + r.chemin,
                               textes::titre_corriv, MB_OK | MB_ICONWARNING);
        break;
      case ArgumentCorriv::NomRefuse:
        ostrel::message_langue(std::string(ostrel::choisit(textes::argument_refuse, ostrel::langue_interface)) + r.chemin,
                               textes::titre_corriv, MB_OK | MB_ICONWARNING);
        break;
      case ArgumentCorriv::TropLong:
        ostrel::message_langue(std::string(ostrel::choisit(textes::chemin_trop_long, ostrel::langue_interface)) + r.chemin,
                               textes::titre_corriv, MB_OK | MB_ICONWARNING);
        break;
    }
  }
  // 12.
  ListBox1->SetScrollWidth(480);
  ListBox3->SetScrollWidth(480);
}

// Clears the global only when it points to this window, so destroying another instance leaves it
// intact.
TForm10::~TForm10() {
  if (Form10 == this) Form10 = nullptr;
}

// Takes the clock once, so all the parts belong to the same moment. The numbers are not padded: 5
// March 2024 at 09:07 gives "_5_3_2024_9_7.zip". The minute is the finest part, so two calls
// within the same minute give the same suffix.
void TForm10::fait_suffixe_zip() {
  const win32::LocalTime t = win32::Now();
  suffixe_zip = "_" + std::to_string(t.day) + "_" + std::to_string(t.month) + "_" + std::to_string(t.year) + "_" +
                std::to_string(t.hour) + "_" + std::to_string(t.minute) + ".zip";
}

// Expects fichier_a_envoyer to be set already. The "..." is written after ajoute_fichier, so it
// replaces whatever size the addition may have put in Label14.
void TForm10::charge_fichier_commande() {
  Label20->SetCaption(fichier_a_envoyer);
  ajoute_fichier(fichier_a_envoyer);
  Label14->SetCaption("...");
}

// Translates the window by walking the two tables, so it can be called again whenever the language
// changes, but not before construit_ressource has created the controls. It changes what is shown
// and nothing else: the callers set langue_interface, which messages and help read.
void TForm10::textes_langue(int langue) {
  for (int i = 0; i < nombre_captions_corriv; ++i) {
    const TexteControle& t = captions_corriv[i];
    const char* texte = ostrel::choisit(t.texte, langue);
    // The window is the owner of the components and not one of them, so its title is set directly
    // instead of through the search by name.
    if (std::string(t.nom) == "Form10") {
      SetCaption(texte);
      continue;
    }
    // In the VCL a menu item is a component but not a control, hence the two casts. When the name
    // matches nothing, c is null, both casts give null and the entry is skipped.
    auto* c = trouve_si<TComponent>(this, t.nom);
    if (auto* m = dynamic_cast<TMenuItem*>(c)) m->SetCaption(texte);
    else if (auto* k = dynamic_cast<TControl*>(c)) k->SetCaption(texte);
  }
  for (int i = 0; i < nombre_hints_corriv; ++i) {
    if (auto* k = trouve_si<TControl>(this, hints_corriv[i].nom)) {
      k->SetHint(ostrel::choisit(hints_corriv[i].texte, langue));
      k->SetShowHint(true);
    }
  }
  Label19->SetCaption(ostrel::choisit(texte_label19, langue));
  // The count sits right after a label whose length depends on the language, so it moves with it.
  // A language outside 0 to 2 takes the French position: 1 reads gauche_label24[1], while 3 or -1
  // reads gauche_label24[0].
  Label24->SetLeft(gauche_label24[langue < 0 || langue > 2 ? 0 : langue]);
}

// The three language handlers change the visible texts, then record the index (0 French, 1
// English, 2 Italian) for the messages and help windows that come later.
void TForm10::Franais1Click(TObject*) {
  textes_langue(0);
  ostrel::langue_interface = 0;
}
void TForm10::Anglais1Click(TObject*) {
  textes_langue(1);
  ostrel::langue_interface = 1;
}
void TForm10::Italien1Click(TObject*) {
  textes_langue(2);
  ostrel::langue_interface = 2;
}

void TForm10::SitedeVelmora1Click(TObject*) { win32::ShellExecute("open", adresse_site_corriv(), "", "", 1); }

// The help window receives its language and subject at creation. ShowModal returns once it is
// closed, and the delete frees it then; without it each opening would stay allocated until its
// owner, Application, is destroyed.
void TForm10::AproposedeCorriv1Click(TObject*) {
  auto* aide = new TForm12(Application, ostrel::langue_interface, sujet_aide);
  aide->ShowModal();
  delete aide;
}

// Sets the subject before the call, because AproposedeCorriv1Click passes sujet_aide on to
// TForm12.
void TForm10::SpeedButton25Click(TObject* s) {
  sujet_aide = 6;
  AproposedeCorriv1Click(s);
}

}  // namespace corriv
