#pragma once
// The practice window "练习武功": the learned arts with level and proficiency; a click
// on an art asks the server to practise it after the checks of its class (sect arts
// want the sect's stone copy, weapon arts a matching weapon and basic skill, some arts
// are barred to the castrated, some capped). The server keeps the character practising
// while he chats. The window also switches automatic energy refilling from the
// short-cut bar. Modeless; one at a time. The practice request reads its mode and its
// word; a practice that ends with a word closes the window.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;

class TOzm_DrillWugon : public Twb_Form {
 public:
  static constexpr int32_t kRows = 9;
  static constexpr uint16_t kPartnerArt = 2501;

  TOzm_DrillWugon();
  ~TOzm_DrillWugon() override;

  // The window made (when none exists), stacked and filled. A practice item's number
  // is kept as the request's word: its first practice request closes the window.
  static TOzm_DrillWugon* Open(uint16_t OpeningItem);
  // Fills the list (on the drill hall map only its level 200 arts; none closes the
  // window) and takes the focus.
  void OpenWithArts();
  void Close();

  void MouseDown(TShiftState Shift, int X, int Y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The practice checks of the list entry, then the request.
  void PractiseEntry(int32_t Entry);
  // Art 2501, practised with another player picked on the map.
  void PractisePartnerArt(uint16_t Level);
  void OnPartnerPicked();
  static void OnRefillConfirmed();
  bool CheckSectCopy(uint16_t Art);
  bool CheckClassRequirements(uint8_t ArtClass, uint16_t Art);
  static bool CheckLevelCap(uint16_t Art, uint16_t Level);
  // The first used entry of bag section 3 holding the item; -1 none.
  static int32_t FindBagItem(uint16_t Item);

  void ScrollUp();
  void ScrollDown();
  void PlaceThumb();
  void ThumbMoved();

  // 1 when the window was opened to leave the game after the practice.
  uint8_t FQuitAfterPractice = 0;
  // The practice item that opened the window, 0 otherwise; the request carries it.
  uint16_t FPracticeWord = 0;
  // The arts listed, each with its level and proficiency as the server reports them.
  std::vector<uint16_t> FArtIds;
  std::vector<uint16_t> FLevels;
  std::vector<uint32_t> FExps;
  std::vector<std::string> FNames;
  // Set once the practice has ended.
  uint8_t FFinished = 0;

  int32_t FTrackPicture = -1;
  int32_t FCount = 0;
  int32_t FSelection = -1;
  int32_t FFirstRow = 0;
  int32_t FRowsShown = 0;
  int32_t FTop = 0;
  uint32_t FLastPracticeTime = 0;
  std::string FRefillLabel = "自动补精";
  uint16_t FLastPractisedCode = 0;
  int32_t FLastClickX = 0, FLastClickY = 0;
  bool FPractising = false;
  bool FAutoRefill = false;
  Twb_ScrollButton* FThumb = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button *FUpButton = nullptr, *FDownButton = nullptr;

 private:
  void ToggleRefill();
  void Practise(uint16_t Art, int32_t Kind);
  int32_t FMouseX = -1, FMouseY = -1;
};

