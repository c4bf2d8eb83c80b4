#include "platform/vcl/CustomForm.h"

#include <QApplication>
#include <QBackingStore>
#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <set>
#include <utility>

#include "platform/vcl/Application.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/MainMenu.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/internal/ControlBridge.h"
#include "platform/vcl/internal/FormWidget.h"
#include "platform/vcl/internal/QtText.h"
#include "platform/vcl/internal/WindowHints.h"

using namespace vcl_internal;

namespace {

std::set<TCustomForm*>& LiveForms() {
  static auto* s = new std::set<TCustomForm*>;
  return *s;
}

}  // namespace

std::vector<TCustomForm*> AllForms() {
  return std::vector<TCustomForm*>(LiveForms().begin(), LiveForms().end());
}

TCustomForm::TCustomForm(TComponent* Owner) : TWinControl(Owner) {
  LiveForms().insert(this);
  InitVisible(false);
  AttachWidget(new FormWidget(this));
  Bridge()->AddPart(Frame()->Client());
  Frame()->resize(320, 240);
  Frame()->Relayout();
  // OnCreate at the latest when the loop next runs, for forms made with a plain new.
  QTimer::singleShot(0, Frame(), [this] {
    if (LiveForms().count(this)) RunFromEventLoop([this] { AfterConstruction(); });
  });
}

TCustomForm::~TCustomForm() {
  BeginDestruction();
  LiveForms().erase(this);
  if (loop_) loop_->quit();
  DestroyComponents();
  if (FormWidget* f = Frame()) f->Forget();
}

FormWidget* TCustomForm::Frame() const { return static_cast<FormWidget*>(Widget()); }

QWidget* TCustomForm::ClientWidget() const { return Frame()->Client(); }

void TCustomForm::AfterConstruction() {
  if (created_) return;
  created_ = true;
  FireEvent(OnCreate, this);
}

void TCustomForm::Release() {
  QTimer::singleShot(0, [this] {
    if (LiveForms().count(this)) delete this;
  });
}

void TCustomForm::ApplyText(const std::string& text) {
  TWinControl::ApplyText(text);
  Frame()->setWindowTitle(Q(text));
}

int TCustomForm::Left() const { return Frame()->pos().x(); }
int TCustomForm::Top() const { return Frame()->pos().y(); }
int TCustomForm::Width() const { return Frame()->frameGeometry().width(); }
int TCustomForm::Height() const { return Frame()->frameGeometry().height(); }

void TCustomForm::SetBounds(int left, int top, int width, int height) {
  FormWidget* f = Frame();
  const int dx = f->frameGeometry().width() - f->width();
  const int dy = f->frameGeometry().height() - f->height();
  {
    CodeChange change(this);
    f->move(left, top);
    f->resize(width - dx > 0 ? width - dx : 0, height - dy > 0 ? height - dy : 0);
  }
  Relayout();
}

int TCustomForm::ClientWidth() const { return ClientWidget()->width(); }
int TCustomForm::ClientHeight() const { return ClientWidget()->height(); }

void TCustomForm::SetClientSize(int w, int h) {
  FormWidget* f = Frame();
  {
    CodeChange change(this);
    f->resize(w, h + f->MenuHeight());
  }
  Relayout();
}

void TCustomForm::Relayout() {
  Frame()->Relayout();
  Realign();
}

void TCustomForm::SetMenu(TMainMenu* menu) {
  if (menu_ && menu_ != menu) menu_->RemoveFreeNotification(this);
  menu_ = menu;
  if (menu) menu->FreeNotification(this);
  Frame()->SetMenuBar(menu ? menu->MenuBar() : nullptr);
  ApplyMinClientSize();
  Realign();
}

void TCustomForm::SetMinClientSize(int w, int h) {
  minClientWidth_ = w;
  minClientHeight_ = h;
  ApplyMinClientSize();
}

void TCustomForm::ApplyMinClientSize() {
  if (minClientWidth_ <= 0 && minClientHeight_ <= 0) return;
  Frame()->setMinimumSize(minClientWidth_, minClientHeight_ + Frame()->MenuHeight());
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == opRemove && component == menu_) {
    menu_ = nullptr;
    if (!Destroying()) Relayout();
  }
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  QWidget* f = Frame();
  Qt::WindowFlags flags = Qt::Window;
  switch (style) {
    case bsNone: flags |= Qt::FramelessWindowHint; break;
    case bsDialog: flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    case bsToolWindow:
    case bsSizeToolWin: flags = Qt::Tool; break;
    default: break;
  }
  if (!(borderIcons_ & biSystemMenu)) {
    // Only the title: no system menu and no close button.
    flags &= ~(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  }
  if (formStyle_ == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  const bool shown = f->isVisible();
  f->setWindowFlags(flags);
  if (shown) f->show();
}

void TCustomForm::SetBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  SetBorderStyle(borderStyle_);
}

void TCustomForm::SetFormStyle(TFormStyle style) {
  formStyle_ = style;
  SetBorderStyle(borderStyle_);
}

TWindowState TCustomForm::WindowState() const {
  if (!Frame()->isVisible()) return windowState_;
  const Qt::WindowStates s = Frame()->windowState();
  if (s & Qt::WindowMinimized) return wsMinimized;
  if (s & Qt::WindowMaximized) return wsMaximized;
  return wsNormal;
}

void TCustomForm::SetWindowState(TWindowState state) {
  windowState_ = state;
  QWidget* f = Frame();
  Qt::WindowStates s = f->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (state == wsMaximized) s |= Qt::WindowMaximized;
  if (state == wsMinimized) s |= Qt::WindowMinimized;
  f->setWindowState(s);
}

TWinControl* TCustomForm::ActiveControl() const {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus->window() != Frame()) return nullptr;
  return dynamic_cast<TWinControl*>(FindControl(focus));
}

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control) control->SetFocus();
}

bool TCustomForm::Active() const { return Frame()->isActiveWindow(); }

void TCustomForm::DragAcceptFiles(bool accept) {
  acceptFiles_ = accept;
  Frame()->setAcceptDrops(accept);
}

void TCustomForm::Dispatch(TMessage&) {}

namespace {

TButton* FindDialogButton(const TWinControl* parent, WORD key) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (!c->Visible() || !c->Enabled()) continue;
    if (auto* b = dynamic_cast<TButton*>(c))
      if ((key == VK_RETURN && b->Default()) || (key == VK_ESCAPE && b->Cancel())) return b;
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (TButton* found = FindDialogButton(w, key)) return found;
  }
  return nullptr;
}

}  // namespace

bool TCustomForm::DialogKey(WORD key, const TControl* focused) {
  if (key != VK_RETURN && key != VK_ESCAPE) return false;
  // A memo keeps its Enter for a new line; a focused button presses itself.
  if (key == VK_RETURN && (dynamic_cast<const TMemo*>(focused) || dynamic_cast<const TButton*>(focused)))
    return false;
  TButton* b = FindDialogButton(this, key);
  if (!b) return false;
  b->Click();
  return true;
}

void TCustomForm::PlaceOnShow() {
  // Centred forms are centred each time they show; the others keep their place.
  const bool first = !shownOnce_;
  shownOnce_ = true;
  if (!first && position_ != poScreenCenter && position_ != poDesktopCenter &&
      position_ != poMainFormCenter && position_ != poOwnerFormCenter)
    return;
  QWidget* f = Frame();
  QRect area;
  switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
      if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
      break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
      TCustomForm* other = position_ == poOwnerFormCenter ? dynamic_cast<TCustomForm*>(Owner())
                                                          : Application->MainForm();
      if (other && other != this) area = other->Frame()->frameGeometry();
      else if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
      break;
    }
    default:
      break;
  }
  if (area.isValid()) {
    const QSize size = f->frameGeometry().size();
    f->move(area.x() + (area.width() - size.width()) / 2,
            area.y() + (area.height() - size.height()) / 2);
  }
}

namespace {

// Qt paints a new window once the window manager has mapped it and the display
// says it is exposed: at start, the main window's first frame (about 10 ms) came
// after the manager's work (about 7 ms). Painted while the manager maps the
// window, the frame is only shown by the exposure.

// Before the show, where the form is placed: the native window and its pixels,
// made while the display has nothing else to do (made after the map request,
// they wait behind the manager's requests).
bool PrepareFrameAhead(QWidget* window) {
  if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>() || window->isVisible()) return false;
  window->winId();
  QBackingStore* store = window->backingStore();
  if (!store) return false;
  store->resize(window->size());
  return true;
}

// After the show: the map request leaves at once, then the frame is painted.
void PaintFrameAhead(QWidget* window) {
  const QWindow* handle = window->windowHandle();
  if (!handle || handle->isExposed() || !window->isVisible() || !FlushDisplay()) return;
  // What the loop would have done before the exposure, so that the frame holds
  // it; a handler it runs may free the form.
  const QPointer<QWidget> alive(window);
  QCoreApplication::sendPostedEvents();
  if (!alive || !window->isVisible()) return;
  // Qt's mark of a window on the screen, which the exposure sets in any case.
  window->setAttribute(Qt::WA_Mapped);
  window->repaint();
}

}  // namespace

void TCustomForm::ShowPaintedAhead() {
  // Taken by the show itself: a handler of the show may free the form.
  paintAhead_ = true;
  Show();
}

void TCustomForm::SetVisible(bool v) {
  const bool paintAhead = std::exchange(paintAhead_, false);
  if (v == Visible() && Frame()->isVisible() == v) return;
  if (v) {
    AfterConstruction();
    InitVisible(true);
    PlaceOnShow();
    FireEvent(OnShow, this);
    if (!LiveForms().count(this) || !Visible()) return;
    QWidget* f = Frame();
    bool ahead = false;
    {
      CodeChange change(this);
      ahead = paintAhead && windowState_ != wsMinimized && PrepareFrameAhead(f);
      if (windowState_ == wsMaximized) f->showMaximized();
      else if (windowState_ == wsMinimized) f->showMinimized();
      else f->show();
      justShown_ = windowState_ != wsMinimized;
      Relayout();
    }
    if (ahead) PaintFrameAhead(f);
  } else {
    InitVisible(false);
    {
      CodeChange change(this);
      Frame()->hide();
    }
    FireEvent(OnHide, this);
  }
}

namespace {

// A window the window system does not show (a stalled window manager, another
// desktop) holds the program up no longer than this.
constexpr int kExposureWaitMs = 300;

// Ends the wait as the window system shows the window.
class ExposureWait : public QObject {
 public:
  explicit ExposureWait(QEventLoop& loop) : loop_(loop) {}
  bool eventFilter(QObject* window, QEvent* e) override {
    if (e->type() == QEvent::Expose && static_cast<QWindow*>(window)->isExposed()) loop_.quit();
    return false;
  }

 private:
  QEventLoop& loop_;
};

void WaitForExposure(const QWidget* frame) {
  QWindow* window = frame->windowHandle();
  if (!window || window->isExposed()) return;
  QEventLoop loop;
  ExposureWait wait(loop);
  window->installEventFilter(&wait);
  QTimer::singleShot(kExposureWaitMs, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void TCustomForm::Repaint() {
  if (std::exchange(justShown_, false) && Frame()->isVisible()) {
    // The wait runs the loop: a handler may free the form meanwhile.
    const QPointer<QWidget> frame(Frame());
    WaitForExposure(frame);
    if (!frame) return;
  }
  TWinControl::Repaint();
}

void TCustomForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  if (loop_ && result != mrNone) loop_->quit();
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  FireEvent(OnCloseQuery, this, canClose);
  return canClose;
}

void TCustomForm::UserClosed() { Close(); }

void TCustomForm::Close() {
  if (modal_) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  FireEvent(OnClose, this, action);
  if (action == caNone || !LiveForms().count(this)) return;
  if (Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  switch (action) {
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    case caFree: Hide(); Release(); break;
    default: break;
  }
}

bool TCustomForm::CloseModal(TCloseAction& action) {
  action = caHide;
  if (!CloseQuery()) return false;
  FireEvent(OnClose, this, action);
  return action != caNone;
}

int TCustomForm::RunModalLoop() {
  QEventLoop loop;
  loop_ = &loop;
  for (;;) {
    if (modalResult_ == mrNone) loop.exec();
    if (!LiveForms().count(this)) return mrCancel;
    if (Application->Terminated() && modalResult_ == mrNone) modalResult_ = mrCancel;
    if (CloseModal(modalAction_) || Application->Terminated()) break;
    modalResult_ = mrNone;
  }
  loop_ = nullptr;
  return modalResult_;
}

int TCustomForm::ShowModal() {
  AfterConstruction();
  modalResult_ = mrNone;
  modalAction_ = caHide;
  modal_ = true;
  QWidget* f = Frame();
  // Qt takes the modality at the showing of the window.
  if (f->isVisible()) {
    CodeChange change(this);
    f->hide();
  }
  f->setWindowModality(Qt::ApplicationModal);
  SetVisible(true);
  DialogRequest request;
  request.kind = DialogKind::ShowModal;
  request.title = Caption();
  request.text = Name();
  request.form = this;
  const bool scripted = GetDialogResponder() != nullptr;
  const DialogAnswer answer = RunDialog(request);
  if (!LiveForms().count(this)) return answer.result;
  TModalResult result = answer.result;
  if (scripted) {
    if (result == kModalResultOfForm) result = modalResult_ != mrNone ? modalResult_ : mrCancel;
    modalResult_ = result;
    CloseModal(modalAction_);
  }
  modal_ = false;
  if (!LiveForms().count(this)) return result;
  // Hidden first: Qt keeps a window that is still shown registered as modal, and
  // every other window then refuses input.
  Hide();
  f->setWindowModality(Qt::NonModal);
  if (modalAction_ == caFree) Release();
  return result;
}
