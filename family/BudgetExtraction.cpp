/*
 * Decides whether an archive may be unpacked, carrying totals from one call to the next on the
 * same object. Free space is checked first, then the accumulated declared size is compared with
 * the accumulated input size, which may lead to a question. Totals are stored only on acceptance,
 * so a refused archive leaves them as they were.
 */
#include "family/BudgetExtraction.h"

#include "family/Messages.h"
#include "family/Motifs.h"
#include "platform/win32/Files.h"

namespace ostrel {

namespace {

const Texte3 place_insuffisante{
    "L'archive « %1 » n'est pas décompressée :\nses fichiers déclarent %2 Mo, plus que la place libre du disque "
    "(%3 Mo).\n",
    "The archive \"%1\" is not unpacked:\nits files declare %2 MB, more than the free space on the disk (%3 MB).\n",
    "L'archivio \"%1\" non è decompresso:\ni suoi schedari dichiarano %2 MB, più dello spazio libero del disco "
    "(%3 MB).\n"};
const Texte3 question_volume{
    "L'archive « %1 » (%2 Mo) déclare %3 Mo une fois décompressée,\nplus de dix fois sa taille.\nVoulez-vous la "
    "décompresser ?",
    "The archive \"%1\" (%2 MB) declares %3 MB once unpacked,\nmore than ten times its size.\nDo you want to unpack "
    "it?",
    "L'archivio \"%1\" (%2 MB) dichiara %3 MB una volta decompresso,\npiù di dieci volte la sua dimensione.\nVolete "
    "decomprimerlo?"};

// Rounds up to whole millions of bytes: 1000000 gives 1 and 1000001 gives 2, so a size above zero
// is not shown as 0.
std::string mo(std::uint64_t octets) { return std::to_string((octets + 999999) / 1000000); }

// The text with %1, %2 and %3 replaced; what is put in is never read again for marks.
std::string remplit(const Texte3& t, const std::string& a, const std::string& b, const std::string& c) {
  const std::string modele = choisit(t, langue_interface);
  const std::string* valeurs[] = {&a, &b, &c};
  std::string s;
  for (std::size_t i = 0; i < modele.size(); ++i) {
    // The bound on i keeps a final '%' as plain text.
    if (modele[i] == '%' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '3') {
      s += *valeurs[modele[i + 1] - '1'];
      ++i;
    } else {
      s += modele[i];
    }
  }
  return s;
}

}  // namespace

bool BudgetExtraction::accepte(zipkit::HZIP zip, const std::string& chemin, const Texte3& titre, bool imbriquee) {
  std::uint64_t total = 0;
  if (zipkit::taille_extraction_zip(zip, &total) == zipkit::ZR_NOSPACE) {
    const std::int64_t libre = win32::FreeSpace(chemin);
    message_langue(remplit(place_insuffisante, nom_nu(chemin), mo(total), mo(libre > 0 ? libre : 0)), titre,
                   MB_OK | MB_ICONINFORMATION);
    return false;
  }
  const std::int64_t taille = win32::FileSize(chemin);
  // A nested archive, or one whose size cannot be had, adds nothing to the input side. Example: a
  // 50 MB archive declaring 900 MB passes below the threshold; one nested in it declaring 400 MB
  // brings the totals to 1300 MB against 50 MB, and the question is asked.
  const std::uint64_t entree = entree_ + (imbriquee || taille < 0 ? 0 : static_cast<std::uint64_t>(taille));
  const std::uint64_t declare = declare_ + total;
  // Ten times in a way that cannot overflow: declare / 10 > entree.
  if (!accorde_ && declare > kSeuilQuestion && declare / 10 > entree) {
    if (message_langue(remplit(question_volume, nom_nu(chemin), mo(taille > 0 ? taille : 0), mo(total)), titre,
                       MB_YESNO | MB_ICONQUESTION) != IDYES)
      return false;
    // One agreement covers later calls on this object; the free space check still applies to them.
    accorde_ = true;
  }
  declare_ = declare;
  entree_ = entree;
  return true;
}

}  // namespace ostrel
