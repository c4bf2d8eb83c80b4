#include "platform/vcl/MainMenu.h"

#include <QMenuBar>
#include <QPointer>

#include "platform/vcl/EventDispatch.h"

class MainMenuBar {
 public:
  QPointer<QMenuBar> bar;
};

TMainMenu::TMainMenu(TComponent* Owner) : TMenu(Owner), bar_(new MainMenuBar) {
  bar_->bar = new QMenuBar;
  bar_->bar->setNativeMenuBar(false);
  Items()->SetRootContainer(bar_->bar);
}

TMainMenu::~TMainMenu() {
  BeginDestruction();
  // The items go first (the base does it), then the bar; a form may have taken it in.
  Items()->Clear();
  if (QMenuBar* b = bar_->bar) {
    b->hide();
    if (TEventDispatchScope::Depth() > 0) b->deleteLater();
    else delete b;
  }
  delete bar_;
}

QMenuBar* TMainMenu::MenuBar() const { return bar_->bar; }
