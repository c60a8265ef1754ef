#include "world/NPCManager.h"

#include "world/RankUnion.h"

void Twb_NPCManager::RefreshChampionStatue() {
  const uint32_t kind = wb_RankUnion ? wb_RankUnion->FStatueKind : 0;
  uint32_t picture = 0;
  if (kind == 1) picture = Twb_RankUnion::kStatuePicture1;
  else if (kind == 2) picture = Twb_RankUnion::kStatuePicture2;
  FChampionStatue = picture;
  if (wb_RankUnion) wb_RankUnion->FStatuePicture = picture;
}
