#pragma once
// The small kit the chips table games share: the box with two buttons and text lines
// (the leave confirmation and the base of the score forms), the picture button, the
// emote picker with the seats' emote animations, the countdown digits, the seat
// portraits, the four seats of a table with their hover tips, and the trimming of
// blank characters. Every picture
// comes from the table games' archive. Like the board games' controls, none of these
// is a window: the game draws them into the screen picture each frame and hands
// them the presses.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "features/minigames/TB_SGame.h"
#include "platform/Types.h"
#include "ui/kits/Tol_Ani.h"

class Twb_MenuHandler;
class Twb_Mem8bit;
class Twb_MrgFile;

inline constexpr const char* kTolArchive = "pic\\TolGame.mrg";

// One text line of a box: its text, place and colour.
struct TTol_StrList {
  std::string Text;
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  int32_t Colour = 0;
};

class TTol_MsgForm : public TObject {
 public:
  TTol_MsgForm();
  ~TTol_MsgForm() override;

  std::unique_ptr<Twb_Mem8bit> Picture;
  uint16_t Left = 302, Top = 228, Width = 196, Height = 144;
  uint8_t Visible = 0;
  std::unique_ptr<TB_SGameBtn> Button1, Button2;
  std::vector<TTol_StrList> Lines, Texts;

  void SetBounds(uint16_t L, uint16_t T, uint16_t H, uint16_t W);
  void Show() { Visible = 1; }
  // The box's own drawing; the score forms draw their content here.
  virtual void Paint();
  // While shown: Paint and both buttons.
  virtual void Draw(Twb_MenuHandler& Handler);
  // A press at (X, Y) on one of the shown box's buttons; true when one took it.
  bool MouseDown(int32_t X, int32_t Y);
  // Kind 1 places the line at (Left + 75, Top + 26n + 31), kind 2 at y 25n + 30 (n
  // the lines before); other kinds leave it unplaced.
  void AddLine(const std::string& Text, const std::string& Text2, int Kind);
  void ClearLines();
};

// The leave confirmation of the chips table games, with its Yes and No answers.
std::unique_ptr<TTol_MsgForm> MakeTolLeaveBox(std::function<void()> Yes, std::function<void()> No);

class TTol_GameBtn : public TObject {
 public:
  static constexpr uint32_t kPressTime = 250;
  // With an archive, Name is an entry of it; without, an interface picture key. With
  // frames, Frames[0] is Rect and Frames[1] the cell right of it.
  TTol_GameBtn(Twb_MrgFile* Archive, bool WithFrames, const TRect& Rect, const std::string& Name);
  ~TTol_GameBtn() override;

  uint32_t PressTime = 0;
  uint8_t Frame = 0;
  uint16_t X = 0, Y = 0, Width = 0, Height = 0;
  uint8_t Pressed = 0, Hover = 0;
  std::unique_ptr<Twb_Mem8bit> Picture;
  int PicNo = -1;
  std::array<TRect, 2> Frames{};
  int32_t Tag = 0;
  uint8_t Kind = 1;  // 0 fires on the press; 1 and 2 show the pressed frame and fire later
  uint8_t Enabled = 1, Active = 1, HoverTip = 0;
  std::function<void(int32_t)> OnClick, OnHover;

  void SetBounds(uint16_t x, uint16_t y, uint16_t H, uint16_t W);
  bool Contains(int32_t x, int32_t y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
  void MouseDown();
  void Draw(Twb_MenuHandler& Handler);

 private:
  void Paint(Twb_MenuHandler& Handler);
};

// The countdown digits ("Str_Num", ten cells of 55 x 55).
class TTol_Num {
 public:
  explicit TTol_Num(uint8_t Mode);
  ~TTol_Num();

  uint16_t X = 0, Y = 0, Width = 0, Height = 0;
  uint8_t Mode = 0;  // 0 whole elapsed seconds, 1 one a tick
  std::unique_ptr<Twb_Mem8bit> Digits;
  uint32_t LastTick = 0;
  int32_t Value = 0;
  uint8_t Running = 0;
  std::function<void()> OnEnd;

  void SetBounds(uint16_t x, uint16_t y, uint16_t H, uint16_t W);
  void Start(int32_t V);
  void Update();
  void Draw();
};

// The base of the tables' score forms: the box 270 x 370 at (82, 108) from the table's
// origin, its Again and Over buttons and the countdown to the end of the game, whose
// end answers as Over does.
class TTol_TableScoreForm : public TTol_MsgForm {
 public:
  TTol_TableScoreForm(int32_t OriginX, int32_t OriginY);
  ~TTol_TableScoreForm() override;

  std::unique_ptr<TTol_Num> Countdown;

  void CreateButtons(std::function<void()> Again, std::function<void()> Over);
  // The countdown runs while the form is shown.
  void Update();
  // The box and its buttons, then the countdown while a button left it shown.
  void Draw(Twb_MenuHandler& Handler) override;
};

// The emote picker and the seats' emote animations.
class TTol_Feeling {
 public:
  static constexpr int kSeats = 4, kEmotes = 9;
  static constexpr uint32_t kPassTime = 1000;
  explicit TTol_Feeling(uint8_t Mode);
  ~TTol_Feeling();

  uint8_t Mode = 0;
  std::unique_ptr<Twb_Mem8bit> Picture;
  std::array<std::unique_ptr<TTol_GameBtn>, 8> Buttons;
  // Per seat, emotes 1..9 at index 0..8; empty when the mode has no seats.
  std::vector<std::array<std::unique_ptr<TTol_Ani>, kEmotes>> Anims;
  std::vector<TPoint> Points;
  std::vector<std::unique_ptr<Twb_Mem8bit>> Bubbles;
  uint16_t ShowTime = 0;
  int32_t PickerX = 0, PickerY = 0;
  std::function<void(int32_t)> OnEmote;
  int32_t HoveredTag = 0;

  void CreatePicker(int32_t x, int32_t y);
  // Seat 1..4, emote 1..9; others show nothing.
  void Show(int32_t Seat, int32_t Emote);
  bool Playing(int32_t Seat, int32_t Emote) const;
  // A press on one of the picker's buttons; true when one took it.
  bool MouseDown(int32_t x, int32_t y);
  void Draw(Twb_MenuHandler& Handler);
};

// The place of an emote's tip above its button, kept on the screen.
TPoint TolEmoteTipPlace(const TTol_GameBtn& Button, int TextBytes);
// The left edge of a tip of w pixels anchored at x, kept within the screen's width.
int32_t TolTipLeft(int32_t x, int TextBytes);
// A tip: the text on the tips' yellow in a box 8 x bytes + 4 wide.
void DrawTolTip(int32_t x, int32_t y, const std::string& Text);

// The portrait number 1..18 of a figure code (others: the code itself), and the
// picture name of a number ("man01".."bwoman05"; empty outside 1..18).
int32_t TolPortraitOf(uint8_t Figure);
std::string TolPortraitName(int32_t Number);

// ---- The four seats of a game-hall table ----
// Both four-seat tables (chips mahjong and the card game) lay their seats out alike:
// seat 1 the own player, then right, top and left, each with a frame, a portrait and
// a chips box, and tips over them while the pointer rests there.

// The seats' places from the table's origin, and the shifts of the turn arrow and of
// the result animation from a seat's place.
inline constexpr int32_t kTolSeatPlaces[4][2] = {{83, 383}, {453, 320}, {381, 11}, {9, 39}};
inline constexpr int32_t kTolArrowShift[4][2] = {{15, -40}, {-40, 40}, {15, 90}, {71, 40}};
inline constexpr int32_t kTolEffectShift[4][2] = {{155, -10}, {-10, -155}, {-155, 10}, {10, 155}};

struct TTol_TableSeat {
  uint32_t Id = 0;
  std::string ChipsText;
  int32_t Portrait = 0;
  std::string Name;
  TRect PortraitRect{}, ChipsRect{};
  uint8_t PortraitHover = 0, ChipsHover = 0;

  // The portrait's and the chips box's places from the seat's place.
  void Place(TPoint Origin);
};

// A table's seats as the kit sees them; TolSeats makes the list of a table's own seats.
using TTolSeatList = std::array<TTol_TableSeat*, 4>;
template <class TSeat>
TTolSeatList TolSeats(std::array<TSeat, 4>& Seats) {
  return {&Seats[0], &Seats[1], &Seats[2], &Seats[3]};
}

// The four ids in the server's order, turned so that the own player sits at seat 1;
// false when the own player is not among them (nothing changes).
bool SeatTolPlayers(const TTolSeatList& Seats, const std::array<uint32_t, 4>& Ids);
// Names and portraits from the player directory, up to the first id it does not know.
void LookUpTolSeatPlayers(const TTolSeatList& Seats);
// The hover flags from the pointer (none without a menu handler).
void UpdateTolSeatHover(const TTolSeatList& Seats);
// Once the pointer has rested longer than Rest: the hovered seats' names, and their
// chips with the currency's name (no chips tip for a currency without a name).
void DrawTolSeatTips(const TTolSeatList& Seats, uint8_t CurrencyKind, uint32_t Rest);
// A seat's frame at its place and its portrait (1..18) in the portrait's place.
void DrawTolSeat(const TTol_TableSeat& Seat, TPoint Origin, const std::unique_ptr<Twb_Mem8bit>& Frame,
                 const std::array<std::unique_ptr<Twb_Mem8bit>, 18>& Portraits);
// A player cannot go on (reason 1) or left (2): a notice with the seat's name, or the
// player directory's name when no seat (nullptr) holds the id.
void NoticeTolPlayerGone(const TTol_TableSeat* Seat, uint32_t Id, uint8_t Reason);
// The emote picker and the turn countdown at their places from the table's origin.
void PlaceTolTableControls(TTol_Feeling& Feeling, TTol_Num& Countdown, int32_t OriginX, int32_t OriginY);
// A press on one of the shown buttons presses it; true when one took it.
bool PressTolButtons(std::initializer_list<TB_SGameBtn*> Buttons, int32_t X, int32_t Y);

bool TolInRect(const TRect& r, int32_t x, int32_t y);
// A whole picture at p, or a part of it at (x, y); nothing without a picture.
void TolDrawWhole(const std::unique_ptr<Twb_Mem8bit>& Picture, TPoint p);
void TolDrawPart(const std::unique_ptr<Twb_Mem8bit>& Picture, int32_t x, int32_t y, const TRect& Source);
