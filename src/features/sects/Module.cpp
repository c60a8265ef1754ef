// The sects module: the player-founded sect's command menu with its founding and
// merge check, the help pages shown before the command panel's sect commands, and the
// windows the sect messages open: the rule book, the status and duties, the features
// and the notes; and the sect messages, whose handlers are the sects' state's, which
// opens those windows itself. It fills the command panel's seam to the sect menu.
#include "engine/util/NotBuilt.h"
#include "features/sects/Ozm_FactionRule.h"
#include "features/sects/Ozm_MyFactionFeature.h"
#include "features/sects/Ozm_MyFactionForm.h"
#include "features/sects/Ozm_MyFactionMember.h"
#include "features/sects/Ozm_MyFactionRecord.h"
#include "features/sects/Ozm_Simulate.h"
#include "hud/SectEntryLink.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/StateHandlers.h"
#include "features/sects/SectsState.h"

namespace {

class TSectEntry final : public TSectEntryLink {
 public:
  void OpenHelpPages() override {
    if (TSectsState* sects = SectsState()) return sects->OpenHelpPages();
    NotBuilt("features/sects", "the sect help pages outside the world");
  }
  void OpenSectMenu() override {
    if (TSectsState* sects = SectsState()) return sects->OpenSectMenu();
    NotBuilt("features/sects", "the sect menu outside the world");
  }
};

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
  static TSectEntry entry;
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
