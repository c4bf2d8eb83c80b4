#pragma once
// A JPEG picture: keeps the compressed data it was loaded from and decodes it on
// demand at its Scale; assigned a bitmap, it compresses at CompressionQuality when saved.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Export.h"
#include "platform/vcl/Graphics.h"

class TBitmap;

class VCL_API EJPEG : public EInvalidGraphic {
 public:
  using EInvalidGraphic::EInvalidGraphic;
};

enum TJPEGScale { jsFullSize, jsHalf, jsQuarter, jsEighth };
enum TJPEGPerformance { jpBestQuality, jpBestSpeed };

class VCL_API TJPEGImage : public TGraphic {
 public:
  TJPEGImage();
  TJPEGImage(const TJPEGImage& other);
  TJPEGImage& operator=(const TJPEGImage& other);
  ~TJPEGImage() override;

  // The size of the picture as decoded at the current Scale.
  int Width() const override;
  int Height() const override;
  // A JPEG picture cannot be resized: these throw EJPEG.
  void SetWidth(int w) override;
  void SetHeight(int h) override;
  bool Empty() const override;

  int CompressionQuality() const { return quality_; }
  void SetCompressionQuality(int q);  // clamped to 1..100; default 90
  TJPEGScale Scale() const { return scale_; }
  void SetScale(TJPEGScale s);
  bool Grayscale() const { return grayscale_; }
  void SetGrayscale(bool g);
  TJPEGPerformance Performance() const { return performance_; }
  void SetPerformance(TJPEGPerformance p) { performance_ = p; }

  // Decodes now (throws EJPEG on damaged data).
  void DIBNeeded() const;
  // Compresses the held picture when there is no compressed data yet.
  void JPEGNeeded();
  // Compresses the held picture again at the current quality.
  void Compress();

  // A BMP or other picture file given to a JPEG picture is read by its content as
  // well; EPictureTooLarge over the size limit.
  void LoadFromStream(const std::vector<std::uint8_t>& bytes) override;
  void SaveToStream(std::vector<std::uint8_t>& bytes) override;

  // From a TJPEGImage (copy) or a TBitmap (the picture to compress); nullptr empties.
  void Assign(const TGraphic* source) override;
  TGraphic* Clone() const override;

  const QImage* Frame() const override;

 private:
  void Clear();
  std::vector<std::uint8_t> data_;
  int fullWidth_ = 0, fullHeight_ = 0;     // from the header of data_
  mutable std::unique_ptr<TBitmap> picture_;  // decoded from data_, or assigned
  int quality_ = 90;
  TJPEGScale scale_ = jsFullSize;
  bool grayscale_ = false;
  TJPEGPerformance performance_ = jpBestQuality;
};
