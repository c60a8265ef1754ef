#pragma once
// The request builder's test bench: a fake key state (M = 7, accessor k gives 0x60 + k,
// so each check byte shows which accessor was chosen), the serial step pinned to 1,
// the faked game of TSenderWorld, and golden tables of {call, expected hex}.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "net/Commute.h"
#include "net/requests/ChatItemLinks.h"
#include "net/requests/MovementRequests.h"
#include "platform/HostNull.h"
#include "support/FakeKeys.h"
#include "support/OwnSender.h"
#include "support/SenderWorld.h"
#include "support/SentBytes.h"

namespace sender_test {

struct TRow {
  const char* name;
  std::function<void(Twb_MsgSender&)> call;
  std::vector<std::string> expected;  // one entry per message, as Hex() text
};

struct MsgSender : ::testing::Test, TSenderWorld {
  THostNull host;
  TFakeKeys keys;
  Twb_Commute commute;
  TOwnSender s;
  // The values the requests' callers read of the game and pass: the own figure, its
  // race state and the chat editor's item links.
  TNetOwnFigure own{100, 200, 1000, 5000};
  TNetRace race;
  TChatItemLinks chatLinks;

  // The own figure's id as a caller passes it: 0 without a figure.
  int32_t OwnId() const { return hasFigure ? own.Id : 0; }
  // The race state as a caller passes it: null without a role.
  TNetRace* Race() { return hasRole ? &race : nullptr; }

  void SetUp() override {
    SetHost(&host);
    transferTarget = 0x01020304;
    InstallWorld(commute);
    Fresh();
  }
  void TearDown() override {
    RemoveWorld();
    SetHost(nullptr);
  }
  void Fresh() {
    s.Renew();
    s.SetCheckKeys(&keys);
    s.SetSerialStep(1);
  }
  // Everything queued since the last call, priority messages first.
  std::vector<std::string> Sent() { return TakeQueued(commute); }
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& m : Sent()) out.push_back(ToHex(m));
    return out;
  }
  // Each row on a fresh builder at the frame clock's start: what it queued, in hex.
  void ExpectGolden(const std::vector<TRow>& rows) {
    for (const TRow& row : rows) {
      wb_NowTime = 432'000;
      Fresh();
      row.call(*s);
      std::vector<std::string> expected;
      for (const std::string& e : row.expected) expected.push_back(ToHex(Hex(e)));
      EXPECT_EQ(SentHex(), expected) << row.name;
    }
  }
};

}  // namespace sender_test
