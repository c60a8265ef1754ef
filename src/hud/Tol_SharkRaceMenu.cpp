/*
 * Runs two linked windows of a race game from server messages and mouse input. OnServerMessage
 * acts on the incoming sub-codes, filling the lobby's grid or opening the table window, and clicks
 * go back through SendRace as one code byte followed by its fields. The windows reach each other
 * through SessionSlot: opening a table hides the lobby, leaving it shows the lobby again. Each has
 * an FClosedByServer flag that must be set before Close or Leave runs, because those read it to
 * decide whether to tell the server. Hover rows are found while drawing, and the mouse handlers
 * use the last one found.
 */
#include "hud/Tol_SharkRaceMenu.h"

#include <algorithm>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/MallRequests.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/Tol_SelectForm.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "hud/HudState.h"

namespace {

constexpr uint16_t kCellColour = 0x0841, kTitleColour = 0x001F, kSelectedColour = 0xF800, kHoverColour = 0x07E0,
                   kHoverBack = 0xF800, kMarkColour = 0xFFE0;
constexpr const char* kNumerals[10] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
constexpr const char* kCurrencies[2] = {"岚霄币", "娱乐币"};
constexpr const char* kNone = "无";

// Without a menu handler only the Visible flag changes. Hiding clears the modal owner only when
// that owner is W, so a dialogue held by another form is left alone.
void ShowRaceWindow(Twb_GrBasic* W, bool Show) {
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(W, Show);
    if (Show) wb_MenuHandler->SetFocus(W);
    else if (wb_MenuHandler->ModalOwner == W) wb_MenuHandler->SetModal(0, nullptr);
  }
  W->Visible = Show;
}

void SendRace(const std::string& Data) {
  if (wb_MsgSender) SendMallMsg(*wb_MsgSender, Data);
}

// The byte length of a text as the cells centre it.
int32_t Len(const std::string& S) { return static_cast<int32_t>(S.size()); }

// Kinds count from 1, so the range test also keeps the index inside the two names; kind 0 or an
// unknown kind gives an empty text.
std::string CurrencyName(uint8_t Kind) { return Kind == 1 || Kind == 2 ? kCurrencies[Kind - 1] : std::string(); }

// Hover overrides the colour the caller asked for and switches from transparent text to text on a
// filled background.
void DrawCell(const TSharkCell& C, int32_t X, int32_t Y, int32_t Width, uint16_t Colour, bool Hover) {
  if (C.Text.empty()) return;
  WidgetPaint().DrawText(0, X + C.X + C.Offset, Y + C.Y, Hover ? 0 : 1, C.Text, 16, Width, Hover ? kHoverBack : 0,
                         Hover ? kHoverColour : Colour, 0);
}

}  // namespace

std::string SharkTableNumeral(int32_t N) { return N >= 1 && N <= 10 ? kNumerals[N - 1] : std::string(); }

bool TSharkTable::Read(const std::string& Data, size_t At, TSharkTable& Out) {
  // At is compared first because the sizes are unsigned and the subtraction would wrap. With At
  // 16, 30 bytes leave exactly 14 and pass, while 29 leave 13 and fail with Out untouched.
  if (At > Data.size() || Data.size() - At < kSize) return false;
  const std::string_view b(Data.data() + At, kSize);
  Out.Number = LeU16At(b, 0);
  Out.Racing = static_cast<uint8_t>(b[2]);
  Out.Owner = BytesToInt(b.substr(3, 4));
  Out.Players = static_cast<uint8_t>(b[7]);
  Out.Limit = static_cast<uint8_t>(b[8]);
  Out.Kind = static_cast<uint8_t>(b[9]);
  Out.Stake = BytesToInt(b.substr(10, 4));
  return true;
}

bool TSharkTableRecord::Read(const std::string& Data, TSharkTableRecord& Out) {
  if (Data.size() < kSize || !TSharkTable::Read(Data, 0, Out.Table)) return false;
  for (size_t i = 0; i < Out.Seats.size(); ++i) {
    // Seat i starts at 14 + 26 * i, so the fifth runs from 118 to 144, the end of the record. The
    // size check above is what keeps these views inside Data.
    const std::string_view s(Data.data() + TSharkTable::kSize + i * kSeatSize, kSeatSize);
    TSharkSeat& seat = Out.Seats[i];
    seat.Id = BytesToInt(s.substr(0, 4));
    seat.Text = std::string(s.substr(5, std::min<size_t>(static_cast<uint8_t>(s[4]), 16)));
    // The text field keeps its full 16 bytes (5 to 20) however short the text is, so the numbers
    // after it sit at fixed offsets.
    seat.Wins = LeU16At(s, 21);
    seat.Losses = LeU16At(s, 23);
    seat.Ready = static_cast<uint8_t>(s[25]);
  }
  return true;
}

// ---- The lobby ----

TTol_SharkRaceMenu::TTol_SharkRaceMenu() {
  SetBounds(kLeft, kTop, 500, 400);
  Picture = WidgetPaint().PictureNo("ash005");
  FCloseButton = SharkButton(this, "cls002", 470, 13, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  // The resting picture is kept apart from the button because Draw swaps the button's own picture
  // while it blinks.
  FJoinPicture = WidgetPaint().PictureNo("amuse04");
  FJoinBlinkPicture = WidgetPaint().PictureNo("amuse05");
  FJoinButton = SharkButton(this, "amuse04", 192, 340, 48, 20);
  FJoinButton->OnPress = [this](TShiftState, int) { Join(); };
  FLeaveButton = SharkButton(this, "amuse06", 260, 340, 48, 20);
  FLeaveButton->OnPress = [this](TShiftState, int) { Close(); };
  ResetGrid();
  Visible = false;
}

TTol_SharkRaceMenu::~TTol_SharkRaceMenu() {
  // The handler would otherwise keep a pointer to a destroyed window as its modal owner.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
}

void TTol_SharkRaceMenu::ResetGrid() {
  static constexpr const char* kHeaders[4] = {"场次", "桌长", "赌注大小", "目前人数/人数上限"};
  static constexpr int32_t kHeaderX[4] = {20, 112, 244, 344}, kRowX[4] = {28, 120, 268, 408};
  for (size_t c = 0; c < 4; ++c) FGrid[0][c] = {kHeaders[c], kHeaderX[c], 100, 0};
  for (int32_t r = 1; r <= kRows; ++r)
    for (size_t c = 0; c < 4; ++c) {
      const char* text = c == 0 ? kNumerals[r - 1] : c == 3 ? "/" : kNone;
      // Row 1 lands at Y 120 and row 5 at 200. Draw's hover test repeats the same 100 + 20 * r, so
      // the two have to change together.
      FGrid[static_cast<size_t>(r)][c] = {text, kRowX[c], 100 + 20 * r, 0};
    }
  // ShowList comes through here, so a lobby the server closed earlier reports its closing again
  // once it is reopened.
  FClosedByServer = false;
}

void TTol_SharkRaceMenu::ShowList(const std::string& Data) {
  ShowRaceWindow(this, true);
  FHoverRow = FSelectedRow = 0;
  FArmed = false;
  FChosenSlot = -1;
  FJoinButton->Picture = FJoinPicture;
  ResetGrid();
  FTables.fill(TSharkTable{});
  FCount = 0;
  if (Data.size() < 2) return;
  // The announced count is capped at the number of slots: a count of 9 is read as 5.
  const int32_t listed = std::min<int32_t>(LeU16At(Data, 0), kRows);
  for (int32_t i = 0; i < listed; ++i) {
    TSharkTable t;
    // The first record that does not fit ends the list. A count of 3 in 30 bytes gives two tables,
    // since 2 + 2 * 14 is 30, and FCount stays 2.
    if (!TSharkTable::Read(Data, 2 + static_cast<size_t>(i) * TSharkTable::kSize, t)) break;
    FTables[static_cast<size_t>(i)] = t;
    FCount = i + 1;
    // Slots follow the order of arrival, rows follow the table's number: a first record with
    // number 3 sits in slot 0 but shows in row 3. Use FindRoom to get from a row to its slot.
    if (t.Number != 0) SetRow(t.Number, t, true);
  }
}

// A row's owner, stake and head-count cells. A listed table keeps the defaults where
// it has nothing to show and shifts its stake by half a character a byte; a single
// update names what is missing and centres every cell.
void TTol_SharkRaceMenu::SetRow(int32_t Row, const TSharkTable& T, bool Listed) {
  // The number comes from the server; this keeps row 0, the headers, and the end of the grid from
  // being overwritten.
  if (Row < 1 || Row > kRows) return;
  auto& row = FGrid[static_cast<size_t>(Row)];
  const std::string owner = T.Owner != 0 ? KnownPlayerName(T.Owner) : std::string();
  if (!owner.empty() || !Listed) {
    row[1].Text = owner.empty() ? kNone : owner;
    // At 8 pixels a byte the text is centred on a cell 16 pixels wide: 6 bytes give (16 - 48) / 2
    // = -16.
    row[1].Offset = (16 - 8 * Len(row[1].Text)) / 2;
  }
  if (T.Kind != 0 || !Listed) {
    row[2].Text = T.Kind != 0 ? CurrencyName(T.Kind) + std::to_string(T.Stake) : kNone;
    // The two formulas differ by 8 pixels: a 10-byte stake shifts by -40 when listed and by -32
    // after a single update.
    row[2].Offset = Listed ? -4 * Len(row[2].Text) : (16 - 8 * Len(row[2].Text)) / 2;
  }
  // A listed table without players shows its zero, such as "0/5", while an update without players
  // falls back to the bare slash.
  row[3].Text = Listed || T.Players != 0 ? std::to_string(T.Players) + "/" + std::to_string(T.Limit) : "/";
  row[3].Offset = (8 - 8 * Len(row[3].Text)) / 2;
}

void TTol_SharkRaceMenu::UpdateRoom(const TSharkTable& T) {
  if (T.Number == 0) return;
  const int32_t slot = FindRoom(T.Number);
  if (slot >= 0) {
    // A dissolved table is blanked in place instead of closing the gap, so the other tables keep
    // their slot numbers.
    FTables[static_cast<size_t>(slot)] = T.Owner != 0 ? T : TSharkTable{};
    if (T.Owner == 0) FCount = std::max(FCount - 1, 0);
  } else if (T.Owner != 0) {
    for (TSharkTable& free : FTables)
      if (free.Owner == 0) {
        free = T;
        ++FCount;
        break;
      }
  }
  // The row is redrawn even when no slot matched or was free; for an ownerless table this puts the
  // default texts back.
  SetRow(T.Number, T, false);
}

int32_t TTol_SharkRaceMenu::FindRoom(uint16_t Number) const {
  // The owner test skips blanked slots and also records that carry a number but no owner, so
  // SelectRow treats such a row as free.
  for (size_t i = 0; i < FTables.size(); ++i)
    if (FTables[i].Number == Number && FTables[i].Owner != 0) return static_cast<int32_t>(i);
  return -1;
}

void TTol_SharkRaceMenu::Close() {
  // The table goes first because its Leave shows the lobby again; hiding the lobby before this
  // would leave it on screen.
  if (SessionSlot(&THudState::wb_SmallMenu) && SessionSlot(&THudState::wb_SmallMenu)->Visible) SessionSlot(&THudState::wb_SmallMenu)->Leave();
  if (FAsking) {
    FAsking = false;
    // Raised before the forms are cancelled, so an answer that still arrives from the old dialogue
    // no longer matches the number it captured.
    ++FDialogue;
    if (wb_SelectForm && wb_SelectForm->Shown) {
      wb_SelectForm->OnChoose = nullptr;
      wb_SelectForm->Shown = false;
      if (wb_MenuHandler && wb_MenuHandler->ModalOwner == wb_SelectForm) wb_MenuHandler->SetModal(0, nullptr);
    }
    if (wb_TextInputForm && wb_TextInputForm->Visible) {
      wb_TextInputForm->Cancel();
      if (wb_MenuHandler) wb_MenuHandler->HideLater(wb_TextInputForm);
    }
  }
  FArmed = false;
  ShowRaceWindow(this, false);
  // Unlike ShowRaceWindow, this clears the modal state whichever form owns it.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner) wb_MenuHandler->SetModal(0, nullptr);
  // The flag is not cleared here; it stays set until ResetGrid, so closing twice in between sends
  // nothing.
  if (!FClosedByServer) SendRace(std::string(1, '\x14'));
}

void TTol_SharkRaceMenu::CloseForRace() {
  // Both flags must be set before Close, which runs the table's Leave as well; each window checks
  // only its own flag.
  if (SessionSlot(&THudState::wb_SmallMenu)) SessionSlot(&THudState::wb_SmallMenu)->FClosedByServer = true;
  FClosedByServer = true;
  Close();
}

void TTol_SharkRaceMenu::OnServerMessage(uint8_t SubCode, const std::string& Data) {
  switch (SubCode) {
    case 23: return ShowList(Data);
    case 24:
      if (!Visible) return;
      FClosedByServer = true;
      return Close();
    case 25: {
      TSharkTable t;
      if (TSharkTable::Read(Data, 0, t)) UpdateRoom(t);
      return;
    }
    case 26:
    case 30:
      // Sub-code 26 counts only while the table is on screen. Sub-code 30 also acts on a hidden
      // table window, and Leave then brings the lobby into view.
      if (!SessionSlot(&THudState::wb_SmallMenu) || (SubCode == 26 && !SessionSlot(&THudState::wb_SmallMenu)->Visible)) return;
      SessionSlot(&THudState::wb_SmallMenu)->FClosedByServer = true;
      return SessionSlot(&THudState::wb_SmallMenu)->Leave();
    case 29: {
      TSharkTableRecord record;
      // The record is checked before a window is created, so a short message changes neither
      // window.
      if (!TSharkTableRecord::Read(Data, record)) return;
      if (!SessionSlot(&THudState::wb_SmallMenu) && wb_GameSession) wb_GameSession->Open(&THudState::wb_SmallMenu);
      if (!SessionSlot(&THudState::wb_SmallMenu)) return;
      SessionSlot(&THudState::wb_SmallMenu)->Open(record);
      // The lobby is hidden directly and not through Close, which would tell the server that the
      // player had left it.
      ShowRaceWindow(this, false);
      return;
    }
    case 34: {
      if (Data.size() < 2) return;
      const std::string numeral = SharkTableNumeral(LeU16At(Data, 0));
      // A number outside 1 to 10 has no numeral and gives no notice.
      if (!numeral.empty()) AddNotice("你成功开启第" + numeral + "桌", 0);
      return;
    }
    case 35:
      // Compared with the record last opened, so the closing of some other table does not touch
      // this window.
      if (Data.size() < 2 || !SessionSlot(&THudState::wb_SmallMenu) || SessionSlot(&THudState::wb_SmallMenu)->FRecord.Table.Number != LeU16At(Data, 0)) return;
      SessionSlot(&THudState::wb_SmallMenu)->FClosedByServer = true;
      return SessionSlot(&THudState::wb_SmallMenu)->Leave();
    default: return;
  }
}

void TTol_SharkRaceMenu::MouseDown(TShiftState, int, int) {
  // A click outside the rows keeps the earlier selection, and SelectRow then checks it again
  // against the current tables.
  if (FHoverRow != 0) FSelectedRow = FHoverRow;
  SelectRow();
}

// Decides what Join will do. A free row arms it with slot -1 for a new table, an open one arms it
// with that table's slot; a running race or a full table, such as 5 of 5, leaves it unarmed.
void TTol_SharkRaceMenu::SelectRow() {
  FArmed = false;
  FChosenSlot = -1;
  if (FSelectedRow == 0) return;
  const int32_t slot = FindRoom(static_cast<uint16_t>(FSelectedRow));
  if (slot >= 0) {
    const TSharkTable& t = FTables[static_cast<size_t>(slot)];
    if (t.Racing != 0) return AddNotice("比赛尚在进行中，无法加入...", 0);
    if (t.Players >= t.Limit) return;
    FChosenSlot = slot;
  }
  FArmed = true;
}

void TTol_SharkRaceMenu::Join() {
  if (!FArmed) return;
  // One selection allows one press; the row has to be clicked again before Join does anything
  // more.
  FArmed = false;
  if (FChosenSlot < 0) {
    // The number is saved before the selection is cleared, since the questions are answered later
    // through callbacks.
    FNewNumber = static_cast<uint16_t>(FSelectedRow);
    FSelectedRow = 0;
    FJoinButton->Picture = FJoinPicture;
    FAsking = true;
    return AskLimit();
  }
  const TSharkTable& t = FTables[static_cast<size_t>(FChosenSlot)];
  const Twb_Role* role = wb_Role1;
  // The 64-bit copy keeps the comparisons below signed even if a balance is held in an unsigned
  // 32-bit field.
  const int64_t stake = t.Stake;
  // Without a role the player counts as unable to pay. A table of kind 0 passes both tests and is
  // joined without a stake check.
  if (t.Kind == 1 && (!role || role->FMoney < stake)) return AddNotice("岚霄币筹码不足，无法加入游戏", 0);
  if (t.Kind == 2 && (!role || role->FPlayCoins < stake)) return AddNotice("娱乐币筹码不足，无法加入游戏", 0);
  SendRace(std::string(1, '\x19') + WordToBytes(t.Number));
}

void TTol_SharkRaceMenu::AskLimit() {
  if (!wb_TextInputForm) return;
  const uint32_t dialogue = FDialogue;
  wb_TextInputForm->AskNumber("请输入人数上限(2~5人)", 0, [this, dialogue](bool ok, int32_t n) {
    // This has to come before the refusal test: a stale refusal would otherwise clear FAsking for
    // a dialogue begun since.
    if (dialogue != FDialogue) return;
    if (!ok) {
      FAsking = false;
      return;
    }
    // An entry of 1 or 6 puts the same question again; only a refusal ends the dialogue.
    if (n < 2 || n > 5) return AskLimit();
    FNewLimit = static_cast<uint8_t>(n);
    AskKind();
  });
}

void TTol_SharkRaceMenu::AskKind() {
  if (!wb_SelectForm) return;
  const uint32_t dialogue = FDialogue;
  wb_SelectForm->Open({"选择筹码类型", kCurrencies[0], kCurrencies[1]}, [this, dialogue](uint8_t, int32_t row) {
    if (dialogue != FDialogue) return;
    // Row 0 is the heading, so rows 1 and 2 are already the currency kinds that CurrencyName
    // expects. Any other row ends the dialogue.
    if (row != 1 && row != 2) {
      FAsking = false;
      return;
    }
    FNewKind = static_cast<uint8_t>(row);
    AskStake();
  });
}

// A stake beyond what the player holds or the currency's bound asks again; so does an
// empty or unreadable entry, which would otherwise go out as a huge unsigned stake.
void TTol_SharkRaceMenu::AskStake() {
  if (!wb_TextInputForm) return;
  const bool money = FNewKind == 1;
  const uint32_t dialogue = FDialogue;
  // The prompts spell out the limits as text and must be changed along with kMoneyStakeMax and
  // kCoinStakeMax.
  wb_TextInputForm->AskNumber(money ? "  请输入此局筹码      0~6000000两" : "  请输入此局筹码       0~6000两", 0,
                              [this, dialogue, money](bool ok, int32_t n) {
                                if (dialogue != FDialogue) return;
                                if (!ok) {
                                  FAsking = false;
                                  return;
                                }
                                const Twb_Role* role = wb_Role1;
                                // Without a role nothing is held, so only a stake of 0 is
                                // accepted.
                                const int64_t held = !role ? 0 : money ? role->FMoney : role->FPlayCoins;
                                // Both bounds apply: someone holding 10,000,000 is still refused
                                // 7,000,000, and someone with 300 coins is refused 500.
                                if (n < 0 || n > held || n > (money ? kMoneyStakeMax : kCoinStakeMax)) {
                                  AddNotice(money ? "金钱不足！" : "你没这么多娱乐币喔!", 0);
                                  return AskStake();
                                }
                                // The questions are over, so a later Close must not cancel input
                                // forms that may by then serve something else.
                                FAsking = false;
                                FNewStake = n;
                                SendRace(std::string(1, '\x15') + WordToBytes(FNewNumber) +
                                         static_cast<char>(FNewLimit) + static_cast<char>(FNewKind) +
                                         IntToBytes(static_cast<uint32_t>(n)));
                              });
}

void TTol_SharkRaceMenu::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  FHoverRow = 0;
  const int32_t mx = handler.MouseX - Left, my = handler.MouseY - Top;
  // Each row takes 20 pixels with its lower edge excluded: a mouse Y of 139 in the window is row
  // 1, 140 is row 2.
  for (int32_t r = 1; r <= kRows; ++r)
    if (mx >= 20 && mx < 520 && my >= 100 + 20 * r && my < 120 + 20 * r) FHoverRow = r;
  // The comparison is strict: after a change at 1000 the picture stays at 1250 and changes from
  // 1251 on.
  if (FArmed && wb_NowTime - FBlinkTime > kBlinkMs) {
    FBlinkTime = wb_NowTime;
    FBlinkOn = !FBlinkOn;
    FJoinButton->Picture = FBlinkOn ? FJoinBlinkPicture : FJoinPicture;
  }
  Twb_Form::Draw(handler);
}

void TTol_SharkRaceMenu::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(1, Left + 190, Top + 45, 1, "斗鱼场比赛", 24, 200, 0, kTitleColour, 0);
  for (size_t r = 0; r < FGrid.size(); ++r) {
    const auto row = static_cast<int32_t>(r);
    // Row 0 is left out because a selected or hovered row of 0 means none and would light up the
    // headers. Selection wins over hover.
    const bool selected = row != 0 && row == FSelectedRow;
    const bool hover = row != 0 && !selected && row == FHoverRow;
    for (const TSharkCell& c : FGrid[r]) DrawCell(c, Left, Top, 200, selected ? kSelectedColour : kCellColour, hover);
  }
}

// ---- The table ----

TTol_SmallMenu::TTol_SmallMenu() {
  SetBounds(kLeft, kTop, 300, 400);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("ash004");
  const bool simplified = IsSimplifiedChinese(false);
  static constexpr const char* kSimplified[4] = {"amuse09", "amuse10", "TolCk1s", "TolCk2s"};
  static constexpr const char* kTraditional[4] = {"amuse07", "amuse08", "TolCk1", "TolCk2"};
  // The pictures form two pairs of resting and blinking: 0 and 1 for the owner, 2 and 3 for the
  // others. Open and Draw rely on this order.
  for (size_t i = 0; i < 4; ++i) FActionPictures[i] = p.PictureNo(simplified ? kSimplified[i] : kTraditional[i]);
  FCloseButton = SharkButton(this, "cls002", 265, 13, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { Leave(); };
  FActionButton = SharkButton(this, simplified ? kSimplified[0] : kTraditional[0], 92, 340, 48, 20);
  FActionButton->OnPress = [this](TShiftState, int) { Action(); };
  FLeaveButton = SharkButton(this, "amuse06", 160, 340, 48, 20);
  FLeaveButton->OnPress = [this](TShiftState, int) { Leave(); };
  ResetRows();
  Visible = false;
}

TTol_SmallMenu::~TTol_SmallMenu() {
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
}

void TTol_SmallMenu::ResetRows() {
  // Each seat takes 40 pixels with the name above and the details 20 lower: seat index 2 has them
  // at 160 and 180.
  for (int32_t i = 0; i < 5; ++i) {
    auto& row = FRows[static_cast<size_t>(i)];
    row[0] = {kNumerals[i], 50, 80 + 40 * i, 0};
    row[1] = {kNone, 50, 100 + 40 * i, 0};
    row[2] = {kNone, 198, 100 + 40 * i, 0};
  }
  FNames.fill(std::string());
  FClosedByServer = false;
  FHoverRow = -1;
}

void TTol_SmallMenu::Open(const TSharkTableRecord& Record) {
  ShowRaceWindow(this, true);
  FAllReady = false;
  ResetRows();
  FRecord = Record;
  if (wb_SceneCtrl) {
    wb_SceneCtrl->FRaceStakeKind = Record.Table.Kind;
    wb_SceneCtrl->FRaceStake = Record.Table.Stake;
  }
  if (Record.Table.Number == 0) return;
  for (size_t i = 0; i < Record.Seats.size(); ++i) {
    const TSharkSeat& seat = Record.Seats[i];
    // A seat whose player is not known keeps its numeral and placeholders but still counts towards
    // FRowsShown below.
    if (seat.Id == 0 || !KnownPlayer(seat.Id)) continue;
    FNames[i] = KnownPlayerName(seat.Id);
    auto& row = FRows[i];
    row[0].Text = FNames[i] + (i == 0 ? "(桌长)" : "");
    row[1].Text = seat.Text;
    row[2].Text = std::to_string(seat.Wins) + "胜" + std::to_string(seat.Losses) + "负";
  }
  const int32_t own = wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : 0;
  // Without a role the own id is 0, which would match an empty first seat; the first test rules
  // that out.
  FOwner = own != 0 && Record.Seats[0].Id == own;
  FNotReady = false;
  if (FOwner) {
    FAllReady = CheckAllReady();
  } else {
    for (size_t i = 1; i < Record.Seats.size(); ++i)
      if (Record.Seats[i].Id == own) {
        FNotReady = Record.Seats[i].Ready == 0;
        break;
      }
  }
  // This is the last occupied seat, not a head count: with seats 1, 2 and 4 taken, four rows are
  // shown, the gap included.
  FRowsShown = 0;
  for (int32_t i = 0; i < 5; ++i)
    if (Record.Seats[static_cast<size_t>(i)].Id != 0) FRowsShown = i + 1;
  FActionButton->Picture = FActionPictures[FOwner ? 0 : 2];
}

// The owner's own mark is tested too, and a vacant seat marked 0 blocks the start: with a limit of
// 4 and three seated, the answer is false. A limit of 0 is never ready.
bool TTol_SmallMenu::CheckAllReady() const {
  const int32_t limit = std::min<int32_t>(FRecord.Table.Limit, 5);
  for (int32_t i = 0; i < limit; ++i)
    if (FRecord.Seats[static_cast<size_t>(i)].Ready == 0) return false;
  return limit > 0;
}

void TTol_SmallMenu::Leave() {
  ShowRaceWindow(this, false);
  if (SessionSlot(&THudState::wb_SharkRaceMenu)) {
    ShowRaceWindow(SessionSlot(&THudState::wb_SharkRaceMenu), true);
    SessionSlot(&THudState::wb_SharkRaceMenu)->FJoinButton->Picture = SessionSlot(&THudState::wb_SharkRaceMenu)->FJoinPicture;
  }
  // The flag serves for one closing only and is used up here, unlike the lobby's.
  if (FClosedByServer) {
    FClosedByServer = false;
    return;
  }
  if (FOwner) SendRace(std::string(1, '\x16') + WordToBytes(FRecord.Table.Number));
  else SendRace(std::string(1, '\x1A'));
}

void TTol_SmallMenu::Action() {
  const uint16_t number = FRecord.Table.Number;
  // The last byte is the state asked for: 1 to become ready, 2 to take it back. FNotReady does not
  // change here; it follows the next record passed to Open.
  if (!FOwner) return SendRace(std::string(1, '\x17') + WordToBytes(number) + (FNotReady ? '\x01' : '\x02'));
  if (FAllReady) SendRace(std::string(1, '\x18') + WordToBytes(number));
}

void TTol_SmallMenu::RightMouseDown(TShiftState, int, int) {
  // Row 0 is the owner's own seat and -1 means no row, so neither can be kicked.
  if (!FOwner || FHoverRow < 1) return;
  FKickSeat = FHoverRow + 1;
  const TSharkSeat& seat = FRecord.Seats[static_cast<size_t>(FHoverRow)];
  const Twb_Player* player = KnownPlayer(seat.Id);
  if (!player) return;
  // Id and number are copied because a new record may replace FRecord while the question is open;
  // the answer then still concerns the player who was named.
  const int32_t id = seat.Id;
  const uint16_t number = FRecord.Table.Number;
  AskConfirm(0, "确定是踢除" + player->GetName() + "?", [this, id, number](bool yes, int32_t) {
    // Modal state and focus come back to this window on either answer; only the request depends on
    // yes.
    if (wb_MenuHandler) {
      wb_MenuHandler->SetModal(1, this);
      wb_MenuHandler->SetFocus(this);
    }
    if (yes) SendRace(std::string(1, '\x1B') + WordToBytes(number) + IntToBytes(static_cast<uint32_t>(id)));
  });
}

// Leave clears neither the record nor the names, so they can still be looked up after the window
// is hidden. The test for 0 keeps empty seats from matching.
std::string TTol_SmallMenu::EntrantName(int32_t Id) const {
  for (size_t i = 0; i < FRecord.Seats.size(); ++i)
    if (Id != 0 && FRecord.Seats[i].Id == Id) return FNames[i];
  return {};
}

void TTol_SmallMenu::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  FHoverRow = -1;
  const int32_t mx = handler.MouseX - Left, my = handler.MouseY - Top;
  for (int32_t i = 1; i < FRowsShown; ++i)
    if (mx >= 50 && mx < 550 && my >= 80 + 40 * i && my < 120 + 40 * i) FHoverRow = i;
  // The button blinks when it is waiting for a press: for the owner once the race can start, for
  // others until they are ready.
  const bool blinking = FOwner ? FAllReady : FNotReady;
  if (blinking && wb_NowTime - FBlinkTime > TTol_SharkRaceMenu::kBlinkMs) {
    FBlinkTime = wb_NowTime;
    FBlinkOn = !FBlinkOn;
    const size_t base = FOwner ? 0 : 2;
    FActionButton->Picture = FActionPictures[FBlinkOn ? base + 1 : base];
  }
  Twb_Form::Draw(handler);
}

void TTol_SmallMenu::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const std::string numeral = SharkTableNumeral(FRecord.Table.Number);
  p.DrawText(1, Left + 114, Top + 40, 1, "第" + numeral + "桌", 24, 200, 0, kTitleColour, 0);
  for (int32_t i = 0; i < FRowsShown && i < 5; ++i) {
    const auto& row = FRows[static_cast<size_t>(i)];
    for (const TSharkCell& c : row) DrawCell(c, Left, Top, 128, kCellColour, i == FHoverRow);
    if (i == 0) continue;
    const char* mark = FRecord.Seats[static_cast<size_t>(i)].Ready != 0 ? "√" : "  ";
    // The mark stands left of the seat's two lines and between them: for seat index 1 at 25, 130,
    // with the lines at Y 120 and 140.
    p.DrawText(0, Left + row[0].X - 25, Top + row[0].Y + 10, 0, mark, 16, 16, kHoverBack, kMarkColour, 0);
  }
}
