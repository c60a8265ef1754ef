// The estate messages (188) and the house messages (187) in the game stage: their
// probes, the sub-codes they ignore, the notices,
// the money they set, the plot list and the village scene's element values, doors,
// furniture, permissions, life skills and owls; each payload cut at every length.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "OthersFixture.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/NotBuilt.h"
#include "features/houses/HouseView.h"
#include "features/houses/HousingWindows.h"
#include "features/houses/Wix_homeHandle.h"
#include "scene/SC_SceneHandle.h"
#include "support/HostileBytes.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/FightState.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/houses/HousesState.h"

namespace {

// A house view whose furniture models the test sets.
struct TFakeHouseView : THouseView {
  // Furniture slot to model number; each test fills it before it opens or uses furniture.
  std::map<uint8_t, int32_t> Models;
  int32_t FurnitureModel(uint8_t Slot) override {
    const auto it = Models.find(Slot);
    // A slot the test did not list answers 0, so a test has to name each slot whose furniture it
    // wants found.
    return it == Models.end() ? 0 : it->second;
  }
};

// While an instance lives, the game sees a running battle, because the constructor puts it in
// wb_FightState. Tests keep it in an inner block so that the battle's length is the block's.
struct TBattleRunning : TFightState {
  TBattleRunning() { wb_FightState = this; }
  void RebuildCommandList() override {}
  bool SetCell(int32_t, int32_t, int32_t) override { return false; }
};

// Adds two things to the shared fixture: furniture models under the test's control, and a record
// of what the game reports as not built. Tests feed a payload through Dispatch and then read
// notices, sent bytes and game state.
struct EstateMessages : OthersFixture {
  TFakeHouseView view;
  std::vector<std::string> notBuilt;
  TNotBuiltSink savedSink;

  void SetUp() override {
    OthersFixture::SetUp();
    SetHouseView(&view);
    // The sink captures this fixture, so it must not outlive it; the previous sink is kept for
    // TearDown to put back.
    savedSink = SetNotBuiltSink([this](const std::string& what) { notBuilt.push_back(what); });
    ASSERT_NE(wb_HomeHandle, nullptr);
    ASSERT_NE(wb_Role1, nullptr);
    // The village's element states are the houses' of this stay.
    ASSERT_NE(HousesState(), nullptr);
  }
  // Undoes SetUp in reverse: the sink and the view point into this fixture, so both are detached
  // before the base tears the game down.
  void TearDown() override {
    SetNotBuiltSink(savedSink);
    SetHouseView(nullptr);
    OthersFixture::TearDown();
  }

  // Builds one 30-byte plot record. The tenant comes last in the arguments because it is rarely
  // given, but on the wire it stands second, right after the owner.
  static std::string Plot(uint32_t owner, uint8_t plot, uint8_t style, uint8_t door1, uint8_t door2, uint8_t sign,
                          const std::string& label = "", uint32_t tenant = 0) {
    std::string r = U32(owner) + U32(tenant) + U8(plot) + U8(style) + U8(door1) + U8(door2) + U8(sign) +
                    U8(static_cast<uint8_t>(label.size())) + label;
    // The fields before the label take 4 + 4 + 6 = 14 bytes, which leaves 16 for the label. A
    // longer label would be cut here while its length byte kept the full size, so keep labels
    // within 16 bytes.
    r.resize(30, '\0');
    return r;
  }
  // The own character in an element scene of the map.
  void InElementScene(uint16_t map) {
    // Scene kind 1 is what makes plot messages reach the village's element values; the house test
    // below uses kind 8 and expects them untouched. The map number is set on both the scene and
    // the character so that the two agree.
    wb_SceneCtrl->FSceneKind = 1;
    wb_SceneCtrl->FMapNo = map;
    Own().SetMapNo(map);
  }
  Twb_Role& Role() { return *wb_Role1; }
  // The placeholder keeps a missing notice a readable failure, since back() on an empty list is
  // undefined.
  std::string LastNotice() const { return Notices().empty() ? "<none>" : Notices().back(); }
  // One payload or more for many of the sub-codes, as message code and bytes, the first byte being
  // the sub-code. The cutting and mutating tests at the end draw on this list, so a sub-code added
  // here is covered by both.
  static std::vector<std::pair<uint8_t, std::string>> Samples() {
    return {
        {188, U8(1) + U16(21000) + U8(0) + U8(1) + U32(500)},
        {188, U8(2) + U16(21000) + U16(0) + U8(0) + U32(500)},
        {188, U8(3) + U16(21000) + U8(0) + U32(1) + U32(2) + U32(3)},
        {188, U8(4) + U16(21000) + U8(2) + "甲"},
        {188, U8(7) + U16(21000) + U8(1) + U8(2) + "甲乙" + U8(1) + "丙"},
        {188, U8(9) + U16(21000) + U8(3)},
        {188, U8(10) + U16(21000) + U8(1)},
        {188, U8(11) + U16(23001) + U32(20001) + U32(900)},
        {188, U8(12) + U32(0) + U32(100) + U8(1)},
        {188, U8(14) + U16(21000) + U8(0) + U8(3)},
        {188, U8(15) + U16(21000) + U8(3)},
        {188, U8(16) + U16(21000) + Plot(kOwn, 7, 7, 2, 1, 3, "家") + Plot(20001, 2, 1, 1, 1, 0)},
        {188, U8(32) + U16(21000) + U8(0) + U8(1) + U32(1) + U32(2) + U32(3)},
        {188, U8(34) + U16(21000) + Plot(kOwn, 7, 7, 2, 1, 3)},
        {188, U8(35) + U16(21000) + U8(4) + U32(20001) + U32(900)},
        {188, U8(36) + U32(20001) + U32(800) + U8(1)},
        {188, U8(37) + U16(21000) + U8(0) + U8(2)},
        {188, U8(54) + U8(3) + U8(80) + U32(1000) + U16(50)},
        {188, U8(55) + U16(10001)},
        {188, U8(56) + U16(10001) + U16(0) + U8(0) + U8(4) + U8(0)},
        {188, U8(59) + U32(20001) + U32(kOwn)},
        {188, U8(61) + U8(3) + U8(7)},
        {188, U8(97) + U32(1)},
        {187, U8(5) + U8(3) + U8(2) + U8(0) + U32(20001)},
        {187, U8(6) + U8(3) + U16(10001) + U16(2) + U8(0) + U16(10002) + U16(1) + U8(1)},
        {187, U8(7) + U8(3) + U16(10001) + U16(0)},
        {187, U8(8) + U8(3) + U16(10001) + U16(5) + U8(0)},
        {187, U8(9) + U8(3) + U8(1) + U8(2) + "甲乙"},
        {187, U8(10) + U8(3) + U8(0) + U8(2) + "甲乙" + U8(2) + "丙丁"},
        {187, U8(12) + U8(0) + U8(1)},
        {187, U8(14) + U16(21002) + U8(5) + U8(3)},
        {187, U8(18) + U16(22006) + U8(4)},
        {187, U8(20) + U8(9)},
    };
  }
};

TEST_F(EstateMessages, ProbesAreAnsweredWithTheirFixedBytes) {
  // The second round adds three bytes after the sub-code: the answer must not depend on what
  // follows the probe. The explicit length keeps the string at exactly those three bytes.
  for (const std::string& tail : {std::string(), std::string("\x01\x02\x03", 3)}) {
    Dispatch(188, U8(97) + tail);
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x25\xD3\x94\x5F\x7E", 5)});
    Dispatch(187, U8(20) + tail);
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x1C\x01\x01\xC7\xA2\x64\x3D", 7)});
  }
  EXPECT_TRUE(Notices().empty());
}

TEST_F(EstateMessages, IgnoredSubCodesDoNothing) {
  const std::vector<std::pair<uint8_t, uint8_t>> ignored = {{188, 0},   {188, 33}, {188, 69}, {188, 100},
                                                            {188, 255}, {187, 0},  {187, 21}, {187, 200}};
  // Eight bytes follow the sub-code, so a handler that did read fields would find some. An ignored
  // sub-code must also not be reported as not built, which is checked for each pair.
  for (const auto& [code, sub] : ignored) {
    Dispatch(code, U8(sub) + U32(1) + U32(2));
    EXPECT_TRUE(notBuilt.empty()) << int(code) << "/" << int(sub);
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
  // The mark's jumping number outside a headquarters battle (no ships) does nothing.
  Dispatch(188, U8(90) + U32(1));
  EXPECT_TRUE(notBuilt.empty());
}

TEST_F(EstateMessages, NoticesOfTheResults) {
  // Gives 20001 a name for the notices that mention a character. The row with the unknown id 30303
  // shows the same sentence with no name in front.
  Known(20001, "阿福");
  struct TCase {
    uint8_t Code;
    std::string Payload;
    std::string Notice;
  };
  // Each row is a whole payload and the single notice it must give. Among the due notices, map
  // 1000 has no village name, so its text starts at the plot number.
  const TCase cases[] = {
      {188, U8(1) + U16(21000) + U8(0) + U8(2) + U32(5), "买地失败"},
      {188, U8(2) + U16(21000) + U16(0) + U8(2) + U32(5), "此房屋款式不能在此空地建造 请注意家的种类及家的方向"},
      {188, U8(2) + U16(21000) + U16(0) + U8(9) + U32(5), ""},
      {188, U8(3) + U16(21000) + U8(2), "此屋出租中...... 交易失败"},
      {188, U8(4) + U16(21000) + U8(2) + "甲", "授权给甲失败(满额)"},
      {188, U8(5) + U16(21000) + U8(2) + "甲", "取消授权给甲失败(此人未被授权)"},
      {188, U8(5) + U16(21000) + U8(3) + "甲", "查无此人或此人不在线上"},
      {188, U8(6) + U16(21000), "你已经取消授权给所有人"},
      {188, U8(8) + U16(21000) + U8(2), "取消授权给组织成功"},
      {188, U8(9) + U16(21000) + U8(0), "你的家目前没有放置招牌"},
      {188, U8(9) + U16(21000) + U8(6), "招牌放置成功, 目前的招牌是食堂招牌"},
      {188, U8(13) + U16(21000) + U8(3), "屋主尚未清空家俱 无法出租此屋"},
      {188, U8(14) + U16(21000) + U8(0) + U8(3), "你的房税贷已成功缴纳贷款期数剩3期"},
      {188, U8(14) + U16(21000) + U8(3) + U8(3), " 无法提前付款 交易失败"},
      {188, U8(15) + U16(21000) + U8(4), "房贷尚未缴完前 不用缴税"},
      {188, U8(32) + U16(21000) + U8(0) + U8(2), "你的空地卖给系统失败"},
      {188, U8(36) + U32(20001) + U32(800) + U8(0), "阿福对方已拒绝 此空地卖出失败"},
      {188, U8(36) + U32(30303) + U32(800) + U8(1), "已同意 此空地已成功卖出"},
      {188, U8(37) + U16(21000) + U8(0) + U8(1), "非地主 缴纳地税失败"},
      {188, U8(56) + U16(10001) + U16(0) + U8(0) + U8(4) + U8(0), "你的枭找到了4个" + GetItemRecord(10001).NameText()},
      {188, U8(57), "钱不够 仆人已解雇, 需重设炼炉状态"},
      {188, U8(60), "你雇用的枭已经飞走了"},
      {187, U8(14) + U16(21002) + U8(5) + U8(3), "绿柳村5 号  此地请赶快缴交地税, 还剩3 天到期"},
      {187, U8(15) + U16(22004) + U8(1) + U8(9), "艋舺小镇1 号  此屋请赶快缴交房税, 还剩9 天到期"},
      {187, U8(16) + U16(21009) + U8(23) + U8(0), "青郎村23 号  此屋请赶快缴交房贷, 还剩0 天到期"},
      {187, U8(17) + U16(22006) + U8(4), "莞香镇4 号  因为地税没缴,地被没收"},
      {187, U8(17) + U16(1000) + U8(4), "4 号  因为地税没缴,地被没收"},
      {187, U8(18) + U16(21006) + U8(2), "梅村2  因为房税没缴,地和房子被没收"},
      {187, U8(19) + U16(22000) + U8(12), "大理镇12  因为房贷没缴,地和房子被没收"},
      {187, U8(12) + U8(0) + U8(2), "授权给组织使用此家俱失败"},
  };
  for (const TCase& c : cases) {
    // Notices pile up across dispatches, and the comparison below is with the whole list, so
    // without this the second row would already fail.
    wb_NoteForm->FMessages.clear();
    Dispatch(c.Code, c.Payload);
    EXPECT_EQ(Notices(), std::vector<std::string>{c.Notice}) << int(c.Code) << "/" << int(c.Payload[0]);
  }
}

TEST_F(EstateMessages, TheLoanDateComesFromTheGameClockCountedFromOne) {
  // Each clock field is shown one higher than it is held: 2, 0, 9, 11, 3 becomes year 3, month 1,
  // day 10, hour 12, quarter 4.
  wb_SceneCtrl->FYear = 2;
  wb_SceneCtrl->FMonth = 0;
  wb_SceneCtrl->FDay = 9;
  wb_SceneCtrl->FHour = 11;
  wb_SceneCtrl->FQuarter = 3;
  Dispatch(188, U8(15) + U16(21000) + U8(3));
  EXPECT_EQ(LastNotice(), "今天日期: 3年1月10日12时4刻 无法提前付款 交易失败");
}

TEST_F(EstateMessages, MoneyFollowsTheRightFieldOfEachResult) {
  Role().FMoney = 1000;
  // A refused sale ends after its result byte, with no amounts, so the money must stay at 1000.
  Dispatch(188, U8(3) + U16(21000) + U8(1));
  EXPECT_EQ(LastNotice(), "你不是屋主 交易失败");
  EXPECT_EQ(Role().FMoney, 1000u);
  // The three values are the part paid in hand, the part paid to the bank, and the new total. The
  // money is set to the third: it becomes 5000, not 1000 + 70.
  Dispatch(188, U8(3) + U16(21000) + U8(0) + U32(70) + U32(30) + U32(5000));
  EXPECT_EQ(LastNotice(), "你的房屋已成功卖给系统  70两加到你身上30两加到钱庄");
  EXPECT_EQ(Role().FMoney, 5000u);
  // Land sold: the new money comes first, the amounts after it.
  Dispatch(188, U8(32) + U16(21000) + U8(0) + U8(1) + U32(7000) + U32(60) + U32(40));
  EXPECT_EQ(LastNotice(), "你的空地已成功卖给系统  60两加到你身上40两加到钱庄");
  EXPECT_EQ(Role().FMoney, 7000u);
  // A failed purchase keeps the money, but a money field with its top bit set stops
  // the message before its notice.
  Dispatch(188, U8(1) + U16(21000) + U8(0) + U8(2) + U32(1));
  EXPECT_EQ(Role().FMoney, 7000u);
  wb_NoteForm->FMessages.clear();
  Dispatch(188, U8(1) + U16(21000) + U8(0) + U8(1) + U32(0x80000000u));
  EXPECT_TRUE(Notices().empty());
  // The same message with an ordinary amount passes, which shows that the top bit alone stopped
  // the one before.
  Dispatch(188, U8(1) + U16(21000) + U8(0) + U8(1) + U32(9000));
  EXPECT_EQ(LastNotice(), "此空地已经被你买起来了");
  EXPECT_EQ(Role().FMoney, 9000u);
  // A rent adds its amount; one that would pass the money's limit changes nothing.
  Dispatch(188, U8(12) + U32(0) + U32(500) + U8(1));
  EXPECT_EQ(LastNotice(), "租贷人已同意 此房屋已租贷成功");
  EXPECT_EQ(Role().FMoney, 9500u);
  // 0xFFFFFF00 + 0x100 is 0x100000000, one more than 32 bits hold; an unchecked addition would
  // leave 0.
  Role().FMoney = 0xFFFFFF00u;
  wb_NoteForm->FMessages.clear();
  Dispatch(188, U8(12) + U32(0) + U32(0x100) + U8(1));
  EXPECT_EQ(Role().FMoney, 0xFFFFFF00u);
  EXPECT_TRUE(Notices().empty());
  Known(20001, "阿福");
  // Unlike the rent, this amount is the new total and replaces the money, so it drops from
  // 0xFFFFFF00 to 123.
  Dispatch(188, U8(36) + U32(20001) + U32(123) + U8(1));
  EXPECT_EQ(LastNotice(), "阿福已同意 此空地已成功卖出");
  EXPECT_EQ(Role().FMoney, 123u);
}

TEST_F(EstateMessages, TheDoorOfTheSelectedHouseOnEachFloor) {
  Dispatch(188, U8(16) + U16(21000) + Plot(kOwn, 1, 2, 2, 2, 0) + Plot(20001, 4, 3, 2, 2, 0));
  // No house is selected yet: no door byte changes, nothing is shown.
  Dispatch(188, U8(10) + U16(21000) + U8(1));
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(wb_HomeHandle->FPlots[0].Door1, 2);
  EXPECT_EQ(wb_HomeHandle->FPlots[1].Door1, 2);

  // For the plots of map 21000 used here, the ground floor is map 22999 + 2 * plot and the upper
  // floor is one more: plot 4 has 23007 and 23008.
  wb_SceneCtrl->FMapNo = 23008;  // plot 4's upper floor
  wb_HomeHandle->SelectPlotOfMap(23008);
  // The index is the place in the list, not the plot number: plot 4 was sent second.
  ASSERT_EQ(wb_HomeHandle->FCurrentIndex, 1);
  Dispatch(188, U8(10) + U16(21000) + U8(1));
  EXPECT_EQ(LastNotice(), "你已经把2楼房子的门打开");
  // An upper door is held in several places that must agree: the plot's record, the current
  // house's FDoor2, and the value looked up by the house's ground-floor map.
  EXPECT_EQ(wb_HomeHandle->FPlots[1].Door2, 1);
  EXPECT_EQ(wb_HomeHandle->FDoor2, 1);
  EXPECT_EQ(wb_HomeHandle->UpperDoorOf(23007), 1) << "the house read when it is loaded";
  // Another state is kept silently.
  wb_NoteForm->FMessages.clear();
  Dispatch(188, U8(10) + U16(21000) + U8(3));
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(wb_HomeHandle->FPlots[1].Door2, 3);
  // On the ground floor the first door changes.
  wb_SceneCtrl->FMapNo = 23007;
  // The plot is not selected again: the selection stays at index 1, and the scene's map number
  // alone decides which of its two doors the message changes.
  Dispatch(188, U8(10) + U16(21000) + U8(2));
  EXPECT_EQ(LastNotice(), "你已经把1楼房子的门关闭");
  EXPECT_EQ(wb_HomeHandle->FPlots[1].Door1, 2);
  EXPECT_EQ(wb_HomeHandle->FPlots[0].Door1, 2);
}

TEST_F(EstateMessages, APlotListRebuildsTheVillagesElementValues) {
  InElementScene(21000);
  // Two full records are followed by four stray bytes. They are too few for a third record, so the
  // list must end at two plots.
  Dispatch(188, U8(16) + U16(21000) + Plot(kOwn, 7, 7, 2, 1, 3, "我的家") + Plot(20001, 2, 0, 2, 1, 0) + "tail");
  const std::vector<int32_t>& v = HousesState()->FSceneStates;
  // The number of values depends on the map: 100 for this village, 87 for map 22000 in the next
  // test.
  ASSERT_EQ(v.size(), 100u);
  // Plot 7 owns slot 25 for the house, 26 for the door and 22 for the sign. Style 7 gives 2100000
  // + 7 and 2100600 + 7, and sign 3 gives 21030 + 3.
  EXPECT_EQ(v[25], 2100007);
  EXPECT_EQ(v[26], 2100607);
  EXPECT_EQ(v[22], 21033);
  // An empty plot's house and door are hidden (their values pass every picture).
  EXPECT_GT(v[1], 2200807);
  EXPECT_GT(v[4], 2200807);
  EXPECT_EQ(v[6], 5);
  // A value of 2 marks a fixed slot that belongs to no plot and stays shown; 5 marks a hidden one.
  EXPECT_EQ(v[2], 2);
  EXPECT_EQ(v[99], 2);
  EXPECT_EQ(v[98 - 1], 2);
  EXPECT_EQ(v[50], 5);
  ASSERT_EQ(wb_HomeHandle->FPlots.size(), 2u);
  const Rwix_EmptySpace& p = wb_HomeHandle->FPlots[0];
  EXPECT_EQ(p.Map, 21000);
  EXPECT_EQ(p.OwnerId, static_cast<uint32_t>(kOwn));
  EXPECT_EQ(p.HouseMaps[0], 23013);
  EXPECT_EQ(p.HouseMaps[1], 23014);
  EXPECT_EQ(p.SignText, "我的家");
  // The owner of the last record in the message is remembered, here plot 2's.
  EXPECT_EQ(HousesState()->FLastPlotOwner, 20001u);
  EXPECT_EQ(wb_HomeHandle->FBuildingRecs.size(), 2u);
  // The elements can be checked only when a scene exists. A picture value becomes the element's
  // key as decimal text, and a hidden value becomes state 5.
  if (wb_SceneHandle) {
    EXPECT_EQ(wb_SceneHandle->Element(3, 25).FKey, "2100007");
    EXPECT_EQ(wb_SceneHandle->Element(3, 1).FState, 5);
  }
  // A list with only the map number empties the plots and hides all but the fixed slots.
  Dispatch(188, U8(16) + U16(21000));
  EXPECT_TRUE(wb_HomeHandle->FPlots.empty());
  int shown = 0;
  // Counts the slots still at 2 once no plot is left, which are the fixed ones.
  for (int32_t x : HousesState()->FSceneStates) shown += x == 2;
  EXPECT_EQ(shown, 31);
  EXPECT_EQ(HousesState()->FSceneStates[25], 5);
}

TEST_F(EstateMessages, OnePlotChangesTheListAndItsSlots) {
  InElementScene(22000);
  Dispatch(188, U8(16) + U16(22000) + Plot(kOwn, 2, 20, 1, 1, 0) + Plot(20001, 5, 14, 1, 1, 0));
  ASSERT_EQ(HousesState()->FSceneStates.size(), 87u);
  // Plot 2's house value is 2199989 + style 20 = 2200009.
  EXPECT_EQ(HousesState()->FSceneStates[7], 2200009);
  // An owner for a plot not listed appends it; an owner 0 for a listed plot removes it.
  Dispatch(188, U8(34) + U16(22000) + Plot(30303, 13, 12, 2, 1, 1, "新家"));
  ASSERT_EQ(wb_HomeHandle->FPlots.size(), 3u);
  EXPECT_EQ(wb_HomeHandle->FPlots[2].SignText, "新家");
  // The base is not the same for the whole town: plot 13 with style 12 gives 2200806, where plot
  // 2's base would give 2200001.
  EXPECT_EQ(HousesState()->FSceneStates[1], 2200806);
  EXPECT_EQ(HousesState()->FSceneStates[4], 2200606);
  EXPECT_EQ(HousesState()->FSceneStates[2], 21031);
  Dispatch(188, U8(34) + U16(22000) + Plot(0, 2, 0, 0, 0, 0));
  ASSERT_EQ(wb_HomeHandle->FPlots.size(), 2u);
  // Removal goes by plot number and closes the gap, so plot 5 moves from index 1 to 0. An index
  // held across such a message may then mean another plot.
  EXPECT_EQ(wb_HomeHandle->FPlots[0].PlotNo, 5);
  // Style 0 gives the base 2199989 plus 3000000, which lies past every picture.
  EXPECT_EQ(HousesState()->FSceneStates[7], 5199989);  // no house: hidden
  // Owner 0 for a plot that is not listed neither adds nor removes an entry.
  Dispatch(188, U8(34) + U16(22000) + Plot(0, 9, 0, 0, 0, 0));
  EXPECT_EQ(wb_HomeHandle->FPlots.size(), 2u);
  // An owner for a listed plot overwrites its entry.
  Dispatch(188, U8(34) + U16(22000) + Plot(20001, 5, 15, 2, 2, 0, "改"));
  ASSERT_EQ(wb_HomeHandle->FPlots.size(), 2u);
  EXPECT_EQ(wb_HomeHandle->FPlots[0].HouseKind, 15);
  EXPECT_EQ(wb_HomeHandle->FPlots[0].SignText, "改");
  // Door state 2 shows the door's picture, 2200589 + 15 = 2200604. Further down, door state 1
  // hides the same slot.
  EXPECT_EQ(HousesState()->FSceneStates[29], 2200589 + 15);
  // The slots are applied again: a picture value shows its picture, a hidden one stays
  // hidden, a slot that keeps its own picture is not touched.
  if (TSC_SceneHandle* scene = wb_SceneHandle) {
    EXPECT_EQ(scene->Element(3, 27).FKey, std::to_string(2199989 + 15));
    EXPECT_EQ(scene->Element(3, 27).FState, 1);
    EXPECT_EQ(scene->Element(3, 3).FState, 5);
    // 7 is a mark set by the test: were the slot written when the values are applied again, the
    // mark would be lost.
    scene->Element(3, 5).FState = 7;
    Dispatch(188, U8(34) + U16(22000) + Plot(20001, 5, 15, 1, 1, 0));
    EXPECT_EQ(scene->Element(3, 5).FState, 7);
    EXPECT_EQ(scene->Element(3, 29).FState, 5);
  }
}

TEST_F(EstateMessages, APlotWhoseSlotsLieBeyondTheHeldValuesStopsThere) {
  InElementScene(21000);
  // The array takes its size from the map named in the message, 22000, although the character
  // stands in 21000. This is how a village plot can meet an array too short for it.
  Dispatch(188, U8(16) + U16(22000) + Plot(kOwn, 2, 20, 1, 1, 0));  // a town-sized array
  ASSERT_EQ(HousesState()->FSceneStates.size(), 87u);
  // Village plot 16's slots are 89, 94 and 88: none is written.
  Dispatch(188, U8(34) + U16(21000) + Plot(kOwn, 16, 3, 2, 1, 1));
  EXPECT_EQ(HousesState()->FSceneStates.size(), 87u);
  // Village plot 15's house (84) and sign (81) fit, its door (87) does not.
  Dispatch(188, U8(34) + U16(21000) + Plot(kOwn, 15, 3, 2, 1, 1));
  // With 87 values the last index is 86, so the door's slot 87 is the first one outside. The house
  // is still written, and the array must not grow to take the door.
  EXPECT_EQ(HousesState()->FSceneStates[84], 2100003);
  EXPECT_EQ(HousesState()->FSceneStates.size(), 87u);
}

// Inside a house a changed plot is kept for the next load of its house; the village's
// element values stay as they are.
TEST_F(EstateMessages, InAHouseAChangedPlotIsKeptForTheHouseLoad) {
  wb_SceneCtrl->FSceneKind = 8;
  Own().SetMapNo(23010);  // plot 5's upper floor
  // A copy, not a reference; otherwise the comparison at the end would hold whatever the message
  // did.
  const std::vector<int32_t> before = HousesState()->FSceneStates;
  Dispatch(188, U8(34) + U16(21000) + Plot(kOwn, 5, 3, 1, 2, 0));
  // Door 2 of the record is found under plot 5's ground-floor map, 22999 + 2 * 5 = 23009, though
  // no list was sent and no plot selected.
  EXPECT_EQ(wb_HomeHandle->UpperDoorOf(23009), 2);
  EXPECT_EQ(HousesState()->FSceneStates, before);
  EXPECT_TRUE(notBuilt.empty());
}

TEST_F(EstateMessages, CabinetsAndBookcases) {
  // The model decides what opening a slot creates: model 6 in slot 3 gives a cabinet, model 10 in
  // slot 4 a bookcase.
  view.Models = {{3, 6}, {4, 10}, {5, 200}, {6, 300}};
  // Result 1 opens the furniture and must come before sub-code 6, whose entries go into the
  // controller made here.
  Dispatch(187, U8(5) + U8(3) + U8(1));
  ASSERT_NE(wb_HomeHandle->FBoxHandle, nullptr);
  EXPECT_EQ(wb_HomeHandle->FFurnitureInUse, 3);
  std::string entries;
  // Each entry takes five bytes: item, value and one more byte. Entry k lies in column k % 5 of
  // row k / 5, so entry 6 is item 106 in column 1, row 1.
  for (uint16_t k = 0; k < 7; ++k) entries += U16(static_cast<uint16_t>(100 + k)) + U16(k) + U8(1);
  Dispatch(187, U8(6) + U8(3) + entries);
  const QOR_PlayerBoxHandle& box = *wb_HomeHandle->FBoxHandle;
  EXPECT_EQ(box.FItemCount, 7);
  // Row by row: row 0 from column 0 to 4, then row 1.
  for (int32_t column = 0; column < 5; ++column) EXPECT_EQ(box.Slot(column, 0).Item, 100 + column);
  EXPECT_EQ(box.Slot(0, 1).Item, 105);
  EXPECT_EQ(box.Slot(1, 1).Item, 106);
  EXPECT_EQ(box.Slot(1, 1).Value, 6);
  EXPECT_EQ(box.Slot(2, 1).Item, 0);
  // A bookcase replaces only the bookcase controller.
  Dispatch(187, U8(5) + U8(4) + U8(1));
  QOR_PlayerBookHandle* book = wb_HomeHandle->FBookHandle.get();
  ASSERT_NE(book, nullptr);
  // Opening the bookcase again must leave a usable controller, and the cabinet beside it keeps its
  // seven items.
  Dispatch(187, U8(5) + U8(4) + U8(1));
  EXPECT_NE(wb_HomeHandle->FBookHandle.get(), nullptr);
  EXPECT_EQ(wb_HomeHandle->FBoxHandle->FItemCount, 7);
  // Taking out of the cabinet counts down; out of the bookcase it lists the item.
  Dispatch(187, U8(8) + U8(3) + U16(10001) + U16(9) + U8(2));
  EXPECT_EQ(wb_HomeHandle->FBoxHandle->FItemCount, 6);
  EXPECT_EQ(LastNotice(), "您已经成功提出" + GetItemRecord(10001).NameText());
  // Fills the bookcase with one book, so that the count is seen to go from 1 to 0 when it is taken
  // out.
  Dispatch(187, U8(6) + U8(4) + U16(7) + U16(1) + U8(0));
  Dispatch(187, U8(8) + U8(4) + U16(7) + U16(9) + U8(2));
  // The book taken out is carried again, its third field the tag.
  const TFurnitureSlot carried = wb_HomeHandle->FBookHandle->Carried(0, 0);
  EXPECT_EQ(carried.Item, 7);
  EXPECT_EQ(carried.Value, 9);
  EXPECT_EQ(carried.Tag, 2);
  EXPECT_EQ(carried.State, 0);
  EXPECT_EQ(wb_HomeHandle->FBookHandle->FItemCount, 0);
  // More than 40 entries stop after the fortieth.
  Dispatch(187, U8(5) + U8(3) + U8(1));
  // The cabinet was just opened afresh, so all 40 come from this message. The extra five entries
  // are dropped without losing the first forty.
  std::string many;
  for (int k = 0; k < 45; ++k) many += U16(1) + U16(1) + U8(0);
  Dispatch(187, U8(6) + U8(3) + many);
  EXPECT_EQ(wb_HomeHandle->FBoxHandle->FItemCount, 40);
  // Slot 0, slot 121 and a slot holding no model stop before anything shows.
  wb_NoteForm->FMessages.clear();
  for (uint8_t slot : {0, 121, 6}) Dispatch(187, U8(13) + U8(slot));
  EXPECT_TRUE(Notices().empty());
  // Slot 5 holds a model, so the same message now gets through to its notice.
  Dispatch(187, U8(13) + U8(5));
  EXPECT_EQ(LastNotice(), "取消授权给组织使用此家俱成功");
}

TEST_F(EstateMessages, FurnitureUseAndItsPermissions) {
  view.Models = {{3, 6}};
  Known(20001, "阿福");
  Dispatch(187, U8(5) + U8(3) + U8(2) + U8(0) + U32(20001));
  EXPECT_EQ(LastNotice(), "阿福正在使用此家俱");
  wb_NoteForm->FMessages.clear();
  // An unknown user shows nothing at all, whereas the land sale's answer still shows its sentence
  // without a name.
  Dispatch(187, U8(5) + U8(3) + U8(2) + U8(0) + U32(30303));
  EXPECT_TRUE(Notices().empty());
  Dispatch(187, U8(5) + U8(3) + U8(3));
  EXPECT_EQ(LastNotice(), "您无权使用此柜");
  // The names follow each other, each with its length in bytes in front, 2 for one of these
  // characters. The notice joins them without a separator.
  Dispatch(187, U8(10) + U8(3) + U8(0) + U8(2) + "甲" + U8(2) + "乙");
  EXPECT_EQ(LastNotice(), "授权给甲乙成功");
  Dispatch(187, U8(11) + U8(3) + U8(0) + U8(2) + "丙");
  EXPECT_EQ(LastNotice(), "取消授权给丙成功");
  // Past 101 names nothing is shown.
  std::string names;
  // 102 names is one past the limit. The message is then dropped whole rather than shown with the
  // first 101.
  for (int i = 0; i < 102; ++i) names += U8(1) + "a";
  wb_NoteForm->FMessages.clear();
  Dispatch(187, U8(10) + U8(3) + U8(0) + names);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(EstateMessages, TradeQuestionsWaitOutABattle) {
  // 1 is the kind of a land offer and 0 of a house offer. Starting from 1 shows whether the house
  // offer below was taken up or ignored.
  wb_HomeHandle->FOfferKind = 1;
  {
    TBattleRunning battle;
    notBuilt.clear();
    Dispatch(188, U8(11) + U16(23001) + U32(20001) + U32(900));
    EXPECT_EQ(wb_HomeHandle->FOfferKind, 1);
    EXPECT_TRUE(notBuilt.empty());
  }
  Dispatch(188, U8(11) + U16(23001) + U32(20001) + U32(900));
  EXPECT_EQ(wb_HomeHandle->FOfferKind, 0);
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeOfferForm), nullptr);
  // Kept to show that the second offer reuses the same window. Once the battle has removed the
  // form, this pointer must not be followed.
  Twix_TradeAnsForm* const offer = SessionSlot(&THousesState::wb_HomeOfferForm);
  EXPECT_EQ(offer->FKind, 0);
  EXPECT_EQ(offer->FMap, 23001);
  // A house offer carries only the house's map, and the address is worked out from it: 23001 is
  // the ground floor of plot 1.
  EXPECT_EQ(offer->FAddress, "百花村1号");
  // A second offer fills the same window again.
  Dispatch(188, U8(35) + U16(21000) + U8(4) + U32(20001) + U32(900));
  EXPECT_EQ(wb_HomeHandle->FOfferKind, 1);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeOfferForm), offer);
  EXPECT_EQ(offer->FKind, 1);
  // A land offer names the village and the plot itself, so plot 4 comes straight from the message.
  EXPECT_EQ(offer->FPlotNo, 4);
  EXPECT_EQ(offer->FAddress, "百花村4号");
  {
    // A battle starting takes the shown offer away at its next drawing, and a new
    // offer during it is ignored.
    TBattleRunning battle;
    EXPECT_TRUE(offer->Visible);
    wb_MenuHandler->DrawAll();
    // The slot is checked only after the drawing and then the menu queues have run.
    wb_MenuHandler->ProcessQueues();
    EXPECT_EQ(SessionSlot(&THousesState::wb_HomeOfferForm), nullptr);
    Dispatch(188, U8(11) + U16(23001) + U32(20001) + U32(900));
    EXPECT_EQ(SessionSlot(&THousesState::wb_HomeOfferForm), nullptr);
  }
  EXPECT_TRUE(notBuilt.empty());
}

TEST_F(EstateMessages, LifeSkillTrainingStopsWhereItsLevelsSay) {
  ASSERT_NE(SessionSlot(&TWorldState::wb_HighLevelSkill), nullptr);
  ASSERT_NE(wb_Cursor, nullptr);
  struct TCase {
    uint8_t Level;
    uint8_t OtherLevels;  // on each of three other skills
    uint8_t Extended;
    uint16_t Essence;
    std::vector<std::string> Notices;
  };
  // The total is the trained skill's level plus three times OtherLevels. The fourth column is the
  // essence: 39 is too little to train in these rows and 100 is enough. Both reasons can apply at
  // once, and then both notices come, the level first.
  const TCase cases[] = {
      {80, 73, 0, 100, {"修练技能等级不符"}},  // total 80 + 219 = 299
      {80, 73, 1, 100, {}},
      {70, 73, 0, 100, {}},
      {100, 73, 1, 100, {"修练技能等级不符"}},
      {80, 107, 1, 100, {"已超过技能修练等级"}},  // total 401
      {80, 73, 0, 39, {"修练技能等级不符", "精不足 无法修炼"}},
      {60, 73, 0, 39, {"精不足 无法修炼"}},
  };
  wb_Cursor->Kind = 0;
  for (const TCase& c : cases) {
    // Skills 0 to 2 carry the other levels and the rest are 0. Skill 5 gets its level from the
    // message alone, so nothing is left from the previous row.
    for (size_t i = 0; i < Role().FLifeSkills.size(); ++i)
      Role().FLifeSkills[i] = {static_cast<uint8_t>(i < 3 ? c.OtherLevels : 0), 0};
    SessionSlot(&TWorldState::wb_HighLevelSkill)->FExtendedTraining = c.Extended;
    // Both switches start on, so finding them off afterwards means that this message stopped the
    // training.
    SessionSlot(&TWorldState::wb_HighLevelSkill)->FTrainSwitch1 = SessionSlot(&TWorldState::wb_HighLevelSkill)->FTrainSwitch2 = 1;
    wb_NoteForm->FMessages.clear();
    Dispatch(188, U8(54) + U8(5) + U8(c.Level) + U32(4321) + U16(c.Essence));
    SCOPED_TRACE(testing::Message() << "level " << int(c.Level) << " extended " << int(c.Extended));
    EXPECT_EQ(Notices(), c.Notices);
    // The level, experience and essence are stored even when the training is stopped.
    EXPECT_EQ(Role().FLifeSkills[5].Level, c.Level);
    EXPECT_EQ(Role().FLifeSkills[5].Exp, 4321u);
    EXPECT_EQ(Role().FEssence, c.Essence);
    const bool stopped = !c.Notices.empty();
    EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FTrainSwitch1 == 0 && SessionSlot(&TWorldState::wb_HighLevelSkill)->FTrainSwitch2 == 0, stopped);
  }
  // A skill index past the eleventh stops the message.
  Dispatch(188, U8(54) + U8(11) + U8(1) + U32(1) + U16(1));
  EXPECT_EQ(Role().FEssence, 39);
}

TEST_F(EstateMessages, TheLifeSkillItemInUse) {
  Dispatch(188, U8(55) + U16(10001));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FLifeItemName, GetItemRecord(10001).NameText());
  // The start is the game's current time, not a value from the message.
  EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FLifeItemStart, wb_NowTime);
  EXPECT_EQ(LastNotice(), GetItemRecord(10001).NameText() + " 使用中");
  wb_NoteForm->FMessages.clear();
  // Item 0 means that nothing is in use: name and start are both cleared, without a notice.
  Dispatch(188, U8(55) + U16(0));
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(SessionSlot(&TWorldState::wb_HighLevelSkill)->FLifeItemName.empty());
  EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FLifeItemStart, 0u);
}

TEST_F(EstateMessages, OwlsMarkAndUnmarkCharacters) {
  OnMap(20001, "阿福");
  OnMap(20002, "阿贵");
  // The id belongs to nobody on the map, so there is no one to mark and the role's flag stays 0.
  Dispatch(188, U8(59) + U32(30303));
  EXPECT_EQ(Role().FOwlFlag, 0);
  // The list runs to the end of the payload in steps of four bytes; the two extra bytes are no id
  // and are passed over.
  Dispatch(188, U8(59) + U32(20001) + U32(kOwn) + U16(7));
  EXPECT_EQ(Man(20001)->FOwlMark, 1);
  EXPECT_EQ(Own().FOwlMark, 1);
  EXPECT_EQ(Man(20002)->FOwlMark, 0);
  EXPECT_EQ(Role().FOwlFlag, 1);
  // Takes the mark only from the characters it lists; the own character keeps its own.
  Dispatch(188, U8(58) + U32(20001));
  EXPECT_EQ(Man(20001)->FOwlMark, 0);
  EXPECT_EQ(Own().FOwlMark, 1);
}

TEST_F(EstateMessages, TheServantLeavesAndTheCursorReturns) {
  SessionSlot(&TWorldState::wb_HighLevelSkill)->FServant = 1;
  // A kind other than 0 is set first, so that the return to 0 below is the message's doing.
  wb_Cursor->SetKind(5);
  Dispatch(188, U8(57));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FServant, 0);
  EXPECT_EQ(wb_Cursor->Kind, 0);
}

TEST_F(EstateMessages, EveryPayloadCutAtEveryLength) {
  view.Models = {{3, 6}};
  InElementScene(21000);
  OnMap(20001, "阿福");
  // The cabinet has to be open first; otherwise the samples that fill it or take from it would
  // find no controller and their reading would go untested.
  Dispatch(187, U8(5) + U8(3) + U8(1));
  for (const auto& [code, payload] : Samples())
    for (size_t n = 0; n <= payload.size(); ++n) {
      SCOPED_TRACE(testing::Message() << int(code) << " cut at " << n);
      EXPECT_NO_THROW(Dispatch(code, payload.substr(0, n)));
      // A cut message must leave the game in its stage. The test stops at the first loss, since
      // later dispatches would no longer be handled in the game stage.
      ASSERT_EQ(Ctrl().FStage, 3);
    }
}

TEST_F(EstateMessages, MutatedAndRandomPayloads) {
  view.Models = {{3, 6}, {4, 12}};
  InElementScene(21000);
  // A fixed seed, so that a failing round comes back on the next run.
  THostileBytes rng(115);
  const auto samples = Samples();
  for (int i = 0; i < 1500; ++i) {
    const auto& [code, payload] = samples[rng.Below(samples.size())];
    // About a third of the rounds keep only the sub-code and put fewer than 80 random bytes after
    // it; the others alter a sample, which stays closer to a valid message.
    const std::string bytes = rng.OneIn(3) ? payload.substr(0, 1) + rng.Bytes(rng.Below(80)) : rng.Mutate(payload);
    EXPECT_NO_THROW(Dispatch(code, bytes));
    ASSERT_EQ(Ctrl().FStage, 3);
    // 100 is the village's size, the larger of the two seen here: no plot number or map in a
    // damaged message may make the array grow past it.
    ASSERT_LE(HousesState()->FSceneStates.size(), 100u);
  }
}

}  // namespace
