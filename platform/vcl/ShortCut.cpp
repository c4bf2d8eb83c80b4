/*
 * Packs a key code and its shift bits into one word and converts that word to and from menu text.
 * KeyName serves both directions, so TextToShortCut accepts just the key names ShortCutToText can
 * write.
 */
#include "platform/vcl/ShortCut.h"

#include "platform/vcl/SysUtils.h"

namespace {

std::string KeyName(WORD key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
  // Codes 112 to 135 are F1 to F24: 112 - 111 = 1.
  if (key >= 112 && key <= 135) return "F" + std::to_string(key - 111);
  switch (key) {
    case 8: return "BkSp";
    case 9: return "Tab";
    case 13: return "Enter";
    case 27: return "Esc";
    case 32: return "Space";
    case 33: return "PgUp";
    case 34: return "PgDn";
    case 35: return "End";
    case 36: return "Home";
    case 37: return "Left";
    case 38: return "Up";
    case 39: return "Right";
    case 40: return "Down";
    case 45: return "Ins";
    case 46: return "Del";
    default: return "";
  }
}

}  // namespace

TShortCut ShortCut(WORD key, TShiftState shift) {
  // The high byte is kept for the shift bits, so a larger key is refused. 'C' with ssCtrl gives
  // 0x43 | 0x4000 = 0x4043.
  if (key & 0xFF00) return scNone;
  TShortCut s = key;
  if (shift & ssShift) s |= scShift;
  if (shift & ssCtrl) s |= scCtrl;
  if (shift & ssAlt) s |= scAlt;
  return s;
}

void ShortCutToKey(TShortCut shortCut, WORD& key, TShiftState& shift) {
  key = shortCut & 0xFF;
  shift = 0;
  if (shortCut & scShift) shift |= ssShift;
  if (shortCut & scCtrl) shift |= ssCtrl;
  if (shortCut & scAlt) shift |= ssAlt;
}

std::string ShortCutToText(TShortCut shortCut) {
  const std::string name = KeyName(shortCut & 0xFF);
  // A key without a name gives empty text even when shift bits are set.
  if (name.empty()) return "";
  std::string s;
  if (shortCut & scShift) s += "Shift+";
  if (shortCut & scCtrl) s += "Ctrl+";
  if (shortCut & scAlt) s += "Alt+";
  return s + name;
}

TShortCut TextToShortCut(const std::string& text) {
  std::string t = text;
  TShortCut bits = 0;
  // Strips prefixes one at a time, so they may come in any order and case.
  for (;;) {
    const std::string u = UpperCase(t);
    if (u.rfind("SHIFT+", 0) == 0) bits |= scShift, t = t.substr(6);
    else if (u.rfind("CTRL+", 0) == 0) bits |= scCtrl, t = t.substr(5);
    else if (u.rfind("ALT+", 0) == 0) bits |= scAlt, t = t.substr(4);
    else break;
  }
  // "ctrl+f1" leaves "f1", which matches at k = 112 and returns 0x4070. Prefixes with no known key
  // after them give scNone.
  for (int k = 1; k < 256; ++k)
    if (!KeyName(static_cast<WORD>(k)).empty() && SameText(KeyName(static_cast<WORD>(k)), t))
      return static_cast<TShortCut>(k | bits);
  return scNone;
}
