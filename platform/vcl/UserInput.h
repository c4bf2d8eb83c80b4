#pragma once
// The user's actions, made of real Qt input events sent to the controls'
// widgets (or, where Qt has no event for it, the widget's own user path), for
// tests and desktop automation. Coordinates are client pixels; -1 means the middle.
#include <string>
#include <vector>

#include "platform/vcl/ControlTypes.h"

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

void Click(TControl* control, int x = -1, int y = -1);
void DoubleClick(TControl* control, int x = -1, int y = -1);
// Press, release and the context-menu request that follows, as the desktop sends them.
void RightClick(TControl* control, int x = -1, int y = -1);
void MouseDown(TControl* control, TMouseButton button, int x, int y, TShiftState shift = 0);
void MouseMove(TControl* control, int x, int y, TShiftState shift = 0);
void MouseUp(TControl* control, TMouseButton button, int x, int y, TShiftState shift = 0);
// A key press and release on the control (its focused part); `text` is what the key types.
void Key(TControl* control, WORD virtualKey, TShiftState shift = 0, const std::string& text = "");
// Types each character of `text` into the control.
void Type(TControl* control, const std::string& text);
void ChooseItem(TComboBox* combo, int index);
void ChooseRow(TListBox* list, int row);
void ToggleCheck(TCheckListBox* list, int row);
void ChooseTab(TPageControl* pages, int tabIndex);
void ChooseRadioItem(TRadioGroup* group, int index);
void ClickMenuItem(TMenuItem* item);
// Opens the item's sub-menu, as pointing at the item does.
void OpenSubMenu(TMenuItem* item);
void ClickArrow(TUpDown* upDown, TUDBtnType button);
void Scroll(TScrollBar* bar, TScrollCode code);
// The window's close box.
void CloseBox(TCustomForm* form);
// The user drags the window's border: its inside becomes width x height.
void ResizeWindow(TCustomForm* form, int width, int height);
// Local files dropped from the desktop onto the form (onto `over`, one of its
// controls, when given).
void DropFiles(TCustomForm* form, const std::vector<std::string>& paths, TControl* over = nullptr);
// Runs the event loop for about `ms` milliseconds (timers tick meanwhile).
void Wait(int ms);

}  // namespace UserInput
