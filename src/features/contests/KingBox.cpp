/*
 * Lists the prize rows of the shared contest state and turns a click on one into a withdrawal
 * request. Open fixes how many rows count, Draw and MouseDown both find rows through RowAt, and
 * MouseDown remembers the item before it asks for a number. The answer comes back later through
 * the session slot to QuantityEntered, which looks the item up again and sends the request. The
 * number prompt is shared, so its input limit is narrowed for the question and put back with the
 * answer.
 */
#include "features/contests/KingBox.h"

#include <algorithm>
#include <string>

#include "engine/util/GameNotice.h"
#include "features/contests/KingContest.h"
#include "net/requests/OrgRequests.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"


namespace {

constexpr int32_t kBoxThumbBottom = 264;
constexpr int32_t kBoxRowTop = 80, kBoxRowStep = 21;
constexpr uint16_t kBoxText = 2113, kBoxHoverText = 0xFFE0, kBoxHoverBack = 0xF800, kBoxTitle = 0xFC00;
constexpr int32_t kKingQuantityDigits = 3, kKingBoxPromptBytes = 16;

void SetKingBoxLimit(int32_t Bytes) {
  if (wb_TextInputForm && wb_TextInputForm->Editor) wb_TextInputForm->Editor->SetMaxLength(Bytes);
}

}  // namespace

TQV_KingBox::TQV_KingBox()
    : TQV_KingWindow({"child02", 280, 120, 290, 340, 262, 260, 302, 260, kBoxThumbBottom}, kShownRows) {}

TQV_KingBox::~TQV_KingBox() {
  ForgetSessionWindow(this, &TContestsState::wb_KingBox);
}

void TQV_KingBox::Open(int32_t Rows) {
  const TKingContestState* s = KingContestState();
  const int32_t stored = s ? s->PrizeRows : 0;
  RowCount = std::clamp(Rows, 0, stored);
  // A shorter list than the last one may leave the top row past its end.
  TopIndex = std::clamp(TopIndex, 0, std::max(0, RowCount - kShownRows));
  // With 12 rows and ten shown, the top row can be at most 2 by now, so a list scrolled to 15
  // comes back to its last full page.
  VisibleRows = RowsDrawn();
  PlaceThumb();
  SetVisible(true);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}

void TQV_KingBox::Close() {
  ForgetSessionSlot(&TContestsState::wb_KingBox, this);
  CloseOnce();
}

int32_t TQV_KingBox::RowsDrawn() const { return std::clamp(RowCount - TopIndex, 0, kShownRows); }

// A row takes 16 of its 21 pixels and the gap belongs to none: with Top at 120, the first row
// covers y 200 to 215, and 216 to 220 gives -1.
int32_t TQV_KingBox::RowAt(int32_t X, int32_t Y) const {
  for (int32_t i = 0; i < RowsDrawn(); ++i) {
    const int32_t y = Top + kBoxRowTop + kBoxRowStep * i;
    if (X >= Left + 45 && X < Left + 260 && Y >= y && Y < y + 16) return TopIndex + i;
  }
  return -1;
}

void TQV_KingBox::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(2, 330, Top + 15, 1, "请选择欲提领物品", 20, 320, 0, kBoxTitle, 0);
}

void TQV_KingBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const TKingContestState* s = KingContestState();
  const int32_t hovered = RowAt(handler.MouseX, handler.MouseY);
  IWidgetPaint& p = WidgetPaint();
  for (int32_t i = 0; s && i < RowsDrawn(); ++i) {
    const int32_t r = TopIndex + i;
    const TKingPrize& prize = s->Prizes[static_cast<size_t>(r)];
    const int32_t y = Top + kBoxRowTop + kBoxRowStep * i;
    const std::string number = std::to_string(r + 1);
    const bool lit = r == hovered;
    const uint16_t colour = lit ? kBoxHoverText : kBoxText, back = lit ? kBoxHoverBack : 0;
    const uint8_t transparent = lit ? 0 : 1;
    // Eight pixels a digit keep the dots in one column: "7." starts at Left + 34 and "12." at Left
    // + 26.
    p.DrawText(0, Left + 42 - 8 * static_cast<int32_t>(number.size()), y, transparent, number + ".", 20, 192, back, colour, 1);
    p.DrawText(0, Left + 50, y, transparent, prize.Name, 20, 192, back, colour, 1);
    p.DrawText(0, Left + 210, y, transparent, "x" + std::to_string(prize.Count), 20, 192, back, colour, 1);
  }
  HoverIfInside(handler);
  DrawChildren(handler);
}

void TQV_KingBox::MouseDown(TShiftState, int x, int y) {
  const TKingContestState* s = KingContestState();
  const int32_t row = RowAt(x, y);
  if (!s || row < 0) return;
  const TKingPrize& prize = s->Prizes[static_cast<size_t>(row)];
  if (prize.Item == 0 || !wb_TextInputForm) return;
  // The item is kept instead of the row, because a new prize list may move the rows while the
  // prompt is open.
  FItem = prize.Item;
  SetKingBoxLimit(kKingQuantityDigits);
  wb_TextInputForm->AskNumber("  请输入数量 1.." + std::to_string(prize.Count), 0, [](bool Ok, int32_t Number) {
    // The box may have closed before the answer comes, so it is looked up afresh; without it the
    // limit still has to be put back.
    if (SessionSlot(&TContestsState::wb_KingBox)) SessionSlot(&TContestsState::wb_KingBox)->QuantityEntered(Ok, Number);
    else SetKingBoxLimit(kKingBoxPromptBytes);
  });
}

void TQV_KingBox::QuantityEntered(bool Ok, int32_t Number) {
  SetKingBoxLimit(kKingBoxPromptBytes);
  const TKingContestState* s = KingContestState();
  if (!s) return;
  const TKingPrize* prize = nullptr;
  // The first row with the item decides, so its count is the upper bound if an item is listed
  // twice.
  for (int32_t r = 0; r < s->PrizeRows && !prize; ++r)
    if (s->Prizes[static_cast<size_t>(r)].Item == FItem) prize = &s->Prizes[static_cast<size_t>(r)];
  if (!prize) return;
  // Checked before the answer: a cancelled prompt (-1) is told too.
  if (Number > prize->Count || Number <= 0) return AddNotice("请输入正确数字");
  // The number lies between 1 and a 16-bit count here, so the cast loses nothing.
  if (Ok) GameContext().Send(SendKingWithdraw, FItem, static_cast<uint16_t>(Number));
}

void CloseKingBoxForMapChange() {
  if (SessionSlot(&TContestsState::wb_KingBox)) SessionSlot(&TContestsState::wb_KingBox)->Close();
}
