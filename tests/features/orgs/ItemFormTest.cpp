// The headquarters item window in a game session of its own, driven by presses,
// drags and right clicks through the window stack on the manual clock: the donation
// mode's totals per item, placing, replacing and returning, the once-a-second OK, the
// amount prompts; the pairing mode's lists and pairs; the medicine box's grouping and
// its opener request; the sect store's refusals and its amount cut.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "features/orgs/ItemFormRules.h"
#include "features/orgs/Ozm_ItemForm.h"
#include "hud/CommandFixture.h"
#include "items/ItemFamilyKit.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "support/EventAnswer.h"
#include "world/session/Dispatch.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/orgs/OrgsState.h"

// Checks the rules that decide what may be donated, paired or counted, then the window that
// applies them. The fixture writes known items into the global item table, fills the role's bag
// sections and starts a session, after which a stock message opens the donation mode and
// OpenHeadquartersItemForm opens modes 2 to 4. The tests then click, drag or right-click slots and
// compare entry states, totals, notices and request bytes. Bags are filled before the window
// opens, because an open window keeps its lists until BuildLists runs. SentHex hands over just
// what was sent since the last look, and time stands still until Advance.
void RegisterOrgs(TGameModule& m);

namespace item_form_test {

using itemform::TDonation;

// ---- The rules ----

TEST(ItemFormRules, EachDonatableItemAddsItsAmountToItsMaterial) {
  // The samples include the ends of each run: wood 44151 to 44156, stone 44001 to 44007, steel
  // 44008 to 44021, charcoal 44157 to 44161, and 44168 on its own. Amount is what one piece adds,
  // and it does not follow the number's order: 44015 counts 200 steel, 44014 counts 1.
  struct TCase {
    uint16_t Item;
    itemform::TMaterial Material;
    int32_t Amount;
  } cases[] = {
      {44151, itemform::kWood, 60},      {44152, itemform::kWood, 30},      {44155, itemform::kWood, 4},
      {44156, itemform::kWood, 1},       {44001, itemform::kStone, 60},     {44003, itemform::kStone, 16},
      {44007, itemform::kStone, 1},      {44008, itemform::kSteel, 60},     {44014, itemform::kSteel, 1},
      {44015, itemform::kSteel, 200},    {44020, itemform::kSteel, 7},      {44021, itemform::kSteel, 4},
      {44157, itemform::kCharcoal, 10},  {44158, itemform::kCharcoal, 40},  {44161, itemform::kCharcoal, 300},
      {44168, itemform::kCharcoal, 300},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Item);
    TDonation d;
    // A refusal ends the test here, since d would then hold no result worth comparing.
    ASSERT_TRUE(itemform::DonationOf(c.Item, d));
    EXPECT_EQ(d.Material, c.Material);
    EXPECT_EQ(d.Amount, c.Amount);
    EXPECT_TRUE(itemform::IsDonatable(c.Item));
  }
  // Around the runs and between the charcoal and 44168: neither counted nor taken.
  for (uint16_t item : {44000, 44022, 44150, 44162, 44165, 44167, 44169, 55004}) {
    SCOPED_TRACE(item);
    TDonation d;
    // The two functions must agree: an item without a material and amount must not pass as
    // donatable either, or it could be placed without moving a total.
    EXPECT_FALSE(itemform::DonationOf(item, d));
    EXPECT_FALSE(itemform::IsDonatable(item));
  }
}

TEST(ItemFormRules, PairsAreTabOneWithTwoAndThreeWithFour) {
  // Rows: the tab offered; columns: the other slot holding nothing or tabs 1..4.
  const bool expected[4][5] = {
      {true, false, true, false, false},
      {true, true, false, false, false},
      {true, false, false, false, true},
      {true, false, false, true, false},
  };
  // Column 0 is an empty other slot, which accepts tabs 1 to 4. Tab 3 with other 4 reads
  // expected[2][4], true, while tab 3 with another tab 3 reads expected[2][3], false.
  for (int tab = 1; tab <= 4; ++tab)
    for (int other = 0; other <= 4; ++other)
      EXPECT_EQ(itemform::CanPair(tab, other), expected[tab - 1][other]) << tab << " with " << other;
  // Numbers outside 1 to 4 are refused even against an empty slot.
  EXPECT_FALSE(itemform::CanPair(0, 0));
  EXPECT_FALSE(itemform::CanPair(5, 0));
}

TEST(ItemFormRules, PlacedItemsAreCountedInTheOrderFirstMet) {
  using TCounts = std::vector<std::pair<uint16_t, uint16_t>>;
  EXPECT_EQ(itemform::CountByFirstAppearance({55004, 55010, 55004}), (TCounts{{55004, 2}, {55010, 1}}));
  // The order is that of the first meeting, not of number or amount: 55010 stays ahead of 55004
  // although it is larger and its second piece comes after both of the others.
  EXPECT_EQ(itemform::CountByFirstAppearance({55010, 55004, 55004, 55010, 40805}),
            (TCounts{{55010, 2}, {55004, 2}, {40805, 1}}));
  EXPECT_TRUE(itemform::CountByFirstAppearance({}).empty());
}

// ---- The window ----

constexpr int32_t kOwnId = 5000;

// Low byte first: 1200 is 0x4B0 and becomes B0 04 00 00.
std::string Le32(uint32_t v) {
  return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}

// Each test gets its own dispatcher, session and notice list, but the item table, the index map,
// the notice sink and wb_GameSession are global, so SetUp replaces them and TearDown puts them
// back or clears them.
struct ItemFormWindow : TCommandTest {
  TDispatch Handlers;
  // Built from Handlers, so it has to stay declared after it; members are initialised in the order
  // of declaration.
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
  TLogCapture Quiet;
  std::vector<std::string> Notices;
  TNoticeSink SavedNotices;
  std::unique_ptr<std::array<ItemRecord, ItemTableSize>> SavedTable;
  std::unique_ptr<std::array<uint16_t, 65536>> SavedMap;
  // The next free record for Item, starting at 1, so record 0 is left as it was.
  int NextRecord = 1;

  void SetUp() override {
    TCommandTest::SetUp();
    int no = 300;
    // The number is raised in the second statement, so a picture's number and its opaque rectangle
    // share one value: ivt001 gets 300, psn001 gets 301. The rectangle of 1000 by 1000 marks the
    // picture as solid.
    for (const char* key : {"ivt001", "psn001", "psn002", "psn002s", "saf001", "saf002", "scr001", "scr002", "scr003",
                            "tab001", "tab002", "tab003", "tab004", "tab001s", "tab002s", "tab003s", "tab004s",
                            "psn003", "psn004", "psn005", "psn006", "psn003s", "psn004s", "psn005s", "psn006s"}) {
      Paint.Numbers[key] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 1000, 1000}};
    }
    SavedNotices = SetNoticeSink({[this](const std::string& Text, int) { Notices.push_back(Text); }, nullptr});
    // Whole copies, kept on the heap because of their size. They must be taken before the first
    // call of Item, which overwrites records from 1 upwards.
    SavedTable = std::make_unique<std::array<ItemRecord, ItemTableSize>>(ItemTable);
    SavedMap = std::make_unique<std::array<uint16_t, 65536>>(ItemIndexMap);
    for (uint16_t item : {44151, 44152, 44001, 44008, 44157, 44165, 44168, 55004, 55010, 43001})
      Item(item, "i" + std::to_string(item));
    // The third argument is the handling class. The tests see kind 9 refused on a placing slot but
    // accepted by right click, and kind 4 refused by right click.
    Item(44153, "kind9", 9);
    Item(44154, "kind4", 4);
    Item(11001, "blade", 0, 1);
    Item(31001, "dagger", 0, 2);
    // The last argument is the skill level a poison needs before the pairing window lists it; the
    // role is set just below and exactly at 25 in the tests.
    Item(46001, "weak poison", 0, 0, 10);
    Item(46002, "strong poison", 0, 0, 25);
    Item(11178, "armour");
    Item(28019, "fixed");
    // The organisation module has to be registered before the session is built from Modules.
    RegisterOrgs(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    Role.FId = kOwnId;
  }
  void TearDown() override {
    // The window is closed, and a frame run, while the session that holds its slot still exists;
    // only then is the session destroyed.
    if (SessionSlot(&TOrgsState::wb_OzmItemForm)) SessionSlot(&TOrgsState::wb_OzmItemForm)->Close();
    Frame();
    wb_GameSession = nullptr;
    Session.reset();
    ItemTable = *SavedTable;
    ItemIndexMap = *SavedMap;
    SetNoticeSink(SavedNotices);
    TCommandTest::TearDown();
  }

  // Takes a new record and points the index map at it, so lookups by item number find it: 44151,
  // the first one made, lands in record 1. Calling it again for the same number uses up another
  // record and redirects the map to that one.
  void Item(uint16_t item, const std::string& name, uint8_t kind = 0, uint8_t cls = 0, uint16_t poison = 0) {
    const auto at = static_cast<size_t>(NextRecord++);
    ItemTable[at] = ItemRecord{};
    ItemTable[at].Number = item;
    ItemTable[at].HandlingClass = kind;
    ItemTable[at].SubKind = cls;
    ItemTable[at].NeedAmount = poison;
    SetShortStr(ItemTable[at].Name, name);
    ItemIndexMap[item] = static_cast<uint16_t>(at);
  }
  // Fills a bag section with the items in order (value 0, tag 1, state 0).
  void Bag(int section, const std::vector<uint16_t>& items) {
    TRoleBagSection& bag = Role.Bag(section);
    // Clears what the section held before, so a shorter second fill leaves no old entries behind.
    // An open window does not see the change until its lists are built again.
    bag = TRoleBagSection{};
    for (size_t i = 0; i < items.size(); ++i) bag.Entries[i] = {items[i], 0, 1, 1, 0, 0};
    bag.Used = bag.Count = static_cast<int32_t>(items.size());
  }
  void Stock(uint32_t wood, uint32_t stone, uint32_t steel, uint32_t charcoal) {
    // Message 180 with the leading byte 4 carries the four figures in the order wood, stone,
    // steel, charcoal, 17 bytes in all. The first one opens the window, and the frame lets it
    // settle before a test clicks.
    Handlers.Dispatch(Context, 180, std::string(1, '\x04') + Le32(wood) + Le32(stone) + Le32(steel) + Le32(charcoal));
    Frame();
  }
  TOzm_ItemForm& Form() {
    EXPECT_NE(SessionSlot(&TOrgsState::wb_OzmItemForm), nullptr);
    // Looked up on each call, so after a close and a new opening the helpers work on the new
    // window.
    return *SessionSlot(&TOrgsState::wb_OzmItemForm);
  }
  // Empty when there has been no notice, so after Notices.clear() a comparison with "" proves that
  // nothing was reported.
  std::string Notice() const { return Notices.empty() ? std::string() : Notices.back(); }
  TPoint Middle(const Twb_GrBasic* w) const {
    // Pointer helpers take screen positions, so the window's own offset must be included.
    const TPoint o = w->ScreenOrigin();
    return {o.X + w->Width / 2, o.Y + w->Height / 2};
  }
  void ClickOn(const Twb_GrBasic* w) {
    const TPoint p = Middle(w);
    Click(p.X, p.Y);
    Frame();
  }
  void RightClickOn(const Twb_GrBasic* w) {
    const TPoint p = Middle(w);
    Press(p.X, p.Y, TMouseButton::mbRight);
    Release(p.X, p.Y, TMouseButton::mbRight);
    Frame();
  }
  void Drag(const Twb_GrBasic* from, const Twb_GrBasic* to) {
    const TPoint a = Middle(from), b = Middle(to);
    Press(a.X, a.Y);
    // The pointer is moved over the target while the button is held, and the release there is what
    // counts as the drop.
    MoveTo(b.X, b.Y);
    Release(b.X, b.Y);
    Frame();
  }
  // Five cells to a row, counted along the row: column 2 of row 1 is slot 7. The cell shows an
  // entry of the current tab.
  TOzm_ItemImage* ListSlot(int c, int r) { return Form().FListSlots[static_cast<size_t>(r * 5 + c)]; }
  TOzm_PutOnImage* PlaceSlot(size_t i) { return Form().FPlaceSlots[i]; }
  std::array<int64_t, 4> Totals() { return Form().FTotals; }
  // Answers the open amount prompt with the typed text.
  void Answer(const std::string& typed) {
    // A failed assertion leaves just this helper, not the calling test.
    ASSERT_TRUE(wb_TextInputForm && wb_TextInputForm->Visible);
    wb_TextInputForm->Editor->SetText(typed);
    wb_TextInputForm->OK();
    // The dialog's own OK button hides it as well.
    H->HideLater(wb_TextInputForm);
    Frame();
  }
  // Tabs count from 1 and lists from 0. In these tests 1 is an entry still to be had, 2 one
  // standing on a placing slot and 4 one that has been sent.
  std::vector<uint8_t> Statuses(int tab) {
    std::vector<uint8_t> s;
    for (const auto& e : Form().FLists[static_cast<size_t>(tab - 1)]) s.push_back(e.Status);
    return s;
  }
};

TEST_F(ItemFormWindow, TheStockMessageOpensTheDonationWindowAndLaterOnlyRefreshesIt) {
  Bag(4, {44151, 44151});
  Stock(1200, 300, 80, 40);
  TOzm_ItemForm& f = Form();
  EXPECT_EQ(f.FMode, 1);
  EXPECT_TRUE(f.Visible);
  EXPECT_EQ(f.FStock, (std::array<int64_t, 4>{1200, 300, 80, 40}));
  EXPECT_EQ(H->ModalOwner, nullptr) << "not modal";
  ClickOn(ListSlot(0, 0));
  EXPECT_EQ(Totals()[itemform::kWood], 60);
  // The second message: new figures, the same window with its slot and totals.
  Stock(7, 8, 9, 10);
  EXPECT_EQ(&Form(), &f);
  EXPECT_EQ(f.FStock, (std::array<int64_t, 4>{7, 8, 9, 10}));
  EXPECT_EQ(Totals()[itemform::kWood], 60);
  EXPECT_EQ(PlaceSlot(0)->FItem, 44151);
  // A short message changes only the figures it holds.
  Handlers.Dispatch(Context, 180, std::string(1, '\x04') + Le32(99) + "\x01\x02");
  EXPECT_EQ(f.FStock, (std::array<int64_t, 4>{99, 8, 9, 10}));
}

TEST_F(ItemFormWindow, PlacingReplacingAndReturningMoveTheTotals) {
  Bag(4, {44151, 44001, 44165, 44153, 44008});
  Stock(0, 0, 0, 0);
  // A click puts the item on the first free slot.
  ClickOn(ListSlot(0, 0));
  EXPECT_EQ(PlaceSlot(0)->FItem, 44151);
  EXPECT_EQ(Totals(), (std::array<int64_t, 4>{60, 0, 0, 0}));
  ClickOn(ListSlot(1, 0));
  EXPECT_EQ(PlaceSlot(1)->FItem, 44001);
  EXPECT_EQ(Totals(), (std::array<int64_t, 4>{60, 60, 0, 0}));
  // Not donatable, and a kind refused on a slot: notices, nothing placed.
  ClickOn(ListSlot(2, 0));
  EXPECT_EQ(Notice(), "此物品不能捐");
  Notices.clear();
  ClickOn(ListSlot(3, 0));
  EXPECT_EQ(Notice(), "此物品不能捐");
  // Slot 2 is the first free one, where either refused item would have landed.
  EXPECT_FALSE(PlaceSlot(2)->FFilled);
  // Dropped on the filled first slot: the wood goes back, the steel takes its place.
  Drag(ListSlot(4, 0), PlaceSlot(0));
  EXPECT_EQ(PlaceSlot(0)->FItem, 44008);
  EXPECT_EQ(Totals(), (std::array<int64_t, 4>{0, 60, 60, 0}));
  EXPECT_EQ(Statuses(4), (std::vector<uint8_t>{1, 2, 1, 1, 2}));
  // A refused item dropped on a filled slot leaves it empty.
  Drag(ListSlot(2, 0), PlaceSlot(1));
  EXPECT_FALSE(PlaceSlot(1)->FFilled);
  EXPECT_EQ(Totals(), (std::array<int64_t, 4>{0, 0, 60, 0}));
  // A click on a placing slot gives its item back.
  ClickOn(PlaceSlot(0));
  EXPECT_FALSE(PlaceSlot(0)->FFilled);
  EXPECT_EQ(Totals(), (std::array<int64_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(Statuses(4), (std::vector<uint8_t>{1, 1, 1, 1, 1}));
  // Cancel returns everything.
  ClickOn(ListSlot(0, 0));
  ClickOn(ListSlot(1, 0));
  ClickOn(Form().FCancelButton);
  EXPECT_EQ(Totals(), (std::array<int64_t, 4>{0, 0, 0, 0}));
  EXPECT_FALSE(PlaceSlot(0)->FFilled);
  EXPECT_TRUE(SessionSlot(&TOrgsState::wb_OzmItemForm) != nullptr) << "Cancel keeps the window";
}

TEST_F(ItemFormWindow, OkSendsThePlacedSlotsAtMostOnceASecond) {
  Bag(4, {44151, 44151, 44001});
  Stock(0, 0, 0, 0);
  ClickOn(ListSlot(0, 0));
  // Drops whatever was sent so far, so that the checks below see the effect of OK alone.
  Requests.Sent();
  // Within a second of the opening.
  ClickOn(Form().FOkButton);
  EXPECT_TRUE(SentHex().empty());
  // One millisecond short of the second counted from the opening; the next step reaches exactly
  // 1000, which is enough.
  Advance(999);
  ClickOn(Form().FOkButton);
  EXPECT_TRUE(SentHex().empty());
  // The button stays pressed a moment after a click: its event is called straight.
  Advance(1);
  Form().OnOK();
  // After 93 02 comes one group of five bytes for each filled slot. Item 44151 is 0xAC77, sent low
  // byte first as 77 AC and followed by 00 00 01.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"93 02 77 AC 00 00 01"});
  EXPECT_FALSE(PlaceSlot(0)->FFilled);
  EXPECT_EQ(Totals()[itemform::kWood], 60) << "the totals stay";
  EXPECT_EQ(Statuses(4), (std::vector<uint8_t>{4, 1, 1}));
  // Two more at once, but too soon; a second later both go in slot order.
  ClickOn(ListSlot(1, 0));
  ClickOn(ListSlot(2, 0));
  ClickOn(Form().FOkButton);
  EXPECT_TRUE(SentHex().empty());
  Advance(1000);
  ClickOn(Form().FOkButton);
  // Both items share one message: 77 AC for 44151 from slot 0, then E1 AB for 44001 from slot 1,
  // with 93 02 written once.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"93 02 77 AC 00 00 01 E1 AB 00 00 01"});
  // Nothing placed: nothing sent.
  Advance(1000);
  ClickOn(Form().FOkButton);
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(ItemFormWindow, ARightClickDonatesTheAmountAsFarAsPiecesAreListed) {
  Bag(4, {44151, 44165, 44151, 44153, 44154});
  Stock(0, 0, 0, 0);
  Requests.Sent();
  struct TCase {
    const char* Typed;
    const char* Notice;
    std::vector<std::string> Sent;
  } cases[] = {
      {"", "", {}}, {"0", "", {}}, {"256", "数量过多", {}}, {"3", "", {"93 0E 77 AC 00 00 01 02"}},
  };
  // The accepted amount comes last because it uses up both pieces. Of the 3 asked for only 2 are
  // listed, so the last byte is 02. No time passes after the opening, so this way of donating does
  // not wait for the second that OK needs.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    Notices.clear();
    RightClickOn(ListSlot(0, 0));
    EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要捐「i44151」的数量");
    Answer(c.Typed);
    EXPECT_EQ(Notice(), c.Notice);
    EXPECT_EQ(SentHex(), c.Sent);
  }
  EXPECT_EQ(Statuses(4), (std::vector<uint8_t>{4, 1, 4, 1, 1}));
  // Two pieces of 60 wood each; the total grows here although nothing was put on a slot.
  EXPECT_EQ(Totals()[itemform::kWood], 120);
  // Not donatable and kind 4: refused; kind 9 is asked for here.
  Notices.clear();
  RightClickOn(ListSlot(1, 0));
  EXPECT_EQ(Notice(), "此物品不能捐");
  RightClickOn(ListSlot(3, 0));
  EXPECT_TRUE(wb_TextInputForm->Visible);
  wb_TextInputForm->Cancel();
  H->HideLater(wb_TextInputForm);
  Frame();
  Notices.clear();
  RightClickOn(ListSlot(4, 0));
  EXPECT_EQ(Notice(), "此物品不能捐");
}

TEST_F(ItemFormWindow, TheDonationPaintsStockAndTotalsRightAligned) {
  Bag(4, {44151});
  Stock(1200, 300, 80, 40);
  ClickOn(ListSlot(0, 0));
  Paint.Clear();
  Frame();
  const int32_t left = Form().Left, top = Form().Top;
  // Gives the position relative to the window's corner, or -1, -1 when the text was not painted,
  // so a missing text fails a comparison instead of reading an empty list.
  const auto at = [&](const std::string& text) {
    auto found = TextsOf(text);
    return found.empty() ? TPoint{-1, -1} : TPoint{found[0].X - left, found[0].Y - top};
  };
  EXPECT_EQ(at("木材").X, 66);
  ASSERT_EQ(TextsOf("组织情报").size(), 1u);
  EXPECT_EQ(TextsOf("组织情报")[0].FontSize, 2) << "the large font";
  EXPECT_EQ(at("炭火").Y, 150);
  // Digits are 8 wide and end at the same column: 1200 starts at 174 and 40 at 190, and both end
  // at 206. The totals end at 290 in the same way.
  EXPECT_EQ(at("1200").X + 8 * 4, 206);
  EXPECT_EQ(at("40").X + 8 * 2, 206);
  EXPECT_EQ(at("60").X + 8 * 2, 290);
  EXPECT_EQ(at("60").Y, 90);
}

TEST_F(ItemFormWindow, TheDonationTabStopsAt310Entries) {
  Bag(4, std::vector<uint16_t>(515, 44151));
  Stock(0, 0, 0, 0);
  // Index 3 is tab 4. At five to a row 310 entries fill 62 rows, so the last row is 61; the
  // store's 515 fill 103 rows and end at 102.
  EXPECT_EQ(Form().FLists[3].size(), 310u);
  EXPECT_EQ(Form().FLastRow[3], 61);
  // The window has to be gone first, since an opener does nothing while one is open.
  Form().Close();
  Frame();
  // The store copies whole sections.
  Bag(1, std::vector<uint16_t>(515, 11001));
  itemkit::OpenHeadquartersItemForm(4);
  EXPECT_EQ(Form().FLists[0].size(), 515u);
  EXPECT_EQ(Form().FLastRow[0], 102);
}

// ---- Pairing ----

TEST_F(ItemFormWindow, PairingListsByFilterAndAcceptsOnlyMatchingPairs) {
  // One below the 25 that item 46002 needs and above the 10 of item 46001.
  Role.FBasicSkills[8].Level = 24;
  Bag(1, {11001, 31001});
  Bag(3, {46001, 46002, 43001, 31001});
  itemkit::OpenHeadquartersItemForm(2);
  TOzm_ItemForm& f = Form();
  EXPECT_EQ(f.FMode, 2);
  const auto items = [&](int tab) {
    std::vector<uint16_t> out;
    for (const auto& e : f.FLists[static_cast<size_t>(tab - 1)]) out.push_back(e.Item);
    return out;
  };
  EXPECT_EQ(items(1), std::vector<uint16_t>{11001});
  EXPECT_EQ(items(2), std::vector<uint16_t>{46001}) << "46002 needs level 25";
  // Item 31001 lies in both sections 1 and 3 but appears once, and not in tab 1 beside 11001.
  EXPECT_EQ(items(3), std::vector<uint16_t>{31001});
  EXPECT_EQ(items(4), std::vector<uint16_t>{43001});
  // A second opener while it is open does nothing.
  itemkit::OpenHeadquartersItemForm(3);
  EXPECT_EQ(&Form(), &f);

  // Tab 1 on the first slot; a tab-4 item is then refused, a tab-2 item taken.
  ClickOn(f.FListSlots[0]);
  EXPECT_EQ(PlaceSlot(0)->FItem, 11001);
  ClickOn(f.FTabs[3]);
  EXPECT_EQ(f.FCurrentTab, 4);
  // Tab 4 does not pair with the tab 1 item on the first slot, so the free second slot stays
  // empty.
  Drag(f.FListSlots[0], PlaceSlot(1));
  EXPECT_FALSE(PlaceSlot(1)->FFilled);
  // A tab-2 item dropped on the first slot counts as released elsewhere: it goes to
  // its own side.
  ClickOn(f.FTabs[1]);
  Drag(f.FListSlots[0], PlaceSlot(0));
  EXPECT_EQ(PlaceSlot(0)->FItem, 11001);
  EXPECT_EQ(PlaceSlot(1)->FItem, 46001);
  // OK within a second of the opening does nothing; then it sends and closes.
  Requests.Sent();
  ClickOn(f.FOkButton);
  EXPECT_TRUE(SentHex().empty());
  Advance(1000);
  ClickOn(f.FOkButton);
  // The first slot is sent before the second: 11001 is 0x2AF9, so F9 2A, and 46001 is 0xB3B1, so
  // B1 B3.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"98 02 F9 2A 00 00 01 B1 B3 00 00 01"});
  Frame();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OzmItemForm), nullptr);
}

TEST_F(ItemFormWindow, PairingWithOneSlotSendsNothingAndTheLevelGatesTheList) {
  Role.FBasicSkills[8].Level = 25;
  Bag(3, {46002});
  itemkit::OpenHeadquartersItemForm(2);
  ASSERT_EQ(Form().FLists[1].size(), 1u) << "level 25 lists 46002";
  ClickOn(Form().FTabs[1]);
  ClickOn(Form().FListSlots[0]);
  // A tab 2 item goes to the second slot even while the first is empty.
  EXPECT_EQ(PlaceSlot(1)->FItem, 46002);
  // Lets the second pass, so that the missing partner is the one reason left for OK to send
  // nothing.
  Advance(1000);
  Requests.Sent();
  ClickOn(Form().FOkButton);
  EXPECT_TRUE(SentHex().empty());
  EXPECT_NE(SessionSlot(&TOrgsState::wb_OzmItemForm), nullptr);
  ClickOn(Form().FCancelButton);
  EXPECT_FALSE(PlaceSlot(1)->FFilled);
  EXPECT_EQ(Form().FLists[1][0].Status, TOzm_ItemForm::kFree);
}

// ---- The medicine box ----

TEST_F(ItemFormWindow, TheBoxGroupsPlacedItemsByFirstAppearanceAfterAskingForItsContents) {
  Bag(3, {55004, 10004});
  Bag(4, {55010, 55004, 44151});
  itemkit::OpenHeadquartersItemForm(3);
  TOzm_ItemForm& f = Form();
  // Entries 10004 and 44151 are left out, which leaves 55004, 55010 and 55004 in that order.
  ASSERT_EQ(f.FLists[3].size(), 3u) << "sections 3 then 4, materials only";
  for (int i = 0; i < 3; ++i) ClickOn(ListSlot(i, 0));
  // Slots in order hold 55004, 55010, 55004.
  Requests.Sent();
  Advance(1000);
  ClickOn(f.FOkButton);
  // The request 98 97 goes ahead because the contents have not come yet. Then each item follows
  // with a two-byte count: DC D6 is 55004 with 2, E2 D6 is 55010 with 1.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"98 97", "98 98 DC D6 02 00 E2 D6 01 00"}));
  EXPECT_FALSE(PlaceSlot(0)->FFilled);
  // Once the contents came, the opener request is not sent again.
  Role.FChestFlag = 1;
  Bag(4, {55004, 55004, 55004});
  // The bag was changed under an open window, so the lists are rebuilt before the click.
  f.BuildLists();
  ClickOn(ListSlot(0, 0));
  Advance(1000);
  ClickOn(f.FOkButton);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"98 98 DC D6 01 00"});
}

TEST_F(ItemFormWindow, TheBoxTakesAnAmountByRightClickInOneByte) {
  Bag(4, {55004, 55004, 55010});
  itemkit::OpenHeadquartersItemForm(3);
  Requests.Sent();
  struct TCase {
    const char* Typed;
    const char* Notice;
    std::vector<std::string> Sent;
  } cases[] = {
      {"256", "数量过多", {}}, {"0", "", {}}, {"", "", {}}, {"5", "", {"98 97", "98 98 DC D6 02"}},
  };
  // The refused amounts come first and leave both pieces listed, so the prompt offers 1..2 each
  // time. The 5 is then cut to 2 and sent in one byte, where OK sends two.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    Notices.clear();
    RightClickOn(ListSlot(0, 0));
    EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要存放「i55004」的数量(1..2)");
    Answer(c.Typed);
    EXPECT_EQ(Notice(), c.Notice);
    EXPECT_EQ(SentHex(), c.Sent);
    EXPECT_EQ(H->ModalOwner, SessionSlot(&TOrgsState::wb_OzmItemForm)) << "the window is modal after the answer";
  }
}

// ---- The sect store ----

TEST_F(ItemFormWindow, TheStoreCutsTheAmountToTheListedPiecesAndRefusesWhatMayNotBeStored) {
  // Stands in for the part of the game that answers whether an item may be stored: for flag 1 it
  // rules out 28019 alone.
  const TEventAnswer<TItemUnstorableAsked> store(
      Modules, [](TItemUnstorableAsked& e) { e.Unstorable = e.Flag == 1 && e.Item == 28019; });
  Bag(1, {11001, 11001, 28019, 11178});
  Role.Bag(1).Entries[3].Wear = 5;  // the armour's state is not at rest
  itemkit::OpenHeadquartersItemForm(4);
  TOzm_ItemForm& f = Form();
  // The store has neither OK nor placing slots; a left click gives a hint and the right click does
  // the storing.
  EXPECT_EQ(f.FOkButton, nullptr);
  EXPECT_TRUE(f.FPlaceSlots.empty());
  ClickOn(ListSlot(0, 0));
  EXPECT_EQ(Notice(), "按右键可输入数量");
  Notices.clear();
  RightClickOn(ListSlot(2, 0));
  EXPECT_EQ(Notice(), "此物品不可储存");
  RightClickOn(ListSlot(3, 0));
  EXPECT_EQ(Notice(), "该物品已启用，无法执行此动作");
  EXPECT_FALSE(wb_TextInputForm->Visible);
  Requests.Sent();
  RightClickOn(ListSlot(0, 0));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要存放「blade」的数量(1..2)");
  Answer("0");
  EXPECT_TRUE(SentHex().empty());
  RightClickOn(ListSlot(0, 0));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要存放「blade」的数量(1..2)");
  Answer("9");
  // The 9 is cut to the 2 pieces listed and sent as the two bytes 02 00. Both entries of 11001
  // then turn to 4.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A1 11 F9 2A 00 00 01 02 00"});
  EXPECT_EQ(Statuses(1), (std::vector<uint8_t>{4, 4, 1, 1}));
  EXPECT_EQ(H->ModalOwner, SessionSlot(&TOrgsState::wb_OzmItemForm));
}

}  // namespace item_form_test
