// The introducer prompts of 174 (20, 21): asked once while the introducer window is
// open, the account one prefilled by the client's region.
#include <array>
#include <string>

#include "engine/util/NotBuilt.h"
#include "features/weddings/WeddingsState.h"
#include "net/PayloadReader.h"
#include "shell/MainForm.h"
#include "shell/handlers/Introducer.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"

std::string IntroducerAccountPrefix(bool a, bool b, bool c, bool d) {
  // One row a region and one for none. The rows are placeholders until the regions'
  // account series are known.
  static constexpr std::array<const char*, 5> kPrefixes = {"AA", "BB", "CC", "DD", "EE"};
  const size_t row = a ? 0 : b ? 1 : c ? 2 : d ? 3 : 4;
  return kPrefixes[row];
}

namespace {

void OnIntroducerPrompt(TStageContext&, TPayloadReader& r) {
  TWeddingsState* state = WeddingsState();
  if (!state || state->FBonusOpen) return;
  state->FBonusOpen = true;
  NotBuilt("features", "TOzm_Bonus");
  if (!wb_TextInputForm) return;
  if (r.CurrentSubCode() == 20) {
    wb_TextInputForm->AskText("请输入介绍人游戏帐号(※请填完整十码)",
                              [](bool, const std::string&) { NotBuilt("features", "TOzm_Bonus introducer account"); });
    if (Form1 && wb_TextInputForm->Editor)
      wb_TextInputForm->Editor->SetText(
          IntroducerAccountPrefix(Form1->FEditionA, Form1->FEditionB, Form1->FEditionC, Form1->FEditionD));
  } else {
    wb_TextInputForm->AskText("请输入介绍人游戏中「名称」",
                              [](bool, const std::string&) { NotBuilt("features", "TOzm_Bonus introducer name"); });
  }
  // The prompt stands alone: the bonus window behind it keeps no modal lock.
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, nullptr);
}

}  // namespace

void RegisterIntroducerPromptHandlers(TDispatch& d) { d.AddSubs(174, 20, 21, "OnWeddingMessage", OnIntroducerPrompt); }
