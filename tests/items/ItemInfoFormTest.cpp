// The item description pop-up on its own: a few records lent to the item table, an own
// role and known players of the test's, the events the pop-up raises answered by the
// test, and each showing checked line by line (text, colour, top) from a table of cases.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/ShortString.h"
#include "items/ItemInfoForm.h"
#include "items/ItemInfoReads.h"
#include "items/WeaponAttributeText.h"
#include "scene/Ozm_CartData.h"
#include "support/EventAnswer.h"
#include "support/LentItemRecords.h"
#include "support/ModuleSession.h"
#include "text/LocaleText.h"
#include "world/ControlState.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WorldState.h"
#include "world/session/SceneEvents.h"

namespace {

// In 5-6-5 layout this is red 31 of 31, green 42 of 63 and blue 21 of 31, the colour the cases
// expect of a filled bonus line.
constexpr uint16_t kRose = 0xFD55;

// What the pop-up reads: the own role and the known players lent to the world's
// globals; the stage's weapon records, the fight's art names and the mall's slot
// machine answered as the modules do.
struct TInfoWorld {
  // The body runs after all members are built, so World already stands when the session's flag is
  // read and Role and Players exist before the globals point at them. Sex 1 is the starting point
  // for the record's sex condition, which a later test turns against the role.
  TInfoWorld() {
    FSavedRole = wb_Role1;
    FSavedPlayers = wb_PlayerManager;
    FSavedGM = SessionValue(&TWorldState::wb_GMFlag);
    wb_Role1 = &Role;
    wb_PlayerManager = &Players;
    Role.FSex = 1;
  }
  // A destructor's body runs before its members are destroyed, so the globals let go of Role and
  // Players while both still exist, and the flag is put back while World is still there.
  ~TInfoWorld() {
    wb_Role1 = FSavedRole;
    wb_PlayerManager = FSavedPlayers;
    SessionValue(&TWorldState::wb_GMFlag) = FSavedGM;
  }
  // A copy would put the saved globals back a second time, and its answers would hold lambdas
  // whose captured this is the first object.
  TInfoWorld(const TInfoWorld&) = delete;
  TInfoWorld& operator=(const TInfoWorld&) = delete;

  // The own character knows Art at Level (in the slot it holds, else a free one).
  void Art(uint16_t art, uint16_t level) {
    // Slots fill from the front and are not emptied here, so a known art is met before the first
    // free slot and a second call changes its level instead of adding it twice. With no match and
    // no free slot the call does nothing.
    for (TRoleArtRecord& a : Role.FArts)
      if (a.ArtNo == art || a.ArtNo == 0) {
        a.ArtNo = art;
        a.Level = level;
        return;
      }
  }
  void Player(int32_t id, const std::string& name) {
    Players.GetByIndex(Players.AddPlayer(id))->SetName(name);
  }
  // Copies the record into w on a hit only; on a miss w keeps what it held and the caller reports
  // the result through Found.
  static bool Find(const std::map<int, TItemInfoWeapon>& m, int i, TItemInfoWeapon& w) {
    auto it = m.find(i);
    if (it == m.end()) return false;
    w = it->second;
    return true;
  }

  Twb_Role Role;
  Twb_PlayerManager Players;
  bool SlotMachine = false;
  std::map<int, TItemInfoWeapon> Named, Strong;
  // Declared ahead of the answers, which take World.Modules in their initialisers: members are
  // built in this order and destroyed in reverse, so the answers go before the session does.
  TModuleSession World;
  // Index is the key of the map, while the pop-up is asked for a weapon by InstanceId. A test can
  // therefore file a record under an arbitrary small index: Named[3] with id 77 is shown by value
  // 77, and value 78 matches nothing.
  TEventAnswer<TWeaponRecordAsked> Weapons{World.Modules, [this](TWeaponRecordAsked& e) {
    e.Found = Find(e.Strengthened ? Strong : Named, e.Index, e.Weapon);
  }};
  // The made-up name carries the number, so an expected text such as "art3616" proves which art
  // was asked for.
  TEventAnswer<TFighterArtNameAsked> ArtNames{World.Modules,
                                              [](TFighterArtNameAsked& e) { e.Name = "art" + std::to_string(e.Art); }};
  // Reads SlotMachine when the question comes, so a test can switch it between two showings of the
  // same form.
  TEventAnswer<TSlotMachineOpenAsked> Slots{World.Modules, [this](TSlotMachineOpenAsked& e) { e.Open = SlotMachine; }};
  TEventAnswer<TPointMallShownAsked> Mall{World.Modules, [](TPointMallShownAsked&) {}};
  // The stage's two guardian slots, 1 and 2.
  TUiGuardianSlot Guardians[3];
  // Slots are used directly as indexes, which is why the array has three elements and element 0 is
  // not handed out. For another slot the event is left as it came.
  TEventAnswer<TGuardianSlotAsked> GuardianSlots{World.Modules, [this](TGuardianSlotAsked& e) {
    if (e.Slot < 1 || e.Slot > 2) return;
    e.Record = Guardians[e.Slot];
    e.Found = true;
  }};

 private:
  Twb_Role* FSavedRole = nullptr;
  Twb_PlayerManager* FSavedPlayers = nullptr;
  uint8_t FSavedGM = 0;
};

// Game comes before Lent and Form, so the form is destroyed first, while the role, the players and
// the session it was built with still exist. GoogleTest makes a new fixture for each test, so a
// test may change the role, the weapon maps or a record and SetUp lays out the same start for the
// next one.
class ItemInfoFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The suit stone table is a global outside the lent item records, so it is saved here and put
    // back by hand in TearDown.
    FSavedStones = SuitStoneTable;
    FSavedStoneCount = SuitStoneCount;
    Form = std::make_unique<Twb_ItemInfoForm>();
    Item(1001, "Potion", 0, 10).Weight = 3;
    // The same effect code with -3 and 0 covers both sides of the sign: the negative value is
    // expected in green, while zero gets a plus sign and yellow. The third effect has a text of
    // its own without a sign.
    ItemTable[ItemIndexMap[1001]].Effects[0] = {22, -3};
    ItemTable[ItemIndexMap[1001]].Effects[1] = {22, 0};
    ItemTable[ItemIndexMap[1001]].Effects[2] = {6205, 5};
    Item(1002, "Herb", 51, 10).Price = 100;
    Item(1003, "Venom", 32, 1);
    Item(1004, "Blade", 1, 200);  // takes applied poison
    Item(1005, "Inlaid", 0, 1).HandlingClass = 11;
    ItemRecord& antidote = Item(1006, "Antidote", 18, 1);
    antidote.LevelValue = 3;
    antidote.KindParam = 7;
    ItemRecord& poison = Item(1007, "Poison", 0, 1);
    poison.Effects[0] = {6214, -20};
    poison.LevelValue = 2;
    ItemRecord& book = Item(1008, "Manual", 0, 1);
    // Two separate requirements on one record, an art at level 10 and an attribute of 20, so that
    // one can be met while the other fails. The attribute code 81 reads as skill 8, unit 1, and
    // skill 8 is the slot of FBasicSkills the tests raise and lower.
    book.NeedSkill = 3607;
    book.NeedSkillLevel = 10;
    book.NeedAttribute = 81;  // basic poison craft, by level
    book.NeedAmount = 20;
    ItemRecord& food = Item(1009, "Feed", 0, 1);
    food.Effects[0] = {8001, -7};
    Item(1010, "Odd", 0, 1).NeedAttribute = 993;  // skill 99, unit 3: no such requirement
    Item(20029, "Bonus", 0, 1);
    Item(24034, "Bonus2", 0, 1);
    Item(14901, "Gun", 0, 30);
    Item(23045, "Summon", 0, 1);
    Item(40840, "Deed", 0, 1);
    Item(11178, "Rolled", 0, 100);
    Item(61811, "Stone", 0, 1);
    Item(41014, "Map", 0, 1);
    SetShortStr(ItemTable[ItemIndexMap[41014]].Description, "Dig");
    Item(40322, "Lottery", 0, 1);
    SetShortStr(ItemTable[ItemIndexMap[40322]].Description, "Draw");
    Item(40916, "Match", 0, 1);
    SetShortStr(ItemTable[ItemIndexMap[40916]].Description, "Game");
    Item(38001, "Ticket", 28, 1);
    Item(28032, "Uses", 0, 9);
    Item(15901, "Named", 0, 1).Weight = 9;
    Item(11180, "Strong", 0, 1);
    Item(63026, "Cart", 0, 1);
    SuitStoneCount = 1;
    // Stones are entered from index 1, but the levels of a stone count from 0: the stone shown
    // with value 2 has two of five stars and takes LevelValues[1], hence the 12% of its case.
    SuitStoneTable[1] = SuitStoneRecord{};
    SuitStoneTable[1].StoneNumber = 61811;
    SuitStoneTable[1].AttributeKind = 3;
    SuitStoneTable[1].MaxLevel = 5;
    SuitStoneTable[1].LevelValues[1] = 12;
    // The id is 65536 + 5, more than a 16-bit item value can hold. The summon case shows value 5
    // with tag 3 and must arrive at this name.
    Game.Player(65541, "Ally");
  }
  void TearDown() override {
    // GoogleTest also calls TearDown after a failed assertion in the test body, so the stones
    // changed by a test do not leak into the next one.
    SuitStoneTable = FSavedStones;
    SuitStoneCount = FSavedStoneCount;
  }

  // Returns the lent record itself, so the caller sets further fields on what the pop-up will
  // read. The stack goes to FullValue, the amount a tag is measured against: with 10, tags 10, 8,
  // 2 and 1 give four different states.
  ItemRecord& Item(uint16_t item, const std::string& name, uint8_t type, uint8_t stack) {
    ItemRecord& r = Lent.Define(item, type);
    r.FullValue = stack;
    SetShortStr(r.Name, name);
    return r;
  }

  // Ties the names used in the cases to the form's labels. A name that is not in the map makes
  // at() throw, which fails the test instead of skipping the check. DetailLines is used from index
  // 1.
  Twb_FixedLabel* Line(const std::string& n) const {
    Twb_ItemInfoForm& f = *Form;
    const std::map<std::string, Twb_FixedLabel*> lines = {
        {"Name", f.NameLine},        {"Price", f.PriceLine},       {"Effect1", f.EffectLine1},
        {"Effect2", f.EffectLine2},  {"Effect3", f.EffectLine3},   {"Bonus", f.BonusLine},
        {"Cond1", f.ConditionLine1}, {"Cond2", f.ConditionLine2},  {"Poison1", f.PoisonLines[0]},
        {"Poison2", f.PoisonLines[1]}, {"Poison3", f.PoisonLines[2]}, {"Weight", f.WeightLine},
        {"State", f.StateLine},      {"Warn1", f.WarningLine1},    {"Warn2", f.WarningLine2},
        {"Attr1", f.AttrLines[0]},   {"Attr2", f.AttrLines[1]},    {"Attr3", f.AttrLines[2]},
        {"Detail1", f.DetailLines[1]}, {"Detail2", f.DetailLines[2]}, {"Detail3", f.DetailLines[3]},
        {"Detail4", f.DetailLines[4]}, {"Detail5", f.DetailLines[5]}, {"Detail6", f.DetailLines[6]},
        {"Detail7", f.DetailLines[7]}, {"Skill", f.SkillLine}};
    return lines.at(n);
  }
  // Every line that has text, by name.
  std::map<std::string, std::string> Filled() const {
    // Comparing this whole map catches a line left over from an earlier showing, which checks of
    // single lines would miss. The names must match those in Line: a label added there but not
    // here would escape the comparison.
    std::map<std::string, std::string> out;
    for (const char* n : {"Name", "Price", "Effect1", "Effect2", "Effect3", "Bonus", "Cond1", "Cond2", "Poison1",
                          "Poison2", "Poison3", "Weight", "State", "Warn1", "Warn2", "Attr1", "Attr2", "Attr3",
                          "Detail1", "Detail2", "Detail3", "Detail4", "Detail5", "Detail6", "Detail7", "Skill"})
      if (!Line(n)->Caption.empty()) out[n] = Line(n)->Caption;
    return out;
  }

  TInfoWorld Game;
  TLentItemRecords Lent{29000};
  std::unique_ptr<Twb_ItemInfoForm> Form;

 private:
  std::array<SuitStoneRecord, 101> FSavedStones{};
  uint16_t FSavedStoneCount = 0;
};

// Text and colour are compared even for an empty line, so an empty Caption still needs the colour
// the pop-up leaves on it, such as cyan for the price and white for the state.
struct TLineCheck {
  const char* Line;
  std::string Text;
  uint16_t Colour;
  int32_t Top;  // -1: not checked
};
// The arguments of one ShowItem call and the lines to look at afterwards. Price -1 stands for no
// price given; the price line may then be empty or show the selling price. Lines not named in a
// case are not checked.
struct TCase {
  uint16_t Item, Value;
  uint8_t Tag;
  int32_t Price;
  std::vector<TLineCheck> Lines;
};

TEST_F(ItemInfoFormTest, EachItemShowsItsLinesInTheirColoursAndPlaces) {
  // Slot 8 is the level the 基本毒术 condition is measured against; the lines of a poisoned weapon are
  // checked with it at 100.
  Game.Role.FBasicSkills[8].Level = 100;
  // Values pack several numbers. For the blade, (1 << 12) | (3 << 8) | (5 << 2) is kind 1, 3 uses
  // and level 5. For item 11178 the lowest two bits extend the tag: 3 * 256 + 232 = 1000. The herb
  // sells at 100 * 70% * 5 / 10 = 35. Rows are usually 18 apart, so giving the blade a price,
  // which takes the row at 166, moves its poison lines from 166 to 184.
  const std::vector<TCase> cases = {
      // Effects on the right cursor from 140; weight and state follow.
      {1001, 0, 10, -1,
       {{"Name", "Potion", rgb565::kWhite, 148},
        {"Price", "", rgb565::kCyan, -1},
        {"Effect1", "精  -3", rgb565::kGreen, 140},
        {"Effect2", "精 +0", rgb565::kYellow, 158},
        {"Effect3", "解毒 5", rgb565::kYellow, 176},
        {"Weight", "重量 3", rgb565::kWhite, 194},
        {"State", "状况：极佳", rgb565::kCyan, 212}}},
      {1001, 0, 8, -1, {{"State", "状况：佳", rgb565::kCyan, 212}}},
      {1001, 0, 2, -1, {{"State", "状况：不佳", rgb565::kYellow, 212}}},
      {1001, 0, 1, -1, {{"State", "状况：快坏了", rgb565::kRed, 212}}},
      {1001, 0, 0, -1, {{"State", "", rgb565::kWhite, 212}}},
      {1001, 0, 10, 50, {{"Price", "价格 50 两", rgb565::kCyan, 166}}},
      // A part of a stack sells for its share of 70 per cent.
      {1002, 0, 5, -1, {{"Price", "卖价 35 两", rgb565::kCyan, 166}, {"State", "可使用次数 5", rgb565::kGreen, -1}}},
      {1002, 0, 0, -1, {{"Price", "价格 100 两", rgb565::kCyan, 166}, {"State", "", rgb565::kWhite, -1}}},
      {1003, 0, 0, -1, {{"Price", "用毒物", rgb565::kCyan, 166}}},
      {28032, 0, 4, -1, {{"State", "可使用次数 4", rgb565::kGreen, -1}}},
      {28032, 0, 4, 10, {{"State", "可使用次数 9", rgb565::kGreen, -1}}},
      // Bonus values by the item's range.
      {20029, 21005, 1, -1, {{"Bonus", "悟性 +10", kRose, 140}}},
      {24034, 21105, 1, -1, {{"Bonus", "悟性 +5", kRose, 140}}},
      {20029, 21025, 1, -1, {{"Bonus", "", rgb565::kCyan, -1}}},
      {1007, 0, 1, -1, {{"Effect1", "毒值 -20", rgb565::kRed, 140}, {"Effect2", "毒等 2", rgb565::kGreen, 158}}},
      // An antidote mode outside the list shows the caption alone; the next line is 54 lower.
      {1006, 0, 1, -1,
       {{"Effect2", "解药等级：3", rgb565::kGreen, 140}, {"Effect3", "解毒：", rgb565::kYellow, 158}, {"Weight", "重量 0", rgb565::kWhite, 212}}},
      {14901, 0x0C14, 30, -1, {{"Effect2", "已装填:5发", rgb565::kYellow, 140}, {"Effect3", "还能发射32次", rgb565::kYellow, 158}}},
      {23045, 0, 200, -1, {{"Effect2", "尚未指定召唤对象", rgb565::kRed, 140}, {"Effect3", "", rgb565::kCyan, -1}}},
      {23045, 5, 3, -1, {{"Effect2", "召唤:", rgb565::kYellow, 140}, {"Effect3", "  Ally", rgb565::kYellow, 158}}},
      {40840, 23105, 3, -1, {{"Effect2", "雁阳村3号", rgb565::kYellow, 140}, {"Effect3", "村庄大房子", rgb565::kCyan, 158}}},
      {1009, 0, 5, -1,
       {{"Effect1", "喂养单位值:  -7", rgb565::kYellow, 140}, {"Warn1", "『日系』圣兽专用", rgb565::kRed, -1}}},
      // Rolled attributes: A 2, a 0; B 3, b 5; Q 1000 turns the effect off.
      {11178, (2 << 12) | (0 << 9) | (3 << 5) | (5 << 2) | 3, 232, -1,
       {{"Attr1", "胆识:-0", rgb565::kWhite, 172}, {"Attr2", "悟性:+5", rgb565::kWhite, 192}, {"Attr3", "效果未启用", rgb565::kWhite, 212}}},
      {11178, 0, 40, -1, {{"Attr1", "", rgb565::kWhite, 172}, {"State", "状况：普通", rgb565::kWhite, -1}}},
      {61811, 2, 1, -1, {{"Attr1", "等级:★★☆☆☆", rgb565::kWhite, 172}, {"Attr2", "效果:闪避加12%", rgb565::kWhite, 192}}},
      {1005, (6 << 12) | (4 << 8) | (1 << 4) | (3 << 2), 1, -1,
       {{"Attr1", "人: 星加15", rgb565::kWhite, 172}, {"Attr2", "地: 麻痹加10%", rgb565::kWhite, 192}, {"Attr3", "天: 日加5", rgb565::kWhite, 212}}},
      // Poison on a weapon, on the left cursor.
      {1004, (1 << 12) | (3 << 8) | (5 << 2), 200, -1,
       {{"Poison1", "抹了物品毒", rgb565::kYellow, 166}, {"Poison2", "剩余毒 3 次", rgb565::kYellow, 184}, {"Poison3", "毒等级 5", rgb565::kGreen, 202}}},
      {1004, (1 << 12) | (3 << 8) | (5 << 2), 200, 80, {{"Poison1", "抹了物品毒", rgb565::kYellow, 184}}},
      {38001, (3 << 3) | (2 << 8) | (1 << 11), 1, -1,
       // A station line of 14 bytes or more takes a double step.
       {{"Effect1", "起站： " + CartStationName(1, 3), rgb565::kYellow, 140},
        {"Effect2", "讫站： " + CartStationName(1, 1), rgb565::kYellow, 176},
        {"Effect3", "搭乘人数： 2", rgb565::kGreen, 212}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.Item) + " value " + std::to_string(c.Value) + " tag " +
                 std::to_string(c.Tag));
    // One form serves all cases in turn, so a text, colour or position kept from the case before
    // would show up here. The point 400, 300 stays the same because tops are measured inside the
    // pop-up.
    Form->ShowItem(c.Item, c.Value, c.Tag, 400, 300, c.Price);
    for (const TLineCheck& l : c.Lines) {
      SCOPED_TRACE(l.Line);
      EXPECT_EQ(Line(l.Line)->Caption, l.Text);
      EXPECT_EQ(Line(l.Line)->FontColor, l.Colour);
      if (l.Top >= 0) { EXPECT_EQ(Line(l.Line)->Top, l.Top); }
    }
    // The height must come out the same however many lines the item fills.
    EXPECT_EQ(Form->Height, 288);
  }
}

// In these cases the last two digits n give the plot as (n + 1) / 2 in whole numbers, so 23105 is
// plot 3, 23246 is plot 23 and 24045 would be plot 23, past the last one. The hundreds pick the
// place: 23001, 23105 and 23246 lie in three different villages. Digits 00 give plot 0, which has
// no name.
TEST_F(ItemInfoFormTest, DeedsNameTheirLandPlot) {
  EXPECT_EQ(PlotNameOfDeed(23105), "雁阳村3号");
  EXPECT_EQ(PlotNameOfDeed(24045), "");  // town plots end at 22
  EXPECT_EQ(PlotNameOfDeed(24043), "大理镇22号");
  EXPECT_EQ(PlotNameOfDeed(24401), "艋\xA1\xF5小镇1号");
  EXPECT_EQ(PlotNameOfDeed(23001), "百花村1号");
  EXPECT_EQ(PlotNameOfDeed(23000), "");
  EXPECT_EQ(PlotNameOfDeed(23999), "");  // map 21009 has no plot 50
  EXPECT_EQ(PlotNameOfDeed(23246), "绿柳村23号");
  EXPECT_EQ(PlotNameOfDeed(25000), "");
}

TEST_F(ItemInfoFormTest, DescriptionsOfTicketsAndMaps) {
  // The level is the low byte, 7; the 3 in the high byte does not appear in the text.
  Form->ShowItem(41014, 0x0307, 1, 400, 300, -1);
  EXPECT_EQ(Form->Description, "Dig (7 级宝藏)");
  // Three numbers of five bits, the first one highest: 3 * 1024 + 4 * 32 + 5 = 3205 reads back as
  // 3 4 5.
  Form->ShowItem(40322, (3 << 10) | (4 << 5) | 5, 1, 400, 300, -1);
  EXPECT_EQ(Form->Description, "Draw       号码:3 4 5");
  // Day and double hour are packed in decimal: 1503 is day 15 and hour 3, and 寅 is the third of
  // the twelve double hours. In 1513 the hour is 13, so the whole addition is dropped, the valid
  // day included.
  Form->ShowItem(40916, 1503, 1, 400, 300, -1);
  EXPECT_EQ(Form->Description, "Game          场次：15日 寅时");
  Form->ShowItem(40916, 1513, 1, 400, 300, -1);  // no such double hour
  EXPECT_EQ(Form->Description, "Game");
}

TEST_F(ItemInfoFormTest, ThePopUpStaysTwentyPixelsInsideTheScreen) {
  // The pop-up is centred on the point and then held inside the margin. From 400, 300 it goes to
  // 400 - 158 and 300 - 144, half of 316 by 288. At the far corner 464 + 316 = 780 and 292 + 288 =
  // 580, 20 short of 800 by 600. The last two rows stand on either side of the near limit: 178 -
  // 158 is exactly 20, and 179 gives 21.
  struct {
    int32_t X, Y, Left, Top;
  } const cases[] = {{0, 0, 20, 20}, {790, 590, 464, 292}, {400, 300, 242, 156}, {178, 164, 20, 20}, {179, 165, 21, 21}};
  for (const auto& c : cases) {
    Form->ShowItem(1001, 0, 1, c.X, c.Y, -1);
    EXPECT_EQ(Form->Left, c.Left) << c.X;
    EXPECT_EQ(Form->Top, c.Top) << c.Y;
  }
}

TEST_F(ItemInfoFormTest, UseConditionsAndTheirWarning) {
  // Art 3607 not known but 3616 is: the requirement becomes 3616 at 60.
  Game.Art(3616, 5);
  // 25 satisfies the 20 the record asks for, so the warning below can come only from the art,
  // known at 5 where 60 is needed.
  Game.Role.FBasicSkills[8].Level = 25;
  Form->ShowItem(1008, 0, 0, 400, 300, -1);
  // Right cursor: weight 140, state 158 -> 176; the block starts at 176 + 6.
  EXPECT_EQ(Line("Cond1")->Caption, "使用条件 art3616 60级");
  EXPECT_EQ(Line("Cond1")->Top, 182);
  EXPECT_EQ(Line("Cond2")->Caption, "使用条件 基本毒术 20 级");
  EXPECT_EQ(Line("Cond2")->Top, 200);
  EXPECT_EQ(Line("Warn1")->Caption, "无法使用此道具");
  EXPECT_EQ(Line("Warn1")->Top, 218);
  EXPECT_EQ(Line("Warn1")->Blink, 1);

  // Exactly the required level is enough, so the warning goes; one below it, as with skill level
  // 19 next, brings it back.
  Game.Art(3616, 60);
  Form->ShowItem(1008, 0, 0, 400, 300, -1);
  EXPECT_EQ(Line("Warn1")->Caption, "");
  Game.Role.FBasicSkills[8].Level = 19;
  Form->ShowItem(1008, 0, 0, 400, 300, -1);
  EXPECT_EQ(Line("Warn1")->Caption, "无法使用此道具");
  Game.Role.FBasicSkills[8].Level = 25;
  Game.Art(3607, 10);  // the art itself is known: no fallback
  Form->ShowItem(1008, 0, 0, 400, 300, -1);
  EXPECT_EQ(Line("Cond1")->Caption, "使用条件 art3607 10级");
  EXPECT_EQ(Line("Warn1")->Caption, "");

  // Reading, trading and the sex of the record.
  ItemRecord& r = ItemTable[ItemIndexMap[1008]];
  // Without a needed art the first condition line stays empty and the second moves up into its
  // place, from 200 to 182.
  r.NeedSkill = 0;
  r.NeedAttribute = 170;
  r.NeedAmount = 3;
  Form->ShowItem(1008, 0, 0, 400, 300, -1);
  EXPECT_EQ(Line("Cond1")->Caption, "");
  EXPECT_EQ(Line("Cond2")->Caption, "使用条件 读书识字 3 级");
  EXPECT_EQ(Line("Cond2")->Top, 182);
  EXPECT_EQ(Line("Warn1")->Caption, "无法使用此道具");
  r.NeedAttribute = 172;
  // The trading level now equals the 3 required, so the warning that follows comes from the sex
  // alone: the record wants 2 and the role is still 1. Changing the role's sex is then enough to
  // clear it.
  Game.Role.FTradingLevel = 3;
  r.NeedSex = 2;
  Form->ShowItem(1008, 0, 0, 400, 300, -1);
  EXPECT_EQ(Line("Cond2")->Caption, "使用条件 交易之道 3 级");
  EXPECT_EQ(Line("Warn1")->Caption, "无法使用此道具");
  Game.Role.FSex = 2;
  Form->ShowItem(1008, 0, 0, 400, 300, -1);
  EXPECT_EQ(Line("Warn1")->Caption, "");

  // A requirement code without a skill of the list or a unit names nothing.
  Form->ShowItem(1010, 0, 0, 400, 300, -1);
  EXPECT_EQ(Line("Cond2")->Caption, "");
  // A requirement that cannot be named does not block the item either: both the line and the
  // warning stay empty.
  EXPECT_EQ(Line("Warn1")->Caption, "");
}

// The vehicles show the control panel's wound values and state in three yellow lines
// at 30.
TEST_F(ItemInfoFormTest, AVehicleShowsItsWoundsFromTheControlPanel) {
  // Shown before the global points at a panel, so the pop-up has to manage without one.
  Form->ShowItem(63026, 0, 0, 400, 300, -1);
  EXPECT_EQ(Line("Detail4")->Caption, "") << "no panel, no wounds";
  TControlState panel;
  // The panel is a local object, so the global must be cleared before the test returns. The checks
  // in between are EXPECTs, which carry on after a failure, so the last statement is still
  // reached.
  wb_ControlState = &panel;
  panel.FWound = 35;
  panel.FWoundLimit = 120;
  panel.FWoundAttribute = 7;
  Item(63027, "Ship", 0, 1);
  for (const uint16_t item : {63026, 63027}) {
    Form->ShowItem(item, 0, 0, 400, 300, -1);
    EXPECT_EQ(Line("Detail4")->Caption, "受创值:    35/120") << item;
    EXPECT_EQ(Line("Detail5")->Caption, "属性值:    7") << item;
    EXPECT_EQ(Line("Detail6")->Caption, "附加状态:  无") << item;
    for (const char* n : {"Detail4", "Detail5", "Detail6"}) {
      EXPECT_EQ(Line(n)->Left, 30) << n;
      EXPECT_EQ(Line(n)->FontColor, rgb565::kYellow) << n;
    }
    EXPECT_EQ(Line("Detail4")->Top, 180);
    EXPECT_EQ(Line("Detail5")->Top, 200);
    EXPECT_EQ(Line("Detail6")->Top, 220);
  }
  // The state byte names the state; one past the seven names gives the caption alone.
  const std::pair<uint8_t, const char*> states[] = {{1, "附加状态:  无力"}, {3, "附加状态:  内伤"},
                                                    {6, "附加状态:  混乱"}, {7, "附加状态:  "}};
  // State 0, seen above, gives 无, and 6 is the last of the seven names; 7 is the first value past
  // them.
  for (const auto& [state, text] : states) {
    panel.FVehicleState = state;
    Form->ShowItem(63026, 0, 0, 400, 300, -1);
    EXPECT_EQ(Line("Detail6")->Caption, text) << int(state);
  }
  // The panel is still in place here, so it is the item that decides whether the wound lines are
  // filled.
  Form->ShowItem(1001, 0, 0, 400, 300, -1);
  EXPECT_EQ(Line("Detail4")->Caption, "") << "other items show none";
  wb_ControlState = nullptr;
}

// A guardian item names when its god's hosting ends, from the slot that hosts it.
TEST_F(ItemInfoFormTest, AHostedGuardianNamesTheEndOfItsHosting) {
  Item(37188, "Guardian3", 0, 1);
  constexpr double kEnd = 46'000.75;  // 2025-12-09 18:00:00
  // Slot 1 holds the right god without an end date, so the search must not stop at the first match
  // of the god but go on to slot 2.
  Game.Guardians[1].Deity = 3;  // its god, not hosted
  Game.Guardians[2].Deity = 3;
  Game.Guardians[2].Date = kEnd;
  Form->ShowItem(37188, 0, 0, 400, 300, -1);
  // The first check ties the line to the shared date formatting, the second pins the actual text.
  // The whole part of kEnd counts days from 1899-12-30, and .75 of a day is 18:00.
  EXPECT_EQ(Line("Warn1")->Caption, "托管结束时间" + LocalDateTimeToStr(kEnd));
  EXPECT_EQ(Line("Warn1")->Caption, "托管结束时间2025-12-9 18:00:00");
  // Another god's item, no hosting, or an end that is no date: no line.
  Item(37187, "Guardian2", 0, 1);
  Form->ShowItem(37187, 0, 0, 400, 300, -1);
  EXPECT_EQ(Line("Warn1")->Caption, "");
  // Zero, a negative number and a number far beyond the calendar all have to leave the line empty
  // rather than reach it as a date.
  for (const double end : {0.0, -1.0, 1e300}) {
    Game.Guardians[2].Date = end;
    Form->ShowItem(37188, 0, 0, 400, 300, -1);
    EXPECT_EQ(Line("Warn1")->Caption, "") << end;
  }
}

TEST_F(ItemInfoFormTest, GameMasterViewShowsTheRawNumbers) {
  // TInfoWorld's destructor puts the flag back. With it set, the name is followed by item, value
  // and tag, here 1001, 7 and 8.
  SessionValue(&TWorldState::wb_GMFlag) = 1;
  Form->ShowItem(1001, 7, 8, 400, 300, -1);
  EXPECT_EQ(Line("Name")->Caption, "Potion(1001-7-8)");
  EXPECT_EQ(Line("State")->Caption, "状况：佳(8/200)");
}

TEST_F(ItemInfoFormTest, AnItemWithoutARecordShowsItsNumberOnly) {
  // Index 0 means that the number has no record. The rest of the test rests on this, so it is
  // asserted first.
  ASSERT_EQ(GetItemRecordIndex(60001), 0);
  // Fills the bonus line first, so that the comparison of all filled lines proves the next showing
  // clears it.
  Form->ShowItem(20029, 21005, 1, 400, 300, -1);
  Form->ShowItem(60001, 0, 0, 400, 300, -1);
  EXPECT_EQ(Filled(), (std::map<std::string, std::string>{{"Name", "60001"}}));
  EXPECT_EQ(Form->Description, "");
}

TEST_F(ItemInfoFormTest, TheSellPriceOfADearStackDoesNotOverflow) {
  ItemRecord& r = ItemTable[ItemIndexMap[1002]];
  // The price and its 70 per cent, 2800000000, fit in 32 unsigned bits but not in 32 signed ones.
  r.Price = 4'000'000'000u;
  r.FullValue = 200;
  Form->ShowItem(1002, 0, 199, 400, 300, -1);
  EXPECT_EQ(Line("Price")->Caption, "卖价 2800000000 两");
  // Chosen at the edge of the multiplication: 30678338 * 70 = 2147483660, just above the signed
  // 32-bit limit of 2147483647. Half a stack, 100 of 200, then gives 10737418.3, and the fraction
  // is dropped.
  r.Price = 30'678'338;
  Form->ShowItem(1002, 0, 100, 400, 300, -1);
  EXPECT_EQ(Line("Price")->Caption, "卖价 10737418 两");
}

TEST_F(ItemInfoFormTest, WeaponLayoutOfANamedWeapon) {
  // The strength shown adds 50 for each point of 攻: 300 + 2 * 50 = 400. NameIndex 2 replaces the
  // record's own name, "Named", and Flags 2 gives the line in Detail7.
  Game.Named[3] = TItemInfoWeapon{.InstanceId = 77, .NameIndex = 2, .Flags = 2, .KindA = 15, .ValueA = 2,
                                  .KindB = 3, .ValueB = 4, .Durability = 1000, .MaxDurability = 999,
                                  .BaseStrength = 300};
  // Shown after an item with bonus and poison lines: none of those stays.
  Game.Role.FBasicSkills[8].Level = 100;
  Form->ShowItem(1004, (1 << 12) | (3 << 8), 200, 400, 300, -1);
  Form->ShowItem(20029, 21005, 1, 400, 300, -1);
  Form->ShowItem(15901, 77, 1, 400, 300, -1);
  const std::map<std::string, std::string> expected = {
      {"Name", "雪饮刀"},          {"Detail4", "武器强度   +400"}, {"Detail1", "耐久度：    /"},
      {"Detail2", "1000"},        {"Detail3", "999"},              {"Detail5", "重量 9"},
      {"Warn1", "属性:攻 +2"},     {"Warn2", "属性:召 +4"},          {"Detail7", "已使用过还原粉"}};
  EXPECT_EQ(Filled(), expected);
  struct {
    const char* Line;
    int32_t Left, Top;
  } const places[] = {{"Detail4", 154, 130}, {"Detail1", 154, 168}, {"Detail2", 215, 168}, {"Detail3", 262, 168},
                      {"Detail5", 154, 149}, {"Warn1", 12, 208},    {"Warn2", 12, 228},    {"Detail7", 90, 250}};
  for (const auto& p : places) {
    EXPECT_EQ(Line(p.Line)->Left, p.Left) << p.Line;
    EXPECT_EQ(Line(p.Line)->Top, p.Top) << p.Line;
  }
  EXPECT_EQ(Form->Height, 288);

  // Armour strength moves the rows down; a durability under 1000 sits 4 pixels right.
  Game.Named[3].KindB = 16;
  Game.Named[3].Durability = 999;
  Form->ShowItem(15901, 77, 1, 400, 300, -1);
  EXPECT_EQ(Line("Detail6")->Caption, "防具强度   +200");
  EXPECT_EQ(Line("Detail1")->Top, 187);
  EXPECT_EQ(Line("Detail2")->Left, 219);
  EXPECT_EQ(Line("Detail5")->Top, 168);

  // Without a matching record: name, price and effects only.
  Form->ShowItem(15901, 78, 1, 400, 300, 5);
  EXPECT_EQ(Filled(), (std::map<std::string, std::string>{{"Name", "Named"}, {"Price", "价格 5 两"}}));
}

TEST_F(ItemInfoFormTest, StrengthenedWeaponAndTheSlotMachinePreview) {
  // KindB is left at 0, which gives the text for an attribute not yet set. Kind 11 adds nothing to
  // the strength, so the base of 10 is shown as it is.
  Game.Strong[40] = TItemInfoWeapon{.InstanceId = 9, .Flags = 1, .KindA = 11, .ValueA = 3, .Durability = 50,
                                    .MaxDurability = 60, .BaseStrength = 10, .Art = 1006};
  Form->ShowItem(11180, 9, 1, 400, 300, -1);
  EXPECT_EQ(Line("Warn1")->Caption, "属性:爆 (art1006) +3");
  EXPECT_EQ(Line("Warn2")->Caption, "尚未设定武器属性");
  EXPECT_EQ(Line("Detail7")->Caption, "无毁水晶效果存在");
  EXPECT_EQ(Line("Detail4")->Caption, "武器强度   +10");
  Game.SlotMachine = true;
  // No record has id 1234: with the slot machine open the pop-up fills the rows without one, and
  // the attribute text of the showing before must disappear.
  Form->ShowItem(11180, 1234, 1, 400, 300, -1);
  EXPECT_EQ(Line("Detail4")->Caption, "武器强度   +610");
  EXPECT_EQ(Line("Detail2")->Caption, "1000");
  EXPECT_EQ(Line("Detail3")->Caption, "1000");
  EXPECT_EQ(Line("Warn1")->Caption, "");
}

TEST_F(ItemInfoFormTest, WeaponAttributeTextsByKind) {
  struct {
    uint8_t Kind, Value;
    std::string Text;
  } const cases[] = {{1, 5, "属性:视 +5"}, {4, 1, "属性:唤 +1"}, {12, 7, "属性:回 +7"}, {17, 255, "属性:反 +255"},
                     {0, 5, "尚未设定武器属性"}, {5, 5, "尚未设定武器属性"}, {18, 5, "尚未设定武器属性"}};
  for (const auto& c : cases) {
    // Only the second pair is filled, so asking for attribute 1 must give the unset text whatever
    // the second holds; this shows that the two pairs are not mixed up.
    TItemInfoWeapon w;
    w.KindB = c.Kind;
    w.ValueB = c.Value;
    EXPECT_EQ(WeaponAttributeText(w, 2), c.Text);
    EXPECT_EQ(WeaponAttributeText(w, 1), "尚未设定武器属性");
  }
  // Indexes outside the tables.
  Game.Named[5].KindA = 1;
  EXPECT_EQ(GetWeaponAttributeText(5, 1), "尚未设定武器属性");
  EXPECT_EQ(GetWeaponAttributeText2(0, 1), "尚未设定武器属性");
}

TEST_F(ItemInfoFormTest, OutOfRangeValuesShowNoLineOfTheirTables) {
  // Every table read by value or data, at its extreme: the sanitizers see each read.
  Game.Role.FBasicSkills[8].Level = 100;
  SuitStoneTable[1].MaxLevel = 255;
  SuitStoneTable[1].AttributeKind = 255;
  // The id equals the value 0xFFFF passed below, so the weapon is found and its out-of-range name
  // and kind are really used as indexes.
  Game.Named[1].InstanceId = 0xFFFF;
  Game.Named[1].NameIndex = 255;
  Game.Named[1].KindA = 255;
  Game.Strong[1].InstanceId = 0xFFFF;
  ItemRecord& odd = ItemTable[ItemIndexMap[1010]];
  odd.NeedAttribute = 0xFFFFFFFF;
  odd.Effects[0] = {0xFFFFFFFF, INT32_MIN};
  odd.LevelValue = 0xFFFFFFFF;
  odd.KindParam = 0xFFFF;
  for (uint16_t item : {1001, 1002, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 20029, 24034, 14901, 23045, 40840,
                        11178, 61811, 41014, 40322, 40916, 38001, 28032, 15901, 11180, 63026}) {
    SCOPED_TRACE(item);
    // All value bits set puts each packed field at its maximum, and the extreme coordinates and
    // price strain the arithmetic of position and text.
    Form->ShowItem(item, 0xFFFF, 255, 0x7FFFFFFF, INT32_MIN, 0x7FFFFFFF);
    EXPECT_EQ(Form->Height, 288);
  }
  Form->ShowItem(11178, 0xFFFF, 255, 0, 0, -1);
  EXPECT_EQ(Line("Attr1")->Caption, "");  // attribute 15
  Form->ShowItem(61811, 0xFFFF, 255, 0, 0, -1);
  EXPECT_EQ(Line("Attr1")->Caption, "");  // 255 levels
  Form->ShowItem(1004, 0xFFFF, 255, 0, 0, -1);
  EXPECT_EQ(Line("Poison1")->Caption, "");  // poison kind 15
  Form->ShowItem(38001, 0xFFFF, 255, 0, 0, -1);
  EXPECT_EQ(Line("Effect1")->Caption, "");  // station 31 of 10
  Form->ShowItem(63026, 0xFFFF, 255, 0, 0, -1);
  EXPECT_EQ(Line("Detail6")->Caption, "");  // vehicle state 255
  Form->ShowItem(15901, 0xFFFF, 255, 0, 0, -1);
  // A name index outside the table falls back to the name in the item record instead of leaving
  // the line empty.
  EXPECT_EQ(Line("Name")->Caption, "Named");  // name index 255
  EXPECT_EQ(Line("Warn1")->Caption, "尚未设定武器属性");
  Form->ShowItem(1010, 0, 0, 0, 0, -1);
  EXPECT_EQ(Line("Cond2")->Caption, "");  // skill 99
  Form->ShowItem(1006, 0, 0, 0, 0, -1);
  EXPECT_EQ(Line("Effect3")->Caption, "解毒：");
}

}  // namespace
