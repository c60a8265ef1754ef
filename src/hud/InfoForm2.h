#pragma once
// The merchant's character sheet: four pages (vital values; attributes and
// organisation; training points; trade skills and the ailment line), with the
// portrait and the walking health figure of the first sheet. Created, put on the
// window stack and freed by the stage controller.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hud/InfoForm.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_FixedLabel;
class Twb_RandomPath;

class Twb_InfoForm2 : public Twb_Form {
 public:
  static constexpr int32_t kPages = 4;
  Twb_InfoForm2();
  ~Twb_InfoForm2() override;

  void Refresh();
  void PageBack();
  void PageForward();
  void ShowPage();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void OnCloseClick();

  std::array<int32_t, 8> FStatePictures{};
  int32_t FPage = 0;
  int32_t FLastPage = 3;
  std::vector<int32_t> FStatusCodes;
  std::string FAntidoteText1, FAntidoteText2;  // nothing writes them here
  std::unique_ptr<Twb_RandomPath> FWalker;
  Twb_Button* FBackButton = nullptr;
  Twb_Button* FForwardButton = nullptr;
  Twb_Button* FCloseButton = nullptr;
  infosheet::TVitalLabels FVitalLabels;
  infosheet::TPageLabels FPageLabels;

  // Page 1: satiety .. fame (11), organisation, rank, title, world experience, coins.
  std::array<Twb_FixedLabel*, 16> FAttributes{};
  Twb_FixedLabel* FTrainingPoints = nullptr;
  std::array<std::array<Twb_FixedLabel*, 2>, 3> FTradeRows{};
  Twb_FixedLabel* FStatusLine = nullptr;

 private:
  Twb_FixedLabel* AddLabel(int32_t page, int32_t left, int32_t top, int32_t width, const std::string& text,
                           uint16_t colour, uint8_t align = 0) {
    return FPageLabels.Add(page, left, top, width, text, colour, align);
  }
};

