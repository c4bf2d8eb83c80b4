/*
 * Turns a dialog that a test did not script into a recorded failure, then answers it as cancelled
 * so the test runs on.
 */
#include "tests/support/UnexpectedDialogs.h"

#include <gtest/gtest.h>

#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/DialogConstants.h"

DialogAnswer UnexpectedDialogs::Respond(const DialogRequest& r) {
  ADD_FAILURE() << "dialog shown without a script: " << DialogKindName(r.kind) << " title \""
                << r.title << "\" text \"" << r.text << "\"";
  DialogAnswer a;
  a.result = r.kind == DialogKind::MessageBox ? IDCANCEL : mrCancel;
  return a;
}
