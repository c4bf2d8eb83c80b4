#pragma once
// TOpenPictureDialog: an open dialog whose filter starts with the picture formats.
#include "platform/vcl/Export.h"
#include "platform/vcl/OpenDialog.h"

class VCL_API TOpenPictureDialog : public TOpenDialog {
 public:
  explicit TOpenPictureDialog(TComponent* Owner) : TOpenDialog(Owner) {
    SetFilter("All (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG Image File (*.jpg)|*.jpg|"
              "JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp");
  }
};
