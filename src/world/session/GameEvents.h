#pragma once
// The named events of the game: what the world, the scene, the items, the fight and
// the hud tell the feature modules above them, each with its typed values. A module
// answers an event in its Register<Family> (TGameModule::On); a lower layer raises it
// on the session of the world (RaiseGameEvent). An event that asks (a window's state)
// carries its answer fields, which the answering module fills. Outside the world, or
// with no module answering, RaiseGameEvent is false and the raiser says what was not
// reached.
#include <cstdint>
#include <exception>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/util/FileLog.h"
#include "world/session/CommandEvents.h"
#include "world/session/GameSession.h"
#include "world/session/HookEvents.h"
#include "world/session/ItemEvents.h"
#include "world/session/SceneEvents.h"

// ---- Windows a click or an item asks for ----

// A click on the own child on the map: its command menu.
struct TOwnChildClicked {};
// A click on a campfire asks whether the barbecue window is up (only then no new one).
struct TBarbecueAsked {
  bool Open = false;  // the answer
};
// A lantern item used: the window that launches it.
struct TLanternItemUsed {
  uint16_t Item = 0;
};
// A flower item used: the window that gives it.
struct TFlowerItemUsed {
  uint16_t Item = 0;
};
// The pet keeper's shop, its checks done by the raiser.
struct TPetShopAsked {};
// The organisation merge question, with the name prompt's organisation list.
struct TOrgMergeAsked {};
// The crafting windows: the class choice a tool that makes equipment opens, and the
// recipe window of a crafting skill, workbench or tool code.
struct TCraftClassesAsked {
  int32_t Tool = 0;
};
struct TCraftRecipesAsked {
  int32_t Code = 0;
};
// The nursery's list asked for (1 visit, 2 take back): the visit window the server's
// list opens takes this mode.
struct TNurseryListAsked {
  uint8_t Choice = 0;
};
// The child menu's page (8: the battle aid page a child list's row opens).
struct TChildMenuPageAsked {
  uint8_t Page = 0;
};
// Whether an item is one of the allotment window's pills: the window's kind of it
// (the answer; -1 none); and the allotment window opened for a kind.
struct TAllotmentPillAsked {
  uint16_t Item = 0;
  int32_t Kind = -1;  // the answer
};
struct TAllotmentPillUsed {
  uint8_t Kind = 0;
};
// The companion's two switches, set through the shared OK/Cancel dialog (the items
// 63026 and 63027).
struct TCompanionSwitchesAsked {};
// The guardian god's window for the slot the item selected.
struct TGuardianGodAsked {};
// The practice window an item of practice opens, with the item.
struct TPracticeWindowAsked {
  uint16_t Item = 0;
};
// A new visit to a shop begins (the pet keeper's goods): the shop's data of the last
// one goes.
struct TShopVisitStarted {};
// The list pop-up of the items family, with its group, kind and the list's data.
struct TListPopAsked {
  uint8_t Group = 0;
  uint8_t Kind = 0;
  std::string Data;
};
// The items' service lists an event effect opens: the tool-set exchange and the sea
// headquarters menu.
struct TToolSetsAsked {};
struct TSeaBaseMenuAsked {};
// The sea headquarters' war is on: which side the player joins.
struct TSeaWarSidesAsked {};
// The shared list pop-up of one list kind without data.
struct TEmptyListPopAsked {
  uint8_t Kind = 0;
};
// The unique-skill window an event effect opens (it refuses when no point is left).
struct TUniquePointsAsked {};
// The mercenary window with the one that follows (a double click on it).
struct TOwnMercenaryAsked {};
// The mercenary window's merchant pages (1 hire, 2 collect).
struct TMercenaryPageAsked {
  uint8_t Page = 0;
};
// The mercenary window's own page (a double click on the selected unit in a battle,
// which asks the server's list beside it).
struct TMercenaryListAsked {};
// The costume list of an opening kind for the own character (owner 0) or child (10),
// with the item's tag and the item-bar slot it came from (255: the bag).
struct TCostumeListAsked {
  int32_t Kind = 0;
  uint8_t Owner = 0;
  uint8_t Tag = 0;
  uint8_t ShortcutSlot = 0;
};
// The options of the own horse.
struct THorseOptionsAsked {};
// The pet practice's choose-skill window (its tests done by the raiser).
struct TPetPracticeAsked {};
// The escort agency's and the post office's services by their number: 3 and 12 the
// post office's jobs and delivery, 4 and 5 consigning and receiving, 6, 11 and 26 the
// agency's jobs, delivery and valuable escorts.
struct TEscortServiceAsked {
  int32_t Service = 0;
};
// The stocking window of the personal stall (item 58257) or the portable one (37148).
struct TStallStockingAsked {
  bool Portable = false;
};
// The bank: a service of its counter (0 deposit, 1 withdraw, 2 store items, 3 take
// items, 4 remittance), its menu opened by the pouch at a section-3 place, and the
// collection bag of the command panel.
struct TBankServiceAsked {
  int32_t Service = 0;
};
struct TPortableBankAsked {
  int32_t Place = 0;
};
struct TCollectionBagAsked {};
// The strong box's code window in its mode (0 apply, 1 take one unit, 2 take the asked
// count, 3 stop renting) and its storage window (0 direct, 1 the porter's).
struct TStrongBoxAsked {
  uint8_t Mode = 0;
};
struct TStrongBoxStorageAsked {
  uint8_t Mode = 0;
};
// The leader's feeding amount per unit for the holy beast of headquarters 1..8.
struct TFeedUnitAsked {
  int32_t Headquarters = 0;
};
// The house service windows: the alchemy furnace's explanation (the furnace item), the
// crystal furnace (item 45032) and the porter's chest of a chest dialog's context.
struct TFurnaceExplanationAsked {};
struct TCrystalFurnaceAsked {};
struct TPorterChestAsked {
  int32_t Context = 0;
};
// The alchemy furnace hidden for the game hall (the answer: whether one was up).
struct TAlchemyFurnaceHideAsked {
  bool Hidden = false;  // the answer
};
// The menu of a carried service item: 58518 the escort agency, 58519 the logistics
// service.
struct TPortableServiceAsked {
  uint16_t Item = 0;
};
// The sea headquarters' holy beast window (made hidden until the server's state
// comes), the leader's feeding reward window and the depot window (made for the
// server's stock).
struct TSeaBeastAsked {};
struct TSeaFeedRewardAsked {};
struct TSeaDepotAsked {};
// The sea's way out asks the server to end the voyage.
struct TVoyageEndAsked {};
// The learned-points converter used from the bag or the item bar (the converter
// entry's value and wear).
struct TLearnedPointConverterUsed {
  uint16_t Value = 0;
  uint8_t Wear = 0;
};
// The contest windows: the sect contest window of a school and the conference pop-up's
// hero-board pages (row count and mode; nothing while a pop-up is up, unless the page
// replaces it: the headquarters war's token pages).
struct TSectRaceAsked {
  uint16_t School = 0;
};
struct TConferenceAsked {
  int32_t Rows = 0;
  int32_t Mode = 0;
  bool OverPopUp = false;
};
// The team contest query window, and the staged duel's character choice (side 1 or 2;
// mode 0 two sides, 1 the duel for a bride).
struct TTeamContestAsked {};
struct TStagedDuelAsked {
  uint8_t Side = 0;
  uint8_t Mode = 0;
};
// The multi-purpose window: an inner pill used from the bag or the item bar, and the
// item page of a rank statue (its figure).
struct TInnerPillAsked {};
struct TStatueItemsAsked {
  int32_t Figure = 0;
};
// The inlay and strengthening window in its mode (1..4; an open one gives way), and the
// offline self-study window.
struct TInlayAsked {
  uint8_t Mode = 0;
};
struct TLogoutStudyAsked {};
// The pet shark's window, and the race lobby shown empty until the server's list (their
// checks done by the raiser).
struct TSharkMenuAsked {};
struct TSharkRaceLobbyAsked {};
// The treasure boxes: the box picture of a key's mode (0 .. 3), and the special box
// item's bag entry, remembered before the item deals its box.
struct TBoxPictureAsked {
  int32_t Mode = 0;
};
struct TSpecialBoxStarted {
  int32_t Entry = 0;
};
// The festival zodiac guess's pick window (its money check done by the raiser), and the
// three-number ticket a counter opens.
struct TZodiacPickAsked {};
struct TLotteryTicketAsked {};
// The number lottery's purchase and results windows a counter opens; each ends the
// counter's effect when closed.
struct TNumberLotteryAsked {};
struct TNumberLotteryResultsAsked {};
// The prison list a warden's effect (32 rescue, 34 view) opens, with the warden's sect
// when one caused it.
struct TPrisonListAsked {
  int32_t Effect = 0;
  bool HasWarden = false;
  int32_t Sect = 0;
};
// Whether the game's settings keep an item out of the bank (flag 0) or out of the
// headquarters' stores (the item window's flag) (the answer).
struct TItemUnstorableAsked {
  uint16_t Item = 0;
  bool Unstorable = false;  // the answer
  uint8_t Flag = 0;
};
// The point mall (asking for its catalogue first when none came in this stay).
struct TPointMallAsked {};
// Whether the practice window is up (the answer): it takes the cursor's presses and
// refuses the panel's commands.
struct TPracticeWindowUpAsked {
  bool Up = false;  // the answer
};
// The garden-practice window, when it is open and not done, gets a press at the point
// it keeps (the timed practice goes on); Pressed is the answer.
struct TGardenPracticePress {
  bool Pressed = false;  // the answer
};
// The garden-practice window's practice is done: later timed presses skip it.
struct TGardenPracticeDone {};
// Whether the martial-arts study window is up (the answer).
struct TStudyWindowUpAsked {
  bool Up = false;  // the answer
};
// The third-rebirth character's automatic practice choice, and the inner-force window.
struct TAutoPracticeAsked {};
struct TInnerForceAsked {};
// The self-made art's weapon-kind window closes: its creation was given up.
struct TSelfMadeKindsCloseAsked {};
// The practice chooser of a crafting skill, shown modal.
struct TCraftPracticeAsked {
  uint8_t Kind = 0;
};
// Who holds the house the own character stands in (the answer: Known false outside a
// house).
struct THouseHoldersAsked {
  bool Known = false;  // the answer
  uint32_t Owner = 0;
  uint32_t Tenant = 0;
};
// The tips list's text to read (an empty text only closes the reading window open).
struct TTipAsked {
  std::string Text;
};

// ---- Windows the NPC counters open ----

// The forget-skills window, shown modal.
struct TForgetSkillAsked {};
// The summit envoy's counter (the envoy's NPC code): nothing while a dialogue is open.
struct TSummitCounterAsked {
  int32_t Npc = 0;
};
// The role deletion window of the counter (its kind 6).
struct TRoleDeletionAsked {};
// The board-game table of the house counter.
struct TBoardGameAsked {};
// The choice dialog's equipment picker in its mode.
struct TEquipmentPickerAsked {
  int32_t Mode = 0;
};
// The proposal cursor clicked on the map: the command panel asks the character under it.
struct TProposalClicked {};
// The marriage office's pick cursor clicked on the map: the command panel names the
// character under it to the server (marriage step 14).
struct TMarriagePickClicked {};
// A weapon or guardian counter (142..144 raising and upgrading, 183 the ancient weapon,
// 202 the enshrined guardian): the items' rules over the weapon records and the
// guardian slots decide.
struct TItemCounterAsked {
  int32_t Service = 0;
};

// ---- What the item rules ask of the command panel (hud) ----

// An item that stands for one of the panel's commands was used (Code: the command).
struct TItemCommandAsked {
  int32_t Code = 0;
};
// The castration question of the manual answered (OK runs the castration command).
struct TCastrationAnswered {
  bool Ok = false;
};
// The firework text typed for the text firework taken from the bag (Ok false: the
// question was cancelled).
struct TFireworkTextTyped {
  bool Ok = false;
  std::string Text;
};
// The duel card's cursor clicked on the ring map: the spar request of the panel.
struct TDuelCardClicked {};
// A member picked in a list becomes the control panel's whisper target.
struct TTalkTargetChosen {
  int32_t Id = 0;
};
// A story prologue read to its last page: the conference's task prompt follows,
// counting from the talk's start (kind 27 answers the server instead). The answer:
// a pop-up was already up, so nothing followed and the talk stays.
struct TPrologueRead {
  int32_t Kind = 0;
  uint32_t OpenedAt = 0;
  bool PopUpUp = false;  // the answer
};

// The famous-sect war organiser's windows (parameter 2 the war-gold shop, 3 the fighter
// hire) and the bounty hunter's counter (service 15 posts a bounty, 16 buys the permit).
struct TFamousWarWindowAsked {
  int32_t Parameter = 0;
};
struct TPrizeHunterCounterAsked {
  int32_t Service = 0;
};
// A lit wish lantern clicked: the reading window shows its wish.
struct TWishReadAsked {
  int32_t Lantern = 0;
};
// The advanced skills' lists in the shared choice dialog: the resources a prospecting
// tool may find, or (Restore) the items a restoring tool may mend.
struct TSkillChoiceListAsked {
  bool Restore = false;
  std::vector<std::string> Names;
};
// Whether the ships' boat manager is there (the boat maps' fights and their ferryman).
struct TBoatManagerAsked {
  bool Exists = false;  // the answer
};
// The master-study window opened on an NPC teacher's arts (by its NPC code).
struct TNpcStudyAsked {
  int32_t NpcCode = 0;
};
// The slot machines: the ring machine's prize chooser, and the event slot machine of
// variant 1..9 or the machine a ticket item defines.
struct TSlotPrizeChooserAsked {};
struct TEventSlotMachineAsked {
  int32_t VariantOrItem = 0;
};

// ---- The fight ----

// A battle begins on the own figure's map: the feature windows that cannot stay over a
// fight close or hide, each family its own (the shop, the bank, the crafting choosers,
// the contest windows, the battle-zone shop on its maps).
struct TBattleEntering {
  int32_t Map = 0;
};
// The battle is over: the hud's system buttons come back.
struct TBattleLeaving {};
// A martial-art hotkey in battle asks the art at Slot of the skill list Page (the art
// window's lists by weapon group; kUniquePage the unique arts, firearms among them).
struct TArtHotkeyAsked {
  static constexpr int32_t kUniquePage = 16;
  int32_t Page = 0;
  int32_t Slot = 0;
  int32_t Art = 0;  // the answer: 0 none
};
// The name of an art the fight's log tells when the art is chosen.
struct TArtNameAsked {
  int32_t Art = 0;
  std::string Name;  // the answer
};

// The own character is taken as he stands (the quiz event's start): each feature ends
// its activity and closes its windows.
struct TBusyActivitiesCancelled {};

// ---- The sea ----

// The own ship as the items and the fight ask about it (the answer fields, filled by
// the ships' module): whether it has put to sea and is under way, whether the player
// is aboard a ship and its captain, whether the server gave the player its control
// window, and the ship kind that window shows (0 while there is none).
struct TOwnShipAsked {
  bool AtSea = false;
  bool Moving = false;
  bool Aboard = false;
  bool Captain = false;
  bool Control = false;
  uint8_t WindowKind = 0;
};
// A sea battle trades the ship's control window for the control panel (Shown), and
// the panel back at its end.
struct TShipWindowShown {
  bool Shown = false;
};
// A row of a ship window's channel pop-up was clicked: the channel Row for the window
// of Kind (1 the warehouse window of a ship under construction, 2 the ship control
// window, which the pop-up itself answers, 3 the compact ship menu).
struct TShipChannelPicked {
  uint8_t Kind = 0;
  int32_t Row = 0;
};

// Small game 17 ended: its question form leaves the window stack and is freed.
struct TQuestionFormEnded {};
// A map NPC whose showing follows the events the contest and activity messages keep
// (the panels' NPC flags, the event stage, the wandering NPC, the gate flags, the
// maze's rooms): its code, variant key and the own map, where it stands and its gate
// position (1..8 on the gate maps, else 0). The answer: Shown 1 or 0 (-1: no rule of
// the events), and a place to stand at when Placed.
struct TEventNpcShownAsked {
  int32_t Code = 0;
  int32_t Key = 0;
  int32_t Map = 0;
  int32_t AtX = 0, AtY = 0;
  int32_t GatePosition = 0;
  int8_t Shown = -1;  // the answer
  bool Placed = false;
  int32_t X = 0, Y = 0;
};

// Every event above, in its order: the game's modules answer each one
// (tests/shell/GameSessionTest.cpp).
using TGameEvents = std::tuple<
    TOwnChildClicked, TBarbecueAsked, TLanternItemUsed, TFlowerItemUsed, TPetShopAsked, TOrgMergeAsked,
    TCraftClassesAsked, TCraftRecipesAsked, TNurseryListAsked, TChildMenuPageAsked, TAllotmentPillAsked,
    TAllotmentPillUsed, TCompanionSwitchesAsked, TGuardianGodAsked, TPracticeWindowAsked, TShopVisitStarted,
    TListPopAsked, TToolSetsAsked, TSeaBaseMenuAsked, TSeaWarSidesAsked, TEmptyListPopAsked, TUniquePointsAsked,
    TOwnMercenaryAsked, TMercenaryPageAsked, TMercenaryListAsked, TCostumeListAsked, THorseOptionsAsked, TPetPracticeAsked,
    TEscortServiceAsked, TStallStockingAsked, TBankServiceAsked, TPortableBankAsked, TCollectionBagAsked,
    TStrongBoxAsked, TStrongBoxStorageAsked, TFeedUnitAsked, TFurnaceExplanationAsked, TCrystalFurnaceAsked,
    TPorterChestAsked, TAlchemyFurnaceHideAsked, TPortableServiceAsked, TSeaBeastAsked, TSeaFeedRewardAsked,
    TSeaDepotAsked, TVoyageEndAsked, TLearnedPointConverterUsed, TSectRaceAsked, TConferenceAsked, TBattleEntering,
    TBattleLeaving, TArtHotkeyAsked, TArtNameAsked, TSlotPrizeChooserAsked, TEventSlotMachineAsked,
    TFamousWarWindowAsked, TPrizeHunterCounterAsked, TWishReadAsked, TSkillChoiceListAsked,
    TBoatManagerAsked, THomeHandleAsked, TNpcStudyAsked,
    TTeamContestAsked, TStagedDuelAsked, TInnerPillAsked, TStatueItemsAsked, TInlayAsked, TLogoutStudyAsked,
    TSharkMenuAsked, TSharkRaceLobbyAsked, TBoxPictureAsked, TSpecialBoxStarted, TZodiacPickAsked,
    TLotteryTicketAsked, TNumberLotteryAsked, TNumberLotteryResultsAsked, TPrisonListAsked,
    TItemUnstorableAsked, TPointMallAsked, TPracticeWindowUpAsked, TStudyWindowUpAsked, TAutoPracticeAsked,
    TGardenPracticePress, TGardenPracticeDone,
    TInnerForceAsked, TSelfMadeKindsCloseAsked, TCraftPracticeAsked, THouseHoldersAsked, TTipAsked,
    TItemCommandAsked, TCastrationAnswered, TFireworkTextTyped, TDuelCardClicked, TTalkTargetChosen,
    TPrologueRead, TForgetSkillAsked, TSummitCounterAsked, TRoleDeletionAsked, TBoardGameAsked,
    TEquipmentPickerAsked, TProposalClicked, TOwnShipAsked, TShipWindowShown, TMarriagePickClicked,
    TItemCounterAsked, TQuestionFormEnded, TEventNpcShownAsked, TBusyActivitiesCancelled,
    // What the scene's frame asks of the layers above it (world/session/SceneEvents.h).
    TEntryConfirmAsked, TFarChangeAsked, TAccountNameAsked, TGameExitAsked, TPracticeSettingsAsked,
    TSiegeEffectsAsked, TOnlineUnitsAsked, TSceneStatesAsked, TWalkReportCancelled, TSmallGameHudShown, TSmallGameAsked,
    TChatBarAsked, TChatFocusAsked, TItemGameFlagTaken, TArtRecordingAnswered, TDivorceAnswered,
    TCampingItemSent, TNoticeModeSet, TWarFlagsAsked, TForgeChoiceAsked, TBattleExistsAsked, TBattleFrameStep,
    TBattlePaintStep, TBattleLeaveAsked, TFighterArtNameAsked, TSummitFightOffered, TCursorActivityResumed,
    TServiceChoiceAsked, TShipBuildingFrame, TShipBuildingPaint, TPieceWeatherPaint, TShipyardMenuAsked, TBoardChooserAsked,
    TAppearanceChooserAsked, THouseOfMapAsked, THouseMapAsked, TPlotMapEntered, TPlotFrameStarted,
    TPlotDoorUsableAsked, TPlotDoorHovered, TPlotLabelsDrawn, THouseExitAsked, TShipsFrameStep,
    TShipsSceneEntered, TShipCabinViewAsked, TShipsDrawOrderAsked, TRiddleLanternsDrawOrderAsked, TShipDrawAsked, TShipHoverNameDrawn,
    TOwnShipTypeAsked, TSailedDistanceTaken, TSeaRainAsked, TShipEffectsDrawn, TRideShipMenuAsked,
    TRideShipMenuShown,
    // What the command panel and the item rules ask (world/session/CommandEvents.h).
    TQuizRunningAsked, TCommandGroupRun, TFamousFightOpenAsked, TCasinoOpenAsked, TContestRunningAsked, TOwnShipGhostAsked,
    TOwnShipAtSeaAsked, TShipPositionAsked, TZoneWorkFormAsked, TShipChatAsked,
    TShipChatChannelSet, TShipChannelPicked, TShipTalkTargetPicked, TCharacterSwitchesAsked, TServerNumberAsked, TFeatureFlagsAsked,
    TDirtyWordAsked, TNicknameTyped, TPasswordConfirmAsked, TPetStatusAsked, TExpelWindowAsked,
    TTeachingWindowAsked, TLearnConditionsAsked, TTopUpMenuAsked, TRechargeChoiceAsked, TNewcomerGuideAsked,
    TMusicChooserAsked, TInvitationSenderAsked, TPlayerMailAsked, TServiceMailAsked, TQuizScoreAsked,
    TAuctionAsked, THouseAttributesAsked, THouseTaxAsked, THouseTaxItemUsed, TFilmAsked, TGameHallMenuAsked,
    TDayLoginAsked, TCardCollectionAsked, TBonusFormAsked, TAssistantToggled, TChatTyped, TPublicLineAsked,
    TPublicLineKept, TChatSettingsAsked, TChannelSwitchesKept, TReceptionSwitchesKept, TDrinkRuleAsked,
    // What the lower layers and the feature windows ask of the stage and the families
    // that hold it (world/session/HookEvents.h).
    TNpcShopAsked, TResourceStoreAsked, TZoneShopAsked, TLightBoardFrame, TLightBoardPaint, TLightPreviewPaint,
    TRestrictedServerAsked, TOnlineHoursSwitchAsked, TQuitAfterPracticeSent, TIdViewerAsked,
    TBattleEffectShown, TBattleNumberSettingsAsked, TCampNpcAttacked, TNpcShuffleAsked, TArenaEventMapAsked,
    TCommandsLockedAsked, TItemActivatedAsked, TBagLayoutAsked, TWalkReported, TWalkStopped, TCartRideViewAsked,
    TValidNameAsked,
    TKeepFlagsAsked, TDiscardListChanged, TItemTagRemembered, TNannyRemembered, TChildAppearanceAsked,
    TServerSecondAsked, TMerchantCalled, THeadquartersItemFormAsked, TLittleGhostItemUsed,
    TSendsToCartAsked, TRoleEffectChanged, TKongFuEffectDrawn, TInputMethodNameAsked, TSysMenuAsked,
    TListedIdAsked, TOrgRankEditorAsked, TDrillWindowAsked, TTagPagesAsked, TBattleMemoryLowAsked, TItemBarPagesAsked,
    TShownItemBarPageSet, TRoleOptionAsked, TStallStoreChanged, TGMMonitorStarted,
    THouseStockChanged, TZoneStockChanged, TCharacterListsAsked,
    // What the item family asks of the windows above it (world/session/ItemEvents.h).
    TFocusedChatEditorAsked, TShortcutSlotAsked, TRingQuestionClicked, TMazeMapAsked,
    TWeaponRecordAsked, TSlotMachineOpenAsked, TPointMallShownAsked, TWeaponListAsked, TGuardianSlotAsked,
    TGuardianDeityAsked, TSelectedGuardianSlotAsked, TGuardianSlotSelected, TFriendNamesAsked, TDeathNoticesAsked,
    TReconnectedAsked, TServerNameAsked, TLocalActivityMessage, TPendingNameInputAsked,
    TPendingNameInputSet, TNameInputAnswered, TShipEquipNameAsked, TShipStillOfferedAsked, TBoughtShipNamed,
    TShipyardReturnAsked, TConfessionLetterAsked, TArtCategoriesAsked, TAbnormalStateAsked,
    // The ship control window's buttons and keys (world/session/HookEvents.h).
    TShipCommandPressed, TShipSailTurned, TShipSailConfirmed, TShipSailCancelled, TShipGunAimed, TShipGunLoaded,
    TShipShellKindStepped, TShipCrewIconHovered, TShipCrewPopShownAsked>;

// Raises Event on the session of the world: true when a module answered it (and filled
// its answer fields); false outside the world or when no module answers it.
template <class E>
bool RaiseGameEvent(E&& Event) {
  return wb_GameSession && wb_GameSession->Raise(static_cast<std::remove_reference_t<E>&>(Event));
}

// One step of a module's answer that must not keep the module's other steps, or the
// other modules, from running: a fault is written to the error log under Where.
template <class F>
void GuardedAnswer(const char* Where, F&& Step) {
  try {
    Step();
  } catch (const std::exception& e) {
    WriteErrorLog(std::string(Where) + ": " + e.what());
  } catch (...) {
    WriteErrorLog(Where);
  }
}
