#pragma once
// Internal to platform/: the real Qt dialogs behind the dialog service.
#include "platform/vcl/DialogService.h"

DialogAnswer ShowRealDialog(const DialogRequest& request);
