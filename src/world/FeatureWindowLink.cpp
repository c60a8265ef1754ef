/*
 * Turns requests for feature windows into game events, so that callers need not know the modules
 * that own the windows. Each function raises one event carrying its arguments; a true result from
 * RaiseGameEvent means it was answered, and otherwise NotBuilt is given the module and the window
 * concerned. BarbecueWindowOpen, IsItemUnstorable and HideAlchemyFurnaceWindow also read a reply
 * out of the event and fall back to false without one. No state is kept here between calls.
 */
#include "world/FeatureWindowLink.h"

#include <string>

#include "engine/util/NotBuilt.h"
#include "world/session/GameEvents.h"

void OpenOwnChildMenu() {
  if (!RaiseGameEvent(TOwnChildClicked{})) NotBuilt("features/children", "the own child's command menu");
}

bool BarbecueWindowOpen() {
  // The event is a named local because the reply is written into it: RaiseGameEvent tells only
  // that somebody answered, and ask.Open holds what they said. To the caller, a closed window and
  // an unanswered question both look like false.
  TBarbecueAsked ask;
  if (RaiseGameEvent(ask)) return ask.Open;
  NotBuilt("features/outdoor", "the barbecue window's state");
  return false;
}

void OpenCraftClassWindow(int32_t Tool) {
  if (!RaiseGameEvent(TCraftClassesAsked{Tool})) NotBuilt("features/crafting", "the crafting class window");
}

void OpenCraftRecipeWindow(int32_t Code) {
  if (!RaiseGameEvent(TCraftRecipesAsked{Code})) NotBuilt("features/crafting", "the crafting recipe window");
}

// The braces fill the event's members by position. Group and Kind have the same type, so swapping
// them would still compile; keep the order in line with the event's declaration.
void OpenListPopWindow(uint8_t Group, uint8_t Kind, const std::string& Data) {
  if (!RaiseGameEvent(TListPopAsked{Group, Kind, Data})) NotBuilt("items", "the list pop-up");
}

void OpenToolSetWindow() {
  if (!RaiseGameEvent(TToolSetsAsked{})) NotBuilt("items", "the tool-set exchange list");
}

void OpenSeaBaseMenuWindow() {
  if (!RaiseGameEvent(TSeaBaseMenuAsked{})) NotBuilt("items", "the sea headquarters menu");
}

void OpenUniquePointWindow() {
  if (!RaiseGameEvent(TUniquePointsAsked{})) NotBuilt("features/martial", "the unique-skill window");
}

// The kind is part of the report, so kind 5 is named as "the list pop-up of kind 5". That text is
// put together only when the event went unanswered.
void OpenEmptyListPopWindow(uint8_t Kind) {
  if (!RaiseGameEvent(TEmptyListPopAsked{Kind})) NotBuilt("items", "the list pop-up of kind " + std::to_string(Kind));
}

void OpenOwnMercenaryWindow() {
  if (!RaiseGameEvent(TOwnMercenaryAsked{})) NotBuilt("features/pets", "the mercenary window");
}

void OpenPetShopWindow() {
  if (!RaiseGameEvent(TPetShopAsked{})) NotBuilt("features/pets", "pet shop window");
}

void OpenLanternItemWindow(uint16_t Item) {
  if (!RaiseGameEvent(TLanternItemUsed{Item})) NotBuilt("features/lanterns", "the sky-lantern window");
}

void OpenFlowerItemWindow(uint16_t Item) {
  if (!RaiseGameEvent(TFlowerItemUsed{Item})) NotBuilt("features/lanterns", "the give-flowers window");
}

void AskOrgMergeQuestion() {
  if (!RaiseGameEvent(TOrgMergeAsked{})) NotBuilt("features/lanterns", "the organisation merge question");
}

void RunEscortServiceWindow(int32_t Service) {
  // The event comes first for every service number; the switch below only chooses the words of the
  // report and does not limit which services may be asked for.
  if (RaiseGameEvent(TEscortServiceAsked{Service})) return;
  switch (Service) {
    // Returning a void call is allowed in a void function, and it ends each case without a break,
    // so no case can fall into the next.
    case 3: return NotBuilt("features/trade", "post office");
    case 4: return NotBuilt("features/trade", "escort consignment");
    case 5: return NotBuilt("features/trade", "escort receipt");
    case 12: return NotBuilt("features/trade", "post office jobs");
    case 26: return NotBuilt("features/trade", "escort collection");
    // Numbers without a case of their own, such as 6, are reported as escort jobs.
    default: return NotBuilt("features/trade", "escort jobs");
  }
}

void OpenFeedUnitWindowOf(int32_t Headquarters) {
  if (!RaiseGameEvent(TFeedUnitAsked{Headquarters})) NotBuilt("features/orgs", "the holy beast's feeding amount window");
}

void OpenStallStockingWindow(bool Portable) {
  if (!RaiseGameEvent(TStallStockingAsked{Portable})) NotBuilt("features/trade", "the stall stocking window");
}

// One text serves every service here, so unlike RunEscortServiceWindow the report does not show
// which number was asked for.
void OpenBankServiceWindow(int32_t Service) {
  if (!RaiseGameEvent(TBankServiceAsked{Service})) NotBuilt("features/trade", "the bank's services");
}

void OpenPortableBankMenu(int32_t Place) {
  if (!RaiseGameEvent(TPortableBankAsked{Place})) NotBuilt("features/trade", "the portable bank menu");
}

void OpenCollectionBagWindow() {
  if (!RaiseGameEvent(TCollectionBagAsked{})) NotBuilt("features/trade", "the collection bag");
}

bool IsItemUnstorable(uint16_t Item) {
  // ask carries the item number in and the verdict out. Without an answer the item counts as
  // storable, since the function then returns false.
  TItemUnstorableAsked ask{Item};
  if (RaiseGameEvent(ask)) return ask.Unstorable;
  NotBuilt("shell", "the game settings' unstorable items");
  return false;
}

// Brace initialisation refuses narrowing: a parameter widened here beyond the type of its event
// member stops the build instead of being cut silently. Owner, Tag and ShortcutSlot share a type,
// so only their order tells them apart.
void OpenCostumeListWindow(int32_t Kind, uint8_t Owner, uint8_t Tag, uint8_t ShortcutSlot) {
  if (!RaiseGameEvent(TCostumeListAsked{Kind, Owner, Tag, ShortcutSlot})) NotBuilt("features/pets", "the costume list");
}

void OpenOwnHorseOptions() {
  if (!RaiseGameEvent(THorseOptionsAsked{})) NotBuilt("features/pets", "the horse options window");
}

void OpenMercenaryPageWindow(uint8_t Page) {
  // The page goes into the event unchanged; the test for 1 only picks the wording, so page 0 or 2
  // is reported as the mercenary window.
  if (!RaiseGameEvent(TMercenaryPageAsked{Page})) NotBuilt("features/pets", Page == 1 ? "mercenary hire" : "mercenary window");
}

void OpenPrisonListWindow(int32_t Effect, bool HasWarden, int32_t Sect) {
  if (!RaiseGameEvent(TPrisonListAsked{Effect, HasWarden, Sect})) NotBuilt("features/pets", "jail list");
}

void OpenFurnaceExplanationWindow() {
  if (!RaiseGameEvent(TFurnaceExplanationAsked{})) NotBuilt("features/houses", "the alchemy furnace's explanation");
}

void OpenCrystalFurnaceWindow() {
  if (!RaiseGameEvent(TCrystalFurnaceAsked{})) NotBuilt("features/houses", "the crystal furnace");
}

void OpenPorterChestWindow(int32_t Context) {
  if (!RaiseGameEvent(TPorterChestAsked{Context})) NotBuilt("features/houses", "the porter's chest window");
}

// False has two meanings: the answering module set Hidden to false, or nobody answered at all. A
// caller cannot take it as proof that the window is still showing.
bool HideAlchemyFurnaceWindow() {
  TAlchemyFurnaceHideAsked ask{};
  if (RaiseGameEvent(ask)) return ask.Hidden;
  NotBuilt("features/houses", "the alchemy furnace hidden for the game hall");
  return false;
}

void OpenPetPracticeWindow() {
  if (!RaiseGameEvent(TPetPracticeAsked{})) NotBuilt("features/pets", "pet practice");
}

void OpenStrongBoxWindow(uint8_t Mode) {
  if (!RaiseGameEvent(TStrongBoxAsked{Mode})) NotBuilt("features/trade", "the strong box's code window");
}

// Raises an event of its own, apart from that of OpenStrongBoxWindow. Neither function calls the
// other, so a caller that needs the code window first has to see to that order itself.
void OpenStrongBoxStorageWindow(uint8_t Mode) {
  if (!RaiseGameEvent(TStrongBoxStorageAsked{Mode})) NotBuilt("features/trade", "the strong box's storage window");
}

void OpenPortableServiceWindow(uint16_t Item) {
  if (!RaiseGameEvent(TPortableServiceAsked{Item})) NotBuilt("features/houses", "the portable service menus");
}

void OpenSeaBeastWindowOf() {
  if (!RaiseGameEvent(TSeaBeastAsked{})) NotBuilt("features/ships", "the holy-beast feeding window");
}

void OpenSeaFeedRewardWindow() {
  if (!RaiseGameEvent(TSeaFeedRewardAsked{})) NotBuilt("features/ships", "the feeding-reward window");
}

void OpenSeaDepotWindowOf() {
  if (!RaiseGameEvent(TSeaDepotAsked{})) NotBuilt("features/ships", "sea headquarters depot window");
}

void OpenInnerPillWindowOf() {
  if (!RaiseGameEvent(TInnerPillAsked{})) NotBuilt("features/mall", "the inner-pill window");
}

void OpenStatueItemPageOf(int32_t Figure) {
  if (!RaiseGameEvent(TStatueItemsAsked{Figure})) NotBuilt("features/mall", "the rank statue's item page");
}

void UseLearnedPointConverterItem(uint16_t Value, uint8_t Wear) {
  if (!RaiseGameEvent(TLearnedPointConverterUsed{Value, Wear})) NotBuilt("features/ships", "TClrLearnPt (learned-points converter)");
}

void OpenSectRaceWindow(uint16_t School) {
  if (!RaiseGameEvent(TSectRaceAsked{School})) NotBuilt("features/contests", "the sect contest window");
}

void OpenConferenceWindow(int32_t Rows, int32_t Mode) {
  if (!RaiseGameEvent(TConferenceAsked{Rows, Mode})) NotBuilt("features/contests", "the martial-arts conference window");
}

void OpenTeamContestWindow() {
  if (!RaiseGameEvent(TTeamContestAsked{})) NotBuilt("features/contests", "the team contest window");
}

void OpenStagedDuelWindow(uint8_t Side, uint8_t Mode) {
  if (!RaiseGameEvent(TStagedDuelAsked{Side, Mode})) NotBuilt("features/contests", "the staged duel's character choice");
}

void OpenInlayWindowOf(uint8_t Mode) {
  // std::to_string is needed here: adding Mode straight to the literal would compile as pointer
  // arithmetic and, for mode 3, drop the first three characters of the text.
  if (!RaiseGameEvent(TInlayAsked{Mode})) NotBuilt("features/mall", "the inlay and strengthening window, mode " + std::to_string(Mode));
}

void OpenLogoutStudyWindowOf() {
  if (!RaiseGameEvent(TLogoutStudyAsked{})) NotBuilt("features/mall", "the offline self-study window");
}

void OpenNumberLotteryWindow() {
  if (!RaiseGameEvent(TNumberLotteryAsked{})) NotBuilt("features/minigames", "number lottery purchase");
}

void OpenPointMallWindow() {
  if (!RaiseGameEvent(TPointMallAsked{})) NotBuilt("features/mall", "the point mall window");
}

void OpenNumberLotteryResultsWindow() {
  if (!RaiseGameEvent(TNumberLotteryResultsAsked{})) NotBuilt("features/minigames", "number lottery results");
}

void OpenSharkMenuWindow() {
  if (!RaiseGameEvent(TSharkMenuAsked{})) NotBuilt("features/mall", "the pet shark window");
}

void OpenSharkRaceLobbyWindow() {
  if (!RaiseGameEvent(TSharkRaceLobbyAsked{})) NotBuilt("features/mall", "the shark race lobby");
}

void OpenZodiacPickWindow() {
  if (!RaiseGameEvent(TZodiacPickAsked{})) NotBuilt("features/chance", "the zodiac pick window");
}

void OpenLotteryTicketWindow() {
  if (!RaiseGameEvent(TLotteryTicketAsked{})) NotBuilt("features/chance", "the three-number ticket window");
}

void OpenBoxPictureWindow(int32_t Mode) {
  if (!RaiseGameEvent(TBoxPictureAsked{Mode})) NotBuilt("features/mall", "the treasure-box picture");
}

// Entry is handed on without a range check, so whoever answers the event has to cope with any
// 32-bit value.
void StartSpecialBoxItem(int32_t Entry) {
  if (!RaiseGameEvent(TSpecialBoxStarted{Entry})) NotBuilt("features/mall", "the special treasure box");
}
