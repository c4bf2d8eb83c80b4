#include <gmock/gmock.h>

#include "platform/vcl/Application.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Application->Initialize();
  return RUN_ALL_TESTS();
}
