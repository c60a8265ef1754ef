// The house view's model packs (picture properties and model definitions), the
// current model and the three depth-sorted draw lists.
#include <algorithm>

#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "scene/QOR_KBuildingNPC.h"
#include "platform/Files.h"
#include "scene/KQOR_CachePic.h"
#include "scene/QOR_KDraw.h"

int32_t TQOR_KDraw::PictureWidth(uint16_t Picture) {
  return FCache->SlotPicture(FCache->GetSlot(static_cast<int16_t>(Picture))).Width;
}

void TQOR_KDraw::CorrectRecord(TPicRecord& Record) {
  switch (Record.Picture) {
    case 113: case 114: case 201: case 207: case 212: case 213: case 219:
      Record.BaseHeight = static_cast<uint8_t>(Record.BaseHeight + 16);
      break;
    default: break;
  }
}

void TQOR_KDraw::CorrectPart(TModelPart& Part) {
  if (Part.Picture == 443)
    Part.Picture = 444;
  else if (Part.Picture == 444)
    Part.Picture = 443;
}

void TQOR_KDraw::SelectModel(uint16_t Id) {
  FModel.Id = Id;
  FModel.KindBase = FLayouts->KindBaseOf(Id);
  ReadModel(Id);
}

