// Parties and groups: a party with its leader (42), dissolved (43), a member kicked
// (44) or gone (45), an invitation (46), joins and the figure marks (47) and the list
// of parties (69). Parties are records of the party table; groups are the parties as
// the map shows them, led by a character on the map.
#include <string>

#include "engine/util/FrameClock.h"
#include "features/trade/Fep_Store_Form.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "net/requests/PartyRequests.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/OKCancelForm.h"
#include "world/FactionManager.h"
#include "world/GroupManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Ozm_KidManager.h"
#include "world/PartyManager.h"
#include "world/PlayerManager.h"

namespace {

using handlers::KnownPlayer;
using handlers::ManOnMap;
using note_form::Notice;

// Turns the server's party, group and map-character messages into changes to the party table, the
// player records and the groups on the map. One event often touches both sides: PartyOf goes from
// a known player's FPartyId to the party record, giving null when player or manager is missing,
// while ManOnMap leads to the group the map shows. Each side is updated alone, so a player who is
// known but not on the map still gets the record change. RegisterPartyHandlers binds the handlers
// to their codes, and the two map-character handlers are here because arriving and leaving also
// changes groups.
Twb_Party* PartyOf(const Twb_Player* player) {
  return player && SessionSlot(&TWorldState::wb_PartyManager) ? SessionSlot(&TWorldState::wb_PartyManager)->Find(player->FPartyId) : nullptr;
}

// Merchant figures take no invitations.
bool IsMerchantFigure(uint8_t figure) { return (figure >= 11 && figure <= 18) || (figure >= 138 && figure <= 145); }

// Up to Ids.size() ids to the end of the payload; a first id of 0 is kept as 1.
template <size_t N>
void ReadMarkedIds(TPayloadReader& r, std::array<int32_t, N>& Ids) {
  // Reading goes into a zeroed local array, so ids the payload lacks end up 0 and nothing of the
  // old list survives. With N = 4 and the ids 0 and 7 the result is 1, 7, 0, 0. An empty payload
  // also gives 1 in the first place.
  std::array<int32_t, N> ids{};
  for (size_t i = 0; i < N && r.Has(4); ++i) ids[i] = r.I32("a marked id");
  if (ids[0] == 0) ids[0] = 1;
  Ids = ids;
}

std::vector<int32_t> ReadIdList(TPayloadReader& r) {
  // No limit, and zeros and duplicates are kept as sent. One to three bytes left at the end are
  // too few for an id and stay unread.
  std::vector<int32_t> ids;
  while (r.Has(4)) ids.push_back(r.I32("an id of the list"));
  return ids;
}

void OnPartyAdded(TStageContext&, TPayloadReader& r) {
  const int32_t leader = r.I32("the leader");
  const auto partyId = static_cast<int16_t>(r.U16("the party"));
  // The name has no length of its own: it is whatever follows the two ids, cut to kNameLimit
  // bytes.
  const std::string name = r.Rest().substr(0, Twb_Party::kNameLimit);
  if (!SessionSlot(&TWorldState::wb_PartyManager)) return;
  Twb_Party* party = SessionSlot(&TWorldState::wb_PartyManager)->GetByIndex(SessionSlot(&TWorldState::wb_PartyManager)->AddParty(partyId));
  if (!party) return;  // the table is full
  party->FName = name;
  // The party is kept even when its leader is not a known player; then neither FLeaderId nor the
  // player's FPartyId is set here.
  if (Twb_Player* player = KnownPlayer(leader)) {
    party->FLeaderId = leader;
    player->FPartyId = partyId;
  }
  // The group depends on the leader's figure being on the map, not on the player record tested
  // above, so either one can exist without the other.
  if (ManOnMap(leader) && SessionSlot(&TWorldState::wb_GroupManager)) SessionSlot(&TWorldState::wb_GroupManager)->AddGroup(leader, name);
}

void OnPartyDissolved(TStageContext&, TPayloadReader& r) {
  const int32_t leader = r.I32("the leader");
  // The message names only the leader, so the party to remove is found through the leader's own
  // FPartyId.
  if (const Twb_Player* player = KnownPlayer(leader); player && SessionSlot(&TWorldState::wb_PartyManager))
    SessionSlot(&TWorldState::wb_PartyManager)->RemoveParty(player->FPartyId);
  if (ManOnMap(leader) && SessionSlot(&TWorldState::wb_GroupManager)) SessionSlot(&TWorldState::wb_GroupManager)->RemoveGroup(leader);
}

void OnPartyKicked(TStageContext& Stage, TPayloadReader& r) {
  const int32_t id = r.I32("the member");
  // The record and the group are looked up separately: the party through the player record, the
  // group through the character on the map. Either lookup may come back empty without stopping the
  // other.
  if (Twb_Party* party = PartyOf(KnownPlayer(id))) party->RemoveMember(id);
  if (Twb_Man* man = ManOnMap(id); man && man->FGroup) man->FGroup->RemoveMember(id);
  if (id == Stage.OwnId()) Notice("你已被踢出队伍");
}

void OnPartyLeft(TStageContext& Stage, TPayloadReader& r) {
  const int32_t id = r.I32("the member");
  if (Twb_Party* party = PartyOf(KnownPlayer(id))) {
    // A party does not outlive its leader's leaving: the whole record goes. Anyone else is only
    // taken off the member list.
    if (party->FLeaderId == id)
      SessionSlot(&TWorldState::wb_PartyManager)->RemoveParty(party->FId);
    else
      party->RemoveMember(id);
  }
  if (Twb_Man* man = ManOnMap(id); man && man->FGroup) man->FGroup->RemoveMember(id);
  if (id == Stage.OwnId()) Notice("你已经离开队伍");
}

void OnPartyInvite(TStageContext&, TPayloadReader& r) {
  const uint32_t wireId = r.U32("the inviter");
  const auto inviterId = static_cast<int32_t>(wireId);
  constexpr int kDecline = 0;
  // An inviter out of reach is declined at once without asking the player. The answer carries the
  // id in the unsigned form it arrived in.
  if (!wb_ManManager || !wb_ManManager->CanReach(inviterId)) {
    if (wb_MsgSender) SendPartyInvite(*wb_MsgSender, kDecline, wireId);
    return;
  }
  const Twb_Man* own = wb_ManManager->FOwnMan;
  // This return, unlike the one above, sends no answer and shows nothing.
  if (own && IsMerchantFigure(own->GetFigure())) return;
  const Twb_Man* inviter = ManOnMap(inviterId);
  if (!inviter) return;
  // With invitations blocked or a busy window open the box is not shown; the player gets a notice
  // naming the inviter instead.
  if ((wb_SceneCtrl && wb_SceneCtrl->FInviteBlock) || BusyWindowOpen()) {
    Notice(inviter->GetName() + "邀你加入队伍失败");
    return;
  }
  // Only a group's leader can invite. The box text below also reads the group's name, so FGroup
  // has to be set by then.
  if (!inviter->FGroup || !inviter->FGroupLead || !wb_OKCancelForm) return;
  // The box turns up somewhere new each time, so a click meant for the map does not
  // answer it.
  const int32_t left = 150 + Random(350);
  const int32_t top = 100 + Random(200);
  // The inviter's id travels as the box's tag and comes back to the callback, which captures
  // nothing. No pointer to the inviter is held while the box is open, so the character may leave
  // the map before the player answers.
  wb_OKCancelForm->ConfirmAt(left, top, inviterId,
                             inviter->FGroup->FName + "小队队长" + inviter->GetName() + " 想邀你加入队伍，接受吗？",
                             [](bool ok, int32_t tag) { Twb_CommandForm::PartyInviteAnswered(ok, tag); });
}

void OnPartyJoinReply(TStageContext& Stage, TPayloadReader& r) {
  const uint8_t sub = r.SubCode();
  switch (sub) {
    case 1: {
      const int32_t joinerId = r.I32("the joiner");
      const int32_t leaderId = r.I32("the leader");
      const Twb_Player* leader = KnownPlayer(leaderId);
      // The joiner takes over the leader's party id. With an unknown leader that id becomes 0, and
      // PartyOf below then searches for party 0.
      const int16_t partyId = leader ? leader->FPartyId : 0;
      Twb_Player* joiner = KnownPlayer(joinerId);
      if (joiner) {
        joiner->FPartyId = partyId;
        if (Twb_Party* party = PartyOf(joiner)) party->AddMember(joinerId);
      }
      Twb_Man* man = ManOnMap(joinerId);
      Twb_Group* group = SessionSlot(&TWorldState::wb_GroupManager) ? SessionSlot(&TWorldState::wb_GroupManager)->FindGroup(leaderId) : nullptr;
      // The player record is already updated here; without a figure on the map or a group for the
      // leader, only the group change and the notices are skipped.
      if (!man || !group) return;
      group->AddMember(*man);
      const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
      if (joinerId == Stage.OwnId())
        Notice("你已经加入队伍");
      else if (own && own->FGroup == group)
        Notice(man->GetName() + " 加入你方队伍");
      return;
    }
    case 2: {
      const int32_t playerId = r.I32("the player");
      const int32_t leaderId = r.I32("the leader");
      const Twb_Player* player = KnownPlayer(playerId);
      // A refusal is told only to the leader it was addressed to, and only if the refusing player
      // is known by name.
      if (player && leaderId == Stage.OwnId()) Notice(player->GetName() + " 拒绝加入你的队伍");
      return;
    }
    case 3: {
      const uint16_t org = r.U16("the organisation");
      if (SessionSlot(&TWorldState::wb_OrgManager)) SessionSlot(&TWorldState::wb_OrgManager)->FMarkedOrg = org;
      return;
    }
    case 4:
      if (wb_PlayerManager) ReadMarkedIds(r, wb_PlayerManager->FMarkedIdsA);
      return;
    case 5: {
      const std::string text = r.Rest();
      if (SessionSlot(&TWorldState::wb_FactionManager)) SessionSlot(&TWorldState::wb_FactionManager)->LoadMarks(text);
      return;
    }
    case 6: {
      const uint8_t on = r.U8("the switch");
      // Here 1 means on and 2 means off; other values leave the table as it is.
      if (SessionSlot(&TWorldState::wb_FactionManager) && (on == 1 || on == 2)) SessionSlot(&TWorldState::wb_FactionManager)->FMarkTable.On = on == 1;
      return;
    }
    case 7: {
      const uint8_t on = r.U8("the switch");
      const uint16_t id = r.U16("the sect");
      if (!SessionSlot(&TWorldState::wb_FactionManager) || (on != 1 && on != 2)) return;
      // The loop does not stop at the first match, so all entries with this id are switched.
      for (auto& e : SessionSlot(&TWorldState::wb_FactionManager)->FMarkTable.Entries)
        if (e.Id == id) e.On = on == 1;
      return;
    }
    case 8: {
      const uint8_t on = r.U8("the switch");
      Twb_PlayerManager* players = wb_PlayerManager;
      if (!players) return;
      // This switch uses 1 and 0, unlike the 1 and 2 of cases 6 and 7.
      if (on == 1) {
        // A repeated "on" must not save again: the figure may have changed since, and the look to
        // go back to would be lost.
        if (players->FLookSaved) return;
        Twb_Player* marked = KnownPlayer(players->FMarkedIdsA[0]);
        if (!marked) return;
        players->FSavedLook = marked->FFigure;
        players->FLookSaved = true;
        players->FMarkedLook = marked->FId;
      } else if (on == 0) {
        // The player is found by the id stored when the look was saved, since FMarkedIdsA may have
        // been replaced meanwhile. If that player is no longer known, the figure is left alone but
        // the saved state is still cleared.
        if (Twb_Player* marked = players->FLookSaved ? KnownPlayer(players->FMarkedLook) : nullptr)
          marked->FFigure = players->FSavedLook;
        players->FLookSaved = false;
        players->FSavedLook = 0;
        players->FMarkedLook = 0;
      }
      return;
    }
    case 9:
      if (wb_PlayerManager) ReadMarkedIds(r, wb_PlayerManager->FMarkedIdsB);
      return;
    case 10:
      if (wb_PlayerManager) ReadMarkedIds(r, wb_PlayerManager->FMarkedIdsC);
      return;
    case 11:
      if (wb_PlayerManager) wb_PlayerManager->FIdListA = ReadIdList(r);
      return;
    case 12:
      // The list derived from both belongs to the figure drawing's marks.
      if (wb_PlayerManager) wb_PlayerManager->FIdListB = ReadIdList(r);
      return;
    default:
      return;
  }
}

void OnPartyInfo(TStageContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    const auto partyId = static_cast<int16_t>(r.U16("the party"));
    const int32_t leader = r.NonNegative32("the leader");
    const std::string name = r.Text8("the party name");
    // All three fields are read before this test, so the reader moves on to the next record and
    // the loop can end even without a party manager.
    if (!SessionSlot(&TWorldState::wb_PartyManager)) continue;
    // A leader who is not a known player is stored as 0.
    if (Twb_Party* party = SessionSlot(&TWorldState::wb_PartyManager)->GetByIndex(SessionSlot(&TWorldState::wb_PartyManager)->AddParty(partyId)))
      party->SetInfo(KnownPlayer(leader) ? leader : 0, name);
  }
  // Groups are rebuilt once, after the last record, when all the parties are in place.
  if (SessionSlot(&TWorldState::wb_GroupManager)) SessionSlot(&TWorldState::wb_GroupManager)->Rebuild();
}

// Carts of these kinds carry an escort's cargo.
bool IsEscortCart(uint16_t kind) {
  // Both ends of a range belong to it: 43010 is an escort cart, 43011 is not.
  static constexpr uint16_t kRanges[][2] = {{43001, 43010}, {47037, 47072}, {47085, 47090}, {47115, 47138},
                                            {47147, 47160}, {51019, 51054}, {51204, 51209}, {51283, 51320}};
  for (const auto& r : kRanges)
    if (kind >= r[0] && kind <= r[1]) return true;
  return false;
}

void OnManShortStates(TStageContext&, TPayloadReader& r) {
  // Counted from the start of the look, not of the record, which has the id and map in its first 6
  // bytes.
  constexpr size_t kCartAt = 18;
  while (!r.AtEnd()) {
    // Each record gets its own reader. The loop relies on Sub moving r past the whole record, so
    // the early continues below do not upset the next one.
    TPayloadReader rec = r.Sub(6 + Twb_Man::kShortLookSize, "a character record");
    const int32_t id = rec.I32("the character");
    const uint16_t map = rec.U16("the map");
    if (!wb_ManManager) continue;
    // Has to be asked before AddMan, after which the id would be found for newcomers too.
    const bool present = wb_ManManager->IndexOfId(id) >= 0;
    Twb_Man* man = wb_ManManager->GetByIndex(wb_ManManager->AddMan(id));
    if (!man) continue;  // a full table skips this record only
    // Copied before LoadShortLook reads through the same bytes, because the cart number is taken
    // from the raw look afterwards.
    const std::string look(r.Whole().substr(rec.Offset(), Twb_Man::kShortLookSize));
    man->LoadShortLook(rec);
    man->SetMapNo(map);
    // Low byte first: the bytes F9 A7 make 0xA7F9, which is 43001. The casts to uint8_t keep bytes
    // above 7F from turning negative.
    const auto cart = static_cast<uint16_t>(static_cast<uint8_t>(look[kCartAt]) | static_cast<uint8_t>(look[kCartAt + 1]) << 8);
    // A newcomer pulling escort cargo: the cart keeps out of sight while it arrives.
    if (!present && IsEscortCart(cart)) {
      man->FHoldOff = 1;
      man->FHoldOffTime = wb_NowTime;
    }
    if (SessionSlot(&TWorldState::wb_KidManager)) SessionSlot(&TWorldState::wb_KidManager)->ShowWithParent(id, wb_ManManager->IndexOfId(id));
    // While the scene still awaits its placement, characters are not put into groups here.
    if (SessionSlot(&TWorldState::wb_GroupManager) && !(wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement)) SessionSlot(&TWorldState::wb_GroupManager)->JoinPartyGroup(*man);
    handlers::MarkRiderOnRideMap(*man, map);
  }
}

void OnManLeftMap(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the character");
  const Twb_Man* man = ManOnMap(id);
  if (!man) return;
  // Done before RemoveMan, because the test reads the character's own fields. A leader's group
  // goes with the leader.
  if (man->FGroup && man->FGroupLead && SessionSlot(&TWorldState::wb_GroupManager)) SessionSlot(&TWorldState::wb_GroupManager)->RemoveGroup(id);
  wb_ManManager->RemoveMan(id);
}

}  // namespace

void RegisterPartyHandlers(TDispatch& d) {
  d.Add(42, "OnPartyAdded", OnPartyAdded);
  d.Add(43, "OnPartyDissolved", OnPartyDissolved);
  d.Add(44, "OnPartyKicked", OnPartyKicked);
  d.Add(45, "OnPartyLeft", OnPartyLeft);
  d.Add(46, "OnPartyInvite", OnPartyInvite);
  d.Add(47, "OnPartyJoinReply", OnPartyJoinReply);
  d.Add(69, "OnPartyInfo", OnPartyInfo);
  d.Add(97, "OnManShortStates", OnManShortStates);
  d.Add(98, "OnManLeftMap", OnManLeftMap);
}
