// The talk window of NPC 46004 on map 2000 and the small widget set beside the
// toolkit: opening, the highlighted row, the close 150 ms after a choice on the frame
// clock, the modal state it holds and gives back, and the hidden panel's widgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/tables/NpcTable.h"
#include "hud/DZ_Menu.h"
#include "ui/FakeInputGame.h"
#include "ui/UiDriver.h"

namespace {

// Runs the talk window and its small widgets on a fake game, a recording painter and a frame clock
// that the tests move by hand. Opening the window takes the toolkit's modal state, mouse events
// set the hovered or selected row, and a choice only starts the closing, which later frames and
// draws complete. Tests therefore call Frame and Draw after moving the clock. The NPC table is
// global, so its changed record and count are put back afterwards.
class TalkWindowTest : public TUiDriverTest {
 protected:
  void SetUp() override {
    Paint.Numbers["tlk002"] = 77;
    Paint.Numbers["s12"] = 78;
    TUiDriverTest::SetUp();
    Game.Map = TTalk::kMap;
    Hub = std::make_unique<TDZ_Handle>();
    Menu = std::make_unique<TDZ_Menu>(*Hub);
    wb_DZ_Handle = Hub.get();
    wb_DZ_Menu = Menu.get();
    SavedRecord = NpcTable[1];
    SavedCount = NpcCount;
  }
  void TearDown() override {
    // The globals are cleared first so that they never point at destroyed objects. The menu then
    // goes before the hub, because it was built on a reference to it.
    wb_DZ_Menu = nullptr;
    wb_DZ_Handle = nullptr;
    Menu.reset();
    Hub.reset();
    NpcTable[1] = SavedRecord;
    NpcCount = SavedCount;
    // The index is derived from the table, so it is rebuilt only once the record and the count are
    // back.
    BuildNpcIndex();
    TUiDriverTest::TearDown();
  }
  TTalk& Talk() { return *Menu->FTalk; }
  // The screen point inside row I of the choice list.
  TPoint Row(int i) const { return {Menu->FTalk->FList.X + 20, Menu->FTalk->FList.Y + i * 18 + 4}; }
  void Draw() {
    Paint.Clear();
    Menu->Draw();
  }
  std::vector<TRecordingPaint::TText> Rows() const {
    std::vector<TRecordingPaint::TText> rows;
    for (const auto& t : Paint.Texts)
      if (t.LineHeight == 18) rows.push_back(t);
    return rows;
  }

  TFakeInputGame Game;
  std::unique_ptr<TDZ_Handle> Hub;
  std::unique_ptr<TDZ_Menu> Menu;
  NpcRecord SavedRecord{};
  uint16_t SavedCount = 0;
};

TEST_F(TalkWindowTest, OpensForNpc46004OnMap2000OnlyWithNoRowHighlighted) {
  Game.Map = 2001;
  Talk().Open(TTalk::kNpc);
  EXPECT_EQ(Talk().FShown, 0);
  EXPECT_EQ(H->ModalFlags, 0);
  Game.Map = TTalk::kMap;
  Talk().Open(46005);
  EXPECT_EQ(Talk().FShown, 0);
  Talk().Open(TTalk::kNpc);
  EXPECT_EQ(Talk().FShown, 1);
  EXPECT_EQ(Menu->FOpen, 1);
  EXPECT_EQ(H->ModalFlags, 1);
  EXPECT_EQ(H->ModalOwner, nullptr);
  EXPECT_EQ(Talk().FList.HoverRow, -1);
  EXPECT_EQ(Talk().FList.SelectedRow, -1);
  // Its rows are cut or padded to 343 / 8 - 1 = 41 bytes.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Talk().FList.Items[static_cast<size_t>(i)].size(), 41u);
  // The label takes 6 bytes, two for "4." and two for each Chinese character, so 35 spaces fill it
  // up to 41.
  EXPECT_EQ(Talk().FList.Items[3], "4.取消" + std::string(35, ' '));
}

TEST_F(TalkWindowTest, TheRowUnderTheMouseIsDrawnInRedAndItsBandStarts5PixelsAbove) {
  Talk().Open(TTalk::kNpc);
  // Row() aims 4 pixels below the row's top, which is the middle of a band running from 5 pixels
  // above that top to 13 below it.
  const TPoint p = Row(1);
  H->MouseMove(0, p.X, p.Y);
  EXPECT_EQ(Talk().FList.HoverRow, 1);
  Draw();
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].Color, 0xF800);
  EXPECT_EQ(rows[1].Back, 0);
  EXPECT_EQ(rows[0].Color, 0xFFFF);
  // Row 2's band starts 5 pixels above its text line; that line itself (its edges
  // are excluded) belongs to no row.
  const int top2 = Talk().FList.Y + 2 * 18;
  H->MouseMove(0, p.X, top2 - 4);
  EXPECT_EQ(Talk().FList.HoverRow, 2);
  H->MouseMove(0, p.X, top2 - 6);
  EXPECT_EQ(Talk().FList.HoverRow, 1);
  H->MouseMove(0, p.X, top2 - 5);
  EXPECT_EQ(Talk().FList.HoverRow, -1);
}

TEST_F(TalkWindowTest, AChoiceClosesTheWindow150MsLaterOnTheFrameClock) {
  Talk().Open(TTalk::kNpc);
  const TPoint cancel = Row(3);
  H->MouseMove(0, cancel.X, cancel.Y);
  H->MouseDown(TMouseButton::mbLeft, 0, cancel.X, cancel.Y);
  EXPECT_EQ(Talk().FClosing, 1);
  EXPECT_EQ(Talk().FList.SelectedRow, 3);
  // Exactly 150 ms is not yet enough: the window still shows after this frame and closes with one
  // millisecond more. The choice itself is recorded at once.
  Clock.Advance(150);
  Frame();
  Draw();
  EXPECT_EQ(Talk().FShown, 1);
  Clock.Advance(1);
  Frame();
  Draw();
  EXPECT_EQ(Talk().FShown, 0);
  EXPECT_EQ(Menu->FOpen, 0);
  EXPECT_EQ(H->ModalFlags, 0);
}

TEST_F(TalkWindowTest, APressOutsideTheRowsLeavesItOpen) {
  Talk().Open(TTalk::kNpc);
  H->MouseDown(TMouseButton::mbLeft, 0, 150, 150);
  H->MouseDown(TMouseButton::mbLeft, 0, 700, 550);  // outside the window
  EXPECT_EQ(Talk().FClosing, 0);
  // Far longer than the 150 ms delay, so a closing started by either press would have finished by
  // now.
  Clock.Advance(500);
  Frame();
  Draw();
  EXPECT_EQ(Talk().FShown, 1);
}

TEST_F(TalkWindowTest, AMoveToTheSamePointIsNotPassedOn) {
  Talk().Open(TTalk::kNpc);
  const TPoint p = Row(0);
  Hub->MouseMove(p.X, p.Y);
  EXPECT_EQ(Talk().FList.HoverRow, 0);
  // Cleared by hand: if the repeated move were passed on, the row would become 0 again.
  Talk().FList.HoverRow = -1;
  Hub->MouseMove(p.X, p.Y);
  EXPECT_EQ(Talk().FList.HoverRow, -1);
}

TEST_F(TalkWindowTest, RebuildingTheSetWhileItIsOpenGivesTheModalStateBack) {
  Talk().Open(TTalk::kNpc);
  EXPECT_EQ(H->ModalFlags, 1);
  wb_DZ_Menu = nullptr;
  // The new menu is constructed while the old one still exists, and the assignment then destroys
  // the old one. The modal state must be released by the end of both steps.
  Menu = std::make_unique<TDZ_Menu>(*Hub);
  wb_DZ_Menu = Menu.get();
  EXPECT_EQ(H->ModalFlags, 0);
  EXPECT_EQ(Menu->FOpen, 0);
}

TEST_F(TalkWindowTest, ItDrawsTheNpcsNameCentredAndItsFaceOrItsSprite) {
  NpcRecord npc{};
  npc.Id = TTalk::kNpc;
  // The first byte holds the name's length and the text follows it without a terminator.
  npc.Name[0] = 4;
  std::memcpy(npc.Name + 1, "\xD5\xC5\xC8\xFD", 4);  // 张三
  npc.PortraitNo = 12;
  npc.Word25 = 300;
  NpcTable[1] = npc;
  NpcCount = 1;
  BuildNpcIndex();
  Talk().Open(TTalk::kNpc);
  Draw();
  ASSERT_FALSE(Paint.Pictures.empty());
  EXPECT_EQ(Paint.Pictures[0].PicNo, 77);
  EXPECT_EQ(Paint.Pictures[0].Src, (TRect{0, 0, 593, 377}));
  bool name = false, face = false;
  for (const auto& t : Paint.Texts)
    if (t.Text == "\xD5\xC5\xC8\xFD") name = t.X == 100 + 107 - 16 && t.Y == 100 + 211;
  for (const auto& p : Paint.Pictures) face = face || (p.PicNo == 78 && p.X == 150 && p.Y == 158);
  EXPECT_TRUE(name);
  EXPECT_TRUE(face);
  // Changed in the table while the window is open, without opening it again, so the next draw must
  // read the record afresh and fall back to the sprite in Word25.
  NpcTable[1].PortraitNo = 0;
  Draw();
  EXPECT_TRUE(Game.Called("sprite 300 at 210,258"));
}

TEST_F(TalkWindowTest, TheHiddenPanelsEditBoxTakesItsKeysAndBlinksOnTheFrameClock) {
  TDZ_EditBox box(*Hub);
  box.SetBounds(100, 100, 0, 0, 160, 22);
  Hub->FMouseX = 150;
  Hub->FMouseY = 110;
  ASSERT_TRUE(box.Click());
  // KeyDown receives key codes, not characters: 'a' is 0x61, the code of numpad 1, and it adds
  // nothing here. Return adds nothing either.
  for (uint16_t k : {uint16_t('A'), uint16_t('1'), uint16_t(VK_SPACE), uint16_t('a'), uint16_t(VK_RETURN)}) box.KeyDown(k);
  EXPECT_EQ(box.Text, "A1 ");
  box.KeyDown(VK_DELETE);
  EXPECT_EQ(box.Text, "A1");
  // The text already holds 2 characters, so only 15 of these 30 keys fit before the limit of 17.
  for (int i = 0; i < 30; ++i) box.KeyDown('Z');
  EXPECT_EQ(box.Text.size(), 17u);
  std::vector<bool> blink;
  for (int i = 0; i < 4; ++i) {
    blink.push_back(box.CaretShown());
    Advance(100);
  }
  EXPECT_EQ(std::count(blink.begin(), blink.end(), true), 2);
  Hub->FMouseX = 10;
  box.Click();
  EXPECT_FALSE(box.CaretShown());
  box.KeyDown('B');
  EXPECT_EQ(box.Text.size(), 17u);
}

TEST_F(TalkWindowTest, TheComboBoxPicksTheRowUnderTheMouseOrKeepsTheOldOne) {
  TDZ_ComboBox combo(*Hub);
  combo.SetBounds(100, 100, 0, 0, 150, 20);
  combo.ItemCount = 3;
  combo.Items = {"a", "b", "c"};
  combo.PadItems();
  Hub->FMouseX = 120;
  Hub->FMouseY = 110;
  combo.Click();
  EXPECT_EQ(combo.Open, 1);
  // The list opens under the box at y = 120 with rows of 18 pixels, so 143 falls into the second
  // row.
  Hub->FMouseY = 120 + 18 + 5;  // row 1
  combo.Click();
  EXPECT_EQ(combo.Selected, 1);
  EXPECT_EQ(combo.Open, 0);
  Hub->FMouseY = 110;
  combo.Click();
  Hub->FMouseY = 500;
  combo.Click();
  EXPECT_EQ(combo.Selected, 1);
  EXPECT_EQ(combo.Open, 0);
}

TEST_F(TalkWindowTest, TheScrollBarStepsWithinItsTrack) {
  TDZ_ScrollBar bar(*Hub);
  bar.SetBounds(100, 100, 0, 0, 15, 162);  // step (162 - 62) / 10 = 10
  bar.Reset();
  Hub->FMouseX = 107;
  Hub->FMouseY = 250;  // the down arrow
  // Twenty steps of 10 would move the thumb 200 pixels, twice its travel of 100, so the result
  // shows that it stops at the end.
  for (int i = 0; i < 20; ++i) bar.MouseDown(TMouseButton::mbLeft);
  EXPECT_EQ(bar.ThumbY, 100 + 162 - 42);
  Hub->FMouseY = 105;  // the up arrow
  bar.MouseDown(TMouseButton::mbLeft);
  EXPECT_EQ(bar.ThumbY, 100 + 162 - 52);
  bar.MouseDown(TMouseButton::mbRight);
  EXPECT_EQ(bar.ThumbY, 100 + 162 - 52);
}

}  // namespace
