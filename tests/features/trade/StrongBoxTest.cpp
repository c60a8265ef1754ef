// The strong box, the porter and the advanced repair in a game session of their own,
// driven as a player uses them: the code window's message for each mode; the storage
// window's refusals, groups and counts; the porter's money and first batch; and the
// repair window's cell, crystals, money and answers. The rules without a window are
// checked as tables first.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/tables/Fep_ComPos.h"
#include "engine/util/GameNotice.h"
#include "features/trade/RepairRules.h"
#include "features/trade/StrongBoxForms.h"
#include "features/trade/StrongBoxRules.h"
#include "features/trade/Wix_HighLevelSkillRepair.h"
#include "hud/CommandFixture.h"
#include "items/Ozm_Form.h"
#include "items/StorageLists.h"
#include "support/EventAnswer.h"
#include "support/LentItemRecords.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Grid.h"
#include "ui/PasswdEditor.h"
#include "ui/TextInputForm.h"
#include "world/FeatureWindowLink.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/Dispatch.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/trade/TradeState.h"
#include "items/ItemsState.h"

// Calls the rules directly with tables of inputs, then drives the real windows inside a
// TGameSession whose server side is played by the tests. A window test fills the role's bag or the
// store tables, opens a window, clicks or answers a box, and feeds in fee replies through
// StrongBoxFeeAnswered. It then compares the bytes queued in Requests and the texts in Log.
// Reading either one also empties it, so an expectation covers what happened since the previous
// read, and the order of reads is part of each test. The Repair fixture extends the StrongBox one
// with a recipe and a sword to mend.
void RegisterTrade(TGameModule& m);

namespace strongbox_test {

// ---- The rules ----

TRoleBagSection SectionOf(const std::vector<std::pair<uint16_t, uint8_t>>& Units) {
  // Entries are packed from slot 0 with Used and Count advancing together, and the tag goes into
  // Wear, which the grouping reads. There is no bound check, so Units must fit in the section's
  // Entries; the largest list here has 300.
  TRoleBagSection s;
  for (const auto& [item, tag] : Units) {
    TRoleBagEntry& e = s.Entries[static_cast<size_t>(s.Used++)];
    e.Item = item;
    e.Value = 7;
    e.Wear = tag;
    e.Filled = 1;
    ++s.Count;
  }
  return s;
}

// The parentheses matter: they pick the count-and-value constructor, giving N copies of the same
// pair.
std::vector<std::pair<uint16_t, uint8_t>> Repeat(uint16_t Item, uint8_t Tag, int N) {
  return std::vector<std::pair<uint16_t, uint8_t>>(static_cast<size_t>(N), {Item, Tag});
}

// Writes each batch as (tag,count) with nothing between, so order, tags and sizes are compared in
// one string and no batches gives an empty one.
std::string BatchText(const std::vector<TStrongBoxBatch>& Batches) {
  std::string out;
  for (const TStrongBoxBatch& b : Batches) out += "(" + std::to_string(b.Tag) + "," + std::to_string(b.Count) + ")";
  return out;
}

// Groups come out in the order their tag first appears in the section, and the wanted count is
// taken from them front to back. For mixed and a count of 4, tag 1 gives its 3 units and tag 4 the
// remaining 1. A batch holds at most 255, so 260 units of tag 2 become 255 and 5 before tag 3
// begins. The 600 with tag 0 must be passed over, or the smallest tag would be 0 instead of 1.
TEST(StrongBoxRules, GroupRunsSplitByTagAndByTheCountByte) {
  std::vector<std::pair<uint16_t, uint8_t>> mixed = {{500, 1}, {500, 4}, {600, 0}, {500, 1}, {500, 4}, {500, 1}};
  std::vector<std::pair<uint16_t, uint8_t>> big = Repeat(500, 2, 260);
  for (const auto& u : Repeat(500, 3, 10)) big.push_back(u);
  struct {
    const char* what;
    std::vector<std::pair<uint16_t, uint8_t>> units;
    int32_t count;
    int32_t matching;
    uint8_t smallest;
    std::string batches;
  } const cases[] = {
      {"3 of tag 1 and 2 of tag 4, four stored", mixed, 4, 5, 1, "(1,3)(4,1)"},
      {"all five", mixed, 5, 5, 1, "(1,3)(4,2)"},
      {"more than held stops at what is held", mixed, 9, 5, 1, "(1,3)(4,2)"},
      {"one", mixed, 1, 5, 1, "(1,1)"},
      {"a group above one byte", big, 270, 270, 2, "(2,255)(2,5)(3,10)"},
      {"300 of one tag", Repeat(500, 9, 300), 300, 300, 9, "(9,255)(9,45)"},
      {"none held", Repeat(600, 1, 3), 3, 0, 200, ""},
  };
  for (const auto& c : cases) {
    const TRoleBagSection section = SectionOf(c.units);
    std::vector<Rwix_SavingStuff> groups;
    // Starting at 0 shows that CollectUnits writes the result even when nothing matches: the last
    // row expects 200, the value for no unit found.
    uint8_t smallest = 0;
    EXPECT_EQ(strongbox::CollectUnits(section, 500, groups, smallest), c.matching) << c.what;
    EXPECT_EQ(smallest, c.smallest) << c.what;
    EXPECT_EQ(BatchText(strongbox::DirectStoreBatches(groups, c.count)), c.batches) << c.what;
  }
}

// A count of zero or less splits into no parts, and a full 255 leaves no empty part behind it, so
// 510 is two parts and not three.
TEST(StrongBoxRules, CountsMoneyAndPorterTrips) {
  struct {
    int32_t count;
    std::vector<uint8_t> split;
  } const splits[] = {{0, {}}, {-3, {}}, {1, {1}}, {255, {255}}, {256, {255, 1}}, {300, {255, 45}}, {510, {255, 255}}};
  for (const auto& c : splits) EXPECT_EQ(strongbox::SplitCount(c.count), c.split) << c.count;

  // The direct rule accepts money equal to the cost, while the porter needs 1000 more: 1500 covers
  // a cost of 500 and 1499 does not. The row with 4,000,000,000 goes beyond a signed 32-bit
  // number, and a cost of 1,000,000,000,000 beyond an unsigned one, so the comparison has to be
  // made in a wider type.
  struct {
    uint32_t money;
    int64_t cost;
    bool direct, porter;
  } const money[] = {{500, 500, true, false},       {499, 500, false, false},   {1499, 500, true, false},
                     {1500, 500, true, true},       {0, 0, true, false},        {4'000'000'000u, 3'999'999'000, true, true},
                     {10, 1'000'000'000'000, false, false}};
  for (const auto& c : money) {
    EXPECT_EQ(strongbox::MoneyCovers(c.money, c.cost), c.direct) << c.money << " for " << c.cost;
    EXPECT_EQ(strongbox::PorterMoneyCovers(c.money, c.cost), c.porter) << c.money << " for " << c.cost;
  }

  // Fewer than 50 units are carried as they are; from 50 up the rows round down to a multiple of
  // 50, so 149 becomes 100.
  const std::pair<int32_t, int32_t> trips[] = {{30, 30}, {50, 50}, {51, 50}, {149, 100}, {150, 150}};
  for (const auto& [units, carried] : trips) EXPECT_EQ(strongbox::PorterUnits(units), carried) << units;
}

// The result item stays 34101 in each recipe made here, so the item given separately as placed is
// what varies between rows. Value-initialising leaves the remaining skills at zero.
CraftRecipe RecipeOf(int32_t Code, uint8_t Level, uint16_t SkillLevel = 1) {
  CraftRecipe r{};
  r.ResultItem = 34101;
  r.Level = Level;
  r.Skills[0] = {Code, SkillLevel};
  return r;
}

// Each refused row breaks a single condition, so its text shows which check answered: the kind,
// then a tag equal to the full value, then the skill code. The codes 209999 and 210000 sit on both
// sides of the lowest accepted one.
TEST(RepairRules, CellRefusals) {
  struct {
    uint8_t kind, full, tag;
    int32_t code;
    const char* refusal;
  } const cases[] = {
      {10, 100, 50, 215001, "此物品非进阶武器防具饰品工具 无法修复"},
      {11, 100, 100, 215001, "此物品尚未损害 无法修复"},
      {11, 100, 50, 209999, "此物品非进阶物品 无法修复"},
      {11, 100, 50, 0, "此物品非进阶物品 无法修复"},
      {11, 100, 50, 210000, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(repair::CellRefusal(c.kind, c.full, c.tag, RecipeOf(c.code, 3)), c.refusal) << c.code << "/" << int{c.tag};
}

// For the first three grades the crystal follows from grade and level: 61000 for sun, 61010 for
// moon, 61020 for star, plus the level, so star level 5 takes 61025. The ice rows ignore that sum
// and depend on the placed item instead. Where no rule applies, any crystal fits, and CrystalHint
// returns an empty text for such a grade.
TEST(RepairRules, CrystalsAndHints) {
  struct {
    const char* what;
    int32_t code;
    uint8_t level;
    uint16_t placed, crystal;
    bool fits;
  } const cases[] = {
      {"sun level 3 takes 61003", 215001, 3, 34101, 61003, true},
      {"sun level 3 refuses 61002", 215001, 3, 34101, 61002, false},
      {"sun level 3 refuses the moon's 61013", 215001, 3, 34101, 61013, false},
      {"moon level 1", 225001, 1, 34101, 61011, true},
      {"star level 5", 235001, 5, 34101, 61025, true},
      {"sun level outside 1..5 takes any", 215001, 6, 34101, 12345, true},
      {"ice sword takes the ice weapon crystal", 255001, 3, 34105, 16307, true},
      {"ice sword refuses the armour one", 255001, 3, 34105, 16308, false},
      {"ice armour of a group of eight", 255001, 3, 34563, 16314, true},
      {"ice item outside the groups takes any", 255001, 3, 34900, 1, true},
      {"another grade takes any", 245001, 3, 34101, 1, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(repair::IsMatchingCrystal(RecipeOf(c.code, c.level), c.placed, c.crystal), c.fits) << c.what;

  EXPECT_EQ(repair::CrystalHint(RecipeOf(215001, 3), 34101), "每一颗修复晶能修复1成 修复此物品需日系3级修复晶");
  EXPECT_EQ(repair::CrystalHint(RecipeOf(235001, 5), 34101), "每一颗修复晶能修复1成 修复此物品需星系5级修复晶");
  EXPECT_EQ(repair::CrystalHint(RecipeOf(255001, 1), 34881), "每一颗修复晶能修复2% 修复此物品需星系防具修复晶");
  EXPECT_EQ(repair::CrystalHint(RecipeOf(245001, 1), 34101), "");

  // A result of -1 means the item belongs to no craft; 34888 and 34889 mark the upper edge of one
  // range.
  const std::pair<uint16_t, int32_t> crafts[] = {{34105, 7}, {34463, 7}, {34230, 3}, {34888, 3}, {34889, -1},
                                                 {34261, 1}, {34708, 1}, {34100, -1}};
  for (const auto& [item, skill] : crafts) EXPECT_EQ(repair::CraftSkillOf(item), skill) << item;
  // Items in a group of eight share the recipe of the group's first one: 34481 to 34488 lead to
  // 34481, while 34489 is outside and stands for itself.
  const std::pair<uint16_t, uint16_t> recipes[] = {{34484, 34481}, {34488, 34481}, {34489, 34489}, {34885, 34881},
                                                   {34901, 34901}, {34105, 34105}};
  for (const auto& [item, recipe] : recipes) EXPECT_EQ(repair::RecipeItemOf(item), recipe) << item;
}

// ---- The windows ----

constexpr uint16_t kGem = 21010, kSilk = 21011, kPouch = 40943, kBadge = 21012, kSword = 34105, kCrystal = 61003;

// Member order counts: Modules is built from Handlers, so Handlers must be declared first. Session
// and Unstorable are pointers because they can be made only once the modules are registered, and
// TearDown has to end them in a chosen order.
struct StrongBox : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  TLentItemRecords Records{300};
  std::unique_ptr<TEventAnswer<TItemUnstorableAsked>> Unstorable;
  Twix_HighLevelSkill Skills;
  TOzm_Form Choice;
  TNoticeSink SavedNotices;

  void SetUp() override {
    TCommandTest::SetUp();
    wb_OzmForm = &Choice;
    // Notices of the request builders reach the message log as in the game.
    SavedNotices = SetNoticeSink({[this](const std::string& text, int colour) {
                                    Log.AddMessage(text, static_cast<uint8_t>(colour));
                                  },
                                  {}});
    // Each picture key gets its own number from 500 up and an opaque square of 200 by 200, so
    // clicks a few pixels from a widget's origin land on an opaque part.
    int no = 500;
    for (const char* key : {"add006", "flw002", "flw003", "flw002s", "flw003s", "frm004", "tab001", "tab002", "tab003",
                            "tab004", "tab001s", "tab002s", "tab003s", "tab004s", "pad015", "pad016", "seaf46"}) {
      Paint.Numbers[key] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 200, 200}};
    }
    // The trade module and the items state are set up before the session is created from Modules,
    // and wb_GameSession is set before the first SessionValue call further down.
    RegisterTrade(Modules);
    Modules.State<TItemsState>();
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    // The game's settings keep the badge out of the bank.
    Unstorable = std::make_unique<TEventAnswer<TItemUnstorableAsked>>(
        Modules, [](TItemUnstorableAsked& e) { e.Unstorable = e.Item == kBadge; });
    // The session holds a bare pointer to a fixture member, so TearDown sets it back to null
    // before the session goes away.
    SessionValue(&TWorldState::wb_HighLevelSkill) = &Skills;
    for (uint16_t item : {kGem, kSilk, kPouch, kBadge}) Name(Records.Define(item, 20), item == kSilk ? "Silk" : "Gem");
    Role.ClearBag();
    Role.FMoney = 5000;
    SessionValue(&TItemsState::wb_StoreTables).Clear();
  }
  void TearDown() override {
    // Session values are reset while wb_GameSession still points at a live session; only then are
    // the pointer and the session dropped. The notice sink goes back as well, since the one set
    // here captures this fixture and its Log.
    SessionValue(&TItemsState::wb_StoreTables).Clear();
    SessionValue(&TWorldState::wb_HighLevelSkill) = nullptr;
    wb_OzmForm = nullptr;
    SetNoticeSink(SavedNotices);
    wb_GameSession = nullptr;
    Session.reset();
    FreeComPos();
    Unstorable.reset();
    TCommandTest::TearDown();
  }
  // Name is a length byte followed by the characters, with no terminator written. The text must
  // fit in the field after that byte, which is not checked here.
  static void Name(ItemRecord& r, const char* name) {
    r.Name[0] = static_cast<char>(std::strlen(name));
    std::memcpy(r.Name + 1, name, std::strlen(name));
  }
  // Copies the texts and clears the log, so a second call right after returns nothing and one
  // case's notices can't leak into the next.
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : Log.FMessages) out.push_back(n.Text);
    Log.FMessages.clear();
    return out;
  }
  // Each unit is added on its own with value 7, which appears as 07 00 in the messages. A failed
  // ASSERT leaves only this helper, not the test that called it, though the test is still marked
  // failed.
  void Carry(uint16_t item, uint8_t tag, int n = 1) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(Role.AddBagItem(item, 7, 0, tag));
  }
  // Sections are numbered from 1, so 0 is free to mean the item is not carried.
  int SectionOfItem(uint16_t item) {
    for (int s = 1; s <= 4; ++s)
      for (int32_t i = 0; i < UsedOf(Role.Bag(s)); ++i)
        if (Role.Bag(s).Entries[static_cast<size_t>(i)].Item == item) return s;
    return 0;
  }
  // The storage window's slot of the first entry of Item, its tab chosen.
  const Twix_ItemImageForStrongBox& SlotOf(uint16_t item) {
    Twix_SaveStuffForm& w = *SessionSlot(&TTradeState::wb_SaveStuffForm);
    const int s = SectionOfItem(item);
    // The tab is chosen before the slots are searched, because EntryIndexOf is used below as an
    // index into that same section. A negative index marks a slot that shows no entry.
    w.SelectTab(s);
    for (const Twix_ItemImageForStrongBox* slot : w.FSlots) {
      const int32_t index = w.EntryIndexOf(*slot);
      if (index >= 0 && Role.Bag(s).Entries[static_cast<size_t>(index)].Item == item) return *slot;
    }
    // The failure is not fatal, as a function returning a reference can't use ASSERT; the first
    // slot is returned so that the caller still has a valid one.
    ADD_FAILURE() << "no slot shows " << item;
    return *w.FSlots[0];
  }
  void ClickSlot(uint16_t item, bool right = false) {
    // SlotOf changes the tab as a side effect, so the origin is read from the slot after the
    // switch. Frame afterwards lets the window act on the click.
    const TPoint o = SlotOf(item).ScreenOrigin();
    if (right) {
      Press(o.X + 10, o.Y + 10, TMouseButton::mbRight);
      Release(o.X + 10, o.Y + 10, TMouseButton::mbRight);
    } else {
      Click(o.X + 10, o.Y + 10);
    }
    Frame();
  }
  void ClickOn(const Twb_GrBasic* w) {
    // The widget is not touched after the click, because pressing a confirm or close button may
    // destroy the window that owns it.
    const TPoint o = w->ScreenOrigin();
    Click(o.X + w->Width / 2, o.Y + w->Height / 2);
    Advance(300);
  }
  void AnswerNumber(const std::string& typed) {
    ASSERT_TRUE(wb_TextInputForm->Visible);
    // Sets the whole text at once and presses OK in code, so the form's own key handling is not
    // exercised here.
    wb_TextInputForm->Editor->SetText(typed);
    wb_TextInputForm->PressOK();
    Advance(300);
  }
  void AnswerBox(bool ok) {
    ASSERT_TRUE(wb_OKCancelForm->Visible);
    ok ? wb_OKCancelForm->OK() : wb_OKCancelForm->Cancel();
    Advance(300);
  }
  // Keeps the first n bytes of each message, for messages whose tail is not under test; a shorter
  // one such as 9E 26 comes out whole. Like the other reads, it empties the queue.
  std::vector<std::string> Heads(size_t n) {
    std::vector<std::string> out;
    for (const std::string& m : Requests.Sent()) out.push_back(sender_test::ToHex(m.substr(0, n)));
    return out;
  }
};

TEST_F(StrongBox, CodeWindowSendsItsModesMessage) {
  // The entry sits at index 1 while the pick below is 2, because StrongBoxPick counts from 1.
  SessionValue(&TItemsState::wb_StoreTables).StrongBox[1] = {{kGem, 0x0102, 3, 400}, "Gem"};
  // A message carries the length and characters of the code, then the item, its value and tag, and
  // a one-byte count. Item 21010 is 0x5212, sent low byte first as 12 52, and the value 0x0102 as
  // 02 01. A quantity of 300 doesn't fit one byte, so mode 2 sends two messages, FF for 255 and 2D
  // for 45. Mode 1 takes a single unit and ignores the quantity.
  struct {
    uint8_t mode;
    int32_t quantity;
    std::vector<std::string> sent;
    std::vector<std::string> notices;
  } const cases[] = {
      {0, 0, {"99 24 03 61 62 63"}, {}},
      {1, 0, {"99 26 03 61 62 63 12 52 02 01 03 01"}, {"已成功提领出:Gem"}},
      {2, 300, {"99 26 03 61 62 63 12 52 02 01 03 FF", "99 26 03 61 62 63 12 52 02 01 03 2D"}, {}},
      {3, 0, {"99 2C 03 61 62 63"}, {}},
  };
  for (const auto& c : cases) {
    SessionValue(&TItemsState::wb_StoreTables).StrongBoxPick = 2;
    SessionValue(&TItemsState::wb_StoreTables).StrongBoxQuantity = c.quantity;
    OpenStrongBoxCodeWindow(c.mode);
    Frame();
    ASSERT_NE(SessionSlot(&TTradeState::wb_ApplyStrongBox), nullptr);
    EXPECT_EQ(H->ModalOwner, SessionSlot(&TTradeState::wb_ApplyStrongBox)) << int{c.mode};
    // The characters go through the editor's input one by one, and the code appears in the message
    // as 61 62 63.
    for (char ch : std::string("abc")) SessionSlot(&TTradeState::wb_ApplyStrongBox)->FCode->InputChar(static_cast<uint8_t>(ch));
    ClickOn(SessionSlot(&TTradeState::wb_ApplyStrongBox)->FOk);
    EXPECT_EQ(SentHex(), c.sent) << int{c.mode};
    EXPECT_EQ(Notices(), c.notices) << int{c.mode};
    EXPECT_EQ(SessionSlot(&TTradeState::wb_ApplyStrongBox), nullptr) << "each submit closes the window";
  }
}

TEST_F(StrongBox, BothWithdrawalsGiveTheListItsClicksBack) {
  SessionValue(&TItemsState::wb_StoreTables).StrongBox[0] = {{kGem, 1, 3, 5}, "Gem"};
  for (uint8_t mode : {uint8_t{1}, uint8_t{2}}) {
    // The withdrawal list as a pick leaves it: shown, modal, its lines dark.
    TOzm_Form& list = *wb_OzmForm;
    H->AddForm(&list);
    list.SetVisible(true);
    list.FShown = true;
    H->SetModal(1, &list);
    list.FHoverHighlight = false;
    SessionValue(&TItemsState::wb_StoreTables).StrongBoxPick = 1;
    SessionValue(&TItemsState::wb_StoreTables).StrongBoxQuantity = 2;
    OpenStrongBoxCodeWindow(mode);
    Frame();
    const TPoint o = SessionSlot(&TTradeState::wb_ApplyStrongBox)->FCancel->ScreenOrigin();
    Click(o.X + 5, o.Y + 5);
    EXPECT_EQ(SessionSlot(&TTradeState::wb_ApplyStrongBox), nullptr);
    EXPECT_EQ(H->ModalOwner, &list) << int{mode};
    EXPECT_TRUE(list.FHoverHighlight) << int{mode};
    EXPECT_TRUE(SentHex().empty()) << "a cancel sends nothing";
    // Takes the list out of the modal state and off the form host again, so the second mode starts
    // from the same state as the first.
    H->SetModal(0, &list);
    H->RemoveForm(&list);
    list.FShown = false;
  }
}

TEST_F(StrongBox, StorageRefusalsComeInOrder) {
  Carry(kGem, 1);
  Carry(kBadge, 1);
  Carry(kPouch, 1);
  // Silk is refused for its handling class and the badge through the event answer set up in SetUp;
  // both give the same text, so the table needs an item for each path.
  ItemTable[ItemIndexMap[kSilk]].HandlingClass = 10;
  Carry(kSilk, 1);
  // An occupied pouch slot makes the pouch itself refuse with its own text. The gem put there can
  // still be stored from the bag, as the last case shows.
  Role.FPouch[0].Item = kGem;
  OpenStrongBoxStorage(Twix_SaveStuffForm::kDirect);
  Frame();
  struct {
    uint16_t item;
    std::vector<std::string> notices;
    bool asked;
  } const cases[] = {
      {kBadge, {"此物品不可储存"}, false},
      {kPouch, {"请先卸下霹雳腰包上的东西"}, false},
      {kSilk, {"此物品不可储存"}, false},
      {kGem, {}, true},
  };
  for (const auto& c : cases) {
    ClickSlot(c.item);
    EXPECT_EQ(Notices(), c.notices) << c.item;
    EXPECT_EQ(SentHex().size(), c.asked ? 1u : 0u) << c.item;
  }
}

TEST_F(StrongBox, RightClickStoresTheAskedCountFromTheGroups) {
  // Three units tagged 1 and two tagged 4, interleaved in the bag.
  for (uint8_t tag : {4, 1, 1, 4, 1}) Carry(kGem, tag);
  OpenStrongBoxStorage(Twix_SaveStuffForm::kDirect);
  Frame();
  ClickSlot(kGem, true);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"99 27 12 52 07 00 01"}) << "the fee is asked with the smallest tag";
  // Plays the server's reply with a fee of 10 per unit; the number prompt appears only after it,
  // with the 5 held units as the upper limit.
  StrongBoxFeeAnswered(kGem, 10);
  Frame();
  EXPECT_EQ(wb_TextInputForm->Prompt, "您将存入Gem  请输入数量 1..5");
  // One more than is held is refused with a notice and sends nothing, so the player has to start
  // again from the click.
  AnswerNumber("6");
  EXPECT_EQ(Notices(), std::vector<std::string>{"您没有那么多 Gem 请重新输入"});
  EXPECT_TRUE(SentHex().empty());

  ClickSlot(kGem, true);
  // Drops the fee question sent by the second click, leaving only the store messages for the check
  // at the end.
  Requests.Sent();
  StrongBoxFeeAnswered(kGem, 10);
  Frame();
  // Four units at 10 each make the 40 in the prompt. The two of tag 4 come first in the bag and
  // are used up, then two of the three tagged 1, though the fee was asked with tag 1.
  AnswerNumber("4");
  EXPECT_EQ(wb_OKCancelForm->Prompt, "Gem 此物品储存的费用共要40元请问您愿意储存吗");
  AnswerBox(true);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"99 25 12 52 07 00 04 02", "99 25 12 52 07 00 01 02"}))
      << "the groups in bag order: tag 4 first here";
}

TEST_F(StrongBox, LeftClickStoresOneUnitWhenTheMoneyCoversTheFee) {
  Carry(kGem, 3);
  // The fee is 25, so 25 is just enough and 24 is one short. Falling short is found after the
  // player agrees, and it sends 9E 26 instead of a store message.
  struct {
    uint32_t money;
    std::vector<std::string> sent;
    std::vector<std::string> notices;
  } const cases[] = {
      {25, {"99 25 12 52 07 00 03 01"}, {}},
      {24, {"9E 26"}, {"您的钱不够喔", "脚夫功能已取消"}},
  };
  for (const auto& c : cases) {
    Role.FMoney = c.money;
    OpenStrongBoxStorage(Twix_SaveStuffForm::kDirect);
    Frame();
    ClickSlot(kGem);
    Requests.Sent();
    StrongBoxFeeAnswered(kGem, 25);
    Frame();
    EXPECT_EQ(wb_OKCancelForm->Prompt, "Gem 此物品储存的费用共要25元请问您愿意储存吗");
    AnswerBox(true);
    EXPECT_EQ(SentHex(), c.sent) << c.money;
    EXPECT_EQ(Notices(), c.notices) << c.money;
    // The window may already be gone after the answer, so the slot is tested before closing; the
    // next case needs a fresh window.
    if (SessionSlot(&TTradeState::wb_SaveStuffForm)) SessionSlot(&TTradeState::wb_SaveStuffForm)->Close();
    Frame();
  }
}

TEST_F(StrongBox, PorterNeedsAThousandBeyondTheFeeAndCarriesTheFirstBatchAtOnce) {
  // The money sits on the limit: 100 carried units at 10 cost 1000 and need 2000, and 50 cost 500
  // and need 1500, so 1499 fails by one. The first batch is 100 for the bank and 50 for the strong
  // box, sent as 64 00 and 32 00. Thirty units are below a batch, so nothing is sent when hiring.
  struct {
    const char* what;
    uint8_t destination;
    uint32_t money;
    int units;
    std::vector<std::string> sent;  // heads of 9 bytes
    std::vector<std::string> notices;
    bool hired;
  } const cases[] = {
      {"to the bank, 120 units: a batch of 100 at once", 1, 2000, 120, {"22 00 12 52 07 00 03 64 00"},
       {"脚夫正在帮你存放东西", "脚夫运送物品设定完成 雇用成功"}, true},
      {"to the strong box, 60 units: 50 at once", 2, 1500, 60, {"99 25 12 52 07 00 03 32 00"},
       {"脚夫正在帮你存放东西", "脚夫运送物品设定完成 雇用成功"}, true},
      {"fewer than a batch waits for the trips", 2, 2000, 30, {}, {"脚夫运送物品设定完成 雇用成功"}, true},
      {"999 beyond the fee is too little", 2, 1499, 60, {"9E 26"}, {"您的钱不够喔", "脚夫功能已取消"}, false},
  };
  for (const auto& c : cases) {
    Role.ClearBag();
    Carry(kGem, 3, c.units);
    // Mode, items and time are reset for each case, since the hired checks at the end would
    // otherwise pass on what an earlier case left.
    Skills.FPorterMode = c.destination;
    Skills.FPorterItems = {};
    Skills.FPorterTime = 0;
    Role.FMoney = c.money;
    OpenStrongBoxStorage(Twix_SaveStuffForm::kPorter);
    Frame();
    ClickSlot(kGem, true);
    EXPECT_TRUE(SentHex().empty()) << "a right click does nothing for the porter";
    ClickSlot(kGem);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"99 27 12 52 07 00 03"}) << c.what;
    StrongBoxFeeAnswered(kGem, 10);
    Frame();
    EXPECT_EQ(wb_OKCancelForm->Prompt, "Gem请问您愿意储存吗") << c.what;
    EXPECT_EQ(wb_OKCancelForm->IntTag, strongbox::PorterUnits(c.units)) << c.what;
    // At 10 a unit the 50 units of 60 cost 500, the 100 of 120 cost 1000.
    AnswerBox(true);
    // Closing the window is what announces a successful hire, so it must come before the notices
    // are read. The test for null covers an answer that has already closed it.
    SessionSlot(&TTradeState::wb_SaveStuffForm) ? SessionSlot(&TTradeState::wb_SaveStuffForm)->Close() : void();
    Frame();
    EXPECT_EQ(Heads(9), c.sent) << c.what;
    EXPECT_EQ(Notices(), c.notices) << c.what;
    EXPECT_EQ(Skills.FPorterItems[0].Item != 0, c.hired) << c.what;
    EXPECT_EQ(Skills.FPorterTime != 0, c.hired) << c.what;
  }
}

TEST_F(StrongBox, PorterTakesThreeItemsAndAWindowClosedEmptyCancelsHim) {
  Skills.FPorterMode = 1;
  // All three places are taken, so the click is refused before any fee question goes out. Closing
  // with items chosen still counts as a completed hire.
  Skills.FPorterItems = {{{kSilk, 1, 1}, {kSilk, 2, 1}, {kSilk, 3, 1}}};
  Carry(kGem, 3);
  OpenStrongBoxStorage(Twix_SaveStuffForm::kPorter);
  Frame();
  ClickSlot(kGem);
  EXPECT_EQ(Notices(), std::vector<std::string>{"脚夫要送物品已超过上限3个物品"});
  EXPECT_TRUE(SentHex().empty());
  SessionSlot(&TTradeState::wb_SaveStuffForm)->Close();
  EXPECT_EQ(Notices(), std::vector<std::string>{"脚夫运送物品设定完成 雇用成功"});

  // With no item chosen, closing cancels the porter: the cancel message goes out, both notices
  // appear and the mode falls back to 0.
  Skills.FPorterItems = {};
  Skills.FPorterMode = 2;
  OpenStrongBoxStorage(Twix_SaveStuffForm::kPorter);
  Frame();
  ClickOn(SessionSlot(&TTradeState::wb_SaveStuffForm)->FClose);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SaveStuffForm), nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 26"});
  EXPECT_EQ(Notices(), (std::vector<std::string>{"脚夫功能已取消", "脚夫运送物品尚未设定完成 雇用失败"}));
  EXPECT_EQ(Skills.FPorterMode, 0);
}

// ---- The repair window ----

std::string RecipeBytes(uint16_t result, uint8_t level, int32_t code, uint16_t skillLevel) {
  CraftRecipe r{};
  r.ResultItem = result;
  r.Level = level;
  r.Skills[0] = {code, skillLevel};
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

// Needs no TearDown of its own, because the base one already calls FreeComPos for the recipe table
// filled here.
struct Repair : StrongBox {
  void SetUp() override {
    StrongBox::SetUp();
    // The sword's recipe is sun level 3 and asks for skill level 40. With class 11 and a full
    // value of 100 the sword passes the cell rules whenever its tag is below 100.
    EnsureComPos().Parse(RecipeBytes(kSword, 3, 215001, 40));
    ItemRecord& sword = Records.Define(kSword, 1);
    Name(sword, "Sword");
    sword.HandlingClass = 11;
    sword.FullValue = 100;
    Name(Records.Define(kCrystal, 20), "Crystal");
  }
  Twix_HighLevelSkillRepair& Open() {
    OpenAdvancedRepair();
    Frame();
    return *SessionSlot(&TTradeState::wb_HighLevelSkillRepair);
  }
};

TEST_F(Repair, CellTakesOnlyADamagedAdvancedItem) {
  Twix_HighLevelSkillRepair& w = Open();
  // The tag equals the sword's full value of 100, so it counts as undamaged; 60 further down is
  // accepted. In the accepted message 39 85 is item 34105 low byte first, 05 00 its value and 3C
  // the tag 60.
  EXPECT_FALSE(w.OnRepairItemDropped(kSword, 5, 100));
  EXPECT_EQ(Notices(), std::vector<std::string>{"此物品尚未损害 无法修复"});
  EXPECT_FALSE(w.OnCrystalDropped(kCrystal, 1, 1)) << "no item in the cell";
  EXPECT_EQ(Notices(), std::vector<std::string>{"尚未放入所要修的物品"});
  EXPECT_TRUE(SentHex().empty());
  EXPECT_TRUE(w.OnRepairItemDropped(kSword, 5, 60));
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A0 0C 39 85 05 00 3C 01 00"});
  EXPECT_EQ(w.CrystalHint(), "每一颗修复晶能修复1成 修复此物品需日系3级修复晶");
}

TEST_F(Repair, ThirteenCrystalsAndNoMoreEvenAfterOneWentBack) {
  Twix_HighLevelSkillRepair& w = Open();
  ASSERT_TRUE(w.OnRepairItemDropped(kSword, 5, 60));
  Requests.Sent();
  EXPECT_FALSE(w.OnCrystalDropped(61002, 1, 1));
  EXPECT_EQ(Notices(), std::vector<std::string>{"修复所需物品不符"});
  // Each crystal has a different value so that single ones can be told apart; the one taken back
  // below is value 4, seen as 04 00 in its message.
  for (uint16_t v = 1; v <= 13; ++v) EXPECT_TRUE(w.OnCrystalDropped(kCrystal, v, 1)) << v;
  EXPECT_EQ(SentHex().size(), 13u);
  // Taking a crystal back does not lower the count of those placed, so the fourteenth is still
  // refused though only twelve remain.
  w.OnItemTakenBack(kCrystal, 4, 1, "RepairNeedItems");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A0 0E 4B EE 04 00 01"});
  EXPECT_FALSE(w.OnCrystalDropped(kCrystal, 14, 1));
  EXPECT_EQ(Notices(), std::vector<std::string>{"修复晶已经足够"});
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(Repair, MoneyConfirmAndClose) {
  Twix_HighLevelSkillRepair& w = Open();
  ClickOn(w.FConfirm);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你尚未放入要修复的物品"});
  // Text that is no amount, or a negative one, is dropped without a message or a notice; the next
  // Notices check would show a stray one.
  for (const char* text : {"-5", "abc", ""}) {
    w.FMoney->SetText(text);
    ClickOn(w.FMoneyButton);
    EXPECT_TRUE(SentHex().empty()) << text;
  }
  // The role has 5000, so 6000 is refused and the field returns to 0, while the full 5000 is
  // allowed and goes out as the four bytes 88 13 00 00.
  w.FMoney->SetText("6000");
  ClickOn(w.FMoneyButton);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你身上钱不够"});
  EXPECT_EQ(w.FMoney->Text, "0");
  w.FMoney->SetText("5000");
  ClickOn(w.FMoneyButton);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A0 10 88 13 00 00"});

  // One's own item, by the tool, with the craft level below the recipe's.
  ASSERT_TRUE(w.OnRepairItemDropped(kSword, 5, 60));
  Requests.Sent();
  Skills.FRepairSelf = 1;
  Commands->FSecondTarget = 1;
  // Level 39 is one below the recipe's 40, and the refusal leaves the window open, so the same
  // button can be pressed again with level 40.
  Role.FPracticeRecords[0] = {1, 8, 39, 0};
  ClickOn(w.FConfirm);
  EXPECT_EQ(Notices(), std::vector<std::string>{"技能等级不足.."});
  EXPECT_TRUE(SentHex().empty());
  Role.FPracticeRecords[0] = {1, 8, 40, 0};
  ClickOn(w.FConfirm);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A0 11 01"});
  EXPECT_EQ(SessionSlot(&TTradeState::wb_HighLevelSkillRepair), nullptr);
  EXPECT_EQ(Skills.FRepairSelf, 1) << "the flags wait for the server's end of the deal";

  // The confirmed window is gone and w with it, so a new one is opened and reached through the
  // session slot. Confirming sent A0 11 01; closing sends A0 11 02 and clears the repair flags at
  // once.
  Open();
  ClickOn(SessionSlot(&TTradeState::wb_HighLevelSkillRepair)->FClose);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A0 11 02"});
  EXPECT_EQ(Skills.FRepairSelf, 0);
  EXPECT_EQ(Commands->FSecondTarget, 0);
}

TEST_F(Repair, RepairerSideLocksTheOwnersParts) {
  // The flag is set before the window opens, because the expectations below look at a window that
  // is locked from the start.
  Skills.FRepairInvited = 1;
  Twix_HighLevelSkillRepair& w = Open();
  EXPECT_FALSE(w.FMoneyButton->Enabled);
  EXPECT_FALSE(w.AcceptGivenItem());
  EXPECT_FALSE(w.AcceptRepairItem());
  EXPECT_EQ(w.FGivenGrid->Locked, 1);
  // The mirror calls fill the repairer's view with the owner's choices even though the repairer's
  // own money button and item drops are off.
  w.MirrorRepairItem(kSword, 5, 60);
  EXPECT_EQ(w.CrystalHint(), "每一颗修复晶能修复1成 修复此物品需日系3级修复晶") << "the recipe follows the mirrored item";
  w.MirrorMoney(1234);
  EXPECT_EQ(w.FMoney->Text, "1234");
}

}  // namespace strongbox_test
