// The buttons of a window's title bar.
#include <gtest/gtest.h>

#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"

TEST(VclBorderIcons, WithoutTheSystemMenuTheTitleBarHasNoCloseButton) {
  const TFormBorderStyle styles[] = {bsSizeable, bsSingle, bsDialog};
  for (TFormBorderStyle style : styles) {
    auto* f = NewForm<TForm>(Application);
    f->SetBorderStyle(style);
    f->Show();
    EXPECT_TRUE(WidgetProbe::HasCloseButton(f)) << style;
    f->SetBorderIcons(0);
    EXPECT_FALSE(WidgetProbe::HasCloseButton(f)) << style;
    EXPECT_TRUE(f->Visible()) << style;  // changing the title bar keeps the window shown
    // The style set afterwards keeps the icons.
    f->SetBorderStyle(style);
    EXPECT_FALSE(WidgetProbe::HasCloseButton(f)) << style;
    f->SetBorderIcons(biSystemMenu);
    EXPECT_TRUE(WidgetProbe::HasCloseButton(f)) << style;
    delete f;
  }
}

// Where the window manager still closes such a window, the form's close events run as usual.
TEST(VclBorderIcons, AWindowWithoutCloseButtonStillClosesThroughItsEvents) {
  auto* f = NewForm<TForm>(Application);
  f->SetBorderIcons(0);
  f->Show();
  int closes = 0;
  f->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  UserInput::CloseBox(f);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(f->Visible());
  delete f;
}
