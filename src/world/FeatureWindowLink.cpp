#include "world/FeatureWindowLink.h"

#include <string>
#include <utility>

#include "engine/util/NotBuilt.h"
#include "world/session/GameEvents.h"

namespace {
TFeatureWindowLink& FeatureWindowLinkRef() {
  static TFeatureWindowLink link;
  return link;
}
}  // namespace

TFeatureWindowLink SetFeatureWindowLink(TFeatureWindowLink link) { return std::exchange(FeatureWindowLinkRef(), std::move(link)); }
const TFeatureWindowLink& FeatureWindowLink() { return FeatureWindowLinkRef(); }

void OpenOwnChildMenu() {
  if (!RaiseGameEvent(TOwnChildClicked{})) NotBuilt("features/children", "the own child's command menu");
}

bool BarbecueWindowOpen() {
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

void OpenListPopWindow(uint8_t Group, uint8_t Kind, const std::string& Data) {
  if (FeatureWindowLinkRef().OpenListPop) return FeatureWindowLinkRef().OpenListPop(Group, Kind, Data);
  NotBuilt("items", "the list pop-up");
}

void OpenToolSetWindow() {
  if (FeatureWindowLinkRef().OpenToolSets) return FeatureWindowLinkRef().OpenToolSets();
  NotBuilt("items", "the tool-set exchange list");
}

void OpenSeaBaseMenuWindow() {
  if (FeatureWindowLinkRef().OpenSeaBaseMenu) return FeatureWindowLinkRef().OpenSeaBaseMenu();
  NotBuilt("items", "the sea headquarters menu");
}

void OpenUniquePointWindow() {
  if (FeatureWindowLinkRef().OpenUniquePoints) return FeatureWindowLinkRef().OpenUniquePoints();
  NotBuilt("features/martial", "the unique-skill window");
}

void OpenEmptyListPopWindow(uint8_t Kind) {
  if (FeatureWindowLinkRef().OpenEmptyListPop) return FeatureWindowLinkRef().OpenEmptyListPop(Kind);
  NotBuilt("items", "the list pop-up of kind " + std::to_string(Kind));
}

void OpenOwnMercenaryWindow() {
  if (FeatureWindowLinkRef().OpenOwnMercenary) return FeatureWindowLinkRef().OpenOwnMercenary();
  NotBuilt("features/pets", "the mercenary window");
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
  if (FeatureWindowLinkRef().RunEscortService) return FeatureWindowLinkRef().RunEscortService(Service);
  switch (Service) {
    case 3: return NotBuilt("features/trade", "post office");
    case 4: return NotBuilt("features/trade", "escort consignment");
    case 5: return NotBuilt("features/trade", "escort receipt");
    case 12: return NotBuilt("features/trade", "post office jobs");
    case 26: return NotBuilt("features/trade", "escort collection");
    default: return NotBuilt("features/trade", "escort jobs");
  }
}

void OpenFeedUnitWindowOf(int32_t Headquarters) {
  if (FeatureWindowLinkRef().OpenFeedUnit) return FeatureWindowLinkRef().OpenFeedUnit(Headquarters);
  NotBuilt("features/orgs", "the holy beast's feeding amount window");
}

void OpenStallStockingWindow(bool Portable) {
  if (FeatureWindowLinkRef().OpenStallStocking) return FeatureWindowLinkRef().OpenStallStocking(Portable);
  NotBuilt("features/trade", "the stall stocking window");
}

void OpenBankServiceWindow(int32_t Service) {
  if (FeatureWindowLinkRef().OpenBankService) return FeatureWindowLinkRef().OpenBankService(Service);
  NotBuilt("features/trade", "the bank's services");
}

void OpenPortableBankMenu(int32_t Place) {
  if (FeatureWindowLinkRef().OpenPortableBank) return FeatureWindowLinkRef().OpenPortableBank(Place);
  NotBuilt("features/trade", "the portable bank menu");
}

void OpenCollectionBagWindow() {
  if (FeatureWindowLinkRef().OpenCollectionBag) return FeatureWindowLinkRef().OpenCollectionBag();
  NotBuilt("features/trade", "the collection bag");
}

bool IsItemUnstorable(uint16_t Item) {
  if (FeatureWindowLinkRef().ItemUnstorable) return FeatureWindowLinkRef().ItemUnstorable(Item);
  NotBuilt("shell", "the game settings' unstorable items");
  return false;
}

void OpenCostumeListWindow(int32_t Kind, uint8_t Owner, uint8_t Tag, uint8_t ShortcutSlot) {
  if (FeatureWindowLinkRef().OpenCostumeList) return FeatureWindowLinkRef().OpenCostumeList(Kind, Owner, Tag, ShortcutSlot);
  NotBuilt("features/pets", "the costume list");
}

void OpenOwnHorseOptions() {
  if (FeatureWindowLinkRef().OpenHorseOptions) return FeatureWindowLinkRef().OpenHorseOptions();
  NotBuilt("features/pets", "the horse options window");
}

void OpenMercenaryPageWindow(uint8_t Page) {
  if (FeatureWindowLinkRef().OpenMercenaryPage) return FeatureWindowLinkRef().OpenMercenaryPage(Page);
  NotBuilt("features/pets", Page == 1 ? "mercenary hire" : "mercenary window");
}

void OpenPrisonListWindow(int32_t Effect, bool HasWarden, int32_t Sect) {
  if (FeatureWindowLinkRef().OpenPrisonList) return FeatureWindowLinkRef().OpenPrisonList(Effect, HasWarden, Sect);
  NotBuilt("features/pets", "jail list");
}

void OpenFurnaceExplanationWindow() {
  if (FeatureWindowLinkRef().OpenFurnaceExplanation) return FeatureWindowLinkRef().OpenFurnaceExplanation();
  NotBuilt("features/houses", "the alchemy furnace's explanation");
}

void OpenCrystalFurnaceWindow() {
  if (FeatureWindowLinkRef().OpenCrystalFurnace) return FeatureWindowLinkRef().OpenCrystalFurnace();
  NotBuilt("features/houses", "the crystal furnace");
}

void OpenPorterChestWindow(int32_t Context) {
  if (FeatureWindowLinkRef().OpenPorterChest) return FeatureWindowLinkRef().OpenPorterChest(Context);
  NotBuilt("features/houses", "the porter's chest window");
}

bool HideAlchemyFurnaceWindow() {
  if (FeatureWindowLinkRef().HideAlchemyFurnace) return FeatureWindowLinkRef().HideAlchemyFurnace();
  NotBuilt("features/houses", "the alchemy furnace hidden for the game hall");
  return false;
}

void OpenPetPracticeWindow() {
  if (FeatureWindowLinkRef().OpenPetPractice) return FeatureWindowLinkRef().OpenPetPractice();
  NotBuilt("features/pets", "pet practice");
}

void OpenStrongBoxWindow(uint8_t Mode) {
  if (FeatureWindowLinkRef().OpenStrongBox) return FeatureWindowLinkRef().OpenStrongBox(Mode);
  NotBuilt("features/trade", "the strong box's code window");
}

void OpenStrongBoxStorageWindow(uint8_t Mode) {
  if (FeatureWindowLinkRef().OpenStrongBoxStorage) return FeatureWindowLinkRef().OpenStrongBoxStorage(Mode);
  NotBuilt("features/trade", "the strong box's storage window");
}

void OpenPortableServiceWindow(uint16_t Item) {
  if (FeatureWindowLinkRef().OpenPortableService) return FeatureWindowLinkRef().OpenPortableService(Item);
  NotBuilt("features/houses", "the portable service menus");
}

void OpenSeaBeastWindowOf() {
  if (FeatureWindowLinkRef().OpenSeaBeast) return FeatureWindowLinkRef().OpenSeaBeast();
  NotBuilt("features/ships", "the holy-beast feeding window");
}

void OpenSeaFeedRewardWindow() {
  if (FeatureWindowLinkRef().OpenSeaFeedReward) return FeatureWindowLinkRef().OpenSeaFeedReward();
  NotBuilt("features/ships", "the feeding-reward window");
}

void OpenSeaDepotWindowOf() {
  if (FeatureWindowLinkRef().OpenSeaDepot) return FeatureWindowLinkRef().OpenSeaDepot();
  NotBuilt("features/ships", "sea headquarters depot window");
}

void OpenInnerPillWindowOf() {
  if (FeatureWindowLinkRef().OpenInnerPill) return FeatureWindowLinkRef().OpenInnerPill();
  NotBuilt("features/mall", "the inner-pill window");
}

void OpenStatueItemPageOf(int32_t Figure) {
  if (FeatureWindowLinkRef().OpenStatueItems) return FeatureWindowLinkRef().OpenStatueItems(Figure);
  NotBuilt("features/mall", "the rank statue's item page");
}

void UseLearnedPointConverterItem(uint16_t Value, uint8_t Wear) {
  if (FeatureWindowLinkRef().UseLearnedPointConverter) return FeatureWindowLinkRef().UseLearnedPointConverter(Value, Wear);
  NotBuilt("features/ships", "TClrLearnPt (learned-points converter)");
}

void OpenSectRaceWindow(uint16_t School) {
  if (FeatureWindowLinkRef().OpenSectRace) return FeatureWindowLinkRef().OpenSectRace(School);
  NotBuilt("features/contests", "the sect contest window");
}

void OpenConferenceWindow(int32_t Rows, int32_t Mode) {
  if (FeatureWindowLinkRef().OpenConference) return FeatureWindowLinkRef().OpenConference(Rows, Mode);
  NotBuilt("features/contests", "the martial-arts conference window");
}

void OpenTeamContestWindow() {
  if (FeatureWindowLinkRef().OpenTeamContest) return FeatureWindowLinkRef().OpenTeamContest();
  NotBuilt("features/contests", "the team contest window");
}

void OpenStagedDuelWindow(uint8_t Side, uint8_t Mode) {
  if (FeatureWindowLinkRef().OpenStagedDuel) return FeatureWindowLinkRef().OpenStagedDuel(Side, Mode);
  NotBuilt("features/contests", "the staged duel's character choice");
}

void HideContestQueryWindows() {
  if (FeatureWindowLinkRef().HideContestWindows) return FeatureWindowLinkRef().HideContestWindows();
  NotBuilt("features/contests", "the sect and martial-arts contest windows hidden at a battle's entry");
}

void OpenInlayWindowOf(uint8_t Mode) {
  if (FeatureWindowLinkRef().OpenInlay) return FeatureWindowLinkRef().OpenInlay(Mode);
  NotBuilt("features/mall", "the inlay and strengthening window, mode " + std::to_string(Mode));
}

void OpenLogoutStudyWindowOf() {
  if (FeatureWindowLinkRef().OpenLogoutStudy) return FeatureWindowLinkRef().OpenLogoutStudy();
  NotBuilt("features/mall", "the offline self-study window");
}

void OpenNumberLotteryWindow() {
  if (FeatureWindowLinkRef().OpenNumberLottery) return FeatureWindowLinkRef().OpenNumberLottery();
  NotBuilt("features/minigames", "number lottery purchase");
}

void OpenPointMallWindow() {
  if (FeatureWindowLinkRef().OpenPointMall) return FeatureWindowLinkRef().OpenPointMall();
  NotBuilt("features/mall", "the point mall window");
}

void OpenNumberLotteryResultsWindow() {
  if (FeatureWindowLinkRef().OpenNumberLotteryResults) return FeatureWindowLinkRef().OpenNumberLotteryResults();
  NotBuilt("features/minigames", "number lottery results");
}

void OpenSharkMenuWindow() {
  if (FeatureWindowLinkRef().OpenSharkMenu) return FeatureWindowLinkRef().OpenSharkMenu();
  NotBuilt("features/mall", "the pet shark window");
}

void OpenSharkRaceLobbyWindow() {
  if (FeatureWindowLinkRef().OpenSharkRaceLobby) return FeatureWindowLinkRef().OpenSharkRaceLobby();
  NotBuilt("features/mall", "the shark race lobby");
}

void OpenZodiacPickWindow() {
  if (FeatureWindowLinkRef().OpenZodiacPick) return FeatureWindowLinkRef().OpenZodiacPick();
  NotBuilt("features/chance", "the zodiac pick window");
}

void OpenLotteryTicketWindow() {
  if (FeatureWindowLinkRef().OpenLotteryTicket) return FeatureWindowLinkRef().OpenLotteryTicket();
  NotBuilt("features/chance", "the three-number ticket window");
}

void OpenBoxPictureWindow(int32_t Mode) {
  if (FeatureWindowLinkRef().OpenBoxPicture) return FeatureWindowLinkRef().OpenBoxPicture(Mode);
  NotBuilt("features/mall", "the treasure-box picture");
}

void StartSpecialBoxItem(int32_t Entry) {
  if (FeatureWindowLinkRef().StartSpecialBox) return FeatureWindowLinkRef().StartSpecialBox(Entry);
  NotBuilt("features/mall", "the special treasure box");
}
