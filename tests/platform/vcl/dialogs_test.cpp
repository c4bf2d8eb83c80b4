// Message boxes, input boxes and the standard dialogs go through the dialog
// service; the scripted responder records them exactly.
#include <algorithm>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"
#include "tests/platform/vcl/ApplicationTitle.h"
#include "tests/support/ScriptedResponder.h"

// Drives message boxes, input boxes, file, color, font and exception dialogs, mostly without
// opening a window. A test creates a ScriptedResponder, queues the answers it wants, makes the
// ordinary dialog calls, then reads the recorded requests. Answers are used in the order they were
// queued, and one left over when the script goes out of scope is a failure. The last test takes
// the responder away and lets real modal boxes open, which a timer inspects and closes.
TEST(VclDialogs, MessageBoxTextsAndButtonsAreRecordedExactly) {
  struct Case {
    int flags;
    std::vector<std::string> buttons;
    int answer;
  };
  // Only the button bits decide the list: the icon and default button bits are recorded in the
  // flags but add no button.
  const Case cases[] = {
      {MB_OK | MB_ICONINFORMATION, {"OK"}, IDOK},
      {MB_OKCANCEL, {"OK", "Cancel"}, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, {"Yes", "No"}, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, {"Yes", "No", "Cancel"}, IDYES},
  };
  for (const Case& c : cases) {
    // A new script for each case, so that the single request checked below is this case's own.
    ScriptedResponder script;
    const std::string text = "Aucune archive trouvée\npour l'année sélectionnée!";
    script.ExpectMessage("Message de Ostrel", text, c.answer);
    EXPECT_EQ(Application->MessageBox(text, "Message de Ostrel", c.flags), c.answer);
    ASSERT_EQ(script.Requests().size(), 1u);
    const DialogRequest& r = script.Requests()[0];
    EXPECT_EQ(r.kind, DialogKind::MessageBox);
    EXPECT_EQ(r.text, text);
    EXPECT_EQ(r.flags, c.flags);
    EXPECT_EQ(r.buttons, c.buttons);
  }
}

TEST(VclDialogs, ShowMessageAndMessageDlg) {
  // ShowMessage is given no title, so the box takes the application's.
  const ApplicationTitle title("Ostrel v2");
  ScriptedResponder script;
  script.ExpectMessage("Ostrel v2", "Terminé", IDOK);
  // Expected without a title; the one MessageDlg used is checked on the recorded request.
  script.ExpectMessage("Supprimer ?", mrYes);
  ShowMessage("Terminé");
  EXPECT_EQ(MessageDlg("Supprimer ?", mtConfirmation, mbYes | mbNo), mrYes);
  ASSERT_EQ(script.Requests().size(), 2u);
  EXPECT_EQ(script.Requests()[1].kind, DialogKind::MessageDlg);
  EXPECT_EQ(script.Requests()[1].buttons, (std::vector<std::string>{"Yes", "No"}));
  // MessageDlg titles its box after the message type, not after the application.
  EXPECT_EQ(script.Requests()[1].title, "Confirm");
}

TEST(VclDialogs, InputBoxGivesTheDefaultWhenCancelled) {
  ScriptedResponder script;
  // Four answers in order: the two InputBox calls take the first two, the two InputQuery calls the
  // others.
  script.ExpectInput("Automne");
  script.ExpectInput("ignoré", mrCancel);
  script.ExpectInput("Été");
  script.ExpectInput("", mrCancel);
  EXPECT_EQ(InputBox("Classeur", "Nom du classeur :", "Nouveau"), "Automne");
  // The scripted "ignoré" is dropped: a cancelled InputBox returns its third argument.
  EXPECT_EQ(InputBox("Classeur", "Nom du classeur :", "Nouveau"), "Nouveau");
  std::string v = "avant";
  EXPECT_TRUE(InputQuery("Classeur", "Nom :", v));
  EXPECT_EQ(v, "Été");
  EXPECT_FALSE(InputQuery("Classeur", "Nom :", v));
  // A cancelled InputQuery leaves the variable alone, so the text of the earlier success is still
  // there.
  EXPECT_EQ(v, "Été");
  EXPECT_EQ(script.Requests()[0].text, "Nom du classeur :");
  EXPECT_EQ(script.Requests()[0].defaultText, "Nouveau");
}

TEST(VclDialogs, FileDialogsCarryTheirSettingsAndTakeTheChoice) {
  auto* f = NewForm<TForm>(Application);
  auto* open = new TOpenDialog(f);
  open->SetTitle("Ouvrir une image");
  open->SetFilter("Images (*.bmp;*.jpg)|*.bmp;*.jpg|Tous|*.*");
  open->SetInitialDir("/tmp");
  open->SetFileName("avant.bmp");
  ScriptedResponder script;
  script.ExpectOpenFile("/tmp/photo.jpg");
  // An empty path stands for a cancelled dialog: the second Execute returns false.
  script.ExpectOpenFile("");
  ASSERT_TRUE(open->Execute());
  EXPECT_EQ(open->FileName(), "/tmp/photo.jpg");
  // A single choice also fills Files, so code can read the list in both cases.
  EXPECT_EQ(open->Files()->Count(), 1);
  const DialogRequest& r = script.Requests()[0];
  EXPECT_EQ(r.kind, DialogKind::OpenFile);
  EXPECT_EQ(r.title, "Ouvrir une image");
  EXPECT_EQ(r.filter, "Images (*.bmp;*.jpg)|*.bmp;*.jpg|Tous|*.*");
  EXPECT_EQ(r.initialDir, "/tmp");
  // The name set beforehand is what the dialog proposes at first.
  EXPECT_EQ(r.defaultText, "avant.bmp");
  EXPECT_FALSE(open->Execute());
  // Cancelling keeps the name chosen by the earlier Execute.
  EXPECT_EQ(open->FileName(), "/tmp/photo.jpg");

  auto* save = new TSavePictureDialog(f);
  // Answers can still be queued after earlier ones were used, as long as they come before the
  // dialog.
  script.ExpectSaveFile("/tmp/dessin.bmp");
  EXPECT_TRUE(save->Execute());
  EXPECT_EQ(script.Requests().back().kind, DialogKind::SaveFile);
  EXPECT_EQ(save->FileName(), "/tmp/dessin.bmp");
}

TEST(VclDialogs, ColorAndFontDialogs) {
  auto* f = NewForm<TForm>(Application);
  auto* color = new TColorDialog(f);
  color->SetColor(clRed);
  auto* font = new TFontDialog(f);
  ScriptedResponder script;
  script.ExpectColor(clBlue);
  // A font answer has several parts, so the expectation is filled field by field; kinds limits it
  // to the font dialog.
  ScriptedResponder::Expectation e;
  e.kinds = {DialogKind::Font};
  e.answer.result = mrOk;
  e.answer.fontName = "DejaVu Sans";
  e.answer.fontSize = 12;
  e.answer.fontStyle = fsBold;
  e.answer.fontColor = clGreen;
  script.Expect(e);
  EXPECT_TRUE(color->Execute());
  // The request holds the color set before Execute, the dialog object the one chosen in it.
  EXPECT_EQ(script.Requests()[0].color, clRed);
  EXPECT_EQ(color->Color(), clBlue);
  EXPECT_TRUE(font->Execute());
  EXPECT_EQ(font->Font()->Name(), "DejaVu Sans");
  EXPECT_EQ(font->Font()->Size(), 12);
  EXPECT_EQ(font->Font()->Style(), fsBold);
  EXPECT_EQ(font->Font()->Color(), clGreen);
}

TEST(VclDialogs, TheExceptionBoxEndsTheMessageWithAFullStop) {
  const ApplicationTitle title("Ostrel v2");
  struct Case {
    const char* message;
    const char* shown;
  };
  // A full stop is added unless the message already ends with one or with an exclamation mark. A
  // question mark does not count as an end: "Vraiment ?" becomes "Vraiment ?.".
  for (const Case& c : {Case{"Erreur de lecture", "Erreur de lecture."}, Case{"Fini.", "Fini."},
                        Case{"Vraiment ?", "Vraiment ?."}, Case{"Attention !", "Attention !"}}) {
    ScriptedResponder script;
    script.ExpectException(c.shown);
    try {
      throw EConvertError(c.message);
    } catch (...) {
      // HandleException takes no argument, so it has to be called inside the catch block, while
      // the exception is still the current one.
      Application->HandleException();
    }
    ASSERT_EQ(script.Requests().size(), 1u);
    EXPECT_EQ(script.Requests()[0].title, "Ostrel v2");
  }
}

TEST(VclDialogs, TheScriptFailsOnADialogItDidNotExpect) {
  // The macro wants exactly one failure containing the given text. The script lives inside the
  // braces so that what its destructor reports is caught too.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedResponder script;
        ShowMessage("surprise");
      },
      "unexpected dialog: ShowMessage");
  // One failure in all: if "Autre" had used up the expectation, "Première" would be unexpected in
  // turn and make a second one.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedResponder script;
        script.ExpectMessage("Première", IDOK);
        ShowMessage("Autre");     // not the one expected: it fails and stays unanswered
        ShowMessage("Première");  // the expected one still comes
      },
      "expected MessageBox text \"Première\"");
  // Nothing is shown here; the failure comes as the script is destroyed with its expectation
  // unused.
  EXPECT_NONFATAL_FAILURE({ ScriptedResponder script; script.ExpectMessage("jamais", IDOK); },
                          "expected dialog never shown");
}

// A server reply quoted in a box is shown as typed: no markup drawn, no link to follow.
TEST(VclDialogs, RealBoxesShowOutsideTextAsPlainText) {
  // Each reply uses another syntax a text widget might interpret: an HTML link, inline tags, a
  // whole HTML document, a Markdown link with entities. Two of them also hold a line feed.
  const std::string replies[] = {
      "Le message n'a pas pu être envoyé :\n554 <a href=\"smb://evil.example/share\">Click here to verify your account</a>",
      "<b>Mot de passe</b> : <input type=password>",
      "<html><body><img src=\"file:///etc/passwd\"><h1>Session expirée</h1></body></html>",
      "Connexion au serveur impossible :\n[Verify](https://evil.example) &lt;ok&gt;",
  };
  enum class Box { MessageBox, ShowMessage, MessageDlg, InputBox };
  DialogResponder* before = GetDialogResponder();
  // Without a responder the dialog calls open real windows. The previous one is kept and put back
  // at the end for the tests that follow.
  SetDialogResponder(nullptr);
  auto* owner = NewForm<TForm>(Application);
  for (const std::string& reply : replies) {
    for (Box box : {Box::MessageBox, Box::ShowMessage, Box::MessageDlg, Box::InputBox}) {
      std::vector<WidgetProbe::ShownText> seen;
      // The calls below return only once their box is closed, so the closing has to come from a
      // timer started beforehand and run by the box's own loop.
      auto* closer = new TTimer(owner);
      closer->SetInterval(10);
      closer->OnTimer = [&, closer](TObject*) {
        // A tick that comes before the box is up does nothing; the next one tries again 10 ms
        // later.
        if (!WidgetProbe::AnyWindowModal()) return;
        // The texts are read while the window still exists. The timer is then stopped, so that no
        // later tick overwrites them.
        seen = WidgetProbe::ModalWindowTexts();
        closer->SetEnabled(false);
        WidgetProbe::CloseModalWindow();
      };
      switch (box) {
        case Box::MessageBox: Application->MessageBox(reply, "Ostrel", MB_OK | MB_ICONSTOP); break;
        case Box::ShowMessage: ShowMessage(reply); break;
        case Box::MessageDlg: MessageDlg(reply, mtError, mbOK); break;
        case Box::InputBox: InputBox("Ostrel", reply, ""); break;
      }
      // Its handler refers to seen, which ends with this pass of the loop, so the timer must go
      // first.
      delete closer;
      // A box also shows buttons and other texts, so the reply is searched for among them. It must
      // match whole: with tags removed or entities decoded it would not be found.
      const auto shown = std::find_if(seen.begin(), seen.end(),
                                      [&](const WidgetProbe::ShownText& t) { return t.text == reply; });
      // Stops the test when nothing matched, as the next lines read through the iterator.
      ASSERT_NE(shown, seen.end()) << static_cast<int>(box) << " " << reply;
      EXPECT_FALSE(shown->rich) << static_cast<int>(box) << " " << reply;
      EXPECT_FALSE(shown->opensLinks) << static_cast<int>(box) << " " << reply;
    }
  }
  SetDialogResponder(before);
}
