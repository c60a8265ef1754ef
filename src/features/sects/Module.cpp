// The sects module: the player-founded sect's command menu with its founding and
// merge check, and the help pages shown before the command panel's sect commands.
// It fills the seams the sect messages and the command panel reach it through.
#include "features/sects/Ozm_MyFactionForm.h"
#include "features/sects/Ozm_Simulate.h"
#include "features/sects/SectWindows.h"
#include "hud/SectEntryLink.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"

namespace {

class TSectMenuWindows final : public TSectWindows {
 public:
  bool MainWaitsForMergeData() override { return wb_MyFactionForm && wb_MyFactionForm->FMergeCheck != 0; }
  TSectMergeState TakeMergeData(const std::string& Block) override {
    if (wb_MyFactionForm) wb_MyFactionForm->TakeStatusBlock(Block);
    const TSectStatusBlock s = ReadSectStatusBlock(Block);
    return {s.MergeState != 0, s.MergeVotes, s.Members};
  }
  void CloseMain() override {
    if (wb_MyFactionForm) wb_MyFactionForm->Close();
  }
};

class TSectEntry final : public TSectEntryLink {
 public:
  void OpenHelpPages() override {
    if (!wb_GameSession) return NotBuilt("features/sects", "the sect help pages outside the world");
    if (wb_Simulate) return;
    wb_GameSession->Open(wb_Simulate).Open();
  }
  void OpenSectMenu() override {
    if (!wb_GameSession) return NotBuilt("features/sects", "the sect menu outside the world");
    if (wb_MyFactionForm) return;
    wb_GameSession->Open(wb_MyFactionForm).Show();
  }
};

}  // namespace

void RegisterSects(TGameModule& m) {
  static TSectMenuWindows windows;
  static TSectEntry entry;
  SetBuiltSectWindows(&windows);
  SetSectEntryLink(&entry);
  m.Window(wb_MyFactionForm);
  m.Window(wb_Simulate);
  m.Window(wb_SimulatePop);
  m.Window(wb_SimulateMessage);
}
