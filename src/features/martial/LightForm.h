#pragma once
// The panel along the bottom of the screen while the player chooses the look of a
// self-made art (scene kind 11): the sound list, the play and preview buttons, the
// board's scroll buttons and OK / cancel. With the board (TOzm_BuildLight) it makes
// the last step of a creation (kind 1 general, 2 combo) or the re-edit of an existing
// art's look (kind 3), and sends the one request that ends it.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class TOzm_WugonPop;

// What the creation window hands over.
struct TLightChoice {
  uint16_t RefArt = 0, RefLevel = 0, BasicLevel = 0;
  std::string Name;
  uint8_t Category = 0;
  uint8_t Kind = 1;
  uint16_t PartnerArt = 0;
};

class TOzm_LightForm : public Twb_Form {
 public:
  TOzm_LightForm();
  ~TOzm_LightForm() override;

  // Draws the sounds on offer (the board's count) and lists them.
  void BuildSoundList();
  void SelectSound(int32_t Row);

  void OkClick();
  void OnFinishConfirm(bool Ok);
  // Kinds 1 and 2 send the cancel; then the panel and the board end.
  void CancelClick();
  void PlayClick();
  void PreviewClick();
  void PageUpClick();
  void PageDownClick();
  void ShowList();
  // Back to the scene kind the panel found; off the stack and freed.
  void Release();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState, int, int) override {}
  void MouseUp(TShiftState, int, int) override {}

  // The request of the final OK for the board's kind (sub-code, then its data).
  static int32_t FinishSubCode(uint8_t Kind);
  static std::string FinishData(uint8_t Kind, uint16_t RefArt, uint16_t PartnerArt, uint8_t Category,
                                const int32_t (&Picks)[4], uint16_t SoundNo, const std::string& Name);

  uint8_t FSavedSceneKind = 0;
  Twb_Button *FOkButton = nullptr, *FCancelButton = nullptr, *FListButton = nullptr, *FPlayButton = nullptr,
             *FPreviewButton = nullptr, *FUpButton = nullptr, *FDownButton = nullptr;
  int32_t FFramePic = -1, FHighlightPic = -1;
  TOzm_WugonPop* FList = nullptr;
  std::string FSoundText;
  std::vector<int32_t> FSoundNumbers;
  std::string FSoundKey;
  uint16_t FSoundNo = 0;

 private:
  bool SlotEmpty() const;
  void SendFinish(bool Ok);
};

// The hand-over of the creation window: the panel (stacked), the board with the
// choice's data and its allowance, the sound list, and scene kind 11.
void StartLightChoice(const TLightChoice& Choice);
// The server allows a re-edit of an art's look (kind 3).
void StartLightReedit();
// The board and the panel end without a request (a combo creation ended by the
// server); a running preview ends too.
void DismissLightChoice();
// The board and the panel alone end, as at leave, where a running preview goes with
// the stay's state.
void CloseLightChoice();
