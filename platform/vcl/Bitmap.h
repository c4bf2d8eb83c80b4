#pragma once
// A picture held in memory, read and written as Windows BMP files. Copies are
// independent (they share the rows until either side writes, unless the source
// has handed out rows to write through); a new bitmap is 0 x 0 until it is given a size; resizing keeps the
// top-left content and fills the new area with the canvas's brush colour.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Export.h"
#include "platform/vcl/Graphics.h"

class QImage;
class TCanvas;
class TPicture;

class VCL_API TBitmap : public TGraphic {
 public:
  TBitmap();
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);
  ~TBitmap() override;

  int Width() const override;
  int Height() const override;
  void SetWidth(int w) override;
  void SetHeight(int h) override;
  // Throws EInvalidGraphic beyond the picture size limit.
  void SetSize(int w, int h);

  TCanvas* Canvas();

  // pf24bit keeps three bytes per pixel (B, G, R); every other format (pfDevice, the
  // start value, and pf32bit) four (B, G, R, 0xFF), the rows Qt draws as they are.
  TPixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TPixelFormat format);

  // tmAuto: the bottom-left pixel's colour; setting a colour switches to tmFixed.
  TColor TransparentColor() const;
  void SetTransparentColor(TColor c);
  TTransparentMode TransparentMode() const { return transparentMode_; }
  void SetTransparentMode(TTransparentMode m);

  // Row y, top row first: B, G, R bytes per pixel (and a fourth but at pf24bit). The
  // pointer stays valid until the size or pixel format changes or the bitmap shares
  // its rows (Share). Throws out of range.
  std::uint8_t* ScanLine(int y);
  // Row y for reading only: no copy of a shared picture, no change told to viewers.
  // Valid until the picture is next written or resized. Throws out of range.
  const std::uint8_t* ConstScanLine(int y) const;

  // The file is recognised by its content: a JPEG file named .bmp is decoded as JPEG,
  // and other picture kinds (PNG, GIF, ...) are read as well. Reads 1, 4, 8, 16, 24 and
  // 32-bit BMP files (RLE too); writes 24-bit BMP files. EPictureTooLarge over the limit.
  void LoadFromStream(const std::vector<std::uint8_t>& bytes) override;
  void SaveToStream(std::vector<std::uint8_t>& bytes) override;
  // As LoadFromStream of the file's bytes; a JPEG file is decoded as it is read.
  void LoadFromFile(const std::string& path) override;

  // Exchanges the pixels and formats of two bitmaps without copying them (a picture
  // about to be replaced hands its pixels over). Both tell their viewers.
  void Swap(TBitmap& other);
  // Takes the other bitmap's pixels and formats without copying them: both hold the
  // same rows until either is written, which copies them then (an undo snapshot is
  // most often never written). ScanLine pointers taken before are no longer valid.
  void Share(const TBitmap& other);

  // Becomes a w x h picture of `source` stretched over the whole of it, as SetSize and
  // a StretchDraw would make it, without filling the new rows first when the
  // stretch covers them (a plain copy of an opaque picture).
  void StretchFrom(const TBitmap& source, int w, int h);

  // From a TBitmap (copy) or a TJPEGImage (its decoded picture); nullptr empties.
  void Assign(const TGraphic* source) override;
  void Assign(const TPicture* source);
  // Assign from a bitmap, written into the pixels already held when both have the
  // same size and format (no new picture then).
  void CopyFrom(const TBitmap& source);
  TGraphic* Clone() const override;

  // A picture compiled into the program (resources/stamps, "GOUTE_G", "POINTC", ...).
  // Throws EResNotFound when the program has no picture of that name.
  void LoadFromResourceName(HINSTANCE instance, const std::string& name);

  void Dormant() {}
  void FreeImage() {}

  // For the layer. Keep no shallow copy of Image() (take .copy()): a shared picture
  // would move to new storage at the next write and leave ScanLine pointers behind.
  const QImage* Frame() const override;
  TColor DrawTransparentColor() const override;
  const QImage& Image() const;
  void SetImage(const QImage& image);  // copies; any format is taken as 24-bit colour

 private:
  struct Impl;
  void Attach();
  void Resize(int w, int h);
  QImage SharedOrCopiedImage() const;
  std::unique_ptr<Impl> d_;
  TPixelFormat pixelFormat_ = pfDevice;
  TTransparentMode transparentMode_ = tmAuto;
  TColor transparentColor_ = clInvalid;
  // ScanLine has handed out rows to write through: a copy then takes rows of its
  // own, so that no later write moves this picture away from those pointers.
  bool rowsLent_ = false;
};
