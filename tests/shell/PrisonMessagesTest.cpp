// The prison messages (code 175): the inmate list and its names, the own jail-break
// against the game clock and its fight, the arrest fight, rescues, and figure bytes of
// characters on and off the map; and an item's effect on a character (158).
#include <gtest/gtest.h>

#include <vector>

#include "battle/DZ.h"
#include "features/pets/PetsState.h"
#include "hud/CommandForm.h"
#include "net/requests/MsgSender.h"
#include "scene/SceneCtrl.h"
#include "support/FakeKeys.h"
#include "support/SenderFixture.h"
#include "ui/MenuHandler.h"
#include "world/NPC.h"
#include "world/Role.h"

#include "OthersFixture.h"
#include "scene/SceneStayState.h"

namespace {

struct PrisonMessages : OthersFixture {
  sender_test::TFakeKeys keys;  // the attack request carries a serial and a check byte
  TDZ battle;                   // the battle scene the client keeps for the whole run
  TDZ* savedBattle = nullptr;
  void SetUp() override {
    OthersFixture::SetUp();
    savedBattle = wb_DZ;
    wb_DZ = &battle;
    wb_MsgSender->SetCheckKeys(&keys);
    PrisonList() = TPrisonList{};
    savedTime = SessionValue(&TSceneStayState::wb_GameTime);
  }
  void TearDown() override {
    wb_MsgSender->SetCheckKeys(nullptr);
    wb_DZ = savedBattle;
    PrisonList() = TPrisonList{};
    SessionValue(&TSceneStayState::wb_GameTime) = savedTime;
    OthersFixture::TearDown();
  }
  static std::string Inmate(int32_t id, uint32_t value) { return U32(static_cast<uint32_t>(id)) + U32(value); }
  int32_t savedTime = 0;
};

TEST_F(PrisonMessages, AListTooShortForOneInmateHidesTheList) {
  PrisonList().Shown = true;
  Dispatch(175, U8(1) + U16(0) + std::string(7, '\x01'));
  EXPECT_TRUE(PrisonList().Created);
  EXPECT_FALSE(PrisonList().Shown);
  EXPECT_EQ(Notices(), std::vector<std::string>{"目前无任何人在监狱里..."});
}

TEST_F(PrisonMessages, AnInmateMissingFromTheDirectoryHasAnEmptyName) {
  Known(501, "Lin");
  Dispatch(175, U8(1) + U16(0) + Inmate(501, 10) + Inmate(777, 20) + "\x01\x02\x03");
  ASSERT_EQ(PrisonList().Prisoners.size(), 2u);
  EXPECT_EQ(PrisonList().Prisoners[0].Name, "Lin");
  EXPECT_EQ(PrisonList().Prisoners[1].Name, "");
  EXPECT_EQ(PrisonList().Prisoners[1].Value, 20u);
  EXPECT_TRUE(PrisonList().Shown);
}

TEST_F(PrisonMessages, TheOwnJailBreakIsMeasuredInGameQuarters) {
  struct {
    uint32_t Value;
    std::vector<std::string> Notices;
  } const kCases[] = {{1096, {}}, {1097, {"玩家监禁时间大于三天不能逃狱"}}, {999, {}}, {1000, {}}};
  SessionValue(&TSceneStayState::wb_GameTime) = 1000;
  for (const auto& c : kCases) {
    wb_NoteForm->FMessages.clear();
    PrisonList().Mode = 3;
    Dispatch(175, U8(1) + U16(0) + Inmate(501, 5) + Inmate(kOwn, c.Value));
    EXPECT_EQ(Notices(), c.Notices) << c.Value;
  }
}

TEST_F(PrisonMessages, RescueResultsNameTheChosenPlayerWhenUnlisted) {
  Known(501, "Lin");
  PrisonList().Created = true;
  PrisonList().ChosenName = "Wu";
  PrisonList().PrisonNo = 0x0203;
  struct {
    int32_t Id;
    uint8_t Result;
    const char* Notice;
  } const kCases[] = {{501, 1, "救人成功，Lin已被传送至石檀生处(游戏记录点)"},
                      {777, 1, "救人成功，Wu已被传送至石檀生处(游戏记录点)"},
                      {501, 2, "银两不足，救人失败！"},
                      {777, 3, "Wu不在线上，救人失败！"}};
  for (const auto& c : kCases) {
    wb_NoteForm->FMessages.clear();
    Sent();
    Dispatch(175, U8(2) + U16(0) + U32(static_cast<uint32_t>(c.Id)) + U8(c.Result));
    EXPECT_EQ(Notices(), std::vector<std::string>{c.Notice});
    EXPECT_EQ(Sent().size(), 1u);  // the prison's list asked for again
  }
}

TEST_F(PrisonMessages, FigureBytesReachTheOwnRecordOffTheMap) {
  OnMap(501, "Lin");
  Dispatch(175, U8(5) + U32(501) + U8(7) + U8(8));
  EXPECT_EQ(Man(501)->GetFigure(), 7);
  EXPECT_EQ(Man(501)->GetBaseFigure(), 8);
  wb_ManManager->RemoveMan(kOwn);
  ASSERT_EQ(Man(kOwn), nullptr);
  Dispatch(175, U8(5) + U32(kOwn) + U8(3) + U8(4));
  EXPECT_EQ(wb_Role1->FFigure, 3);
  EXPECT_EQ(wb_Role1->FBaseFigure, 4);
}

TEST_F(PrisonMessages, CutMessagesDropQuietly) {
  const std::string messages[] = {U8(2) + U16(0) + U32(501) + U8(1), U8(3) + U32(0) + U8(0), U8(4) + U32(501),
                                  U8(5) + U32(501) + U8(1) + U8(2)};
  for (const std::string& m : messages)
    for (size_t n = 0; n < m.size(); ++n) Dispatch(175, m.substr(0, n));
  Dispatch(175, U8(9) + "xyz");
  EXPECT_EQ(Ctrl().FStage, 3);
}

// The attack request the two fights end in (the last request: the own figure's stop
// goes first): code 0x30, the target, the six fight bytes (start flag, second flag,
// target kind, fight kind, start value, attack mode) and the NPC's key.
struct TAttackSent {
  uint32_t Target = 0;
  std::vector<int> Bytes;
  int NpcKey = -1;
};
TAttackSent AttackIn(const std::vector<std::string>& sent) {
  TAttackSent a;
  if (sent.empty()) return a;
  EXPECT_EQ(sent.back().size(), 28u);
  EXPECT_EQ(static_cast<uint8_t>(sent.back()[0]), 0x30);
  if (sent.back().size() != 28) return a;
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(sent.back()[i]); };
  a.Target = byte(1) | byte(2) << 8 | byte(3) << 16 | static_cast<uint32_t>(byte(4)) << 24;
  for (size_t i = 5; i < 11; ++i) a.Bytes.push_back(byte(i));
  a.NpcKey = byte(21) | byte(22) << 8;
  return a;
}

// The server names the player asked about a public enemy: the arrest fight (kind 7)
// against that character; another verdict attacks no one.
TEST_F(PrisonMessages, APublicEnemyVerdictStartsTheArrestFight) {
  OnMap(501, "Lin", 1200, 900);
  ASSERT_NE(wb_CommandForm, nullptr);
  wb_CommandForm->FArrestTargetId = 501;
  Dispatch(175, U8(3) + U32(0) + U8(2));
  EXPECT_TRUE(Sent().empty());
  Dispatch(175, U8(3) + U32(0) + U8(1));
  const TAttackSent a = AttackIn(Sent());
  EXPECT_EQ(a.Target, 501u);
  EXPECT_EQ(a.Bytes, (std::vector<int>{1, 7, 1, 4, 0, 0}));
}

// The own jail-break within its time attacks the keeper under the mouse (an NPC
// fight with its key); beyond it no fight.
TEST_F(PrisonMessages, TheOwnJailBreakWithinItsTimeFightsTheKeeper) {
  Twb_NPC keeper;
  keeper.FCode = 20005;
  keeper.FKey = 12;
  wb_MenuHandler->Hover = &keeper;
  SessionValue(&TSceneStayState::wb_GameTime) = 1000;
  PrisonList().Mode = 3;
  Dispatch(175, U8(1) + U16(0) + Inmate(kOwn, 1097));
  EXPECT_TRUE(Sent().empty());
  Dispatch(175, U8(1) + U16(0) + Inmate(kOwn, 1096));
  const TAttackSent a = AttackIn(Sent());
  wb_MenuHandler->Hover = nullptr;
  EXPECT_EQ(a.Target, 100'020'005u);
  EXPECT_EQ(a.NpcKey, 12);
}

// Code 158: the item's effect on the character of the id, for the seven items that
// have one; the three bytes between item and id are not read.
TEST_F(PrisonMessages, AnItemEffectShowsOnTheCharacterOfTheId) {
  const struct {
    uint16_t Item;
    int32_t Effect, DX, DY;
  } kCases[] = {{40304, 900001, -5, -40}, {40305, 900004, -1, -35}, {58512, 900014, 0, -40}, {40307, 0, 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Item);
    Twb_Man& man = OnMap(501, "Lin");
    man.FKongFuShown = 0;
    man.FKongFuNo = 0;
    man.FKongFuDX = man.FKongFuDY = 0;
    wb_NowTime += 1000;
    Dispatch(158, U16(c.Item) + "\xFF\xFF\xFF" + U32(501));
    EXPECT_EQ(man.FKongFuShown, c.Effect != 0 ? 1 : 0);
    EXPECT_EQ(man.FKongFuNo, c.Effect);
    EXPECT_EQ(man.FKongFuDX, c.DX);
    EXPECT_EQ(man.FKongFuDY, c.DY);
    if (c.Effect != 0) {
      EXPECT_EQ(man.FKongFuStart, wb_NowTime);
      EXPECT_EQ(man.FKongFuDuration, 45'000u);
    }
  }
  // A character not on the map, and a message cut short: nothing.
  Dispatch(158, U16(40304) + "\xFF\xFF\xFF" + U32(777));
  Dispatch(158, U16(40304) + "\xFF\xFF\xFF" + U16(501));
  EXPECT_EQ(Ctrl().FStage, 3);
}

}  // namespace
