#include <gmock/gmock.h>

#include "platform/vcl/Application.h"
#include "platform/vcl/DialogService.h"
#include "tests/support/UnexpectedDialogs.h"

namespace {

// Run as one program, a test still ends as its own process would: the forms
// it left to the application go with it, so that no window of it (and none
// of its handlers, bound to its locals) lives on into the next test.
class FormesLaissees : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { Application->DestroyComponents(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Application->Initialize();
  static UnexpectedDialogs unexpected;
  SetDialogResponder(&unexpected);
  testing::UnitTest::GetInstance()->listeners().Append(new FormesLaissees);
  const int resultat = RUN_ALL_TESTS();
  // As a program's end: no worker of the layer runs on into the exit.
  Application->EndBackgroundWork();
  return resultat;
}
