#pragma once
// What the desktop sees of a control: its accessible name and description,
// tooltip, place, visibility on screen; for tests and automation.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Export.h"
#include "platform/vcl/Types.h"

class TControl;
class TCustomForm;
class TPageControl;
class TPopupMenu;
class TMenuItem;

namespace WidgetProbe {

VCL_API std::string AccessibleName(const TControl* control);
VCL_API std::string AccessibleDescription(const TControl* control);
VCL_API std::string ToolTip(const TControl* control);
// The widget's rectangle in its parent widget.
VCL_API TRect Geometry(const TControl* control);
// Shown on screen (itself and every parent).
VCL_API bool OnScreen(const TControl* control);
// The window system shows the window: mapped, and its contents can be seen.
VCL_API bool Exposed(const TCustomForm* form);
VCL_API std::string WindowTitle(const TCustomForm* form);
VCL_API bool MenuBarShown(const TCustomForm* form);
// The texts of the menu bar's items, in order (hidden items left out).
VCL_API std::vector<std::string> MenuBarTexts(const TCustomForm* form);
// The texts of the tabs the strip shows, in order.
VCL_API std::vector<std::string> TabTexts(const TPageControl* pages);
// Pixels as 0xAARRGGBB, row by row.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;
  std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};
// The frame around the pages on the window's ground: as the control paints it,
// or as the style draws it in one piece.
VCL_API Pixels PagesFrame(const TPageControl* pages, bool asTheStyleDrawsIt);
VCL_API bool PopupShown(const TPopupMenu* menu);
VCL_API std::string MenuItemText(const TMenuItem* item);
// The cursor shown over the control: its pixmap's size (0 x 0 for a standard shape).
VCL_API TPoint CursorSize(const TControl* control);
VCL_API bool CursorIsDefault(const TControl* control);
VCL_API bool WindowModal(const TCustomForm* form);
// Some window, shown or not, still holds the application's modality.
VCL_API bool AnyWindowModal();
// The title bar offers a close button (or a system menu that closes).
VCL_API bool HasCloseButton(const TCustomForm* form);
// Another window holds the application's modality, so this one takes no input.
VCL_API bool BlockedByModal(const TCustomForm* form);

// A text the window that holds the modality shows in a label (a message or
// input box): as it reads, whether it is rendered as rich text, and whether
// it can open a link.
struct ShownText {
  std::string text;
  bool rich = false;
  bool opensLinks = false;
};
VCL_API std::vector<ShownText> ModalWindowTexts();
// Closes the window that holds the modality as its close box would.
VCL_API void CloseModalWindow();

// The control's rectangle in the client area of its window.
VCL_API TRect WindowGeometry(const TControl* control);
// The size the control needs to show its whole caption at its present width,
// in the font it draws with (0 x 0 for a control that shows no caption). The
// height counts only for a label that wraps its lines.
VCL_API TPoint CaptionExtent(const TControl* control);
// The control shows a picture (an icon that gives a non-empty pixmap).
VCL_API bool IconShown(const TControl* control);
// A combo box shows an edit field the user can type into (not a plain list).
VCL_API bool EditPartShown(const TControl* control);
// The family the interface font resolves to on this machine.
VCL_API std::string InterfaceFontFamily();

}  // namespace WidgetProbe
