#pragma once
// What the cursor's actions and the shared dialogs reach of the game: the scene and
// its action timer, the own character's tools, work and item bar, the objects under
// the mouse, the command panel and the few feature windows they hand results to. The
// toolkit never includes the game; the game installs its side at start-up. Every
// operation has a safe default (nothing there, nothing done), which is also what the
// toolkit sees before the game stage exists.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "ui/UiInput.h"

class TObject;
class Twb_GrBasic;

// The own ship as the bombard request carries it.
struct TUiShip {
  uint32_t Number = 0;
  uint8_t Code = 0;
  uint8_t Weapon = 0;
  uint8_t Gun = 0;
};

// A weapon record of the stage controller: the weapon's identifier and item number,
// its category byte and two attribute slots (code, level).
struct TUiWeaponRecord {
  uint32_t Id = 0;
  uint16_t ItemNo = 0;
  uint8_t Category = 0;
  std::array<uint8_t, 2> Codes{};
  std::array<uint16_t, 2> Levels{};
};

// A bag entry as the choice lists show it.
struct TUiBagItem {
  uint16_t ItemNo = 0;
  uint16_t Value = 0;  // the entry's second 16-bit field
  uint8_t Tag = 0;     // its byte at offset 4
};

struct TUiItemCount {
  uint16_t ItemNo = 0;
  uint16_t Count = 0;
};

// A guardian slot: its date (a day number, 0 for none) and deity 1 .. 6 (0 none).
struct TUiGuardianSlot {
  double Date = 0;
  uint8_t Deity = 0;
  uint8_t Flowers = 0;
};

// The own character's life skills in three stages.
struct TUiLifeSkills {
  struct TSecond {
    uint8_t Skill = 0;  // 1 .. 11, 0 for none
    uint8_t Grade = 0;
    uint16_t Level = 0;
  };
  std::array<uint16_t, 11> First{};
  std::array<TSecond, 16> Second{};
  std::array<uint16_t, 11> Third{};
};

// What the forget-skills window hands to the password confirmation.
struct TUiSkillDeletion {
  std::string Selection;  // the ticked skills
  uint8_t Mode = 0;
  std::vector<std::string> ExtraLines;
};

// One bag or child-storage slot as the item grids copy it.
struct TUiBagSlot {
  uint16_t ItemNo = 0;  // 0 free
  uint16_t Value = 0;
  uint8_t ItemTag = 0;
  uint8_t Mark = 0;  // the slot's state byte; 0 and 128 are free to show
};

// The input routers' part of the seam is IUiInput.
class IUiGame : public IUiInput {
 public:

  // ---- Scene ----
  // The scene kind (3: a small game runs), -1 without a scene controller.
  virtual int SceneKind() const { return -1; }
  virtual uint16_t MapNo() const { return 0; }
  // The map view's origin: a screen point plus it is a map point.
  virtual TPoint ViewOrigin() const { return {}; }
  // The scene controller's action timer: its start stamped with the frame clock, and
  // whether it runs.
  virtual void StampActionTimer() {}
  virtual void SetActionTimerRunning(bool) {}
  virtual void PopEffect() {}
  // The rectangle of a sea map's safe zone from the ship-war data; false when there is
  // none.
  virtual bool SafeZoneOf(uint16_t, TRect&) const { return false; }

  // ---- The objects under the mouse ----
  // The NPC number of an NPC, -1 for anything else.
  virtual int NpcNumberOf(const TObject*) const { return -1; }
  // A resource object (placed world object) got the left press; false when it is none.
  virtual bool ClickResourceObject(TObject*) { return false; }
  // Uses the campfire under the mouse (it refuses what is not the own one).
  virtual void UseCampfire(TObject*) {}
  // Gives the item to another figure (not the own one) with the give code and the
  // item's stack size, clears the item-bar slot and takes the item out of the bag;
  // false when the object is no other figure.
  virtual bool GiveItemTo(TObject*, int, uint16_t, uint8_t) { return false; }

  // ---- Held objects and drags ----
  // Releases a held ground item or body over screen point (X, Y).
  virtual void EndHeldDrag(TObject*, int, int) {}
  // The drag source is a short-cut bar tab or a command button: its drag ends with
  // a right release.
  virtual bool EndsDragWithRightRelease(const Twb_GrBasic*) const { return false; }

  // ---- The own character ----
  virtual bool OwnPosition(int32_t&, int32_t&) const { return false; }
  virtual bool ToolFitsHoveredResource() const { return false; }
  virtual void PutAwayTool() {}
  virtual void PutAwayGatherTool() {}
  virtual void RetakeCurrentTool() {}
  virtual void ClearPendingAction() {}
  virtual void ClearWorking() {}
  // The own figure has a placed object of that resource kind (4 snowman, 6 sand castle).
  virtual bool OwnsResource(int) const { return false; }
  virtual void BuildSnowman() {}
  virtual void BuildSandCastle() {}
  virtual bool HasEnoughEnergy() const { return false; }
  // Looks up the held tool's work values and keeps them for the work report; false
  // when the bag holds no such tool.
  virtual bool TakeToolWorkValues() { return false; }
  virtual void ReportSkillAction(uint8_t) {}
  virtual void SendWorkRequest() {}
  virtual void EndWork() {}
  virtual void SetSkillActionKind(int) {}

  // ---- Item bar ----
  virtual bool ShortcutHoldsItem(uint8_t) const { return false; }
  virtual void BindShortcutItem(uint8_t) {}
  // When the slot's item is the item bar's current selection, the slot is emptied.
  virtual void ReleaseShortcutSelection(uint8_t) {}

  // ---- Command panel, windows and features ----
  virtual void RunTargetCommand(int16_t, int16_t, uint8_t) {}
  // The command panel's pick callbacks of kinds 61 and 101.
  virtual std::function<void(TMouseButton, TShiftState)> CommandPick(int) { return nullptr; }
  // The command panel's pending command number, cleared.
  virtual int TakePendingCommand() { return 0; }
  virtual void FocusChatEditor() {}
  virtual void HideBagWindow() {}
  virtual bool OwnShip(TUiShip&) const { return false; }
  virtual void ClearBombardFlag() {}
  virtual void EnsureAmmunition() {}
  virtual void ShowBoardingInvitation() {}
  virtual void InviteCombinedPartner(bool, int32_t) {}
  virtual void ClearChildActions() {}
  virtual void SetDrawWorkFlag() {}
  // The garden-practice window (open and not done) got a press at its stored point.
  virtual bool PressGardenPractice() { return false; }
  // The recipe chooser is open: its pending choice item is used and it finishes.
  virtual bool FinishComposeChoice() { return false; }
  // The shared choice dialog holds a pending item.
  virtual bool ChoiceHasPendingItem() const { return false; }
  // The row text the choice dialog kept for the password confirmation, cleared.
  virtual std::string TakeChoicePendingText() { return {}; }
  // The forget-skills window's choice; the window is freed. False when it is not open.
  virtual bool TakeSkillDeletion(TUiSkillDeletion&) { return false; }
  // An editor of the ship-supply window got a press: when the window exists, the row
  // selected before (another tag) is checked against the ship's limits first, then
  // the pressed row becomes the selected one.
  virtual void SupplyEditorPressed(int32_t) {}

  // ---- Names offered by the name prompt's list ----
  // The organisations of the organisation table, in table order.
  virtual std::vector<std::string> OrganisationNames() const { return {}; }
  // The character's friend list, in list order.
  virtual std::vector<std::string> FriendNames() const { return {}; }
  // The known players among the characters around the own figure whose map position
  // lies in Area (map pixels, edges included).
  virtual std::vector<std::string> NearbyPlayerNames(const TRect&) const { return {}; }
  // The advanced skills' work permits: the mode (1: friends may work) and the five
  // permitted-name slots (empty ones included).
  virtual uint8_t WorkPermitMode() const { return 0; }
  virtual std::vector<std::string> WorkPermitNames() const { return {}; }

  // ---- The cross-server contest ----
  // The own figure's map number, -1 without a figure.
  virtual int32_t OwnMapNo() const { return -1; }
  // The lobby, the camp selection or the ranking window exists.
  virtual bool ContestWindowsOpen() const { return false; }
  // The lobby, made and put on the stack when missing, refreshed and shown.
  virtual void OpenContestLobby() {}
  // The martial-arts conference window, made when missing, opened at a page.
  virtual void OpenContestPage(int32_t, int32_t) {}

  // ---- Item grids and item lists ----
  // Section 1..4 of the own character's bag: its slots up to the used length that the
  // character record gives; empty without a character.
  virtual std::vector<TUiBagSlot> BagSection(int) const { return {}; }
  // Section 1..4 of the own child's storage (its 310 slots); empty without a child.
  virtual std::vector<TUiBagSlot> ChildStorageSection(int) const { return {}; }
  // The bag section 1..4 that the item's kind puts it in; 0 for other kinds and for
  // item numbers without a record.
  virtual int BagSectionOfItem(uint16_t) const { return 0; }
  // Opens the item description pop-up for the item at screen point (X, Y); Price -1
  // shows the item table's price.
  virtual void ShowItemInfo(uint16_t, uint16_t, int32_t, int32_t, int32_t, int32_t) {}
  virtual void HideItemInfo() {}
  // ---- What the choice lists read of the game ----
  // A map's name, empty for a map without one.
  virtual std::string MapName(uint16_t) const { return {}; }
  // The own character's equipped-weapon identifier, 0 without a weapon.
  virtual uint32_t EquippedWeaponId() const { return 0; }
  // The stage controller's weapon-attribute records 1 .. 4, and the 20 weapon records
  // of its second table.
  virtual std::vector<TUiWeaponRecord> WeaponAttributeRecords() const { return {}; }
  virtual std::vector<TUiWeaponRecord> SecondWeaponRecords() const { return {}; }
  // The own character's 50 learned-art slots (art numbers, 0 for a free slot).
  virtual std::vector<uint16_t> LearnedArts() const { return {}; }
  // The category of an art's attribute record; -1 when the art has none.
  virtual int ArtAttributeCategory(uint16_t) const { return -1; }
  virtual std::string ArtName(uint16_t) const { return {}; }
  // The entries of one of the own character's bag sections (1 .. 5) in order.
  virtual std::vector<TUiBagItem> BagSectionItems(int) const { return {}; }
  virtual int32_t CountFreeBagItem(uint16_t) const { return 0; }
  virtual std::string CurrentServerName() const { return {}; }
  // The stage controller's guardian slot (1, 2); false outside them.
  virtual bool GuardianSlot(int, TUiGuardianSlot&) const { return false; }
  virtual int SelectedGuardianSlot() const { return 0; }
  virtual TUiLifeSkills LifeSkills() const { return {}; }
  virtual std::array<int32_t, 7> TrueMartialValues() const { return {}; }
  // The known-player directory: by name (the character id), and by id (name and sect
  // rank title).
  virtual bool KnownPlayerByName(const std::string&, int32_t&) const { return false; }
  virtual bool KnownPlayerById(int32_t, std::string&, std::string&) const { return false; }
  // The own character leads its sect or holds sect office 4.
  virtual bool ManagesSectStore() const { return false; }
  // The own character's medicine box (65 entries, item 0 empty).
  virtual std::vector<TUiItemCount> MedicineBox() const { return {}; }
  virtual std::vector<uint16_t> ChildShopList() const { return {}; }
  virtual int32_t ChildCarriedLoad() const { return 0; }
  virtual int32_t ChildCarriedItems() const { return 0; }
  // Any of the main form's four edition flags.
  virtual bool AnyEditionFlag() const { return false; }
  virtual std::string ShipEquipName(uint8_t) const { return {}; }
  // The command form's pending name-input mode, and its prompt callbacks for modes
  // 1 .. 4 (warn, unwarn, disciple title, successor).
  virtual int PendingNameInputMode() const { return 0; }
  virtual void SetPendingNameInputMode(int) {}
  virtual std::function<void(bool, const std::string&)> NameInputCallback(int) { return nullptr; }
  // A locally built activity message, handled as if the server had sent it.
  virtual void HandleActivityMessage(const std::string&) {}
};

// The installed side, or one that has nothing.
IUiGame& UiGame();
// Installs it (null: none); returns the previous one.
IUiGame* SetUiGame(IUiGame* game);

// The shared windows of the game tier that the shared interface makes in its order
// (the choice dialog and the name prompt): installed by the game before the first
// surface initialisation; each maker stores its window in its global and returns it.
struct TSharedWindowMakers {
  std::function<Twb_GrBasic*()> ChoiceForm;
  std::function<Twb_GrBasic*()> NameInputForm;
  // Frees them at shutdown, before the window stack.
  std::function<void()> Free;
};
void SetSharedWindowMakers(TSharedWindowMakers makers);
const TSharedWindowMakers& SharedWindowMakers();
