#pragma once
// The sea headquarters' depot: how many of each defence facility stand in the sea zone
// (counted once, from the layout the client keeps), how many wait in the depot (the
// server's stock records, 194/2) and the two together.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_Label;

class TKRS_InquireDepotForm : public Twb_Form {
 public:
  static constexpr int32_t kLines = 20, kFacilities = 5, kLinesPerPage = 10;

  TKRS_InquireDepotForm();
  ~TKRS_InquireDepotForm() override;

  // The installations of the kept layout counted by facility.
  void CountPlaced(std::string_view Layout);
  // 7-byte stock records: the facilities' counts in the depot; then the lines.
  void ReadStock(std::string_view Records);
  void BuildLines();
  void NextPage();
  void PrevPage();
  void ShowForm();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  std::array<std::string, kLines> FLines;
  std::array<uint16_t, kFacilities> FPlaced{}, FRemaining{}, FTotal{};
  uint8_t FPage = 0;
  int32_t FBackground = -1;
  Twb_CloseButton* FClose = nullptr;
  Twb_Button *FPageUp = nullptr, *FPageDown = nullptr;
  Twb_Label* FHeader = nullptr;

 private:
  bool FClosed = false;
};

// The command panel's depot query: the window made when absent; the caller asks the
// server for the stock.
void OpenSeaDepotWindow();
// 194/2: the stock records go to an open depot window (shown), else to the editor's
// form.
void ReadSeaStock(std::string_view Records);
