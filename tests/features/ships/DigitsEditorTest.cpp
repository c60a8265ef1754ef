// The digits-only editor of the feature windows' amounts.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "features/ships/Ozm_Editor.h"
#include "ui/DialogDriver.h"
#include "ui/FakeUiGame.h"

namespace {

class DigitsEditorTest : public TDialogDriverTest {
 protected:
  TFakeUiGame Game;
};

TEST_F(DigitsEditorTest, TheDigitsEditorKeepsItsValue) {
  Twb_Form* w = Window(0, 0, 300, 100);
  auto* e = new TOzm_Editor(w);
  e->SetBounds(10, 10, 100, 20);
  e->Tag = 4;
  w->SetVisible(true);
  for (uint8_t c : {'1', 'a', '2'}) e->InputChar(c);
  EXPECT_EQ(e->Text, "12");
  EXPECT_EQ(e->Value, 12);
  uint16_t back = VK_BACK;
  e->KeyDown(back, 0);
  EXPECT_EQ(e->Value, 1);
  e->KeyDown(back, 0);
  EXPECT_EQ(e->Value, 0);  // a blank text counts 0
  e->SetText("99999999999");  // no 32-bit number: the value stays
  e->UpdateValue();
  EXPECT_EQ(e->Value, 0);
  e->SetText(" 42 ");
  e->UpdateValue();
  EXPECT_EQ(e->Value, 42);
  // A press tells the ship-supply window which row is edited.
  Frame();
  Press(20, 15);
  EXPECT_EQ(Game.SupplyTags, (std::vector<int32_t>{4}));
}

}  // namespace
