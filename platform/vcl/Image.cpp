/*
 * Shows a picture in a widget whose paint event calls back into the control. A change of the
 * picture or of a display setting runs PictureChanged, which fits the control, hands over the
 * transparency and asks for a repaint unless one is already waiting. The paint event ends that
 * wait, counts the paint and draws through PaintTo, which takes its place from DestRect.
 */
#include "platform/vcl/Image.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "platform/vcl/Bitmap.h"

// The widget and the control may go in either order: each forgets the other.
class ImageWidget : public QWidget {
 public:
  explicit ImageWidget(TImage* image) : image_(image) {}
  ~ImageWidget() override {
    if (image_) image_->widget_ = nullptr;
  }
  void Detach() { image_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!image_) return;
    QPainter painter(this);
    painter.setClipRect(e->rect());  // only what was exposed is drawn
    // Cleared before drawing, so a change made during the paint can ask for another one.
    image_->repaintPending_ = false;
    ++image_->paints_;
    TCanvas canvas(&painter, TRect{0, 0, width(), height()});
    image_->PaintTo(&canvas, 0, 0);
  }

 private:
  TImage* image_;
};

TImage::TImage(TComponent* Owner) : TGraphicControl(Owner) {
  widget_ = new ImageWidget(this);
  AttachWidget(widget_);
  SetBounds(0, 0, 105, 105);
  picture_.OnChange = [this](TObject*) { PictureChanged(); };
}

TImage::~TImage() {
  // The picture is destroyed after this body has run, so its handler, which uses the control, is
  // taken off first.
  picture_.OnChange = nullptr;
  if (widget_) widget_->Detach();
}

TCanvas* TImage::Canvas() {
  if (!picture_.Graphic()) {
    TBitmap bitmap;
    bitmap.SetSize(Width(), Height());
    picture_.SetGraphic(&bitmap);
  }
  // Looked up in the picture again, so the canvas belongs to the graphic it holds and not to the
  // local bitmap.
  auto* bitmap = dynamic_cast<TBitmap*>(picture_.Graphic());
  if (!bitmap) throw EInvalidGraphic("Can only modify an image if it contains a bitmap");
  return bitmap->Canvas();
}

void TImage::SetAutoSize(bool a) {
  if (a == autoSize_) return;
  autoSize_ = a;
  PictureChanged();
}

void TImage::SetStretch(bool s) {
  if (s == stretch_) return;
  stretch_ = s;
  PictureChanged();
}

void TImage::SetCenter(bool c) {
  if (c == center_) return;
  center_ = c;
  PictureChanged();
}

void TImage::SetProportional(bool p) {
  if (p == proportional_) return;
  proportional_ = p;
  PictureChanged();
}

void TImage::SetTransparent(bool t) {
  if (t == transparent_) return;
  transparent_ = t;
  PictureChanged();
}

void TImage::PictureChanged() {
  if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0 &&
      (Width() != picture_.Width() || Height() != picture_.Height()))
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  if (TGraphic* g = picture_.Graphic()) g->SetTransparent(transparent_);
  // Pixel loops change the picture many times between two paints: one request is enough.
  if (widget_ && !repaintPending_) {
    repaintPending_ = true;
    widget_->update();
  }
}

TRect TImage::DestRect() const {
  int w = picture_.Width(), h = picture_.Height();
  const int cw = ClientWidth(), ch = ClientHeight();
  // Proportional alone only shrinks: a picture that fits keeps its size unless Stretch is on too.
  if (stretch_ || (proportional_ && (w > cw || h > ch))) {
    if (proportional_ && w > 0 && h > 0) {
      const double aspect = static_cast<double>(w) / h;
      // The longer side is fitted first, then the other if it still sticks out. A 200 x 100
      // picture in a 100 x 40 control first becomes 100 x 50, then 80 x 40.
      if (w > h) {
        w = cw;
        h = static_cast<int>(cw / aspect);
        if (h > ch) {
          h = ch;
          w = static_cast<int>(ch * aspect);
        }
      } else {
        h = ch;
        w = static_cast<int>(ch * aspect);
        if (w > cw) {
          w = cw;
          h = static_cast<int>(cw / aspect);
        }
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  TRect r{0, 0, w, h};
  if (center_) {
    // Negative when the picture is larger than the control: 300 wide in 100 gives dx = -100,
    // cutting both sides equally.
    const int dx = (cw - w) / 2, dy = (ch - h) / 2;
    r = TRect{dx, dy, dx + w, dy + h};
  }
  return r;
}

void TImage::PaintTo(TCanvas* canvas, int x, int y) {
  const TGraphic* g = picture_.Graphic();
  if (!canvas || !g || g->Empty()) return;
  TRect r = DestRect();
  r = TRect{r.Left + x, r.Top + y, r.Right + x, r.Bottom + y};
  try {
    canvas->StretchDraw(r, g);
  } catch (const std::exception&) {
    // A picture that cannot be decoded shows nothing; its loader reported it.
  }
}
