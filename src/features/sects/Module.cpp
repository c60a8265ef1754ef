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
  h.Sub<&TSectsState::OnSectFounded>(191, 1);
  h.Sub<&TSectsState::OnSectMasterHandover>(191, 4);
  h.Sub<&TSectsState::OnSectMemberJoined>(191, 10);
  h.Sub<&TSectsState::OnSectTitleChanged>(191, 11);
  h.Sub<&TSectsState::OnSectEnded>(191, 21);
  h.Sub<&TSectsState::OnOwnSectKnown>(191, 22);
  h.Sub<&TSectsState::OnSectNewMaster>(191, 34);
  h.Sub<&TSectsState::OnSectFormalMember>(191, 35);
  h.Sub<&TSectsState::OnOwnSectState>(191, 36);
  h.Sub<&TSectsState::OnSectRankTitle>(191, 42);
  h.Sub<&TSectsState::OnSectMembersExpelled>(191, 45);
  h.Sub<&TSectsState::OnSectElders>(191, 46);
  h.Sub<&TSectsState::OnSectRankTitles>(191, 50);
  h.Sub<&TSectsState::OnSectByte>(191, 51);
  h.Sub<&TSectsState::OnSectSystemPenalties>(191, 2);
  h.Sub<&TSectsState::OnSectMasterPenalty>(191, 3);
  h.Sub<&TSectsState::OnSectCommandGrant>(191, 5);
  h.Sub<&TSectsState::OnSectRules>(191, 6);
  h.Sub<&TSectsState::OnSectMembersOrMerge>(191, 7);
  h.Sub<&TSectsState::OnSectFeatures>(191, 20);
  h.Sub<&TSectsState::OnSectNotes>(191, 27);
  for (uint8_t sub : {8, 17, 24, 43, 48, 49}) h.Sub<&TSectsState::OnSectList>(191, sub);
  h.Sub<&TSectsState::OnOwnSectTitle>(191, 12);
  h.Sub<&TSectsState::OnSectPardon>(191, 13);
  h.Sub<&TSectsState::OnSectMailSent>(191, 14);
  h.Sub<&TSectsState::OnSectItemStored>(191, 15);
  h.Sub<&TSectsState::OnSectItemTaken>(191, 16);
  h.Sub<&TSectsState::OnSectFeatureSet>(191, 18);
  h.Sub<&TSectsState::OnSectRecallVote>(191, 19);
  h.Sub<&TSectsState::OnSectPenalty>(191, 23);
  h.Sub<&TSectsState::OnSectMoney>(191, 25);
  h.Sub<&TSectsState::OnSectFee>(191, 26);
  h.Sub<&TSectsState::OnSectWarningsHeld>(191, 28);
  h.Sub<&TSectsState::OnSectVotedOut>(191, 29);
  h.Sub<&TSectsState::OnSectWarningRefused>(191, 30);
  h.Sub<&TSectsState::OnSectRecommended>(191, 31);
  h.Sub<&TSectsState::OnSectRecommendsYou>(191, 32);
  h.Sub<&TSectsState::OnSectRecommendVotes>(191, 33);
  h.Sub<&TSectsState::OnSectWarningsCancelled>(191, 37);
  h.Sub<&TSectsState::OnSectVoteCount>(191, 40);
  h.Sub<&TSectsState::OnSectFoundingSupport>(191, 41);
  h.Sub<&TSectsState::OnSectExpulsionVote>(191, 44);
  h.Sub<&TSectsState::OnSectDonation>(191, 47);
  h.Sub<&TSectsState::OnSectNoEffect>(191, 0);
  h.Sub<&TSectsState::OnSectNoEffect>(191, 9);
  h.Subs<&TSectsState::OnSectNoEffect>(191, 52, 60);
  h.Sub<&TSectsState::OnSectMergeAgreed>(188, 68);
  h.Sub<&TSectsState::OnSectMergeDone>(188, 70);
  h.Sub<&TSectsState::OnSectMergeRefused>(188, 71);
  h.Sub<&TSectsState::OnSectMergeVote>(188, 72);
  h.Sub<&TSectsState::OnSectMergeApproved>(188, 73);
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
