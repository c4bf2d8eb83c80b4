#pragma once
// TSavePictureDialog: a save dialog whose filter starts with the picture formats.
#include "platform/vcl/Export.h"
#include "platform/vcl/SaveDialog.h"

class VCL_API TSavePictureDialog : public TSaveDialog {
 public:
  explicit TSavePictureDialog(TComponent* Owner) : TSaveDialog(Owner) {
    SetFilter("All (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG Image File (*.jpg)|*.jpg|"
              "JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp");
  }
};
