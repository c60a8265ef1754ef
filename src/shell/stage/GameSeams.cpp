#include "hud/ImportantMes.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageCtrl.h"

#include <algorithm>
#include <span>
#include <array>
#include <cstring>
#include <utility>

#include "battle/CooperateLight.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "engine/effects/EffectManager.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/boards/Ozm_Boards.h"
#include "features/boards/cs_FaceOffForm.h"
#include "features/contests/Qor_WCGForm.h"
#include "features/contests/qor_Pop_5.h"
#include "features/crafting/Fep_ComChooseForm1.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "features/houses/HomePlots.h"
#include "features/houses/StallWindows.h"
#include "features/houses/Wix_homeHandle.h"
#include "features/lanterns/Cs_TextInputForm.h"
#include "features/martial/SC_DelSKillForm.h"
#include "features/martial/StudyWugon.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/SceneGames.h"
#include "features/orgs/Ozm_ItemForm.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "features/sects/SectLink.h"
#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/Ozm_MainSelForm.h"
#include "features/ships/Ozm_SeaSupply.h"
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/MailWindows.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/ForgeChoice.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "hud/TagPages.h"
#include "items/FirearmSlot.h"
#include "items/ItemForm.h"
#include "items/ItemInfoForm.h"
#include "items/ListPopGame.h"
#include "items/Ozm_Form.h"
#include "items/Ozm_TextInputForm.h"
#include "net/NetGame.h"
#include "scene/Fep_Draw.h"
#include "scene/Fep_EventPack.h"
#include "scene/Fep_KDraw.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "shell/MainForm.h"
#include "shell/TuningSettings.h"
#include "shell/handlers/WeaponRecords.h"
#include "shell/handlers/WorldEntry.h"
#include "shell/input/GameActions.h"
#include "shell/input/InputRules.h"
#include "shell/login/DeleteRoleForm.h"
#include "shell/login/GameSet.h"
#include "shell/stage/GameInputSeams.h"
#include "shell/stage/StageContext.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/StageRoutes.h"
#include "ui/UiGame.h"
#include "world/CharacterLists.h"
#include "world/FactionManager.h"
#include "world/Fep_Work.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/ManProcs.h"
#include "world/NpcLink.h"
#include "world/OrgManager.h"
#include "world/Ozm_ChildManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/RoleEffectLink.h"
#include "world/RoleSettings.h"
#include "world/WalkLink.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/GameSession.h"
#include "features/trade/TradeState.h"
#include "features/ships/ShipsState.h"
#include "features/crafting/CraftingState.h"
#include "features/contests/ContestsState.h"
#include "world/session/SessionSlots.h"

namespace {

class TClientNetGame final : public INetGame {
 public:
  const std::array<uint8_t, 8>* OwnBirth() const override { return wb_Role1 ? &wb_Role1->FBirth : nullptr; }
  bool SendUnthrottled() const override {
    if (wb_DZ_Fight) return true;
    const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    return own && own->FOnShip != 0;
  }
  void FirearmSlotOf(uint8_t& slot, uint16_t art) const override { ::GetFirearmClass(slot, art); }
};

class TClientStageRoutes final : public IStageRoutes {
 public:
  bool StagePresent() const override { return StageContext() != nullptr; }
  bool InputBlocked() const override { return StageContext() && StageContext()->FInputBlocked; }
  bool ShowsIntro() const override { return StageContext() && StageContext()->FStage == 0; }
  bool InGameStage() const override { return StageContext() && StageContext()->FStage == 3; }
  void LeaveIntro() override {
    if (StageContext()) StageContext()->ChangeStage();
  }
  void NoteAltF4() override {
    if (StageContext()) StageContext()->FAltF4 = true;
  }
  void DrawTickerOnTop() override {
    if (wb_NoteForm) wb_NoteForm->DrawTickerOnTop();
  }
};

// What the cursor's actions, the shared dialogs and the input routers reach of the
// game, as far as the game holds it today; the rest keeps the toolkit's defaults.
class TClientUiGame final : public TClientUiInput, public IListPopGame {
 public:
  int PendingNameInputMode() const override { return wb_CommandForm ? wb_CommandForm->FPendingSectAction : 0; }
  void SetPendingNameInputMode(int mode) override {
    if (wb_CommandForm) wb_CommandForm->FPendingSectAction = mode;
  }
  std::function<void(bool, const std::string&)> NameInputCallback(int mode) override {
    return Twb_CommandForm::SectNameAnswer(mode);
  }
  bool ResumedByReconnect() const override { return Form1 && Form1->FReconnected; }
  // The sect's leader and the holder of its fourth office take from the store.
  bool ManagesSectStore() const override {
    if (!wb_Role1 || !wb_FactionManager) return false;
    const uint16_t sect = wb_Role1->GetSectId();
    const auto own = static_cast<int32_t>(wb_Role1->FId);
    return sect != 0 && (wb_FactionManager->IsLeader(sect, own) || wb_FactionManager->IsOfficer(sect, own, 4));
  }
  int SceneKind() const override { return wb_SceneCtrl ? wb_SceneCtrl->FSceneKind : -1; }
  uint16_t MapNo() const override { return wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0; }
  void StampActionTimer() override {
    if (wb_SceneCtrl) wb_SceneCtrl->FTimedActionStart = wb_NowTime;
  }
  void FocusChatEditor() override {
    if (wb_ControlForm && wb_ControlForm->FChatEditor && wb_MenuHandler)
      wb_MenuHandler->SetFocus(wb_ControlForm->FChatEditor);
  }
  void SetActionTimerRunning(bool running) override {
    if (wb_SceneCtrl) wb_SceneCtrl->FTimedAction = running ? 1 : 0;
  }
  uint32_t EquippedWeaponId() const override {
    return wb_Role1 && wb_Role1->FEquip[5].Item != 0 ? wb_Role1->FEquip[5].Value : 0;
  }
  uint16_t EquippedWeaponItemNo() const override { return wb_Role1 ? wb_Role1->FEquip[5].Item : 0; }
  std::vector<TUiWeaponRecord> WeaponAttributeRecords() const override {
    std::vector<TUiWeaponRecord> out;
    for (int i = 1; i <= static_cast<int>(TWeaponRecords::kNamed); ++i) out.push_back(NamedWeaponListRecord(i));
    return out;
  }
  // The own character's twenty.
  std::vector<TUiWeaponRecord> SecondWeaponRecords() const override {
    std::vector<TUiWeaponRecord> out;
    for (int i = 1; i <= 20; ++i) out.push_back(AncientWeaponListRecord(i));
    return out;
  }
  bool OwnPosition(int32_t& x, int32_t& y) const override { return TClientUiInput::OwnPosition(x, y); }
  // The tile map looks for work places while a tool is chosen, the craft cursor shows
  // whether the workbench under the mouse takes the tool.
  void SetDrawWorkFlag() override {
    if (wb_Draw) wb_Draw->FWorkMode = true;
  }
  bool ToolFitsHoveredResource() const override { return wb_Role1 && wb_Role1->CraftToolFitsWorkbench(); }
  // Only the supplies window's editors report a press; without the window nothing is
  // being edited.
  void SupplyEditorPressed(int32_t row) override {
    if (TOzm_SeaSupply* supply = SessionSlot(&TShipsState::wb_SeaSupply)) supply->EditorPressed(row);
  }

  std::vector<std::string> OrganisationNames() const override {
    std::vector<std::string> names;
    if (!wb_OrgManager) return names;
    for (int32_t i = 0; i < wb_OrgManager->Top; ++i)
      if (const Twb_Organization* org = wb_OrgManager->GetByIndex(i)) names.push_back(org->Name);
    return names;
  }
  std::vector<std::string> FriendNames() const override {
    return wb_GameSet ? wb_GameSet->FFriendNames : std::vector<std::string>();
  }
  std::vector<std::string> NearbyPlayerNames(const TRect& area) const override {
    std::vector<std::string> names;
    if (!wb_ManManager || !wb_PlayerManager) return names;
    std::array<int32_t, Twb_ManManager::kNearbyRoom> ids{};
    const uint8_t count = wb_ManManager->CollectNearbyIds(ids);
    for (size_t i = 0; i < count; ++i) {
      const Twb_Man* man = wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(ids[i]));
      if (!man || man->GetX() < area.Left || man->GetX() > area.Right || man->GetY() < area.Top ||
          man->GetY() > area.Bottom)
        continue;
      // Every figure has its directory record; one whose name has not come yet offers none.
      const Twb_Player* player = wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(ids[i]));
      if (player && !player->GetName().empty()) names.push_back(player->GetName());
    }
    return names;
  }
  uint8_t WorkPermitMode() const override { return wb_HighLevelSkill ? wb_HighLevelSkill->FPermitMode : 0; }
  std::vector<std::string> WorkPermitNames() const override {
    if (!wb_HighLevelSkill) return {};
    return {wb_HighLevelSkill->FPermitNames.begin(), wb_HighLevelSkill->FPermitNames.end()};
  }

  // ---- Item grids and item lists ----
  std::vector<TUiBagSlot> BagSection(int section) const override {
    std::vector<TUiBagSlot> out;
    if (section > 4) return out;
    for (const TRoleBagEntry& e : UsedBagEntries(section)) out.push_back({e.Item, e.Value, e.Wear, e.State});
    return out;
  }
  std::vector<TUiBagSlot> ChildStorageSection(int section) const override {
    std::vector<TUiBagSlot> out;
    if (!wb_ChildManager || section < 1 || section > TOzm_ChildManager::kStorageSections) return out;
    for (const TChildStorageSlot& c : wb_ChildManager->FStorage[static_cast<size_t>(section - 1)])
      out.push_back({c.ItemNo, c.Value, c.Tag, c.Mark});
    return out;
  }
  int BagSectionOfItem(uint16_t itemNo) const override {
    if (GetItemRecordIndex(itemNo) == 0) return 0;
    const uint8_t kind = GetItemRecord(itemNo).Kind;
    if (IsBagSection1Kind(kind)) return 1;
    if (IsBagSection2Kind(kind)) return 2;
    if (IsBagSection3Kind(kind)) return 3;
    if (IsBagSection4Kind(kind)) return 4;
    return 0;
  }
  // The tag byte of the callers' lists is a byte; wider values keep their low byte.
  void ShowItemInfo(uint16_t item, uint16_t value, int32_t tag, int32_t x, int32_t y, int32_t price) override {
    if (wb_ItemInfoForm) wb_ItemInfoForm->ShowItem(item, value, static_cast<uint8_t>(tag), x, y, price);
  }
  void HideItemInfo() override {
    if (wb_ItemInfoForm) wb_ItemInfoForm->SetVisible(false);
  }
  // The choice lists' reads; what the world does not hold yet keeps its default.
  std::string MapName(uint16_t map) const override { return Twb_SceneCtrl::GetMapName(map); }
  bool AnyEditionFlag() const override {
    return Form1 && (Form1->FEditionA || Form1->FEditionB || Form1->FEditionC || Form1->FEditionD);
  }
  std::string CurrentServerName() const override { return wb_ServerName; }
  // The shipyard's market: the names of a ship's parts, the ship the player clicked
  // still offered, the naming of a bought ship and the lock back to the market.
  std::string ShipEquipName(uint8_t code) const override {
    return SessionSlot(&TShipsState::wb_MainSelForm) ? SessionSlot(&TShipsState::wb_MainSelForm)->GetPartName(code) : std::string();
  }
  bool ShipStillOffered(int32_t, const std::string&) const override {
    return SessionSlot(&TShipsState::wb_MainSelForm) && SessionSlot(&TShipsState::wb_MainSelForm)->StillOffersBoughtShip();
  }
  std::function<void(bool, const std::string&)> ShipNameCallback() override {
    return [](bool ok, const std::string& text) {
      if (SessionSlot(&TShipsState::wb_MainSelForm)) SessionSlot(&TShipsState::wb_MainSelForm)->OnBoughtShipName(ok, text);
    };
  }
  void ReturnToShipyard() override {
    if (SessionSlot(&TShipsState::wb_MainSelForm) && wb_MenuHandler) {
      wb_MenuHandler->SetFocus(SessionSlot(&TShipsState::wb_MainSelForm));
      wb_MenuHandler->SetModal(1, SessionSlot(&TShipsState::wb_MainSelForm));
    }
  }
  void OpenConfessionLetter(const std::string& title) override { OpenConfessionComposer(title); }
  // As the server's message 50 would come: the activities' receiver takes it.
  void HandleActivityMessage(const std::string& payload) override {
    if (TStageContext* stage = StageContext()) stage->DispatchServerMessage(50, payload);
  }
  std::vector<std::string> DeathNotices(int kind) const override {
    if (!wb_GameSet) return {};
    return kind == 1 ? wb_GameSet->FDeathNotes : kind == 2 ? wb_GameSet->FKillNotes : std::vector<std::string>();
  }
  std::vector<uint16_t> LearnedArts() const override {
    std::vector<uint16_t> arts;
    if (wb_Role1)
      for (const TRoleArtRecord& a : wb_Role1->FArts) arts.push_back(a.ArtNo);
    return arts;
  }
  std::string ArtName(uint16_t art) const override { return wb_KFManager ? wb_KFManager->GetArtName(art, 0) : std::string(); }
  std::vector<TUiBagItem> BagSectionItems(int section) const override {
    std::vector<TUiBagItem> items;
    for (const TRoleBagEntry& e : UsedBagEntries(section))
      if (e.Item != 0) items.push_back({e.Item, e.Value, e.Wear});
    return items;
  }
  int32_t CountFreeBagItem(uint16_t item) const override { return wb_Role1 ? wb_Role1->CountFreeBagItem(item) : 0; }
  int32_t ChildCarriedLoad() const override { return wb_ChildManager ? wb_ChildManager->GetBagWeight() : 0; }
  int32_t ChildCarriedItems() const override { return wb_ChildManager ? wb_ChildManager->CountItems() : 0; }
  bool KnownPlayerByName(const std::string& name, int32_t& id) const override {
    const Twb_Player* p = wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfName(name)) : nullptr;
    if (!p) return false;
    id = p->FId;
    return true;
  }
  bool KnownPlayerById(int32_t id, std::string& name, std::string& rankTitle) const override {
    const Twb_Player* p = wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(id)) : nullptr;
    if (!p) return false;
    name = p->GetName();
    rankTitle.clear();  // the directory keeps no sect rank titles yet
    return true;
  }
  std::vector<TUiItemCount> MedicineBox() const override {
    std::vector<TUiItemCount> box;
    if (wb_Role1)
      for (const TRoleChestSlot& c : wb_Role1->FChest) box.push_back({c.Item, c.Count});
    return box;
  }
  TUiLifeSkills LifeSkills() const override {
    TUiLifeSkills skills;
    if (wb_Role1)
      for (size_t i = 0; i < skills.First.size(); ++i) skills.First[i] = wb_Role1->FLifeSkills[i].Level;
    return skills;
  }
  // The guardian-god records of the contest message (169/183), read by the item rules
  // and the guardian lists.
  bool GuardianSlot(int slot, TUiGuardianSlot& g) const override {
    const uint8_t* record = GuardianRecord(slot);
    if (!record) return false;
    g.Deity = record[0];
    g.Flowers = record[11];
    std::memcpy(&g.Date, record + 12, sizeof g.Date);
    g.Level = record[1];
    std::memcpy(g.Points.data(), record + 2, g.Points.size());
    g.Experience = record[8];
    g.Piety = record[9];
    g.FreePoints = record[10];
    g.Possession = uint32_t{record[20]} | uint32_t{record[21]} << 8 | uint32_t{record[22]} << 16 |
                   uint32_t{record[23]} << 24;
    return true;
  }
  bool GuardianDeity(int slot, TUiDeity& d) const override {
    const uint8_t* record = GuardianRecord(slot);
    if (!record) return false;
    d.Kind = record[0];
    d.Level = record[1];
    d.Devotion = record[9];
    return true;
  }
  int SelectedGuardianSlot() const override { return StageContext() ? StageContext()->FGuardianSlot : 0; }
  void SelectGuardianSlot(int slot) override {
    if (StageContext()) StageContext()->FGuardianSlot = static_cast<uint8_t>(slot);
  }

 private:
  // The stage's guardian record of slot 1 or 2; null outside them or without a stage.
  static const uint8_t* GuardianRecord(int slot) {
    if (!StageContext() || slot < 1 || slot > 2) return nullptr;
    return StageContext()->FGuardianRecords[static_cast<size_t>(slot - 1)].data();
  }
  // The used entries of the own character's bag section 1..5; none without a
  // character or for another section.
  static std::span<const TRoleBagEntry> UsedBagEntries(int section) {
    if (!wb_Role1 || section < 1 || section > 5) return {};
    const TRoleBagSection& bag = wb_Role1->Bag(section);
    const int32_t used = std::clamp(bag.Used, 0, TRoleBagSection::kEntries);
    return {bag.Entries.data(), static_cast<size_t>(used)};
  }
  static void AddToStack(Twb_GrBasic* window) {
    if (wb_MenuHandler) wb_MenuHandler->AddForm(window);
  }
};

TClientNetGame gNetGame;
TClientStageRoutes gStageRoutes;
TClientUiGame gUiGame;
}  // namespace

TClientUiInput& ClientUiInput() { return gUiGame; }

TPoint TClientUiInput::ViewOrigin() const {
  return wb_MapCtrl ? TPoint{wb_MapCtrl->FViewX, wb_MapCtrl->FViewY} : TPoint{};
}

void TClientUiInput::PopEffect() {
  if (wb_SceneCtrl) wb_SceneCtrl->PopEffect();
}

bool TClientUiInput::OwnPosition(int32_t& x, int32_t& y) const {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own) return false;
  x = own->GetX();
  y = own->GetY();
  return true;
}

int32_t TClientUiInput::OwnMapNo() const {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? static_cast<int32_t>(own->FMapNo) : -1;
}

void TClientUiInput::RetakeCurrentTool() {
  if (wb_Role1) wb_Role1->RetakeTool(wb_Role1->FHeldTool);
}

void TClientUiInput::PutAwayTool() {
  if (wb_Role1) wb_Role1->CancelWorkTargeting();
}

void TClientUiInput::PutAwayGatherTool() {
  if (wb_Role1) wb_Role1->CancelCraftTargeting();
}

namespace {

// The scene frame's links to the stage controller and the settings.
class TClientSceneLinks final : public ISceneLinks {
 public:
  void ResendChange() override {
    if (wb_SceneCtrl) wb_SceneCtrl->RechangeScene();
  }
  int32_t OwnFaintCounter() const override { return wb_Role1 ? wb_Role1->FStatus[Twb_Role::kFaintStatus] : 0; }
  // The own work of the map frame: the work step while the role works, then on the
  // farm maps the plots' growth and the tending of the own plot.
  void StepOwnWork(uint16_t mapNo) override {
    TFep_Work* work = wb_Work;
    Twb_Role* role = wb_Role1;
    if (!work || !role) return;
    if (role->FWorkBusy == 5) work->WorkTick(role->FWorkTool, role->FWorkToolValue, role->FWorkToolWear);
    if (mapNo / 100 != 95) return;
    work->FarmTick();
    if (role->FAutoWorkMode == 1) work->FarmWork(role->FWorkTool, role->FWorkToolValue, role->FWorkToolWear);
  }
  std::string SectName(int32_t sect) const override {
    return wb_ManManager && sect > 0 && sect < 65536 ? wb_ManManager->GetSectName(static_cast<uint16_t>(sect))
                                                     : std::string();
  }
  // A horse that follows must go to the stable before the target map.
  bool IsHorseBarred(int32_t map) const override {
    return wb_Role1 && map >= 0 && map <= 0xFFFF && wb_Role1->HorseMustBeStabled(static_cast<uint16_t>(map));
  }
  void LoadBattleMap(int32_t map, const std::vector<uint8_t>& units) override {
    if (TFep_KDraw* view = wb_KDraw) view->LoadSiege(map, units);
  }
  // Every character's step of the frame, then the own character's next leg once it
  // stands.
  void TickCharacters() override {
    if (!wb_ManManager) return;
    wb_ManManager->Tick();
    wb_ManManager->StartNextLeg();
  }
  void WindowLeftClick(int32_t shift, int32_t x, int32_t y) override {
    if (wb_MenuHandler) wb_MenuHandler->LeftClick(TMouseButton::mbLeft, static_cast<TShiftState>(shift), x, y);
  }
};
TClientSceneLinks gSceneLinks;

// The message log reads the system-message option and the chat colours of the
// per-character settings.
class TClientNoteSettings final : public INoteSettings {
 public:
  bool SystemMessagesShown() const override { return !wb_GameSet || wb_GameSet->FOptions[83] != 0; }
  uint16_t ChannelColourEntry(int entry) const override {
    if (!wb_GameSet || entry < 0 || static_cast<size_t>(entry) >= wb_GameSet->FNoteColours.size()) return 0;
    return wb_GameSet->FNoteColours[static_cast<size_t>(entry)];
  }
  void SetChannelColourEntry(int entry, uint16_t colour) override {
    if (!wb_GameSet || entry < 0 || static_cast<size_t>(entry) >= wb_GameSet->FNoteColours.size()) return;
    wb_GameSet->FNoteColours[static_cast<size_t>(entry)] = colour;
  }
};
TClientNoteSettings gNoteSettings;

// Lends the window to its global and hands it on to its owner.
template <class T, class G>
std::unique_ptr<Twb_GrBasic> LentTo(G*& global, std::unique_ptr<T> window) {
  global = window.get();
  return window;
}

}  // namespace

// The game master's teleport and event texts, and the cursor actions' steps on the
// child's work and the bag window.
void GameActions::GotoMapPoint(bool ok, const std::string& text) {
  if (wb_SceneCtrl) wb_SceneCtrl->OnTeleportInput(ok, text);
}
void GameActions::RunEventByNumber(bool ok, const std::string& text) {
  if (ok && wb_EventPack) wb_EventPack->RunEventById(text);
}
void GameActions::ClearChildActions() {
  if (wb_ChildManager) wb_ChildManager->CancelWork();
}
void GameActions::HideBagWindow() {
  if (wb_ItemForm && wb_MenuHandler) wb_MenuHandler->HideLater(wb_ItemForm);
}

// The contest NPCs' windows.
bool GameActions::ContestWindowsOpen() { return SessionSlot(&TContestsState::wb_WCGForm) || SessionSlot(&TContestsState::wb_WCGSelParty) || SessionSlot(&TContestsState::wb_WCGHistoryForm); }
void GameActions::OpenContestLobby() {
  if (TQor_WCGForm* w = OpenSessionWindow(&TContestsState::wb_WCGForm)) w->Open();
}
void GameActions::OpenContestPage(int32_t page, int32_t sub) { OpenConferencePage(page, sub); }

void InstallTableGames();

namespace {
// The sect menu reads the online time and opens the sect mail through the stage.
class TStageSectLink final : public TSectGameLink {
 public:
  uint32_t OnlineUnits() const override { return StageContext() ? StageContext()->FServerPlayTime : 0; }
  void OpenSectMail() override {
    if (TStageContext* stage = StageContext()) stage->OnSectMailConfirmed(true);
  }
};
}  // namespace

void InstallGameSeams() {
  // The scene games first: the hall's table games wrap whatever maker is installed.
  SetSmallGameMaker(MakeSceneSmallGame);
  InstallTableGames();
  static TStageSectLink sectLink;
  SetSectGameLink(&sectLink);
  SetNoticeSink(TNoticeSink{
      [](const std::string& text, int colour) {
        if (wb_NoteForm) wb_NoteForm->AddMessage(text, static_cast<uint8_t>(colour));
      },
      [](const std::string& text, int channel, bool linkCheck, int speaker) {
        if (wb_NoteForm) wb_NoteForm->AddChatLine(text, channel, linkCheck, speaker);
      }});
  SetItemLinkCheck([](uint16_t item, uint16_t value, uint8_t byte) {
    return wb_NoteForm && wb_NoteForm->HasItemLink(Twb_NoteForm::TItemLink{item, value, byte});
  });
  SetNoticeTextCheck([](const std::string& text) {
    if (!wb_NoteForm) return false;
    const auto& queue = wb_NoteForm->FMessages;
    return std::any_of(queue.begin(), queue.end(), [&](const Twb_NoteForm::TNotice& n) { return n.Text == text; });
  });
  SetEffectGameLink(TEffectGameLink{
      [] { return StageContext() ? static_cast<int64_t>(StageContext()->FServerPlayTime) : int64_t{0}; },
      []() -> int32_t* { return wb_Role1 ? &wb_Role1->FEffectFlags : nullptr; }});
  SetRoleSettingsLink(TRoleSettingsLink{
      []() -> TItemBarPages* { return wb_GameSet ? &wb_GameSet->FItemBarPages : nullptr; },
      [] { return wb_GameSet ? static_cast<int>(wb_GameSet->FItemBarPage) : 0; },
      [](int index) -> uint8_t {
        if (!wb_GameSet || index < 0 || index >= Twb_GameSet::kOptionCount) return 0;
        return wb_GameSet->FOptions[static_cast<size_t>(index)];
      },
      [] { return wb_GameSet ? wb_GameSet->FFriendNames : std::vector<std::string>(); }});
  SetRoleItemBarPageSetter([](int page) {
    if (wb_GameSet) wb_GameSet->FItemBarPage = static_cast<uint16_t>(page);
  });
  SetTagPagesLink(TTagPagesLink{[]() -> TTagCodes* { return wb_GameSet ? &wb_GameSet->FShortcuts : nullptr; },
                                []() -> uint16_t* { return wb_GameSet ? &wb_GameSet->FShortcutPage : nullptr; }});
  SetWalkLink(TWalkLink{
      [](int32_t x, int32_t y) {
        if (StageContext()) StageContext()->ReportWalk(x, y);
      },
      [](int32_t x, int32_t y, int32_t dir) {
        if (StageContext()) StageContext()->SendWalk(x, y, dir);
      }});
  SetRoleEffectSink([](int32_t effect, bool ended) {
    if (StageContext()) StageContext()->OnRoleEffectChange(effect, ended);
  });
  InstallBagSeams();
  InstallChildWindowSeams();
  SetItemStoreCheck([](uint8_t flag, uint16_t item) { return wb_GameSet && wb_GameSet->IsUnstorableItem(flag, item); });
  InstallPanelLink();
  InstallSceneFeatureLink();
  InstallSceneShopLink();
  InstallCartSeams();
  InstallCommandLink();
  InstallKongFuEffectDraw();
  InstallSelfMadeArtSeams();
  SetNpcAccountSource([] { return StageContext() ? StageContext()->FAccount : std::string(); });
  SetNetGame(&gNetGame);
  SetStageRoutes(&gStageRoutes);
  wb_NoteSettings = &gNoteSettings;
  SetCharacterListSource([] {
    TCharacterListSettings lists;
    if (!wb_GameSet) return lists;
    lists.RefuseListenIds = &wb_GameSet->FIgnoreIds;
    lists.FriendNames = &wb_GameSet->FFriendNames;
    lists.FriendMarks = &wb_GameSet->FFriendTags;
    lists.FriendIds = &wb_GameSet->FFriendIds;
    lists.RefuseListenFile = wb_GameSet->IgnoreFileName();
    lists.FriendFile = wb_GameSet->FriendFileName();
    return lists;
  });
  SetUiGame(&gUiGame);
  SetListPopGame(&gUiGame);
  SetGameInputSink(&InputRules());
  SetSceneLinks(&gSceneLinks);
  // Option 86 sends the gathered resources that are not kept to the cart.
  TFep_Work::FSendsToCart = [](uint16_t item) {
    if (!wb_GameSet || wb_GameSet->FOptions[86] == 0) return false;
    const std::vector<uint16_t>& list = wb_GameSet->FDiscardList;
    return std::find(list.begin(), list.end(), item) != list.end();
  };
  // The shared interface makes these two of the game tier in their place on the stack.
  SetSharedWindowMakers(TSharedWindowMakers{
      []() -> std::unique_ptr<Twb_GrBasic> { return LentTo(wb_OzmForm, std::make_unique<TOzm_Form>()); },
      []() -> std::unique_ptr<Twb_GrBasic> { return LentTo(wb_NameInputForm, std::make_unique<Tcs_TextInputForm>()); },
      [] {
        wb_NameInputForm = nullptr;
        wb_OzmForm = nullptr;
        // The password confirmation and the feature menus' name prompt are made on
        // first use.
        delete std::exchange(wb_DeleteRoleForm, nullptr);
        delete std::exchange(wb_OzmTextInputForm, nullptr);
        // The crafting windows are made on first use and may still be open.
        delete std::exchange(SessionSlotRef(&TCraftingState::wb_ComChooseForm1), nullptr);
        delete std::exchange(SessionSlotRef(&TCraftingState::wb_ComChooseForm2), nullptr);
        // The shop window is made by the shop's prices and may still be open.
        delete std::exchange(SessionSlotRef(&TTradeState::wb_StoreForm), nullptr);
        // The house stalls' windows are made by the estate messages.
        ReleaseStallWindows();
      }});
}

void InstallBattleSceneSeams(TDZ& Scene) {
  // Ids show in battle with the id-display switch for the id viewers.
  Scene.FIdViewerCheck = [] { return wb_IdDisplay != 0 && Twb_StageCtrl::IsIdViewer(0); };
  // A spar's battle begins: the stage's wait for the answer ends with it.
  Scene.FTakeAwaitedChallenge = [] {
    TStageContext* stage = StageContext();
    if (!stage || !stage->FDuelPending) return false;
    stage->FDuelPending = 0;
    return true;
  };
  // The effect shows over the players, while the show object exists (the first move
  // effect makes it).
  Scene.FEffectShow = [](uint8_t Show, int32_t X, int32_t Y, int32_t Unit) {
    if (TQOR_PureShow* show = wb_PureShow.get()) show->Draw(Show, X, Y, Unit);
  };
  // The special options' "损血显示" (option 88) and "损益效果 图/字" (option 90).
  Scene.FReadNumberSettings = [](uint8_t& HitNumbers, uint8_t& PictureDigits) {
    if (!wb_GameSet) return;
    HitNumbers = wb_GameSet->FOptions[88];
    PictureDigits = wb_GameSet->FOptions[90];
  };
}
