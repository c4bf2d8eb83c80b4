#pragma once
// TMainMenu: the menu bar of a form (TCustomForm::SetMenu).
#include "platform/vcl/Export.h"
#include "platform/vcl/Menu.h"

class QMenuBar;
class MainMenuBar;

class VCL_API TMainMenu : public TMenu {
 public:
  explicit TMainMenu(TComponent* Owner);
  ~TMainMenu() override;
  // Qt side, for platform/ only.
  QMenuBar* MenuBar() const;

 private:
  MainMenuBar* bar_;
};
