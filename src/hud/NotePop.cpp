/*
 * A click passes through MouseDown and EntryAt to RunEntry, which hands it to the note log, to
 * OpenSetNoteColor or to the spar invitation. The invitation goes through a chain of refusals
 * before OpenSingleSpar borrows the shared confirm box, sends the request and marks the duel as
 * pending. The pop-up stores no speaker of its own: RunEntry reads the log's selection at the
 * moment of the click. Drawing follows the row table while clicks follow separate hit constants,
 * so a layout change has to touch both.
 */
#include "hud/NotePop.h"

#include <array>

#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "hud/CommandForm.h"
#include "hud/NoteColour.h"
#include "hud/NoteForm.h"
#include "items/ItemUse.h"
#include "items/NoteAsks.h"
#include "items/SparToolSetPicks.h"
#include "net/requests/OtherRequests.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/SceneState.h"

namespace {

struct TEntry {
  const char* Text;
  int32_t Y;
  // The highlight's right edge against the pop-up's left, and the wrap width.
  int32_t Right;
  int32_t Wrap;
};
constexpr std::array<TEntry, TOzm_NotePop::kEntries> kEntryTable = {
    TEntry{"设成拒听者", 12, 87, 96}, {"设成好友", 30, 71, 96}, {"设定字型颜色", 48, 103, 128},
    {"邀请对方切磋", 66, 135, 128}, {"复制", 84, 135, 128}};
// Row i starts at 12 + 18 * (i - 1), which gives 12, 30, 48, 66 and 84: the same values as the Y
// column of the table above.
constexpr int32_t kEntryLeft = 7, kHitRight = 87, kHitTop = 12, kHitStep = 18, kHighlightHeight = 16;
constexpr uint16_t kPopHoverText = 0x07E0, kPopHoverBack = 0xF800, kText = 0x0841;

constexpr int32_t kSparRequest = 20, kSparWithdraw = 22;
constexpr int32_t kSparSeconds = 60;
constexpr int32_t kCancelAlone = 70, kCancelLeft = 107;
constexpr int32_t kSparBlockedAction = 2;
constexpr uint16_t kTicketMap = 2807;

bool SpecialMap(uint16_t map) { return map == 1741 || map == 1742 || map == 1743 || map == 6457; }

bool SparlessMap(uint16_t map) {
  static constexpr std::array<uint16_t, 15> kMaps = {1206, 2106, 2206, 2446, 2505, 3102, 4103, 4306,
                                                     4385, 5102, 5202, 6460, 6461, 6462, 17108};
  for (uint16_t m : kMaps)
    if (m == map) return true;
  return false;
}

Twb_Man* ManById(int32_t id) {
  return wb_ManManager ? wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(id)) : nullptr;
}

// A character found by ManById is asked first and the player list second; the result is empty when
// neither knows the id.
std::string NameOf(int32_t id) {
  if (const Twb_Man* man = ManById(id)) return man->GetName();
  if (!wb_PlayerManager) return {};
  const Twb_Player* player = wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(id));
  return player ? player->GetName() : std::string();
}

}  // namespace

TOzm_NotePop::TOzm_NotePop() {
  SetBounds(50, 150, 105, 109);
  FBackground = WidgetPaint().PictureNo("org009");
  Picture = FBackground;
}

// Adjoining rows share no pixel, because the top edge counts and the bottom edge does not: 29
// pixels below Top is still entry 1, 30 is entry 2.
int TOzm_NotePop::EntryAt(int x, int y) const {
  if (x < Left + kEntryLeft || x >= Left + kHitRight) return 0;
  for (int i = 1; i <= kEntries; ++i) {
    const int32_t top = Top + kHitTop + kHitStep * (i - 1);
    if (y >= top && y < top + kHitStep) return i;
  }
  return 0;
}

void TOzm_NotePop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FBackground, Left, Top, true);
  for (const TEntry& e : kEntryTable) {
    const int32_t x = handler.MouseX - Left, y = handler.MouseY - Top;
    const bool lit = x >= kEntryLeft && x < e.Right && y >= e.Y && y < e.Y + kHighlightHeight;
    p.DrawText(0, Left + kEntryLeft, Top + e.Y, 1, e.Text, 15, e.Wrap, lit ? kPopHoverBack : 0, lit ? kPopHoverText : kText,
               0);
  }
  HoverIfInside(handler);
  DrawChildren(handler);
}

void TOzm_NotePop::MouseDown(TShiftState, int x, int y) {
  const int entry = EntryAt(x, y);
  if (entry == 0) return;
  // With a cursor action armed only the two list entries work.
  if (wb_Cursor && wb_Cursor->Kind != 0 && entry > 2) return;
  RunEntry(entry);
}

// Entries 1 and 2 need a positive speaker id. Entry 4 passes the id on untested, since
// InviteToSpar has its own test after the map refusals.
void TOzm_NotePop::RunEntry(int entry) {
  Twb_NoteForm* log = wb_NoteForm;
  if (!log) return;
  const int32_t speaker = log->FSelectedSpeaker;
  switch (entry) {
    case 1:
      if (speaker > 0) log->AddToIgnoreList(speaker);
      break;
    case 2:
      if (speaker > 0) log->AddToFriendList(speaker);
      break;
    case 3: OpenSetNoteColor(); break;
    case 4: InviteToSpar(speaker); break;
    case 5: log->CopyLine(); break;
    default: break;
  }
}

// The order decides which answer the player sees: on a refused map the notice appears even when no
// speaker is selected. Without a scene the map counts as 0, which is in neither list.
void TOzm_NotePop::InviteToSpar(int32_t speaker) {
  const uint16_t map = wb_SceneState ? wb_SceneState->FMapNo : 0;
  if (SpecialMap(map)) return AddNotice("特殊场景不能使用此指令", 0);
  if (SparlessMap(map)) return AddNotice("此场景不能使用此指令", 0);
  // The scene names its own refusal.
  if (wb_SceneState && wb_SceneState->IsActionBlockedHere(kSparBlockedAction)) return;
  if (SharkRaceMenuShown()) return;
  if (speaker <= 0) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // A group carries its leader's id, so a differing id means the player does not lead it. With
  // FCount above 0 the invitation goes by name through SparNameEntered; at 0 it becomes a single
  // one.
  if (own && own->FGroup) {
    if (own->FGroup->FId != own->FId) return AddNotice("你不是队长", 0);
    if (const Twb_Man* other = ManById(speaker); other && IsMerchantFigure(other->GetFigure()))
      return AddNotice("无法与商人进行切磋", 0);
    if (own->FGroup->FCount > 0) return SparNameEntered(true, NameOf(speaker));
    return OpenSingleSpar(speaker, "等待对方回应中");
  }
  // Map 2807 changes only the waiting text; the request sent is the same.
  OpenSingleSpar(speaker, map == kTicketMap ? "等待对方回应中，需扣除一张生死帖" : "等待对方回应中");
}

void TOzm_NotePop::OpenSingleSpar(int32_t speaker, const std::string& text) {
  if (wb_CommandForm) wb_CommandForm->FConfirmOwner = 0;
  if (TOzm_OKCancelForm* box = wb_OzmOKCancelForm) {
    // The callback runs after this function has returned, so it holds its own copy of the box
    // pointer. Any result other than OK sends the withdrawal.
    box->ConfirmWithCountdown(speaker, text, kSparSeconds, [box](bool ok, int32_t) {
      // The box is shared: its buttons go back to their places for the next caller.
      if (box->OKButton) box->OKButton->SetVisible(true);
      if (box->CancelButton) box->CancelButton->SetLeft(kCancelLeft);
      if (!ok && wb_MsgSender) SendRaceMsg(*wb_MsgSender, kSparWithdraw, std::string());
    });
    // Only withdrawing is possible while the invited player thinks.
    if (box->OKButton) box->OKButton->SetVisible(false);
    if (box->CancelButton) box->CancelButton->SetLeft(kCancelAlone);
  }
  // The request and the pending mark do not depend on the box: they follow even when
  // wb_OzmOKCancelForm is null.
  if (wb_MsgSender) SendRaceMsg(*wb_MsgSender, kSparRequest, IntToBytes(static_cast<uint32_t>(speaker)));
  note_asks::MarkDuelPending();
}
