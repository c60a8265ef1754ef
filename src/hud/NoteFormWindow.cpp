// The message log as a window: display modes, its buttons and thumb, scrolling,
// resizing by the top and bottom edges, the mouse over rows and item links, the
// work-skill level line and the state reminders.
#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/util/FrameClock.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "hud/Ozm_CtrlBoat.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/CommandForm.h"
#include "net/Commute.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "hud/NotePop.h"
#include "platform/Host.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/StreamRecord.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/SceneState.h"
#include "hud/HudState.h"

namespace {

constexpr int32_t kFullHeight = 368;
// Heights the edges can give: the bottom edge down to 110, the top edge to 100.
constexpr int32_t kMinHeight = 100;
constexpr uint32_t kReminderMs = 60'000;
constexpr int32_t kLevelLineY = 428, kLevelLineYUpper = 538;


Twb_Button* MakeButton(Twb_NoteForm* form, const char* picture, int32_t x, int32_t y) {
  auto* b = new Twb_Button(form);
  SetButtonPicture(*b, picture);
  b->SetBounds(x, y, 12, 12);
  return b;
}

}  // namespace


// Call it once per window: the pointers are overwritten without a look at older controls. Height
// must be set before, since the down button and the thumb's MaxPos come from it, by the same
// formulas SetWindowHeight uses later.
void Twb_NoteForm::CreateControls() {
  FModeButton = MakeButton(this, "scr009", 0, 4);
  FModeButton->OnPress = [this](TShiftState, int) { CycleMode(); };
  FClearButton = MakeButton(this, "scr009", 0, -23);
  FClearButton->OnPress = [this](TShiftState, int) { ClearButtonClick(); };
  FUpButton = MakeButton(this, "scr007", 0, 20);
  FUpButton->OnPress = [this](TShiftState, int) { ScrollUp(); };
  FDownButton = MakeButton(this, "scr008", 0, Height - 32);
  FDownButton->OnPress = [this](TShiftState, int) { ScrollDown(); };
  FThumb = new Twb_ScrollButton(this);
  FThumb->Picture = WidgetPaint().PictureNo("scr005");
  FThumb->Orientation = 1;
  FThumb->SetBounds(1, note_layout::kThumbTop, 10, 10);
  FThumb->MinPos = note_layout::kThumbTop;
  FThumb->MaxPos = Height - 46;
  FThumb->OnMove = [this] { ThumbMoved(); };
  FNotePop = new TOzm_NotePop();
  if (wb_MenuHandler) wb_MenuHandler->AddForm(FNotePop);
}

Twb_NoteForm::~Twb_NoteForm() {
  if (FNotePop) {
    // Taken out before the delete, so that the handler is not left with a pointer to a freed form.
    if (wb_MenuHandler) wb_MenuHandler->RemoveForm(FNotePop);
    delete FNotePop;
    FNotePop = nullptr;
  }
}

// ---- Modes ----

void Twb_NoteForm::CycleMode() {
  // Runs 1, 2, 3, 1. In battle a result of 2 is turned into 3 below, so the button alternates
  // between 1 and 3 there and leaves FInteractive as it was.
  FDisplayMode = static_cast<uint8_t>(FDisplayMode % 3 + 1);
  const bool battle = wb_SceneState && wb_SceneState->FSceneKind == kBattleScene;
  if (!battle)
    FInteractive = FDisplayMode == 2;
  else if (FDisplayMode == 2)
    FDisplayMode = 3;
}

void Twb_NoteForm::CycleModeByKey() {
  FDisplayMode = static_cast<uint8_t>(FDisplayMode % 3 + 1);
  FInteractive = FDisplayMode == 2;
}

void Twb_NoteForm::ClearButtonClick() {
  ClearChat();
  AddMessage("荧幕对话清除", 0);
}

// ---- Scrolling ----

void Twb_NoteForm::ScrollUp() {
  if (FFirstRow < 1) return;
  --FFirstRow;
  UpdateThumb();
}

void Twb_NoteForm::ScrollDown() {
  if (FFirstRow >= static_cast<int32_t>(FRows.size()) - FVisibleRows) return;
  ++FFirstRow;
  UpdateThumb();
}

void Twb_NoteForm::UpdateThumb() { PlaceThumb(FThumb, FFirstRow, static_cast<int32_t>(FRows.size()), FVisibleRows); }

void Twb_NoteForm::ThumbMoved() { FollowThumb(FThumb, FFirstRow, static_cast<int32_t>(FRows.size()), FVisibleRows); }

// Maps the first row's share of the scrollable rows to the thumb's travel: with MinPos 30, MaxPos
// 130, 100 rows, 20 visible and first row 40, the top is 30 + 100 * 40 / 80 = 80. When all rows
// fit, first is reset to 0 in the caller's own field. A first row past the last scroll position is
// held at MaxPos.
void Twb_NoteForm::PlaceThumb(Twb_ScrollButton* thumb, int32_t& first, int32_t count, int32_t visible) {
  if (!thumb) return;
  const int32_t lo = thumb->MinPos, hi = thumb->MaxPos;
  int32_t top = lo;
  if (visible < count)
    top = lo + static_cast<int32_t>(static_cast<int64_t>(hi - lo) * first / (count - visible));
  else
    first = 0;
  thumb->Top = std::min(top, hi);
}

// The inverse of PlaceThumb, which sets the row and leaves the thumb alone: top 80 in that example
// gives 80 * 50 / 100 = 40. Both divisions round down, so a short travel can lose a row: at a span
// of 30, row 41 puts the thumb 15 below MinPos, which reads back as 40.
void Twb_NoteForm::FollowThumb(const Twb_ScrollButton* thumb, int32_t& first, int32_t count, int32_t visible) {
  if (!thumb) return;
  const int32_t span = thumb->MaxPos - thumb->MinPos;
  if (visible < count && span > 0)
    first = static_cast<int32_t>(static_cast<int64_t>(count - visible) * (thumb->Top - thumb->MinPos) / span);
  else
    first = 0;
  first = std::clamp(first, 0, std::max(0, count - visible));
}

// ---- Rows under the mouse ----

int32_t Twb_NoteForm::RowTop(int32_t i) const {
  if (i < 0 || i >= FVisibleRows) return -1;
  return i * (FLineHeight + 1) + note_layout::kLinesTop;
}

int32_t Twb_NoteForm::RowAtMouse() const {
  const int32_t dx = FMouseX - Left - note_layout::kTextLeft;
  const int32_t dy = FMouseY - Top - note_layout::kLinesTop;
  // Negatives are rejected before the division, which rounds toward zero and would turn a dy of -3
  // into row 0. The result counts from the first row shown, so it needs FFirstRow added, and a
  // check against FRows.size(), to become an index into FRows.
  if (dx < 0 || dy < 0 || dx >= FCharWidth * FCharsPerLine || dy >= (FLineHeight + 1) * FVisibleRows) return -1;
  return dy / (FLineHeight + 1);
}

// ---- Resizing ----

bool Twb_NoteForm::OnEdgeStrip(const Twb_GrBasic& w, int32_t x, int32_t y) {
  const bool across = x >= w.Left && x < w.Left + w.Width;
  return across && ((y >= w.Top && y < w.Top + note_layout::kEdgeStrip) || (y >= w.Top + w.Height - note_layout::kEdgeStrip && y < w.Top + w.Height));
}

int32_t Twb_NoteForm::GetCursor() {
  if (wb_MenuHandler && OnEdgeStrip(*this, wb_MenuHandler->MouseX, wb_MenuHandler->MouseY)) return note_layout::kResizeCursor;
  return Twb_Form::GetCursor();
}

// UpdateThumb comes last because it reads the visible count, MaxPos and FFirstRow settled before
// it. Growing the window can pull the view back: with 30 rows and first row 27, going from 3 to 20
// visible rows moves the first row to 10, so no blank space opens under the last row.
void Twb_NoteForm::SetWindowHeight(int32_t height) {
  Height = std::clamp(height, kMinHeight, kFullHeight);
  FVisibleRows = std::max(0, (Height - 44) / (FLineHeight + 1));
  if (FDownButton) FDownButton->Top = Height - 32;
  if (FThumb) FThumb->SetMaxPos(Height - 46);
  FFirstRow = std::clamp(FFirstRow, 0, std::max(0, static_cast<int32_t>(FRows.size()) - FVisibleRows));
  UpdateThumb();
}

void Twb_NoteForm::MouseDown(TShiftState, int x, int y) {
  FMouseX = x;
  FMouseY = y;
  if (x < Left || x >= Left + Width) return;
  // FResizeEdge keeps its value after the mouse button is released, because Paint uses it to
  // choose how the background is cut.
  if (y >= Top && y < Top + note_layout::kEdgeStrip)
    FResizeEdge = 1;
  else if (y >= Top + Height - note_layout::kEdgeStrip && y < Top + Height)
    FResizeEdge = 2;
  else
    return;
  FResizing = true;
}

void Twb_NoteForm::MouseMove(TShiftState, int x, int y) {
  FMouseX = x;
  FMouseY = y;
  if (!FResizing) return;
  if (FResizeEdge == 1) {
    if (y < 74 || y > 342) return;
    // At y 174 the cut is 110 and the height becomes 258 + kEdgeStrip, so the bottom stays at 432
    // + kEdgeStrip while the top follows the mouse, as long as SetWindowHeight has nothing to
    // clamp.
    FCut = y - 64;
    Top = y;
  } else if (FResizeEdge == 2) {
    if (y < Top + 100 || y > Top + 358) return;
    // With the mouse at Top + 200 the cut is 168 and the height 200 + kEdgeStrip: Top stays and
    // the bottom lands one strip below the mouse.
    FCut = Top + kFullHeight - y;
  } else {
    return;
  }
  SetWindowHeight(kFullHeight + note_layout::kEdgeStrip - FCut);
}

void Twb_NoteForm::MouseUp(TShiftState, int, int) {
  FResizing = false;
  if (wb_Cursor) wb_Cursor->SetHolding(0);
}

void Twb_NoteForm::SaveToStream(TStream& stream) {
  TStreamRecordWriter w(stream);
  w.I32(Height);
}

void Twb_NoteForm::LoadFromStream(TStream& stream) {
  TStreamRecordReader r(stream);
  // A layout from elsewhere is kept to the heights the edges can give.
  SetWindowHeight(r.I32());
}

// ---- Clicks ----

void Twb_NoteForm::DblClick() {
  if (wb_Commute && wb_Commute->FRestricted != 0) return;
  const int32_t row = RowAtMouse();
  if (row < 0 || FFirstRow + row >= static_cast<int32_t>(FRows.size())) return;
  const int32_t speaker = FRows[static_cast<size_t>(FFirstRow + row)].Speaker;
  if (speaker < 1) return;
  // The first match takes the speaker and the others are not asked. A visible control panel goes
  // before wb_Warkind19Form.
  if (SessionSlot(&THudState::wb_CtrlBoat)) {
    SessionSlot(&THudState::wb_CtrlBoat)->SetTalkTargetById(speaker);
  } else if (wb_Warkind19Form && wb_Warkind19Form->Visible && !(wb_ControlForm && wb_ControlForm->Visible)) {
    wb_Warkind19Form->SetTalkTargetById(speaker);
  } else if (wb_ControlForm && wb_ControlForm->Visible) {
    wb_ControlForm->SetTalkTarget(speaker);
  }
}

void Twb_NoteForm::RightMouseDown(TShiftState, int x, int y) {
  if (wb_Commute && wb_Commute->FRestricted != 0) return;
  FMouseX = x;
  FMouseY = y;
  const int32_t row = RowAtMouse();
  if (row >= 0 && FFirstRow + row < static_cast<int32_t>(FRows.size())) {
    FSelectedRow = FFirstRow + row;
    FSelectedSpeaker = FRows[static_cast<size_t>(FSelectedRow)].Speaker;
    if (FNotePop) FNotePop->PopupAt(x, y - 20);
  }
  // Set even when no row was hit. While it stands, MouseLeave and LinkInfoStep do not close the
  // popup, so the menu survives the mouse moving off the log; showing item info clears it.
  FRightClicked = true;
}

void Twb_NoteForm::CopyLine() {
  if (FSelectedRow < 0 || FSelectedRow >= static_cast<int32_t>(FRows.size())) return;
  // The row holds an index into FCopies, not the text. The selection dates from an earlier right
  // click, so both indexes are checked here.
  const uint32_t copy = FRows[static_cast<size_t>(FSelectedRow)].Copy;
  if (copy >= FCopies.size()) return;
  // The copies are GBK as every text of this client: they go to the clipboard as they
  // are (a Big5 conversion would garble them).
  Host().SetClipboardText(FCopies[copy]);
}

// ---- Item links under the mouse ----

void Twb_NoteForm::MouseEnter(int32_t a, int32_t b) {
  Twb_Form::MouseEnter(a, b);
  if (!FLinkInfoPending) FLinkInfoPending = true;
  FMouseInside = true;
}

void Twb_NoteForm::MouseLeave(int32_t a, int32_t b) {
  Twb_Form::MouseLeave(a, b);
  FLinkHovered = false;
  FLinkInfoPending = false;
  FMouseInside = false;
  if (!FRightClicked && wb_MenuHandler) wb_MenuHandler->SetPopup(nullptr);
}

// Works in two phases, one call per Paint. While info is pending and a link is hovered, the item
// info is shown and the pending flag dropped, so later frames do not ask again. After that the
// mouse is checked against the link's box; once it is outside, the popup is closed and the flag
// set again for the next link.
void Twb_NoteForm::LinkInfoStep() {
  const auto link = [this]() -> const TRowLink* {
    if (FHoverLinkRow < 0 || FHoverLinkRow >= static_cast<int32_t>(FRows.size())) return nullptr;
    if (FHoverLink < 0 || FHoverLink >= static_cast<int32_t>(kRowLinkLimit)) return nullptr;
    return &FRows[static_cast<size_t>(FHoverLinkRow)].Links[static_cast<size_t>(FHoverLink)];
  }();
  if (FLinkInfoPending && FLinkHovered && link) {
    const int32_t x = Width + link->X + static_cast<int32_t>(link->Text.size());
    UiGame().ShowItemInfo(link->Link.Item, link->Link.Value, link->Link.Byte, x, FMouseY, -1);
    FLinkInfoPending = false;
    FRightClicked = false;
    return;
  }
  if (!FMouseInside || !FLinkHovered) return;
  // Without a valid link the width is 0, so the mouse cannot be over it and the hover ends.
  const int32_t width = link ? static_cast<int32_t>(link->Text.size()) * FCharWidth : 0;
  const bool over = FMouseX >= FHoverLinkX && FMouseX < FHoverLinkX + width && FMouseY >= FHoverLinkY &&
                    FMouseY < FHoverLinkY + FLineHeight;
  if (over) return;
  FLinkHovered = false;
  FLinkInfoPending = true;
  if (!FRightClicked && wb_MenuHandler) wb_MenuHandler->SetPopup(nullptr);
}

// ---- Drawing ----

void Twb_NoteForm::Paint() {
  IWidgetPaint& paint = WidgetPaint();
  if (FInteractive) {
    // The background fitted to the height in two bands, cut where the edge was dragged.
    if (FResizeEdge == 1) {
      // The two bands add up to Height: the picture's top strip, then its last Height - kEdgeStrip
      // rows. After a drag to y 174 those are rows 110 to 368.
      paint.DrawPictureRect(FBackPicture, Left, Top, TRect{0, 0, Width, note_layout::kEdgeStrip}, true);
      paint.DrawPictureRect(FBackPicture, Left, Top + note_layout::kEdgeStrip,
                            TRect{0, kFullHeight + note_layout::kEdgeStrip - Height, Width, kFullHeight}, true);
    } else {
      paint.DrawPictureRect(FBackPicture, Left, Top, TRect{0, 0, Width, kFullHeight - FCut}, true);
      paint.DrawPictureRect(FBackPicture, Left, Top + kFullHeight - FCut,
                            TRect{0, kFullHeight - note_layout::kEdgeStrip, Width, kFullHeight}, true);
    }
  }
  // The track's Height - 80 rows from Top + 44 end at Top + Height - 36, just where the end piece
  // below begins, whatever the height.
  paint.DrawPictureRect(FTrackPicture, Left + 1, Top + 44, TRect{0, 0, 10, Height - 80}, true);
  paint.DrawPictureRect(FTrackPicture, Left + 1, Top + Height - 36, TRect{0, 288, 10, 296}, true);
  if (FInteractive) DrawTicker();
  if (FRowsShown) DrawRows();
  DrawWorkSkillLine();
  LinkInfoStep();
}

void Twb_NoteForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  FMouseX = handler.MouseX;
  FMouseY = handler.MouseY;
  FHoverRow = RowAtMouse();
  Paint();
  TPoint at;
  if (MouseInside(handler, at) && (FInteractive || FLinkHovered)) handler.Hover = this;
  DrawChildren(handler);
  WidgetPaint().DrawText(0, Left + 1, Top - 19, 1, "c", 16, 16, 0, 0x528A, 0);
  RunReminders();
}

// The first call with a state on only starts the clock, so a state found at time 5000 is first
// announced at 65000. With both states off the clock stops, and the next start waits the full
// minute again. Draw gets here only while the window is visible.
void Twb_NoteForm::RunReminders() {
  const bool fast = wb_CommandForm && wb_CommandForm->FQuickPointRemoval != 0;
  const uint8_t doubled = SessionSlot(&TWorldState::wb_HighLevelSkill) ? SessionSlot(&TWorldState::wb_HighLevelSkill)->FProficiencyMode : 0;
  if (!fast && doubled == 0) {
    FReminderRunning = false;
    return;
  }
  if (!FReminderRunning) {
    FReminderRunning = true;
    FReminderTime = wb_NowTime;
    return;
  }
  if (wb_NowTime - FReminderTime < kReminderMs) return;
  FReminderTime = wb_NowTime;
  if (fast) AddMessage("你现在是快速消点状态下.....", 0);
  if (doubled >= 1 && doubled <= 4) AddMessage("你现在是熟练度加倍加成状态下.....", 0);
}

// ---- The work-skill level line ----

int32_t Twb_NoteForm::SkillIndexOfWorkCode(uint16_t code) {
  static constexpr std::array<int32_t, 11> kBlocks = {5, 6, 7, 8, 2, 3, 4, 0, 9, 1, 10};
  if (code < 63182 || code > 63511) return 0;
  // The range holds 330 codes in three runs of 110, each made of eleven blocks of ten: 63325 is
  // offset 143, 33 within its run, so block 3 and index 8. Block 7 also gives 0, the same result
  // as a code out of range.
  return kBlocks[static_cast<size_t>((code - 63182) % 110 / 10)];
}

// The base is (level + 4) squared times 10: at level 6 it is 1000, so 250 experience gives 25. The
// result is not capped at 100. The zero test keeps level -4 from dividing by zero, and 64 bits
// keep experience * 100 from overflowing.
uint32_t Twb_NoteForm::AdvancedPercent(int32_t level, uint32_t experience) {
  const int64_t base = static_cast<int64_t>(level + 4) * (level + 4) * 10;
  if (base <= 0) return 0;
  return static_cast<uint32_t>(static_cast<int64_t>(experience) * 100 / base);
}

std::vector<TWorkSkillShown> RoleWorkSkillLines(const Twb_Role* Role) {
  if (!Role) return {};
  // The tool in hand names the work: 1..11 a basic work skill, 100..115 and 200 an
  // advanced skill (shown as a percentage of its level), 201..211 a third-tier skill.
  const int k = Role->FToolKind;
  if (k >= 1 && k <= 11) {
    const TRoleLifeSkill& s = Role->FLifeSkills[static_cast<size_t>(k - 1)];
    return {{s.Level, s.Exp, false}};
  }
  if ((k >= 100 && k <= 115) || k == 200) {
    // The remainder makes tool 200 share record 0 with tool 100; tool 115 takes record 15.
    const TRolePracticeRecord& r = Role->FPracticeRecords[static_cast<size_t>(k % 100)];
    return {{r.Value16, Twb_NoteForm::AdvancedPercent(r.Value16, r.Value32), true}};
  }
  if (k >= 201 && k <= 211) {
    const TRoleLifeSkill& s = Role->FThirdTierSkills[static_cast<size_t>(k - 201)];
    return {{s.Level, s.Exp, false}};
  }
  return {};
}

void Twb_NoteForm::DrawWorkSkillLine() {
  const std::vector<TWorkSkillShown> lines = RoleWorkSkillLines(wb_Role1);
  if (lines.empty()) return;
  // A screen row, not an offset from Top, so the line stays put when the window is resized. Each
  // entry is drawn at this same y, which works because RoleWorkSkillLines returns at most one.
  const int32_t y = wb_ControlForm && wb_ControlForm->FCollapsed != 0 ? kLevelLineYUpper : kLevelLineY;
  IWidgetPaint& paint = WidgetPaint();
  for (const TWorkSkillShown& line : lines) {
    char level[16];
    std::snprintf(level, sizeof level, "%3d", line.Level);
    const std::string value = std::to_string(line.Value) + (line.Percent ? "%" : "");
    paint.DrawText(0, Left + 60, y, 1, "Lv   /", 20, 100, 0x001F, 0xFFFF, 0);
    paint.DrawText(0, Left + 76, y, 1, level, 20, 200, 0x001F, 0xFFE0, 0);
    paint.DrawText(0, Left + 128, y, 1, value, 20, 200, 0x001F, 0x07E0, 0);
  }
}
