/*
 * Copies the owned font into a dialog request, runs it, and writes the answer back to the same
 * font.
 */
#include "platform/vcl/FontDialog.h"

#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/Graphics.h"

TFontDialog::TFontDialog(TComponent* Owner) : TCommonDialog(Owner), font_(new TFont) {}

TFontDialog::~TFontDialog() { delete font_; }

bool TFontDialog::Execute() {
  DialogRequest r;
  r.kind = DialogKind::Font;
  r.title = Title();
  r.fontName = font_->Name();
  r.fontSize = font_->Size();
  r.fontStyle = font_->Style();
  r.color = font_->Color();
  r.buttons = {"OK", "Cancel"};
  const DialogAnswer a = RunDialog(r);
  // Any result but OK leaves the font untouched.
  if (a.result != mrOk) return false;
  // An empty name or a size of 0 keeps the present value.
  if (!a.fontName.empty()) font_->SetName(a.fontName);
  if (a.fontSize > 0) font_->SetSize(a.fontSize);
  font_->SetStyle(a.fontStyle);
  font_->SetColor(a.fontColor);
  return true;
}
