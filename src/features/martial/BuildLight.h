#pragma once
// The light-picture board of a self-made art: a full-screen board drawn into the
// scene picture while the scene shows kind 11, sixteen animated thumbnails of the
// light pictures on offer (rows of eight, scrolled by the panel's buttons) and four
// slots the player fills by dragging thumbnails onto them. How many rows of pictures
// (and sounds) are on offer follows from the effect level of the player's skills.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Twb_Mem8bit;
class Twb_MrgFile;

class TOzm_BuildLight {
 public:
  static constexpr int32_t kThumbs = 16, kSlots = 4, kFrames = 6, kFrameSize = 80;
  static constexpr uint32_t kFrameMs = 200;

  // Opens "pic\OzmGame4.mrg" and loads the board, the title and the thumbnails of
  // the entries L01..L16; whatever is missing stays undrawn.
  TOzm_BuildLight();
  ~TOzm_BuildLight();
  TOzm_BuildLight(const TOzm_BuildLight&) = delete;
  TOzm_BuildLight& operator=(const TOzm_BuildLight&) = delete;

  // Kinds 1 and 2: the rows and sounds of the effect level of the basic skill, the
  // inner-force basic skill and the reference art; kind 3: of the art's own level.
  void ComputeAllowance();
  // A re-edit (kind 3): the art comes from the command panel's basic-skill level
  // field (nothing else names it), its name from the art tables.
  void LoadForReedit();

  void Paint();
  void Tick();
  // Screen pixels; only the left button (0) counts.
  void MouseDown(int32_t Button, int32_t X, int32_t Y);
  void MouseUp(int32_t Button, int32_t X, int32_t Y);
  void MouseMove(int32_t X, int32_t Y);
  // The panel's up and down buttons.
  void ScrollUp();
  void ScrollDown();

  // The thumbnail 1..16 whose square holds the point; 0 none.
  static int32_t ThumbAt(int32_t X, int32_t Y);
  // The slot 1..4 whose square holds the point; 0 none.
  static int32_t SlotAt(int32_t X, int32_t Y);
  static int32_t ThumbX(int32_t I) { return 66 + 84 * ((I - 1) % 8); }
  static int32_t ThumbY(int32_t I) { return I <= 8 ? 204 : 288; }
  static int32_t SlotX(int32_t I) { return 160 * I - 40; }
  static constexpr int32_t kSlotY = 98;

  std::unique_ptr<Twb_Mem8bit> FTitle, FBoard;
  std::array<std::unique_ptr<Twb_Mem8bit>, kSlots> FSlotPics;
  std::array<int32_t, kSlots> FPicks{};
  std::array<std::unique_ptr<Twb_Mem8bit>, kThumbs> FThumbs;
  std::unique_ptr<Twb_Mem8bit> FDragPic;
  std::unique_ptr<Twb_MrgFile> FArchive;
  uint8_t FFrame = 0;
  uint32_t FLastStep = 0;
  int32_t FFirstEntry = 1;
  int32_t FDragX = 0, FDragY = 0;
  // The thumbnail 1..16 being dragged, 0 none.
  int32_t FDragSlot = 0;
  uint16_t FRefArt = 0, FRefLevel = 0, FBasicLevel = 0;
  std::string FName;
  uint16_t FEffectLevel = 0;
  int32_t FRowPos = 1, FRowCount = 8, FSoundCount = 30;
  uint8_t FCategory = 0;
  uint8_t FArtKind = 1;
  uint16_t FPartnerArt = 0;

 private:
  // Entry "L" + the number (two digits at least) into Pic; false when it cannot be had.
  bool LoadEntry(int32_t Entry, std::unique_ptr<Twb_Mem8bit>& Pic);
  void LoadPage();
};

