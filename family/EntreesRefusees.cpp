/*
 * Turns the ZIP kit's refusal codes into text for the user. Each refused entry becomes one line
 * through ligne_entree_refusee; the caller joins those lines and, for an archive that was to be
 * recalled, hands them to rappel_refuse, which sets them between a heading and a closing sentence.
 * The wordings are constants in three languages, picked by the same language number in both
 * functions.
 */
#include "family/EntreesRefusees.h"

#include "family/Langues.h"

namespace ostrel {

namespace {

const Texte3 nom_dangereux{"nom hors du dossier", "name outside the folder", "nome fuori della cartella"};
const Texte3 lien{"lien", "link", "collegamento"};
const Texte3 deja_la{"un fichier de ce nom est déjà là", "a file of that name is already there",
                     "un file con questo nome è già presente"};
// Bad data, or a compression method the kit cannot read.
const Texte3 endommagee{"endommagé ou illisible", "damaged or unreadable", "danneggiato o illeggibile"};
const Texte3 sans_place{"place insuffisante sur le disque", "not enough free space on the disk",
                        "spazio libero insufficiente sul disco"};
const Texte3 arretee{"extraction arrêtée", "extraction stopped", "estrazione interrotta"};
const Texte3 illisible{"illisible", "unreadable", "illeggibile"};

const Texte3 rappel_entete{"Ces éléments de l'archive ne peuvent pas être extraits :\n",
                          "These items of the archive cannot be extracted:\n",
                          "Questi elementi dell'archivio non possono essere estratti:\n"};
const Texte3 rappel_fin{"L'archive n'est pas rappelée, pour qu'elle ne soit jamais réécrite sans eux.",
                        "The archive is not recalled, so that it is never written again without them.",
                        "L'archivio non è richiamato, perché non sia mai riscritto senza di essi."};

}  // namespace

// The codes are tested in turn and any code not listed falls through to "unreadable", so a new kit
// code still gives a reason. "a.jpg" refused with ZR_LINK reads "a.jpg (link)" in English.
std::string ligne_entree_refusee(const std::string& nom, zipkit::ZRESULT raison, std::int32_t langue) {
  const Texte3& t = raison == zipkit::ZR_UNSAFENAME ? nom_dangereux
                    : raison == zipkit::ZR_LINK     ? lien
                    : raison == zipkit::ZR_EXISTS   ? deja_la
                    : raison == zipkit::ZR_CORRUPT  ? endommagee
                    : raison == zipkit::ZR_NOSPACE  ? sans_place
                    : raison == zipkit::ZR_ABORT    ? arretee
                                                    : illisible;
  return nom + " (" + choisit(t, langue) + ")\n";
}

// Each line in `lignes` must already end with a line break, or the closing sentence would run on
// from the last entry.
std::string rappel_refuse(const std::string& lignes, std::int32_t langue) {
  return choisit(rappel_entete, langue) + lignes + choisit(rappel_fin, langue);
}

}  // namespace ostrel
