#pragma once
// The application object (VCL TApplication) over QApplication: the forms it
// owns, the main form, the message loop, message boxes and the display of
// exceptions that escape handlers.
#include <exception>
#include <functional>
#include <string>

#include "platform/vcl/Component.h"
#include "platform/vcl/DialogConstants.h"
#include "platform/vcl/Export.h"

class TCustomForm;

class VCL_API TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Reads the system's font configuration on a worker, before the Qt
  // application exists: most of the fonts' loading needs no Qt.
  void ReadFontConfigurationAhead();
  // Opens the desktop's session bus on a worker, before the Qt application
  // exists: the first window shown needs it (the accessibility bridge) and
  // would otherwise wait there for the bus, or for its failed launch.
  void ConnectSessionBusAhead();
  // Creates the Qt application once; safe to call again.
  void Initialize();
  // Loads the font database on a worker while the caller goes on (a start that
  // shows a window first waits for the display meanwhile). The loop, and the
  // end of the application, wait for the worker.
  void LoadFontsAhead();
  // Makes on the calling thread what the first window's controls draw with (Qt
  // keeps fonts per thread): the interface font, the canvases' default one, the
  // icon theme's index and the menu bar's overflow arrow. A start calls it while
  // the window system maps its first window.
  void PrepareFirstWindowAhead();
  // True once the Qt application exists (made here or by the host of a plug-in).
  bool Initialized() const;
  // Registers a form made with the application as owner: the first one becomes
  // the main form; its OnCreate runs now (after its constructor).
  void CreateForm(TCustomForm* form);
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T(this);
    CreateForm(static_cast<TCustomForm*>(reference));
  }
  TCustomForm* MainForm() const { return mainForm_; }
  void SetMainForm(TCustomForm* form);

  // Runs the message loop until the main form closes or Terminate is called,
  // then ends the layer's background work.
  void Run();
  // Stops the layer's workers and waits for them (the thumbnails under way, the
  // session bus worker): Qt's own statics go at the exit, and a worker still
  // using them would crash it. A program that never runs the loop calls this
  // before it returns.
  void EndBackgroundWork();
  void ProcessMessages();
  // Waits for the next event and handles it.
  void HandleMessage();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // A test that ended the application gives it back to the tests after it:
  // not terminated, and Qt's loops run again.
  void ResumeForTests();

  // The title of the message boxes and of the exception box; the program's
  // name until set.
  std::string Title() const;
  void SetTitle(const std::string& t);
  std::string ExeName() const;

  // A message box; returns IDOK, IDCANCEL, IDYES, IDNO ...
  int MessageBox(const std::string& text, const std::string& caption, int flags = MB_OK);
  // The exception box: the message (with a final '.') and an OK button.
  void ShowException(const std::exception& e);
  // For a catch block: runs OnException or shows the exception; EAbort stays silent.
  void HandleException();

  std::function<void(TObject* Sender, const std::exception& E)> OnException;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  std::string title_;
  TCustomForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool running_ = false;
};

extern VCL_API TApplication* Application;
// The program module, as passed to LoadCursor.
extern VCL_API HINSTANCE HInstance;
