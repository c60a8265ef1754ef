// What the child windows read and change above the world: the stage controller's name
// rules, the per-character settings and the command panel; and what the world asks of
// the windows of its features.
#include <utility>

#include "features/contests/ContestOpeners.h"
#include "features/contests/FamousHire.h"
#include "world/FamousWarLink.h"
#include "world/PrizeHunterLink.h"
#include "features/contests/PrizeHunter.h"
#include "features/contests/TeamContestOpeners.h"
#include "features/boards/Qor_FaceOffForm.h"
#include "features/chance/SC_LotteryHandle.h"
#include "features/chance/Tol_SelBallForm.h"
#include "features/children/ChildWindowLink.h"
#include "features/houses/GoldStoveForm.h"
#include "features/houses/PorterChestForm.h"
#include "features/houses/StoneMaker.h"
#include "features/houses/PortableMenus.h"
#include "features/houses/WishMessages.h"
#include "features/mall/slots/BoxModule.h"
#include "features/mall/Tol_Inlay.h"
#include "features/mall/Tol_LogoutStudy.h"
#include "features/mall/Tol_NormalForm.h"
#include "features/mall/Ozm_Laba.h"
#include "features/mall/Qor_Laba_Select2.h"
#include "features/mall/Tol_SharkMenu.h"
#include "features/mall/shop/PointMallModule.h"
#include "features/martial/Qor_ExchangePoint.h"
#include "features/orgs/HolyBeast.h"
#include "features/pets/CostumeListForm.h"
#include "features/pets/HorseForms.h"
#include "features/pets/PetSkillForm.h"
#include "features/pets/PureListForm.h"
#include "features/pets/cs_MercenaryForm.h"
#include "features/ships/ClrLearnPt.h"
#include "features/ships/KRS_FeedStBeast.h"
#include "features/ships/KRS_InquireDepotForm.h"
#include "features/crafting/Fep_ComChooseForm1.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "features/trade/BackHandle.h"
#include "features/minigames/TB_Num_Gift_Form.h"
#include "features/minigames/TB_SelectNumForm.h"
#include "shell/handlers/MountValues.h"
#include "features/trade/BankMenu.h"
#include "features/trade/EscortHandle.h"
#include "features/trade/SC_BankHandle.h"
#include "features/trade/StallForms.h"
#include "features/trade/StrongBoxForms.h"
#include "hud/CommandForm.h"
#include "items/ItemForm.h"
#include "items/ListPops.h"
#include "items/SkillChoiceLists.h"
#include "items/SparToolSetPicks.h"
#include "shell/handlers/PrisonList.h"
#include "shell/login/GameSet.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageContext.h"
#include "world/FeatureWindowLink.h"
#include "world/SkillListLink.h"
#include "world/SlotMachineLink.h"
#include "world/WishLights.h"

void InstallChildWindowSeams() {
  TChildWindowLink link;
  link.ValidName = [](const std::string& name) { return StageContext() ? StageContext()->IsValidName(name) : false; };
  link.Unstorable = [](uint16_t item) { return wb_GameSet && wb_GameSet->IsUnstorableItem(0, item); };
  link.KeepFlags = [](bool second) -> uint8_t* {
    if (!wb_GameSet) return nullptr;
    return second ? wb_GameSet->FKeepFlagsB.data() : wb_GameSet->FKeepFlagsA.data();
  };
  link.RebuildDiscardList = [] {
    if (wb_GameSet) wb_GameSet->BuildDiscardList();
  };
  link.RememberItemTag = [](uint8_t tag) {
    if (wb_CommandForm) wb_CommandForm->FUseItemTag = tag;
  };
  link.RememberNanny = [](int32_t id) {
    if (wb_CommandForm) wb_CommandForm->FNannyId = id;
  };
  link.OpenAppearanceChooser = [](uint8_t face, uint8_t figure) { OpenChildFaceOffForm(face, figure); };
  SetChildWindowLink(std::move(link));
  InstallFeatureWindowLink();
}

void InstallFeatureWindowLink() {
  SetFeatureWindowLink({
      .OpenListPop = [](uint8_t group, uint8_t kind, const std::string& data) { BuildOzmListPop(group, kind, data); },
      .OpenToolSets = [] { OpenToolSetList(); },
      .OpenSeaBaseMenu = [] { OpenSeaBaseMenu(); },
      .OpenUniquePoints = [] { Tqor_ExchangePoint::OpenFromEffect(); },
      .OpenEmptyListPop = [](uint8_t kind) { BuildQorListPop(0, kind, std::string()); },
      .OpenOwnMercenary = [] { ShowOwnMercenary(); },
      .RunEscortService = [](int32_t service) {
        if (service == 4) OpenEscortConsignment();
        else if (service == 5) RequestEscortReceipt();
        else RunEscortJobEffect(service);
      },
      .OpenFeedUnit = [](int32_t headquarters) { OpenFeedUnitWindow(headquarters); },
      .OpenStallStocking = [](bool portable) { TB_StallInOutItemForm::OpenStall(portable); },
      .OpenBankService = [](int32_t service) { RunBankService(service); },
      .OpenPortableBank = [](int32_t place) { OpenPortableBank(place); },
      .OpenCollectionBag = [] {
        if (wb_BackHandle) wb_BackHandle->Open();
      },
      .ItemUnstorable = [](uint16_t item) { return wb_GameSet && wb_GameSet->IsUnstorableItem(0, item); },
      .OpenCostumeList = [](int32_t kind, uint8_t owner, uint8_t tag, uint8_t slot) { OpenCostumeList(kind, owner, tag, slot); },
      .OpenHorseOptions = [] { OpenHorseOptions(); },
      .OpenMercenaryPage = [](uint8_t page) { OpenMercenaryMerchantPage(page); },
      .OpenPrisonList = [](int32_t effect, bool hasWarden, int32_t sect) {
        Tcs_PureListForm& list = Tcs_PureListForm::Ensure();
        list.StartFromWarden(effect, hasWarden, sect);
        // The list and rescue messages read the mode and the jail from here.
        wb_PrisonList.Created = true;
        wb_PrisonList.Mode = list.FListMode;
        wb_PrisonList.PrisonNo = static_cast<uint32_t>(list.FJailMap);
      },
      .OpenFurnaceExplanation = [] { OpenFurnaceExplanation(); },
      .OpenCrystalFurnace = [] { OpenStoneMaker(); },
      .OpenPorterChest = [](int32_t context) { OpenPorterChest(context); },
      .HideAlchemyFurnace = [] { return HideGoldStoveForGameHall(); },
      .OpenPetPractice = [] { Twix_SelSkillForm::OpenPractice(); },
      .OpenStrongBox = [](uint8_t mode) { OpenStrongBoxCodeWindow(mode); },
      .OpenStrongBoxStorage = [](uint8_t mode) { OpenStrongBoxStorage(mode); },
      .OpenPortableService = [](uint16_t item) { OpenPortableServiceMenu(item); },
      .OpenSeaBeast = [] { OpenSeaBeastWindow(); },
      .OpenSeaFeedReward = [] { OpenSeaFeedReward(); },
      .OpenSeaDepot = [] { OpenSeaDepotWindow(); },
      .UseLearnedPointConverter = [](uint16_t value, uint8_t wear) { TClrLearnPt::EnsureOpen(value, wear); },
      .OpenSectRace = [](uint16_t school) { OpenSectRaceFor(school); },
      .OpenConference = [](int32_t rows, int32_t mode) { OpenHeroBoardPage(rows, mode); },
      .HideContestWindows = [] { HideContestWindowsForBattle(); },
      .OpenInnerPill = [] { OpenInnerPillWindow(wb_ItemForm && wb_ItemForm->HasPouchItem != 0); },
      .OpenStatueItems = [](int32_t figure) { OpenStatueItemPage(figure); },
      .OpenTeamContest = [] { OpenTeamContestQuery(); },
      .OpenStagedDuel = [](uint8_t side, uint8_t mode) { OpenStagedDuelChoice(side, mode); },
      .OpenInlay = [](uint8_t mode) { OpenInlayWindow(mode); },
      .OpenLogoutStudy = [] { OpenLogoutStudyWindow(); },
      .OpenNumberLottery = [] { TB_SelectNumForm::OpenFromEffect(); },
      .OpenPointMall = [] { OpenPointMall(wb_MountValues.FMallRecommended); },
      .OpenNumberLotteryResults = [] { TB_Num_Gift_Form::OpenFromEffect(); },
      .OpenSharkMenu = [] { OpenSharkMenu(); },
      .OpenSharkRaceLobby = [] { OpenSharkRaceLobby(); },
      .OpenZodiacPick = [] { OpenZodiacPick(); },
      .OpenLotteryTicket = [] { OpenLotteryTicket(); },
      .OpenBoxPicture = [](int32_t mode) { OpenBoxPicture(mode); },
      .StartSpecialBox = [](int32_t entry) { StartSpecialBox(entry); }});
  SetFamousWarOpener([](int32_t parameter) { RunFamousService(parameter); });
  SetPrizeHunterOpener([](int32_t service) { RunPrizeHunterService(service); });
  SetSkillListLink({&ShowProspectList, &ShowRestoreList});
  SetWishReader(&OpenReadWishMsg);
  SetSlotMachineLink({[] { TQor_Laba_Select2::Open(); }, [](int32_t v) { TOzm_Laba::Open(v); }});
}
