/*
 * Shows the ranking chooser and the top-ten board as modal windows of the session. The chooser
 * takes its list from the rules; a click on a name sends that entry's code and closes the chooser,
 * while the board is opened separately with the places of a board message. Each window has its own
 * session slot, and OpenBoardChooser does nothing while either slot is taken.
 */
#include "features/boards/Ozm_Boards.h"

#include "engine/pictures/Rgb565.h"
#include "features/boards/BoardWindows.h"
#include "net/requests/MsgSender.h"
#include "net/requests/BoardsRequests.h"
#include "ui/Button.h"
#include "ui/FixedLabel.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/boards/BoardsState.h"

namespace {

constexpr int kColumnWidth = 130, kByteWidth = 9, kRowsPerColumn = 9;

}  // namespace

// ---- The chooser ----

TOzm_billboard::TOzm_billboard() {
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  LoadFrame2();
  Picture = WidgetPaint().PictureNo("add010");
  FCloseButton = boards::AddButton(this, "cls002", 223, 5, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

TOzm_billboard::~TOzm_billboard() {
  // The slot is only lent the window, so the window gives it up when it is destroyed.
  ForgetSessionSlot(&TBoardsState::wb_billboard, this);
}

void TOzm_billboard::Open(int Type) {
  FType = Type;
  FEntries = boards::ChooserEntries(Type);
  // The longest list, sixteen sects and the no-sect entry, makes exactly 17 rows; for shorter
  // lists the minimum keeps hit testing and drawing inside FEntries.
  FShownRows = std::min<int32_t>(static_cast<int32_t>(FEntries.size()), kShownRows);
  FSelected = -1;
  boards::ShowModal(*this);
}

void TOzm_billboard::Close() { DismissSessionWindow(this, &TBoardsState::wb_billboard); }

TRect TOzm_billboard::EntryRect(int32_t I) const {
  const int32_t c = I / kRowsPerColumn, r = I % kRowsPerColumn;
  const int32_t len = static_cast<int32_t>(FEntries[static_cast<size_t>(I)].Name.size());
  const int32_t x = Left + ((2 * c + 1) * kColumnWidth - kByteWidth * len) / 2;
  const int32_t y = Top + 55 + 22 * r;
  return TRect{x, y, x + kByteWidth * len, y + 16};
}

int32_t TOzm_billboard::EntryAt(int x, int y) const {
  for (int32_t i = 0; i < FShownRows; ++i) {
    const TRect a = EntryRect(i);
    if (x >= a.Left && x < a.Right && y >= a.Top && y < a.Bottom) return i;
  }
  return -1;
}

void TOzm_billboard::MouseDown(TShiftState, int x, int y) {
  FSelected = EntryAt(x, y);
  // A click beside the names selects nothing and leaves the window open.
  if (FSelected < 0) return;
  const uint8_t code = FEntries[static_cast<size_t>(FSelected)].Code;
  // The modal state is released and the request sent first; Close comes last, so no member is read
  // after the window is dismissed.
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, this);
  if (Twb_MsgSender* rq = GameContext().Requests()) SendRankingQuery(*rq, code);
  Close();
}

void TOzm_billboard::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // The sect title starts 16 pixels further left than the other two.
  if (FType == 3)
    p.DrawText(2, Left + 32, Top + 15, 1, boards::ChooserTitle(FType), 20, 224, 0, rgb565::kYellow, 0);
  else
    p.DrawText(2, Left + 48, Top + 15, 1, boards::ChooserTitle(FType), 20, 160, 0, rgb565::kYellow, 0);
}

void TOzm_billboard::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  for (int32_t i = 0; i < FShownRows; ++i) {
    const TRect a = EntryRect(i);
    // The bounds match EntryAt, right and bottom edges excluded, so the highlighted name is the
    // one a click would take.
    const bool hot = handler.MouseX >= a.Left && handler.MouseX < a.Right && handler.MouseY >= a.Top &&
                     handler.MouseY < a.Bottom;
    const std::string& name = FEntries[static_cast<size_t>(i)].Name;
    if (hot)
      WidgetPaint().DrawText(0, a.Left, a.Top, 0, name, 20, 128, rgb565::kRed, rgb565::kYellow, 0);
    else
      WidgetPaint().DrawText(0, a.Left, a.Top, 1, name, 20, 128, 0, rgb565::kCyan, 0);
  }
  HoverIfInside(handler);
  DrawChildren(handler);
}

// ---- The board ----

TOzm_TenBoard::TOzm_TenBoard(std::string Title) : FTitle(std::move(Title)) {
  SetBounds(220, 85, 735, 407);
  Picture = WidgetPaint().PictureNo("ten001");
  FCloseButton = boards::AddButton(this, "cls002", 446, 29, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  constexpr int32_t kTops[5] = {132, 160, 188, 216, 244};
  for (size_t i = 0; i < FLabels.size(); ++i) {
    auto* l = new TOzm_Label(this);
    // Places fill the left column, then the right: index 7 goes to x 297 and top 188.
    l->SetBounds(i < 5 ? 77 : 297, kTops[i % 5], 144, 20);
    l->SetFontColor(rgb565::kWhite);
    l->SetFontSize(0);
    l->SetShowHint(true);
    FLabels[i] = l;
  }
}

TOzm_TenBoard::~TOzm_TenBoard() {
  ForgetSessionSlot(&TBoardsState::wb_TenBoard, this);
}

void TOzm_TenBoard::Open(const std::array<boards::TBoardPlace, 10>& Places) {
  // A copy, because the caller's places belong to a message that ends with its handler.
  FPlaces = Places;
  boards::ShowModal(*this);
}

void TOzm_TenBoard::Close() { DismissSessionWindow(this, &TBoardsState::wb_TenBoard); }

void TOzm_TenBoard::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const int32_t len = static_cast<int32_t>(FTitle.size());
  // Centres the title in a strip of 167 pixels at 8 per byte: 10 bytes start at Left + 170 + 43.
  p.DrawText(0, Left + 170 + (167 - 8 * len) / 2, Top + 90, 1, FTitle, 20, 145, 0, rgb565::kWhite, 0);
  for (size_t i = 0; i < FLabels.size(); ++i) {
    // Captions and hints are rewritten at each paint, so FPlaces is the one source to change. A
    // value of 0 gives an empty hint.
    FLabels[i]->SetCaption(FPlaces[i].Name);
    FLabels[i]->SetHint(FPlaces[i].Value != 0 ? std::to_string(FPlaces[i].Value) : std::string());
  }
}

void OpenBoardChooser(int Type) {
  if (!wb_GameSession || SessionSlot(&TBoardsState::wb_billboard) || SessionSlot(&TBoardsState::wb_TenBoard)) return;
  wb_GameSession->Open(&TBoardsState::wb_billboard).Open(Type);
}
