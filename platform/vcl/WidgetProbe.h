#pragma once
// What the desktop sees of a control: its accessible name and description,
// tooltip, place, visibility on screen; for tests and automation.
#include <string>
#include <vector>

#include "platform/vcl/Types.h"

class TControl;
class TCustomForm;
class TPageControl;
class TPopupMenu;
class TMenuItem;

namespace WidgetProbe {

std::string AccessibleName(const TControl* control);
std::string AccessibleDescription(const TControl* control);
std::string ToolTip(const TControl* control);
// The widget's rectangle in its parent widget.
TRect Geometry(const TControl* control);
// Shown on screen (itself and every parent).
bool OnScreen(const TControl* control);
std::string WindowTitle(const TCustomForm* form);
bool MenuBarShown(const TCustomForm* form);
// The texts of the menu bar's items, in order (hidden items left out).
std::vector<std::string> MenuBarTexts(const TCustomForm* form);
// The texts of the tabs the strip shows, in order.
std::vector<std::string> TabTexts(const TPageControl* pages);
bool PopupShown(const TPopupMenu* menu);
std::string MenuItemText(const TMenuItem* item);
// The cursor shown over the control: its pixmap's size (0 x 0 for a standard shape).
TPoint CursorSize(const TControl* control);
bool CursorIsDefault(const TControl* control);
bool WindowModal(const TCustomForm* form);
// Some window, shown or not, still holds the application's modality.
bool AnyWindowModal();
// The title bar offers a close button (or a system menu that closes).
bool HasCloseButton(const TCustomForm* form);
// Another window holds the application's modality, so this one takes no input.
bool BlockedByModal(const TCustomForm* form);

// The control's rectangle in the client area of its window.
TRect WindowGeometry(const TControl* control);
// The size the control needs to show its whole caption at its present width,
// in the font it draws with (0 x 0 for a control that shows no caption). The
// height counts only for a label that wraps its lines.
TPoint CaptionExtent(const TControl* control);
// The control shows a picture (an icon that gives a non-empty pixmap).
bool IconShown(const TControl* control);
// The family the interface font resolves to on this machine.
std::string InterfaceFontFamily();

}  // namespace WidgetProbe
