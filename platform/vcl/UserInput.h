#pragma once
// The user's actions, made of real Qt input events sent to the controls'
// widgets (or, where Qt has no event for it, the widget's own user path), for
// tests and desktop automation. Coordinates are client pixels; -1 means the middle.
#include <string>
#include <vector>

#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/Export.h"

class TControl;
class TComboBox;
class TListBox;
class TCheckListBox;
class TPageControl;
class TMenuItem;
class TUpDown;
class TScrollBar;
class TCustomForm;
class TPopupMenu;
class TRadioGroup;

namespace UserInput {

VCL_API void Click(TControl* control, int x = -1, int y = -1);
VCL_API void DoubleClick(TControl* control, int x = -1, int y = -1);
// Press, release and the context-menu request that follows, as the desktop sends them.
VCL_API void RightClick(TControl* control, int x = -1, int y = -1);
VCL_API void MouseDown(TControl* control, TMouseButton button, int x, int y, TShiftState shift = 0);
VCL_API void MouseMove(TControl* control, int x, int y, TShiftState shift = 0);
VCL_API void MouseUp(TControl* control, TMouseButton button, int x, int y, TShiftState shift = 0);
// A key press and release on the control (its focused part); `text` is what the key types.
VCL_API void Key(TControl* control, WORD virtualKey, TShiftState shift = 0, const std::string& text = "");
// The same key queued, as one pressed while the program is busy: delivered when
// events are next processed.
VCL_API void PostKey(TControl* control, WORD virtualKey);
// Types each character of `text` into the control.
VCL_API void Type(TControl* control, const std::string& text);
VCL_API void ChooseItem(TComboBox* combo, int index);
VCL_API void ChooseRow(TListBox* list, int row);
VCL_API void ToggleCheck(TCheckListBox* list, int row);
VCL_API void ChooseTab(TPageControl* pages, int tabIndex);
VCL_API void ChooseRadioItem(TRadioGroup* group, int index);
VCL_API void ClickMenuItem(TMenuItem* item);
// Opens the item's sub-menu, as pointing at the item does.
VCL_API void OpenSubMenu(TMenuItem* item);
VCL_API void ClickArrow(TUpDown* upDown, TUDBtnType button);
VCL_API void Scroll(TScrollBar* bar, TScrollCode code);
// The window's close box.
VCL_API void CloseBox(TCustomForm* form);
// The user drags the window's border: its inside becomes width x height.
VCL_API void ResizeWindow(TCustomForm* form, int width, int height);
// Local files dropped from the desktop onto the form (onto `over`, one of its
// controls, when given); a path is bytes, whatever their encoding.
VCL_API void DropFiles(TCustomForm* form, const std::vector<std::string>& paths, TControl* over = nullptr);
// The same with the addresses as the desktop writes them ("file:///tmp/caf%E9.jpg").
VCL_API void DropAddresses(TCustomForm* form, const std::vector<std::string>& addresses, TControl* over = nullptr);
// What a screen reader's "activate" sends: the control's first accessible
// action (a check box's or radio button's toggle, a button's press).
VCL_API void AccessibleActivate(TControl* control);
// Runs the event loop for about `ms` milliseconds (timers tick meanwhile).
VCL_API void Wait(int ms);

}  // namespace UserInput
