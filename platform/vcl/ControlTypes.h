/*
 * Gives the controls and the code that uses them one shared vocabulary of plain enums, integer
 * constants and std::function event types. The enums are unscoped, so their names share one
 * namespace and the prefixes keep them apart; their values follow from their order, so a new name
 * in the middle shifts those after it. Events pass by reference what a handler may answer, such as
 * Key, Action, CanClose or ScrollPos, and the caller reads it back after the call.
 */
#pragma once
// Enumerations, constants and event signatures shared by the controls.
#include <functional>

#include "platform/vcl/Types.h"

// A declaration is enough here, as the draw event only passes a pointer to the control.
class TWinControl;

// alNone leaves the control where its bounds put it; TControl asks the parent to realign on a
// change of parent only for the other values.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// The center comes last, so taCenter is 2 and taRightJustify 1; code that turns numbers into this
// type must keep to that order.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
// The buttons of a window's title bar, a set of bits.
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;
// The values also work as bits: ssHorizontal is 1, ssVertical 2 and ssBoth 3.
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
// Starts at 0, unlike the scroll styles, where ssHorizontal is 1, so the two types cannot be cast
// to each other.
enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollCode {
  scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll
};
// The first two values match false and true, but cbGrayed is 2 and would also turn into true as a
// bool.
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
// The owner-drawn styles have other numbers than those of the combo box: lbOwnerDrawFixed is 1,
// csOwnerDrawFixed is 3.
enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
enum TUDBtnType { btNext, btPrev };
enum TUDOrientation { udHorizontal, udVertical };
enum TUDAlignButton { udLeft, udRight };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
  poDesktopCenter, poMainFormCenter, poOwnerFormCenter
};
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };

// Modal results, with the values of the original platform.
using TModalResult = int;
// mrNone is 0, so a result can be tested as a condition. The type is a plain int, so other numbers
// fit as well.
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4,
                       mrIgnore = 5, mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9,
                       mrYesToAll = 10;

// Cursor numbers: the standard cursors are negative, as on the original platform;
// positive numbers are the application's own (Screen->SetCursorAt).
using TCursor = int;
// crDefault means no cursor of its own: TControl then unsets the widget's cursor. crSizeAll and
// crSize are the same number, so they cannot both be cases of one switch.
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4,
                  crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9,
                  crUpArrow = -10, crHourGlass = -11, crDrag = -12, crNoDrop = -13,
                  crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17,
                  crNo = -18, crAppStart = -19, crHelp = -20, crHandPoint = -21,
                  crSizeAll = -22, crSize = -22;

// State of an owner-drawn item.
using TOwnerDrawState = unsigned;
// Each state is one bit, so they combine with | and are tested with &: a selected item with the
// focus has 1 + 16 = 17.
constexpr TOwnerDrawState odSelected = 1, odGrayed = 2, odDisabled = 4, odChecked = 8,
                          odFocused = 16, odDefault = 32;

// Virtual-key codes the system's code compares with.
constexpr WORD VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17,
               VK_MENU = 18, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
               VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39,
               VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46, VK_F1 = 112, VK_F2 = 113,
               VK_F3 = 114, VK_F4 = 115, VK_F5 = 116, VK_F6 = 117, VK_F7 = 118, VK_F8 = 119,
               VK_F9 = 120, VK_F10 = 121, VK_F11 = 122, VK_F12 = 123;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift,
                                       int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;
using TDrawItemEvent =
    std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TScrollEvent =
    std::function<void(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos)>;
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;
