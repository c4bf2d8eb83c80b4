#pragma once
// Drawing tools and the picture base class: TPen, TBrush, TFont, TGraphic, their
// enumerations, the picture exception and the size limit for pictures read from files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Exception.h"
#include "platform/vcl/Export.h"
#include "platform/vcl/Types.h"

class QImage;
class TCanvas;

// A picture that cannot be read, written or made (damaged file, unknown format,
// size over the limit). An Exception, so the application shows its message.
class VCL_API EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

// A resource the program does not hold.
class VCL_API EResNotFound : public Exception {
 public:
  using Exception::Exception;
};

// A picture larger than the size limit (SetMaxPictureSize), refused from its declared
// size before anything is decoded or allocated.
class EPictureTooLarge : public EInvalidGraphic {
 public:
  using EInvalidGraphic::EInvalidGraphic;
};

// What Pixels() gives outside a picture: no colour has this value.
constexpr TColor clInvalid = -1;

// Colours as they are drawn: system colours (clBtnFace, clWindow) resolved, high byte dropped.
VCL_API TColor ColorToRGB(TColor color);

// Pictures read from files or streams, and bitmaps sized from code, may not be larger;
// a larger declared size is refused before anything is allocated. Default 10000 x 10000.
VCL_API void SetMaxPictureSize(int width, int height);
VCL_API int MaxPictureWidth();
VCL_API int MaxPictureHeight();

enum class TPictureFileFormat { Unknown, Bmp, Jpeg };
// Recognises BMP and JPEG data by its first bytes, whatever the file is called.
VCL_API TPictureFileFormat DetectPictureFormat(const std::uint8_t* data, std::size_t size);
VCL_API TPictureFileFormat DetectPictureFormat(const std::vector<std::uint8_t>& bytes);
// The size a BMP or JPEG file's picture shows, upright, from its header alone;
// false when the file is no picture that can be read.
VCL_API bool ReadPictureFileSize(const std::string& path, int& width, int& height);

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
  pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TFillStyle { fsSurface, fsBorder };
enum TTransparentMode { tmAuto, tmFixed };

using TFontStyles = unsigned;
constexpr TFontStyles fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;
using TFontCharset = std::uint8_t;
constexpr TFontCharset DEFAULT_CHARSET = 1;

// Raster operations of CopyRect and Draw, with the values of the original platform.
using TCopyMode = std::int32_t;
constexpr TCopyMode cmBlackness = 0x00000042, cmDstInvert = 0x00550009, cmMergeCopy = 0x00C000CA,
                    cmMergePaint = 0x00BB0226, cmNotSrcCopy = 0x00330008, cmNotSrcErase = 0x001100A6,
                    cmPatCopy = 0x00F00021, cmPatInvert = 0x005A0049, cmPatPaint = 0x00FB0A09,
                    cmSrcAnd = 0x008800C6, cmSrcCopy = 0x00CC0020, cmSrcErase = 0x00440328,
                    cmSrcInvert = 0x00660046, cmSrcPaint = 0x00EE0086, cmWhiteness = 0x00FF0062;

// Base of the drawing tools: a change of any property calls OnChange.
class VCL_API TGraphicsObject : public TObject {
 public:
  TNotifyEvent OnChange;

 protected:
  void Changed() {
    if (OnChange) OnChange(this);
  }
};

class VCL_API TPen : public TGraphicsObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  int Width() const { return width_; }
  void SetWidth(int w);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle s);
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode m);
  void Assign(const TPen* source);

 private:
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
  TPenMode mode_ = pmCopy;
};

class VCL_API TBrush : public TGraphicsObject {
 public:
  TColor Color() const { return color_; }
  // As on the original platform, choosing a colour for a clear brush makes it solid.
  void SetColor(TColor c);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle s);
  void Assign(const TBrush* source);

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

// Size is in points at 96 pixels per inch; Height is its pixel form (negative: the
// character height, as on the original platform). Charset is kept but not used.
class VCL_API TFont : public TGraphicsObject {
 public:
  std::string Name() const { return name_; }
  void SetName(const std::string& n);
  int Size() const;
  void SetSize(int points);
  int Height() const { return height_; }
  void SetHeight(int h);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles s);
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset c);
  void Assign(const TFont* source);

 private:
  std::string name_ = "MS Sans Serif";
  int height_ = -11;  // 8 points
  TColor color_ = clBlack;
  TFontStyles style_ = 0;
  TFontCharset charset_ = DEFAULT_CHARSET;
};

// A picture: a bitmap or a JPEG picture. Load and save failures throw EInvalidGraphic.
class VCL_API TGraphic : public TObject {
 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int w) = 0;
  virtual void SetHeight(int h) = 0;
  virtual bool Empty() const;
  bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool t);

  virtual void LoadFromFile(const std::string& path);
  virtual void SaveToFile(const std::string& path);
  virtual void LoadFromStream(const std::vector<std::uint8_t>& bytes) = 0;
  virtual void SaveToStream(std::vector<std::uint8_t>& bytes) = 0;

  // Makes this an independent copy of `source` (nullptr empties it where allowed).
  virtual void Assign(const TGraphic* source) = 0;
  // A new graphic of the same class holding a copy of this one.
  virtual TGraphic* Clone() const = 0;

  TNotifyEvent OnChange;

  // For the layer only: the pixels as drawn (nullptr when empty) and the colour left
  // out when the graphic is drawn transparent.
  virtual const QImage* Frame() const = 0;
  virtual TColor DrawTransparentColor() const;

  // A number no other state of any graphic had: a new one with each change told to
  // OnChange (pixels, size, settings). Equal versions: the same pixels (a copy keeps its
  // original's version until either changes).
  std::uint64_t Version() const { return version_; }

 protected:
  void Changed();
  bool transparent_ = false;

 private:
  static std::uint64_t NextVersion();
  std::uint64_t version_ = NextVersion();
};
