#include "platform/zipkit/Zip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <new>
#include <random>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/win32/Files.h"
#include "platform/win32/Paths.h"
#include "platform/win32/detail/AtomicWrite.h"
#include "platform/zipkit/detail/EntryNames.h"
#include "platform/zipkit/detail/ZipReading.h"

namespace zipkit {

namespace {

// Files are read, and the archive written, in pieces of this size.
constexpr std::size_t kBufferSize = 1u << 20;
// The archive's pieces on their way to the file at most: what the writer holds.
constexpr std::size_t kPiecesInFlight = 4;
constexpr uLong kUtf8Flag = 1u << 11;
constexpr int kMadeByUnix = 3 << 8;

// The test seam: the write that brings the count to zero fails.
std::atomic<int> writesBeforeFailure{0};

// Counts one write; true for the one the test asked to fail.
bool SimulatedFailure() {
  int left = writesBeforeFailure.load();
  while (left > 0 && !writesBeforeFailure.compare_exchange_weak(left, left - 1)) {
  }
  return left == 1;
}

// The archive's bytes are sent to the disk while it is written, so that the
// closing fsync, which makes it crash-safe, waits for little more than the tail.
constexpr std::uint64_t kWriteBackStep = 8u << 20;
struct WriteBack {
  std::uint64_t pending = 0;  // bytes handed to the file since writeback was last started
  // Counts `n` bytes handed to `fd`; every few megabytes starts writeback of what
  // already reached the page cache, waiting for nothing.
  void Wrote(int fd, std::uint64_t n) {
    if ((pending += n) < kWriteBackStep) return;
    pending = 0;
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  }
};

// Writes `size` bytes of `data` whole: at `offset` of `fd`, or at its current
// position without one.
bool WriteWhole(int fd, const char* data, std::size_t size, std::optional<std::uint64_t> offset = std::nullopt) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t w = offset ? ::pwrite(fd, data + done, size - done, static_cast<off_t>(*offset + done))
                             : ::write(fd, data + done, size - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    done += static_cast<std::size_t>(w);
  }
  return true;
}

// Pieces of kBufferSize bytes passed in order from one thread to another,
// with at most kPiecesInFlight of them made: the pieces done with are used again.
class Relay {
 public:
  struct Piece {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::uint64_t offset = 0;
    bool failed = false;
  };

  // For the producer: a free piece, waiting for one; null once stopped, or
  // when no memory could be had.
  std::unique_ptr<char[]> Take() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped_ || !free_.empty() || made_ < kPiecesInFlight; });
    if (stopped_) return nullptr;
    if (free_.empty()) {
      std::unique_ptr<char[]> data(new (std::nothrow) char[kBufferSize]);
      if (data) ++made_;
      return data;
    }
    std::unique_ptr<char[]> data = std::move(free_.back());
    free_.pop_back();
    return data;
  }
  void Push(Piece p) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(p));
    }
    changed_.notify_all();
  }
  // For the consumer: the next piece, waiting for it; false once the producer
  // has ended and every piece was taken. Each piece goes back through Done.
  bool Pop(Piece& p) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !queue_.empty() || ended_; });
    if (queue_.empty()) return false;
    p = std::move(queue_.front());
    queue_.pop_front();
    ++held_;
    return true;
  }
  void Done(std::unique_ptr<char[]> data) {
    {
      std::lock_guard lock(mutex_);
      free_.push_back(std::move(data));
      --held_;
    }
    changed_.notify_all();
  }
  // The producer pushes nothing more.
  void End() { Set(ended_); }
  // The consumer takes nothing more: the producer's Take answers null.
  void Stop() { Set(stopped_); }
  // Waits until the consumer is done with every piece pushed.
  void Drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return queue_.empty() && held_ == 0; });
  }
  // Ready for another pass, once neither side runs: the pieces left are free again.
  void Reset() {
    for (Piece& p : queue_) free_.push_back(std::move(p.data));
    queue_.clear();
    held_ = 0;
    ended_ = stopped_ = false;
  }

 private:
  void Set(bool& flag) {
    {
      std::lock_guard lock(mutex_);
      flag = true;
    }
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Piece> queue_;
  std::vector<std::unique_ptr<char[]>> free_;
  std::size_t made_ = 0;
  std::size_t held_ = 0;  // popped and not yet done with
  bool ended_ = false;
  bool stopped_ = false;
};

// The file minizip writes the archive into. Its writes are gathered into large
// pieces that a writer thread puts in the file at their offsets, starting
// their writeback as it goes, so that filling the page cache runs beside
// minizip's CRC and copying rather than after them. minizip's offsets stay
// exact: a tell counts what is gathered; a seek sends it on and gathers from
// the new offset (the writer keeps the order, so a header patched later lands
// over its first bytes); a read waits until every piece is in the file. Until
// a piece fills, nothing needs the thread: a small archive is written in place.
class ArchiveStream {
 public:
  ArchiveStream(int fd, WriteBack* writeBack) : fd_(fd), writeBack_(writeBack) {}
  ~ArchiveStream() { Close(); }
  ArchiveStream(const ArchiveStream&) = delete;
  ArchiveStream& operator=(const ArchiveStream&) = delete;

  uLong Write(const void* data, uLong size) {
    if (SimulatedFailure() || failed_) return 0;
    const char* from = static_cast<const char*>(data);
    for (std::size_t left = size; left > 0;) {
      if (!piece_ && !(piece_ = pieces_.Take())) {
        failed_ = true;
        return 0;
      }
      const std::size_t n = std::min(left, kBufferSize - fill_);
      std::memcpy(piece_.get() + fill_, from, n);
      fill_ += n;
      from += n;
      left -= n;
      if (fill_ == kBufferSize) Send();
    }
    return failed_ ? 0 : size;
  }

  uLong Read(void* data, uLong size) {
    Send();
    pieces_.Drain();
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = ::pread(fd_, static_cast<char*>(data) + done, size - done,
                                static_cast<off_t>(start_ + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    start_ += done;
    return static_cast<uLong>(done);
  }

  ZPOS64_T Tell() const { return start_ + fill_; }

  long Seek(ZPOS64_T offset, int origin) {
    ZPOS64_T to = offset;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) {
      to += Tell();
    } else if (origin == ZLIB_FILEFUNC_SEEK_END) {
      Send();
      pieces_.Drain();
      struct stat st {};
      if (::fstat(fd_, &st) != 0) return -1;
      to += static_cast<ZPOS64_T>(st.st_size);
    } else if (origin != ZLIB_FILEFUNC_SEEK_SET) {
      return -1;
    }
    if (to != Tell()) {
      Send();
      start_ = to;
    }
    return 0;
  }

  // Sends what is gathered and waits for the writer; false when a byte did not
  // reach the file. The descriptor stays open: the kit owns it.
  bool Close() {
    Send();
    if (writer_.joinable()) {
      pieces_.End();
      writer_.join();
    }
    return !failed_;
  }

  bool Failed() const { return failed_; }

 private:
  // Hands what is gathered to the file, and gathers on after it.
  void Send() {
    if (fill_ == 0) return;
    Relay::Piece p{std::move(piece_), fill_, start_};
    start_ += fill_;
    fill_ = 0;
    if (!writer_.joinable() && (p.size < kBufferSize || !StartWriter())) {
      Put(p);
      piece_ = std::move(p.data);
      return;
    }
    pieces_.Push(std::move(p));
  }

  // False when no thread could be had: the pieces are then written in place.
  bool StartWriter() {
    try {
      writer_ = std::thread([this] { Writer(); });
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }

  void Put(const Relay::Piece& p) {
    if (failed_) return;
    if (!WriteWhole(fd_, p.data.get(), p.size, p.offset)) {
      failed_ = true;
      return;
    }
    writeBack_->Wrote(fd_, p.size);
  }

  void Writer() {
    for (Relay::Piece p; pieces_.Pop(p);) {
      Put(p);
      pieces_.Done(std::move(p.data));
    }
  }

  const int fd_;
  WriteBack* const writeBack_;  // touched by one thread at a time: the writer once it runs
  std::unique_ptr<char[]> piece_;  // what is being gathered, from offset start_
  std::size_t fill_ = 0;
  std::uint64_t start_ = 0;
  std::atomic<bool> failed_{false};
  Relay pieces_;
  std::thread writer_;
};

// A source file read to its end a piece at a time: with `pieces`, by a reader
// thread reading the next ones while the caller hands the last to minizip;
// without, in place into `buffer`.
class SourceReader {
 public:
  SourceReader(int in, Relay* pieces, char* buffer) : in_(in), pieces_(pieces), buffer_(buffer) {
    if (!pieces_) return;
    try {
      reader_ = std::thread([this] { Reader(); });
    } catch (const std::system_error&) {
      pieces_ = nullptr;  // no thread to be had: read in place
    }
  }
  ~SourceReader() {
    if (!pieces_) return;
    pieces_->Stop();
    reader_.join();
    if (piece_.data) pieces_->Done(std::move(piece_.data));
    pieces_->Reset();
  }
  SourceReader(const SourceReader&) = delete;
  SourceReader& operator=(const SourceReader&) = delete;

  // The next bytes (none at the end); false when the file could not be read.
  bool Next(const char*& data, std::size_t& size) {
    if (!pieces_) {
      const ssize_t n = ReadSome(buffer_);
      data = buffer_;
      size = n > 0 ? static_cast<std::size_t>(n) : 0;
      return n >= 0;
    }
    if (piece_.data) pieces_->Done(std::move(piece_.data));
    if (!pieces_->Pop(piece_)) return false;  // the reader found no memory
    data = piece_.data.get();
    size = piece_.size;
    return !piece_.failed;
  }

 private:
  ssize_t ReadSome(char* into) {
    for (;;) {
      const ssize_t n = ::read(in_, into, kBufferSize);
      if (n >= 0 || errno != EINTR) return n;
    }
  }

  // Pushes the file's pieces up to an empty or a failed one, the last.
  void Reader() {
    for (;;) {
      std::unique_ptr<char[]> data = pieces_->Take();
      if (!data) break;  // the caller stopped, or no memory
      const ssize_t n = ReadSome(data.get());
      pieces_->Push({std::move(data), n > 0 ? static_cast<std::size_t>(n) : 0, 0, n < 0});
      if (n <= 0) break;
    }
    pieces_->End();
  }

  const int in_;
  Relay* pieces_;
  char* const buffer_;
  Relay::Piece piece_;  // the one the caller has
  std::thread reader_;
};

// minizip's file functions on the kit's stream, which the open receives in
// place of a file name.
voidpf ZCALLBACK OpenStream(voidpf, const void* name, int) { return const_cast<void*>(name); }
uLong ZCALLBACK ReadStream(voidpf, voidpf stream, void* buf, uLong size) {
  return static_cast<ArchiveStream*>(stream)->Read(buf, size);
}
uLong ZCALLBACK WriteStream(voidpf, voidpf stream, const void* buf, uLong size) {
  return static_cast<ArchiveStream*>(stream)->Write(buf, size);
}
ZPOS64_T ZCALLBACK TellStream(voidpf, voidpf stream) { return static_cast<ArchiveStream*>(stream)->Tell(); }
long ZCALLBACK SeekStream(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  return static_cast<ArchiveStream*>(stream)->Seek(offset, origin);
}
int ZCALLBACK CloseStream(voidpf, voidpf stream) { return static_cast<ArchiveStream*>(stream)->Close() ? 0 : -1; }
int ZCALLBACK StreamError(voidpf, voidpf stream) { return static_cast<ArchiveStream*>(stream)->Failed() ? 1 : 0; }

zlib_filefunc64_def StreamFunctions() {
  zlib_filefunc64_def ff{};
  ff.zopen64_file = OpenStream;
  ff.zread_file = ReadStream;
  ff.zwrite_file = WriteStream;
  ff.ztell64_file = TellStream;
  ff.zseek64_file = SeekStream;
  ff.zclose_file = CloseStream;
  ff.zerror_file = StreamError;
  return ff;
}

// Renames `from` to `to` in the folders given, never replacing what is there.
bool RenameNoReplace(int fromDir, const char* from, int toDir, const char* to) {
  if (::renameat2(fromDir, from, toDir, to, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link fails when the name exists.
  if (::linkat(fromDir, from, toDir, to, 0) != 0) return false;
  ::unlinkat(fromDir, from, 0);
  return true;
}

std::string SlashNames(std::string name) {
  for (char& c : name)
    if (c == '\\') c = '/';
  return name;
}

struct Entry {
  std::string name;  // decoded, with "/" separators
  detail::CentralEntry info;
  bool link = false;
  bool folder = false;
  bool overlaps = false;  // its data lies over another entry's: never read through
};

// Marks the entries whose data ranges (from the local header to the end of the
// compressed bytes, the header taken at its smallest) cross another's or the
// central directory: a few kilobytes of shared data could stand for any size.
void MarkOverlaps(std::vector<Entry>& entries, std::uint64_t cdStart) {
  std::vector<std::size_t> order(entries.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return entries[a].info.localOffset < entries[b].info.localOffset;
  });
  auto end = [&](std::size_t i) {
    const detail::CentralEntry& c = entries[i].info;
    return c.localOffset + 30 + c.rawName.size() + c.compressedSize;
  };
  bool any = false;
  std::size_t reach = 0;  // the entry reaching furthest so far
  std::uint64_t reachEnd = 0;
  for (const std::size_t i : order) {
    const std::uint64_t start = entries[i].info.localOffset, stop = end(i);
    if (stop > cdStart || stop < start) entries[i].overlaps = true;
    if (any && start < reachEnd) {
      entries[i].overlaps = true;
      entries[reach].overlaps = true;
    }
    if (!any || stop > reachEnd) {
      reach = i;
      reachEnd = stop;
      any = true;
    }
  }
}

}  // namespace

class ZipHandle {
 public:
  explicit ZipHandle(bool writing) : writing_(writing), buffer_(new char[kBufferSize]) {}
  ~ZipHandle() {
    if (zip_) zipClose(zip_, nullptr);
    stream_.reset();  // its writer is done with the descriptor before it closes
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
  }
  ZipHandle(const ZipHandle&) = delete;
  ZipHandle& operator=(const ZipHandle&) = delete;

  const bool writing_;
  std::unique_ptr<char[]> buffer_;
  int fd_ = -1;
  // Writing.
  zipFile zip_ = nullptr;
  std::unique_ptr<ArchiveStream> stream_;  // what zip_ writes through
  std::unique_ptr<Relay> sourcePieces_;  // what the files of more than a piece are read into
  std::string target_;
  std::string temporary_;
  bool broken_ = false;
  bool waiting_ = false;  // finished, waiting for place_serie_zip
  bool targetExisted_ = false;
  struct stat targetStat_ {};
  WriteBack writeBack_;
  // Reading.
  std::vector<Entry> entries_;
  std::uint64_t cdStart_ = 0;
  std::string base_ = ".";
  std::function<bool(std::uint64_t)> follower_;
};

namespace {

std::mutex& RegistryMutex() {
  static std::mutex m;
  return m;
}
std::unordered_set<ZipHandle*>& Registry() {
  static std::unordered_set<ZipHandle*> live;
  return live;
}

HZIP Register(std::unique_ptr<ZipHandle> h) {
  std::lock_guard lock(RegistryMutex());
  Registry().insert(h.get());
  return h.release();
}

// The live handle, or null for a null, closed or foreign pointer.
ZipHandle* Live(HZIP zip) {
  std::lock_guard lock(RegistryMutex());
  return Registry().count(zip) ? zip : nullptr;
}

void Free(ZipHandle* h) {
  {
    std::lock_guard lock(RegistryMutex());
    Registry().erase(h);
  }
  delete h;
}

ZRESULT Check(HZIP zip, bool writing, ZipHandle*& h) {
  h = Live(zip);
  if (!h) return ZR_NOHANDLE;
  if (h->writing_ != writing) return ZR_WRONGKIND;
  return ZR_OK;
}

// Forces the entries of a folder to the disk.
void SyncFolder(const std::string& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace

bool est_deja_compresse(const std::string& nom) {
  static const char* const kinds[] = {
      "jpg", "jpeg", "jpe", "png", "gif", "webp", "heic", "jp2", "tif", "tiff",
      "zip", "7z", "rar", "gz", "tgz", "bz2", "xz", "zst", "cab", "jar",
      "mp4", "m4v", "avi", "mov", "mpg", "mpeg", "mkv", "webm", "wmv", "flv", "3gp",
      "mp3", "m4a", "aac", "ogg", "oga", "opus", "flac", "wma",
      "docx", "xlsx", "pptx", "odt", "ods", "odp", "odg", "epub", "pdf"};
  const std::size_t dot = nom.rfind('.');
  if (dot == std::string::npos) return false;
  const std::size_t slash = nom.find_last_of("/\\");
  if (slash != std::string::npos && slash > dot) return false;
  std::string ext = nom.substr(dot + 1);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const char* k : kinds)
    if (ext == k) return true;
  return false;
}

HZIP cree_zip(const std::string& chemin) {
  auto h = std::make_unique<ZipHandle>(true);
  h->target_ = win32::MapPath(chemin);
  if (::lstat(h->target_.c_str(), &h->targetStat_) == 0) {
    if (!S_ISREG(h->targetStat_.st_mode)) return nullptr;  // never a folder or a link
    h->targetExisted_ = true;
  }
  h->fd_ = win32::detail::CreateTemporaryBeside(h->target_, h->temporary_);
  if (h->fd_ < 0) return nullptr;
  h->stream_ = std::make_unique<ArchiveStream>(h->fd_, &h->writeBack_);
  zlib_filefunc64_def ff = StreamFunctions();
  h->zip_ = zipOpen2_64(h->stream_.get(), APPEND_STATUS_CREATE, nullptr, &ff);
  if (!h->zip_) return nullptr;  // the destructor removes the temporary file
  return Register(std::move(h));
}

ZRESULT ajoute_fichier_zip(HZIP zip, const std::string& nom, const std::string& source) {
  ZipHandle* h = nullptr;
  if (const ZRESULT r = Check(zip, true, h); r != ZR_OK) return r;
  if (h->waiting_) return ZR_NOHANDLE;  // finished
  const std::string name = detail::DecodeEntryName(SlashNames(nom), false);
  if (name.empty() || name.back() == '/') return ZR_ARGS;
  const int in = ::open(win32::MapPath(source).c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return ZR_NOFILE;
  struct stat st {};
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(in);
    return ZR_NOFILE;
  }
  ::posix_fadvise(in, 0, 0, POSIX_FADV_SEQUENTIAL);

  zip_fileinfo zi{};
  tm local{};
  const time_t mtime = st.st_mtime;
  localtime_r(&mtime, &local);
  zi.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
  zi.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
  zi.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
  zi.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
  zi.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
  zi.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
  zi.external_fa = static_cast<uLong>((S_IFREG | (st.st_mode & 0777)) << 16);

  const bool stored = est_deja_compresse(name);
  const bool zip64 = static_cast<std::uint64_t>(st.st_size) >= 0xFFFFFFFFull;
  if (zipOpenNewFileInZip4_64(h->zip_, name.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr,
                              stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION, 0,
                              -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0,
                              kMadeByUnix | (zip64 ? 45 : 20), kUtf8Flag, zip64 ? 1 : 0) != ZIP_OK) {
    ::close(in);
    h->broken_ = true;
    return ZR_NOFILE;
  }
  // minizip computes the CRC-32 as the bytes pass: the file is read once.
  bool ok = true;
  bool stopped = false;
  {
    Relay* pieces = nullptr;
    if (static_cast<std::uint64_t>(st.st_size) > kBufferSize) {
      if (!h->sourcePieces_) h->sourcePieces_ = std::make_unique<Relay>();
      pieces = h->sourcePieces_.get();
    }
    SourceReader source(in, pieces, h->buffer_.get());
    std::uint64_t done = 0;
    for (;;) {
      const char* data = nullptr;
      std::size_t n = 0;
      if (!source.Next(data, n)) {
        ok = false;
        break;
      }
      if (n == 0) break;
      if (zipWriteInFileInZip(h->zip_, data, static_cast<unsigned>(n)) != ZIP_OK) {
        ok = false;
        break;
      }
      done += n;
      if (h->follower_ && !h->follower_(done)) {
        ok = false;
        stopped = true;
        break;
      }
    }
  }
  ::close(in);
  if (zipCloseFileInZip(h->zip_) != ZIP_OK) ok = false;
  // A half-written entry spoils the archive: the close will discard it whole.
  if (!ok) h->broken_ = true;
  return ok ? ZR_OK : stopped ? ZR_ABORT : ZR_NOFILE;
}

ZRESULT suivi_zip(HZIP zip, std::function<bool(std::uint64_t)> suivi) {
  ZipHandle* h = Live(zip);
  if (!h) return ZR_NOHANDLE;
  h->follower_ = std::move(suivi);
  return ZR_OK;
}

namespace {

// Writes the central directory; the archive keeps its temporary name and stays open.
bool Finish(ZipHandle* h) {
  bool ok = !h->broken_;
  if (zipClose(h->zip_, nullptr) != ZIP_OK) ok = false;
  h->zip_ = nullptr;
  if (!h->stream_->Close()) ok = false;  // every byte reached the file
  h->stream_.reset();
  if (ok && h->targetExisted_) ::fchmod(h->fd_, h->targetStat_.st_mode & 07777);
  return ok;
}

// Closes the finished archive, forced to the disk first when `durable`.
bool CloseFile(ZipHandle* h, bool durable) {
  bool ok = !durable || ::fsync(h->fd_) == 0;
  if (::close(h->fd_) != 0) ok = false;
  h->fd_ = -1;
  return ok;
}

// Gives the closed archive its name, unless another file took it meanwhile.
bool PutInPlace(ZipHandle* h) {
  struct stat now {};
  const bool present = ::lstat(h->target_.c_str(), &now) == 0;
  bool ok = false;
  if (h->targetExisted_ && present && now.st_dev == h->targetStat_.st_dev && now.st_ino == h->targetStat_.st_ino)
    ok = ::rename(h->temporary_.c_str(), h->target_.c_str()) == 0;  // the file we meant to replace
  else if (!present)
    ok = RenameNoReplace(AT_FDCWD, h->temporary_.c_str(), AT_FDCWD, h->target_.c_str());
  if (ok) h->temporary_.clear();
  return ok;
}

}  // namespace

ZRESULT ferme_zip_ecriture(HZIP zip, Fermeture fermeture) {
  ZipHandle* h = nullptr;
  if (const ZRESULT r = Check(zip, true, h); r != ZR_OK) return r;
  if (h->waiting_) return place_serie_zip({zip});
  if (fermeture == Fermeture::abandon) {
    Free(h);  // removes the temporary file
    return ZR_OK;
  }
  bool ok = Finish(h);
  if (ok && fermeture == Fermeture::en_serie) {
    // Its bytes go to the disk while the next archives are written.
    ::sync_file_range(h->fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    h->waiting_ = true;
    h->buffer_.reset();
    h->sourcePieces_.reset();
    return ZR_OK;
  }
  if (!CloseFile(h, ok && fermeture == Fermeture::durable)) ok = false;
  if (ok) ok = PutInPlace(h);
  if (ok && fermeture == Fermeture::durable) SyncFolder(win32::ParentFolder(h->target_));
  Free(h);  // removes the temporary file when it was not put in place
  return ok ? ZR_OK : ZR_NOFILE;
}

ZRESULT place_serie_zip(const std::vector<HZIP>& zips) {
  std::vector<ZipHandle*> series;
  bool all = true;
  for (HZIP zip : zips) {
    ZipHandle* h = nullptr;
    if (Check(zip, true, h) != ZR_OK || !h->waiting_ || std::find(series.begin(), series.end(), h) != series.end()) {
      all = false;
      continue;
    }
    series.push_back(h);
  }
  // Every archive is on the disk before any takes its name.
  std::vector<bool> closed;
  for (ZipHandle* h : series) {
    closed.push_back(CloseFile(h, true));
    if (!closed.back()) all = false;
  }
  std::vector<std::string> folders;
  for (std::size_t i = 0; i < series.size(); ++i) {
    if (!closed[i] || !PutInPlace(series[i])) {
      all = false;
      continue;
    }
    const std::string folder = win32::ParentFolder(series[i]->target_);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  for (const std::string& folder : folders) SyncFolder(folder);
  for (ZipHandle* h : series) Free(h);  // removes each temporary file not put in place
  return all ? ZR_OK : ZR_NOFILE;
}

bool est_zip_ecriture(HZIP zip) {
  const ZipHandle* h = Live(zip);
  return h && h->writing_;
}

HZIP ouvre_zip_lecture(const std::string& chemin) {
  auto h = std::make_unique<ZipHandle>(false);
  h->fd_ = ::open(win32::MapPath(chemin).c_str(), O_RDONLY | O_CLOEXEC);
  if (h->fd_ < 0) return nullptr;
  struct stat st {};
  if (::fstat(h->fd_, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  std::vector<detail::CentralEntry> central;
  if (!detail::ReadCentralDirectory(h->fd_, central, &h->cdStart_)) return nullptr;
  h->entries_.reserve(central.size());
  for (auto& c : central) {
    Entry e;
    e.name = SlashNames(detail::DecodeEntryName(c.rawName, (c.flags & kUtf8Flag) != 0));
    const unsigned mode = c.external >> 16;
    e.link = (c.madeBy >> 8) == 3 && (mode & S_IFMT) == S_IFLNK;
    e.folder = !e.name.empty() && e.name.back() == '/';
    e.info = std::move(c);
    h->entries_.push_back(std::move(e));
  }
  MarkOverlaps(h->entries_, h->cdStart_);
  return Register(std::move(h));
}

ZRESULT lit_entree_zip(HZIP zip, int index, EntreeZip* entree) {
  ZipHandle* h = nullptr;
  if (const ZRESULT r = Check(zip, false, h); r != ZR_OK) return r;
  if (!entree) return ZR_ARGS;
  *entree = EntreeZip{};
  if (index == -1) {
    entree->index = static_cast<int>(h->entries_.size());
    return ZR_OK;
  }
  if (index < 0 || static_cast<std::size_t>(index) >= h->entries_.size()) return ZR_ARGS;
  const Entry& e = h->entries_[static_cast<std::size_t>(index)];
  entree->index = index;
  entree->nom = e.name;
  entree->taille = e.info.size;
  entree->taille_compressee = e.info.compressedSize;
  entree->crc = e.info.crc;
  entree->dossier = e.folder;
  entree->lien = e.link;
  return ZR_OK;
}

namespace {

// Whether `size` more bytes leave the margin free where `folder` lies (an
// unknown free space is not held against the archive).
bool Fits(const std::string& folder, std::uint64_t size) {
  const std::int64_t free = win32::FreeSpace(folder);
  if (free < 0) return true;
  const auto room = static_cast<std::uint64_t>(free);
  return room >= kMargeExtraction && size <= room - kMargeExtraction;
}

}  // namespace

ZRESULT taille_extraction_zip(HZIP zip, std::uint64_t* total) {
  ZipHandle* h = nullptr;
  if (const ZRESULT r = Check(zip, false, h); r != ZR_OK) return r;
  std::uint64_t sum = 0;
  for (const Entry& e : h->entries_)
    if (!e.link && !e.folder) sum = e.info.size > ~sum ? ~std::uint64_t{0} : sum + e.info.size;
  if (total) *total = sum;
  return Fits(h->base_, sum) ? ZR_OK : ZR_NOSPACE;
}

ZRESULT dossier_extraction_zip(HZIP zip, const std::string& dossier) {
  ZipHandle* h = nullptr;
  if (const ZRESULT r = Check(zip, false, h); r != ZR_OK) return r;
  if (dossier.empty()) return ZR_ARGS;
  h->base_ = win32::MapPath(dossier);
  return ZR_OK;
}

namespace {

// Streams entry `index` into `fd` (or nowhere with -1), checking its CRC.
ZRESULT StreamEntry(ZipHandle* h, int index, int fd, std::uint32_t* crc) {
  if (index < 0 || static_cast<std::size_t>(index) >= h->entries_.size()) return ZR_ARGS;
  const Entry& e = h->entries_[static_cast<std::size_t>(index)];
  if (e.info.flags & 1) return ZR_CORRUPT;  // encrypted: the kit knows no password
  if (e.overlaps) return ZR_CORRUPT;
  std::uint32_t sum = 0;
  const auto r = detail::StreamEntryData(h->fd_, e.info, fd, h->buffer_.get(), kBufferSize, sum, h->follower_);
  if (crc) *crc = sum;
  if (r == detail::StreamResult::WriteFailed) return ZR_NOFILE;
  if (r == detail::StreamResult::Stopped) return ZR_ABORT;
  return r == detail::StreamResult::Ok ? ZR_OK : ZR_CORRUPT;
}

// The local time a DOS stamp stands for; -1 when it is none.
time_t FromDos(std::uint16_t date, std::uint16_t time) {
  tm t{};
  t.tm_year = ((date >> 9) & 0x7F) + 80;
  t.tm_mon = ((date >> 5) & 0x0F) - 1;
  t.tm_mday = date & 0x1F;
  t.tm_hour = (time >> 11) & 0x1F;
  t.tm_min = (time >> 5) & 0x3F;
  t.tm_sec = (time & 0x1F) * 2;
  t.tm_isdst = -1;
  if (t.tm_mon < 0 || t.tm_mday == 0) return static_cast<time_t>(-1);
  return std::mktime(&t);
}

class FolderFd {
 public:
  explicit FolderFd(int fd = -1) : fd_(fd) {}
  ~FolderFd() { if (fd_ >= 0) ::close(fd_); }
  FolderFd(const FolderFd&) = delete;
  FolderFd& operator=(const FolderFd&) = delete;
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

std::string RandomSuffix(std::string pattern) {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  for (std::size_t i = pattern.size() - 6; i < pattern.size(); ++i)
    pattern[i] = alphabet[random() % (sizeof alphabet - 1)];
  return pattern;
}

}  // namespace

ZRESULT extrait_entree_zip(HZIP zip, int index, const std::string& nom) {
  ZipHandle* h = nullptr;
  if (const ZRESULT r = Check(zip, false, h); r != ZR_OK) return r;
  if (index < 0 || static_cast<std::size_t>(index) >= h->entries_.size()) return ZR_ARGS;
  const Entry& entry = h->entries_[static_cast<std::size_t>(index)];
  if (entry.link) return ZR_LINK;
  const std::string name = nom.empty() ? entry.name : SlashNames(nom);
  std::vector<std::string> parts;
  if (!detail::SafeComponents(name, parts)) return ZR_UNSAFENAME;
  const bool folder = entry.folder || name.back() == '/';

  // Walk down from the extraction folder without following a link, so that
  // nothing lands outside it whatever is already there.
  FolderFd dir(::open(h->base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() < 0) return ZR_NOFILE;
  const std::size_t folders = folder ? parts.size() : parts.size() - 1;
  for (std::size_t i = 0; i < folders; ++i) {
    if (::mkdirat(dir.Get(), parts[i].c_str(), 0700) != 0 && errno != EEXIST) return ZR_NOFILE;
    const int next = ::openat(dir.Get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) return (errno == ELOOP || errno == ENOTDIR) ? ZR_UNSAFENAME : ZR_NOFILE;
    dir.Reset(next);
  }
  if (folder) return ZR_OK;

  const std::string& last = parts.back();
  struct stat st {};
  if (::fstatat(dir.Get(), last.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return ZR_EXISTS;
  if (!Fits(h->base_, entry.info.size)) return ZR_NOSPACE;
  const std::string pattern = win32::detail::TemporaryPattern("./" + last, static_cast<long>(::getpid()));
  const std::string patternName = pattern.substr(pattern.rfind('/') + 1);
  std::string temporary;
  int out = -1;
  for (int attempt = 0; attempt < 100 && out < 0; ++attempt) {
    temporary = RandomSuffix(patternName);
    out = ::openat(dir.Get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0 && errno != EEXIST) return ZR_NOFILE;
  }
  if (out < 0) return ZR_NOFILE;

  ZRESULT result = StreamEntry(h, index, out, nullptr);
  if (result == ZR_OK) {
    const time_t when = FromDos(entry.info.dosDate, entry.info.dosTime);
    if (when != static_cast<time_t>(-1)) {
      const timespec times[2] = {{when, 0}, {when, 0}};
      ::futimens(out, times);
    }
  }
  if (::close(out) != 0 && result == ZR_OK) result = ZR_NOFILE;
  if (result == ZR_OK && !RenameNoReplace(dir.Get(), temporary.c_str(), dir.Get(), last.c_str()))
    result = errno == EEXIST ? ZR_EXISTS : ZR_NOFILE;
  if (result != ZR_OK) ::unlinkat(dir.Get(), temporary.c_str(), 0);
  return result;
}

ZRESULT controle_entree_zip(HZIP zip, int index, std::uint32_t* crc) {
  ZipHandle* h = nullptr;
  if (const ZRESULT r = Check(zip, false, h); r != ZR_OK) return r;
  return StreamEntry(h, index, -1, crc);
}

ZRESULT copie_entree_brute_zip(HZIP zip, HZIP source, int index, const std::string& nom) {
  ZipHandle* h = nullptr;
  if (const ZRESULT r = Check(zip, true, h); r != ZR_OK) return r;
  if (h->waiting_) return ZR_NOHANDLE;  // finished
  ZipHandle* from = nullptr;
  if (const ZRESULT r = Check(source, false, from); r != ZR_OK) return r;
  if (index < 0 || static_cast<std::size_t>(index) >= from->entries_.size()) return ZR_ARGS;
  const Entry& e = from->entries_[static_cast<std::size_t>(index)];
  if (e.link) return ZR_LINK;
  if (e.info.flags & 1) return ZR_CORRUPT;
  if (e.info.method != 0 && e.info.method != Z_DEFLATED) return ZR_CORRUPT;
  const std::string name = nom.empty() ? e.name : detail::DecodeEntryName(SlashNames(nom), false);
  if (name.empty()) return ZR_ARGS;

  // Where the data starts: after the local header, its name and its extra field.
  unsigned char local[30];
  if (::pread(from->fd_, local, sizeof local, static_cast<off_t>(e.info.localOffset)) != 30 ||
      (local[0] | local[1] << 8 | local[2] << 16 | static_cast<std::uint32_t>(local[3]) << 24) != 0x04034b50u)
    return ZR_CORRUPT;
  std::uint64_t offset = e.info.localOffset + 30 + (local[26] | local[27] << 8) + (local[28] | local[29] << 8);

  zip_fileinfo zi{};
  zi.dosDate = static_cast<uLong>(e.info.dosDate) << 16 | e.info.dosTime;
  zi.external_fa = e.info.external;
  const bool zip64 = e.info.size >= 0xFFFFFFFFull || e.info.compressedSize >= 0xFFFFFFFFull;
  const bool folder = !name.empty() && name.back() == '/';
  if (zipOpenNewFileInZip4_64(h->zip_, name.c_str(), &zi, nullptr, 0, nullptr, 0, nullptr,
                              e.info.method, folder ? 0 : Z_DEFAULT_COMPRESSION, 1, -MAX_WBITS, 8,
                              Z_DEFAULT_STRATEGY, nullptr, 0, kMadeByUnix | (zip64 ? 45 : 20), kUtf8Flag,
                              zip64 ? 1 : 0) != ZIP_OK) {
    h->broken_ = true;
    return ZR_NOFILE;
  }
  bool ok = true;
  ZRESULT result = ZR_OK;
  for (std::uint64_t left = e.info.compressedSize; left > 0;) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left, kBufferSize));
    const ssize_t n = ::pread(from->fd_, h->buffer_.get(), want, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      result = ZR_CORRUPT;
      break;
    }
    if (zipWriteInFileInZip(h->zip_, h->buffer_.get(), static_cast<unsigned>(n)) != ZIP_OK) {
      ok = false;
      result = ZR_NOFILE;
      break;
    }
    offset += static_cast<std::uint64_t>(n);
    left -= static_cast<std::uint64_t>(n);
  }
  if (zipCloseFileInZipRaw64(h->zip_, e.info.size, e.info.crc) != ZIP_OK && ok) {
    ok = false;
    result = ZR_NOFILE;
  }
  if (!ok) h->broken_ = true;
  return result;
}

namespace {

void Put16(std::string& b, unsigned v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// Copies `size` bytes at `offset` of `in` to the end of the archive `h` is
// building, in the kernel when it can.
bool CopyRange(int in, std::uint64_t offset, std::uint64_t size, ZipHandle* h) {
  if (SimulatedFailure()) return false;
  const int out = h->fd_;
  char* const buffer = h->buffer_.get();
  // The file this archive replaces: its pages are let go as they are copied,
  // while the disk takes the new ones, rather than all at once when it goes.
  struct stat st {};
  const bool replaced = h->targetExisted_ && ::fstat(in, &st) == 0 && st.st_dev == h->targetStat_.st_dev &&
                        st.st_ino == h->targetStat_.st_ino;
  auto from = static_cast<off64_t>(offset);
  while (size > 0) {
    const auto step = static_cast<std::size_t>(std::min<std::uint64_t>(size, kWriteBackStep));
    const ssize_t n = ::copy_file_range(in, &from, out, nullptr, step, 0);
    if (n > 0) {
      size -= static_cast<std::uint64_t>(n);
      h->writeBack_.Wrote(out, static_cast<std::uint64_t>(n));
      if (replaced) ::posix_fadvise(in, from - n, n, POSIX_FADV_DONTNEED);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) return false;
    break;  // not across these file systems: through the buffer
  }
  while (size > 0) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(size, kBufferSize));
    const ssize_t n = ::pread(in, buffer, want, from);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || !WriteWhole(out, buffer, static_cast<std::size_t>(n))) return false;
    from += n;
    size -= static_cast<std::uint64_t>(n);
    h->writeBack_.Wrote(out, static_cast<std::uint64_t>(n));
  }
  return true;
}

}  // namespace

HZIP cree_zip_prefixe(const std::string& chemin, HZIP source, int nombre, ZRESULT* resultat) {
  ZRESULT ignore = ZR_OK;
  ZRESULT& r = resultat ? *resultat : ignore;
  r = ZR_ARGS;
  ZipHandle* from = nullptr;
  if (Check(source, false, from) != ZR_OK) return nullptr;
  if (nombre <= 0 || static_cast<std::size_t>(nombre) > from->entries_.size()) return nullptr;
  // The prefix: the first entries, lying before every other one, none of zip64 size.
  std::uint64_t end = from->cdStart_;
  for (std::size_t i = static_cast<std::size_t>(nombre); i < from->entries_.size(); ++i)
    end = std::min(end, from->entries_[i].info.localOffset);
  std::string cd;
  for (int i = 0; i < nombre; ++i) {
    const detail::CentralEntry& c = from->entries_[static_cast<std::size_t>(i)].info;
    if (c.localOffset >= end || c.size >= 0xFFFFFFFFull || c.compressedSize >= 0xFFFFFFFFull ||
        c.localOffset >= 0xFFFFFFFFull || (c.flags & 1))
      return nullptr;
    Put32(cd, 0x02014b50);
    Put16(cd, c.madeBy);
    Put16(cd, 20);
    Put16(cd, c.flags);
    Put16(cd, c.method);
    Put16(cd, c.dosTime);
    Put16(cd, c.dosDate);
    Put32(cd, c.crc);
    Put32(cd, static_cast<std::uint32_t>(c.compressedSize));
    Put32(cd, static_cast<std::uint32_t>(c.size));
    Put16(cd, static_cast<unsigned>(c.rawName.size()));
    Put16(cd, 0);
    Put16(cd, 0);
    Put16(cd, 0);
    Put16(cd, 0);
    Put32(cd, c.external);
    Put32(cd, static_cast<std::uint32_t>(c.localOffset));
    cd += c.rawName;
  }
  if (end >= 0xFFFFFFFFull || cd.size() >= 0xFFFFFFFFull) return nullptr;
  std::string eocd;
  Put32(eocd, 0x06054b50);
  Put16(eocd, 0);
  Put16(eocd, 0);
  Put16(eocd, static_cast<unsigned>(nombre));
  Put16(eocd, static_cast<unsigned>(nombre));
  Put32(eocd, static_cast<std::uint32_t>(cd.size()));
  Put32(eocd, static_cast<std::uint32_t>(end));
  Put16(eocd, 0);
  if (nombre > 0xFFFF) return nullptr;

  r = ZR_NOFILE;
  auto h = std::make_unique<ZipHandle>(true);
  h->target_ = win32::MapPath(chemin);
  if (::lstat(h->target_.c_str(), &h->targetStat_) == 0) {
    if (!S_ISREG(h->targetStat_.st_mode)) return nullptr;
    h->targetExisted_ = true;
  }
  h->fd_ = win32::detail::CreateTemporaryBeside(h->target_, h->temporary_);
  if (h->fd_ < 0) return nullptr;
  if (!CopyRange(from->fd_, 0, end, h.get())) return nullptr;
  const std::string tail = cd + eocd;
  if (SimulatedFailure()) return nullptr;
  if (!WriteWhole(h->fd_, tail.data(), tail.size())) return nullptr;
  h->stream_ = std::make_unique<ArchiveStream>(h->fd_, &h->writeBack_);
  zlib_filefunc64_def ff = StreamFunctions();
  h->zip_ = zipOpen2_64(h->stream_.get(), APPEND_STATUS_ADDINZIP, nullptr, &ff);
  if (!h->zip_) return nullptr;
  r = ZR_OK;
  return Register(std::move(h));
}

void echec_ecriture_zip_pour_tests(int n) { writesBeforeFailure.store(n < 0 ? 0 : n); }

ZRESULT ferme_zip_lecture(HZIP zip) {
  ZipHandle* h = nullptr;
  if (const ZRESULT r = Check(zip, false, h); r != ZR_OK) return r;
  Free(h);
  return ZR_OK;
}

}  // namespace zipkit
