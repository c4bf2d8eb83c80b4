#pragma once
// TImage: a control showing a picture (at its own size, stretched, centred or in
// proportion); it repaints whenever its picture changes.
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Export.h"
#include "platform/vcl/Picture.h"

class ImageWidget;

class VCL_API TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* Owner);
  ~TImage() override;

  TPicture* Picture() { return &picture_; }
  const TPicture* Picture() const { return &picture_; }
  void SetPicture(const TPicture* picture) { picture_.Assign(picture); }

  // The canvas of the picture's bitmap. An empty picture first gets a bitmap of the
  // control's size; a picture holding a JPEG picture throws EInvalidGraphic.
  TCanvas* Canvas();

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool a);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool s);
  bool Center() const { return center_; }
  void SetCenter(bool c);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool p);
  // Handed to the picture's graphic at every change of the picture, as on the
  // original platform: a transparent image leaves out the bottom-left colour.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool t);

  // Where the picture is drawn in the control.
  TRect DestRect() const;
  // Draws the picture as the control shows it, with the control's top-left at (x, y).
  void PaintTo(TCanvas* canvas, int x, int y);
  // How many times the control was painted on its window (a bench checks that a
  // repaint drew something).
  long PaintCount() const { return paints_; }

 private:
  friend class ImageWidget;
  void PictureChanged();

  TPicture picture_;
  ImageWidget* widget_ = nullptr;
  bool autoSize_ = false;
  bool stretch_ = false;
  bool center_ = false;
  bool proportional_ = false;
  bool transparent_ = false;
  bool repaintPending_ = false;
  long paints_ = 0;
};
