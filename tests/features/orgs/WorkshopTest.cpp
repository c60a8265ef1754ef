// The headquarters workshop in a game session of its own: the rules apart from the
// windows (the menu's press bands, the ground's necklace and stone, the beast's bar,
// scale, numeral, step and place, the feeding filter, the amount editor's steps, the
// beast figures), then the windows driven by presses and drags through the window
// stack: the menu's five entries, the attribute upgrade, the beast window, the feeding
// window, the amount per unit and the ancient weapons' attribute window, with the
// bytes each sends.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "features/orgs/HolyBeast.h"
#include "features/orgs/WeapPowerAdd.h"
#include "features/orgs/Workshop.h"
#include "features/orgs/WorkshopRules.h"
#include "hud/CommandFixture.h"
#include "items/ItemUseChecks.h"
#include "support/EventAnswer.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "world/BeastRecords.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/Dispatch.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/orgs/OrgsState.h"

// Kept outside the namespace below; inside it this would declare another function of the same
// name.
void RegisterOrgs(TGameModule& m);

namespace workshop_test {

using namespace workshop;

std::string U8(uint8_t v) { return std::string(1, static_cast<char>(v)); }
std::string Le32(int32_t v) {
  // Shifts the unsigned value, so a negative number gives its two's complement bytes. 900 becomes
  // 84 03 00 00.
  const auto u = static_cast<uint32_t>(v);
  return std::string{static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
                     static_cast<char>(u >> 24)};
}

// ---- The rules ----

// The menu at (300, 200): entry i's band runs from x 318 to 300 + 12 x its bytes, y
// from three pixels above its line (245 + 25i) to 16 below it; the last band that
// holds the point wins; the hover band starts at the line.
TEST(WorkshopRules, AMenuPressHitsTheEntryWhoseBandHoldsIt) {
  // Entry 0 is hit from y 242 to 261 and entry 1 from 267, so a press at 262 falls between the
  // two. At y 242 and 267 a press counts but nothing is hovered yet, as the hover band starts
  // three pixels lower. The right edge of 480 belongs to a text of 15 bytes: 300 + 12 x 15.
  struct TCase {
    int32_t X, Y, Entry, Hovered;
  } cases[] = {
      {318, 245, 0, 0},  {317, 245, -1, -1}, {480, 245, 0, 0},  {481, 245, -1, -1}, {318, 242, 0, -1},
      {318, 241, -1, -1}, {318, 261, 0, 0},  {318, 262, -1, -1}, {318, 267, 1, -1}, {318, 270, 1, 1},
      // Entry 1 has 11 bytes: its band ends at 432; 2..4 as well.
      {432, 270, 1, 1},  {433, 270, -1, -1}, {400, 345, 4, 4},  {400, 361, 4, 4},   {400, 362, -1, -1},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(MenuEntryAt(c.X, c.Y, 300, 200), c.Entry) << c.X << "," << c.Y;
    EXPECT_EQ(MenuEntryHovered(c.X, c.Y, 300, 200), c.Hovered) << c.X << "," << c.Y;
  }
}

TEST(WorkshopRules, EachHeadquartersMapHasItsNecklaceAndStone) {
  struct TCase {
    int32_t Map;
    bool Has;
    uint16_t Necklace, Stone;
  } cases[] = {
      {9600, false, 0, 0},         {9601, true, 24034, 44037}, {9606, true, 24034, 44037}, {9607, true, 24035, 44038},
      {9603, true, 24036, 44039}, {9609, true, 24037, 44040}, {9605, true, 24038, 44041}, {9610, true, 24038, 44041},
      {9613, true, 24038, 44041}, {9614, false, 0, 0},         {1305, false, 0, 0},
  };
  for (const TCase& c : cases) {
    TWorkshopItems items;
    EXPECT_EQ(WorkshopItemsOfMap(c.Map, items), c.Has) << c.Map;
    // For a map without a workshop only the answer matters; what is left in items is not part of
    // the rule.
    if (!c.Has) continue;
    EXPECT_EQ(items.Necklace, c.Necklace) << c.Map;
    EXPECT_EQ(items.Stone, c.Stone) << c.Map;
  }
}

// Level 1 at 1500 experience makes 230, drawn 229; level 5 is full whatever is stored;
// a level past the table draws no bar and no numeral.
TEST(WorkshopRules, TheBarScaleAndNumeralByLevel) {
  // The drawn width stays between 0 and 229. Experience below zero is shown as it is but draws
  // nothing, and the largest 32-bit number still draws a full bar instead of overflowing. Level 10
  // has a numeral although it has neither scale nor bar.
  struct TCase {
    int32_t Level, Experience, Bar, Shown;
    const char* Scale;
    const char* Numeral;
  } cases[] = {
      {1, 1500, 229, 1500, "0                     1500", "一"},
      {1, 1494, 228, 1494, "0                     1500", "一"},
      {1, 12, 0, 12, "0                     1500", "一"},
      {1, 0, 0, 0, "0                     1500", "一"},
      {1, -40, 0, -40, "0                     1500", "一"},
      {2, 7500, 229, 7500, "0                     7500", "二"},
      {3, 6520, 20, 6520, "0                    75000", "三"},
      {4, 2147483647, 229, 2147483647, "0                   375000", "四"},
      {5, 0, 229, 375000, "375000", "五"},
      {5, 12, 229, 375000, "375000", "五"},
      {0, 500, 0, 500, "", ""},
      {10, 500, 0, 500, "", "十"},
      {11, 500, 0, 500, "", ""},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ExperienceBarWidth(c.Level, c.Experience), c.Bar) << c.Level << "/" << c.Experience;
    EXPECT_EQ(ShownExperience(c.Level, c.Experience), c.Shown) << c.Level;
    EXPECT_EQ(ScaleText(c.Level), c.Scale) << c.Level;
    EXPECT_EQ(LevelNumeral(c.Level), c.Numeral) << c.Level;
  }
  // One zero, 21 blanks and "1500" make 26 characters. A longer number takes away blanks, so the
  // right end stays in place: "75000" has 20 in front.
  EXPECT_EQ(ScaleText(1).size(), 26u);
}

TEST(WorkshopRules, TheBeastsStepAndPlaceBySprite) {
  // The slow step of 200 covers 44016 to 44030, and the rows on either side of it check both ends.
  // A sprite without a place of its own gets 0, 0.
  struct TCase {
    int32_t Sprite;
    uint16_t Delay;
    int32_t X, Y;
  } cases[] = {
      {44015, 100, 320, 370}, {44016, 200, 0, 0},     {44020, 200, 0, 0},     {44022, 200, 280, 430},
      {44030, 200, 280, 430}, {44031, 100, 320, 400}, {44032, 100, 350, 400}, {44033, 100, 340, 420},
      {44034, 100, 330, 420}, {44047, 100, 340, 400}, {44075, 100, 350, 400}, {44076, 100, 0, 0},
      {41391, 100, 320, 340}, {41392, 100, 320, 370}, {41397, 100, 0, 0},     {0, 100, 0, 0},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(FrameDelay(c.Sprite), c.Delay) << c.Sprite;
    const TSpot at = SpritePosition(c.Sprite);
    EXPECT_EQ(at.X, c.X) << c.Sprite;
    EXPECT_EQ(at.Y, c.Y) << c.Sprite;
  }
}

TEST(WorkshopRules, BeastFiguresBySlotSeriesAndLevel) {
  // For slots 1 to 5 with a series the figure is 44000 + 15 x (slot - 1) + 5 x (series - 1) +
  // level: slot 2, series 3, level 4 gives 44000 + 15 + 10 + 4 = 44029. Series 0 has one figure
  // per slot whatever the level. A slot outside 1 to 8, or level 6, keeps the current figure.
  struct TCase {
    int32_t Slot;
    uint8_t Series, Level;
    int32_t Current, Figure;
  } cases[] = {
      {2, 3, 4, 0, 44029},  {7, 1, 5, 0, 41398},  {6, 0, 9, 7, 41391}, {1, 0, 0, 0, 41051},
      {4, 0, 3, 0, 41056},  {1, 1, 1, 0, 44001},  {5, 3, 5, 0, 44075}, {8, 2, 1, 0, 41393},
      {6, 2, 3, 0, 41394},  {7, 1, 6, 123, 123}, {9, 1, 1, 55, 55},   {0, 1, 1, 55, 55},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(BeastFigure(c.Slot, c.Series, c.Level, c.Current), c.Figure) << c.Slot << "/" << +c.Series << "/" << +c.Level;
}

TEST(WorkshopRules, FeedingItemsAndAncientWeapons) {
  EXPECT_TRUE(FeedsBeast(8001, 1));
  EXPECT_FALSE(FeedsBeast(8002, 1));
  // A class is 8000 plus the series it feeds; 8004 feeds beasts of any series, even one that has
  // none yet.
  EXPECT_TRUE(FeedsBeast(8004, 2));
  EXPECT_TRUE(FeedsBeast(8004, 0));
  EXPECT_FALSE(FeedsBeast(0, 0)) << "an item with no class feeds no beast of series 0";
  EXPECT_FALSE(FeedsBeast(8000, 1));
  // A map of 0 stands for an item that is no ancient weapon, so one column serves both functions.
  struct TCase {
    uint16_t Item;
    int32_t Map;
  } weapons[] = {{11180, 9607}, {11182, 9606}, {11184, 9609}, {11185, 0},    {12183, 9606}, {13107, 9606},
                 {14097, 9606}, {15121, 9606}, {18122, 9606}, {18124, 9609}, {18119, 0},    {16000, 0}};
  for (const TCase& c : weapons) {
    EXPECT_EQ(AncientWeaponMap(c.Item), c.Map) << c.Item;
    EXPECT_EQ(IsAncientWeapon(c.Item), c.Map != 0) << c.Item;
  }
  // The crystals are the numbers 44076 to 44086, both ends included.
  EXPECT_TRUE(IsAttributeCrystal(44076));
  EXPECT_TRUE(IsAttributeCrystal(44086));
  EXPECT_FALSE(IsAttributeCrystal(44087));
}

TEST(WorkshopRules, TheAmountEditorsStepsInOrder) {
  // The checks go in a fixed order: empty, not all digits, zero, too large. A sign or a leading
  // blank already fails as a non-digit, and "00000" is judged by its value. Twenty nines fit no
  // 64-bit number and still come out as too large.
  struct TCase {
    const char* Text;
    TAmountStep Step;
    int32_t Amount;
  } cases[] = {
      {"", TAmountStep::Empty, 0},          {"12a", TAmountStep::NotDigits, 0}, {"-1", TAmountStep::NotDigits, 0},
      {" 5", TAmountStep::NotDigits, 0},    {"0", TAmountStep::Zero, 0},        {"00000", TAmountStep::Zero, 0},
      {"1", TAmountStep::Send, 1},          {"10000", TAmountStep::Send, 10000}, {"10001", TAmountStep::TooLarge, 0},
      {"99999", TAmountStep::TooLarge, 0}, {"99999999999999999999", TAmountStep::TooLarge, 0},
  };
  for (const TCase& c : cases) {
    // Starts at a value that no row expects, so a step that forgot to set the amount would show.
    int32_t amount = -7;
    EXPECT_EQ(FeedAmountStep(c.Text, amount), c.Step) << c.Text;
    EXPECT_EQ(amount, c.Amount) << c.Text;
  }
}

// ---- The windows ----

constexpr uint16_t kOrg = 40;
constexpr int32_t kOwnId = 5000;

struct WorkshopWindows : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
  Twb_OrgManager Orgs;
  Twb_PlayerManager Players;
  TLogCapture Quiet;
  // The members from here on keep what the tests replace in the global tables. Those tables
  // outlive the fixture, so anything not put back in TearDown would reach the next test.
  std::vector<std::string> Notices;
  TNoticeSink SavedNotices;
  std::unique_ptr<std::array<ItemRecord, ItemTableSize>> SavedTable;
  std::unique_ptr<std::array<uint16_t, 65536>> SavedMap;
  std::array<TBeastRecord, 8> SavedBeasts{};
  TAttrWeaponTables SavedWeapons;
  int NextRecord = 1;

  void SetUp() override {
    TCommandTest::SetUp();
    // Each picture key gets a number of its own from 300 up and an opaque area of 1000 by 1000.
    // The number is raised only in the second statement, so both entries of a key carry the same
    // one.
    int no = 300;
    for (const char* key : {"ash002", "cls002", "psn001", "famark24", "advskl01", "market01", "market03", "gstove1",
                            "gstove2", "lote01", "add004", "yes003", "flw002", "flw002s", "flw003", "flw003s",
                            "crt002", "tab001", "tab002", "tab003", "tab004", "tab001s", "tab002s", "tab003s",
                            "tab004s"}) {
      Paint.Numbers[key] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 1000, 1000}};
    }
    // The sink keeps a pointer to this fixture. TearDown puts the former sink back, or a later
    // notice would write into a destroyed object.
    SavedNotices = SetNoticeSink({[this](const std::string& Text, int) { Notices.push_back(Text); }, nullptr});
    SavedTable = std::make_unique<std::array<ItemRecord, ItemTableSize>>(ItemTable);
    SavedMap = std::make_unique<std::array<uint16_t, 65536>>(ItemIndexMap);
    SavedBeasts = wb_BeastRecords;
    wb_BeastRecords = {};
    SavedWeapons = AttrWeaponTables();
    // Starts without any weapon records, so a weapon is accepted only where a test has entered it.
    AttrWeaponTables() = {};
    for (uint16_t item : {24034, 24035, 24036, 44037, 44038, 44076, 44086, 44087, 11180, 11182, 12183, 13107, 14097,
                          15121, 18122, 11001})
      Item(item, "i" + std::to_string(item));
    Item(44201, "日系饲料", 8001);
    Item(44202, "月系饲料", 8002);
    Item(44204, "圣兽饲料", 8004);
    RegisterOrgs(Modules);
    wb_PlayerManager = &Players;
    Twb_Player* me = Players.GetByIndex(Players.AddPlayer(kOwnId));
    me->FOrgId = kOrg;
    Own->FPlayer = me;
    Role.SetOrgId(kOrg);
    // The id has to match the first member below; that is how the player counts as the leader.
    Role.FId = kOwnId;
    Twb_Organization* org = Orgs.GetByIndex(Orgs.Add(kOrg));
    org->Members[0] = {kOwnId, 1};
    // This map is headquarters 2, whose ground takes necklace 24035 and stone 44038. Tests about
    // another ground set the map before they open a window.
    Scene.FMapNo = 9607;
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    SessionValue(&TWorldState::wb_OrgManager) = &Orgs;
  }
  void TearDown() override {
    // Lets the window stack finish windows that were closed in the test's last step while their
    // session still exists.
    Frame();
    wb_GameSession = nullptr;
    Session.reset();
    SessionValue(&TWorldState::wb_OrgManager) = nullptr;
    wb_PlayerManager = nullptr;
    AttrWeaponTables() = SavedWeapons;
    wb_BeastRecords = SavedBeasts;
    ItemTable = *SavedTable;
    ItemIndexMap = *SavedMap;
    SetNoticeSink(SavedNotices);
    TCommandTest::TearDown();
  }
  // An item needs both parts: the record with its number, name and feeding class, and the entry in
  // the index map that leads from the number to the record.
  void Item(uint16_t item, const std::string& name, uint32_t feeding = 0) {
    const auto at = static_cast<size_t>(NextRecord++);
    ItemTable[at] = ItemRecord{};
    ItemTable[at].Number = item;
    ItemTable[at].Effects[0].Code = feeding;
    SetShortStr(ItemTable[at].Name, name);
    ItemIndexMap[item] = static_cast<uint16_t>(at);
  }
  // Fills a bag section with the items in order (value 1000 + position, tag 1).
  void Bag(int section, const std::vector<uint16_t>& items) {
    TRoleBagSection& bag = Role.Bag(section);
    bag = TRoleBagSection{};
    for (size_t i = 0; i < items.size(); ++i)
      bag.Entries[i] = {items[i], static_cast<uint16_t>(1000 + i), 1, 1, 0, 0};
    bag.Used = bag.Count = static_cast<int32_t>(items.size());
  }
  void Message(uint8_t Code, const std::string& Payload) {
    Handlers.Dispatch(Context, Code, Payload);
    Frame();
  }
  std::string Notice() const { return Notices.empty() ? std::string() : Notices.back(); }
  // In screen coordinates, which the mouse calls use, whatever window the control sits in.
  TPoint Middle(const Twb_GrBasic* w) const {
    const TPoint o = w->ScreenOrigin();
    return {o.X + w->Width / 2, o.Y + w->Height / 2};
  }
  // A button shows its pressed frame for a while and takes no second press meanwhile.
  void ClickOn(const Twb_GrBasic* w) {
    Advance(300);
    const TPoint p = Middle(w);
    Click(p.X, p.Y);
    Frame();
  }
  void Drag(const Twb_GrBasic* from, const Twb_GrBasic* to) {
    // Both points are taken before the press, so nothing the drag changes on the way can move the
    // target.
    const TPoint a = Middle(from), b = Middle(to);
    Press(a.X, a.Y);
    MoveTo(b.X, b.Y);
    Release(b.X, b.Y);
    Frame();
  }
  static TOzm_GridImage* Cell(TOzm_Grid* g, size_t column = 0) { return g->Cells[column][0]; }
  // The items of a tab (1..4).
  static std::vector<uint16_t> Listed(const TOzm_Grid* g, size_t tab = 1) {
    // Tabs count from 1 here while the lists, like the grid's Tag, count from 0. Cells that are
    // empty or not in state 1 are left out, so the result closes up gaps and its positions need
    // not be those of the cells.
    std::vector<uint16_t> out;
    for (const TOzm_GridItem& s : g->ItemLists[tab - 1])
      if (s.ItemNo != 0 && s.State == 1) out.push_back(s.ItemNo);
    return out;
  }
  // Uses EXPECT because ASSERT cannot leave a function that returns a value. If the menu did not
  // open, the next line follows a null pointer.
  Tqor_ZoneCompound_Pop& Menu() {
    OpenWorkshopMenu(94);
    Frame();
    EXPECT_NE(SessionSlot(&TOrgsState::wb_ZoneCompoundPop), nullptr);
    return *SessionSlot(&TOrgsState::wb_ZoneCompoundPop);
  }
  // One pixel below the entry's line and two inside its left edge, for a menu at 300, 200.
  void PressEntry(int32_t Entry) { Click(320, 246 + 25 * Entry); }
  // Mind the order: the record takes the sprite before the experience, the arguments here come the
  // other way round.
  void Beast(int32_t Hq, uint8_t Series, uint8_t Level, int32_t Experience, int32_t Sprite) {
    *BeastRecordOfHeadquarters(Hq) = {Series, Level, Sprite, Experience};
  }
  // The pictures of a number drawn in the last frame.
  std::vector<TRecordingPaint::TPicture> PicturesOf(int32_t No) const {
    std::vector<TRecordingPaint::TPicture> out;
    for (const auto& p : Paint.Pictures)
      if (p.PicNo == No) out.push_back(p);
    return out;
  }
};

TEST_F(WorkshopWindows, APressBesideTheEntriesClosesTheMenuWithoutAService) {
  Menu();
  EXPECT_EQ(H->ModalOwner, SessionSlot(&TOrgsState::wb_ZoneCompoundPop));
  // The menu's own area, below the last entry.
  Click(400, 420);
  // The last entry's band ends at y 361, so the press at 420 was inside the menu but on no entry.
  Frame();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneCompoundPop), nullptr);
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(H->ModalOwner, nullptr);
  // One menu at a time, none while the feeding window is up.
  Menu();
  Tqor_ZoneCompound_Pop* first = SessionSlot(&TOrgsState::wb_ZoneCompoundPop);
  OpenWorkshopMenu(93);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneCompoundPop), first);
  // The second call asked for 93. The menu that was already open keeps its own kind and is not set
  // up anew.
  EXPECT_EQ(first->ModuleKind, 94);
  ClickOn(first->FCloseButton);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneCompoundPop), nullptr);
  Session->Open(&TOrgsState::wb_HolyGrowItem);
  OpenWorkshopMenu(93);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneCompoundPop), nullptr);
}

// The first entry hands the building's module kind to the crafting chooser.
TEST_F(WorkshopWindows, CraftingOpensTheChooserOfTheBuilding) {
  std::vector<int32_t> opened;
  const TEventAnswer<TCraftRecipesAsked> crafting(Modules, [&opened](TCraftRecipesAsked& e) { opened.push_back(e.Code); });
  Menu();
  PressEntry(0);
  Frame();
  // The kind 94 given when the menu was opened arrives unchanged in the event.
  EXPECT_EQ(opened, std::vector<int32_t>{94});
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneCompoundPop), nullptr);
}

TEST_F(WorkshopWindows, TheBeastsUpgradeIsTheLeadersAndTheMenuStaysForHim) {
  Menu();
  PressEntry(2);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9B 1F 03"});
  ASSERT_NE(SessionSlot(&TOrgsState::wb_ZoneCompoundPop), nullptr) << "the leader's menu stays";
  Orgs.Find(kOrg)->Members[0].Position = 2;
  // The position is looked up at each press: the menu opened for a leader refuses him once he is
  // demoted, and this time it closes.
  PressEntry(2);
  Frame();
  EXPECT_EQ(Notice(), "您不是帮主,无法使用此指令");
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneCompoundPop), nullptr);
}

TEST_F(WorkshopWindows, TheBeastEntryByMapAndUpgrade) {
  // Off the headquarters maps nothing happens and the menu stays.
  Scene.FMapNo = 1305;
  Menu();
  PressEntry(3);
  // The menu stays open here, and the next press uses it again on another map. The map is
  // therefore read at the press and not when the menu opens.
  EXPECT_NE(SessionSlot(&TOrgsState::wb_ZoneCompoundPop), nullptr);
  EXPECT_TRUE(Notices.empty());
  // Headquarters 2 without an upgraded beast.
  Scene.FMapNo = 9607;
  PressEntry(3);
  Frame();
  // SetUp cleared the beast records, so headquarters 2 has neither series nor level yet.
  EXPECT_EQ(Notice(), "圣兽尚未升级");
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneCompoundPop), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NewHoly), nullptr);
  // Upgraded: the query goes and the beast window shows its copy.
  Message(169, U8(51) + U8(2) + U8(2) + U8(1));  // headquarters 2, level 2, series 1
  // Type 50 carries the experience, here 900 for headquarters 2; type 51 before it carried level
  // and series.
  Message(169, U8(50) + U8(2) + Le32(900));
  Menu();
  PressEntry(3);
  Frame();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9B 21"});
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneCompoundPop), nullptr);
  ASSERT_NE(SessionSlot(&TOrgsState::wb_NewHoly), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NewHoly)->HqNumber, 2);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NewHoly)->Series, 1);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NewHoly)->Level, 2);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NewHoly)->Experience, 900);
  // Nobody sent the sprite. It follows from the record: 44000 + 15 for slot 2 + level 2 of series
  // 1.
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NewHoly)->Sprite, 44017);
  EXPECT_EQ(H->ModalOwner, SessionSlot(&TOrgsState::wb_NewHoly));
  // 48 is the event battles' cell table, not the beasts'; a headquarters past 8 ends
  // the message where it stands.
  Message(169, U8(48) + U8(2) + U8(3) + U8(1));
  // Three records of three bytes each. The first is taken, the 9 stops the reading, and so the
  // last one, which would set headquarters 2 to level 5, has no effect.
  Message(169, U8(51) + U8(3) + U8(1) + U8(1) + U8(9) + U8(1) + U8(1) + U8(2) + U8(5) + U8(5));
  EXPECT_EQ(BeastRecordOfHeadquarters(2)->Level, 2);
  EXPECT_EQ(BeastRecordOfHeadquarters(2)->State, 1);
  EXPECT_EQ(BeastRecordOfHeadquarters(3)->Level, 1);
  CloseHolyBeastWindow();
  Frame();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NewHoly), nullptr);
}

TEST_F(WorkshopWindows, TheUpgradeWindowListsTheGroundsPiecesAndSendsBoth) {
  // Bag gives each item 1000 plus its position as its value, so the two pieces of 24035 carry 1001
  // and 1003 and can be told apart below.
  Bag(2, {24034, 24035, 24036, 24035});
  Bag(4, {44037, 44038, 11001});
  Menu();
  PressEntry(1);
  Frame();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneCompoundPop), nullptr);
  ASSERT_NE(SessionSlot(&TOrgsState::wb_ZoneCompound), nullptr);
  Tqor_ZoneCompound& w = *SessionSlot(&TOrgsState::wb_ZoneCompound);
  EXPECT_EQ(H->ModalOwner, &w);
  // The necklaces on the second tab, which shows first, the stones on the fourth.
  EXPECT_EQ(Listed(w.FItemList, 2), (std::vector<uint16_t>{24035, 24035}));
  EXPECT_EQ(Listed(w.FItemList, 4), (std::vector<uint16_t>{44038}));
  EXPECT_TRUE(Listed(w.FItemList, 1).empty());
  // Tag counts from 0, so 1 is the second tab.
  EXPECT_EQ(w.FItemList->Tag, 1);
  // A stone on the necklace slot is refused; another ground's necklace would fit.
  ClickOn(w.FItemList->TabButtons[3]);
  EXPECT_EQ(w.FItemList->Tag, 3);
  Drag(Cell(w.FItemList, 0), Cell(w.FNecklaceSlot));
  EXPECT_EQ(Notice(), "属性不合");
  // The refused stone leaves the slot as it was, empty.
  EXPECT_EQ(w.FNecklace.Item, 0);
  // Which ground a piece belongs to is settled when the strip is filled. The slot itself only
  // checks that it is a necklace.
  EXPECT_TRUE(w.AcceptNecklace(24036, 7, 1));
  EXPECT_FALSE(w.AcceptStone(24036, 7, 1));
  // Takes the directly accepted piece out again, so the drags below start from an empty slot.
  w.FNecklace = {};
  ClickOn(w.FItemList->TabButtons[1]);
  Drag(Cell(w.FItemList, 1), Cell(w.FNecklaceSlot));
  EXPECT_EQ(w.FNecklace.Item, 24035);
  // The value shows that the second of the two equal necklaces was moved and not the first.
  EXPECT_EQ(w.FNecklace.Value, 1003);
  // Back on the strip it leaves the slot; on again, then the stone.
  Drag(Cell(w.FNecklaceSlot), Cell(w.FItemList, 5));
  EXPECT_EQ(w.FNecklace.Item, 0);
  EXPECT_EQ(Listed(w.FNecklaceSlot).size(), 0u);
  Drag(Cell(w.FItemList, 0), Cell(w.FNecklaceSlot));
  ClickOn(w.FItemList->TabButtons[3]);
  Drag(Cell(w.FItemList, 0), Cell(w.FStoneSlot));
  EXPECT_EQ(w.FStone.Item, 44038);
  ClickOn(w.FConfirmButton);
  // After C8 come the necklace and the stone, each as its number, its value and its tag: E3 5D is
  // 24035, E9 03 is 1001 and 06 AC is 44038. This time the first necklace was dragged, hence 1001
  // and not 1003.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"96 C8 E3 5D E9 03 01 06 AC E9 03 01"});
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneCompound), nullptr);
  EXPECT_EQ(H->ModalOwner, nullptr);
}

TEST_F(WorkshopWindows, ConfirmingWithOnlyTheNecklaceSendsNothing) {
  Bag(2, {24035});
  Bag(4, {});
  Menu();
  PressEntry(1);
  Frame();
  ASSERT_NE(SessionSlot(&TOrgsState::wb_ZoneCompound), nullptr);
  Drag(Cell(SessionSlot(&TOrgsState::wb_ZoneCompound)->FItemList, 0), Cell(SessionSlot(&TOrgsState::wb_ZoneCompound)->FNecklaceSlot));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneCompound)->FNecklace.Item, 24035);
  ClickOn(SessionSlot(&TOrgsState::wb_ZoneCompound)->FConfirmButton);
  // Confirm needs both slots filled before it sends, but it closes the window either way.
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneCompound), nullptr);
  // Off the headquarters maps the strip stays empty.
  Scene.FMapNo = 1305;
  // Opened directly through the session, without the menu, so that only the filling of the strip
  // is tested.
  Session->Open(&TOrgsState::wb_ZoneCompound).Open();
  for (size_t tab = 1; tab <= 4; ++tab) EXPECT_TRUE(Listed(SessionSlot(&TOrgsState::wb_ZoneCompound)->FItemList, tab).empty());
  ClickOn(SessionSlot(&TOrgsState::wb_ZoneCompound)->FCancelButton);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneCompound), nullptr);
}

TEST_F(WorkshopWindows, TheBeastWindowDrawsItsBarExperienceAndScale) {
  // Level 5 shows 375000 although 3 is stored. Level 12 has no numeral, so nothing stands between
  // the two parts of its level line.
  struct TCase {
    uint8_t Level;
    int32_t Experience;
    int32_t Bar;  // 0: no part of the bar
    const char* Exp;
    const char* LevelLine;
  } cases[] = {
      {1, 1500, 229, "Exp:1500", "等级：一级"},
      {2, 650, 20, "Exp:650", "等级：二级"},
      {5, 3, 229, "Exp:375000", "等级：五级"},
      {1, 0, 0, "Exp:0", "等级：一级"},
      {12, 500, 0, "Exp:500", "等级：级"},
  };
  for (const TCase& c : cases) {
    Beast(2, 1, c.Level, c.Experience, 44031);
    OpenHolyBeastWindow();
    Paint.Clear();
    Frame();
    const std::vector<TRecordingPaint::TPicture> bar = PicturesOf(Paint.Numbers["gstove2"]);
    // An empty bar is no picture at all rather than one of width 0.
    if (c.Bar == 0) {
      EXPECT_TRUE(bar.empty()) << +c.Level;
    } else {
      ASSERT_EQ(bar.size(), 1u) << +c.Level;
      EXPECT_EQ(bar[0].X, 406);
      EXPECT_EQ(bar[0].Y, 346);
      // The bar is a cut-out of its full picture; the right edge of the source is the width that
      // ExperienceBarWidth gives.
      EXPECT_EQ(bar[0].Src.Right, c.Bar) << +c.Level;
    }
    EXPECT_EQ(TextsOf(c.Exp).size(), 1u) << c.Exp;
    EXPECT_EQ(TextsOf(c.LevelLine).size(), 1u) << c.LevelLine;
    // The names of the place and the beast are the same in each row, as all of them use
    // headquarters 2 and series 1.
    EXPECT_EQ(TextsOf("贪狼城").size(), 1u);
    EXPECT_EQ(TextsOf("朱雀圣兽").size(), 1u);
    // The window has to be closed and freed before the next row, so that the next record is copied
    // into a new one.
    SessionSlot(&TOrgsState::wb_NewHoly)->Close();
    Frame();
  }
  // The scale only under the mouse on the bar.
  Beast(2, 1, 1, 10, 44031);
  OpenHolyBeastWindow();
  const std::string scale = "0" + std::string(21, ' ') + "1500";
  // The bar starts at y 346, so 300 is above it and 360 is on it.
  MoveTo(500, 300);
  Paint.Clear();
  Frame();
  EXPECT_TRUE(TextsOf(scale).empty());
  MoveTo(500, 360);
  Paint.Clear();
  Frame();
  ASSERT_EQ(TextsOf(scale).size(), 1u);
  EXPECT_EQ(TextsOf(scale)[0].X, 406);
  // The scale starts at the bar's left edge, x 406, and stands below it.
  EXPECT_EQ(TextsOf(scale)[0].Y, 380);
}

TEST_F(WorkshopWindows, TheBeastStepsAtItsSpritesPace) {
  struct TCase {
    int32_t Sprite;
    uint32_t Step;
  } cases[] = {{44020, 200}, {44031, 100}};
  for (const TCase& c : cases) {
    Beast(2, 1, 1, 0, c.Sprite);
    OpenHolyBeastWindow();
    Frame();
    Tqor_NewHoly& w = *SessionSlot(&TOrgsState::wb_NewHoly);
    // The counter is compared with this value because frames have already run since the window
    // opened.
    const uint8_t start = w.FrameIndex;
    Advance(c.Step);
    // The frame changes only when more than the step has passed: at exactly 200 or 100 it stands
    // still, one more moves it.
    EXPECT_EQ(w.FrameIndex, start) << c.Sprite << ": not past the step yet";
    EXPECT_EQ(w.FrameDelay, c.Step);
    Advance(1);
    EXPECT_EQ(w.FrameIndex, (start + 1) % 10) << c.Sprite;
    // Together with the step above this makes 13, which ends three frames past the start. Each
    // round goes one over the step, or the frame would not change.
    for (int i = 0; i < 12; ++i) Advance(c.Step + 1);
    EXPECT_EQ(w.FrameIndex, (start + 13) % 10) << c.Sprite << ": ten frames, round again";
    w.Close();
    Frame();
  }
}

TEST_F(WorkshopWindows, FeedingListsTheBeastsItemsAndAsksTheAmount) {
  Beast(2, 1, 2, 0, 44031);
  // The beast has series 1, so 44202 of class 8002 stays off the list, 44204 of class 8004 is on
  // it, and the stone 44038 feeds nothing.
  Bag(4, {44202, 44201, 44204, 44201, 44038});
  // Both pieces of 44201 share their value in this bag.
  Role.Bag(4).Entries[3].Value = Role.Bag(4).Entries[1].Value;
  OpenHolyBeastWindow();
  Frame();
  // The feeding button opens the feeding window and closes the beast window.
  Click(440, 415);
  Frame();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NewHoly), nullptr);
  ASSERT_NE(SessionSlot(&TOrgsState::wb_HolyGrowItem), nullptr);
  Tqor_HolyGrowItem& w = *SessionSlot(&TOrgsState::wb_HolyGrowItem);
  EXPECT_EQ(Listed(w.FGrid, 4), (std::vector<uint16_t>{44201, 44204, 44201}));
  EXPECT_EQ(w.FGrid->Tag, 3) << "the fourth tab shows";
  EXPECT_EQ(H->ModalOwner, &w);
  // A right click asks how many; too many is refused.
  const TPoint cell = Middle(Cell(w.FGrid, 0));
  Press(cell.X, cell.Y, TMouseButton::mbRight);
  Release(cell.X, cell.Y, TMouseButton::mbRight);
  Frame();
  ASSERT_TRUE(wb_TextInputForm->Visible);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要喂养「日系饲料」物品的数量(1..2)");
  // The input form is shared, so its length limit is changed only for this question and has to go
  // back to 16 with any answer, as checked below.
  EXPECT_EQ(wb_TextInputForm->Editor->MaxLength, 5);
  EXPECT_TRUE(w.AskingAmount);
  // The values just outside the range of 1 to 2 on either side.
  for (const char* typed : {"3", "0"}) {
    Notices.clear();
    wb_TextInputForm->Editor->SetText(typed);
    wb_TextInputForm->OK();
    Frame();
    EXPECT_EQ(Notice(), "请输入正确数量") << typed;
    EXPECT_TRUE(SentHex().empty()) << typed;
    EXPECT_EQ(wb_TextInputForm->Editor->MaxLength, 16);
    EXPECT_FALSE(w.AskingAmount);
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_HolyGrowItem), &w);
    // A refused answer ends the question but not the window. Asking again prepares the next round
    // and, after the last one, the valid answer below.
    w.AskAmount(44201, Role.Bag(4).Entries[1].Value);
  }
  wb_TextInputForm->Editor->SetText("2");
  wb_TextInputForm->OK();
  Frame();
  // A9 AC is item 44201 and 02 00 the amount in two bytes. The value is not sent.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9B 22 A9 AC 02 00"});
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_HolyGrowItem), nullptr);
}

TEST_F(WorkshopWindows, TheAmountPerUnitGoesUpToTenThousand) {
  // Entry 1 belongs to headquarters 2, so the own organisation holds it.
  Orgs.FHonourSlots[1].OrgId = kOrg;
  Beast(2, 0, 0, 0, 0);
  OpenFeedUnitWindow(2);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_InputEditForm), nullptr) << "the beast is not upgraded";
  Beast(2, 1, 1, 0, 44016);
  OpenFeedUnitWindow(2);
  ASSERT_NE(SessionSlot(&TOrgsState::wb_InputEditForm), nullptr);
  TInputEditForm& w = *SessionSlot(&TOrgsState::wb_InputEditForm);
  EXPECT_EQ(H->Focus, w.FEditor);
  // The four refusals differ: nothing typed gives a notice, letters are cleared without one, a
  // zero stays in the editor without one, and too large a number gives a notice and is cleared.
  // The window stays open each time.
  struct TCase {
    const char* Typed;
    const char* Notice;
    const char* Left;  // what the editor holds after
    const char* Sent;  // empty: nothing
  } cases[] = {
      {"", "请输入正确数字", "", ""},
      {"12a", "", "", ""},
      {"0", "", "0", ""},
      {"10001", "喂养单位值不可大于 1 万", "", ""},
  };
  for (const TCase& c : cases) {
    // Cleared for each row, since an expected empty notice means that none came.
    Notices.clear();
    w.FEditor->SetText(c.Typed);
    ClickOn(w.FConfirmButton);
    EXPECT_EQ(Notice(), c.Notice) << c.Typed;
    EXPECT_EQ(w.FEditor->Text, c.Left) << c.Typed;
    EXPECT_TRUE(SentHex().empty()) << c.Typed;
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_InputEditForm), &w) << c.Typed;
  }
  // Enter confirms as the button does.
  w.FEditor->SetText("10000");
  H->SetFocus(w.FEditor);
  // The key is handed over as a variable of its own; 13 is Enter.
  uint16_t enter = 13;
  H->KeyDown(enter, 0);
  Frame();
  // 10 27 00 00 is 10000 in four bytes, the largest amount that is let through.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9B 20 10 27 00 00"});
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_InputEditForm), nullptr);
}

TEST_F(WorkshopWindows, TheWeaponWindowTakesRegisteredWeaponsOfItsGround) {
  Scene.FMapNo = 9606;
  // 11180 is an ancient weapon of map 9607 and 11001 is none at all, so both are missing from the
  // strip on map 9606.
  Bag(1, {11180, 11182, 12183, 13107, 14097, 15121, 18122, 11001});
  Bag(4, {44076, 44087, 44086});
  // Record 23 of 40 holds 11182 with its bag value; 12183's record has another value.
  AttrWeaponTables().Weapons[22] = {11182, 1001};
  // In the bag 12183 has the value 1002, so this record does not match it. Number and value must
  // both agree for the slot to take a weapon.
  AttrWeaponTables().Weapons[3] = {12183, 999};
  Menu();
  PressEntry(4);
  Frame();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneCompoundPop), nullptr);
  ASSERT_NE(SessionSlot(&TOrgsState::wb_WeapPowerAdd), nullptr);
  Tqor_WeapPowerAdd& w = *SessionSlot(&TOrgsState::wb_WeapPowerAdd);
  EXPECT_EQ(Listed(w.FStrip, 1), (std::vector<uint16_t>{11182, 12183, 13107, 14097, 15121, 18122}));
  EXPECT_EQ(Listed(w.FStrip, 4), (std::vector<uint16_t>{44076, 44086}));
  EXPECT_EQ(w.FStrip->Tag, 0);
  // Not an ancient weapon; a weapon with no record of its value (silently).
  EXPECT_FALSE(w.AcceptWeapon(11001, 1007, 1));
  EXPECT_EQ(Notice(), "请挑选上古武器");
  Notices.clear();
  Drag(Cell(w.FStrip, 1), Cell(w.FWeaponSlot));
  EXPECT_TRUE(Notices.empty());
  // The strip lists 12183 although it cannot be used; the record is checked only when the weapon
  // is dropped on the slot.
  EXPECT_EQ(w.FWeapon.Item, 0);
  Drag(Cell(w.FStrip, 0), Cell(w.FWeaponSlot));
  EXPECT_EQ(w.FWeapon.Item, 11182);
  EXPECT_EQ(w.FWeapon.Value, 1001);
  EXPECT_FALSE(w.AcceptCrystal(44087, 0, 1));
  EXPECT_EQ(Notice(), "请放入属性水晶");
  // From the crystals' tab nothing goes on the weapon slot.
  ClickOn(w.FStrip->TabButtons[3]);
  Notices.clear();
  Drag(Cell(w.FStrip, 0), Cell(w.FWeaponSlot));
  EXPECT_EQ(Notice(), "请挑选上古武器");
  // The refused crystal does not push out the weapon that is already in the slot.
  EXPECT_EQ(w.FWeapon.Item, 11182);
  ClickOn(w.FStrip->TabButtons[0]);
  // Dropped on a filled cell of the strip it stays; on a free one it leaves its slot.
  Drag(Cell(w.FWeaponSlot), Cell(w.FStrip, 5));
  // Cell 5 still holds 18122. Cell 0 became free when 11182 left it, and since the strip does not
  // close up, the next drop can go there.
  EXPECT_EQ(w.FWeapon.Item, 11182);
  Drag(Cell(w.FWeaponSlot), Cell(w.FStrip, 0));
  EXPECT_EQ(w.FWeapon.Item, 0);
  EXPECT_EQ(Listed(w.FStrip, 1).front(), 11182);
  Drag(Cell(w.FStrip, 0), Cell(w.FWeaponSlot));
  ClickOn(w.FStrip->TabButtons[3]);
  Drag(Cell(w.FStrip, 1), Cell(w.FCrystalSlot));
  EXPECT_EQ(w.FCrystal.Item, 44086);
  ClickOn(w.FConfirmButton);
  // The weapon goes by its value alone, E9 03 for 1001, without its number; 36 AC is the crystal
  // 44086.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 72 E9 03 36 AC"});
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_WeapPowerAdd), nullptr);
}

TEST_F(WorkshopWindows, ConfirmingTheWeaponWindowWithAnEmptySlotSendsNothing) {
  Scene.FMapNo = 9606;
  Bag(1, {11182});
  Bag(4, {});
  // The only weapon sits at position 0 and has the value 1000, so this record lets it into the
  // slot.
  AttrWeaponTables().Weapons[0] = {11182, 1000};
  OpenWeaponPowerWindow();
  Frame();
  ASSERT_NE(SessionSlot(&TOrgsState::wb_WeapPowerAdd), nullptr);
  Drag(Cell(SessionSlot(&TOrgsState::wb_WeapPowerAdd)->FStrip, 0), Cell(SessionSlot(&TOrgsState::wb_WeapPowerAdd)->FWeaponSlot));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_WeapPowerAdd)->FWeapon.Item, 11182);
  Drag(Cell(SessionSlot(&TOrgsState::wb_WeapPowerAdd)->FWeaponSlot), Cell(SessionSlot(&TOrgsState::wb_WeapPowerAdd)->FStrip, 3));
  // Taking the weapon out empties the slot's record as well, so Confirm does not send a weapon
  // that is back on the strip.
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_WeapPowerAdd)->FWeapon.Item, 0);
  ClickOn(SessionSlot(&TOrgsState::wb_WeapPowerAdd)->FConfirmButton);
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_WeapPowerAdd), nullptr);
}

}  // namespace workshop_test
