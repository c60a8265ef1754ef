/*
 * Runs two modal lists on one scrolling base: the base holds the rows, the first-row index and the
 * thumb, while the two windows add their picture, close button and painting. Buttons and thumb
 * change FFirstRow, and painting and hit tests add the shown row to it to find an entry. The
 * entries have to be in place before Open, which counts them and places the thumb. Closing goes
 * through the virtual Forget, because each window has its own slot in the session state.
 */
#include "features/houses/HouseListForms.h"

#include <algorithm>

#include "features/houses/HouseStallRules.h"
#include "features/houses/ServiceWindowKit.h"
#include "features/houses/Wix_homeHandle.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/PictureButton.h"
#include "ui/ScrollThumb.h"
#include "ui/WidgetPaint.h"
#include "features/houses/HousesState.h"
#include "world/session/SessionSlots.h"

using service_rooms::BringModal;
using service_rooms::EndWindow;
using service_rooms::MadeWindow;

namespace {

constexpr uint16_t kHouseListCyan = 0x07FF, kHouseListYellow = 0xFFE0, kHouseListWhite = 0xFFFF,
                   kHouseListRed = 0xF800, kHouseListBlue = 0x001F;

Twb_Button* HouseListButton(Twb_GrBasic* Parent, const std::string& Key, int32_t X, int32_t Y, int32_t W, int32_t H,
                            std::function<void()> Act) {
  return AddPictureButton(Parent, WidgetPaint().PictureNo(Key), X, Y, W, H, std::move(Act));
}

}  // namespace

// ---- The scrolling list ----

void THouseListForm::AddControls(const std::string& CloseKey, int32_t CloseX, int32_t CloseY, int32_t CloseW,
                                 int32_t CloseH) {
  LoadFrame2();
  SetBorderWidth(8);
  HouseListButton(this, CloseKey, CloseX, CloseY, CloseW, CloseH, [this] { Close(); });
  HouseListButton(this, "scr007", 230, 60, 16, 16, [this] { ScrollUp(); });
  HouseListButton(this, "scr008", 230, 318, 16, 16, [this] { ScrollDown(); });
  FThumb = AddScrollThumb(this, WidgetPaint().PictureNo("scr005"), 231, kThumbTop, 10, 10, 1, kThumbTop, kThumbBottom);
  // While the thumb is dragged the list follows it; on release the thumb snaps to the exact place
  // of the row reached, as many thumb positions can stand for one row.
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this](TShiftState, int) { PlaceThumb(); };
}

void THouseListForm::Open() {
  // The clamp covers a first row kept from earlier scrolling: 30 entries from row 0 give 12, 5
  // entries give 5, and a first row past the end gives 0 instead of a negative count.
  FShownRows = std::clamp(Count() - FFirstRow, 0, kShownRows);
  PlaceThumb();
  BringModal(this);
}

void THouseListForm::Close() { Forget(); }

void THouseListForm::ScrollUp() {
  if (FFirstRow > 0) --FFirstRow;
  PlaceThumb();
}

void THouseListForm::ScrollDown() {
  // The last first row is Count() - 12, so 30 entries stop at 18 with the final page full. With 12
  // entries or fewer the bound is zero or negative and the list stays put.
  if (FFirstRow < Count() - kShownRows) ++FFirstRow;
  PlaceThumb();
}

int32_t THouseListForm::ThumbY() const {
  // A list that fits has nothing to scroll; this return also keeps the division below from
  // dividing by zero at exactly 12 entries.
  if (Count() <= kShownRows) return kThumbTop;
  // Multiplying before dividing keeps the fraction in integer arithmetic: with 30 entries and
  // first row 9 it gives 78 + 222 * 9 / 18 = 189, halfway down.
  return kThumbTop + (kThumbBottom - kThumbTop) * FFirstRow / (Count() - kShownRows);
}

void THouseListForm::ThumbMoved() {
  if (Count() > kShownRows) FFirstRow = FThumb->RowOfThumb(Count() - kShownRows, FFirstRow);
}

void THouseListForm::PlaceThumb() { FThumb->SetPos(ThumbY()); }

void THouseListForm::PaintTrack() {
  IWidgetPaint& p = WidgetPaint();
  const int32_t track = p.PictureNo("scr004");
  // The track is drawn in two pieces that must meet: 40 pixels from 85, then 200 from 125.
  p.DrawPictureRect(track, Left + 239, Top + 85, TRect{0, 0, 16, 40}, true);
  p.DrawPictureRect(track, Left + 239, Top + 125, TRect{0, 0, 16, 200}, true);
}

// ---- The authorised names ----

Twix_PermitFriListForm::Twix_PermitFriListForm() {
  SetBounds(290, 85, 260, 350);
  Picture = WidgetPaint().PictureNo("add010");
  AddControls("cls002", 223, 5, 16, 16);
}

Twix_PermitFriListForm::~Twix_PermitFriListForm() {
  ForgetSessionWindow(this, &THousesState::wb_PermitListForm);
}

void Twix_PermitFriListForm::Forget() { EndWindow(this, SessionSlotRef(&THousesState::wb_PermitListForm)); }

std::string Twix_PermitFriListForm::OrgLine() const {
  return FOrgPermitted ? "~你已经授权给你的组织~" : "~你尚未授权给你的组织~";
}

void Twix_PermitFriListForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(2, Left + 76, Top + 15, 1, "授权名单", 24, 0, 0, kHouseListCyan, 0);
  p.DrawText(0, Left + 40, Top + 50, 1, OrgLine(), 16, 0, 0, kHouseListYellow, 0);
  p.DrawText(0, Left + 18, Top + 72, 1, "授 权 人 姓 名", 16, 0, 0, kHouseListCyan, 0);
  for (int32_t r = 0; r < kShownRows && FFirstRow + r < Count(); ++r)
    p.DrawText(0, Left + 18, Top + 92 + 21 * r, 1, FEntries[static_cast<size_t>(FFirstRow + r)], 20, 128, 0,
               kHouseListWhite, 0);
  PaintTrack();
}

// ---- The game table ----

Twix_Game_BoardForm::Twix_Game_BoardForm() {
  SetBounds(100, 50, 300, 400);
  Picture = WidgetPaint().PictureNo("ash004");
  AddControls(IsSimplifiedChinese(false) ? "flw003s" : "flw003", 220, 350, 48, 20);
}

Twix_Game_BoardForm::~Twix_Game_BoardForm() {
  ForgetSessionWindow(this, &THousesState::wb_GameBoardForm);
}

void Twix_Game_BoardForm::Forget() { EndWindow(this, SessionSlotRef(&THousesState::wb_GameBoardForm)); }

void Twix_Game_BoardForm::OpenGames() {
  // Assignment replaces the rows, so opening the chooser again does not double them.
  FEntries = house_stalls::GameNames();
  Open();
}

int32_t Twix_Game_BoardForm::RowAt(int32_t X, int32_t Y) const {
  for (int32_t r = 0; r < kShownRows && FFirstRow + r < Count(); ++r) {
    const auto bytes = static_cast<int32_t>(FEntries[static_cast<size_t>(FFirstRow + r)].size());
    // The band is 12 pixels wide for each byte of the name, edges included, so a 10-byte name
    // reaches from 30 to 150. Rows lie 20 apart but take 16, so row 0 covers 88 to 104, row 1
    // starts at 108, and the points between hit nothing. The offsets match those in Paint and must
    // change with them.
    if (X >= 30 && X <= 30 + 12 * bytes && Y >= 88 + 20 * r && Y <= 88 + 20 * r + 16) return r;
  }
  return -1;
}

void Twix_Game_BoardForm::MouseMove(TShiftState, int X, int Y) { FMouseRow = RowAt(X - Left, Y - Top); }

void Twix_Game_BoardForm::MouseDown(TShiftState, int X, int Y) {
  const int32_t row = RowAt(X - Left, Y - Top);
  if (row >= 0) PickRow(row);
}

void Twix_Game_BoardForm::PickRow(int32_t Row) {
  // Entries count from 1, hence the added one: first row 5 and shown row 6 make entry 12, which is
  // game 13.
  const int32_t game = house_stalls::GameOfEntry(FFirstRow + Row + 1);
  if (game == 0) return;
  // Without a scene controller no game starts, yet the chooser still closes.
  if (wb_SceneCtrl) wb_SceneCtrl->StartSmallGame(static_cast<uint32_t>(game));
  Close();
}

void Twix_Game_BoardForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 50, Top + 30, 1, "请 点 选 想 要 玩 的 游 戏", 16, 0, 0, kHouseListBlue, 0);
  for (int32_t r = 0; r < kShownRows && FFirstRow + r < Count(); ++r)
    p.DrawText(0, Left + 30, Top + 88 + 20 * r, 1, FEntries[static_cast<size_t>(FFirstRow + r)], 16, 0, 0,
               r == FMouseRow ? kHouseListRed : kHouseListBlue, 0);
  PaintTrack();
}

void ShowPermitList(const std::vector<std::string>& Names, uint8_t OrgFlag, bool Show) {
  Twix_PermitFriListForm& w = MadeWindow(SessionSlotRef(&THousesState::wb_PermitListForm));
  // Names are appended, so a long list can arrive over several calls, with Show set on the last.
  // Duplicates are kept.
  w.FEntries.insert(w.FEntries.end(), Names.begin(), Names.end());
  // Other flag values leave an earlier permission standing; nothing here clears it.
  if (OrgFlag == 1) w.FOrgPermitted = true;
  if (Show) w.Open();
}

void OpenGameBoard() {
  if (wb_HomeHandle) wb_HomeHandle->FGameBoardOpen = 1;
  if (THousesState* state = SessionState<THousesState>()) MadeWindow(state->wb_GameBoardForm).OpenGames();
}
