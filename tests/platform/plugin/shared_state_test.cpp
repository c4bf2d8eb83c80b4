// The platform is one set of shared libraries per process: a plug-in loaded
// at run time sees the program's application object, its event-dispatch depth,
// its dialog responder, clock and launcher, not copies of its own.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "platform/vcl/Application.h"
#include "platform/vcl/DialogConstants.h"
#include "platform/vcl/EventDispatch.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Launch.h"
#include "tests/support/ScriptedResponder.h"

namespace {

class SharedState : public testing::Test {
 protected:
  void SetUp() override {
    module = ::dlopen(OSTREL_SHARED_STATE_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << ::dlerror();
  }
  void TearDown() override {
    win32::SetClockForTests(nullptr);
    win32::SetLauncherForTests(nullptr);
    if (module) ::dlclose(module);
  }
  template <class F>
  F* entry(const char* name) {
    auto* f = reinterpret_cast<F*>(::dlsym(module, name));
    EXPECT_NE(f, nullptr) << name;
    return f;
  }
  void* module = nullptr;
};

TEST_F(SharedState, APlugInSeesTheProgramsApplicationAndDispatchDepth) {
  EXPECT_EQ(entry<void*()>("plugin_application")(), static_cast<void*>(Application));
  auto* depth = entry<int()>("plugin_dispatch_depth");
  EXPECT_EQ(depth(), 0);
  {
    TEventDispatchScope outer;
    TEventDispatchScope inner;
    EXPECT_EQ(depth(), 2);
  }
  EXPECT_EQ(depth(), 0);
}

TEST_F(SharedState, APlugInsMessageBoxGoesToTheProgramsResponder) {
  // With an application of its own the box would wait for a user.
  ASSERT_EQ(entry<void*()>("plugin_application")(), static_cast<void*>(Application));
  ScriptedResponder script;
  script.ExpectMessage("Module", "Remplacer le tissu ?", IDYES);
  script.ExpectMessage("Module", "Garder la doublure ?", IDNO);
  auto* box = entry<int(const char*)>("plugin_message_box");
  EXPECT_EQ(box("Remplacer le tissu ?"), IDYES);
  EXPECT_EQ(box("Garder la doublure ?"), IDNO);
  EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(SharedState, APlugInReadsTheProgramsClockAndStartsThroughItsLauncher) {
  win32::SetClockForTests([] { return win32::LocalTime{2031, 3, 14, 9, 26, 53, 0}; });
  EXPECT_EQ(entry<int()>("plugin_year")(), 2031);

  // A harmless program, should the plug-in start it for real.
  win32::RecordingLauncher launcher;
  win32::SetLauncherForTests(&launcher);
  EXPECT_GT(entry<int()>("plugin_start_true")(), 31);
  ASSERT_EQ(launcher.calls.size(), 1u);
  ASSERT_FALSE(launcher.calls[0].argv.empty());
  EXPECT_EQ(launcher.calls[0].argv[0], win32::ResolveProgram("true"));
}

}  // namespace
