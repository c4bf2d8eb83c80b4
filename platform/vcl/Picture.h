#pragma once
// Holder of one graphic (a bitmap or a JPEG picture), or of none. Graphics given to
// it are copied; Bitmap() turns it into a bitmap picture, as on the original platform.
#include <memory>
#include <string>

#include "platform/vcl/Export.h"
#include "platform/vcl/Graphics.h"

class TBitmap;

class VCL_API TPicture : public TObject {
 public:
  TPicture();
  ~TPicture() override;
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  // The held bitmap; when the picture holds none (nothing, or a JPEG picture), it is
  // replaced by a new empty 0 x 0 bitmap.
  TBitmap* Bitmap();
  void SetBitmap(const TBitmap* bitmap);
  TGraphic* Graphic() const { return graphic_.get(); }
  void SetGraphic(const TGraphic* graphic);  // a copy; nullptr empties the picture

  void Assign(const TPicture* source);
  void Assign(const TGraphic* source) { SetGraphic(source); }

  // .bmp makes a bitmap, .jpg and .jpeg a JPEG picture (whatever the case); the data
  // is decoded by its content, so a mislabelled file (a BMP or a PNG named .jpg)
  // still loads; other names are taken by content. On failure the picture keeps what
  // it held; EPictureTooLarge when the picture is over the size limit.
  void LoadFromFile(const std::string& path);
  // Saves the held graphic in its own format; an empty picture writes nothing.
  void SaveToFile(const std::string& path);

  int Width() const;
  int Height() const;
  bool Empty() const;  // no graphic, or an empty one

  TNotifyEvent OnChange;

 private:
  void Take(std::unique_ptr<TGraphic> graphic);
  void Changed();
  std::unique_ptr<TGraphic> graphic_;
};
