/*
 * Holds the panel's frame and caption settings, which the setters pass on to the Qt widget that
 * draws them.
 */
#pragma once
// TPanel: a bevelled area with an optional caption drawn in it.
#include "platform/vcl/CustomControl.h"
#include "platform/vcl/Export.h"

class PanelWidget;

class VCL_API TPanel : public TCustomControl {
 public:
  explicit TPanel(TComponent* Owner);
  ~TPanel() override;

  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut b);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut b);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int w);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle b);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);

 protected:
  void ApplyText(const std::string& text) override;

 private:
  // Derives the frame from the border, both bevels and the width together, so a setter for one of
  // these must call it after storing.
  void ApplyFrame();
  PanelWidget* panel_;
  TBevelCut bevelOuter_ = bvRaised;
  // Shows just when the outer bevel is bvNone and there is no single border.
  TBevelCut bevelInner_ = bvNone;
  TBorderStyle borderStyle_ = bsNone;
  TAlignment alignment_ = taCenter;
  int bevelWidth_ = 1;
};
