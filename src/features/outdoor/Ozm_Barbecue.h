#pragma once
// The barbecue window of a campfire: a ring of ten grill places round the burning
// fire on the left, a grid of the grillable items of the bag's fourth section on the
// right. Dragging an item onto a place or onto the fire asks the server to grill it;
// the server answers with what lies on the grill; pressing a grilled item takes it
// back. Modal, one at a time, and tied to its campfire by the owner's id: once that
// campfire is gone (or was never found) the window closes and tells the server.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/Image.h"

class Twb_ScrollBar;
class Twb_CloseButton;
class TOzm_Barbecue;

class TOzm_BarbeImage : public Twb_Image {
 public:
  TOzm_BarbeImage(TOzm_Barbecue* Owner, int32_t Column, int32_t Row);

  // The grillable entry the cell stands for at the current scroll row.
  int32_t EntryIndex() const;

  void Paint() override;
  void MouseEnter(int32_t a, int32_t b) override;
  void MouseLeave(int32_t a, int32_t b) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState shift, int x, int y) override;

  int32_t FColumn = 0, FRow = 0;
  uint8_t FHover = 0;
  uint32_t FEnterTime = 0;
  // The description shows once the mouse has rested longer than this.
  static constexpr uint32_t kInfoDelayMs = 400;

 private:
  TOzm_Barbecue* FOwner;
};

class TOzm_Barbecue : public Twb_Form {
 public:
  static constexpr int32_t kColumns = 5, kRows = 4;
  static constexpr int32_t kPlaces = 10;
  static constexpr int32_t kPlaceSize = 44;
  static constexpr int32_t kMaxEntries = 310;
  static constexpr uint8_t kBagSection = 4;
  // Entry marks.
  static constexpr uint8_t kFree = 1, kOnGrill = 2, kBusy = 3;

  struct TEntry {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint8_t Tag = 0;
    uint8_t State = 0;
    uint8_t Mark = kFree;
  };
  struct TPlace {
    int32_t X, Y;
  };
  static const std::array<TPlace, kPlaces> kPlaceAt;

  TOzm_Barbecue();
  ~TOzm_Barbecue() override;

  // The server's answers (184/26, 27, 28).
  void Open(const std::string& Payload);
  void SetGrillList(const std::string& Payload);
  void AddGrillItem(uint16_t Item);
  void RemoveGrillItem(uint16_t Item);
  void ScanBag();
  void UpdateScroll();
  void ScrollChanged();
  // The grill place 1..10 under the screen point; -1 when none.
  int32_t PlaceAt(int32_t X, int32_t Y) const;
  // A cell's item dropped on a place or the fire.
  void PutOnGrill(int32_t Entry);
  // Drops at (X, Y) of the screen: on a place or the fire the entry goes on the grill.
  void DropAt(int32_t Entry, int32_t X, int32_t Y);
  bool EntryShown(int32_t Entry) const;
  // Tells the server, leaves the window stack and is freed; once.
  void Close();
  // The campfire is still in the placed-object table; closes the window otherwise.
  bool KeepCampfire();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  std::array<TOzm_BarbeImage*, kColumns * kRows> FCells{};
  Twb_ScrollBar* FScrollBar = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  std::array<int32_t, 5> FFirstRows{};  // by bag section 1..4
  int32_t FMaxFirstRow = 0;
  int32_t FCampfireId = 0;
  int32_t FCampfireSlot = -1;
  std::vector<uint16_t> FGrillItems;
  std::vector<std::string> FGrillNames;
  std::vector<TEntry> FEntries;
  int32_t FLastPlace = -1;
  int32_t FShownPlace = -1;
  bool FClosed = false;
};

