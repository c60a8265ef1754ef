/*
 * Turns the server's game-master answers into text rows and shows them in session windows. The
 * Read functions parse a payload into rows, and the Show functions open the window and hand the
 * rows to SetRows. A click in the attribute view stores a player id in the command window's
 * FChooserTarget, and the chooser reads it from there to jump to or watch that player. The command
 * window therefore has to be alive from that click until the choice is made.
 */
#include "features/gm/GMResultForms.h"

#include <array>
#include <utility>

#include "features/gm/GMForm.h"
#include "net/PayloadReader.h"
#include "net/requests/GMRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/gm/GMState.h"
#include "world/session/SessionSlots.h"

namespace {

// The server's lock reasons by code; "Local 锁" is the word lock in Big5 in the
// server's own table.
constexpr std::array<const char*, 12> kLockReasons = {"没有login", "太多命令", "档头错误", "发送一样的封包",
                                                      "gm",        "加速器",   "偷修改资料", "check_byte",
                                                      "使用外挂",  "Local 锁", "gm锁人",   "吃公家饭"};
// The reason table 154/4 sends holds at most this many texts; later ones are dropped.
constexpr size_t kMaxReasonTexts = 41;
constexpr size_t kExperienceRows = 6;
constexpr uint16_t kChooserText = 0x001F, kChooserHover = 0xF800;
constexpr const char* kChooserOptions[2] = {"1.跳到玩家身边", "2.观战"};

// The figures on the own map, in slot order (the own figure included).
std::vector<const Twb_Man*> FiguresOnOwnMap() {
  std::vector<const Twb_Man*> out;
  const Twb_Man* own = OwnMan();
  if (!own || !wb_ManManager) return out;
  // Slot order is part of the result: OpenChooser picks a figure by its place in this list. Empty
  // slots and figures on other maps take no place.
  for (int32_t i = 0; i < Twb_ManManager::kSlots; ++i)
    if (const Twb_Man* m = wb_ManManager->GetByIndex(i); m && m->GetMapNo() == own->GetMapNo()) out.push_back(m);
  return out;
}

template <class T>
T* OpenInSession(T*& Global) {
  // An answer that arrives outside the world has no session to show it in.
  if (!wb_GameSession) return nullptr;
  // Global is a reference to the session's slot, so Open works on the slot itself. Callers must
  // test the result, as the rows are dropped when it is null.
  return &wb_GameSession->Open(Global);
}

// Hidden, off the stack and freed with the next frame's queues; the global is clear at once.
template <class T>
void FreeGMWindow(T*& Global) {
  T* w = Global;
  if (!w) return;
  // The slot is cleared before the dismissal, so a lookup during it no longer finds the window,
  // and a second call returns at the null test above.
  Global = nullptr;
  DismissSessionWindow(w);
}

}  // namespace

std::string LockedPlayerLine(uint32_t Id, uint8_t Reason, uint16_t Time) {
  // Codes start at 1, hence the minus one: reason 2 gives "太多命令", while 0 and 13 appear as the
  // digits themselves.
  const std::string text = Reason >= 1 && Reason <= kLockReasons.size() ? kLockReasons[Reason - 1u] : std::to_string(Reason);
  return std::to_string(Id) + "    " + text + "   " + std::to_string(Time);
}

std::vector<std::string> ReadLockedPlayers(TPayloadReader& R) {
  std::vector<std::string> rows;
  while (!R.AtEnd()) {
    // The three reads stay separate statements because C++ does not fix the order in which call
    // arguments are evaluated, and the fields must be taken in wire order.
    const uint32_t id = R.U32("the player");
    const uint8_t reason = R.U8("the reason");
    const uint16_t time = R.U16("the time");
    rows.push_back(LockedPlayerLine(id, reason, time));
  }
  return rows;
}

std::vector<std::string> ReadLockReasonList(TPayloadReader& R) {
  const uint8_t count = R.U8("the reason count");
  std::vector<std::string> reasons;
  for (uint8_t i = 0; i < count; ++i) {
    // The text is read even when the table is full. The player entries start right after the last
    // text, so skipping one would leave the reader in the middle of the texts.
    std::string text = R.Text8("a reason");
    if (reasons.size() < kMaxReasonTexts) reasons.push_back(std::move(text));
  }
  std::vector<std::string> rows;
  while (!R.AtEnd()) {
    const uint32_t id = R.U32("a player id");
    const uint8_t index = R.U8("a reason");
    const uint32_t time = R.U32("a time");
    // An index the table does not hold shows its number rather than reading past it.
    const std::string reason = index >= 1 && index <= reasons.size() ? reasons[index - 1u] : std::to_string(index);
    // The mask keeps the low half of the time: 0x0001003C shows as 60.
    rows.push_back(std::to_string(id) + " " + reason + " " + std::to_string(time & 0xFFFFu));
  }
  return rows;
}

std::vector<std::string> ReadCombatExperience(TPayloadReader& R) {
  // Zero-filled, so records the server leaves out still give a row with zeros.
  std::array<uint16_t, kExperienceRows> counts{};
  std::array<uint8_t, kExperienceRows> values{};
  size_t n = 0;
  while (!R.AtEnd()) {
    // Tested before the arrays are written, since a seventh record would land past their end.
    if (n == kExperienceRows) R.Fail("a battle count", "more than six records");
    counts[n] = R.U16("a battle count");
    if (counts[n] > 255) R.Fail("a battle count", "a count past 255");
    values[n] = R.U8("a battle value");
    ++n;
  }
  std::vector<std::string> rows;
  uint32_t sum = 0;
  for (size_t i = 0; i < kExperienceRows; ++i) {
    rows.push_back("获得实战:" + std::to_string(counts[i]) + " 场次" + std::to_string(values[i]));
    // Only the counts are summed, not the values: records (10, 3) and (20, 5) give a total of 30.
    // Each count is at most 255, so the sum stays within 1530.
    sum += counts[i];
  }
  // The blank row parts the six records from the total. The eight rows fit the window without
  // scrolling.
  rows.emplace_back();
  rows.push_back("获得总实战:" + std::to_string(sum));
  return rows;
}

void ShowLockList(std::vector<std::string> Rows) {
  if (TSC_LockForm* w = OpenInSession(SessionSlotRef(&TGMState::wb_LockForm))) w->SetRows(std::move(Rows));
}

void ShowAttributeRows(std::vector<std::string> Rows) {
  if (TSC_ShowAtrForm* w = OpenInSession(SessionSlotRef(&TGMState::wb_ShowAtrForm))) w->SetRows(std::move(Rows));
}

void HideGMWindow() {
  // Hidden rather than dismissed, so the window keeps its remembered targets and text.
  if (SessionSlot(&TGMState::wb_GMForm)) SessionSlot(&TGMState::wb_GMForm)->HideList();
}

// ---- The lock list ----

TSC_LockForm::TSC_LockForm() : TSC_GMListForm(253) {}

TSC_LockForm::~TSC_LockForm() {
  // The session's slot must not go on pointing at a window that has been freed.
  ForgetSessionWindow(this, &TGMState::wb_LockForm);
}

void TSC_LockForm::PaintHeading() {
  WidgetPaint().DrawText(0, Left + 15, Top + 15, 1, "玩家ID    被锁原因    剩余时间", 20, 300, 0, 0x07FF, 0);
}

// ---- The attribute view ----

TSC_ShowAtrForm::TSC_ShowAtrForm() : TSC_GMListForm(253) {}

TSC_ShowAtrForm::~TSC_ShowAtrForm() {
  ForgetSessionWindow(this, &TGMState::wb_ShowAtrForm);
}

void TSC_ShowAtrForm::OpenChooser(int32_t Row) {
  TSC_GMForm* gm = SessionSlot(&TGMState::wb_GMForm);
  // The chosen player is stored in the command window, so without it the chooser is not even
  // opened.
  if (!gm) return;
  TQOR_SelForm* chooser = OpenInSession(SessionSlotRef(&TGMState::wb_SelForm));
  if (!chooser) return;
  // The figures are gathered at the click, so Row counts among those on the map at this moment.
  const std::vector<const Twb_Man*> figures = FiguresOnOwnMap();
  // Rows that are no player rows still pick the figure at their place; a row past the
  // figures leaves the chooser's player as it was.
  if (Row >= 0 && static_cast<size_t>(Row) < figures.size()) gm->FChooserTarget = figures[static_cast<size_t>(Row)]->FId;
  chooser->ShowChooser();
}

// ---- The chooser ----

TQOR_SelForm::TQOR_SelForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(330, 150, 196, 144);
  SetBorderWidth(8);
  Picture = p.PictureNo("add004");
  auto* close = new Twb_Button(this);
  SetButtonPicture(*close, IsSimplifiedChinese(false) ? "flw003s" : "flw003");
  close->SetBounds(66, 100, 48, 20);
  close->Visible = true;
  // The button closes the chooser alone; the attribute view and the command window stay open,
  // unlike after a click handled by MouseDown.
  close->OnPress = [this](TShiftState, int) { Close(); };
  Visible = false;
}

TQOR_SelForm::~TQOR_SelForm() {
  ForgetSessionWindow(this, &TGMState::wb_SelForm);
}

void TQOR_SelForm::ShowChooser() {
  if (!wb_MenuHandler) {
    SetVisible(true);
    return;
  }
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

int32_t TQOR_SelForm::OptionAt(int X, int Y) const {
  for (int32_t k = 0; k < 2; ++k) {
    // Each option is 16 high in steps of 23. With the window at y 150, option 0 takes 195 to 211
    // and option 1 takes 218 to 234; the gap between belongs to neither. Draw uses the same 45, 23
    // and 28, so change them together.
    const int32_t top = Top + 45 + 23 * k;
    // The right edge counts from the window's left edge, as the option's text does.
    const int32_t right = Left + 12 * static_cast<int32_t>(std::string(kChooserOptions[k]).size());
    if (X >= Left + 28 && X <= right && Y >= top && Y <= top + 16) return k;
  }
  return -1;
}

void TQOR_SelForm::Close() {
  // Once the slot is cleared or holds another chooser, a further call does nothing.
  if (SessionSlot(&TGMState::wb_SelForm) == this) FreeGMWindow(SessionSlotRef(&TGMState::wb_SelForm));
}

void TQOR_SelForm::MouseDown(TShiftState, int X, int Y) {
  TSC_GMForm* gm = SessionSlot(&TGMState::wb_GMForm);
  // The target is copied first, because the command window that holds it is dismissed at the end
  // of this method. Without that window it is 0.
  const int32_t target = gm ? gm->FChooserTarget : 0;
  switch (OptionAt(X, Y)) {
    case 0:
      // Command 3 goes out with an empty text, and what SendGMCommand returns is kept in the menu
      // handler. Without a sender or a handler nothing is sent, but the windows still close.
      if (Twb_MsgSender* rq = GameContext().Requests(); rq && wb_MenuHandler)
        wb_MenuHandler->KeepGMCommand(SendGMCommand(*rq, target, 3, std::string()));
      break;
    case 1: TSC_GMForm::Watch(target); break;
    default: break;
  }
  // These three steps run for a click beside the options too.
  Close();
  if (TGMState* state = SessionState<TGMState>()) FreeGMWindow(state->wb_ShowAtrForm);
  if (SessionSlot(&TGMState::wb_GMForm)) SessionSlot(&TGMState::wb_GMForm)->Dismiss();
}

void TQOR_SelForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
}

void TQOR_SelForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  FMouseX = handler.MouseX, FMouseY = handler.MouseY;
  Twb_Form::Draw(handler);
  IWidgetPaint& p = WidgetPaint();
  p.DrawText(0, Left + 38, Top + 20, 1, "请选择此特殊功能", 12, 192, 0, kChooserText, 0);
  // The same hit test serves hover and click, so the option shown in the hover colour is the one a
  // click would take.
  const int32_t hovered = OptionAt(FMouseX, FMouseY);
  for (int32_t k = 0; k < 2; ++k) {
    const std::string text = kChooserOptions[k];
    p.DrawText(0, Left + 28, Top + 45 + 23 * k, 1, text, 16, 12 * static_cast<int32_t>(text.size()), 0,
               hovered == k ? kChooserHover : kChooserText, 0);
  }
}
