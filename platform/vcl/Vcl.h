#pragma once
// Everything of the layer the system's windows use, in one include.
#include "platform/vcl/Application.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/CheckListBox.h"
#include "platform/vcl/ColorDialog.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Cursors.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/EventRules.h"
#include "platform/vcl/FontDialog.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/FormResourceGuard.h"
#include "platform/vcl/GroupBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/MainMenu.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/OpenDialog.h"
#include "platform/vcl/OpenPictureDialog.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/PopupMenu.h"
#include "platform/vcl/PrintDialog.h"
#include "platform/vcl/PrinterSetupDialog.h"
#include "platform/vcl/ProgressBar.h"
#include "platform/vcl/RadioButton.h"
#include "platform/vcl/RadioGroup.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/SaveDialog.h"
#include "platform/vcl/SavePictureDialog.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/ShortCut.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/StringList.h"
#include "platform/vcl/Strings.h"
#include "platform/vcl/SysUtils.h"
#include "platform/vcl/TabSheet.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/UpDown.h"
#include "platform/vcl/DroppedFiles.h"
#if __has_include("platform/vcl/Image.h")
#include "platform/vcl/Image.h"
#endif
#if __has_include("platform/vcl/Picture.h")
#include "platform/vcl/Picture.h"
#endif
#if __has_include("platform/vcl/Bitmap.h")
#include "platform/vcl/Bitmap.h"
#endif
#if __has_include("platform/vcl/Canvas.h")
#include "platform/vcl/Canvas.h"
#endif
#if __has_include("platform/vcl/Clipboard.h")
#include "platform/vcl/Clipboard.h"
#endif
#if __has_include("platform/vcl/JpegImage.h")
#include "platform/vcl/JpegImage.h"
#endif
