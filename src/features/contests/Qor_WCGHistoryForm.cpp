// The cross-server ranking window: the board, the lookup of one player on a chosen
// server, and the personal records the server sends.
#include <stdexcept>
#include <algorithm>

#include "engine/util/GameNotice.h"
#include "engine/util/ServerList.h"
#include "features/contests/Qor_WCGForm.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollThumb.h"
#include "ui/WidgetPaint.h"
#include "world/ServerTag.h"
#include "world/session/GameSession.h"
#include "features/contests/ContestsState.h"

namespace {

constexpr uint16_t kRankTitle = 0xF800, kRankInk = 31, kRankHeads = 0x0540, kRankPrompt = 0x0841,
                   kRankLit = 0xFFE0, kRankHoverBack = 0xF800, kRankUnranked = 0xF800;
constexpr int32_t kBoardRows = 14, kLookupRows = 8;
constexpr size_t kRankNameBytes = 16;

void RankText(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour, uint16_t Back = 0, uint8_t Style = 0,
              int32_t Wrap = 192) {
  WidgetPaint().DrawText(0, X, Y, Back == 0 ? 1 : 0, Text, 20, Wrap, Back, Colour, Style);
}

void RankLargeText(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour) {
  WidgetPaint().DrawText(2, X, Y, 1, Text, 18, 300, 0, Colour, 0);
}

// Text joins tag and name for display, while Tag and Name stay apart because Lookup compares each
// on its own. The rank comes from the caller, since the board numbers its rows itself and the
// other modes take the record's rank.
TQor_WCGHistoryForm::TRow RankRow(const TCrossRankRecord& r, int32_t Rank) {
  TQor_WCGHistoryForm::TRow row;
  row.Tag = CutServerTag(r.Server);
  row.Name = r.Name;
  row.Text = row.Tag + "  " + r.Name;
  row.Wins = static_cast<int32_t>(r.Wins);
  row.Losses = static_cast<int32_t>(r.Losses);
  row.Rank = Rank;
  return row;
}

}  // namespace

TQor_WCGHistoryForm::TQor_WCGHistoryForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(280, 80, 300, 400);
  SetBorderWidth(8);
  Picture = p.PictureNo("ash004");
  // Press is a pointer to a member function without parameters, called on this form when the
  // button is pressed.
  const auto button = [&](int32_t X, int32_t Y, int32_t W, int32_t H, const char* Key, auto Press) {
    auto* b = new Twb_Button(this);
    b->SetBounds(X, Y, W, H);
    SetButtonPicture(*b, Key);
    b->Visible = true;
    b->OnPress = [this, Press](TShiftState, int) { (this->*Press)(); };
    return b;
  };
  FUpButton = button(300, 72, 12, 12, "scr007", &TQor_WCGHistoryForm::ScrollUp);
  FDownButton = button(300, 350, 12, 12, "scr008", &TQor_WCGHistoryForm::ScrollDown);
  FLookupButton = button(120, 160, 70, 30, IsSimplifiedChinese(false) ? "clrball7" : "clrball6",
                         &TQor_WCGHistoryForm::Lookup);
  auto* close = AddCloseButton(this, 300, 6);
  close->Visible = true;
  close->OnPress = [this](TShiftState, int) { Close(); };
  FThumb = AddScrollThumb(this, p.PictureNo("cser_2"), 298, kThumbTop, 15, 27, 1, kThumbTop, 320);
  FThumb->OnMove = [this] { ThumbMoved(); };
  FEditor = new Twb_Editor(this);
  FEditor->SetBounds(40, 116, 150, 32);
  // The editor takes the limit as an int32_t, hence the cast from the size constant.
  FEditor->SetMaxLength(static_cast<int32_t>(kRankNameBytes));
  FEditor->SetFontColor(0xFFE0);
  FEditor->Visible = true;
  ClosesItself = true;
}

TQor_WCGHistoryForm::~TQor_WCGHistoryForm() {
  ForgetSessionSlot(&TContestsState::wb_WCGHistoryForm, this);
}

void TQor_WCGHistoryForm::SetLookupShown(bool Shown) {
  // Hidden by size: the button and the editor take no clicks at zero size.
  FLookupButton->SetBounds(120, 160, Shown ? 70 : 0, Shown ? 30 : 0);
  FEditor->SetBounds(40, 116, Shown ? 150 : 0, Shown ? 32 : 0);
  // The lookup shows 8 rows instead of 14, so the down button moves up from 350 to 230 to stay
  // under the shorter list.
  FDownButton->SetBounds(300, Shown ? 230 : 350, 12, 12);
  // ThumbBottom reads FMode, so FMode must be set before this method is called; both fill methods
  // do so.
  FThumb->SetMaxPos(ThumbBottom());
}

void TQor_WCGHistoryForm::Fill(int32_t Mode, int32_t Limit) {
  FRows.clear();
  FServers.clear();
  // Whatever is not 1 becomes the board. Mode 2 is reached only through FillFromMessage, which
  // brings its own records.
  FMode = Mode == 1 ? 1 : 0;
  FMaxRows = FMode == 1 ? kLookupRows : kBoardRows;
  FSelected = -1;
  FResult = -2;
  if (TCrossBattleState* s = CrossBattleState()) {
    for (const TCrossRankRecord& r : s->Ranks) {
      if (r.Used == 0) continue;
      // Limit holds for the board alone; the lookup must search every used row. The test comes
      // before the row is added, so a Limit of 0 gives an empty board, and unused records don't
      // count towards it.
      if (FMode == 0 && static_cast<int32_t>(FRows.size()) >= Limit) break;
      // On the board the rank is the position among the used records: with two rows already in,
      // the next gets 3. The lookup keeps the rank stored in the record, which may be below 1 for
      // an unranked player.
      FRows.push_back(RankRow(r, FMode == 0 ? static_cast<int32_t>(FRows.size()) + 1 : static_cast<int32_t>(r.Rank)));
    }
  }
  // Must come before Shown, because in mode 1 RowCount counts the servers and not FRows.
  if (FMode == 1) LoadServerList();
  SetLookupShown(FMode == 1);
  Shown();
}

void TQor_WCGHistoryForm::FillFromMessage(const std::vector<TCrossRankRecord>& Records) {
  FRows.clear();
  FServers.clear();
  FMode = 2;
  FMaxRows = kBoardRows;
  FSelected = -1;
  FResult = -2;
  // The ranks stay as the server sent them; the rows are not numbered again and no limit applies.
  for (const TCrossRankRecord& r : Records) FRows.push_back(RankRow(r, static_cast<int32_t>(r.Rank)));
  SetLookupShown(false);
  Shown();
}

void TQor_WCGHistoryForm::LoadServerList() {
  // The list is read anew on each switch to the lookup, as both fill methods empty FServers.
  FServers = ServerTagsOf(ReadServerList(ServerListFileName()));
}

int32_t TQor_WCGHistoryForm::RowCount() const {
  // The scrolling works on this count, so the same code moves the servers in mode 1 and the
  // records in the other modes.
  return static_cast<int32_t>(FMode == 1 ? FServers.size() : FRows.size());
}

// The rows changed: the first row shown stays where a full page still fits.
void TQor_WCGHistoryForm::Shown() {
  const int32_t rows = RowCount();
  // FTop survives a change of mode and has to be fitted to the new list: a board scrolled to 5
  // that turns into a lookup with 10 servers and 8 rows ends at 2.
  FTop = std::clamp(FTop, 0, std::max(rows - FMaxRows, 0));
  FShown = std::min(rows - FTop, FMaxRows);
  PlaceThumb();
  // Both fill methods end here, so filling the window also brings it forward; the scroll methods
  // avoid Shown and leave the focus alone.
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}

void TQor_WCGHistoryForm::Lookup() {
  // Cleared before the checks, so an earlier player's result doesn't stay on screen beside a
  // notice about missing input.
  FResult = -2;
  if (FSelected < 0 || FSelected >= static_cast<int32_t>(FServers.size())) return AddNotice("请选择伺服器");
  if (FEditor->Text.empty()) return AddNotice("请输入正确名称");
  const std::string& server = FServers[static_cast<size_t>(FSelected)];
  // Not found is assumed first; only a match in the loop replaces it.
  FResult = -1;
  // Name and server tag must both match exactly, since the same name may exist on several servers.
  // The first match ends the search.
  for (size_t k = 0; k < FRows.size(); ++k)
    if (FRows[k].Name == FEditor->Text && FRows[k].Tag == server) {
      FResult = static_cast<int32_t>(k);
      break;
    }
  // Server and name are used up by the search, found or not, so the next lookup needs both again.
  // FResult stays, and Paint shows the answer from it.
  FSelected = -1;
  FEditor->Clear();
}

void TQor_WCGHistoryForm::Close() {
  FRows.clear();
  FServers.clear();
  if (wb_MenuHandler) {
    // Released only when this window holds it, so another window's modal state is left alone. It
    // comes before FreeLater, so that the handler isn't left with a freed owner.
    if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
    wb_MenuHandler->RemoveForm(this);
    // Close runs from the close button's press, and the button belongs to this form, so the form
    // must outlive the call.
    wb_MenuHandler->FreeLater(this);
  }
  ForgetSessionSlot(&TContestsState::wb_WCGHistoryForm, this);
}

void TQor_WCGHistoryForm::ScrollUp() {
  if (FTop > 0) --FTop;
  // The same sum as in Shown, repeated here so that scrolling doesn't take the focus.
  FShown = std::min(RowCount() - FTop, FMaxRows);
  PlaceThumb();
}

void TQor_WCGHistoryForm::ScrollDown() {
  if (FTop < RowCount() - FMaxRows) ++FTop;
  FShown = std::min(RowCount() - FTop, FMaxRows);
  PlaceThumb();
}

void TQor_WCGHistoryForm::ThumbMoved() {
  const int32_t rows = RowCount();
  if (rows <= FMaxRows) return;
  // The thumb covers rows - FMaxRows steps: 20 rows on the board give FTop 0 to 6. The thumb is
  // not placed again here, as it is what the mouse is moving.
  FTop = std::clamp(FThumb->RowOfThumb(rows - FMaxRows, FTop), 0, rows - FMaxRows);
  FShown = std::min(rows - FTop, FMaxRows);
}

void TQor_WCGHistoryForm::PlaceThumb() { FThumb->PlaceForRow(FTop, RowCount() - FMaxRows); }

int32_t TQor_WCGHistoryForm::ServerRowAt(int32_t X, int32_t Y) const {
  // Only the server list answers the mouse. In modes 0 and 2 this -1 keeps both the hover and the
  // selection off.
  if (FMode != 1) return -1;
  for (int32_t i = 0; i < FShown; ++i)
    if (X >= Left + 240 && X <= Left + 300 && Y >= Top + 80 + 21 * i && Y <= Top + 96 + 21 * i) return i;
  return -1;
}

void TQor_WCGHistoryForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // Columns 200 to 300 of the same picture are drawn again from 240, which carries the background
  // to 340, under the scroll buttons at 300 and the thumb at 298.
  p.DrawPictureRect(Picture, Left + 240, Top, TRect{200, 0, 300, 400}, true);
  // The title moves 10 pixels right per mode: 82 for the board, 92 for the lookup, 102 for the
  // personal records.
  p.DrawText(2, Left + 82 + 10 * FMode, Top + 20, 1, FMode == 0 ? "【武林风云榜】" : "【个人战绩】", 18, 192, 0,
             kRankTitle, 0);
  if (FMode != 1) {
    static constexpr std::pair<int32_t, const char*> kHeads[] = {
        {16, "名次"}, {60, "伺服器"}, {140, "玩家名称"}, {254, "胜利场数"}};
    for (const auto& [x, text] : kHeads) RankText(Left + x, Top + 56, text, kRankHeads, 0, 1);
    return;
  }
  p.DrawPictureRect(p.PictureNo("sghost03"), Left + 35, Top + 120, TRect{0, 0, 175, 34}, true);
  RankText(Left + 36, Top + 100, "请输入欲查询的玩家名称", kRankPrompt);
  RankText(Left + 220, Top + 56, "请选择伺服器", kRankPrompt);
  // A result of -2 matches neither branch, so nothing is painted before the first search.
  if (FResult == -1) {
    RankLargeText(Left + 70, Top + 220, "查无此玩家", kRankInk);
  } else if (FResult >= 0 && FResult < static_cast<int32_t>(FRows.size())) {
    const TRow& row = FRows[static_cast<size_t>(FResult)];
    RankLargeText(Left + 30, Top + 255, row.Name, kRankInk);
    RankLargeText(Left + 30, Top + 285, "胜利场数：" + std::to_string(row.Wins), kRankInk);
    RankLargeText(Left + 30, Top + 315, "败战场数：" + std::to_string(row.Losses), kRankInk);
    if (row.Rank < 1) RankLargeText(Left + 30, Top + 345, "并未排上名次", kRankUnranked);
    else RankLargeText(Left + 30, Top + 345, "名次：" + std::to_string(row.Rank), kRankInk);
  }
}

// The window, its hover and its buttons, then the rows lit by the mouse.
void TQor_WCGHistoryForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_Form::Draw(handler);
  const int32_t hover = ServerRowAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < FShown; ++i) {
    const int32_t index = FTop + i, y = Top + 80 + 21 * i;
    if (FMode == 1) {
      const std::string& server = FServers[static_cast<size_t>(index)];
      // The chosen server wins over the hover: it is lit in style 1 without a back, even under the
      // mouse.
      if (index == FSelected) RankText(Left + 240, y, server, kRankLit, 0, 1, 100);
      else if (i == hover) RankText(Left + 240, y, server, kRankLit, kRankHoverBack, 0, 100);
      else RankText(Left + 240, y, server, kRankInk, 0, 0, 100);
      continue;
    }
    const TRow& row = FRows[static_cast<size_t>(index)];
    const std::string rank = std::to_string(row.Rank), wins = std::to_string(row.Wins);
    // Right-aligned at 8 pixels a digit: rank 8 starts at 32 and rank 14 at 24, both ending at 40.
    // The wins end at 290 in the same way.
    RankText(Left + 40 - 8 * static_cast<int32_t>(rank.size()), y, rank, kRankInk);
    RankText(Left + 60, y, row.Text, kRankInk);
    RankText(Left + 290 - 8 * static_cast<int32_t>(wins.size()), y, wins, kRankInk);
  }
}

void TQor_WCGHistoryForm::MouseDown(TShiftState, int x, int y) {
  FSelected = -1;
  const int32_t row = ServerRowAt(x, y);
  // An index into FServers, so the choice stays with its server while the list scrolls. A click
  // elsewhere in the window, or in modes 0 and 2, just leaves -1.
  if (row >= 0) FSelected = FTop + row;
}

TQor_WCGHistoryForm& RankingWindow() {
  // The return type is a reference, so there is no null to hand back without a session; callers
  // must be in the world.
  if (!wb_GameSession) throw std::logic_error("TQor_WCGHistoryForm outside the world");
  return wb_GameSession->Open(&TContestsState::wb_WCGHistoryForm);
}
