// The contests module of the local server.
#include "devserver/features/contests/Contests.h"

void RegisterDevContests(TDevModules& m) {
  m.State<TDevContests>();
  // The king's maze map joins the bag after the slot player's tickets; the king's
  // messages come after the account's lists.
  m.Role(&TDevContests::SetKingRole);
  m.EntryBefore("refuse", &TDevContests::SendKingContest);
  m.Event(&TDevContests::OnContestEvent);
  m.Event(&TDevContests::OnFamousWarEvent);
  m.Event(&TDevContests::OnEventContestsEvent);
  m.Event(&TDevContests::OnBountyEvent);
  m.Tick(&TDevContests::TickEventBattle);
  m.MapChange(&TDevContests::OnEventGroundEntered);
  for (auto fn : {&TDevContests::OnContestRequest, &TDevContests::OnTeamContestRequest, &TDevContests::OnInvitationAnswer,
                  &TDevContests::OnPrologueAnswer})
    m.Request(0x9B, fn);
  m.Request(0x31, &TDevContests::OnFamousWarRequest);
  m.Request(0x31, &TDevContests::OnKingRequest);
  for (uint8_t code : {0x64, 0x65}) m.Request(code, &TDevContests::OnBountyRequest);
}
