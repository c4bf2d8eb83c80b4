/*
 * Passes the owner to TCustomForm and calls BeginDestruction on destruction.
 */
#include "platform/vcl/Form.h"

TForm::TForm(TComponent* Owner) : TCustomForm(Owner) {}

TForm::~TForm() { BeginDestruction(); }
