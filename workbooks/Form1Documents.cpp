// Videos played in the chosen player and documents opened with the program of
// their type. Programs get the file as one argument of their own, so names
// holding blanks or ';' reach them whole.
#include <algorithm>
#include <string>
#include <vector>

#include "family/Motifs.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/win32/Launch.h"
#include "editor/EtatEditeur.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Messages.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/NomClasseur.h"
#include "workbooks/TextesClasseurs.h"
#include "workbooks/VidageFenetre.h"

namespace ostrel {

namespace tc = textes_classeurs;

namespace {

// Both helpers take a text shorter than n whole: fin("ai", 3) gives "ai", where a bare
// substr(s.size() - n) would wrap below zero and throw.
std::string fin(const std::string& s, std::size_t n) { return s.size() > n ? s.substr(s.size() - n) : s; }
std::string debut(const std::string& s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }

// The command being prepared: the program (slot 0 of the programs to start)
// and its arguments, one file each.
std::vector<std::string> arguments_commande;

// A program that cannot be started is said so: nothing opening looks like success.
bool lance(const std::vector<std::string>& arguments, const std::string& dossier) {
  // Takes the program from slot 0 and not from a parameter, so callers must fill
  // programmes_appeles[0] first. As with WinExec, a result above 31 means started.
  const int r = win32::WinExecArgs(programmes_appeles[0], arguments, dossier);
  if (r > 31) return true;
  // 31: a document the desktop would run, refused; the layer's notice said why.
  if (r != 31) message_langue(tc::programme_non_demarre, titre_message, MB_OK | MB_ICONINFORMATION);
  return false;
}

}  // namespace

// Plays the selected video. The choice of player decides whether the file is played from the
// workbook folder or from a copy that prepare_lecture_mov makes. Both ways fill
// programmes_appeles[0] and arguments_commande, which lance then uses.
void TForm1::ListBox1DblClick(TObject*) {
  win32::SetCurrentDir(dossier_installation);
  const int i = ListBox1->ItemIndex();
  if (i < 0 || i >= ListBox1->Items()->Count()) return;
  const std::string nom = ListBox1->Items()->Strings(i);
  // Worked out from the ListBox2 selection only when still empty; a folder already set is kept
  // even if that selection has moved.
  if (dossier_contenu.empty()) dossier_contenu = dossier_classeur(ListBox2->ItemIndex());
  const std::string chemin = dossier_contenu + "/" + nom;
  // Must be set before prepare_lecture_mov, which names its copy after it.
  video_ouverte = nom;
  const std::string essai = LowerCase(nom);
  // A setting outside 1 to 3 counts as 1: 0 or 7 both give the built-in viewer.
  const int choix = choix_lecteur_video >= 1 && choix_lecteur_video <= 3 ? choix_lecteur_video : 1;
  // Tested before Label36 is shown, so this exit has no label to hide.
  if (choix == 1 && (contient(essai, "mov") || contient(essai, "raw"))) {
    message_langue(tc::format_mov, titre_information, MB_OK | MB_ICONINFORMATION);
    return;
  }
  Label36->SetVisible(true);
  // Painted at once, since the handler does not return to the message loop before the launch.
  Label36->Repaint();
  arguments_commande.clear();
  if (choix == 1 && (contient(essai, "mpg") || contient(essai, "avi") || contient(essai, "wmv"))) {
    // The viewer finds the video in the workbook folder, made current for it.
    programmes_appeles[0] = dossier_installation + "/lecteur_video.exe";
    // A bare name, which resolves only because the workbook folder is made current before lance.
    arguments_commande = {nom};
  } else {
    Label34->SetCaption(nom);
    // The order of the test matters: with choice 1 nothing is copied, and prepare_lecture_mov runs
    // for choices 2 and 3 only.
    if (choix == 1 || !prepare_lecture_mov(chemin)) {
      // The viewer plays no other format: nothing is started.
      Label36->SetVisible(false);
      return;
    }
  }
  // Needed on both paths, as prepare_lecture_mov leaves the installation folder current.
  win32::SetCurrentDir(dossier_contenu);
  lance(arguments_commande, dossier_contenu);
  Label36->SetVisible(false);
}

// Copies the video into the provisional folder and prepares the command for the external player,
// without starting it. On false the user has already been told why, and the command must not be
// launched.
bool TForm1::prepare_lecture_mov(const std::string& chemin_video) {
  const std::string prov = dossier_prov();
  if (!prepare_dossier_vide(prov)) {
    message_langue(tc::dossier_provisoire_indisponible, titre_information, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  win32::SetCurrentDir(dossier_installation);
  const std::string cible = prov + "/" + video_ouverte;
  if (!win32::CopyFile(chemin_video, cible, false)) {
    message_langue(tc::echec_copie_video, titre_information_anglais, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  // Called for choices 2 and 3 only, so the other branch means 3.
  if (choix_lecteur_video == 2) {
    programmes_appeles[0] = chemin_quicktime;
    arguments_commande = {cible};
  } else {
    // With no path set, the VLC of the system.
    programmes_appeles[0] = chemin_vlc.empty() ? std::string("vlc") : chemin_vlc;
    // The option is an argument of its own, apart from the path; -f asks VLC for full screen.
    arguments_commande = {cible, "-f"};
  }
  return true;
}

// Despite its name it opens nothing: it puts the program for the file's type in
// programmes_appeles[0] and returns its slot, or tells the user and returns -1 with that entry
// left empty.
int TForm1::ouvre_document_programme(const std::string& nom) {
  programmes_appeles[0].clear();
  const std::string essai = LowerCase(nom);
  int slot = -1;
  if (fin(nom, 3) == "doc") {
    slot = 0;
  } else {
    const std::pair<const char*, int> regles[] = {{"txt", 1}, {"htm", 2}, {"pdf", 3}, {"ppt", 4},
                                                   {"xls", 5}, {"psd", 6}, {"zip", 7}, {"rar", 7}};
    // Read in order, the first match wins: a name matching both txt and zip takes slot 1.
    for (const auto& [motif, s] : regles)
      if (contient(essai, motif)) {
        slot = s;
        break;
      }
  }
  // Entries 10 and 11 of the table hold extensions, not programs; the programs for them are in
  // slots 8 and 9.
  if (slot < 0) {
    // The configured extensions keep their lower-cased form.
    programmes_par_type[10] = LowerCase(programmes_par_type[10]);
    programmes_par_type[11] = LowerCase(programmes_par_type[11]);
    const std::string& ext1 = programmes_par_type[10];
    const std::string& ext2 = programmes_par_type[11];
    // Three letters are compared first. A two-letter extension needs the last test: with "ai"
    // configured, "logo.ai" gives ".ai" against "ai" here, then "ai" against "ai" there, hence
    // slot 8.
    if (!ext1.empty() && fin(nom, 3) == debut(ext1, 3))
      slot = 8;
    else if (!ext2.empty() && fin(nom, 3) == debut(ext2, 3))
      slot = 9;
    else if (ext1.size() >= 2 && fin(nom, 2) == fin(ext1, 2))
      slot = 8;
  }
  // An entry of five characters or fewer counts as no program set, even when the type was
  // recognised.
  if (slot >= 0 && programmes_par_type[slot].size() > 5) {
    programmes_appeles[0] = programmes_par_type[slot];
    return slot;
  }
  message_langue(tc::aucun_programme, titre_message_espace_avant, MB_OK | MB_ICONINFORMATION);
  return -1;
}

// Opens the selected document with the program of its type. The program is chosen first, then the
// provisional folder is prepared, and most types are opened there as a copy, so what is saved in
// that copy does not reach the workbook's file.
void TForm1::ListBox7DblClick(TObject*) {
  win32::SetCurrentDir(dossier_installation);
  const int i = ListBox7->ItemIndex();
  if (i < 0 || i >= ListBox7->Items()->Count()) return;
  const std::string nom = ListBox7->Items()->Strings(i);
  if (dossier_contenu.empty()) dossier_contenu = dossier_classeur(ListBox2->ItemIndex());
  const std::string chemin = dossier_contenu + "/" + nom;
  // Each exit below ends with this, except the psd and ai one, which leaves Image1 as it was.
  const auto page_blanche = [this] {
    TBitmap blanc;
    blanc.SetSize(470, 581);
    Image1->Picture()->SetGraphic(&blanc);
  };
  const bool programme = ouvre_document_programme(nom) >= 0;
  const std::string prov = dossier_prov();
  if (!prepare_dossier_vide(prov)) {
    message_langue(tc::dossier_provisoire_indisponible, titre_information, MB_OK | MB_ICONINFORMATION);
    return page_blanche();
  }
  std::string copie = nom;
  // Only the copy is renamed: "plan de coupe.pdf" is opened as "plan_de_coupe.pdf", and the
  // workbook keeps its own name.
  std::replace(copie.begin(), copie.end(), ' ', '_');
  const std::string essai = LowerCase(nom);
  // A type without a program opens nothing: its copy would serve nobody.
  if (!programme || contient(essai, "msg")) return page_blanche();
  if (contient(essai, "psd") || contient(essai, "ai")) {
    // Opened where it lies, under its real name.
    win32::SetCurrentDir(dossier_contenu);
    lance({chemin}, dossier_contenu);
    return;
  }
  const std::string cible = prov + "/" + copie;
  if (win32::CopyFile(chemin, cible, false)) {
    win32::SetCurrentDir(dossier_contenu);
    lance({cible}, dossier_contenu);
  }
  page_blanche();
}

void TForm1::ListBox7Click(TObject*) {
  const int i = ListBox7->ItemIndex();
  if (i < 0 || i >= ListBox7->Items()->Count()) return;
  const std::string nom = ListBox7->Items()->Strings(i);
  Label134->SetCaption(nom);
  // A name of 25 characters stays on the left; from 26 it is aligned on the right.
  Label134->SetAlignment(longueur_caracteres(nom) > 25 ? taRightJustify : taLeftJustify);
}

void TForm1::ListBox1Click(TObject*) {}
void TForm1::TabSheet19Enter(TObject*) {}

void TForm1::ScrollBox4MouseWheel(TObject*, int WheelDelta) {
  if (PageControl15->ActivePage() != TabSheet21) return;
  auto* barre = ScrollBox4->VertScrollBar();
  // A positive delta, the wheel turned away from the user, moves up: from position 300, one notch
  // of 120 gives 180.
  barre->SetPosition(barre->Position() - WheelDelta);
}

void TForm1::ScrollBox5MouseWheel(TObject*, int WheelDelta) {
  auto* barre = ScrollBox5->VertScrollBar();
  barre->SetPosition(barre->Position() - WheelDelta);
}

// Numbers outside 200 to 299 leave the active page as it is.
void TForm1::onglet_selon_mannequin() {
  if (numero_mannequin_affiche >= 200 && numero_mannequin_affiche <= 299)
    PageControl15->SetActivePage(TabSheet19);
}

// This and Avecslectionmannequin1Click are mirror images: each sets both check marks, so exactly
// one stays checked, and TabSheet19 is reachable only in the second mode.
void TForm1::Standard1Click(TObject*) {
  Standard1->SetChecked(true);
  Avecslectionmannequin1->SetChecked(false);
  TabSheet19->SetTabVisible(false);
  TabSheet21->SetCaption(en_langue(tc::mode_standard));
}

void TForm1::Avecslectionmannequin1Click(TObject*) {
  Standard1->SetChecked(false);
  Avecslectionmannequin1->SetChecked(true);
  TabSheet19->SetTabVisible(true);
  TabSheet21->SetCaption(en_langue(tc::mode_mannequin));
}

}  // namespace ostrel
