#pragma once
// Drops local files on a form as the desktop does (through Qt's drop event).
#include <string>
#include <vector>

#include "platform/vcl/UserInput.h"

class TCustomForm;

inline void SimulateDrop(TCustomForm* form, const std::vector<std::string>& paths,
                         TControl* over = nullptr) {
  UserInput::DropFiles(form, paths, over);
}
