// The sects module: the player-founded sect's command menu with its founding and
// merge check, the help pages shown before the command panel's sect commands, and the
// windows the sect messages open: the rule book, the status and duties, the features
// and the notes. It fills the seams the sect messages and the command panel reach it
// through.
#include "engine/util/FileLog.h"
#include "features/sects/Ozm_FactionRule.h"
#include "features/sects/Ozm_MyFactionFeature.h"
#include "features/sects/Ozm_MyFactionForm.h"
#include "features/sects/Ozm_MyFactionMember.h"
#include "features/sects/Ozm_MyFactionRecord.h"
#include "features/sects/Ozm_Simulate.h"
#include "features/sects/SectWindows.h"
#include "hud/CommandForm.h"
#include "hud/SectEntryLink.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/sects/SectsState.h"

namespace {

class TSectMenuWindows final : public TSectWindows {
 public:
  bool MainWaitsForMergeData() override { return SessionSlot(&TSectsState::wb_MyFactionForm) && SessionSlot(&TSectsState::wb_MyFactionForm)->FMergeCheck != 0; }
  TSectMergeState TakeMergeData(const std::string& Block) override {
    if (SessionSlot(&TSectsState::wb_MyFactionForm)) SessionSlot(&TSectsState::wb_MyFactionForm)->TakeStatusBlock(Block);
    const TSectStatusBlock s = ReadSectStatusBlock(Block);
    return {s.MergeState != 0, s.MergeVotes, s.Members};
  }
  void CloseMain() override {
    if (SessionSlot(&TSectsState::wb_MyFactionForm)) SessionSlot(&TSectsState::wb_MyFactionForm)->Close();
  }
  // The master's duty assignment when he asked from the master's page of the menu;
  // the status view otherwise. A window already up keeps what it shows.
  void ShowMembers(uint8_t Rights, const std::string& Payload) override {
    if (!wb_GameSession) return NotBuilt("features/sects", "the sect status window outside the world");
    if (SessionSlot(&TSectsState::wb_MyFactionMember)) return;
    const bool duties = Rights == 1 && wb_CommandForm && wb_CommandForm->FSectMenuPage == 1;
    wb_GameSession->Open(&TSectsState::wb_MyFactionMember).Open(duties ? 1 : 2, Payload);
  }
  void ShowRules(uint8_t Rights, const std::string& Record) override {
    if (!wb_GameSession) return NotBuilt("features/sects", "the sect rules window outside the world");
    if (SessionSlot(&TSectsState::wb_FactionRule)) return;
    wb_GameSession->Open(&TSectsState::wb_FactionRule).Open(Rights, Record);
  }
  void ShowFeatures(const std::string& Data) override { OpenFeatures(0, Data); }
  void ShowFoundingFeatures(uint8_t Preset) override {
    if (Preset < 1 || Preset > 12) {
      WriteLog("sect features: the founding's preset " + std::to_string(Preset) + " has no line; nothing shown");
      return;
    }
    OpenFeatures(Preset, std::string());
  }
  void ShowNotes(const std::string& Text) override {
    if (!wb_GameSession) return NotBuilt("features/sects", "the sect notes window outside the world");
    if (SessionSlot(&TSectsState::wb_MyFactionRecord)) return;
    wb_GameSession->Open(&TSectsState::wb_MyFactionRecord).Open(Text);
  }

 private:
  static void OpenFeatures(uint8_t Preset, const std::string& Data) {
    if (!wb_GameSession) return NotBuilt("features/sects", "the sect features window outside the world");
    if (SessionSlot(&TSectsState::wb_MyFactionFeature)) return;
    wb_GameSession->Open(&TSectsState::wb_MyFactionFeature).Open(Preset, Data);
  }
};

class TSectEntry final : public TSectEntryLink {
 public:
  void OpenHelpPages() override {
    if (!wb_GameSession) return NotBuilt("features/sects", "the sect help pages outside the world");
    if (SessionSlot(&TSectsState::wb_Simulate)) return;
    wb_GameSession->Open(&TSectsState::wb_Simulate).Open();
  }
  void OpenSectMenu() override {
    if (!wb_GameSession) return NotBuilt("features/sects", "the sect menu outside the world");
    if (SessionSlot(&TSectsState::wb_MyFactionForm)) return;
    wb_GameSession->Open(&TSectsState::wb_MyFactionForm).Show();
  }
};

}  // namespace

void RegisterSects(TGameModule& m) {
  static TSectMenuWindows windows;
  static TSectEntry entry;
  SetBuiltSectWindows(&windows);
  SetSectEntryLink(&entry);
  m.Window(&TSectsState::wb_MyFactionForm);
  m.Window(&TSectsState::wb_Simulate);
  m.Window(&TSectsState::wb_SimulatePop);
  m.Window(&TSectsState::wb_SimulateMessage);
  m.Window(&TSectsState::wb_FactionRule);
  m.Window(&TSectsState::wb_MyFactionFeature);
  m.Window(&TSectsState::wb_MyFactionMember);
  m.Window(&TSectsState::wb_MyFactionRecord);
}
