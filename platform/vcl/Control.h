#pragma once
// TControl: a component shown on screen. Every control wraps one Qt widget;
// positions are pixels in the parent's client area, exactly as given.
//
// Hook for platform/ code that builds a control on its own QWidget subclass
// (in a .cpp file, which may include Qt):
//     TMyControl::TMyControl(TComponent* o) : TGraphicControl(o) {
//       AttachWidget(new MyWidget);   // once, in the constructor
//     }
// AttachWidget registers the widget with the layer's event router (mouse, keys,
// focus, hints, pop-up menus, resizing) and applies the properties set so far.
// Inner widgets that take input (a viewport) join with Bridge()->AddPart(w).
// Signals of the widget are connected with Bridge()->OnUser(sender, signal, slot)
// (platform/vcl/internal/ControlBridge.h): the slot runs only for the user's
// changes, since every change made from code sits inside a CodeChange guard, and
// what it throws is shown, not passed to Qt. A subclass destructor starts with
// BeginDestruction(), so that no handler runs while the control is half gone.
#include <memory>
#include <string>

#include "platform/vcl/Component.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/Export.h"

class QWidget;
class ControlBridge;
class TFont;
class TPopupMenu;
class TWinControl;
class TCustomForm;

class VCL_API TControl : public TComponent {
 public:
  explicit TControl(TComponent* Owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  virtual int Left() const;
  virtual int Top() const;
  virtual int Width() const;
  virtual int Height() const;
  void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
  void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
  void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
  void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Rect(Left(), Top(), Left() + Width(), Top() + Height()); }
  virtual int ClientWidth() const;
  virtual int ClientHeight() const;
  void SetClientWidth(int w) { SetClientSize(w, ClientHeight()); }
  void SetClientHeight(int h) { SetClientSize(ClientWidth(), h); }
  virtual void SetClientSize(int w, int h);
  TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;

  // The control's own flag; a visible control in a hidden parent is not showing.
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible and every parent up to a shown window visible.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool e);

  // Caption and Text are one property, as on the original platform.
  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& s) { SetText(s); }
  std::string Text() const { return GetText(); }
  void SetText(const std::string& s);

  // The hint is the tooltip (its part before '|') and the accessible description.
  std::string Hint() const { return hint_; }
  void SetHint(const std::string& h);
  bool ShowHint() const;
  void SetShowHint(bool show);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool p) { parentShowHint_ = p; }

  TColor Color() const { return color_; }
  virtual void SetColor(TColor c);
  // The control's font; a change applies at once.
  TFont* Font();
  void SetFontColor(TColor c);
  TColor FontColor() const;
  int Cursor() const { return cursor_; }
  void SetCursor(int cursor);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign a);
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool t);

  void BringToFront();
  void SendToBack();
  virtual void Repaint();
  void Invalidate();
  void Refresh() { Repaint(); }
  void Update();
  bool Focused() const;
  virtual bool CanFocus() const;
  void SetFocus();

  // Runs OnClick, as the original's Click method does.
  virtual void Click();
  virtual void DblClick();

  // The form this control lies on (nullptr when it is on none).
  TCustomForm* ParentForm() const;
  bool EventsSuppressed() const override;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TNotifyEvent OnResize;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  // Qt side, for platform/ only: the widget, created on first use when the
  // control's class attached none.
  QWidget* Widget() const;
  ControlBridge* Bridge() const { return bridge_.get(); }
  // The widget whose origin mouse coordinates are given in (the client area).
  virtual QWidget* MouseOriginWidget() const;

  // Entry points of the event router (platform/vcl/internal/EventRouter.cpp).
  virtual void DoMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void DoMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void DoMouseMove(TShiftState shift, int x, int y);
  // Each returns false when the handler set the key to 0 (the key is eaten).
  virtual bool DoKeyDown(WORD& key, TShiftState shift);
  virtual bool DoKeyUp(WORD& key, TShiftState shift);
  virtual bool DoKeyPress(char& key);
  virtual void DoEnter();
  virtual void DoExit();
  virtual void DoResize();
  // A left click (press and release inside) made by the user: controls without a
  // click of their own run Click(); buttons and lists answer false and click themselves.
  virtual bool ClicksOnMouseUp() const { return true; }
  // The widget reported its new size (user resizing, alignment).
  virtual void WidgetResized();
  // The widget whose size changes make OnResize (a form's client area).
  virtual QWidget* ResizeWidget() const { return Widget(); }
  // Windowed controls stack above graphic ones, as on the original platform.
  virtual bool IsWindowed() const { return false; }

 protected:
  // See the hook described at the top of this file.
  void AttachWidget(QWidget* widget);
  // Text storage; controls whose widget holds the text override both.
  virtual std::string GetText() const { return text_; }
  virtual void ApplyText(const std::string& text);
  // Hands the accessible name to the widget: AccessibleText(), or the short hint
  // for a control without one (a picture button), as a screen reader needs a name.
  void UpdateAccessibleName();
  // The caption or text without '&' marks; controls whose text is private say "".
  virtual std::string AccessibleText() const;
  void Notification(TComponent* component, TOperation operation) override;
  // Called after the bounds changed, from code or by the layout.
  virtual void BoundsChanged() {}
  void ApplyVisibility();
  // Start values that differ by class (forms start hidden, edits white).
  void InitVisible(bool v) { visible_ = v; }
  void InitColor(TColor c) { color_ = c; }
  // Turns the stored visible flag into the widget's.
  virtual bool WidgetShouldShow() const;

 private:
  friend class TWinControl;
  void ApplyCursor();
  void ApplyFont();
  void ReleaseWidget();

  std::unique_ptr<ControlBridge> bridge_;
  TWinControl* parent_ = nullptr;
  std::string text_;
  std::string hint_;
  TFont* font_ = nullptr;
  TPopupMenu* popupMenu_ = nullptr;
  TColor color_ = clBtnFace;
  int cursor_ = crDefault;
  int tabOrder_ = -1;
  TAlign align_ = alNone;
  int showHint_ = -1;  // -1: follow the parent
  bool parentShowHint_ = true;
  bool visible_ = true;
  bool enabled_ = true;
  bool tabStop_ = true;
  bool colorSet_ = false;
  bool fontSet_ = false;
};

// The control owning a Qt widget (the widget itself or the nearest ancestor that
// belongs to a control); for platform/ code.
VCL_API TControl* FindControl(QWidget* widget);
