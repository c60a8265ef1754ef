// Setting out, worked by hand: the supplies window keeping each row within the limits
// of its mode (and when it speaks about it), its OK paths and their bytes, the order
// in which a picked player is refused an invitation, and the crew posts window's
// lists, drop-down names and plan bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "hud/HudState.h"
#include "ShipsFixture.h"
#include "features/ships/Ozm_AllotWork.h"
#include "features/ships/Ozm_InvitManGetOnShip.h"
#include "features/ships/Ozm_SeaSupply.h"
#include "features/ships/ShipTables.h"
#include "engine/Folders.h"
#include "fixtures/ShipTableWriter.h"
#include "fixtures/TableBytes.h"
#include "support/TempFolder.h"
#include "ui/CloseButton.h"
#include "ui/OKCancelForm.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "features/ships/ShipsState.h"

namespace {

// A supply row of three bytes: the row number and a two-byte quantity, low byte first. Rec3(1,
// 300) gives 01 2C 01.
std::string Rec3(int Row, int Quantity) {
  return {static_cast<char>(Row), static_cast<char>(Quantity & 0xFF), static_cast<char>(Quantity >> 8)};
}
// A row with two quantities. The second comes from another Rec3 whose row byte is cut off, which
// leaves five bytes.
std::string Rec5(int Row, int A, int B) { return Rec3(Row, A) + Rec3(0, B).substr(1); }

class SettingOut : public TShipsTest {
 protected:
  // The rooms set here are the limits the tests run into: 1000 food, 100 sailors and 200 shells.
  // Tests that need another ship class or holding change Ctrl before they open a window.
  void SetUp() override {
    TShipsTest::SetUp();
    Ctrl = std::make_unique<TOzm_CtrlBoat>();
    // The windows reach the ship's data through the HUD state, so the test's own object is hung in
    // there and taken out again in TearDown.
    SessionState<THudState>()->wb_CtrlBoat = Ctrl.get();
    Ctrl->FShipId = kOwnId;
    Ctrl->FShipKind = 3;
    Ctrl->FFoodCapacity = 1000;
    Ctrl->FSailorCapacity = 100;
    Ctrl->FShellCapacity = 200;
    Role.FMoney = 1'000'000;
    Boats->FOwnShipId = kOwnId;
    wb_PlayerManager = &Players;
  }
  void TearDown() override {
    // Windows a test left open go first, while the ship data and the players they use still exist.
    // Each is released from the session before it is deleted.
    for (Twb_GrBasic* w : std::initializer_list<Twb_GrBasic*>{SessionSlot(&TShipsState::wb_SeaSupply), SessionSlot(&TShipsState::wb_InvitManGetOnShip), SessionSlot(&TShipsState::wb_AllotWork)})
      if (w) Session->Release(w), delete w;
    wb_PlayerManager = nullptr;
    // The HUD state may already be gone, so it is looked up and tested. The pointer is cleared
    // before Ctrl itself is destroyed.
    if (THudState* hud = SessionState<THudState>()) hud->wb_CtrlBoat = nullptr;
    Ctrl.reset();
    TShipsTest::TearDown();
  }
  // Opens the window as a server message would. Mode 1 reads rows of three bytes, modes 2 and 3
  // rows of five, and mode 4 is opened with no rows at all.
  TOzm_SeaSupply& Supply(uint8_t Mode, const std::string& Payload) {
    OpenSeaSupply(Mode, Payload);
    EXPECT_NE(SessionSlot(&TShipsState::wb_SeaSupply), nullptr);
    return *SessionSlot(&TShipsState::wb_SeaSupply);
  }
  // The notices since the last look.
  std::vector<std::string> Notices() {
    // The log is emptied on reading, so a test that calls this and drops the result starts its
    // next check from silence.
    std::vector<std::string> out;
    for (const auto& m : Log.FMessages) out.push_back(m.Text);
    Log.FMessages.clear();
    return out;
  }
  // A known player standing on the map.
  Twb_Man& Player(int32_t Id, const std::string& Name) {
    // The directory entry comes first, then the figure on the map, which is linked to it by hand.
    // Without the link he would be a figure but not a known player.
    Players.GetByIndex(Players.FindOrAddPlayer(Id))->SetName(Name);
    Twb_Man* man = Mans.GetByIndex(Mans.AddMan(Id));
    man->FPlayer = Players.GetByIndex(Players.IndexOfId(Id));
    return *man;
  }
  // A player in crew slot Slot.
  void Crew(int32_t Slot, int32_t Id, const std::string& Name, uint8_t Post = 0) { Ctrl->Crew(Slot) = {Id, Name, Post}; }

  std::unique_ptr<TOzm_CtrlBoat> Ctrl;
  Twb_PlayerManager Players;
};

using Strings = std::vector<std::string>;

TEST_F(SettingOut, BeforeSailingAFoodRowBelowWhatTheShipHoldsGoesBackWhenAnotherRowIsPressed) {
  // In mode 1 the quantity sent is also the least the row may show: the ship already holds 300
  // food and 30 sailors.
  TOzm_SeaSupply& s = Supply(1, Rec3(1, 300) + Rec3(2, 30) + Rec3(8, 9));
  EXPECT_EQ(s.RowText(1), "300");
  EXPECT_EQ(s.RowText(2), "30");
  EXPECT_EQ(s.RowText(8), "0") << "row 8 is not one of the seven";
  s.SetRowText(1, "200");
  s.EditorPressed(1);
  EXPECT_EQ(s.RowText(1), "200") << "the row being typed stays";
  // Pressing another row is what checks the one just left: 200 is below the 300 on board and goes
  // back to it, without a notice.
  s.EditorPressed(2);
  EXPECT_EQ(s.RowText(1), "300");
  EXPECT_EQ(Notices(), Strings{});
  // Above the ship's food room: the room, with its notice.
  s.SetRowText(1, "5000");
  s.EditorPressed(1);
  s.EditorPressed(2);
  EXPECT_EQ(s.RowText(1), "1000");
  EXPECT_EQ(Notices(), Strings{"粮食已超载，上限是1000"});
}

TEST_F(SettingOut, TheShellRoomClampsARowAndSpeaksOnlyAfterAnotherRowHasSpoken) {
  TOzm_SeaSupply& s = Supply(2, Rec5(3, 100, 40) + Rec5(4, 100, 40));
  // The first number of a row is the limit, 100 for all shells together, and the second what the
  // ship holds, 40 in each of two rows. That leaves 20 for the other shell rows.
  EXPECT_EQ(s.FAmmoTotal, 100);
  struct TStep {
    int32_t Row;
    const char* Typed;
    const char* Kept;
    Strings Said;
  };
  // The steps build on each other. Row 5 asks for 30 and gets the 20 still free; then row 6 finds
  // nothing left and falls to 0. Since row 6 was the last to speak, row 5 may speak again.
  // Changing the order changes which notices appear.
  const TStep steps[] = {
      {5, "30", "20", {"火鸟弹已超载，弹药室总置入量是100"}},
      {5, "30", "20", {}},  // the same row again: no second notice
      {6, "9", "0", {"天弓弹已超载，弹药室总置入量是100"}},
      {5, "30", "20", {"火鸟弹已超载，弹药室总置入量是100"}},
      {3, "10", "40", {}},  // below what the ship holds: back to it, silently
  };
  for (const TStep& st : steps) {
    s.SetRowText(st.Row, st.Typed);
    s.ClampRow(st.Row);
    EXPECT_EQ(s.RowText(st.Row), st.Kept) << st.Row << " " << st.Typed;
    EXPECT_EQ(Notices(), st.Said) << st.Row << " " << st.Typed;
  }
}

TEST_F(SettingOut, PlusAndMinusStepWithinTheFloorAndRefuseShellsToGhostAndFireShips) {
  TOzm_SeaSupply& s = Supply(1, Rec3(1, 300) + Rec3(3, 5));
  struct TStep {
    const char* What;
    int32_t Row;
    bool Plus;
    const char* Before;
    const char* After;
  };
  // Row 3 has a floor of 5 and steps by 10. From 25 it goes to 15, but from 12 a full step would
  // give 2, so it goes down by one to 11; at 5 it stays. Food steps by 100, and plus on an empty
  // row first writes a 0.
  const TStep steps[] = {
      {"minus 10 above the floor", 3, false, "25", "15"},
      {"minus 1 near the floor", 3, false, "12", "11"},
      {"minus at the floor", 3, false, "5", "5"},
      {"plus on a blank row", 1, true, "", "0"},
      {"plus 100 on food", 1, true, "300", "400"},
      {"plus 10 on shells", 3, true, "5", "15"},
  };
  for (const TStep& st : steps) {
    s.SetRowText(st.Row, st.Before);
    st.Plus ? s.OnPlus(st.Row) : s.OnMinus(st.Row);
    EXPECT_EQ(s.RowText(st.Row), st.After) << st.What;
  }
  struct TRefusal {
    uint8_t Kind;
    int32_t Pending;
    const char* Said;
  };
  // The third case has an ordinary ship of class 3 but a pending argument of 7, and it is refused
  // just like a ship of class 7.
  for (const TRefusal r : {TRefusal{7, 0, "幽灵船不能补给弹药"}, TRefusal{8, 0, "爆炸船不能补给弹药"},
                           TRefusal{3, 7, "幽灵船不能补给弹药"}}) {
    Ctrl->FShipKind = r.Kind;
    Commands->FPendingArg = r.Pending;
    // Throws away anything said before, so the check below sees only this refusal.
    Notices();
    s.SetRowText(4, "10");
    s.OnPlus(4);
    EXPECT_EQ(s.RowText(4), "10") << int(r.Kind);
    EXPECT_EQ(Notices(), Strings{r.Said}) << int(r.Kind);
    s.OnPlus(1);
    // Row 1 stands at 400 from the steps above, and one step of 100 makes 500. It is put back to
    // 400 for the next case.
    EXPECT_EQ(s.RowText(1), "500") << "food and sailors are not refused";
    s.SetRowText(1, "400");
  }
  Commands->FPendingArg = 0;
}

TEST_F(SettingOut, HandingStoresOverStopsAtWhatTheOtherShipTakesAndWhatOwnHolds) {
  Ctrl->FSupplies[1] = 10;
  Ctrl->FSupplies[3] = 50;
  // In mode 3 the two numbers describe the other ship: it takes up to 100 food and has 80, so 20
  // more fit. The own ship holds 10 food and 50 of row 3, set just before the window opens.
  TOzm_SeaSupply& s = Supply(3, Rec5(1, 100, 80) + Rec5(3, 60, 0));
  EXPECT_EQ(s.FRowCount, 8);
  EXPECT_EQ(s.FAmmoTotal, 60);
  EXPECT_EQ(s.FRemaining[1], 10);
  struct TStep {
    int32_t Row;
    const char* Typed;
    const char* Kept;
    int32_t Remaining;
    Strings Said;
  };
  // Too much for the other ship sets the row to 0: 30 is over its 20. Too much for the own ship
  // lowers it to what is there: 15 becomes 10. What remains is worked out from the full holding
  // each time, so after 10 - 10 = 0 an entry of 4 leaves 6, not less than nothing.
  const TStep steps[] = {
      {1, "30", "0", 10, {"援助粮食，已超载对方能容纳的最大量"}},
      {1, "15", "10", 0, {"援助粮食，已超载我方的最大量"}},
      {1, "4", "4", 6, {}},
      {3, "70", "0", 50, {"援助雷火弹已超载，上限是60"}},
      {3, "20", "20", 30, {}},
  };
  for (const TStep& st : steps) {
    s.SetRowText(st.Row, st.Typed);
    s.ClampRow(st.Row);
    EXPECT_EQ(s.RowText(st.Row), st.Kept) << st.Row << " " << st.Typed;
    EXPECT_EQ(s.FRemaining[static_cast<size_t>(st.Row)], st.Remaining) << st.Row << " " << st.Typed;
    EXPECT_EQ(Notices(), st.Said) << st.Row << " " << st.Typed;
  }
}

TEST_F(SettingOut, OkRefusesForMoneyAndSailorsAndSendsTheIncreasesOfItsMode) {
  struct TCase {
    const char* What;
    uint8_t Mode;
    uint8_t Kind;
    uint32_t Money;
    int32_t Pending;
    std::string Payload;
    std::vector<std::pair<int32_t, const char*>> Typed;
    Strings Sent;
    Strings Said;
    bool Invitation;
    const char* Asked;
  };
  // The bytes carry increases, not totals. In the buying case food goes from 300 to 500, sent as
  // row 01 with C8 00 (200), and row 3 from nothing to 20, sent as 03 14 00. In mode 3 the message
  // first names the receiving ship, 7002, as 5A 1B 00 00.
  const TCase cases[] = {
      {"no money", 1, 3, 999, 0, Rec3(1, 300) + Rec3(2, 60), {{1, "400"}}, {"9C 12 02"}, {"钱不够"}, false, ""},
      {"49 sailors on a class 3 ship", 1, 3, 0, 0, Rec3(1, 300) + Rec3(2, 49), {}, {"9C 12 02"},
       {"水手数不足(或水手室不够)，最小需要50"}, false, ""},
      {"mode 1 buys and invites", 1, 3, 1'000'000, 0, Rec3(1, 300) + Rec3(2, 60), {{1, "500"}, {3, "20"}},
       {"9C 15 01 C8 00 03 14 00"}, {}, true, ""},
      {"mode 1 of a class 1 ship asks to sail", 1, 1, 1'000'000, 0, Rec3(1, 300) + Rec3(2, 60), {}, {}, {}, false,
       "确定要出海吗？"},
      {"mode 1 of a class 8 ship asks to sail", 1, 8, 1'000'000, 0, Rec3(1, 300) + Rec3(2, 60), {{2, "70"}},
       {"9C 15 02 0A 00"}, {}, false, "确定要出海吗？"},
      {"mode 2 in the harbour", 2, 3, 1'000'000, 0, Rec5(1, 500, 100) + Rec5(3, 100, 0), {{3, "30"}},
       {"9C 1A 03 1E 00"}, {}, false, ""},
      {"mode 2 money is no sailors' check", 2, 3, 1'000'000, 0, Rec5(2, 500, 0) + Rec5(1, 500, 100), {{1, "101"}},
       {"9C 1A 01 01 00"}, {}, false, ""},
      {"mode 3 hands over only what is above 0", 3, 3, 0, 7002, Rec5(1, 100, 0) + Rec5(3, 60, 0),
       {{1, "5"}, {3, "0"}}, {"9C 2C 5A 1B 00 00 01 05 00"}, {}, false, ""},
      // Typed far past the room and never left: OK keeps it to the room (and the
      // increase to its u16 field).
      {"mode 4 clamps an unfocused row", 4, 3, 1'000'000, 0, "", {{1, "9999999"}},
       {"9C 15 01 B6 03"}, {"粮食已超载，上限是1000"}, false, ""},
      {"rows as received leave without a request", 2, 3, 0, 0, Rec5(1, 500, 100), {}, {}, {}, false, ""},
  };
  for (const TCase& c : cases) {
    Ctrl->FShipKind = c.Kind;
    // The index is the row number: 50 food and 60 sailors. With no payload, mode 4 starts from
    // these, so food raised to its limit gives 1000 - 50 = 950, which is B6 03.
    Ctrl->FSupplies = {0, 50, 60};
    Role.FMoney = c.Money;
    Commands->FPendingArg = c.Pending;
    TOzm_SeaSupply& s = Supply(c.Mode, c.Payload);
    for (const auto& [row, text] : c.Typed) s.SetRowText(row, text);
    Notices();
    // Emptied so that a question left by an earlier case cannot pass for this one's.
    wb_OKCancelForm->Prompt.clear();
    s.OnOK();
    EXPECT_EQ(SentHex(), c.Sent) << c.What;
    EXPECT_EQ(Notices(), c.Said) << c.What;
    // The window closes in every case, also after a refusal.
    EXPECT_EQ(SessionSlot(&TShipsState::wb_SeaSupply), nullptr) << c.What;
    EXPECT_EQ(SessionSlot(&TShipsState::wb_InvitManGetOnShip) != nullptr, c.Invitation) << c.What;
    EXPECT_EQ(wb_OKCancelForm->Prompt, c.Asked) << c.What;
    EXPECT_EQ(Commands->FPendingArg, 0) << c.What << ": the pending argument is read once";
    // Only cases with a question go on: agreeing sends 9C 12 01, where the refused cases sent 9C
    // 12 02.
    if (c.Asked[0] != 0) {
      wb_OKCancelForm->OK();
      EXPECT_EQ(SentHex(), Strings{"9C 12 01"}) << c.What;
    }
    // An invitation window left open would make the next case's check for one come out wrong.
    if (TOzm_InvitManGetOnShip* w = SessionSlot(&TShipsState::wb_InvitManGetOnShip)) w->Close();
    Frame();
  }
}

TEST_F(SettingOut, NothingToStoreAsksFirstAndCancelKeepsTheWindow) {
  // Both rows hold 0 and nothing is typed, so the ship would leave with no stores at all; that is
  // what brings up the question.
  TOzm_SeaSupply& s = Supply(2, Rec5(1, 500, 0) + Rec5(2, 100, 0));
  s.OnOK();
  EXPECT_EQ(wb_OKCancelForm->Prompt, "倘若不补给任何物资，船身会动不了，确定不补给吗？");
  wb_OKCancelForm->Cancel();
  // The same window must still be there, not a new one, so what was typed is kept.
  ASSERT_EQ(SessionSlot(&TShipsState::wb_SeaSupply), &s);
  EXPECT_EQ(H->ModalOwner, &s) << "modal again";
  s.OnOK();
  wb_OKCancelForm->OK();
  EXPECT_EQ(SessionSlot(&TShipsState::wb_SeaSupply), nullptr);
  // Even after agreeing nothing goes out, as no row has an increase.
  EXPECT_EQ(SentHex(), Strings{});
}

TEST_F(SettingOut, APickedPlayerIsRefusedInOrderOrInvited) {
  struct TCase {
    const char* What;
    bool Team, Pet, Mercenary, Escort, Horse;
    uint8_t OwnFigure, Figure;
    const char* Said;
  };
  // The first case breaks every rule and each of the next four drops the one reported before,
  // which fixes the order: team, pet, mercenary, escort, horse. The merchant rule comes last and
  // wants both to be merchants or neither. Figures 12, 18, 138 and 140 count as merchants, 1 and 2
  // do not.
  const TCase cases[] = {
      {"everything at once", true, true, true, true, true, 1, 11, "此人在组队状态不能上船"},
      {"a pet before the rest", false, true, true, true, true, 1, 11, "宠物不能带上船"},
      {"a mercenary", false, false, true, true, true, 1, 1, "佣兵不能带上船"},
      {"an escort", false, false, false, true, true, 1, 1, "运镖不能上船"},
      {"only a horse", false, false, false, false, true, 1, 1, "带马不能上船"},
      {"a merchant captain picks no merchant", false, false, false, false, false, 12, 1, "只能邀请商人"},
      {"a captain picks a merchant", false, false, false, false, false, 1, 140, "不能邀请商人"},
      {"two merchants", false, false, false, false, false, 18, 138, ""},
      {"two fighters", false, false, false, false, false, 1, 2, ""},
  };
  Twb_Man& own = Player(kOwnId, "captain");
  Mans.FOwnMan = &own;
  OpenInvitManGetOnShip();
  TOzm_InvitManGetOnShip& w = *SessionSlot(&TShipsState::wb_InvitManGetOnShip);
  int32_t id = 6000;
  for (const TCase& c : cases) {
    // A new player for each case, so a pet or horse from an earlier one cannot cause the refusal.
    Twb_Man& picked = Player(++id, "mate");
    picked.FGroupId = c.Team ? 9 : 0;
    if (c.Pet) picked.SetPet(1, "pet");
    if (c.Mercenary) picked.SetNamedCart(43001, "guard");
    if (c.Escort) picked.SetCart(47037);
    if (c.Horse) picked.SetHorse(1);
    own.SetFigure(c.OwnFigure);
    picked.SetFigure(c.Figure);
    w.PickClick(&picked);
    EXPECT_EQ(Notices(), c.Said[0] ? Strings{c.Said} : Strings{}) << c.What;
    // Puts the id together as four bytes: the low byte takes the place of the row, the high byte
    // that of the quantity, and a zero follows. Id 6008 gives 78 17 00 00.
    const Strings invite = {"9C 0D " + sender_test::ToHex(Rec3(id & 0xFF, id >> 8) + std::string(1, '\0'))};
    EXPECT_EQ(SentHex(), c.Said[0] ? Strings{} : invite) << c.What;
    EXPECT_TRUE(w.Visible) << c.What << ": shown again";
  }
  // The own figure, and anything that is not a known player, sends nothing.
  w.PickClick(&own);
  w.PickClick(nullptr);
  EXPECT_EQ(SentHex(), Strings{});
}

TEST_F(SettingOut, TheInvitationWindowSeatsItsKindAndSendsListedPlayersOff) {
  Player(6001, "alpha");
  Player(6002, "beta");
  // Pairs of ship class and seats. Classes 1 and 8 have none, in line with the supplies window,
  // which for them asks to sail at once and opens no invitation.
  const std::pair<uint8_t, uint8_t> seats[] = {{2, 1}, {7, 1}, {3, 3}, {4, 4}, {5, 6}, {6, 6}, {1, 0}, {8, 0}};
  for (const auto& [kind, count] : seats) {
    Ctrl->FShipKind = kind;
    OpenInvitManGetOnShip();
    EXPECT_EQ(SessionSlot(&TShipsState::wb_InvitManGetOnShip)->FSeatCount, count) << int(kind);
    SessionSlot(&TShipsState::wb_InvitManGetOnShip)->Close();
  }
  Ctrl->FShipKind = 3;
  OpenInvitManGetOnShip();
  TOzm_InvitManGetOnShip& w = *SessionSlot(&TShipsState::wb_InvitManGetOnShip);
  w.AddName("alpha");
  w.AddName("beta");
  w.AddName("gone");  // the directory no longer knows him
  w.CancelClick();
  // Ids 6001 and 6002 as four bytes each. The name without a directory entry sends nothing but
  // leaves the list with the others.
  EXPECT_EQ(SentHex(), (Strings{"9C 1D 71 17 00 00", "9C 1D 72 17 00 00"}));
  EXPECT_TRUE(w.FNames.empty());
  EXPECT_EQ(SessionSlot(&TShipsState::wb_InvitManGetOnShip), &w) << "Cancel leaves the window open";
  // OK with nobody asks whether to sail alone; Cancel of that says so and closes.
  w.OkClick();
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要出海吗？");
  EXPECT_EQ(wb_OKCancelForm->IntTag, 927);
  wb_OKCancelForm->Cancel();
  // Saying no to sailing alone sends the same bytes as a refused departure in the supplies window.
  EXPECT_EQ(SentHex(), Strings{"9C 12 02"});
  EXPECT_EQ(SessionSlot(&TShipsState::wb_InvitManGetOnShip), nullptr);
}

TEST_F(SettingOut, TheCrewPostsListTheShipsPartsAndThePlanCarriesTheCaptain) {
  Ctrl->FPartCodes = {10, 11, 20, 21, 22, 50, 60};
  Ctrl->FGunParts = {20, 21, 22};
  // Posts are numbered within their kind in the order of the parts. Code 60 adds no post, and
  // stand-by closes the list whatever the parts are.
  EXPECT_EQ(TOzm_AllotWork::PostsOfParts(Ctrl->FPartCodes),
            (Strings{"第一桅杆", "第二桅杆", "第一炮舱", "第二炮舱", "第三炮舱", "第一修复室", "待命"}));
  // Eight gun decks give seven posts, and stand-by makes the eighth entry.
  EXPECT_EQ(TOzm_AllotWork::PostsOfParts({20, 20, 20, 20, 20, 20, 20, 20}).size(), 8u) << "seven of a kind at most";
  // Masts count from 1, gun decks from 10 and repair rooms from 20, so the third gun deck is 12.
  // Stand-by is 0, and so is a name that is not a known post.
  for (const auto& [text, code] : std::initializer_list<std::pair<const char*, int>>{
           {"第一桅杆", 1}, {"第三炮舱", 12}, {"第二修复室", 21}, {"待命", 0}, {"第十一桅杆", 0}})
    EXPECT_EQ(TOzm_AllotWork::PostCode(text), code) << text;

  Crew(1, kOwnId, "captain", 1);
  Crew(2, 6001, "alpha");
  Crew(3, 6002, "beta", 10);  // the server put him at gun deck 1
  Crew(4, 6003, "gamma");
  OpenAllotWork(1);
  TOzm_AllotWork& w = *SessionSlot(&TShipsState::wb_AllotWork);
  EXPECT_EQ(w.FChosen[3], "第一炮舱");
  EXPECT_FALSE(w.FCloseButton->Visible) << "mode 1 has no close button";
  EXPECT_TRUE(w.FPickButtons[4]->Visible);
  EXPECT_FALSE(w.FPickButtons[5]->Visible) << "slot 5 is empty";
  // Alpha takes gun deck 1: it leaves the list of the other rows; stand-by serves many.
  w.PickClick(2);
  // The number is an index into the list of free posts as it stands now. Index 2 is still gun deck
  // 1, because a post set by the server does not take it off the list.
  w.SetPost(2);
  EXPECT_EQ(w.FChosen[2], "第一炮舱");
  EXPECT_EQ(w.FFreePosts, (Strings{"第一桅杆", "第二桅杆", "第二炮舱", "第三炮舱", "第一修复室", "待命"}));
  w.PickClick(3);
  // The list is one shorter now, so index 5 is stand-by. It stays in the list after being chosen,
  // which lets row 4 take it too.
  w.SetPost(5);
  w.PickClick(4);
  w.SetPost(5);
  EXPECT_EQ(w.FChosen[3], "待命");
  EXPECT_EQ(w.FChosen[4], "待命");
  EXPECT_EQ(w.FFreePosts.size(), 6u);
  // Alpha's record, then the captain's first free mast, gun deck and repair room.
  w.OkClick();
  // Each record is a four-byte id and a post code. Alpha (71 17) has 0A, gun deck 1. The captain
  // (88 13) gets 01, then 0B because gun deck 1 is taken, then 14, which is repair room 1. The two
  // on stand-by are not sent.
  EXPECT_EQ(SentHex(), Strings{"9C 0F 71 17 00 00 0A 88 13 00 00 01 88 13 00 00 0B 88 13 00 00 14"});
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要出海吗？");
  wb_OKCancelForm->OK();
  EXPECT_EQ(SentHex(), Strings{"9C 12 01"});
  EXPECT_EQ(SessionSlot(&TShipsState::wb_AllotWork), nullptr);
}

TEST_F(SettingOut, AtSeaTheCrewPostsWindowClosesWithoutSendingAndResetsItsRows) {
  Ctrl->FPartCodes = {10, 20};
  // No crew slot is filled yet, so there is only a notice and no window opens.
  OpenCrewPostsAtSea();
  EXPECT_EQ(Notices(), Strings{"没有船员可以分配工作"});
  EXPECT_EQ(SessionSlot(&TShipsState::wb_AllotWork), nullptr);
  Crew(2, 6001, "alpha");
  OpenCrewPostsAtSea();
  ASSERT_NE(SessionSlot(&TShipsState::wb_AllotWork), nullptr);
  TOzm_AllotWork& w = *SessionSlot(&TShipsState::wb_AllotWork);
  EXPECT_TRUE(w.FCloseButton->Visible);
  w.PickClick(2);
  w.SetPost(0);
  // Two parts make three entries; with the mast given away the gun deck and stand-by are left. The
  // reset brings the list back to three.
  EXPECT_EQ(w.FFreePosts, (Strings{"第一炮舱", "待命"}));
  w.ResetClick();
  EXPECT_EQ(w.FChosen[2], "");
  EXPECT_EQ(w.FFreePosts.size(), 3u);
  w.Close();
  EXPECT_EQ(SentHex(), Strings{});
  EXPECT_EQ(SessionSlot(&TShipsState::wb_AllotWork), nullptr);
}

TEST_F(SettingOut, TheDropDownNamesDeckNByTheNthGunPartAndNothingPastTheList) {
  TTempFolder folder;
  std::filesystem::create_directories(folder.Real("dat"));
  fixtures::TShipItemSpec first, second;
  first.Code = 20;
  first.Name = "长炮舱";
  second.Code = 21;
  second.Name = "短炮舱";
  ASSERT_TRUE(fixtures::WriteFileBytes(folder.Real("dat/ShipItem.dat"), fixtures::WriteShipItemFile({first, second})));
  const std::string saved = wb_DataFolder;
  // The ship items are forgotten after each change of folder, here and at the end, so the names
  // come from this test's file and do not reach later tests.
  wb_DataFolder = folder.Real() + "/";
  ForgetShipItems();
  Ctrl->FGunParts = {20, 21};
  EXPECT_EQ(TOzm_AllotWork::GunDeckName(1), "长炮舱");
  EXPECT_EQ(TOzm_AllotWork::GunDeckName(2), "短炮舱");
  EXPECT_EQ(TOzm_AllotWork::GunDeckName(3), "") << "no third deck: nothing read past the list";
  // Decks count from 1, so 0 would point before the start of the list and has to give an empty
  // name as well.
  EXPECT_EQ(TOzm_AllotWork::GunDeckName(0), "");
  wb_DataFolder = saved;
  ForgetShipItems();
}

}  // namespace
