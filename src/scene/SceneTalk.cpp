// The dialogue an effect plays line by line, the choice of a follow-up event and the
// small tests the effect runner asks of the player (sect contest, arts, bag items).
#include <algorithm>

#include "scene/Fep_Effect.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "world/FactionManager.h"
#include "world/Man.h"
#include "world/NPC.h"
#include "world/Role.h"

namespace {

// Turn 0 is what stops Tick from asking for further lines, and clearing both speakers leaves no
// pointer behind for the next dialogue.
void EndTalk(Twb_SceneCtrl& scene) {
  scene.PopEffect();
  scene.FTalkTurn = 0;
  scene.FTalkSpeaker1 = nullptr;
  scene.FTalkSpeaker2 = nullptr;
}

// Without a faction manager the registration counts as closed, so the contest tests below go on to
// compare their values.
bool RegistrationOpen() { return SessionSlot(&TWorldState::wb_FactionManager) && SessionSlot(&TWorldState::wb_FactionManager)->FRegistrationOpen; }

// The contest NPC of each sect; 0 for a sect without one.
int32_t SectContestValue(int32_t Sect) {
  switch (Sect) {
    case 10: return 24029;
    case 11:
    case 21:
    case 22: return 11415;
    case 12: return 55207;
    case 15: return 22021;
    case 19: return 21101;
    case 23: return 23104;
    case 25: return 46046;
    case 26: return 52041;
    case 32: return 32019;
    case 33: return 33101;
    case 36: return 36009;
    default: return 0;
  }
}

bool ScanSection(const TRoleBagSection& s, uint16_t Item) {
  // Used is capped at the array's size, so a count that is too large cannot lead the loop past the
  // entries.
  const int32_t used = std::min(s.Used, TRoleBagSection::kEntries);
  for (int32_t i = 0; i < used; ++i)
    if (s.Entries[i].Item != 0 && s.Entries[i].Item == Item) return true;
  return false;
}

}  // namespace

void Twb_SceneCtrl::NextTalkLine() {
  int32_t n = 0;
  std::string line;
  // Each line is removed as it is read, and n counts the empty ones too, because an empty line is
  // a turn in which that speaker says nothing.
  while (FTalkLines && FTalkLines->Count() > 0) {
    line = (*FTalkLines)[0];
    FTalkLines->Delete(0);
    ++n;
    if (!line.empty()) break;
  }
  if (line.empty()) {
    EndTalk(*this);
    return;
  }
  // Odd turns belong to speaker 1 and even ones to speaker 2. From turn 0 the first line gives 1.
  // From turn 1, one line gives 2, while an empty line followed by a text gives n = 2, so 1 + 2 is
  // odd and speaker 1 talks again.
  FTalkTurn = ((FTalkTurn + n) % 2 != 0) ? 1 : 2;
  // A speaker freed during the dialogue was forgotten (ForgetObject) and says nothing.
  TObject* speaker = FTalkTurn == 1 ? FTalkSpeaker1 : FTalkSpeaker2;
  if (auto* man = dynamic_cast<Twb_Man*>(speaker))
    man->ShowSpeech(line, true);
  else if (auto* npc = dynamic_cast<Twb_NPC*>(speaker))
    npc->Say(line);
}

bool Twb_SceneCtrl::RunEffectChoice(uint32_t Choice) {
  TFep_EventPack* pack = wb_EventPack;
  if (!pack) return false;
  // A composite talk answers from the replies its events collected.
  if (FEffects.empty() || FEffects.front()->FKind == 32) {
    const std::vector<TFep_Effect::TReply>& replies = pack->FComposite.FReplies;
    if (Choice >= replies.size()) return false;
    // With no effect queued there is no effect source to pass on, so the pack's own source stands
    // in for it.
    return pack->StartEvent(replies[Choice].Event, FEffects.empty() ? pack->Source() : FEffectSources.front());
  }
  const TFep_Effect& head = *FEffects.front();
  if (Choice >= head.FChoices.size()) return false;
  return pack->StartEvent(head.FChoices[Choice], FEffectSources.front());
}

bool Twb_SceneCtrl::IsSectContestNpc(int32_t Target) const {
  if (RegistrationOpen() || !wb_Role1) return false;
  const int32_t value = SectContestValue(wb_Role1->GetSectId());
  return value != 0 && Target == value;
}

bool Twb_SceneCtrl::IsSectContestPlace(int32_t Sect, const std::string& Place) {
  if (RegistrationOpen()) return false;
  return (Sect == 21 && Place == "门派比武") || (Sect == 22 && Place == "明教门派比武报名");
}

int32_t Twb_SceneCtrl::GetKnownArtLevel(int16_t Art) {
  if (!wb_Role1) return -1;
  // The signed argument is compared as unsigned, so art numbers above 32,767 still match: -25,536
  // finds art 40,000. The result -1 means not known, which keeps it apart from a known art of
  // level 0.
  for (const TRoleArtRecord& a : wb_Role1->FArts)
    if (a.ArtNo != 0 && a.ArtNo == static_cast<uint16_t>(Art)) return a.Level;
  return -1;
}

bool Twb_SceneCtrl::HasBagItem(int16_t Item) { return BagHolds(static_cast<uint16_t>(Item)); }

bool Twb_SceneCtrl::BagHolds(uint16_t Item) {
  if (!wb_Role1 || Item == 0) return false;
  const Twb_Role& r = *wb_Role1;
  return ScanSection(r.FBag1, Item) || ScanSection(r.FBag2, Item) || ScanSection(r.FBag3, Item) ||
         ScanSection(r.FBag4, Item) || ScanSection(r.FBag5, Item);
}

// Mode 1 asks for all the items, mode 2 for at least one, and other modes fail. With three items
// and High 4, last is 2. An empty list gives last = -1, so mode 1 succeeds and mode 2 fails.
bool Twb_SceneCtrl::CheckItemList(const std::vector<int16_t>& Items, int32_t High, uint8_t Mode,
                                  THasItem Has) {
  if (!Has) Has = &HasBagItem;
  // High is the last index asked for; the list's own length bounds it.
  const int32_t last = std::min<int32_t>(High, static_cast<int32_t>(Items.size()) - 1);
  if (Mode == 1) {
    for (int32_t i = 0; i <= last; ++i)
      if (!Has(Items[i])) return false;
    return true;
  }
  if (Mode == 2) {
    for (int32_t i = 0; i <= last; ++i)
      if (Has(Items[i])) return true;
    return false;
  }
  return false;
}
