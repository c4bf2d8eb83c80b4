#pragma once
// A drawing surface with the pixel rules of the original platform: no smoothing,
// rectangles and ellipses cover Left..Right-1 x Top..Bottom-1 with the pen on their
// border, LineTo leaves out its end point, reads outside give clInvalid, writes
// outside are dropped and rectangle copies clip on both sides.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Export.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Types.h"

class QImage;
class QPainter;

class VCL_API TCanvas : public TObject {
 public:
  TCanvas();                          // no surface yet: drawing is dropped
  explicit TCanvas(QImage* image);    // draws into the image (24- or 32-bit)
  TCanvas(QPainter* painter, const TRect& bounds);  // draws through a painter (widget, printer)
  ~TCanvas() override;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // For the layer: the surface. A painter surface cannot be read back.
  // `prepare` runs before the image's pixels are first read or written;
  // `cover`, when given, may take a solid fill of the whole image (true: taken).
  void SetImageTarget(QImage* image, std::function<void()> prepare = {},
                      std::function<bool(TColor)> cover = {});
  void SetPainterTarget(QPainter* painter, const TRect& bounds);
  QImage* TargetImage() const;

  TPen* Pen() { return &pen_; }
  TBrush* Brush() { return &brush_; }
  TFont* Font() { return &font_; }
  const TPen* Pen() const { return &pen_; }
  const TBrush* Brush() const { return &brush_; }
  const TFont* Font() const { return &font_; }
  TCopyMode CopyMode() const { return copyMode_; }
  void SetCopyMode(TCopyMode mode) { copyMode_ = mode; }
  TPoint PenPos() const { return penPos_; }
  void SetPenPos(const TPoint& p) { penPos_ = p; }
  // The area drawing can reach: the whole picture.
  TRect ClipRect() const;

  TColor Pixels(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(const std::vector<TPoint>& points);
  void Polygon(const std::vector<TPoint>& points);
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void FillRect(const TRect& r);   // brush only, pen mode ignored
  void FrameRect(const TRect& r);  // one-pixel frame in the brush colour
  void Ellipse(int left, int top, int right, int bottom);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
  // Counter-clockwise from the ray towards (x3, y3) to the ray towards (x4, y4).
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  // A solid brush fills the text's background, as on the original platform.
  void TextOut(int x, int y, const std::string& text);
  void TextRect(const TRect& r, int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;

  // Transparent graphics leave out their transparent colour; others use CopyMode.
  void Draw(int x, int y, const TGraphic* graphic);
  void StretchDraw(const TRect& r, const TGraphic* graphic);
  // Stretches when the sizes differ and mirrors when a rectangle is reversed.
  void CopyRect(const TRect& dest, const TCanvas* source, const TRect& sourceRect);

  // fsSurface: fills the area of `color` around (x, y); fsBorder: fills up to `color`.
  void FloodFill(int x, int y, TColor color, TFillStyle style);

  void Refresh() {}

  TNotifyEvent OnChange;

  struct Impl;  // the surface; opaque outside Canvas.cpp

 private:
  void Changed();

  TPen pen_;
  TBrush brush_;
  TFont font_;
  TCopyMode copyMode_ = cmSrcCopy;
  TPoint penPos_;
  std::unique_ptr<Impl> d_;
};
