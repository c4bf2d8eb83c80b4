/*
 * Integer codes that select what a message box shows and name the button that ended it. The MB_*
 * values are combined with |, each group in its own hex digit: MB_YESNO | MB_ICONQUESTION |
 * MB_DEFBUTTON2 is 0x4 | 0x20 | 0x100 = 0x124.
 */
#pragma once
// Flags and results of message boxes and message dialogs, with the values of
// the original platform.

// Application->MessageBox flags.
constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
              MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5, MB_ICONSTOP = 0x10, MB_ICONERROR = 0x10,
              MB_ICONHAND = 0x10, MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30,
              MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40, MB_ICONASTERISK = 0x40,
              MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
              MB_APPLMODAL = 0x0, MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000,
              MB_TOPMOST = 0x40000;
// Its results.
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6,
              IDNO = 7;

// MessageDlg.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
using TMsgDlgButtons = unsigned;
// One bit per button, so a set is built with | and tested with &.
constexpr TMsgDlgButtons mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16,
                         mbRetry = 32, mbIgnore = 64, mbAll = 128, mbNoToAll = 256,
                         mbYesToAll = 512, mbHelp = 1024;
// Ready-made sets: mbYesNoCancel is 1 | 2 | 8 = 11.
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel, mbOKCancel = mbOK | mbCancel,
                         mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;
