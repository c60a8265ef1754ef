#pragma once
// What the learning, allotment and practice window tests share: the command panel's
// bench (role, own figure at (400, 300) on map 1000, the panel, the requests), the
// notices said, and the stage's answers.
#include <string>
#include <utility>
#include <vector>

#include "engine/util/GameNotice.h"
#include "features/martial/MartialLink.h"
#include "support/EventAnswer.h"
#include "world/session/GameEvents.h"
#include "hud/CommandFixture.h"

class TLearningWindowTest : public TCommandTest {
 protected:
  void SetUp() override {
    TCommandTest::SetUp();
    FOldSink = SetNoticeSink({[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
  }
  void TearDown() override {
    SetNoticeSink(FOldSink);
    TCommandTest::TearDown();
  }
  std::string LastSaid() const { return Notices.empty() ? std::string() : Notices.back(); }
  // The hex of the requests sent since the last look, each cut to its first N bytes.
  std::vector<std::string> SentHeads(size_t n) {
    std::vector<std::string> out;
    for (const std::string& m : Requests.Sent()) out.push_back(sender_test::ToHex(m.substr(0, n)));
    return out;
  }

  std::vector<std::string> Notices;
  bool Restricted = false, HoursSwitch = false;
  int32_t Hours = 0;

 private:
  TNoticeSink FOldSink;
  // The stage's answers: the restricted server, the online-hours switch and the online
  // time (in the stage's 5,000 ms units).
  TEventAnswer<TRestrictedServerAsked> FRestricted{World.Modules,
                                                   [this](TRestrictedServerAsked& e) { e.Restricted = Restricted; }};
  TEventAnswer<TOnlineHoursSwitchAsked> FHoursSwitch{World.Modules,
                                                     [this](TOnlineHoursSwitchAsked& e) { e.On = HoursSwitch; }};
  TEventAnswer<TOnlineUnitsAsked> FOnline{World.Modules,
                                          [this](TOnlineUnitsAsked& e) { e.Units = static_cast<uint32_t>(Hours) * 48; }};
};
