// The sects' state: the world's sect records it holds, the player records its messages
// write, and the windows it opens for them.
#include "features/sects/SectsState.h"

#include "engine/util/FileLog.h"
#include "features/sects/Ozm_FactionRule.h"
#include "features/sects/Ozm_MyFactionFeature.h"
#include "features/sects/Ozm_MyFactionForm.h"
#include "features/sects/Ozm_MyFactionMember.h"
#include "features/sects/Ozm_MyFactionRecord.h"
#include "features/sects/Ozm_Simulate.h"
#include "features/sects/SectRules.h"
#include "hud/CommandForm.h"
#include "world/FactionManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/WorldState.h"
#include "world/session/SessionContext.h"

// FSects is a reference to the world state's pointer, not a copy, so it sees the records once they
// are filled in and null when they are not. The world state is dereferenced here and must exist
// before this state is made.
TSectsState::TSectsState(TGameSession& Session)
    : FSession(Session), FSects(Session.State<TWorldState>()->wb_FactionManager) {}

const Twb_Faction* TSectsState::Sect(uint16_t Id) const { return FSects ? FSects->Find(Id) : nullptr; }

std::string TSectsState::SectName(uint16_t Id) const {
  const Twb_Faction* f = Sect(Id);
  return f ? f->Name : std::string();
}

// A player the directory does not know is skipped. A nonzero id whose record is missing still sets
// the id, with an empty name.
void TSectsState::JoinSect(int32_t Id, uint16_t SectId) const {
  Twb_Player* p = KnownPlayer(Id);
  if (!p) return;
  p->FSectId = SectId;
  p->SetSectName(SectId == 0 ? std::string() : SectName(SectId));
}

void TSectsState::SetOwnStatus(uint8_t Value) const {
  if (FSects) FSects->InOwnSect = Value;
}

// Without a role the own sect counts as 0, and sect 0 has no master, so the leader lookup runs
// only for a real sect id.
bool TSectsState::OwnIsMaster(const TSessionContext& c) const {
  const uint16_t own = c.Role() ? c.Role()->GetSectId() : 0;
  return own != 0 && FSects && FSects->IsLeader(own, c.OwnId());
}

bool TSectsState::MainWaitsForMergeData() const { return wb_MyFactionForm && wb_MyFactionForm->FMergeCheck != 0; }

// The window gets the raw block, while the answer is parsed here on its own, so the caller gets
// the same result with the main window closed. A block that is too short reads as no merge, no
// votes and no members.
TSectMergeState TSectsState::TakeMergeData(const std::string& Block) {
  if (wb_MyFactionForm) wb_MyFactionForm->TakeStatusBlock(Block);
  const TSectStatusBlock s = ReadSectStatusBlock(Block);
  return {s.MergeState != 0, s.MergeVotes, s.Members};
}

void TSectsState::CloseMain() {
  if (wb_MyFactionForm) wb_MyFactionForm->Close();
}

void TSectsState::ShowMembers(uint8_t Rights, const std::string& Payload) {
  if (wb_MyFactionMember) return;
  // Rights 1 alone is not enough: with the command panel absent or its sect menu on a page other
  // than 1, the list opens with 2.
  const bool duties = Rights == 1 && wb_CommandForm && wb_CommandForm->FSectMenuPage == 1;
  FSession.Open(wb_MyFactionMember).Open(duties ? 1 : 2, Payload);
}

void TSectsState::ShowRules(uint8_t Rights, const std::string& Record) {
  if (wb_FactionRule) return;
  FSession.Open(wb_FactionRule).Open(Rights, Record);
}

void TSectsState::ShowFeatures(const std::string& Data) { OpenFeatures(0, Data); }

// Preset 0 must not pass, because OpenFeatures takes 0 to mean that the values come from the
// server's data.
void TSectsState::ShowFoundingFeatures(uint8_t Preset) {
  if (Preset < 1 || Preset > 12) {
    WriteLog("sect features: the founding's preset " + std::to_string(Preset) + " has no line; nothing shown");
    return;
  }
  OpenFeatures(Preset, std::string());
}

// Just one argument carries the features: preset 0 goes with the server's data, presets 1 to 12 go
// with an empty text.
void TSectsState::OpenFeatures(uint8_t Preset, const std::string& Data) {
  if (wb_MyFactionFeature) return;
  FSession.Open(wb_MyFactionFeature).Open(Preset, Data);
}

void TSectsState::ShowNotes(const std::string& Text) {
  if (wb_MyFactionRecord) return;
  FSession.Open(wb_MyFactionRecord).Open(Text);
}

void TSectsState::OpenHelpPages() {
  if (wb_Simulate) return;
  FSession.Open(wb_Simulate).Open();
}

void TSectsState::OpenSectMenu() {
  if (wb_MyFactionForm) return;
  FSession.Open(wb_MyFactionForm).Show();
}
