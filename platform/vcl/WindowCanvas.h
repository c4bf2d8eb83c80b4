#pragma once
// Drawing straight on a window, as the original's form canvas did: what is drawn
// shows over the window's controls, and goes when this object goes (the window is
// then repainted as it is). The surface starts as a picture of the client area.
#include <memory>

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Export.h"

class TCustomForm;

class VCL_API TWindowCanvas {
 public:
  explicit TWindowCanvas(TCustomForm* form);
  ~TWindowCanvas();
  TWindowCanvas(const TWindowCanvas&) = delete;
  TWindowCanvas& operator=(const TWindowCanvas&) = delete;

  // Client coordinates of the window.
  TCanvas* Canvas();
  // Shows what was drawn so far, now.
  void Flush();

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};
