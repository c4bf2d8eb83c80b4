#include "platform/vcl/ThumbnailService.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QObject>
#include <QPointer>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/jpeg/AtomicFile.h"
#include "platform/jpeg/Jpeg.h"
#include "platform/jpeg/Orientation.h"
#include "platform/vcl/Bitmap.h"
#include "platform/win32/Files.h"

namespace {

// The fail entries of this program, as the standard names them.
constexpr const char* kFailFolder = "fail/ostrel-1.0";

std::string CacheRoot() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/thumbnails";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.cache/thumbnails";
  return {};
}

QByteArray FileUri(const std::string& path) {
  return QUrl::fromLocalFile(QString::fromStdString(path)).toEncoded();
}

std::string Md5Name(const QByteArray& uri) {
  return QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex().toStdString() + ".png";
}

// Everything a worker needs, fixed on the event thread before it starts.
struct Job {
  int generation = 0;
  int index = 0;
  std::string path;
  std::string cacheFile;  // empty: no cache
  std::string failFile;
};

struct Outcome {
  QImage image;           // null: cannot be decoded
  QByteArray png;         // to be written to the cache (empty: nothing to write)
  std::string pngTarget;  // the cache or fail entry
};

bool HasJpegName(const std::string& path) {
  std::string low = path;
  for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return low.find("jpg") != std::string::npos || low.find("jpeg") != std::string::npos;
}

bool HasBmpName(const std::string& path) {
  std::string low = path;
  for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return low.find("bmp") != std::string::npos;
}

// The tEXt keys of a PNG before its pixels. Qt's own text reading splits keys
// at ':', and the standard's keys hold "::".
std::map<QByteArray, QByteArray> PngTextKeys(const QByteArray& png) {
  std::map<QByteArray, QByteArray> keys;
  qsizetype at = 8;
  while (at + 12 <= png.size()) {
    const auto byte = [&](qsizetype i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(png[i])); };
    const std::uint32_t n = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    const QByteArray type = png.mid(at + 4, 4);
    if (type == "IDAT" || n > static_cast<std::uint32_t>(png.size())) break;
    if (type == "tEXt") {
      const QByteArray body = png.mid(at + 8, n);
      const qsizetype zero = body.indexOf('\0');
      if (zero > 0) keys[body.left(zero)] = body.mid(zero + 1);
    }
    at += 12 + static_cast<qsizetype>(n);
  }
  return keys;
}

// A cache entry made for this very file at this very time, else a null picture.
QImage ReadEntry(const std::string& file, const QByteArray& uri, const QByteArray& mtime) {
  std::vector<std::uint8_t> bytes;
  if (!jpeg::ReadWholeFile(file, bytes, std::size_t(16) << 20).empty()) return {};
  const QByteArray png(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  const auto keys = PngTextKeys(png);
  const auto u = keys.find("Thumb::URI"), m = keys.find("Thumb::MTime");
  if (u == keys.end() || m == keys.end() || u->second != uri || m->second != mtime) return {};
  QImage image;
  if (!image.loadFromData(png, "png")) return {};
  // A fail entry is a 1 x 1 mark: a picture all the same for the caller's test.
  return image;
}

std::uint32_t Crc32(const char* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= static_cast<std::uint8_t>(p[i]);
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

void Be32(QByteArray& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.append(static_cast<char>((v >> s) & 0xFF));
}

// A plain tEXt chunk, as the standard asks for its keys (Qt would compress long ones).
QByteArray TextChunk(const QByteArray& key, const QByteArray& value) {
  QByteArray body = "tEXt" + key + '\0' + value;
  QByteArray chunk;
  Be32(chunk, static_cast<std::uint32_t>(body.size() - 4));
  chunk += body;
  Be32(chunk, Crc32(body.constData(), static_cast<std::size_t>(body.size())));
  return chunk;
}

QByteArray EncodeEntry(const QImage& image, const QByteArray& uri, const QByteArray& mtime, int width, int height) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setCompression(1);  // speed over size: the cache is read far more than written
  if (!writer.write(image)) return {};
  // The signature (8 bytes) and IHDR (25) come first; the keys follow IHDR.
  constexpr int kAfterHeader = 33;
  if (bytes.size() < kAfterHeader) return {};
  QByteArray keys = TextChunk("Thumb::URI", uri) + TextChunk("Thumb::MTime", mtime);
  if (width > 0) keys += TextChunk("Thumb::Image::Width", QByteArray::number(width));
  if (height > 0) keys += TextChunk("Thumb::Image::Height", QByteArray::number(height));
  keys += TextChunk("Software", "Ostrel");
  bytes.insert(kAfterHeader, keys);
  return bytes;
}

// Decodes the photo at a scale that still covers the large size, upright.
QImage Decode(const std::string& path, int& fullWidth, int& fullHeight) {
  const int box = TThumbnailService::kLargeSize;
  if (HasJpegName(path)) {
    // Read as a stream, not whole: a worker holds only its decoded picture.
    const jpeg::InfoResult info = jpeg::ReadInfoFile(path);
    if (!info) return {};
    fullWidth = info.value.width;
    fullHeight = info.value.height;
    jpeg::Scale scale = jpeg::Scale::Full;
    const int big = std::max(fullWidth, fullHeight);
    for (jpeg::Scale e : {jpeg::Scale::Eighth, jpeg::Scale::Quarter, jpeg::Scale::Half}) {
      if (std::max(jpeg::ScaledSize(fullWidth, e), jpeg::ScaledSize(fullHeight, e)) >= std::min(big, box)) {
        scale = e;
        break;
      }
    }
    jpeg::DecodeOptions options;
    options.scale = scale;
    jpeg::DecodeResult decoded = jpeg::DecodeFile(path, options);
    if (!decoded || decoded.value.Empty()) return {};
    const int orientation = jpeg::ReadOrientationFile(path);
    if (jpeg::SwapsSides(orientation)) std::swap(fullWidth, fullHeight);
    const jpeg::RgbImage up = jpeg::Upright(decoded.value, orientation);
    return QImage(up.pixels.data(), up.width, up.height, up.width * 3, QImage::Format_RGB888).copy();
  }
  if (HasBmpName(path)) {
    QImage image(QString::fromStdString(path), "bmp");
    fullWidth = image.width();
    fullHeight = image.height();
    return image.convertToFormat(QImage::Format_RGB888);
  }
  return {};
}

Outcome Make(const Job& job) {
  Outcome out;
  struct stat st {};
  if (::stat(job.path.c_str(), &st) != 0) return out;
  const QByteArray uri = FileUri(job.path);
  const QByteArray mtime = QByteArray::number(static_cast<qlonglong>(st.st_mtime));
  if (!job.cacheFile.empty()) {
    QImage cached = ReadEntry(job.cacheFile, uri, mtime);
    if (!cached.isNull()) {
      out.image = std::move(cached);
      return out;
    }
    // Tried before at this time and not decodable: not tried again.
    if (!ReadEntry(job.failFile, uri, mtime).isNull()) return out;
  }
  int w = 0, h = 0;
  QImage image = Decode(job.path, w, h);
  if (image.isNull()) {
    if (!job.failFile.empty()) {
      QImage mark(1, 1, QImage::Format_ARGB32);
      mark.fill(Qt::transparent);
      out.png = EncodeEntry(mark, uri, mtime, 0, 0);
      out.pngTarget = job.failFile;
    }
    return out;
  }
  const int box = TThumbnailService::kLargeSize;
  if (image.width() > box || image.height() > box)
    image = image.scaled(box, box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  if (!job.cacheFile.empty()) {
    out.png = EncodeEntry(image, uri, mtime, w, h);
    out.pngTarget = job.cacheFile;
  }
  out.image = std::move(image);
  return out;
}

// The standard's folders are the user's alone.
bool PrivateFolder(const std::string& folder) {
  if (!win32::ForceDirectories(folder)) return false;
  ::chmod(folder.c_str(), 0700);
  return true;
}

}  // namespace

struct TThumbnailService::State {
  QThreadPool pool;
  // The cache writes, each of which waits for the disk twice (the file, then its
  // folder): on threads of their own, so that the photos' workers go on making
  // thumbnails meanwhile. A cancelled pass keeps the entries already made.
  QThreadPool writers;
  QObject receiver;  // lives on the event thread: results are posted to it
  std::shared_ptr<std::atomic<int>> current = std::make_shared<std::atomic<int>>(0);
  int generation = 0;
  int count = 0;
  int next = 0;  // the next index to hand over
  bool active = false;
  bool delivering = false;
  std::map<int, Outcome> waiting;  // finished out of order
  Ready onReady;
  std::function<void()> onDone;
  std::mutex hookMutex;
  std::condition_variable hookIdle;
  std::function<void(int)> hook;
  int hooksRunning = 0;  // workers inside a copy of the hook

  bool drainScheduled = false;

  void Arrived(int gen, int index, Outcome outcome);
  void ScheduleDrain();
  void Drain();
};

namespace {

void WriteEntry(const std::string& target, const QByteArray& png) {
  const std::size_t slash = target.rfind('/');
  if (PrivateFolder(target.substr(0, slash)))
    win32::WriteFileAtomically(target, png.constData(), static_cast<std::size_t>(png.size()), 0600);
}

class Task : public QRunnable {
 public:
  Task(Job job, std::shared_ptr<std::atomic<int>> current, TThumbnailService::State* state)
      : job_(std::move(job)), current_(std::move(current)), state_(state) {}
  void run() override;

 private:
  Job job_;
  std::shared_ptr<std::atomic<int>> current_;
  TThumbnailService::State* state_;
};

}  // namespace

void TThumbnailService::State::Arrived(int gen, int index, Outcome outcome) {
  if (!active || gen != generation) return;
  waiting.emplace(index, std::move(outcome));
  ScheduleDrain();
}

// Results arrive as posted events, which Qt runs in one batch: the work on
// them (the cache writes, the handler) runs from a zero timer instead, a few
// milliseconds at a time, so that the event loop keeps answering.
void TThumbnailService::State::ScheduleDrain() {
  if (drainScheduled) return;
  drainScheduled = true;
  QTimer::singleShot(0, &receiver, [this] {
    drainScheduled = false;
    Drain();
  });
}

void TThumbnailService::State::Drain() {
  // A handler that shows a box runs a nested loop: the loop below goes on
  // once it returns, so that the order holds.
  if (delivering) return;
  delivering = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{delivering};
  constexpr auto kBudget = std::chrono::milliseconds(8);
  const auto start = std::chrono::steady_clock::now();
  // Handed over in order: a later one waits for those before it. What waits
  // belongs to the current pass (a cancel empties it), which a handler may
  // have started meanwhile.
  while (active && std::chrono::steady_clock::now() - start < kBudget) {
    auto it = waiting.find(next);
    if (it == waiting.end()) return;
    Outcome o = std::move(it->second);
    waiting.erase(it);
    const int pass = generation;
    const int i = next++;
    const bool last = next >= count;
    if (last) active = false;
    Ready ready = onReady;
    std::function<void()> done = last ? onDone : nullptr;
    if (ready) {
      if (o.image.isNull()) {
        ready(i, nullptr);
      } else {
        TBitmap picture;
        picture.SetImage(o.image);
        ready(i, &picture);
      }
    }
    if (last && pass == generation && done) done();
  }
  if (active && !waiting.empty()) ScheduleDrain();
}

void Task::run() {
  if (current_->load() != job_.generation) return;
  Outcome outcome = Make(job_);
  {
    std::function<void(int)> hook;
    {
      std::lock_guard<std::mutex> lock(state_->hookMutex);
      hook = state_->hook;
      if (hook) ++state_->hooksRunning;
    }
    if (hook) {
      hook(job_.index);
      std::lock_guard<std::mutex> lock(state_->hookMutex);
      if (--state_->hooksRunning == 0) state_->hookIdle.notify_all();
    }
  }
  if (current_->load() != job_.generation) return;
  if (!outcome.png.isEmpty() && !outcome.pngTarget.empty())
    state_->writers.start([target = outcome.pngTarget, png = std::move(outcome.png)] { WriteEntry(target, png); });
  TThumbnailService::State* state = state_;
  const int gen = job_.generation, index = job_.index;
  QMetaObject::invokeMethod(
      &state->receiver, [state, gen, index, o = std::move(outcome)]() mutable { state->Arrived(gen, index, std::move(o)); },
      Qt::QueuedConnection);
}

namespace {
// Set once the service is made, on the event thread: the end stops it only then.
TThumbnailService* g_made = nullptr;
}  // namespace

TThumbnailService::TThumbnailService() : s_(std::make_unique<State>()) {
  s_->pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
  s_->writers.setMaxThreadCount(4);
  g_made = this;
}

TThumbnailService::~TThumbnailService() {
  g_made = nullptr;
  Cancel();
  s_->pool.waitForDone();
  s_->writers.waitForDone();
}

void TThumbnailService::StopWorkers() {
  if (g_made == nullptr) return;
  g_made->Cancel();
  g_made->s_->pool.waitForDone();
  g_made->s_->writers.waitForDone();
}

TThumbnailService& TThumbnailService::Instance() {
  static TThumbnailService service;
  return service;
}

std::string TThumbnailService::CachePath(const std::string& path) {
  const std::string root = CacheRoot();
  return root.empty() ? std::string() : root + "/large/" + Md5Name(FileUri(path));
}

std::string TThumbnailService::FailPath(const std::string& path) {
  const std::string root = CacheRoot();
  return root.empty() ? std::string() : root + "/" + kFailFolder + "/" + Md5Name(FileUri(path));
}

void TThumbnailService::Forget(const std::string& path) {
  // A write of the entry under way would bring it back.
  if (g_made) g_made->s_->writers.waitForDone();
  for (const std::string& entry : {CachePath(path), FailPath(path)})
    if (!entry.empty()) ::unlink(entry.c_str());
}

void TThumbnailService::Request(std::vector<std::string> paths, Ready onReady, std::function<void()> onDone) {
  Cancel();
  State& s = *s_;
  const int gen = ++s.generation;
  s.current->store(gen);
  s.count = static_cast<int>(paths.size());
  s.next = 0;
  s.onReady = std::move(onReady);
  s.onDone = std::move(onDone);
  if (s.count == 0) {
    std::function<void()> done = s.onDone;
    if (done) done();
    return;
  }
  s.active = true;
  for (int i = 0; i < s.count; ++i) {
    Job job;
    job.generation = gen;
    job.index = i;
    job.path = paths[static_cast<std::size_t>(i)];
    job.cacheFile = CachePath(job.path);
    job.failFile = FailPath(job.path);
    s.pool.start(new Task(std::move(job), s.current, s_.get()));
  }
}

void TThumbnailService::Cancel() {
  State& s = *s_;
  s.active = false;
  ++s.generation;
  s.current->store(s.generation);
  s.pool.clear();
  s.waiting.clear();
}

bool TThumbnailService::Busy() const { return s_->active; }

void TThumbnailService::WaitIdle() {
  while (s_->active) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  s_->writers.waitForDone();
}

void TThumbnailService::SetBeforeDeliverForTests(std::function<void(int)> hook) {
  std::unique_lock<std::mutex> lock(s_->hookMutex);
  s_->hook = std::move(hook);
  // The old hook may hold references to a test's locals: no worker is left inside it.
  s_->hookIdle.wait(lock, [this] { return s_->hooksRunning == 0; });
}
