// The message log as a window: modes, scrolling and resizing, clicks on rows and
// links, the level line and reminders; its name pop-up and the colour windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/tables/ShortString.h"
#include "engine/util/FrameClock.h"
#include "hud/NoteColour.h"
#include "hud/NoteForm.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "net/Commute.h"
#include "hud/NotePop.h"
#include "platform/Host.h"
#include "platform/HostNull.h"
#include "platform/Streams.h"
#include "support/LentItemRecords.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/Wix_HighLevelSkill.h"
#include "support/ModuleSession.h"
#include "hud/HudState.h"

// The fixture hands this function to its module session, so the signature here has to match the
// definition the linker finds.
void RegisterHud(TGameModule& m);

namespace {

// Keeps the text draws and drops all picture, icon and fill calls. The answers it gives are fixed:
// every point of a picture counts as opaque, and text is 8 pixels wide per byte whatever the font,
// so tests can work out positions as 8 times the byte count.
struct TWindowPaintSpy final : IWidgetPaint {
  struct TText {
    int X, Y;
    std::string Text;
    uint16_t Colour;
  };
  std::vector<TText> Texts;
  int PictureNo(const std::string&) override { return 7; }
  void DrawPictureRect(int, int, int, const TRect&, bool) override {}
  void DrawPicture(int, int, int, bool) override {}
  bool IsOpaqueAt(int, int, int) override { return true; }
  int DrawText(int, int X, int Y, uint8_t, std::string_view Text, int LineHeight, int, uint16_t, uint16_t Colour,
               uint8_t) override {
    // The string is copied because the view passed in may not outlive the call, while the tests
    // look at the records after the draw has ended.
    Texts.push_back({X, Y, std::string(Text), Colour});
    return Y + LineHeight;
  }
  int TextWidth(int, std::string_view Text, uint8_t) override { return static_cast<int>(Text.size()) * 8; }
  void DrawItemIcon(int, int, uint16_t) override {}
  void CopyItemIconToShared(uint16_t) override {}
  void CopyPictureIconToShared(int) override {}
  void DrawItemPicture(int, int, uint16_t) override {}
  void FillRect(const TRect&, uint16_t) override {}
  // Every pixel of the palette names its place.
  uint16_t PixelAt(int, int X, int Y) override { return static_cast<uint16_t>(X * 100 + Y); }
  // Matches a whole drawn string, not a part of one, so text painted in several pieces has to be
  // looked up piece by piece.
  bool Drew(const std::string& text) const {
    for (const TText& t : Texts)
      if (t.Text == text) return true;
    return false;
  }
};

// Holds the eight colour entries in memory, all 0 at first, so a test can set one before a window
// opens and read back what the window stored. The index is not checked: entries must lie in 0 to
// 7.
struct TWindowSettings final : INoteSettings {
  std::array<uint16_t, 8> Colours{};
  bool SystemMessagesShown() const override { return true; }
  uint16_t ChannelColourEntry(int entry) const override { return Colours[static_cast<size_t>(entry)]; }
  void SetChannelColourEntry(int entry, uint16_t colour) override { Colours[static_cast<size_t>(entry)] = colour; }
};

// Records each request to show an item's details, with the item and the place. The number of
// records matters as much as their content, since it shows whether a resting mouse asks again.
struct TItemInfo final : IUiGame {
  struct TShown {
    uint16_t Item;
    int32_t X, Y;
  };
  std::vector<TShown> Shown;
  void ShowItemInfo(uint16_t item, uint16_t, int32_t, int32_t x, int32_t y, int32_t) override {
    Shown.push_back({item, x, y});
  }
};

// Fills in the scene's abstract methods with empty bodies so that it can be created; the mode test
// uses only its FSceneKind.
struct TScene final : TSceneState {
  void ForgetObject(const TObject*) override {}
  bool IsActionBlockedHere(int32_t) override { return false; }
  void ShowTextFirework(int32_t, int32_t, const std::string&) override {}
  void PrepareFight(int32_t&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) override {}
};

// Builds a six-byte link marker: a 0 byte, the item number with its low byte first, then three
// zero bytes for the word and the byte. Item 29101 is 0x71AD, so its marker is 00 AD 71 00 00 00.
std::string PlainItemLink(uint16_t item) {
  std::string s(1, '\0');
  s += static_cast<char>(item & 0xFF);
  s += static_cast<char>(item >> 8);
  s += std::string(3, '\0');
  return s;
}

// Owns the log through a raw pointer and publishes the same pointer in wb_NoteForm. Each global
// that SetUp replaces is put back or cleared in TearDown, so no test leaves a pointer to a dead
// fixture behind.
class NoteWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FSavedNow = wb_NowTime;
    wb_NowTime = 500'000;
    SetWidgetPaint(&Paint);
    wb_NoteSettings = &Settings;
    // What the log reads of its owners, which a test lends where it needs them: the
    // connection's restricted flag, the command panel's fast point removal, the
    // advanced skills' doubling, the control panel's strip and the own role's work.
    FSaved = {wb_Commute, wb_CommandForm, wb_ControlForm, SessionSlot(&TWorldState::wb_HighLevelSkill), wb_Role1};
    // SetUiGame hands back the former object as it installs the new one. The host has no such
    // return value here, so it has to be read before SetHost replaces it.
    FSavedUi = SetUiGame(&Info);
    FSavedHost = &Host();
    SetHost(&FHost);
    // Made after the clock, painter, settings, UI and host are in place, so whatever it asks of
    // them while being built or shown reaches the test objects.
    Log = new Twb_NoteForm();
    wb_NoteForm = Log;
    Log->SetVisible(true);
  }
  void TearDown() override {
    // The global is cleared before the delete so that it never points at a destroyed log. The log
    // goes while the painter, settings and host it was built with are still installed.
    wb_NoteForm = nullptr;
    delete Log;
    // Deleting a null pointer does nothing, so tests that opened neither colour window pass
    // through here as well.
    delete SessionSlot(&THudState::wb_SelectColor);
    delete SessionSlot(&THudState::wb_SetNoteColor);
    SetHost(FSavedHost);
    SetUiGame(FSavedUi);
    wb_Commute = FSaved.Commute;
    wb_CommandForm = FSaved.Panel;
    wb_ControlForm = FSaved.Control;
    SessionValue(&TWorldState::wb_HighLevelSkill) = FSaved.Skills;
    wb_Role1 = FSaved.Role;
    wb_SceneState = nullptr;
    wb_NoteSettings = nullptr;
    SetWidgetPaint(nullptr);
    wb_NowTime = FSavedNow;
  }
  // Each line is far shorter than the 31 cells of the default font, so n lines add exactly n rows.
  // The numbering starts at 0 again on every call.
  void Lines(int n, int32_t speaker = 77) {
    for (int i = 0; i < n; ++i) Log->AddChatLine("line " + std::to_string(i), 1, false, speaker);
  }
  // Draws at the mouse point.
  void DrawAt(int x, int y) {
    Handler.MouseX = x;
    Handler.MouseY = y;
    Log->Draw(Handler);
  }

  uint32_t FSavedNow = 0;
  // SetUp fills this from a braced list by position, so the order of the fields has to match the
  // order of the globals there.
  struct TSaved {
    Twb_Commute* Commute;
    Twb_CommandForm* Panel;
    Twb_ControlForm* Control;
    Twix_HighLevelSkill* Skills;
    Twb_Role* Role;
  } FSaved{};
  IUiGame* FSavedUi = nullptr;
  IHost* FSavedHost = nullptr;
  THostNull FHost;
  TWindowPaintSpy Paint;
  TWindowSettings Settings;
  Twb_Commute Commute;
  Twb_CommandForm Panel;
  std::unique_ptr<Twb_ControlForm> Control = std::make_unique<Twb_ControlForm>();
  Twix_HighLevelSkill Skills;
  Twb_Role Role;
  TItemInfo Info;
  Twb_MenuHandler Handler;
  TLentItemRecords Items{29100};
  Twb_NoteForm* Log = nullptr;
  // The windows are the game session's, made by the module on demand.
  TModuleSession World{{RegisterHud}};
};

// ---- Modes ----

TEST_F(NoteWindowTest, TheModeButtonCyclesAndInBattleSkipsTheInteractiveMode) {
  // One press of the button: the state before it and the state expected after it. Outside a battle
  // the modes run 1, 2, 3, 1 and only mode 2 is interactive; in a battle 1 goes straight to 3 and
  // the interactive flag is left as it was.
  struct TCase {
    bool Battle;
    uint8_t Mode;
    bool Interactive;
    uint8_t NextMode;
    bool NextInteractive;
  };
  const TCase cases[] = {
      {false, 1, false, 2, true}, {false, 2, true, 3, false}, {false, 3, false, 1, false},
      {true, 1, false, 3, false}, {true, 3, false, 1, false},
      // Entering a battle in mode 2 keeps the window interactive.
      {true, 2, true, 3, true},   {true, 3, true, 1, true},
  };
  TScene scene;
  wb_SceneState = &scene;
  for (const TCase& c : cases) {
    // The scene kind is the only thing that tells the log it is in a battle, and the value 2
    // stands for that here.
    scene.FSceneKind = c.Battle ? 2 : 0;
    Log->FDisplayMode = c.Mode;
    Log->FInteractive = c.Interactive;
    Log->FModeButton->MouseDown(0, 0, 0);
    Log->FModeButton->Release();
    // The mode is a uint8_t, which a stream would print as a character, hence the int conversion
    // in the failure text.
    EXPECT_EQ(Log->FDisplayMode, c.NextMode) << int(c.Mode) << " battle " << c.Battle;
    EXPECT_EQ(Log->FInteractive, c.NextInteractive) << int(c.Mode) << " battle " << c.Battle;
  }
  // Alt+Space sets the flag by the mode even in a battle.
  Log->FDisplayMode = 2;
  Log->FInteractive = true;
  // The scene is still a battle from the last table row. From this same start, mode 2 and
  // interactive, the button left the flag true; the key turns it off.
  Log->CycleModeByKey();
  EXPECT_EQ(Log->FDisplayMode, 3);
  EXPECT_FALSE(Log->FInteractive);
}

TEST_F(NoteWindowTest, TheClearButtonEmptiesTheHistoryAndSaysSo) {
  // With 20 rows visible, 30 rows put the view at row 10, so the zero row and the thumb at its top
  // below come from the clearing and not from the starting state.
  Lines(30);
  Log->ClearButtonClick();
  EXPECT_TRUE(Log->Rows().empty());
  EXPECT_EQ(Log->FirstRow(), 0);
  EXPECT_EQ(Log->FThumb->Top, 36);
  // The confirmation goes into the ticker queue and not into the history, which therefore stays
  // empty.
  ASSERT_EQ(Log->FMessages.size(), 1u);
  EXPECT_EQ(Log->FMessages[0].Text, "荧幕对话清除");
}

// ---- Scrolling and size ----

TEST_F(NoteWindowTest, TheThumbStandsForTheFirstRow) {
  Lines(3);
  EXPECT_EQ(Log->FThumb->Top, 36);  // a short history keeps it at its top
  EXPECT_EQ(Log->FirstRow(), 0);
  // With every row already in view there is nowhere to scroll, so the first row stays at 0.
  Log->ScrollDown();
  EXPECT_EQ(Log->FirstRow(), 0);
  Lines(37);  // 40 rows, 20 visible: the end stays in view
  EXPECT_EQ(Log->FirstRow(), 20);
  // The thumb travels from 36 down to the window height less 46, which is 322: a range of 286
  // pixels for the 20 possible steps of the first row.
  EXPECT_EQ(Log->FThumb->Top, 368 - 46);
  Log->SetFirstRow(10);
  Log->UpdateThumb();
  EXPECT_EQ(Log->FThumb->Top, 36 + 286 * 10 / 20);
  Log->FThumb->Top = 36 + 143 + 14;  // dragged a little further
  Log->ThumbMoved();
  // The way back from pixels to rows truncates: 20 * 157 / 286 is 10.98, so row 10. A row takes
  // about 14.3 pixels, and a drag of 14 from row 10 does not yet reach row 11.
  EXPECT_EQ(Log->FirstRow(), 20 * 157 / 286);
  Log->ScrollUp();
  EXPECT_EQ(Log->FirstRow(), 20 * 157 / 286 - 1);
}

TEST_F(NoteWindowTest, TheBottomEdgeFollowsTheMouseWithinItsRange) {
  const int32_t top = Log->Top;
  // A press 5 pixels above the lower edge takes hold of the edge instead of a row.
  Log->MouseDown(0, 100, top + 368 - 5);
  ASSERT_TRUE(Log->FResizing);
  Log->MouseMove(0, 100, top + 99);  // too short: ignored
  EXPECT_EQ(Log->Height, 368);
  Log->MouseMove(0, 100, top + 100);
  // The new height is the mouse's distance from the top plus 10, so 100 gives 110. A distance of
  // 99 or 359 is refused outright and not clamped, which is why the height keeps its last value.
  EXPECT_EQ(Log->Height, 110);
  // The rows share the height less 44, at 16 pixels each: 66 / 16 leaves 4 whole rows.
  EXPECT_EQ(Log->VisibleRows(), 4);
  // The down button and the thumb's lower limit are measured from the bottom edge, so they have to
  // move with every change of height.
  EXPECT_EQ(Log->FDownButton->Top, 110 - 32);
  EXPECT_EQ(Log->FThumb->MaxPos, 110 - 46);
  Log->MouseMove(0, 100, top + 359);  // too tall: ignored
  EXPECT_EQ(Log->Height, 110);
  Log->MouseUp(0, 100, top + 359);
  EXPECT_FALSE(Log->FResizing);
  Log->MouseMove(0, 100, top + 200);  // no longer held
  EXPECT_EQ(Log->Height, 110);
}

TEST_F(NoteWindowTest, TheTopEdgeMovesBetween74And342AndKeepsTheBottom) {
  Log->MouseDown(0, 100, Log->Top + 3);
  ASSERT_EQ(Log->FResizeEdge, 1);
  struct TCase {
    int32_t Y, Top, Height;
  };
  // The rows are steps of one drag, and each starts from the result of the one before: 343 is
  // refused and keeps the 342 reached just before it.
  const TCase cases[] = {{73, 64, 368}, {74, 74, 368}, {342, 342, 100}, {343, 342, 100}, {200, 200, 242}};
  for (const TCase& c : cases) {
    Log->MouseMove(0, 100, c.Y);
    EXPECT_EQ(Log->Top, c.Top) << c.Y;
    EXPECT_EQ(Log->Height, c.Height) << c.Y;
    // The bottom is at 64 + 368 = 432 until a move is accepted. The first accepted one puts the
    // top at 74 with the height still 368, giving 442, and from then on the height makes up for
    // the top: 342 + 100, 200 + 242.
    EXPECT_EQ(Log->Top + Log->Height, c.Y < 74 ? 432 : 442) << c.Y;
  }
}

TEST_F(NoteWindowTest, TheSavedLayoutIsTheHeightAlone) {
  Log->SetWindowHeight(200);
  TMemoryStream out;
  Log->SaveToStream(out);
  EXPECT_EQ(out.Size(), 4);
  Twb_NoteForm other;
  // Writing left the stream at its end, so it has to be rewound before the other log can read the
  // four bytes.
  out.SetPosition(0);
  other.LoadFromStream(out);
  EXPECT_EQ(other.Height, 200);
  // Loading must work out the row count again and not just store the height: 156 / 16 gives 9
  // rows.
  EXPECT_EQ(other.VisibleRows(), (200 - 44) / 16);
}

// ---- Mouse ----

TEST_F(NoteWindowTest, ARightClickSelectsTheRowAndOpensThePopUpAboveTheMouse) {
  Lines(2, 4242);
  // Rows start 32 pixels below the window's top and are 16 high, so this point lies 3 pixels into
  // the row with index 1.
  const int32_t y = Log->Top + 32 + 16 + 3;  // the second row
  Log->RightMouseDown(0, 60, y);
  EXPECT_EQ(Log->FSelectedRow, 1);
  EXPECT_EQ(Log->FSelectedSpeaker, 4242);
  EXPECT_EQ(Log->FNotePop->Left, 60);
  EXPECT_EQ(Log->FNotePop->Top, y - 20);
  EXPECT_TRUE(Log->FRightClicked);
  // Restricted: nothing at all.
  Log->FRightClicked = false;
  wb_Commute = &Commute;
  Commute.FRestricted = 1;
  // This click is on row 0, so a selection that is still 1 shows that the click was dropped before
  // it picked a row.
  Log->RightMouseDown(0, 60, Log->Top + 32);
  EXPECT_EQ(Log->FSelectedRow, 1);
  EXPECT_FALSE(Log->FRightClicked);
}

TEST_F(NoteWindowTest, MovingFromOneLinkStraightOntoAnotherShowsTheSecond) {
  SetShortStr(Items.Define(29101, 1).Name, "Axe");
  SetShortStr(Items.Define(29102, 1).Name, "Bow");
  // In cells of 8 pixels the row reads: "a" in cell 0, the first name with its two-byte brackets
  // in cells 1 to 7, "b" in cell 8, and the second name from cell 9 on. The extra 4 pixels below
  // aim at the middle of a cell.
  Log->AddChatLine("a" + PlainItemLink(29101) + "b" + PlainItemLink(29102), 1, false, 5);
  const int32_t y = Log->Top + 32 + 2;
  const int32_t x = Log->Left + 20;
  Log->MouseEnter(0, 0);
  DrawAt(x + 8 + 4, y);  // over 【Axe】
  ASSERT_EQ(Info.Shown.size(), 1u);
  EXPECT_EQ(Info.Shown[0].Item, 29101);
  EXPECT_EQ(Info.Shown[0].X, 280 + 8 + 7);
  EXPECT_EQ(Info.Shown[0].Y, y);
  DrawAt(x + 8 + 4, y);  // still there: once only
  EXPECT_EQ(Info.Shown.size(), 1u);
  DrawAt(x + 8 * 9 + 4, y);  // straight onto 【Bow】: the first goes
  EXPECT_FALSE(Log->FLinkHovered);
  // Leaving one link and entering the next take a draw each. The draw before only dropped the
  // first link; this one, at the same point, finds the second.
  DrawAt(x + 8 * 9 + 4, y);
  ASSERT_EQ(Info.Shown.size(), 2u);
  EXPECT_EQ(Info.Shown[1].Item, 29102);
}

// ---- The level line and the reminders ----

TEST_F(NoteWindowTest, WorkCodesPickTableRowsByBlocksOfTen) {
  struct TCase {
    uint16_t Code;
    int32_t Index;
  };
  // A block runs from a code ending in 2 to the next one ending in 1: 63182 and 63191 share index
  // 5, and 63192 starts the next block with 6. Index 0 is given outside the blocks on both sides,
  // but also for 63252, which lies between them.
  const TCase cases[] = {{63181, 0}, {63182, 5}, {63191, 5}, {63192, 6}, {63252, 0}, {63282, 10},
                         {63291, 10}, {63292, 5}, {63212, 8}, {63372, 9}, {63511, 10}, {63512, 0}, {0, 0}};
  for (const TCase& c : cases) EXPECT_EQ(Twb_NoteForm::SkillIndexOfWorkCode(c.Code), c.Index) << c.Code;
  // The points needed for a level are (level + 4) squared times 10. Level 6 needs 1000, so 500 is
  // 50 percent; level 0 needs 160, and 159 truncates to 99, so 100 never shows early.
  EXPECT_EQ(Twb_NoteForm::AdvancedPercent(6, 500), 500u * 100 / (100 * 10));
  EXPECT_EQ(Twb_NoteForm::AdvancedPercent(0, 159), 99u);
}

// The tool kind in hand picks the record: a basic work skill, an advanced skill as a
// percentage of its level, or a third-tier skill.
TEST_F(NoteWindowTest, TheWorkSkillLineFollowsTheToolKind) {
  using TLine = std::tuple<int32_t, uint32_t, bool>;
  // Turns the results into tuples, which compare field by field and let one EXPECT_EQ check a
  // whole list, its length included.
  const auto lines = [](const std::vector<TWorkSkillShown>& shown) {
    std::vector<TLine> out;
    for (const TWorkSkillShown& s : shown) out.emplace_back(s.Level, s.Value, s.Percent);
    return out;
  };
  Twb_Role role;
  role.FLifeSkills[0] = {12, 3456};
  role.FLifeSkills[10] = {99, 7};
  role.FPracticeRecords[0] = {0, 0, 6, 500};    // (6 + 4)^2 x 10 = 1000: 50%
  role.FPracticeRecords[15] = {0, 0, 1, 249};   // 250 would be 100%
  role.FThirdTierSkills[0] = {3, 30};
  role.FThirdTierSkills[10] = {8, 80};
  struct TCase {
    uint8_t Kind;
    std::vector<TLine> Lines;
  };
  // Kinds 1 to 11 read the basic skills from index 0, 100 to 115 the practice records and 201 to
  // 211 the third tier. Kind 200 reads the same record as 100. The kinds 12, 116 and 212 just past
  // each range give no line.
  const std::vector<TCase> cases = {
      {0, {}},
      {1, {{12, 3456, false}}},
      {11, {{99, 7, false}}},
      {12, {}},
      {100, {{6, 50, true}}},
      {115, {{1, 99, true}}},
      {116, {}},
      {200, {{6, 50, true}}},
      {201, {{3, 30, false}}},
      {211, {{8, 80, false}}},
      {212, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(int{c.Kind});
    role.FToolKind = c.Kind;
    EXPECT_EQ(lines(RoleWorkSkillLines(&role)), c.Lines);
  }
  EXPECT_TRUE(RoleWorkSkillLines(nullptr).empty());
}

TEST_F(NoteWindowTest, TheLevelLineShowsValueOrPercentAtItsPlace) {
  wb_Role1 = &Role;
  wb_ControlForm = Control.get();
  // No work tool in hand: no line.
  DrawAt(0, 0);
  EXPECT_FALSE(Paint.Drew("Lv   /"));
  Role.FToolKind = 1;
  Role.FLifeSkills[0] = {7, 1234};
  DrawAt(0, 0);
  // The line is painted in three pieces at one height: the fixed label, the level padded to three
  // characters, and the value. The texts of the first draw are still in the list, so the count of
  // three also shows that it painted nothing there.
  std::vector<TWindowPaintSpy::TText> line;
  for (const auto& t : Paint.Texts)
    if (t.Y == 428) line.push_back(t);
  ASSERT_EQ(line.size(), 3u);
  EXPECT_EQ(line[0].Text, "Lv   /");
  EXPECT_EQ(line[0].X, 60);
  EXPECT_EQ(line[1].Text, "  7");
  EXPECT_EQ(line[1].X, 76);
  EXPECT_EQ(line[2].Text, "1234");
  EXPECT_EQ(line[2].X, 128);
  // An advanced skill shows a percentage: (12 + 4)^2 x 10 = 2560, 1152 of it 45%.
  Role.FToolKind = 100;
  Role.FPracticeRecords[0] = {0, 0, 12, 1152};
  Paint.Texts.clear();
  DrawAt(0, 0);
  EXPECT_TRUE(Paint.Drew("45%"));
  // The control panel's collapsed strip moves the line down.
  Control->ToggleUpperBar();
  ASSERT_NE(Control->FCollapsed, 0);
  Paint.Texts.clear();
  DrawAt(0, 0);
  // All three pieces move together, by 110 pixels from 428 to 538.
  EXPECT_EQ(std::count_if(Paint.Texts.begin(), Paint.Texts.end(), [](const auto& t) { return t.Y == 538; }), 3);
}

TEST_F(NoteWindowTest, RemindersSpeakEverySixtySeconds) {
  wb_CommandForm = &Panel;
  SessionValue(&TWorldState::wb_HighLevelSkill) = &Skills;
  Panel.FQuickPointRemoval = 1;
  Skills.FProficiencyMode = 2;
  // The first draw only starts the minute and says nothing. The limit is inclusive: 59,999 ms
  // later the log is still silent, and one more millisecond brings both reminders.
  DrawAt(0, 0);
  wb_NowTime += 59'999;
  DrawAt(0, 0);
  EXPECT_TRUE(Log->FMessages.empty());
  wb_NowTime += 1;
  DrawAt(0, 0);
  ASSERT_EQ(Log->FMessages.size(), 2u);
  EXPECT_EQ(Log->FMessages[0].Text, "你现在是快速消点状态下.....");
  EXPECT_EQ(Log->FMessages[1].Text, "你现在是熟练度加倍加成状态下.....");
  Panel.FQuickPointRemoval = 0;
  Skills.FProficiencyMode = 5;  // not a doubling state: the watch runs but says nothing
  wb_NowTime += 60'000;
  DrawAt(0, 0);
  // A second full minute has passed, so the unchanged count means that neither state was found and
  // not that the watch was not yet due.
  EXPECT_EQ(Log->FMessages.size(), 2u);
}

// ---- The name pop-up ----

TEST_F(NoteWindowTest, PopUpEntriesAreRowsEightyWideAndEighteenHigh) {
  TOzm_NotePop& pop = *Log->FNotePop;
  pop.Left = 50;
  pop.Top = 150;
  struct TCase {
    int X, Y, Entry;
  };
  // The entries start 7 pixels right of and 12 below the pop-up's corner, so with it at 50, 150
  // they cover x 57 to 136 and y from 162. Entry 1 ends at 179, and five entries of 18 end before
  // 252. The result 0 means no entry.
  const TCase cases[] = {{57, 162, 1}, {57, 178, 1}, {57, 179, 1}, {57, 180, 2}, {136, 165, 1},
                         {137, 165, 0}, {56, 165, 0}, {57, 161, 0}, {100, 250, 5}, {100, 252, 0}};
  for (const TCase& c : cases) EXPECT_EQ(pop.EntryAt(c.X, c.Y), c.Entry) << c.X << "," << c.Y;
}

TEST_F(NoteWindowTest, CopyPutsTheRowsLineOnTheClipboardAsItIs) {
  Log->AddChatLine("\xC4\xE3\xBA\xC3 there", 1, false, 9);  // GBK stays GBK
  // The copy entry works on the row chosen by the right click, so the click has to come first.
  Log->RightMouseDown(0, 40, Log->Top + 33);
  Log->FNotePop->RunEntry(5);
  EXPECT_EQ(FHost.GetClipboardText(), "\xC4\xE3\xBA\xC3 there");
}

// ---- The colour windows ----

TEST_F(NoteWindowTest, TheResetWritesAllEightColoursAtOnce) {
  OpenSetNoteColor();
  ASSERT_NE(SessionSlot(&THudState::wb_SetNoteColor), nullptr);
  TOzm_SetNoteColor& list = *SessionSlot(&THudState::wb_SetNoteColor);
  // This point lies on the reset button. The colours go straight into the settings, with no
  // further step to confirm them.
  list.MouseDown(0, list.Left + 250, list.Top + 60);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(Settings.Colours[i], ChannelColourResetValues[i]) << i;
}

TEST_F(NoteWindowTest, ColourFieldsEmptyAtTheirLimitAndRecomposeOnChange) {
  Settings.Colours[3] = 0x9FE0;  // red 19, green 63, blue 0
  OpenSetNoteColor();
  // The list rows start at 72 and are 20 pixels high, so 60 more reaches the row of channel 3, and
  // 5 more lands inside it.
  SessionSlot(&THudState::wb_SetNoteColor)->MouseDown(0, SessionSlot(&THudState::wb_SetNoteColor)->Left + 120, SessionSlot(&THudState::wb_SetNoteColor)->Top + 72 + 60 + 5);
  ASSERT_NE(SessionSlot(&THudState::wb_SelectColor), nullptr);
  TOzm_SelectColor& pick = *SessionSlot(&THudState::wb_SelectColor);
  EXPECT_EQ(pick.FChannel, 3);
  EXPECT_EQ(pick.FFields[0]->Text, "19");
  EXPECT_EQ(pick.FFields[1]->Text, "63");
  // Red has five bits, so 31 is its highest value and 40 is refused.
  pick.FFields[0]->SetText("40");
  pick.CheckFields();
  EXPECT_TRUE(pick.FFields[0]->Text.empty());
  EXPECT_EQ(pick.FColour, 0x9FE0);  // the last valid red stays
  pick.CheckFields();
  EXPECT_EQ(pick.FColour, 0x9FE0);  // an empty field by itself changes nothing
  pick.FFields[2]->SetText("5");
  pick.CheckFields();
  // Any change makes the colour anew from all three fields, so the red kept until now is lost: 0 +
  // 2016 + 5 = 2021.
  EXPECT_EQ(pick.FColour, 0 * 2048 + 63 * 32 + 5);  // now the empty red counts 0
  pick.CancelClick();
  EXPECT_EQ(Settings.Colours[3], 0x9FE0);
}

TEST_F(NoteWindowTest, APaletteClickTakesThePixelAndOkStoresIt) {
  OpenSetNoteColor();
  SessionSlot(&THudState::wb_SetNoteColor)->MouseDown(0, SessionSlot(&THudState::wb_SetNoteColor)->Left + 120, SessionSlot(&THudState::wb_SetNoteColor)->Top + 72 + 5);
  ASSERT_NE(SessionSlot(&THudState::wb_SelectColor), nullptr);
  TOzm_SelectColor& pick = *SessionSlot(&THudState::wb_SelectColor);
  pick.MouseDown(0, pick.Left + 100, pick.Top + 80);  // the palette
  // The painter answers X * 100 + Y, so the colour proves which pixel was read: 100, 80 gives
  // 10080. Its top five bits, 10080 >> 11, put 4 in the red field.
  EXPECT_EQ(pick.FColour, 100 * 100 + 80);
  EXPECT_EQ(pick.FFields[0]->Text, std::to_string((100 * 100 + 80) >> 11));
  pick.MouseDown(0, pick.Left + 350 + 10, pick.Top + 110 + 10);  // swatch column 1, row 1
  EXPECT_EQ(pick.FColour, 360 * 100 + 120);
  pick.MouseDown(0, pick.Left + 300, pick.Top + 80);  // between them: nothing taken
  EXPECT_EQ(pick.FColour, 360 * 100 + 120);
  pick.OkClick();
  // The window was opened from the first list row, so OK writes to entry 0, and the value is that
  // of the last click that hit a colour.
  EXPECT_EQ(Settings.Colours[0], 360 * 100 + 120);
}

}  // namespace
