#pragma once
// The organisation war news (173/10): a first row saying who declared war on whom and
// who was asked for aid, with the war's end, blank rows under a long one, then the
// thirty organisation names of the record, eleven rows at a time with a scroll bar.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_ScrollButton;

struct TOrgsWarNews {
  static constexpr size_t kRecordSize = 703;
  std::array<std::string, 30> Names;
  std::string Declarer, Target, AidTarget;
  int32_t EndTime = 0;
};

// The record's fields, each length byte cut to its field (names 20 bytes, the three
// parties 22); a short payload reads as zeros past its end.
TOrgsWarNews ReadOrgsWarNews(std::string_view Payload);
// The two columns for the own organisation's name.
void BuildOrgsNewsRows(const TOrgsWarNews& News, const std::string& Own, std::vector<std::string>& Left,
                       std::vector<std::string>& Right);
// The war's end as month, day, double hour and quarter; empty for 0 or a negative time.
std::string OrgsWarEndText(int32_t EndTime);

class TOzm_OrgsNews : public Twb_Form {
 public:
  static constexpr int32_t kShownRows = 11;
  static constexpr int32_t kThumbTop = 100, kThumbBottom = 305;
  // At (105, 65), 599 x 422, on "alf001".
  TOzm_OrgsNews();
  ~TOzm_OrgsNews() override;

  // Reads the record, builds the columns, focused and modal.
  void Open(std::string_view Payload);
  void ScrollUp();
  void ScrollDown();
  void PlaceThumb();
  void ThumbDragged();
  // The shown row 0..10 under a screen point; -1 none.
  int32_t RowAt(int32_t X, int32_t Y) const;
  void CloseWindow();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  int32_t TitlePicture = -1;
  Twb_Button* FClose = nullptr;
  Twb_Button* FUp = nullptr;
  Twb_Button* FDown = nullptr;
  Twb_ScrollButton* FThumb = nullptr;
  int32_t RowCount = 0, SelectedRow = -1, VisibleCount = 0, ScrollTop = 0;
  std::vector<std::string> NameColumn, StateColumn;
  TOrgsWarNews News;

 private:
  int32_t FMouseX = -1, FMouseY = -1;
};

// 173/10: the window made when absent and opened with the record.
void OpenOrgsNews(std::string_view Payload);
