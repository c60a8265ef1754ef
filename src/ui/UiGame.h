#pragma once
// What the cursor's actions and the shared dialogs reach of the game: the scene and
// its action timer, the own character's tools, work and item bar, the objects under
// the mouse, the command panel and the few feature windows they hand results to. The
// toolkit never includes the game; the game installs its side at start-up. Every
// operation has a safe default (nothing there, nothing done), which is also what the
// toolkit sees before the game stage exists; a default that is reached names itself
// in the register of what is not built (engine/util/NotBuilt.h).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"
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
  virtual int SceneKind() const { NotBuilt("scene", "scene kind"); return -1; }
  virtual uint16_t MapNo() const { NotBuilt("scene", "map number"); return 0; }
  // The map view's origin: a screen point plus it is a map point.
  virtual TPoint ViewOrigin() const { NotBuilt("scene", "view origin"); return {}; }
  // The scene controller's action timer: its start stamped with the frame clock, and
  // whether it runs.
  virtual void StampActionTimer() { NotBuilt("scene", "action timer stamp"); }
  virtual void SetActionTimerRunning(bool) { NotBuilt("scene", "action timer"); }
  virtual void PopEffect() { NotBuilt("scene", "effect queue pop"); }
  // The rectangle of a sea map's safe zone from the ship-war data; false when there is
  // none.
  virtual bool SafeZoneOf(uint16_t, TRect&) const { NotBuilt("features/ships", "sea map safe zone"); return false; }

  // ---- The objects under the mouse ----
  // The NPC number of an NPC, -1 for anything else.
  virtual int NpcNumberOf(const TObject*) const { NotBuilt("world", "NPC number"); return -1; }
  // A resource object (placed world object) got the left press; false when it is none.
  virtual bool ClickResourceObject(TObject*) { NotBuilt("world", "resource object press"); return false; }
  // Uses the campfire under the mouse (it refuses what is not the own one).
  virtual void UseCampfire(TObject*) { NotBuilt("world", "campfire use"); }
  // Gives the item to another figure (not the own one) with the give code and the
  // item's stack size, clears the item-bar slot and takes the item out of the bag;
  // false when the object is no other figure.
  virtual bool GiveItemTo(TObject*, int, uint16_t, uint8_t) {
    NotBuilt("items", "item given to a figure");
    return false;
  }

  // ---- Held objects and drags ----
  // Releases a held ground item or body over screen point (X, Y).
  virtual void EndHeldDrag(TObject*, int, int) { NotBuilt("world", "held object released"); }
  // The drag source is a short-cut bar tab or a command button: its drag ends with
  // a right release.
  virtual bool EndsDragWithRightRelease(const Twb_GrBasic*) const {
    NotBuilt("hud", "drag ended by a right release");
    return false;
  }

  // ---- The own character ----
  virtual bool OwnPosition(int32_t&, int32_t&) const { NotBuilt("world", "own position"); return false; }
  virtual bool ToolFitsHoveredResource() const { NotBuilt("world", "tool fits the resource"); return false; }
  virtual void PutAwayTool() { NotBuilt("world", "tool put away"); }
  virtual void PutAwayGatherTool() { NotBuilt("world", "gather tool put away"); }
  virtual void RetakeCurrentTool() { NotBuilt("world", "current tool retaken"); }
  virtual void ClearPendingAction() { NotBuilt("world", "pending action cleared"); }
  virtual void ClearWorking() { NotBuilt("world", "work cleared"); }
  // The own figure has a placed object of that resource kind (4 snowman, 6 sand castle).
  virtual bool OwnsResource(int) const { NotBuilt("world", "own placed object"); return false; }
  virtual void BuildSnowman() { NotBuilt("world", "snowman"); }
  virtual void BuildSandCastle() { NotBuilt("world", "sand castle"); }
  virtual bool HasEnoughEnergy() const { NotBuilt("world", "energy check"); return false; }
  // Looks up the held tool's work values and keeps them for the work report; false
  // when the bag holds no such tool.
  virtual bool TakeToolWorkValues() { NotBuilt("items", "tool work values"); return false; }
  virtual void ReportSkillAction(uint8_t) { NotBuilt("features/martial", "skill action report"); }
  virtual void SendWorkRequest() { NotBuilt("world", "work request"); }
  virtual void EndWork() { NotBuilt("world", "work ended"); }
  virtual void SetSkillActionKind(int) { NotBuilt("features/martial", "skill action kind"); }

  // ---- Item bar ----
  virtual bool ShortcutHoldsItem(uint8_t) const { NotBuilt("hud", "short-cut item"); return false; }
  virtual void BindShortcutItem(uint8_t) { NotBuilt("hud", "short-cut item bound"); }
  // When the slot's item is the item bar's current selection, the slot is emptied.
  virtual void ReleaseShortcutSelection(uint8_t) { NotBuilt("hud", "short-cut selection released"); }

  // ---- Command panel, windows and features ----
  virtual void RunTargetCommand(int16_t, int16_t, uint8_t) { NotBuilt("hud", "target command"); }
  // The command panel's pick callbacks of kinds 61 and 101.
  virtual std::function<void(TMouseButton, TShiftState)> CommandPick(int) {
    NotBuilt("hud", "command panel pick");
    return nullptr;
  }
  // The command panel's pending command number, cleared.
  virtual int TakePendingCommand() { NotBuilt("hud", "pending command"); return 0; }
  virtual void FocusChatEditor() { NotBuilt("hud", "chat editor focus"); }
  virtual void HideBagWindow() { NotBuilt("items", "bag window hidden"); }
  virtual bool OwnShip(TUiShip&) const { NotBuilt("features/ships", "own ship"); return false; }
  virtual void ClearBombardFlag() { NotBuilt("features/ships", "bombard flag cleared"); }
  virtual void EnsureAmmunition() { NotBuilt("features/ships", "ammunition"); }
  virtual void ShowBoardingInvitation() { NotBuilt("features/ships", "boarding invitation"); }
  virtual void InviteCombinedPartner(bool, int32_t) { NotBuilt("battle", "combined attack invitation"); }
  virtual void ClearChildActions() { NotBuilt("world", "child actions cleared"); }
  virtual void SetDrawWorkFlag() { NotBuilt("scene", "work drawing flag"); }
  // The garden-practice window (open and not done) got a press at its stored point.
  virtual bool PressGardenPractice() { NotBuilt("features/martial", "garden practice press"); return false; }
  // The recipe chooser is open: its pending choice item is used and it finishes.
  virtual bool FinishComposeChoice() { NotBuilt("features/trade", "compose choice"); return false; }
  // The shared choice dialog holds a pending item.
  virtual bool ChoiceHasPendingItem() const { NotBuilt("items", "choice dialog's pending item"); return false; }
  // The row text the choice dialog kept for the password confirmation, cleared.
  virtual std::string TakeChoicePendingText() { NotBuilt("items", "choice dialog's pending text"); return {}; }
  // The forget-skills window's choice; the window is freed. False when it is not open.
  virtual bool TakeSkillDeletion(TUiSkillDeletion&) { NotBuilt("features/martial", "skill deletion"); return false; }
  // An editor of the ship-supply window got a press: when the window exists, the row
  // selected before (another tag) is checked against the ship's limits first, then
  // the pressed row becomes the selected one.
  virtual void SupplyEditorPressed(int32_t) { NotBuilt("features/ships", "ship supply editor"); }

  // ---- Names offered by the name prompt's list ----
  // The organisations of the organisation table, in table order.
  virtual std::vector<std::string> OrganisationNames() const { NotBuilt("world", "organisation names"); return {}; }
  // The character's friend list, in list order.
  virtual std::vector<std::string> FriendNames() const { NotBuilt("shell", "friend names"); return {}; }
  // The known players among the characters around the own figure whose map position
  // lies in Area (map pixels, edges included).
  virtual std::vector<std::string> NearbyPlayerNames(const TRect&) const {
    NotBuilt("world", "nearby player names");
    return {};
  }
  // The advanced skills' work permits: the mode (1: friends may work) and the five
  // permitted-name slots (empty ones included).
  virtual uint8_t WorkPermitMode() const { NotBuilt("features/martial", "work permit mode"); return 0; }
  virtual std::vector<std::string> WorkPermitNames() const {
    NotBuilt("features/martial", "work permit names");
    return {};
  }

  // ---- The cross-server contest ----
  // The own figure's map number, -1 without a figure.
  virtual int32_t OwnMapNo() const { NotBuilt("world", "own map number"); return -1; }
  // The lobby, the camp selection or the ranking window exists.
  virtual bool ContestWindowsOpen() const { NotBuilt("features/contests", "contest windows"); return false; }
  // The lobby, made and put on the stack when missing, refreshed and shown.
  virtual void OpenContestLobby() { NotBuilt("features/contests", "contest lobby"); }
  // The martial-arts conference window, made when missing, opened at a page.
  virtual void OpenContestPage(int32_t, int32_t) { NotBuilt("features/contests", "martial-arts conference page"); }

  // ---- Item grids and item lists ----
  // Section 1..4 of the own character's bag: its slots up to the used length that the
  // character record gives; empty without a character.
  virtual std::vector<TUiBagSlot> BagSection(int) const { NotBuilt("items", "bag section"); return {}; }
  // Section 1..4 of the own child's storage (its 310 slots); empty without a child.
  // Quiet default: the child windows of the world open with an empty storage where no
  // game side is installed (the world's own tests, which follow every not-built call);
  // the game's side fills it.
  virtual std::vector<TUiBagSlot> ChildStorageSection(int) const { return {}; }
  // The bag section 1..4 that the item's kind puts it in; 0 for other kinds and for
  // item numbers without a record.
  virtual int BagSectionOfItem(uint16_t) const { NotBuilt("items", "bag section of an item"); return 0; }
  // Opens the item description pop-up for the item at screen point (X, Y); Price -1
  // shows the item table's price.
  virtual void ShowItemInfo(uint16_t, uint16_t, int32_t, int32_t, int32_t, int32_t) {
    NotBuilt("items", "item description pop-up");
  }
  virtual void HideItemInfo() { NotBuilt("items", "item description pop-up hidden"); }
  // ---- What the choice lists read of the game ----
  // A map's name, empty for a map without one.
  virtual std::string MapName(uint16_t) const { NotBuilt("scene", "map name"); return {}; }
  // The own character's equipped-weapon identifier, 0 without a weapon.
  virtual uint32_t EquippedWeaponId() const { NotBuilt("items", "equipped weapon"); return 0; }
  // The stage controller's weapon-attribute records 1 .. 4, and the 20 weapon records
  // of its second table.
  virtual std::vector<TUiWeaponRecord> WeaponAttributeRecords() const {
    NotBuilt("items", "weapon attribute records");
    return {};
  }
  virtual std::vector<TUiWeaponRecord> SecondWeaponRecords() const {
    NotBuilt("items", "second weapon records");
    return {};
  }
  // The own character's 50 learned-art slots (art numbers, 0 for a free slot).
  virtual std::vector<uint16_t> LearnedArts() const { NotBuilt("features/martial", "learned arts"); return {}; }
  // The category of an art's attribute record; -1 when the art has none.
  virtual int ArtAttributeCategory(uint16_t) const {
    NotBuilt("features/martial", "art attribute category");
    return -1;
  }
  virtual std::string ArtName(uint16_t) const { NotBuilt("features/martial", "art name"); return {}; }
  // The entries of one of the own character's bag sections (1 .. 5) in order.
  virtual std::vector<TUiBagItem> BagSectionItems(int) const { NotBuilt("items", "bag section items"); return {}; }
  virtual int32_t CountFreeBagItem(uint16_t) const { NotBuilt("items", "free bag item count"); return 0; }
  virtual std::string CurrentServerName() const { NotBuilt("shell", "server name"); return {}; }
  // The stage controller's guardian slot (1, 2); false outside them.
  virtual bool GuardianSlot(int, TUiGuardianSlot&) const { NotBuilt("world", "guardian slot"); return false; }
  virtual int SelectedGuardianSlot() const { NotBuilt("world", "selected guardian slot"); return 0; }
  virtual TUiLifeSkills LifeSkills() const { NotBuilt("world", "life skills"); return {}; }
  virtual std::array<int32_t, 7> TrueMartialValues() const {
    NotBuilt("features/martial", "true martial values");
    return {};
  }
  // The known-player directory: by name (the character id), and by id (name and sect
  // rank title).
  virtual bool KnownPlayerByName(const std::string&, int32_t&) const {
    NotBuilt("world", "known player by name");
    return false;
  }
  virtual bool KnownPlayerById(int32_t, std::string&, std::string&) const {
    NotBuilt("world", "known player by id");
    return false;
  }
  // The own character leads its sect or holds sect office 4.
  virtual bool ManagesSectStore() const { NotBuilt("features/sects", "sect store management"); return false; }
  // The own character's medicine box (65 entries, item 0 empty).
  virtual std::vector<TUiItemCount> MedicineBox() const { NotBuilt("items", "medicine box"); return {}; }
  virtual std::vector<uint16_t> ChildShopList() const { NotBuilt("world", "child shop list"); return {}; }
  virtual int32_t ChildCarriedLoad() const { NotBuilt("world", "child carried load"); return 0; }
  virtual int32_t ChildCarriedItems() const { NotBuilt("world", "child carried items"); return 0; }
  // Any of the main form's four edition flags.
  virtual bool AnyEditionFlag() const { NotBuilt("shell", "edition flags"); return false; }
  virtual std::string ShipEquipName(uint8_t) const { NotBuilt("features/ships", "ship equipment name"); return {}; }
  // The command form's pending name-input mode, and its prompt callbacks for modes
  // 1 .. 4 (warn, unwarn, disciple title, successor).
  virtual int PendingNameInputMode() const { NotBuilt("hud", "pending name input mode"); return 0; }
  virtual void SetPendingNameInputMode(int) { NotBuilt("hud", "pending name input mode set"); }
  virtual std::function<void(bool, const std::string&)> NameInputCallback(int) {
    NotBuilt("hud", "name input callback");
    return nullptr;
  }
  // A locally built activity message, handled as if the server had sent it.
  virtual void HandleActivityMessage(const std::string&) { NotBuilt("features/minigames", "local activity message"); }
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
