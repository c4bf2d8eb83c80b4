#include "platform/net/Pompe.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

// The step runs away from the event thread, its events come back to it, and
// a failure of the step reaches the caller.
TEST(NetPompe, TheStepRunsOnAWorkerAndItsEventsOnTheEventThread) {
  const auto fil_evenements = std::this_thread::get_id();
  std::thread::id fil_etape, fil_evenement;
  bool active_pendant = false;
  net::execute_en_pompant([&] {
    fil_etape = std::this_thread::get_id();
    active_pendant = net::pompe_active();
    net::sur_fil_evenements([&] { fil_evenement = std::this_thread::get_id(); });
  });
  EXPECT_NE(fil_etape, fil_evenements);
  EXPECT_EQ(fil_evenement, fil_evenements);
  EXPECT_TRUE(active_pendant);
  EXPECT_FALSE(net::pompe_active());
}

TEST(NetPompe, AFailureOfTheStepIsRethrownToTheCaller) {
  EXPECT_THROW(net::execute_en_pompant([] { throw std::runtime_error("coupure"); }),
               std::runtime_error);
  EXPECT_FALSE(net::pompe_active());
}
