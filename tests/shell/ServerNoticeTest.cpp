// The server's short notices (code 93): numbered notices and system notices, timed
// effects and item-use results, refused moves, the daily login, proficiency, kill
// values, the sparring invitation, the battle countdown and card top-ups; and every
// payload cut at every length.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OthersFixture.h"
#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "engine/effects/EffectManager.h"
#include "engine/tables/EffectTBManager.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/Role_SyncInfo.h"
#include "engine/tables/SchoolTables.h"
#include "engine/tables/ShortString.h"
#include "engine/util/NotBuilt.h"
#include "features/contests/DayLogin.h"
#include "features/mall/shop/Tol_store.h"
#include "fixtures/ServerNoticeWriter.h"
#include "hud/CommandForm.h"
#include "items/ItemsState.h"
#include "items/Ozm_Form.h"
#include "support/AnswerBoxes.h"
#include "support/LentItemRecords.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "ui/OKCancelForm_Big.h"
#include "ui/Ozm_OKCancelForm.h"
#include "world/Role.h"
#include "features/contests/ContestsState.h"
#include "features/mall/MallState.h"

namespace {

constexpr uint16_t kPill = 28101;    // an item with a record
constexpr uint16_t kNoRecord = 28102;
constexpr uint32_t kBuff = 7;        // an effect with a definition
constexpr uint32_t kUndefined = 8;   // an effect without one
const std::string kStillWorking = "药效还在,效用持续中";

struct ServerNotices : OthersFixture {
  TEffectManager effects;
  TEffectTBManager table;
  TSC_KFManager* savedKF = nullptr;
  TSC_KFManager kf;
  std::vector<std::string> notBuilt;
  TNotBuiltSink savedSink;
  TLentItemRecords items{2};

  void SetUp() override {
    OthersFixture::SetUp();
    wb_EffectManager = &effects;
    EffectRecord r{};
    r.EffectId = static_cast<int32_t>(kBuff);
    SetShortStr(r.NoticeName, "金刚");
    SetShortStr(r.StartText, "刀枪不入");
    table.Records.push_back(r);
    wb_EffectTB = &table;
    SetShortStr(items.Define(kPill, 18).Name, "大还丹");
    TKFNameRec art{};
    art.Id = 8003;
    SetShortStr(art.Name, "基本剑术");
    kf.Names = {art, TKFNameRec{}};
    kf.NameCount = 1;
    kf.IndexTables();
    savedKF = std::exchange(wb_KFManager, &kf);
    savedSink = SetNotBuiltSink([this](const std::string& what) { notBuilt.push_back(what); });
  }
  void TearDown() override {
    SetNotBuiltSink(savedSink);
    wb_KFManager = savedKF;
    wb_EffectTB = nullptr;
    wb_EffectManager = nullptr;
    wb_DZ_Fight = nullptr;  // a test's battle lives on its stack
    OthersFixture::TearDown();
  }
  // The notices one message leaves.
  std::vector<std::string> Shown(const std::string& payload) {
    wb_NoteForm->FMessages.clear();
    Dispatch(93, payload);
    return Notices();
  }
  int NotBuiltCalls(const std::string& part) const {
    int n = 0;
    for (const std::string& w : notBuilt) n += w.find(part) != std::string::npos;
    return n;
  }
  using V = std::vector<std::string>;
};

TEST_F(ServerNotices, NumberedNoticesShowTheirTextAndTheEmptyRowsNothing) {
  const struct {
    std::string Payload;
    V Expected;
  } cases[] = {
      {WriteNumberedNotice(27), {"系统存档中....请稍待..."}},
      {WriteNumberedNotice(15), {}},
      {WriteNumberedNotice(101), {}},
      {WriteNumberedNotice(312), {}},
      {WriteNumberedNotice(313), {}},
      // 20 names the item of the first parameter; 21 shares its text but says nothing.
      {WriteNumberedNotice(20, {{kPill, ""}}), {"大还丹" + kStillWorking}},
      {WriteNumberedNotice(20, {{kNoRecord, ""}}), {}},
      {WriteNumberedNotice(20), {}},
      {WriteNumberedNotice(21, {{kPill, ""}}), {}},
      {WriteNumberedNotice(132, {{kPill, ""}}), {kStillWorking}},
      // Five parameters are read; a sixth ends the message.
      {WriteNumberedNotice(27, std::vector<TNoticeParamSpec>(5, {1, "p"})), {"系统存档中....请稍待..."}},
      {WriteNumberedNotice(27, std::vector<TNoticeParamSpec>(6, {1, "p"})), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(c.Payload), c.Expected) << testing::PrintToString(c.Payload);
}

TEST_F(ServerNotices, NumberedSystemNoticesGoThroughTheSystemNoticeOfTheirKind) {
  // Kind 4 ends at once, even for a valid index.
  Dispatch(93, WriteNumberedSystemNotice(4, 27));
  EXPECT_TRUE(Chat().empty());
  EXPECT_FALSE(Ctrl().FServerSaving);
  // Kind 3 is the system line, which also notes the server's saving.
  Dispatch(93, WriteNumberedSystemNotice(3, 27));
  ASSERT_EQ(Chat().size(), 1u);
  EXPECT_EQ(Chat().back(), "系统讯息: 系统存档中....请稍待...");
  EXPECT_TRUE(Ctrl().FServerSaving);
  // 22 names the school of the first parameter; other empty texts show nothing.
  const TSchoolEntry& school = SchoolTable[2];
  Dispatch(93, WriteNumberedSystemNotice(1, 22, {{school.Code, ""}}));
  EXPECT_EQ(Chat().back(), std::string("每日公告: <") + school.Name + ">取得门派生死场胜利");
  Dispatch(93, WriteNumberedSystemNotice(1, 15));
  Dispatch(93, WriteNumberedSystemNotice(1, 27, std::vector<TNoticeParamSpec>(6, {1, ""})));
  EXPECT_EQ(Chat().size(), 2u);
}

TEST_F(ServerNotices, ItemUseResultsByCodeItemAndEffect) {
  const struct {
    uint16_t Code;
    uint32_t Effect, Item;
    V Expected;
  } cases[] = {
      // -2: the item's name, else the effect's; an undefined effect cannot be used.
      {0x00FE, kBuff, 0, {"[金刚]使用期间，无法自修"}},
      {0x00FE, kUndefined, 0, {"无法使用"}},
      {0x00FE, kBuff, kPill, {"[大还丹]使用期间，无法自修"}},
      {0x00FE, 0, 0, {}},
      // Only the low byte counts.
      {0x12FF, kBuff, 0, {"[金刚]已使用"}},
      {0x00FF, kUndefined, 0, {"无法使用"}},
      {0x00FD, kBuff, kPill, {"大还丹无法使用"}},
      {0x0080, kBuff, 0, {"金刚效果添加失败"}},
      {0x00FD, kUndefined, 0, {"效果添加失败"}},
      // Conditions: the online-time ones with the item number as hours.
      {27, 0, 3, {"上线时间不足，需要3小时"}},
      {0x011C, 0, 5, {"上线时间高于5小时,不可使用"}},
      {5, kBuff, kPill, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Shown(WriteItemUseResult(c.Code, c.Effect, c.Item)), c.Expected) << c.Code << " " << c.Effect << " " << c.Item;
}

TEST_F(ServerNotices, EffectsAreAddedRefusedAndEnded) {
  const struct {
    std::string Payload;
    V Expected;
  } refusals[] = {
      {WriteEffectRefused(1, kBuff), {"效果添加失败"}},
      {WriteEffectRefused(2, kBuff), {"条件不足,无法添加效果"}},
      {WriteEffectRefused(4, kBuff), {"金刚效果内无法使用"}},
      {WriteEffectRefused(4, kUndefined), {"效果内无法使用"}},
      {WriteEffectRefused(5, kPill), {"<大还丹>物品已使用"}},
      {WriteEffectRefused(5, 0), {}},
      {WriteEffectRefused(6, kBuff), {}},
  };
  for (const auto& c : refusals) EXPECT_EQ(Shown(c.Payload), c.Expected) << testing::PrintToString(c.Payload);

  // Added: the time left as text for time kinds 0 and 1, the added text alone when no
  // time is left, nothing for other kinds, a plain line for an undefined effect.
  EXPECT_EQ(Shown(WriteEffectsAdded(1, {{kBuff, 0, 90'000, 1, 2, 3}})), V{"刀枪不入,剩余时间为1分30秒"});
  ASSERT_NE(effects.FindById(kBuff), nullptr);
  EXPECT_EQ(effects.FindById(kBuff)->GetState().Remaining, 90'000);
  EXPECT_EQ(effects.FindById(kBuff)->GetDefinition(), &table.Records[0]);
  EXPECT_EQ(Shown(WriteEffectsAdded(2, {{kBuff, 0, 0, 0, 0, 0}})), V{"刀枪不入"});
  EXPECT_EQ(Shown(WriteEffectsAdded(4, {{kBuff, 2, 5'000, 0, 0, 0}, {kUndefined, 0, 5'000, 0, 0, 0}})),
            (V{"效果添加成功"}));
  EXPECT_EQ(effects.SlotCount(), 2);
  EXPECT_EQ(Shown(WriteEffectsAdded(5, {{9, 0, 5'000, 0, 0, 0}})), V{});
  EXPECT_EQ(effects.FindById(9), nullptr);

  // Ended: id 0 is passed over.
  EXPECT_EQ(Shown(WriteEffectsEnded({kBuff, 0, kUndefined})), (V{"金刚效果到达使用时间", "效果到达使用时间"}));
  EXPECT_EQ(effects.FindById(kBuff), nullptr);
  EXPECT_EQ(effects.FindById(kUndefined), nullptr);

  Dispatch(93, WriteEffectFlags(-2));
  EXPECT_EQ(wb_Role1->FEffectFlags, -2);
}

TEST_F(ServerNotices, RefusedMovesAndRewardResults) {
  const struct {
    std::string Payload;
    V Expected;
  } cases[] = {
      {WriteMoveRefused(2), {"移动失败"}},
      {WriteMoveRefused(3), {"战斗中，不能移动"}},
      {WriteMoveRefused(6), {"搭车中，不能移动"}},
      {WriteMoveRefused(7), {}},
      {WriteMoveRefused(10), {"不是队长，不能移动"}},
      {WriteMoveRefused(14), {"队友在搭车中，不能移动"}},
      {WriteMoveRefused(15), {"监狱中，不能移动"}},
      {WriteMoveRefused(16), {}},
      {std::string{3, 1, 2}, {}},  // kind 1 is no refusal
      {WriteBagNotice(2), {"还未到刷新时间"}},
      {WriteDailyRewardResult(0), {"领取每日奖励成功"}},
      {WriteDailyRewardResult(1), {"领取每日奖励失败"}},
      {WriteDailyRewardResult(2), {}},
      {WriteProficiencyGain(8003, 12), {"武功<基本剑术>获得熟练度12"}},
      {WriteProficiencyGain(8003, 0), {}},
      {WriteProficiencyGain(8004, 12), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(c.Payload), c.Expected) << testing::PrintToString(c.Payload);
}

TEST_F(ServerNotices, TheDailyGiftOpensOnceAndTheFreePkBoxOncePerRun) {
  Dispatch(93, WriteDailyLogin(0x0005, 9));
  EXPECT_EQ(wb_Role1->FDailyLoginWord, 5);
  EXPECT_EQ(wb_Role1->FDailyLoginValue, 9u);
  EXPECT_EQ(wb_Role1->FDailyGiftShown, 1);
  TDay_Login* gift = SessionSlot(&TContestsState::wb_DayLogin);
  EXPECT_NE(gift, nullptr);
  // The large box asks, modal, with its tag 0.
  Twb_OKCancelForm_Big* box = wb_OKCancelFormBig;
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->Visible);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, box);
  EXPECT_EQ(box->IntTag, 0);
  EXPECT_EQ(box->Prompt,
            "本游戏为自由PK游戏，在游戏各区域均有被PK危险，若继续游戏，则表示您接受机制；如您不同意，请关闭游戏。");
  box->OK();
  // The gift window the box came over takes the input again.
  EXPECT_EQ(wb_MenuHandler->ModalOwner, gift);
  EXPECT_FALSE(box->WaitsForAnswer());
  Dispatch(93, WriteDailyLogin(0x0006, 10));
  EXPECT_EQ(wb_Role1->FDailyLoginWord, 6);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_DayLogin), gift);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, gift) << "the box asks once a run";
  EXPECT_FALSE(box->WaitsForAnswer()) << "the box asks once a run";
  // A gift already taken today (high byte set) opens no window but counts as offered.
  wb_Role1->FDailyGiftShown = 0;
  Dispatch(93, WriteDailyLogin(0x0105, 1));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_DayLogin), gift);
  EXPECT_EQ(wb_Role1->FDailyGiftShown, 1);
}

TEST_F(ServerNotices, KillValuesFillTheirSlotsAndABadSlotEndsTheMessage) {
  Dispatch(93, WriteKillValue(321));
  EXPECT_EQ(wb_Role1->FPlayerKillValue, 321);
  Dispatch(93, WriteKillNames({{1, 30, "甲"}, {5, 65535, "乙"}, {6, 1, "丙"}, {2, 2, "丁"}}));
  EXPECT_EQ(wb_Role1->FKillNames[0].Name, "甲");
  EXPECT_EQ(wb_Role1->FKillNames[0].Count, 30);
  EXPECT_EQ(wb_Role1->FKillNames[4].Count, 65535);
  EXPECT_EQ(wb_Role1->FKillNames[1].Count, 0);  // after the bad rank: not read
  Dispatch(93, WriteKillSchools({{3, 7, 4}, {1, 65536, 2}, {2, 8, 5}}));
  EXPECT_EQ(wb_Role1->FKillSchools[2].School, 4);
  EXPECT_EQ(wb_Role1->FKillSchools[2].Count, 7);
  EXPECT_EQ(wb_Role1->FKillSchools[0].Count, 0);
  EXPECT_EQ(wb_Role1->FKillSchools[1].Count, 0);
}

TEST_F(ServerNotices, SparringInvitationAsksWithACountdownAndItsAnswerObeysTheMap) {
  Known(5001, "张三");
  wb_CommandForm->FConfirmOwner = 3;
  Dispatch(93, WriteDuelInvitation(5002));  // unknown: nothing
  EXPECT_EQ(wb_CommandForm->FConfirmOwner, 3);
  Dispatch(93, WriteDuelInvitation(5001));
  TOzm_OKCancelForm& box = *wb_OzmOKCancelForm;
  EXPECT_EQ(wb_CommandForm->FConfirmOwner, 0);
  EXPECT_EQ(SessionValue(&TItemsState::FDuelPending), 1);
  EXPECT_EQ(box.Prompt, "张三邀请你单人切磋，需扣除一张比武帖");
  EXPECT_EQ(box.IntTag, 5001);
  EXPECT_EQ(box.Remaining, 60);
  EXPECT_EQ(box.CancelButton->Left, 100);
  box.OK();
  EXPECT_EQ(Sent(), (V{std::string{'\x31', 1} + U32(5001)}));

  // Where nobody spars the answer is always no.
  Own().SetMapNo(4385);
  Dispatch(93, WriteDuelInvitation(5001));
  box.OK();
  EXPECT_EQ(Sent(), (V{std::string{'\x31', 2} + U32(5001)}));

  // A merchant gets no box.
  Own().SetMapNo(1000);
  Own().SetFigure(140);
  SessionValue(&TItemsState::FDuelPending) = 0;
  wb_CommandForm->FConfirmOwner = 3;
  Dispatch(93, WriteDuelInvitation(5001));
  EXPECT_EQ(wb_CommandForm->FConfirmOwner, 0);
  EXPECT_EQ(SessionValue(&TItemsState::FDuelPending), 0);
  EXPECT_TRUE(Sent().empty());
}

// A challenge (code 50) is answered the same way as a sparring invitation.
TEST_F(ServerNotices, AChallengeIsAnsweredWithTheConfirmationOfItsChallenger) {
  Known(5001, "张三");
  ASSERT_NE(wb_OKCancelForm, nullptr);
  Dispatch(50, std::string(1, 0) + U32(5001));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "张三想向你挑战，接战否？");
  wb_OKCancelForm->OK();
  EXPECT_EQ(Sent(), (V{std::string{'\x31', 1} + U32(5001)}));
  Dispatch(50, std::string(1, 2) + U32(5001));
  wb_OKCancelForm->Cancel();
  EXPECT_EQ(Sent(), (V{std::string{'\x31', 2} + U32(5001)}));
}

TEST_F(ServerNotices, BattleCountdownListsAndTopUps) {
  Dispatch(93, WriteBattleCountdown(1, 30));  // no battle: nothing to count down
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  wb_DZ_Fight = &fight;
  Dispatch(93, WriteBattleCountdown(1, 30));
  EXPECT_EQ(fight.FJumpText.Active, 1);
  EXPECT_EQ(fight.FJumpText.Kind, 1);
  EXPECT_EQ(fight.FJumpText.Seconds, 30);
  EXPECT_EQ(NotBuiltCalls("countdown"), 0) << "the battle information layer draws the line";

  Dispatch(93, WriteExchangeListNotice({{101, 50}, {102, 80}}));
  EXPECT_EQ(wb_Role1->FSyncInfo->ExchangeReceived, 1);
  ASSERT_EQ(ExchangeList.size(), 2u);
  EXPECT_EQ(ExchangeList[1].PointCost, 80);
  // The prizes show at once in the choice dialog, under the point exchange's title.
  ASSERT_NE(wb_OzmForm, nullptr);
  EXPECT_EQ(wb_OzmForm->FTitle, "娱乐币兑换");
  EXPECT_EQ(wb_OzmForm->FRows.size(), 2u);
  wb_OzmForm->CloseList();
  Dispatch(93, WriteMallListNotice("药品", "丹药", {{101, 9}}));
  EXPECT_EQ(wb_Role1->FSyncInfo->CatalogueReceived, 1);
  // The catalogue opens the point mall at once, on its bulletin page.
  EXPECT_EQ(NotBuiltCalls("TTol_store"), 0);
  ASSERT_NE(SessionSlot(&TMallState::wb_TolStore), nullptr);
  EXPECT_TRUE(SessionSlot(&TMallState::wb_TolStore)->Visible);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolStore)->FPages.size(), 2u);
  SessionSlot(&TMallState::wb_TolStore)->Close();

  const struct {
    std::string Payload;
    std::string Box;
  } topUps[] = {
      {WriteCardTopUpResult(0, 300, "A123"), "卡片<A123>充值完成！共充值了300点"},
      {WriteCardTopUpResult(2, 0, ""), "卡号或密码错误"},
      {WriteCardTopUpResult(4, 0, ""), "卡片资料错误，请重新输入"},
      {WriteCardTopUpResult(8, 0, ""), "操作太快"},
      {WriteCardTopUpResult(9, 0, ""), ""},
  };
  for (const auto& c : topUps) {
    wb_MessageForm->Caption.clear();
    Dispatch(93, c.Payload);
    EXPECT_EQ(wb_MessageForm->Caption, c.Box);
    CloseMessage();
  }
}

TEST_F(ServerNotices, EveryPayloadCutAtEveryLengthReadsTheMissingFieldsAsNothing) {
  Known(5001, "张三");
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  wb_DZ_Fight = &fight;
  for (const std::string& whole : SampleServerNotices())
    for (size_t n = 0; n <= whole.size(); ++n) Dispatch(93, whole.substr(0, n));
  // Soft reads: a top-up cut after its result still answers; a refusal without its id
  // still refuses; a cut parameter list reads what is there.
  DeclineEveryBox();
  wb_MessageForm->Caption.clear();
  Dispatch(93, WriteCardTopUpResult(2, 5, "X").substr(0, 2));
  EXPECT_EQ(wb_MessageForm->Caption, "卡号或密码错误");
  EXPECT_EQ(Shown(WriteEffectRefused(1, kBuff).substr(0, 3)), V{"效果添加失败"});
  EXPECT_EQ(Shown(WriteNumberedNotice(20, {{kPill, "x"}}).substr(0, 4)), V{});
  // A 32-bit value with its top bit set ends the message.
  EXPECT_EQ(Shown(WriteProficiencyGain(0x80000000u | 8003, 12)), V{});
  EXPECT_EQ(Shown(WriteEffectRefused(1, 0x80000001u)), V{});
}

}  // namespace
