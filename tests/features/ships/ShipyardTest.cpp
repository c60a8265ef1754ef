// The shipyard, worked by hand: the market's rows kept in step as ships come and go
// and the purchase naming the row's own ship, the harbour's checks, the pick list's
// request bytes per mode and the consignment's bounds, the new ship's requirement
// checks, names refused without losing the modal owner, the parts workshop's pages
// and refusals, and the ferry ride's menu mirroring the control panel's chat line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/HudState.h"
#include "ShipsFixture.h"
#include "features/ships/Ozm_BoatMenuTemp.h"
#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/Ozm_DoNewBoat.h"
#include "features/ships/Ozm_DoShipItem.h"
#include "features/ships/Ozm_MainSelForm.h"
#include "features/ships/Ozm_SeaSupply.h"
#include "features/ships/Ozm_SelReBuildShip.h"
#include "features/ships/ShipTables.h"
#include "features/ships/ShipyardKit.h"
#include "fixtures/ShipTableWriter.h"
#include "hud/ControlForm.h"
#include "hud/Ozm_ChannelPop.h"
#include "hud/DlgButton.h"
#include "items/Ozm_Form.h"
#include "support/LentItemRecords.h"
#include "ui/AddButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"

namespace {

using Strings = std::vector<std::string>;

std::string YardByte(int v) { return std::string(1, static_cast<char>(v)); }
// Lowest byte first, as the messages carry their numbers: 30'000 is 0x7530 and becomes 30 75 00
// 00.
std::string YardLe32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}
// One market record: id, class, four bytes of price, the name's length, the name. The length
// counts bytes, not characters, so a name of two Chinese characters has the length 4. Records
// follow one another with no count, and a reader has to trust each length to find the next.
std::string MarketShip(int Id, int Class, uint32_t Price, const std::string& Name) {
  return YardByte(Id) + YardByte(Class) + YardLe32(Price) + YardByte(static_cast<int>(Name.size())) + Name;
}
std::string Hex(const std::string& Bytes) { return sender_test::ToHex(Bytes); }

// Adds to the ships' bench what the shipyard windows reach through globals: the control panel, the
// players, the name check and the item records. Tests send server messages through the registered
// handlers, click by pixel, and then read back the requests sent and the notices shown. Both logs
// are emptied by reading, so a check sees what happened since the one before it.
class Shipyard : public TShipsTest {
 protected:
  void SetUp() override {
    TShipsTest::SetUp();
    Panel = Window<Twb_ControlForm>(0, 442, 800, 158);
    wb_ControlForm = Panel;
    wb_PlayerManager = &Players;
    // The name check is replaced by one that refuses a name with a blank in it. The link that was
    // in place comes back as the result and is kept for TearDown.
    SavedLink = SetShipyardLink({[](const std::string& Name) { return Name.find(' ') == std::string::npos; }});
    for (uint16_t item : {uint16_t{44153}, uint16_t{44152}, uint16_t{44019}, kWood, kIron}) Items.Define(item, 20);
  }
  void TearDown() override {
    // Windows that a test left open are taken out of the session before they are deleted. This has
    // to come before the base TearDown, which destroys the session that Release and the slots
    // depend on.
    for (Twb_GrBasic* w : std::initializer_list<Twb_GrBasic*>{SessionSlot(&TShipsState::wb_MainSelForm), SessionSlot(&TShipsState::wb_DoNewBoat), SessionSlot(&TShipsState::wb_SelReBuildShip),
                                                              SessionSlot(&TShipsState::wb_DoShipItem), SessionSlot(&TShipsState::wb_BoatMenuTemp), SessionSlot(&TShipsState::wb_SeaSupply)})
      if (w) Session->Release(w), delete w;
    // The slots are cleared after the deletes so that none of them points at a deleted window
    // while the session is taken down.
    SessionState<TShipsState>()->wb_MainSelForm = nullptr;
    SessionState<TShipsState>()->wb_DoNewBoat = nullptr;
    SessionState<TShipsState>()->wb_SelReBuildShip = nullptr;
    SessionState<TShipsState>()->wb_DoShipItem = nullptr;
    SessionState<TShipsState>()->wb_BoatMenuTemp = nullptr;
    SessionState<TShipsState>()->wb_SeaSupply = nullptr;
    // Choice is a member of this fixture and dies with it, so the global must not keep its
    // address; a form set by somebody else is left alone.
    if (wb_OzmForm == &Choice) wb_OzmForm = nullptr;
    SetShipyardLink(SavedLink);
    wb_PlayerManager = nullptr;
    wb_ControlForm = nullptr;
    TShipsTest::TearDown();
  }
  // Reading empties the log. A loop that checks notices once per case therefore never sees those
  // of the case before.
  Strings Notices() {
    Strings out;
    for (const auto& m : Log.FMessages) out.push_back(m.Text);
    Log.FMessages.clear();
    return out;
  }
  // Takes the path of a real server message: kind 186, then the sub-code that chooses the handler,
  // then the payload.
  void Message(uint8_t Sub, const std::string& Rest) { Handlers.Dispatch(Context, 186, YardByte(Sub) + Rest); }
  // A click on the entry or market row I of the open menu, at X pixels from its left.
  void ClickRow(int32_t Row, int32_t X = 140) {
    TOzm_MainSelForm& m = *SessionSlot(&TShipsState::wb_MainSelForm);
    // Mode 3 is the market, which has a fixed row pitch; the other menus carry their own. The 5
    // pixels added below put the click inside the row and not on its upper edge.
    const int32_t pitch = m.FMode == 3 ? TOzm_MainSelForm::kMarketRowPitch : m.FRowPitch;
    m.MouseDown({}, m.Left + X, m.Top + m.FFirstRowOffset + Row * pitch + 5);
  }
  void ClickPick(int32_t Row) {
    TOzm_SelReBuildShip& l = *SessionSlot(&TShipsState::wb_SelReBuildShip);
    // Rows begin 80 pixels below the window's top and are 25 apart, so row 1 is clicked at 80 + 25
    // + 5 = 110.
    l.MouseDown({}, l.Left + 20, l.Top + 80 + 25 * Row + 5);
  }
  // The shared prompt answered with OK and this text.
  void Answer(const std::string& Text) {
    wb_TextInputForm->Editor->SetText(Text);
    wb_TextInputForm->OK();
  }

  // Item numbers of the two materials; SetUp gives both a record, and the workshop's second part
  // asks for wood.
  static constexpr uint16_t kWood = 44001, kIron = 44002;
  Twb_ControlForm* Panel = nullptr;
  Twb_PlayerManager Players;
  TLentItemRecords Items{29'100};
  TSessionContext Context;
  TShipyardLink SavedLink;
  // Tests point wb_OzmForm at this form to see whether a window hands the keys back to it, or to
  // leave it the mark of a consignment.
  TOzm_Form Choice;
};

// ---- The market ----

TEST_F(Shipyard, MarketRowsStayInStepAsShipsComeAndGo) {
  const std::string first = "海燕", second = "镇海", third = "追风号快船";
  // A fourth record with a class outside 1..8 ends the reading; the three stay.
  Message(104, MarketShip(5, 1, 30'000, first) + MarketShip(6, 3, 150'000, second) + MarketShip(7, 2, 60'000, third) +
                   MarketShip(8, 9, 1, "x"));
  ASSERT_NE(SessionSlot(&TShipsState::wb_MainSelForm), nullptr);
  TOzm_MainSelForm& m = *SessionSlot(&TShipsState::wb_MainSelForm);
  EXPECT_EQ(H->ModalOwner, &m);
  // The new ship goes to the end of the list and the removal is by id, so the ids 5, 6, 7 become
  // 5, 7, 9 and the order of the others is kept.
  Message(105, MarketShip(9, 2, 1'000, "新船"));
  Message(106, YardByte(6));
  Message(106, YardByte(99));  // not listed: nothing changes
  struct TRowSeen {
    int Id;
    int32_t Price;
    std::string Name;
    bool operator==(const TRowSeen&) const = default;
  };
  std::vector<TRowSeen> rows;
  for (const auto& r : m.FRows) rows.push_back({r.Id, r.Price, r.Name});
  EXPECT_EQ(rows, (std::vector<TRowSeen>{{5, 30'000, first}, {7, 60'000, third}, {9, 1'000, "新船"}}));
  // The name's 4 bytes and 14 blanks put the class name at byte 18; class 1 is shown by its name
  // and the price as plain digits.
  EXPECT_EQ(m.FRows[0].Text, first + std::string(14, ' ') + "小艇" + std::string(11, ' ') + "30000");
  EXPECT_EQ(m.FScrollBar->RowCount, 3);

  // The name column highlights but does not select; the class and price columns do.
  ClickRow(2, 100);
  EXPECT_EQ(SentHex(), Strings{});
  ClickRow(2, 200);
  // Row 2 now holds the ship with id 9, and the request carries that id, not the row number.
  EXPECT_EQ(SentHex(), Strings{"9C 44 09"});
  EXPECT_TRUE(m.StillOffersBoughtShip());
  // The bought ship's own name length and name go out, the new name trimmed.
  wb_OzmForm = &Choice;
  m.OnBoughtShipName(true, "  飞燕 ");
  // After the id 09 come the length 04 and the listed name, then the new name without a length of
  // its own, its blanks at both ends removed.
  EXPECT_EQ(SentHex(), Strings{"9C 43 09 04 " + Hex("新船") + " " + Hex("飞燕")});
  EXPECT_EQ(H->ModalOwner, &m) << "the market takes the keys back";
  // A ship before the selected row sold in the meantime: the row now offers another.
  Message(106, YardByte(5));
  EXPECT_FALSE(m.StillOffersBoughtShip());
  // Closing tells the server and empties the slot; m must not be used from here on.
  m.Close();
  EXPECT_EQ(SentHex(), Strings{"9C 45"});
  EXPECT_EQ(SessionSlot(&TShipsState::wb_MainSelForm), nullptr);
}

TEST_F(Shipyard, ARefusedNameLeavesAWindowThatTakesTheKeys) {
  Message(104, MarketShip(5, 1, 30'000, "海燕"));
  TOzm_MainSelForm& m = *SessionSlot(&TShipsState::wb_MainSelForm);
  ClickRow(0, 200);
  // Takes the request made by the click out of the log, so the checks below see just what the
  // names cause.
  SentHex();
  wb_OzmForm = &Choice;
  // The two names fail in different ways: the first has a blank inside and is refused by the name
  // check, the second is empty once trimmed.
  for (const std::string& name : {std::string("坏 名"), std::string("   ")}) {
    // The modal owner is cleared before each call, so finding Choice there afterwards proves that
    // this call set it.
    H->SetModal(0, nullptr);
    m.OnBoughtShipName(true, name);
    EXPECT_EQ(SentHex(), Strings{}) << name;
    EXPECT_EQ(H->ModalOwner, &Choice) << name << ": the parts list may be answered again";
  }
  // The notices were not read inside the loop, so this single entry covers both names: one of the
  // two refusals is silent.
  EXPECT_EQ(Notices(), Strings{"请输入适当的文字"});
  H->SetModal(0, nullptr);
  // A cancelled prompt gives the keys to the same window as a refused name.
  m.OnBoughtShipName(false, "");
  EXPECT_EQ(H->ModalOwner, &Choice);
}

// ---- The harbour and the shipyard ----

TEST_F(Shipyard, BuyingANewShipNeedsMoneyAndFishingThenANameWithoutBlanks) {
  struct TCase {
    uint32_t Money;
    uint8_t Fishing;
    std::string Said;
    bool Asked;
  };
  // The limits are 200'000 in money and level 5 in fishing. Each refusal misses one of them by
  // one, and the last case meets both exactly.
  const TCase cases[] = {
      {199'999, 5, "钱不够", false},
      {200'000, 4, "捕鱼技能不足", false},
      {200'000, 5, "", true},
  };
  for (const TCase& c : cases) {
    Role.FMoney = c.Money;
    Role.FLifeSkills[9].Level = c.Fishing;
    OpenShipyardMenu(2, 3);
    ASSERT_NE(SessionSlot(&TShipsState::wb_MainSelForm), nullptr);
    ClickRow(1);
    EXPECT_EQ(Notices(), c.Said.empty() ? Strings{} : Strings{c.Said}) << c.Money;
    ASSERT_NE(SessionSlot(&TShipsState::wb_MainSelForm), nullptr) << "the menu stays for a refusal and for the prompt";
    // Both parts are needed: the prompt window is shared and may still hold an earlier text, so it
    // must also own the keys to count as asking.
    EXPECT_EQ(wb_TextInputForm->Prompt == "请输入船名" && H->ModalOwner == wb_TextInputForm, c.Asked) << c.Money;
    // The last case leaves its menu open, because the answer below belongs to the prompt that this
    // menu raised.
    if (!c.Asked) SessionSlot(&TShipsState::wb_MainSelForm)->Close();
  }
  Answer("好 船");
  EXPECT_EQ(Notices(), Strings{"请输入适当的文字"});
  EXPECT_EQ(SentHex(), Strings{});
  EXPECT_EQ(SessionSlot(&TShipsState::wb_MainSelForm), nullptr) << "the menu closes after the answer";

  OpenShipyardMenu(2, 3);
  ClickRow(1);
  Answer("好船");
  // The name is the rest of the message, so it is sent without a length.
  EXPECT_EQ(SentHex(), Strings{"9C 33 " + Hex("好船")});
}

TEST_F(Shipyard, EntriesSendTheirRequestsAndCloseTheMenu) {
  struct TCase {
    uint8_t Mode, Type;
    int32_t Row;
    Strings Sent;
    Strings Said;
  };
  // The same row means different things by type: row 0 of mode 2 sends 0B for type 3 and 18 for
  // type 4, so the type decides which entries are listed.
  const TCase cases[] = {
      {1, 2, 1, {"9C 09"}, {}},
      {1, 2, 2, {"9C 16"}, {}},
      {2, 3, 0, {"9C 0B"}, {}},
      {2, 3, 2, {"9C 1B"}, {}},
      {2, 3, 3, {"9C 18"}, {}},
      {2, 4, 0, {"9C 18"}, {}},
      {2, 4, 1, {"9C 16"}, {}},
  };
  for (const TCase& c : cases) {
    OpenShipyardMenu(c.Mode, c.Type);
    ClickRow(c.Row);
    EXPECT_EQ(SentHex(), c.Sent) << int(c.Type) << "/" << c.Row;
    EXPECT_EQ(SessionSlot(&TShipsState::wb_MainSelForm), nullptr) << int(c.Type) << "/" << c.Row;
    Frame();
  }
  // A mercenary at the player's side keeps the ship in the harbour.
  Role.FMercenaryOut = 1;
  OpenShipyardMenu(2, 5);
  ClickRow(0);
  EXPECT_EQ(Notices(), Strings{"佣兵不能带上船"});
  EXPECT_EQ(SentHex(), Strings{});
  EXPECT_EQ(SessionSlot(&TShipsState::wb_MainSelForm), nullptr);
  // Aboard a ship the short menu's supplies open the supplies window and send nothing.
  TOzm_CtrlBoat ctrl;
  // With this set the player counts as aboard, and the entry that sent 9C 18 in the table above
  // opens a window instead.
  SessionState<THudState>()->wb_CtrlBoat = &ctrl;
  OpenShipyardMenu(2, 4);
  ClickRow(0);
  EXPECT_EQ(SentHex(), Strings{});
  ASSERT_NE(SessionSlot(&TShipsState::wb_SeaSupply), nullptr);
  SessionSlot(&TShipsState::wb_SeaSupply)->Close();
  // ctrl is a local and is destroyed when this body ends, which is before TearDown runs, so the
  // HUD has to let go of it here.
  if (THudState* hud = SessionState<THudState>()) hud->wb_CtrlBoat = nullptr;
}

// ---- The pick list ----

TEST_F(Shipyard, APickedShipSendsTheBytesOfItsMode) {
  const std::string name = "青龙";
  const std::string named = YardByte(static_cast<int>(name.size())) + name;
  struct TCase {
    const char* What;
    uint8_t Sub;
    std::string Payload;
    uint32_t Money;
    int32_t Row;
    Strings Sent;
    Strings Said;
    bool StaysOpen;
  };
  // Subs 14 and 83 list a first byte, the name and a flag; that first byte both brings the
  // refusals (7 for a ghost ship, 8 for an explosive one) and goes out in the request. Subs 15, 44
  // and 49 list id, class and name, and send the id; 49 adds the repair price. A ship that cannot
  // be rebuilt leaves the list open for another pick, while too little money closes it.
  const TCase cases[] = {
      {"rebuild", 14, YardByte(7) + named + YardByte(0) + YardByte(2) + named + YardByte(0), 10'000, 1, {"9C 0A 02"}, {}, false},
      {"rebuild short of money", 14, YardByte(2) + named + YardByte(0), 9'999, 0, {}, {"改造费要一万元，身上钱不够"}, false},
      {"rebuild a ghost ship", 14, YardByte(7) + named + YardByte(0), 10'000, 0, {}, {"幽灵船不能改造"}, true},
      {"rebuild one awaiting repair", 14, YardByte(2) + named + YardByte(1), 10'000, 0, {}, {"待修复，修理好才能改造"}, true},
      {"set sail", 15, YardByte(9) + YardByte(3) + named, 0, 0, {"9C 0C 09"}, {}, false},
      {"supply", 44, YardByte(9) + YardByte(3) + named, 0, 0, {"9C 19 09"}, {}, false},
      {"repair", 49, YardByte(9) + YardByte(3) + named + YardLe32(500), 500, 0, {"9C 2D 09"}, {}, false},
      {"repair short of money", 49, YardByte(9) + YardByte(3) + named + YardLe32(500), 499, 0, {}, {"修理费要500"}, false},
      {"bombs for an explosive ship", 83, YardByte(8) + named + YardByte(0), 0, 0, {}, {"爆炸船不能补给弹药"}, false},
      {"bombs", 83, YardByte(8) + named + YardByte(0) + YardByte(2) + named + YardByte(0), 0, 1, {"9C 35 02"}, {}, false},
      {"between two rows", 15, YardByte(9) + YardByte(3) + named + YardByte(4) + YardByte(3) + named, 0, -1, {}, {}, true},
  };
  for (const TCase& c : cases) {
    Role.FMoney = c.Money;
    Message(c.Sub, c.Payload);
    ASSERT_NE(SessionSlot(&TShipsState::wb_SelReBuildShip), nullptr) << c.What;
    // Row -1 clicks 20 pixels into the first row's pitch of 25, below the part that answers. That
    // case lists two ships, so the click lies in the gap between rows and not past the end of the
    // list.
    if (c.Row >= 0) ClickPick(c.Row);
    else SessionSlot(&TShipsState::wb_SelReBuildShip)->MouseDown({}, SessionSlot(&TShipsState::wb_SelReBuildShip)->Left + 20, SessionSlot(&TShipsState::wb_SelReBuildShip)->Top + 80 + 20);
    EXPECT_EQ(SentHex(), c.Sent) << c.What;
    EXPECT_EQ(Notices(), c.Said) << c.What;
    EXPECT_EQ(SessionSlot(&TShipsState::wb_SelReBuildShip) != nullptr, c.StaysOpen) << c.What;
    if (SessionSlot(&TShipsState::wb_SelReBuildShip)) SessionSlot(&TShipsState::wb_SelReBuildShip)->Close();
    // An accepted rebuild leaves a construction waiting for the server. It is checked and released
    // here, so the next case does not start with it.
    if (TOzm_BuildShip* b = BuildShip(); b && c.Sub == 14 && c.Sent.size() == 1) {
      EXPECT_EQ(ShipsState()->FShipyardArg, static_cast<int32_t>(kOwnId)) << c.What << ": the captain's id waits";
      ReleaseBuildShip();
    }
    Frame();
  }
  // Selling asks first; Cancel hands the list the keys back, OK sells.
  Message(47, YardByte(9) + YardByte(3) + named + YardLe32(80'000));
  ClickPick(0);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "你的船价值:80000 两，确定要卖吗？");
  wb_OKCancelForm->Cancel();
  // The list survives the refusal, which is why the same row can be clicked again.
  EXPECT_EQ(H->ModalOwner, SessionSlot(&TShipsState::wb_SelReBuildShip));
  ClickPick(0);
  wb_OKCancelForm->OK();
  // The requests were not read after Cancel, so finding a single one here also shows that Cancel
  // sent nothing.
  EXPECT_EQ(SentHex(), Strings{"9C 1C 09"});
  EXPECT_EQ(SessionSlot(&TShipsState::wb_SelReBuildShip), nullptr);
  // No ships to rebuild is a notice, not a list.
  Message(14, "");
  EXPECT_EQ(SessionSlot(&TShipsState::wb_SelReBuildShip), nullptr);
  EXPECT_EQ(Notices(), Strings{"你没有任何船只"});
}

TEST_F(Shipyard, AConsignmentPriceIsTakenUpToTwelveMillion) {
  const std::string name = "青龙";
  // Id 1 of class 2, with a price of 80'000. The other ship has class 4, which is too high to be
  // consigned; both are in one list so that a refused pick can be followed by a good one.
  const std::string ship = YardByte(1) + YardByte(2) + YardByte(4) + name + YardLe32(80'000);
  const std::string big = YardByte(2) + YardByte(4) + YardByte(4) + name + YardLe32(80'000);
  struct TCase {
    std::string Price;
    Strings Sent;
    Strings Said;
  };
  const TCase cases[] = {
      {"12000000", {"9C 41 01 00 1B B7 00"}, {}},
      {"12000001", {}, {"金额不正确"}},
  };
  for (const TCase& c : cases) {
    // The consignment choice left its mark: the sale list is a consignment.
    wb_OzmForm = &Choice;
    // Without this value, sub 47 opens the list for an outright sale. It is set again for each
    // case because opening the list uses it up.
    Choice.FRowValues = {156};
    Message(47, ship + big);
    ASSERT_NE(SessionSlot(&TShipsState::wb_SelReBuildShip), nullptr);
    EXPECT_EQ(SessionSlot(&TShipsState::wb_SelReBuildShip)->FMode, TOzm_SelReBuildShip::kConsign);
    EXPECT_TRUE(Choice.FRowValues.empty()) << "the mark is used once";
    ClickPick(1);
    EXPECT_EQ(Notices(), Strings{"此等级的船不能寄卖"});
    ASSERT_NE(SessionSlot(&TShipsState::wb_SelReBuildShip), nullptr);
    ClickPick(0);
    EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要卖快艇「青龙」号的价钱");
    // Eight digits are just enough for the highest price. The prompt is shared with other windows,
    // so the usual 16 has to be back after the answer, accepted or not.
    EXPECT_EQ(wb_TextInputForm->Editor->MaxLength, 8);
    Answer(c.Price);
    EXPECT_EQ(SentHex(), c.Sent) << c.Price;
    EXPECT_EQ(Notices(), c.Said) << c.Price;
    EXPECT_EQ(wb_TextInputForm->Editor->MaxLength, 16);
    // An accepted price closes the list; a refused one keeps it open for another try.
    EXPECT_EQ(SessionSlot(&TShipsState::wb_SelReBuildShip) != nullptr, c.Sent.empty()) << c.Price;
    if (TOzm_SelReBuildShip* l = SessionSlot(&TShipsState::wb_SelReBuildShip)) {
      EXPECT_EQ(H->ModalOwner, l) << "the refused price leaves the list in charge";
      l->Close();
    }
    Frame();
  }
}

// ---- The new ship ----

TEST_F(Shipyard, ANewShipChecksMeansInOrderThenAsksForItsName) {
  struct TCase {
    uint32_t Money;
    int32_t Wood;
    uint8_t Fishing, Craftsman;
    std::string Said;
  };
  // Looked up and not written out, so the expected notice follows the item records in use.
  const std::string wood = ShipyardItemName(44152);
  // Each refusal misses one requirement by one and meets the rest exactly: 150'000 in money, 10
  // wood, fishing 40 and craftsman 10. They are the requirements of class 3, which is the row
  // clicked below.
  const TCase cases[] = {
      {149'999, 10, 40, 10, "钱不够"},
      {150'000, 9, 40, 10, wood + "数量不够"},
      {150'000, 10, 39, 10, "捕鱼技能等级不足"},
      {150'000, 10, 40, 9, "工匠技能等级不足"},
      {150'000, 10, 40, 10, ""},
  };
  // The other two materials are stocked once, with 20 of each, so the wood is the one material
  // that varies between cases.
  for (uint16_t item : {44153, 44019})
    for (int i = 0; i < 20; ++i) Role.AddBagItem(item, 0, 0, 200);
  OpenNewShipWindow();
  ASSERT_NE(SessionSlot(&TShipsState::wb_DoNewBoat), nullptr);
  TOzm_DoNewBoat& w = *SessionSlot(&TShipsState::wb_DoNewBoat);
  // Each class has its own offset from the left, and rows are 26 apart from 90 down: class 3 is
  // clicked at 90 + 52 + 4 = 146 below the top. Classes count from 1, offsets from 0.
  const auto classRow = [&](int32_t Class) {
    return std::pair<int, int>{w.Left + w.FOffsets[Class - 1] + 2, w.Top + 90 + 26 * (Class - 1) + 4};
  };
  for (const TCase& c : cases) {
    Role.FMoney = c.Money;
    // The wood of the case before has to go first; without this, the second case would hold 10 + 9
    // = 19 and not be refused.
    Role.RemoveBagItemsInState(44152, 0, 100);
    for (int i = 0; i < c.Wood; ++i) Role.AddBagItem(44152, 0, 0, 200);
    Role.FLifeSkills[9].Level = c.Fishing;
    Role.FLifeSkills[1].Level = c.Craftsman;
    const auto [x, y] = classRow(3);
    w.MouseDown({}, x, y);
    EXPECT_EQ(Notices(), c.Said.empty() ? Strings{} : Strings{c.Said}) << c.Money << " " << c.Wood;
    // A refusal leaves no class chosen, so no later answer can order one.
    EXPECT_EQ(w.FChosen, c.Said.empty() ? 3 : -1);
  }
  EXPECT_EQ(wb_TextInputForm->Prompt, "请为你的「虎级战船」命名");
  // A refused name keeps the class and gives the window the keys back.
  Answer("海 龙");
  EXPECT_EQ(Notices(), Strings{"请输入适当的文字"});
  EXPECT_EQ(w.FChosen, 3);
  EXPECT_EQ(H->ModalOwner, &w);
  EXPECT_EQ(SentHex(), Strings{});
  // The refused name used up the prompt, so the class has to be clicked again to raise it.
  const auto [x, y] = classRow(3);
  w.MouseDown({}, x, y);
  Answer("海龙");
  // The class 03 comes first and the name fills the rest of the message.
  EXPECT_EQ(SentHex(), Strings{"9C 01 03 " + Hex("海龙")});
  EXPECT_EQ(SessionSlot(&TShipsState::wb_DoNewBoat), nullptr);
  EXPECT_EQ(ShipsState()->FShipyardArg, 3);
  EXPECT_NE(BuildShip(), nullptr) << "the construction waits for the server's answer";
}

// ---- The parts workshop ----

class ShipyardWorkshop : public Shipyard {
 protected:
  // Builds a table of 17 parts, of which 14 can be made, and opens the workshop on it. The 14 have
  // the codes 10 to 23, so a part's index and its code differ by 10 and cannot be mixed up
  // unnoticed.
  void SetUp() override {
    Shipyard::SetUp();
    std::vector<fixtures::TShipItemSpec> specs;
    for (int i = 0; i < 14; ++i) {
      fixtures::TShipItemSpec s;
      s.Code = static_cast<uint8_t>(10 + i);
      s.Name = "部件" + std::to_string(i);
      s.Durability = 50;
      specs.push_back(s);
    }
    // Neither an empty code, nor the work code 66, nor a part without durability.
    specs.push_back({});
    fixtures::TShipItemSpec work;
    work.Code = 66, work.Name = "work", work.Durability = 9;
    specs.push_back(work);
    fixtures::TShipItemSpec worn;
    worn.Code = 70, worn.Name = "worn";
    specs.push_back(worn);
    // The part with code 11 is the one with demands: 2 wood, skill 2 at level 5 and skill 10 at
    // level 3. The other makeable parts ask for nothing, so they can be made at once.
    specs[1].Materials[0] = {kWood, 2};
    specs[1].Skills[0] = {2, 5};
    specs[1].Skills[1] = {10, 3};
    specs[1].Power = -4;
    ASSERT_TRUE(Parts.Load(fixtures::WriteShipItemFile(specs)));
    // The construction keeps a pointer to Parts and belongs to the session's state. The session is
    // destroyed in TearDown, before the fixture's members, so the table outlives its user.
    ShipsState()->FBuildShip = std::make_unique<TOzm_BuildShip>(&Parts);
    Ship = ShipsState()->FBuildShip.get();
    // Both numbers go into the requests, so they are set before the workshop opens: the ship as 07
    // and the captain as 88 13 00 00.
    Ship->FShipIndex = 7;
    Ship->FCaptainId = kOwnId;
    Ship->OpenWorkshop();
    ASSERT_NE(SessionSlot(&TShipsState::wb_DoShipItem), nullptr);
  }
  // Clicks the row that the part takes on its page, 22 pixels to a row. The page itself is not
  // turned: index 13 lands on the first row, and is right only while the second page is shown.
  void Select(int32_t Index) {
    TOzm_DoShipItem& w = *SessionSlot(&TShipsState::wb_DoShipItem);
    w.MouseDown({}, w.Left + 56, w.Top + 80 + 22 * (Index % 13) + 4);
  }
  TShipItemTable Parts;
  TOzm_BuildShip* Ship = nullptr;
};

TEST_F(ShipyardWorkshop, PagesOfThirteenListOnlyMakeableParts) {
  TOzm_DoShipItem& w = *SessionSlot(&TShipsState::wb_DoShipItem);
  EXPECT_TRUE(Ship->FMaking);
  EXPECT_EQ(w.FParts.size(), 14u);
  EXPECT_EQ(w.PartAt(w.Left + 56, w.Top + 80 + 22 * 12 + 4), 12);
  w.PageUp();
  // Paging up from the first page stays there and does not go negative.
  EXPECT_EQ(w.FFirstShown, 0);
  w.PageDown();
  EXPECT_EQ(w.FFirstShown, 13);
  EXPECT_EQ(w.PartAt(w.Left + 56, w.Top + 84), 13) << "the 14th part stands first on the second page";
  // The second page holds one part, so its second row is empty and answers -1, not an index past
  // the end of the list.
  EXPECT_EQ(w.PartAt(w.Left + 56, w.Top + 80 + 22 + 4), -1);
  w.PageDown();
  EXPECT_EQ(w.FFirstShown, 13) << "no page after the last";
  // Back to the first page, because row 1 of the second has no part to select.
  w.PageUp();
  Select(1);
  // The key is the letter m and the part's code in three digits, here 11, not its index 1.
  EXPECT_EQ(Ship->FPreviewKey, "m011");
  // Texts pile up from frame to frame, so they are cleared to count what this one frame draws.
  Paint.Texts.clear();
  Frame();
  EXPECT_EQ(TextsOf("需要技能：").size(), 1u);
  EXPECT_EQ(TextsOf("-4").size(), 1u) << "the power effect keeps its sign";
  // This part asks for no skill, so the heading for skills is left out altogether.
  Select(2);
  Paint.Texts.clear();
  Frame();
  EXPECT_EQ(TextsOf("需要技能：").size(), 0u);
}

TEST_F(ShipyardWorkshop, MakingAndHiringAreRefusedOrSent) {
  TOzm_DoShipItem& w = *SessionSlot(&TShipsState::wb_DoShipItem);
  Select(1);
  // Materials present, one skill short: only the skill's notice, nothing sent.
  for (int i = 0; i < 2; ++i) Role.AddBagItem(kWood, 0, 0, 200);
  // Skill numbers count from 1 and the levels from 0: skill 2 is at index 1 and just meets its 5,
  // skill 10 is at index 9 and has 2 of the 3 needed.
  Role.FLifeSkills[1].Level = 5;
  Role.FLifeSkills[9].Level = 2;
  w.OnMakeClick();
  EXPECT_EQ(Notices(), Strings{"捕鱼技能不足"});
  // The skill is still too low, yet the notice now names the material alone: materials are looked
  // at first, and the first thing missing ends the check.
  Role.RemoveBagItemsInState(kWood, 0, 100);
  w.OnMakeClick();
  EXPECT_EQ(Notices(), Strings{ShipyardItemName(kWood) + "原料不够"});
  // Nobody but the captain at the dock.
  w.OnHireClick();
  EXPECT_EQ(Notices(), Strings{"码头附近无人可邀请"});
  EXPECT_EQ(SentHex(), Strings{});
  // A wage that is no number offers nothing; a known worker's wage goes out.
  Players.GetByIndex(Players.AddPlayer(6000))->SetName("阿福");
  w.FWorkerName = "阿福";
  // The prompt was confirmed, but -1 means that no number could be read. The workshop stays open
  // and keeps the keys, so the wage can be asked again.
  w.OnWorkerWage(true, -1);
  EXPECT_EQ(SentHex(), Strings{});
  ASSERT_EQ(SessionSlot(&TShipsState::wb_DoShipItem), &w);
  EXPECT_EQ(H->ModalOwner, &w);
  w.OnWorkerWage(true, 100);
  // The worker 6000 as 70 17 00 00, the ship 07, the part's code 0B (11) and the wage 100 as 64 00
  // 00 00. Sending closes the workshop and ends the making state.
  EXPECT_EQ(SentHex(), Strings{"9C 02 70 17 00 00 07 0B 64 00 00 00"});
  EXPECT_EQ(SessionSlot(&TShipsState::wb_DoShipItem), nullptr);
  EXPECT_FALSE(Ship->FMaking);
  // Made by the captain himself, with wage 0.
  Ship->OpenWorkshop();
  Select(0);
  // The window behind w was closed by the request above, so the new one is reached through its
  // slot.
  SessionSlot(&TShipsState::wb_DoShipItem)->OnMakeClick();
  // The same request with the captain in the worker's place: 5000 is 0x1388, the part's code is 0A
  // (10) and the wage is 0.
  EXPECT_EQ(SentHex(), Strings{"9C 02 88 13 00 00 07 0A 00 00 00 00"});
  EXPECT_EQ(SessionSlot(&TShipsState::wb_DoShipItem), nullptr);
  // Cancelling the wage closes the workshop without a request.
  Ship->OpenWorkshop();
  Select(0);
  // False is the cancelled prompt. Unlike an unreadable wage it gives up the whole workshop and
  // not just the question.
  SessionSlot(&TShipsState::wb_DoShipItem)->OnWorkerWage(false, -1);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_DoShipItem), nullptr);
  EXPECT_EQ(SentHex(), Strings{});
}

// ---- The ferry ride's menu ----

TEST_F(Shipyard, TheRideMenuStandsInForThePanelAndMirrorsItsChannel) {
  // The panel is shown first, so that its disappearing and its return at the end can both be seen.
  Panel->SetVisible(true);
  OpenRideShipMenu();
  ASSERT_NE(SessionSlot(&TShipsState::wb_BoatMenuTemp), nullptr);
  TOzm_BoatMenuTemp& m = *SessionSlot(&TShipsState::wb_BoatMenuTemp);
  EXPECT_FALSE(Panel->Visible);
  EXPECT_EQ(m.FButtons[1]->Hint, "起锚") << "its own text, not the command table's";
  // Eight clicks on the channel button come back to the first channel, mirrored.
  const int32_t start = m.FChannelButton->FIndex;
  // The panel is compared after each click and not just at the end, where both would be back at
  // the start and a panel that never moved would pass.
  for (int i = 0; i < 8; ++i) {
    m.FChannelButton->MouseDown({}, 0, 0);
    EXPECT_EQ(Panel->FChannelButton->FIndex, m.FChannelButton->FIndex);
  }
  EXPECT_EQ(m.FChannelButton->FIndex, start);
  // Setting the channel directly has to reach the panel as well, both its channel and the picture
  // on its button.
  m.SetChannel(3);
  EXPECT_EQ(Panel->FChannel, 3);
  EXPECT_EQ(Panel->FChannelButton->FIndex, 3);
  // Its own channel pop-up (kind 3, at 140, 406) picks the menu's channel: the fifth
  // row is channel 4; a click beside the rows picks none.
  m.FChannelPopButton->OnPress({}, 0);
  ASSERT_EQ(wb_MenuHandler->Popup, m.FChannelPop);
  EXPECT_EQ(m.FChannelPop->Left, 140);
  // Both clicks are at the height of the fifth row, 14 + 18 * 4 + 5 = 91 below the pop-up's top.
  // At 80 from the left the click is beside the rows and channel 3 stays; at 20 it hits and picks
  // channel 4.
  m.FChannelPop->MouseDown({}, 140 + 80, 406 + 14 + 18 * 4 + 5);
  EXPECT_EQ(m.FChannelButton->FIndex, 3);
  m.FChannelPop->MouseDown({}, 140 + 20, 406 + 14 + 18 * 4 + 5);
  EXPECT_EQ(m.FChannelButton->FIndex, 4);
  EXPECT_EQ(Panel->FChannel, 4);
  // Closing gives the screen back to the panel, which has kept the channel chosen in the menu.
  CloseRideShipMenu();
  EXPECT_EQ(SessionSlot(&TShipsState::wb_BoatMenuTemp), nullptr);
  EXPECT_TRUE(Panel->Visible);
}

}  // namespace
