/*
 * Adapts the main window to this edition in two passes. forme_brisane works on the freshly loaded
 * form, hiding controls and fixing sizes; applique_variantes_brisane later puts this edition's
 * handlers in place of those of the finished window. The handlers keep no state of their own: they
 * read the selection from the form's lists, delegate to TForm1's methods where the behaviour is
 * shared, and leave results in globals such as infos_archive and archive_modifiee. Packing a
 * collection runs from the selected ListBox5 row to a file list, then to the archive figures and
 * the packing itself.
 */
#include "editions/brisane/VariantesBrisane.h"

#include <cstring>
#include <string>
#include <vector>

#include "archive/EtatArchives.h"
#include "editions/brisane/TextesBrisane.h"
#include "family/Messages.h"
#include "family/Motifs.h"
#include "family/Ressource.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/DescriptionEdition.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

namespace tb = textes_brisane;

// The last three characters of a row, compared exactly, in this order; the last
// match wins. Icons of ImageList4; no row matches icon 4.
struct LigneIcone {
  // Compared with case, so both spellings need a row: "pdf" gives icon 11, while "PDF" has no row
  // and falls back to 4.
  const char* fin;
  int autres_fichiers;  // ListBox7
  int fichiers_mail;    // CheckListBox2
};
// The two columns differ for some endings: "mov" draws icon 4 among the other files but 1 in the
// mail list, and "htm" draws 14 and 4.
const LigneIcone icones[] = {
    {"mov", 4, 1},  {"MOV", 4, 1},  {"AVI", 4, 1},  {"avi", 4, 1},  {"doc", 2, 2},   {"xls", 5, 5},
    {"zip", 7, 7},  {"rar", 7, 7},  {"exe", 8, 8},  {"bmp", 9, 9},  {"jpg", 9, 9},   {"tif", 9, 9},
    {"gif", 9, 9},  {"BMP", 4, 9},  {"JPG", 4, 9},  {"rtf", 10, 10}, {"txt", 10, 10}, {"pdf", 11, 11},
    {"inf", 12, 12}, {"ppt", 13, 13}, {"psd", 9, 9}, {"htm", 14, 4}, {"php", 14, 4},  {"asp", 14, 4},
};

// A control that is not a TListBox, or an index outside the list, yields an empty text, for which
// icone_brisane answers 4.
std::string texte_de(TWinControl* c, int i) {
  auto* l = dynamic_cast<TListBox*>(c);
  return l && i >= 0 && i < l->Items()->Count() ? l->Items()->Strings(i) : std::string();
}

// The length is counted in bytes: 30 stays left aligned, 31 goes to the right.
void aligne(TLabel* l, const std::string& texte) {
  l->SetCaption(texte);
  l->SetAlignment(texte.size() > 30 ? taRightJustify : taLeftJustify);
}

template <class T>
T* trouve(TForm1& f, const char* nom) {
  // Gives nullptr when the form has no such component, so callers test the result before using it.
  return trouve_si<T>(&f, nom);
}

// A name absent from the form is skipped, so one list serves even if the resource lacks some of
// the controls.
void cache(TForm1& f, std::initializer_list<const char*> noms) {
  for (const char* n : noms)
    if (auto* c = trouve<TControl>(f, n)) c->SetVisible(false);
}

void Supprimerlacollection1Click(TForm1& f, TObject* s) {
  if (f.ListBox2->ItemIndex() >= 0) {
    f.SpeedButton5Click(s);
    return;
  }
  message_langue(tb::aucune_collection, tb::titre_message, MB_OK | MB_ICONINFORMATION);
}

void ListBox5Click(TForm1& f, TObject* s) {
  const int i = f.ListBox5->ItemIndex();
  if (i < 0) return;
  aligne(f.Label92, f.ListBox5->Items()->Strings(i));
  // The row number is carried over as it is, which is right only while both lists hold the
  // collections in the same order. The bound covers a ListBox3 that is shorter.
  if (i < f.ListBox3->Items()->Count()) {
    f.ListBox3->SetItemIndex(i);
    f.ListBox3Click(s);
  }
}

void UpDown4Click(TForm1& f) {
  const int n = f.ListBox5->Items()->Count();
  if (n == 0) return;
  // After a year change the list may hold fewer collections than the arrows' place.
  if (f.UpDown4->Position() >= n) f.UpDown4->SetPosition(0);
  // forme_brisane sets the minimum to 0 and the test above caps the top, so p lies between 0 and n
  // - 1. With 8 collections, a position of 12 has become 0.
  const int p = f.UpDown4->Position();
  f.ListBox5->SetItemIndex(p);
  aligne(f.Label92, f.ListBox5->Items()->Strings(p));
}

void SpeedButton124Click(TForm1& f) {
  const int i = f.ListBox6->ItemIndex();
  if (i < 0 || i >= f.ListBox6->Items()->Count()) return;
  // Where the open archive was unpacked, whatever year the list shows now.
  const std::string travail = etat_archives.dossier_travail_ouvert;
  const std::string nom = nom_nu(f.ListBox6->Items()->Strings(i));
  // An empty folder would turn the path into one at the root of the drive, and "." or ".." would
  // name the working folder or its parent instead of a file in it.
  if (travail.empty() || nom.empty() || nom == "." || nom == "..") return;
  const std::string chemin = travail + "/" + nom;
  // A file already gone from the disk is no obstacle: its row is still removed below.
  if (win32::FileExists(chemin)) win32::DeleteFile(chemin);
  f.ListBox6->Items()->Delete(i);
  const int n = f.ListBox6->Items()->Count();
  f.Label105->SetCaption(std::to_string(n));
  // The selection moves to the last row, so repeated clicks empty the list from its end. After a
  // deletion from five rows, n is 4 and row 3 is selected.
  if (n > 0) f.ListBox6->SetItemIndex(n - 1);
  archive_modifiee = 1;
}

void CheckListBox1DblClick(TForm1& f, TObject* s) {
  // No information line; the "-> Autre" page's first file in place of the content's first entry.
  if (f.ouvre_archive_double_cliquee(s) && f.FileListBox3->Items()->Count() > 0) f.FileListBox3->SetItemIndex(0);
}

// The files "Créer" packs: every file of the collection folder.
std::vector<FichierArchive> fichiers_collection(TForm1& f) {
  std::vector<FichierArchive> fichiers;
  const int i = f.ListBox5->ItemIndex();
  if (i < 0) return fichiers;
  std::string dossier = dossier_installation + "/Images/" + annee_courante;
  // Row 0 stands for the year's folder itself; any later row is a subfolder of it named after the
  // collection.
  if (i > 0) dossier += "/" + nom_nu(f.ListBox5->Items()->Strings(i));
  if (!win32::DirectoryExists(dossier)) return fichiers;
  // The bare name comes first and the full path second, the latter being the source that
  // calcule_infos_archive_collection measures.
  for (const std::string& n : fichiers_dossier(dossier, false)) fichiers.push_back({n, dossier + "/" + n});
  return fichiers;
}

void SpeedButton23Click(TForm1& f, TObject* s) {
  if (f.PageControl6->ActivePage() == f.TabSheet11) {
    // This calls TForm1's method and not the OnClick property, which now holds this very handler
    // and would call itself without end.
    f.SpeedButton23Click(s);
    return;
  }
  if (f.ListBox5->ItemIndex() < 0) return;
  const std::vector<FichierArchive> fichiers = fichiers_collection(f);
  // The same list feeds the figures and the packing, so both describe one reading of the folder.
  calcule_infos_archive_collection(f, fichiers);
  f.archive_classeur(fichiers);
}

// No workstation tab: the main window's step for its send button is left out.
void Timer3Timer(TForm1& f, TObject*) { f.etats_minuterie3(); }

void Timer6Timer(TForm1& f, TObject* s) {
  // The shared timer step runs first so that the enabled state set below is the one that remains.
  f.Timer6Timer(s);
  f.SpeedButton124->SetEnabled(f.PageControl6->ActivePage() == f.TabSheet11 &&
                               f.ListBox6->Items()->Count() > 0 && f.ListBox6->ItemIndex() >= 0);
}

void masque(TForm1& f, const char* m) {
  // Both file lists get the mask together, so they keep showing the same file types.
  f.FileListBox2->SetMask(m);
  f.FileListBox3->SetMask(m);
}

}  // namespace

int icone_brisane(const std::string& texte, ListeIcones liste) {
  // A text of three characters or fewer is compared whole. "photo.jpg" becomes "jpg" and gets 9 in
  // either list; "index.html" becomes "tml", matches nothing and keeps 4.
  const std::string fin = texte.size() > 3 ? texte.substr(texte.size() - 3) : texte;
  int icone = 4;
  for (const LigneIcone& l : icones)
    if (fin == l.fin) icone = liste == ListeIcones::AutresFichiers ? l.autres_fichiers : l.fichiers_mail;
  return icone;
}

std::span<const MasqueFiltre> masques_brisane() {
  static const MasqueFiltre table[] = {
      {"Tous1", "*.*"},
      {"Imagesbmp1", "*.bmp"},
      {"Imagesjpg1", "*.jpg"},
      {"Imagesbmpjpg1", "*.bmp;*.jpg"},
      {"Vidomovavimpg1", "*.mov;*.avi;*.mpg"},
      {"Officedocxlsppt1", "*.doc;*.rtf;*.xls;*.ppt"},
      {"Adobepsdpddai1", "*.psd;*.pdd;*.ai"},
      {"Internethtmhtmlaspphpjspjscss1", "*.htm;*.html;*.asp;*.php;*.jsp;*.js;*.css"},
      {"Autrespdfziprarphpjspjscss1", "*.pdf;*.zip;*.rar;*.php;*.jsp;*.js;*.css"},
  };
  return table;
}

void calcule_infos_archive_collection(TForm1& f, const std::vector<FichierArchive>& fichiers) {
  // What "Créer" packs: volume, count and duration of the collection's files.
  float volume = 0.0f;
  // infos_archive is global, so without this reset an empty collection would show the previous
  // one's duration.
  infos_archive.secondes_estimees = 0;
  for (const FichierArchive& a : fichiers) {
    if (!win32::FileExists(a.source)) continue;
    volume += static_cast<float>(win32::FileSize(a.source) / 1000);
    if (volume > 0) {
      // Worked out on the running total, so the last file's pass leaves the final value. A total
      // of 14000 gives 5 seconds; one of 2000 truncates to 0 and is shown as 2.
      const int sec = static_cast<int>(volume / 2800);
      infos_archive.secondes_estimees = sec == 0 ? 2 : sec;
    }
  }
  infos_archive.volume_ko = static_cast<std::int32_t>(volume);
  infos_archive.nombre_a_archiver = static_cast<std::int32_t>(fichiers.size());
  const int i = f.ListBox5->ItemIndex();
  infos_archive.nom_classeur = i >= 0 ? nom_nu(f.ListBox5->Items()->Strings(i)) : std::string();
  infos_archive.nom_archive = infos_archive.nom_classeur + ".zip";
}

void forme_brisane(TForm1& f) {
  f.SetCaption(choisit(texte_edition(titre_fenetre), 0));
  // The mail page has no workstation tab.
  if (auto* poste = trouve<TTabSheet>(f, "TabSheet13")) poste->SetTabVisible(false);
  cache(f, {"SpeedButton132"});
  // The archive page has no information line, its "-> Collection" page no file list.
  cache(f, {"Label189", "Label196", "CheckListBox3", "CheckBox10", "Label195", "Label194", "Label994", "Label995",
            "SpeedButton130"});
  f.UpDown4->SetMin(0);
  // The range is wider than the list usually needs; UpDown4Click brings a position past the last
  // collection back to 0.
  f.UpDown4->SetMax(500);
  // The sent-mail panel has no "Mails" half.
  cache(f, {"SpeedButton133", "SpeedButton1346", "SpeedButton1345", "SpeedButton13456", "SpeedButton134",
            "DirectoryListBox5", "FileListBox5"});
  if (auto* envois = trouve<TPanel>(f, "Panel19"))
    envois->SetBounds(envois->Left(), envois->Top(), forme_edition().largeur_envois, forme_edition().hauteur_envois);
}

void applique_variantes_brisane(TForm1& f) {
  TForm1* p = &f;
  f.Supprimerlacollection1->OnClick = [p](TObject* s) { Supprimerlacollection1Click(*p, s); };
  f.ListBox5->OnClick = [p](TObject* s) { ListBox5Click(*p, s); };
  f.UpDown4->OnClick = [p](TObject*, TUDBtnType) { UpDown4Click(*p); };
  // An empty handler takes the place of the main program's, so a click on an archive entry merely
  // selects it.
  f.ListBox6->OnClick = [](TObject*) {};
  f.SpeedButton124->OnClick = [p](TObject*) { SpeedButton124Click(*p); };
  f.CheckListBox1->OnDblClick = [p](TObject* s) { CheckListBox1DblClick(*p, s); };
  if (auto* b = trouve<TControl>(f, "SpeedButton44"))
    b->OnClick = [](TObject*) { message_langue(tb::lecteur_absent, tb::titre_message_espaces, MB_OK | MB_ICONINFORMATION); };
  f.SpeedButton23->OnClick = [p](TObject* s) { SpeedButton23Click(*p, s); };
  f.Timer3->OnTimer = [p](TObject* s) { Timer3Timer(*p, s); };
  f.Timer6->OnTimer = [p](TObject* s) { Timer6Timer(*p, s); };
  f.ListBox7->OnDrawItem = [p](TWinControl* c, int i, TRect r, TOwnerDrawState) {
    p->dessine_article(c, i, r, icone_brisane(texte_de(c, i), ListeIcones::AutresFichiers));
  };
  f.CheckListBox2->OnDrawItem = [p](TWinControl* c, int i, TRect r, TOwnerDrawState) {
    p->dessine_article(c, i, r, icone_brisane(texte_de(c, i), ListeIcones::FichiersMail));
  };
  // The lambda copies m, whose pointers lead to string literals, so the masks outlive this loop.
  for (const MasqueFiltre& m : masques_brisane())
    if (auto* item = trouve<TMenuItem>(f, m.commande)) item->OnClick = [p, m](TObject*) { masque(*p, m.masque); };
}

}  // namespace ostrel
