// Message 181's small features as the stage receives them: the rest result, the
// headquarters booking answer, the refusal, the rename and the client check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "world/Role.h"

namespace {

struct FeatureMessage181 : OthersFixture {
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> n = Notices();
    wb_NoteForm->FMessages.clear();
    return n;
  }
};

// The booking answer names the slot: numbers past 5 count again from 1.
TEST_F(FeatureMessage181, TheBookingAnswerNamesItsSlot) {
  struct TCase {
    uint8_t Slot, Result;
    std::string Notice;
  };
  const TCase cases[] = {
      {7, 1, "16:00～17:30  预定成功"},
      {1, 1, "00:00～01:30  预定成功"},
      {5, 0, "22:00～23:30  不能预定"},
      {10, 2, "22:00～23:30  不能预定"},
  };
  for (const TCase& c : cases) {
    Dispatch(181, U8(12) + U8(c.Slot) + U8(c.Result));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.Notice});
  }
  for (uint8_t bad : {0, 11, 200}) {
    Dispatch(181, U8(12) + U8(bad) + U8(1));
    EXPECT_TRUE(TakeNotices().empty()) << int(bad);
  }
}

// The rest result stores the three values and names poison or fainting only when
// exactly one of them came.
TEST_F(FeatureMessage181, TheRestResultStoresValuesAndNamesPoisonOrFainting) {
  struct TCase {
    uint16_t Poison, Faint;
    std::vector<std::string> Extra;
    int16_t Status5, Status9;
  };
  const std::string summary = "休息结束，目前的精：80  气：1200  神：55";
  const TCase cases[] = {
      {20000, 0, {}, -1, -1},
      {20000, 3, {"刚刚睡觉时受到风寒现在昏迷中"}, -1, 3},
      {20007, 0, {"因为被小毒虫咬到以致中毒"}, 7, -1},
      {19990, 2, {}, -10, 2},
  };
  for (const TCase& c : cases) {
    wb_Role1->FStatus[5] = wb_Role1->FStatus[9] = -1;
    Dispatch(181, U8(6) + U16(80) + U32(1200) + U16(55) + U16(c.Poison) + U16(c.Faint));
    std::vector<std::string> want{summary};
    want.insert(want.end(), c.Extra.begin(), c.Extra.end());
    EXPECT_EQ(TakeNotices(), want) << c.Poison << "/" << c.Faint;
    EXPECT_EQ(wb_Role1->FEssence, 80);
    EXPECT_EQ(wb_Role1->FVitality, 1200);
    EXPECT_EQ(wb_Role1->FSpirit, 55);
    EXPECT_EQ(wb_Role1->FStatus[5], c.Status5);
    EXPECT_EQ(wb_Role1->FStatus[9], c.Status9);
  }
  // Values that do not fit end the message before the notice.
  Dispatch(181, U8(6) + U16(1) + U32(1) + U16(1) + U16(52768) + U16(0));
  Dispatch(181, U8(6) + U16(1) + U32(1) + U16(1) + U16(20000) + U16(32768));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(FeatureMessage181, RefusalRenameAndTheClientCheck) {
  Known(20002, "阿青");
  Dispatch(181, U8(3) + U32(20002));
  Dispatch(181, U8(3) + U32(20999));  // not known: nothing
  Dispatch(181, U8(28));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"阿青拒绝与你修练玉女心经", "更名成功"}));
  Sent();
  Dispatch(181, U8(33));
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x45") + "Tb5&Nk3"});
}

TEST_F(FeatureMessage181, EveryPayloadCutAtEveryLength) {
  const std::string samples[] = {
      U8(3) + U32(20002),
      U8(6) + U16(80) + U32(1200) + U16(55) + U16(20007) + U16(1),
      U8(12) + U8(7) + U8(1),
  };
  for (const std::string& payload : samples)
    for (size_t n = 0; n <= payload.size(); ++n) {
      SCOPED_TRACE(testing::Message() << "cut at " << n);
      EXPECT_NO_THROW(Dispatch(181, payload.substr(0, n)));
      ASSERT_EQ(Ctrl().FStage, 3);
    }
}

}  // namespace
