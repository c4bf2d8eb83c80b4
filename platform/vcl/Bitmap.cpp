/*
 * Holds a bitmap as a QImage, with its loading, saving, drawing, resizing and copying. Loaded
 * bytes are recognised by content, decoded by the BMP reader here, the JPEG decoder or Qt's
 * readers, and put in place by Impl::Take. Two delays run through the class: a picture of one
 * colour is filled only when its pixels are needed (Impl::Ready), and copies share rows until one
 * side writes. rowsLent_ records that ScanLine gave out a raw row; from then on plain copies are
 * deep and fills immediate. The image's format has to match pixelFormat_, since rows are copied as
 * raw bytes.
 */
#include "platform/vcl/Bitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "platform/jpeg/QImageCodec.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Picture.h"
#include "platform/win32/Paths.h"

namespace {

// Four bytes a pixel (B, G, R, 0xFF), which Qt draws as they are; three only for a
// bitmap its user set to pf24bit, whose scan lines are then read three bytes a pixel.
QImage::Format StorageFormat(TPixelFormat f) { return f == pf24bit ? QImage::Format_BGR888 : QImage::Format_RGB32; }

// Called with the declared size before pixels are allocated or decoded, so that a small file
// announcing a huge picture costs no memory. `what` opens the message, as in "Bitmap too large
// (...)".
void CheckSize(int w, int h, const char* what) {
  if (w > MaxPictureWidth() || h > MaxPictureHeight())
    throw EPictureTooLarge(std::string(what) + " too large (" + std::to_string(w) + " x " + std::to_string(h) +
                          ", at most " + std::to_string(MaxPictureWidth()) + " x " +
                          std::to_string(MaxPictureHeight()) + ")");
}

// A JPEG picture of the header `info`, refused over the size limit, decoded by
// `decode(options, image, fourBytes)` into the storage format `storage`.
template <typename Decode>
QImage DecodeJpeg(const jpeg::InfoResult& info, QImage::Format storage, Decode decode) {
  if (!info) throw EInvalidGraphic(info.error);
  CheckSize(info.value.width, info.value.height, "JPEG picture");
  jpeg::DecodeOptions options;
  options.maxWidth = MaxPictureWidth();
  options.maxHeight = MaxPictureHeight();
  QImage image;
  // The decoder reports failure by a non-empty text, which becomes the exception's message; the
  // last argument asks for four bytes a pixel.
  const std::string why = decode(options, image, storage == QImage::Format_RGB32);
  if (!why.empty()) throw EInvalidGraphic(why);
  return image;
}

// The opaque pixel of an RGB colour.
QRgb Opaque(TColor rgb) { return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)).rgb(); }

// The pixels come back uninitialised: each caller must write all of them or mark the picture
// unfilled. QImage is also null for a zero side, so empty sizes have to be handled before the
// call.
QImage NewImage(int w, int h, QImage::Format format) {
  QImage image(w, h, format);
  if (image.isNull())
    throw EInvalidGraphic("Not enough memory for a " + std::to_string(w) + " x " + std::to_string(h) +
                          " bitmap");
  return image;
}

// Picture kinds other than BMP and JPEG (a PNG saved under a .jpg name), through
// Qt's readers; the declared size is checked before the pixels are read. False
// when no reader knows the data.
bool ReadOtherKind(const std::vector<std::uint8_t>& bytes, QImage& out) {
  if (bytes.empty()) return false;
  // fromRawData does not copy: `bytes` has to stay alive and unchanged while the reader works.
  const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<qsizetype>(bytes.size()));
  QBuffer buffer;
  buffer.setData(data);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&buffer);
  // Makes the reader go by the data itself rather than by a format name.
  reader.setDecideFormatFromContent(true);
  if (!reader.canRead()) return false;
  const QSize size = reader.size();
  // Some formats give no size before decoding; the check after the read covers those.
  if (size.isValid()) CheckSize(size.width(), size.height(), "Picture");
  QImage image = reader.read();
  if (image.isNull()) throw EInvalidGraphic("Damaged picture data: " + reader.errorString().toStdString());
  CheckSize(image.width(), image.height(), "Picture");
  // Transparent pixels come out as they show on a white page.
  if (image.hasAlphaChannel()) {
    // Drawn over an opaque white page because the storage formats here carry no alpha: the colours
    // under transparent pixels would otherwise show.
    QImage page(image.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawImage(0, 0, image);
    painter.end();
    image = page;
  }
  out = image.convertToFormat(QImage::Format_RGB32);
  return !out.isNull();
}

// --- Windows BMP reading ---------------------------------------------------------

class Bytes {
 public:
  Bytes(const std::vector<std::uint8_t>& b) : b_(b) {}
  std::size_t Size() const { return b_.size(); }
  // Written as a subtraction so that a huge offset or count from a damaged file cannot overflow
  // the sum and pass the test.
  bool Has(std::size_t offset, std::size_t count) const { return offset <= b_.size() && count <= b_.size() - offset; }
  // The comma runs the bounds check first, so a read past the end throws instead of touching
  // memory. The wider readers do the same and assemble little-endian values.
  std::uint32_t U8(std::size_t o) const { return Need(o, 1), b_[o]; }
  std::uint32_t U16(std::size_t o) const { return Need(o, 2), b_[o] | b_[o + 1] << 8; }
  std::uint32_t U32(std::size_t o) const {
    return Need(o, 4), b_[o] | b_[o + 1] << 8 | b_[o + 2] << 16 | static_cast<std::uint32_t>(b_[o + 3]) << 24;
  }
  std::int32_t I32(std::size_t o) const { return static_cast<std::int32_t>(U32(o)); }
  // Not checked, unlike the readers above: test the whole range with Has before using the pointer.
  const std::uint8_t* At(std::size_t o) const { return b_.data() + o; }

 private:
  void Need(std::size_t o, std::size_t n) const {
    if (!Has(o, n)) throw EInvalidGraphic("Bitmap file is truncated");
  }
  // A reference, so the vector must outlive this reader.
  const std::vector<std::uint8_t>& b_;
};

// One colour's place in a 16- or 32-bit pixel, worked out from its mask. For 0x03E0 the shift is 5
// and the width 5 bits. A zero mask means that the colour is absent and reads as 0.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0, bits = 0;
  explicit Channel(std::uint32_t m = 0) : mask(m) {
    if (m) {
      shift = std::countr_zero(m);
      bits = std::popcount(m >> shift);
    }
  }
  std::uint32_t Take(std::uint32_t px) const {
    if (!mask) return 0;
    const std::uint32_t v = (px & mask) >> shift;
    // Wider channels keep their top 8 bits.
    if (bits >= 8) return v >> (bits - 8);
    const std::uint32_t max = (1u << bits) - 1;
    // Narrower ones are stretched with rounding so that the highest value reaches 255: with 5
    // bits, 31 gives 255 and 16 gives (4080 + 15) / 31 = 132.
    return (v * 255 + max / 2) / max;
  }
};

// What the row readers need from the file's headers, after ReadLayout has checked it. `bpp` counts
// bits a pixel in the file, while the `bpp` variables in the readers count bytes a pixel in the
// image.
struct BmpLayout {
  int width = 0, height = 0;
  bool topDown = false;
  int bpp = 0;
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB
  Channel red, green, blue;
  std::size_t pixels = 0;  // offset of the pixel data
};

enum : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

BmpLayout ReadLayout(const Bytes& in) {
  // 26 bytes are the 14-byte file header and the smallest information header, of 12 bytes.
  if (in.Size() < 26 || in.U8(0) != 'B' || in.U8(1) != 'M') throw EInvalidGraphic("Bitmap image is not valid");
  BmpLayout L;
  const std::uint32_t offBits = in.U32(10);
  const std::uint32_t headerSize = in.U32(14);
  std::size_t paletteAt = 14 + headerSize;
  int paletteEntry = 4;
  std::uint32_t colours = 0;
  // The old 12-byte header has 16-bit unsigned sizes and palette entries of three bytes instead of
  // four.
  if (headerSize == 12) {
    L.width = static_cast<int>(in.U16(18));
    L.height = static_cast<int>(in.U16(20));
    L.bpp = static_cast<int>(in.U16(24));
    paletteEntry = 3;
  } else if (headerSize >= 40 && headerSize <= 4096) {
    const std::int32_t w = in.I32(18), h = in.I32(22);
    // INT32_MIN has no positive counterpart, so it must be refused before the height is negated
    // below.
    if (w < 0 || h == INT32_MIN) throw EInvalidGraphic("Bitmap image is not valid");
    L.width = w;
    // A negative height marks rows stored from the top down; otherwise the file starts with the
    // bottom row.
    L.topDown = h < 0;
    L.height = h < 0 ? -h : h;
    L.bpp = static_cast<int>(in.U16(28));
    L.compression = in.U32(30);
    colours = in.U32(46);
    if (L.compression == kBitFields) {
      // The masks sit at 54 (14 + 40) in either case: after a 40-byte header, or inside a longer
      // one. Only in the first case do they push back what follows by 12 bytes.
      std::size_t masks = 54;
      if (headerSize == 40) paletteAt += 12;  // the masks follow the header
      L.red = Channel(in.U32(masks));
      L.green = Channel(in.U32(masks + 4));
      L.blue = Channel(in.U32(masks + 8));
    }
  } else {
    throw EInvalidGraphic("Unsupported bitmap header (" + std::to_string(headerSize) + " bytes)");
  }
  CheckSize(L.width, L.height, "Bitmap");

  const bool known = (L.compression == kRgb && (L.bpp == 1 || L.bpp == 4 || L.bpp == 8 || L.bpp == 16 ||
                                                L.bpp == 24 || L.bpp == 32)) ||
                     (L.compression == kRle8 && L.bpp == 8) || (L.compression == kRle4 && L.bpp == 4) ||
                     (L.compression == kBitFields && (L.bpp == 16 || L.bpp == 32));
  if (!known)
    throw EInvalidGraphic("Unsupported bitmap format (" + std::to_string(L.bpp) + " bits, compression " +
                          std::to_string(L.compression) + ")");
  // Run-length data is defined only for bottom-up bitmaps, and ReadRle counts its rows from the
  // bottom.
  if (L.topDown && (L.compression == kRle8 || L.compression == kRle4))
    throw EInvalidGraphic("Bitmap image is not valid");
  // Without masks of its own, a 16-bit bitmap uses five bits a colour, red highest.
  if (L.compression == kRgb && L.bpp == 16) {
    L.red = Channel(0x7C00);
    L.green = Channel(0x03E0);
    L.blue = Channel(0x001F);
  }

  if (L.bpp <= 8) {
    const std::uint32_t most = 1u << L.bpp;
    const std::uint32_t count = colours == 0 || colours > most ? most : colours;
    // Always the full 2, 16 or 256 entries, whatever the file declares, so that an index taken
    // from the pixels cannot fall outside the palette.
    L.palette.assign(most, 0);
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::size_t o = paletteAt + i * paletteEntry;
      if (!in.Has(o, 3)) break;  // short palettes happen; missing entries stay black
      L.palette[i] = in.U8(o + 2) << 16 | in.U8(o + 1) << 8 | in.U8(o);
    }
    paletteAt += static_cast<std::size_t>(count) * paletteEntry;
  }
  // The header's offset is used only when it lies inside the file; otherwise the pixels are taken
  // to follow the palette or masks directly.
  L.pixels = offBits != 0 && offBits < in.Size() ? offBits : paletteAt;
  return L;
}

void Put(std::uint8_t* p, std::uint32_t rgb) {
  p[0] = static_cast<std::uint8_t>(rgb);
  p[1] = static_cast<std::uint8_t>(rgb >> 8);
  p[2] = static_cast<std::uint8_t>(rgb >> 16);
}

// Rows are written in the picture's own format: 3 or 4 bytes a pixel (the fourth 0xFF).
void Put(std::uint8_t* p, std::uint32_t rgb, int bpp) {
  if (bpp == 4)
    *reinterpret_cast<std::uint32_t*>(p) = 0xFF000000u | (rgb & 0xFFFFFF);
  else
    Put(p, rgb);
}

// Reads uncompressed rows of each depth. The height must be at least 1, since the range check
// computes L.height - 1; ReadBmp returns earlier for an empty picture.
void ReadRows(const Bytes& in, const BmpLayout& L, QImage& image) {
  // File rows are padded to four bytes: 5 pixels of 24 bits take 15 bytes, and the stride is (120
  // + 31) / 32 * 4 = 16.
  const std::size_t stride = ((static_cast<std::size_t>(L.width) * L.bpp + 31) / 32) * 4;
  const std::size_t rowBytes = (static_cast<std::size_t>(L.width) * L.bpp + 7) / 8;
  const int bpp = image.depth() / 8;
  // The last row may lack its padding.
  if (!in.Has(L.pixels, stride * (L.height - 1) + rowBytes)) throw EInvalidGraphic("Bitmap file is truncated");
  for (int r = 0; r < L.height; ++r) {
    const std::uint8_t* src = in.At(L.pixels + stride * r);
    // The first row of a bottom-up file is the image's last line.
    std::uint8_t* dst = image.scanLine(L.topDown ? r : L.height - 1 - r);
    if (L.bpp == 24 && bpp == 4) {  // the common file: one tight loop
      auto* out = reinterpret_cast<std::uint32_t*>(dst);
      for (int x = 0; x < L.width; ++x)
        out[x] = 0xFF000000u | src[3 * x] | src[3 * x + 1] << 8 | static_cast<std::uint32_t>(src[3 * x + 2]) << 16;
      continue;
    }
    for (int x = 0; x < L.width; ++x, dst += bpp) {
      switch (L.bpp) {
        // The leftmost pixel is in the highest bit: x = 0 shifts by 7, x = 7 by 0.
        case 1: Put(dst, L.palette[(src[x >> 3] >> (7 - (x & 7))) & 1], bpp); break;
        // Two pixels a byte, the left one in the high half.
        case 4: Put(dst, L.palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF], bpp); break;
        case 8: Put(dst, L.palette[src[x]], bpp); break;
        case 24: Put(dst, src[3 * x] | src[3 * x + 1] << 8 | static_cast<std::uint32_t>(src[3 * x + 2]) << 16, bpp); break;
        case 16:
        case 32: {
          std::uint32_t px;
          if (L.bpp == 16) {
            px = src[2 * x] | src[2 * x + 1] << 8;
          } else {
            const std::uint8_t* q = src + 4 * x;
            px = q[0] | q[1] << 8 | q[2] << 16 | static_cast<std::uint32_t>(q[3]) << 24;
          }
          // Plain 32-bit pixels already hold 0x00RRGGBB below an ignored top byte. No masks were
          // set for them, so Channel::Take would give black.
          if (L.bpp == 32 && L.compression == kRgb)
            Put(dst, px & 0xFFFFFF, bpp);
          else
            Put(dst, L.blue.Take(px) | L.green.Take(px) << 8 | L.red.Take(px) << 16, bpp);
          break;
        }
      }
    }
  }
}

// Run-length data; pixels the data skips keep colour 0; a missing end mark is tolerated.
void ReadRle(const Bytes& in, const BmpLayout& L, QImage& image) {
  // Indices are gathered first because the data may jump over pixels; those keep index 0 and get
  // the palette's first colour.
  std::vector<std::uint8_t> index(static_cast<std::size_t>(L.width) * L.height, 0);
  const bool four = L.compression == kRle4;
  int x = 0, y = 0;  // y counts from the bottom row
  auto set = [&](int v) {
    // Pixels past the right edge or above the last row are dropped, but x still moves, so the
    // position stays in step with the data.
    if (x < L.width && y < L.height) index[static_cast<std::size_t>(y) * L.width + x] = static_cast<std::uint8_t>(v);
    ++x;
  };
  std::size_t o = L.pixels;
  while (in.Has(o, 2) && y < L.height) {
    const std::uint32_t n = in.U8(o), v = in.U8(o + 1);
    o += 2;
    if (n > 0) {
      // A run repeats one value; with 4 bits its two halves alternate, high first: count 5 and
      // value 0x12 give 1, 2, 1, 2, 1.
      for (std::uint32_t i = 0; i < n; ++i) set(four ? ((i & 1) ? v & 0xF : v >> 4) : v);
    } else if (v == 0) {
      // A zero count makes the second byte a command: 0 ends the row, 1 the bitmap, 2 moves right
      // and up by the next two bytes, and higher values announce that many literal pixels.
      x = 0, ++y;
    } else if (v == 1) {
      break;
    } else if (v == 2) {
      if (!in.Has(o, 2)) break;
      x += static_cast<int>(in.U8(o));
      y += static_cast<int>(in.U8(o + 1));
      o += 2;
    } else {
      const std::size_t bytes = four ? (v + 1) / 2 : v;
      if (!in.Has(o, bytes)) throw EInvalidGraphic("Bitmap file is truncated");
      for (std::uint32_t i = 0; i < v; ++i) {
        const std::uint32_t b = in.U8(o + (four ? i / 2 : i));
        set(four ? ((i & 1) ? b & 0xF : b >> 4) : b);
      }
      // Literal pixels are padded to an even number of bytes: five 4-bit ones fill 3 bytes and the
      // position moves by 4.
      o += bytes + (bytes & 1);
    }
  }
  for (int r = 0; r < L.height; ++r) {
    std::uint8_t* dst = image.scanLine(L.height - 1 - r);
    const std::uint8_t* src = index.data() + static_cast<std::size_t>(r) * L.width;
    const int bpp = image.depth() / 8;
    for (int c = 0; c < L.width; ++c, dst += bpp) Put(dst, L.palette[src[c]], bpp);
  }
}

// Decoded straight into the picture's own format: no second copy.
QImage ReadBmp(const std::vector<std::uint8_t>& bytes, QImage::Format format) {
  const Bytes in(bytes);
  const BmpLayout L = ReadLayout(in);
  // An empty bitmap is not an error: the null image makes the loaded picture empty.
  if (L.width == 0 || L.height == 0) return QImage();
  QImage image = NewImage(L.width, L.height, format);
  if (L.compression == kRle8 || L.compression == kRle4)
    ReadRle(in, L, image);
  else
    ReadRows(in, L, image);
  return image;
}

// --- Windows BMP writing: 24-bit, bottom-up, rows padded to four bytes ----------

void Le16(std::vector<std::uint8_t>& out, std::size_t o, std::uint32_t v) {
  out[o] = static_cast<std::uint8_t>(v), out[o + 1] = static_cast<std::uint8_t>(v >> 8);
}
// Like Le16, writes into a buffer that must already be long enough.
void Le32(std::vector<std::uint8_t>& out, std::size_t o, std::uint32_t v) {
  Le16(out, o, v & 0xFFFF);
  Le16(out, o + 2, v >> 16);
}

void WriteBmp(const QImage& image, std::vector<std::uint8_t>& out) {
  const int w = image.isNull() ? 0 : image.width(), h = image.isNull() ? 0 : image.height();
  // Three pixels take 9 bytes and are padded to (72 + 31) / 32 * 4 = 12.
  const std::size_t stride = ((static_cast<std::size_t>(w) * 24 + 31) / 32) * 4;
  const std::size_t data = stride * h;
  // Zeroing everything sets the row padding and the header fields not written below, among them
  // compression 0, plain RGB. A null image gives a header of 54 bytes with both sizes 0.
  out.assign(54 + data, 0);
  out[0] = 'B', out[1] = 'M';
  Le32(out, 2, static_cast<std::uint32_t>(54 + data));
  Le32(out, 10, 54);
  Le32(out, 14, 40);
  Le32(out, 18, static_cast<std::uint32_t>(w));
  Le32(out, 22, static_cast<std::uint32_t>(h));
  Le16(out, 26, 1);
  Le16(out, 28, 24);
  Le32(out, 34, static_cast<std::uint32_t>(data));
  const int bpp = image.depth() / 8;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* src = image.constScanLine(y);
    // The image's top line goes last in the file.
    std::uint8_t* dst = out.data() + 54 + stride * (h - 1 - y);
    if (bpp == 3) {
      std::memcpy(dst, src, static_cast<std::size_t>(w) * 3);
    } else {
      // The bytes are already in the file's order, blue first; only the fourth is left out.
      for (int x = 0; x < w; ++x) dst[3 * x] = src[4 * x], dst[3 * x + 1] = src[4 * x + 1], dst[3 * x + 2] = src[4 * x + 2];
    }
  }
}

}  // namespace

// -------------------------------------------------------------------------------

struct TBitmap::Impl {
  QImage image;  // null while either side is 0
  // Kept apart from the image because a null image cannot remember a size such as 0 x 20.
  int width = 0, height = 0;
  TCanvas canvas;
  // A new picture is filled with its colour only when its pixels are first
  // read or written: most pictures made at start are replaced unseen.
  bool unfilled = false;
  QRgb fill = 0;
  // Replaces the pixels and resets the size and the pending fill with them, so whoever wants an
  // unfilled picture or a half-empty size must set that after this call.
  void Take(QImage next) {
    image = std::move(next);
    width = image.isNull() ? 0 : image.width();
    height = image.isNull() ? 0 : image.height();
    unfilled = false;
  }
  // The way to the pixels whenever their content matters. The const methods call it too, so a mere
  // first read of an unfilled picture writes to it.
  QImage& Ready() {
    if (unfilled) {
      unfilled = false;
      image.fill(QColor(fill));
    }
    return image;
  }
  // This picture's pixels for a copy: an unfilled one gives a new unfilled
  // picture of the same size (nothing shared, nothing filled).
  void CopyInto(Impl& to, QImage shared) const {
    if (unfilled) {
      to.Take(NewImage(width, height, image.format()));
      to.unfilled = true;
      to.fill = fill;
      return;
    }
    to.image = std::move(shared);
    // Copied from the fields, not from the image, so that a picture with one zero side keeps the
    // other.
    to.width = width;
    to.height = height;
    to.unfilled = false;
  }
};

TBitmap::TBitmap() : d_(std::make_unique<Impl>()) { Attach(); }

TBitmap::TBitmap(const TBitmap& other)
    : TGraphic(), d_(std::make_unique<Impl>()),
      pixelFormat_(other.pixelFormat_),
      transparentMode_(other.transparentMode_),
      transparentColor_(other.transparentColor_) {
  other.d_->CopyInto(*d_, other.SharedOrCopiedImage());
  transparent_ = other.transparent_;
  // Each object wires its own canvas: the callbacks hold this object's addresses and cannot be
  // copied from `other`.
  Attach();
}

// Most copies are never written (undo snapshots, a page's blank picture): they
// share the rows, and the first write of either side copies them then.
QImage TBitmap::SharedOrCopiedImage() const {
  if (d_->unfilled) return QImage();  // CopyInto makes its own
  // A pointer from ScanLine writes past Qt's detaching, so a shared copy would change with the
  // original; hence a real copy once rows were lent.
  return rowsLent_ ? d_->image.copy() : d_->image;
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
  Assign(&other);
  return *this;
}

TBitmap::~TBitmap() = default;

void TBitmap::Attach() {
  d_->canvas.SetImageTarget(&d_->image, [d = d_.get()] { d->Ready(); }, [this](TColor c) {
    // A fill of the whole picture waits as a new picture's does, unless rows
    // were handed out to write through (they must stay this picture's).
    if (rowsLent_) return false;
    // Rows shared with another picture stay with it; a fresh buffer avoids copying pixels that the
    // fill is going to replace.
    if (!d_->image.isDetached()) d_->image = NewImage(d_->width, d_->height, d_->image.format());
    d_->unfilled = true;
    d_->fill = Opaque(c);
    return true;
  });
  d_->canvas.OnChange = [this](TObject*) { Changed(); };
}

int TBitmap::Width() const { return d_->width; }
int TBitmap::Height() const { return d_->height; }
void TBitmap::SetWidth(int w) { SetSize(w, Height()); }
void TBitmap::SetHeight(int h) { SetSize(Width(), h); }

void TBitmap::SetSize(int w, int h) {
  w = std::max(0, w);
  h = std::max(0, h);
  if (w == Width() && h == Height()) return;
  // Checked before anything changes, so a refused size leaves the picture as it was.
  CheckSize(w, h, "Bitmap");
  Resize(w, h);
  Changed();
}

// Keeps the top-left part common to both sizes and gives the new area the canvas's brush colour.
// Going from 100 x 50 to 120 x 40 keeps 40 rows of 100 pixels and colours the 20 columns on the
// right.
void TBitmap::Resize(int w, int h) {
  if (w == 0 || h == 0) {
    d_->Take(QImage());
    // After Take, which has just set both to 0.
    d_->width = w;
    d_->height = h;
    return;
  }
  QImage next = NewImage(w, h, StorageFormat(pixelFormat_));
  const QRgb colour = Opaque(ColorToRGB(d_->canvas.Brush()->Color()));
  // A new picture, or one still of a single colour that is the new area's too.
  if (d_->image.isNull() || (d_->unfilled && d_->fill == colour)) {
    d_->Take(std::move(next));
    d_->unfilled = true;
    d_->fill = colour;
    return;
  }
  next.fill(QColor(colour));
  const QImage& old = d_->Ready();
  const int rows = std::min(h, old.height());
  // Old and new image share one storage format, so the bytes a pixel of either will do.
  const std::size_t bytes = static_cast<std::size_t>(std::min(w, old.width())) * (old.depth() / 8);
  for (int y = 0; y < rows; ++y) std::memcpy(next.scanLine(y), old.constScanLine(y), bytes);
  d_->Take(std::move(next));
}

TCanvas* TBitmap::Canvas() { return &d_->canvas; }

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == pixelFormat_) return;
  const QImage::Format storage = StorageFormat(format);
  // Formats other than pf24bit share the four-byte storage, so changing among them converts
  // nothing.
  if (!d_->image.isNull() && d_->image.format() != storage) {
    QImage converted = d_->Ready().convertToFormat(storage);
    if (converted.isNull()) throw EInvalidGraphic("Not enough memory to change the pixel format");
    d_->image = std::move(converted);
  }
  pixelFormat_ = format;
  Changed();
}

// In automatic mode the bottom-left pixel is the transparent colour, so drawing there changes it;
// an empty picture has none.
TColor TBitmap::TransparentColor() const {
  if (transparentMode_ == tmFixed) return transparentColor_;
  if (d_->image.isNull()) return clInvalid;
  return d_->canvas.Pixels(0, d_->image.height() - 1);  // the canvas fills a new picture first
}

void TBitmap::SetTransparentColor(TColor c) {
  transparentColor_ = c;
  transparentMode_ = tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode m) {
  if (m == transparentMode_) return;
  transparentMode_ = m;
  Changed();
}

std::uint8_t* TBitmap::ScanLine(int y) {
  if (d_->image.isNull() || y < 0 || y >= d_->image.height()) throw EInvalidGraphic("Scan line index out of range");
  Changed();  // the caller is about to write: the picture's viewers repaint
  // Marks the picture from now on, since the pointer may be kept and written through after this
  // call. It is valid only as long as this image's buffer: resizing, loading or a change of
  // storage replaces that.
  rowsLent_ = true;
  // Row 0 is the top. Qt's scanLine first separates the rows from those of other copies, so the
  // caller writes to this picture alone.
  return d_->Ready().scanLine(y);
}

// Neither separates shared rows nor sets rowsLent_, so the pointer must serve for reading only.
const std::uint8_t* TBitmap::ConstScanLine(int y) const {
  if (d_->image.isNull() || y < 0 || y >= d_->image.height()) throw EInvalidGraphic("Scan line index out of range");
  return d_->Ready().constScanLine(y);
}

void TBitmap::LoadFromStream(const std::vector<std::uint8_t>& bytes) {
  // Decoded into a local image: an exception on the way leaves the present picture untouched.
  QImage image;
  switch (DetectPictureFormat(bytes)) {
    case TPictureFileFormat::Bmp:
      image = ReadBmp(bytes, StorageFormat(pixelFormat_));
      break;
    case TPictureFileFormat::Jpeg:
      image = DecodeJpeg(jpeg::ReadInfoMemory(bytes.data(), bytes.size()), StorageFormat(pixelFormat_),
                         [&](const jpeg::DecodeOptions& options, QImage& out, bool fourBytes) {
                           return jpeg::DecodeToQImage(bytes.data(), bytes.size(), options, out, fourBytes);
                         });
      break;
    default:
      if (!ReadOtherKind(bytes, image)) throw EInvalidGraphic("Bitmap image is not valid");
      break;
  }
  // Qt's readers give four bytes a pixel, which a pf24bit bitmap still has to convert.
  if (!image.isNull() && image.format() != StorageFormat(pixelFormat_))
    image = image.convertToFormat(StorageFormat(pixelFormat_));
  d_->Take(std::move(image));
  Changed();
}

// Writes a 24-bit BMP whatever kind of file the picture came from.
void TBitmap::SaveToStream(std::vector<std::uint8_t>& bytes) { WriteBmp(d_->Ready(), bytes); }

void TBitmap::LoadFromFile(const std::string& path) {
  // A large photo's file would otherwise sit whole in memory beside its pixels.
  std::uint8_t head[3] = {};
  if (std::FILE* f = std::fopen(win32::MapPath(path).c_str(), "rb")) {
    const std::size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    // Only a JPEG is decoded straight from its file; the first bytes decide, not the extension.
    if (DetectPictureFormat(head, n) != TPictureFileFormat::Jpeg) return TGraphic::LoadFromFile(path);
  } else {
    return TGraphic::LoadFromFile(path);  // which says why
  }
  QImage image;
  try {
    image = DecodeJpeg(jpeg::ReadInfoFile(path), StorageFormat(pixelFormat_),
                       [&](const jpeg::DecodeOptions& options, QImage& out, bool fourBytes) {
                         return jpeg::DecodeFileToQImage(path, options, out, fourBytes);
                       });
  } catch (const EPictureTooLarge& e) {
    throw EPictureTooLarge(std::string(e.what()) + " ('" + path + "')");
  } catch (const EInvalidGraphic& e) {
    throw EInvalidGraphic(std::string(e.what()) + " ('" + path + "')");
  }
  if (!image.isNull() && image.format() != StorageFormat(pixelFormat_))
    image = image.convertToFormat(StorageFormat(pixelFormat_));
  d_->Take(std::move(image));
  Changed();
}

void TBitmap::Assign(const TGraphic* source) {
  if (source == this) return;
  if (!source) {
    d_->Take(QImage());
    Changed();
    return;
  }
  if (const auto* other = dynamic_cast<const TBitmap*>(source)) {
    other->d_->CopyInto(*d_, other->SharedOrCopiedImage());
    pixelFormat_ = other->pixelFormat_;
    transparent_ = other->transparent_;
    transparentMode_ = other->transparentMode_;
    transparentColor_ = other->transparentColor_;
    Changed();
    return;
  }
  const QImage* frame = source->Frame();  // a JPEG picture decodes here
  // Set before SetImage, which converts the frame to the storage of the current format: a pf24bit
  // bitmap thus goes back to four bytes a pixel.
  pixelFormat_ = pfDevice;
  if (frame && !frame->isNull())
    SetImage(*frame);
  else
    Assign(static_cast<const TGraphic*>(nullptr));
}

// Copies into the buffer already there when size and layout agree, which saves an allocation for
// pictures refreshed often; otherwise it falls back to Assign.
void TBitmap::CopyFrom(const TBitmap& source) {
  if (&source == this) return;
  // Taken without Ready: a pending fill would be wasted, as all the rows are overwritten.
  QImage& mine = d_->image;
  const QImage& theirs = source.d_->Ready();
  if (mine.isNull() || theirs.isNull() || mine.size() != theirs.size() || mine.format() != theirs.format() ||
      mine.bytesPerLine() != theirs.bytesPerLine()) {
    Assign(&source);
    return;
  }
  std::memcpy(mine.bits(), theirs.constBits(), static_cast<std::size_t>(theirs.sizeInBytes()));
  // Left set, the next Ready would paint the old fill colour over the copied pixels.
  d_->unfilled = false;  // every pixel written
  pixelFormat_ = source.pixelFormat_;
  transparent_ = source.transparent_;
  transparentMode_ = source.transparentMode_;
  transparentColor_ = source.transparentColor_;
  Changed();
}

// Exchanges the fields one by one, not the d_ pointers: each canvas and its callbacks are tied to
// their own object and stay there.
void TBitmap::Swap(TBitmap& other) {
  if (&other == this) return;
  std::swap(d_->image, other.d_->image);
  std::swap(d_->width, other.d_->width);
  std::swap(d_->height, other.d_->height);
  std::swap(d_->unfilled, other.d_->unfilled);
  std::swap(d_->fill, other.d_->fill);
  std::swap(pixelFormat_, other.pixelFormat_);
  std::swap(transparentMode_, other.transparentMode_);
  std::swap(transparentColor_, other.transparentColor_);
  std::swap(transparent_, other.transparent_);
  std::swap(rowsLent_, other.rowsLent_);  // the rows handed out go with their pixels
  Changed();
  other.Changed();
}

// Shares a filled picture's rows even when some were lent, where a plain copy would duplicate
// them.
void TBitmap::Share(const TBitmap& other) {
  if (&other == this) return;
  // Implicitly shared: the first write of either side detaches it.
  other.d_->CopyInto(*d_, other.d_->image);
  pixelFormat_ = other.pixelFormat_;
  transparent_ = other.transparent_;
  transparentMode_ = other.transparentMode_;
  transparentColor_ = other.transparentColor_;
  Changed();
}

void TBitmap::StretchFrom(const TBitmap& source, int w, int h) {
  w = std::max(0, w);
  h = std::max(0, h);
  // When the drawing covers the whole area with opaque pixels, the old content need be neither
  // kept nor cleared. A transparent source or another copy mode lets the background through, so
  // SetSize prepares it.
  if (&source != this && !source.Empty() && !source.Transparent() && w > 0 && h > 0 &&
      d_->canvas.CopyMode() == cmSrcCopy) {
    CheckSize(w, h, "Bitmap");
    d_->Take(NewImage(w, h, StorageFormat(pixelFormat_)));  // every pixel is written below
  } else {
    SetSize(w, h);
  }
  d_->canvas.StretchDraw(TRect{0, 0, w, h}, &source);
  Changed();
}

void TBitmap::Assign(const TPicture* source) {
  Assign(source ? source->Graphic() : static_cast<const TGraphic*>(nullptr));
}

// The caller owns the new bitmap.
TGraphic* TBitmap::Clone() const { return new TBitmap(*this); }

const QImage* TBitmap::Frame() const { return d_->image.isNull() ? nullptr : &d_->Ready(); }

TColor TBitmap::DrawTransparentColor() const { return TransparentColor(); }

const QImage& TBitmap::Image() const { return d_->Ready(); }

void TBitmap::SetImage(const QImage& image) {
  if (image.isNull()) {
    Assign(static_cast<const TGraphic*>(nullptr));
    return;
  }
  CheckSize(image.width(), image.height(), "Bitmap");
  QImage converted = image.convertToFormat(StorageFormat(pixelFormat_));
  if (converted.isNull()) throw EInvalidGraphic("Not enough memory for the bitmap");
  // convertToFormat returns the same buffer when the format already fits. Comparing through
  // constBits matters, as bits() would itself separate the two.
  if (converted.constBits() == image.constBits()) converted = image.copy();  // never share storage
  d_->Take(std::move(converted));
  Changed();
}

void TBitmap::LoadFromResourceName(HINSTANCE, const std::string& name) {
  // Only the name is put in capitals: "logo" looks for ":/stamps/LOGO.bmp". The module handle is
  // ignored, the pictures being Qt resources.
  QFile file(":/stamps/" + QString::fromStdString(name).toUpper() + ".bmp");
  if (!file.open(QIODevice::ReadOnly)) throw EResNotFound("Resource " + name + " not found");
  const QByteArray data = file.readAll();
  LoadFromStream(std::vector<std::uint8_t>(data.begin(), data.end()));
}
