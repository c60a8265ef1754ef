#pragma once
// What the learning, allotment and practice window tests share: the command panel's
// bench (role, own figure at (400, 300) on map 1000, the panel, the requests), the
// notices said, and a martial link that keeps the practice requests asked of the stage.
#include <string>
#include <utility>
#include <vector>

#include "engine/util/GameNotice.h"
#include "features/martial/MartialLink.h"
#include "hud/CommandFixture.h"

class TLearningWindowTest : public TCommandTest {
 protected:
  void SetUp() override {
    TCommandTest::SetUp();
    FOldSink = SetNoticeSink({[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    FOldLink = SetMartialLink({[this] { return Restricted; }, [this] { return HoursSwitch; }, [this] { return Hours; },
                               [this](int32_t art, int32_t kind) { Practices.emplace_back(art, kind); }});
  }
  void TearDown() override {
    SetMartialLink(FOldLink);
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
  std::vector<std::pair<int32_t, int32_t>> Practices;

 private:
  TNoticeSink FOldSink;
  TMartialLink FOldLink;
};
