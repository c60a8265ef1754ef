#pragma once
// Scrolling a wrapping memo with the buttons and the thumb its window puts beside it:
// a line up or down with the caret staying on its text line, the thumb's place for
// the first shown line, and the first line for a dragged thumb's place (Top and Bottom
// are the thumb's limits). The same rule places the thumb of a list of Count rows of
// which Shown are visible from First.
#include <cstdint>

class Twb_WrapMemo;

void MemoLineUp(Twb_WrapMemo& Memo);
void MemoLineDown(Twb_WrapMemo& Memo);
int32_t MemoThumbPos(const Twb_WrapMemo& Memo, int32_t Top, int32_t Bottom);
void MemoFollowThumb(Twb_WrapMemo& Memo, int32_t Pos, int32_t Top, int32_t Bottom);

int32_t ListThumbPos(int32_t First, int32_t Count, int32_t Shown, int32_t Top, int32_t Bottom);
int32_t ListFirstFromThumb(int32_t Pos, int32_t Count, int32_t Shown, int32_t Top, int32_t Bottom);
