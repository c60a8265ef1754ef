#pragma once
// What the world and the layers above it ask of windows that live with their feature
// higher up. Each call raises a named event of the game session
// (world/session/GameEvents.h) that the feature's module answers; outside the world,
// or with no module answering, it is reported as not built: nothing opens, no window
// counts as up, no item counts as kept out of the bank.
#include <cstdint>
#include <string>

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
// False (and reported as not built) outside the world.
bool IsItemUnstorable(uint16_t Item);
void OpenCostumeListWindow(int32_t Kind, uint8_t Owner, uint8_t Tag, uint8_t ShortcutSlot);
void OpenOwnHorseOptions();
void OpenMercenaryPageWindow(uint8_t Page);
void OpenPrisonListWindow(int32_t Effect, bool HasWarden, int32_t Sect);
void OpenFurnaceExplanationWindow();
void OpenCrystalFurnaceWindow();
void OpenPorterChestWindow(int32_t Context);
// False (nothing was up) outside the world.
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
