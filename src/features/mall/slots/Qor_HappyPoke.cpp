/*
 * Runs the poke board as a small request cycle. A click on a covered cell stores the choice, hides
 * the board and asks the question; a yes sends the poke and clears FReady, and the answer sets it
 * again. Pokes reported from the board mark cells in the same array without touching FReady, so
 * they neither block nor release the player's own poke.
 */
#include "features/mall/slots/Qor_HappyPoke.h"

#include <algorithm>

#include "engine/util/GameNotice.h"
#include "features/mall/slots/BoxRules.h"
#include "features/mall/slots/BoxWindowKit.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "features/mall/MallState.h"

TQor_HappyPoke::TQor_HappyPoke() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(120, 10, 680, 520);
  SetBorderWidth(8);
  Picture = p.PictureNo("HaPoke1");
  FCaptions = p.PictureNo(boxes::ShownKey("HaPoke2"));
  FMark = p.PictureNo(boxes::ShownKey("HaPoke6"));
  FCloseButton = AddCloseButton(this, 640, 12);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

TQor_HappyPoke::~TQor_HappyPoke() {
  ForgetSessionSlot(&TMallState::wb_HappyPoke, this);
}

void TQor_HappyPoke::OnBoardOpen(uint16_t Board, uint32_t Game, const std::string& Cells) {
  FBoard = Board;
  FGame = Game;
  FCells.fill(0);
  // Only a byte of 1 marks a cell as poked. A shorter string leaves the rest covered through the
  // fill above, and bytes past the hundredth are ignored.
  for (size_t i = 0; i < FCells.size() && i < Cells.size(); ++i) FCells[i] = Cells[i] == 1 ? 1 : 0;
  SetVisible(true);
  ShowModal();
}

void TQor_HappyPoke::OnPokeSeen(uint8_t C, uint8_t R, uint8_t First, uint8_t Second) {
  // A cell off the board ends the message: the counters stay.
  if (C != 0) {
    if (!boxes::PokeCellValid(C, R)) return;
    // Columns and rows count from 1 and the array runs column by column: column 2, row 3 gives (2
    // - 1) * 10 + 2 = 12. The validity check has to come first, since column 0 would give an index
    // outside the array.
    FCells[Index(C, R)] = 1;
  }
  FFirst = First;
  FSecond = Second;
}

void TQor_HappyPoke::OnPokeResult(uint8_t C, uint8_t R, uint8_t Result, uint16_t Prize, uint8_t Count) {
  if (boxes::PokeResultOpensCell(Result)) {
    // A cell off the board ends the message: no notice, the board stays waiting.
    if (!boxes::PokeCellValid(C, R)) return;
    FCells[Index(C, R)] = 1;
  }
  if (const char* notice = boxes::PokeResultNotice(Result)) AddNotice(notice, 0);
  // Reached also by results that open no cell, so a refused poke lets the player choose again.
  FReady = 1;
  if (Prize > 0) AddNotice(boxes::PokePrizeNotice(boxes::ItemName(Prize), Count), 0);
}

void TQor_HappyPoke::MouseDown(TShiftState, int X, int Y) {
  int c = 0, r = 0;
  // PokeCellAt fills c and r and has to succeed before Poked may use them as an index.
  if (!boxes::PokeCellAt(X, Y, c, r) || Poked(c, r) || FReady != 1) return;
  FChosenC = static_cast<uint8_t>(c);
  FChosenR = static_cast<uint8_t>(r);
  SetVisible(false);
  if (!wb_OKCancelForm) return OnPokeConfirmed(false);
  // The callback looks the board up in its session slot instead of capturing this, because the
  // window may have ended before the question is answered.
  wb_OKCancelForm->ConfirmText(std::string(), boxes::kPokeQuestion, [](bool ok, const std::string&) {
    if (SessionSlot(&TMallState::wb_HappyPoke)) SessionSlot(&TMallState::wb_HappyPoke)->OnPokeConfirmed(ok);
  });
}

void TQor_HappyPoke::OnPokeConfirmed(bool Ok) {
  // The board comes back for either answer, as MouseDown hid it. A refusal leaves FReady at 1, so
  // another cell can be picked at once.
  SetVisible(true);
  if (!Ok) return;
  boxes::SendBoxRequest(boxes::PokeRequest(FBoard, FGame, FChosenC, FChosenR));
  FReady = 0;
}

void TQor_HappyPoke::ShowModal() {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TQor_HappyPoke::Close() {
  boxes::SendBoxRequest(boxes::PokeLeaveRequest());
  // The slot is cleared before the window is queued to be freed, so a late answer from the
  // question box finds no board.
  ForgetSessionSlot(&TMallState::wb_HappyPoke, this);
  boxes::EndWindow(this);
}

void TQor_HappyPoke::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPictureRect(FCaptions, Left + 14, Top + 24, TRect{200, 0, 400, 50}, true);
  p.DrawPictureRect(FCaptions, Left + 344, Top + 24, TRect{400, 0, 560, 50}, true);
  boxes::BoxText(2, Left + 200, Top + 39, std::to_string(FFirst), 12, 100, 0xFFFF);
  boxes::BoxText(2, Left + 510, Top + 39, std::to_string(FSecond), 12, 100, 0xF800);
  for (int c = 1; c <= boxes::kPokeSide; ++c)
    for (int r = 1; r <= boxes::kPokeSide; ++r)
      if (Poked(c, r)) {
        const TRect cell = boxes::PokeCellRect(c, r);
        p.DrawPicture(FMark, cell.Left, cell.Top, true);
      }
  boxes::HoldModal(this);
}
