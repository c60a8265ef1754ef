// The sects module: the player-founded sect's command menu with its founding and
// merge check, the help pages shown before the command panel's sect commands, and the
// windows the sect messages open: the rule book, the status and duties, the features
// and the notes; and the sect messages, whose handlers are the sects' state's. It
// fills the seams the sect messages and the command panel reach it through.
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
#include "world/session/StateHandlers.h"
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

namespace {

// The sect messages. The children's sub-codes of 191 are the children's; the
// founding's question and vote (191/38, 39) and the merge invitation (188/67) are the
// stage's.
void RegisterSectMessages(TGameModule& m) {
  TStateHandlers<TSectsState> h(m);
  h.Sub(191, 1, "OnSectMessage", &TSectsState::OnSectFounded);
  h.Sub(191, 4, "OnSectMessage", &TSectsState::OnSectMasterHandover);
  h.Sub(191, 10, "OnSectMessage", &TSectsState::OnSectMemberJoined);
  h.Sub(191, 11, "OnSectMessage", &TSectsState::OnSectTitleChanged);
  h.Sub(191, 21, "OnSectMessage", &TSectsState::OnSectEnded);
  h.Sub(191, 22, "OnSectMessage", &TSectsState::OnOwnSectKnown);
  h.Sub(191, 34, "OnSectMessage", &TSectsState::OnSectNewMaster);
  h.Sub(191, 35, "OnSectMessage", &TSectsState::OnSectFormalMember);
  h.Sub(191, 36, "OnSectMessage", &TSectsState::OnOwnSectState);
  h.Sub(191, 42, "OnSectMessage", &TSectsState::OnSectRankTitle);
  h.Sub(191, 45, "OnSectMessage", &TSectsState::OnSectMembersExpelled);
  h.Sub(191, 46, "OnSectMessage", &TSectsState::OnSectElders);
  h.Sub(191, 50, "OnSectMessage", &TSectsState::OnSectRankTitles);
  h.Sub(191, 51, "OnSectMessage", &TSectsState::OnSectByte);
  h.Sub(191, 2, "OnSectMessage", &TSectsState::OnSectSystemPenalties);
  h.Sub(191, 3, "OnSectMessage", &TSectsState::OnSectMasterPenalty);
  h.Sub(191, 5, "OnSectMessage", &TSectsState::OnSectCommandGrant);
  h.Sub(191, 6, "OnSectMessage", &TSectsState::OnSectRules);
  h.Sub(191, 7, "OnSectMessage", &TSectsState::OnSectMembersOrMerge);
  h.Sub(191, 20, "OnSectMessage", &TSectsState::OnSectFeatures);
  h.Sub(191, 27, "OnSectMessage", &TSectsState::OnSectNotes);
  for (uint8_t sub : {8, 17, 24, 43, 48, 49}) h.Sub(191, sub, "OnSectMessage", &TSectsState::OnSectList);
  h.Sub(191, 12, "OnSectMessage", &TSectsState::OnOwnSectTitle);
  h.Sub(191, 13, "OnSectMessage", &TSectsState::OnSectPardon);
  h.Sub(191, 14, "OnSectMessage", &TSectsState::OnSectMailSent);
  h.Sub(191, 15, "OnSectMessage", &TSectsState::OnSectItemStored);
  h.Sub(191, 16, "OnSectMessage", &TSectsState::OnSectItemTaken);
  h.Sub(191, 18, "OnSectMessage", &TSectsState::OnSectFeatureSet);
  h.Sub(191, 19, "OnSectMessage", &TSectsState::OnSectRecallVote);
  h.Sub(191, 23, "OnSectMessage", &TSectsState::OnSectPenalty);
  h.Sub(191, 25, "OnSectMessage", &TSectsState::OnSectMoney);
  h.Sub(191, 26, "OnSectMessage", &TSectsState::OnSectFee);
  h.Sub(191, 28, "OnSectMessage", &TSectsState::OnSectWarningsHeld);
  h.Sub(191, 29, "OnSectMessage", &TSectsState::OnSectVotedOut);
  h.Sub(191, 30, "OnSectMessage", &TSectsState::OnSectWarningRefused);
  h.Sub(191, 31, "OnSectMessage", &TSectsState::OnSectRecommended);
  h.Sub(191, 32, "OnSectMessage", &TSectsState::OnSectRecommendsYou);
  h.Sub(191, 33, "OnSectMessage", &TSectsState::OnSectRecommendVotes);
  h.Sub(191, 37, "OnSectMessage", &TSectsState::OnSectWarningsCancelled);
  h.Sub(191, 40, "OnSectMessage", &TSectsState::OnSectVoteCount);
  h.Sub(191, 41, "OnSectMessage", &TSectsState::OnSectFoundingSupport);
  h.Sub(191, 44, "OnSectMessage", &TSectsState::OnSectExpulsionVote);
  h.Sub(191, 47, "OnSectMessage", &TSectsState::OnSectDonation);
  h.Sub(191, 0, "OnSectMessage", &TSectsState::OnSectNoEffect);
  h.Sub(191, 9, "OnSectMessage", &TSectsState::OnSectNoEffect);
  h.Subs(191, 52, 60, "OnSectMessage", &TSectsState::OnSectNoEffect);
  h.Sub(188, 68, "DispatchEstateMessage", &TSectsState::OnSectMergeAgreed);
  h.Sub(188, 70, "DispatchEstateMessage", &TSectsState::OnSectMergeDone);
  h.Sub(188, 71, "DispatchEstateMessage", &TSectsState::OnSectMergeRefused);
  h.Sub(188, 72, "DispatchEstateMessage", &TSectsState::OnSectMergeVote);
  h.Sub(188, 73, "DispatchEstateMessage", &TSectsState::OnSectMergeApproved);
}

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
  RegisterSectMessages(m);
}
