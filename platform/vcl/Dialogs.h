#pragma once
// Message and input boxes of the original run-time library, through the dialog service.
#include <string>

#include "platform/vcl/DialogConstants.h"
#include "platform/vcl/Export.h"

// A box with the text and an OK button, titled with the application's title.
VCL_API void ShowMessage(const std::string& text);
// Returns the mr* value of the button pressed.
VCL_API int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
               int helpContext = 0);
// The text typed, or `defaultText` when cancelled.
VCL_API std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText);
// False when cancelled (value unchanged).
VCL_API bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
