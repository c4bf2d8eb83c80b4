/*
 * Keeps the caption's layout settings beside the Qt label that displays them. The setters store a
 * value and then pass it on through ApplyAlignment or AdjustSize.
 */
#pragma once
// TLabel: a caption on its parent. AutoSize (on by default) fits the label to its text.
#include "platform/vcl/Export.h"
#include "platform/vcl/GraphicControl.h"

class QLabel;

enum TTextLayout { tlTop, tlCenter, tlBottom };

class VCL_API TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* Owner);
  ~TLabel() override;

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout l);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool a);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool w);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool t);
  void SetColor(TColor c) override;

 protected:
  void ApplyText(const std::string& text) override;

 private:
  void ApplyAlignment();
  // Does nothing while autoSize_ is off, so the label then keeps the bounds it was given.
  void AdjustSize();
  QLabel* label_;
  // Also decides which edge stays put when an unwrapped label is refitted.
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool transparent_ = false;
};
