// The festival zodiac guess and the three-number ticket in a game session of their
// own: the ticket's check order and what it sends, Tab round its fields; the pick
// window's rows, its choice and its delayed close; the draw band on the manual clock
// with the effects option on and off, and the winner's congratulation once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/util/GameNotice.h"
#include "features/chance/ChanceRules.h"
#include "features/chance/ChanceState.h"
#include "features/chance/SC_LotteryHandle.h"
#include "features/chance/Tol_BallForm.h"
#include "features/chance/Tol_SelBallForm.h"
#include "hud/CommandFixture.h"
#include "scene/B_WeatherManager.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/kits/Tol_Scroll.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "support/EventAnswer.h"
#include "world/session/GameEvents.h"

// Runs the zodiac guess and the number ticket through their windows in a game session built for
// each test, and checks both the notices shown and the bytes sent. CheckTicket is first tried on
// its own with a table. The Chance fixture then registers the windows, publishes its session
// through wb_GameSession and collects notices in a list. Its tests open a window, reach it through
// SessionSlot, press its controls and read Requests. Delays are driven with Advance, so the late
// close and the draw's three-second steps can be checked on both sides of their limits.
void RegisterChanceWindows(TGameModule& m);

namespace chance_test {

// The settings' effects option as the stage answers it.
struct TEffectsOption {
  // EffectsAnswer reads this when the question is asked, so a test can change it between two
  // draws.
  bool On = true;
};

TEST(ChanceRules, TheTicketChecksMoneyFirstThenEachField) {
  using chance::TTicketCheck;
  // Money is checked before the fields: 299 with three bad fields still gives NoMoney, while
  // exactly 300 is enough. Each field must be a whole number from 0 to 31, so an empty text, -1
  // and 1a are all out of range.
  struct TCase {
    uint32_t Money;
    std::array<std::string, 3> Fields;
    TTicketCheck Result;
  };
  const std::vector<TCase> cases = {
      {300, {"0", "31", "7"}, TTicketCheck::Send},     {299, {"32", "", "x"}, TTicketCheck::NoMoney},
      {300, {"32", "1", "1"}, TTicketCheck::OutOfRange}, {300, {"1", "", "1"}, TTicketCheck::OutOfRange},
      {300, {"1", "2", "a"}, TTicketCheck::OutOfRange},  {300, {"-1", "2", "3"}, TTicketCheck::OutOfRange},
      {300, {"1a", "2", "3"}, TTicketCheck::OutOfRange}, {5000, {"31", "31", "31"}, TTicketCheck::Send},
  };
  for (const TCase& c : cases) {
    std::array<int32_t, 3> numbers{};
    EXPECT_EQ(chance::CheckTicket(c.Money, c.Fields, numbers), c.Result) << c.Money << " " << c.Fields[0];
  }
  // The loop compares verdicts alone; this call checks that an accepted ticket also hands back its
  // numbers in field order.
  std::array<int32_t, 3> numbers{};
  chance::CheckTicket(300, {"0", "31", "7"}, numbers);
  EXPECT_EQ(numbers, (std::array<int32_t, 3>{0, 31, 7}));
}

// The order of the members matters: Modules is built on Handlers and EffectsAnswer on Modules.
// Members are destroyed in reverse order, so each goes before the one it was built on.
struct Chance : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  std::vector<std::string> Notices;
  TNoticeSink SavedNotices;
  TEffectsOption Effects;
  const TEventAnswer<TSiegeEffectsAsked> EffectsAnswer{Modules, [this](TSiegeEffectsAsked& e) { e.On = Effects.On; }};
  // The paper pieces' archive is not in the test's folder.
  TLogCapture Quiet;

  void SetUp() override {
    TCommandTest::SetUp();
    // Each key gets its own number, counting up from 400, so a painted picture can be told by its
    // number: Band is 411 and Year_5 is 415.
    int no = 400;
    for (const char* key : {"ash004", "cls002", "org007", "org008", "scr004", "flw001", "flw002", "flw002s", "flw003",
                            "flw003s", "crt007", "Band", "Ball_Luc", "Ball_Bac", "Year_1", "Year_5", "Year_12"}) {
      Paint.Numbers[key] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 1000, 1000}};
    }
    SavedNotices = SetNoticeSink({[this](const std::string& Text, int) { Notices.push_back(Text); }, nullptr});
    // The session is built from Modules, so the windows are registered first; SessionSlot can be
    // used once wb_GameSession is set.
    RegisterChanceWindows(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
  }
  void TearDown() override {
    // A last frame runs while the session still exists. The global pointer is then cleared before
    // the object behind it is destroyed.
    Frame();
    wb_GameSession = nullptr;
    Session.reset();
    SetNoticeSink(SavedNotices);
    TCommandTest::TearDown();
  }
  bool Noticed(const std::string& Text) const {
    for (const std::string& n : Notices)
      if (n == Text) return true;
    return false;
  }
  void ClickOn(const Twb_GrBasic* w) {
    const TPoint o = w->ScreenOrigin();
    Press(o.X + w->Width / 2, o.Y + w->Height / 2);
    Release(o.X + w->Width / 2, o.Y + w->Height / 2);
  }
  // The ticket must be open, since its slot is used without a null check.
  void Fill(const std::array<std::string, 3>& Values) {
    for (size_t i = 0; i < 3; ++i) SessionSlot(&TChanceState::wb_LotteryHandle)->FFields[i]->SetText(Values[i]);
  }
};

TEST_F(Chance, TheTicketRefusesUntilItCanSendThenCloses) {
  OpenLotteryTicket();
  ASSERT_NE(SessionSlot(&TChanceState::wb_LotteryHandle), nullptr);
  TSC_LotteryHandle* w = SessionSlot(&TChanceState::wb_LotteryHandle);
  EXPECT_EQ(H->Focus, w->FFields[0]);
  Frame();
  EXPECT_EQ(H->ModalOwner, w);
  OpenLotteryTicket();  // a second opening while one is up
  EXPECT_EQ(SessionSlot(&TChanceState::wb_LotteryHandle), w);

  // All three fields are bad too, yet the one notice is about money.
  Role.FMoney = 299;
  Fill({"32", "", "a"});
  w->ConfirmClick();
  EXPECT_EQ(Notices, std::vector<std::string>{"钱不够"});
  Role.FMoney = 300;
  // The bad value moves from the first field to the second and then the third, so each field is
  // shown to be checked.
  for (const std::array<std::string, 3>& bad :
       {std::array<std::string, 3>{"32", "1", "1"}, {"1", "", "1"}, {"1", "1", "b"}}) {
    Notices.clear();
    Fill(bad);
    w->ConfirmClick();
    EXPECT_EQ(Notices, std::vector<std::string>{"请于每个栏位输入 0 - 31 的数字"});
  }
  EXPECT_TRUE(Requests.Sent().empty());
  EXPECT_EQ(SessionSlot(&TChanceState::wb_LotteryHandle), w);
  Fill({"0", "31", "7"});
  ClickOn(w->FConfirm);
  // After the code 84 come the three numbers, one byte each: 0, 31 as 1F, and 7.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"84 00 1F 07"});
  EXPECT_EQ(SessionSlot(&TChanceState::wb_LotteryHandle), nullptr);
  Frame();
  EXPECT_NE(H->ModalOwner, static_cast<TObject*>(w));
}

TEST_F(Chance, TabGoesRoundTheTicketFieldsAndThePromptShowsTwice) {
  OpenLotteryTicket();
  TSC_LotteryHandle* w = SessionSlot(&TChanceState::wb_LotteryHandle);
  // Focus starts on field 0, so three Tabs visit 1 and 2 and then wrap back to 0.
  for (int i : {1, 2, 0}) {
    uint16_t tab = VK_TAB;
    H->Focus->KeyDown(tab, 0);
    EXPECT_EQ(H->Focus, w->FFields[static_cast<size_t>(i)]);
  }
  Paint.Clear();
  Frame();
  int prompts = 0;
  for (const auto& t : Paint.Texts) prompts += t.Text == TSC_LotteryHandle::kPrompt ? 1 : 0;
  EXPECT_EQ(prompts, 2);
  ClickOn(w->FClose);
  EXPECT_EQ(SessionSlot(&TChanceState::wb_LotteryHandle), nullptr);
  EXPECT_TRUE(Requests.Sent().empty());
}

TEST_F(Chance, ThePickListScrollsChoosesAndClosesAQuarterSecondAfterOK) {
  OpenZodiacPick();
  TTol_SelBallForm* w = SessionSlot(&TChanceState::wb_TolSelBallForm);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(H->ModalOwner, w);
  EXPECT_EQ(w->FScroll->FirstShown, 0);
  EXPECT_EQ(w->FScroll->LastShown, 7);
  // Twelve signs with eight rows in view leave 4 as the last possible first row, so six steps down
  // stop there, showing 4 to 11.
  for (int i = 0; i < 6; ++i) w->FScroll->ScrollDown();
  EXPECT_EQ(w->FScroll->FirstShown, 4);
  EXPECT_EQ(w->FScroll->LastShown, 11);
  Paint.Clear();
  Frame();
  std::vector<std::string> rows;
  for (const auto& t : Paint.Texts)
    for (int32_t sign = 1; sign <= chance::kZodiacSigns; ++sign)
      if (t.Text == chance::ZodiacPhrase(sign)) rows.push_back(t.Text);
  // An ASSERT, because front() and rows[7] below need the rows to exist.
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows.front(), "祥『龙』献瑞");
  EXPECT_EQ(rows[7], "『猪』事大吉");
  // The row of 『羊』 (index 7) is the fourth shown.
  const TRect r = w->RowRect(3);
  Press(r.Left + 5, r.Top + 5);
  Release(r.Left + 5, r.Top + 5);
  EXPECT_EQ(w->FSelected, 7);
  ClickOn(w->FOKButton);
  // The choice goes out counted from 1: index 7 is sent as 08. That leaves 00 free to mean no
  // choice, as the next test expects.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 C0 01 08"});
  // The window is still there after 200 ms and gone after 300 ms, which puts the quarter second
  // between the two checks.
  Advance(200);
  EXPECT_EQ(SessionSlot(&TChanceState::wb_TolSelBallForm), w);
  Advance(100);
  EXPECT_EQ(SessionSlot(&TChanceState::wb_TolSelBallForm), nullptr);
  Frame();
  EXPECT_EQ(H->ModalOwner, nullptr);
}

TEST_F(Chance, OKWithoutAChoiceSendsZero) {
  OpenZodiacPick();
  ClickOn(SessionSlot(&TChanceState::wb_TolSelBallForm)->FOKButton);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 C0 01 00"});
}

TEST_F(Chance, TheBandRevealsAfterThreeSecondsAndHidesThreeLater) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    Effects.On = on;
    Notices.clear();
    // The mark is set before the draw and used up by the reveal, so each pass has to set it again.
    SessionState<TChanceState>()->ZodiacWinner = true;
    StartZodiacDraw(5);
    TTol_BallForm* band = SessionSlot(&TChanceState::wb_TolBallForm);
    ASSERT_NE(band, nullptr);
    Frame();
    EXPECT_TRUE(band->Visible);
    EXPECT_EQ(PieceWeather() != nullptr, on) << "the pieces go with the option off";
    Paint.Clear();
    // At 3000 ms the sign is still hidden (-1); the next 20 ms bring the reveal.
    Advance(3000);
    EXPECT_EQ(band->FSignPic, -1);
    bool bandDrawn = false;
    for (const auto& p : Paint.Pictures) bandDrawn |= p.PicNo == Paint.Numbers["Band"];
    EXPECT_EQ(bandDrawn, on);
    Advance(20);
    EXPECT_EQ(band->FSignPic, Paint.Numbers["Year_5"]);
    EXPECT_EQ(band->FBallPic, Paint.Numbers["Ball_Bac"]);
    // With the effects off the band is not drawn, so the result is told by a notice instead. The
    // congratulation comes in both cases, as the last notice.
    EXPECT_EQ(Noticed("元宵生肖猜猜乐:【祥『龙』献瑞】！"), !on);
    ASSERT_FALSE(Notices.empty());
    EXPECT_TRUE(Notices.back().starts_with("恭喜获得"));
    EXPECT_FALSE(SessionState<TChanceState>()->ZodiacWinner);
    // The second wait is counted from the reveal: the band is visible after 3000 ms more and
    // hidden after 3020.
    Advance(3000);
    EXPECT_TRUE(band->Visible);
    Advance(20);
    Frame();
    EXPECT_FALSE(band->Visible);
    EXPECT_EQ(PieceWeather(), nullptr);
    EXPECT_EQ(SessionSlot(&TChanceState::wb_TolBallForm), band) << "the band stays for the next draw";
  }
  // Marked once, congratulated once.
  StartZodiacDraw(1);
  // Cleared before the reveal, so the check sees this draw's notices alone; 3020 ms is just enough
  // to pass the reveal.
  Notices.clear();
  Advance(3020);
  EXPECT_TRUE(std::none_of(Notices.begin(), Notices.end(), [](const std::string& n) { return n.starts_with("恭喜获得"); }));
}

}  // namespace chance_test
