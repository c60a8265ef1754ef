// The ship under construction: the warehouse's text order and pages, the cells of the
// classes and the scrolling rows, the construction messages as captain, hired builder
// and onlooker see them, the captain's drag and drop and the builders' time bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShipsFixture.h"
#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/Ozm_BuildStock.h"
#include "features/ships/ShipTables.h"
#include "fixtures/ShipTableWriter.h"
#include "hud/ControlForm.h"
#include "hud/DlgButton.h"
#include "net/PayloadReader.h"
#include "ui/Button.h"
#include "ui/OKCancelForm.h"
#include "support/LentItemRecords.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"

namespace {

// The own character keeps id 5000 in all tests, so a test picks the client's role through the
// construction's captain: with kBuildHired as captain, the same client is a builder or an
// onlooker.
constexpr int32_t kBuildCaptain = 5000, kBuildHired = 6000, kBuildOnlooker = 7000;  // the own id is the captain's
constexpr uint16_t kBuildWood = 44001, kBuildIron = 44002;

std::string BuildU8(int v) { return std::string(1, static_cast<char>(v)); }
// Low byte first, as the message reader expects it: 1500 is 0x05DC and becomes DC 05 00 00.
std::string BuildU32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}
std::string BuildBytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s += static_cast<char>(v);
  return s;
}

// Parts get a table durability of 50, a value no test stores, so a 50 turning up in a cell or on a
// page would come from the table instead of the message.
fixtures::TShipItemSpec BuildSpec(uint8_t Code, const std::string& Name, uint8_t Kind) {
  fixtures::TShipItemSpec s;
  s.Code = Code;
  s.Name = Name;
  s.Kind = Kind;
  s.Durability = 50;
  return s;
}

// Fixture for one client with its own part table, items and players. Tests feed it server messages
// through Message() and read back the construction, the sent bytes, the notices and the windows.
class ShipBuild : public TShipsTest {
 protected:
  void SetUp() override {
    TShipsTest::SetUp();
    std::vector<fixtures::TShipItemSpec> specs;
    fixtures::TShipItemSpec sail = BuildSpec(10, "主帆", 1);
    sail.Materials[0] = {kBuildWood, 2};
    specs.push_back(sail);
    specs.push_back(BuildSpec(11, "副帆", 1));
    // The gun is the part most tests build. Its price of three iron decides the hire test (2 are
    // too few) and the payment test (5 go down to 2).
    fixtures::TShipItemSpec gun = BuildSpec(21, "中炮", 2);
    gun.Power = 3;
    gun.Materials[0] = {kBuildIron, 3};
    gun.Skills[0] = {2, 5};
    specs.push_back(gun);
    specs.push_back(BuildSpec(20, "长炮", 2));
    specs.push_back(BuildSpec(45, "护甲", 4));
    fixtures::TShipItemSpec hold = BuildSpec(60, "货舱", 6);
    hold.Capacity = 40;
    specs.push_back(hold);
    specs.push_back(BuildSpec(61, "客舱", 6));
    specs.push_back(BuildSpec(99, "舰长室", 6));
    // A fatal failure here leaves SetUp at once and skips the test body, yet TearDown still runs.
    ASSERT_TRUE(Parts.Load(fixtures::WriteShipItemFile(specs)));
    // The globals point at members of this fixture, so TearDown has to clear them before the
    // members are destroyed.
    wb_PlayerManager = &Players;
    Player(kBuildCaptain, "船长");
    Player(kBuildHired, "阿福");
    Player(kBuildOnlooker, "路人");
    Own->FPlayer = Players.GetByIndex(Players.IndexOfId(kBuildCaptain));
    // The uint16_t braces give the list one element type; with plain int literals next to
    // kBuildWood it would not compile.
    for (uint16_t item : {kBuildWood, kBuildIron, uint16_t{44153}, uint16_t{44152}, uint16_t{44019}}) Items.Define(item, 20);
    Panel = Window<Twb_ControlForm>(0, 442, 800, 158);
    wb_ControlForm = Panel;
  }
  // The window is closed and a frame is run while the player and the globals are still set; the
  // pointers are cleared next, and the base class comes last.
  void TearDown() override {
    // The slot may already be empty, since 186/13 closes the window within a test.
    if (SessionSlot(&TShipsState::wb_BuildStock)) SessionSlot(&TShipsState::wb_BuildStock)->Close();
    Frame();
    Own->FPlayer = nullptr;
    wb_ControlForm = nullptr;
    wb_PlayerManager = nullptr;
    TShipsTest::TearDown();
  }
  void Player(int32_t Id, const std::string& Name) {
    Twb_Player* p = Players.GetByIndex(Players.AddPlayer(Id));
    p->SetName(Name);
  }
  // A construction on the given client, with the test's part table.
  TOzm_BuildShip& Ship() {
    // Creates the construction on demand, so Ship() can't tell whether one exists: after an end
    // message it would quietly make a new one. Tests that check for existence must ask BuildShip()
    // before they call Ship().
    if (!ShipsState()->FBuildShip) ShipsState()->FBuildShip = std::make_unique<TOzm_BuildShip>(&Parts);
    return *ShipsState()->FBuildShip;
  }
  // The sub-code is the first payload byte under main code 186, so Message(6, ...) runs the same
  // dispatch as a received 186/6.
  void Message(uint8_t Sub, const std::string& Rest) { Handlers.Dispatch(Context, 186, BuildU8(Sub) + Rest); }
  // The stage of a class-3 ship named "海龙" with index 7; CaptainId as given.
  TOzm_BuildShip& Stage(int32_t Captain, const std::string& Cells = "") {
    // The captain's id is not part of 186/4, so it is set before the message goes in. Cells is a
    // row of triples of cell, part code and durability: {14, 60, 9} puts part 60 with durability 9
    // into cell 14.
    Ship().FCaptainId = Captain;
    const std::string name = "海龙";
    // The length byte counts the bytes of the name, not its characters.
    Message(4, BuildBytes({7, 3}) + BuildU8(static_cast<int>(name.size())) + name + Cells);
    return Ship();
  }
  static std::string Pair(int Code, int Durability) { return BuildBytes({Code, Durability}); }
  // The names of the stored parts, page by page.
  std::vector<std::vector<std::string>> Pages() {
    // Pages and slots count from 1. Blank pages are left out, so an index in the result is not a
    // page number. An entry reads "code#durability", for example "21#7".
    std::vector<std::vector<std::string>> out;
    for (int p = 1; p <= TOzm_BuildShip::kPages; ++p) {
      std::vector<std::string> page;
      for (int s = 1; s <= TOzm_BuildShip::kSlots; ++s)
        if (const TOzm_BuildPart& part = Ship().FWarehouse[p][s]; part.Code != 0)
          page.push_back(std::to_string(part.Code) + "#" + std::to_string(part.Durability));
      if (!page.empty()) out.push_back(page);
    }
    return out;
  }

  TShipItemTable Parts;
  TLentItemRecords Items{29'100};
  Twb_PlayerManager Players;
  Twb_ControlForm* Panel = nullptr;
  TSessionContext Context;
};

// ---- Warehouse ----

TEST_F(ShipBuild, TheWarehouseListSortsAsTextAndDealsRunsOfAFamilyIntoPages) {
  struct TCase {
    std::string Payload;
    std::vector<std::vector<std::string>> Pages;
  };
  // The sort compares "code#durability" character by character: '#' comes before '0', so "20#9"
  // precedes "200#1", and "10#12" precedes "10#5". A new page starts when the family differs from
  // the entry before it. That is why 20 and 21 share a page in the last case but are split in the
  // first, where 200 falls between them.
  const TCase cases[] = {
      {Pair(20, 9) + Pair(200, 1) + Pair(21, 3), {{"20#9"}, {"200#1"}, {"21#3"}}},
      {Pair(20, 5) + Pair(100, 2), {{"100#2"}, {"20#5"}}},
      {Pair(10, 5) + Pair(10, 12) + Pair(11, 1), {{"10#12", "10#5", "11#1"}}},
      {Pair(60, 1) + Pair(21, 2) + Pair(61, 3) + Pair(20, 4), {{"20#4", "21#2"}, {"60#1", "61#3"}}},
  };
  Stage(kBuildCaptain);
  for (const TCase& c : cases) {
    // The cases share one construction, so each list must replace the one before it and not add to
    // it.
    Message(6, c.Payload);
    EXPECT_EQ(Pages(), c.Pages) << c.Payload.size();
    EXPECT_TRUE(Ship().FHasRoom);
    EXPECT_EQ(Ship().FFirstPage, 1);
  }
}

TEST_F(ShipBuild, FiftyStoredPartsLeaveNoRoomAndTheWorkshopStaysShut) {
  Stage(kBuildCaptain);
  std::string fifty;
  // One code means one family, so all fifty land on a single page and fill it.
  for (int i = 0; i < 50; ++i) fifty += Pair(60, i);
  Message(6, fifty);
  EXPECT_EQ(Ship().StoredCount(), 50);
  EXPECT_FALSE(Ship().FHasRoom);
  // The click would open the workshop if there were room; the full warehouse answers with a notice
  // instead.
  Ship().MouseDown(740, 90);  // the empty first builder slot
  EXPECT_EQ(LastNotice(), "仓库已满，无法建造");
  EXPECT_TRUE(Unbuilt.empty());
}

TEST_F(ShipBuild, AThirteenthPageOrA51stSlotDropsTheRestOfTheList) {
  Stage(kBuildCaptain);
  // Thirteen families: 1x, 2x, ... each a page of its own.
  std::string thirteen;
  // The codes are 110, 120 and so on up to 230: thirteen different tens that still fit into one
  // byte.
  for (int f = 1; f <= 13; ++f) thirteen += Pair(f * 10 + 100, 1);
  Message(6, thirteen);
  EXPECT_EQ(Pages().size(), 12u) << "the twelve pages before the bad entry stay";
  std::string many;
  // All 51 belong to one family and compete for one page. A count of 50, not 62, also shows that
  // the twelve pages from before were replaced.
  for (int i = 0; i < 51; ++i) many += Pair(60, i % 200);
  Message(6, many);
  EXPECT_EQ(Ship().StoredCount(), 50);
}

TEST_F(ShipBuild, RemovingTheOnlyPartOfAPageEmptiesItAndClearsTheSelection) {
  Stage(kBuildCaptain);
  // Sorted, this gives 20 alone on page 1 and 60 with 61 on page 2.
  Message(6, Pair(20, 1) + Pair(60, 2) + Pair(61, 3));
  Ship().FSelectedColumn = 2;
  Ship().DiscardPart(20, 1, 0);
  EXPECT_EQ(Ship().FSelectedColumn, 0);
  EXPECT_EQ(Ship().FShownSlot[1], 1);
  // Set to 2 by hand so that the reset to 1 after the discard can be seen.
  Ship().FShownSlot[2] = 2;
  Ship().DiscardPart(60, 2, 0);
  // Pages() skips blank pages, so this proves that 61 alone is left but not which page it is on.
  EXPECT_EQ(Pages(), (std::vector<std::vector<std::string>>{{"61#3"}}));
  EXPECT_EQ(Ship().FShownSlot[2], 1);
  EXPECT_EQ(Ship().FPositionNumber, 1);
}

// ---- Cells ----

TEST_F(ShipBuild, EachClassHasItsCellsAndTheCabinAlwaysHoldsPart99) {
  struct TCase {
    uint8_t Class;
    std::vector<int> Enabled;
  };
  // Both ends are included: range(14, 17) gives 14, 15, 16 and 17.
  auto range = [](int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
  };
  auto join = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Class 9 has no cell list of its own and keeps just the cabin. The same construction serves all
  // cases, so it also shows that the cells of class 6 are switched off again.
  const TCase cases[] = {
      {1, join(join({5, 9, 10, 13}, range(14, 17)), {})},
      {3, join(join({1, 4, 6, 9, 10, 11, 12, 13}, range(14, 19)), range(28, 33))},
      {6, join(join({1, 3, 4, 5, 6, 9, 10, 11, 12, 13}, range(14, 23)), range(28, 38))},
      {9, {13}},
  };
  for (const TCase& c : cases) {
    Ship().FShipClass = c.Class;
    // An empty payload carries no cell triples, so whatever is enabled or filled afterwards
    // follows from the class alone.
    TPayloadReader r(std::string_view(), 186);
    Ship().SetCells(r);
    std::vector<int> enabled;
    for (int cell = 1; cell <= 42; ++cell)
      if (Ship().FCells[cell].Enabled) enabled.push_back(cell);
    EXPECT_EQ(enabled, c.Enabled) << int(c.Class);
    EXPECT_EQ(Ship().FCells[13].Code, 99);
    EXPECT_EQ(Ship().FCells[13].PictureKey, "B070");
  }
}

// An install takes two steps: the request marks the old part as held and sends the bytes, and the
// cell and the warehouse change when 186/11 comes back.
TEST_F(ShipBuild, InstallingIntoAFilledCellSendsTheOldPartBackToItsPage) {
  Stage(kBuildCaptain, BuildBytes({14, 60, 9}));
  Message(6, Pair(61, 4) + Pair(21, 7));
  EXPECT_EQ(Pages(), (std::vector<std::vector<std::string>>{{"21#7"}, {"61#4"}}));
  // With first page 1, column 2 shows page 2, whose slot 1 holds 61 with durability 4. That is the
  // part the request must name.
  Ship().FFirstPage = 1;
  Ship().FShownSlot[2] = 1;
  ASSERT_TRUE(Ship().RequestInstall(2, 14));
  EXPECT_TRUE(Ship().FHolding);
  // After 9C come sub-code 06, ship index 07, cell 0E (14), part 3D (61) and its durability 04.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9C 06 07 0E 3D 04"});
  Message(11, BuildBytes({14, 61, 4}));
  EXPECT_EQ(Ship().FCells[14].Code, 61);
  EXPECT_FALSE(Ship().FHolding);
  // Part 61 has left its page and the old 60 has come back with its own durability of 9, not that
  // of the new part.
  EXPECT_EQ(Pages(), (std::vector<std::vector<std::string>>{{"21#7"}, {"60#9"}}));
}

TEST_F(ShipBuild, AnInstallPastTheShownRowScrollsItToShowTheCell) {
  struct TCase {
    uint8_t Start, Cell, After;
  };
  // Five cells show from the first start and four from the second. Cell 15 already lies within 13
  // to 17, so nothing moves; cell 20 does not and becomes the new start. The start stops at 23 and
  // 39, so the rows end at 27 and 42: cell 25 gives 23 and cell 40 gives 39.
  const TCase cases[] = {{13, 25, 23}, {13, 20, 20}, {13, 15, 13}, {18, 14, 14}, {28, 40, 39}, {28, 31, 28}, {28, 35, 35}};
  Ship().FShipClass = 6;
  for (const TCase& c : cases) {
    // Both starts are put back, since InstallPart may have scrolled them in the case before.
    Ship().FFiveRowStart = 13;
    Ship().FFourRowStart = 28;
    (c.Cell < 28 ? Ship().FFiveRowStart : Ship().FFourRowStart) = c.Start;
    Ship().InstallPart(c.Cell, 60, 1);
    EXPECT_EQ(c.Cell < 28 ? Ship().FFiveRowStart : Ship().FFourRowStart, c.After) << int(c.Cell);
  }
}

// ---- Messages ----

TEST_F(ShipBuild, AnOrderTakenPaysTheClassPriceOnlyWhenTheMoneySuffices) {
  struct TCase {
    uint32_t Money, MoneyAfter;
    int32_t MaterialsLeft;
  };
  // Class 3 costs 150'000, and having exactly that is enough. MaterialsLeft serves as a flag: 0
  // means the price was paid, 1 that nothing was taken.
  const TCase cases[] = {{150'000, 0, 0}, {149'999, 149'999, 1}};
  for (const TCase& c : cases) {
    Role.FMoney = c.Money;
    for (uint16_t item : {44153, 44152, 44019})
      for (int i = 0; i < 21; ++i) Role.AddBagItem(item, 0, 0, 200);
    // At this point the argument holds the ship class; when the stage is entered it holds the
    // captain's id. Accepting the order uses it up and sets it to 0.
    ShipsState()->FShipyardArg = 3;
    OnShipOrderAccepted(Context);  // 186/1 with result 1
    // The construction starts in both cases; a lack of money skips the payment but not the order.
    ASSERT_NE(BuildShip(), nullptr);
    EXPECT_EQ(BuildShip()->FCaptainId, kBuildCaptain);
    EXPECT_EQ(BuildShip()->FShipClass, 3);
    EXPECT_EQ(ShipsState()->FShipyardArg, 0);
    EXPECT_EQ(Role.FMoney, c.MoneyAfter);
    // From 21 of each, a paid order takes 20, 10 and 20, which leaves 1, 11 and 1.
    EXPECT_EQ(Role.CountBagItem(44153), c.MaterialsLeft == 0 ? 1 : 21);
    EXPECT_EQ(Role.CountBagItem(44152), c.MaterialsLeft == 0 ? 11 : 21);
    EXPECT_EQ(Role.CountBagItem(44019), c.MaterialsLeft == 0 ? 1 : 21);
    // Role lives on through the loop, so leftovers would falsify the counts of the next case.
    for (uint16_t item : {44153, 44152, 44019}) Role.RemoveBagItemsInState(item, 0, 100);
    ReleaseBuildShip();
  }
}

TEST_F(ShipBuild, AHireOfferAskedAndAnsweredWithTheCaptainAndTheEcho) {
  ASSERT_NE(wb_OKCancelForm, nullptr);
  struct TCase {
    bool Ok;
    int32_t Iron;
    std::string Sent;
    int32_t CaptainAfter;
    std::string Notice;
  };
  // The level stays the same in all cases, so the iron and the button pressed are what decides the
  // answer.
  Role.FLifeSkills[1].Level = 5;
  // The answer carries the captain (A0 0F 00 00 is 4000, low byte first), ship index 07, the
  // result and the echoed 2A (42). Result 01 accepts, 02 declines, and 03 reports missing
  // materials although OK was pressed.
  const TCase cases[] = {
      {true, 3, "9C 03 A0 0F 00 00 07 01 2A", 4000, ""},
      {true, 2, "9C 03 A0 0F 00 00 07 03 2A", -1, "原料不够"},
      {false, 3, "9C 03 A0 0F 00 00 07 02 2A", -1, ""},
  };
  // The offering captain must be a known player, because the prompt shows his name.
  Player(4000, "老板");
  for (const TCase& c : cases) {
    Role.RemoveBagItemsInState(kBuildIron, 0, 100);
    for (int i = 0; i < c.Iron; ++i) Role.AddBagItem(kBuildIron, 0, 0, 200);
    Log.FMessages.clear();
    Ship();
    // The offer holds captain, part, price, ship index and a last byte that the answer must return
    // unchanged.
    Message(2, BuildU32(4000) + BuildU8(21) + BuildU32(1500) + BuildU8(7) + BuildU8(42));
    ASSERT_NE(BuildShip(), nullptr);
    EXPECT_EQ(wb_OKCancelForm->Prompt, "老板愿意出价 1500元聘雇你帮他制造中炮，你是否答应？");
    // The offering captain is taken over as soon as the offer arrives; anything but an accepted
    // offer sets him back to -1.
    EXPECT_EQ(BuildShip()->FCaptainId, 4000);
    c.Ok ? wb_OKCancelForm->OK() : wb_OKCancelForm->Cancel();
    EXPECT_EQ(SentHex(), std::vector<std::string>{c.Sent});
    EXPECT_EQ(BuildShip()->FCaptainId, c.CaptainAfter);
    if (!c.Notice.empty()) {
      EXPECT_NE(LastNotice().find(c.Notice), std::string::npos);
    }
    ReleaseBuildShip();
  }
}

TEST_F(ShipBuild, TheStageEntryHidesThePanelAndOpensTheWarehouseWindow) {
  ShipsState()->FShipyardArg = kBuildCaptain;
  // The construction is made beforehand so that it uses the test's part table. Stage() is not used
  // here because it would set the captain itself.
  Ship();
  const std::string name = "小舟";
  Message(4, BuildBytes({7, 1}) + BuildU8(static_cast<int>(name.size())) + name + BuildBytes({5, 10, 30, 14, 60, 20}));
  EXPECT_EQ(Scene.FSceneKind, 5);
  EXPECT_FALSE(Panel->Visible);
  ASSERT_NE(SessionSlot(&TShipsState::wb_BuildStock), nullptr);
  EXPECT_EQ(Ship().FCaptainId, kBuildCaptain) << "from the shipyard's argument";
  EXPECT_EQ(Ship().FCells[5].Code, 10);
  EXPECT_EQ(Ship().FCells[14].Durability, 20);
  EXPECT_FALSE(SessionSlot(&TShipsState::wb_BuildStock)->FFourLeftButton->Visible) << "class 1 has no four-cell row";
  EXPECT_FALSE(SessionSlot(&TShipsState::wb_BuildStock)->FFourRightButton->Visible);
  // The click must not bring back the row buttons that class 1 has no use for.
  SessionSlot(&TShipsState::wb_BuildStock)->FChannelButton->MouseDown(TShiftState{}, 0, 0);
  EXPECT_FALSE(SessionSlot(&TShipsState::wb_BuildStock)->FFourRightButton->Visible) << "and they stay hidden";
  // The byte of 186/13 tells the outcome: 0 for unfinished, 1 for done. Either way the
  // construction and its window go, and the scene and the panel return.
  Message(13, BuildU8(0));
  EXPECT_EQ(LastNotice(), "建造「小舟」号，尚未完成，加油！");
  EXPECT_EQ(BuildShip(), nullptr);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_BuildStock), nullptr);
  EXPECT_EQ(Scene.FSceneKind, 1);
  EXPECT_TRUE(Panel->Visible);
}

TEST_F(ShipBuild, TheEndAndTheCaptainsLeaving) {
  Stage(kBuildCaptain);
  Message(12, "");
  EXPECT_NE(BuildShip(), nullptr) << "the captain's own client stays";
  Message(13, BuildU8(1));
  EXPECT_EQ(LastNotice(), "恭喜你建造「海龙」号，大功告成");
  EXPECT_EQ(BuildShip(), nullptr);
  // The end above removed the construction, so this starts a fresh one, now with someone else as
  // captain.
  Stage(kBuildHired);
  Message(12, "");
  EXPECT_EQ(BuildShip(), nullptr) << "everybody else leaves with the captain";
}

TEST_F(ShipBuild, AStartedBuilderShowsABarToTheCaptainAndHimOnly) {
  struct TCase {
    int32_t Captain, Builder;
    bool Bar;
  };
  // The own id is 5000: it is the captain in the first row, the builder in the second and neither
  // in the third.
  const TCase cases[] = {{kBuildCaptain, kBuildHired, true}, {kBuildHired, kBuildCaptain, true}, {kBuildHired, kBuildOnlooker, false}};
  for (const TCase& c : cases) {
    Stage(c.Captain);
    Message(7, BuildU32(static_cast<uint32_t>(c.Builder)) + BuildBytes({2, 21}));
    EXPECT_EQ(Ship().FBuilders[2].Code, 21);
    EXPECT_EQ(Ship().FBuilders[2].BuilderName, c.Builder == kBuildHired ? "阿福" : c.Builder == kBuildCaptain ? "船长" : "路人");
    ASSERT_NE(SessionSlot(&TShipsState::wb_BuildStock), nullptr);
    EXPECT_EQ(SessionSlot(&TShipsState::wb_BuildStock)->HasTimeBar(2), c.Bar) << c.Captain << " " << c.Builder;
    // Ends the construction so that no bar or builder reaches the next case.
    Message(13, BuildU8(1));
  }
}

TEST_F(ShipBuild, AFinishedPartIsStoredAndOnlyItsMakerPaysTheMaterials) {
  // The same 186/9 on the captain's client, the hired builder's and an onlooker's.
  struct TCase {
    int32_t Captain, Builder;
    bool Stored, Paid, OnStage;
  };
  const TCase cases[] = {
      {kBuildCaptain, kBuildHired, true, false, true},      // the captain's client, a hired builder
      {kBuildHired, kBuildCaptain, false, true, false},     // the hired builder's own client
      {kBuildHired, kBuildOnlooker, true, false, true},     // an onlooker
      {kBuildCaptain, kBuildCaptain, true, true, true},     // the captain built it himself
  };
  for (const TCase& c : cases) {
    Role.RemoveBagItemsInState(kBuildIron, 0, 100);
    // Five iron less the gun's three leave 2 for the one who pays.
    for (int i = 0; i < 5; ++i) Role.AddBagItem(kBuildIron, 0, 0, 200);
    // The own character is 5000: a "builder" of 5000 is the own one.
    Stage(c.Captain);
    Message(7, BuildU32(static_cast<uint32_t>(c.Builder)) + BuildBytes({1, 21}));
    // 186/9 names builder, slot and durability but no part code; the code 21 comes from what 186/7
    // put into the slot. Without that earlier message there would be nothing to store.
    Message(9, BuildU32(static_cast<uint32_t>(c.Builder)) + BuildBytes({1, 44}));
    // Checked before any call to Ship(), which would create a missing construction and hide the
    // loss. A hired builder leaves the stage but keeps the construction object.
    ASSERT_NE(BuildShip(), nullptr);
    EXPECT_EQ(Ship().StoredCount(), c.Stored ? 1 : 0) << c.Captain << " " << c.Builder;
    EXPECT_EQ(Role.CountBagItem(kBuildIron), c.Paid ? 2 : 5) << c.Captain << " " << c.Builder;
    EXPECT_EQ(Ship().FBuilders[1].Code, 0);
    EXPECT_EQ(Scene.FSceneKind, c.OnStage ? 5 : 1);
    EXPECT_EQ(SessionSlot(&TShipsState::wb_BuildStock) != nullptr, c.OnStage);
    if (c.Stored) {
      EXPECT_EQ(Pages(), (std::vector<std::vector<std::string>>{{"21#44"}}));
    }
    if (SessionSlot(&TShipsState::wb_BuildStock)) SessionSlot(&TShipsState::wb_BuildStock)->Close();
    ReleaseBuildShip();
  }
}

TEST_F(ShipBuild, ARefusedTakeOutLeavesNothingHeldForTheNextInstall) {
  Stage(kBuildCaptain, BuildBytes({14, 60, 9}));
  Message(6, Pair(61, 4));
  // Marks the part of cell 14 as held, the state in which the server's answer to a take-out
  // arrives.
  Ship().HoldPart(14);
  // The second byte is the result: 1 takes the part out, 2 refuses because the warehouse is full.
  Message(40, BuildBytes({14, 2}));
  EXPECT_EQ(LastNotice(), "仓库已满");
  EXPECT_EQ(Ship().FCells[14].Code, 60);
  EXPECT_FALSE(Ship().FHolding);
  // Cell 15 is empty, so this install has no old part to return. If the refusal had left 60 held,
  // it would now be stored while still sitting in cell 14.
  Message(11, BuildBytes({15, 61, 4}));
  EXPECT_EQ(Ship().FCells[15].Code, 61);
  EXPECT_EQ(Ship().StoredCount(), 0) << "the refused part is not stored a second time";
  // Accepted: the cell empties and its part goes to the warehouse.
  Ship().HoldPart(14);
  Message(40, BuildBytes({14, 1}));
  EXPECT_EQ(Ship().FCells[14].Code, 0);
  EXPECT_EQ(Pages(), (std::vector<std::vector<std::string>>{{"60#9"}}));
}

TEST_F(ShipBuild, ADiscardRefundsTheCaptainBelowTheCeilingOnly) {
  struct TCase {
    int32_t Captain;
    uint32_t Money, Refund, After;
  };
  // 5'999'000 plus 1'000 would reach 6'000'000 and is not paid at all, not even in part. On
  // another client the money stays as it is, yet the cell is emptied and the notice shown.
  const TCase cases[] = {{kBuildCaptain, 1000, 500, 1500}, {kBuildCaptain, 5'999'000, 1000, 5'999'000}, {kBuildHired, 1000, 500, 1000}};
  for (const TCase& c : cases) {
    Stage(c.Captain, BuildBytes({14, 60, 9}));
    Role.FMoney = c.Money;
    Message(10, BuildU32(c.Refund) + BuildBytes({14, 60, 9}));
    EXPECT_EQ(Role.FMoney, c.After);
    EXPECT_EQ(Ship().FCells[14].Code, 0);
    EXPECT_EQ(LastNotice(), "船长已成功丢弃货舱");
  }
}

// Truncated messages must neither crash nor end the construction. 186/13 is missing from the list
// because ending it is its job.
TEST_F(ShipBuild, EveryCutOfEverySubCodeKeepsWhatCameBefore) {
  Stage(kBuildCaptain);
  const struct {
    uint8_t Sub;
    std::string Payload;
  } messages[] = {
      {2, BuildU32(kBuildHired) + BuildU8(21) + BuildU32(100) + BuildU8(7) + BuildU8(1)},
      {3, BuildU8(2) + BuildU32(kBuildHired)},
      {5, BuildU8(1) + BuildU32(kBuildHired) + BuildU8(21) + BuildU8(2) + BuildU32(kBuildHired) + BuildU8(60)},
      {6, Pair(60, 1) + Pair(61, 2)},
      {7, BuildU32(kBuildHired) + BuildBytes({3, 21})},
      {8, BuildU32(kBuildHired) + BuildU8(3)},
      {9, BuildU32(kBuildHired) + BuildBytes({3, 9})},
      {10, BuildU32(0) + BuildBytes({0, 60, 1})},
      {11, BuildBytes({14, 61, 2})},
      {40, BuildBytes({14, 1})},
      {4, BuildBytes({7, 3, 2}) + "ab" + BuildBytes({14, 60, 1, 15, 61, 2})},
  };
  for (const auto& m : messages)
    for (size_t cut = 0; cut < m.Payload.size(); ++cut) {
      // Cut 0 sends the bare sub-code; the full payload is not sent. State carries over from one
      // cut to the next.
      Message(m.Sub, m.Payload.substr(0, cut));
      ASSERT_NE(BuildShip(), nullptr) << int(m.Sub) << " cut at " << cut;
    }
  // Out of range values drop the message.
  const struct {
    uint8_t Sub;
    // Each entry has one value out of range: cells 43 and 0 lie outside 1 to 42, then come builder
    // slot 5, ship index 128 and a last byte of 200.
    std::string Payload;
  } bad[] = {{11, BuildBytes({43, 61, 2})}, {11, BuildBytes({0, 61, 2})}, {7, BuildU32(kBuildHired) + BuildBytes({5, 21})},
             {4, BuildBytes({128, 3, 0})}, {2, BuildU32(kBuildHired) + BuildU8(21) + BuildU32(1) + BuildU8(7) + BuildU8(200)}};
  // Set by hand so that a wrongly accepted 128 would show. Cell 15 is compared with whatever the
  // cuts above left in it.
  Ship().FShipIndex = 7;
  const int32_t filled = Ship().FCells[15].Code;
  for (const auto& m : bad) Message(m.Sub, m.Payload);
  EXPECT_EQ(Ship().FShipIndex, 7);
  EXPECT_EQ(Ship().FCells[15].Code, filled);
  EXPECT_EQ(Ship().FBuilders[4].Code, 0);
}

// ---- The screen ----

TEST_F(ShipBuild, BuildersStepThroughThreeStagesAndTheirFrames) {
  Stage(kBuildCaptain);
  // The list repeats slot, builder and part code: the hired builder makes a gun in slot 1, the
  // onlooker a sail in slot 2.
  Message(5, BuildU8(1) + BuildU32(kBuildHired) + BuildU8(21) + BuildU8(2) + BuildU32(kBuildOnlooker) + BuildU8(10));
  EXPECT_EQ(Ship().FAnimation[1].StripKey, "P003");
  EXPECT_EQ(Ship().FAnimation[2].StripKey, "P004");
  struct TStep {
    uint32_t After;
    uint8_t Stage1, Frame1;
    const char* Strip1;
    uint8_t Stage2;
    const char* Strip2;
  };
  // After is added to the clock before each tick. 60 is not enough for the next frame, the 61
  // after it is. A tick moves one frame on, however much time has passed, and a change of stage
  // does not reset the frame. Stage 3 is the last. The gun changes its strip with the stage, the
  // sail keeps P004.
  const TStep steps[] = {
      {0, 1, 1, "P003", 1, "P004"},     {60, 1, 1, "P003", 1, "P004"},    {61, 1, 2, "P003", 1, "P004"},
      {10'000, 2, 3, "P001", 2, "P004"}, {10'001, 3, 4, "P002", 3, "P004"}, {10'001, 3, 5, "P002", 3, "P004"},
  };
  uint32_t now = 1'000'000;
  for (const TStep& s : steps) {
    now += s.After;
    Ship().Tick(now);
    EXPECT_EQ(Ship().FAnimation[1].Stage, s.Stage1) << s.After;
    EXPECT_EQ(Ship().FAnimation[1].Frame, s.Frame1) << s.After;
    EXPECT_EQ(Ship().FAnimation[1].StripKey, s.Strip1) << s.After;
    EXPECT_EQ(Ship().FAnimation[2].Stage, s.Stage2) << s.After;
    EXPECT_EQ(Ship().FAnimation[2].StripKey, s.Strip2) << s.After;
  }
}

TEST_F(ShipBuild, DragAndDropAsCaptainOrNot) {
  // Class 3: cell 4 takes kind 2 (the gun 21), cell 1 kind 1, cell 14 kind 6 (60).
  // Column 1 shows the gun (page 1), column 2 the hold part 61 (page 2).
  struct TCase {
    const char* What;
    bool Captain;
    int32_t FromX, FromY, ToX, ToY;
    std::vector<std::string> Sent;
    std::string Notice;
  };
  // Sub-code 06 installs, 05 discards and 14 (20) takes out. A discard names cell 00 for a
  // warehouse part and the real cell, 0E, for an installed one. Kind 2 on a sail cell earns a
  // notice, while targets that are no usable cell are ignored silently.
  const TCase cases[] = {
      {"gun onto its cell", true, 100, 550, 130, 220, {"9C 06 07 04 15 07"}, ""},
      {"gun onto a sail cell", true, 100, 550, 160, 110, {}, "装错位置"},
      {"gun onto a cell the class lacks", true, 100, 550, 350, 100, {}, ""},
      {"gun onto cell 7", true, 100, 550, 40, 130, {}, ""},
      {"gun onto the cabin", true, 100, 550, 180, 390, {}, ""},
      {"gun onto the discard spot", true, 100, 550, 730, 560, {"9C 05 07 00 15 07"}, ""},
      {"gun back onto the strip", true, 100, 550, 200, 550, {}, ""},
      {"cell part onto the columns", true, 260, 390, 100, 550, {"9C 14 07 0E"}, ""},
      {"cell part onto the discard spot", true, 260, 390, 730, 560, {"9C 05 07 0E 3C 09"}, ""},
      {"cell part onto another cell", true, 260, 390, 340, 390, {}, ""},
      {"the cabin never moves", true, 180, 390, 100, 550, {}, ""},
      {"a column as onlooker", false, 100, 550, 130, 220, {}, "你不是船长，无法使用"},
      {"a cell as onlooker", false, 260, 390, 100, 550, {}, "你不是船长，无法使用"},
  };
  for (const TCase& c : cases) {
    Stage(c.Captain ? kBuildCaptain : kBuildHired, BuildBytes({14, 60, 9}));
    Message(6, Pair(21, 7) + Pair(61, 3));
    Log.FMessages.clear();
    // Called for its side effect: reading the sent bytes empties the list, so only those of the
    // drag are compared.
    SentHex();
    Ship().MouseDown(c.FromX, c.FromY);
    Ship().MouseUp(c.ToX, c.ToY);
    EXPECT_EQ(SentHex(), c.Sent) << c.What;
    EXPECT_EQ(LastNotice(), c.Notice) << c.What;
    // An install request is left out, because its drag stays open until the server answers.
    if (c.Sent.empty() || c.Sent[0].substr(0, 5) != "9C 06") {
      EXPECT_EQ(Ship().FDragState, 0) << c.What;
    }
  }
}

TEST_F(ShipBuild, AnInstallRequestKeepsTheDragUntilTheServerAnswers) {
  Stage(kBuildCaptain);
  Message(6, Pair(21, 7));
  Ship().MouseDown(100, 550);
  EXPECT_EQ(Ship().FDragState, 1);
  EXPECT_EQ(Ship().FSelectedColumn, 1);
  Ship().MouseUp(130, 220);
  // The part still counts as dragged after the button is released; 186/11 ends the drag and takes
  // the gun out of the warehouse.
  EXPECT_EQ(Ship().FDragState, 1);
  Message(11, BuildBytes({4, 21, 7}));
  EXPECT_EQ(Ship().FDragState, 0);
  EXPECT_EQ(Ship().FCells[4].Code, 21);
  EXPECT_EQ(Ship().StoredCount(), 0);
}

TEST_F(ShipBuild, AFullBarReportsOncePerBarOnTheCaptainsAndTheBuildersClient) {
  struct TCase {
    int32_t Captain, Builder;
    bool BarStays;
  };
  // Both clients report the full bar. The captain's then drops it, the builder's keeps it without
  // reporting again.
  const TCase cases[] = {{kBuildCaptain, kBuildHired, false}, {kBuildHired, kBuildCaptain, true}};
  for (const TCase& c : cases) {
    wb_NowTime = kStart;
    Stage(c.Captain);
    Message(7, BuildU32(static_cast<uint32_t>(c.Builder)) + BuildBytes({3, 21}));
    ASSERT_TRUE(SessionSlot(&TShipsState::wb_BuildStock)->HasTimeBar(3));
    SentHex();
    // 119'000 leaves the bar just short; the first 1'000 in the loop brings it to 120'000 and
    // sends the report. The four frames after it must send nothing.
    wb_NowTime += 119'000;
    SessionSlot(&TShipsState::wb_BuildStock)->UpdateTimeBars();
    EXPECT_TRUE(SentHex().empty());
    for (int frame = 0; frame < 5; ++frame) {
      wb_NowTime += 1000;
      SessionSlot(&TShipsState::wb_BuildStock)->UpdateTimeBars();
      EXPECT_EQ(SentHex(), frame == 0 ? std::vector<std::string>{"9C 04 07 03"} : std::vector<std::string>{})
          << c.Captain << " frame " << frame;
    }
    EXPECT_EQ(SessionSlot(&TShipsState::wb_BuildStock)->HasTimeBar(3), c.BarStays);
    Message(13, BuildU8(1));
  }
}

TEST_F(ShipBuild, TheFinishButtonIsTheCaptainsAndTheButtonsHideAtTheirLimits) {
  Stage(kBuildHired);
  SessionSlot(&TShipsState::wb_BuildStock)->OnFinishClick();
  EXPECT_TRUE(SentHex().empty());
  Message(13, BuildU8(1));
  Stage(kBuildCaptain);
  Ship().FMaking = true;
  SessionSlot(&TShipsState::wb_BuildStock)->OnFinishClick();
  EXPECT_TRUE(SentHex().empty()) << "not while the workshop is open";
  Ship().FMaking = false;
  SessionSlot(&TShipsState::wb_BuildStock)->OnFinishClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9C 07 07"});

  // Taken after the last Stage(), because 186/13 closes the window and a reference from before it
  // would dangle.
  TOzm_BuildStock& w = *SessionSlot(&TShipsState::wb_BuildStock);
  // Already on page 1, so there is nothing further left and the button hides; a step to the right
  // shows it again.
  w.PageLeft();
  EXPECT_FALSE(w.FPageLeftButton->Visible);
  w.PageRight();
  EXPECT_TRUE(w.FPageLeftButton->Visible);
  EXPECT_EQ(Ship().FFirstPage, 2);
  Ship().FFirstPage = 6;
  w.PageRight();
  EXPECT_FALSE(w.FPageRightButton->Visible);
  // Class 3's five-cell row ends at 19: from 15 the next step would show 20.
  Ship().FFiveRowStart = 14;
  w.FiveRowRight();
  EXPECT_EQ(Ship().FFiveRowStart, 15);
  w.FiveRowRight();
  EXPECT_EQ(Ship().FFiveRowStart, 15);
  EXPECT_FALSE(w.FFiveRightButton->Visible);
  // Nothing while a part is dragged.
  Ship().FDragState = 1;
  w.FiveRowLeft();
  EXPECT_EQ(Ship().FFiveRowStart, 15);
}

TEST_F(ShipBuild, HoverBoxesNameThePartItsDurabilityAndWhatItDoes) {
  Stage(kBuildCaptain, BuildBytes({14, 60, 9}));
  Message(6, Pair(21, 7) + Pair(45, 3));
  TOzm_BuildStock& w = *SessionSlot(&TShipsState::wb_BuildStock);
  // The durability is that of the stored part, 7, not the table's 50, while the power of 3 comes
  // from the table.
  EXPECT_EQ(w.StoredPartLines(1), (std::vector<std::string>{"中炮", "耐久度：7", "影响动力：3", "射程：中程"}));
  EXPECT_EQ(w.StoredPartLines(2), (std::vector<std::string>{"护甲", "耐久度：3", "防御：雷火弹,火炎弹"}));
  // A column without a part gives no lines at all.
  EXPECT_EQ(w.StoredPartLines(3), std::vector<std::string>{});
  // The cabin shows its name alone, with no durability line.
  EXPECT_EQ(w.CellPartLines(13), std::vector<std::string>{"舰长室"});
  EXPECT_EQ(w.CellPartLines(14), (std::vector<std::string>{"货舱", "耐久度：9", "置入量：40"}));
}

}  // namespace
