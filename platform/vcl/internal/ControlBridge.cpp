#include "platform/vcl/internal/ControlBridge.h"

#include <QHash>

#include "platform/vcl/Control.h"
#include "platform/vcl/EventDispatch.h"
#include "platform/vcl/internal/EventRouter.h"

namespace {

QHash<const QWidget*, TControl*>& Registry() {
  static auto* r = new QHash<const QWidget*, TControl*>;
  return *r;
}

}  // namespace

ControlBridge::ControlBridge(TControl* control, QWidget* widget)
    : control_(control), widget_(widget) {
  InstallEventRouter();
  Registry().insert(widget, control);
  widget->setMouseTracking(true);
}

ControlBridge::~ControlBridge() { Release(); }

void ControlBridge::AddPart(QWidget* part) {
  if (!part || Registry().contains(part)) return;
  Registry().insert(part, control_);
  part->setMouseTracking(true);
  parts_.append(part);
  // A part the widget drops (a combo box's line edit when it becomes a list)
  // leaves the registry with it: another widget may later get its address.
  QObject::connect(part, &QObject::destroyed, this, [part] { Registry().remove(part); });
}

void ControlBridge::Release() {
  if (!control_) return;
  for (const auto& p : parts_)
    if (p) Registry().remove(p);
  if (widget_) Registry().remove(widget_);
  control_ = nullptr;
  QWidget* w = widget_;
  widget_ = nullptr;
  if (!w) return;
  QObject::disconnect(w, nullptr, this, nullptr);
  if (TEventDispatchScope::Depth() > 0) {
    // A handler is running, maybe on this very widget's signal: delete it later.
    w->hide();
    w->deleteLater();
  } else {
    delete w;
  }
}

bool ControlBridge::UserChange() const {
  return codeChanges_ == 0 && control_ && !control_->Destroying();
}

TControl* ControlBridge::ControlOf(const QWidget* widget) {
  const auto& r = Registry();
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    auto it = r.constFind(w);
    if (it != r.constEnd()) return it.value();
  }
  return nullptr;
}

CodeChange::CodeChange(const TControl* control) : bridge_(control ? control->Bridge() : nullptr) {
  if (bridge_) ++bridge_->codeChanges_;
}

CodeChange::~CodeChange() {
  if (bridge_) --bridge_->codeChanges_;
}
