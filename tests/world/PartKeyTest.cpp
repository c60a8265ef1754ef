// The part key of an item on a figure, the family defaults, the layer order and the
// creature codes of figures.
#include <gtest/gtest.h>

#include "FigureWorld.h"

using namespace figureworld;

// Checks how an item's six-character key is chosen for a figure and split into a four-character
// code and a two-digit colour. The tests on this fixture fill items or write Dat/Item3.dat before
// they call Make, because the role answers from the table as loaded then. The rules for defaults,
// layer order and creature sprites are free of that table and are called directly.
class PartKeys : public TFigureWorld {};

TEST_F(PartKeys, KeyBySexFamilyDefaultAndFallback) {
  items.push_back(Item(30001, "MA0103", "MB0204"));
  items.push_back(Item(30002, "", "PB0203"));
  // Given in lower case, but the codes expected from it are upper case. Its male key is empty, so
  // figure 22 still gets WC03 and colour 5 from the female one.
  items.push_back(Item(30003, "wc0305", ""));
  items.push_back(Item(30004, "", "ZZ9999"));
  items.push_back(Item(30005, "", "AB1"));
  Make();
  struct TCase {
    uint16_t Item;
    int Figure;
    const char* Code;
    int Colour;
  };
  const TCase cases[] = {
      {30001, 1, "MB02", 4},   {30001, 128, "MA01", 3}, {30001, 5, "MA01", 0},   {30001, 131, "MA01", 0},
      {30001, 146, "MA01", 0}, {30001, 10, "MA01", 3},  // a code outside both ranges takes the female key
      {30002, 128, "PB02", 3},                            // no female key: the male one
      {30002, 20, "PA01", 0},                             // PB0203 on figure 20 is PA0100
      {30002, 146, "PB02", 3},                            // the fallback key keeps its own family
      {30003, 22, "WC03", 5},  {30003, 150, "WC01", 0},  {30004, 1, "ZZ99", 99},
      {30005, 1, "AB1", -1},                              // no variant digits
      {40000, 1, "", -1},                                 // no such item
      {65535, 1, "MA01", 1},   {65535, 128, "MA01", 1},
  };
  for (const TCase& c : cases) {
    // No row expects "?" or -2, so a call that leaves its outputs untouched fails. Item 40000 must
    // therefore really write an empty code and -1.
    std::string code = "?";
    int colour = -2;
    role->GetPartKey(c.Item, c.Figure, code, colour);
    EXPECT_EQ(code, c.Code) << c.Item << " on " << c.Figure;
    EXPECT_EQ(colour, c.Colour) << c.Item << " on " << c.Figure;
  }
}

// A length byte beyond the field cuts the key to its six characters.
TEST_F(PartKeys, LongKeysAreCutToSix) {
  items.push_back(Item(30010, "", "QQ1234"));
  std::string file = fixtures::BuildItemFile(items, true);
  file[566 + 460] = 9;
  WriteFile("Dat/Item3.dat", file);
  Make(false);
  std::string code;
  int colour = -1;
  role->GetPartKey(30010, 1, code, colour);
  EXPECT_EQ(code, "QQ12");
  EXPECT_EQ(colour, 34);
  EXPECT_EQ(ShortStr(role->PartKeys(30010).Male), "QQ1234");
}

TEST_F(PartKeys, MissingItemTableShowsItsPathAndLeavesNoKeys) {
  Make(false);
  // Stops the test here when no message came, since back() on an empty list is undefined.
  ASSERT_FALSE(host.MessageBoxes().empty());
  EXPECT_EQ(host.MessageBoxes().back().Text, wb_DataFolder + "dat\\item3.dat not found!");
  // Entry 65535 has keys when the table loads, so an empty key here comes from the failed load.
  EXPECT_TRUE(ShortStr(role->PartKeys(65535).Male).empty());
  std::string code = "?";
  int colour = 0;
  role->GetPartKey(65535, 1, code, colour);
  EXPECT_EQ(code, "");
}

// M and P keys fall back to the A family, while WA to WF keep their third letter. WG, unknown and
// mixed-case prefixes come back unchanged, and so does an empty key.
TEST(PartKeyRules, DefaultPartKey) {
  const std::pair<const char*, const char*> cases[] = {
      {"MA0105", "MA0100"}, {"MB0204", "MA0100"}, {"MC1234", "MA0100"}, {"PA0102", "PA0100"},
      {"PD0101", "PA0100"}, {"WA0303", "WA0100"}, {"WF0203", "WF0100"}, {"WG0101", "WG0101"},
      {"XY0101", "XY0101"}, {"Ma0101", "Ma0101"}, {"", ""},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(DefaultPartKey(key), expected) << key;
}

TEST(PartKeyRules, LayerOrder) {
  for (int figure : {3, 4, 9, 128, 130, 135}) {
    // Filled with -1 so that an order that was not written cannot pass for a layer number.
    int order[4] = {-1, -1, -1, -1};
    GetPartOrder(figure, 2, order);
    EXPECT_EQ(std::vector<int>(order, order + 4), (std::vector<int>{0, 2, 1, 3})) << figure;
  }
  for (int figure : {1, 2, 10, 20, 136, 146}) {
    int order[4] = {-1, -1, -1, -1};
    GetPartOrder(figure, 7, order);
    EXPECT_EQ(std::vector<int>(order, order + 4), (std::vector<int>{0, 1, 2, 3})) << figure;
  }
  // With 8 as the second argument nothing is stored, so the caller's own start value remains.
  int order[4] = {-1, -1, -1, -1};
  GetPartOrder(128, 8, order);
  EXPECT_EQ(order[0], -1);
}

TEST(PartKeyRules, CreatureFigures) {
  const std::pair<int, int> cases[] = {{11, 10598}, {12, 10599}, {13, 10602}, {18, 10607}, {138, 10600},
                                       {139, 10601}, {140, 10608}, {145, 10613}, {250, 10571}, {1, 1},
                                       {19, 19},     {146, 146}};
  for (const auto& [figure, sprite] : cases) {
    // GetFigureSprite overwrites its argument, so it works on a copy and figure stays available
    // for the failure message.
    int f = figure;
    Tmainrole::GetFigureSprite(f);
    EXPECT_EQ(f, sprite) << figure;
  }
}
