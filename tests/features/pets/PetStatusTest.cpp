// The pet status window, its fodder slots and its growth-point window, driven by
// pointer events through the window stack in a game session of the pets module: the
// rules of colours, pace and feeding as tables, the slots' entries by kind and scroll
// position, the care actions' refusals and requests, and the growth points' invariant
// under random presses.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "features/pets/PetBankForm.h"
#include "features/pets/PetForm.h"
#include "features/pets/PetItemImage.h"
#include "features/pets/PetPointForm.h"
#include "features/pets/PetRules.h"
#include "features/pets/PetSkillForm.h"
#include "hud/CommandFixture.h"
#include "support/EventAnswer.h"
#include "world/session/GameEvents.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "ui/MessageForm.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "world/PetItemStore.h"
#include "world/cs_Pet.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/pets/PetsState.h"
#include "world/WorldState.h"

// Rule functions are called directly with tables of inputs. Single slots are then placed in a bare
// host window, where a fake owner supplies their entries. The remaining tests open the real
// windows inside a TGameSession, press at screen positions and read back the request bytes,
// notices and drawn texts. They share the role, its bag and the window slots of TPetsState, so a
// test's later steps start from what its earlier ones left behind. The windows read that role
// data, which is why a test changes the role first and then presses or runs a frame.
void RegisterPets(TGameModule& m);

namespace {

using namespace pet_rules;

// Screen position of the status window's top left corner. Slot presses and text columns are
// measured from it.
constexpr int32_t kLeft = 135, kTop = 58;

// ---- Rules ----

TEST(PetRules, ValueColoursChangeAtTheirBounds) {
  // The values sit on both sides of each bound, such as 40 and 41. Tameness and satiety turn red
  // when low, fatigue when high.
  struct Case {
    const char* what;
    uint16_t (*colour)(int);
    int value;
    uint16_t expected;
  };
  const Case cases[] = {
      {"tameness", TamenessColour, 0, kRed},      {"tameness", TamenessColour, 40, kRed},
      {"tameness", TamenessColour, 41, kYellow},  {"tameness", TamenessColour, 50, kYellow},
      {"tameness", TamenessColour, 51, kWhite},   {"satiety", SatietyColour, 30, kRed},
      {"satiety", SatietyColour, 31, kYellow},    {"satiety", SatietyColour, 50, kYellow},
      {"satiety", SatietyColour, 51, kWhite},     {"fatigue", FatigueColour, 120, kWhite},
      // 60.5 rounds to the even 60, 61.5 to 62, 90.5 to 90.
      {"fatigue", FatigueColour, 121, kWhite},    {"fatigue", FatigueColour, 122, kYellow},
      {"fatigue", FatigueColour, 123, kYellow},   {"fatigue", FatigueColour, 181, kYellow},
      {"fatigue", FatigueColour, 182, kRed},      {"fatigue", FatigueColour, 200, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.value));
    EXPECT_EQ(c.colour(c.value), c.expected);
  }
  // The colours alone cannot prove the rounding: 123 is yellow whether its half counts as 61 or
  // 62. So the share is checked by itself as well.
  EXPECT_EQ(FatigueShare(121), 60);
  EXPECT_EQ(FatigueShare(123), 62);
  EXPECT_EQ(FatigueShare(181), 90);
}

TEST(PetRules, TheFigurePacesBySicknessThenEmotion) {
  struct Case {
    uint8_t sick, emotion;
    uint16_t ms;
  };
  // Only a sick value of 1 overrides the emotion: {1, 3} gives 400, while {2, 3} still gives the
  // 50 of emotion 3. Emotions 0 and 9 have no pace of their own and fall back to 150.
  const Case cases[] = {{1, 2, 400}, {1, 3, 400}, {0, 2, 100}, {0, 3, 50}, {0, 4, 300}, {0, 0, 150}, {0, 9, 150},
                        {2, 3, 50}};
  for (const Case& c : cases) EXPECT_EQ(FrameInterval(c.sick, c.emotion), c.ms) << int(c.sick) << " " << int(c.emotion);
  EXPECT_EQ(FigureAnchor(20508), (TPoint{146, 105}));
  EXPECT_EQ(FigureAnchor(20500), (TPoint{145, 132}));
  EXPECT_EQ(FigureAnchor(20518), (TPoint{147, 150}));
  EXPECT_EQ(FigureAnchor(20519), (TPoint{145, 145}));
  // The trade, shop and list windows each stand a figure at a place of their own, not
  // at one shift of the status window's places; a figure without a place of its own
  // stands at the window's base point.
  struct TCase {
    TFigureWindow Window;
    int32_t Figure;
    TPoint At;
  };
  // Figure 20508 stands 40 right and 18 down from its status window place in the trade window, but
  // figure 20519 only 37 and 4. One shift for the whole window would therefore misplace one of
  // them.
  for (const TCase c : {TCase{TFigureWindow::Trade, 20508, {186, 123}}, TCase{TFigureWindow::Shop, 20508, {399, 144}},
                        TCase{TFigureWindow::List, 20511, {372, 245}}, TCase{TFigureWindow::List, 20515, {372, 240}},
                        TCase{TFigureWindow::Shop, 20500, {395, 170}}, TCase{TFigureWindow::Trade, 20519, {182, 149}},
                        TCase{TFigureWindow::List, 20518, {375, 232}}})
    EXPECT_EQ(FigureAnchor(c.Window, c.Figure), c.At) << c.Figure;
  EXPECT_EQ(EmotionText(1), "");
}

// ---- The slot's entry by kind and scroll position ----

TEST(PetItemSlot, EachKindReadsItsEntryAtItsScrollPosition) {
  using L = TPetSlotList;
  struct Case {
    uint8_t kind;
    int32_t column, row;
    // Holds the top row, the mode and the bag section, in that order. For kind 3, {1, 0, 2} means
    // scrolled down by one row in section 2.
    TPetSlotView view;
    // An empty reference means that the position has no entry. It is the expected answer for
    // positions past a list's end, for modes without that list and for an unknown kind.
    TPetSlotRef expected;
  };
  // Kinds 0 to 3 are grids numbered row by row, 5, 4, 2 and 5 wide, so the index is (top + row) x
  // width + column. In the later kinds the column picks the list instead and the row walks down
  // it. Kind 4 ignores scrolling: row 5 stays 5 under a top row of 9. For kind 5, 23 + 1 = 24 is
  // the last entry and 25 is refused; for kind 6 in mode 0 the last is 79, and in mode 4 it is 33.
  const Case cases[] = {
      {0, 2, 1, {3, 0, 1}, {L::Goods, 0, (3 + 1) * 5 + 2}},
      {1, 3, 2, {1, 0, 1}, {L::Fodder, 0, (1 + 2) * 4 + 3}},
      {1, 0, 0, {0, 0, 1}, {L::Fodder, 0, 0}},
      {2, 1, 5, {2, 0, 1}, {L::Offers, 0, (2 + 5) * 2 + 1}},
      {3, 4, 3, {1, 0, 2}, {L::Bag, 2, (1 + 3) * 5 + 4}},
      {4, 3, 5, {9, 0, 1}, {L::Chosen, 3, 5}},
      {5, 2, 1, {23, 0, 1}, {L::Bank, 2, 24}},
      {5, 2, 2, {23, 0, 1}, {}},  // past the 25 entries of a bag
      {6, 1, 2, {77, 0, 1}, {L::ErrandA, 1, 79}},
      {6, 1, 3, {77, 0, 1}, {}},
      {6, 0, 0, {33, 4, 1}, {L::ErrandB, 0, 33}},
      {6, 0, 1, {33, 4, 1}, {}},
      {6, 0, 0, {0, 5, 1}, {}},  // no list A or B in mode 5
      {7, 2, 3, {30, 1, 1}, {L::ErrandC, 2, 33}},
      {7, 2, 0, {0, 5, 1}, {}},
      {8, 0, 0, {0, 0, 1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " at " + std::to_string(c.column) + "," + std::to_string(c.row));
    EXPECT_EQ(PetSlotRef(c.kind, c.column, c.row, c.view), c.expected);
  }
}

// An owner with one list of entries for every kind, which counts its clicks.
struct TFakeOwner final : IPetSlotOwner {
  std::vector<TPetSlotEntry> Entries;
  TPetSlotView View;
  bool Offerable = true, Locked = false;
  std::vector<std::pair<uint8_t, int32_t>> Selected, RightClicked;
  TPetSlotView SlotView(uint8_t) const override { return View; }
  TPetSlotEntry SlotEntry(const TPetSlotRef& Ref) const override {
    // Only the index is looked at, so the same entries serve every list. An index past the end
    // gives an entry with item 0, which a slot treats as empty.
    return Ref.Index < static_cast<int32_t>(Entries.size()) ? Entries[static_cast<size_t>(Ref.Index)] : TPetSlotEntry{};
  }
  bool SlotOfferable(int32_t, int32_t) const override { return Offerable; }
  void SlotSelected(uint8_t Kind, int32_t Index) override { Selected.push_back({Kind, Index}); }
  bool SlotRightClicked(uint8_t Kind, int32_t Index) override {
    RightClicked.push_back({Kind, Index});
    // The answer tells the slot whether to release the modal state: true releases it, false keeps
    // it.
    return !Locked;
  }
};

struct PetItemSlotUi : TDialogDriverTest {
  TFakeOwner Owner;
  Twb_Form* Host = nullptr;
  std::unique_ptr<Twb_ItemInfoForm> Info;
  TModuleSession World;  // the item description pop-up is a slot of the items' state

  void SetUp() override {
    // The items' state is added before the session is entered, because SessionState below looks it
    // up in the entered session.
    World.Modules.State<TItemsState>();
    World.Enter();
    TDialogDriverTest::SetUp();
    Info = std::make_unique<Twb_ItemInfoForm>();
    SessionState<TItemsState>()->wb_ItemInfoForm = Info.get();
    Host = Window(100, 100, 300, 300);
  }
  void TearDown() override {
    // The state holds a plain pointer to a form that Info owns. The pointer is cleared first and
    // the form freed last, so the base teardown still runs with a living form and nobody finds a
    // freed one through the state.
    SessionState<TItemsState>()->wb_ItemInfoForm = nullptr;
    TDialogDriverTest::TearDown();
    Info.reset();
  }
  // The grid starts at 10, 20 in the host and its slots lie 40 apart. Slot (0, 1) is thus pressed
  // at y = 100 + 20 + 40 + 18, where 18 leads to a point inside the slot.
  Tcs_PetItemImage* Slot(uint8_t kind, int32_t column = 0, int32_t row = 0) {
    return new Tcs_PetItemImage(Host, &Owner, kind, column, row, 10, 20);
  }
};

TEST_F(PetItemSlotUi, TheDescriptionOpensAfterFourHundredMillisecondsOncePerHover) {
  Owner.Entries = {{54001, 3, 1, -1}};
  Tcs_PetItemImage* s = Slot(1);
  const int32_t x = 100 + 10 + 18, y = 100 + 20 + 18;
  // The stage's frame tells the widget under the mouse that it entered or left.
  MoveTo(x, y);
  s->MouseEnter(0, 0);
  Advance(400);
  EXPECT_EQ(H->Popup, nullptr) << "400 ms is not enough";
  Advance(1);
  EXPECT_EQ(H->Popup, Info.get());
  EXPECT_EQ(Info->ItemNo, 54001);
  // The pending mark is gone once the pop-up has opened. That is why closing it and waiting
  // another 1000 ms on the same slot does not open it again.
  EXPECT_EQ(s->HoverPending, 0);
  H->SetPopup(nullptr);
  Advance(1000);
  EXPECT_EQ(H->Popup, nullptr) << "once per hover";
  // Leaving and coming back starts another hover.
  s->MouseLeave(0, 0);
  s->MouseEnter(0, 0);
  Advance(401);
  EXPECT_EQ(H->Popup, Info.get());
}

TEST_F(PetItemSlotUi, EmptyOfferLockedAndPetEntriesDoNothing) {
  // Entry 0 is a pet kind and entry 1 an ordinary item. The offer slot reads entry 0, the bag slot
  // at column 1 reads entry 1, and the slot in row 1 reads entry 5, which is past the end.
  Owner.Entries = {{52003, 0, 0, 0}, {10002, 0, 0, 0}};
  Tcs_PetItemImage* offer = Slot(2);
  Tcs_PetItemImage* bag = Slot(3, 1, 0);
  Tcs_PetItemImage* empty = Slot(3, 0, 1);
  EXPECT_EQ(offer->CurrentEntry().Item, 0) << "a pet kind is never drawn among the offers";
  EXPECT_EQ(bag->CurrentEntry().Item, 10002);
  Owner.Offerable = false;
  EXPECT_EQ(bag->CurrentEntry().Item, 0) << "an entry that may not be offered stays empty";
  // CurrentEntry asks the owner at once, but the Empty mark is checked after a frame has run.
  Frame();
  EXPECT_EQ(bag->Empty, 1);
  EXPECT_EQ(empty->Empty, 1);
  // An empty slot cannot be dragged.
  Press(100 + 10 + 18, 100 + 20 + 40 + 18);
  EXPECT_EQ(empty->Dragging, 0);
  Release(100 + 10 + 18, 100 + 20 + 40 + 18);

  // A locked offer keeps the modal state; a free one releases it.
  H->SetModal(1, Host);
  Owner.Locked = true;
  offer->RightMouseDown(0, 0, 0);
  EXPECT_EQ(H->ModalOwner, Host);
  Owner.Locked = false;
  offer->RightMouseDown(0, 0, 0);
  EXPECT_EQ(H->ModalOwner, nullptr);
  // The refused click reached the owner too: the slot leaves the decision to the owner and acts on
  // the answer.
  ASSERT_EQ(Owner.RightClicked.size(), 2u);
  EXPECT_EQ(Owner.RightClicked[1], (std::pair<uint8_t, int32_t>{2, 0}));
  // The shop's left click selects (top + row) x 5 + column.
  Owner.View.TopRow = 2;
  Slot(0, 3, 1)->MouseDown(0, 0, 0);
  EXPECT_EQ(Owner.Selected, (std::vector<std::pair<uint8_t, int32_t>>{{0, 18}}));
}

// ---- The status window in a session ----

struct PetStatus : TCommandTest {
  // The order of these three members matters. Modules keeps hold of Handlers and Session of
  // Modules, and members are destroyed in reverse order, so each goes before the one it uses.
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;

  void SetUp() override {
    TCommandTest::SetUp();
    // The buttons opaque over their first frame only, so that neighbours do not
    // overlap.
    struct TKey {
      const char* key;
      int width, height;
    };
    const TKey keys[] = {{"pad001", 0, 0}, {"ash002", 0, 0}, {"pad002", 16, 20}, {"pad003", 16, 20},
                         {"pad004", 21, 18}, {"pad005", 21, 18}, {"pad006", 48, 20}, {"pad007", 48, 20},
                         {"pad008", 48, 20}, {"pad010", 48, 20}, {"pad011", 48, 20}, {"pad022", 48, 20},
                         {"pet002", 48, 20}, {"pet003", 48, 20}, {"scr003", 10, 10}, {"new005", 15, 15},
                         {"new006", 15, 15}};
    // Each key and its twin ending in s take the next number and one opaque rectangle: pad001 is
    // 300, pad001s is 301, ash002 is 302. The first two keys get an empty rectangle.
    int no = 300;
    for (const TKey& k : keys)
      for (const std::string& key : {std::string(k.key), std::string(k.key) + "s"}) {
        Paint.Numbers[key] = no;
        Paint.Opaque[no++] = {TRect{0, 0, k.width, k.height}};
      }
    // The module registers itself before the session is built from the modules. The global pointer
    // is set next, since the session slots and values used below are looked up through it.
    RegisterPets(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    // The number of the pet that is out counts from 1, so 1 stands for FPets[0] and 0 for no pet.
    Role.FPetOut = 1;
    TRolePetRecord& p = Role.FPets[0];
    p = {};
    // The name is kept as GBK bytes. Prompts and captions are compared with these raw bytes, while
    // notices are compared with readable text, so the tests expect the name in two forms.
    p.Name = "Q\xB1\xA6";  // Q宝
    p.Species = 52003;
    p.InUse = 1;
    p.Mood = 60;
    p.Learning = 10, p.Strength = 11, p.Stamina = 12, p.Speed = 13;
    p.GrowthPoints = 4;
    Own->SetPet(52003, p.Name);
    SessionValue(&TWorldState::wb_PetItems).Clear();
  }
  void TearDown() override {
    // The global pointer is dropped before the session it points to is destroyed.
    wb_GameSession = nullptr;
    Session.reset();
    SessionValue(&TWorldState::wb_PetItems).Clear();
    Own->FPet.reset();
    TCommandTest::TearDown();
  }
  // Replaces the whole of bag section 3, keeping the order, so items[n] becomes entry n. A test
  // whose window is already open calls RefillFodder afterwards to rebuild the list from the bag.
  void Fodder(const std::vector<uint16_t>& items) {
    TRoleBagSection& bag = Role.Bag(3);
    bag = {};
    for (uint16_t item : items) bag.Entries[static_cast<size_t>(bag.Used++)] = {item, 7, 1, 1, 0, 0};
    bag.Count = bag.Used;
  }
  Tcs_PetForm& OpenWindow() {
    OpenPetStatusWindow();
    // EXPECT is used because an ASSERT returns without a value and does not compile in a function
    // that returns a reference.
    EXPECT_NE(SessionSlot(&TPetsState::wb_PetForm), nullptr);
    Frame();
    // The texts of one frame.
    Paint.Clear();
    Frame();
    return *SessionSlot(&TPetsState::wb_PetForm);
  }
  // The centre of a child's rectangle on the screen.
  TPoint At(const Twb_GrBasic* w) const {
    const TPoint o = w->ScreenOrigin();
    return {o.X + w->Width / 2, o.Y + w->Height / 2};
  }
  // A button ignores a second press while its pressed frame shows (250 ms).
  void ClickOn(const Twb_GrBasic* w) {
    const TPoint p = At(w);
    Click(p.X, p.Y);
    Advance(300);
  }
  // The row is the visible one, not the row in the bag: with the top row at 72, row 0 shows
  // entries 288 to 291.
  void RightClickSlot(int32_t column, int32_t row) {
    const int32_t x = kLeft + 58 + 40 * column + 18, y = kTop + 225 + 40 * row + 18;
    Press(x, y, TMouseButton::mbRight);
    Release(x, y, TMouseButton::mbRight);
    Frame();
  }
};

TEST_F(PetStatus, FodderRowsFollowTheBagAndScrollWithinThem) {
  Fodder({});
  Tcs_PetForm& f = OpenWindow();
  // The total is the number of filled rows, rounded up, plus 2. No fodder gives 2, and five pieces
  // give 2 + 2 = 4.
  EXPECT_EQ(f.FTotalRows, 2);
  ClickOn(f.FFodderDown);
  EXPECT_EQ(f.FTopRow, 0) << "0 is not below 2 - 3";
  EXPECT_EQ(f.FFodderThumb->Top, 250) << "all rows fit: the thumb stays at the top";

  // 10002 is not fodder and drops out, so the entries move up and 54005 becomes entry 4.
  Fodder({54001, 10002, 54002, 54003, 54004, 54005});
  f.RefillFodder();
  EXPECT_EQ(f.FFodder.size(), 5u) << "only fodder";
  EXPECT_EQ(f.FTotalRows, 4);
  ClickOn(f.FFodderDown);
  // The top row cannot pass 4 - 3 = 1, so this second press changes nothing. The thumb then stands
  // at 308, the lower end of its way from 250.
  ClickOn(f.FFodderDown);
  EXPECT_EQ(f.FTopRow, 1);
  EXPECT_EQ(f.FFodderThumb->Top, 308);
  EXPECT_EQ(f.FSlots[0]->CurrentEntry().Item, 54005) << "the first slot shows entry (1 + 0) x 4 + 0";
  ClickOn(f.FFodderUp);
  ClickOn(f.FFodderUp);
  EXPECT_EQ(f.FTopRow, 0);
  EXPECT_EQ(f.FFodderThumb->Top, 250);
  // Dragging the thumb to the bottom shows the last rows.
  f.FFodderThumb->MoveTo(308);
  EXPECT_EQ(f.FTopRow, 1);

  // At most 350 entries.
  Fodder(std::vector<uint16_t>(400, 54001));
  f.RefillFodder();
  EXPECT_EQ(f.FFodder.size(), 350u);
  EXPECT_EQ(f.FTotalRows, 88 + 2);
}

TEST_F(PetStatus, FodderFeedsByTheTableOfKinds) {
  struct Case {
    uint16_t item;
    int32_t kind;
    std::vector<std::string> sent;
    const char* notice;
  };
  // The item ends the request with its low byte first: 54001 is D2F1 in hexadecimal and goes out
  // as F1 D2. Most fodder goes out under 0D, 54009 has 0F, and 54010 sends 0E without an item. The
  // same fodder can suit one kind and not another: 54002 is refused for 52003 but accepted for
  // 52009. A refusal sends nothing and gives a notice.
  const Case cases[] = {
      {54001, 52003, {"97 0D F1 D2"}, ""},
      {54011, 52019, {"97 0D FB D2"}, ""},
      {54002, 52003, {}, "你喂错饲料啦...."},
      {54002, 52009, {"97 0D F2 D2"}, ""},
      {54003, 52003, {"97 0D F3 D2"}, ""},
      {54006, 52012, {"97 0D F6 D2"}, ""},
      {54008, 52002, {}, "你喂错饲料啦...."},
      {54009, 52001, {"97 0F F9 D2"}, ""},
      {54010, 52001, {"97 0E"}, ""},
      {54015, 52018, {"97 0D FF D2"}, ""},
      {54017, 52015, {}, "你喂错饲料啦...."},
  };
  OpenWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " for " + std::to_string(c.kind));
    // One window serves all the cases, so an old notice must go first, or a case that expects none
    // would see the last refusal.
    Log.FMessages.clear();
    Role.FPets[0].Species = c.kind;
    Fodder({c.item});
    SessionSlot(&TPetsState::wb_PetForm)->RefillFodder();
    RightClickSlot(0, 0);
    EXPECT_EQ(SentHex(), c.sent);
    EXPECT_EQ(LastNotice(), c.notice);
  }
  // An empty slot feeds nothing.
  RightClickSlot(1, 0);
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(PetStatus, AFodderEntryPastTwoHundredFiftyFiveFeedsItself) {
  // Pet 52003 refuses 54002, so a wrong entry would give itself away. If the index were cut to one
  // byte, 290 would become 34, nothing would be sent and a notice would appear. Only entry 290
  // holds 54009.
  std::vector<uint16_t> items(300, 54002);
  items[290] = 54009;
  Fodder(items);
  Tcs_PetForm& f = OpenWindow();
  // Reading the sent bytes also empties them, so the next check sees only what follows.
  SentHex();
  // Row 72 of the grid holds entries 288..291.
  while (f.FTopRow < 72) ClickOn(f.FFodderDown);
  RightClickSlot(2, 0);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 0F F9 D2"});
  EXPECT_EQ(LastNotice(), "");
}

TEST_F(PetStatus, OpeningCopiesThePetAndWarnsOfABadMood) {
  Role.FPets[0].Tameness = 41;
  // The text shows the full value, but the colour follows its half: 91 is past the yellow range.
  Role.FPets[0].Fatigue = 182;
  Tcs_PetForm& f = OpenWindow();
  EXPECT_EQ(LastNotice(), "");
  EXPECT_EQ(H->ModalOwner, &f);
  EXPECT_EQ(f.FPet.Name, "Q\xB1\xA6");
  EXPECT_EQ(f.FFigure, 20500);
  ASSERT_EQ(TextsOf("41").size(), 1u);
  EXPECT_EQ(TextsOf("41")[0].Color, kYellow);
  EXPECT_EQ(TextsOf("182")[0].Color, kRed);
  ASSERT_EQ(TextsOf("4").size(), 1u);
  EXPECT_EQ(TextsOf("4")[0].X, kLeft + 360) << "the growth points stand further right";
  f.Close();
  Frame();
  // The first opening with a mood of 60 gave no notice. The warning belongs to opening, so the
  // window is closed and opened again.
  Role.FPets[0].Mood = 49;
  OpenWindow();
  EXPECT_EQ(LastNotice(), "Q宝心情不好，无法用心帮你做事");
  // A sick pet paces at 400 ms and shows its state in red; an emotion without a word
  // keeps its label alone.
  Role.FPets[0].Sick = 1;
  Role.FPets[0].Emotion = 7;
  Paint.Clear();
  Frame();
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetForm)->FInterval, 400);
  EXPECT_EQ(TextsOf("生病")[0].Color, kRed);
  EXPECT_EQ(TextsOf("情绪").size(), 1u);
  EXPECT_EQ(TextsOf("正常").size(), 0u);
}

TEST_F(PetStatus, ASickPetIgnoresScoldingAndPunishment) {
  Tcs_PetForm& f = OpenWindow();
  SentHex();
  ClickOn(f.FScold);
  ClickOn(f.FPunish);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"97 11", "97 10"}));
  // The same two buttons have just sent their requests, so only the sickness, read at the moment
  // of the press, can stop them now.
  Role.FPets[0].Sick = 1;
  ClickOn(f.FScold);
  EXPECT_EQ(LastNotice(), "生病的Q宝,对你的责骂毫无反应");
  ClickOn(f.FPunish);
  EXPECT_EQ(LastNotice(), "生病的Q宝,对你的处罚毫无反应");
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(PetStatus, DiscardAsksOnlyForAPetThatCarriesNothing) {
  Tcs_PetForm& f = OpenWindow();
  SentHex();
  Role.FPets[0].Money = 5;
  ClickOn(f.FDiscard);
  EXPECT_EQ(LastNotice(), "目前Q宝还有金钱或物品,无法抛弃");
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  // The money is taken away first, so that the item alone must cause the next refusal.
  Role.FPets[0].Money = 0;
  SessionValue(&TWorldState::wb_PetItems).FGridA[30].Item = 10002;
  ClickOn(f.FDiscard);
  EXPECT_FALSE(wb_OKCancelForm->Visible) << "items refuse it as well";
  SessionValue(&TWorldState::wb_PetItems).Clear();

  ClickOn(f.FDiscard);
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "\n确定要抛弃Q\xB1\xA6");
  wb_OKCancelForm->OK();
  Frame();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 0C 01"});
  EXPECT_FALSE(f.Visible);

  // With no pet out by the time of the answer nothing names a pet.
  SessionSlot(&TPetsState::wb_PetForm)->Open();
  Frame();
  ClickOn(f.FDiscard);
  // The pet goes away while the question is still open. The answer must look up the pet again
  // instead of relying on the one it asked about.
  Role.FPetOut = 0;
  wb_OKCancelForm->OK();
  Frame();
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(PetStatus, ANewNameIsCheckedBeforeItIsSent) {
  // Answers the module's question about forbidden words for as long as this object lives. Only the
  // exact text "dirty" counts as one.
  const TEventAnswer<TDirtyWordAsked> dirty(Modules, [](TDirtyWordAsked& e) { e.Dirty = e.Text == "dirty"; });
  struct Case {
    std::string typed;
    std::vector<std::string> sent;
    const char* promptAfter;  // the prompt asked again, or empty
    bool box;
  };
  // The limit is ten bytes. Five characters of two bytes each just fit and follow 97 08 directly,
  // while eleven letters are one too many. A name that is too long or empty brings the prompt back
  // with the reason; a forbidden word brings a message box instead.
  const Case cases[] = {
      {"\xB0\xA2\xB8\xA3\xB0\xA2\xB8\xA3\xB0\xA2", {"97 08 B0 A2 B8 A3 B0 A2 B8 A3 B0 A2"}, "", false},
      {"ABCDEFGHIJK", {}, "名称最长五个中文字(十个英文字)!请输入新的名字", false},
      {"", {}, "名字不可为空白!请输入新的名字", false},
      {"dirty", {}, "", true},
  };
  Tcs_PetForm& f = OpenWindow();
  SentHex();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A box left over from the case before would pass for this case's answer.
    wb_MessageForm->SetVisible(false);
    ClickOn(f.FRename);
    ASSERT_TRUE(wb_TextInputForm->Visible);
    EXPECT_EQ(wb_TextInputForm->Prompt, "请输入新的名字");
    wb_TextInputForm->Editor->SetText(c.typed);
    wb_TextInputForm->OK();
    Frame();
    EXPECT_EQ(SentHex(), c.sent);
    // Asked again, the prompt says why.
    EXPECT_EQ(wb_TextInputForm->Prompt, *c.promptAfter ? c.promptAfter : "请输入新的名字");
    if (*c.promptAfter) {
      // The repeated prompt is still open and has to be closed before the next case presses the
      // rename button.
      wb_TextInputForm->Cancel();
      Frame();
    }
    EXPECT_EQ(wb_MessageForm->Visible, c.box) << wb_MessageForm->Caption;
    if (c.box) {
      EXPECT_EQ(wb_MessageForm->Caption, "请输入正确名称");
    }
  }
  EXPECT_TRUE(f.Visible) << "the window stays open";
}

TEST_F(PetStatus, SkillsStorageAndTheAwayRequestReleaseTheWindowWithItsGrowthPointWindow) {
  Tcs_PetForm& f = OpenWindow();
  ClickOn(f.FSkills);
  EXPECT_TRUE(wb_MessageForm->Visible);
  EXPECT_EQ(wb_MessageForm->Caption, "Q\xB1\xA6未学会任何技能");
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetForm), &f);
  wb_MessageForm->OK();
  Frame();

  // Skills and storage open their windows in the status window's place.
  struct Case {
    const char* what;
    void (*prepare)(Twb_Role&);
    Twb_Button* Tcs_PetForm::*button;
    std::vector<std::string> sent;
    Twb_Form* (*opened)();
  };
  // Experience in a single skill is enough to open the skill window; with none, the message above
  // appears instead. The away case opens no window, so it has no function to find one.
  const Case cases[] = {
      {"skills", [](Twb_Role& r) { r.FPets[0].SkillExp[5] = 1; }, &Tcs_PetForm::FSkills, {},
       []() -> Twb_Form* { return SessionSlot(&TPetsState::wb_PetSkillForm); }},
      {"storage", [](Twb_Role&) {}, &Tcs_PetForm::FStorage, {}, []() -> Twb_Form* { return SessionSlot(&TPetsState::wb_PetBankForm); }},
      {"away", [](Twb_Role&) {}, &Tcs_PetForm::FAway, {"97 23"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each pass ends with the status window released, so a new one is opened and its own reference
    // taken. After the first pass f no longer refers to a living form.
    Tcs_PetForm& w = OpenWindow();
    c.prepare(Role);
    // The growth-point window goes with it.
    ClickOn(w.FGrowthPoints);
    ASSERT_NE(SessionSlot(&TPetsState::wb_PetPointForm), nullptr);
    // Cancel only hides the growth-point window. Its form stays in the slot, so the check below
    // can tell whether the button released it.
    SessionSlot(&TPetsState::wb_PetPointForm)->CancelClick();
    Frame();
    SentHex();
    Unbuilt.clear();
    Clock.Advance(5000);
    ClickOn(w.*c.button);
    EXPECT_EQ(SessionSlot(&TPetsState::wb_PetForm), nullptr);
    EXPECT_EQ(SessionSlot(&TPetsState::wb_PetPointForm), nullptr);
    Twb_Form* opened = c.opened ? c.opened() : nullptr;
    if (c.opened) {
      EXPECT_NE(opened, nullptr);
    }
    EXPECT_EQ(Session->WindowCount(), opened ? 1u : 0u);
    EXPECT_EQ(SentHex(), c.sent);
    EXPECT_TRUE(Unbuilt.empty());
    // The modal state passes to the window that took over, or is free when none did, as after the
    // away request.
    EXPECT_EQ(H->ModalOwner, opened);
    if (SessionSlot(&TPetsState::wb_PetSkillForm)) SessionSlot(&TPetsState::wb_PetSkillForm)->Close();
    if (SessionSlot(&TPetsState::wb_PetBankForm)) SessionSlot(&TPetsState::wb_PetBankForm)->Close();
    Frame();
  }
  // ClickOn lets 300 ms pass after the press, so the start was stamped at the press itself. This
  // works because the away case runs last.
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetErrandStart) + 300, wb_NowTime) << "the away request stamps its start";
  EXPECT_EQ(Own->FPet->FOuting, 1);
  SessionValue(&TWorldState::wb_PetErrandStart) = 0;
}

// ---- The growth-point window ----

TEST_F(PetStatus, GrowthPointsSendWhatWasAddedAndKeepTheRest) {
  Tcs_PetForm& f = OpenWindow();
  ClickOn(f.FGrowthPoints);
  Tcs_PetPointForm& g = *SessionSlot(&TPetsState::wb_PetPointForm);
  EXPECT_EQ(H->ModalOwner, &g);
  SentHex();
  // Three of the four points go to learning and one to speed, so the second press on speed finds
  // none left.
  for (int i = 0; i < 3; ++i) ClickOn(g.FPlus[Tcs_PetPointForm::Learning]);
  ClickOn(g.FPlus[Tcs_PetPointForm::Speed]);
  ClickOn(g.FPlus[Tcs_PetPointForm::Speed]);
  EXPECT_EQ(g.FNew[Tcs_PetPointForm::Speed], 14) << "the fourth point was the last";
  ClickOn(g.FMinus[Tcs_PetPointForm::Speed]);
  // The first minus gave the point back; this one stops at the start value of 13 and must not
  // create a point.
  ClickOn(g.FMinus[Tcs_PetPointForm::Speed]);
  EXPECT_EQ(g.FNew[Tcs_PetPointForm::Speed], 13);
  ClickOn(g.FPlus[Tcs_PetPointForm::Speed]);
  ClickOn(g.FMinus[Tcs_PetPointForm::Stamina]);
  EXPECT_EQ(g.FNew[Tcs_PetPointForm::Stamina], 12) << "minus stops at the start value";
  EXPECT_EQ(g.FPoints, 0);
  ClickOn(g.FPlus[Tcs_PetPointForm::Strength]);
  EXPECT_EQ(g.FNew[Tcs_PetPointForm::Strength], 11) << "no point left";
  ClickOn(g.FOk);
  // After 97 12 come pairs of a value's number and its rise: 01 03 is learning by 3 and 04 01 is
  // speed by 1. Values that did not change are left out.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 12 01 03 04 01"});
  // The role's points go down at once; no reply has been delivered here.
  EXPECT_EQ(Role.FPets[0].GrowthPoints, 0);
  EXPECT_FALSE(g.Visible);

  // Cancel keeps the role's points; OK with no change sends nothing.
  Role.FPets[0].GrowthPoints = 2;
  ClickOn(f.FGrowthPoints);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetPointForm), &g) << "kept";
  ClickOn(g.FPlus[Tcs_PetPointForm::Learning]);
  ClickOn(g.FCancel);
  EXPECT_EQ(Role.FPets[0].GrowthPoints, 2);
  ClickOn(f.FGrowthPoints);
  EXPECT_EQ(g.FPoints, 2) << "opened afresh";
  ClickOn(g.FOk);
  EXPECT_TRUE(SentHex().empty());
  EXPECT_FALSE(g.Visible);

  // A value at 200 does not rise.
  Role.FPets[0].Learning = 200;
  ClickOn(f.FGrowthPoints);
  ClickOn(g.FPlus[Tcs_PetPointForm::Learning]);
  EXPECT_EQ(g.FNew[Tcs_PetPointForm::Learning], 200);
  EXPECT_EQ(g.FPoints, 2);
}

TEST_F(PetStatus, GrowthPointsKeepTheirSumUnderRandomPresses) {
  // Nine points are more than learning can take, since 196 + 4 already reaches 200. Speed starts
  // at 0, where a step too low would wrap to 255 in its byte and break the upper bound.
  Role.FPets[0].GrowthPoints = 9;
  Role.FPets[0].Learning = 196;
  Role.FPets[0].Speed = 0;
  Tcs_PetForm& f = OpenWindow();
  ClickOn(f.FGrowthPoints);
  Tcs_PetPointForm& g = *SessionSlot(&TPetsState::wb_PetPointForm);
  // The fixed seed gives the same presses on every run, so a failure can be repeated.
  std::mt19937 random(194);
  for (int press = 0; press < 400; ++press) {
    const auto v = static_cast<Tcs_PetPointForm::TValue>(random() % 4);
    if (random() % 2) g.Raise(v);
    else g.Lower(v);
    int added = 0;
    for (size_t k = 0; k < 4; ++k) {
      ASSERT_LE(g.FStart[k], g.FNew[k]);
      ASSERT_LE(g.FNew[k], 200);
      added += g.FNew[k] - g.FStart[k];
    }
    // Points left and points added must make 9 after each press, including presses that a bound
    // refuses.
    ASSERT_EQ(g.FPoints + added, 9);
  }
  // With no pet out every value is 0 and no button changes anything.
  Role.FPetOut = 0;
  // Opening again reads the role afresh. FPets[0] still holds 9 growth points, but with no pet out
  // none of them may show.
  g.Open();
  g.Raise(Tcs_PetPointForm::Speed);
  g.Lower(Tcs_PetPointForm::Speed);
  EXPECT_EQ(g.FNew, (std::array<uint8_t, 4>{}));
  EXPECT_EQ(g.FPoints, 0);
}

}  // namespace
