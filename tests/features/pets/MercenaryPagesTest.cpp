// The mercenary window's pages, its action-mode list, the house purchase page and the
// prison list, driven by pointer on the headless toolkit: the bytes each page sends,
// what it refuses, the wrapping of a mode's text, plot groups to style ranges, release
// times and the prison list's scrolling and rescue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/pets/MercenaryRules.h"
#include "features/pets/PureListForm.h"
#include "features/pets/cs_MercenaryForm.h"
#include "hud/CommandFixture.h"
#include "support/LeBytes.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "world/session/Dispatch.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/pets/PetsState.h"

void RegisterPets(TGameModule& m);

namespace {

using namespace mercenary_rules;
using Strings = std::vector<std::string>;

TEST(MercenaryRules, AModeTextWrapsAtACharacterBoundary) {
  // Name (10 bytes), "(", 20 bytes of description, "...)": the character at bytes 29-30
  // would be cut, so the first line stops at 29.
  const std::string text = ModeText(4);
  ASSERT_EQ(text.size(), 35u);
  const Strings pieces = WrapBytes(text, 30);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], text.substr(0, 29));
  EXPECT_EQ(pieces[1], text.substr(29));
  // Mode 0's 58 bytes fill a first line to the byte.
  const Strings longest = WrapBytes(ModeText(0), 30);
  ASSERT_EQ(longest.size(), 2u);
  EXPECT_EQ(longest[0].size(), 30u);
  EXPECT_EQ(longest[0] + longest[1], ModeText(0));
  EXPECT_EQ(WrapBytes("abcdefg", 3), (Strings{"abc", "def", "g"}));
  EXPECT_TRUE(WrapBytes("", 30).empty());
  EXPECT_EQ(ModeText(8), "");
}

TEST(MercenaryRules, PlotGroupsGiveTheirStyleRanges) {
  struct Case {
    int32_t index;
    int group, first, last;
  };
  const Case cases[] = {{1, 1, 1, 6},       {18, 1, 1, 6},      {19, 2, 7, 11},     {23, 2, 7, 11},
                        {24, 1, 1, 6},      {184, 2, 7, 11},    {185, 3, 12, 16},   {196, 3, 12, 16},
                        {197, 4, 17, 20},   {272, 4, 17, 20},   {273, 1, 1, 6},     {318, 2, 7, 11},
                        {319, 3, 12, 16},   {384, 4, 17, 20},   {0, 0, 0, 0},       {385, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(PlotGroupOfIndex(c.index), c.group);
    EXPECT_EQ(StylesOfGroup(c.group).First, c.first);
    EXPECT_EQ(StylesOfGroup(c.group).Last, c.last);
  }
  for (int s = 1; s <= 20; ++s) {
    const TStyleRange r = StylesOfGroup(GroupOfStyle(s));
    EXPECT_TRUE(s >= r.First && s <= r.Last) << s;
  }
  EXPECT_EQ(GroupOfStyle(21), 0);
  struct Picture {
    int style, x, y;
  };
  for (const Picture& p : {Picture{1, 0, 0}, {7, 1020, 0}, {8, 0, 113}, {14, 1020, 113}, {15, 0, 226}, {20, 850, 226}}) {
    const TRect r = StylePicture(p.style);
    EXPECT_EQ((TRect{p.x, p.y, p.x + 170, p.y + 113}), r) << p.style;
  }
  EXPECT_EQ(HouseStyle(12).DownPayment, 6000000);
  EXPECT_EQ(HouseStyle(16).DownPayment, 5000000);
  EXPECT_EQ(HouseStyle(4).Tax, 12500);
}

TEST(MercenaryRules, ReleaseTimesAndJails) {
  const struct {
    uint32_t quarters;
    const char* text;
  } times[] = {
      {0, " 1月 1日子时0刻"},
      {34559, "12月30日亥时7刻"},
      {34560 + 2880 * 9 + 96 * 9 + 8 * 3 + 5, "10月10日卯时5刻"},
      {2880 * 8 + 96 * 10 + 8 * 11, " 9月11日亥时0刻"},
  };
  for (const auto& t : times) EXPECT_EQ(ReleaseTimeText(t.quarters), t.text) << t.quarters;
  const struct {
    int32_t sect, map;
  } jails[] = {{10, 2446}, {13, 1520}, {21, 10333}, {27, 6122}, {36, 5102}, {17, -1},
               {34, -1},   {37, -1},   {52, -1},    {55, -1},   {9, 0},     {38, 0}};
  for (const auto& j : jails) EXPECT_EQ(JailMapOfSect(j.sect), j.map) << j.sect;
}

struct MercenaryPages : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;

  void SetUp() override {
    TCommandTest::SetUp();
    RegisterPets(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    const char* keys[] = {"alf001", "saf001", "saf002", "map011", "map012", "add006",
                          "add011", "scr005", "scr007", "scr008"};
    int no = 400;
    for (const char* k : keys) {
      Paint.Numbers[k] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 100, 100}};
    }
  }
  void TearDown() override {
    delete SessionSlot(&TPetsState::wb_MercenaryForm);
    wb_GameSession = nullptr;
    Session.reset();
    TCommandTest::TearDown();
  }
  void ClickOn(const Twb_GrBasic* w) {
    const TPoint o = w->ScreenOrigin();
    Click(o.X + w->Width / 2, o.Y + w->Height / 2);
    Advance(300);
  }
  // Clicks window point (X, Y) of W.
  void ClickIn(const Twb_GrBasic* w, int X, int Y) {
    Click(w->Left + X, w->Top + Y);
    Advance(300);
  }
  // Answers the shared OK/Cancel box, whose prompt comes back.
  std::string Answer(bool Ok) {
    EXPECT_TRUE(wb_OKCancelForm->Visible);
    const std::string prompt = wb_OKCancelForm->Prompt;
    ClickOn(Ok ? static_cast<Twb_GrBasic*>(wb_OKCancelForm->OKButton) : wb_OKCancelForm->CancelButton);
    return prompt;
  }
  void Follow(uint8_t Slot, const std::string& Name, uint8_t Mode) {
    TRoleMercenaryRecord& m = Role.FMercenaries[Slot - 1u];
    m.InUse = 1;
    m.Kind = 43003;
    m.Name = Name;
    m.Level = 5;
    m.Mode = Mode;
    Role.FMercenaryOut = Slot;
  }
  std::vector<TRecordingPaint::TText> TextsAt(int X, int Y) const {
    std::vector<TRecordingPaint::TText> found;
    for (const auto& t : Paint.Texts)
      if (t.X == X && t.Y == Y) found.push_back(t);
    return found;
  }
};

TEST_F(MercenaryPages, TheFollowingMercenaryIsDismissedOrGivenAMode) {
  Follow(2, "阿福", 4);
  ShowOwnMercenary();
  Paint.Clear();
  Frame();
  Tcs_MercenaryForm& w = *SessionSlot(&TPetsState::wb_MercenaryForm);
  ASSERT_TRUE(w.Visible);
  EXPECT_EQ(w.FMode, 0);
  EXPECT_FALSE(w.FConfirm->Visible) << "page 0 has no buttons";
  // The mode's text in two lines from (100, 260).
  const Strings lines = WrapBytes(ModeText(4), 30);
  ASSERT_EQ(TextsAt(w.Left + 100, w.Top + 260).size(), 1u);
  EXPECT_EQ(TextsAt(w.Left + 100, w.Top + 260)[0].Text, lines[0]);
  ASSERT_EQ(TextsAt(w.Left + 100, w.Top + 280).size(), 1u);
  EXPECT_EQ(TextsAt(w.Left + 100, w.Top + 280)[0].Text, lines[1]);

  // Dismissal: Cancel keeps everything, OK sends the following slot.
  SentHex();
  ClickIn(&w, 150, 360);
  EXPECT_EQ(Answer(false), "是否解雇佣兵-阿福?");
  EXPECT_TRUE(SentHex().empty());
  EXPECT_TRUE(w.Visible);
  ClickIn(&w, 150, 360);
  Answer(true);
  EXPECT_EQ(SentHex(), Strings{"97 05 02"});
  EXPECT_FALSE(w.Visible);

  // The mode list: the current mode is asked for all the same; a miss sends nothing.
  Role.FMercenaries[1].Mode = 5;
  ShowOwnMercenary();
  Frame();
  ClickIn(&w, 380, 360);
  Tcs_ListForm& list = *w.FModeList;
  ASSERT_TRUE(list.Visible);
  EXPECT_EQ(list.FCurrentMode, 5);
  ASSERT_EQ(list.FTexts.size(), 8u);
  EXPECT_EQ(list.FTexts[5], "保护雇主型");
  ClickIn(&list, 120, 50);
  EXPECT_TRUE(SentHex().empty());
  EXPECT_TRUE(list.Visible);
  ClickIn(&list, 140, 40 + 21 + 5);  // right column, second row: mode 5
  EXPECT_EQ(SentHex(), Strings{"97 06 05"});
  EXPECT_FALSE(list.Visible);
  const struct {
    int x, y, mode;
  } hits[] = {{30, 40, 0}, {110, 56, 0}, {50, 103, 3}, {210, 119, 7}, {29, 40, -1}, {120, 50, -1}, {50, 120, -1}};
  for (const auto& h : hits) EXPECT_EQ(Tcs_ListForm::ModeAt(h.x, h.y), h.mode) << h.x << "," << h.y;
}

// A battle's double click on the own unit asks for the window's own page, whatever
// page it showed last.
TEST_F(MercenaryPages, TheBattlesAskOpensTheOwnPage) {
  Tcs_MercenaryForm::Ensure().FMode = Tcs_MercenaryForm::kDismiss;
  ASSERT_TRUE(RaiseGameEvent(TMercenaryListAsked{}));
  ASSERT_NE(SessionSlot(&TPetsState::wb_MercenaryForm), nullptr);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FMode, 0);
}

TEST_F(MercenaryPages, TheHirePagePagesTheCatalogueAndSendsTheName) {
  OpenMercenaryMerchantPage(Tcs_MercenaryForm::kHire);
  Paint.Clear();
  Frame();
  Tcs_MercenaryForm& w = *SessionSlot(&TPetsState::wb_MercenaryForm);
  ASSERT_TRUE(w.Visible);
  ASSERT_EQ(w.FRecords.size(), 10u);
  EXPECT_EQ(w.FIndex, 0);
  EXPECT_FALSE(w.FPrevious->Enabled);
  EXPECT_TRUE(w.FNext->Enabled);
  EXPECT_EQ(TextsOf("1/10").size(), 1u);
  for (int i = 0; i < 10; ++i) ClickOn(w.FNext);
  Paint.Clear();
  Frame();
  EXPECT_EQ(w.FIndex, 9);
  EXPECT_FALSE(w.FNext->Enabled);
  EXPECT_TRUE(w.FPrevious->Enabled);
  EXPECT_EQ(TextsOf("10/10").size(), 1u);
  for (int i = 0; i < 7; ++i) ClickOn(w.FPrevious);
  ASSERT_EQ(w.FIndex, 2);

  // The price, then the name: 97 01, the catalogue number and the name's bytes.
  SentHex();
  ClickOn(w.FConfirm);
  EXPECT_EQ(Answer(false), "是否花费6000雇用佣兵");
  EXPECT_TRUE(w.Visible) << "refusing the price keeps the page";
  ClickOn(w.FConfirm);
  Answer(true);
  ASSERT_TRUE(wb_TextInputForm->Visible);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入佣兵姓名后按下确定(以后不能修改)");
  wb_TextInputForm->Editor->SetText("Fu");
  wb_TextInputForm->PressOK();
  Advance(300);
  EXPECT_EQ(SentHex(), Strings{"97 01 03 46 75"});
  EXPECT_FALSE(w.Visible);

  // A cancelled name sends nothing and still hides the window.
  OpenMercenaryMerchantPage(Tcs_MercenaryForm::kHire);
  Frame();
  ClickOn(w.FConfirm);
  Answer(true);
  ASSERT_TRUE(wb_TextInputForm->Visible);
  ClickOn(wb_TextInputForm->CancelButton);
  EXPECT_TRUE(SentHex().empty());
  EXPECT_FALSE(w.Visible);
}

TEST_F(MercenaryPages, TheCollectPageSendsTheRecordsNumber) {
  Tcs_MercenaryForm& w = Tcs_MercenaryForm::Ensure();
  w.FRecords = {Tcs_Mercenary{43001, "甲"}, Tcs_Mercenary{43010, "乙"}};
  w.OpenMode(Tcs_MercenaryForm::kCollect);
  Frame();
  EXPECT_EQ(w.FLast, 1);
  ClickOn(w.FNext);
  EXPECT_EQ(w.FIndex, 1);
  EXPECT_FALSE(w.FNext->Enabled);
  SentHex();
  ClickOn(w.FConfirm);
  EXPECT_EQ(Answer(true), "是否领取佣兵-乙?");
  EXPECT_EQ(SentHex(), Strings{"97 04 02"});
  EXPECT_FALSE(w.Visible);
}

TEST_F(MercenaryPages, TheHousePageKeepsToThePlotsGroupAndChecksTheMoney) {
  Tcs_MercenaryForm& w = Tcs_MercenaryForm::Ensure();
  w.OpenHousePurchase(185, 7, 0);  // a group-C plot
  Frame();
  EXPECT_EQ(w.FIndex, 12);
  EXPECT_EQ(w.FStyleKind, 12);
  EXPECT_EQ(w.FHouseCell, (TPoint{170 * 4, 113}));
  ClickOn(w.FPrevious);
  EXPECT_EQ(w.FIndex, 12) << "previous from the group's first style stays";
  for (int i = 0; i < 6; ++i) ClickOn(w.FNext);
  EXPECT_EQ(w.FIndex, 16) << "next stops at the group's last";
  EXPECT_EQ(w.FHouseCell, (TPoint{170, 226}));
  Paint.Clear();
  Frame();
  EXPECT_EQ(TextsOf("16/20").size(), 1u);
  EXPECT_EQ(TextsOf("25000 两").size(), 1u) << "the tax with one blank";
  EXPECT_EQ(TextsOf("5000000  两").size(), 1u) << "the prices with two";

  // One tael short refuses; exactly the down payment buys: map, the plot's byte, style.
  SentHex();
  Role.FMoney = 4999999;
  ClickOn(w.FConfirm);
  EXPECT_EQ(LastNotice(), "你的金钱不足, 购买失败");
  EXPECT_TRUE(SentHex().empty());
  EXPECT_TRUE(w.Visible);
  Role.FMoney = 5000000;
  ClickOn(w.FConfirm);
  EXPECT_EQ(SentHex(), Strings{"9E 02 E8 03 07 10"});
  EXPECT_FALSE(w.Visible);

  // A plot number past its byte would name another plot: refused.
  w.OpenHousePurchase(185, 300, 0);
  Frame();
  ClickOn(w.FConfirm);
  EXPECT_TRUE(SentHex().empty());
  EXPECT_TRUE(w.Visible);

  // A plot in no group keeps the shown style, which no group then allows to be built.
  w.FIndex = 7;
  w.OpenHousePurchase(0, 5, 0);
  Frame();
  EXPECT_EQ(w.FIndex, 7);
  ClickOn(w.FConfirm);
  EXPECT_EQ(LastNotice(), "此房屋款式不能在此空地建造 请注意家的种类及家的方向");
  EXPECT_TRUE(SentHex().empty());
  // Without a group the table index's fallback is the plot controller's first style.
  w.OpenHousePurchase(0, 5, 17);
  EXPECT_EQ(w.FIndex, 17);
}

TEST_F(MercenaryPages, TheWardenAsksForHisJailsList) {
  const struct {
    int32_t effect;
    bool warden;
    int32_t sect;
    uint8_t mode;
    Strings sent;
    int32_t jail;
  } cases[] = {
      {32, true, 10, 0, {"8B 01 8E 09"}, 2446}, {34, true, 21, 2, {"8B 01 5D 28"}, 10333},
      {32, true, 17, 0, {}, 10333},             {34, true, 9, 2, {}, 10333},
      {33, false, 10, 2, {}, 10333},
  };
  Tcs_PureListForm& list = Tcs_PureListForm::Ensure();
  SentHex();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sect);
    list.StartFromWarden(c.effect, c.warden, c.sect);
    EXPECT_EQ(list.FListMode, c.mode);
    EXPECT_EQ(SentHex(), c.sent);
    EXPECT_EQ(list.FJailMap, c.jail);
  }
}

TEST_F(MercenaryPages, ElevenPrisonersScrollByOneAndARescueSendsTheJailAndId) {
  Tcs_PureListForm& list = Tcs_PureListForm::Ensure();
  list.StartFromWarden(32, true, 10);
  std::vector<Tcs_Prisoner> rows;
  for (int i = 0; i < 11; ++i) rows.push_back({7000 + i, "p" + std::to_string(i), static_cast<uint32_t>(i)});
  list.Open(rows);
  Frame();
  ASSERT_TRUE(list.Visible);
  EXPECT_EQ(list.FRowCount, 10);
  EXPECT_EQ(list.FReleaseTexts[0], " 1月 1日子时0刻");
  ClickOn(list.FDown);
  ClickOn(list.FDown);
  EXPECT_EQ(list.FTopIndex, 1);
  EXPECT_EQ(list.FThumb->Pos(), Tcs_PureListForm::kThumbMax);
  ClickOn(list.FUp);
  ClickOn(list.FUp);
  EXPECT_EQ(list.FTopIndex, 0);
  EXPECT_EQ(list.FThumb->Pos(), Tcs_PureListForm::kThumbMin);
  ClickOn(list.FDown);

  // Row 2 now shows the fourth inmate.
  SentHex();
  ClickIn(&list, 50, 80 + 21 * 2 + 5);
  EXPECT_EQ(list.FSelected, 3);
  EXPECT_EQ(Answer(false), "是否花费十万银两救出p3");
  EXPECT_TRUE(SentHex().empty());
  ClickIn(&list, 50, 80 + 21 * 2 + 5);
  Answer(true);
  EXPECT_EQ(SentHex(), Strings{"8B 02 8E 09 5B 1B 00 00"});
  EXPECT_EQ(list.FRescuedName, "p3");

  // A new list under the question: the inmate asked about is gone, nothing is paid.
  ClickIn(&list, 50, 80 + 21 * 2 + 5);
  rows.erase(rows.begin() + 3);
  list.Open(rows);
  Answer(true);
  EXPECT_TRUE(SentHex().empty());

  // The view mode only selects; a list that fits keeps the top at 0.
  list.StartFromWarden(34, false, 0);
  list.Open({rows.begin(), rows.begin() + 4});
  Frame();
  EXPECT_EQ(list.FTopIndex, 0);
  ClickIn(&list, 50, 80 + 21 + 5);
  EXPECT_EQ(list.FSelected, 1);
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  EXPECT_TRUE(SentHex().empty());
}

}  // namespace
