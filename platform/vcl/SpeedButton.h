#pragma once
// TSpeedButton: a tool button. With a GroupIndex it stays down; the buttons of a
// parent with the same GroupIndex release each other. Setting Down fires nothing.
#include "platform/vcl/Export.h"
#include "platform/vcl/GraphicControl.h"

class QToolButton;
class TBitmap;

class VCL_API TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(TComponent* Owner);
  ~TSpeedButton() override;

  bool Down() const { return down_; }
  void SetDown(bool d);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int g);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool a) { allowAllUp_ = a; }
  bool Flat() const { return flat_; }
  void SetFlat(bool f);
  // A copy of the picture shows on the button (nullptr removes it).
  void SetGlyph(const TBitmap* glyph);
  // The button shows an icon of the desktop's theme by its freedesktop name
  // ("document-save"), or one of our own pictures by its resource path
  // (":/boutons/..."); "" removes it. Themes are looked for in the XDG data
  // folders, with Adwaita behind the desktop's own theme.
  std::string GlyphName() const { return glyphName_; }
  // A name from the icon theme (looked up when the button is first shown), or a
  // resource path beginning with ':'.
  void SetGlyphName(const std::string& name);
  // For the layer's probes: the theme's picture looked up now, shown or not.
  void ResolveGlyph();
  // Reads the icon theme's index now, on the calling thread (the first named
  // picture's lookup would).
  static void ReadIconThemeAhead();
  void Click() override;
  bool ClicksOnMouseUp() const override { return false; }

 protected:
  void ApplyText(const std::string& text) override;

 private:
  void UserClicked();
  void ReleaseGroup();
  void ApplyDown();
  QToolButton* button_;
  std::string glyphName_;
  int groupIndex_ = 0;
  bool down_ = false;
  bool allowAllUp_ = false;
  bool flat_ = false;
};
