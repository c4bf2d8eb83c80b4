#include "platform/vcl/Application.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <QApplication>
#include <QDBusConnection>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QFont>
#include <QFontMetrics>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <unistd.h>

#include "platform/vcl/Canvas.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/Exception.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/SysUtils.h"
#include "platform/vcl/EventDispatch.h"
#include "platform/vcl/internal/EventRouter.h"
#include "platform/vcl/ThumbnailService.h"
#include "platform/win32/Launch.h"

namespace {
int g_argc = 1;
char g_arg0[] = "ostrel";
char* g_argv[] = {g_arg0, nullptr};
// Before the application: gone after it, once its end has waited for the worker.
std::thread g_fontConfiguration;  // joined by the fonts' worker when there is one
std::thread g_fontsAhead;
std::thread g_sessionBus;  // Qt's own bus connection, opened before the application
TApplication g_application;
char g_module;

void WaitForFontsAhead() {
  if (g_fontsAhead.joinable()) g_fontsAhead.join();
  if (g_fontConfiguration.joinable()) g_fontConfiguration.join();
}

// Before the exit: Qt's own statics (the bus's lock among them) go before this
// file's, and must not go while the worker still holds them.
void WaitForSessionBus() {
  if (g_sessionBus.joinable()) g_sessionBus.join();
}
}  // namespace

TApplication* Application = &g_application;
HINSTANCE HInstance = &g_module;

void HandleEventException() { Application->HandleException(); }

TApplication::TApplication() : TComponent(nullptr) {}

// At the exit of the process Qt's per-thread data (fonts) is already gone: the
// forms still owned are left to the system, not destroyed.
TApplication::~TApplication() {
  WaitForFontsAhead();
  WaitForSessionBus();
  BeginDestruction();
  AbandonComponents();
}

void TApplication::Initialize() {
  if (QApplication::instance()) return;
  auto* app = new QApplication(g_argc, g_argv);
  app->setQuitOnLastWindowClosed(false);
  // The designed forms count on the original's 8-point interface font. One
  // family everywhere (installed with the build's packages), whatever the
  // desktop's own, so the layout measured by the tests is the one shown.
  QFont f = QApplication::font();
  f.setFamilies({"DejaVu Sans"});
  f.setPixelSize(11);
  QApplication::setFont(f);
  // Standard buttons (Yes, No, Cancel) and dialogs speak the desktop's language,
  // as the system's message boxes did on the original platform.
  auto* traduction = new QTranslator(app);
  if (traduction->load(QLocale::system(), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(traduction);
  InstallEventRouter();
  win32::SetEventThreadPoster([](std::function<void()> work) {
    QMetaObject::invokeMethod(
        qApp, [w = std::move(work)] { RunFromEventLoop(w); }, Qt::QueuedConnection);
  });
}

void TApplication::ReadFontConfigurationAhead() {
  if (QCoreApplication::instance() || g_fontConfiguration.joinable()) return;
  // Qt's own library, loaded with it; Qt's later initialisation finds it done.
  void* fontconfig = ::dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
  auto* init = fontconfig ? reinterpret_cast<int (*)()>(::dlsym(fontconfig, "FcInit")) : nullptr;
  if (init) g_fontConfiguration = std::thread(init);
}

void TApplication::ConnectSessionBusAhead() {
  if (QCoreApplication::instance() || g_sessionBus.joinable()) return;
  // Qt takes the first thread that asks for its thread data as the main one.
  QThread::currentThread();
  g_sessionBus = std::thread([] { QDBusConnection::sessionBus(); });
}

void TApplication::LoadFontsAhead() {
  if (!QApplication::instance() || g_fontsAhead.joinable()) return;
  // The database and the fallbacks of the interface font are shared by every
  // thread (behind Qt's lock); the worker's own font engine is not.
  g_fontsAhead = std::thread([font = QApplication::font()] {
    if (g_fontConfiguration.joinable()) g_fontConfiguration.join();
    QFontMetrics(font).horizontalAdvance(QStringLiteral("Ostrel"));
  });
}

void TApplication::PrepareFirstWindowAhead() {
  if (!QApplication::instance()) return;
  QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Ostrel"));
  TCanvas().TextWidth("Ostrel");
  TSpeedButton::ReadIconThemeAhead();
  // The menu bar's overflow arrow: its picture's first reading opens Qt's image plugins.
  QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
}

bool TApplication::Initialized() const { return QCoreApplication::instance() != nullptr; }

void TApplication::CreateForm(TCustomForm* form) {
  if (!form) return;
  if (form->Owner() != this) InsertComponent(form);
  if (!mainForm_) SetMainForm(form);
  form->AfterConstruction();
}

void TApplication::SetMainForm(TCustomForm* form) {
  if (mainForm_) mainForm_->RemoveFreeNotification(this);
  mainForm_ = form;
  if (form) form->FreeNotification(this);
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == mainForm_) mainForm_ = nullptr;
}

namespace {

// The start-up bench times a whole start from outside: with OSTREL_FIN_AU_REPOS
// set, the program ends at once when its main window is on the screen and the
// loop has nothing left to do. A value other than 1 names a file that gets the
// time of that moment (CLOCK_MONOTONIC, in nanoseconds): the start ends there,
// before the process is taken down.
void FinitAuRepos(QWidget* fenetre, int attente = 0) {
  QTimer::singleShot(attente, [fenetre] {
    const QWindow* w = fenetre ? fenetre->windowHandle() : nullptr;
    if (!w || !w->isExposed()) return FinitAuRepos(fenetre, 1);
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    const char* fichier = std::getenv("OSTREL_FIN_AU_REPOS");
    if (fichier && std::strcmp(fichier, "1") != 0) {
      const std::string instant = std::to_string(t.tv_sec * 1000000000LL + t.tv_nsec) + "\n";
      const int fd = ::open(fichier, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      const bool ecrit = fd >= 0 && ::write(fd, instant.data(), instant.size()) == static_cast<ssize_t>(instant.size());
      if (fd >= 0) ::close(fd);
      if (!ecrit) ::_exit(1);
    }
    std::fflush(nullptr);
    ::_exit(0);
  });
}

}  // namespace

void TApplication::Run() {
  WaitForFontsAhead();
  if (!terminated_) {
    running_ = true;
    if (mainForm_ && !mainForm_->Visible()) mainForm_->ShowPaintedAhead();
    if (mainForm_ && std::getenv("OSTREL_FIN_AU_REPOS")) FinitAuRepos(mainForm_->Widget());
    if (!terminated_) QApplication::exec();
    running_ = false;
    // The program ends with its loop: its windows go while Qt is whole.
    DestroyComponents();
  }
  EndBackgroundWork();
}

void TApplication::EndBackgroundWork() {
  TThumbnailService::StopWorkers();
  WaitForFontsAhead();
  WaitForSessionBus();
}

// Widgets left for later deletion go when the loop they were left in gets back
// control, never from inside a handler that may still be using them.
void TApplication::ProcessMessages() { QApplication::processEvents(); }

void TApplication::HandleMessage() { QApplication::processEvents(QEventLoop::WaitForMoreEvents); }

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
}

void TApplication::ResumeForTests() {
  terminated_ = false;
  // An exit asked while no loop ran makes Qt end every later loop at once,
  // until its own loop has run: one turn of it, ended at once.
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QApplication::exec();
}

std::string TApplication::Title() const {
  if (!title_.empty()) return title_;
  return ChangeFileExt(ExtractFileName(ExeName()), "");
}

void TApplication::SetTitle(const std::string& t) { title_ = t; }

std::string TApplication::ExeName() const {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "ostrel";
  buf[n] = '\0';
  return buf;
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
  DialogRequest r;
  r.kind = DialogKind::MessageBox;
  r.title = caption;
  r.text = text;
  r.flags = flags;
  switch (flags & 0xF) {
    case MB_OKCANCEL: r.buttons = {"OK", "Cancel"}; break;
    case MB_ABORTRETRYIGNORE: r.buttons = {"Abort", "Retry", "Ignore"}; break;
    case MB_YESNOCANCEL: r.buttons = {"Yes", "No", "Cancel"}; break;
    case MB_YESNO: r.buttons = {"Yes", "No"}; break;
    case MB_RETRYCANCEL: r.buttons = {"Retry", "Cancel"}; break;
    default: r.buttons = {"OK"}; break;
  }
  return RunDialog(r).result;
}

void TApplication::ShowException(const std::exception& e) {
  std::string message = e.what();
  // As the original: a message ends with a full stop.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  DialogRequest r;
  r.kind = DialogKind::Exception;
  r.title = Title();
  r.text = message;
  r.flags = MB_OK | MB_ICONSTOP;
  r.buttons = {"OK"};
  RunDialog(r);
}

void TApplication::HandleException() {
  try {
    throw;
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    if (OnException) {
      try {
        OnException(this, e);
      } catch (const std::exception& again) {
        ShowException(again);
      } catch (...) {
      }
    } else {
      ShowException(e);
    }
  } catch (...) {
    ShowException(std::runtime_error("Unknown exception"));
  }
}
