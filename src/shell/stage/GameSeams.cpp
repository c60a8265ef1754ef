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
#include "engine/util/BackBuffer.h"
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
#include "items/ItemsState.h"
#include "items/ItemInfoForm.h"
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
#include "world/GameSet.h"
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
#include "world/MainRole.h"
#include "world/ManProcs.h"
#include "world/NpcLink.h"
#include "world/OrgManager.h"
#include "world/Ozm_ChildManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/RoleEffectLink.h"
#include "world/RoleSettings.h"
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
class TClientUiGame final : public TClientUiInput {
 public:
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

  // ---- Item grids and item lists ----
  std::vector<TUiBagSlot> BagSection(int section) const override {
    std::vector<TUiBagSlot> out;
    if (section > 4) return out;
    for (const TRoleBagEntry& e : UsedBagEntries(section)) out.push_back({e.Item, e.Value, e.Wear, e.State});
    return out;
  }
  std::vector<TUiBagSlot> ChildStorageSection(int section) const override {
    std::vector<TUiBagSlot> out;
    if (!SessionSlot(&TWorldState::wb_ChildManager) || section < 1 || section > TOzm_ChildManager::kStorageSections) return out;
    for (const TChildStorageSlot& c : SessionSlot(&TWorldState::wb_ChildManager)->FStorage[static_cast<size_t>(section - 1)])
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
    if (SessionSlot(&TItemsState::wb_ItemInfoForm)) SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(item, value, static_cast<uint8_t>(tag), x, y, price);
  }
  void HideItemInfo() override {
    if (SessionSlot(&TItemsState::wb_ItemInfoForm)) SessionSlot(&TItemsState::wb_ItemInfoForm)->SetVisible(false);
  }
  std::string ArtName(uint16_t art) const override { return wb_KFManager ? wb_KFManager->GetArtName(art, 0) : std::string(); }
  std::vector<TUiBagItem> BagSectionItems(int section) const override {
    std::vector<TUiBagItem> items;
    for (const TRoleBagEntry& e : UsedBagEntries(section))
      if (e.Item != 0) items.push_back({e.Item, e.Value, e.Wear});
    return items;
  }

  // ---- The battle talk window ----
  // An NPC without a portrait shows its sprite, standing (action 2) in direction 5 on
  // its first frame, kept to the face square.
  void DrawNpcSprite(int x, int y, uint16_t look, const TRect& clip) override {
    if (TDirectDrawSurface* back = GameBackBuffer(); back && wb_MainRole)
      wb_MainRole->DrawNpcSpriteInWindow(x, y, nullptr, look, 2, 5, 0, *back, clip, 0);
  }

 private:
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
  if (SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->CancelWork();
}
void GameActions::HideBagWindow() {
  if (SessionSlot(&TItemsState::wb_ItemForm) && wb_MenuHandler) wb_MenuHandler->HideLater(SessionSlot(&TItemsState::wb_ItemForm));
}

// The contest NPCs' windows.
bool GameActions::ContestWindowsOpen() { return SessionSlot(&TContestsState::wb_WCGForm) || SessionSlot(&TContestsState::wb_WCGSelParty) || SessionSlot(&TContestsState::wb_WCGHistoryForm); }
void GameActions::OpenContestLobby() {
  if (TQor_WCGForm* w = OpenSessionWindow(&TContestsState::wb_WCGForm)) w->Open();
}
void GameActions::OpenContestPage(int32_t page, int32_t sub) { OpenConferencePage(page, sub); }


namespace {
// The sect menu opens the sect mail through the stage.
class TStageSectLink final : public TSectGameLink {
 public:
  void OpenSectMail() override {
    OpenSectMailComposer();
  }
};
}  // namespace

void InstallGameSeams() {
  // The scene games first: the hall's table games wrap whatever maker is installed.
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
      [] { return static_cast<int64_t>(scene_links::OnlineUnits()); },
      []() -> int32_t* { return wb_Role1 ? &wb_Role1->FEffectFlags : nullptr; }});
  InstallCartSeams();
  SetNetGame(&gNetGame);
  SetStageRoutes(&gStageRoutes);
  wb_NoteSettings = &gNoteSettings;
  SetUiGame(&gUiGame);
  SetGameInputSink(&InputRules());
  // The shared interface makes these two of the game tier in their place on the stack.
  SetSharedWindowMakers(TSharedWindowMakers{
      []() -> std::unique_ptr<Twb_GrBasic> { return LentTo(wb_OzmForm, std::make_unique<TOzm_Form>()); },
      []() -> std::unique_ptr<Twb_GrBasic> { return LentTo(wb_NameInputForm, std::make_unique<Tcs_TextInputForm>()); },
      [] {
        wb_NameInputForm = nullptr;
        wb_OzmForm = nullptr;
        // The password confirmation and the feature menus' name prompt are made on
        // first use.
        FreeDeleteRoleForm();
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
