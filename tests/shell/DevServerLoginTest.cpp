// The login's main road against the local game server in this process: the stage
// controller connects, the connected callback sends the login, the server answers and
// asks for the data-file checksums, and the controller's answer reaches the server
// with the sums of the data folder's files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "engine/Folders.h"
#include "net/KeySchedule.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/HostNull.h"
#include "shell/stage/DataFileSums.h"
#include "support/TempFolder.h"
#include "StageFixture.h"

namespace {

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

struct DevServerLogin : StageFixture {
  TManualClock clock;
  THostNull host;
  TTempFolder tmp;
  std::string savedFolder = wb_DataFolder;
  std::unique_ptr<TApplication> app;
  std::unique_ptr<TDevServer> server;
  std::vector<std::string> log;
  Twb_KeySchedule savedKeys;

  void SetUp() override {
    SetClock(&clock);
    SetHost(&host);
    savedKeys = wb_KeySchedule;
    wb_KeySchedule = Twb_KeySchedule();
    // The data folder: file i of the checksum list holds i + 1 bytes 07.
    for (size_t i = 0; i < DataSumFiles.size(); ++i) {
      std::string name = DataSumFiles[i];
      for (char& c : name)
        if (c == '\\') c = '/';
      tmp.Put(name, std::string(i + 1, '\x07'));
    }
    wb_DataFolder = tmp.Client();
    app = std::make_unique<TApplication>();
    std::vector<std::string> errors;
    TScenario scenario = ReadScenario(Utf8(u8"[server]\nseed = 11 22 33 44\nchecksum_request = 0\n"
                                           u8"[account demo]\npassword = demo1\ncharacter = 李逍遥\nid = 10001\n"),
                                      errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    server = std::make_unique<TDevServer>(scenario, 0, [this](const std::string& line) { log.push_back(line); });
    StageFixture::SetUp();
    GoTo(1);
    Ctrl().FServerAddress = "127.0.0.1";
    Ctrl().FServerPort = static_cast<uint32_t>(server->Port());
  }
  void TearDown() override {
    StageFixture::TearDown();
    server.reset();
    app.reset();
    wb_DataFolder = savedFolder;
    wb_KeySchedule = savedKeys;
    SetHost(nullptr);
    SetClock(nullptr);
  }
  // Server steps, socket events and frames until done holds.
  bool Until(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
      server->Step(5);
      app->ProcessMessages();
      TickAt(wb_NowTime + 200);
    }
    return done();
  }
  bool Logged(const std::string& part) const {
    for (const std::string& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(DevServerLogin, ConnectLoginAnswerAndTheChecksumsTheServerAskedFor) {
  Ctrl().ConnectAndLogin("Demo", "demo1");
  ASSERT_TRUE(Until([&] { return server->Seen().size() >= 2; }));
  EXPECT_FALSE(Ctrl().FConnecting);
  EXPECT_EQ(server->Seen()[0].Name, "SendLogin");
  EXPECT_TRUE(Logged("login accepted"));
  EXPECT_EQ(server->Seen()[1].Name, "SendDataFileSums");
  // Kind 0 adds the low nibbles: 7 x (i + 1) for file i.
  EXPECT_TRUE(Logged("data-file sums of kind 0: 7 14 21 28 35 42 49 56 63 70 77 84 91 98 105 112 119"));
}

}  // namespace
