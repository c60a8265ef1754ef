#pragma once
// The sects for one stay in the world: the sect records it writes, its windows (each
// lent to its slot while it lives, and opened by the state itself) and the handlers of
// the sect messages, which reach this state. The game session makes the state at world
// entry and frees it at leave, after the windows.
#include <cstdint>
#include <string>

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
class Twb_FactionManager;
struct Twb_Faction;

// The merge as the main window read it from the merge data: whether one is under
// way, its agreeing votes and the sect's member count.
struct TSectMergeState {
  bool UnderWay = false;
  uint32_t AgreeingVotes = 0;
  uint32_t Members = 0;
};

struct TSectsState : TFeatureState {
  // The sect records are the world's tables (the plates, the scene and the command
  // panel read them too): the state holds its session's slot of them, which the world
  // objects fill while the world stands.
  explicit TSectsState(TGameSession& Session);
  Twb_FactionManager* Sects() const { return FSects; }
  // The record of a sect and its name; null and empty for one the records lack.
  const Twb_Faction* Sect(uint16_t Id) const;
  std::string SectName(uint16_t Id) const;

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

  // ---- The windows, which the state opens (a window already up keeps what it shows) ----
  // The main window's merge entry was chosen and it waits for the server's merge data.
  bool MainWaitsForMergeData() const;
  // The main window keeps the merge data block; what it holds.
  TSectMergeState TakeMergeData(const std::string& Block);
  void CloseMain();
  // The member list: the master's duty assignment when he asked from the master's page
  // of the menu (rights 1), the status view otherwise.
  void ShowMembers(uint8_t Rights, const std::string& Payload);
  void ShowRules(uint8_t Rights, const std::string& Record);
  // The feature values the server sent (191/20), or the preset line of a sect just
  // founded.
  void ShowFeatures(const std::string& Data);
  void ShowFoundingFeatures(uint8_t Preset);
  void ShowNotes(const std::string& Text);
  // The help pages shown before the command panel's sect commands, and the sect menu.
  void OpenHelpPages();
  void OpenSectMenu();

 private:
  // The player's records (the directory's, which the character on the map shares) take
  // the sect id and name; sect 0 clears both.
  void JoinSect(int32_t Id, uint16_t SectId) const;
  void SetOwnStatus(uint8_t Value) const;
  // The own character is the master of the own sect.
  bool OwnIsMaster(const TSessionContext& c) const;
  void OpenFeatures(uint8_t Preset, const std::string& Data);

  TGameSession& FSession;
  Twb_FactionManager*& FSects;
};

// The state of the current session; null outside the world.
inline TSectsState* SectsState() { return SessionState<TSectsState>(); }
// The sect records its windows read and write; null outside the world and before the
// world stands.
inline Twb_FactionManager* SessionSects() {
  const TSectsState* s = SectsState();
  return s ? s->Sects() : nullptr;
}
