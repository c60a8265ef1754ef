// The famous-sect war on the game stage: message 50's match list, answers and members
// into the match choice and the war window, their requests and refusals, the hire
// window's and the shop's war-gold checks, and the option pop-up's task, siege,
// conference and exchange modes on the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/DZ.h"
#include "features/contests/ContestQueryState.h"
#include "features/contests/FamousFight.h"
#include "features/contests/FamousHire.h"
#include "features/contests/qor_Pop_5.h"
#include "fixtures/ActivityWriter.h"
#include "hud/NoteForm.h"
#include "shell/WorldStageFixture.h"
#include "net/requests/MsgSender.h"
#include "support/FakeKeys.h"
#include "support/OwnSender.h"
#include "shell/input/GameActions.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "world/RoleSettings.h"
#include "world/session/GameSession.h"
#include "features/contests/ContestsState.h"

namespace {

using worldstage::kOwn;

// The bytes go in one by one, so zeros stay in the string: {0x31, 0x18, 6, 0} gives four bytes,
// where a plain text literal would end at the zero. Values above 127 keep their bit pattern in the
// cast.
std::string WarBytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// The stage for the war tests. Messages go in through Activity, presses go straight to the
// windows, and Sent() hands over the requests made since its last call, so an expected list covers
// just the steps between two calls.
struct FamousFight : WorldStage {
  // Records whether SetUp made the sender itself, so that TearDown frees it only in that case and
  // leaves one that was already there.
  bool ownSender = false;
  sender_test::TFakeKeys keys;  // the attack request carries a serial and a check byte
  void SetUp() override {
    WorldStage::SetUp();
    ownSender = wb_MsgSender == nullptr;
    if (ownSender) MakeLiveSender();
    wb_MsgSender->SetCheckKeys(&keys);
    // Drops whatever was sent while the stage was set up, so a test's first look at Sent() starts
    // from nothing.
    Sent();
  }
  void TearDown() override {
    // Some tests end with the pop-up still open, such as the task prompt of kind 19. It leaves the
    // menu handler's forms before it is deleted, so the handler keeps no pointer to a dead form,
    // and both happen while the stage still stands.
    if (Tqor_Pop_5* pop = SessionSlot(&TContestsState::wb_Pop5)) {
      if (wb_MenuHandler) wb_MenuHandler->RemoveForm(pop);
      delete pop;
    }
    // The keys are a member of this fixture and die with it, while a sender it did not make lives
    // on, so the sender must let go of them here.
    if (wb_MsgSender) wb_MsgSender->SetCheckKeys(nullptr);
    WorldStage::TearDown();
    // The sender goes last, so it still exists while the stage is torn down.
    if (ownSender) FreeLiveSender();
  }
  std::string LastNotice() const {
    // The newest message stands at the back of the list. Without a note form or a message the
    // result is an empty string, which matches none of the expected notices.
    return wb_NoteForm && !wb_NoteForm->FMessages.empty() ? wb_NoteForm->FMessages.back().Text : std::string();
  }
  // A press while the match list is the window stack's pop-up, as the input rules
  // route it: the list is known as the one any press closes, hidden, then pressed.
  static void PressList(int32_t x, int32_t y) {
    // The pointer is kept in a local because the next steps clear the handler's Popup, yet the
    // press still has to reach the same list.
    Twb_GrBasic* popup = wb_MenuHandler->Popup;
    ASSERT_TRUE(GameActions::IsRankingPopup(popup));
    wb_MenuHandler->Popup = nullptr;
    popup->SetVisible(false);
    wb_MenuHandler->CancelShow(popup);
    // The press comes last and nothing touches the list after it, since choosing an open match
    // frees the list.
    popup->MouseDown(0, x, y);
  }
  // Runs the button's own handler without hit testing, so the button's place and visibility play
  // no part. The window behind the button may be gone on return, as with the close and leave
  // buttons.
  static void Press(Twb_Button* b) {
    ASSERT_TRUE(b->OnPress);
    b->OnPress(0, 0);
  }
  // The first byte of m is the sub code that tells the activity messages apart, 31 for the match
  // list for instance.
  void Activity(const std::string& m) { Handle(50, m); }
  Tqor_FamousFight& OpenAsOpener() {
    Activity(fixtures::FamousOpenedMessage(1, 4, 125));
    // A fatal assertion needs a function that returns void, and this one returns a reference,
    // hence the non-fatal check.
    EXPECT_NE(SessionSlot(&TContestsState::wb_FamousFight), nullptr);
    return *SessionSlot(&TContestsState::wb_FamousFight);
  }
};

TEST_F(FamousFight, AnEmptyListGivesTenEmptyMatchesAndTheOptionsAnswer) {
  Activity(fixtures::FamousMatchesMessage({}));
  ASSERT_NE(SessionSlot(&TContestsState::wb_SelFamousFight), nullptr);
  Tqor_SelFamousFight_Num& w = *SessionSlot(&TContestsState::wb_SelFamousFight);
  for (const famous::TMatch& m : w.FMatches) EXPECT_TRUE(m.OpenerName.empty());
  EXPECT_EQ(w.ChosenMatch(), 1);
  // The second option without an opener is refused and keeps the window.
  w.MouseDown(0, w.Left + 20, w.Top + 60);
  EXPECT_EQ(LastNotice(), "尚未有人开启名门之战！");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(SessionSlot(&TContestsState::wb_SelFamousFight), &w);
  // The first opens a war and closes.
  w.MouseDown(0, w.Left + 20, w.Top + 42);
  EXPECT_EQ(Sent(), std::vector<std::string>{WarBytes({0x31, 0x16})});
  EXPECT_EQ(SessionSlot(&TContestsState::wb_SelFamousFight), nullptr);
}

TEST_F(FamousFight, TheMatchListPicksOpenMatchesAndRefusesStartedOnes) {
  // The names are set before the list arrives, since an opener's name comes from the player on the
  // map and not from the message, which carries only his id.
  AddOther(20001)->SetName("Opener");
  AddOther(20002)->SetName("Other");
  // An entry holds the match number, the opener's id, three headcounts and a started flag. Match 3
  // lands at index 2 with 2 + 1 + 0 = 3 people; match 5 has its flag set and so cannot be taken.
  Activity(fixtures::FamousMatchesMessage({{3, 20001, 2, 1, 0, 0}, {5, 20002, 1, 1, 1, 1}, {7, 30303, 1, 0, 0, 0}}));
  Tqor_SelFamousFight_Num& w = *SessionSlot(&TContestsState::wb_SelFamousFight);
  EXPECT_EQ(w.FMatches[2].Headcount, 3);
  EXPECT_EQ(w.FMatches[2].OpenerName, "Opener");
  // Listed but not on the map: treated as not opened.
  EXPECT_EQ(w.FMatches[6].OpenerId, 30303);
  EXPECT_TRUE(w.FMatches[6].OpenerName.empty());
  TickAt(wb_NowTime + 20);
  w.RankButtonClick();
  ASSERT_NE(SessionSlot(&TContestsState::wb_FamousRankPop), nullptr);
  Tqor_RankPop& pop = *SessionSlot(&TContestsState::wb_FamousRankPop);
  EXPECT_EQ(wb_MenuHandler->Popup, &pop);
  // A started match: refused, the choice stays; any press closes the list.
  PressList(pop.Left + 20, pop.Top + 4 + 20 * 4 + 5);
  EXPECT_EQ(LastNotice(), "该场次已开战");
  // The choice is still the default match 1. The refusal leaves the list alive though hidden,
  // which is why the same pop can be shown again below.
  EXPECT_EQ(w.ChosenMatch(), 1);
  EXPECT_FALSE(pop.Visible);
  EXPECT_EQ(wb_MenuHandler->Popup, nullptr);
  // Shown again, a press on match 3 takes it and frees the list.
  pop.PopupAt(0, 0);
  TickAt(wb_NowTime + 20);
  PressList(pop.Left + 20, pop.Top + 4 + 20 * 2 + 5);
  EXPECT_EQ(w.ChosenMatch(), 3);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_FamousRankPop), nullptr);
  w.MouseDown(0, w.Left + 20, w.Top + 60);
  // The last byte is the match just taken from the list, 3, not the default 1.
  EXPECT_EQ(Sent(), std::vector<std::string>{WarBytes({0x31, 0x17, 3})});
  EXPECT_EQ(SessionSlot(&TContestsState::wb_SelFamousFight), nullptr);
}

TEST_F(FamousFight, ABadEntryStopsTheListAndKeepsWhatCameBefore) {
  struct TCase {
    const char* Name;
    std::string Bad;
  };
  // Dropping the first byte removes the sub code, so that a good entry and a bad one can be joined
  // behind a single sub code of 31. The good entry is match 2, stored at index 1.
  const std::string good = fixtures::FamousMatchesMessage({{2, 20001, 0, 0, 1, 0}}).substr(1);
  const TCase cases[] = {
      {"match 0", fixtures::FamousMatchesMessage({{0, 1, 0, 0, 0, 0}}).substr(1)},
      {"match 11", fixtures::FamousMatchesMessage({{11, 1, 0, 0, 0, 0}}).substr(1)},
      {"opener of 2^31", fixtures::FamousMatchesMessage({{1, 0x80000000u, 0, 0, 0, 0}}).substr(1)},
      {"counts past 255", fixtures::FamousMatchesMessage({{1, 1, 200, 50, 6, 0}}).substr(1)},
      {"cut short", WarBytes({4, 1, 0})},
  };
  // The three counts 200 + 50 + 6 make 256, one more than a byte holds, and an id of 2^31 is one
  // past the largest signed 32-bit number. The cut entry names match 4 and then ends inside its
  // opener's id.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Activity(WarBytes({31}) + good + c.Bad);
    ASSERT_NE(SessionSlot(&TContestsState::wb_SelFamousFight), nullptr);
    EXPECT_EQ(SessionSlot(&TContestsState::wb_SelFamousFight)->FMatches[1].OpenerId, 20001);
    // Index 0 would hold the rejected entries of match 1, and index 3 the one cut short, so a zero
    // id in both shows that no part of a bad entry was stored.
    EXPECT_EQ(SessionSlot(&TContestsState::wb_SelFamousFight)->FMatches[0].OpenerId, 0);
    EXPECT_EQ(SessionSlot(&TContestsState::wb_SelFamousFight)->FMatches[3].OpenerId, 0);
  }
}

TEST_F(FamousFight, EverySubCodeCutAnywhereIsDroppedSafely) {
  const std::vector<std::string> whole = {
      fixtures::FamousMatchesMessage({{1, 20001, 1, 1, 1, 0}}), fixtures::FamousOpenedMessage(1, 2, 125),
      fixtures::FamousJoiningMessage(2, 100, {{20001, 2}, {20002, 3}}), fixtures::FamousJoinedMessage(1, 20003, 2),
      fixtures::FamousLeftMessage(20001), fixtures::FamousFieldMessage(1751), fixtures::WarGoldMessage(300),
      fixtures::FamousClosedMessage()};
  // The messages run one after another without a reset, so a cut message also meets whatever the
  // earlier ones left open. The last length is the whole message. Nothing is expected inside the
  // loop beyond getting through it.
  for (const std::string& m : whole)
    for (size_t n = 1; n <= m.size(); ++n) {
      SCOPED_TRACE(std::to_string(static_cast<int>(m[0])) + " cut at " + std::to_string(n));
      Activity(m.substr(0, n));
    }
  // A camp outside 1..3 ends the members; those before it stay.
  Activity(fixtures::FamousClosedMessage());
  Activity(fixtures::FamousJoiningMessage(2, 100, {{20001, 2}, {20002, 4}, {20003, 1}}));
  ASSERT_NE(SessionSlot(&TContestsState::wb_FamousFight), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_FamousFight)->FPlaces[1][0].Id, 20001);
  // Player 20003 names the valid camp 1 but comes after the bad entry. His empty place shows that
  // reading stops at the bad camp and does not merely skip it.
  EXPECT_EQ(SessionSlot(&TContestsState::wb_FamousFight)->FPlaces[0][0].Id, 0);
}

TEST_F(FamousFight, TheOpenerStartsOnlyWithAnotherCampAndDissolvesOnClose) {
  Tqor_FamousFight& w = OpenAsOpener();
  EXPECT_EQ(LastNotice(), "名门之战成功开启");
  EXPECT_EQ(w.FOpenerId, kOwn);
  EXPECT_EQ(w.FMatch, 4);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &w);
  // Only the opener himself is in the match here, so the start is refused and the window stays
  // open for the steps that follow.
  w.StartClick();
  EXPECT_EQ(LastNotice(), "其他阵营人数不足");
  EXPECT_TRUE(Sent().empty());
  // The battlefield already chosen sends nothing; the other is asked for and changes
  // only when the server says so.
  w.FieldUpClick();
  EXPECT_TRUE(Sent().empty());
  w.FieldDownClick();
  // The bytes after the sub code are match 4 and the battlefield's number with the low byte first:
  // 0x06D7 is 1751, the same number the server's answer carries below.
  EXPECT_EQ(Sent(), std::vector<std::string>{WarBytes({0x31, 0x1A, 4, 0xD7, 0x06})});
  EXPECT_EQ(w.FField, 1);
  Activity(fixtures::FamousFieldMessage(1751));
  EXPECT_EQ(w.FField, 2);
  EXPECT_EQ(LastNotice(), "开启人将战场变更为冰 原");
  // The second battlefield is now the chosen one, so asking for it again sends nothing.
  w.FieldDownClick();
  EXPECT_TRUE(Sent().empty());
  // A member in camp 3: the start goes out and the window closes.
  Activity(fixtures::FamousJoinedMessage(1, 20005, 3));
  // Camps count from 1 and the places from 0, so camp 3 is FPlaces[2].
  EXPECT_EQ(w.FPlaces[2][0].Id, 20005);
  w.StartClick();
  // The same request both starts and dissolves a match. Its last byte decides: 2 starts it here, 1
  // dissolves it further down.
  EXPECT_EQ(Sent(), std::vector<std::string>{WarBytes({0x31, 0x1B, 4, 2})});
  EXPECT_EQ(SessionSlot(&TContestsState::wb_FamousFight), nullptr);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
  // Opened again: its close button at (765, 10) lies inside the window's area and
  // dissolves the match.
  Tqor_FamousFight& again = OpenAsOpener();
  const TPoint corner = again.FCloseButton->ScreenOrigin();
  EXPECT_EQ(corner.X, 765);
  EXPECT_EQ(corner.Y, 10);
  const TRect area = again.GetBoundsRect();
  // 765 + 15 = 780 has to lie left of the window's right edge.
  EXPECT_TRUE(corner.X + 15 < area.Right && corner.Y >= area.Top);
  EXPECT_TRUE(again.FJoinButton->ScreenOrigin().Y + 20 <= area.Bottom);
  Press(again.FCloseButton);
  EXPECT_EQ(Sent(), std::vector<std::string>{WarBytes({0x31, 0x1B, 4, 1})});
  EXPECT_EQ(SessionSlot(&TContestsState::wb_FamousFight), nullptr);
}

TEST_F(FamousFight, AJoinerChoosesACampJoinsAndLeaves) {
  AddOther(20001)->SetName("Alpha");
  Activity(fixtures::FamousJoiningMessage(6, 100, {{20001, 2}}));
  ASSERT_NE(SessionSlot(&TContestsState::wb_FamousFight), nullptr);
  Tqor_FamousFight& w = *SessionSlot(&TContestsState::wb_FamousFight);
  EXPECT_EQ(LastNotice(), "请选择欲加入的阵营");
  // An opener id of 0 marks the player as a joiner; after an opening it is his own id.
  EXPECT_EQ(w.FOpenerId, 0);
  EXPECT_EQ(w.FPlaces[1][0].Name, "Alpha");
  // Join before a camp: camp 0.
  Press(w.FJoinButton);
  // The request carries match 6 and the camp chosen so far, which is 0 until a camp button is
  // pressed. Nothing on the client's side holds it back.
  EXPECT_EQ(Sent(), std::vector<std::string>{WarBytes({0x31, 0x18, 6, 0})});
  Press(w.FCampButtons[2]);
  EXPECT_EQ(w.FCamp, 3);
  // The press on a camp button only sets FCamp. The place, the notice and the hidden buttons come
  // with the server's word that the player has joined.
  Activity(fixtures::FamousJoinedMessage(1, kOwn, 3));
  EXPECT_EQ(w.FPlaces[2][0].Id, kOwn);
  EXPECT_EQ(LastNotice(), "Hero已加入");
  EXPECT_FALSE(w.FCampButtons[0]->Visible);
  EXPECT_FALSE(w.FCampButtons[1]->Visible);
  EXPECT_TRUE(w.FCampButtons[2]->Visible);
  EXPECT_FALSE(w.FJoinButton->Visible);
  // A member going leaves every place holding the id.
  Activity(fixtures::FamousLeftMessage(20001));
  EXPECT_EQ(w.FPlaces[1][0].Id, 0);
  EXPECT_EQ(LastNotice(), "Alpha已离开");
  // The leave button: a joiner with a camp leaves the match.
  Press(w.FLeaveButton);
  // Leaving names only the match, 6, and closes the window at once without waiting for an answer.
  EXPECT_EQ(Sent(), std::vector<std::string>{WarBytes({0x31, 0x19, 6})});
  EXPECT_EQ(SessionSlot(&TContestsState::wb_FamousFight), nullptr);
  // Without a camp nothing goes out; 37 closes the window with its notice.
  Activity(fixtures::FamousJoiningMessage(6, 100, {}));
  Activity(fixtures::FamousClosedMessage());
  EXPECT_EQ(LastNotice(), "场次关闭");
  EXPECT_EQ(SessionSlot(&TContestsState::wb_FamousFight), nullptr);
  // A match closed by the server needs no leave request, so the list stays empty.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FamousFight, TheCountdownReadsMinutesAndSecondsAndStopsAtZero) {
  EXPECT_EQ(famous::CountdownText(125), "离开战时间剩余:2分5秒");
  EXPECT_EQ(famous::CountdownText(60), "离开战时间剩余:1分0秒");
  EXPECT_EQ(famous::CountdownText(0), "离开战时间剩余:0分0秒");
  // Time below zero reads as zero, so a late countdown never shows a negative number.
  EXPECT_EQ(famous::CountdownText(-3), "离开战时间剩余:0分0秒");
  Tqor_FamousFight& w = OpenAsOpener();
  w.FCountdown = 2;
  // Setting the time of the last step by hand makes the limit exact: at 2000 just 1000 ms have
  // passed, which is not yet more than a second.
  w.FCountdownAt = 1000;
  w.Tick(2000);
  EXPECT_EQ(w.FCountdown, 2) << "a step needs more than a second";
  // Eight ticks, 1001 ms apart. Those at 2001 and 3002 bring the count from 2 to 0, and the other
  // six must leave it there.
  for (uint32_t t = 2001; t < 10000; t += 1001) w.Tick(t);
  EXPECT_EQ(w.FCountdown, 0);
}

TEST_F(FamousFight, WarGoldLimitsTheHireAndTheShop) {
  struct TCase {
    uint16_t Gold;
    bool Goes;
  };
  // The two cases sit on either side of the fighter's price of 250: one coin short is refused, the
  // exact sum is enough. The refused case comes first and closes its window by hand.
  for (const TCase& c : {TCase{249, false}, TCase{250, true}}) {
    SCOPED_TRACE(c.Gold);
    Activity(fixtures::WarGoldMessage(c.Gold));
    EXPECT_EQ(FamousWarGold(), c.Gold);
    RunFamousService(3);
    ASSERT_NE(SessionSlot(&TContestsState::wb_FamousSelNpc), nullptr);
    Tqor_FamousSelNpc& w = *SessionSlot(&TContestsState::wb_FamousSelNpc);
    EXPECT_EQ(wb_MenuHandler->ModalOwner, &w);
    // Up from page 1 is page 3; its first row is fighter 19 (cost 250).
    w.MouseDown(0, 650, 150);
    EXPECT_EQ(w.FPage, 3);
    // Pages hold nine fighters, so the first row of page 3 is number 2 * 9 + 1 = 19.
    w.MouseDown(0, w.Left + 82, w.Top + 80 + 25 + 2);
    EXPECT_EQ(w.FChosen, 19);
    w.HireClick();
    if (c.Goes) {
      // The request carries 0xE2A2, low byte first, and not the list position 19.
      EXPECT_EQ(Sent(), std::vector<std::string>{WarBytes({0x31, 0x1C, 0x02, 0xA2, 0xE2})});
      EXPECT_EQ(SessionSlot(&TContestsState::wb_FamousSelNpc), nullptr);
    } else {
      EXPECT_EQ(LastNotice(), "战利金金额不足");
      EXPECT_TRUE(Sent().empty());
      // Down from page 3 wraps to page 1.
      w.MouseDown(0, 650, 390);
      EXPECT_EQ(w.FPage, 1);
      EXPECT_EQ(w.FChosen, 19) << "the choice stays on other pages";
      // The refusal leaves the window open, so it is closed here and the next case starts with a
      // new one on page 1.
      w.Close();
    }
  }
  // The shop: nothing chosen sends nothing; entry 6 (28202, 300) goes to the item bar.
  RunFamousService(2);
  ASSERT_NE(SessionSlot(&TContestsState::wb_FamousBuyItem), nullptr);
  Tqor_Famous_BuyItem& shop = *SessionSlot(&TContestsState::wb_FamousBuyItem);
  shop.BuyClick();
  EXPECT_TRUE(Sent().empty());
  // The entry is chosen directly, without a press on its row. The gold last reported was 250,
  // below the price of 300, so the first purchase is refused.
  shop.FChosen = 6;
  shop.BuyClick();
  EXPECT_EQ(LastNotice(), "战利金金额不足");
  Activity(fixtures::WarGoldMessage(300));
  shop.BuyClick();
  // 0x6E2A, low byte first, is the item's number 28202. Gold equal to the price is enough.
  EXPECT_EQ(Sent(), std::vector<std::string>{WarBytes({0x31, 0x1C, 0x03, 0x2A, 0x6E})});
  EXPECT_EQ(SessionSlot(&TContestsState::wb_FamousBuyItem), nullptr);
  // The two requests of the effect itself.
  RunFamousService(1);
  RunFamousService(4);
  RunFamousService(5);
  // Three services ran but the list holds only two requests, 0x01 and after it 0x06.
  EXPECT_EQ(Sent(), (std::vector<std::string>{WarBytes({0x31, 0x1C, 0x01}), WarBytes({0x31, 0x1C, 0x06})}));
}

TEST_F(FamousFight, AShopNameIsPressableOverItsWholeWidth) {
  RunFamousService(2);
  Tqor_Famous_BuyItem& shop = *SessionSlot(&TContestsState::wb_FamousBuyItem);
  shop.FNames[1] = "丹药";  // four bytes: 64 pixels from its left
  // Entry 2 is FNames[1], since entries count from 1. Its name starts 68 pixels from the left
  // edge, so 64 pixels of text end at 132, and the press at x + 66 falls beyond it.
  const int32_t x = shop.Left + 68, y = shop.Top + 35 * 2 + 53;
  EXPECT_EQ(shop.EntryAt(x + 1, y + 2), 2);
  EXPECT_EQ(shop.EntryAt(x + 63, y + 2), 2);
  EXPECT_EQ(shop.EntryAt(x + 66, y + 2), 0);
  shop.Close();
}

TEST_F(FamousFight, ThePopUpsHeroBoardAndQueryRowsSendTheirRequests) {
  OpenConferencePage(3, 0);
  Tqor_Pop_5& pop = *SessionSlot(&TContestsState::wb_Pop5);
  // Rows start 45 pixels below the top and are 25 high, so this is the second row, 2 pixels in.
  // Its number 2 becomes the board group and the last byte of the request.
  pop.MouseDown(0, pop.Left + 20, pop.Top + 45 + 25 + 2);
  EXPECT_EQ(ContestHeroBoardGroup(), 2);
  EXPECT_EQ(Sent(), std::vector<std::string>{WarBytes({0x9B, 0x04, 0, 0, 2})});
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  // Listed in row order. The fifth is the results request with edition number 0, the same form the
  // edition prompt sends with a number typed in.
  const std::vector<std::string> queries = {WarBytes({0x31, 0x2B, 0x64}), WarBytes({0x31, 0x2B, 0}), WarBytes({0x31, 0x5A, 1}),
                                            WarBytes({0x31, 0x5A, 2}), WarBytes({0x31, 0x5A, 3, 0, 0})};
  for (int32_t row = 1; row <= 5; ++row) {
    SCOPED_TRACE(row);
    // The page opens anew for each row, because a press on a query row closes it.
    OpenConferencePage(5, 255);
    SessionSlot(&TContestsState::wb_Pop5)->MouseDown(0, SessionSlot(&TContestsState::wb_Pop5)->Left + 20, SessionSlot(&TContestsState::wb_Pop5)->Top + 45 + 25 * (row - 1) + 2);
    EXPECT_EQ(Sent(), std::vector<std::string>{queries[static_cast<size_t>(row - 1)]});
    EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  }
  // Mode 255 from the server has no rows.
  Activity(WarBytes({86, 4}));
  ASSERT_NE(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5)->FSub, 255);
  // The same press sent the first query above, where the page had been opened with five rows.
  SessionSlot(&TContestsState::wb_Pop5)->MouseDown(0, SessionSlot(&TContestsState::wb_Pop5)->Left + 20, SessionSlot(&TContestsState::wb_Pop5)->Top + 47);
  EXPECT_TRUE(Sent().empty());
  // The exchange confirms again and again; its second row closes.
  OpenConferencePage(2, 251);
  SessionSlot(&TContestsState::wb_Pop5)->MouseDown(0, SessionSlot(&TContestsState::wb_Pop5)->Left + 20, SessionSlot(&TContestsState::wb_Pop5)->Top + 47);
  SessionSlot(&TContestsState::wb_Pop5)->MouseDown(0, SessionSlot(&TContestsState::wb_Pop5)->Left + 20, SessionSlot(&TContestsState::wb_Pop5)->Top + 47);
  EXPECT_EQ(Sent(), (std::vector<std::string>{WarBytes({0x31, 0x43}), WarBytes({0x31, 0x43})}));
  SessionSlot(&TContestsState::wb_Pop5)->MouseDown(0, SessionSlot(&TContestsState::wb_Pop5)->Left + 20, SessionSlot(&TContestsState::wb_Pop5)->Top + 72);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5), nullptr);
}

TEST_F(FamousFight, TheTaskPromptCountsFromItsTalkAndEndsItself) {
  const uint32_t talk = wb_NowTime;
  // The arguments are the kind, the start of the talk and the present time. The limit is 180
  // seconds from the start of the talk, so 170 seconds in leaves 10.
  OpenTaskPrompt(17, talk, talk + 170'000);
  ASSERT_NE(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  Tqor_Pop_5& pop = *SessionSlot(&TContestsState::wb_Pop5);
  EXPECT_EQ(pop.FSub, 3);
  EXPECT_EQ(pop.FPage, 2);
  EXPECT_EQ(pop.FRemaining, 10);
  wb_NowTime = talk + 179'999;
  pop.Draw(*wb_MenuHandler);
  // One millisecond before the end still counts as 1, since the seconds left are rounded up.
  EXPECT_EQ(pop.FRemaining, 1);
  EXPECT_TRUE(Sent().empty());
  wb_NowTime = talk + 180'000;
  // Drawing is what notices that the time is up: it sends the answer and closes the prompt, so pop
  // may not be used after this line.
  pop.Draw(*wb_MenuHandler);
  EXPECT_EQ(Sent(), std::vector<std::string>{WarBytes({0x9B, 0x1C, 2, 1})});
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  // A talk longer than the time: nothing left, answered at the first frame.
  OpenTaskPrompt(40, talk, talk + 200'000);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5)->FSub, 29);
  // The talk took 200 of the 180 seconds, and the rest is held at 0.
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5)->FRemaining, 0);
  wb_NowTime = talk + 200'000;
  SessionSlot(&TContestsState::wb_Pop5)->Draw(*wb_MenuHandler);
  EXPECT_EQ(Sent(), std::vector<std::string>{WarBytes({0x9B, 0x1C, 2, 10})});
  // Kind 27 answers at once and opens nothing.
  OpenTaskPrompt(27, talk, talk);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{WarBytes({0x9B, 0x1C, 2, 5})});
}

TEST_F(FamousFight, ContinuingATaskStartsItsFightAndAMapEntryClosesTheFirstPrompts) {
  OpenTaskPrompt(17, wb_NowTime, wb_NowTime);
  SessionSlot(&TContestsState::wb_Pop5)->MouseDown(0, SessionSlot(&TContestsState::wb_Pop5)->Left + 20, SessionSlot(&TContestsState::wb_Pop5)->Top + 47);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  // The third byte is 1 for going on with the task; a prompt that runs out sends 2 there.
  EXPECT_EQ(sent[0], WarBytes({0x9B, 0x1C, 1, 1}));
  // The comparisons below cut pieces out of the request, and substr throws when its start lies
  // past the end, so the length is checked first.
  ASSERT_GE(sent[1].size(), 23u);
  EXPECT_EQ(static_cast<uint8_t>(sent[1][0]), 0x30);
  EXPECT_EQ(sent[1].substr(5, 6), WarBytes({1, 1, 0, 14, 0, 0}));
  EXPECT_EQ(sent[1].substr(11, 4), worldstage::U32(430200));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  // The map entry closes modes 3 and 4 only.
  for (const auto& [kind, closes] : {std::pair{18, true}, std::pair{19, false}}) {
    OpenTaskPrompt(kind, wb_NowTime, wb_NowTime);
    ClosePopUpOnMapEntry();
    EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5) == nullptr, closes) << kind;
  }
}

TEST_F(FamousFight, SiegeCartsAreRefusedUnderAStatusAndTheBallistaIsChoiceTwo) {
  // A battle scene of the test's own, entered on a headquarters war map.
  TDZ dz;
  TDZ* const saved = wb_DZ;
  wb_DZ = &dz;
  // Puts the old scene back on any way out, a failed assertion included. Declared after dz, it is
  // destroyed before it, so wb_DZ never points at a dead scene.
  struct TRestore {
    TDZ* Saved;
    ~TRestore() { wb_DZ = Saved; }
  } restore{saved};
  wb_MenuHandler->TargetMap = 9601;
  struct TCase {
    int32_t Mode, Rows, Row;
    int Choice;
  };
  // The choice depends on the mode as well as the row: the second row means 1 in mode 12 but 2 in
  // mode 13.
  for (const TCase& c : {TCase{11, 3, 1, 0}, TCase{11, 3, 3, 2}, TCase{12, 2, 2, 1}, TCase{13, 2, 2, 2}}) {
    SCOPED_TRACE(std::to_string(c.Mode) + "/" + std::to_string(c.Row));
    OpenConferencePage(c.Rows, c.Mode);
    SessionSlot(&TContestsState::wb_Pop5)->MouseDown(0, SessionSlot(&TContestsState::wb_Pop5)->Left + 20, SessionSlot(&TContestsState::wb_Pop5)->Top + 47 + 25 * (c.Row - 1));
    const std::vector<std::string> sent = Sent();
    ASSERT_FALSE(sent.empty());
    const std::string& attack = sent.back();
    ASSERT_GE(attack.size(), 23u);
    EXPECT_EQ(attack.substr(5, 6), WarBytes({1, 2, 1, 5, 0, 5}));
    // The choice is the 16-bit number in bytes 21 and 22, which is why at least 23 bytes are
    // required above.
    EXPECT_EQ(attack.substr(21, 2), worldstage::U16(static_cast<uint16_t>(c.Choice)));
    EXPECT_NE(SessionSlot(&TContestsState::wb_Pop5), nullptr) << "entering the battle closes it, not the row";
  }
  // Under a status the cart rows are refused; the direct row still goes.
  wb_Role1->FStatus[5] = 1;
  OpenConferencePage(3, 11);
  SessionSlot(&TContestsState::wb_Pop5)->MouseDown(0, SessionSlot(&TContestsState::wb_Pop5)->Left + 20, SessionSlot(&TContestsState::wb_Pop5)->Top + 47 + 25);
  EXPECT_EQ(LastNotice(), "状态中无法使用");
  EXPECT_TRUE(Sent().empty());
  SessionSlot(&TContestsState::wb_Pop5)->MouseDown(0, SessionSlot(&TContestsState::wb_Pop5)->Left + 20, SessionSlot(&TContestsState::wb_Pop5)->Top + 47);
  EXPECT_FALSE(Sent().empty());
  wb_Role1->FStatus[5] = 0;
}

TEST_F(FamousFight, TheResultsPageListsTheEditionsAndItsPromptSendsOnlyANumber) {
  Activity(fixtures::ConferenceResultsPage(7, 3, {"Yan", "Mu"}));
  ASSERT_NE(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  Tqor_Pop_5& pop = *SessionSlot(&TContestsState::wb_Pop5);
  EXPECT_EQ(pop.FSub, 254);
  EXPECT_EQ(pop.FHeldCount, 7u);
  EXPECT_EQ(pop.FEdition, 3u);
  ASSERT_GE(pop.FLines.size(), 4u);
  EXPECT_EQ(pop.FLines[0], "比赛已举办 7 届");
  EXPECT_EQ(pop.Left, 250);
  // The link opens the prompt and hides the page; Cancel and 0 send nothing.
  wb_MenuHandler->MouseX = pop.Left + 64;
  wb_MenuHandler->MouseY = pop.Top + 85;
  pop.MouseDown(0, pop.Left + 64, pop.Top + 85);
  EXPECT_FALSE(pop.FShown);
  // The first argument tells whether the prompt was confirmed. A cancelled 5 and a confirmed 0
  // both send nothing, and the page is shown again afterwards.
  pop.OnEditionEntered(false, 5);
  pop.OnEditionEntered(true, 0);
  EXPECT_TRUE(pop.FShown);
  EXPECT_TRUE(Sent().empty());
  pop.OnEditionEntered(true, 258);
  // 258 is 0x0102 and goes out low byte first as 2, 1. A number above 255 shows that both bytes
  // are sent, and in which order.
  EXPECT_EQ(Sent(), std::vector<std::string>{WarBytes({0x31, 0x5A, 3, 2, 1})});
  // The date page and the top eight keep their lines.
  Activity(fixtures::ConferenceDatePage(46371.5, "Yan"));
  // The date page and the text page fill the window that already stands, so pop stays valid. Each
  // replaces the lines of the page before it.
  EXPECT_EQ(pop.FSub, 252);
  EXPECT_FALSE(pop.FDateText.empty());
  EXPECT_EQ(pop.FLines, std::vector<std::string>{"Yan"});
  Activity(fixtures::ConferenceTextPage({"A", "B"}));
  EXPECT_EQ(pop.FSub, 253);
  EXPECT_EQ(pop.FLines, (std::vector<std::string>{"A", "B"}));
}

}  // namespace
