/*
 * Lets the player tick life skills, advanced skills or arts to forget and hands the choice to a
 * password confirmation. The window fills a list box on one of two tabs and reads the ticks back
 * by row number, so the order of filling and the order of reading must match. Ticking a life skill
 * opens a small picker, which writes the number of levels into the list box and returns the window
 * to mode 1. DeleteClick stores the encoded choice in the window and hides it without freeing it.
 */
#include "features/martial/SC_DelSKillForm.h"

#include <algorithm>

#include "battle/KFManager.h"
#include "engine/pictures/Rgb565.h"
#include "items/CommandAsks.h"
#include "net/requests/RequestBytes.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/ScrollButton.h"
#include "ui/TabButton.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"

namespace {

constexpr uint16_t kBoxColour = 0x31E0;
constexpr uint32_t kForgetSkillsConfirm = 3;
// Limits how many of the role's practice records are considered, counting the empty ones.
constexpr size_t kAdvancedRecords = 16;

// Life skill r and advanced-skill kind r + 1 share a place in these tables.
constexpr const char* kLifeSkillNames[TSC_DelSKillForm::kLifeSkills] = {
    "伐木技能", "工匠技能", "织布技能", "裁缝技能", "猎人技能", "采矿技能",
    "打铁技能", "铸剑技能", "农夫技能", "捕鱼技能", "厨师技能"};
constexpr const char* kKindNames[TSC_DelSKillForm::kLifeSkills] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                                                   "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
constexpr const char* kGradeNames[] = {"日", "月", "星"};

// A negative count becomes 0; cast to size_t unchanged it would ask for an enormous string.
std::string Spaces(int32_t n) { return std::string(static_cast<size_t>(std::max(n, 0)), ' '); }

const char* Pick(const char* simplified, const char* other) { return IsSimplifiedChinese(false) ? simplified : other; }

}  // namespace

// ---- The list box ----

TSC_DelSkillListBox::TSC_DelSkillListBox(TSC_DelSKillForm* owner) : Twb_GrBasic(owner), FOwner(owner) {
  FTickPicture = WidgetPaint().PictureNo("Skl007");
}

// FCount follows the number of rows here and in Clear; the drawing, the clicks and the scroll bar
// rely on it.
void TSC_DelSkillListBox::AddLine(const std::string& Text) {
  FRows.push_back(Text);
  FCount = static_cast<int32_t>(FRows.size());
}

// Ticks and levels are stored by row number, so they must go with the rows or they would apply to
// whatever is listed next. The scroll position is not touched here; Paint of the window copies it
// from the scroll bar.
void TSC_DelSkillListBox::Clear() {
  FRows.clear();
  FSelected = -1;
  FCount = 0;
  FTicked.fill(0);
  FLevels.fill(0);
}

void TSC_DelSkillListBox::SetFontSize(int32_t Size) {
  static constexpr int32_t kCells[3][2] = {{8, 15}, {10, 19}, {12, 24}};
  // Sizes outside 0 to 2 use the nearest entry. The row spacing is a fixed 15 elsewhere, which
  // matches the line height of size 0.
  const auto s = static_cast<size_t>(std::clamp(Size, 0, 2));
  FGlyphWidth = kCells[s][0];
  FLineHeight = kCells[s][1];
}

// Left and Top are relative to the parent, while mouse positions and drawing use screen
// coordinates.
TPoint TSC_DelSkillListBox::Origin() const {
  const TPoint o = ParentOrigin();
  return TPoint{o.X + Left, o.Y + Top};
}

// Returns the place among the shown rows, not the row itself; callers add FTopRow. A Y on the
// border of two rows belongs to the upper one, because the first match wins. With TextOnly the
// right edge follows the text at 8 pixels a byte, so a 30-byte line ends at 260 from the box's
// left.
int32_t TSC_DelSkillListBox::PositionAt(int X, int Y, bool TextOnly) const {
  const TPoint o = Origin();
  for (int32_t p = 0; p < kShownRows; ++p) {
    const int32_t top = o.Y + 10 + 15 * p;
    if (Y < top || Y > top + 15) continue;
    int32_t right = o.X + 300;
    // The row is looked up here because the text length is needed; a place below the last row has
    // no text to hit.
    if (TextOnly) {
      const int32_t row = FTopRow + p;
      if (row < 0 || row >= FCount) return -1;
      right = o.X + 20 + 8 * static_cast<int32_t>(FRows[static_cast<size_t>(row)].size());
    }
    return X >= o.X + 20 && X <= right ? p : -1;
  }
  return -1;
}

void TSC_DelSkillListBox::MouseDown(TShiftState, int X, int Y) {
  const int32_t p = PositionAt(X, Y, false);
  if (p < 0) return;
  const int32_t row = FTopRow + p;
  // Rows from kRowLimit on can be shown but not ticked, since they have no place in the tick
  // array.
  if (row < 0 || row >= FCount || row >= kRowLimit) return;
  // Set before the owner is told, because the picker's Close uses FSelected to find the tick it
  // must take back.
  FSelected = row;
  FTicked[static_cast<size_t>(row)] = 1;
  if (FOwner) FOwner->RowTicked(row);
}

// Takes a tick away and needs the pointer on the text, unlike the left click, which works across
// the row. The level chosen for the row stays stored but has no effect while the row is unticked.
void TSC_DelSkillListBox::RightMouseDown(TShiftState, int X, int Y) {
  const int32_t p = PositionAt(X, Y, true);
  if (p < 0) return;
  const int32_t row = FTopRow + p;
  if (row >= 0 && row < kRowLimit) FTicked[static_cast<size_t>(row)] = 0;
}

void TSC_DelSkillListBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  FMouseX = handler.MouseX, FMouseY = handler.MouseY;
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = Origin();
  p.FillRect(TRect{o.X, o.Y, o.X + Width, o.Y + Height}, kBoxColour);
  const int32_t hovered = PositionAt(FMouseX, FMouseY, true);
  for (int32_t i = 0; i < kShownRows; ++i) {
    const int32_t row = FTopRow + i;
    // Rows are contiguous, so the first one past the end finishes the drawing.
    if (row < 0 || row >= FCount) break;
    const std::string& text = FRows[static_cast<size_t>(row)];
    const bool hover = hovered == i;
    p.DrawText(0, o.X + 30, o.Y + 10 + 15 * i, hover ? 0 : 1, text, FLineHeight, Width, hover ? rgb565::kRed : uint16_t{0},
               hover ? rgb565::kGreen : rgb565::kWhite, 0);
    const bool ticked = row < kRowLimit && FTicked[static_cast<size_t>(row)] != 0;
    // One picture holds both marks: columns 0 to 11 the unticked box, 11 to 23 the ticked one.
    p.DrawPictureRect(FTickPicture, o.X + 2, o.Y + 12 + 15 * i, ticked ? TRect{11, 0, 23, 12} : TRect{0, 0, 11, 12},
                      true);
  }
  Twb_GrBasic::Draw(handler);
}

// ---- The forget window ----

TSC_DelSKillForm::TSC_DelSKillForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(150, 50, 200, 200);
  Picture = p.PictureNo(Pick("skl001s", "skl001"));
  FListBox = new TSC_DelSkillListBox(this);
  FListBox->SetBounds(39, 116, 323, 186);
  FListBox->SetFontSize(0);
  FListBox->Visible = true;
  FScrollBar = new TOzm_ScrollBar(this);
  FScrollBar->TrackPicture = -1;
  FScrollBar->BackPicture = -1;
  FScrollBar->SetUpButtonPicture("bok003");
  FScrollBar->SetDownButtonPicture("bok004");
  FScrollBar->SetThumbPicture("scr005");
  // Equals the list box's row spacing of 15 pixels; the two must change together.
  FScrollBar->RowPitch = 15;
  FScrollBar->SetBounds(362, 113, 12, 193);
  FScrollBar->SetUpButtonBounds(362, 113, 12, 12);
  FScrollBar->SetDownButtonBounds(362, 292, 12, 12);
  FScrollBar->SetThumbBounds(364, 124, 10, 10);
  FScrollBar->Thumb->MaxPos = 282;
  FScrollBar->PageRows = TSC_DelSkillListBox::kShownRows;
  FScrollBar->Visible = true;
  FDeleteButton = new Twb_Button(this);
  FDeleteButton->SetBounds(180, 315, 48, 20);
  SetButtonPicture(*FDeleteButton, Pick("Skl004s", "Skl004"));
  FDeleteButton->Visible = true;
  FDeleteButton->OnPress = [this](TShiftState, int) { DeleteClick(); };
  FLifeTab = new Twb_TabButton(this);
  FLifeTab->SetBounds(100, 45, 80, 20);
  SetButtonPicture(*FLifeTab, Pick("skl002s", "skl002"));
  FLifeTab->Visible = true;
  FLifeTab->SetSelected(1);
  FLifeTab->OnPress = [this](TShiftState, int) { ShowLifeSkills(); };
  FArtTab = new Twb_TabButton(this);
  FArtTab->SetBounds(230, 45, 80, 20);
  SetButtonPicture(*FArtTab, Pick("Skl003s", "Skl003"));
  FArtTab->Visible = true;
  FArtTab->OnPress = [this](TShiftState, int) { ShowArts(); };
  FCloseButton = AddCloseButton(this, 372, 20);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FListBox->Clear();
  // Needs the list box and the scroll bar to exist, as it adds rows to the one and gives the count
  // to the other.
  FillLifeSkills();
  FMode = 1;
}

TSC_DelSKillForm::~TSC_DelSKillForm() {
  ForgetSessionSlot(&TMartialState::wb_DelSKillForm, this);
}

TSC_DelSKillForm* TSC_DelSKillForm::OpenFromEffect() {
  // A window left hidden behind an open password confirmation is taken up again
  // rather than stranded beside a new one.
  if (!SessionSlot(&TMartialState::wb_DelSKillForm)) {
    if (!OpenSessionWindow(&TMartialState::wb_DelSKillForm)) return nullptr;
  } else {
    // Its earlier choice is dropped: a confirmation still open finds nothing to send.
    SessionSlot(&TMartialState::wb_DelSKillForm)->FSelection.clear();
    SessionSlot(&TMartialState::wb_DelSKillForm)->ShowLifeSkills();
  }
  TSC_DelSKillForm* w = SessionSlot(&TMartialState::wb_DelSKillForm);
  if (wb_MenuHandler) {
    // Needed for a window taken up again as well, since DeleteClick removes it from the stack.
    wb_MenuHandler->AddForm(w);
    wb_MenuHandler->ShowForm(w, true);
    wb_MenuHandler->SetModal(1, w);
  } else {
    w->SetVisible(true);
  }
  return w;
}

// Moves the used records forward without changing their order: A, 0, B, 0, C becomes A, B, C, 0,
// 0. The write position stays behind the read position, so no record is overwritten before it is
// read.
void TSC_DelSKillForm::CompactArts(std::array<TRoleArtRecord, 50>& Arts) {
  size_t free = 0;
  while (free < Arts.size() && Arts[free].ArtNo != 0) ++free;
  // No empty record means there is nothing to close up.
  if (free == Arts.size()) return;
  size_t next = free;
  for (size_t i = free + 1; i < Arts.size(); ++i)
    if (Arts[i].ArtNo != 0) Arts[next++] = Arts[i];
  // Clears the tail, where copies of the moved records would otherwise remain as duplicates.
  for (size_t i = next; i < Arts.size(); ++i) Arts[i] = TRoleArtRecord{};
}

// Grade 2 with kind 1 gives "(月)伐木". A grade outside 1 to 3 gives the plain kind name, and a kind
// outside the table gives an empty string.
std::string TSC_DelSKillForm::AdvancedSkillName(uint8_t Grade, uint8_t Kind) {
  if (Kind < 1 || Kind > kLifeSkills) return {};
  const std::string kind = kKindNames[Kind - 1];
  if (Grade >= 1 && Grade <= 3) return std::string("(") + kGradeNames[Grade - 1] + ")" + kind;
  return kind;
}

// Appends to the list box without clearing it, so callers clear it first. The life skills take the
// first kLifeSkills rows even without a role, which is what lets RowTicked and DeleteClick tell
// them from advanced skills by row number.
void TSC_DelSKillForm::FillLifeSkills() {
  FRowTexts.clear();
  FAdvancedRecords.clear();
  const Twb_Role* role = GameContext().Role();
  for (int32_t r = 0; r < kLifeSkills; ++r) {
    const int level = role ? role->FLifeSkills[static_cast<size_t>(r)].Level : 0;
    FRowTexts.push_back(kLifeSkillNames[r]);
    FListBox->AddLine(FRowTexts.back() + Spaces(25) + std::to_string(level));
  }
  if (role)
    for (size_t i = 0; i < kAdvancedRecords && i < role->FPracticeRecords.size(); ++i) {
      const TRolePracticeRecord& rec = role->FPracticeRecords[i];
      // Skipped records leave no row, so row and record numbers can drift apart from here on.
      if (rec.Skill < 1 || rec.Skill > kLifeSkills) continue;
      // The record's Kind is passed as the grade and its Skill as the kind; DeleteClick writes
      // them in that same order.
      FRowTexts.push_back(AdvancedSkillName(rec.Kind, rec.Skill));
      // Remembers which record each advanced row stands for. If records 0 and 3 are in use, the
      // first advanced row maps to 0 and the second to 3.
      FAdvancedRecords.push_back(static_cast<int32_t>(i));
      FListBox->AddLine(FRowTexts.back() + Spaces(25) + std::to_string(rec.Value16));
    }
  FScrollBar->SetCount(FListBox->FCount);
}

void TSC_DelSKillForm::ShowLifeSkills() {
  // Drops advanced skills collected by an earlier DeleteClick, so they do not join a new choice.
  FExtraLines.clear();
  FAdvancedRecords.clear();
  FMode = 1;
  FArtTab->SetSelected(0);
  FLifeTab->SetSelected(1);
  FListBox->Clear();
  FillLifeSkills();
  // The scroll bar may still stand far down from the other tab's longer list.
  FScrollBar->ScrollToTop();
}

void TSC_DelSKillForm::ShowArts() {
  FMode = 2;
  FArtTab->SetSelected(1);
  FLifeTab->SetSelected(0);
  FListBox->Clear();
  FArtNames.clear();
  if (const Twb_Role* role = GameContext().Role()) {
    // Bounds the stored count by the array, so a larger count cannot read past its end.
    const size_t count = std::min<size_t>(role->FArtCount, role->FArts.size());
    // Each record gets a row, with none left out, because DeleteClick takes row r to be record r.
    // Skipping one here would make it forget the wrong art.
    for (size_t i = 0; i < count; ++i) {
      const TRoleArtRecord& a = role->FArts[i];
      FArtNames.push_back(wb_KFManager ? wb_KFManager->GetArtName(a.ArtNo, 0) : std::string());
      const std::string& name = FArtNames.back();
      // Pads the name to 31 bytes so the levels line up: an 8-byte name gets 23 spaces. A name of
      // 31 bytes or more is followed directly by its level.
      FListBox->AddLine(name + Spaces(31 - static_cast<int32_t>(name.size())) + std::to_string(a.Level));
    }
  }
  FScrollBar->SetCount(FListBox->FCount);
  FScrollBar->ScrollToTop();
}

void TSC_DelSKillForm::Refresh() {
  // Works on the role's own records, so the gaps are closed for other users of them too.
  if (GameContext().Role()) CompactArts(GameContext().Role()->FArts);
  FListBox->Clear();
  if (FMode == 1) FillLifeSkills();
}

// Ticking a life skill in mode 1 opens the level picker. Mode 3 holds while the picker is up and
// keeps a second tick from opening it again; the picker's Close sets mode 1. Arts and advanced
// skills need no level and stop at the test.
void TSC_DelSKillForm::RowTicked(int32_t Row) {
  FPickedRow = Row;
  if (Row >= kLifeSkills || FMode != 1) return;
  FMode = 3;
  Twix_PickSkillPtForm::Open();
}

void TSC_DelSKillForm::DeleteClick() {
  std::string list;
  const auto ticked = [this](int32_t row) {
    return row >= 0 && row < TSC_DelSkillListBox::kRowLimit && FListBox->FTicked[static_cast<size_t>(row)] != 0;
  };
  if (FMode == 1) {
    FMode = 3;
    // Each ticked life skill adds its row number and a level byte: row 2 with 30 levels gives
    // U16(2) followed by the byte 30.
    for (int32_t r = 0; r < kLifeSkills && r < FListBox->FCount; ++r)
      if (ticked(r)) list += wb_req::U16(r) + static_cast<char>(FListBox->FLevels[static_cast<size_t>(r)]);
    const Twb_Role* role = GameContext().Role();
    for (size_t k = 0; k < FAdvancedRecords.size(); ++k) {
      const auto record = static_cast<size_t>(FAdvancedRecords[k]);
      // Advanced rows start after the life skills, so k is offset by kLifeSkills. The record index
      // is checked against the current role, as the list was built earlier.
      if (!ticked(kLifeSkills + static_cast<int32_t>(k)) || !role || record >= role->FPracticeRecords.size()) continue;
      const TRolePracticeRecord& rec = role->FPracticeRecords[record];
      // Advanced skills go to a list of their own as two-byte entries and are not part of
      // FSelection.
      FExtraLines.push_back(std::string{static_cast<char>(rec.Kind), static_cast<char>(rec.Skill)});
    }
  } else if (FMode == 2) {
    const Twb_Role* role = GameContext().Role();
    for (int32_t r = 0; r < FListBox->FCount && role && r < static_cast<int32_t>(role->FArts.size()); ++r)
      if (ticked(r)) list += wb_req::U16(role->FArts[static_cast<size_t>(r)].ArtNo);
  }
  // Kept in the window, which therefore has to outlive this click; nothing is sent from here.
  FSelection = list;
  // Hidden while on the stack (which also lets go of the focus and the modal state),
  // then taken off it.
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(this, false);
    wb_MenuHandler->RemoveForm(this);
  }
  // Also hides the window when there is no menu handler to do it.
  SetVisible(false);
  command_asks::OpenPasswordConfirm(kForgetSkillsConfirm);
}

void TSC_DelSKillForm::Close() {
  FArtNames.clear(), FRowTexts.clear(), FAdvancedRecords.clear(), FExtraLines.clear();
  // The picker goes first, while this window still holds its slot: its Close looks the window up
  // there to take back the tick and to return the modal state.
  if (SessionSlot(&TMartialState::wb_PickSkillPtForm)) SessionSlot(&TMartialState::wb_PickSkillPtForm)->Close();
  ForgetSessionSlot(&TMartialState::wb_DelSKillForm, this);
  DismissForm(this);
}

void TSC_DelSKillForm::Paint() {
  WidgetPaint().DrawPicture(Picture, Left, Top, true);
  // Carries the scroll position to the list box, whose drawing and click tests count from FTopRow.
  FListBox->FTopRow = FScrollBar->FirstRow;
}

// ---- The level picker ----

Twix_PickSkillPtForm::Twix_PickSkillPtForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(300, 200, 200, 200);
  SetBorderWidth(8);
  Picture = p.PictureNo("add001");
  FCancelButton = new Twb_Button(this);
  FCancelButton->SetBounds(71, 154, 48, 20);
  SetButtonPicture(*FCancelButton, Pick("flw003s", "flw003"));
  FCancelButton->Visible = true;
  FCancelButton->OnPress = [this](TShiftState, int) { Close(); };
}

Twix_PickSkillPtForm::~Twix_PickSkillPtForm() {
  ForgetSessionSlot(&TMartialState::wb_PickSkillPtForm, this);
}

Twix_PickSkillPtForm* Twix_PickSkillPtForm::Open() {
  if (!OpenSessionWindow(&TMartialState::wb_PickSkillPtForm)) return nullptr;
  SessionSlot(&TMartialState::wb_PickSkillPtForm)->SetVisible(true);
  SessionSlot(&TMartialState::wb_PickSkillPtForm)->Show();
  return SessionSlot(&TMartialState::wb_PickSkillPtForm);
}

// Option 0 stands for 10 levels and option 7 for 80, the same formula MouseDown uses for the
// stored value.
std::string Twix_PickSkillPtForm::OptionText(int32_t Option) { return std::to_string(10 * (Option + 1)) + "个等级"; }

void Twix_PickSkillPtForm::Show() {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// Options run down two columns of five: option 7 is in the second column, third row, so its box
// starts at Left + 98 and Top + 85. The right edge grows with the text's length in bytes.
int32_t Twix_PickSkillPtForm::OptionAt(int X, int Y) const {
  for (int32_t i = 0; i < kOptions; ++i) {
    const auto n = static_cast<int32_t>(OptionText(i).size());
    const int32_t left = i < 5 ? Left + 18 : Left + 98;
    const int32_t right = i < 5 ? Left + 10 * n : Left + 10 * n + 80;
    const int32_t top = Top + 45 + 20 * (i % 5);
    if (X >= left && X <= right && Y >= top && Y <= top + 16) return i;
  }
  return -1;
}

void Twix_PickSkillPtForm::MouseDown(TShiftState, int X, int Y) {
  const int32_t option = OptionAt(X, Y);
  if (option < 0) return;
  if (TSC_DelSKillForm* w = SessionSlot(&TMartialState::wb_DelSKillForm)) {
    const int32_t row = w->FPickedRow;
    // The level belongs to the row that opened the picker, and the bounds test covers the case
    // where no row was picked yet.
    if (row >= 0 && row < TSC_DelSkillListBox::kRowLimit)
      w->FListBox->FLevels[static_cast<size_t>(row)] = static_cast<uint8_t>(10 * (option + 1));
  }
  // Must be set before Close, which would otherwise treat the click as a cancel and untick the
  // row.
  FPicked = 1;
  Close();
}

void Twix_PickSkillPtForm::Close() {
  TSC_DelSKillForm* owner = SessionSlot(&TMartialState::wb_DelSKillForm);
  // Closing without a choice takes back the tick that opened the picker, so no life skill stays
  // marked without a level.
  if (!FPicked && owner) {
    const int32_t row = owner->FListBox->FSelected;
    if (row >= 0 && row < TSC_DelSkillListBox::kRowLimit) owner->FListBox->FTicked[static_cast<size_t>(row)] = 0;
  }
  ForgetSessionSlot(&TMartialState::wb_PickSkillPtForm, this);
  DismissForm(this);
  // The owner was looked up before the dismissal and is a separate window, so it can still be used
  // here. Mode 1 makes its rows and delete button work on life skills again.
  if (owner) {
    owner->FMode = 1;
    if (wb_MenuHandler) wb_MenuHandler->SetModal(1, owner);
  }
}

void Twix_PickSkillPtForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void Twix_PickSkillPtForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  FMouseX = handler.MouseX, FMouseY = handler.MouseY;
  // The form is drawn first, so the heading and options below lie on top of its picture.
  Twb_Form::Draw(handler);
  IWidgetPaint& p = WidgetPaint();
  p.DrawText(0, Left + 21, Top + 20, 1, "请选择想删除级数", 20, 192, 0, rgb565::kBlue, 0);
  const int32_t hovered = OptionAt(FMouseX, FMouseY);
  for (int32_t i = 0; i < kOptions; ++i) {
    const std::string text = OptionText(i);
    const auto n = static_cast<int32_t>(text.size());
    // The second column sits 80 pixels right of the first, the same shift OptionAt uses; moving
    // one without the other would separate the text from its hit box.
    const int32_t x = i < 5 ? Left + 10 : Left + 90;
    p.DrawText(0, x, Top + 45 + 20 * (i % 5), 1, text, 20, i < 5 ? 10 * n : 12 * n, 0, hovered == i ? rgb565::kRed : rgb565::kBlue,
               0);
  }
}
