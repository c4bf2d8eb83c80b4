#include "mail/TForm10.h"

#include <algorithm>

#include "archive/EtatArchives.h"
#include "family/Langues.h"
#include "family/Messages.h"
#include "mail/PlanPaquets.h"
#include "platform/win32/Files.h"
#include "platform/win32/Listing.h"
#include "platform/zipkit/Zip.h"
#include "shell/Globales.h"
#include "shell/Ressource.h"
#include "workbooks/ProtectionPoste.h"

namespace ostrel {

namespace {

const Texte3 dossier_impossible{"Le dossier de travail ne peut pas être créé : ",
                                "The work folder cannot be created: ",
                                "La cartella di lavoro non può essere creata: "};
const Texte3 paquets_impossibles{"Les paquets ne peuvent pas être écrits dans : ",
                                 "The packages cannot be written in: ",
                                 "I pacchi non possono essere scritti in: "};

// Every file below `dossier` except the package folder, as entry names.
void liste_fichiers(const std::string& dossier, const std::string& prefixe, std::vector<std::string>& noms) {
  for (const auto& e : win32::ListFolder(dossier, "*", win32::ListKind::Both, true)) {
    if (e.isFolder) {
      if (prefixe.empty() && e.name == "liste_archives") continue;
      liste_fichiers(joint(dossier, e.name), prefixe + e.name + "/", noms);
    } else if (!(prefixe.empty() && e.name == "prov.bmp")) {
      noms.push_back(prefixe + e.name);
    }
  }
}

}  // namespace

TForm10::TForm10(TComponent* Owner) : TForm(Owner) {
  TFormResourceGuard building(this);
  SetName("Form10");
  static const Texte3 titre{"Ostrel expédition à gros volume", "Ostrel expedition to thick volume",
                            "Ostrel spedizione a grosso volume"};
  SetCaption(choisit(titre, langue_interface));
  SetClientSize(420, 300);
  SetPosition(poScreenCenter);
  Label204 = cree<TLabel>(this, this, "Label204", 16, 16, 380, 16);
  Label204->SetCaption("...");
  Label216 = cree<TLabel>(this, this, "Label216", 16, 40, 380, 16);
  Label216->SetCaption("0");
  ListBox13 = cree<TListBox>(this, this, "ListBox13", 16, 88, 388, 120);
  static const Texte3 construire{"Construire", "Build", "Costruire"};
  static const Texte3 sortie{"Sortie", "Exit", "Uscita"};
  SpeedButton138 = cree<TSpeedButton>(this, this, "SpeedButton138", 16, 252, 120, 28);
  SpeedButton138->SetCaption(choisit(construire, langue_interface));
  SpeedButton138->OnClick = [this](TObject* s) { SpeedButton138Click(s); };
  SpeedButton135 = cree<TSpeedButton>(this, this, "SpeedButton135", 284, 252, 120, 28);
  SpeedButton135->SetCaption(choisit(sortie, langue_interface));
  SpeedButton135->OnClick = [this](TObject* s) { SpeedButton135Click(s); };
  cree_envoi();
}

TForm10::~TForm10() { ferme_connexion(); }

std::string TForm10::dossier_envoi() const { return dossier_travail(); }

std::string TForm10::dossier_liste_archives() const { return joint(dossier_envoi(), "liste_archives"); }

bool TForm10::prepare_dossier_travail() {
  const std::string temp = dossier_envoi();
  const std::string liste = dossier_liste_archives();
  // Never a relative path: it would act in whatever folder is current.
  if (temp.empty() || temp.front() != '/' || dossier_installation.empty() ||
      !win32::ForceDirectories(temp) || !win32::ForceDirectories(liste)) {
    message_langue(std::string(choisit(dossier_impossible, langue_interface)) + temp, titre_message,
                   MB_OK | MB_ICONWARNING);
    return false;
  }
  for (const auto& e : win32::ListFolder(temp, "*", win32::ListKind::Both, true)) {
    if (e.name == "liste_archives" || e.name == "prov.bmp") continue;
    const std::string p = joint(temp, e.name);
    if (e.isFolder) win32::RemoveTree(p);
    else win32::DeleteFile(p);
  }
  for (const auto& e : win32::ListFolder(liste, "*", win32::ListKind::Both, true)) {
    const std::string p = joint(liste, e.name);
    if (e.isFolder) win32::RemoveTree(p);
    else win32::DeleteFile(p);
  }
  return true;
}

bool TForm10::remplit_dossier(const std::vector<std::string>& fichiers) {
  const std::string temp = dossier_envoi();
  for (const auto& source : fichiers) {
    if (!win32::FileExists(source)) continue;
    if (zipkit::HZIP z = zipkit::ouvre_zip_lecture(source)) {
      zipkit::EntreeZip e;
      zipkit::lit_entree_zip(z, -1, &e);
      const int n = e.index;
      zipkit::dossier_extraction_zip(z, temp);
      for (int i = 0; i < n; ++i) {
        zipkit::EntreeZip ei;
        if (zipkit::lit_entree_zip(z, i, &ei) != zipkit::ZR_OK || ei.dossier || ei.lien) continue;
        zipkit::extrait_entree_zip(z, i, ei.nom);
      }
      zipkit::ferme_zip_lecture(z);
      continue;
    }
    const auto barre = source.find_last_of('/');
    const std::string nom = barre == std::string::npos ? source : source.substr(barre + 1);
    win32::CopyFile(source, joint(temp, nom));
  }
  return true;
}

int TForm10::construit_paquets(std::uint64_t limite) {
  nombre_paquets = 0;
  if (ListBox13) ListBox13->Clear();
  const std::string temp = dossier_envoi();
  const std::string liste = dossier_liste_archives();
  std::vector<std::string> noms;
  liste_fichiers(temp, "", noms);
  if (noms.empty()) return 0;
  // Each file is compressed once into a scratch archive beside the work
  // folder; the packages are then copied from it entry by entry.
  const std::string brouillon_dossier = temp + "_paquets";
  const std::string brouillon = joint(brouillon_dossier, "entrees.zip");
  win32::ForceDirectories(brouillon_dossier);
  win32::DeleteFile(brouillon);
  auto echoue = [&] {
    win32::RemoveTree(brouillon_dossier);
    message_langue(std::string(choisit(paquets_impossibles, langue_interface)) + liste, titre_message,
                   MB_OK | MB_ICONWARNING);
    return 0;
  };
  zipkit::HZIP w = zipkit::cree_zip(brouillon);
  if (!w) return echoue();
  for (const auto& nom : noms) zipkit::ajoute_fichier_zip(w, nom, joint(temp, nom));
  if (zipkit::ferme_zip_ecriture(w) != zipkit::ZR_OK) return echoue();
  zipkit::HZIP r = zipkit::ouvre_zip_lecture(brouillon);
  if (!r) return echoue();
  zipkit::EntreeZip total;
  zipkit::lit_entree_zip(r, -1, &total);
  std::vector<EntreePaquet> entrees;
  for (int i = 0; i < total.index; ++i) {
    zipkit::EntreeZip e;
    zipkit::lit_entree_zip(r, i, &e);
    entrees.push_back({e.taille_compressee, e.nom.size()});
  }
  const auto plan = planifie_paquets(entrees, limite);
  bool ok = true;
  for (std::size_t p = 0; p < plan.size() && ok; ++p) {
    const std::string nom = "document_" + std::to_string(p + 1) + ".zip";
    const std::string chemin = joint(liste, nom);
    win32::DeleteFile(chemin);
    zipkit::HZIP z = zipkit::cree_zip(chemin);
    if (!z) {
      ok = false;
      break;
    }
    for (std::size_t i : plan[p])
      if (zipkit::copie_entree_brute_zip(z, r, static_cast<int>(i)) != zipkit::ZR_OK) ok = false;
    if (zipkit::ferme_zip_ecriture(z) != zipkit::ZR_OK) ok = false;
    if (!ok) break;
    ++nombre_paquets;
    if (ListBox13) ListBox13->Items()->Add(nom);
    if (Label216) Label216->SetCaption(std::to_string(win32::FileSize(chemin) / 1000));
  }
  zipkit::ferme_zip_lecture(r);
  win32::RemoveTree(brouillon_dossier);
  if (!ok) {
    for (int i = 1; i <= nombre_paquets + 1; ++i)
      win32::DeleteFile(joint(liste, "document_" + std::to_string(i) + ".zip"));
    nombre_paquets = 0;
    if (ListBox13) ListBox13->Clear();
    message_langue(std::string(choisit(paquets_impossibles, langue_interface)) + liste, titre_message,
                   MB_OK | MB_ICONWARNING);
    return 0;
  }
  if (SpeedButton133) SpeedButton133->SetEnabled(nombre_paquets > 0);
  return nombre_paquets;
}

void TForm10::SpeedButton138Click(TObject*) {
  ferme_connexion();
  if (SpeedButton133) SpeedButton133->SetEnabled(false);
  if (!prepare_dossier_travail()) return;
  remplit_dossier(fichiers_envoi);
  construit_paquets(limite_octets);
}

void TForm10::SpeedButton135Click(TObject*) { Close(); }

}  // namespace ostrel
