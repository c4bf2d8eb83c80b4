/*
 * Checks loading, holding, converting and saving pictures through TPicture, TBitmap and
 * TJPEGImage. Helpers build known pictures as bytes, tests write them into a temporary folder
 * under matching or misleading names, load them back, and usually assign the result to a TBitmap
 * to compare size and colours. The extension mainly decides which class a TPicture holds, while
 * the content decides how the bytes are decoded. Failed loads must leave the old picture in place.
 * The size limit is not tied to one picture, so the test that lowers it has to raise it again.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/JpegImage.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Picture.h"
#include "tests/platform/vcl/graphics_png.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own for one test, removed with its contents when the object goes out of scope,
// even if an ASSERT leaves the test early.
struct TempFolder {
  fs::path path;
  TempFolder() {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer: the string
    // must be a variable, not a constant.
    std::string t = (fs::temp_directory_path() / "picture_test_XXXXXX").string();
    path = ::mkdtemp(t.data());
  }
  ~TempFolder() { fs::remove_all(path); }
  std::string operator/(const std::string& name) const { return (path / name).string(); }
};

void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // The stream is a temporary that closes at the end of this statement, so the file is complete on
  // disk before a test loads it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Stream buffer iterators keep whitespace bytes, which formatted reading would skip. A file that
  // cannot be opened gives an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 40 x 30 picture: red left half, blue right half.
TBitmap Halves() {
  TBitmap bmp;
  bmp.SetSize(40, 30);
  bmp.Canvas()->Brush()->SetColor(clRed);
  // Red takes columns 0 to 19 and blue 20 to 39. The tests sample columns 5 and 35, well away from
  // the seam, where JPEG compression blends the two.
  bmp.Canvas()->FillRect(Rect(0, 0, 20, 30));
  bmp.Canvas()->Brush()->SetColor(clBlue);
  bmp.Canvas()->FillRect(Rect(20, 0, 40, 30));
  return bmp;
}

std::vector<std::uint8_t> BmpBytes() {
  TBitmap bmp = Halves();
  std::vector<std::uint8_t> bytes;
  bmp.SaveToStream(bytes);
  return bytes;
}

std::vector<std::uint8_t> JpegBytes(int quality = 90) {
  TBitmap bmp = Halves();
  TJPEGImage jpg;
  jpg.Assign(&bmp);
  // Compression happens in SaveToStream, so the quality still counts when set after Assign.
  jpg.SetCompressionQuality(quality);
  std::vector<std::uint8_t> bytes;
  jpg.SaveToStream(bytes);
  return bytes;
}

// Colour noise: a JPEG of it is mostly picture data, little header.
TBitmap Noisy() {
  TBitmap bmp;
  bmp.SetSize(64, 64);
  // Each channel wraps at 256 on its own: pixel (2, 3) has red 74, green 273 - 256 = 17 and blue
  // 6. Neighbours differ sharply, which compresses badly.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) bmp.Canvas()->SetPixel(x, y, RGB((x * 37) % 256, (y * 91) % 256, (x * y) % 256));
  return bmp;
}

// JPEG changes colours slightly, so each channel may be off by up to the tolerance, that value
// included.
bool Near(TColor a, TColor b, int tolerance = 10) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

}  // namespace

TEST(GraphicsPicture, BitmapIsMadeWhenThePictureHoldsNone) {
  TPicture picture;
  EXPECT_EQ(picture.Graphic(), nullptr);
  EXPECT_TRUE(picture.Empty());
  EXPECT_EQ(picture.Width(), 0);
  // Reading Bitmap changes an empty picture: it creates a bitmap of size zero and keeps it, so
  // later calls return the same object.
  TBitmap* bmp = picture.Bitmap();
  ASSERT_NE(bmp, nullptr);
  EXPECT_EQ(picture.Graphic(), bmp);
  EXPECT_EQ(bmp->Width(), 0);
  bmp->SetSize(5, 6);
  EXPECT_EQ(picture.Bitmap(), bmp);
  EXPECT_EQ(picture.Width(), 5);
  EXPECT_EQ(picture.Height(), 6);

  // A JPEG picture is replaced by an empty bitmap.
  TJPEGImage jpg;
  TBitmap halves = Halves();
  jpg.Assign(&halves);
  picture.SetGraphic(&jpg);
  EXPECT_NE(dynamic_cast<TJPEGImage*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Width(), 40);
  // The JPEG is dropped and not converted: the new bitmap has width 0, not 40.
  EXPECT_EQ(picture.Bitmap()->Width(), 0);

  picture.SetGraphic(nullptr);
  EXPECT_EQ(picture.Graphic(), nullptr);
}

TEST(GraphicsPicture, GraphicsGivenToAPictureAreCopied) {
  TBitmap source = Halves();
  TPicture a;
  a.SetGraphic(&source);
  // Changing the source after SetGraphic must not show in the picture, which proves that it holds
  // its own copy. Assign between pictures is checked the same way below.
  source.Canvas()->SetPixel(0, 0, clLime);
  EXPECT_EQ(a.Bitmap()->Canvas()->Pixels(0, 0), clRed);
  TPicture b;
  b.Assign(&a);
  a.Bitmap()->Canvas()->SetPixel(1, 1, clLime);
  EXPECT_EQ(b.Bitmap()->Canvas()->Pixels(1, 1), clRed);
  b.Assign(static_cast<const TPicture*>(nullptr));
  EXPECT_EQ(b.Graphic(), nullptr);
}

TEST(GraphicsPicture, LoadFromFileChoosesByExtensionAndDecodesByContent) {
  TempFolder dir;
  struct Case {
    const char* name;
    bool jpegContent;
    bool expectBitmap;
  };
  // With a known extension, the name picks the class: JPEG bytes in a .bmp become a TBitmap,
  // bitmap bytes in a .jpg do not. With no extension or an unknown one, the content picks it.
  const Case cases[] = {
      {"plain.bmp", false, true},     {"UPPER.BMP", false, true},      {"photo.jpg", true, false},
      {"Photo.JPG", true, false},     {"photo.jpeg", true, false},     {"jpeg_named.bmp", true, true},
      {"bitmap_named.jpg", false, false}, {"no_extension", true, false}, {"other.dat", false, true},
  };
  for (const Case& c : cases) {
    const std::string path = dir / c.name;
    WriteAll(path, c.jpegContent ? JpegBytes() : BmpBytes());
    TPicture picture;
    ASSERT_NO_THROW(picture.LoadFromFile(path)) << c.name;
    EXPECT_EQ(dynamic_cast<TBitmap*>(picture.Graphic()) != nullptr, c.expectBitmap) << c.name;
    EXPECT_EQ(picture.Width(), 40) << c.name;
    EXPECT_EQ(picture.Height(), 30) << c.name;
    TBitmap decoded;
    // Assigning to a bitmap lets pixels be read in the same way whichever class the picture holds.
    decoded.Assign(picture.Graphic());
    EXPECT_TRUE(Near(decoded.Canvas()->Pixels(5, 15), clRed)) << c.name;
    EXPECT_TRUE(Near(decoded.Canvas()->Pixels(35, 15), clBlue)) << c.name;
  }
  // The classes read a mislabelled file by its content as well.
  TBitmap fromJpeg;
  fromJpeg.LoadFromFile(dir / "jpeg_named.bmp");
  EXPECT_EQ(fromJpeg.Width(), 40);
  TJPEGImage fromBmp;
  fromBmp.LoadFromFile(dir / "bitmap_named.jpg");
  EXPECT_EQ(fromBmp.Width(), 40);
}

TEST(GraphicsPicture, AFailedLoadKeepsThePicture) {
  TempFolder dir;
  WriteAll(dir / "noise.dat", std::vector<std::uint8_t>(64, 0x41));
  WriteAll(dir / "noise.jpg", std::vector<std::uint8_t>(64, 0x41));
  std::vector<std::uint8_t> cut = JpegBytes();
  // Ten bytes still begin like a JPEG but end before its header is complete.
  cut.resize(10);
  WriteAll(dir / "cut.jpg", cut);
  TPicture picture;
  TBitmap halves = Halves();
  picture.SetGraphic(&halves);
  // Unknown content under an unknown and a known extension, a cut file and a missing one all raise
  // the same exception type.
  for (const char* name : {"noise.dat", "noise.jpg", "cut.jpg", "absent.bmp"}) {
    EXPECT_THROW(picture.LoadFromFile(dir / name), EInvalidGraphic) << name;
    EXPECT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr) << name;
    EXPECT_EQ(picture.Width(), 40) << name;
  }
  // EXPECT_THROW gives no access to the message, so the load is repeated to read it. If nothing
  // were thrown here, the loop above would already have failed.
  try {
    picture.LoadFromFile(dir / "noise.dat");
  } catch (const EInvalidGraphic& e) {
    EXPECT_NE(std::string(e.what()).find("Unknown picture file extension (.dat)"), std::string::npos) << e.what();
  }
}

// A bitmap reads a JPEG file as it decodes it: the pixels are those of the same
// bytes read whole, and a file cut short is refused as its bytes are, with its
// name, the old picture kept.
TEST(GraphicsPicture, ABitmapReadsAJpegFileAsItsBytes) {
  TempFolder dir;
  const std::vector<std::uint8_t> bytes = JpegBytes();
  WriteAll(dir / "photo.bmp", bytes);
  TBitmap fromFile, fromBytes;
  fromFile.LoadFromFile(dir / "photo.bmp");
  fromBytes.LoadFromStream(bytes);
  ASSERT_EQ(fromFile.Width(), 40);
  ASSERT_EQ(fromFile.Height(), 30);
  // Rows are compared as raw memory at four bytes a pixel, 160 bytes each, so the match has to be
  // exact and not merely near.
  for (int y = 0; y < 30; ++y)
    ASSERT_EQ(std::memcmp(fromFile.ConstScanLine(y), fromBytes.ConstScanLine(y), 40 * 4), 0) << "row " << y;

  // The cuts fall in the header, in the middle of the data, and just before the two-byte marker
  // that ends a JPEG, so even a file missing nothing but its end is refused.
  for (const std::size_t length : {std::size_t{10}, bytes.size() / 2, bytes.size() - 2}) {
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    WriteAll(dir / "coupee.jpg", cut);
    TBitmap kept = Halves();
    EXPECT_THROW(kept.LoadFromStream(cut), EInvalidGraphic) << length;
    try {
      kept.LoadFromFile(dir / "coupee.jpg");
      ADD_FAILURE() << "a file cut at " << length << " was read";
    } catch (const EInvalidGraphic& e) {
      EXPECT_NE(std::string(e.what()).find("coupee.jpg"), std::string::npos) << e.what();
    }
    EXPECT_EQ(kept.Width(), 40) << length;
    EXPECT_EQ(kept.Canvas()->Pixels(5, 15), clRed) << length;
  }
}

TEST(GraphicsPicture, SaveToFileWritesTheHeldFormat) {
  TempFolder dir;
  TPicture picture;
  // Saving an empty picture is not an error.
  picture.SaveToFile(dir / "nothing.bmp");  // nothing held: nothing written
  EXPECT_FALSE(fs::exists(dir / "nothing.bmp"));

  TBitmap halves = Halves();
  picture.SetGraphic(&halves);
  picture.SaveToFile(dir / "out.bmp");
  // The format is detected from the saved bytes, so the file's name plays no part in the check.
  EXPECT_EQ(DetectPictureFormat(ReadAll(dir / "out.bmp")), TPictureFileFormat::Bmp);

  TJPEGImage jpg;
  jpg.Assign(&halves);
  picture.SetGraphic(&jpg);
  picture.SaveToFile(dir / "out.jpg");
  EXPECT_EQ(DetectPictureFormat(ReadAll(dir / "out.jpg")), TPictureFileFormat::Jpeg);
}

TEST(GraphicsJpegImage, DecodesAtItsScale) {
  TBitmap big;
  big.SetSize(640, 480);
  TJPEGImage source;
  source.Assign(&big);
  std::vector<std::uint8_t> bytes;
  source.SaveToStream(bytes);
  // The divisors are 1, 2, 4 and 8: at an eighth, 640 x 480 becomes 80 x 60.
  const std::tuple<TJPEGScale, int, int> cases[] = {
      {jsFullSize, 640, 480}, {jsHalf, 320, 240}, {jsQuarter, 160, 120}, {jsEighth, 80, 60}};
  for (const auto& [scale, w, h] : cases) {
    TJPEGImage jpg;
    jpg.LoadFromStream(bytes);
    // The scale is set after loading and still applies: the reported size changes at once, and the
    // decoded bitmap matches it.
    jpg.SetScale(scale);
    EXPECT_EQ(jpg.Width(), w);
    EXPECT_EQ(jpg.Height(), h);
    TBitmap bmp;
    bmp.Assign(&jpg);
    EXPECT_EQ(bmp.Width(), w);
    EXPECT_EQ(bmp.Height(), h);
  }
}

TEST(GraphicsJpegImage, QualityDefaultsToNinetyAndShapesTheFile) {
  TJPEGImage jpg;
  EXPECT_EQ(jpg.CompressionQuality(), 90);
  // Quality is held within 1 to 100: 0 is raised to 1, and 250 is lowered to 100.
  jpg.SetCompressionQuality(0);
  EXPECT_EQ(jpg.CompressionQuality(), 1);
  jpg.SetCompressionQuality(250);
  EXPECT_EQ(jpg.CompressionQuality(), 100);

  const TBitmap noisy = Noisy();
  auto size = [&](int quality) {
    // A new image for each call, so no compressed data from an earlier quality can be reused.
    TJPEGImage j;
    j.Assign(&noisy);
    j.SetCompressionQuality(quality);
    std::vector<std::uint8_t> bytes;
    j.SaveToStream(bytes);
    return bytes.size();
  };
  EXPECT_LT(size(25), size(95));
}

TEST(GraphicsJpegImage, KeepsLoadedDataAsItWasAndRefusesDamagedData) {
  const std::vector<std::uint8_t> bytes = JpegBytes(50);
  TJPEGImage jpg;
  jpg.LoadFromStream(bytes);
  jpg.SetCompressionQuality(100);
  std::vector<std::uint8_t> saved;
  jpg.SaveToStream(saved);
  EXPECT_EQ(saved, bytes);  // not compressed again
  EXPECT_THROW(jpg.SetWidth(10), EJPEG);

  const TBitmap noisy = Noisy();
  TJPEGImage whole;
  whole.Assign(&noisy);
  std::vector<std::uint8_t> cut;
  whole.SaveToStream(cut);
  // Three quarters keeps the header, which gives the size, and loses part of the picture data.
  // Loading therefore succeeds, and the damage shows only when Assign decodes the picture.
  cut.resize(cut.size() * 3 / 4);
  TJPEGImage damaged;
  ASSERT_NO_THROW(damaged.LoadFromStream(cut));  // the header is whole
  EXPECT_EQ(damaged.Width(), 64);
  TBitmap bmp;
  EXPECT_THROW(bmp.Assign(&damaged), EJPEG);
  // Four bytes hold nothing but the opening markers, so this is refused already on loading.
  EXPECT_THROW(damaged.LoadFromStream({0xFF, 0xD8, 0xFF, 0xE0}), EJPEG);

  TJPEGImage grey;
  grey.LoadFromStream(bytes);
  grey.SetGrayscale(true);
  TBitmap greyBmp;
  greyBmp.Assign(&grey);
  const TColor p = greyBmp.Canvas()->Pixels(5, 15);
  // The pixel comes from the red half; equal channels show that its colour was removed.
  EXPECT_EQ(GetRValue(p), GetGValue(p));
  EXPECT_EQ(GetGValue(p), GetBValue(p));
}

TEST(GraphicsPicture, APngUnderAnyNameIsReadByItsContent) {
  TempFolder dir;
  for (const char* name : {"photo.jpg", "PHOTO.JPEG", "dessin.bmp", "image.png", "sans_extension"}) {
    WriteAll(dir / name, graphics_png::Halves(40, 30));
    TPicture picture;
    ASSERT_NO_THROW(picture.LoadFromFile(dir / name)) << name;
    EXPECT_EQ(picture.Width(), 40) << name;
    EXPECT_EQ(picture.Height(), 30) << name;
    TBitmap decoded;
    decoded.Assign(picture.Graphic());
    // PNG loses nothing, so colours are compared exactly and not with Near, even when the file has
    // a JPEG name.
    EXPECT_EQ(decoded.Canvas()->Pixels(5, 15), clRed) << name;
    EXPECT_EQ(decoded.Canvas()->Pixels(35, 15), clBlue) << name;
  }
  TBitmap bmp;
  // Each class also reads a PNG by itself when the file carries the other format's extension.
  bmp.LoadFromFile(dir / "photo.jpg");
  EXPECT_EQ(bmp.Width(), 40);
  TJPEGImage jpg;
  jpg.LoadFromFile(dir / "dessin.bmp");
  EXPECT_EQ(jpg.Width(), 40);
}

TEST(GraphicsPicture, TransparentPixelsOfAPngShowAsOnAWhitePage) {
  TempFolder dir;
  // The values are packed as red, green, blue, alpha from the high byte down. Both halves are pure
  // green, but the left has alpha 0 and shows white, while the right has alpha 0xFF and shows
  // lime.
  WriteAll(dir / "calque.jpg", graphics_png::Png(10, 10, [](int x, int) { return x < 5 ? 0x00FF0000u : 0x00FF00FFu; }));
  TPicture picture;
  picture.LoadFromFile(dir / "calque.jpg");
  TBitmap decoded;
  decoded.Assign(picture.Graphic());
  EXPECT_EQ(decoded.Canvas()->Pixels(2, 2), clWhite);
  EXPECT_EQ(decoded.Canvas()->Pixels(7, 2), clLime);
}

TEST(GraphicsPicture, APictureOverTheSizeLimitIsRefusedAsTooLargeWhateverItsKind) {
  TempFolder dir;
  WriteAll(dir / "a.bmp", BmpBytes());
  WriteAll(dir / "b.jpg", JpegBytes());
  WriteAll(dir / "c.jpg", graphics_png::Halves(40, 30));
  WriteAll(dir / "d.png", graphics_png::Halves(40, 30));
  WriteAll(dir / "e.bmp", JpegBytes());
  // The 40 x 30 pictures exceed this limit in width alone; their height is exactly at it.
  SetMaxPictureSize(30, 30);
  for (const char* name : {"a.bmp", "b.jpg", "c.jpg", "d.png", "e.bmp"}) {
    TPicture picture;
    EXPECT_THROW(picture.LoadFromFile(dir / name), EPictureTooLarge) << name;
    TBitmap bmp;
    EXPECT_THROW(bmp.LoadFromFile(dir / name), EPictureTooLarge) << name;
    TJPEGImage jpg;
    EXPECT_THROW(jpg.LoadFromFile(dir / name), EPictureTooLarge) << name;
  }
  // Puts back a wide limit for the tests that follow. The loop uses EXPECT checks, which do not
  // leave the test, so this line is reached even when one fails.
  SetMaxPictureSize(10000, 10000);
}

namespace {

// The size a picture file shows, from its header: BMP, JPEG (upright when its
// orientation tag turns it), nothing for another file.
TEST(GraphicsPicture, AFilesPictureSizeIsReadFromItsHeader) {
  TempFolder dir;
  TBitmap b;
  b.SetSize(30, 20);
  b.SaveToFile(dir / "a.bmp");
  TJPEGImage j;
  j.Assign(&b);
  j.SaveToFile(dir / "a.jpg");
  std::vector<std::uint8_t> octets;
  {
    std::ifstream in(dir / "a.jpg", std::ios::binary);
    octets.assign(std::istreambuf_iterator<char>(in), {});
  }
  // An EXIF block whose orientation tag (6) says the picture stands a quarter turn round.
  const std::uint8_t exif[] = {0xFF, 0xE1, 0, 34, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0,
                               1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
  // The block goes right after the two-byte start marker, ahead of the other segments. Its length
  // field, 34, counts itself but not the marker before it, which makes 36 bytes in all.
  octets.insert(octets.begin() + 2, std::begin(exif), std::end(exif));
  WriteAll(dir / "tourne.jpg", octets);
  WriteAll(dir / "notes.bmp", {'n', 'o', 't', 'e', 's'});
  // The turned file still stores 30 x 20, but the size reported is the one seen upright, 20 x 30.
  // Plain text under a .bmp name and a missing file return false without throwing.
  const struct {
    std::string nom;
    bool lu;
    int w, h;
  } cas[] = {{"a.bmp", true, 30, 20}, {"a.jpg", true, 30, 20}, {"tourne.jpg", true, 20, 30},
             {"notes.bmp", false, 0, 0}, {"absent.jpg", false, 0, 0}};
  for (const auto& c : cas) {
    int w = 0, h = 0;
    EXPECT_EQ(ReadPictureFileSize(dir / c.nom, w, h), c.lu) << c.nom;
    // Width and height are compared only when the read succeeded; on failure just the returned
    // false is checked.
    if (c.lu) {
      EXPECT_EQ(w, c.w) << c.nom;
      EXPECT_EQ(h, c.h) << c.nom;
    }
  }
}

}  // namespace
