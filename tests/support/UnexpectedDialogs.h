#pragma once
// The responder every test starts with: no real dialog ever opens in a test
// (it would wait for a user); any dialog that no script expects fails the test.
#include "platform/vcl/DialogService.h"

class UnexpectedDialogs : public DialogResponder {
 public:
  DialogAnswer Respond(const DialogRequest& request) override;
};
