#include "platform/vcl/Application.h"

int main() {
  Application->Initialize();
  Application->SetTitle("Ostrel v2");
  return 0;
}
