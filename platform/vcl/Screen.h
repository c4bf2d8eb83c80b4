#pragma once
// TScreen: the screen's cursor table, the application-wide cursor and the forms.
#include <map>

#include "platform/vcl/Component.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/Export.h"

class TCustomForm;
class TWinControl;

class VCL_API TScreen : public TComponent {
 public:
  TScreen();

  // The cursor stored under a number; the standard ones for negative numbers;
  // nullptr for a number without a cursor.
  HCURSOR CursorAt(int number) const;
  // Storing nullptr leaves the number without a cursor (the default arrow shows).
  void SetCursorAt(int number, HCURSOR cursor);
  // A cursor for the whole application (crHourGlass while busy); crDefault ends it.
  int Cursor() const { return cursor_; }
  void SetCursor(int cursor);

  int Width() const;
  int Height() const;
  // Bits per pixel of the primary screen.
  int ColorDepth() const;
  // The part of the primary screen windows may use (without panels and docks).
  int WorkAreaWidth() const;
  int WorkAreaHeight() const;
  int PixelsPerInch() const { return 96; }
  int FormCount() const;
  TCustomForm* Forms(int index) const;
  TCustomForm* ActiveForm() const;
  TWinControl* ActiveControl() const;

 private:
  std::map<int, HCURSOR> cursors_;
  int cursor_ = crDefault;
  bool overriding_ = false;
};

extern VCL_API TScreen* Screen;
