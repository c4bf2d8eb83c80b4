/*
 * Checks the JPEG functions by encoding small synthetic pictures and decoding them from memory and
 * from files. Quarters, Encoded and Pixel supply a picture of known colours, its JPEG bytes and
 * access to its pixels. Broken input is made by cutting or patching valid bytes, and progressive
 * files are put together by hand. Failures are expected to come back as a result with ok false, so
 * later calls go on working. The size limit is shared by the whole process, so the test that
 * changes it puts it back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "platform/jpeg/AtomicFile.h"
#include "platform/jpeg/Jpeg.h"
#include "platform/jpeg/Orientation.h"
#include "tests/support/PhotoGeante.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own for one test, removed with all it holds when the object goes out of scope,
// also when an ASSERT leaves the test early.
struct TempFolder {
  fs::path path;
  TempFolder() {
    // mkdtemp replaces the six X in place, so it needs a writable string and not a constant.
    std::string t = (fs::temp_directory_path() / "jpeg_test_XXXXXX").string();
    path = ::mkdtemp(t.data());
  }
  ~TempFolder() { fs::remove_all(path); }
};

// Four flat quarters (red, green, blue, white): colours a JPEG keeps well.
jpeg::RgbImage Quarters(int w, int h) {
  // Widened before the multiplication, so that the product is not computed in int.
  jpeg::RgbImage img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = img.pixels.data() + (static_cast<std::size_t>(y) * w + x) * 3;
      // Row first, then column: 0 is top left, 1 top right, 2 bottom left, 3 bottom right. In a 64
      // x 48 picture, (56, 8) is right of 32 and above 24, so q is 1, green.
      const int q = (y >= h / 2) * 2 + (x >= w / 2);
      const int rgb[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
      p[0] = rgb[q][0], p[1] = rgb[q][1], p[2] = rgb[q][2];
    }
  return img;
}

// A failed encode is reported here but does not stop the caller, which then works on whatever
// value came back.
std::vector<std::uint8_t> Encoded(int w, int h, int quality = 90) {
  jpeg::EncodeResult r = jpeg::EncodeMemory(Quarters(w, h), quality);
  EXPECT_TRUE(r.ok) << r.error;
  return r.value;
}

// Points into the picture's own pixels at three bytes, R, G, B. The picture must outlive the
// pointer, and x and y are not checked.
const std::uint8_t* Pixel(const jpeg::RgbImage& img, int x, int y) {
  return img.pixels.data() + (static_cast<std::size_t>(y) * img.width + x) * 3;
}

}  // namespace

TEST(JpegCodec, RoundTripKeepsTheColoursWithinTolerance) {
  const std::vector<std::uint8_t> bytes = Encoded(64, 48);
  const jpeg::DecodeResult back = jpeg::DecodeMemory(bytes.data(), bytes.size());
  ASSERT_TRUE(back.ok) << back.error;
  ASSERT_EQ(back.value.width, 64);
  ASSERT_EQ(back.value.height, 48);
  const jpeg::RgbImage original = Quarters(64, 48);
  // Away from the edges between quarters, where the compression smears.
  for (const auto& [x, y] : {std::pair{8, 8}, {56, 8}, {8, 40}, {56, 40}, {20, 16}, {44, 30}}) {
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(Pixel(back.value, x, y)[c], Pixel(original, x, y)[c], 8) << x << "," << y << " channel " << c;
  }
}

// Sizes are rounded up: 641 / 8 = 80.125 gives 81 and 479 / 8 = 59.875 gives 60. ScaledSize must
// give the same numbers as the decoder, so that a caller can know the size beforehand.
TEST(JpegCodec, ScaledDecodingGivesTheFractionOfTheSize) {
  struct Case {
    int w, h;
    jpeg::Scale scale;
    int ew, eh;
  };
  const std::vector<std::uint8_t> big = Encoded(640, 480);
  const std::vector<std::uint8_t> odd = Encoded(641, 479);
  for (const Case& c : {Case{640, 480, jpeg::Scale::Full, 640, 480}, Case{640, 480, jpeg::Scale::Half, 320, 240},
                        Case{640, 480, jpeg::Scale::Quarter, 160, 120}, Case{640, 480, jpeg::Scale::Eighth, 80, 60},
                        Case{641, 479, jpeg::Scale::Eighth, 81, 60}}) {
    // The bytes are picked by width alone, so a case with a third size would need its own
    // encoding.
    const std::vector<std::uint8_t>& bytes = c.w == 640 ? big : odd;
    jpeg::DecodeOptions options;
    options.scale = c.scale;
    const jpeg::DecodeResult r = jpeg::DecodeMemory(bytes.data(), bytes.size(), options);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value.width, c.ew);
    EXPECT_EQ(r.value.height, c.eh);
    EXPECT_EQ(jpeg::ScaledSize(c.w, c.scale), c.ew);
    EXPECT_EQ(jpeg::ScaledSize(c.h, c.scale), c.eh);
  }
}

TEST(JpegCodec, ReadsTheSizeFromTheHeaderAlone) {
  std::vector<std::uint8_t> bytes = Encoded(640, 480);
  // The header is all it needs: a copy cut right after the scan header still answers.
  std::size_t sos = 2;
  while (sos + 3 < bytes.size() && !(bytes[sos] == 0xFF && bytes[sos + 1] == 0xDA)) ++sos;
  // The segment length is big-endian and counts its own two bytes but not the marker. The cut
  // therefore falls exactly where the compressed data would begin.
  bytes.resize(sos + 2 + (bytes[sos + 2] << 8 | bytes[sos + 3]));
  // Shows that the cut copy really holds no picture, so the size read next can only come from the
  // header.
  EXPECT_FALSE(jpeg::DecodeMemory(bytes.data(), bytes.size()).ok);
  const jpeg::InfoResult info = jpeg::ReadInfoMemory(bytes.data(), bytes.size());
  ASSERT_TRUE(info.ok) << info.error;
  EXPECT_EQ(info.value.width, 640);
  EXPECT_EQ(info.value.height, 480);
  EXPECT_EQ(info.value.components, 3);
}

TEST(JpegCodec, GreyPicturesComeOutAsRgb) {
  // The last argument asks for a grey file, which is confirmed by its single component. Decoding
  // still gives three bytes per pixel, all equal.
  const jpeg::EncodeResult grey = jpeg::EncodeMemory(Quarters(32, 32), 90, true);
  ASSERT_TRUE(grey.ok) << grey.error;
  EXPECT_EQ(jpeg::ReadInfoMemory(grey.value.data(), grey.value.size()).value.components, 1);
  const jpeg::DecodeResult r = jpeg::DecodeMemory(grey.value.data(), grey.value.size());
  ASSERT_TRUE(r.ok) << r.error;
  for (int y = 0; y < 32; y += 3)
    for (int x = 0; x < 32; x += 3) {
      const std::uint8_t* p = Pixel(r.value, x, y);
      EXPECT_EQ(p[0], p[1]);
      EXPECT_EQ(p[1], p[2]);
    }
  EXPECT_NEAR(Pixel(r.value, 28, 28)[0], 255, 6);  // white quarter
  // 0.299 x 255 is about 76.
  EXPECT_NEAR(Pixel(r.value, 4, 4)[0], 76, 8);     // red's luminance
}

TEST(JpegCodec, CmykPicturesComeOutAsRgb) {
  // A real Adobe CMYK file: left half red ink, right half blue ink.
  const jpeg::DecodeResult r = jpeg::DecodeFile(OSTREL_SOURCE_DIR "/tests/platform/jpeg/data/cmyk_red_blue.jpg");
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.value.width, 32);
  ASSERT_EQ(r.value.height, 16);
  // Taken well inside each half, away from the boundary at x = 16 where compression mixes the
  // colours.
  const std::uint8_t* red = Pixel(r.value, 4, 8);
  const std::uint8_t* blue = Pixel(r.value, 28, 8);
  EXPECT_NEAR(red[0], 255, 8);
  EXPECT_NEAR(red[1], 0, 8);
  EXPECT_NEAR(red[2], 0, 8);
  EXPECT_NEAR(blue[0], 0, 8);
  EXPECT_NEAR(blue[1], 0, 8);
  EXPECT_NEAR(blue[2], 255, 8);
}

TEST(JpegCodec, DamagedDataIsAnErrorAndTheProcessGoesOn) {
  const std::vector<std::uint8_t> good = Encoded(64, 64);
  auto cut = [&](std::size_t n) { return std::vector<std::uint8_t>(good.begin(), good.begin() + n); };
  std::vector<std::uint8_t> noSize = good;
  // Zero the frame's height and width (SOF0: FF C0, length, precision, height, width).
  for (std::size_t i = 0; i + 8 < noSize.size(); ++i)
    if (noSize[i] == 0xFF && noSize[i + 1] == 0xC0) {
      // From the marker at i, the length is at 2 and 3, the precision at 4, the height at 5 and 6,
      // the width at 7 and 8. Only the first frame header is changed.
      noSize[i + 5] = noSize[i + 6] = noSize[i + 7] = noSize[i + 8] = 0;
      break;
    }
  std::vector<std::uint8_t> noise(500);
  // A fixed formula rather than random numbers, so each run sees the same bytes. They begin with
  // 11 and 48, not with a JPEG start marker.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 37 + 11);
  std::vector<std::uint8_t> noisyBody = {0xFF, 0xD8, 0xFF};
  noisyBody.insert(noisyBody.end(), noise.begin(), noise.end());

  const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
      {"empty", {}},
      {"not a JPEG", noise},
      {"start marker then noise", noisyBody},
      {"cut in the header", cut(40)},
      {"cut half way", cut(good.size() / 2)},
      {"cut near the end", cut(good.size() - 40)},
      {"frame without a size", noSize},
  };
  for (const auto& [name, bytes] : cases) {
    const jpeg::DecodeResult r = jpeg::DecodeMemory(bytes.data(), bytes.size());
    // What each failure must give: ok false, a text that says why, and no pixels, not even the
    // rows decoded before the damage.
    EXPECT_FALSE(r.ok) << name;
    EXPECT_FALSE(r.error.empty()) << name;
    EXPECT_TRUE(r.value.pixels.empty()) << name;
  }
  // Only the end marker missing: every row was there, the picture is taken.
  const std::vector<std::uint8_t> noEnd = cut(good.size() - 2);
  EXPECT_TRUE(jpeg::DecodeMemory(noEnd.data(), noEnd.size()).ok);
  // And the codec still works after all that.
  EXPECT_TRUE(jpeg::DecodeMemory(good.data(), good.size()).ok);
}

TEST(JpegCodec, RefusesAPictureOverTheLimitBeforeDecoding) {
  const std::vector<std::uint8_t> bytes = Encoded(640, 480);
  jpeg::DecodeOptions options;
  // Only the width is over, 640 against 600, while 480 fits: one side too long is enough to
  // refuse.
  options.maxWidth = 600;
  options.maxHeight = 600;
  const jpeg::DecodeResult r = jpeg::DecodeMemory(bytes.data(), bytes.size(), options);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("too large"), std::string::npos) << r.error;
}

TEST(JpegCodec, HigherQualityKeepsMoreBytesAndQualityIsClamped) {
  const std::size_t low = Encoded(128, 128, 10).size();
  const std::size_t high = Encoded(128, 128, 100).size();
  EXPECT_LT(low, high);
  // -5 gives the same size as 1 and 500 the same as 100, so values out of range go to the nearer
  // end. A picture without pixels is refused rather than encoded as an empty file.
  EXPECT_EQ(Encoded(128, 128, -5).size(), Encoded(128, 128, 1).size());
  EXPECT_EQ(Encoded(128, 128, 500).size(), high);
  EXPECT_FALSE(jpeg::EncodeMemory(jpeg::RgbImage{}).ok);
}

TEST(JpegCodec, WritesFilesWholeOrNotAtAll) {
  TempFolder dir;
  const std::string path = (dir.path / "photo.jpg").string();
  const auto written = jpeg::EncodeFile(path, Quarters(40, 30), 75);
  ASSERT_TRUE(written.ok) << written.error;
  const jpeg::DecodeResult back = jpeg::DecodeFile(path);
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.value.width, 40);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);  // no temporary left

  // A failing encode leaves the old file as it was.
  std::vector<std::uint8_t> before, after;
  // ReadWholeFile returns an error text, so the empty string means success.
  ASSERT_EQ(jpeg::ReadWholeFile(path, before), "");
  EXPECT_FALSE(jpeg::EncodeFile(path, jpeg::RgbImage{}).ok);
  ASSERT_EQ(jpeg::ReadWholeFile(path, after), "");
  EXPECT_EQ(before, after);

  // The folder does not exist, so the write must fail with an explanation.
  const auto nowhere = jpeg::EncodeFile((dir.path / "missing" / "x.jpg").string(), Quarters(8, 8));
  EXPECT_FALSE(nowhere.ok);
  EXPECT_FALSE(nowhere.error.empty());
  EXPECT_FALSE(jpeg::DecodeFile((dir.path / "absent.jpg").string()).ok);
}

// A file is read in pieces: whole or cut short anywhere (a marker skipped
// across a piece's end, a picture cut inside one or at its edge), it decodes
// as the same bytes in memory do.
TEST(JpegCodec, AFileWholeOrCutShortDecodesAsItsBytesInMemory) {
  // Noise compresses badly, which keeps the file longer than three pieces of 65,536 bytes. The
  // fixed seed makes it the same on each run.
  jpeg::RgbImage noise{400, 300, std::vector<std::uint8_t>(400 * 300 * 3)};
  std::mt19937 random(5);
  for (auto& v : noise.pixels) v = static_cast<std::uint8_t>(random());
  jpeg::EncodeResult encoded = jpeg::EncodeMemory(noise, 95);
  ASSERT_TRUE(encoded.ok) << encoded.error;
  std::vector<std::uint8_t> bytes = encoded.value;
  // Two application segments of 65,000 bytes right after the start marker.
  std::vector<std::uint8_t> segment = {0xFF, 0xE2, 0xFD, 0xEA};  // length 65,002
  // 2 marker bytes and the 65,002 that the length counts, itself included. Put in at offset 2, the
  // segments fill bytes 2 to 65,005 and 65,006 to 130,009, and the original headers go on from
  // 130,010.
  segment.resize(65004, 0x41);
  for (int k = 0; k < 2; ++k) bytes.insert(bytes.begin() + 2, segment.begin(), segment.end());
  ASSERT_GT(bytes.size(), 3u * 65536);

  TempFolder dir;
  const std::string path = (dir.path / "photo.jpg").string();
  const std::size_t n = bytes.size();
  // Cuts on both sides of 65,536 and at or just past 131,072, at the two segment ends (65,006 and
  // 130,010), inside a segment, in the picture, and around the end marker. Cut 0 is an empty file.
  for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{40000}, std::size_t{65535},
                          std::size_t{65536}, std::size_t{65537}, std::size_t{65006}, std::size_t{65100}, std::size_t{130010},
                          std::size_t{131072}, std::size_t{131073}, n / 2, n - 2, n - 1, n}) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(cut));
    const jpeg::DecodeResult fromFile = jpeg::DecodeFile(path);
    const jpeg::DecodeResult inMemory = jpeg::DecodeMemory(bytes.data(), cut);
    // The verdicts must agree for each cut; the error texts may differ and are only printed.
    ASSERT_EQ(fromFile.ok, inMemory.ok) << cut << ": " << fromFile.error << " / " << inMemory.error;
    EXPECT_EQ(jpeg::ReadInfoFile(path).ok, jpeg::ReadInfoMemory(bytes.data(), cut).ok) << cut;
    // Both failed alike, so there are no pixels to compare.
    if (!fromFile.ok) continue;
    EXPECT_EQ(fromFile.value.width, 400) << cut;
    EXPECT_EQ(fromFile.value.height, 300) << cut;
    EXPECT_TRUE(fromFile.value.pixels == inMemory.value.pixels) << cut;
  }
  EXPECT_TRUE(jpeg::DecodeFile(path).ok);  // the whole file
}

namespace {

// An 8 x 8 grey progressive JPEG, all coefficients zero, holding the given scans
// (Ss, Se, Ah, Al), each coded with a single one-bit code.
std::vector<std::uint8_t> Progressive(const std::vector<std::array<int, 4>>& scans) {
  // Start marker, then a quantisation table of length 0x43 = 67: two length bytes, one for the
  // table number and 64 entries, all 1.
  std::vector<std::uint8_t> b = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
  b.insert(b.end(), 64, 1);
  // Progressive frame (C2), 8 bits, 8 x 8, one component without subsampling: a single block.
  const std::uint8_t sof[] = {0xFF, 0xC2, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00};
  b.insert(b.end(), std::begin(sof), std::end(sof));
  // Length 0x26 = 38: two length bytes and two tables of 18 bytes, each one a class byte, 16
  // counts and one symbol.
  const std::uint8_t dht[] = {0xFF, 0xC4, 0x00, 0x26};
  b.insert(b.end(), std::begin(dht), std::end(dht));
  // 0x00 is DC table 0 and 0x10 is AC table 0. Each has one code of length 1 and none of the 15
  // longer lengths.
  for (std::uint8_t table : {0x00, 0x10}) {
    b.push_back(table);
    b.push_back(1);
    b.insert(b.end(), 15, 0);
    b.push_back(0);  // the one symbol: DC difference 0, or end of band
  }
  for (const auto& [ss, se, ah, al] : scans) {
    // The last byte, 0x7F, is the scan's data: a 0 bit, then seven 1 bits of padding. That 0 is
    // the one code of the table, or the correction bit itself in a DC refinement. Each scan so
    // takes only 11 bytes.
    const std::uint8_t sos[] = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, static_cast<std::uint8_t>(ss),
                                static_cast<std::uint8_t>(se), static_cast<std::uint8_t>(ah << 4 | al), 0x7F};
    b.insert(b.end(), std::begin(sos), std::end(sos));
  }
  b.push_back(0xFF);
  b.push_back(0xD9);
  return b;
}

// Every coefficient brought in one at a time and refined bit by bit: 896 lawful scans.
std::vector<std::array<int, 4>> EveryRefinement() {
  std::vector<std::array<int, 4>> scans;
  for (int k = 0; k < 64; ++k) {
    // The first scan of a coefficient leaves out its 13 low bits, and each of the 13 that follow
    // adds one, from (13, 12) down to (1, 0). That is 14 scans for each of the 64 coefficients.
    // The DC coefficient comes first, as a progressive file requires.
    scans.push_back({k, k, 0, 13});
    for (int ah = 13; ah >= 1; --ah) scans.push_back({k, k, ah, ah - 1});
  }
  return scans;
}

}  // namespace

TEST(JpegCodec, AProgressiveFileWithAFewScansDecodes) {
  std::vector<std::array<int, 4>> scans = EveryRefinement();
  // 40 = 14 + 14 + 12: two coefficients complete and the third refined down to bit 2. A picture
  // whose last scans never come is still accepted.
  scans.resize(40);
  const std::vector<std::uint8_t> bytes = Progressive(scans);
  const jpeg::DecodeResult back = jpeg::DecodeMemory(bytes.data(), bytes.size());
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.value.width, 8);
  EXPECT_EQ(back.value.height, 8);
}

TEST(JpegCodec, AFileWithHundredsOfScansIsRefused) {
  const std::vector<std::uint8_t> bytes = Progressive(EveryRefinement());
  const jpeg::DecodeResult back = jpeg::DecodeMemory(bytes.data(), bytes.size());
  EXPECT_FALSE(back.ok);
  // Each scan is lawful by itself, so the error must speak of the scans and not of damaged data.
  EXPECT_NE(back.error.find("scans"), std::string::npos) << back.error;
  // Its header alone still reads.
  EXPECT_TRUE(jpeg::ReadInfoMemory(bytes.data(), bytes.size()).ok);
}

TEST(JpegCodec, AScanThatRepeatsARefinementIsRefused) {
  // The first pair sends the DC coefficient twice as if for the first time. In the second pair the
  // first scan stops at bit 2, but the next one claims to go on from bit 1.
  for (const std::vector<std::array<int, 4>>& scans :
       {std::vector<std::array<int, 4>>{{0, 0, 0, 1}, {0, 0, 0, 1}},
        std::vector<std::array<int, 4>>{{0, 0, 0, 2}, {0, 0, 1, 0}}}) {
    const std::vector<std::uint8_t> bytes = Progressive(scans);
    EXPECT_FALSE(jpeg::DecodeMemory(bytes.data(), bytes.size()).ok);
  }
}

TEST(JpegCodec, EveryDecodeIsBoundedByTheLimitUnlessTheCallerSaysOtherwise) {
  TempFolder dir;
  const std::vector<std::uint8_t> giant = ostrel_test::jpeg_geant();
  // The file is tiny although the picture it declares is huge, so its length on disk gives no
  // warning.
  EXPECT_LT(giant.size(), 10000u);
  const std::string path = (dir.path / "geante.jpg").string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(giant.data()),
                                               static_cast<std::streamsize>(giant.size()));
  // Held until the end of the test, so it covers each decode below.
  const ostrel_test::LimiteMemoire limite;
  EXPECT_EQ(jpeg::DecodeOptions{}.maxWidth, 10000);
  EXPECT_EQ(jpeg::DecodeOptions{}.maxHeight, 10000);
  const jpeg::DecodeResult inMemory = jpeg::DecodeMemory(giant.data(), giant.size());
  EXPECT_FALSE(inMemory.ok);
  EXPECT_NE(inMemory.error.find("too large"), std::string::npos) << inMemory.error;
  EXPECT_FALSE(jpeg::DecodeFile(path).ok);
  // The flag lets a caller tell a picture refused for its size from other failures.
  bool tooLarge = false;
  EXPECT_FALSE(jpeg::ReencodeUpright(path, 90, &tooLarge).ok);
  EXPECT_TRUE(tooLarge);

  // The limit is the one the picture classes set.
  jpeg::SetMaxDecodeSize(600, 600);
  const std::vector<std::uint8_t> wide = Encoded(640, 480);
  EXPECT_FALSE(jpeg::DecodeMemory(wide.data(), wide.size()).ok);
  // Put back to the default, because the setting outlives this test and would make others in the
  // same process fail. The same bytes now decode, so only the limit had refused them.
  jpeg::SetMaxDecodeSize(10000, 10000);
  EXPECT_TRUE(jpeg::DecodeMemory(wide.data(), wide.size()).ok);
  // A damaged picture is no large one.
  EXPECT_FALSE(jpeg::ReencodeUpright((dir.path / "absente.jpg").string(), 90, &tooLarge).ok);
  // The flag was still true from the giant picture, so this also shows that it is cleared on a
  // failure of another kind.
  EXPECT_FALSE(tooLarge);
}
