#pragma once
// TControlScrollBar: the horizontal or vertical scroll bar of a scroll box.
#include "platform/vcl/Export.h"

class QScrollBar;

class VCL_API TControlScrollBar {
 public:
  explicit TControlScrollBar(QScrollBar* bar) : bar_(bar) {}
  int Position() const;
  void SetPosition(int p);
  // The scrollable extent in pixels (content size).
  int Range() const;
  bool Visible() const;
  void SetVisible(bool v);
  int Increment() const;
  void SetIncrement(int i);

 private:
  QScrollBar* bar_;
};
