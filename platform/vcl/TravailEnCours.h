#pragma once
// A long piece of work on the event thread (unpacking, packing) that keeps the
// windows painted and can be stopped with Escape. While it lives the user's
// input goes nowhere (no command can start inside the work), and Avance()
// lets queued painting and timers through, at most every 50 ms.
#include <memory>

#include "platform/vcl/Export.h"

class VCL_API TTravailEnCours {
 public:
  TTravailEnCours();
  ~TTravailEnCours();
  TTravailEnCours(const TTravailEnCours&) = delete;
  TTravailEnCours& operator=(const TTravailEnCours&) = delete;

  // Lets the windows repaint when it is time; false once Escape was pressed.
  bool Avance();
  bool Annule() const;

 private:
  struct Filtre;
  std::unique_ptr<Filtre> filtre_;
};
