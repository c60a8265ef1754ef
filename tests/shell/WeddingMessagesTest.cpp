// The wedding and divorce answers of message 174 as the stage receives them: the
// fee, the spouse and partner names and the notices about known players.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "world/Role.h"

namespace {

struct WeddingMessages : OthersFixture {
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> n = Notices();
    wb_NoteForm->FMessages.clear();
    return n;
  }
};

// The booking takes 2,000 off the money carried, leaving 0 when less is carried.
TEST_F(WeddingMessages, TheBookingFeeNeverTakesMoreThanIsCarried) {
  const std::pair<uint32_t, uint32_t> cases[] = {{5000, 3000}, {2000, 0}, {1999, 0}, {0, 0}};
  for (auto [before, after] : cases) {
    wb_Role1->FMoney = before;
    Dispatch(174, U8(2) + U16(1));
    EXPECT_EQ(wb_Role1->FMoney, after) << before;
    EXPECT_EQ(TakeNotices(),
              (std::vector<std::string>{"预约成功", "请提供三样礼品给婚礼当天的来宾抽奖(身上有喜帖才能抽奖)"}));
  }
  wb_Role1->FMoney = 5000;
  Dispatch(174, U8(2) + U16(0));
  EXPECT_EQ(wb_Role1->FMoney, 5000u);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"预约失败"});
}

// The divorce answer clears the spouse name even when neither player is known; the
// notice needs both.
TEST_F(WeddingMessages, TheDivorceAnswerClearsTheSpouseNameWhateverIsKnown) {
  struct TCase {
    int32_t A, B;
    uint8_t Result;
    std::string Spouse;
    std::vector<std::string> Notices;
  };
  Known(20001, "阿牛");
  Known(20002, "阿花");
  const TCase cases[] = {
      {30001, 30002, 1, "", {}},
      {20001, 20002, 1, "", {"阿牛与阿花同意离婚"}},
      {20001, 20002, 0, "阿花", {"不同意离婚"}},
      {20001, 30002, 0, "阿花", {}},
  };
  for (const TCase& c : cases) {
    wb_Role1->FSpouseName = "阿花";
    Dispatch(174, U8(12) + U32(c.A) + U32(c.B) + U8(c.Result));
    EXPECT_EQ(wb_Role1->FSpouseName, c.Spouse);
    EXPECT_EQ(TakeNotices(), c.Notices);
  }
}

// Names of blanks are stored and clear their flags; names are cut to 16 bytes.
TEST_F(WeddingMessages, SpouseAndPartnerNames) {
  struct TCase {
    uint8_t Sub;
    std::string Name, Stored;
    uint8_t Flag;
  };
  const TCase cases[] = {
      {14, "   ", "   ", 0},
      {14, "阿花", "阿花", 1},
      {14, "0123456789abcdefXYZ", "0123456789abcdef", 1},
      {15, "", "", 0},
      {15, "阿青", "阿青", 1},
  };
  for (const TCase& c : cases) {
    wb_Role1->FMarried = wb_Role1->FPartnerFlag = 1;
    Dispatch(174, U8(c.Sub) + c.Name);
    EXPECT_EQ(c.Sub == 14 ? wb_Role1->FSpouseName : wb_Role1->FPartnerName, c.Stored);
    EXPECT_EQ(c.Sub == 14 ? wb_Role1->FMarried : wb_Role1->FPartnerFlag, c.Flag) << c.Name;
  }
}

TEST_F(WeddingMessages, NoticesOfGiftsRefusalsCardsAndBonus) {
  Known(20001, "阿牛");
  Known(20002, "阿花");
  Dispatch(174, U8(3) + U8(3));
  Dispatch(174, U8(7) + U32(20001) + U32(20002) + "缘分未到");
  Dispatch(174, U8(8) + U32(20002) + U16(1) + U16(2));
  Dispatch(174, U8(19) + U8(1) + U16(12));
  Dispatch(174, U8(19) + U8(0) + U16(3));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"没预约", "阿牛与阿花拒绝结成连理，缘分未到", "阿花寄喜帖给你",
                                                      "兑换成功，剩余红利点数：12",
                                                      "玩家可至灯笼中的装备，点选”其它”查看及核对物品",
                                                      "红利点数不足，剩余红利点数：3"}));
}

TEST_F(WeddingMessages, EveryPayloadCutAtEveryLength) {
  const std::string samples[] = {
      U8(2) + U16(1), U8(3) + U8(1), U8(7) + U32(20001) + U32(20002) + "x", U8(8) + U32(20001) + U16(1) + U16(2),
      U8(12) + U32(1) + U32(2) + U8(1), U8(14) + "ab", U8(19) + U8(1) + U16(5),
  };
  for (const std::string& payload : samples)
    for (size_t n = 0; n <= payload.size(); ++n) {
      SCOPED_TRACE(testing::Message() << "cut at " << n);
      EXPECT_NO_THROW(Dispatch(174, payload.substr(0, n)));
      ASSERT_EQ(Ctrl().FStage, 3);
    }
}

}  // namespace
