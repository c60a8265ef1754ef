// The couple's sub-codes of the late features' message (190/11-15) in the game stage:
// the request with its refusals and its question, the answer of the one asked, the
// child wish, and the couple states (hearts, embrace and its end) record by record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_OKCancelForm.h"
#include "world/Role.h"
#include "OthersFixture.h"

namespace {

constexpr int32_t kLin = 501;

struct CoupleMessages : OthersFixture {
  void SetUp() override {
    OthersFixture::SetUp();
    OnMap(kLin, "Lin", 1210, 900);
  }
  void TearDown() override {
    if (wb_Cursor) wb_Cursor->Blocked = 0;
    OthersFixture::TearDown();
  }
  // The answers go out as the extra message A3: sub-code 10 the couple (1 yes, 2 no),
  // 12 the child wish.
  static std::string Extra(uint8_t sub, uint8_t answer) { return std::string{'\xA3'} + U8(sub) + U8(answer); }
  static std::string Refusal() { return Extra(10, 2); }
  TOzm_OKCancelForm& Box() { return *wb_OzmOKCancelForm; }
  bool Asking() const { return wb_OzmOKCancelForm->Visible && wb_MenuHandler->ModalOwner == wb_OzmOKCancelForm; }
  bool Embraced(int32_t id) { return Man(id) && (Man(id)->FMarks & 2) != 0; }
};

// The request: nothing for a stranger; a coma or a carriage refuse it with a notice
// and the refusal; otherwise the ten-second question, whose answer goes back.
TEST_F(CoupleMessages, ARequestIsRefusedOrAskedWithItsQuestion) {
  const std::string refusal = Refusal();
  const std::string yes = Extra(10, 1);
  ASSERT_FALSE(refusal.empty());
  const struct {
    const char* Name;
    int32_t Requester;
    int16_t Coma;
    uint16_t Cart;
    std::vector<std::string> Notices;
    std::vector<std::string> Sent;
    bool Asks;
  } kCases[] = {
      {"a stranger", 777, 0, 0, {}, {}, false},
      {"in a coma", kLin, 31, 0, {"Lin邀你恩爱，但你昏迷中"}, {refusal}, false},
      {"almost in a coma", kLin, 30, 0, {}, {}, true},
      {"on a carriage", kLin, 0, 301, {"Lin邀你恩爱，但你在马车上"}, {refusal}, false},
      {"free", kLin, 0, 0, {}, {}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    wb_NoteForm->FMessages.clear();
    wb_Role1->FStatus[Twb_Role::kFaintStatus] = c.Coma;
    wb_Role1->FRidingCart = c.Cart;
    Dispatch(190, U8(11) + U32(static_cast<uint32_t>(c.Requester)));
    EXPECT_EQ(Notices(), c.Notices);
    EXPECT_EQ(Sent(), c.Sent);
    EXPECT_EQ(Asking(), c.Asks);
    if (!Asking()) continue;
    EXPECT_EQ(Box().Prompt, "是否答应Lin恩爱请求");
    EXPECT_EQ(Box().IntTag, kLin);
    EXPECT_EQ(Box().Seconds, 10);
    Box().OK();
    EXPECT_EQ(Sent(), std::vector<std::string>{yes});
  }
}

// The answer of the one asked: a refusal by name; a yes takes the embrace cursor and
// floats the couple. The child wish asks, and the spouse's answer is told.
TEST_F(CoupleMessages, AnswersTheEmbraceAndTheChildWish) {
  Dispatch(190, U8(12) + U32(kLin) + U8(2));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Lin感到很抱歉，无法接受你的请求"});
  EXPECT_FALSE(Embraced(kLin));
  Dispatch(190, U8(12) + U32(kLin) + U8(1));
  EXPECT_EQ(wb_Cursor->Kind, 54);
  EXPECT_EQ(wb_Cursor->ActionMode, 1);
  EXPECT_TRUE(Embraced(kLin));
  EXPECT_TRUE(Embraced(kOwn));

  wb_NoteForm->FMessages.clear();
  const std::string noChild = Extra(12, 2);
  Dispatch(190, U8(13));
  ASSERT_TRUE(Asking());
  EXPECT_EQ(Box().Prompt, "是否要小孩？");
  Box().Cancel();
  EXPECT_EQ(Sent(), std::vector<std::string>{noChild});
  Dispatch(190, U8(14) + U32(kLin) + U8(1));
  Dispatch(190, U8(14) + U32(kLin) + U8(0));
  Dispatch(190, U8(14) + U32(777) + U8(1));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"Lin回答要小孩", "Lin回答不要小孩"}));
}

// The couple states, record by record: hearts over a character (the own one arms the
// click that picks the partner), the embrace that holds the cursor, and its end,
// which also withdraws the question still asked by the one who ends it.
TEST_F(CoupleMessages, CoupleStatesShowHeartsPairAndUnpair) {
  auto record = [](int32_t a, int32_t b, uint8_t action) {
    return U32(static_cast<uint32_t>(a)) + U32(static_cast<uint32_t>(b)) + U8(action);
  };
  Dispatch(190, U8(15) + record(kOwn, kLin, 1));
  EXPECT_NE(Own().FMarks & 2, 0);
  EXPECT_EQ(wb_Cursor->Kind, 61);
  EXPECT_TRUE(static_cast<bool>(wb_Cursor->ClickAction));

  Dispatch(190, U8(15) + record(kOwn, kLin, 2));
  EXPECT_TRUE(Embraced(kLin));
  EXPECT_EQ(wb_Cursor->Blocked, 1);

  // Lin asks again and ends the request before the answer.
  const std::string refusal = Refusal();
  Dispatch(190, U8(11) + U32(kLin));
  ASSERT_TRUE(Asking());
  Sent();
  Dispatch(190, U8(15) + record(kLin, kOwn, 3));
  EXPECT_FALSE(Asking());
  EXPECT_EQ(Sent(), std::vector<std::string>{refusal});
  EXPECT_EQ(Notices(), std::vector<std::string>{"对方结束爱的请求"});
  EXPECT_EQ(wb_Cursor->Blocked, 0);
  EXPECT_EQ(Man(kLin)->FLanding, 1) << "the couple comes down";
}

// A record stops the list once the own character rides a carriage, and at a
// character of another group: no record after it applies.
TEST_F(CoupleMessages, TheListStopsAtACarriageOrAnotherGroup) {
  OnMap(502, "Mei", 1220, 900);
  auto record = [](int32_t a, int32_t b, uint8_t action) {
    return U32(static_cast<uint32_t>(a)) + U32(static_cast<uint32_t>(b)) + U8(action);
  };
  wb_Role1->FRidingCart = 301;
  Dispatch(190, U8(15) + record(kLin, 0, 1) + record(502, 0, 1));
  EXPECT_EQ(Man(kLin)->FMarks & 2, 0);
  EXPECT_EQ(Man(502)->FMarks & 2, 0);
  wb_Role1->FRidingCart = 0;
  Man(kLin)->FGroupId = 9;
  Dispatch(190, U8(15) + record(502, 0, 1) + record(kLin, 0, 1) + record(kOwn, 0, 1));
  EXPECT_NE(Man(502)->FMarks & 2, 0);
  EXPECT_EQ(Man(kLin)->FMarks & 2, 0);
  EXPECT_EQ(Own().FMarks & 2, 0);
}

}  // namespace
