#pragma once
// The bounty hunter's counter: the permit bought at one NPC and the bounty posted at
// another. A controller without a window of its own: the posting asks the target's
// name on the shared prompt and the amount on a prompt of its own. It lives from its
// first use until the permit's answer (message 116) frees it.
#include <cstdint>
#include <memory>
#include <string>

#include "world/session/GameModule.h"

class Twb_TextInputForm;

class TSC_PrizeHunterHandle {
 public:
  // The permit every hunter carries one of.
  static constexpr uint16_t kPermit = 40147;

  // Makes the amount prompt and puts it on the window stack.
  TSC_PrizeHunterHandle();
  // The amount prompt goes off the window stack with it.
  ~TSC_PrizeHunterHandle();
  TSC_PrizeHunterHandle(const TSC_PrizeHunterHandle&) = delete;
  TSC_PrizeHunterHandle& operator=(const TSC_PrizeHunterHandle&) = delete;

  // A hunter has a clean record and no permit yet; then the purchase goes out.
  void BuyPermit();
  // The target's name, then the amount, then the posting when the money suffices.
  void PostBounty();
  void OnTargetName(bool Ok, const std::string& Name);
  void OnAmount(bool Ok, int32_t Amount);

  Twb_TextInputForm* AmountPrompt() const { return FAmountPrompt.get(); }

  std::string FTarget;
  uint32_t FAmount = 0;

 private:
  std::unique_ptr<Twb_TextInputForm> FAmountPrompt;
};

// The counter's services: 15 posts a bounty, 16 buys the permit (the controller made
// when absent); other numbers do nothing.
void RunPrizeHunterService(int32_t Service);
// The permit's answer came: the controller goes, whatever the answer.
void FreePrizeHunter();

// The controller belongs to the stay: leaving the world frees it as well.
struct TPrizeHunterState : TFeatureState {
  // Null until the first use and after the permit's answer.
  std::unique_ptr<TSC_PrizeHunterHandle> wb_PrizeHunter;
};

// The stay's controller; null before its first use, after the permit's answer and
// outside the world.
TSC_PrizeHunterHandle* PrizeHunter();
