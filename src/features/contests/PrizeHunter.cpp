/*
 * Turns a service number into either a permit purchase or a bounty posting, creating the session's
 * controller on first use. The posting runs through callbacks, name first, then amount, then a
 * single request; FTarget carries the name from one to the next. Neither callback holds the
 * controller: each fetches it again through PrizeHunter() and does nothing when it is gone.
 */
#include "features/contests/PrizeHunter.h"

#include "engine/util/GameNotice.h"
#include "net/requests/GamesRequests.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"

namespace {
constexpr int32_t kPostService = 15, kPermitService = 16;
}  // namespace

TSC_PrizeHunterHandle::TSC_PrizeHunterHandle() : FAmountPrompt(std::make_unique<Twb_TextInputForm>()) {
  if (wb_MenuHandler) wb_MenuHandler->AddForm(FAmountPrompt.get());
}

// The prompt takes itself off the window stack as it goes.
TSC_PrizeHunterHandle::~TSC_PrizeHunterHandle() = default;

void TSC_PrizeHunterHandle::BuyPermit() {
  const Twb_Role* role = GameContext().Role();
  if (!role) return;
  if (role->FPKValue > 0) return AddNotice("您的PK值需为零", 0);
  const TRoleBagSection& bag = role->Bag(3);
  // Only the used entries of section 3 are searched, so what lies past UsedOf never counts as a
  // permit.
  for (int32_t i = 0; i < UsedOf(bag); ++i)
    if (bag.Entries[static_cast<size_t>(i)].Item == kPermit) return AddNotice("您身上已经有赏金猎人执照了", 0);
  GameContext().Send(SendBountyList);
}

void TSC_PrizeHunterHandle::PostBounty() {
  if (wb_TextInputForm)
    wb_TextInputForm->AskText("请输入悬赏对象姓名", [](bool ok, const std::string& name) {
      // The permit's answer may have freed the controller meanwhile.
      if (TSC_PrizeHunterHandle* hunter = PrizeHunter()) hunter->OnTargetName(ok, name);
    });
}

void TSC_PrizeHunterHandle::OnTargetName(bool Ok, const std::string& Name) {
  if (!Ok) return;
  FTarget = Name;
  FAmountPrompt->AskNumber("请输入悬赏金额", 0, [](bool ok, int32_t amount) {
    if (TSC_PrizeHunterHandle* hunter = PrizeHunter()) hunter->OnAmount(ok, amount);
  });
}

void TSC_PrizeHunterHandle::OnAmount(bool Ok, int32_t Amount) {
  // An empty entry or one that is no number answers -1: there is no amount to post.
  if (!Ok || Amount < 0) return;
  // Negative amounts have returned above, so the cast keeps the value and the comparison with the
  // money is unsigned on purpose. An amount equal to the money still goes out.
  FAmount = static_cast<uint32_t>(Amount);
  if (FAmount > OwnMoney()) return AddNotice("您的钱不够喔", 0);
  GameContext().Send(SendBounty, FTarget, FAmount);
}

void RunPrizeHunterService(int32_t Service) {
  // Tested before the controller is made, so a foreign number never puts an amount prompt on the
  // window stack.
  if (Service != kPostService && Service != kPermitService) return;
  TPrizeHunterState* state = SessionState<TPrizeHunterState>();
  if (!state) return;
  if (!state->wb_PrizeHunter) state->wb_PrizeHunter = std::make_unique<TSC_PrizeHunterHandle>();
  if (Service == kPostService) state->wb_PrizeHunter->PostBounty();
  else state->wb_PrizeHunter->BuyPermit();
}

TSC_PrizeHunterHandle* PrizeHunter() {
  const TPrizeHunterState* state = SessionState<TPrizeHunterState>();
  return state ? state->wb_PrizeHunter.get() : nullptr;
}

void FreePrizeHunter() {
  if (TPrizeHunterState* state = SessionState<TPrizeHunterState>()) state->wb_PrizeHunter.reset();
}
