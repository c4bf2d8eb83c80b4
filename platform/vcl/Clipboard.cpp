/*
 * Moves pictures between the program and the system clipboard by way of QMimeData. Reading prefers
 * encoded bytes: their header gives the size, the caller's limits are checked against it, and only
 * then are they decoded. Qt's own decoded image is the fallback when no listed type delivers
 * bytes. Writing wraps the picture in a new QMimeData and hands it to the clipboard. Clipboard()
 * returns the single shared object and connects its change signal once the application exists.
 */
#include "platform/vcl/Clipboard.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QStringList>

#include "platform/jpeg/Jpeg.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/EventDispatch.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Picture.h"

namespace {

QClipboard* Board() { return QGuiApplication::clipboard(); }

// The picture formats a program may put on the clipboard, best first.
const char* const kEncodedTypes[] = {"image/png", "image/bmp", "image/x-bmp", "image/x-MS-bmp",
                                     "image/jpeg", "image/gif", "image/tiff", "image/x-win-bitmap"};

// What the owner offers is asked once: each of Qt's questions about one format
// asks the display server again who owns the clipboard.
bool EncodedData(const QMimeData* data, const QStringList& offered, QByteArray& bytes) {
  for (const char* type : kEncodedTypes) {
    const QString t = QString::fromLatin1(type);
    if (!offered.contains(t)) continue;
    bytes = data->data(t);
    // A type that is offered but delivers nothing is passed over, and the next one in order of
    // preference is tried.
    if (!bytes.isEmpty()) return true;
  }
  return false;
}

bool EncodedData(const QMimeData* data, QByteArray& bytes) { return EncodedData(data, data->formats(), bytes); }

// Reads n bytes, lowest first: 20 03 (hex) gives 0x0320, or 800. The caller must have checked that
// at + n lies inside the array. The cast to an unsigned byte keeps values from 0x80 up from being
// sign-extended into the higher bits.
std::uint32_t Le(const QByteArray& b, int at, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

std::uint32_t Be32(const QByteArray& b, int at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

// The size the header declares, read by hand for BMP, PNG and JPEG: the decoders
// refuse very large sizes without telling them, and a size is what is asked here.
bool HeaderSize(const QByteArray& bytes, int& width, int& height) {
  const int n = static_cast<int>(bytes.size());
  // The 26 bytes reach to the end of the last field read below, the four-byte height at offset 22.
  if (n >= 26 && bytes[0] == 'B' && bytes[1] == 'M') {
    const std::uint32_t header = Le(bytes, 14, 4);
    // The 12-byte header stores its sizes as unsigned 16-bit numbers, the headers of 40 bytes and
    // more as signed 32-bit ones.
    if (header == 12) {
      width = static_cast<int>(Le(bytes, 18, 2));
      height = static_cast<int>(Le(bytes, 20, 2));
    } else if (header >= 40) {
      width = static_cast<std::int32_t>(Le(bytes, 18, 4));
      const std::int32_t h = static_cast<std::int32_t>(Le(bytes, 22, 4));
      // A negative height marks rows stored from the top down, so -600 means 600 rows.
      height = h < 0 ? -h : h;
    } else {
      return false;
    }
    return width > 0 && height > 0;
  }
  static const char png[] = "\x89PNG\r\n\x1a\n";
  // The signature takes 8 bytes, the chunk's length and type 4 each, then width and height 4 each:
  // 24 in all. A size of 2^31 or more turns negative in the cast and is refused.
  if (n >= 24 && bytes.startsWith(QByteArray(png, 8)) && bytes.mid(12, 4) == "IHDR") {
    width = static_cast<int>(Be32(bytes, 16));
    height = static_cast<int>(Be32(bytes, 20));
    return width > 0 && height > 0;
  }
  if (n >= 2 && static_cast<std::uint8_t>(bytes[0]) == 0xFF && static_cast<std::uint8_t>(bytes[1]) == 0xD8) {
    const jpeg::InfoResult info =
        jpeg::ReadInfoMemory(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
    if (!info) return false;
    width = info.value.width;
    height = info.value.height;
    return true;
  }
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // For the remaining formats the reader is asked for the size alone; it is invalid when the
  // format's handler cannot tell it.
  const QSize size = reader.size();
  if (!size.isValid()) return false;
  width = size.width();
  height = size.height();
  return true;
}

std::string SizeText(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

void CheckLimits(int w, int h, int maxWidth, int maxHeight) {
  // Each side is compared on its own and a side equal to its limit passes: with limits of 3000 x
  // 3000, 3000 x 10 is accepted and 3001 x 10 refused.
  if (w > maxWidth || h > maxHeight)
    throw EInvalidGraphic("Clipboard picture too large (" + SizeText(w, h) + ", at most " +
                          SizeText(maxWidth, maxHeight) + ")");
}

// Qt refuses large pictures by its own allocation limit; ours is the one that counts.
class AllocationLimitLifted {
 public:
  // The limit is one setting for the whole process, and 0 switches it off. The destructor puts the
  // old value back even when decoding ends in an exception.
  AllocationLimitLifted() : saved_(QImageReader::allocationLimit()) { QImageReader::setAllocationLimit(0); }
  ~AllocationLimitLifted() { QImageReader::setAllocationLimit(saved_); }

 private:
  int saved_;
};

}  // namespace

bool TClipboard::HasFormat(unsigned format) const {
  if (format != CF_BITMAP && format != CF_DIB) return false;
  const QMimeData* data = Board()->mimeData();
  if (!data) return false;
  const QStringList offered = data->formats();
  // Qt adds its own picture type when the owner offers one it can read.
  if (offered.contains(QStringLiteral("application/x-qt-image"))) return true;
  // Being offered is not enough here: one of the encoded types must also deliver bytes.
  QByteArray bytes;
  return EncodedData(data, offered, bytes);
}

void TClipboard::Assign(const TPicture* picture) { Assign(picture ? picture->Graphic() : nullptr); }

void TClipboard::Assign(const TGraphic* graphic) {
  const QImage* frame = graphic ? graphic->Frame() : nullptr;
  if (!frame || frame->isNull()) {
    Clear();
    return;
  }
  auto* data = new QMimeData;
  data->setImageData(frame->convertToFormat(QImage::Format_RGB32));
  // The clipboard takes ownership of the data object, so it is not deleted here.
  Board()->setMimeData(data);
}

void TClipboard::SetEncodedPicture(const std::vector<std::uint8_t>& bytes, const std::string& mimeType) {
  auto* data = new QMimeData;
  data->setData(QString::fromStdString(mimeType),
                QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
  Board()->setMimeData(data);
}

void TClipboard::Clear() { Board()->clear(); }

bool TClipboard::PictureSize(int& width, int& height) const {
  const QMimeData* data = Board()->mimeData();
  if (!data) return false;
  // Encoded bytes first: asking another program's data for a decoded picture
  // would decode it whatever its size.
  QByteArray bytes;
  // Once encoded bytes are found their header decides: an unreadable one gives false without
  // trying the decoded image.
  if (EncodedData(data, bytes)) return HeaderSize(bytes, width, height);
  if (!data->hasImage()) return false;
  const QImage image = qvariant_cast<QImage>(data->imageData());
  if (image.isNull()) return false;
  width = image.width();
  height = image.height();
  return true;
}

void TClipboard::AssignTo(TBitmap* bitmap, int maxWidth, int maxHeight) const {
  if (!bitmap) return;
  const QMimeData* data = Board()->mimeData();
  if (!data) throw EInvalidGraphic("The clipboard holds no picture");
  QImage image;
  QByteArray bytes;
  if (!EncodedData(data, bytes)) {
    if (!data->hasImage()) throw EInvalidGraphic("The clipboard holds no picture");
    image = qvariant_cast<QImage>(data->imageData());
    CheckLimits(image.width(), image.height(), maxWidth, maxHeight);
  } else {
    int w = 0, h = 0;
    if (!HeaderSize(bytes, w, h)) throw EInvalidGraphic("The clipboard's picture cannot be read");
    CheckLimits(w, h, maxWidth, maxHeight);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Lifted only after the header's size has passed the caller's limits, and only until this
    // block ends.
    AllocationLimitLifted lifted;
    if (!reader.read(&image)) throw EInvalidGraphic("The clipboard's picture cannot be read");
  }
  if (image.isNull()) throw EInvalidGraphic("The clipboard's picture cannot be read");
  // The caller's bitmap is first touched here, after every check above, so a refused or unreadable
  // picture leaves it as it was.
  TBitmap decoded;
  decoded.SetImage(image);
  bitmap->Assign(&decoded);
}

TClipboard* Clipboard() {
  static TClipboard clipboard;
  static bool listening = false;
  // A call made before the application exists connects nothing and leaves the flag unset, so a
  // later call tries again. After that the flag prevents a second connection, which would run
  // OnChange twice for each change.
  if (!listening && QGuiApplication::instance()) {
    listening = true;
    QObject::connect(Board(), &QClipboard::dataChanged, [] {
      if (clipboard.OnChange) RunFromEventLoop([] { clipboard.OnChange(&clipboard); });
    });
  }
  return &clipboard;
}
