#include "platform/vcl/Application.h"

#include <QApplication>

namespace {
int g_argc = 1;
char g_arg0[] = "ostrel";
char* g_argv[] = {g_arg0, nullptr};
TApplication g_application;
}  // namespace

TApplication* Application = &g_application;

void TApplication::Initialize() {
  if (!QApplication::instance()) new QApplication(g_argc, g_argv);
}

void TApplication::Run() { QApplication::exec(); }

void TApplication::ProcessMessages() { QApplication::processEvents(); }

void TApplication::SetTitle(const std::string& t) {
  title_ = t;
  QApplication::setApplicationDisplayName(QString::fromStdString(t));
}
