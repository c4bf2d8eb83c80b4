// The menu command of the archive transfer tool.
#include <memory>

#include "archive/TImageForm.h"
#include "platform/vcl/Vcl.h"
#include "shell/TForm1.h"

namespace ostrel {

void TForm1::Transfertdarchive1Click(TObject*) {
  std::unique_ptr<TImageForm> outil(NewForm<TImageForm>(Application));
  outil->ShowModal();
}

}  // namespace ostrel
