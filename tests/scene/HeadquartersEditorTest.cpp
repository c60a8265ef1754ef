// The headquarters layout editor on the view: the catalogues and their stock, the
// limits of the defensive objects, placing by dragging, removing, picking up and
// moving, the undo with its stock, turning a model, and the layout bytes sent.
#include "HeadquartersFixture.h"

#include "engine/util/GameNotice.h"

namespace {

class HeadquartersEditor : public HeadquartersView {
 protected:
  void SetUp() override {
    HeadquartersView::SetUp();
    FSavedSink = SetNoticeSink({[this](const std::string& Text, int) { FNotices.push_back(Text); }, nullptr});
  }
  void TearDown() override {
    SetNoticeSink(FSavedSink);
    HeadquartersView::TearDown();
  }
  // The editor open on Map with the stock records.
  TFep_KDraw& Open(uint16_t Map, const std::vector<std::pair<uint8_t, uint16_t>>& Stock) {
    OnMap(Map);
    FScene->FSceneKind = 6;
    TFep_KDraw& v = Make();
    v.LoadZone(Map);
    v.OpenEditor(Stock);
    return v;
  }
  // The catalogue row whose base is Base, chosen as the list does.
  void Choose(int16_t Base) {
    const auto& table = FView->Catalogue(FView->CurrentCatalogue());
    for (size_t i = 0; i < table.size(); ++i)
      if (table[i].Base == Base) return FView->SelectCatalogueEntry(static_cast<int32_t>(i));
    FAIL() << Base;
  }
  int16_t Stock(int16_t Base) const {
    for (const auto& e : FView->Catalogue(FView->CurrentCatalogue()))
      if (e.Base == Base) return e.Stock;
    return -1;
  }
  void MouseAt(int32_t Column, int32_t Row) {
    int32_t x = 0, y = 0;
    FView->CellToPixel(Column, Row, x, y);
    FView->SetMousePos(x - FView->FViewX, y - FView->FViewY);
  }
  // A press at the cell, a tick, a release.
  void Click(int32_t Column, int32_t Row) {
    MouseAt(Column, Row);
    FView->EditorPress(false);
    FView->EditorTick();
    FView->EditorRelease();
  }
  int32_t EditModels(int32_t Model) const {
    int32_t n = 0;
    for (const TFep_Module& m : FView->Layouts().FEdit) n += m.Model == Model;
    return n;
  }
  // Fills free editing entries with Count modules of Model on distinct cells.
  void Fill(int16_t Model, int32_t Count) {
    int32_t at = 0;
    for (TFep_Module& m : FView->Layouts().FEdit) {
      if (Count == 0) return;
      if (m.Model != 0) continue;
      m.Model = Model;
      m.Column = static_cast<uint16_t>(5 + at % 40);
      m.Row = static_cast<uint16_t>(5 + at / 40);
      m.Width = m.Depth = 1;
      m.Layer = 1;
      ++at;
      --Count;
    }
  }

  std::vector<std::string> FNotices;
  TNoticeSink FSavedSink;
};

TEST_F(HeadquartersEditor, TheCatalogueFollowsTheMapAndTheStockCodes) {
  TFep_KDraw& v = Open(9601, {{75, 3}, {77, 4}, {98, 6}, {91, 2}});
  EXPECT_EQ(v.CurrentCatalogue(), TFep_KDraw::kCatalogueA);
  EXPECT_EQ(Stock(76), 3) << "75 counts for the wooden gate";
  EXPECT_EQ(Stock(78), 4);
  EXPECT_EQ(v.Catalogue(TFep_KDraw::kCatalogueC)[7].Stock, 4) << "every catalogue with the base";
  EXPECT_EQ(v.Catalogue(TFep_KDraw::kCatalogueC)[0].Stock, 6);
  EXPECT_EQ(v.Catalogue(TFep_KDraw::kCatalogueB)[14].Stock, 2);
  EXPECT_EQ(v.Catalogue(TFep_KDraw::kCatalogueB)[18].Stock, 2);
  EXPECT_STREQ(v.Catalogue(TFep_KDraw::kCatalogueB)[20].Name, "圆椅");
  EXPECT_EQ(TFep_KDraw::CatalogueOfMap(9607), TFep_KDraw::kCatalogueC);
  EXPECT_EQ(TFep_KDraw::CatalogueOfMap(9705), TFep_KDraw::kCatalogueB);
  EXPECT_EQ(TFep_KDraw::CatalogueRows(TFep_KDraw::kCatalogueB), 34);
  // The paired models stand for their entry.
  OnMap(9705);
  EXPECT_EQ(v.CatalogueBaseOf(35), 3);
  EXPECT_EQ(v.CatalogueBaseOf(80), 72);
  EXPECT_EQ(v.CatalogueBaseOf(17), 14);
  EXPECT_EQ(v.CatalogueBaseOf(91), 91);
  OnMap(9607);
  EXPECT_EQ(v.CatalogueBaseOf(155), 98);
  EXPECT_EQ(v.CatalogueBaseOf(156), 99);
  EXPECT_EQ(v.CatalogueBaseOf(2), 0);
}

TEST_F(HeadquartersEditor, ARowWithoutStockDropsTheModelAndKeepsTheEditorArmed) {
  TFep_KDraw& v = Open(9607, {{98, 2}});
  Choose(98);
  EXPECT_TRUE(v.FArmed);
  EXPECT_EQ(v.FModel.Id, 98);
  Choose(100);  // none in stock
  EXPECT_EQ(v.FModel.Id, 0);
  EXPECT_TRUE(v.FArmed);
  Click(100, 110);
  EXPECT_EQ(EditModels(100), 0);
  EXPECT_EQ(Stock(100), 0);
}

TEST_F(HeadquartersEditor, EachDefensiveObjectStopsAtItsLimit) {
  struct TCase {
    uint16_t Map;
    int16_t Base, Counted, Other;
    int32_t Most;
    const char* Name;
  };
  for (const TCase& c : {TCase{9607, 98, 98, 155, 50, "石墙"}, TCase{9607, 99, 156, 99, 80, "木柱"},
                         TCase{9607, 100, 100, 0, 30, "箭塔"}, TCase{9607, 104, 104, 0, 15, "喷火柱"},
                         TCase{9601, 1, 1, 0, 50, "石柱"}, TCase{9601, 78, 78, 0, 50, "石门"}}) {
    SCOPED_TRACE(c.Base);
    FNotices.clear();
    TFep_KDraw& v = Open(c.Map, {{static_cast<uint8_t>(c.Base), 5}});
    // The variant counts with the base: one less of the base, and one of the variant.
    Fill(c.Counted, c.Most - (c.Other ? 1 : 0));
    if (c.Other) Fill(c.Other, 1);
    Choose(c.Base);
    const int32_t column = c.Map == 9601 ? 50 : 100, row = c.Map == 9601 ? 70 : 110;
    v.PlaceCurrentModel(column, row);
    EXPECT_EQ(FNotices, std::vector<std::string>{std::string(c.Name) + "布置数量已达上限"});
    EXPECT_EQ(Stock(c.Base), 5);
    // One fewer: the next one stands and is taken from the stock.
    for (TFep_Module& m : v.Layouts().FEdit)
      if (m.Model == c.Counted) {
        m = TFep_Module{};
        break;
      }
    v.PlaceCurrentModel(column, row);
    EXPECT_EQ(Stock(c.Base), 4);
    EXPECT_EQ(FNotices.size(), 1u);
  }
}

TEST_F(HeadquartersEditor, ADraggedWallCostsOneACellAndRemovingGivesOneBack) {
  TFep_KDraw& v = Open(9607, {{98, 20}});
  Choose(98);
  MouseAt(100, 110);
  v.EditorPress(false);
  for (int32_t c = 100; c <= 104; ++c) {
    MouseAt(c, 110);
    v.EditorTick();
    v.EditorTick();  // the same cell again: taken
  }
  v.EditorRelease();
  EXPECT_EQ(EditModels(98), 5);
  EXPECT_EQ(Stock(98), 15);
  v.FEditMode = TFep_KDraw::kRemove;
  Click(102, 110);
  EXPECT_EQ(EditModels(98), 4);
  EXPECT_EQ(Stock(98), 16);
  // The undo brings the wall back with the stock it had at that press.
  v.SwapUndo();
  EXPECT_EQ(EditModels(98), 5);
  EXPECT_EQ(Stock(98), 15);
}

TEST_F(HeadquartersEditor, APickedUpObjectMovesWithTheNextPressOnly) {
  TFep_KDraw& v = Open(9607, {{100, 1}});
  Choose(100);
  Click(100, 110);
  ASSERT_EQ(EditModels(100), 1);
  EXPECT_EQ(Stock(100), 0);
  v.FEditMode = TFep_KDraw::kPickUp;
  Click(100, 110);
  EXPECT_EQ(v.FEditMode, TFep_KDraw::kCarry);
  EXPECT_EQ(v.FModel.Id, 100);
  EXPECT_EQ(EditModels(100), 0);
  EXPECT_EQ(Stock(100), 1);
  Click(110, 112);
  ASSERT_EQ(EditModels(100), 1);
  const auto at = std::find_if(v.Layouts().FEdit.begin(), v.Layouts().FEdit.end(),
                               [](const TFep_Module& m) { return m.Model == 100; });
  EXPECT_EQ(std::make_pair(int(at->Column), int(at->Row)), std::make_pair(110, 112));
  EXPECT_EQ(v.FModel.Id, 0);
  // A press without a new pick places nothing.
  Click(120, 112);
  EXPECT_EQ(EditModels(100), 1);
  EXPECT_EQ(Stock(100), 0);
}

TEST_F(HeadquartersEditor, TurningGoesThroughThePairsAndBack) {
  TFep_KDraw& v = Open(9607, {{98, 1}});
  Choose(98);
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    v.EditorPress(true);
    seen.push_back(v.FModel.Id);
  }
  EXPECT_EQ(seen, (std::vector<int>{155, 98, 155}));
  EXPECT_EQ(v.FModel.KindBase, 98);
  OnMap(9705);
  v.SetStock(51, 1);
  Choose(51);
  seen.clear();
  for (int i = 0; i < 4; ++i) {
    v.EditorPress(true);
    seen.push_back(v.FModel.Id);
  }
  EXPECT_EQ(seen, (std::vector<int>{52, 53, 54, 51}));
}

TEST_F(HeadquartersEditor, TheLayoutSentLeavesOutTheDefaultsAndKeepsLowBytes) {
  TFep_KDraw& v = Open(9608, {});
  EXPECT_EQ(v.ZoneLayoutBytes(), "") << "only the ground's own buildings and banners";
  EXPECT_GT(v.Layouts().FEditCount, 5);
  TFep_Module& m = v.Layouts().FEdit[1400 - 1];
  m.Model = 100;
  m.Column = 260;
  m.Row = 100;
  EXPECT_EQ(v.ZoneLayoutBytes(), (std::string{100, 4, 100}));
  // On the grounds below 9606 only the banners of column 90 are defaults.
  OnMap(9601);
  EXPECT_TRUE(TFep_KDraw::IsLayoutObject(42, 91, 9601));
  EXPECT_FALSE(TFep_KDraw::IsLayoutObject(42, 90, 9601));
  EXPECT_FALSE(TFep_KDraw::IsLayoutObject(42, 91, 9610));
  EXPECT_FALSE(TFep_KDraw::IsLayoutObject(130, 10, 9610));
  EXPECT_TRUE(TFep_KDraw::IsLayoutObject(130, 10, 9601));
  EXPECT_FALSE(TFep_KDraw::IsLayoutObject(161, 10, 9601));
}

TEST_F(HeadquartersEditor, AFullTableKeepsTheStock) {
  TFep_KDraw& v = Open(9607, {{100, 3}});
  Fill(5, TFep_KBuildingNPC::kEditLimit - v.Layouts().FEditCount);
  Choose(100);
  v.PlaceCurrentModel(100, 110);
  EXPECT_EQ(EditModels(100), 0);
  EXPECT_EQ(Stock(100), 3);
  EXPECT_EQ(FNotices, std::vector<std::string>{"布置物不能超过1400个物品"});
}

}  // namespace
