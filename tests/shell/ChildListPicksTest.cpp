// The midwife's, guardian's, resource and shop choices of the child lists in the
// running game: the birth's checks in order, the choices that send, and the child
// shop's capacities.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ChoiceListFixture.h"
#include "engine/tables/ShortString.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "support/LentItemRecords.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Ozm_ChildManager.h"
#include "world/PartyManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

// Each test puts the own character into a known state, builds a list with BuildOzmListPop, clicks
// a row by number and compares notices and sent payloads. Sent() hands over only what went out
// since its last call, while notices pile up until FMessages is cleared, so the tests clear them
// by hand.
struct ChildListPicks : ChoiceListFixture {
  // The own character, female and pregnant, with money, in a party with a member.
  void Mother(uint32_t money, int32_t spouse, int32_t firstMember, int32_t members) {
    Twb_Role& r = *wb_Role1;
    r.FSex = 2;
    r.FPregnancyStart = 39600.5;
    r.FMoney = money;
    r.FSpouseId = spouse;
    const int16_t party = 7;
    // The birth test calls Mother once per case with the same party number, so the old party goes
    // first and takes the earlier case's members with it.
    SessionSlot(&TWorldState::wb_PartyManager)->RemoveParty(party);
    Twb_Party* p = SessionSlot(&TWorldState::wb_PartyManager)->GetByIndex(SessionSlot(&TWorldState::wb_PartyManager)->AddParty(party));
    ASSERT_NE(p, nullptr);
    p->SetInfo(kOwn, "P");
    if (members > 0) p->AddMember(firstMember);
    // The remaining places go to filler ids from 901 up: firstMember 501 with members 2 gives a
    // party of 501 and 901.
    for (int32_t i = 1; i < members; ++i) p->AddMember(900 + i);
    r.SetPartyId(static_cast<uint16_t>(party));
  }
  void Answer(const std::string& typed) {
    wb_TextInputForm->Editor->SetText(typed);
    wb_TextInputForm->OK();
  }
};

TEST_F(ChildListPicks, TheBirthChecksSexPregnancyFeeAndTheHusbandsParty) {
  // Each refusal spoils one condition, and the fee is tested on both sides of its edge: 499'999 is
  // refused, 500'000 is enough. An empty Notice marks the case that passes every check and sends.
  struct {
    uint8_t Sex;
    double Pregnancy;
    uint32_t Money;
    int32_t FirstMember, Members;
    bool InParty;
    const char* Notice;
  } const kCases[] = {
      {1, 39600.5, 600'000, 501, 1, true, "别闹了！"},
      {2, 0, 600'000, 501, 1, true, "目前没有怀孕"},
      {2, 39600.5, 499'999, 501, 1, true, "生育教养费用不足"},
      {2, 39600.5, 500'000, 501, 1, false, "必须跟老公一起组队陪产"},
      {2, 39600.5, 500'000, 501, 2, true, "太多人陪产"},
      {2, 39600.5, 500'000, 777, 1, true, "必须跟老公一起组队陪产"},
      {2, 39600.5, 500'000, 501, 1, true, ""},
  };
  for (const auto& c : kCases) {
    Mother(c.Money, 501, c.FirstMember, c.Members);
    // Mother sets sex 2 and a pregnancy date every time, so the case's own values must be written
    // after it.
    wb_Role1->FSex = c.Sex;
    wb_Role1->FPregnancyStart = c.Pregnancy;
    // Party 7 still exists with 501 in it; only the character's own party id is cleared, and that
    // alone brings the refusal.
    if (!c.InParty) wb_Role1->SetPartyId(0);
    wb_NoteForm->FMessages.clear();
    BuildOzmListPop(255, 110, "");
    Click(1);
    const std::string notice = c.Notice;
    EXPECT_EQ(Notices(), notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{notice}) << c.Money;
    EXPECT_EQ(Sent(), notice.empty() ? std::vector<std::string>{"\xA4\x01"} : std::vector<std::string>{});
  }
}

TEST_F(ChildListPicks, EndingThePregnancyTheDueDateGuardianAndResourcePlace) {
  // With no money at all, ending the pregnancy and asking for the due date still send.
  Mother(0, 501, 501, 1);
  BuildOzmListPop(255, 110, "");
  // Row 3 sends nothing until the question is confirmed, while row 4 sends at once. The single
  // check of Sent() below therefore sees both payloads in that order.
  Click(3);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定取消怀孕状态？");
  wb_OKCancelForm->OK();
  BuildOzmListPop(255, 110, "");
  Click(4);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"\xA4\x02", "\xA4\x03"}));
  // Giving the child away needs the child along.
  BuildOzmListPop(255, 110, "");
  Click(5);
  EXPECT_EQ(Notices(), std::vector<std::string>{"小孩必须带在身边"});

  BuildOzmListPop(191, 64, "");
  Click(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xA4\x04\x02", 3)});

  ASSERT_NE(SessionSlot(&TWorldState::wb_HighLevelSkill), nullptr);
  SessionSlot(&TWorldState::wb_HighLevelSkill)->FHasStrongBox = false;
  wb_NoteForm->FMessages.clear();
  BuildOzmListPop(255, 120, "");
  Click(3);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你没有保险箱"});
  BuildOzmListPop(255, 120, "");
  Click(2);
  // The last byte is not simply the row number: row 2 sends 2 in list 64 but 1 here.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xA4\x1E\x01", 3)});
}

TEST_F(ChildListPicks, TheInnerPowerFloorStaysWithinTheMaximum) {
  wb_Role1->FInnerForceMax = 300;
  // The maximum itself is allowed: 301 is refused with a notice and 300 is sent. A 0 is dropped
  // without a notice or a payload.
  for (const auto& [typed, notice, sends] : {std::tuple{"301", "数量过多", false}, std::tuple{"0", "", false},
                                             std::tuple{"300", "", true}}) {
    wb_NoteForm->FMessages.clear();
    BuildOzmListPop(255, 113, "");
    Click(3);
    EXPECT_EQ(wb_TextInputForm->Prompt, "设定补内力的最低值");
    Answer(typed);
    EXPECT_EQ(Notices(), std::string(notice).empty() ? std::vector<std::string>{} : std::vector<std::string>{notice});
    EXPECT_EQ(Sent(), sends ? std::vector<std::string>{"\xA4\x15" + U32(300)} : std::vector<std::string>{}) << typed;
  }
  // The accepted limit is kept locally as well as sent.
  EXPECT_EQ(SessionSlot(&TWorldState::wb_ChildManager)->FOwn.RestoreLimit, 300);
}

TEST_F(ChildListPicks, TheChildShopHoldsWhatItsCapacityAllows) {
  TLentItemRecords items(29400);
  ItemRecord& heavy = items.Define(45001, 1);
  SetShortStr(heavy.Name, "Ore");
  heavy.Weight = 2;
  SetShortStr(items.Define(45002, 1).Name, "Wood");
  // The shop's two lines as its builder makes them: the record keeps item, quantity
  // and the stack byte it weighs by.
  TOzm_Form& f = Form();
  f.SetBounds(270, 40, 317, 449);
  // The list has to stay open over several purchases; the clicks below all go to this one build,
  // where the other tests build a list for each choice.
  f.FCloseOnChoose = false;
  f.FOnChoose = [](int32_t row) { wb_OzmForm->AskChildBuyCount(row); };
  // The name is padded to 20 columns and the quantity is right-aligned behind it, so a change from
  // 0 to 30 keeps the line's width.
  for (const char* name : {"Ore", "Wood"}) f.AddOption(std::string(name) + std::string(20 - std::string(name).size(), ' ') + "         0");
  f.FRowTexts = {"45001@0@1", "45002@0@1"};
  f.FContext = 0;
  f.FContext2 = 0;
  f.ShowList(2);

  Click(1);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入购买「Ore」物品的数量");
  Answer("51");
  EXPECT_EQ(Notices(), std::vector<std::string>{"数量过多"});
  Click(1);
  Answer("30");
  // The visible line and the record behind it must change together: the text shows 30 and the
  // record's middle field becomes 30, with item and stack byte untouched.
  EXPECT_EQ(f.FRows[0].Text, "Ore                         30");
  EXPECT_EQ(f.FRowTexts[0], "45001@30@1");
  // The second line counts the first's pieces.
  wb_NoteForm->FMessages.clear();
  // With 30 pieces of the first line chosen, 21 more make 51 and are refused, while 20 more make
  // 50 and fit.
  Click(2);
  Answer("21");
  EXPECT_EQ(Notices(), std::vector<std::string>{"空间或负重不足"});
  Click(2);
  Answer("20");
  EXPECT_TRUE(f.FShown);
  EXPECT_TRUE(f.FHoverHighlight);

  f.SendChildPurchase();
  // Sent() is read once into a copy because a second call would no longer return this payload.
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The byte 2 counts the lines, and an item and quantity pair follows for each: 45001 with 30,
  // then 45002 with 20.
  EXPECT_EQ(sent[0], "\xA4\x0E" + U16(1000) + U8(2) + U16(45001) + U16(30) + U16(45002) + U16(20));
  EXPECT_FALSE(f.FShown);
}

TEST_F(ChildListPicks, CancelClearsTheShopsQuantities) {
  TOzm_Form& f = Form();
  f.SetBounds(270, 40, 317, 449);
  f.AddOption("Ore                         30");
  f.FRowTexts = {"45001@30@1"};
  f.ShowList(2);
  // Only the quantity returns to zero. Item and stack byte stay in the record, and the list
  // remains open for a new choice.
  f.ResetChildPurchase();
  EXPECT_EQ(f.FRows[0].Text, "Ore                          0");
  EXPECT_EQ(f.FRowTexts[0], "45001@0@1");
  EXPECT_TRUE(f.FShown);
}

}  // namespace
