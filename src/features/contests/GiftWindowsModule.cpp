// The gift windows' module: the daily login gift, the card-set collection with the bit
// sets the contest message fills, and the bonus form.
#include "engine/util/NotBuilt.h"
#include "features/contests/CardCollection.h"
#include "features/contests/CardSystem.h"
#include "features/contests/DayLogin.h"
#include "features/contests/GiftOpeners.h"
#include "features/contests/OzmBonus.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/contests/ContestsState.h"

void RegisterContestGifts(TGameModule& m) {
  m.State<TCardCollectionState>();
  m.Window(&TContestsState::wb_DayLogin);
  m.Window(&TContestsState::wb_CardSystem);
  m.Window(&TContestsState::wb_Bonus);
}

// Outside the world there is no session to hold the window, so the call is reported through
// NotBuilt and nothing opens.
void OpenDayLoginWindow() {
  if (!wb_GameSession) return NotBuilt("features/contests", "the daily login gift window outside the world");
  wb_GameSession->Open(&TContestsState::wb_DayLogin).Open();
}

void OpenCardSystemWindow() {
  if (!wb_GameSession) return NotBuilt("features/contests", "the card-set collection outside the world");
  wb_GameSession->Open(&TContestsState::wb_CardSystem).Open();
}

bool BonusWindowOpen() { return SessionSlot(&TContestsState::wb_Bonus) != nullptr; }

void OpenBonusWindow(uint8_t Mode, const std::string& Data) {
  // Tested before the session, so a call while a form is open returns silently and leaves its mode
  // and data alone. The hidden owner of a referrer prompt fills the same slot and blocks this too.
  if (SessionSlot(&TContestsState::wb_Bonus)) return;
  if (!wb_GameSession) return NotBuilt("features/contests", "the bonus form outside the world");
  wb_GameSession->Open(&TContestsState::wb_Bonus).OpenMode(Mode, Data);
}

namespace {
// The owner of the prompts stays hidden and holds no modal lock.
bool OpenReferrerOwner() {
  // A bonus form that is already open keeps its slot, so the referrer prompt is not shown.
  if (SessionSlot(&TContestsState::wb_Bonus)) return false;
  if (!wb_GameSession) {
    NotBuilt("features/contests", "the bonus form outside the world");
    return false;
  }
  TOzm_Bonus& owner = wb_GameSession->Open(&TContestsState::wb_Bonus);
  // Hiding and unlocking must follow OpenMode, since the form comes up modal. Otherwise an
  // invisible form would hold the input.
  owner.OpenMode(1, std::string());
  owner.SetVisible(false);
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, nullptr);
  // Both callers use wb_TextInputForm without a test of their own and rely on this result.
  return wb_TextInputForm != nullptr;
}
}  // namespace

void AskReferrerAccount(const std::string& Prefix) {
  if (!OpenReferrerOwner()) return;
  // The answer goes to a TOzm_Bonus handler, which is why the owner is opened first. The prefix is
  // filled in once the prompt is up.
  wb_TextInputForm->AskText("请输入介绍人游戏帐号(※请填完整十码)", &TOzm_Bonus::OnReferrerAccount);
  if (wb_TextInputForm->Editor) wb_TextInputForm->Editor->SetText(Prefix);
}

void AskReferrerName() {
  if (!OpenReferrerOwner()) return;
  wb_TextInputForm->AskText("请输入介绍人游戏中「名称」", &TOzm_Bonus::OnReferrerName);
}
