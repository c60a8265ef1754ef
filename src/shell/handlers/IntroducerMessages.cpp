// The introducer prompts of 174 (20, 21): asked once while the introducer window is
// open, the account one prefilled by the client's region.
#include <array>
#include <string>

#include "features/contests/GiftOpeners.h"
#include "net/PayloadReader.h"
#include "shell/MainForm.h"
#include "shell/handlers/Introducer.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/Editions.h"

std::string IntroducerAccountPrefix(bool a, bool b, bool c, bool d) {
  // One row a region and one for none.
  static constexpr std::array<const char*, 5> kPrefixes = {"TD", "JF", "SC", "HK", "GN"};
  const size_t row = a ? 0 : b ? 1 : c ? 2 : d ? 3 : 4;
  return kPrefixes[row];
}

namespace {

void OnIntroducerPrompt(TStageContext&, TPayloadReader& r) {
  if (BonusWindowOpen()) return;
  if (r.CurrentSubCode() == 20)
    AskReferrerAccount(Form1 ? IntroducerAccountPrefix(Editions().A, Editions().B, Editions().C, Editions().D)
                             : IntroducerAccountPrefix(false, false, false, false));
  else
    AskReferrerName();
}

}  // namespace

void RegisterIntroducerPromptHandlers(TDispatch& d) { d.AddSubs(174, 20, 21, "OnWeddingMessage", OnIntroducerPrompt); }
