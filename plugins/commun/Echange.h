#pragma once
// What the five plug-in libraries share: the language file, the exchange
// records of donnees.inf, the folder current at opening, and the entry that
// shows a dialog for the host.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TCustomForm;

namespace plugins {

// The language of pstat7.000 (its first 32-bit integer): 0 French, 1 English,
// 2 Italian, 3 Spanish. The file is read without growing; a missing one is
// created holding 40 zero bytes (French).
std::int32_t lit_langue();

// Reads the first `taille` bytes of `nom` into `record`; bytes the file does
// not hold keep their values. A missing file is created empty.
void lit_record(const std::string& nom, void* record, std::size_t taille);
// Replaces `nom` by the record, through a temporary file (so a failed write
// leaves the old file whole); the file is `taille` bytes long afterwards.
// False when it could not be written.
bool ecrit_record(const std::string& nom, const void* record, std::size_t taille);

// A name put into a record's text slot, in the Windows Western code page: false,
// and the slot left as it was, when it cannot be held whole.
bool ecrit_nom(void* slot, std::size_t largeur, const std::string& nom);
// The text of a record's slot (Windows Western bytes read back as UTF-8).
std::string lit_nom(const void* slot, std::size_t largeur);

// The "*.bmp" files of `dossier` in the order the original's file system gave
// them, without "prov.bmp" (the fabric bank's tile) and, with `sans_man`,
// without the mannequin result "Man.BMP" in whatever letter case.
std::vector<std::string> liste_images(const std::string& dossier, bool sans_man = false);

// Puts one text of a window's language table in place: "Form" is the window's
// caption, "Name.Hint" (or any element with `bulle`) a control's hint, another
// name a control's caption. An element the window lacks is skipped.
void pose_texte(TCustomForm& fenetre, const std::string& element, const char* texte, bool bulle = false);

// `dossier` + "/" + `nom`.
std::string chemin(const std::string& dossier, const std::string& nom);

// A little-endian 32-bit integer of a record.
std::int32_t lit_entier(const std::uint8_t* record, std::size_t offset);
void ecrit_entier(std::uint8_t* record, std::size_t offset, std::int32_t valeur);

// The folder current when the dialog opened, made current again when the
// scope ends (on every way out).
struct RetourDossier {
  explicit RetourDossier(const std::string& dossier) : dossier_(dossier) {}
  RetourDossier(const RetourDossier&) = delete;
  RetourDossier& operator=(const RetourDossier&) = delete;
  ~RetourDossier();

 private:
  std::string dossier_;
};

// The body of an export: makes the application object when the host has
// none, builds the dialog, shows it modally and frees it. Nothing thrown
// crosses it: an error is shown in a message box and the call returns. The
// host's current folder is left as it was.
void montre_dialogue(const std::function<TCustomForm*()>& fabrique) noexcept;

}  // namespace plugins

// An export of a plug-in library: C linkage, no decorated name, seen by the host.
#define PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
