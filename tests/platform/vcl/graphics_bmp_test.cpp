/*
 * Checks how TBitmap writes and reads BMP data. The writing test saves a small picture to a
 * temporary folder and compares the file byte by byte, then loads it back. The reading tests build
 * files in memory with the Bmp struct, which checks nothing and can therefore produce both unusual
 * and damaged ones. Loaded pictures are compared as rows of colours, top row first. A refused file
 * must raise EInvalidGraphic and leave the bitmap as it was.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"

namespace fs = std::filesystem;

namespace {

// mkdtemp replaces the six X in the buffer it is given, so the template is held in a mutable
// string. The folder and all it holds go when the object does, at the end of the test.
struct TempFolder {
  fs::path path;
  TempFolder() {
    std::string t = (fs::temp_directory_path() / "bmp_test_XXXXXX").string();
    path = ::mkdtemp(t.data());
  }
  ~TempFolder() { fs::remove_all(path); }
  // Only joins the names and creates nothing, so a name with a missing subfolder stays missing.
  std::string operator/(const char* name) const { return (path / name).string(); }
};

// Gives an empty vector when the file cannot be opened, which the size check in the test then
// reports.
std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads four bytes, lowest first. The top byte is widened to unsigned before the shift, because
// 128 or more shifted by 24 does not fit a signed int. The caller must make sure that o + 3 is
// inside the vector.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t o) {
  return b[o] | b[o + 1] << 8 | b[o + 2] << 16 | static_cast<std::uint32_t>(b[o + 3]) << 24;
}

void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
// Low half first, so 0x00FF0000 is stored as 00 00 FF 00.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A hand-made BMP file: header, masks, palette (0x00RRGGBB) and the pixel bytes as given.
struct Bmp {
  // The test tables fill this struct by position, so moving a field silently changes their
  // meaning. A negative height marks rows stored from the top down.
  int width = 1, height = 1, bpp = 24;
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> palette;
  std::vector<std::uint32_t> masks;
  std::vector<std::uint8_t> pixels;
  bool coreHeader = false;

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> b = {'B', 'M'};
    const std::size_t headerSize = coreHeader ? 12 : 40;
    const std::size_t entry = coreHeader ? 3 : 4;
    // The pixels follow the 14-byte file header, the info header, the masks and the palette. Three
    // palette entries with the long header give 14 + 40 + 12 = 66, and one with the short header
    // gives 14 + 12 + 3 = 29.
    const std::size_t offset = 14 + headerSize + masks.size() * 4 + palette.size() * entry;
    Put32(b, static_cast<std::uint32_t>(offset + pixels.size()));
    Put32(b, 0);
    Put32(b, static_cast<std::uint32_t>(offset));
    Put32(b, static_cast<std::uint32_t>(headerSize));
    if (coreHeader) {
      Put16(b, width), Put16(b, height), Put16(b, 1), Put16(b, bpp);
    } else {
      // A negative height is stored as its two's complement: -2 becomes 0xFFFFFFFE.
      Put32(b, width), Put32(b, static_cast<std::uint32_t>(height)), Put16(b, 1), Put16(b, bpp);
      Put32(b, compression), Put32(b, static_cast<std::uint32_t>(pixels.size())), Put32(b, 0), Put32(b, 0);
      // The number of entries is written out, which lets an 8-bit file carry fewer than 256
      // colours.
      Put32(b, static_cast<std::uint32_t>(palette.size())), Put32(b, 0);
    }
    for (std::uint32_t m : masks) Put32(b, m);
    for (std::uint32_t c : palette) {
      // Palette entries are stored blue, green, red. The long header adds a fourth byte, the short
      // one does not.
      b.push_back(c & 0xFF), b.push_back((c >> 8) & 0xFF), b.push_back((c >> 16) & 0xFF);
      if (!coreHeader) b.push_back(0);
    }
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
  }
};

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

// The outer size is the height and the inner one the width, so comparing two results also compares
// the dimensions.
std::vector<std::vector<TColor>> PixelRows(TBitmap& bmp) {
  std::vector<std::vector<TColor>> rows(bmp.Height());
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x) rows[y].push_back(bmp.Canvas()->Pixels(x, y));
  return rows;
}

}  // namespace

TEST(GraphicsBmp, WritesTwentyFourBitBottomUpWithPaddedRows) {
  TempFolder dir;
  TBitmap bmp;
  bmp.SetSize(3, 2);  // 9 bytes a row, padded to 12
  const TColor colours[2][3] = {{clRed, clLime, clBlue}, {RGB(1, 2, 3), clWhite, clBlack}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) bmp.Canvas()->SetPixel(x, y, colours[y][x]);
  bmp.SaveToFile(dir / "pic.bmp");

  const std::vector<std::uint8_t> f = ReadAll(dir / "pic.bmp");
  // ASSERT stops the test here on a wrong size, since the reads below index the bytes unchecked.
  // The 54 bytes are the 14-byte file header and the 40-byte info header.
  ASSERT_EQ(f.size(), 54u + 2 * 12);
  EXPECT_EQ(f[0], 'B');
  EXPECT_EQ(f[1], 'M');
  EXPECT_EQ(U32(f, 2), 78u);   // file size
  EXPECT_EQ(U32(f, 10), 54u);  // pixel data offset
  EXPECT_EQ(U32(f, 14), 40u);  // BITMAPINFOHEADER
  EXPECT_EQ(U32(f, 18), 3u);
  EXPECT_EQ(U32(f, 22), 2u);  // positive: bottom-up
  EXPECT_EQ(f[26] | f[27] << 8, 1);
  EXPECT_EQ(f[28] | f[29] << 8, 24);
  EXPECT_EQ(U32(f, 30), 0u);  // no compression
  EXPECT_EQ(U32(f, 34), 24u);
  // First row in the file is the bottom one, bytes B, G, R, then three zero bytes.
  const std::vector<std::uint8_t> bottom(f.begin() + 54, f.begin() + 66);
  EXPECT_EQ(bottom, (std::vector<std::uint8_t>{3, 2, 1, 255, 255, 255, 0, 0, 0, 0, 0, 0}));
  const std::vector<std::uint8_t> top(f.begin() + 66, f.end());
  EXPECT_EQ(top, (std::vector<std::uint8_t>{0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}));

  TBitmap back;
  back.LoadFromFile(dir / "pic.bmp");
  EXPECT_EQ(PixelRows(back), PixelRows(bmp));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);  // no temporary left
  // Saving does not create folders: a missing one is an error.
  EXPECT_THROW(bmp.SaveToFile(dir / "missing/pic.bmp"), EInvalidGraphic);
}

TEST(GraphicsBmp, ReadsTheFormatsOtherProgramsWrite) {
  const TColor R = clRed, G = clLime, B = clBlue, W = clWhite, K = clBlack;
  struct Case {
    const char* name;
    Bmp file;
    // In the run-length case the top row holds only three literal pixels, 0, 2 and 1, and a
    // padding byte. The fourth pixel is never written and is expected to be palette entry 0,
    // black.
    std::vector<std::vector<TColor>> expected;  // top row first
  };
  // Packed pixels start at the high bits: 0x40 at one bit gives black, white, and 0x12 at four
  // bits gives entries 1 and 2. At 5-5-5, 0x7C00 has just the five red bits set. The bit-field
  // masks put red in the lowest byte, so 255, 0, 0, 0 is red there, while plain 32-bit data reads
  // it as blue.
  const Case cases[] = {
      {"8-bit palette, short palette, padded rows",
       {3, 2, 8, 0, {kRed, kGreen, kBlue}, {}, {2, 1, 0, 0, /* top */ 0, 0, 1, 0}},
       {{R, R, G}, {B, G, R}}},
      {"1-bit", {2, 2, 1, 0, {kBlack, kWhite}, {}, {0x80, 0, 0, 0, /* top */ 0x40, 0, 0, 0}}, {{K, W}, {W, K}}},
      {"4-bit", {3, 1, 4, 0, {kBlack, kRed, kBlue}, {}, {0x12, 0x00, 0, 0}}, {{R, B, K}}},
      {"24-bit top-down", {2, -2, 24, 0, {}, {}, {0, 0, 255, 0, 255, 0, 0, 0, /* second */ 255, 0, 0, 255, 255, 255, 0, 0}},
       {{R, G}, {B, W}}},
      {"32-bit", {2, 1, 32, 0, {}, {}, {255, 0, 0, 0, 0, 0, 255, 0}}, {{B, R}}},
      {"16-bit 5-5-5", {2, 1, 16, 0, {}, {}, {0x00, 0x7C, 0xFF, 0x7F}}, {{R, W}}},
      {"32-bit bit fields", {1, 1, 32, 3, {}, {0x000000FF, 0x0000FF00, 0x00FF0000}, {255, 0, 0, 0}}, {{R}}},
      {"run-length 8-bit",
       {4, 2, 8, 1, {kBlack, kRed, kGreen}, {}, {4, 1, 0, 0, /* top: absolute run of 3 */ 0, 3, 0, 2, 1, 0, 0, 1}},
       {{K, G, R, K}, {R, R, R, R}}},
      {"OS/2 header", {1, 1, 8, 0, {kGreen}, {}, {0, 0, 0, 0}, true}, {{G}}},
  };
  for (const Case& c : cases) {
    TBitmap bmp;
    ASSERT_NO_THROW(bmp.LoadFromStream(c.file.Bytes())) << c.name;
    EXPECT_EQ(bmp.PixelFormat(), pfDevice) << c.name;  // read into the bitmap's own four-byte rows
    EXPECT_EQ(PixelRows(bmp), c.expected) << c.name;
  }
}

TEST(GraphicsBmp, DamagedOrOversizedFilesAreRefusedAndThePictureStays) {
  Bmp tooLarge{20000, 20000, 24, 0, {}, {}, {}};
  // Four pixels of three bytes make 12 bytes a row, so four rows need 48 and only 30 are given.
  Bmp cut{4, 4, 24, 0, {}, {}, std::vector<std::uint8_t>(30)};
  Bmp oddDepth{2, 2, 7, 0, {}, {}, std::vector<std::uint8_t>(16)};
  Bmp rleTopDown{2, -2, 8, 1, {kRed}, {}, {0, 1}};
  std::vector<std::uint8_t> oddHeader = Bmp{}.Bytes();
  // Byte 14 is the low byte of the info header's size, so 40 becomes 20, which is neither of the
  // two sizes Bytes writes.
  oddHeader[14] = 20;
  std::vector<std::uint8_t> noise(200);
  // The noise comes from a formula, so it is the same on each run. It starts 1, 54, 107 and so
  // lacks the BM signature.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 53 + 1);
  const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
      {"empty", {}},
      {"only the signature", {'B', 'M', 0, 0}},
      {"20000 x 20000", tooLarge.Bytes()},
      {"pixels cut short", cut.Bytes()},
      {"7 bits a pixel", oddDepth.Bytes()},
      {"run-length top-down", rleTopDown.Bytes()},
      {"unknown header", oddHeader},
      {"noise", noise},
  };
  // One bitmap goes through all the cases. A file that changed it before being refused would show
  // in its width or its red pixel.
  TBitmap bmp;
  bmp.SetSize(2, 2);
  bmp.Canvas()->SetPixel(0, 0, clRed);
  for (const auto& [name, bytes] : cases) {
    // The exception is caught by hand because its message is checked too: it must never be empty,
    // and for the huge picture it must say "too large".
    try {
      bmp.LoadFromStream(bytes);
      ADD_FAILURE() << name << " was taken";
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(std::string(e.what()), "") << name;
      if (std::string(name) == "20000 x 20000") {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos) << e.what();
      }
    }
    EXPECT_EQ(bmp.Width(), 2) << name;
    EXPECT_EQ(bmp.Canvas()->Pixels(0, 0), clRed) << name;
  }
  TempFolder dir;
  EXPECT_THROW(bmp.LoadFromFile(dir / "absent.bmp"), EInvalidGraphic);
}
