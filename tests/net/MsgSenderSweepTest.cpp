// The sub-coded request families: every sub-code (or kind) 0..255 of each generic
// method against its accept set, and the requests that read or change the game.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/requests/CartsRequests.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/MallRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/PetsRequests.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "net/requests/StallRequests.h"
#include "support/SenderFixture.h"
#include "support/ByteString.h"

namespace {

using namespace sender_test;

// A set of sub-codes written as hex bytes and ranges: "00 01 1E-59".
std::array<bool, 256> SubSet(const std::string& text) {
  std::array<bool, 256> set{};
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    const size_t dash = token.find('-');
    const int first = std::stoi(token.substr(0, dash), nullptr, 16);
    const int last = dash == std::string::npos ? first : std::stoi(token.substr(dash + 1), nullptr, 16);
    for (int s = first; s <= last; ++s) set[s] = true;
  }
  return set;
}

std::array<bool, 256> Except(const std::string& text) {
  std::array<bool, 256> set = SubSet(text);
  for (bool& b : set) b = !b;
  return set;
}

// Two hex digits, as the golden tables write a byte.
std::string H(int b) {
  static const char* digits = "0123456789ABCDEF";
  return {digits[(b >> 4) & 15], digits[b & 15]};
}

struct TSweep {
  const char* name;
  std::function<void(Twb_MsgSender&, int)> call;
  std::array<bool, 256> accepted;
  std::function<std::string(int)> expected;  // the message of an accepted sub-code, as Hex() text
};

struct SubCodeSweep : MsgSender {
  void Run(const std::vector<TSweep>& sweeps) {
    for (const TSweep& sweep : sweeps) {
      for (int sub = 0; sub < 256; ++sub) {
        Fresh();
        sweep.call(*s, sub);
        std::vector<std::string> expected;
        if (sweep.accepted[sub]) expected.push_back(ToHex(Hex(sweep.expected(sub))));
        EXPECT_EQ(SentHex(), expected) << sweep.name << ", sub-code " << H(sub);
      }
    }
  }
};

TEST_F(SubCodeSweep, DataCarryingFamilies) {
  auto data = [](const char* code) { return [code](int sub) { return std::string(code) + " " + H(sub) + " 'xy"; }; };
  const std::vector<TSweep> sweeps = {
      {"sect", [](auto& m, int sub) { SendFactionMsg(m, sub, "xy"); }, SubSet("01-28"), data("A1")},
      {"service", [](auto& m, int sub) { SendServiceMsg(m, sub, "xy"); }, SubSet("00-FF"), data("9E")},
      {"stall", [](auto& m, int sub) { SendStallMsg(m, sub, "xy"); }, SubSet("01-32"), data("A0")},
      {"ship", [](auto& m, int sub) { SendSeaBoatMsg(m, sub, "xy"); }, SubSet("01-46"), data("9C")},
      {"sea base", [](auto& m, int sub) { SendSeaBaseMsg(m, sub, "xy"); }, SubSet("00-FF"), data("A6")},
      {"ship conversion", [](auto& m, int sub) { SendShipConvertMsg(m, sub, "xy"); }, SubSet("00-FF"), data("A5")},
      {"extra service", [](auto& m, int sub) { SendExtraMsg(m, sub, "xy"); }, SubSet("01-14"), data("A3")},
      {"child", [](auto& m, int sub) { SendChildMsg(m, sub, "xy"); }, SubSet("00-FF"), data("A4")},
      {"ghost text", [](auto& m, int sub) { SendGhostText(m, sub, "xy"); }, SubSet("00-FF"), data("97")},
      {"house layout", [](auto& m, int sub) { SendHouseLayout(m, sub, "xy"); }, SubSet("00-FF"), data("9D")},
      {"activity", [](auto& m, int sub) { SendActivityCode(m, sub, "xy"); }, SubSet("00-FF"), data("8A")},
      {"game hall", [](auto& m, int sub) { SendGameHallMsg(m, sub, "xy"); },
       Except("00 01 07 0D 1E-59 A4-AA B0 C2-FF"),
       [](int sub) { return "98 " + H(sub) + (sub >= 4 && sub <= 6 ? "" : " 'xy"); }},
  };
  Run(sweeps);
}

TEST_F(SubCodeSweep, FieldCarryingFamilies) {
  const std::vector<TSweep> sweeps = {
      {"ghost code", [](auto& m, int sub) { SendGhostCode(m, sub); }, SubSet("00-FF"),
       [](int sub) { return "97 " + H(sub); }},
      {"ghost move", [](auto& m, int sub) { SendGhostMove(m, sub, 0x0102, 0x0304, 5); }, SubSet("00-FF"),
       [](int sub) { return "97 " + H(sub) + " 02 01 04 03 05"; }},
      {"word code", [](auto& m, int sub) { SendWordCode(m, sub); }, SubSet("00-FF"),
       [](int sub) { return "A2 " + H(sub); }},
      {"house code", [](auto& m, int sub) { SendHouseCode(m, sub); }, SubSet("00-FF"),
       [](int sub) { return "9D " + H(sub); }},
      {"home box", [](auto& m, int sub) { SendHomeBoxMsg(m, sub, 1); }, SubSet("00-FF"),
       [](int sub) { return "9D " + H(sub) + " 01"; }},
      {"home box code", [](auto& m, int sub) { SendHomeBoxCode(m, sub, 1); }, SubSet("00-FF"),
       [](int sub) { return "9D " + H(sub) + " 01"; }},
      {"home box item", [](auto& m, int sub) { SendHomeBoxItem(m, sub, 1, 9, 0x0102, 0x0304); }, SubSet("00-FF"),
       [](int sub) { return "9D " + H(sub) + " 01 02 01 04 03 09"; }},
      {"mahjong", [](auto& m, int ch) { SendMahjongMsg(m, ch, 7, "xy"); }, SubSet("29 2B-35"),
       [](int ch) { return ch == 0x29 ? std::string("98 29 03 07") : "98 " + H(ch) + " 03 07 'xy"; }},
      {"companion", [](auto& m, int ch) { SendCompanionAction(m, ch, "xy", 1, 2); }, SubSet("2C-2E"),
       [](int ch) { return ch == 0x2D ? std::string("97 2D 'xy 01 02") : "97 " + H(ch); }},
      {"headquarters war", [&](auto& m, int ch) { SendHQWarRequest(m, ch, "xy", warTime); }, SubSet("46 47"),
       [](int ch) { return ch == 'F' ? std::string("9E 46") : std::string("9E 47 'xy"); }},
      {"authorise", [](auto& m, int kind) { SendAuthoriseMsg(m, kind, "xy"); }, SubSet("01 02"),
       [](int kind) { return "9E 2B " + H(kind) + " 'xy"; }},
  };
  Run(sweeps);
}

TEST_F(SubCodeSweep, KindSelectedLayouts) {
  const std::vector<TSweep> sweeps = {
      {"organisation", [](auto& m, int kind) { SendOrgRequest(m, kind, 3, 0x0102); }, SubSet("01 02"),
       [](int kind) { return kind == 1 ? std::string("92 01 03") : std::string("92 02 03 02 01 00 00 00 00 00 00"); }},
      {"headquarters", [&](auto& m, int kind) { SendHQRequest(m, kind, 2, "xy", restChoice); }, SubSet("00-FF"),
       [](int kind) -> std::string {
         const std::string k = " " + H(kind);
         switch (kind) {
           case 1: case 7: return "93" + k;
           case 2: case 9: case 10: case 13: case 14: case 15: return "93" + k + " 'xy";
           case 3: return "93 03 02 00 01 00 00 00 63";
           case 4: case 6: return "93" + k + " 02 00";
           case 5: case 8: return "93" + k + " 02 00 'xy";
           case 11: case 12: return "93" + k + " 01 'xy";
           default: return "93";
         }
       }},
      {"typed", [](auto& m, int kind) { SendTypedRequest(m, kind, 0x01020304, 9, "xy"); }, SubSet("01-17"),
       [](int kind) -> std::string {
         const std::string head = "94 " + H(kind);
         switch (kind) {
           case 1: case 3: case 12: case 23: return head + " 04 03 02 01";
           case 2: return head + " 04 03 02 01 09";
           case 10: case 15: return head + " 09";
           case 14: case 17: case 18: return head + " 'xy";
           case 16: return head + " 09 'xy";
           default: return head;
         }
       }},
      {"organisation merge", [](auto& m, int kind) { SendOrgMerge(m, kind, "xy", 0x0A0B0C0D); }, SubSet("04-06"),
       [](int kind) -> std::string {
         if (kind == 4) return "4F 04 'xy";
         return kind == 5 ? "4F 05 0D 0C 0B 0A 'xy" : "4F 06 0D 0C 0B 0A";
       }},
      {"pet list", [](auto& m, int kind) { SendPetListAction(m, kind, 0x1234, "xy", 9); }, SubSet("00 01"),
       [](int kind) { return kind == 0 ? std::string("97 04 02 34 12 'xy") : std::string("97 06 09"); }},
      {"pet store", [](auto& m, int kind) { SendPetStore(m, kind, 9); }, SubSet("01 02"),
       [](int kind) { return kind == 1 ? std::string("97 07 01 09") : std::string("97 07 02"); }},
      {"pet bank", [](auto& m, int kind) { SendPetBankMsg(m, kind, "xy", 5); }, SubSet("1C 1D 1F 20"),
       [](int kind) { return "97 " + H(kind) + (kind < 0x1F ? " 'xy" : " 05 00 00 00"); }},
      {"pet life skill", [](auto& m, int kind) { SendPetLifeSkillMsg(m, kind, 0x01020304, "xy"); }, SubSet("01-06"),
       [](int kind) -> std::string {
         if (kind <= 4) return "97 1E " + H(kind) + " 'xy";
         return kind == 5 ? "97 1E 05 04 03 02 01 'xy" : "97 1E 06 04 03 02 01";
       }},
      {"teleport", [&](auto& m, int ch) { SendTeleportMsg(m, ch, 7, teleportPlace, useItemTag); }, SubSet("00-FF"),
       [](int ch) -> std::string {
         const std::string head = "99 " + H(ch);
         if (ch == 30) return head + " 07 00";
         if (ch >= 31 && ch <= 33) return head + " 00";
         return ch == 34 ? head + " 07" : head;
       }},
      {"ball card", [](auto& m, int kind) { SendBallCardAnswer(m, kind, 0x01020304); }, SubSet("00-FF"),
       [](int kind) -> std::string {
         const std::string head = "A2 05 04 03 02 01";
         if (kind == 0) return head + " 02";
         return kind == 1 ? head + " 01" : head;
       }},
      {"house layout mode", [](auto& m, int kind) { SendHouseLayoutMode(m, kind); }, SubSet("01 04"),
       [](int kind) { return "9D " + H(kind); }},
      // 2 + 3 + 28 - 1 + 1 = 33: accessor 6.
      {"work", [](auto& m, int kind) { SendWorkRequest(m, 1, 2, 3, 4, 5, 6, kind); }, SubSet("00-FF"),
       [](int kind) { return "A0 " + H(kind == 0 ? 4 : kind) + " 01 00 00 00 01 02 03 00 04 00 05 00 06 66"; }},
  };
  Run(sweeps);
}

TEST_F(SubCodeSweep, TeleportToARememberedPlace) {
  const std::vector<TSweep> sweeps = {
      {"teleport with a place",
       [this](auto& m, int ch) {
         teleportPlace = 5;
         SendTeleportMsg(m, ch, 7, teleportPlace, useItemTag);
       },
       SubSet("21 22"),
       [](int ch) { return ch == 0x21 ? std::string("99 21 05") : std::string("99 22 00 05"); }},
  };
  Run(sweeps);
}

TEST_F(SubCodeSweep, EveryShipRequestSentTellsItsCallerToTakeOneEffectOffTheQueue) {
  int sent = 0;
  int toPop = 0;
  for (int sub = 0; sub < 256; ++sub) {
    const bool queued = SendSeaBoatMsg(*s, sub, "");
    const size_t count = Sent().size();
    sent += static_cast<int>(count);
    toPop += queued ? 1 : 0;
    EXPECT_EQ(queued ? 1u : 0u, count) << H(sub);
  }
  EXPECT_EQ(sent, 70);
  EXPECT_EQ(toPop, 70);
}

struct SubCodedState : MsgSender {};

TEST_F(SubCodedState, TheCheckedRequestsWaitForTheFirstSeed) {
  keys.M = 0;
  learningWindow = true;
  SendHQRequest(*s, 3, 2, "", restChoice);
  SendLearnWugon(*s, 1, 2, 3, learningWindow);
  SendWorkRequest(*s, 1, 2, 3, 4, 5, 6, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(s->GetSerial(), 0);  // no serial was taken either
  SendHQRequest(*s, 4, 2, "", restChoice);  // no check byte: goes
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(SubCodedState, ThePetBankCarriesTheItemListsAsTheyAre) {
  const std::string first = ByteString({0x01, 0x02, 0x03, 0x04, 0x05});
  const std::string second = ByteString({0x11, 0x12, 0x13, 0x14, 0x15, 0x21, 0x22, 0x23, 0x24, 0x25});
  SendPetBankMsg(*s, 28, first, 0);
  SendPetBankMsg(*s, 29, second, 0);
  for (int kind : {30, 31, 32, 33}) SendPetBankMsg(*s, kind, first, 9);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0], "\x97\x1C" + first);
  EXPECT_EQ(sent[1], "\x97\x1D" + second);
}

TEST_F(SubCodedState, ThePorterIsCancelledWithANoticeEveryTime) {
  for (int i = 0; i < 2; ++i) SendCancelPorter(*s);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"9E 26", "9E 26"}));
  ASSERT_EQ(notes.FMessages.size(), 2u);
  for (const auto& n : notes.FMessages) {
    EXPECT_EQ(n.Text, "脚夫功能已取消");
    EXPECT_EQ(n.Colour, 0);
  }
}

TEST_F(SubCodedState, NoHeadquartersEntryWhileAWarIsOn) {
  warTime = true;
  SendHQWarRequest(*s, 'F', "", warTime);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(notes.FMessages.size(), 1u);
  EXPECT_EQ(notes.FMessages[0].Text, "不是总坛组织人员或开战时间无法进入");
  EXPECT_EQ(notes.FMessages[0].Colour, 0);
  SendHQWarRequest(*s, 'G', "xy", warTime);  // joining the attackers goes in any case
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 47 78 79"});
  warTime = false;
  SendHQWarRequest(*s, 'F', "", warTime);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 46"});
  EXPECT_EQ(notes.FMessages.size(), 1u);
}

TEST_F(SubCodedState, TheTeleportItemSendsTheTagOfTheItemLastUsed) {
  useItemTag = 3;
  SendTeleportMsg(*s, 30, 1, teleportPlace, useItemTag);
  useItemTag = 200;
  SendTeleportMsg(*s, 30, 2, teleportPlace, useItemTag);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"99 1E 01 03", "99 1E 02 C8"}));
}

TEST_F(SubCodedState, FieldsOutOfRangeQueueNothing) {
  learningWindow = true;
  const std::vector<std::function<void()>> calls = {
      [&] { SendPetListAction(*s, 0, 0x10000, "", 1); },
      [&] { SendSkyLantern(*s, 1, 0x10000, "a"); },
      [&] { SendPrisonCode02(*s, 0x10000, 1); },
      [&] { SendCodePair98(*s, std::string(256, 'a'), ""); },
      [&] { SendCodePair99(*s, "", std::string(256, 'b')); },
      [&] { SendStrongBoxApply(*s, std::string(256, 'c')); },
      [&] { SendStrongBoxEnd(*s, std::string(256, 'c')); },
      [&] { SendOrgMerge(*s, 5, "", -1); },
      [&] { SendTypedRequest(*s, 1, -1, 0, ""); },
      [&] { SendHQRequest(*s, 3, 0x10000, "", restChoice); },
      [&] { SendLearnWugon(*s, -1, 1, 1, learningWindow); },
      [&] { SendWorkRequest(*s, 256, 0, 0, 0, 0, 0, 0); },
      [&] { SendCatchManScore(*s, 0x10000, combatExp, roleId); },
      [&] { SendFlowers(*s, 1, 0x10000, 0, 0); },
      [&] { SendHorseCode07(*s, 1, 2, 3, -1); },
      [&] { SendServiceCode27(*s, 256); },
      [&] { SendServiceMsg(*s, 256, ""); },
      [&] { SendFactionMsg(*s, -1, ""); },
      [&] { SendTeleportMsg(*s, 30, 256, teleportPlace, useItemTag); },
  };
  for (size_t i = 0; i < calls.size(); ++i) EXPECT_THROW(calls[i](), std::out_of_range) << i;
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(s->GetSerial(), 0);
  // Kind 1 of the pet list sends no value, so any value goes.
  SendPetListAction(*s, 1, 0x10000, "", 1);
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace
