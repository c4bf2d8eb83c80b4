// Files dropped on a form reach its Dispatch as WM_DROPFILES.
#include <gtest/gtest.h>

#include "platform/vcl/Vcl.h"
#include "tests/support/SimulateDrop.h"

namespace {

// Receives files dropped on a form and records what its Dispatch gets. SimulateDrop sends the
// files, and TDropForm catches WM_DROPFILES, reads the paths in two ways, then releases the handle
// unless told not to. The tests compare these records before and after the form accepts files, and
// call the drag functions directly for buffer sizes and released handles.
class TDropForm : public TForm {
 public:
  explicit TDropForm(TComponent* owner) : TForm(owner) {}
  void Dispatch(TMessage& m) override {
    if (m.Msg != WM_DROPFILES) return TForm::Dispatch(m);
    auto drop = reinterpret_cast<HDROP>(m.WParam);
    // This index asks for the number of files instead of a name.
    const unsigned n = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (unsigned i = 0; i < n; ++i) {
      // Room for 259 bytes and the ending zero; a longer path would arrive cut in received.
      char buf[260];
      DragQueryFile(drop, i, buf, sizeof buf);
      received.push_back(buf);
    }
    // Must come before DragFinish: a released handle has no files left to list.
    names = DroppedFileNames(drop);
    if (finish) DragFinish(drop);
    last = drop;
  }
  std::vector<std::string> received, names;
  // Kept after the handler so that a test can ask whether the handle is still alive.
  HDROP last = nullptr;
  bool finish = true;
};

}  // namespace

TEST(VclDrop, ADropReachesDispatchWithItsFiles) {
  auto* f = NewForm<TDropForm>(Application);
  f->Show();
  SimulateDrop(f, {"/tmp/a.jpg", "/tmp/é b.avi"});
  EXPECT_TRUE(f->received.empty());  // not a drop target yet
  f->DragAcceptFiles(true);
  SimulateDrop(f, {"/tmp/a.jpg", "/tmp/é b.avi"});
  EXPECT_EQ(f->received, (std::vector<std::string>{"/tmp/a.jpg", "/tmp/é b.avi"}));
  EXPECT_EQ(f->names, f->received);
  EXPECT_FALSE(IsDroppedFiles(f->last));
  // A handler that forgets DragFinish leaks nothing.
  f->finish = false;
  SimulateDrop(f, {"/tmp/c.txt"});
  EXPECT_FALSE(IsDroppedFiles(f->last));
  f->DragAcceptFiles(false);
  SimulateDrop(f, {"/tmp/d.txt"});
  // Two files from the first accepted drop, one from the second, none once the form stopped
  // accepting.
  EXPECT_EQ(f->received.size(), 3u);
}

TEST(VclDrop, FilesDroppedOnAFieldGoToTheForm) {
  auto* f = NewForm<TDropForm>(Application);
  auto* edit = new TEdit(f);
  edit->SetParent(f);
  auto* memo = new TMemo(f);
  memo->SetParent(f);
  memo->SetBounds(0, 40, 100, 60);
  f->Show();
  f->DragAcceptFiles(true);
  SimulateDrop(f, {"/tmp/a.jpg"}, edit);
  SimulateDrop(f, {"/tmp/b.jpg"}, memo);
  EXPECT_EQ(f->received, (std::vector<std::string>{"/tmp/a.jpg", "/tmp/b.jpg"}));
  // The field must not also take the path as dropped text.
  EXPECT_EQ(edit->Text(), "");
  EXPECT_EQ(memo->Text(), "");
}

TEST(VclDrop, DragQueryFileCutsToTheBufferAtACharacterBoundary) {
  HDROP d = MakeDroppedFiles({"/tmp/été.jpg"});
  EXPECT_EQ(DragQueryFile(d, 0xFFFFFFFF, nullptr, 0), 1u);
  // Without a buffer the call gives the length in bytes, not characters: 14 here, as each "é"
  // takes two.
  EXPECT_EQ(DragQueryFile(d, 0, nullptr, 0), std::string("/tmp/été.jpg").size());
  char small[8];
  // "/tmp/é" is 7 bytes; the next character would not fit whole.
  EXPECT_EQ(DragQueryFile(d, 0, small, sizeof small), 7u);
  EXPECT_STREQ(small, "/tmp/é");
  char tiny[7];
  // Seven bytes leave six for text. "/tmp/" takes five, and "é" needs two, so it is left out
  // whole.
  EXPECT_EQ(DragQueryFile(d, 0, tiny, sizeof tiny), 5u);
  EXPECT_STREQ(tiny, "/tmp/");
  // An index past the last file gives 0.
  EXPECT_EQ(DragQueryFile(d, 5, tiny, sizeof tiny), 0u);
  DragFinish(d);
  EXPECT_EQ(DragQueryFile(d, 0xFFFFFFFF, nullptr, 0), 0u);  // a released handle knows nothing
  DragFinish(d);
}

TEST(VclDrop, TheFreeFunctionFormRegistersTheWindow) {
  auto* f = NewForm<TDropForm>(Application);
  DragAcceptFiles(f->Handle(), true);
  // Registering by window handle sets the same state as the form's own method.
  EXPECT_TRUE(f->AcceptsFiles());
  SimulateDrop(f, {"/tmp/x"});
  EXPECT_EQ(f->received.size(), 1u);
}
