#pragma once
// The headquarters NPC dialogue: a speaker (face and name), a question and numbered
// answer lines, or a greeting ended with the next button. Modal while it exists; one
// instance at a time, made by the game session and freed when the talk ends. Kind 1 is the guard who shows the leader the attack schedule
// and takes his booking, kind 2 the guard who lets a player join the headquarters war
// or watch it, kinds 3 and 4 the summit envoy, kind 5 the travelling merchant, kinds
// 6 to 16 the road encounters (answered within 300 s, the outcome fixed by the server),
// kinds 17 to 40 the story prologues of the contest challenges (read page by page
// within 180 s).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;

class TSessionContext;

class TOzm_NpcTalk : public Twb_Form {
 public:
  static constexpr int32_t kSummitOffer = 3;
  static constexpr int32_t kSummitGreeting = 4;
  static constexpr int32_t kScheduleGuard = 1;
  static constexpr int32_t kWarGuard = 2;
  static constexpr int32_t kMerchant = 5;
  // The NPC whose face the merchant shows, and the talk-NPC code his services leave
  // on the command panel.
  static constexpr int32_t kMerchantNpc = 39014;
  static constexpr int32_t kMerchantItem = 58204;
  static constexpr int32_t kMerchantShop = 36;
  static constexpr uint32_t kEncounterMs = 300000;
  static constexpr int32_t kEncounterFightBattle = 14015;
  // The face is the NPC's figure, not a picture.
  static constexpr int32_t kNoPicture = -1;

  // At (130, 70), 591 x 375, on "tlk002". The game session makes one for each
  // conversation; the opener then gives it its kind.
  explicit TOzm_NpcTalk(int32_t Kind = 0);
  // The greeting, the encounters and the prologues get the next button.
  void SetKind(int32_t Kind);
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
  // The merchant's confirmation answered: OK calls him with the item's slot and opens
  // his shop; either way the dialogue ends.
  void OnBuyConfirmed(bool Ok);
  // The countdown ran out unanswered: an encounter is freed and sends nothing; a
  // prologue tells the server its timeout code first.
  bool TimedOut() const;
  // The seconds shown by the countdown (300, or 180 for a prologue, less the whole
  // seconds gone).
  int32_t SecondsLeft() const;

  // A press on an answer line selects it; the kind's answer then runs with the
  // selection (a press beside the lines keeps the last one).
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  int32_t FKind = 0;
  // Where a prologue's let-go goes when its time runs out: the context it was opened in.
  const TSessionContext* FContext = nullptr;
  int32_t FSelected = -1;
  // The encounter's outcome 1..4, or the prologue's page from 0.
  int32_t FPage = 0;
  std::string FPayload;
  std::string FTitle;
  std::vector<std::string> FLines;
  std::string FSpeakerName;
  int32_t FNameX = 0, FNameY = 0;
  int32_t FPortrait = kNoPicture;
  int32_t FFigure = kNoPicture;
  Twb_Button* FNextButton = nullptr;
  // The road encounter's countdown runs from FOpenedAt (wb_NowTime) while FTiming.
  uint32_t FOpenedAt = 0;
  bool FTiming = false;

 private:
  void Answer(int32_t Line);
  void AnswerScheduleGuard(int32_t Line);
  void AnswerWarGuard(int32_t Line);
  void AnswerMerchant(int32_t Line);
  void AnswerEncounter(int32_t Line);
  bool IsEncounter() const;
  bool IsPrologue() const;
  uint32_t TimeLimitMs() const;
  // The prologue's speaker of the current page.
  int32_t PageSpeaker() const;
  void NextPage();
};

// The summit envoy's talk (scene effect 47): Npc is the effect's NPC; SummitOn says
// whether the summit battle runs; CarriesToken whether the player holds its token.
// Returns false when neither dialogue is due (the caller starts the fight at once).
bool OpenSummitTalk(int32_t Npc, bool SummitOn, bool CarriesToken);
// The envoy's talk while the summit battle runs or without his token; otherwise
// straight into the trial fight. Nothing outside the battle scene.
void OfferSummitTalk(int32_t Npc);
// The headquarters guards (messages 181/9 for the leader and 181/10): kind 1 or 2 with
// the message's rest; nothing while a dialogue is open.
void OpenGuardTalk(int32_t Kind, const std::string& Payload);
// The travelling merchant, called by the item in bag slot Slot.
void OpenMerchantTalk(uint8_t Slot);
// A road encounter (message 188/61): kind 6..16 with the server's outcome 1..4. An open
// dialogue is filled again with the new outcome and keeps its kind.
void OpenEncounterTalk(int32_t Kind, int32_t Outcome);
// A story prologue (kind 17..40, 169/46): nothing while a dialogue is open.
void OpenPrologueTalk(const TSessionContext& Context, int32_t Kind);
