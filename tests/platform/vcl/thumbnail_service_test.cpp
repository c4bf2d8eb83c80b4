/*
 * Runs the thumbnail service on JPEG files of a single colour and checks what it hands over and
 * what it leaves in the cache. The fixture points XDG_CACHE_HOME into a fresh folder, so cache and
 * fail entries land there. A picture's origin is read from its centre colour: a blue entry placed
 * for a red photo shows whether the entry or the photo was used. The service is one shared
 * instance, so hooks and callbacks that refer to a test's locals must be gone before those locals
 * are.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/jpeg/Jpeg.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/ThumbnailService.h"
#include "tests/platform/vcl/graphics_png.h"

namespace fs = std::filesystem;

namespace {

struct Rgb {
  std::uint8_t r, g, b;
};

// What a pass handed over: the index order, and the centre colour of each picture (none: null).
struct Received {
  std::vector<int> order;
  std::map<int, TColor> centre;
  std::map<int, int> width;
};

class Thumbnails : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/ostrel-vignettes-XXXXXX";
    root = ::mkdtemp(pattern);
    const char* old = std::getenv("XDG_CACHE_HOME");
    // Copied now, since the setenv below may make the pointer from getenv stale.
    if (old) oldCache = old;
    hadCache = old != nullptr;
    ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
  }
  void TearDown() override {
    auto& service = TThumbnailService::Instance();
    // The pass and the hook go first, while the cache setting and the photos they work with are
    // still in place.
    service.Cancel();
    service.SetBeforeDeliverForTests({});
    if (hadCache)
      ::setenv("XDG_CACHE_HOME", oldCache.c_str(), 1);
    else
      ::unsetenv("XDG_CACHE_HOME");
    fs::remove_all(root);
  }

  // A single colour survives JPEG compression closely enough for Near to recognise it. The write
  // is checked with EXPECT because ASSERT cannot be used in a function that returns a value.
  std::string Photo(const std::string& name, Rgb c, int w = 800, int h = 600) {
    jpeg::RgbImage image;
    image.width = w;
    image.height = h;
    // The cast comes first so that the whole product is computed as size_t: 800 x 600 x 3 gives
    // 1,440,000 bytes.
    image.pixels.resize(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < image.pixels.size(); i += 3) {
      image.pixels[i] = c.r;
      image.pixels[i + 1] = c.g;
      image.pixels[i + 2] = c.b;
    }
    const std::string path = (root / name).string();
    EXPECT_TRUE(jpeg::EncodeFile(path, image).ok);
    return path;
  }

  // The callback keeps a reference to r, so r must outlive the pass. The index is noted before the
  // null test: a photo without a picture appears in order but has no key in centre or width.
  static TThumbnailService::Ready Into(Received& r) {
    return [&r](int index, const TBitmap* picture) {
      r.order.push_back(index);
      if (!picture) return;
      TBitmap copy;
      copy.Assign(picture);
      r.centre[index] = copy.Canvas()->Pixels(copy.Width() / 2, copy.Height() / 2);
      r.width[index] = copy.Width();
    };
  }

  // WaitIdle must come before the return: the callback writes into the local r, and order is
  // complete only once the pass has ended.
  Received Pass(const std::vector<std::string>& paths) {
    Received r;
    TThumbnailService::Instance().Request(paths, Into(r));
    TThumbnailService::Instance().WaitIdle();
    return r;
  }

  fs::path root;
  std::string oldCache;
  // Kept apart from oldCache so that a variable that was unset is not restored as an empty one.
  bool hadCache = false;
};

// Allows 12 levels per channel for JPEG loss: a wanted 220 accepts 208 to 232.
bool Near(TColor c, Rgb want) {
  const auto d = [](int a, int b) { return std::abs(a - b) <= 12; };
  return d(GetRValue(c), want.r) && d(GetGValue(c), want.g) && d(GetBValue(c), want.b);
}

// A file that cannot be opened gives an empty string.
std::string Read(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The tEXt keys of a PNG file, read chunk by chunk.
std::map<std::string, std::string> TextKeys(const std::string& png) {
  std::map<std::string, std::string> keys;
  // Skips the 8-byte PNG signature.
  std::size_t at = 8;
  // 12 bytes are the least a chunk takes: 4 of length, 4 of type and 4 of checksum.
  while (at + 12 <= png.size()) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(png[i])); };
    // The length is big-endian and counts the data alone. Going through unsigned char keeps bytes
    // above 127 from being sign-extended.
    const std::uint32_t n = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    const std::string type = png.substr(at + 4, 4);
    if (type == "tEXt") {
      const std::string body = png.substr(at + 8, n);
      // A zero byte separates the key from its text.
      const std::size_t zero = body.find('\0');
      keys[body.substr(0, zero)] = body.substr(zero + 1);
    }
    // On to the next chunk: 5 bytes of data move the position by 17.
    at += 12 + n;
  }
  return keys;
}

// A PNG of one colour with the standard's keys, as another program of the desktop would write it.
std::string ForeignEntry(Rgb c, const std::string& uri, const std::string& mtime) {
  // Each pixel is packed as red, green, blue, alpha from the high byte down, fully opaque: kRouge
  // gives 0xDC1414FF.
  std::vector<std::uint8_t> png = graphics_png::Png(
      64, 48, [c](int, int) { return std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | 0xFFu; });
  std::vector<std::uint8_t> keys;
  for (const auto& [k, v] : {std::pair<std::string, std::string>{"Thumb::URI", uri}, {"Thumb::MTime", mtime}}) {
    std::vector<std::uint8_t> body(k.begin(), k.end());
    body.push_back(0);
    body.insert(body.end(), v.begin(), v.end());
    graphics_png::Chunk(keys, "tEXt", body);
  }
  // 33 is the 8-byte signature plus the 25-byte IHDR chunk (13 of data, 12 around it). IHDR must
  // stay the first chunk, so the keys go right behind it.
  png.insert(png.begin() + 33, keys.begin(), keys.end());
  return {png.begin(), png.end()};
}

// Whole seconds in decimal, the form the Thumb::MTime key is compared in. If stat fails, st stays
// zeroed and the result is "0".
std::string MTime(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return std::to_string(static_cast<long long>(st.st_mtime));
}

// Any two of these differ by at least 180 in some channel, so the tolerance of Near cannot confuse
// them.
constexpr Rgb kRouge{220, 20, 20}, kVert{20, 200, 40}, kBleu{20, 30, 220}, kJaune{230, 220, 30};

}  // namespace

TEST_F(Thumbnails, AreHandedOverInTheirOrderWhateverOrderTheWorkersFinishIn) {
  const std::vector<Rgb> colours = {kRouge, kVert, kBleu, kJaune};
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < colours.size(); ++i) paths.push_back(Photo("p" + std::to_string(i) + ".jpg", colours[i]));
  // The last file finishes first, the first one last.
  std::mutex m;
  std::condition_variable cv;
  // The index allowed through the hook next. It starts at 3 and drops by one with each file, which
  // forces the finishing order 3, 2, 1, 0.
  int turn = static_cast<int>(paths.size()) - 1;
  std::vector<int> finished;
  TThumbnailService::Instance().SetBeforeDeliverForTests([&](int index) {
    std::unique_lock<std::mutex> lock(m);
    // A machine with fewer workers than files cannot wait for them all.
    cv.wait_for(lock, std::chrono::seconds(5), [&] { return turn == index; });
    finished.push_back(index);
    --turn;
    cv.notify_all();
  });
  const Received r = Pass(paths);
  EXPECT_EQ(r.order, (std::vector<int>{0, 1, 2, 3}));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(r.centre.at(i), colours[static_cast<std::size_t>(i)])) << i;
  // With fewer than four hardware threads the wait in the hook may run out, so the finishing order
  // is not certain there. The order of handing over is checked on every machine.
  if (std::thread::hardware_concurrency() >= 4) {
    EXPECT_EQ(finished, (std::vector<int>{3, 2, 1, 0}));
  }
  // Fitted in the standard's large size, proportions kept.
  EXPECT_EQ(r.width.at(0), 256);
  TThumbnailService::Instance().SetBeforeDeliverForTests({});  // before the hook's locals go
}

TEST_F(Thumbnails, ACancelledPassHandsOverNothingMore) {
  std::vector<std::string> first;
  for (int i = 0; i < 3; ++i) first.push_back(Photo("a" + std::to_string(i) + ".jpg", kRouge));
  const std::string other = Photo("b.jpg", kBleu);
  // A gate the workers read while the test thread sets it, hence atomic. While it is closed, no
  // picture gets past the hook.
  std::atomic<bool> open{false};
  TThumbnailService::Instance().SetBeforeDeliverForTests([&](int) {
    while (!open) std::this_thread::yield();
  });
  Received old, fresh;
  TThumbnailService::Instance().Request(first, Into(old));
  // Asked for while the gate still holds back the first pass, so none of its pictures can have
  // been handed over yet. The new request alone must cancel it.
  TThumbnailService::Instance().Request({other}, Into(fresh));
  open = true;
  TThumbnailService::Instance().WaitIdle();
  EXPECT_TRUE(old.order.empty());
  EXPECT_EQ(fresh.order, std::vector<int>{0});
  EXPECT_TRUE(Near(fresh.centre.at(0), kBleu));

  // Cancelled outright: nothing at all, and the service is idle.
  Received cut;
  open = false;
  TThumbnailService::Instance().Request(first, Into(cut));
  TThumbnailService::Instance().Cancel();
  // Opened before the next pass, since WaitIdle would otherwise wait on workers spinning in the
  // hook.
  open = true;
  EXPECT_FALSE(TThumbnailService::Instance().Busy());
  TThumbnailService::Instance().Request({other}, Into(fresh));
  // Running another pass to its end gives a late picture of the cut pass the time to show up in
  // cut.
  TThumbnailService::Instance().WaitIdle();
  EXPECT_TRUE(cut.order.empty());
  // Workers of the cut pass may still be in the hook, which reads `open`.
  TThumbnailService::Instance().SetBeforeDeliverForTests({});
}

TEST_F(Thumbnails, AreWrittenToTheDesktopCacheInTheStandardsForm) {
  const std::string photo = Photo("robe.jpg", kVert, 1200, 900);
  Pass({photo});
  const std::string entry = TThumbnailService::CachePath(photo);
  // rfind from position 0 returns 0 only when the entry begins with that folder.
  EXPECT_EQ(entry.rfind((root / "cache/thumbnails/large/").string(), 0), 0u) << entry;
  EXPECT_EQ(fs::path(entry).filename().string().size(), 32u + 4u);  // MD5 in hex, .png
  ASSERT_TRUE(fs::exists(entry));
  struct stat st {};
  ::stat(entry.c_str(), &st);
  // The entry may be read and written by its owner alone; its folder, checked next, is closed to
  // others too.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ::stat((root / "cache/thumbnails/large").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  const auto keys = TextKeys(Read(entry));
  // Plain joining is enough here: the temporary path holds no character that a URI must escape.
  EXPECT_EQ(keys.at("Thumb::URI"), "file://" + photo);
  EXPECT_EQ(keys.at("Thumb::MTime"), MTime(photo));
  // The size of the photo itself, not that of the thumbnail.
  EXPECT_EQ(keys.at("Thumb::Image::Width"), "1200");
  EXPECT_EQ(keys.at("Thumb::Image::Height"), "900");
  // No hidden temporary file is left beside it.
  int files = 0;
  for (const auto& e : fs::directory_iterator(fs::path(entry).parent_path())) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(Thumbnails, ACachedEntryIsUsedAndOneOfAnotherTimeIsMadeAgain) {
  const std::string photo = Photo("robe.jpg", kRouge);
  const std::string entry = TThumbnailService::CachePath(photo);
  // No pass has run yet, so the test makes the cache folder itself.
  fs::create_directories(fs::path(entry).parent_path());
  struct Cas {
    std::string mtime;
    Rgb seen;
  };
  // A blue entry made by another program: used as it is when its time is the file's.
  for (const Cas& c : {Cas{MTime(photo), kBleu}, Cas{"1234", kRouge}}) {
    // The unnamed stream closes at the end of the statement, so the entry is complete on disk
    // before the pass starts.
    std::ofstream(entry, std::ios::binary | std::ios::trunc) << ForeignEntry(kBleu, "file://" + photo, c.mtime);
    const Received r = Pass({photo});
    ASSERT_EQ(r.order, std::vector<int>{0}) << c.mtime;
    EXPECT_TRUE(Near(r.centre.at(0), c.seen)) << c.mtime;
  }
  // The stale entry was replaced by one of the right time.
  EXPECT_EQ(TextKeys(Read(entry)).at("Thumb::MTime"), MTime(photo));
  // Forgotten (the photo was turned): made again from the photo.
  std::ofstream(entry, std::ios::binary | std::ios::trunc) << ForeignEntry(kBleu, "file://" + photo, MTime(photo));
  // The entry just written carries the right time and would be used as it is. Only its removal can
  // bring the photo's red back.
  TThumbnailService::Forget(photo);
  EXPECT_FALSE(fs::exists(entry));
  EXPECT_TRUE(Near(Pass({photo}).centre.at(0), kRouge));
}

TEST_F(Thumbnails, ADamagedPhotoGetsItsFailEntryAndIsNotTriedAgain) {
  const std::string bad = (root / "abime.jpg").string();
  // Starts with the JPEG marker bytes, but no image follows them.
  std::ofstream(bad, std::ios::binary) << "\xFF\xD8\xFF\xE0 not a photo at all";
  const std::string good = Photo("bonne.jpg", kJaune);
  const Received r = Pass({bad, good});
  EXPECT_EQ(r.order, (std::vector<int>{0, 1}));
  EXPECT_EQ(r.centre.count(0), 0u);  // no picture
  EXPECT_TRUE(Near(r.centre.at(1), kJaune));
  const std::string fail = TThumbnailService::FailPath(bad);
  EXPECT_NE(fail.find("/cache/thumbnails/fail/ostrel-"), std::string::npos) << fail;
  ASSERT_TRUE(fs::exists(fail));
  EXPECT_FALSE(fs::exists(TThumbnailService::CachePath(bad)));
  const auto keys = TextKeys(Read(fail));
  EXPECT_EQ(keys.at("Thumb::URI"), "file://" + bad);
  EXPECT_EQ(keys.at("Thumb::MTime"), MTime(bad));
  // The next pass takes the fail entry and does not decode the file again, even
  // one that would decode now (same time: the entry holds).
  const auto when = fs::last_write_time(bad);
  fs::copy_file(good, bad, fs::copy_options::overwrite_existing);
  // Copying changed the time. Putting the old one back keeps the fail entry valid although the
  // content is now good.
  fs::last_write_time(bad, when);
  EXPECT_EQ(Pass({bad}).centre.count(0), 0u);
  // Changed since: tried again.
  fs::last_write_time(bad, when + std::chrono::seconds(5));
  // The key holds whole seconds, so the time was moved by several of them to be sure that it
  // differs.
  EXPECT_TRUE(Near(Pass({bad}).centre.at(0), kJaune));
}
