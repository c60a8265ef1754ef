/*
 * Moves a memo's first shown line and converts between line numbers and thumb positions, keeping
 * FirstLine + CaretRow constant.
 */
#include "ui/MemoScroll.h"

#include "ui/WrapMemo.h"

void MemoLineUp(Twb_WrapMemo& Memo) {
  if (Memo.FirstLine <= 0) return;
  --Memo.FirstLine;
  ++Memo.CaretRow;
}

void MemoLineDown(Twb_WrapMemo& Memo) {
  // Stops once the last page is in view.
  if (static_cast<int32_t>(Memo.Lines.size()) - Memo.PageRows <= Memo.FirstLine) return;
  ++Memo.FirstLine;
  --Memo.CaretRow;
}

int32_t ListThumbPos(int32_t First, int32_t Count, int32_t Shown, int32_t Top, int32_t Bottom) {
  // Also keeps the divisor below above zero.
  if (Count <= Shown) return Top;
  // First 5 of 30 rows, 10 shown, limits 100 to 200: 100 + 5 * 100 / 20 = 125.
  return Top + First * (Bottom - Top) / (Count - Shown);
}

int32_t ListFirstFromThumb(int32_t Pos, int32_t Count, int32_t Shown, int32_t Top, int32_t Bottom) {
  if (Count <= Shown || Bottom <= Top) return 0;
  // Division truncates: with those numbers, 125 and 129 both give row 5.
  return (Pos - Top) * (Count - Shown) / (Bottom - Top);
}

int32_t MemoThumbPos(const Twb_WrapMemo& Memo, int32_t Top, int32_t Bottom) {
  return ListThumbPos(Memo.FirstLine, static_cast<int32_t>(Memo.Lines.size()), Memo.PageRows, Top, Bottom);
}

void MemoFollowThumb(Twb_WrapMemo& Memo, int32_t Pos, int32_t Top, int32_t Bottom) {
  const int32_t old = Memo.FirstLine;
  const int32_t first = ListFirstFromThumb(Pos, static_cast<int32_t>(Memo.Lines.size()), Memo.PageRows, Top, Bottom);
  Memo.FirstLine = first;
  Memo.CaretRow += old - first;
}
