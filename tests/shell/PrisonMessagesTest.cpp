// The prison messages (code 175): the inmate list and its names, the own jail-break
// against the game clock, rescues, and figure bytes of characters on and off the map.
#include <gtest/gtest.h>

#include "scene/SceneCtrl.h"
#include "shell/handlers/PrisonList.h"
#include "world/Role.h"

#include "OthersFixture.h"

namespace {

struct PrisonMessages : OthersFixture {
  void SetUp() override {
    OthersFixture::SetUp();
    wb_PrisonList = TPrisonList{};
    savedTime = wb_GameTime;
  }
  void TearDown() override {
    wb_PrisonList = TPrisonList{};
    wb_GameTime = savedTime;
    OthersFixture::TearDown();
  }
  static std::string Inmate(int32_t id, uint32_t value) { return U32(static_cast<uint32_t>(id)) + U32(value); }
  int32_t savedTime = 0;
};

TEST_F(PrisonMessages, AListTooShortForOneInmateHidesTheList) {
  wb_PrisonList.Shown = true;
  Dispatch(175, U8(1) + U16(0) + std::string(7, '\x01'));
  EXPECT_TRUE(wb_PrisonList.Created);
  EXPECT_FALSE(wb_PrisonList.Shown);
  EXPECT_EQ(Notices(), std::vector<std::string>{"目前无任何人在监狱里..."});
}

TEST_F(PrisonMessages, AnInmateMissingFromTheDirectoryHasAnEmptyName) {
  Known(501, "Lin");
  Dispatch(175, U8(1) + U16(0) + Inmate(501, 10) + Inmate(777, 20) + "\x01\x02\x03");
  ASSERT_EQ(wb_PrisonList.Prisoners.size(), 2u);
  EXPECT_EQ(wb_PrisonList.Prisoners[0].Name, "Lin");
  EXPECT_EQ(wb_PrisonList.Prisoners[1].Name, "");
  EXPECT_EQ(wb_PrisonList.Prisoners[1].Value, 20u);
  EXPECT_TRUE(wb_PrisonList.Shown);
}

TEST_F(PrisonMessages, TheOwnJailBreakIsMeasuredInGameQuarters) {
  struct {
    uint32_t Value;
    std::vector<std::string> Notices;
  } const kCases[] = {{1096, {}}, {1097, {"玩家监禁时间大于三天不能逃狱"}}, {999, {}}, {1000, {}}};
  wb_GameTime = 1000;
  for (const auto& c : kCases) {
    wb_NoteForm->FMessages.clear();
    wb_PrisonList.Mode = 3;
    Dispatch(175, U8(1) + U16(0) + Inmate(501, 5) + Inmate(kOwn, c.Value));
    EXPECT_EQ(Notices(), c.Notices) << c.Value;
  }
}

TEST_F(PrisonMessages, RescueResultsNameTheChosenPlayerWhenUnlisted) {
  Known(501, "Lin");
  wb_PrisonList.Created = true;
  wb_PrisonList.ChosenName = "Wu";
  wb_PrisonList.PrisonNo = 0x0203;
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

}  // namespace
