/*
 * Runs the gathering of a crew before a voyage, from picking players on the map to setting sail. A
 * click on the pick label hides the window and hands the next click to the cursor; PickClick then
 * checks the character, sends the invitation or shows the refusal, and brings the window back.
 * FNames holds the listed players and changes through AddName and RemoveName, not when a request
 * is sent. OK leads to the crew posts when the list has names, otherwise to a question whose
 * answer goes out as the set-sail request.
 */
#include "features/ships/Ozm_InvitManGetOnShip.h"

#include <algorithm>

#include "features/ships/Ozm_AllotWork.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "net/requests/ShipsRequests.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/Car.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"
#include "hud/HudState.h"

namespace invite_aboard {

constexpr int32_t kSetSailTag = 927;
constexpr int32_t kPickCursor = 6;
constexpr uint16_t kButtonFont = 0xFFE0;

// The left and top edges count as inside, the right and bottom ones as outside.
bool HitRect(int32_t X, int32_t Y, int32_t L, int32_t T, int32_t R, int32_t B) { return X >= L && X < R && Y >= T && Y < B; }

// The id of a listed name, 0 when the directory no longer knows it.
int32_t IdOfName(const std::string& Name) {
  const Twb_PlayerManager* players = wb_PlayerManager;
  if (!players) return 0;
  const Twb_Player* p = players->GetByIndex(players->IndexOfName(Name));
  // Callers take 0 as "send nothing", so a name that cannot be resolved is passed over silently.
  return p ? p->FId : 0;
}

// The followers of a character by what they are: escort carts and convoys and
// escorted persons (kinds 0 to 6) and hired mercenaries (kind 7).
bool HasFollowerKind(const Twb_Man& Man, bool Mercenary) {
  for (const Twb_Car* car : {Man.FCart.get(), Man.FNamedCart.get(), Man.FThirdCart.get(), Man.FFourthCart.get()}) {
    if (!car) continue;
    // The conditional spans the whole range test: a cart of kind 8 counts neither as a mercenary
    // nor as an escort.
    if (Mercenary ? car->FKind == 7 : car->FKind >= 0 && car->FKind <= 6) return true;
  }
  return false;
}

}  // namespace invite_aboard


TOzm_InvitManGetOnShip::TOzm_InvitManGetOnShip() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(380, 114, 270, 350);
  Picture = p.PictureNo("ash001");
  FOkButton = new Twb_Button(this);
  FOkButton->SetBounds(65, 270, 48, 20);
  SetButtonPicture(*FOkButton, "yes001");
  FOkButton->SetFontColor(invite_aboard::kButtonFont);
  FOkButton->OnPress = [this](TShiftState, int) { OkClick(); };
  FCancelButton = new Twb_Button(this);
  FCancelButton->SetBounds(148, 270, 48, 20);
  SetButtonPicture(*FCancelButton, "yes002");
  FCancelButton->SetFontColor(invite_aboard::kButtonFont);
  FCancelButton->OnPress = [this](TShiftState, int) { CancelClick(); };
}

TOzm_InvitManGetOnShip::~TOzm_InvitManGetOnShip() {
  ForgetSessionWindow(this, &TShipsState::wb_InvitManGetOnShip);
}

// Kind 8 takes no crew: MouseDown then ignores clicks, and Paint shows a sentence in place of the
// pick label. With no boat window this is false.
bool TOzm_InvitManGetOnShip::SailsAlone() const { return SessionSlot(&THudState::wb_CtrlBoat) && SessionSlot(&THudState::wb_CtrlBoat)->FShipKind == 8; }

void TOzm_InvitManGetOnShip::Open() {
  const uint8_t kind = SessionSlot(&THudState::wb_CtrlBoat) ? SessionSlot(&THudState::wb_CtrlBoat)->FShipKind : 0;
  FSeatCount = kind == 2 || kind == 7 ? 1 : kind == 3 ? 3 : kind == 4 ? 4 : kind == 5 || kind == 6 ? 6 : 0;
  ShowAgain();
}

// Undoes the hiding done in MouseDown, and is also the last step of Open. Every path through
// PickClick must end here, or the window would stay hidden.
void TOzm_InvitManGetOnShip::ShowAgain() {
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TOzm_InvitManGetOnShip::Close() {
  FNames.clear();
  DismissSessionWindow(this, &TShipsState::wb_InvitManGetOnShip);
}

// The name is the key of a row, so a player reported twice keeps one row in its first place.
void TOzm_InvitManGetOnShip::AddName(const std::string& Name) {
  if (std::find(FNames.begin(), FNames.end(), Name) == FNames.end()) FNames.push_back(Name);
}

void TOzm_InvitManGetOnShip::RemoveName(const std::string& Name) {
  FNames.erase(std::remove(FNames.begin(), FNames.end(), Name), FNames.end());
}

// Rows are 25 apart and 16 high, and the width counts 8 pixels for each byte of the name. The
// third name (i = 2) with 6 bytes is hit from Left + 45 to Left + 92 and from Top + 130 to Top +
// 145. Paint draws the names at the same positions.
int32_t TOzm_InvitManGetOnShip::NameAt(int32_t X, int32_t Y) const {
  for (size_t i = 0; i < FNames.size(); ++i) {
    const int32_t top = Top + 80 + 25 * static_cast<int32_t>(i);
    const int32_t width = 8 * static_cast<int32_t>(FNames[i].size());
    if (invite_aboard::HitRect(X, Y, Left + 45, top, Left + 45 + width, top + 16)) return static_cast<int32_t>(i);
  }
  return -1;
}

void TOzm_InvitManGetOnShip::MouseDown(TShiftState, int X, int Y) {
  if (SailsAlone()) return;
  if (invite_aboard::HitRect(X, Y, Left + 25, Top + 55, Left + 89, Top + 71)) {
    if (Twb_Cursor* c = wb_Cursor) {
      c->SetKind(invite_aboard::kPickCursor);
      c->SetClickAction([this](TMouseButton, TShiftState) {
        // The action runs at a later click, when this window may be gone, so the slot is compared
        // with this before any member is used. Hover is read at that click, not now.
        if (SessionSlot(&TShipsState::wb_InvitManGetOnShip) == this) PickClick(wb_MenuHandler ? wb_MenuHandler->Hover : nullptr);
      });
    }
    // Hidden while the cursor picks: the map takes the next click.
    if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
    SetVisible(false);
    return;
  }
  const int32_t index = NameAt(X, Y);
  if (index < 0 || !wb_OKCancelForm) return;
  // The row becomes a name at once, because ship messages can add or remove rows before the
  // question is answered and an index would then point at another player.
  const std::string name = FNames[static_cast<size_t>(index)];
  wb_OKCancelForm->ConfirmText(name, "你是否要请" + name + "下船？", [this](bool Ok, const std::string& Tag) {
    if (SessionSlot(&TShipsState::wb_InvitManGetOnShip) == this) DismissConfirmed(Ok, Tag);
  });
}

bool TOzm_InvitManGetOnShip::IsMerchantFigure(uint8_t Figure) {
  return (Figure >= 11 && Figure <= 18) || (Figure >= 138 && Figure <= 145);
}

// The first reason that applies is the one shown, so a grouped player with a pet gets the group
// text. At the end both sides must be merchants or neither; a null Own counts as no merchant, so a
// picked merchant is then refused.
std::string TOzm_InvitManGetOnShip::RefusalOf(const Twb_Man& Picked, const Twb_Man* Own) {
  if (Picked.FGroupId != 0) return "此人在组队状态不能上船";
  if (Picked.FPet) return "宠物不能带上船";
  if (invite_aboard::HasFollowerKind(Picked, true)) return "佣兵不能带上船";
  if (invite_aboard::HasFollowerKind(Picked, false)) return "运镖不能上船";
  if (Picked.FHorse) return "带马不能上船";
  const bool ownMerchant = Own && IsMerchantFigure(Own->GetFigure());
  const bool pickedMerchant = IsMerchantFigure(Picked.GetFigure());
  if (ownMerchant && !pickedMerchant) return "只能邀请商人";
  if (!ownMerchant && pickedMerchant) return "不能邀请商人";
  return {};
}

void TOzm_InvitManGetOnShip::PickClick(const TObject* Picked) {
  // The cast gives null for an empty pick or an object that is no character. Those, the player
  // himself and unknown ids lead straight back to the window without a notice.
  const auto* man = dynamic_cast<const Twb_Man*>(Picked);
  const Twb_Man* own = OwnMan();
  if (man && man != own && KnownPlayer(man->FId)) {
    const int32_t id = man->FId;
    std::string refusal;
    // The rules are checked only when the id leads to a character on the map; otherwise refusal
    // stays empty and the invitation is sent.
    if (const Twb_Man* onMap = ManOfId(id)) refusal = RefusalOf(*onMap, own);
    if (!refusal.empty())
      note_form::Notice(refusal, 0);
    else GameContext().Send(SendShipInvite, id);
  }
  ShowAgain();
}

void TOzm_InvitManGetOnShip::DismissConfirmed(bool Ok, const std::string& Name) {
  if (Ok) {
    // Only the request is sent here; the row stays until RemoveName takes it out.
    if (const int32_t id = invite_aboard::IdOfName(Name); id != 0) GameContext().Send(SendShipDismiss, id);
  }
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
}

void TOzm_InvitManGetOnShip::CancelClick() {
  for (const std::string& name : FNames)
    if (const int32_t id = invite_aboard::IdOfName(name); id != 0) GameContext().Send(SendShipDismiss, id);
  // Cleared after the loop, since the names are what the ids are looked up from.
  FNames.clear();
}

void TOzm_InvitManGetOnShip::OkClick() {
  if (!FNames.empty()) return Finish();
  AskConfirm(invite_aboard::kSetSailTag, "确定要出海吗？", [this](bool Ok, int32_t) {
    if (SessionSlot(&TShipsState::wb_InvitManGetOnShip) == this) SailConfirmed(Ok);
  });
}

void TOzm_InvitManGetOnShip::Finish() {
  if (wb_Cursor) wb_Cursor->Reset();
  // Taken before Close, which empties FNames and would make the crew look absent.
  const bool crew = !FNames.empty();
  Close();
  if (crew && !SessionSlot(&TShipsState::wb_AllotWork)) OpenAllotWork(1);
}

void TOzm_InvitManGetOnShip::SailConfirmed(bool Ok) {
  Close();
  Twb_MsgSender* const rq = GameContext().Requests();
  if (!rq) return;
  // The post plan is sent only on yes, when it is not empty, and ahead of the set-sail request.
  // That request itself goes out for either answer and carries Ok.
  if (Ok && SessionSlot(&THudState::wb_CtrlBoat))
    if (const std::string plan = SessionSlot(&THudState::wb_CtrlBoat)->BuildDefaultPosts(); !plan.empty()) SendShipPostPlan(*rq, plan);
  SendShipSetSail(*rq, Ok);
}

void TOzm_InvitManGetOnShip::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(2, Left + 86, Top + 20, 1, "邀人上船", 20, 200, 0, 0xFFFF, 0);
  for (int32_t n = 1; n <= FSeatCount; ++n)
    p.DrawText(0, Left + 25, Top + 80 + 25 * (n - 1), 1, std::to_string(n) + ".", 16, 40, 0, 31, 0);
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : -1;
  const int32_t my = wb_MenuHandler ? wb_MenuHandler->MouseY : -1;
  // The same test as for a click, so the lit name is the one a click would act on. Without a menu
  // handler the mouse counts as being at -1, -1.
  const int32_t hovered = NameAt(mx, my);
  for (size_t i = 0; i < FNames.size(); ++i) {
    const bool over = static_cast<int32_t>(i) == hovered;
    p.DrawText(0, Left + 45, Top + 80 + 25 * static_cast<int32_t>(i), 1, FNames[i], 16, 200, over ? 31 : 0,
               over ? 0xFFFF : 31, 0);
  }
  if (SailsAlone()) {
    p.DrawText(0, Left + 25, Top + 55, 1, "请独自前往战场", 16, 200, 0, 21, 0);
  } else {
    const bool over = invite_aboard::HitRect(mx, my, Left + 25, Top + 55, Left + 73, Top + 71);
    p.DrawText(0, Left + 25, Top + 55, 1, "点选玩家", 16, 200, over ? 31 : 0, over ? 0xFFFF : 21, 0);
  }
}

void OpenInvitManGetOnShip() {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TShipsState::wb_InvitManGetOnShip).Open();
}
