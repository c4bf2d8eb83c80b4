#pragma once
// The system clipboard, for pictures: what the original's TClipboard did with the
// bitmap format. Another program's picture arrives encoded (PNG, BMP, JPEG ...); its
// size is read from its header first, so that a picture too large for the program is
// refused before it is decoded.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Export.h"
#include "platform/vcl/Types.h"

class TBitmap;
class TGraphic;
class TPicture;

// Clipboard formats, with the values of the original platform.
constexpr unsigned CF_BITMAP = 2, CF_DIB = 8;

class VCL_API TClipboard : public TObject {
 public:
  // CF_BITMAP and CF_DIB: the clipboard holds a picture.
  bool HasFormat(unsigned format) const;
  // Puts a copy of the picture on the clipboard (a JPEG picture as its decoded pixels).
  void Assign(const TPicture* picture);
  void Assign(const TGraphic* graphic);
  // Puts encoded picture data on the clipboard under its type, as another program does.
  void SetEncodedPicture(const std::vector<std::uint8_t>& bytes, const std::string& mimeType);
  void Clear();

  // The size of the clipboard's picture from its header, without decoding it; false
  // when the clipboard holds no picture or its header cannot be read.
  bool PictureSize(int& width, int& height) const;
  // Decodes the clipboard's picture into the bitmap. Throws EInvalidGraphic when there
  // is none, when it cannot be decoded, or when it is wider than maxWidth or higher
  // than maxHeight (checked on the header, before anything is decoded); the bitmap
  // keeps what it held then.
  void AssignTo(TBitmap* bitmap, int maxWidth, int maxHeight) const;

  // Runs whenever the clipboard's content changes, by this program or another one,
  // so that a state that depends on it need not ask at every tick.
  TNotifyEvent OnChange;
};

// The one clipboard of the application.
VCL_API TClipboard* Clipboard();
