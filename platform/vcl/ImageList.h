#pragma once
// TImageList: small pictures of one size drawn by index, each with its
// transparent colour left out (the bottom-left pixel's, as the other pictures).
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Component.h"
#include "platform/vcl/Export.h"

class TBitmap;
class TCanvas;

class VCL_API TImageList : public TComponent {
 public:
  explicit TImageList(TComponent* Owner);
  ~TImageList() override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetWidth(int w) { width_ = w; }
  void SetHeight(int h) { height_ = h; }
  int Count() const { return static_cast<int>(images_.size()); }

  // Adds a copy of the bitmap; returns its index.
  int Add(const TBitmap* image);
  // Adds a picture compiled into the program (":/<resource>" PNG, its clear
  // pixels becoming the transparent colour); -1 when there is none of that name.
  int AddResource(const std::string& resource);
  // Draws picture `index` with its top-left corner at (x, y); a disabled look
  // is drawn greyed. Indexes outside the list draw nothing.
  void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true) const;
  // A copy of picture `index` into `image` (false outside the list).
  bool GetBitmap(int index, TBitmap* image) const;

 private:
  // Each picture, and its greyed look, made when first asked for.
  const TBitmap* Picture(int index) const;
  const TBitmap* GreyedPicture(int index) const;

  mutable std::vector<std::unique_ptr<TBitmap>> images_;
  mutable std::vector<std::unique_ptr<TBitmap>> greyed_;
  std::vector<std::string> resources_;  // a compiled-in picture not read yet
  int width_ = 16;
  int height_ = 16;
};
