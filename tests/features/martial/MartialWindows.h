#pragma once
// The martial-art feature windows driven headless: the window stack, a request bench
// with check keys, the own role and the notices said.
#include <memory>
#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "support/SentBytes.h"
#include "support/FakeKeys.h"
#include "support/ModuleSession.h"
#include "ui/DialogDriver.h"
#include "world/Role.h"

void RegisterMartial(TGameModule& m);

class TMartialWindowTest : public TDialogDriverTest {
 protected:
  void SetUp() override {
    TDialogDriverTest::SetUp();
    FOldNotices = SetNoticeSink({[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    Requests.Sender.SetCheckKeys(&Keys);
    wb_Role1 = &Role;
  }
  void TearDown() override {
    Frame();
    World.Leave();
    wb_Role1 = nullptr;
    SetNoticeSink(FOldNotices);
    TDialogDriverTest::TearDown();
  }
  // The requests queued since the last call, each cut to its first Bytes bytes.
  std::vector<std::string> Sent(size_t Bytes = 64) {
    std::vector<std::string> out;
    for (const std::string& m : Requests.Sent()) out.push_back(sender_test::ToHex(m.substr(0, Bytes)));
    return out;
  }
  std::vector<std::string> Hexes(std::initializer_list<const char*> list) {
    std::vector<std::string> out;
    for (const char* h : list) out.push_back(sender_test::ToHex(sender_test::Hex(h)));
    return out;
  }
  void Learn(size_t Slot, uint16_t Art, uint16_t Level) {
    Role.FArts[Slot].ArtNo = Art;
    Role.FArts[Slot].Level = Level;
    if (Role.FArtCount <= Slot) Role.FArtCount = static_cast<uint8_t>(Slot + 1);
  }

  TRequestBench Requests;
  sender_test::TFakeKeys Keys;
  Twb_Role Role;
  std::vector<std::string> Notices;
  TNoticeSink FOldNotices;
  // The martial windows are the session's, made by the module on demand.
  TModuleSession World{{RegisterMartial}};
};
