/*
 * Walks the player through one question per pop-up, each answer being written into the open hall
 * before OpenMode replaces the pop-up with the next one. A private table goes through modes 2, 3
 * and 4, a public one through 2 and 4; from there the hall's game type picks the way through coin,
 * stake and time. MouseDown feeds ClickRow for the lists and EnterPressed for the typed entries,
 * and TimeEntered ends the chain by sending the requests. OpenMode and Close both dismiss the
 * pop-up they may be called from, so callers do nothing with it afterwards.
 */
#include "features/minigames/Ozm_CasinoMenu.h"

#include "engine/util/GameNotice.h"
#include "features/minigames/CasinoRules.h"
#include "features/minigames/GameHallState.h"
#include "features/minigames/Ozm_Casino.h"
#include "net/requests/CasinoRequests.h"
#include "net/requests/GameHallRequests.h"
#include "text/DirtyWord.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Memo.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/minigames/MinigamesState.h"

namespace {

using namespace casino;

constexpr uint16_t kCasinoMenuText = 0xFFFF, kCasinoMenuHot = 0xFFE0, kCasinoMenuEntry = 0xFFE0;

// An area in the pop-up's own coordinates. The left and top edges are inside, the right and bottom
// ones are not: a button 48 wide at 67 takes x from 67 to 114.
struct TCasinoRect {
  int X, Y, W, H;
  bool Hit(int x, int y) const { return x >= X && x < X + W && y >= Y && y < Y + H; }
};

// The time modes: their range.
struct TCasinoTimeRange {
  uint8_t Mode;
  uint32_t Min, Max;
};
// Both bounds are allowed values, in minutes for modes 5 and 6 and in seconds for the others.
// Prompt spells out the same bounds as text, so the two must change together. Max also has to fit
// the editor's two characters and the single byte of FMoveTime.
constexpr TCasinoTimeRange kCasinoTimeRanges[] = {{5, 1, 15}, {6, 1, 10}, {7, 5, 60}, {8, 5, 60}, {10, 5, 10}, {12, 10, 20}};

// Hands out a reference so that callers can read and set the type alike. Without a hall state a
// static takes the value, so a write always has somewhere to go.
uint8_t& CasinoChosen() {
  static uint8_t outside = 0;
  TGameHallState* state = GameHallState();
  return state ? state->FChosenType : outside;
}

}  // namespace

uint8_t& CasinoChosenType() { return CasinoChosen(); }

TOzm_CasinoMenu::TOzm_CasinoMenu() = default;

TOzm_CasinoMenu::~TOzm_CasinoMenu() {
  ForgetSessionWindow(this, &TMinigamesState::wb_CasinoMenu);
}

// The old pop-up is marked gone before it is dismissed, so a late click, Enter or Close on it does
// nothing. It is often the caller itself, which is why hall settings are stored before this call.
void TOzm_CasinoMenu::OpenMode(uint8_t Mode) {
  if (TOzm_CasinoMenu* old = SessionSlot(&TMinigamesState::wb_CasinoMenu)) {
    old->FGone = true;
    if (TMinigamesState* state = SessionState<TMinigamesState>()) state->wb_CasinoMenu = nullptr;
    DismissSessionWindow(old);
  }
  // Without a session the old pop-up is closed all the same and nothing takes its place.
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TMinigamesState::wb_CasinoMenu).Setup(Mode);
}

// Picks one of three layouts: the lists, the note, and a small one for everything else, which
// includes the two rows of mode 2. The keyboard focus goes to the editor or memo if the mode has
// one, otherwise to the form.
void TOzm_CasinoMenu::Setup(uint8_t Mode) {
  FMode = Mode;
  FChoice = -1;
  IWidgetPaint& p = WidgetPaint();
  if (ListMode()) {
    SetBounds(300, 110, 295, 326);
    Picture = p.PictureNo("cwugon2");
  } else if (Mode == 4) {
    SetBounds(380, 150, 353, 217);
    Picture = p.PictureNo("amuse21");
  } else {
    SetBounds(400, 160, 274, 184);
    Picture = p.PictureNo("cwugon1");
  }
  Twb_GrBasic* focus = this;
  if (EditorMode()) {
    FEditor = new Twb_Editor(this);
    FEditor->SetBounds(66, 84, 120, 16);
    FEditor->FontColor = kCasinoMenuEntry;
    // The lengths follow the largest entry: 6000000 needs 7 characters, 6000 needs 4, and no time
    // limit exceeds two digits.
    FEditor->SetMaxLength(Mode == 3 ? 6 : Mode == 13 ? (SessionSlot(&TMinigamesState::wb_Casino) && SessionSlot(&TMinigamesState::wb_Casino)->FCoin != 1 ? 4 : 7) : 2);
    // The password is the one entry that may hold more than digits.
    if (Mode != 3) FEditor->SetNumeric(1);
    FEditor->OnEnter = [this](uint16_t&, TShiftState) { EnterPressed(); };
    FEditor->SetVisible(true);
    focus = FEditor;
  } else if (Mode == 4) {
    FMemo = new TOzm_Memo(this);
    FMemo->SetBounds(43, 56, 252, 100);
    FMemo->SetMaxLength(100);
    FMemo->SetVisible(true);
    focus = FMemo;
  }
  if (wb_MenuHandler) {
    wb_MenuHandler->AddForm(this);
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetModal(1, this);
    wb_MenuHandler->SetFocus(focus);
  } else {
    SetVisible(true);
  }
}

// The number of entries decides which rows MouseDown and ClickRow accept, and ClickRow reads
// meaning from the position, so reordering a list changes what its rows do.
std::vector<std::string> TOzm_CasinoMenu::Entries() const {
  switch (FMode) {
    case 1: return {"围棋", "象棋", "五子棋", "象棋麻将", "步步高升"};
    case 2: return {"设定为公开台桌", "设定为私人台桌"};
    case 9: return {"岚霄币", "娱乐币"};
    case 11: {
      std::vector<std::string> out;
      const TOzm_Casino* hall = SessionSlot(&TMinigamesState::wb_Casino);
      // Without a hall the four rows remain, but blank; clicking one then just closes the pop-up.
      for (uint8_t level = 1; level <= 4; ++level)
        out.push_back(hall ? StakeText(hall->FType, hall->FCoin, level) : std::string());
      return out;
    }
    default: return {};
  }
}

// The ranges here are only text. The limits that count are in kCasinoTimeRanges and, for the stake
// of mode 13, in EnterPressed.
std::string TOzm_CasinoMenu::Prompt() const {
  switch (FMode) {
    case 1: return "请选择游戏类别";
    case 3: return "请输入该桌通行密码";
    case 4: return "请输入桌长说明";
    case 5: return "请输入下25手的总时间范围1分~15分";
    case 6: return "请输入下10手的总时间范围1分~10分";
    case 7: case 8: return "请输入此局出手秒数范围5秒~60秒";
    case 9: return "请选择筹码为何？";
    case 10: return "请输入此局出手秒数范围5秒~10秒";
    case 11: return "请选择该桌下注大小";
    case 12: return "请输入此局出手秒数范围10秒~20秒";
    case 13:
      return SessionSlot(&TMinigamesState::wb_Casino) && SessionSlot(&TMinigamesState::wb_Casino)->FCoin == 1 ? "  请输入此局筹码      0~6000000两" : "  请输入此局筹码       0~6000两";
    default: return std::string();
  }
}

void TOzm_CasinoMenu::ClickRow(int Row) {
  const int count = static_cast<int>(Entries().size());
  if (Row < 1 || Row > count || FGone) return;
  // Set before Close runs, which reads a negative choice in mode 1 as the player backing out.
  FChoice = Row;
  TOzm_Casino* hall = SessionSlot(&TMinigamesState::wb_Casino);
  switch (FMode) {
    case 1: {
      // Type 3 has no row, so the later rows shift by one: rows 1 to 5 give types 1, 2, 4, 5 and
      // 6.
      const auto type = static_cast<uint8_t>(Row <= 2 ? Row : Row + 1);
      GameContext().Send(SendHallPage, type, 1);
      CasinoChosen() = type;
      return Close();
    }
    case 2:
      if (!hall) return Close();
      hall->FPrivacy = static_cast<uint8_t>(Row);
      return OpenMode(Row == 2 ? 3 : 4);
    case 9:
      // The pop-up stays open, so the first row can still be chosen.
      if (Row == 2) return AddNotice("此功能尚未开放");
      if (!hall) return Close();
      hall->FCoin = 1;
      CasinoChosen() = 0;
      // Types 5 and 6 choose a stake level from a list; the other types type in an amount.
      return OpenMode(hall->FType == 5 || hall->FType == 6 ? 11 : 13);
    case 11:
      if (!hall) return Close();
      hall->FStake = static_cast<uint32_t>(Row);
      CasinoChosen() = 0;
      return OpenMode(hall->FType == 5 ? 10 : 12);
    default: return;
  }
}

// Out is written only on success, so callers can give up on false with the pop-up still open. In
// mode 5 an entry of 15 passes, while 16 clears the editor.
bool TOzm_CasinoMenu::NumberEntry(uint32_t Min, uint32_t Max, uint32_t& Out) {
  const std::string text = TrimText(FEditor ? FEditor->Text : std::string());
  if (text.empty()) return false;
  // Nine digits reach 999999999 at most, which fits 32 bits, so the sum below cannot overflow.
  // Longer entries are refused before any digit is added.
  bool digits = text.size() <= 9;
  uint32_t n = 0;
  for (char c : text) {
    digits = digits && c >= '0' && c <= '9';
    if (digits) n = n * 10 + static_cast<uint32_t>(c - '0');
  }
  if (!digits || n < Min || n > Max) {
    // FEditor cannot be null here, because a missing editor gives an empty text and has already
    // returned.
    FEditor->Clear();
    return false;
  }
  Out = n;
  return true;
}

// Each case either returns with the pop-up still open, when the entry is no good, or stores the
// value and moves on. Without a hall there is nowhere to store it, so the pop-up closes.
void TOzm_CasinoMenu::EnterPressed() {
  TOzm_Casino* hall = SessionSlot(&TMinigamesState::wb_Casino);
  if (FGone) return;
  if (!hall) return Close();
  switch (FMode) {
    case 3: {
      const std::string typed = FEditor ? FEditor->Text : std::string();
      if (TrimText(typed).empty()) return;
      hall->FPassword = PasswordField(typed);
      return OpenMode(4);
    }
    case 4: {
      std::vector<std::string> lines = FMemo ? FMemo->Lines : std::vector<std::string>();
      if (FMemo) {
        // The line under the caret is taken from CurrentLine instead of Lines; if the caret is
        // past the last stored line, it is added as a new one.
        const auto caret = static_cast<size_t>(FMemo->CaretLine);
        if (caret < lines.size()) lines[caret] = FMemo->CurrentLine;
        else lines.push_back(FMemo->CurrentLine);
      }
      std::string note;
      for (const std::string& line : lines) {
        const std::string trimmed = TrimText(line);
        note += wb_DirtyWord ? wb_DirtyWord->Filter(trimmed) : trimmed;
      }
      // Cut only after the filtered lines are joined, so the byte limit holds for the whole note.
      // A note with nothing but blanks gets the standard text.
      note = CutText(note, kNoteBytes);
      hall->FNote = TrimText(note).empty() ? "桌长无讯息留言" : note;
      return OpenMode(hall->FType == 3 ? 7 : 9);
    }
    case 13: {
      uint32_t stake = 0;
      if (!NumberEntry(0, hall->FCoin == 1 ? 6000000u : 6000u, stake)) return;
      hall->FStake = stake;
      // Leads from the amount to the time mode of the type: type 1 goes to 5, type 2 to 6 and type
      // 4 to 8.
      return OpenMode(static_cast<uint8_t>(hall->FType + 4));
    }
    default: return TimeEntered();
  }
}

// Does nothing in a mode without a time range or without a hall. The stake requests go out before
// the one that opens the table.
void TOzm_CasinoMenu::TimeEntered() {
  TOzm_Casino* hall = SessionSlot(&TMinigamesState::wb_Casino);
  const TCasinoTimeRange* range = nullptr;
  for (const TCasinoTimeRange& r : kCasinoTimeRanges)
    if (r.Mode == FMode) range = &r;
  if (!range || !hall) return;
  uint32_t value = 0;
  if (!NumberEntry(range->Min, range->Max, value)) return;
  hall->FMoveTime = static_cast<uint8_t>(value);
  // Wipes a password that may be left from an earlier private table.
  if (hall->FPrivacy == 1) hall->FPassword = std::string(kPasswordBytes, ' ');
  const uint8_t table = hall->FSelected;
  // Only modes 10 and 12 use this, and there the stake is a row number from 1 to 4, so the low
  // byte holds all of it.
  const auto level = static_cast<uint8_t>(hall->FStake & 0xFF);
  if (Twb_MsgSender* s = GameContext().Requests()) {
    if (FMode == 10) SendHallChipsStake(*s, table, level, hall->FCoin);
    if (FMode == 12) SendHallCardStake(*s, table, level, hall->FCoin);
    if (FMode != 12) SendHallCoinStake(*s, hall->FType, table, hall->FCoin, hall->FStake);
    SendHallOpenTable(*s, hall->FType, table, hall->FPassword, hall->FMoveTime, hall->FNote);
  }
  hall->FSettingsKept = true;
  hall->FFree = false;
  FChoice = 1;
  Close();
}

void TOzm_CasinoMenu::CancelClick() {
  if (TOzm_Casino* hall = SessionSlot(&TMinigamesState::wb_Casino)) hall->FSelected = 0;
  Close();
}

void TOzm_CasinoMenu::Close() {
  if (FGone) return;
  FGone = true;
  ForgetSessionSlot(&TMinigamesState::wb_CasinoMenu, this);
  // Worked out before the dismissal, since the members must not be read once the pop-up is gone.
  const bool handBack = FMode == 1 && FChoice < 0;
  DismissSessionWindow(this);
  if (handBack) CasinoCursorHandBack();
}

// The areas repeat the positions used in Paint, so moving a row or button means changing both.
// List row 3, for example, starts at 90 + 25 * 2 = 140.
void TOzm_CasinoMenu::MouseDown(TShiftState, int X, int Y) {
  const int x = X - Left, y = Y - Top;
  if (ListMode() || FMode == 2) {
    const TCasinoRect close = FMode == 2 ? TCasinoRect{230, 10, 16, 16} : TCasinoRect{250, 13, 16, 16};
    if (close.Hit(x, y)) return Close();
    const int count = static_cast<int>(Entries().size());
    for (int r = 1; r <= count; ++r) {
      const TCasinoRect row = FMode == 2 ? TCasinoRect{81, r == 1 ? 65 : 100, 200 - 81, 16}
                                         : TCasinoRect{100, 90 + 25 * (r - 1), 100, 15};
      if (row.Hit(x, y)) return ClickRow(r);
    }
    return;
  }
  const TCasinoRect ok = FMode == 4 ? TCasinoRect{110, 164, 48, 20} : TCasinoRect{67, 127, 48, 20};
  const TCasinoRect no = FMode == 4 ? TCasinoRect{179, 164, 48, 20} : TCasinoRect{157, 127, 48, 20};
  if (ok.Hit(x, y)) return EnterPressed();
  if (no.Hit(x, y)) return CancelClick();
}

void TOzm_CasinoMenu::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, false);
  // Without a menu handler the mouse counts as being at -1, outside every row, so none lights up.
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX - Left : -1;
  const int32_t my = wb_MenuHandler ? wb_MenuHandler->MouseY - Top : -1;
  const std::string prompt = Prompt();
  if (FMode == 1) {
    p.DrawPicture(p.PictureNo("cwugon21"), Left + 258, Top + 85, true);
    p.DrawText(0, Left + 84, Top + 45, 1, prompt, 16, 116, 0, kCasinoMenuText, 0);
  } else if (FMode == 4) {
    p.DrawPicture(p.PictureNo("amuse22"), Left + 46, Top + 56, true);
    p.DrawText(0, Left + 120, Top + 30, 1, prompt, 16, 148, 0, kCasinoMenuText, 0);
  } else if (!prompt.empty()) {
    p.DrawText(0, Left + 64, Top + (FMode == 3 || ListMode() ? 50 : 30), 1, prompt, 16, 148, 0, kCasinoMenuText, 0);
  }
  if (ListMode()) {
    p.DrawPicture(p.PictureNo("cwugon22"), Left + 250, Top + 60, true);
    p.DrawPicture(p.PictureNo("cwugon23"), Left + 250, Top + Height - 46, true);
    p.DrawPicture(p.PictureNo("cwugon24"), Left + 250, Top + 78, true);
  }
  const std::vector<std::string> entries = Entries();
  const int column = FMode == 1 ? 116 : 232;
  for (size_t i = 0; i < entries.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    int x = 0, y = 0;
    if (FMode == 2) {
      x = 81;
      y = r == 1 ? 65 : 100;
    } else {
      x = (Width - p.TextWidth(0, entries[i], 0)) / 2;
      y = 90 + 25 * (r - 1);
    }
    // The same areas as in MouseDown: a list row lights up across the fixed 100 to 199, however
    // wide its centred text is.
    const bool hot = FMode == 2 ? (mx >= 81 && mx < 200 && my >= y && my < y + 16)
                                : (mx >= 100 && mx < 200 && my >= y && my < y + 15);
    p.DrawText(0, Left + x, Top + y, 1, entries[i], 16, FMode == 2 ? 0 : column, 0, hot ? kCasinoMenuHot : kCasinoMenuText, 0);
  }
  if (EditorMode()) p.DrawPicture(p.PictureNo("yes003"), Left + 60, Top + 80, true);
  if (EditorMode() || FMode == 4) {
    const int oy = FMode == 4 ? 164 : 127;
    p.DrawPicture(p.PictureNo("yes001"), Left + (FMode == 4 ? 110 : 67), Top + oy, true);
    p.DrawPicture(p.PictureNo("yes002"), Left + (FMode == 4 ? 179 : 157), Top + oy, true);
  }
}
