// The item description pop-up's reads of the game: the own role, the known players,
// the art names, the map names and the mouse. What is not built yet keeps the seam's
// default, which names itself in the register of what is not built.
#include "battle/KFManager.h"
#include "features/mall/shop/PointMallModule.h"
#include "features/mall/slots/BoxModule.h"
#include "items/ItemInfoGame.h"
#include "shell/handlers/WeaponRecords.h"
#include "shell/stage/GameSeams.h"
#include "ui/MenuHandler.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/StallControl.h"
#include "scene/Ozm_CartData.h"

namespace {

class TItemInfoGame final : public IItemInfoGame {
 public:
  bool GameMasterView() const override { return wb_GMFlag != 0; }
  bool KnownArtLevel(uint16_t art, uint16_t& level) const override {
    if (!wb_Role1 || art == 0) return false;
    for (const TRoleArtRecord& a : wb_Role1->FArts)
      if (a.ArtNo == art) {
        level = a.Level;
        return true;
      }
    return false;
  }
  std::string ArtName(uint16_t art) const override {
    return wb_KFManager ? wb_KFManager->GetArtName(art, 0) : std::string();
  }
  int32_t BasicSkillLevel(int i) const override {
    return wb_Role1 && i >= 0 && i < 15 ? wb_Role1->FBasicSkills[static_cast<size_t>(i)].Level : 0;
  }
  int32_t BasicSkillPoints(int i) const override {
    return wb_Role1 && i >= 0 && i < 15 ? static_cast<int32_t>(wb_Role1->FBasicSkills[static_cast<size_t>(i)].Exp)
                                        : 0;
  }
  int32_t ReadingLevel() const override { return wb_Role1 ? wb_Role1->FReadingLevel : 0; }
  int32_t TradingLevel() const override { return wb_Role1 ? wb_Role1->FTradingLevel : 0; }
  uint8_t OwnSex() const override { return wb_Role1 ? wb_Role1->FSex : 0; }
  bool PointMallShown() const override { return ::PointMallShown(); }
  bool SlotMachineOpen() const override { return BoxSlotOpen(); }
  bool KnownPlayerName(int32_t id, std::string& name) const override {
    const Twb_Player* p = wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(id)) : nullptr;
    if (!p) return false;
    name = p->GetName();
    return true;
  }
  bool NamedWeapon(int i, TItemInfoWeapon& w) const override { return NamedWeaponInfo(i, w); }
  bool StrengthenedWeapon(int i, TItemInfoWeapon& w) const override { return AncientWeaponInfo(i, w); }
  // The two rented stall times the stall messages keep: the first for countdown 1, the
  // second for 2; state 1 holds a time frozen.
  TItemInfoCountdown Countdown(int n) const override {
    const TStallControl& c = wb_StallControl;
    if (n == 2) return {c.StartB, static_cast<int32_t>(c.DurationB), c.StateB == 1};
    return {c.StartA, static_cast<int32_t>(c.DurationA), c.StateA == 1};
  }
  std::vector<std::string> StationNames(int route) const override {
    std::vector<std::string> names;
    for (int32_t n = 1; n <= CartStationNameCount(route); ++n) names.push_back(CartStationName(route, n));
    return names;
  }
  bool MousePosition(int32_t& x, int32_t& y) const override {
    if (!wb_MenuHandler) return false;
    x = wb_MenuHandler->MouseX;
    y = wb_MenuHandler->MouseY;
    return true;
  }
};

TItemInfoGame gItemInfoGame;

}  // namespace

void InstallItemInfoSeams() { SetItemInfoGame(&gItemInfoGame); }
