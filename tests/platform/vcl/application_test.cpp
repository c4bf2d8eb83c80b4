#include <gtest/gtest.h>

#include "platform/vcl/Application.h"

TEST(Application, KeepsItsTitle) {
  Application->SetTitle("Ostrel v2");
  EXPECT_EQ(Application->Title(), "Ostrel v2");
}
