// The sea-base editor: the layout model's footprints, refusals, removals, gate
// question and save request, and the editor form's stock.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "features/ships/SeaZoneEdit.h"
#include "features/ships/Sea_Build.h"
#include "ShipsFixture.h"
#include "world/RecordingView.h"
#include "features/ships/ShipsState.h"

namespace {

using Strings = std::vector<std::string>;

// Writes the low n bytes of v, lowest first, and drops any above them. EditLe(49056, 2) gives A0
// BF, since 49056 is 0xBFA0.
std::string EditLe(uint32_t v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}
// One layout record of nine bytes: code, x, y and a four-byte durability. The last is signed here
// and cast, so its bit pattern goes out unchanged.
std::string EditRecord(uint8_t code, uint16_t x, uint16_t y, int32_t durability) {
  return std::string(1, static_cast<char>(code)) + EditLe(x, 2) + EditLe(y, 2) + EditLe(static_cast<uint32_t>(durability), 4);
}
// The count in front is taken from the list itself, so it always agrees with the records that
// follow.
std::string EditList(const Strings& records) {
  std::string s = EditLe(static_cast<uint32_t>(records.size()), 2);
  for (const std::string& r : records) s += r;
  return s;
}

// Sea everywhere (people cannot walk it, ships may sail it) except the walkable cells
// and the ship-blocking tiles the test names.
struct TSeaWithLand final : TTileGround {
  // Takes 16-unit cells, and a cell is blocked unless it was added as land.
  bool IsBlocked(int32_t Cx, int32_t Cy) const override { return Land.count({Cx, Cy}) == 0; }
  // Takes map points and divides them by 48, so a whole tile answers alike. True means ships are
  // barred there, which is why an empty set leaves every tile open to them.
  bool IsSea(int32_t X, int32_t Y) const override { return ShipTiles.count({X / 48, Y / 48}) != 0; }
  // A walkable block of cells, inclusive.
  void AddLand(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
    for (int32_t x = Left; x <= Right; ++x)
      for (int32_t y = Top; y <= Bottom; ++y) Land.insert({x, y});
  }
  // The two sets use different scales: Land holds 16-unit cells, ShipTiles 48-unit tiles. Point
  // (2960, 2000) is cell (185, 125) but tile (61, 41).
  std::set<std::pair<int32_t, int32_t>> Land, ShipTiles;
};

class SeaZoneEdit : public TShipsTest {
 protected:
  void SetUp() override {
    TShipsTest::SetUp();
    wb_TileGround = &Ground;
    wb_MapView = &View;
    // The form is opened through the session, and the zone under test is the one this form holds.
    Form = &wb_GameSession->Open(&TShipsState::wb_SeaBuild);
    Zone = &Form->Zone();
  }
  void TearDown() override {
    wb_MapView = nullptr;
    TShipsTest::TearDown();
  }
  // Empties the log as it reads, so each call returns only the notices since the last one. A test
  // that skips a call finds the older notices in its next check.
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& m : Log.FMessages) out.push_back(m.Text);
    Log.FMessages.clear();
    return out;
  }
  // The view at the map's origin: the mouse is the map point.
  void Click(uint8_t Kind, int32_t X, int32_t Y) {
    // The kind is put in hand directly, not through a line of the form, so the form's refusal for
    // an empty stock plays no part in these placings.
    Zone->FChosenKind = Kind;
    Zone->FPlacing = 1;
    Zone->TryPlaceAt(X, Y);
  }

  TSeaWithLand Ground;
  TRecordingView View;
  // Neither pointer is owned here. Closing the editor empties both session slots, so after that
  // these must not be followed.
  TSea_Build* Form = nullptr;
  TKRS_SeaZoneEdit* Zone = nullptr;
};

TEST_F(SeaZoneEdit, FootprintsHaveTheirCellsAndFillTheirRectangles) {
  struct TCase {
    uint8_t Kind;
    size_t Cells;
  } const cases[] = {{1, 6}, {2, 9}, {3, 9}, {4, 138}, {5, 41}, {6, 545}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Kind));
    // The matrix has one entry per cell, 1 where the installation stands, so the sum of all
    // entries is the number of cells it covers.
    const TKRS_SBMatrixDef m = TKRS_SeaZoneEdit::BuildFootprint(TKRS_SeaZoneEdit::PictureOfKind(c.Kind));
    size_t cells = 0;
    for (const auto& row : m)
      for (uint8_t v : row) cells += v;
    EXPECT_EQ(cells, c.Cells);
    const TRect r = TKRS_SeaZoneEdit::RectOfKind(5000, 5000, c.Kind);
    // The next lines read m[0], so an empty matrix has to end the test here.
    ASSERT_FALSE(m.empty());
    // One column is 16 units wide and one row 16 high; a rectangle that did not match would be
    // drawn or tested over other cells than the footprint takes.
    EXPECT_EQ(r.Right - r.Left, static_cast<int32_t>(m[0].size()) * 16);
    EXPECT_EQ(r.Bottom - r.Top, static_cast<int32_t>(m.size()) * 16);
  }
  // The damaged pictures keep the whole picture's footprint; other codes have none.
  EXPECT_EQ(TKRS_SeaZoneEdit::BuildFootprint(41199).size(), 33U);
  EXPECT_EQ(TKRS_SeaZoneEdit::BuildFootprint(41203).size(), 18U);
  EXPECT_TRUE(TKRS_SeaZoneEdit::BuildFootprint(0).empty());
  // The gates' fixed places end where the gate search looks.
  const TRect gate1 = TKRS_SeaZoneEdit::RectOfKind(5344, 5584, 6), gate2 = TKRS_SeaZoneEdit::RectOfKind(4816, 5966, 6);
  EXPECT_EQ(std::make_pair(gate1.Right, gate1.Bottom), std::make_pair(5632, 5792));
  // The position is first brought down to a cell's corner. Gate 2 at y 5966 falls in cell 372,
  // which starts at 5952, and 5952 + 208 = 6160; gate 1 at 5584 is already on a corner and gives
  // 5792.
  EXPECT_EQ(std::make_pair(gate2.Right, gate2.Bottom), std::make_pair(5104, 6160));
}

// The cases come in pairs on both sides of a limit, which shows that the edges themselves, x 400
// and 11280, y 200 and 7200, still belong to the allowed area. Placed elements stay for the later
// cases, so the accepted points must lie far enough apart not to overlap.
TEST_F(SeaZoneEdit, EachRuleRefusesAPlacingWithItsNote) {
  const std::string safe = "安全区域无法布置";
  struct TCase {
    const char* What;
    uint8_t Kind;
    int32_t X, Y;
    std::string Note;  // empty: placed
  } const cases[] = {
      {"left edge inside", 2, 400, 1000, ""},     {"left of it", 2, 399, 1000, safe},
      {"right edge inside", 2, 11280, 1000, ""},  {"right of it", 2, 11281, 1000, safe},
      {"top edge inside", 2, 3000, 200, ""},      {"above it", 2, 3000, 199, safe},
      {"bottom edge inside", 2, 3000, 7200, ""},  {"below it", 2, 3000, 7201, safe},
      {"harbour spot", 2, 6399, 4599, safe},      {"past the spot", 2, 6400, 4600, ""},
      {"the gate's water", 2, 5500, 5600, safe},  {"a mine on a walkable cell", 2, 2000, 2000, "该设施只能建设于海洋"},
      {"a mine under a ship tile", 3, 2960, 2000, "该设施只能建设于海洋"},
      {"a battery at the shore", 5, 8000, 2000, "该设施只能建设于陆地"},
      {"a battery on land", 5, 8200, 2000, ""},
  };
  // One walkable cell under the mine at (2000, 2000); land for the batteries, its
  // last column missing under the one at (8000, 2000).
  Ground.AddLand(2000 / 16, 2000 / 16, 2000 / 16, 2000 / 16);
  // The battery at x 8000 stands on cell column 500 and needs columns 496 to 504. This block ends
  // at 503, so one missing column is enough for the refusal.
  Ground.AddLand(8000 / 16 - 4, 2000 / 16 - 13, 8000 / 16 + 3, 2000 / 16 + 1);
  // Column 512 with four on either side, 508 to 516: the full width, and clear of the first block,
  // which ends at 503.
  Ground.AddLand(8200 / 16 - 4, 2000 / 16 - 13, 8200 / 16 + 4, 2000 / 16 + 1);
  Ground.ShipTiles.insert({2960 / 48, 2000 / 48});
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Measured anew for each case because earlier placings remain in the zone.
    const size_t before = Zone->FElements.size();
    Click(c.Kind, c.X, c.Y);
    if (c.Note.empty()) {
      EXPECT_EQ(Notices(), Strings{});
      EXPECT_EQ(Zone->FElements.size(), before + 1);
      // A placing empties the hand, so the next one needs a new choice.
      EXPECT_EQ(Zone->FChosenKind, 0);
    } else {
      EXPECT_EQ(Notices(), Strings{c.Note});
      EXPECT_EQ(Zone->FElements.size(), before);
      EXPECT_EQ(Zone->FChosenKind, c.Kind) << "a refused kind stays in hand";
    }
  }
}

TEST_F(SeaZoneEdit, AnOverlapIsRefusedWithOneOfTwoNotesAndAFullTableFirst) {
  Click(2, 3000, 3000);
  ASSERT_EQ(Zone->FElements.size(), 1U);
  std::set<std::string> seen;
  // The refusal picks between two notes, so it is repeated until both have surely come up. The set
  // drops the repeats.
  for (int i = 0; i < 40; ++i) {
    Click(2, 3000, 3000);
    for (const std::string& n : Notices()) seen.insert(n);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"这个地方太小了", "别逆天! 尺寸不合啦!"}));
  EXPECT_EQ(Zone->FElements.size(), 1U);

  std::string many = EditLe(1000, 2);
  // All thousand records share one spot. Reading a layout does not test for overlaps as a placing
  // does, so this fills the table cheaply.
  for (int i = 0; i < 1000; ++i) many += EditRecord(60, 1000, 1000, 100);
  TKRS_SeaZoneEdit full;
  full.LoadLayout(many);
  full.FChosenKind = 2;
  full.TryPlaceAt(100, 100);  // also outside the safe rectangle: the limit is told first
  EXPECT_EQ(Notices(), Strings{"防守设施已达上限"});
  EXPECT_EQ(full.FElements.size(), 1000U);
}

TEST_F(SeaZoneEdit, ARemovedElementIsRefundedOnlyWhenWhole) {
  struct TCase {
    int32_t Durability;
    int32_t Stock;
  } const cases[] = {{2000, 4}, {1999, 3}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Durability);
    // This zone does not belong to the form, yet the refund below arrives in the form's stock: the
    // zone finds the open form by itself.
    TKRS_SeaZoneEdit zone;
    // Set back to 3 for each case, so a refund shows as 4 and none as 3. Code 40 draws on stock
    // entry 1, and 2000 is its full durability; one point less already loses the refund.
    Form->FStock[1] = 3;
    zone.LoadLayout(EditList({EditRecord(40, 3000, 3000, c.Durability)}));
    // Cell (187, 186), the one just above the element's own cell: 3000 / 16 is 187 after rounding
    // down. It belongs to the footprint, so it must be taken now and free after the removal.
    EXPECT_FALSE(zone.IsCellFree(3000 / 16, 3000 / 16 - 1));
    // Removal mode and the hovered index are set by hand, in place of the mouse. FHovered is an
    // index into FElements.
    zone.FMode = 1;
    zone.FHovered = 0;
    zone.RemoveHovered();
    EXPECT_TRUE(zone.FElements.empty());
    EXPECT_EQ(Form->FStock[1], c.Stock);
    EXPECT_TRUE(zone.IsCellFree(3000 / 16, 3000 / 16 - 1)) << "its cells are free again";
    EXPECT_EQ(zone.FChanged, 1);
  }
}

TEST_F(SeaZoneEdit, TheGateQuestionFindsGatesInAnyOrder) {
  const std::string other = EditRecord(40, 3000, 3000, 2000), mark = EditRecord(10, 7300, 3900, 50000);
  struct TCase {
    const char* What;
    Strings Records;
    Strings Notes;
    Strings GatesAfter;  // "x durability" of the gates, in list order
  } const cases[] = {
      {"none: gate 2", {other}, {}, {"4816 10000"}},
      {"gate 1 whole: gate 2", {EditRecord(20, 5344, 5584, 10000), other}, {}, {"5344 10000", "4816 10000"}},
      {"gate 2 only, listed last: gate 1", {mark, other, EditRecord(20, 4816, 5966, 10000)}, {}, {"5344 10000", "4816 10000"}},
      {"both whole", {EditRecord(20, 4816, 5966, 10000), mark, EditRecord(20, 5344, 5584, 10000)}, {"不需新增或修复水闸门"},
       {"4816 10000", "5344 10000"}},
      {"gate 2 damaged first", {EditRecord(20, 4816, 5966, 9999), other, EditRecord(20, 5344, 5584, 100)}, {},
       {"5344 100", "4816 10000"}},
      {"gate 1 damaged", {EditRecord(20, 5344, 5584, 9000), EditRecord(20, 4816, 5966, 10000)}, {}, {"5344 10000", "4816 10000"}},
  };
  // One confirmation deals with one gate. Gate 2 (x 4816) comes first if it is missing or damaged,
  // then gate 1 (x 5344); with both whole there is only the note. When both are damaged, gate 2 is
  // renewed and gate 1 keeps its 100.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TKRS_SeaZoneEdit zone;
    // Refilled for each case, so one gate taken leaves 4 and a refusal leaves 5.
    Form->FStock[2] = 5;
    zone.LoadLayout(EditList(c.Records));
    zone.OnGateConfirm(true);
    EXPECT_EQ(Notices(), c.Notes);
    Strings gates;
    // List order is checked as well as content. A renewed gate is taken out and put in again by
    // drawing order: the damaged gate 2 that was listed first ends up behind gate 1. Where nothing
    // is placed, the order read from the layout stays.
    for (const TKRS_SZ_Element& e : zone.FElements)
      if (e.Code == 20) gates.push_back(std::to_string(e.X) + " " + std::to_string(e.Durability));
    EXPECT_EQ(gates, c.GatesAfter);
    EXPECT_EQ(Form->FStock[2], c.Notes.empty() ? 4 : 5) << "a gate placed is taken from the stock";
  }
  // Declined, nothing changes.
  TKRS_SeaZoneEdit zone;
  zone.OnGateConfirm(false);
  EXPECT_TRUE(zone.FElements.empty());
  // A full table takes no new gate.
  std::string many = EditLe(1000, 2);
  for (int i = 0; i < 1000; ++i) many += EditRecord(60, 1000, 1000, 100);
  TKRS_SeaZoneEdit full;
  full.LoadLayout(many);
  full.OnGateConfirm(true);
  EXPECT_EQ(full.FElements.size(), 1000U);
  // -1 is the answer for a gate that is not in the list; otherwise FindGate gives its place in it.
  EXPECT_EQ(full.FindGate(1), -1);
  EXPECT_EQ(Notices(), Strings{"防守设施已达上限"});
}

TEST_F(SeaZoneEdit, NewElementsGoInDrawingOrderAndTheSaveSendsTheListAndTheStock) {
  // Two mines side by side on one row: the one further left lands before; the mark
  // has no rectangle and stays first.
  Zone->LoadLayout(EditList({EditRecord(10, 7300, 3900, 50000)}));
  // A stock record has seven bytes: a two-byte item code, three more bytes, then a two-byte
  // amount. The first one gives item 49056 an amount of 3, which lands in entry 3. The second has
  // code 1234, which is none of the editor's items and must be passed over.
  Form->ReadStock(EditLe(49056, 2) + EditLe(0, 2) + '\xC8' + EditLe(3, 2) + EditLe(1234, 2) + std::string(5, '\0'));
  EXPECT_EQ(Form->FStock[3], 3);
  Zone->SaveLayout(Form->BuildStockBlock());
  EXPECT_EQ(SentHex(), Strings{"A6 03"}) << "a loaded list alone is no change";
  // The right-hand mine is placed first on purpose, so that plain appending would give the wrong
  // order. They are 48 apart and both are accepted.
  Click(2, 3048, 3000);
  Click(2, 3000, 3000);
  ASSERT_EQ(Zone->FElements.size(), 3U);
  EXPECT_EQ(Zone->FElements[0].Code, 10) << "the mark's record stays, untouched";
  EXPECT_EQ(Zone->FElements[1].X, 3000);
  EXPECT_EQ(Zone->FElements[2].X, 3048);
  // Each placing takes one from the stock: 3 - 2 = 1.
  EXPECT_EQ(Form->FStock[3], 1);
  Zone->SaveLayout(Form->BuildStockBlock());
  // The message is A6 01, the count 3, the three records and then the stock block. The second
  // record reads 32 for code 50, B8 0B twice for 3000 and 64 for durability 100. All five items
  // from 9D BF to A1 BF are sent, also those with none left; only A0 BF carries the remaining 1.
  EXPECT_EQ(SentHex(),
            Strings{"A6 01 03 00 "
                    "0A 84 1C 3C 0F 50 C3 00 00 "
                    "32 B8 0B B8 0B 64 00 00 00 "
                    "32 E8 0B B8 0B 64 00 00 00 "
                    "9D BF 00 00 C8 00 00 9E BF 00 00 C8 00 00 9F BF 00 00 C8 00 00 A0 BF 00 00 C8 01 00 "
                    "A1 BF 00 00 C8 00 00"});
}

TEST_F(SeaZoneEdit, TheFormChoosesFromStockAndShowsTheMapPoint) {
  Form->ShowForm();
  // Entry 0 gets 7 and entry 2 gets 1. The item between them, 49054, is not mentioned and so
  // counts as 0.
  Form->ReadStock(EditLe(49053, 2) + std::string(3, '\0') + EditLe(7, 2) + EditLe(49055, 2) + std::string(3, '\0') + EditLe(1, 2));
  // Names are filled up to 16 columns with a Chinese character counting as two, so four characters
  // take 8 spaces and two take 12. The amount follows in four columns, set to the right.
  EXPECT_EQ(Form->LineText(0), std::string("炮塔碉堡") + std::string(8, ' ') + "   7");
  EXPECT_EQ(Form->LineText(1), std::string("炮台") + std::string(12, ' ') + "   0");
  // Lines are 25 high: y 160 falls on the second one, y 135 below on the first.
  Form->MouseDown({}, 520 + 60, 85 + 45 + 25 + 5);  // the batteries: none in stock
  EXPECT_EQ(Notices(), Strings{"装置不足"});
  EXPECT_EQ(Zone->FChosenKind, 0);
  EXPECT_TRUE(Form->Visible);
  Form->MouseDown({}, 520 + 60, 85 + 45 + 5);  // the blockhouses
  EXPECT_EQ(Zone->FChosenKind, 4);
  EXPECT_FALSE(Form->Visible) << "hidden until the placing click";
  // A right click puts the kind back and brings the form out again without placing anything.
  Form->RightMouseDown({}, 0, 0);
  EXPECT_EQ(Zone->FChosenKind, 0);
  EXPECT_TRUE(Form->Visible);

  View.FViewX = 6900;
  View.FViewY = 3700;
  // The point shown is the view's corner plus the mouse: 6900 + 100 = 7000 and 3700 + 50 = 3750.
  Zone->SetMousePos(100, 50);
  Paint.Clear();
  Form->Paint();
  EXPECT_EQ(TextsOf("座标：7000 3750").size(), 1U);
  Form->RemoveModeClick();
  // Cleared before each painting, so the counts below cover one painting only.
  Paint.Clear();
  Form->Paint();
  EXPECT_EQ(TextsOf("拆除模式").size(), 1U);
  EXPECT_EQ(TextsOf("请点选设施来拆除").size(), 1U);
}

// The headquarters battle starting ends the editing: the server hears of it, the scene
// the editor was opened from comes back; before it, nothing closes.
TEST_F(SeaZoneEdit, TheBattleClosesTheEditor) {
  // The current scene differs from the saved one, so the return to scene 1 at the end can be seen.
  Scene.FSceneKind = 12;
  Zone->FSavedSceneKind = 1;
  wb_CommandForm->FSeaBattleFlag = 0;
  EXPECT_FALSE(CloseSeaBaseEditorForBattle());
  EXPECT_EQ(SessionSlot(&TShipsState::wb_SeaBuild), Form);
  wb_CommandForm->FSeaBattleFlag = 1;
  EXPECT_TRUE(CloseSeaBaseEditorForBattle());
  // The same bytes as a save without changes: leaving for the battle sends no layout.
  EXPECT_EQ(SentHex(), Strings{"A6 03"});
  EXPECT_EQ(SessionSlot(&TShipsState::wb_SeaBuild), nullptr);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_SeaZoneEdit), nullptr);
  EXPECT_EQ(Scene.FSceneKind, 1);
  EXPECT_FALSE(CloseSeaBaseEditorForBattle()) << "no editor, nothing to close";
  // The flag sits in the global command form, so it is put back.
  wb_CommandForm->FSeaBattleFlag = 0;
}

}  // namespace
