// A start that opens the session bus ahead, before the application exists. The
// bus here takes the connection and never answers, so the worker is still
// waiting while the application is made and its loop runs: the windows and the
// loop stay on the program's own thread all the same (Qt warns, and this test
// fails, when it takes another thread for the main one). The bus then drops the
// line and the program ends: the end waits for the worker, or Qt's statics go
// while the worker still holds them (Qt warns of a locked lock destroyed). Its
// own process, as the application must not exist yet.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"

namespace {

// A bus that accepts and then says nothing, until it is closed.
struct BusMuet {
  std::filesystem::path dossier;
  int ecoute = -1;
  bool pret = false;
  BusMuet() {
    char modele[] = "/tmp/bus-muet-XXXXXX";
    dossier = ::mkdtemp(modele);
    const std::string chemin = (dossier / "bus").string();
    ecoute = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    chemin.copy(adresse.sun_path, sizeof adresse.sun_path - 1);
    pret = ecoute >= 0 && ::bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0 &&
           ::listen(ecoute, 4) == 0;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + chemin).c_str(), 1);
    // Qt's warnings made fatal, with a runtime folder so that the only one
    // left to come is the one looked for.
    ::setenv("QT_FATAL_WARNINGS", "1", 1);
    ::setenv("XDG_RUNTIME_DIR", dossier.c_str(), 1);
  }
  // The connection waiting in the queue is dropped with it.
  void Coupe() {
    if (ecoute >= 0) ::close(ecoute);
    ecoute = -1;
  }
  ~BusMuet() {
    Coupe();
    std::filesystem::remove_all(dossier);
  }
};

TEST(StartAhead, ABusThatStallsLeavesTheWindowsAndTheLoopToTheProgramsThreadAndTheEndWaitsForIt) {
  ASSERT_FALSE(Application->Initialized());
  BusMuet bus;
  ASSERT_TRUE(bus.pret);
  Application->ConnectSessionBusAhead();
  // The worker well on its way, as while a start reads its stores.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  Application->Initialize();
  auto* fenetre = new TForm(Application);
  fenetre->SetBounds(0, 0, 300, 200);
  Application->CreateForm(fenetre);
  auto* minuterie = new TTimer(fenetre);
  int tops = 0;
  bool montree = false;
  minuterie->SetInterval(5);
  minuterie->OnTimer = [&](TObject*) {
    montree = fenetre->Showing();
    if (++tops < 3) return;
    minuterie->SetEnabled(false);
    bus.Coupe();
    Application->Terminate();
  };
  Application->Run();
  EXPECT_TRUE(montree);
  EXPECT_EQ(tops, 3);
}

}  // namespace
