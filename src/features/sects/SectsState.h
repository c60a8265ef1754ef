#pragma once
// The sects for one stay in the world: their windows, each lent to its slot while it
// lives, and the handlers of the sect messages, which reach this state. The game session makes the state at world entry and frees it at leave,
// after the windows.
#include "world/session/GameSession.h"

class TOzm_FactionRule;
class TOzm_MessageForm;
class TOzm_MyFactionFeature;
class TOzm_MyFactionForm;
class TOzm_MyFactionMember;
class TOzm_MyFactionRecord;
class TOzm_Simulate;
class TOzm_SimulatePop;
class TPayloadReader;
class TSessionContext;

struct TSectsState : TFeatureState {
  TOzm_MyFactionForm* wb_MyFactionForm = nullptr;
  TOzm_MyFactionFeature* wb_MyFactionFeature = nullptr;
  TOzm_FactionRule* wb_FactionRule = nullptr;
  TOzm_MyFactionMember* wb_MyFactionMember = nullptr;
  TOzm_MyFactionRecord* wb_MyFactionRecord = nullptr;
  TOzm_Simulate* wb_Simulate = nullptr;
  TOzm_SimulatePop* wb_SimulatePop = nullptr;
  TOzm_MessageForm* wb_SimulateMessage = nullptr;

  // The sect messages (SectMessages.cpp, SectMergeMessages.cpp), registered by the module.
  void OnSectFounded(TSessionContext& c, TPayloadReader& r);
  void OnSectMasterHandover(TSessionContext& c, TPayloadReader& r);
  void OnSectMemberJoined(TSessionContext& c, TPayloadReader& r);
  void OnSectTitleChanged(TSessionContext& c, TPayloadReader& r);
  void OnSectEnded(TSessionContext& c, TPayloadReader& r);
  void OnOwnSectKnown(TSessionContext& c, TPayloadReader& r);
  void OnSectNewMaster(TSessionContext& c, TPayloadReader& r);
  void OnSectFormalMember(TSessionContext& c, TPayloadReader& r);
  void OnOwnSectState(TSessionContext& c, TPayloadReader& r);
  void OnSectRankTitle(TSessionContext& c, TPayloadReader& r);
  void OnSectMembersExpelled(TSessionContext& c, TPayloadReader& r);
  void OnSectElders(TSessionContext& c, TPayloadReader& r);
  void OnSectRankTitles(TSessionContext& c, TPayloadReader& r);
  void OnSectByte(TSessionContext& c, TPayloadReader& r);
  void OnSectSystemPenalties(TSessionContext& c, TPayloadReader& r);
  void OnSectMasterPenalty(TSessionContext& c, TPayloadReader& r);
  void OnSectCommandGrant(TSessionContext& c, TPayloadReader& r);
  void OnSectList(TSessionContext& c, TPayloadReader& r);
  void OnOwnSectTitle(TSessionContext& c, TPayloadReader& r);
  void OnSectPardon(TSessionContext& c, TPayloadReader& r);
  void OnSectMailSent(TSessionContext& c, TPayloadReader& r);
  void OnSectItemStored(TSessionContext& c, TPayloadReader& r);
  void OnSectItemTaken(TSessionContext& c, TPayloadReader& r);
  void OnSectFeatureSet(TSessionContext& c, TPayloadReader& r);
  void OnSectRecallVote(TSessionContext& c, TPayloadReader& r);
  void OnSectPenalty(TSessionContext& c, TPayloadReader& r);
  void OnSectMoney(TSessionContext& c, TPayloadReader& r);
  void OnSectFee(TSessionContext& c, TPayloadReader& r);
  void OnSectWarningsHeld(TSessionContext& c, TPayloadReader& r);
  void OnSectVotedOut(TSessionContext& c, TPayloadReader& r);
  void OnSectWarningRefused(TSessionContext& c, TPayloadReader& r);
  void OnSectRecommended(TSessionContext& c, TPayloadReader& r);
  void OnSectRecommendsYou(TSessionContext& c, TPayloadReader& r);
  void OnSectRecommendVotes(TSessionContext& c, TPayloadReader& r);
  void OnSectWarningsCancelled(TSessionContext& c, TPayloadReader& r);
  void OnSectVoteCount(TSessionContext& c, TPayloadReader& r);
  void OnSectFoundingSupport(TSessionContext& c, TPayloadReader& r);
  void OnSectExpulsionVote(TSessionContext& c, TPayloadReader& r);
  void OnSectDonation(TSessionContext& c, TPayloadReader& r);
  void OnSectRules(TSessionContext& c, TPayloadReader& r);
  void OnSectMembersOrMerge(TSessionContext& c, TPayloadReader& r);
  void OnSectFeatures(TSessionContext& c, TPayloadReader& r);
  void OnSectNotes(TSessionContext& c, TPayloadReader& r);
  void OnSectNoEffect(TSessionContext& c, TPayloadReader& r);
  void OnSectMergeAgreed(TSessionContext& c, TPayloadReader& r);
  void OnSectMergeDone(TSessionContext& c, TPayloadReader& r);
  void OnSectMergeRefused(TSessionContext& c, TPayloadReader& r);
  void OnSectMergeVote(TSessionContext& c, TPayloadReader& r);
  void OnSectMergeApproved(TSessionContext& c, TPayloadReader& r);
};

// The state of the current session; null outside the world.
inline TSectsState* SectsState() { return SessionState<TSectsState>(); }
