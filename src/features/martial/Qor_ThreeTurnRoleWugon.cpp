/*
 * Lists a character's arts in three columns and lets one per column be chosen for automatic
 * practice. The constructor calls Fill, which sorts the role's arts into parallel name, number and
 * level vectors and preselects what the command panel already holds. MouseDown changes the
 * selections, Paint draws them, and both find rows through RowAt. OkClick turns the selections
 * into art numbers, sends them, stores them in the command panel and closes. The column index is
 * shared by the tables, the vectors, the request and the panel's array, so their order has to
 * agree.
 */
#include "features/martial/Qor_ThreeTurnRoleWugon.h"

#include <algorithm>

#include "battle/KFManager.h"
#include "engine/pictures/Rgb565.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/martial/DrillWugon.h"
#include "features/martial/MartialDraw.h"
#include "features/martial/qor_DrillWugon.h"
#include "hud/CommandForm.h"
#include "net/Commute.h"
#include "net/requests/RequestBytes.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"

namespace {

using martial_draw::Text;

// Row i covers 16 pixels from 70 + 20 * i below the window's top, so row 2 spans 110 to 126.
constexpr int32_t kTurnRowTop = 70, kTurnRowStep = 20, kTurnRowHeight = 16;

// Least is inclusive: an art at exactly this level is listed.
struct TArtEntry {
  uint16_t Art;
  uint16_t Least;
};

// Column 1: the unique arts; column 2: the inner arts; column 3: the parrying arts.
constexpr TArtEntry kUniqueArts[] = {
    {5500, 342}, {5501, 342}, {5504, 342}, {5502, 342}, {5510, 342}, {5507, 342}, {5522, 342},
    {5524, 342}, {5526, 342}, {5525, 342}, {5527, 342}, {5529, 342}, {5509, 350}, {5503, 350},
    {5521, 350}, {5516, 350}, {5523, 350}, {5528, 350}, {5505, 350}};
constexpr TArtEntry kInnerArts[] = {{4023, 138}, {4024, 138}, {4025, 138}, {4026, 138},
                                    {4027, 138}, {4028, 138}, {4029, 138}, {4030, 138},
                                    {4031, 138}, {3843, 138}, {2202, 138}};
constexpr TArtEntry kParryArts[] = {{3827, 270}, {4010, 270}, {4018, 270}, {4019, 270},
                                    {4020, 270}, {4021, 270}, {4247, 270}};

// One column's art table, level cap and layout. Cap is the first level at which an art can no
// longer be clicked, while Least in the table decides whether it is listed at all.
struct TColumn {
  const TArtEntry* First;
  size_t Count;
  uint16_t Cap;
  const char* Heading;
  const char* CapText;
  int32_t Left, Right;       // the row's hit box and the name's place, from the window's left
  int32_t HeadingX, CapX;    // from the window's left
  int32_t LevelRight;        // the level ends here
};
// Reordering these entries would also reorder the numbers in the request and the meaning of
// FAutoPracticeArts in the command panel.
const TColumn kColumnsOf[TQor_ThreeTurnRoleWugon::kColumns] = {
    {kUniqueArts, std::size(kUniqueArts), 500, "绝学:", "LV500", 20, 184, 20, 150, 186},
    {kInnerArts, std::size(kInnerArts), 250, "绝内:", "LV250", 208, 372, 205, 335, 372},
    {kParryArts, std::size(kParryArts), 400, "格档武功:", "LV400", 396, 560, 390, 520, 560}};

}  // namespace

TQor_ThreeTurnRoleWugon::TQor_ThreeTurnRoleWugon() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(150, 60, 600, 400);
  SetBorderWidth(8);
  Picture = p.PictureNo("ash005");
  FCloseButton = AddCloseButton(this, 565, 0);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FOkButton = new Twb_Button(this);
  FOkButton->SetBounds(500, 345, 70, 30);
  SetButtonPicture(*FOkButton, "famark24");
  FOkButton->Visible = true;
  FOkButton->OnPress = [this](TShiftState, int) { OkClick(); };
  // Runs last in the constructor, so the lists are ready before Open makes the window visible.
  Fill();
}

TQor_ThreeTurnRoleWugon::~TQor_ThreeTurnRoleWugon() {
  // Releases the slot on destruction too, for the case where the window goes without passing
  // through Close.
  ForgetSessionSlot(&TMartialState::wb_ThreeTurnRoleWugon, this);
}

TQor_ThreeTurnRoleWugon* TQor_ThreeTurnRoleWugon::Open() {
  if (!OpenSessionWindow(&TMartialState::wb_ThreeTurnRoleWugon)) return nullptr;
  SessionSlot(&TMartialState::wb_ThreeTurnRoleWugon)->SetVisible(true);
  SessionSlot(&TMartialState::wb_ThreeTurnRoleWugon)->Show();
  return SessionSlot(&TMartialState::wb_ThreeTurnRoleWugon);
}

// Column 0 accepts art 5500 from level 342 on and refuses it at 341, while 5509 needs 350. An art
// that is not in the column's table fails at every level, as does a column past the last.
bool TQor_ThreeTurnRoleWugon::Qualifies(size_t Column, uint16_t Art, uint16_t Level) {
  if (Column >= kColumns) return false;
  const TColumn& c = kColumnsOf[Column];
  for (size_t i = 0; i < c.Count; ++i)
    if (c.First[i].Art == Art && Level >= c.First[i].Least) return true;
  return false;
}

uint16_t TQor_ThreeTurnRoleWugon::Cap(size_t Column) { return Column < kColumns ? kColumnsOf[Column].Cap : 0; }

// The three vectors of a column grow together, so one row index fits the name, the number and the
// level. Everything is cleared before the role is looked up; without a role the window stays empty
// with nothing selected.
void TQor_ThreeTurnRoleWugon::Fill() {
  for (size_t c = 0; c < kColumns; ++c) {
    FNames[c].clear(), FArts[c].clear(), FLevels[c].clear();
    FSelections[c] = kNone;
  }
  const Twb_Role* role = GameContext().Role();
  if (!role) return;
  const bool castrated = role->FCastrated == 1;
  for (const TRoleArtRecord& a : role->FArts) {
    // Number 0 marks an empty record. Arts barred to a castrated character are left out here and
    // so cannot be picked later.
    if (a.ArtNo == 0 || (castrated && IsCastrationBarredArt(a.ArtNo))) continue;
    for (size_t c = 0; c < kColumns; ++c) {
      if (!Qualifies(c, a.ArtNo, a.Level)) continue;
      FNames[c].push_back(wb_KFManager ? wb_KFManager->GetArtName(a.ArtNo, 0) : std::string());
      FArts[c].push_back(a.ArtNo);
      FLevels[c].push_back(a.Level);
      // The art was just appended, so its row is the size minus one. The index is capped at 249
      // because 250 is kNone and would read as no selection.
      if (wb_CommandForm && wb_CommandForm->FAutoPracticeArts[c] == a.ArtNo)
        FSelections[c] = static_cast<uint8_t>(std::min<size_t>(FArts[c].size() - 1, kNone - 1));
    }
  }
}

void TQor_ThreeTurnRoleWugon::Show() {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TQor_ThreeTurnRoleWugon::Close() {
  // OkClick has to copy the chosen numbers out before this, since the row data is gone afterwards.
  for (size_t c = 0; c < kColumns; ++c) FNames[c].clear(), FArts[c].clear(), FLevels[c].clear();
  ForgetSessionSlot(&TMartialState::wb_ThreeTurnRoleWugon, this);
  DismissForm(this);
  // A static call that needs nothing from this window, so it may follow the dismissal.
  TOzm_DrillWugon::Open(0);
}

void TQor_ThreeTurnRoleWugon::OkClick() {
  // Starts as zeros, and a column without a valid selection keeps its 0. The request therefore
  // carries three numbers in column order, whatever was picked.
  std::array<uint16_t, kColumns> chosen{};
  for (size_t c = 0; c < kColumns; ++c)
    if (FSelections[c] != kNone && FSelections[c] < FArts[c].size()) chosen[c] = FArts[c][FSelections[c]];
  std::string request{'\x31', '\x5B'};
  for (uint16_t art : chosen) request += wb_req::U16(art);
  if (wb_Commute) wb_Commute->SendMsg(request);
  if (wb_CommandForm) {
    // Fill reads this array when the window is next opened and marks the same arts again.
    wb_CommandForm->FAutoPracticeArts = chosen;
    const bool any = std::any_of(chosen.begin(), chosen.end(), [](uint16_t a) { return a != 0; });
    // The start time is the current frame time if at least one art was chosen; 0 goes with an
    // empty choice.
    wb_CommandForm->FAutoPracticeStart = any ? wb_NowTime : 0;
  }
  Close();
}

// Edges count as hits, and the space between rows does not. With Top at 60, row 0 is 130 to 146
// and row 1 is 150 to 166, so 148 gives -1. Column is used as an index without a check, so callers
// must pass 0 to 2.
int32_t TQor_ThreeTurnRoleWugon::RowAt(size_t Column, int X, int Y) const {
  const TColumn& c = kColumnsOf[Column];
  if (X < Left + c.Left || X > Left + c.Right) return -1;
  for (size_t i = 0; i < FArts[Column].size(); ++i) {
    const int32_t top = Top + kTurnRowTop + kTurnRowStep * static_cast<int32_t>(i);
    if (Y >= top && Y <= top + kTurnRowHeight) return static_cast<int32_t>(i);
  }
  return -1;
}

void TQor_ThreeTurnRoleWugon::MouseDown(TShiftState, int X, int Y) {
  for (size_t c = 0; c < kColumns; ++c) {
    const int32_t row = RowAt(c, X, Y);
    // The columns' hit boxes do not overlap, so a click changes at most one selection.
    if (row < 0) continue;
    const auto r = static_cast<size_t>(row);
    if (FLevels[c][r] >= kColumnsOf[c].Cap) {
      AddNotice("该武功等级已达上限..", 0);
      if (c == kColumns - 1) return;
      continue;
    }
    const uint8_t picked = FSelections[c];
    // Clicking the selected art again clears it. The comparison is by art number and not by row,
    // and the bounds test before it keeps kNone from being used as an index.
    if (picked != kNone && picked < FArts[c].size() && FArts[c][picked] == FArts[c][r])
      FSelections[c] = kNone;
    else
      FSelections[c] = static_cast<uint8_t>(std::min<size_t>(r, kNone - 1));
  }
}

void TQor_ThreeTurnRoleWugon::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const int32_t L = Left, T = Top, H = Height;
  p.DrawPictureRect(Picture, L, T, TRect{0, 0, Width - 200, H}, true);
  p.DrawPictureRect(Picture, L + 400, T, TRect{300, 0, 550, H}, true);
  Text(L + 230, T + 12, "领悟武功设定", 250, 0, rgb565::kOrange, martial_draw::kLargeFont);
  for (const TColumn& c : kColumnsOf) {
    Text(L + c.HeadingX, T + 50, c.Heading, 200, 0, rgb565::kDarkGrey);
    Text(L + c.CapX, T + 50, c.CapText, 200, 0, rgb565::kRed);
  }
  Text(280, 420, "＊ 三种类型武功,请各选一套设定为「自动修习」", 704, rgb565::kGreen, rgb565::kWhite);
  for (size_t c = 0; c < kColumns; ++c) {
    const TColumn& col = kColumnsOf[c];
    const int32_t hovered = RowAt(c, FMouseX, FMouseY);
    for (size_t i = 0; i < FArts[c].size(); ++i) {
      const int32_t y = T + kTurnRowTop + kTurnRowStep * static_cast<int32_t>(i);
      const std::string level = std::to_string(FLevels[c][i]);
      // Aligns the level to the right at 8 pixels a digit: in column 0 the level 342 starts at 186
      // - 24 = 162.
      const int32_t levelX = L + col.LevelRight - 8 * static_cast<int32_t>(level.size());
      const bool hover = hovered == static_cast<int32_t>(i);
      const bool capped = FLevels[c][i] >= col.Cap;
      Text(L + col.Left, y, FNames[c][i], 192, hover ? rgb565::kRed : uint16_t{0}, hover ? rgb565::kYellow : rgb565::kBlue);
      Text(levelX, y, level, 40, hover ? rgb565::kRed : uint16_t{0}, hover ? rgb565::kYellow : capped ? rgb565::kRed : rgb565::kBlue);
      // Draws the selected name a second time over the first, so it keeps the highlight when the
      // mouse is elsewhere.
      if (FSelections[c] == i) Text(L + col.Left, y, FNames[c][i], 192, rgb565::kRed, rgb565::kYellow);
    }
  }
}

void TQor_ThreeTurnRoleWugon::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Kept for Paint, which gets no handler and needs the position to find the hovered row.
  FMouseX = handler.MouseX, FMouseY = handler.MouseY;
  Show();
  Twb_Form::Draw(handler);
}
