#include <gmock/gmock.h>

#include "platform/vcl/Application.h"
#include "platform/vcl/DialogService.h"
#include "tests/support/UnexpectedDialogs.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Application->Initialize();
  static UnexpectedDialogs unexpected;
  SetDialogResponder(&unexpected);
  return RUN_ALL_TESTS();
}
