#pragma once
// Thumbnails of photo files, made on a pool of worker threads (one per core)
// and handed back on the event thread in the order of the request. The
// workers only read files and decode: they touch no control and no global of
// the program. Made thumbnails are kept in the desktop's shared thumbnail
// cache ($XDG_CACHE_HOME/thumbnails/large, the freedesktop form), so the next
// pass, and the file manager, find them there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Export.h"

class TBitmap;

class VCL_API TThumbnailService {
 public:
  // The freedesktop "large" size: a thumbnail fits in 256 x 256.
  static constexpr int kLargeSize = 256;

  // `picture` is null when the file cannot be decoded (it then has its fail entry).
  using Ready = std::function<void(int index, const TBitmap* picture)>;

  static TThumbnailService& Instance();

  // Starts a pass over `paths` (native, absolute); a pass in progress is
  // cancelled first and delivers nothing more. `onReady` is called once per
  // file, index 0 first, on the event thread; `onDone` after the last one.
  void Request(std::vector<std::string> paths, Ready onReady, std::function<void()> onDone = {});
  // Cancels the current pass: nothing more of it is delivered.
  void Cancel();
  // Cancels the pass and waits until no worker runs, if the service was made
  // (the application's end, before Qt's statics go).
  static void StopWorkers();
  bool Busy() const;
  // Runs the event loop until the current pass has delivered everything (or is
  // cancelled), then waits for the cache entries made to be written.
  void WaitIdle();

  // The cache entry of a file, and its fail entry.
  static std::string CachePath(const std::string& path);
  static std::string FailPath(const std::string& path);
  // Drops a file's cache and fail entries, after the file was changed in place
  // within the same second (a turn): its thumbnail is made again.
  static void Forget(const std::string& path);

  // Tests: called on the worker once file `index` is made, before it is handed
  // back, to make the workers finish in a chosen order. Empty to remove.
  // Returns once no worker runs the old hook any more.
  void SetBeforeDeliverForTests(std::function<void(int index)> hook);

  ~TThumbnailService();

  struct State;  // the pool and the pass, in the .cpp

 private:
  TThumbnailService();
  std::unique_ptr<State> s_;
};
