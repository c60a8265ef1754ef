/*
 * Runs one pop-up whose mode, FSub, selects its rows, its text and what a click does. OpenPage
 * stores the row count and the mode; drawing and hit testing both take their rows from RowsOf and
 * stop at FPage. Draw calls OpenPage again on each frame it paints, which keeps the focus and the
 * modal state with the pop-up. Task modes also count down from FStart and answer by themselves
 * when time runs out. Most row clicks send a request and then close the pop-up, and prompts reach
 * it again through its session slot.
 */
#include "features/contests/qor_Pop_5.h"

#include <stdexcept>
#include <algorithm>
#include <string>

#include "battle/HeadquartersWarEntry.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/contests/ContestQueryState.h"
#include "features/contests/WugonRaceForm.h"
#include "net/requests/FightRequests.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/OtherRequests.h"
#include "platform/Random.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/OwnRequests.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"

namespace {
using TRows = std::vector<const char*>;
// The row number is sent as the group in modes 0 and 2 and handed to the query window in mode 1,
// so the order of these rows is part of the protocol.
const TRows kHeroBoardRows = {"查询英雄榜《盟主》", "查询英雄榜《霸主》", "查询英雄榜《少主》"};
const TRows kPrizeRows = {"兑换《武林盟主》奖项", "兑换《武林霸主》奖项", "兑换《武林少主》奖项"};
const TRows kTaskRows = {"1. 继续任务", "2. 结束任务"};
const TRows kSiegeBothRows = {"A.直接进入总坛", "B.使用攻城车", "C.使用强弩车"};
const TRows kSiegeCartRows = {"A.直接进入总坛", "B.使用攻城车"};
const TRows kBallistaRows = {"A.直接进入总坛", "B.使用强弩车"};
const TRows kExchangeRows = {"1. 确定兑换？", "2. 取消"};
const TRows kQueryRows = {"查询《武林风云榜》", "查询《个人战绩》", "查询《比武大会》下一场对手", "查询《比武大会》前八强",
                          "查询《比武大会》历届排行"};
const TRows kNoRows = {};
constexpr const char* kTaskLines[4] = {"请于时间内决定是否 继续", "接受『任务』,若选择『结", "束任务』或时间终止,视同",
                                       "任务失败！"};
constexpr const char* kResultsLink = "查询历届成绩";
constexpr const char* kHeroBoardTitles[3] = {"查询历届英雄", "查询本届赛程", "兑换武林盟主奖项"};
constexpr uint16_t kPopRowText = 0x0841, kPopRowHoverText = 0x001F, kPopRowHoverBack = 0x07E0, kPopTitle = 0x001F;
constexpr uint16_t kPopRed = 0xF800, kPopWhite = 0xFFFF, kPopTaskLine = 0xA800;
// The hero-board history (kind 4, edition 0 and the group) and the prize exchange
// (kind 5 and the group).
constexpr int kHeroHistoryKind = 4, kPrizeExchangeKind = 5;
constexpr int32_t kTaskSeconds = 180;
constexpr uint16_t kSiegeCart = 48038, kBallista = 48039;

// The task modes: the answer byte and the battle the continuation starts.
struct TTaskMode {
  int32_t Mode;
  uint8_t Code;
  int32_t Battle;
};
// Neighbouring modes share an answer code but usually start different battles: modes 5 and 6 both
// answer 2, yet start 645500 and 645600. Modes 11 to 13 are absent because they are the siege
// pages. A mode listed here gets the task rows, the countdown and the answer on timeout.
constexpr TTaskMode kTaskModes[] = {
    {3, 1, 430200},    {4, 1, 460000},    {5, 2, 645500},    {6, 2, 645600},    {7, 3, 380300},   {8, 3, 380900},
    {9, 4, 127501},    {10, 4, 127502},   {14, 5, 491500},   {15, 5, 491600},   {17, 6, 211400},  {18, 6, 211600},
    {19, 7, 1713400},  {20, 7, 1713200},  {21, 7, 1713700},  {22, 7, 1713300},  {23, 7, 1713300}, {24, 8, 251301},
    {25, 8, 251601},   {26, 9, 1736603},  {27, 9, 1736808},  {28, 10, 1739900}, {29, 10, 1740100},
};

const TTaskMode* TaskModeOf(int32_t Mode) {
  for (const TTaskMode& t : kTaskModes)
    if (t.Mode == Mode) return &t;
  return nullptr;
}

// The result refers to a constant list that lives as long as the program, so callers may hold the
// reference. Modes without rows get the empty list, which makes RowAt return 0 for them.
const TRows& RowsOf(int32_t Mode) {
  if (Mode == 0 || Mode == 1) return kHeroBoardRows;
  if (Mode == 2) return kPrizeRows;
  if (Tqor_Pop_5::IsTaskMode(Mode)) return kTaskRows;
  switch (Mode) {
    case 11: return kSiegeBothRows;
    case 12: return kSiegeCartRows;
    case 13: return kBallistaRows;
    case 251: return kExchangeRows;
    case 255: return kQueryRows;
    default: return kNoRows;
  }
}

// Counts bytes, not characters, so the widths built on it grow with the encoded length of the
// text.
int32_t ByteLen(const char* Text) { return static_cast<int32_t>(std::string(Text).size()); }

void PopText(int Size, int32_t X, int32_t Y, const std::string& S, int Line, int Wrap, uint16_t Back, uint16_t Fore) {
  WidgetPaint().DrawText(Size, X, Y, 1, S, Line, Wrap, Back, Fore, 0);
}

// Answer 1 continues the task and 2 ends it. Continuing in mode 5 sends 9B 1C 01 02.
std::string TaskAnswer(uint8_t Answer, uint8_t Code) { return std::string{'\x9B', '\x1C', char(Answer), char(Code)}; }

// The cart a siege row stands for (0: the direct entry).
uint16_t CartOfRow(int32_t Mode, int32_t Row) {
  if (Mode == 11) return Row == 2 ? kSiegeCart : Row == 3 ? kBallista : 0;
  if (Row != 2) return 0;
  return Mode == 12 ? kSiegeCart : Mode == 13 ? kBallista : 0;
}

bool OwnStatusSet() {
  if (!GameContext().Role()) return false;
  // The scan starts at index 1, so entry 0 does not count as a status.
  for (size_t i = 1; i < GameContext().Role()->FStatus.size(); ++i)
    if (GameContext().Role()->FStatus[i] != 0) return true;
  return false;
}

// Mode 254's link, against the pop-up's corner.
bool OnResultsLink(int32_t X, int32_t Y) { return X >= 60 && X <= 62 + 8 * ByteLen(kResultsLink) && Y >= 80 && Y <= 96; }
}  // namespace

bool Tqor_Pop_5::IsTaskMode(int32_t Mode) { return TaskModeOf(Mode) != nullptr; }
uint8_t Tqor_Pop_5::TaskCode(int32_t Mode) { return TaskModeOf(Mode) ? TaskModeOf(Mode)->Code : 0; }
int32_t Tqor_Pop_5::TaskBattle(int32_t Mode) { return TaskModeOf(Mode) ? TaskModeOf(Mode)->Battle : 0; }

Tqor_Pop_5::Tqor_Pop_5() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("ash002");
  FCloseButton = AddCloseButton(this, 223, 5);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  ClosesItself = true;
}

Tqor_Pop_5::~Tqor_Pop_5() {
  ForgetSessionSlot(&TContestsState::wb_Pop5, this);
}

// Runs on each painted frame as well as on opening, so it must stay harmless when repeated. The
// modal state is set only if this form does not already hold it with flag 1.
void Tqor_Pop_5::OpenPage(int32_t page, int32_t sub) {
  FPage = page;
  FSub = sub;
  if (IsServerPage(sub)) {
    SetBounds(250, 80, 300, 400);
    Picture = WidgetPaint().PictureNo("ash004");
    FCloseButton->SetBounds(264, 16, 16, 16);
  }
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  if (wb_MenuHandler->ModalOwner != this || wb_MenuHandler->ModalFlags != 1) wb_MenuHandler->SetModal(1, this);
}

// The callers, such as Draw, MouseDown and the close button, are still running inside this object,
// so it is queued for freeing instead of being deleted here. The modal state is given up first,
// while the form is still registered. The slot is cleared at once so that late callbacks do not
// reach a closed pop-up.
void Tqor_Pop_5::Close() {
  if (wb_MenuHandler) {
    if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, this);
    wb_MenuHandler->RemoveForm(this);
    wb_MenuHandler->FreeLater(this);
  }
  ForgetSessionSlot(&TContestsState::wb_Pop5, this);
}

// Rows are 25 pixels apart but only 20 are clickable: row 1 covers Top+42 to Top+61 and row 2
// Top+67 to Top+86, so Top+64 hits nothing and gives 0. The right edge is 12 pixels per byte of
// the row's text, measured from Left.
int32_t Tqor_Pop_5::RowAt(int32_t X, int32_t Y) const {
  const TRows& rows = RowsOf(FSub);
  for (int32_t r = 1; r <= FPage && r <= static_cast<int32_t>(rows.size()); ++r) {
    const int32_t top = Top + 42 + 25 * (r - 1), bottom = Top + 61 + 25 * (r - 1);
    if (X >= Left + 18 && X <= Left + 12 * ByteLen(rows[r - 1]) && Y >= top && Y <= bottom) return r;
  }
  return 0;
}

int32_t Tqor_Pop_5::TaskSecondsLeft(uint32_t Now) const {
  // The unsigned subtraction stays right when the millisecond clock wraps around. After 59,999 ms,
  // 59 whole seconds have passed and 121 remain; past 180 seconds the result stays at 0.
  return std::max<int32_t>(0, kTaskSeconds - static_cast<int32_t>((Now - FStart) / 1000));
}

void Tqor_Pop_5::OnEditionEntered(bool Ok, int32_t Number) {
  // MouseDown hid the page for the prompt, so it is shown again before the checks, even when the
  // entry was cancelled.
  FShown = true;
  if (!Ok || Number <= 0 || Number > 0xFFFF) return;
  // The edition goes out low byte first: 300 is 0x012C and ends the request as 2C 01. The range
  // check above keeps it within these two bytes.
  SendRaw(std::string{'\x31', '\x5A', '\x03', char(Number & 0xFF), char(Number >> 8)});
}

void Tqor_Pop_5::Paint() {
  IWidgetPaint& p = WidgetPaint();
  if (IsServerPage(FSub)) return p.DrawPicture(Picture, Left, Top, true);
  // The top 100 rows of the picture and its rows 160..239 below them.
  p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, 254, 100}, true);
  p.DrawPictureRect(Picture, Left, Top + 100, TRect{0, 160, 254, 240}, true);
}

void Tqor_Pop_5::DrawRows(Twb_MenuHandler& handler) {
  const TRows& rows = RowsOf(FSub);
  for (int32_t r = 1; r <= FPage && r <= static_cast<int32_t>(rows.size()); ++r) {
    const std::string text = rows[r - 1];
    const int32_t y = Top + 45 + 25 * (r - 1), n = static_cast<int32_t>(text.size());
    const bool lit = handler.MouseX >= Left + 18 && handler.MouseX <= Left + 12 * n && handler.MouseY >= y &&
                     handler.MouseY <= Top + 61 + 25 * (r - 1);
    PopText(0, Left + 18, y, text, 16, 12 * n, lit ? kPopRowHoverBack : 0, lit ? kPopRowHoverText : kPopRowText);
  }
}

void Tqor_Pop_5::DrawContent(Twb_MenuHandler& handler) {
  const int32_t mode = FSub;
  // This range must match the three titles, because the mode indexes them directly.
  if (mode >= 0 && mode <= 2) {
    PopText(0, Left + 60, Top + 20, kHeroBoardTitles[mode], 12, mode == 2 ? 192 : 144, 0, kPopTitle);
    return DrawRows(handler);
  }
  if (IsTaskMode(mode)) {
    FRemaining = TaskSecondsLeft(wb_NowTime);
    const bool low = FRemaining < 60;
    PopText(0, Left + 60, Top + 20, "剩余思考时间:" + std::to_string(FRemaining) + "秒", 16, 360,
            low ? kPopRed : kPopRowHoverBack, low ? kPopWhite : kPopTitle);
    DrawRows(handler);
    for (int32_t d = 1; d <= 4; ++d)
      PopText(0, Left + 40, Top + 73 + 20 * d, kTaskLines[d - 1], 12, 12 * ByteLen(kTaskLines[d - 1]), 0, kPopTaskLine);
    return;
  }
  switch (mode) {
    case 11: case 12: case 13: {
      DrawRows(handler);
      // The row under the mouse decides the picture. The direct entry and the space between rows
      // give 0 and draw none. The place is fixed on the screen and does not follow the pop-up.
      if (const uint16_t cart = CartOfRow(mode, RowAt(handler.MouseX, handler.MouseY)))
        WidgetPaint().DrawItemPicture(424, 250, cart);
      return;
    }
    case 251:
      PopText(0, Left + 20, Top + 20, "兑换岚霄币还会送对对碰代币", 12, 312, 0, kPopTitle);
      return DrawRows(handler);
    case 252:
      PopText(2, Left + 30, Top + 40, "下一场比赛对手与时间", 18, 320, 0, kPopRed);
      PopText(0, Left + 40, Top + 120, "下次比赛对手: " + (FLines.empty() ? std::string() : FLines[0]), 12, 400, 0,
              kPopTitle);
      PopText(0, Left + 40, Top + 150, FDateText, 12, 12 * static_cast<int32_t>(FDateText.size()), 0, kPopTitle);
      return;
    case 253:
      PopText(2, Left + 50, Top + 40, "武林大会前 八 强", 18, 256, 0, kPopRed);
      for (size_t c = 0; c < FLines.size(); ++c)
        PopText(0, Left + 40, Top + 120 + 20 * static_cast<int32_t>(c), std::to_string(c + 1) + ". " + FLines[c], 12,
                400, 0, kPopTitle);
      return;
    case 254: {
      PopText(2, Left + 40, Top + 40, "请点选查询项目", 18, 192, 0, kPopRed);
      const bool lit = OnResultsLink(handler.MouseX - Left, handler.MouseY - Top);
      PopText(0, Left + 60, Top + 80, kResultsLink, 18, 8 * ByteLen(kResultsLink) + 2, lit ? kPopRowHoverBack : 0,
              lit ? kPopRowHoverText : kPopRowText);
      int32_t y = Top + 150;
      for (const std::string& line : FLines) {
        PopText(0, Left + 60, y, line, 18, 256, 0, kPopTitle);
        // Advances by the lines the text wraps to, at 26 bytes a line and 18 pixels each: 60 bytes
        // give (60 + 25) / 26 = 3 lines, or 54 pixels. An empty line takes no height.
        y += 18 * static_cast<int32_t>((line.size() + 25) / 26);
      }
      return;
    }
    case 255:
      PopText(0, Left + 60, Top + 20, "查询名次战绩", 12, 192, 0, kPopTitle);
      return DrawRows(handler);
    default: return;
  }
}

void Tqor_Pop_5::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // A server page stays undrawn until FShown is set. Leaving here also skips OpenPage, so a hidden
  // page does not take the focus.
  if (IsServerPage(FSub) && !FShown) return;
  Paint();
  OpenPage(FPage, FSub);
  DrawContent(handler);
  // Checked on each drawn frame, with the same wrapping subtraction as the countdown. Returning
  // right after Close keeps hover and child drawing away from a form that has been removed.
  if (IsTaskMode(FSub) && wb_NowTime - FStart >= kTaskSeconds * 1000u) {
    // Time is up: the task counts as ended.
    SendRaw(TaskAnswer(2, TaskCode(FSub)));
    return Close();
  }
  HoverIfInside(handler);
  DrawChildren(handler);
}

// Continuing sends the answer first and then the attack that starts the mode's battle. Without a
// request sender only the answer goes out. Both rows close the pop-up.
void Tqor_Pop_5::TaskRow(int32_t Row) {
  const uint8_t code = TaskCode(FSub);
  if (Row == 1) {
    SendRaw(TaskAnswer(1, code));
    if (Twb_MsgSender* rq = GameContext().Requests())
      SendAttack(*rq, OwnFigureId(), 0, 1, 1, 0, 14, 0, 0, TaskBattle(FSub),
                 GlobalRandom().Random(113465536), 0, 0);
  } else {
    SendRaw(TaskAnswer(2, code));
  }
  Close();
}

void Tqor_Pop_5::SiegeRow(int32_t Row) {
  // Only the cart rows are refused while a status is set; the direct entry is still allowed. A
  // refusal leaves the pop-up open for another choice.
  if (CartOfRow(FSub, Row) != 0 && OwnStatusSet()) return AddNotice("状态中无法使用");
  // Mode 13's second row is the ballista, the third way in.
  const int32_t choice = FSub == 13 && Row == 2 ? 2 : Row - 1;
  EnterHeadquartersWarWithCart(choice);
}

void Tqor_Pop_5::MouseDown(TShiftState, int x, int y) {
  if (FSub == 254) {
    // The handler's mouse position is preferred because the link's highlight is tested against the
    // same one.
    if (!OnResultsLink(wb_MenuHandler ? wb_MenuHandler->MouseX - Left : x - Left,
                       wb_MenuHandler ? wb_MenuHandler->MouseY - Top : y - Top))
      return;
    // Hides a server page while the number is typed. Otherwise the next Draw would call OpenPage
    // and take the focus back from the prompt.
    FShown = false;
    if (wb_TextInputForm)
      wb_TextInputForm->AskNumber("请输入查询届数", 0, [](bool Ok, int32_t Number) {
        // The pop-up may be closed before the number is entered, so it is looked up again instead
        // of being captured.
        if (SessionSlot(&TContestsState::wb_Pop5)) SessionSlot(&TContestsState::wb_Pop5)->OnEditionEntered(Ok, Number);
      });
    return;
  }
  const int32_t row = RowAt(x, y);
  if (row == 0) return;
  const auto group = static_cast<uint8_t>(row);
  if (IsTaskMode(FSub)) return TaskRow(row);
  switch (FSub) {
    case 0:
      // The group is also kept in session state, where the history window's RequestEdition picks
      // it up for later editions. The request below uses edition 0: row 2 sends 00 00 02.
      SetContestHeroBoardGroup(group);
      GameContext().Send(SendRaceMsg, kHeroHistoryKind, std::string{0, 0, char(group)});
      break;
    case 1:
      if (wb_GameSession) wb_GameSession->Open(&TContestsState::wb_WugonRaceForm).OpenForGroup(group);
      else NotBuilt("features/contests", "the contest query window outside the world");
      break;
    case 2:
      GameContext().Send(SendRaceMsg, kPrizeExchangeKind, std::string(1, char(group)));
      break;
    case 11: case 12: case 13: return SiegeRow(row);
    case 251:
      // The exchange may be confirmed again and again.
      if (row == 1) return SendRaw(std::string{'\x31', '\x43'});
      break;
    case 255: {
      // One request for each row of kQueryRows, in the same order. RowAt never exceeds that list,
      // so row - 1 stays within the five. The bytes are written as character lists because a plain
      // string literal would end at its first zero byte.
      static const std::string kQueries[5] = {std::string{'\x31', '\x2B', '\x64'}, std::string{'\x31', '\x2B', '\x00'},
                                              std::string{'\x31', '\x5A', '\x01'}, std::string{'\x31', '\x5A', '\x02'},
                                              std::string{'\x31', '\x5A', '\x03', '\x00', '\x00'}};
      SendRaw(kQueries[row - 1]);
      break;
    }
    default: return;
  }
  // Reached by the modes that break out of the switch, including the cancel row of mode 251. Siege
  // rows, task rows and a confirmed exchange return earlier and skip this call.
  Close();
}

Tqor_Pop_5& ConferencePopUp() {
  if (!wb_GameSession) throw std::logic_error("Tqor_Pop_5 outside the world");
  return wb_GameSession->Open(&TContestsState::wb_Pop5);
}

void OpenConferencePage(int32_t Rows, int32_t Mode) { ConferencePopUp().OpenPage(Rows, Mode); }

// Does nothing while a pop-up is already open, so a running prompt keeps its mode and start time.
void OpenTaskPrompt(int32_t TalkKind, uint32_t TalkStart, uint32_t Now) {
  if (SessionSlot(&TContestsState::wb_Pop5) || TalkKind < 17 || TalkKind > 40) return;
  // Kind 27 has no entry among the task modes. It is answered as ended at once, with code 5, which
  // modes 14 and 15 also use.
  if (TalkKind == 27) return SendRaw(TaskAnswer(2, 5));
  // The mapping steps around the siege modes 11 to 13 and the unused 16: kinds 17 to 24 become 3
  // to 10, 25 and 26 become 14 and 15, and 28 to 40 become 17 to 29. Each result is in kTaskModes.
  const int32_t mode = TalkKind <= 24 ? TalkKind - 14 : TalkKind == 25 ? 14 : TalkKind == 26 ? 15 : TalkKind - 11;
  Tqor_Pop_5& pop = ConferencePopUp();
  // The countdown runs from the start of the talk, not from the opening of the pop-up: a talk
  // begun 10 seconds ago leaves 170. It must be set before the first Draw, which tests it for the
  // timeout.
  pop.FStart = TalkStart;
  pop.FRemaining = pop.TaskSecondsLeft(Now);
  pop.OpenPage(2, mode);
}

// Only the prompts of task modes 3 and 4 are closed here, and without sending an answer. Pop-ups
// in other modes stay open.
void ClosePopUpOnMapEntry() {
  if (Tqor_Pop_5* pop = SessionSlot(&TContestsState::wb_Pop5); pop && (pop->FSub == 3 || pop->FSub == 4)) pop->Close();
}
