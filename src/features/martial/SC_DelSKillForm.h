#pragma once
// The forget-skills window. The player ticks the skills to forget: on the first tab
// the eleven life skills (a number of levels of each, chosen in the level picker) and
// the advanced skills, on the second whole martial arts. Delete hands the selection
// to the password confirmation, which sends it with the extra lines (one request per
// ticked advanced skill) and frees the window; leaving the confirmation without OK
// frees it too.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/GrBasic.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_TabButton;
class TOzm_ScrollBar;
class TSC_DelSKillForm;
struct TRoleArtRecord;

// The window's own list: rows with a tick box each, eleven shown from the top row.
class TSC_DelSkillListBox : public Twb_GrBasic {
 public:
  static constexpr int32_t kRowLimit = 240;
  static constexpr int32_t kShownRows = 11;

  explicit TSC_DelSkillListBox(TSC_DelSKillForm* owner);

  void AddLine(const std::string& Text);
  void Clear();
  // 0: 8 x 15, 1: 10 x 19, 2: 12 x 24 pixel cells.
  void SetFontSize(int32_t Size);

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  // Ticks the row hit (a life skill on the first tab opens the level picker).
  void MouseDown(TShiftState Shift, int X, int Y) override;
  // Unticks the row whose text is hit; the selection stays.
  void RightMouseDown(TShiftState Shift, int X, int Y) override;

  std::vector<std::string> FRows;
  int32_t FSelected = -1;
  int32_t FCount = 0;
  std::array<uint8_t, kRowLimit> FTicked{};
  std::array<uint8_t, kRowLimit> FLevels{};  // levels to forget of a life skill
  int32_t FTopRow = 0;
  int32_t FGlyphWidth = 8, FLineHeight = 15;
  int32_t FTickPicture = -1;  // "Skl007"

 private:
  // The shown position (0..10) whose row box holds the point; -1 none.
  int32_t PositionAt(int X, int Y, bool TextOnly) const;
  TPoint Origin() const;
  TSC_DelSKillForm* FOwner;
  int32_t FMouseX = -1, FMouseY = -1;
};

class TSC_DelSKillForm : public Twb_Form {
 public:
  static constexpr int32_t kLifeSkills = 11;

  TSC_DelSKillForm();
  ~TSC_DelSKillForm() override;

  // The event effect: the window (the one that exists, or a new one) on the stack,
  // shown, modal, on its first tab.
  static TSC_DelSKillForm* OpenFromEffect();
  // The gaps of the own-art list closed: later arts move down in order, the entries
  // after the last one moved are cleared. A list without a gap stays as it is.
  static void CompactArts(std::array<TRoleArtRecord, 50>& Arts);
  // The advanced-skill row of a record: "(" grade ")" kind for grades 1..3, the kind
  // alone otherwise; empty for a kind outside 1..11.
  static std::string AdvancedSkillName(uint8_t Grade, uint8_t Kind);

  void FillLifeSkills();
  void ShowLifeSkills();
  void ShowArts();
  // After the server's deletion: the own arts compacted and the first tab filled again.
  void Refresh();
  void DeleteClick();
  void Close();
  // The list box's tick of a row on the first tab.
  void RowTicked(int32_t Row);

  void Paint() override;

  TSC_DelSkillListBox* FListBox = nullptr;
  TOzm_ScrollBar* FScrollBar = nullptr;
  Twb_Button* FDeleteButton = nullptr;
  Twb_TabButton* FLifeTab = nullptr;
  Twb_TabButton* FArtTab = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  std::vector<std::string> FArtNames;
  std::vector<std::string> FRowTexts;
  // 1 the life-skill tab, 2 the art tab, 3 the level picker open or life skills
  // being forgotten.
  uint8_t FMode = 1;
  // The ticked skills as the request carries them (the delete list).
  std::string FSelection;
  // The advanced-skill record each row past the life skills lists.
  std::vector<int32_t> FAdvancedRecords;
  // The grade and kind of each ticked advanced skill; each goes in a request of its own
  // after the selection.
  std::vector<std::string> FExtraLines;
  int32_t FPickedRow = -1;
};

// The level picker: "10个等级" to "100个等级" of the life skill just ticked.
class Twix_PickSkillPtForm : public Twb_Form {
 public:
  static constexpr int32_t kOptions = 10;
  Twix_PickSkillPtForm();
  ~Twix_PickSkillPtForm() override;

  static Twix_PickSkillPtForm* Open();
  static std::string OptionText(int32_t Option);
  void Show();
  // Without a pick the row is unticked again; the forget window takes over.
  void Close();
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  Twb_Button* FCancelButton = nullptr;
  uint8_t FPicked = 0;

 private:
  // The option whose box holds the point; -1 none.
  int32_t OptionAt(int X, int Y) const;
  int32_t FMouseX = -1, FMouseY = -1;
};

