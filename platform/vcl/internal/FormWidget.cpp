/*
 * Forms the window around a form: a menu bar on top, the client widget below it, and the window's
 * close, activation and drop events handed to the form. Dropped files are reduced to local paths,
 * wrapped in a handle and sent as a WM_DROPFILES message. Once Forget has cleared the form
 * pointer, events no longer reach the form and a close is simply accepted.
 */
#include "platform/vcl/internal/FormWidget.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include "platform/vcl/CustomForm.h"
#include "platform/vcl/EventDispatch.h"
#include "platform/vcl/DroppedFiles.h"
#include "platform/vcl/internal/WindowHints.h"

FormWidget::FormWidget(TCustomForm* form) : form_(form), client_(new QWidget(this)) {
  client_->setMouseTracking(true);
  client_->show();
}

void FormWidget::SetMenuBar(QMenuBar* bar) {
  if (bar_ && bar_ != bar) bar_->hide();
  bar_ = bar;
  if (bar) {
    // Qt hides a widget when its parent changes, hence the show() that follows.
    if (bar->parentWidget() != this) bar->setParent(this);
    bar->show();
  }
  Relayout();
}

int FormWidget::MenuHeight() const {
  if (!bar_ || bar_->isHidden()) return 0;
  // A bar that wraps in a narrow window needs the height for that width; if it reports none, its
  // preferred height is used.
  return bar_->heightForWidth(width()) > 0 ? bar_->heightForWidth(width())
                                            : bar_->sizeHint().height();
}

void FormWidget::Relayout() {
  const int mh = MenuHeight();
  if (bar_ && !bar_->isHidden()) bar_->setGeometry(0, 0, width(), mh);
  // Never negative: a window 20 high with a 25 high menu gives a client height of 0.
  client_->setGeometry(0, mh, width(), height() - mh > 0 ? height() - mh : 0);
}

void FormWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Relayout();
}

void FormWidget::closeEvent(QCloseEvent* e) {
  if (closingFromCode || !form_) {
    e->accept();
    return;
  }
  // The close box: the form decides (OnCloseQuery, OnClose) and hides itself.
  e->ignore();
  RunFromEventLoop([this] { form_->UserClosed(); });
}

void FormWidget::dragEnterEvent(QDragEnterEvent* e) {
  if (form_ && form_->AcceptsFiles() && e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void FormWidget::dragMoveEvent(QDragMoveEvent* e) {
  if (form_ && form_->AcceptsFiles() && e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void FormWidget::dropEvent(QDropEvent* e) {
  if (!form_ || !form_->AcceptsFiles()) return;
  const std::vector<std::string> files = DroppedLocalFiles(e->mimeData());
  if (files.empty()) return;
  e->acceptProposedAction();
  DeliverDroppedFiles(form_, files);
}

void FormWidget::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && form_ && !form_->Destroying())
    RunFromEventLoop([this] {
      CallEventHandler(isActiveWindow() ? form_->OnActivate : form_->OnDeactivate, form_);
    });
}

std::vector<std::string> DroppedLocalFiles(const QMimeData* data) {
  std::vector<std::string> files;
  if (!data) return files;
  for (const QUrl& u : data->urls()) {
    if (!u.isLocalFile()) continue;
    QByteArray path = QByteArray::fromPercentEncoding(u.path(QUrl::FullyEncoded).toLatin1());
    if (!u.host().isEmpty()) path.prepend("//" + u.host(QUrl::FullyEncoded).toLatin1());
    if (!path.isEmpty()) files.push_back(path.toStdString());
  }
  return files;
}

// Qt asks for no buttons only through hints Openbox and others do not read.
void FormWidget::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Forms with a system menu, and below those without a border, get no special hints.
  if (!form_ || form_->Destroying() || (form_->BorderIcons() & biSystemMenu)) return;
  const TFormBorderStyle style = form_->BorderStyle();
  if (style == bsNone) return;
  ApplyTitleOnlyHints(this, style == bsSizeable || style == bsSizeToolWin);
}

// Does its own checks, as it is called from more than one place. The message refers to a handle
// that lives only until the end of this call, so a handler must copy the names it wants to keep.
void DeliverDroppedFiles(TCustomForm* form, const std::vector<std::string>& files) {
  if (!form || !form->AcceptsFiles() || files.empty()) return;
  HDROP drop = MakeDroppedFiles(files);
  TMessage m;
  m.Msg = WM_DROPFILES;
  m.WParam = reinterpret_cast<WPARAM>(drop);
  RunFromEventLoop([&] { form->Dispatch(m); });
  // A handler that did not release the handle does not leak it.
  DragFinish(drop);
}
