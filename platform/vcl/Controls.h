#pragma once
// The control hierarchy: TComponent, TControl, TWinControl, TGraphicControl,
// TCustomControl, their enumerations and event signatures. How a platform/ class
// makes a control from its own QWidget subclass is told at the top of Control.h.
#include "platform/vcl/Component.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/CustomControl.h"
#include "platform/vcl/GraphicControl.h"
#include "platform/vcl/WinControl.h"
