#pragma once
// The sea-base editor's form beside the headquarters map: the facilities in stock
// with their counts, add and remove mode, the choice of a facility to place, the
// sluice-gate question, and OK (save) or cancel. It owns the layout being edited
// while the editor's scene is up.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/Form.h"

class Twb_Button;
class TKRS_SeaZoneEdit;

class TSea_Build : public Twb_Form {
 public:
  static constexpr int32_t kLines = 10, kNames = 20, kFacilities = 5;
  static constexpr uint16_t kFirstStockItem = 49053;

  TSea_Build();
  ~TSea_Build() override;

  // The facility of the full list's line (empty past the fifth).
  static const char* NameOfLine(int32_t Line);
  // Stock records {item u16, 2 bytes, 1 byte, count u16}: the five facilities' counts.
  void ReadStock(std::string_view Records);
  // The five 7-byte records the save request ends with.
  std::string BuildStockBlock() const;
  // The chosen line's facility becomes the editor's kind in hand (a line without any
  // in stock is refused).
  void ChooseKind();
  void ShowForm();
  void NextPage();
  void PrevPage();
  void AddModeClick();
  void RemoveModeClick();
  void OkClick();
  void CancelClick();
  void Close();
  // Leaves the editor's scene and closes the form, telling the server nothing.
  void CloseEditor();
  // The layout being edited, made when absent.
  TKRS_SeaZoneEdit& Zone();
  TKRS_SeaZoneEdit* ZoneIfAny() const { return FZone.get(); }
  // The editor's mode (0 add, 1 remove); add while there is no layout.
  uint8_t Mode() const;
  // The line of the page under a point of the screen, -1 for none.
  int32_t LineAt(int32_t X, int32_t Y) const;
  // The text of a stock line as drawn ("%-16s" name, "%4s" count).
  std::string LineText(int32_t Line) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void RightMouseDown(TShiftState Shift, int X, int Y) override;

  int32_t FSelection = -1;
  int32_t FPage = 0;
  std::array<int32_t, kNames> FStock{};
  int32_t FBackground = -1;
  Twb_Button *FOk = nullptr, *FCancel = nullptr, *FAdd = nullptr, *FRemove = nullptr;
  Twb_Button *FPageDown = nullptr, *FPageUp = nullptr;

 private:
  void ShowPageButtons(bool Shown);
  std::unique_ptr<TKRS_SeaZoneEdit> FZone;
};

// The sea-base requests (A6) of the headquarters' services and the learned-points
// conversion (A5 01) that lives with them.
void SendSeaBaseRequest(int Sub, const std::string& Data);
void SendLearnedPointConversion();
// 194/2: the stock goes into the editor form (made when absent).
void ReadSeaBaseStock(std::string_view Records);
// 194/3 with 1: the headquarters map in the editor's scene, the kept layout in the
// editor, the form shown.
void EnterSeaBaseEditor(const std::string& Layout);
// The headquarters battle began: an open editor tells the server it ends and closes.
// True when there was one.
bool CloseSeaBaseEditorForBattle();
