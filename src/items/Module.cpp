// The items' answers to the named events of the layers below them: the world's
// clicks and effects open the items' list pop-ups and service lists through them, and
// the bag's rules answer the world's drops.
#include "items/ItemActivation.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "items/SkillChoiceLists.h"
#include "items/SparToolSetPicks.h"
#include "items/WeaponCounters.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "items/Item_Exchange.h"
#include "items/Ozm_SuperPiLi.h"
#include "items/Qor_RepairBox.h"
#include "items/Ozm_Treasure.h"
#include "items/ItemForm.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"

void RegisterItems(TGameModule& m) {
  // The bag's rules in the world: an activated item does not leave the bag, and the
  // bag window arranges its slots with the waist pouch carrier or without it.
  m.On<TItemActivatedAsked>([](TItemActivatedAsked& e) { e.Refused = CheckItemActivated(e.Item, e.Value, e.Tag); });
  m.On<TBagLayoutAsked>([](TBagLayoutAsked& e) {
    if (SessionSlot(&TItemsState::wb_ItemForm)) SessionSlot(&TItemsState::wb_ItemForm)->ArrangeSlots(e.Layout);
  });
  m.On<TServiceChoiceAsked>([](TServiceChoiceAsked& e) {
    if (wb_OzmForm) wb_OzmForm->OpenServiceChoice(e.Service);
  });
  m.State<TItemsState>();
  m.Window(&TItemsState::wb_ItemForm);
  m.Window(&TItemsState::wb_ItemInfoForm);
  m.Window(&TItemsState::wb_SuperPiLi);
  m.Window(&TItemsState::wb_ReadBeatifyCard);
  m.Window(&TItemsState::wb_RepairBox);
  m.Window(&TItemsState::wb_ItemExchange);
  m.Window(&TItemsState::wb_Treasure);
  m.On<TListPopAsked>([](TListPopAsked& e) { BuildOzmListPop(e.Group, e.Kind, e.Data); });
  m.On<TToolSetsAsked>([](TToolSetsAsked&) { OpenToolSetList(); });
  m.On<TSeaBaseMenuAsked>([](TSeaBaseMenuAsked&) { OpenSeaBaseMenu(); });
  m.On<TSeaWarSidesAsked>([](TSeaWarSidesAsked&) { OpenSeaWarSides(); });
  m.On<TEmptyListPopAsked>([](TEmptyListPopAsked& e) { BuildQorListPop(0, e.Kind, std::string()); });
  m.On<TSkillChoiceListAsked>([](TSkillChoiceListAsked& e) {
    if (e.Restore) ShowRestoreList(e.Names);
    else ShowProspectList(e.Names);
  });
  m.On<TEquipmentPickerAsked>([](TEquipmentPickerAsked& e) {
    if (wb_OzmForm) wb_OzmForm->ShowEquipmentPicker(e.Mode);
  });
  m.On<TItemCounterAsked>([](TItemCounterAsked& e) { RunItemCounter(e.Service); });
}
