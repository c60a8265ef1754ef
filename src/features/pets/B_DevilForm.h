#pragma once
// The little-ghost pet window: a pet raised by a poisoner (basic poison level 20 and
// above) that the server keeps; the window shows its name, growth stage, hunger,
// hit points, experience and special skill, and names, feeds and discards it. One
// instance, made hidden by the first value the server sends (or the little-ghost
// item) and put on the window stack; closing it frees it.
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class TB_ItemGrid;
class TOzm_ScrollBar;

class TB_DevilForm : public Twb_Form {
 public:
  static constexpr uint8_t kMaxHunger = 24;
  static constexpr int32_t kHungerBarWidth = 167;
  static constexpr size_t kMaxNameBytes = 10;
  static constexpr uint16_t kGhostItem = 45030;
  // Fodder by stage: soul embryo, growth, mature.
  static constexpr uint16_t kFodder[3] = {46012, 46011, 46010};
  // Growth is counted in sixths: stage 1 from 24, stage 2 from 72; beyond 100 the
  // stage no longer moves.
  static constexpr uint16_t kSprites[3] = {10550, 10551, 10552};

  TB_DevilForm();
  ~TB_DevilForm() override;

  // The session's window, made hidden and put on the window stack when absent; null
  // outside the world.
  static TB_DevilForm* EnsureOpen();
  // The little-ghost item used outside a battle: an unnamed (or absent) pet asks for
  // a name, which needs basic poison level 20; a named one shows its window.
  static void UseGhostItem();

  // The values the server sends (183/50 and 51).
  void SetGrowth(uint16_t V);
  void SetHP(int32_t V);
  void SetMaxHP(int32_t V);
  // The bar's width; 1..6 warns that the pet is hungry, 0 means it starved: the
  // server is told and the window closes.
  void SetHunger(uint8_t V);
  void SetSkill(uint8_t V);
  void SetExperience(int32_t V);
  void SetName(const std::string& V);

  // Shown modal with the current stage's fodder in the grid.
  void Open();
  // Off the window stack and freed; the global is cleared at once.
  void Close();
  void AskName();
  void NameEntered(bool Ok, const std::string& Text);
  void AskDiscard();
  // The grid: every section-3 bag entry holding the stage's fodder.
  void FillFoodGrid();
  // The cell's fodder leaves the bag and goes to the pet.
  void FeedItem(int32_t Index);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  static int32_t HungerWidth(uint8_t Hunger);
  // The server has sent the pet's values since the window was made.
  bool HasData() const { return FHasData; }
  uint16_t Fodder() const { return kFodder[FStage < 3 ? FStage : 0]; }

  bool FUnnamed = true;
  bool FNamePending = false;
  bool FHasData = false;
  std::string FName;       // at most ten bytes
  std::string FNameShown;  // as the server sent it
  int32_t FMaxHP = 0, FHP = 0, FExperience = 0;
  uint8_t FHunger = 0;
  int32_t FHungerWidth = 0;
  uint16_t FSprite = kSprites[0];
  uint8_t FFrame = 0;
  uint32_t FFrameTime = 0;
  uint8_t FStage = 0;  // 0 soul embryo, 1 growth, 2 mature
  uint8_t FSkill = 0;
  std::string FStageText, FAttackText = "特殊攻击:", FSkillText = "特殊技能:";

  TB_ItemGrid* FGrid = nullptr;
  TOzm_ScrollBar* FScroll = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button* FDiscardButton = nullptr;
  Twb_Button* FRenameButton = nullptr;
};

