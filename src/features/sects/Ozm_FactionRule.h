#pragma once
// The sect's rule book: fifteen rules, five a page, and five automatic punishments.
// The master (mode 1) chooses the rule view or the punishment view, rewrites single
// rules in the rule editor, ticks the punished conditions with their ranges, kinds and
// minutes, and saves the half he chose; every other member (mode 2) reads the rules
// and, on a fourth page, the punishments. One instance, held by wb_FactionRule.
#include <array>
#include <cstdint>
#include <string>

#include "features/sects/SectBooks.h"
#include "ui/PopForm.h"

class Twb_AddButton;
class Twb_Button;
class Twb_EditOrgRule;
class Twb_Editor;
class Twb_FixedLabel;
class TOzm_FactionRule;

// The master's list of punishments: "2.无法学习武功" and "3.无法使用门频".
class TOzm_PunishPop : public Twb_PopForm {
 public:
  // At (90, 50), 129 x 118, on "cwugon6".
  explicit TOzm_PunishPop(TOzm_FactionRule& Owner);
  // The item (1, 2) at the screen point, 0 none.
  int32_t ItemAt(int32_t X, int32_t Y) const;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

 private:
  TOzm_FactionRule& FOwner;
};

class TOzm_FactionRule : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 65, kTop = 37;
  // The six bound editors' places.
  static constexpr std::array<int32_t, 6> kBoundX = {216, 281, 216, 313, 216, 295};
  static constexpr std::array<int32_t, 6> kBoundY = {150, 150, 300, 300, 350, 350};

  // At (65, 37), 692 x 500, on "org001"; hidden until Open.
  TOzm_FactionRule();
  ~TOzm_FactionRule() override;

  // The book of the payload in mode 1 (the master) or 2; focused and modal.
  void Open(uint8_t Mode, const std::string& Payload);
  void Close();
  void ShowRuleView();
  void ShowPunishView();
  void Save();
  void Revert();
  void NextPage();
  void PrevPage();
  // The rule editor for row K (1-5) of the page.
  void EditRule(int32_t K);
  void OnRuleEdited(bool Ok, const std::string& Text);
  void ChoosePunishment(int32_t Row);
  // The pop-up's item 1 or 2 (kinds 2 and 3).
  void PickItem(int32_t Item);
  void AskPunishMinutes(uint8_t Kind);
  void OnPunishMinutes(bool Ok, int32_t Minutes);
  // Rows 1-5 ticked or not, as the check box's press does.
  void ToggleRow(int32_t Row);
  // The rule texts as edited and the punishment state.
  const std::string& RuleText(int32_t N) const { return FTexts[static_cast<size_t>(N - 1)]; }
  TSectRuleLines Lines(int32_t N) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  uint8_t FMode = 2;
  TSectRuleBook FReceived;
  std::array<std::string, kSectRuleCount> FTexts;
  uint8_t FFirst = 1, FLast = 5;
  uint8_t FPunishView = 0, FRuleView = 0;
  std::array<bool, kSectPunishRows> FTicked{};
  std::array<uint8_t, kSectPunishRows> FKind{}, FMinutes{};
  int32_t FChoosingRow = 0;
  uint8_t FPickedKind = 0;
  std::array<Twb_Editor*, 6> FBounds{};
  TOzm_PunishPop* FPop = nullptr;
  Twb_EditOrgRule* FEditor = nullptr;
  Twb_FixedLabel* FName = nullptr;
  std::string FSectName;

  Twb_Button* FRuleViewButton = nullptr;
  Twb_Button* FPunishViewButton = nullptr;
  Twb_Button* FOk = nullptr;
  Twb_Button* FCancel = nullptr;
  Twb_Button* FPrev = nullptr;
  Twb_Button* FNext = nullptr;
  std::array<Twb_Button*, 5> FEditButtons{};
  std::array<Twb_AddButton*, 5> FItemButtons{};

 private:
  void LoadPunishEditors();
  TSectPunishEdit PunishEdit() const;
  void SaveRules();
  void SavePunishments();
  int32_t FRuleWith = -1, FRuleWithout = -1, FChecked = -1, FUnchecked = -1, FFrames = -1, FItemBox = -1;
  int32_t FTitle = -1, FFoot = -1;
};

