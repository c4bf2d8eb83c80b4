/*
 * Implements colour conversion, picture recognition, the pen, brush and font, and the shared part
 * of the graphic classes. Setters that alter how something is drawn end in Changed, which for a
 * graphic also takes a new version number. File loading and saving go through memory: the derived
 * class converts bytes in LoadFromStream and SaveToStream, while TGraphic handles the path and the
 * errors.
 */
#include "platform/vcl/Graphics.h"

#include <QImage>
#include <QImageReader>
#include <atomic>
#include <cstdlib>
#include <utility>

#include "platform/jpeg/AtomicFile.h"
#include "platform/jpeg/Jpeg.h"
#include "platform/jpeg/Orientation.h"
#include "platform/win32/Paths.h"

namespace {

// MulDiv of the original platform: rounded half away from zero.
int MulDiv(int a, int b, int c) {
  // The product is formed in 64 bits so that it cannot overflow. Rounding works on the absolute
  // value and the sign is put back afterwards; c must be positive.
  const long long p = static_cast<long long>(a) * b;
  const long long q = (std::llabs(p) + c / 2) / c;
  return static_cast<int>(p < 0 ? -q : q);
}

constexpr int kPixelsPerInch = 96;

}  // namespace

TColor ColorToRGB(TColor color) {
  // A negative value has its top bit set and marks a system colour, whose index is in the low
  // byte. An index not listed gets the button face grey.
  if (color < 0) {
    // System colours: the light theme the original drew with.
    switch (color & 0xFF) {
      case 5:   // window
      case 14:  // highlight text
        return clWhite;
      case 8:   // window text
      case 7:   // menu text
      case 18:  // button text
        return clBlack;
      case 13:  // highlight
        return RGB(0, 120, 215);
      case 16:  // button shadow
        return RGB(160, 160, 160);
      case 20:  // button highlight
        return clWhite;
      case 15:  // button face
      case 4:   // menu
      default:
        return RGB(240, 240, 240);
    }
  }
  // Keeps the three colour bytes and clears the top one.
  return color & 0x00FFFFFF;
}

// One limit for the picture classes and every other decoder of the platform.
void SetMaxPictureSize(int width, int height) { jpeg::SetMaxDecodeSize(width, height); }
int MaxPictureWidth() { return jpeg::MaxDecodeWidth(); }
int MaxPictureHeight() { return jpeg::MaxDecodeHeight(); }

TPictureFileFormat DetectPictureFormat(const std::uint8_t* data, std::size_t size) {
  if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return TPictureFileFormat::Jpeg;
  // 18 bytes cover the 14-byte file header and the 4-byte size field read below, lowest byte
  // first: 40, 0, 0, 0 gives 40. The letters "BM" alone could also begin a text.
  if (data && size >= 18 && data[0] == 'B' && data[1] == 'M') {
    // A known info header size after the 14-byte file header.
    const std::uint32_t header = data[14] | data[15] << 8 | data[16] << 16 | std::uint32_t(data[17]) << 24;
    if (header == 12 || header == 40 || header == 52 || header == 56 || header == 64 || header == 108 ||
        header == 124)
      return TPictureFileFormat::Bmp;
  }
  return TPictureFileFormat::Unknown;
}

TPictureFileFormat DetectPictureFormat(const std::vector<std::uint8_t>& bytes) {
  return DetectPictureFormat(bytes.data(), bytes.size());
}

bool ReadPictureFileSize(const std::string& path, int& width, int& height) {
  QImageReader reader(QString::fromStdString(path));
  // Goes by the content, so a wrong file extension does no harm.
  reader.setDecideFormatFromContent(true);
  const QSize size = reader.size();
  // On failure width and height keep the caller's values.
  if (!size.isValid() || size.isEmpty()) return false;
  width = size.width();
  height = size.height();
  // A JPEG stored as 4000 x 3000 whose orientation turns it on its side is reported as 3000 x
  // 4000, the size it is seen at.
  if (reader.format() == "jpeg" && jpeg::SwapsSides(jpeg::ReadOrientationFile(path))) std::swap(width, height);
  return true;
}

// --- TPen, TBrush, TFont -------------------------------------------------------

void TPen::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  Changed();
}
void TPen::SetWidth(int w) {
  // Clamped before the comparison, so -5 on a pen of width 0 is no change.
  if (w < 0) w = 0;
  if (w == width_) return;
  width_ = w;
  Changed();
}
void TPen::SetStyle(TPenStyle s) {
  if (s == style_) return;
  style_ = s;
  Changed();
}
void TPen::SetMode(TPenMode m) {
  if (m == mode_) return;
  mode_ = m;
  Changed();
}
void TPen::Assign(const TPen* source) {
  if (!source || source == this) return;
  color_ = source->color_;
  width_ = source->width_;
  style_ = source->style_;
  mode_ = source->mode_;
  // Reported once, after all fields are copied, so a listener does not see a half-assigned pen.
  Changed();
}

void TBrush::SetColor(TColor c) {
  // On a clear brush even the same colour counts as a change, because setting a colour turns the
  // brush solid.
  if (c == color_ && style_ != bsClear) return;
  color_ = c;
  if (style_ == bsClear) style_ = bsSolid;
  Changed();
}
void TBrush::SetStyle(TBrushStyle s) {
  if (s == style_) return;
  style_ = s;
  Changed();
}
void TBrush::Assign(const TBrush* source) {
  if (!source || source == this) return;
  color_ = source->color_;
  style_ = source->style_;
  Changed();
}

void TFont::SetName(const std::string& n) {
  // An empty name is ignored and the present one stays.
  if (n == name_ || n.empty()) return;
  name_ = n;
  Changed();
}
// Points are derived from height_, not stored. Size 10 becomes 960 / 72, rounded to 13, so height
// -13; back again, 936 / 96 rounds to 10.
int TFont::Size() const { return -MulDiv(height_, 72, kPixelsPerInch); }
void TFont::SetSize(int points) { SetHeight(-MulDiv(points, kPixelsPerInch, 72)); }
void TFont::SetHeight(int h) {
  if (h == height_) return;
  height_ = h;
  Changed();
}
void TFont::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  Changed();
}
void TFont::SetStyle(TFontStyles s) {
  if (s == style_) return;
  style_ = s;
  Changed();
}
void TFont::SetCharset(TFontCharset c) { charset_ = c; }
void TFont::Assign(const TFont* source) {
  if (!source || source == this) return;
  name_ = source->name_;
  height_ = source->height_;
  color_ = source->color_;
  style_ = source->style_;
  charset_ = source->charset_;
  Changed();
}

// --- TGraphic ------------------------------------------------------------------

bool TGraphic::Empty() const { return Width() <= 0 || Height() <= 0; }

std::uint64_t TGraphic::NextVersion() {
  static std::atomic<std::uint64_t> last{0};  // workers may make pictures too
  // The counter is shared by all graphics, so two pictures do not get the same version. Relaxed
  // order is enough, since only the number's uniqueness matters.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void TGraphic::Changed() {
  // Updated before OnChange, so that a handler already sees the new version.
  version_ = NextVersion();
  if (OnChange) OnChange(this);
}

void TGraphic::SetTransparent(bool t) {
  if (t == transparent_) return;
  transparent_ = t;
  Changed();
}

void TGraphic::LoadFromFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  const std::string why = jpeg::ReadWholeFile(win32::MapPath(path), bytes);
  // An empty string means success; otherwise it holds the reason.
  if (!why.empty()) throw EInvalidGraphic(why);
  // Adds the path to the decoder's message. Each type is thrown again as itself, so callers can
  // still tell a picture that is too large from an unreadable one.
  try {
    LoadFromStream(bytes);
  } catch (const EPictureTooLarge& e) {
    throw EPictureTooLarge(std::string(e.what()) + " ('" + path + "')");
  } catch (const EInvalidGraphic& e) {
    throw EInvalidGraphic(std::string(e.what()) + " ('" + path + "')");
  }
}

void TGraphic::SaveToFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  // Encoding finishes before the file is touched, so an exception here leaves an existing file as
  // it was.
  SaveToStream(bytes);
  const std::string why = jpeg::WriteFileAtomically(win32::MapPath(path), bytes.data(), bytes.size());
  if (!why.empty()) throw EInvalidGraphic(why);
}

TColor TGraphic::DrawTransparentColor() const {
  const QImage* frame = Frame();
  if (!frame || frame->isNull()) return clInvalid;
  // The bottom left pixel gives the transparent colour; its alpha is ignored.
  const QRgb p = frame->pixel(0, frame->height() - 1);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}
