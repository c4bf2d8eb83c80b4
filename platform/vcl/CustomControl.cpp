/*
 * Adds no state or behaviour of its own to TWinControl.
 */
#include "platform/vcl/CustomControl.h"

TCustomControl::TCustomControl(TComponent* Owner) : TWinControl(Owner) {}

TCustomControl::~TCustomControl() = default;
