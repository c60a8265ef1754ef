// Player figures: the layers and their order, the anchor, the action, direction and
// look rules, the underlays, the three-quarter size and the window variant; and a
// screenshot of four demo figures by its checksum.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <tuple>

#include "FigureWorld.h"
#include "engine/Object.h"
#include "engine/pictures/PlainPic.h"
#include "fixtures/DemoFigures.h"
#include "world/ColorTables.h"
#include "platform/Surface.h"

using namespace figureworld;

namespace {

constexpr uint16_t kBody = 0xB0D1;
constexpr uint16_t kShadow = 0x0841;
constexpr uint16_t kRoleBack = 0x0001;

class TPicked : public TObject {};

}  // namespace

class DrawTest : public TFigureWorld {
 protected:
  Twb_PlainPic pic;
  const uint16_t none[3] = {65534, 0, 0};

  void SetUp() override {
    TFigureWorld::SetUp();
    ASSERT_TRUE(pic.SetSize(200, 200));
    Clear();
  }
  void Clear() {
    for (int y = 0; y < pic.Height; ++y)
      for (int x = 0; x < pic.Width; ++x) pic.At(x, y) = kRoleBack;
  }
  // The changed pixels of the picture as (x, y, colour).
  std::vector<std::tuple<int, int, uint16_t>> Changed() const {
    std::vector<std::tuple<int, int, uint16_t>> out;
    for (int y = 0; y < pic.Height; ++y)
      for (int x = 0; x < pic.Width; ++x)
        if (pic.At(x, y) != kRoleBack) out.emplace_back(x, y, pic.At(x, y));
    return out;
  }
  // A body of one frame per direction (or `frames`) for a figure's action.
  static fixtures::TMrgEntry Body(const std::string& name, TLayoutFrameSpec frame, int frames = 1) {
    return {name, Entry(frame, frames, Palette({kBody}))};
  }
};

// Later layers cover earlier ones: looks of widths 3, 2 and 1 over a body 4 wide show
// which was drawn last at each pixel.
TEST_F(DrawTest, LayerOrderOfFemaleAndMaleFigures) {
  WriteArchive("role/girl.mrg", {Body("role\\g10000.cp2", Solid(4, 1, 0, 0)),
                                 {"role\\g1XA01.cp2", Entry(Solid(3, 1, 0, 0))},
                                 {"role\\g1XB01.cp2", Entry(Solid(2, 1, 0, 0))},
                                 {"role\\g1XC01.cp2", Entry(Solid(1, 1, 0, 0))}});
  WriteArchive("role/boy01.mrg", {Body("role\\m10000.cp2", Solid(4, 1, 0, 0)),
                                  {"role\\m1XA01.cp2", Entry(Solid(3, 1, 0, 0))},
                                  {"role\\m1XB01.cp2", Entry(Solid(2, 1, 0, 0))},
                                  {"role\\m1XC01.cp2", Entry(Solid(1, 1, 0, 0))}});
  items.push_back(Item(31001, "XA0100", "XA0100"));
  items.push_back(Item(31002, "XB0100", "XB0100"));
  items.push_back(Item(31003, "XC0100", "XC0100"));
  for (const char* p : {"G1", "M1"}) {
    auto& file = p[0] == 'G' ? girls : boys1;
    file.push_back(PartPalette(std::string(p) + "XA01", 0x1100));
    file.push_back(PartPalette(std::string(p) + "XB01", 0x2200));
    file.push_back(PartPalette(std::string(p) + "XC01", 0x3300));
  }
  Make();
  const uint16_t looks[3] = {31001, 31002, 31003};
  role->DrawRole(10, 100, nullptr, 128, 2, 2, 0, looks, pic, 0, false, 0, true, 0, 0);
  EXPECT_EQ(Changed(), (std::vector<std::tuple<int, int, uint16_t>>{
                           {10, 44, 0x3300}, {11, 44, 0x1100}, {12, 44, 0x1100}, {13, 44, kBody}}));
  Clear();
  role->DrawRole(10, 100, nullptr, 1, 2, 2, 0, looks, pic, 0, false, 0, true, 0, 0);
  EXPECT_EQ(Changed(), (std::vector<std::tuple<int, int, uint16_t>>{
                           {10, 44, 0x3300}, {11, 44, 0x2200}, {12, 44, 0x1100}, {13, 44, kBody}}));
  // Without WithParts only the body; with NoBody only the looks.
  Clear();
  role->DrawRole(10, 100, nullptr, 1, 2, 2, 0, looks, pic, 0, false, 0, false, 0, 0);
  EXPECT_EQ(Changed().size(), 4u);
  EXPECT_EQ(pic.At(10, 44), kBody);
  Clear();
  role->DrawRole(10, 100, nullptr, 1, 2, 2, 0, looks, pic, 0, true, 0, true, 0, 0);
  EXPECT_EQ(Changed().size(), 3u);
  EXPECT_EQ(pic.At(13, 44), kRoleBack);
}

TEST_F(DrawTest, FirstLookDefaultsAndColourVariants) {
  WriteArchive("role/girl.mrg", {Body("role\\g10000.cp1", Solid(4, 1, 0, 0)),
                                 {"role\\g1MA01.cp1", Entry(Solid(2, 1, 0, 0))},
                                 {"role\\g1XA01.cp1", Entry(Solid(3, 1, 0, 0))}});
  items.push_back(Item(31005, "XA0105", ""));
  items.push_back(Item(31006, "XA0106", ""));
  girls.push_back(PartPalette("G1MA01", 0x4400));
  girls.push_back(PartPalette("G1XA01", 0x5500));
  Make();
  const struct {
    uint16_t Look1, Look2;
    std::vector<uint16_t> Row;  // pixels 0-3 of the figure's row
  } cases[] = {
      {0, 0, {0x4401, 0x4401, kBody, kBody}},         // look 1 of 0: the default look MA0101
      {65534, 0, {kBody, kBody, kBody, kBody}},       // 65534: no first look
      {31005, 0, {0x5505, 0x5505, 0x5505, kBody}},    // variant 5
      {31006, 0, {kBody, kBody, kBody, kBody}},       // variant 6 lies outside the record
      {65534, 31005, {0x5505, 0x5505, 0x5505, kBody}},
  };
  for (const auto& c : cases) {
    Clear();
    const uint16_t looks[3] = {c.Look1, c.Look2, 0};
    role->DrawRole(0, 56, nullptr, 128, 1, 0, 0, looks, pic, 0, false, 0, true, 0, 0);
    EXPECT_EQ(std::vector<uint16_t>(pic.Row(0), pic.Row(0) + 4), c.Row) << c.Look1 << " " << c.Look2;
  }
}

TEST_F(DrawTest, AnchorsAtFullAndThreeQuarterSize) {
  const std::pair<int, const char*> figures[] = {{1, "boy01"}, {3, "boy03"}, {4, "boy04"}, {129, "girl02"},
                                                 {130, "girl03"}, {128, "girl"}};
  const std::map<int, std::string> bodies = {{1, "m1"}, {3, "m3"}, {4, "m4"}, {128, "g1"}, {129, "g2"}, {130, "g3"}};
  for (const auto& [figure, archive] : figures)
    WriteArchive(std::string("role/") + archive + ".mrg",
                 {Body("role\\" + bodies.at(figure) + "0000.cp1", Solid(2, 2, 8, -8))});
  Make();
  const std::map<int, std::pair<int, int>> lift = {{1, {56, 42}},  {3, {50, 38}},   {4, {47, 36}},
                                                   {129, {47, 36}}, {130, {46, 35}}, {128, {56, 42}}};
  for (const auto& [figure, l] : lift) {
    Clear();
    role->DrawRole(50, 150, nullptr, figure, 1, 0, 0, none, pic, 0, false, 0, true, 0, 0);
    EXPECT_EQ(pic.At(58, 150 - l.first - 8), kBody) << figure;
    EXPECT_EQ(Changed().size(), 4u);
    Clear();
    // At three-quarter size the 2 x 2 frame keeps one pixel and its offsets are 6, -6.
    role->DrawRoleReduced(50, 150, nullptr, figure, 1, 0, 0, none, pic, 0, false, 0, true, 0, 0);
    EXPECT_EQ(Changed(), (std::vector<std::tuple<int, int, uint16_t>>{{56, 150 - l.second - 6, kBody}})) << figure;
  }
}

TEST_F(DrawTest, ActionsDirectionsAndFramesOfTheFigure) {
  TLayoutFrameSpec empty = Solid(0, 0, 0, 0);
  std::vector<TLayoutFrameSpec> onlyFour(8, empty);
  onlyFour[4] = Solid(1, 1, 0, 0);
  WriteArchive("role/boy10.mrg", {Body("role\\b10000.cp4", Solid(1, 1, 0, 0))});
  WriteArchive("role/boy06.mrg", {Body("role\\m60000.cp2", Solid(1, 1, 0, 0))});
  WriteArchive("role/boy01.mrg", {Body("role\\m10000.cp5", Solid(1, 1, 0, 0)),
                                  {"role\\m10000.cp1", fixtures::BuildLayoutEntry(Palette({kBody}), onlyFour)},
                                  Body("role\\m10000.cp2", Solid(1, 1, 0, 0), 2)});
  WriteArchive("role/boy03.mrg", {Body("role\\m30000.cp4", Solid(1, 1, 0, 0))});
  Make();
  const struct {
    int Figure, Action, Direction, Frame;
    bool Drawn;
  } cases[] = {
      {20, 3, 0, 0, true},   // figures 20-25: actions 2 and 3 become 4
      {20, 1, 0, 0, false},
      {6, 3, 0, 0, true},    // figures 6-8: action 3 becomes 2
      {1, 5, 0, 0, true},    // figure 1 keeps action 5
      {3, 5, 0, 0, true},    // others: 5 and 6 become 4
      {3, 6, 0, 0, true},
      {1, 1, 9, 0, true},    // direction 9 is drawn as 4
      {1, 1, 3, 0, false},
      {1, 2, 0, 1, true},    // frames 0 and 1 exist in each direction
      {1, 2, 0, 2, false},
      {1, 2, 0, -1, false},
  };
  for (const auto& c : cases) {
    Clear();
    role->DrawRole(20, 80, nullptr, c.Figure, c.Action, c.Direction, c.Frame, none, pic, 0, false, 0, true, 0, 0);
    EXPECT_EQ(!Changed().empty(), c.Drawn) << c.Figure << " " << c.Action << " " << c.Direction << " " << c.Frame;
  }
  // Creature figures and codes without pictures draw nothing here.
  for (int figure : {0, 10, 15, 19, 140, 250, 255}) {
    Clear();
    role->DrawRole(20, 80, nullptr, figure, 1, 0, 0, none, pic, 0, false, 0, true, 0, 0);
    EXPECT_TRUE(Changed().empty()) << figure;
  }
}

TEST_F(DrawTest, UnderlaysShadowAndMarkers) {
  WriteArchive("role/boy01.mrg", {Body("role\\m10000.cp1", Solid(1, 1, 0, -5)),
                                  {"role\\b10s.cp1", Entry(Solid(4, 2, 0, 0), 1, Palette({kShadow}))}});
  WriteArchive("role/NPC.mrg", {{"role\\66002.cp", Entry(Solid(1, 1, 0, 0), 1, Palette({0x6602}))},
                                {"role\\66003.cp", Entry(Solid(1, 1, 0, 0), 1, Palette({0x6603}))}});
  Make();
  using TPixels = std::vector<std::tuple<int, int, uint16_t>>;
  // Mode 0: the shadow chequered, at the anchor (0, 0).
  role->DrawRole(0, 56, nullptr, 1, 1, 0, 0, none, pic, 0, true, 1, true, 0, 0);
  EXPECT_EQ(Changed(), (TPixels{{1, 0, kShadow}, {3, 0, kShadow}, {0, 1, kShadow}, {2, 1, kShadow}}));
  // WithUnder must be exactly 1 at full size.
  Clear();
  role->DrawRole(0, 56, nullptr, 1, 1, 0, 0, none, pic, 0, true, 2, true, 0, 0);
  EXPECT_TRUE(Changed().empty());
  // Mode 5: the shadow Lift pixels lower (the parity follows the picture position).
  Clear();
  role->DrawRole(0, 56, nullptr, 1, 1, 0, 0, none, pic, 0, true, 1, true, 5, 3);
  EXPECT_EQ(Changed(), (TPixels{{0, 3, kShadow}, {2, 3, kShadow}, {1, 4, kShadow}, {3, 4, kShadow}}));
  // Markers 66002-66004 stand 15 pixels below the moved anchor plus the body frame's
  // offset y; mode 4 is 66002 51 below.
  Clear();
  role->DrawRole(20, 100, nullptr, 1, 1, 0, 0, none, pic, 0, true, 1, true, 1, 0);
  EXPECT_EQ(Changed(), (TPixels{{20, 44 + 15 - 5, 0x6602}}));
  Clear();
  role->DrawRole(20, 100, nullptr, 1, 1, 0, 0, none, pic, 0, true, 1, true, 4, 0);
  EXPECT_EQ(Changed(), (TPixels{{20, 44 + 51, 0x6602}}));
  // Three-quarter size: any WithUnder; the marker chequered at 3/4 of the offset.
  Clear();
  role->DrawRoleReduced(20, 100, nullptr, 1, 1, 0, 0, none, pic, 0, true, 2, true, 2, 0);
  EXPECT_EQ(Changed(), (TPixels{{20, 58 - 3, 0x6603}}));
  Clear();
  role->DrawRoleReduced(0, 42, nullptr, 1, 1, 0, 0, none, pic, 0, true, 1, true, 4, 4);
  EXPECT_EQ(Changed(), (TPixels{{1, 4, kShadow}}));  // 4 x 2 keeps 3 x 1, chequered
  Clear();
  role->DrawRoleReduced(0, 42, nullptr, 1, 1, 0, 0, none, pic, 0, true, 1, true, 5, 4);
  EXPECT_TRUE(Changed().empty());
}

TEST_F(DrawTest, EffectTwelveTintsAtFullSizeAndVanishesReduced) {
  WriteArchive("role/boy01.mrg", {Body("role\\m10000.cp1", Solid(4, 4, 0, 0))});
  Make();
  role->DrawRole(0, 56, nullptr, 1, 1, 0, 0, none, pic, 12, false, 0, true, 0, 0);
  const auto changed = Changed();
  ASSERT_EQ(changed.size(), 8u);
  for (const auto& [x, y, c] : changed) {
    EXPECT_EQ((x + y) % 2, 1);
    EXPECT_EQ(c, wb_ColorTables.Table(2)[kBody]);
  }
  Clear();
  role->DrawRoleReduced(0, 42, nullptr, 1, 1, 0, 0, none, pic, 12, false, 0, true, 0, 0);
  EXPECT_TRUE(Changed().empty());
}

TEST_F(DrawTest, PickPointOnAnOpaquePixelMarksTheHoverObject) {
  TLayoutFrameSpec ring = Solid(3, 3, 0, 0);
  ring.Pixels[4] = 0;  // a hole in the middle
  WriteArchive("role/boy01.mrg", {Body("role\\m10000.cp1", ring)});
  Make();
  TPicked figure;
  TObject* hovered = nullptr;
  SetPickHoverSink([&](TObject* o) { hovered = o; });
  wb_PickX = 11;
  wb_PickY = 11;
  role->DrawRole(10, 66, &figure, 1, 1, 0, 0, none, pic, 0, false, 0, true, 0, 0);
  EXPECT_EQ(hovered, nullptr);
  wb_PickX = 12;
  role->DrawRole(10, 66, &figure, 1, 1, 0, 0, none, pic, 0, false, 0, true, 0, 0);
  EXPECT_EQ(hovered, &figure);
  SetPickHoverSink(nullptr);
  wb_PickX = wb_PickY = 0;
}

TEST_F(DrawTest, WindowVariantClipsToTheRectangle) {
  WriteArchive("role/boy01.mrg", {Body("role\\m10000.cp1", Solid(4, 4, 0, 0)),
                                  {"role\\m1MA01.cp1", Entry(Solid(1, 4, 0, 0))}});
  boys1.push_back(PartPalette("M1MA01", 0x7700));
  Make();
  TDirectDrawSurface surface(32, 32);
  const uint16_t looks[3] = {0, 0, 0};
  const auto count = [&] {
    int n = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) n += surface.Pixel(x, y) != 0;
    return n;
  };
  role->DrawRoleInWindow(5, 61, nullptr, 1, 1, 0, 0, looks, surface, TRect{}, 0, false);
  EXPECT_EQ(count(), 16);
  EXPECT_EQ(surface.Pixel(5, 5), 0x7701);  // the looks are always drawn
  EXPECT_EQ(surface.Pixel(6, 8), kBody);
  surface.Fill(0);
  role->DrawRoleInWindow(5, 61, nullptr, 1, 1, 0, 0, looks, surface, TRect{0, 0, 32, 7}, 0, false);
  EXPECT_EQ(count(), 8);  // the upper half only
  EXPECT_EQ(surface.Pixel(6, 7), 0);
  surface.Fill(0);
  role->DrawRoleInWindow(5, 61, nullptr, 1, 1, 0, 0, looks, surface, TRect{}, 0, true);
  EXPECT_EQ(count(), 4);  // no body: the look alone
}

// Four demo figures, full size with a shadow, tinted with a lifted shadow, three-quarter
// size, and in a window clipped at the bottom: each stands on its point, the
// three-quarter one lower than the full ones, and the window's figure ends at the
// clip's bottom.
TEST_F(DrawTest, ScreenshotOfFourFigures) {
  std::string why;
  ASSERT_TRUE(fixtures::WriteDemoFigures(tmp.Real(), why)) << why;
  items.push_back(Item(10002, "WA0100", "WA0100"));
  items.push_back(Item(10003, "MA0102", "MA0103"));
  Make(true, false);
  ASSERT_TRUE(pic.SetSize(240, 120));
  Clear();
  const uint16_t robeAndSword[3] = {10003, 10002, 0};
  const uint16_t defaultAndSword[3] = {0, 10002, 0};
  const uint16_t robe[3] = {10003, 0, 0};
  role->DrawRole(40, 100, nullptr, 1, 1, 2, 3, robeAndSword, pic, 0, false, 1, true, 0, 0);
  role->DrawRole(95, 100, nullptr, 128, 4, 4, 7, defaultAndSword, pic, 3, false, 1, true, 5, 2);
  role->DrawRoleReduced(145, 100, nullptr, 20, 1, 6, 5, robe, pic, 0, false, 1, true, 0, 0);
  TDirectDrawSurface screen(240, 120);
  for (int y = 0; y < 120; ++y) std::memcpy(screen.Bits() + y * 240, pic.Row(y), 240 * 2);
  role->DrawRoleInWindow(200, 100, nullptr, 130, 2, 5, 4, robeAndSword, screen, TRect{150, 0, 240, 90}, 0, false);
  const auto inked = [&](int l, int t, int r, int b) {
    int n = 0;
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) n += screen.Pixel(x, y) != kRoleBack;
    return n;
  };
  // The three figures drawn on the picture, each round its point at y 100.
  for (const int x : {40, 95, 145}) EXPECT_GT(inked(x - 12, 30, x + 12, 104), 200) << x;
  // Full size reaches higher than three-quarter size.
  EXPECT_GT(inked(28, 0, 52, 50), 0);
  EXPECT_GT(inked(83, 0, 107, 50), 0);
  EXPECT_EQ(inked(133, 0, 157, 40), 0) << "the three-quarter figure is shorter";
  // The window's figure at (200, 100), drawn only inside (150, 0)-(240, 90).
  EXPECT_GT(inked(185, 30, 215, 90), 200);
  EXPECT_EQ(inked(170, 90, 240, 120), 0) << "clipped at the window's bottom";
}
