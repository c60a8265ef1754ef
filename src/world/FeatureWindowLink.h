#pragma once
// What the world and the layers above it ask of windows that live with their feature
// higher up. Each call below raises a named event of the game session
// (world/session/GameEvents.h) that the feature's module answers, or, for what is still
// a member of TFeatureWindowLink, calls the link the client shell installs at start-up
// (those shrink as they move to events). Without an answer each is reported as not
// built: nothing opens, no window counts as up.
#include <cstdint>
#include <functional>
#include <string>

struct TFeatureWindowLink {
  // The list pop-up of the items family (group, kind and the list's data).
  std::function<void(uint8_t Group, uint8_t Kind, const std::string& Data)> OpenListPop;
  // The items' service lists an event effect opens: the tool-set exchange and the sea
  // headquarters menu.
  std::function<void()> OpenToolSets;
  std::function<void()> OpenSeaBaseMenu;
  // The unique-skill window an event effect opens (it refuses when no point is left).
  std::function<void()> OpenUniquePoints;
  // The shared list pop-up of one list kind without data.
  std::function<void(uint8_t Kind)> OpenEmptyListPop;
  // The mercenary window with the one that follows (a double click on it).
  std::function<void()> OpenOwnMercenary;
  // The escort agency's and the post office's services by their number: 3 and 12 the
  // post office's jobs and delivery, 4 and 5 consigning and receiving, 6, 11 and 26
  // the agency's jobs, delivery and valuable escorts.
  std::function<void(int32_t Service)> RunEscortService;
  // The leader's feeding amount per unit for the holy beast of headquarters 1..8.
  std::function<void(int32_t Headquarters)> OpenFeedUnit;
  // The stocking window of the personal stall (item 58257) or the portable one (37148).
  std::function<void(bool Portable)> OpenStallStocking;
  // The bank: a service of its counter (0 deposit, 1 withdraw, 2 store items, 3 take
  // items, 4 remittance), its menu opened by the pouch at a section-3 place, the
  // collection bag of the command panel, and whether the game's settings keep an
  // item out of the bank.
  std::function<void(int32_t Service)> OpenBankService;
  std::function<void(int32_t Place)> OpenPortableBank;
  std::function<void()> OpenCollectionBag;
  std::function<bool(uint16_t Item)> ItemUnstorable;
  // The costume list of an opening kind for the own character (owner 0) or child (10),
  // with the item's tag and the item-bar slot it came from (255: the bag); and the
  // options of the own horse.
  std::function<void(int32_t Kind, uint8_t Owner, uint8_t Tag, uint8_t ShortcutSlot)> OpenCostumeList;
  std::function<void()> OpenHorseOptions;
  // The mercenary window's merchant pages (1 hire, 2 collect) and the prison list a
  // warden's effect (32 rescue, 34 view) opens, with the warden's sect when one caused it.
  std::function<void(uint8_t Page)> OpenMercenaryPage;
  std::function<void(int32_t Effect, bool HasWarden, int32_t Sect)> OpenPrisonList;
  // The house service windows: the alchemy furnace's explanation (the furnace item),
  // the crystal furnace (item 45032), the porter's chest of a chest dialog's context,
  // and the alchemy furnace hidden for the game hall (false when none is up).
  std::function<void()> OpenFurnaceExplanation;
  std::function<void()> OpenCrystalFurnace;
  std::function<void(int32_t Context)> OpenPorterChest;
  std::function<bool()> HideAlchemyFurnace;
  // The pet practice's choose-skill window (its tests done by the caller).
  std::function<void()> OpenPetPractice;
  // The strong box's code window in its mode (0 apply, 1 take one unit, 2 take the
  // asked count, 3 stop renting) and its storage window (0 direct, 1 the porter's).
  std::function<void(uint8_t Mode)> OpenStrongBox;
  std::function<void(uint8_t Mode)> OpenStrongBoxStorage;
  // The menu of a carried service item: 58518 the escort agency, 58519 the logistics
  // service.
  std::function<void(uint16_t Item)> OpenPortableService;
  // The sea headquarters' holy beast window (made hidden until the server's state
  // comes), the leader's feeding reward window and the depot window (made for the
  // server's stock); and the learned-points converter used from the bag or the item
  // bar (the converter entry's value and wear).
  std::function<void()> OpenSeaBeast;
  std::function<void()> OpenSeaFeedReward;
  std::function<void()> OpenSeaDepot;
  std::function<void(uint16_t Value, uint8_t Wear)> UseLearnedPointConverter;
  // The contest windows: the sect contest window of a school, the conference pop-up's
  // hero-board pages (row count and mode; nothing while a pop-up is up), and the query
  // and history windows hidden when a battle begins.
  std::function<void(uint16_t School)> OpenSectRace;
  std::function<void(int32_t Rows, int32_t Mode)> OpenConference;
  std::function<void()> HideContestWindows;
  // The multi-purpose window: an inner pill used from the bag or the item bar, and the
  // item page of a rank statue (its figure).
  std::function<void()> OpenInnerPill;
  std::function<void(int32_t Figure)> OpenStatueItems;
  // The team contest query window, and the staged duel's character choice (side 1 or
  // 2; mode 0 two sides, 1 the duel for a bride).
  std::function<void()> OpenTeamContest;
  std::function<void(uint8_t Side, uint8_t Mode)> OpenStagedDuel;
  // The inlay and strengthening window in its mode (1..4; an open one gives way), and
  // the offline self-study window.
  std::function<void(uint8_t Mode)> OpenInlay;
  std::function<void()> OpenLogoutStudy;
  // The number lottery's purchase window a counter opens; it ends the counter's effect
  // when closed.
  std::function<void()> OpenNumberLottery;
  // The point mall (asking for its catalogue first when none came in this stay).
  std::function<void()> OpenPointMall;
  // The number lottery's results window a counter opens; it ends the counter's effect
  // when closed.
  std::function<void()> OpenNumberLotteryResults;
  // The pet shark's window, and the race lobby shown empty until the server's list
  // (their checks done by the caller).
  std::function<void()> OpenSharkMenu;
  std::function<void()> OpenSharkRaceLobby;
  // The festival zodiac guess's pick window (its money check done by the caller), and
  // the three-number ticket a counter opens.
  std::function<void()> OpenZodiacPick;
  std::function<void()> OpenLotteryTicket;
  // The treasure boxes: the box picture of a key's mode (0 .. 3), and the special box
  // item's bag entry, remembered before the item deals its box.
  std::function<void(int32_t Mode)> OpenBoxPicture;
  std::function<void(int32_t Entry)> StartSpecialBox;
};

// Installs the link; returns the previous one.
TFeatureWindowLink SetFeatureWindowLink(TFeatureWindowLink link);
const TFeatureWindowLink& FeatureWindowLink();

// The link's answers with their defaults.
void OpenOwnChildMenu();
bool BarbecueWindowOpen();
void OpenCraftClassWindow(int32_t Tool);
void OpenCraftRecipeWindow(int32_t Code);
void OpenListPopWindow(uint8_t Group, uint8_t Kind, const std::string& Data);
void OpenToolSetWindow();
void OpenSeaBaseMenuWindow();
void OpenUniquePointWindow();
void OpenEmptyListPopWindow(uint8_t Kind);
void OpenOwnMercenaryWindow();
void OpenPetShopWindow();
void OpenLanternItemWindow(uint16_t Item);
void OpenFlowerItemWindow(uint16_t Item);
void AskOrgMergeQuestion();
void RunEscortServiceWindow(int32_t Service);
// The feeding amount window of the holy beast of headquarters 1..8.
void OpenFeedUnitWindowOf(int32_t Headquarters);
void OpenStallStockingWindow(bool Portable);
void OpenBankServiceWindow(int32_t Service);
void OpenPortableBankMenu(int32_t Place);
void OpenCollectionBagWindow();
// False (and reported as not built) without the link.
bool IsItemUnstorable(uint16_t Item);
void OpenCostumeListWindow(int32_t Kind, uint8_t Owner, uint8_t Tag, uint8_t ShortcutSlot);
void OpenOwnHorseOptions();
void OpenMercenaryPageWindow(uint8_t Page);
void OpenPrisonListWindow(int32_t Effect, bool HasWarden, int32_t Sect);
void OpenFurnaceExplanationWindow();
void OpenCrystalFurnaceWindow();
void OpenPorterChestWindow(int32_t Context);
// False (nothing was up) without the link.
bool HideAlchemyFurnaceWindow();
void OpenPetPracticeWindow();
void OpenStrongBoxWindow(uint8_t Mode);
void OpenStrongBoxStorageWindow(uint8_t Mode);
void OpenPortableServiceWindow(uint16_t Item);
void OpenSeaBeastWindowOf();
void OpenSeaFeedRewardWindow();
void OpenSeaDepotWindowOf();
void OpenInnerPillWindowOf();
void OpenStatueItemPageOf(int32_t Figure);
void UseLearnedPointConverterItem(uint16_t Value, uint8_t Wear);
void OpenSectRaceWindow(uint16_t School);
void OpenConferenceWindow(int32_t Rows, int32_t Mode);
void OpenTeamContestWindow();
void OpenStagedDuelWindow(uint8_t Side, uint8_t Mode);
void HideContestQueryWindows();
void OpenInlayWindowOf(uint8_t Mode);
void OpenLogoutStudyWindowOf();
void OpenNumberLotteryWindow();
void OpenPointMallWindow();
void OpenNumberLotteryResultsWindow();
void OpenSharkMenuWindow();
void OpenSharkRaceLobbyWindow();
void OpenZodiacPickWindow();
void OpenLotteryTicketWindow();
void OpenBoxPictureWindow(int32_t Mode);
void StartSpecialBoxItem(int32_t Entry);
