// The cross-server lobby: the open battles, joining one and naming a new one.
#include "features/contests/Qor_WCGForm.h"

#include <algorithm>

#include "engine/util/GameNotice.h"
#include "hud/ControlForm.h"
#include "net/Commute.h"
#include "platform/SysUtils.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollThumb.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "features/contests/ContestsState.h"

namespace {

constexpr uint16_t kLobbyTitle = 0x07FF, kLobbyHeads = 0xFE04, kLobbyEmpty = 0xF81F, kLobbyLit = 0xFFE0,
                   kLobbyHoverBack = 0xF800, kLobbyRow = 0xFFFF;
constexpr const char* kLobbyEmptyText = "请创立新游戏...";
constexpr size_t kGameNameBytes = 16;

// A Back of 0 stands for no background: DrawText's fourth argument is then 1, otherwise 0. Black
// therefore can't be asked for as a back colour here.
void LobbyText(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour, uint16_t Back = 0) {
  WidgetPaint().DrawText(0, X, Y, Back == 0 ? 1 : 0, Text, 20, 192, Back, Colour, 0);
}

// Lowest byte first: 0x01020304 becomes 04 03 02 01. The string is built from a list of four
// characters, so zero bytes stay in it and the length is always 4.
std::string LeU32(uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v >> 16 & 0xFF),
          static_cast<char>(v >> 24 & 0xFF)};
}

void SendLobbyRequest(const std::string& Bytes) {
  if (wb_Commute) wb_Commute->SendMsg(Bytes);
}

}  // namespace

TQor_WCGForm::TQor_WCGForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(280, 40, 500, 450);
  SetBorderWidth(8);
  Picture = p.PictureNo("cser_1");
  const bool simplified = IsSimplifiedChinese(false);
  // Press is a pointer to a member function, called on this form when the button is pressed. A
  // handler must therefore be a TQor_WCGForm method without parameters.
  const auto button = [&](int32_t X, int32_t Y, int32_t W, int32_t H, const char* Key, auto Press) {
    auto* b = new Twb_Button(this);
    b->SetBounds(X, Y, W, H);
    SetButtonPicture(*b, Key);
    b->Visible = true;
    b->OnPress = [this, Press](TShiftState, int) { (this->*Press)(); };
    return b;
  };
  FJoinButton = button(38, 390, 95, 32, simplified ? "cser_15" : "cser_9", &TQor_WCGForm::Join);
  FCreateButton = button(202, 390, 95, 32, simplified ? "cser_16" : "cser_10", &TQor_WCGForm::AskName);
  FCloseButton = button(365, 390, 95, 32, simplified ? "cser_17" : "cser_11", &TQor_WCGForm::Close);
  FUpButton = button(455, 32, 12, 12, "scr007", &TQor_WCGForm::ScrollUp);
  FDownButton = button(455, 370, 12, 12, "scr008", &TQor_WCGForm::ScrollDown);
  FThumb = AddScrollThumb(this, p.PictureNo("cser_2"), 453, kThumbTop, 15, 27, 1, kThumbTop, kThumbBottom);
  FThumb->OnMove = [this] { ThumbMoved(); };
}

TQor_WCGForm::~TQor_WCGForm() {
  ForgetSessionSlot(&TContestsState::wb_WCGForm, this);
}

void TQor_WCGForm::Open() {
  Refresh();
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}

void TQor_WCGForm::Refresh() {
  FRows.clear();
  if (TCrossBattleState* s = CrossBattleState()) {
    for (const TCrossBattleRecord& b : s->Battles) {
      // An Id of 0 marks an unused record, which gets no row. Row numbers are therefore not record
      // numbers, and Join has to send the row's Id.
      if (b.Id == 0) continue;
      TRow row;
      // The record's Id is also the creator's man id. A creator present here gives his current
      // name; otherwise the Creator text of the record stands in. The server is cut from that text
      // in both cases.
      const Twb_Man* creator = ManOfId(static_cast<int32_t>(b.Id));
      row.Player = creator ? creator->GetName() : b.Creator;
      row.Server = CreatorServer(b.Creator);
      row.Game = b.GameName;
      row.Count = b.Count;
      row.Limit = b.Limit;
      row.Id = b.Id;
      FRows.push_back(std::move(row));
    }
  }
  Recount();
}

// The rows changed: the first row shown stays where a full page still fits (a list
// that shrank would otherwise draw rows past its end), and a selection past the end goes.
void TQor_WCGForm::Recount() {
  const auto rows = static_cast<int32_t>(FRows.size());
  // With 14 rows to a page, 20 rows allow FTop 0 to 6. If the list shrinks to 16 while FTop is 6,
  // FTop becomes 2 and 14 rows show; with 5 rows the inner max turns -9 into 0 and 5 rows show.
  FTop = std::clamp(FTop, 0, std::max(rows - kShownRows, 0));
  FShown = std::min(rows - FTop, kShownRows);
  if (FSelected >= rows) FSelected = -1;
  PlaceThumb();
}

void TQor_WCGForm::Join() {
  if (FRows.empty()) return AddNotice(kLobbyEmptyText);
  if (FSelected < 0 || FSelected >= static_cast<int32_t>(FRows.size())) return AddNotice("请选择欲加入的战役");
  const TRow& row = FRows[static_cast<size_t>(FSelected)];
  if (row.Count > row.Limit) return AddNotice("此战役上限人数已满");
  // The selection is dropped once the request is made, so a second press asks for a new choice
  // instead of sending the same join again.
  FSelected = -1;
  // The request is the bytes 31 21 and then the battle's Id in four bytes, lowest first.
  SendLobbyRequest(std::string("\x31\x21") + LeU32(row.Id));
}

void TQor_WCGForm::AskName() {
  if (!wb_TextInputForm) return;
  // The prompt can outlast the lobby, so the callback captures nothing and looks the window up in
  // its session slot; an answer that comes after Close is dropped.
  wb_TextInputForm->AskText("请输入游戏名称", [](bool Ok, const std::string& Name) {
    if (SessionSlot(&TContestsState::wb_WCGForm)) SessionSlot(&TContestsState::wb_WCGForm)->NameEntered(Ok, Name);
  });
}

void TQor_WCGForm::NameEntered(bool Ok, const std::string& Name) {
  if (!Ok) return;
  const std::string name = Twb_ControlForm::FilterChatText(Name, UpperCase(Name), true);
  // The test runs on the filtered name and counts bytes, not characters: 16 bytes pass, 17 do not.
  // A name that fails ends the dialog without a notice.
  if (name.empty() || name.size() > kGameNameBytes) return;
  // The lobby steps aside while the confirmation is open. NameConfirmed brings it back whatever
  // the answer, so both ends of this pair must change together.
  if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
  if (!wb_OKCancelForm) return;
  // The name goes along as the box's tag and comes back as Tag, which spares the form a field for
  // the pending name.
  wb_OKCancelForm->ConfirmText(name, "确定将游戏名称设定为: 「" + name + "」？", [](bool Confirmed, const std::string& Tag) {
    if (SessionSlot(&TContestsState::wb_WCGForm)) SessionSlot(&TContestsState::wb_WCGForm)->NameConfirmed(Confirmed, Tag);
  });
}

void TQor_WCGForm::NameConfirmed(bool Ok, const std::string& Name) {
  if (wb_MenuHandler) {
    // The hide asked for in NameEntered may still be pending; it is cancelled before the form is
    // shown, so that it can't take the form away again afterwards.
    wb_MenuHandler->CancelHide(this);
    wb_MenuHandler->ShowForm(this, true);
  }
  FSelected = -1;
  if (Ok) SendLobbyRequest("\x31\x27" + Name);
}

void TQor_WCGForm::Close() {
  FRows.clear();
  FSelected = -1;
  if (wb_Cursor) wb_Cursor->Reset();
  if (wb_MenuHandler) {
    wb_MenuHandler->RemoveForm(this);
    // Close runs from the close button's own press, and that button belongs to this form. Freeing
    // the form at once would destroy the handler while it is still running.
    wb_MenuHandler->FreeLater(this);
  }
  // Emptied here and not only in the destructor, so that a lookup between now and the actual
  // freeing no longer finds this window.
  ForgetSessionSlot(&TContestsState::wb_WCGForm, this);
}

void TQor_WCGForm::ScrollUp() {
  if (FTop > 0) --FTop;
  Recount();
}

void TQor_WCGForm::ScrollDown() {
  // With 20 rows FTop stops at 6. With 14 or fewer the right side is 0 or negative and nothing
  // moves.
  if (FTop < static_cast<int32_t>(FRows.size()) - kShownRows) ++FTop;
  Recount();
}

void TQor_WCGForm::ThumbMoved() {
  const auto rows = static_cast<int32_t>(FRows.size());
  // Returning here also keeps the clamp below valid, as its upper bound would be negative with
  // fewer than 14 rows.
  if (rows <= kShownRows) return;
  FTop = std::clamp(FThumb->RowOfThumb(rows - kShownRows, FTop), 0, rows - kShownRows);
  // FShown is set directly instead of through Recount, which would also place the thumb again
  // while the mouse is moving it.
  FShown = std::min(rows - FTop, kShownRows);
}

void TQor_WCGForm::PlaceThumb() { FThumb->PlaceForRow(FTop, static_cast<int32_t>(FRows.size()) - kShownRows); }

int32_t TQor_WCGForm::RowAt(int32_t X, int32_t Y) const {
  // Rows are 21 pixels apart but only 17 of them answer, both ends included. Below Top, 80 to 96
  // is row 0, 97 to 100 is a gap that gives -1, and 101 starts row 1.
  for (int32_t i = 0; i < FShown; ++i)
    if (X >= Left + 45 && X <= Left + 450 && Y >= Top + 80 + 21 * i && Y <= Top + 96 + 21 * i) return i;
  return -1;
}

void TQor_WCGForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPicture(p.PictureNo("cser_3"), Left + 24, Top + 40, true);
  p.DrawText(2, Left + 150, Top + 15, 1, "跨伺服器对战选单", 20, 320, 0, kLobbyTitle, 0);
  if (FRows.empty()) {
    p.DrawText(0, Left + 180, Top + 130, 1, kLobbyEmptyText, 20, 320, 0, kLobbyEmpty, 1);
    return;
  }
  static constexpr std::pair<int32_t, const char*> kHeads[] = {
      {45, "伺服器"}, {135, "玩家名称"}, {280, "游戏名称"}, {405, "人数"}};
  for (const auto& [x, text] : kHeads) p.DrawText(0, Left + x, Top + 55, 1, text, 20, 320, 0, kLobbyHeads, 1);
}

// The window, its hover and its buttons, then the rows lit by the mouse.
void TQor_WCGForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_Form::Draw(handler);
  const bool traditional = !IsSimplifiedChinese(false);
  const int32_t hover = RowAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < FShown; ++i) {
    const int32_t index = FTop + i;
    // The index is in range only because Recount keeps FTop + FShown within FRows. Code that
    // changes FRows of a visible lobby must call Recount before the next draw.
    const TRow& row = FRows[static_cast<size_t>(index)];
    uint16_t colour = kLobbyRow, back = 0;
    // The selection wins over the hover: a selected row under the mouse stays lit without the red
    // back.
    if (index == FSelected) {
      colour = kLobbyLit;
    } else if (i == hover) {
      colour = kLobbyLit;
      back = kLobbyHoverBack;
    }
    const int32_t y = Top + 80 + 21 * i;
    const std::string count = std::to_string(row.Count), limit = std::to_string(row.Limit);
    LobbyText(Left + (traditional ? 45 : 35), y, Trim(row.Server), colour, back);
    LobbyText(Left + (traditional ? 115 : 125), y, Trim(row.Player), colour, back);
    LobbyText(Left + 260, y, Trim(row.Game), colour, back);
    // Right-aligned at 8 pixels a digit: a count of 12 starts at 404 and ends at the slash at 420.
    // The limit ends at 445 in the same way.
    LobbyText(Left + 420 - 8 * static_cast<int32_t>(count.size()), y, count, colour, back);
    LobbyText(Left + 420, y, "/", colour, back);
    LobbyText(Left + 445 - 8 * static_cast<int32_t>(limit.size()), y, limit, colour, back);
  }
}

void TQor_WCGForm::MouseDown(TShiftState, int x, int y) {
  FSelected = -1;
  const int32_t row = RowAt(x, y);
  // Stored as an index into FRows, not as a screen row, so the selection stays with its battle
  // while the list scrolls. A click beside the rows has already cleared it above.
  if (row >= 0) FSelected = FTop + row;
}
