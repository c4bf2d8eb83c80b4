#pragma once
// TCustomForm: a window. Its controls sit in the client area (below the menu
// bar); Left/Top/Width/Height are the outer frame, ClientWidth/ClientHeight the
// inside. OnCreate runs after the whole constructor of the derived form: by
// Application->CreateForm, NewForm<T>(), at the first Show/ShowModal, or at the
// latest when the event loop next runs. While a TFormResourceGuard is alive no
// event of the form's components fires.
#include <string>
#include <vector>

#include "platform/vcl/Export.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/WinControl.h"

class TMainMenu;
class FormWidget;

class VCL_API TCustomForm : public TWinControl {
 public:
  explicit TCustomForm(TComponent* Owner);
  ~TCustomForm() override;

  // Fires OnCreate once; the callers named above run it.
  void AfterConstruction();
  // Frees the form once the current event is over.
  void Release();

  // Runs OnCloseQuery and OnClose, then hides, frees or minimises the form by the
  // action; closing the main form ends the application; a modal form ends its loop.
  void Close();
  bool CloseQuery();
  // Shows the form, its first frame painted while the window manager maps the
  // window rather than after (the main window at start).
  void ShowPaintedAhead();
  // Shows the form in a nested loop and returns its modal result (through the
  // dialog service, so tests answer it).
  virtual int ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result);
  bool Modal() const { return modal_; }

  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool k) { keyPreview_ = k; }
  TWindowState WindowState() const;
  void SetWindowState(TWindowState state);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition p) { position_ = p; }
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  // Without biSystemMenu the title bar has no close button.
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style);
  TMainMenu* Menu() const { return menu_; }
  // nullptr takes the menu bar away.
  void SetMenu(TMainMenu* menu);
  // The user cannot make the client area smaller than this (the menu bar comes on top).
  void SetMinClientSize(int w, int h);
  TWinControl* ActiveControl() const;
  void SetActiveControl(TWinControl* control);
  bool Active() const;
  // The window handle as the system's code passes it around.
  HWND Handle() const { return const_cast<TCustomForm*>(this); }

  // Registers the form as a target of files dropped from the desktop; each drop
  // arrives as WM_DROPFILES through Dispatch (see platform/vcl/DroppedFiles.h).
  void DragAcceptFiles(bool accept);
  bool AcceptsFiles() const { return acceptFiles_; }
  // Messages for the form; the default handles none.
  virtual void Dispatch(TMessage& Message);
  // Enter and Escape left over by the focused control press the form's Default
  // or Cancel button; true when one was pressed.
  bool DialogKey(WORD key, const TControl* focused);

  int Left() const override;
  int Top() const override;
  int Width() const override;
  int Height() const override;
  void SetBounds(int left, int top, int width, int height) override;
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientSize(int w, int h) override;
  void SetVisible(bool v) override;
  // Paints the form now. The original's window was on the screen once shown; here
  // the window system shows a new window a little later, so the first repaint
  // after a showing waits for it (a short while at most): a window shown before
  // a long piece of work, the splash, then shows its picture during the work.
  void Repaint() override;
  bool BuildingResource() const override { return building_ > 0; }
  bool ClicksOnMouseUp() const override { return true; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  // Qt side, for platform/ only.
  QWidget* ClientWidget() const override;
  QWidget* ResizeWidget() const override { return ClientWidget(); }
  // The nested loop of ShowModal in a normal run (the dialog service calls it).
  int RunModalLoop();
  // The window's close box.
  void UserClosed();
  void BeginResource() { ++building_; }
  void EndResource() { --building_; }

 protected:
  void ApplyText(const std::string& text) override;
  bool WidgetShouldShow() const override { return Visible(); }
  void Notification(TComponent* component, TOperation operation) override;

 private:
  FormWidget* Frame() const;
  void PlaceOnShow();
  // The end of a modal showing: OnCloseQuery, OnClose; false when the form stays.
  bool CloseModal(TCloseAction& action);
  void Relayout();

  TMainMenu* menu_ = nullptr;
  class QEventLoop* loop_ = nullptr;
  TModalResult modalResult_ = mrNone;
  TCloseAction modalAction_ = caHide;
  TWindowState windowState_ = wsNormal;
  TPosition position_ = poDesigned;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TFormStyle formStyle_ = fsNormal;
  int building_ = 0;
  bool created_ = false;
  bool shownOnce_ = false;
  bool justShown_ = false;  // shown, and not repainted since
  bool paintAhead_ = false;  // the show under way paints the first frame ahead
  bool modal_ = false;
  bool keyPreview_ = false;
  int minClientWidth_ = 0, minClientHeight_ = 0;
  void ApplyMinClientSize();
  bool acceptFiles_ = false;
  bool closing_ = false;
};

// Every form alive, in no particular order.
VCL_API std::vector<TCustomForm*> AllForms();

// Makes a form and runs its OnCreate right after its constructor.
template <class T, class... Args>
T* NewForm(Args&&... args) {
  T* form = new T(static_cast<Args&&>(args)...);
  form->AfterConstruction();
  return form;
}
