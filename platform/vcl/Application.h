#pragma once
// The application object (VCL TApplication) over QApplication.
#include <string>

class TApplication {
 public:
  // Creates the Qt application once; safe to call again.
  void Initialize();
  // Runs the message loop until the main form closes.
  void Run();
  void ProcessMessages();
  std::string Title() const { return title_; }
  void SetTitle(const std::string& t);

 private:
  std::string title_;
};

extern TApplication* Application;
