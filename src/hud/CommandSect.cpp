// The command panel's sect commands: the help pages shown before them and the
// command that goes on when they close; the end of a founder's wait for his votes.
#include <string>

#include "hud/CommandForm.h"
#include "hud/SectEntryLink.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/OrgRequests.h"
#include "ui/Ozm_OKCancelForm.h"
#include "world/Role.h"

namespace {
TSectEntryLink* g_SectEntryLink = nullptr;

TSectEntryLink& Unbuilt() {
  static TSectEntryLink link;
  return link;
}

// Game masters go straight past the help to the master and apprentice commands.
bool SkipsApprenticeHelp() {
  const uint32_t id = wb_Role1 ? wb_Role1->FId : 0;
  return id >= 71 && id <= 400;
}

constexpr int kFoundingWaitOver = 33;
}  // namespace

TSectEntryLink& SectEntryLink() { return g_SectEntryLink ? *g_SectEntryLink : Unbuilt(); }
void SetSectEntryLink(TSectEntryLink* Link) { g_SectEntryLink = Link; }

void Twb_CommandForm::OpenSectHelp(int32_t Command) {
  FPendingHelpCommand = Command;
  if ((Command == 1 || Command == 2) && SkipsApprenticeHelp()) return ResumePendingCommand();
  SectEntryLink().OpenHelpPages();
}

void Twb_CommandForm::ResumePendingCommand() {
  const int32_t command = FPendingHelpCommand;
  FPendingHelpCommand = 0;
  switch (command) {
    case 1: return ShowMasterMenu();
    case 2: return StartChooseMaster();
    case 3: return SectEntryLink().OpenSectMenu();
    default: return;
  }
}

void Twb_CommandForm::EndFoundingWait(bool, int32_t) {
  if (wb_MsgSender) SendFactionMsg(*wb_MsgSender, kFoundingWaitOver, std::string());
  if (TOzm_OKCancelForm* box = wb_OzmOKCancelForm; box && box->Visible) box->SetVisible(false);
}
