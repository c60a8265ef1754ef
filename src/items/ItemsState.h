#pragma once
// What the items keep of one stay in the world: the lists the server sends for the
// storage, the logistics centre and the confession board, and the items' own windows,
// each lent to its slot while it lives. The items' module registers it, so each world
// entry starts from blank lists and the windows go with the stay.
#include "items/LogisticsLists.h"
#include "items/StorageLists.h"
#include "items/ValentNotePop.h"
#include "world/session/GameSession.h"

class TItem_Exchange;
class Twb_ItemForm;
class Twb_ItemInfoForm;
class TOzm_SuperPiLi;
class TOzm_Treasure;
class TQor_ReadBeatifyCard;
class Tqor_RepairBox;

struct TItemsState : TFeatureState {
  TConfessionBoard wb_ConfessionBoard;
  TLogisticsLists wb_LogisticsLists;
  TStoreTables wb_StoreTables;
  // The bag window and the item description pop-up, made at world entry with the hud.
  Twb_ItemForm* wb_ItemForm = nullptr;
  Twb_ItemInfoForm* wb_ItemInfoForm = nullptr;
  // The exchange counter, the repair box, the greeting card's reader, the storage
  // pouch and the treasure map's reader, while open.
  TItem_Exchange* wb_ItemExchange = nullptr;
  Tqor_RepairBox* wb_RepairBox = nullptr;
  TQor_ReadBeatifyCard* wb_ReadBeatifyCard = nullptr;
  TOzm_SuperPiLi* wb_SuperPiLi = nullptr;
  TOzm_Treasure* wb_Treasure = nullptr;
  // Set while a sparring invitation waits for its answer (the own invitation went out,
  // or another's invitation box is open); the spar's battle takes it when it begins.
  uint8_t FDuelPending = 0;
  // Set while a jade's effect lasts; the jade items are refused meanwhile.
  uint8_t FJadeEffect = 0;
};
