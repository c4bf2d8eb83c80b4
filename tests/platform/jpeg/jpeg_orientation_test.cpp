// The orientation tag of JPEG files and the quarter turns that keep what the
// file holds: moved blocks where the size allows, metadata kept otherwise.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/jpeg/AtomicFile.h"
#include "platform/jpeg/Jpeg.h"
#include "platform/jpeg/Orientation.h"
#include "platform/jpeg/Transform.h"

namespace fs = std::filesystem;

namespace {

// Gives each test that makes one its own directory under the system's temporary folder and removes
// it with its contents when the test's scope ends, even after a fatal assertion returns early.
struct TempFolder {
  fs::path path;
  TempFolder() {
    // mkdtemp overwrites the six X characters in place, so the template has to be a writable
    // string that ends with them.
    std::string t = (fs::temp_directory_path() / "jpeg_turn_XXXXXX").string();
    path = ::mkdtemp(t.data());
  }
  ~TempFolder() { fs::remove_all(path); }
};

// Every pixel its own colour: a picture compressed again never decodes the same.
jpeg::RgbImage Texture(int w, int h) {
  jpeg::RgbImage img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are packed without padding, three bytes a pixel: in a picture 3 wide, pixel (2, 1)
      // starts at byte (1 * 3 + 2) * 3 = 15.
      std::uint8_t* p = img.pixels.data() + (static_cast<std::size_t>(y) * w + x) * 3;
      // The cast keeps the low eight bits, so values wrap: x = 63, y = 2 gives 252 + 40 = 292,
      // stored as 36.
      p[0] = static_cast<std::uint8_t>(x * 4 + (y % 3) * 20);
      p[1] = static_cast<std::uint8_t>(y * 5 + (x * y) % 17);
      p[2] = static_cast<std::uint8_t>((x * 7 + y * 11) % 256);
    }
  return img;
}

// An EXIF segment holding one orientation tag, and a comment.
std::vector<std::uint8_t> Segments(int orientation, bool big) {
  // The TIFF header: the byte order mark, 42, then the offset 8, which places the first directory
  // right after these eight bytes. The numbers follow the order the mark announces.
  std::vector<std::uint8_t> tiff = big ? std::vector<std::uint8_t>{'M', 'M', 0, 42, 0, 0, 0, 8}
                                       : std::vector<std::uint8_t>{'I', 'I', 42, 0, 8, 0, 0, 0};
  tiff.reserve(64);
  // Appends a 16-bit value in the order of the header: 300, or 0x012C, goes out as 01 2C in MM and
  // as 2C 01 in II.
  const auto u16 = [&](int v) {
    if (big) {
      tiff.push_back(static_cast<std::uint8_t>(v >> 8));
      tiff.push_back(static_cast<std::uint8_t>(v));
    } else {
      tiff.push_back(static_cast<std::uint8_t>(v));
      tiff.push_back(static_cast<std::uint8_t>(v >> 8));
    }
  };
  u16(1);  // one entry
  u16(0x0112);
  u16(3);
  // The count is a 32-bit field written as two halves, so the half holding the 1 comes last in MM
  // and first in II.
  big ? (u16(0), u16(1)) : (u16(1), u16(0));  // count 1
  // A 16-bit value sits at the start of the entry's four value bytes in both orders, so the
  // padding follows it and no swap is needed here.
  u16(orientation);
  u16(0);
  u16(0), u16(0);  // no next directory
  std::vector<std::uint8_t> s = {0xFF, 0xE1};
  // The length counts its own two bytes, the six of the Exif header and the TIFF part, but not the
  // FF E1 marker: 2 + 6 + 26 = 34. JPEG lengths are big endian whatever order the TIFF part uses.
  const std::size_t n = 2 + 6 + tiff.size();
  s.push_back(static_cast<std::uint8_t>(n >> 8));
  s.push_back(static_cast<std::uint8_t>(n));
  for (char c : std::string("Exif", 4)) s.push_back(static_cast<std::uint8_t>(c));
  s.push_back(0);
  s.push_back(0);
  s.insert(s.end(), tiff.begin(), tiff.end());
  const std::string comment = "garde-moi: atelier";
  s.push_back(0xFF);
  s.push_back(0xFE);
  // The high length byte can stay zero while the comment has at most 253 characters. Here it has
  // 18, which gives a length of 20.
  s.push_back(0);
  s.push_back(static_cast<std::uint8_t>(comment.size() + 2));
  s.insert(s.end(), comment.begin(), comment.end());
  return s;
}

// Encodes a texture and splices the EXIF and comment segments into it. An orientation of 0 leaves
// the encoder's bytes untouched, while a positive one is written as given, even out of range,
// which lets tests build unsound tags.
std::vector<std::uint8_t> Photo(int w, int h, int orientation, bool big = false) {
  jpeg::EncodeResult e = jpeg::EncodeMemory(Texture(w, h), 90);
  EXPECT_TRUE(e.ok) << e.error;
  std::vector<std::uint8_t> b = std::move(e.value);
  if (orientation > 0) {
    const std::vector<std::uint8_t> s = Segments(orientation, big);
    // After the encoder's APP0.
    const std::size_t at = 4 + (std::size_t(b[4]) << 8 | b[5]);
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), s.begin(), s.end());
  }
  return b;
}

// Compares raw bytes, so it finds a comment that was carried over unchanged without parsing the
// segments.
bool Holds(const std::vector<std::uint8_t>& bytes, const std::string& what) {
  return std::search(bytes.begin(), bytes.end(), what.begin(), what.end()) != bytes.end();
}

// A function that returns a value can't use the ASSERT macros, so a failed decode is recorded and
// the test goes on with whatever value the result holds.
jpeg::RgbImage Decode(const std::vector<std::uint8_t>& b) {
  jpeg::DecodeResult r = jpeg::DecodeMemory(b.data(), b.size());
  EXPECT_TRUE(r.ok) << r.error;
  return r.value;
}

// Unwraps the result of TurnMemory as Decode does, recording a failure without stopping the test.
jpeg::Turned Turn(const std::vector<std::uint8_t>& b, jpeg::QuarterTurn t) {
  jpeg::Result<jpeg::Turned> r = jpeg::TurnMemory(b.data(), b.size(), t);
  EXPECT_TRUE(r.ok) << r.error;
  return r.value;
}

}  // namespace

TEST(JpegOrientation, TheTagIsReadInBothByteOrdersAndOnlyWhenSound) {
  EXPECT_EQ(jpeg::ReadOrientationMemory(nullptr, 0), 1);
  const std::vector<std::uint8_t> plain = Photo(16, 16, 0);
  EXPECT_EQ(jpeg::ReadOrientationMemory(plain.data(), plain.size()), 1);
  for (int o = 1; o <= 8; ++o)
    for (bool big : {false, true}) {
      const std::vector<std::uint8_t> b = Photo(16, 16, o, big);
      EXPECT_EQ(jpeg::ReadOrientationMemory(b.data(), b.size()), o) << o << (big ? " MM" : " II");
    }
  // 9 lies just past the last valid tag, and 300 needs both bytes of the value. Photo adds no
  // segment for 0, so that round reads an untagged file.
  for (int bad : {0, 9, 300}) {
    const std::vector<std::uint8_t> b = Photo(16, 16, bad);
    EXPECT_EQ(jpeg::ReadOrientationMemory(b.data(), b.size()), 1) << bad;
  }
  // A segment cut short reads as no tag.
  std::vector<std::uint8_t> cut = Photo(16, 16, 6);
  // After a 16 byte APP0 the EXIF segment starts at byte 20 and its TIFF part at byte 30, so the
  // cut keeps the announced length of 34 but none of the tag.
  cut.resize(30);
  EXPECT_EQ(jpeg::ReadOrientationMemory(cut.data(), cut.size()), 1);
  const std::string text = "not a picture at all";
  EXPECT_EQ(jpeg::ReadOrientationMemory(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 1);

  TempFolder t;
  const std::vector<std::uint8_t> six = Photo(16, 16, 6);
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before the next line reads it.
  std::ofstream(t.path / "six.jpg", std::ios::binary).write(reinterpret_cast<const char*>(six.data()), six.size());
  EXPECT_EQ(jpeg::ReadOrientationFile((t.path / "six.jpg").string()), 6);
  EXPECT_EQ(jpeg::ReadOrientationFile((t.path / "absent.jpg").string()), 1);
}

TEST(JpegOrientation, EachTagLaysTheStoredPictureUpright) {
  // Stored 3 x 2: the corner pixel (0, 0) ends where the tag says the top left was.
  const jpeg::RgbImage s = Texture(3, 2);
  // Returns the three channels as one array, so a mismatch in any of them fails a single
  // comparison.
  const auto px = [](const jpeg::RgbImage& i, int x, int y) {
    const std::uint8_t* p = i.pixels.data() + (std::size_t(y) * i.width + x) * 3;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  struct Cas {
    int orientation, w, h;
    int sx, sy;  // the stored pixel that is upright at (0, 0)
  };
  // Unequal sides make a swap show in the size. Tag 6 is seen after a right turn: the 3 x 2
  // picture becomes 2 x 3 and its bottom left pixel, (0, 1), lands at the top left.
  const Cas cases[] = {{1, 3, 2, 0, 0}, {2, 3, 2, 2, 0}, {3, 3, 2, 2, 1}, {4, 3, 2, 0, 1},
                       {5, 2, 3, 0, 0}, {6, 2, 3, 0, 1}, {7, 2, 3, 2, 1}, {8, 2, 3, 2, 0}};
  for (const Cas& c : cases) {
    const jpeg::RgbImage u = jpeg::Upright(s, c.orientation);
    ASSERT_EQ(u.width, c.w) << c.orientation;
    ASSERT_EQ(u.height, c.h) << c.orientation;
    EXPECT_EQ(px(u, 0, 0), px(s, c.sx, c.sy)) << c.orientation;
    EXPECT_EQ(jpeg::SwapsSides(c.orientation), c.w == 2) << c.orientation;
  }
  EXPECT_EQ(jpeg::Compose(jpeg::Layout8::Rot90, jpeg::Layout8::Rot90), jpeg::Layout8::Rot180);
  EXPECT_EQ(jpeg::Compose(jpeg::Layout8::Rot90, jpeg::Layout8::Rot270), jpeg::Layout8::None);
  // This pair fixes the argument order: a horizontal flip followed by a right turn is the
  // transverse, while the turn followed by the flip would be the transpose.
  EXPECT_EQ(jpeg::Compose(jpeg::Layout8::FlipH, jpeg::Layout8::Rot90), jpeg::Layout8::Transverse);
}

TEST(JpegTurn, AnAlignedPictureMovesItsBlocksAndKeepsItsMetadata) {
  // Both sides are multiples of 16, so the picture holds whole coding units whether they are 8 or
  // 16 pixels across.
  const std::vector<std::uint8_t> original = Photo(64, 48, 1);
  const jpeg::RgbImage avant = Decode(original);
  const jpeg::Turned une = Turn(original, jpeg::QuarterTurn::Right);
  EXPECT_TRUE(une.lossless);
  const jpeg::RgbImage tournee = Decode(une.bytes);
  EXPECT_EQ(tournee.width, 48);
  EXPECT_EQ(tournee.height, 64);
  EXPECT_TRUE(Holds(une.bytes, "garde-moi: atelier"));
  EXPECT_EQ(jpeg::ReadOrientationMemory(une.bytes.data(), une.bytes.size()), 1);
  std::size_t at = 0;
  bool big = false;
  // A missing tag also reads as 1, so the value alone doesn't show that the entry survived;
  // finding its position does.
  EXPECT_TRUE(jpeg::FindOrientation(une.bytes.data(), une.bytes.size(), at, big));

  // Four right turns, or a left one after a right one, give the very same pixels back:
  // nothing was compressed again on the way.
  std::vector<std::uint8_t> b = une.bytes;
  for (int k = 0; k < 3; ++k) b = Turn(b, jpeg::QuarterTurn::Right).bytes;
  EXPECT_EQ(Decode(b).pixels, avant.pixels);
  EXPECT_EQ(Decode(Turn(une.bytes, jpeg::QuarterTurn::Left).bytes).pixels, avant.pixels);
}

TEST(JpegTurn, ATaggedPictureIsTurnedFromHowItIsSeenAndItsTagReset) {
  // Stored sideways (tag 6: seen after a right turn); a left turn gives the stored picture.
  const std::vector<std::uint8_t> original = Photo(64, 48, 6, true);
  // The tag's right turn and the user's left turn cancel out, so the stored pixels must come back
  // exactly, with the tag at 1.
  const jpeg::Turned gauche = Turn(original, jpeg::QuarterTurn::Left);
  EXPECT_TRUE(gauche.lossless);
  EXPECT_EQ(jpeg::ReadOrientationMemory(gauche.bytes.data(), gauche.bytes.size()), 1);
  EXPECT_EQ(Decode(gauche.bytes).pixels, Decode(original).pixels);
  // A right turn lays it upside down, its blocks moved too.
  const jpeg::Turned droite = Turn(original, jpeg::QuarterTurn::Right);
  EXPECT_TRUE(droite.lossless);
  const jpeg::RgbImage vue = Decode(droite.bytes);
  ASSERT_EQ(vue.width, 64);
  // The expected picture is turned after decoding, while the result was turned before it. Rounding
  // can differ between the two, hence the tolerance of 6 a channel.
  const jpeg::RgbImage attendu = jpeg::Relay(Decode(original), jpeg::Layout8::Rot180);
  for (std::size_t i = 0; i < vue.pixels.size(); ++i)
    ASSERT_NEAR(vue.pixels[i], attendu.pixels[i], 6) << i;
}

TEST(JpegTurn, AnUnalignedPictureIsCompressedAgainWithItsMetadataKept) {
  // Neither side is a multiple of 8, so the blocks at the edges are partial and can't simply be
  // moved.
  const std::vector<std::uint8_t> original = Photo(61, 45, 6);
  const jpeg::Turned t = Turn(original, jpeg::QuarterTurn::Right);
  EXPECT_FALSE(t.lossless);
  EXPECT_TRUE(Holds(t.bytes, "garde-moi: atelier"));
  EXPECT_EQ(jpeg::ReadOrientationMemory(t.bytes.data(), t.bytes.size()), 1);
  const jpeg::RgbImage apres = Decode(t.bytes);
  // The tag swaps the sides and the user's turn swaps them back, so the size is the stored one.
  ASSERT_EQ(apres.width, 61);
  ASSERT_EQ(apres.height, 45);
  // Upside down (the tag's right turn, then the user's), every pixel close to its source.
  const jpeg::RgbImage attendu = jpeg::Relay(Decode(original), jpeg::Layout8::Rot180);
  int loin = 0;
  for (std::size_t i = 0; i < apres.pixels.size(); ++i)
    if (std::abs(int(apres.pixels[i]) - int(attendu.pixels[i])) > 24) ++loin;
  // The count is of channels, not pixels: 61 * 45 * 3 = 8235, and a fiftieth of that is 164, so
  // fewer than 164 may be off by more than 24.
  EXPECT_LT(loin, static_cast<int>(apres.pixels.size() / 50));
}

TEST(JpegTurn, AFileIsReplacedWholeOrLeftAsItWas) {
  TempFolder t;
  const fs::path p = t.path / "robe.jpg";
  const std::vector<std::uint8_t> original = Photo(32, 16, 1);
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(original.data()), original.size());
  jpeg::Result<jpeg::Turned> r = jpeg::TurnFile(p.string(), jpeg::QuarterTurn::Left);
  ASSERT_TRUE(r.ok) << r.error;
  std::vector<std::uint8_t> lu;
  // ReadWholeFile returns an error text, which is empty on success.
  ASSERT_EQ(jpeg::ReadWholeFile(p.string(), lu), "");
  EXPECT_EQ(lu, r.value.bytes);
  EXPECT_EQ(Decode(lu).width, 16);

  const fs::path abimee = t.path / "abimee.jpg";
  std::ofstream(abimee, std::ios::binary) << "not a jpeg";
  EXPECT_FALSE(jpeg::TurnFile(abimee.string(), jpeg::QuarterTurn::Right).ok);
  std::ifstream f(abimee, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "not a jpeg");
  // Two entries, the turned photo and the damaged file, show that neither call left a temporary
  // file in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(t.path), fs::directory_iterator()), 2);
  EXPECT_FALSE(jpeg::TurnFile((t.path / "absente.jpg").string(), jpeg::QuarterTurn::Right).ok);
}

TEST(JpegOrientation, ReencodingTurnsThePixelsUprightAndWritesNoTag) {
  TempFolder dir;
  for (const int o : {1, 3, 6, 8}) {
    const std::vector<std::uint8_t> original = Photo(48, 32, o);
    const std::string path = (dir.path / ("photo" + std::to_string(o) + ".jpg")).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(original.data()),
                                                 static_cast<std::streamsize>(original.size()));
    // Starts as true so that a false afterwards proves the call wrote to it.
    bool tooLarge = true;
    const jpeg::EncodeResult again = jpeg::ReencodeUpright(path, 95, &tooLarge);
    ASSERT_TRUE(again.ok) << again.error;
    EXPECT_FALSE(tooLarge);
    EXPECT_EQ(jpeg::ReadOrientationMemory(again.value.data(), again.value.size()), jpeg::kUpright) << o;
    const jpeg::RgbImage seen = jpeg::Upright(Decode(original), o);  // as the original is shown
    const jpeg::RgbImage got = Decode(again.value);
    ASSERT_EQ(got.width, seen.width) << o;
    ASSERT_EQ(got.height, seen.height) << o;
    long difference = 0;
    for (std::size_t i = 0; i < got.pixels.size(); ++i) difference += std::abs(got.pixels[i] - seen.pixels[i]);
    // The mean error over all channels: 48 * 32 * 3 = 4608 values, so the integer division stays
    // under 6 while the sum is below 27648.
    EXPECT_LT(difference / static_cast<long>(got.pixels.size()), 6) << o;
  }
}
