/*
 * Forwards the owner to TControl and adds no state.
 */
#include "platform/vcl/GraphicControl.h"

TGraphicControl::TGraphicControl(TComponent* Owner) : TControl(Owner) {}

TGraphicControl::~TGraphicControl() = default;
