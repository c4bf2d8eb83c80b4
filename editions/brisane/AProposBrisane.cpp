/*
 * Builds the collection edition's about box on an existing TForm7. The layout step hides the
 * labels with no place here, creates the version label and then moves the labels listed in a
 * coordinate table, finding each one by its component name. The texts are kept apart in a second
 * table, which is handed out as a span for another part of the program to apply. The two tables
 * are joined by the component names alone, so a renamed label must be renamed in both. The layout
 * runs before the texts, so captions set by the layout stand until a row for the same label is
 * applied.
 */
#include "editions/brisane/AProposBrisane.h"

#include "family/Ressource.h"
#include "platform/vcl/Vcl.h"
#include "shell/TForm7.h"

namespace ostrel {

namespace {

// One row of the layout table: a component name and its rectangle. A name that the box does not
// hold is skipped by the placing loop without a message, so a spelling mistake shows up as a label
// left at its old position.
struct Place {
  const char* nom;
  // Left, top, width and height in pixels of the client area. The main column starts at 150 and is
  // 430 wide, so it ends at 580, which leaves 20 of the 600 pixels as the right margin. The
  // indented rows start at 166 with a width of 414 and end at the same 580.
  int l, t, w, h;
};

// The labels in reading order; the main box's Label15 and Label17 (mail
// archiving, workbook kinds) have no place in this edition.
const Place places[] = {
    {"Label1", 150, 12, 430, 20},  {"Label2", 150, 36, 430, 16},  {"Label3", 150, 54, 430, 44},
    {"Label7", 150, 100, 430, 44}, {"Label8", 150, 146, 430, 58}, {"Label9", 150, 206, 430, 30},
    {"Label12", 150, 238, 430, 58}, {"Label20", 150, 300, 430, 16}, {"Label21", 150, 318, 430, 16},
    {"Label22", 150, 336, 430, 44}, {"Label16", 150, 386, 430, 16}, {"Label10", 166, 404, 414, 16},
    {"Label13", 166, 422, 414, 16}, {"Label14", 166, 440, 414, 16}, {"Label6", 166, 460, 414, 44},
    {"Label4", 150, 510, 430, 30},  {"Label5", 16, 576, 200, 16},
};

// The rows that differ from the main program's about box.
const TexteFenetre lignes[] = {
    {nullptr, {"A propos de BRISANE de VELMORA", "About BRISANE of VELMORA ", "Ha proposito di Brisane di Velmora"}},
    {"Label1", {"BRISANE de Velmora", "BRISANE of Velmora ", "BRISANE di VELMORA "}},
    {"Label3",
     {"Brisane est un ensemble de classeurs dans lesquels sont rangés des photos des Vidéos ainsi que d'autres "
      "formats de fichier DOC, XLS, PDF, PPT, PSD, ZIP, MOV, AVI, JPG, BMP  (175 types de fichier). ",
      "Brisane is a set of folders in which are arranged of the photos of the Videos as well as other formats of "
      "DOC files, DOC, XLS, PDF, PPT, PSD, ZIP, MOV, AVI, JPG, BMP (175 types of file).",
      "Brisane è un insieme di raccoglitori in che sono sistemati delle foto dei Videi così come di altri formati "
      "di schedari DOC, XLS, PDF, PPT, PSD, ZIP, MOV, AVI, JPG, BMP (175 tipi di schedario). "}},
    {"Label7",
     {"Note : la capacité de sauvegarde de ces classeurs est fonction de la mémoire disponible sur le disque dur "
      "du PC ou du MAC sur lequel BRISANE est installé.",
      "Note: the back-up capacities of these folders are function of the available memory on the hard disk of the "
      "PC or the MAC on which BRISANE is installed.",
      "Nota: le capacità di salvaguardia di questi raccoglitori sono funzione della memoria disponibile sul hard "
      "disk del PC o il MAC su che Brisane è installata. "}},
    {"Label8",
     {"Organisé par année et nominatif lors de leur création exemple : Collection Dalverin été 2014' , leur nom "
      "est limité à 30 caractères, leur nombre à 500 classeurs et à 499 fichiers maxi (par collection) sur cette "
      "version.",
      "Organized per year and nominative at the time of their creation example: Dalverin collection summer 2014 ' "
      ", their name is limited to 30 characters, their number to 500 folders and to 499 maximum files (by "
      "collection) on this version.",
      "Organizzato da anno e nominativo all'epoca della loro creazione esempio: Collezione Dalverin estate 2014 ' "
      ", il loro nome è limitato a 30 caratteri, il loro numero a 500 raccoglitori ed a 499 schedari massimo (per "
      "collezione) su questa versione."}},
    {"Label9",
     {"Chaque classeur est à enrichir de photos de vidéos et de fichiers au gré de son utilisateur (voir "
      "Import/Export).",
      "Every folder is to enrich photos of videos and files to his/her/its user's will (to see Import/Export).",
      "Ogni raccoglitore è ad arricchire di foto di videi e di schedari al gradimento del suo utente (vedere "
      "Import/Export)."}},
    {"Label12",
     {"Pour un bon fonctionnement de BRISANE, 4 à 8 GO de mémoire vive sur le PC ou le MAC sont nécessaires  pour "
      "un traitement et un accès rapide aux photos et vidéos contenues dans chaque classeur, leur traitement "
      "nécessitant une mémoire importante.",
      "For a good working of BRISANE, 4 in 8 GO of random-access memory on the PC or MAC are necessary for a "
      "treatment and an access fast to the photos and videos contained in every folder, their treatment requiring "
      "an important memory.",
      "Per un buono funzionamento di BRISANE, 4 a 8 GO di memoria viva sul PC o MAC sono necessari per un "
      "trattamento ed un accesso veloce alle foto e videi contenuti in ogni raccoglitore, il loro trattamento che "
      "necessita una memoria importante."}},
    {"Label4",
     {"Pour plus de détail, voir les vidéos de démonstration sur le site Internet de BRISANE.",
      "For more of detail, to see the videos of demonstration on the Internet site of BRISANE.",
      "Per più di dettaglio, vedere i videi di dimostrazione sul sito Internet di BRISANE ."}},
    {"Label16",
     {"Chaque collection est composée de trois classeurs :", "Every collection is composed of three folders :",
      "Ogni collezione è composta di tre raccoglitori: "}},
    {"Label10", {"1 classeur pour les photos.", "1 folder for the photos.", "1 raccoglitore per le foto."}},
    {"Label13", {"1 classeur pour les vidéos.", "1 folder for the videos.", "1 raccoglitore per i videi."}},
    {"Label14",
     {"1 classeur pour tous les autres types de fichiers.", "1 folders for all others types of file.",
      "1 raccoglitori per tutti gli altri tipi di schedario."}},
    {"Label6",
     {"La sélection et la répartition des fichiers dans le classeur correspondant est effectuée automatiquement "
      "par BRISANE pendant l'importation.",
      "The selection and the distribution of the files in the corresponding folder are done automatically by "
      "BRISANE during the import. ",
      "La selezione e la ripartizione degli schedari nel raccoglitore corrispondente sono effettuate "
      "automaticamente da Brisane durante l'importazione."}},
    {"Label5", {"Version 1.6.1", "Version 1.6.1", "Version 1.6.1"}},
};

}  // namespace

// Changes position, visibility and a few captions. Apart from the version label it creates no
// label, so the rest must already have been loaded into the box when this runs.
void forme_a_propos_brisane(TForm7& boite) {
  // The same French title as in the row of lignes that has no component name; that row also holds
  // the English and Italian ones.
  boite.SetCaption("A propos de BRISANE de VELMORA");
  // The height must cover the lowest items of the layout: the version label ends at 576 + 16 = 592
  // and the button at 570 + 25 = 595, both inside 610.
  boite.SetClientSize(600, 610);
  boite.dessine_logo("BRISANE");
  for (const char* absent : {"Label15", "Label17"})
    if (auto* l = trouve_si<TLabel>(&boite, absent)) l->SetVisible(false);
  // Label5 has to exist before the placing loop, which looks it up by name like the others. The 10
  // by 10 rectangle is provisional: the last row of places gives it 16, 576, 200, 16.
  auto* version = cree<TLabel>(&boite, &boite, "Label5", 0, 0, 10, 10);
  // With automatic sizing off, the label keeps the width and height from the table instead of
  // shrinking to its text.
  version->SetAutoSize(false);
  version->SetWordWrap(true);
  // This number is repeated in the Label5 row of lignes, once for each language, so a new version
  // number means changing both places.
  version->SetCaption("Version 1.6.1");
  for (const Place& p : places)
    if (auto* l = trouve_si<TLabel>(&boite, p.nom)) l->SetBounds(p.l, p.t, p.w, p.h);
  // Label8 stays blank until its row in lignes is applied; that row holds the text with the
  // edition's limits.
  if (auto* l = trouve_si<TLabel>(&boite, "Label8")) l->SetCaption("");
  // The right edge, 490 + 90 = 580, lines up with the text column.
  boite.SpeedButton1->SetBounds(490, 570, 90, 25);
}

// The span points into an array of static duration, so it stays valid for the whole run and the
// caller has nothing to free. Labels placed above but without a row here, such as Label2 and
// Label20, get no text from this table.
std::span<const TexteFenetre> textes_a_propos_brisane() { return lignes; }

}  // namespace ostrel
