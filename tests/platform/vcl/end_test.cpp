// A program that ends while thumbnails are being made: the loop's end stops
// the workers and waits for them, so none of them is still decoding when the
// exit takes Qt's own statics away (it crashed there). Its own process, as
// the loop runs to its end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/jpeg/Jpeg.h"
#include "platform/vcl/ThumbnailService.h"
#include "platform/vcl/Vcl.h"

namespace fs = std::filesystem;

namespace {

TEST(EndOfTheLoop, ThumbnailsUnderWayAreStoppedBeforeTheProgramGoesOn) {
  const fs::path dossier = fs::temp_directory_path() / ("ostrel-fin-" + std::to_string(::getpid()));
  fs::create_directories(dossier);
  ::setenv("XDG_CACHE_HOME", (dossier / "cache").c_str(), 1);
  jpeg::RgbImage photo;
  photo.width = 1600;
  photo.height = 1200;
  photo.pixels.assign(static_cast<std::size_t>(photo.width) * photo.height * 3, 0x80);
  std::vector<std::string> chemins;
  for (int i = 0; i < 120; ++i) {
    chemins.push_back((dossier / ("photo" + std::to_string(i) + ".jpg")).string());
    ASSERT_TRUE(jpeg::EncodeFile(chemins.back(), photo).ok);
  }

  Application->Initialize();
  auto* fenetre = new TForm(Application);
  Application->CreateForm(fenetre);
  auto& service = TThumbnailService::Instance();
  // The workers past the first photo hold on until the user has closed the
  // program, then go on slowly: whatever the machine's load, most of the pass
  // is still to be made when the loop ends.
  std::mutex m;
  std::condition_variable fermeture;
  bool fermee = false;
  std::atomic<int> faites{0};
  service.SetBeforeDeliverForTests([&](int index) {
    ++faites;
    if (index == 0) return;
    std::unique_lock<std::mutex> verrou(m);
    fermeture.wait_for(verrou, std::chrono::seconds(10), [&] { return fermee; });
    verrou.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  });
  int recues = 0;
  service.Request(chemins, [&](int, const TBitmap*) {
    if (++recues != 1) return;
    {
      std::lock_guard<std::mutex> verrou(m);
      fermee = true;
    }
    fermeture.notify_all();
    Application->Terminate();
  });
  Application->Run();
  ASSERT_GE(recues, 1);
  const int a_la_fin = faites.load();
  EXPECT_LT(a_la_fin, 120);  // the pass was cut short, not waited for
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(faites.load(), a_la_fin) << "a worker went on after the end";
  service.SetBeforeDeliverForTests({});
  fs::remove_all(dossier);
}

}  // namespace
