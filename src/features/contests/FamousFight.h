#pragma once
// The famous-sect war: up to ten matches side by side, each with three camps of eight
// places. The match choice opens a new war or joins a match another player opened
// (its pop-up list picks the match); the war window shows the camps, the opener's
// battlefield and start, the joiners' camp buttons and the countdown. The windows hold
// only what the server last told them and answer every choice with a raw 31 request.
// The war gold the hire window and the shop spend lives in the feature's state.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"
#include "ui/PopForm.h"
#include "world/session/GameModule.h"

class Twb_Button;
class Twb_CloseButton;
class TPayloadReader;

namespace famous {

inline constexpr int kMatches = 10, kCamps = 3, kPlaces = 8;
inline constexpr uint16_t kFirstFieldMap = 1750, kSecondFieldMap = 1751;

struct TMatch {
  int32_t OpenerId = 0;
  std::string OpenerName;  // empty: the match counts as not opened
  uint8_t Headcount = 0;
  uint8_t State = 0;  // 1: started
};

struct TCampPlace {
  int32_t Id = 0;
  std::string Name;
};

// The requests, raw 31 messages.
std::string OpenWarRequest();
std::string JoinMatchRequest(uint8_t Match);
std::string JoinCampRequest(uint8_t Match, uint8_t Camp);
std::string LeaveMatchRequest(uint8_t Match);
std::string FieldRequest(uint8_t Match, uint16_t Map);
std::string DissolveRequest(uint8_t Match);
std::string StartRequest(uint8_t Match);

// The war's windows stay the focus and the modal owner while they are drawn; closed,
// they end the modal state, leave the window stack and are freed after the frame (the
// session lets go of them).
void KeepModal(Twb_GrBasic* Window);
void CloseWindow(Twb_GrBasic* Window);

// "离开战时间剩余:" m "分" s "秒"; a negative count reads as 0.
std::string CountdownText(int32_t Seconds);
// A name the character manager knows for the id (its first 30 bytes), else empty.
std::string KnownName(int32_t Id);
// The ten matches from a match list (9-byte entries): all cleared first; a bad entry
// (match outside 1..10, opener id of 2^31 or more, counts above 255, or cut short)
// fails the reader and keeps what came before it.
void ReadMatches(TPayloadReader& r, std::array<TMatch, kMatches>& Matches);

}  // namespace famous

// The war gold of the own character for the stay.
class TSessionContext;

struct TFamousFightState : TFeatureState {
  uint16_t FWarGold = 0;

  // The famous fight's activity messages (50/31-37, 39), registered by its part of the module.
  void OnFamousMatches(TSessionContext& c, TPayloadReader& r);
  void OnFamousOpened(TSessionContext& c, TPayloadReader& r);
  void OnFamousJoining(TSessionContext& c, TPayloadReader& r);
  void OnFamousJoined(TSessionContext& c, TPayloadReader& r);
  void OnFamousLeft(TSessionContext& c, TPayloadReader& r);
  void OnFamousField(TSessionContext& c, TPayloadReader& r);
  void OnFamousClosed(TSessionContext& c, TPayloadReader& r);
  void OnFamousWarGold(TSessionContext& c, TPayloadReader& r);
};
uint16_t FamousWarGold();
void SetFamousWarGold(uint16_t Gold);

class Tqor_SelFamousFight_Num : public Twb_Form {
 public:
  Tqor_SelFamousFight_Num();
  ~Tqor_SelFamousFight_Num() override;

  std::array<famous::TMatch, famous::kMatches> FMatches{};
  Twb_Button* FRankButton = nullptr;

  // The chosen match 1..10, kept in the widget's tag as the pop-up writes it.
  uint8_t ChosenMatch() const { return static_cast<uint8_t>(Tag); }
  void SetMatches(TPayloadReader& r);
  void RankButtonClick();
  // The option (1 or 2) under the screen point, 0 when none.
  int32_t OptionAt(int32_t X, int32_t Y) const;
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
};

// The match list under the match button; any click closes it.
class Tqor_RankPop : public Twb_PopForm {
 public:
  Tqor_RankPop();
  ~Tqor_RankPop() override;

  // The row 1..10 under the screen point, 0 when none.
  int32_t RowAt(int32_t X, int32_t Y) const;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
};

class Tqor_FamousFight : public Twb_Form {
 public:
  Tqor_FamousFight();
  ~Tqor_FamousFight() override;

  uint8_t FCamp = 0;  // 0 none, 1..3
  uint8_t FMatch = 0;
  uint8_t FField = 1;  // 1 the first battlefield (1750), 2 the second (1751)
  int32_t FOpenerId = 0;
  int32_t FCountdown = 0;
  uint32_t FCountdownAt = 0;
  uint32_t FBlinkAt = 0;
  std::array<std::array<famous::TCampPlace, famous::kPlaces>, famous::kCamps> FPlaces{};

  Twb_Button* FMarker = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button* FJoinButton = nullptr;
  Twb_Button* FLeaveButton = nullptr;
  Twb_Button* FStartButton = nullptr;
  Twb_Button* FFieldUp = nullptr;
  Twb_Button* FFieldDown = nullptr;
  std::array<Twb_Button*, famous::kCamps> FCampButtons{};

  void Activate();
  void ChooseCamp(uint8_t Camp) { FCamp = Camp; }
  // The id takes the first empty place of its camp (1..3); false when the camp is full.
  bool Place(int32_t Id, uint8_t Camp);
  // The place holding the id is emptied; its name (empty when none held it).
  std::string Remove(int32_t Id);
  // The own id was placed: the other camps' buttons and the join button go.
  void OwnJoined(uint8_t Camp);
  bool IsOpener() const;
  void JoinClick();
  void StartClick();
  void FieldUpClick();
  void FieldDownClick();
  // The opener dissolves the match, a joiner with a camp leaves it; then it is freed.
  void Close();
  // The countdown's step on the frame clock.
  void Tick(uint32_t Now);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

 private:
  void Dismiss();
};

// Whether the press went to the match list (the window stack's pop-up rule).
bool IsFamousRankPop(const Twb_GrBasic* Popup);
// The mouse rests on a button: over a camp button of the war window with a chosen
// camp, all three show cursor 8 and the chosen camp's, when it is the one under the
// mouse, cursor 0.
void HoverFamousCampButton(const Twb_GrBasic* Button);

void RegisterFamousFight(TGameModule& m);
