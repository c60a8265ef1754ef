// The end of a game the player closes, as the general log tells it: Alt+F4 in the world,
// and the window's close, end the client with the connection still open; the main form
// closes it on its way out, and the log says the client closed it, not that the game
// server fell silent. The probe was tried against the close as found (the log's line
// "the game server closed the connection without a word" after Alt+F4) and failed.
#include <gtest/gtest.h>

#include <string>

#include "engine/util/FileLog.h"
#include "shell/DemoServerClient.h"
#include "support/TempFolder.h"

namespace {

struct QuitLogRoad : TLoggedDemoServerClient, ::testing::WithParamInterface<bool> {};

TEST_P(QuitLogRoad, AWindowClosedInTheWorldIsLoggedAsTheClientsOwnClose) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  Frames(10);
  CloseTheWindow(GetParam());
  ASSERT_TRUE(app->Terminated());
  app->DestroyForms();
  const std::string log = Slurp(wb_Log->FileName());
  EXPECT_EQ(log.find("closed the connection without a word"), std::string::npos) << log;
  EXPECT_EQ(log.find("the game ends: "), std::string::npos) << "no broken connection's box";
  EXPECT_NE(log.find("the client closed the connection: its window closes"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitLogRoad, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "AltF4" : "WindowClose"; });

}  // namespace
