#pragma once
// Window messages delivered to a form's Dispatch.
#include "platform/vcl/Export.h"
#include "platform/vcl/Types.h"

constexpr unsigned WM_DROPFILES = 0x0233;  // 563: files dropped on a form

struct VCL_API TMessage {
  unsigned Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};
