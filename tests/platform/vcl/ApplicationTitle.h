#pragma once
// The application's title for one test: the tests after it see the program's
// name again.
#include <string>

#include "platform/vcl/Application.h"

class ApplicationTitle {
 public:
  explicit ApplicationTitle(const std::string& title) { Application->SetTitle(title); }
  ~ApplicationTitle() { Application->SetTitle(""); }
  ApplicationTitle(const ApplicationTitle&) = delete;
  ApplicationTitle& operator=(const ApplicationTitle&) = delete;
};
