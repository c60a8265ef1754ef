#pragma once
// The martial-arts list: the arts the own character knows, sorted into 17 categories
// (the tabs of a vertical strip), five rows of the selected category at a time. A row
// shows the art's name and level; the art chosen for that category is marked. Clicking
// an art asks the server to choose it (or, clicked again, to drop it); the server's
// switch result rebuilds the lists. Created, put on the window stack and freed by the
// stage controller.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Label.h"

// The tab button: its click action gets (widget id, y) and it shows its hint in a box.
class Twb_CardButton : public Twb_Button {
 public:
  using Twb_Button::Twb_Button;
  std::function<void(int32_t id, int32_t y)> OnCardClick;
  uint32_t FPressTime = 0;
  void Paint() override;
  void DrawHint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
};

// An art row: red text when chosen, white on red under the mouse, the mark picture left
// of a chosen row.
class Twb_WugonLabel : public Twb_Label {
 public:
  explicit Twb_WugonLabel(Twb_GrBasic* parent);
  int32_t FTextChars = 16;
  uint8_t FChosen = 0;
  uint16_t FNormalColor = 0x0841, FChosenColor = 0xF800, FHoverColor = 0xFFFF, FHoverBackColor = 0xF800;
  std::function<void(int32_t id, int32_t y)> OnRowClick;
  int32_t FMarkPicture = -1;

  void SetChosen(bool chosen);
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseEnter(int32_t a, int32_t b) override;
  void MouseLeave(int32_t a, int32_t b) override;
  void MouseDown(TShiftState shift, int x, int y) override;
};

class Twb_WugonForm : public Twb_Form {
 public:
  static constexpr int32_t kCategories = 17;
  static constexpr int32_t kListCap = 50;
  static constexpr int32_t kRows = 5;
  static constexpr int32_t kTabButtons = 10;
  static constexpr int32_t kSpecial = 15;  // special techniques: shown, never chosen
  static constexpr int32_t kUnique = 16;   // the separate list, firearms among them

  Twb_WugonForm();

  // Rebuilds every list from the own character and redraws the selected category.
  void RebuildSkillLists();
  void OnTabClick(int32_t id);
  void ScrollTabsUp();
  void ScrollTabsDown();
  void PreviousCategory();
  void NextCategory();
  void ScrollListUp();
  void ScrollListDown();
  void OnArtClick(int32_t row);
  // The firearm slot the server keeps a firearm art in; 255 for other arts.
  static uint8_t FirearmSlot(uint16_t art);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  int32_t FSelectedTab = 0;
  std::array<int32_t, kCategories> FPagePictures{};
  std::array<int32_t, kCategories> FTabPictures{};
  int32_t FFirstTab = 0;
  int32_t FEmptyPicture = -1;
  int32_t FBackground = -1;
  std::vector<uint16_t> FUniqueMarks;
  int32_t FTabCount = 0;
  std::array<Twb_CardButton*, kTabButtons> FTabButtons{};
  std::array<uint8_t, kCategories> FTabCategories{};
  std::array<uint16_t, kCategories> FChosenArts{};
  std::array<uint8_t, kCategories> FChosenRows{};  // by tab, 1-based
  std::array<uint8_t, kCategories> FCounts{};
  std::array<std::array<uint16_t, kListCap>, kCategories> FLists{};
  std::array<uint8_t, kCategories> FListScroll{};  // by tab
  std::array<Twb_WugonLabel*, kRows> FRows{};
  std::array<std::string, kListCap> FRowTexts;
  Twb_Button* FListUp = nullptr;
  Twb_Button* FListDown = nullptr;
  Twb_Button* FTabsUp = nullptr;
  Twb_Button* FTabsDown = nullptr;
  Twb_Button* FPrevCategory = nullptr;
  Twb_Button* FNextCategory = nullptr;
  Twb_Button* FCloseButton = nullptr;

 private:
  void Append(int32_t category, uint16_t art);
  void RefreshTabButtons();
  void UpdateCategoryArrows();
  void UpdateListArrows();
  void BuildRowTexts();
  void RefreshRows();
  void FindChosenRows();
  void MarkUniqueArts();
  void ShowSelectedCategory();
  int32_t SelectedCategory() const;
};

