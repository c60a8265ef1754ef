// Look-ups of NPCs by code, their visibility, copies placed by contests and the
// pictures of the flag NPCs.
#include "engine/util/FrameClock.h"
#include "world/NPCManager.h"
#include "world/RankUnion.h"
#include "world/SceneState.h"

namespace {

constexpr uint16_t kFlagCode = Twb_NPCManager::kRankStatueCode;
constexpr uint16_t kSideOne[3] = {41385, 41386, 41387};
constexpr uint16_t kSideTwo[3] = {41388, 41389, 41390};

// Writes both figure fields together. DrawSprite reads Word25 through GetFigure, so the new
// picture appears the next time the NPC is drawn.
void SetPicture(Twb_NPC& Npc, uint16_t Picture) {
  Npc.FRecord.Word25 = Picture;
  Npc.FDisplayFigure = Picture;
}

}  // namespace

void Twb_NPC::SetShown(uint8_t Value) {
  FShown = Value;
  // The exchange NPCs of map 8000 never show there.
  if (CurrentMapNo() == 8000 && (FCode == 39003 || FCode == 39007)) FShown = 0;
}

int32_t Twb_NPCManager::IndexOfCodeAt(int32_t Code, int32_t X, int32_t Y) const {
  for (int32_t i = 0; i < FTop; ++i)
    if (const Twb_NPC* n = GetByIndex(i); n && n->FCode == Code && n->FX == X && n->FY == Y) return i;
  return -1;
}

// Counts matches in slot order: with the code in slots 2, 5 and 9, N = 2 gives 5. An N of 0 or
// less matches nothing, because the count is already 1 at the first hit.
int32_t Twb_NPCManager::IndexOfNthCode(int32_t Code, int32_t N) const {
  int32_t seen = 0;
  for (int32_t i = 0; i < FTop; ++i)
    if (const Twb_NPC* n = GetByIndex(i); n && n->FCode == Code && ++seen == N) return i;
  return -1;
}

void Twb_NPCManager::HandleNpcCopy(int32_t Code, int32_t X, uint8_t Kind, int32_t Y) {
  if (Kind == 1) {
    const Twb_NPC* source = GetByIndex(FindByCode(Code));
    if (!source) return;
    // The source may move to another slot only on a removal, never on an add.
    if (Twb_NPC* copy = GetByIndex(AddNpc(source->FKey, source->FCode, source->FName))) {
      // AddNpc fills in only the key, the code and the table record, so the name, place, facing,
      // walk kind and time windows are set here. Both walk ends and the current target get the
      // same point, which leaves the copy no leg to walk from its source's position.
      copy->FName = source->FName.substr(0, 20);
      copy->FX = copy->FAX = copy->FBX = copy->FLegX = copy->FTargetX = X;
      copy->FY = copy->FAY = copy->FBY = copy->FLegY = copy->FTargetY = Y;
      copy->FFacing = source->FFacing;
      copy->FMoveKind = source->FMoveKind;
      copy->FWindow1 = source->FWindow1;
      copy->FWindow2 = source->FWindow2;
      copy->FLegTime = copy->FRestStart = wb_NowTime;
      copy->SetShown(1);
    }
    ++FCloneCount;
  } else if (Kind == 2) {
    const int32_t slot = IndexOfCodeAt(Code, X, Y);
    if (slot < 0) return;
    // The last NPC moves into this slot, so the index must not be used after the call.
    RemoveNpc(slot);
    --FCloneCount;
  }
}

void Twb_NPCManager::SetFlagPicture(uint16_t SubKey, uint16_t Picture) {
  if (Picture == 0) return;
  if (Twb_NPC* n = GetByIndex(FindByCode(kFlagCode, SubKey))) SetPicture(*n, Picture);
}

void Twb_NPCManager::SetFlagPictureOrNeutral(uint16_t SubKey, uint16_t Picture, bool Keep) {
  if (Picture == 0) return;
  SetFlagPicture(SubKey, Keep ? Picture : kNeutralFlag);
}

void Twb_NPCManager::ShowFlagStates(uint8_t State38, uint8_t State39, uint8_t State36) {
  const uint8_t states[3] = {State38, State39, State36};
  const uint16_t keys[3] = {38, 39, 36};
  for (int i = 0; i < 3; ++i) {
    const uint8_t s = states[i];
    // States 2, 1, 0 give key 38 picture 41388, key 39 picture 41386 and key 36 the neutral 41378.
    SetFlagPicture(keys[i], s == 2 ? kSideTwo[i] : s == 1 ? kSideOne[i] : kNeutralFlag);
  }
}

void Twb_NPCManager::ShowRankUnionFlag() {
  Twb_RankUnion* u = wb_RankUnion;
  if (!u) return;
  if (u->FStatueKind == 2 || u->FStatueKind == 1) {
    u->FStatuePicture = u->FStatueKind == 2 ? Twb_RankUnion::kStatuePicture2 : Twb_RankUnion::kStatuePicture1;
    SetFlagPicture(static_cast<uint16_t>(kChampionStatueId), static_cast<uint16_t>(u->FStatuePicture));
  } else {
    // The remembered picture is tested before it is cleared below. In the other order the neutral
    // flag would not be set.
    if (u->FStatuePicture != 0) SetFlagPicture(static_cast<uint16_t>(kChampionStatueId), kNeutralFlag);
    u->FStatuePicture = 0;
  }
  FChampionStatue = u->FStatuePicture;
}
