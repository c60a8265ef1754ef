#pragma once
// The headquarters NPC dialogue: a speaker (face and name), a question and numbered
// answer lines, or a greeting ended with the next button. Modal while it exists; one
// instance at a time. The kinds the client opens so far are the summit envoy's: kind
// 3 offers the summit battle while it runs, kind 4 greets a player without the summit
// token while it does not. The other kinds' openers report through NotBuilt.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;

class TOzm_NpcTalk : public Twb_Form {
 public:
  static constexpr int32_t kSummitOffer = 3;
  static constexpr int32_t kSummitGreeting = 4;
  // The face is the NPC's figure, not a picture.
  static constexpr int32_t kNoPicture = -1;

  // At (130, 70), 591 x 375, on "tlk002"; the greeting gets the next button.
  explicit TOzm_NpcTalk(int32_t Kind);
  ~TOzm_NpcTalk() override;

  // Fills the title and the lines of the kind, takes the command panel's talk-NPC as
  // the speaker, and becomes the focus and the modal owner.
  void OpenTalk(const std::string& Payload, int32_t Page);
  // The face and the name of NPC Npc from the NPC table (none: no face).
  void SetSpeaker(int32_t Npc);
  void SetSpeakerName(const std::string& Text);
  // Not modal any more, off the window stack, freed after the frame.
  void Close();
  void NextClick();

  // A press on an answer line selects it; the kind's answer then runs with the
  // selection (a press beside the lines keeps the last one).
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  int32_t FKind = 0;
  int32_t FSelected = -1;
  int32_t FPage = 0;
  std::string FPayload;
  std::string FTitle;
  std::vector<std::string> FLines;
  std::string FSpeakerName;
  int32_t FNameX = 0, FNameY = 0;
  int32_t FPortrait = kNoPicture;
  int32_t FFigure = kNoPicture;
  Twb_Button* FNextButton = nullptr;

 private:
  void Answer(int32_t Line);
};

// The open dialogue, or null.
inline TOzm_NpcTalk* wb_NpcTalk = nullptr;

// The summit envoy's talk (scene effect 47): Npc is the effect's NPC; SummitOn says
// whether the summit battle runs; CarriesToken whether the player holds its token.
// Returns false when neither dialogue is due (the caller starts the fight at once).
bool OpenSummitTalk(int32_t Npc, bool SummitOn, bool CarriesToken);
