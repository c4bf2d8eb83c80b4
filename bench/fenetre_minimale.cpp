// The start-up bench's anchor: a program that shows one empty window through the
// same widget layer, and nothing else.
#include "platform/vcl/Vcl.h"

int main() {
  Application->Initialize();
  auto* fenetre = new TForm(Application);
  fenetre->SetCaption("Fenêtre");
  fenetre->SetBounds(0, 0, 800, 600);
  Application->CreateForm(static_cast<TCustomForm*>(fenetre));
  Application->Run();
  return 0;
}
