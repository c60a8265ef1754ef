#pragma once
// The own character's sheet: eleven pages (0..10) leafed with two arrows: vital
// values, attributes, relations and reputation, partner values, resistances, life
// skills, advanced skills (two pages), basic skills, ailments and third-tier skills.
// Beside the pages: portrait, name, official title, knowledge points and a small
// figure walking over a body picture whose look tells the health state. Refreshed only
// when the HUD's button opens it. Created, put on the window stack and freed by the
// stage controller.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_AddButton;
class Twb_Button;
class Twb_MenuHandler;
class Twb_FixedLabel;
class Twb_RandomPath;
class Twb_Role;
class TOzm_ScrollBar;

// What both sheets share: the ailment list and its texts, the advanced-skill rows, the
// health figure and the portrait.
namespace infosheet {
// A number as the sheets show it, and a label's caption set when the label exists.
std::string Num(int64_t v);
void SetText(Twb_FixedLabel* l, const std::string& text);
// The ailment entries in display order: counters 1..27 but 13 and 14, then 14, 13,
// the two antidote texts (101, 102), pregnancy (103 and its start 104) and the time
// a pregnancy is possible (105).
std::vector<int32_t> StatusCodes(const Twb_Role& role, const std::string& antidote1, const std::string& antidote2);
std::string StatusText(const Twb_Role& role, int32_t code, const std::string& antidote1,
                       const std::string& antidote2);
// "(月)打铁" and the like; empty for a free slot and for kinds or tiers it cannot name.
std::string AdvancedSkillName(uint8_t tier, uint8_t kind);
// The progress of an advanced skill in per cent of its level's need.
int64_t AdvancedSkillPercent(uint16_t level, int32_t exp);
// The title of official rank 1..10; empty for any other rank.
std::string OfficialTitle(int32_t rank);
// The body picture pair of the health state: 0 injured, 1 poisoned, 2 castrated, 3 well.
int32_t HealthState(const Twb_Role& role);
// The portrait's group and look for the base figure (merchants have their own).
void PortraitKey(int32_t figure, int32_t faceLook, int32_t& group, int32_t& look);

// Page 0, the same on both sheets, and the name beside the pages.
struct TVitalLabels {
  Twb_FixedLabel* Name = nullptr;
  Twb_FixedLabel *Sex = nullptr, *Birthday = nullptr, *Nickname = nullptr;
  std::array<Twb_FixedLabel*, 5> Vitals{};  // 精, 气, 神, 内力, weight
};
// A sheet's page labels: children of the sheet, each shown with its own page only.
struct TPageLabels {
  Twb_Form* Sheet = nullptr;
  std::vector<std::vector<Twb_FixedLabel*>> Pages;
  Twb_FixedLabel* Add(int32_t page, int32_t left, int32_t top, int32_t width, const std::string& text,
                      uint16_t colour, uint8_t align = 0);
  void Show(int32_t page);
};
// What the sheet's arrows and close button do; closing also hides the sheet.
struct TSheetActions {
  std::function<void()> Back, Forward, Close;
};
// The sheet's place and pictures, its arrows, close button, name label and page 0.
void MakeSheetFrame(Twb_Form& sheet, int32_t pages, TPageLabels& labels, std::array<int32_t, 8>& states,
                    TVitalLabels& vitals, Twb_Button*& back, Twb_Button*& forward, Twb_Button*& close,
                    TSheetActions actions);
// Page 1's rows satiety .. fame (values 0..10), the same on both sheets.
void MakeAttributeRows(TPageLabels& labels, std::array<Twb_FixedLabel*, 16>& values);
void FillAttributeRows(const std::array<Twb_FixedLabel*, 16>& values, const Twb_Role& role);
// Name, birthday, sex, nickname and page 0 (the carried weight written back too).
void FillVitals(const TVitalLabels& labels, Twb_Role& role);
// Background, portrait and the health figure on its walk.
void PaintSheetBase(const Twb_Form& sheet, const std::array<int32_t, 8>& states, Twb_RandomPath& walker);
// Paint when shown, the hover on opaque background pixels, then the children.
void DrawSheet(Twb_Form& sheet, Twb_MenuHandler& handler);
// Organisation name, rank and title: "无" for none, unchanged for one the directory
// does not hold.
void FillOrganisation(const Twb_Role& role, Twb_FixedLabel* name, Twb_FixedLabel* rank, Twb_FixedLabel* title);
// The rank word of ranks 1..4, else "无".
std::string RankText(int32_t rank);
// The name of unique skill 1..5 (each a resistance); empty for any other number.
const char* UniqueSkillName(int32_t skill);
// The unique skills' column: the heading, the five names and points, the remaining
// points at RemainX and their ceiling (250 after the third rebirth, else 210).
void PaintUniquePoints(const Twb_Role& role, int32_t RemainX);
}  // namespace infosheet

class Twb_InfoForm : public Twb_Form {
 public:
  static constexpr int32_t kPages = 11;
  Twb_InfoForm();
  ~Twb_InfoForm() override;

  void Refresh();
  void PageBack();
  void PageForward();
  void ShowPage();
  void FillAdvancedSkills();
  void FillAdvancedSkills2();
  void FillThirdTierSkills();
  bool HasThirdTierSkills() const;
  static bool BreaksSectRule(int32_t sect, int32_t kind, int64_t value);
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void OnCloseClick();
  void PaintWeaponBlock();
  void PaintResistances();
  void OnWeaponPointClick(int32_t weaponId);
  void OnGiveBackClick(int32_t index);

  std::array<int32_t, 8> FStatePictures{};
  uint8_t FAdvancedMode = 0;
  uint8_t FHasThirdTier = 0;
  int32_t FPage = 0;
  int32_t FLastPage = 9;
  std::vector<int32_t> FStatusCodes;
  // The running antidote effects (common poison, item poison); the server's messages
  // write them and the control panel's ailment hint repeats them.
  std::string FAntidoteText1, FAntidoteText2;
  std::unique_ptr<Twb_RandomPath> FWalker;
  Twb_Button* FBackButton = nullptr;
  Twb_Button* FForwardButton = nullptr;
  Twb_Button* FCloseButton = nullptr;
  TOzm_ScrollBar* FScrollBar = nullptr;
  infosheet::TVitalLabels FVitalLabels;
  // Each page's labels; value labels are reached through the named pointers below.
  infosheet::TPageLabels FPageLabels;

  // Page 1, in table order: satiety .. combat experience.
  std::array<Twb_FixedLabel*, 16> FAttributes{};
  // Page 2, rows 0..11 (row 5 the sect skill level); FSectSkillExp the proficiency.
  std::array<Twb_FixedLabel*, 12> FRelations{};
  Twb_FixedLabel* FSectSkillCaption = nullptr;
  Twb_FixedLabel* FSectSkillExp = nullptr;
  // Page 3 rows 0..4.
  std::array<Twb_FixedLabel*, 5> FPartner{};
  // Page 5: life skills (level, experience).
  std::array<std::array<Twb_FixedLabel*, 2>, 11> FLifeRows{};
  // Pages 6 and 7: advanced rows (name, level, progress); page 7 holds 11 rows too.
  std::array<std::array<Twb_FixedLabel*, 3>, 11> FAdvRows{};
  std::array<std::array<Twb_FixedLabel*, 3>, 11> FAdvRows2{};
  // Pages 8 and 9: basic skills 0..14, reading, trading (level, experience).
  std::array<std::array<Twb_FixedLabel*, 2>, 17> FBasicRows{};
  std::array<Twb_FixedLabel*, 4> FStatusLines{};
  // Page 10: third-tier rows (name, level, experience).
  std::array<std::array<Twb_FixedLabel*, 3>, 11> FThirdRows{};
  // The give-back buttons of page 4 (slots 1..5) and the weapon point button of page 3,
  // children of the sheet.
  std::array<Twb_AddButton*, 6> wb_InfoDeductButtons{};
  Twb_AddButton* wb_InfoWeaponButton = nullptr;

 private:
  Twb_FixedLabel* AddLabel(int32_t page, int32_t left, int32_t top, int32_t width, const std::string& text,
                           uint16_t colour, uint8_t align = 0) {
    return FPageLabels.Add(page, left, top, width, text, colour, align);
  }
  void FillStatusLines();
};

