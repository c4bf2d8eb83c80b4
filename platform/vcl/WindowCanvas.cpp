/*
 * Lays a picture of a form's client area over the window and lets a canvas paint into it. The
 * constructor grabs the client widget, points the canvas at the image and shows a child widget
 * that draws it. Painting changes only the image; Flush brings it to the screen.
 */
#include "platform/vcl/WindowCanvas.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "platform/vcl/CustomForm.h"

namespace {

class Overlay : public QWidget {
 public:
  Overlay(QWidget* parent, QImage* image) : QWidget(parent), image_(image) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, *image_);
  }

 private:
  QImage* image_;
};

}  // namespace

struct TWindowCanvas::Impl {
  QPointer<QWidget> client;
  QPointer<Overlay> overlay;
  QImage image;
  TCanvas canvas;
};

TWindowCanvas::TWindowCanvas(TCustomForm* form) : d_(std::make_unique<Impl>()) {
  QWidget* client = form ? form->ClientWidget() : nullptr;
  if (!client) return;
  d_->client = client;
  d_->image = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
  d_->image.setDevicePixelRatio(1.0);
  // On a 2x screen a 100x50 client is grabbed as 200x100 pixels; scaled back, one image pixel is
  // one client coordinate.
  if (d_->image.size() != client->size())
    d_->image = d_->image.scaled(client->size()).convertToFormat(QImage::Format_RGB32);
  d_->canvas.SetImageTarget(&d_->image);
  d_->overlay = new Overlay(client, &d_->image);
  d_->overlay->setGeometry(0, 0, d_->image.width(), d_->image.height());
  d_->overlay->raise();
  d_->overlay->show();
}

TWindowCanvas::~TWindowCanvas() {
  // The client widget is the overlay's parent and may have deleted it already; the QPointer is
  // then null.
  if (d_->overlay) delete d_->overlay.data();
}

TCanvas* TWindowCanvas::Canvas() { return &d_->canvas; }

void TWindowCanvas::Flush() {
  if (!d_->overlay) return;
  d_->overlay->repaint();
  // User input stays queued, so no click or key handler runs in the middle of the caller's
  // drawing.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
