#pragma once
// What the desktop sees of a control: its accessible name and description,
// tooltip, place, visibility on screen; for tests and automation.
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
VCL_API std::string WindowTitle(const TCustomForm* form);
VCL_API bool MenuBarShown(const TCustomForm* form);
// The texts of the menu bar's items, in order (hidden items left out).
VCL_API std::vector<std::string> MenuBarTexts(const TCustomForm* form);
// The texts of the tabs the strip shows, in order.
VCL_API std::vector<std::string> TabTexts(const TPageControl* pages);
VCL_API bool PopupShown(const TPopupMenu* menu);
VCL_API std::string MenuItemText(const TMenuItem* item);
// The cursor shown over the control: its pixmap's size (0 x 0 for a standard shape).
VCL_API TPoint CursorSize(const TControl* control);
VCL_API bool CursorIsDefault(const TControl* control);
VCL_API bool WindowModal(const TCustomForm* form);
// Some window, shown or not, still holds the application's modality.
VCL_API bool AnyWindowModal();

}  // namespace WidgetProbe
