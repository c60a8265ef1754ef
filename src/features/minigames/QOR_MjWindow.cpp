// The mahjong table's screen: its pictures, the three pages (start, play, result)
// drawn straight into the screen picture, and what a click on them sends.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/QOR_Mj.h"
#include "features/minigames/SkillGameKit.h"
#include "hud/NoteForm.h"
#include "net/requests/MahjongRequests.h"
#include "text/ChineseType.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/ScreenPicDraw.h"
#include "world/session/SessionContext.h"

namespace mj_window {

// Picture slots of FPics. Tile sheets: kSheets + 4 * suit + view - 1 (suits won, sol,
// ton, zei, wha).
enum : size_t {
  // Many slots are reached by arithmetic: a tile by kSheets + 4 * suit + view - 1, a button by its
  // action flag less 1, a mark by FClaimMark, a portrait by its number less 1. Reordering entries
  // inside such a block changes what is drawn; kCount must stay last, since LoadPictures makes
  // that many pictures.
  kTable,
  kSheets,
  kButtons = kSheets + 20,  // win, kong, pung, chow
  kLeave = kButtons + 4,
  kMarks,  // chow, pung, kong, the two never claimed here
  kPortraits = kMarks + 5,  // male 1-4, female 1-5
  kSideBack2 = kPortraits + 9,
  kUprightBack,
  kSideBack4,
  kFlatBack,
  kPortraitFrame,
  kTileGlow,
  kContinue,
  kHover,
  kSheet,
  kDiceFrame,
  kStartButton,
  kDice,
  kArrowOff,
  kArrowOn,
  kPlaque1,
  kPlaque2,
  kDrawnArrow,
  kCount
};

// Indexed by the tens digit of a tile, so 27 takes "ton" and a flower such as 41 takes "wha".
// LoadPictures puts the view digit in front, giving keys such as "2ton".
constexpr const char* kSuitKeys[5] = {"won", "sol", "ton", "zei", "wha"};

// Keys of the simplified-display variant where a picture has one.
struct TVariant {
  const char* Key;
  const char* Simplified;
};
// In the order of action flags 1 to 4, because PaintControls draws flag i from slot kButtons + i -
// 1.
constexpr TVariant kButtonKeys[4] = {{"hu", "hu"}, {"gang", "gangBG"}, {"pen", "pen"}, {"eat", "eat"}};
// In the order of the FClaimMark values 0 to 4, which PaintRiver adds straight to kMarks.
constexpr TVariant kMarkKeys[5] = {{"eat2", "eat2"}, {"pen2", "pen2"}, {"gang2", "gang2BG"}, {"tin2", "tin2BG"}, {"hu2", "hu2"}};

// 16-bit colours with five bits of red, six of green and five of blue.
constexpr uint16_t kYellow = 0xffe0, kRed = 0xf800, kWhite = 0xffff;
constexpr int kTileW = 21, kTileH = 32, kSideW = 28, kSideH = 24, kHandY = 407;

// Half-open boxes: the left and top edges belong to them.
bool Inside(int32_t X, int32_t Y, int L, int T, int R, int B) { return X >= L && X < R && Y >= T && Y < B; }

int32_t TileValue(const std::string& Text) { return TQOR_Mj::TileOf(Text); }

// One draw from the table's generator (a linear congruence), below Range.
uint32_t NextRandom(uint32_t& State, uint32_t Range) {
  // The state moves on even for a zero range. The result comes from the upper half because the low
  // bits of such a generator repeat quickly. From state 1 the new state is 1103527590, its upper
  // half 16838, so a range of 3000 gives 1838.
  State = State * 1103515245u + 12345u;
  return Range == 0 ? 0 : (State >> 16) % Range;
}

void Text(int X, int Y, const std::string& S, uint16_t Colour, uint8_t Style = 0, int Width = 200) {
  ScreenDrawText(X, Y, S, 100, Width, 0, Colour, Style);
}

}  // namespace mj_window

void TQOR_Mj::LoadPictures() {
  using namespace mj_window;
  FPics.clear();
  // Each slot gets a picture object before anything is read, so the loads below and the painters
  // can dereference any slot even when the archive turns out to be empty.
  for (size_t i = 0; i < kCount; ++i) FPics.push_back(std::make_unique<Twb_Mem8bit>());
  const bool simplified = IsSimplifiedChinese(false);
  Twb_MrgFile archive("pic\\OzmGame4.mrg");
  if (archive.Count() == 0) {
    EngineLogError("mahjong table: pic\\OzmGame4.mrg holds no pictures; the table is not drawn");
    return;
  }
  auto load = [&](size_t slot, const std::string& key, bool keyed = true) {
    skillgame::LoadSprite(archive, key, *FPics[slot]);
    FPics[slot]->SetKeyFlags(keyed ? 1 : 0);
  };
  load(kTable, "mjtable", false);
  for (size_t suit = 0; suit < 5; ++suit)
    for (size_t view = 1; view <= 4; ++view) load(kSheets + 4 * suit + view - 1, std::to_string(view) + kSuitKeys[suit]);
  for (size_t i = 0; i < 4; ++i) load(kButtons + i, simplified ? kButtonKeys[i].Simplified : kButtonKeys[i].Key);
  load(kLeave, simplified ? "mjleaveBG" : "mjleave");
  for (size_t i = 0; i < 5; ++i) load(kMarks + i, simplified ? kMarkKeys[i].Simplified : kMarkKeys[i].Key);
  // i 0-3 become male1 to male4 and i 4-8 become female1 to female5; the unsigned i - 3 is
  // evaluated from 4 on, so it cannot wrap.
  for (size_t i = 0; i < 9; ++i) load(kPortraits + i, i < 4 ? "male" + std::to_string(i + 1) : "female" + std::to_string(i - 3));
  const std::pair<size_t, const char*> backs[] = {{kSideBack2, "2mj"}, {kUprightBack, "3mj"}, {kSideBack4, "4mj"},
                                                  {kFlatBack, "7mj"},  {kPortraitFrame, "8mj"}, {kTileGlow, "9mj"}};
  for (const auto& [slot, key] : backs) load(slot, key);
  load(kContinue, simplified ? "mjstartBG" : "mjstart");
  load(kHover, "mjkuang");
  load(kSheet, "mjform2");
  load(kDiceFrame, "kuangdice");
  load(kStartButton, simplified ? "mjdiceGB" : "mjdice");
  load(kDice, "dice");
  load(kArrowOff, "QKOarr");
  load(kArrowOn, "QKBarr");
  load(kPlaque1, "LiPai01");
  load(kPlaque2, "LiPai02");
  // The arrow over the drawn tile lives in a second archive. It is not reached when the first
  // archive is empty, because of the early return above.
  Twb_MrgFile fight("FightPic\\FightPic.mrg");
  skillgame::LoadSprite(fight, "arrow1", *FPics[kDrawnArrow]);
}

// ---------------------------------------------------------------- geometry

int TQOR_Mj::HandX(int N) const {
  using namespace mj_window;
  // A concealed kong takes the width of three tiles (63), and one gap of 10 separates all kongs
  // from the hand. With one kong entry 0 starts at 384 + 73 = 457, with two at 384 + 136 = 520.
  // PaintPlay and the click tests both use this, so drawing and hitting stay aligned.
  const int kongs = static_cast<int>(FConcealedKongs[0].size());
  const int offset = kongs == 0 ? 0 : 63 * kongs + 10;
  return 384 + offset + kTileW * N;
}

int TQOR_Mj::HandTileAt(int32_t X, int32_t Y) const {
  using namespace mj_window;
  // Capped at kPickSlots because MouseDown uses the returned index for FPicked.
  const int n = static_cast<int>(std::min(FHands[0].size(), kPickSlots));
  for (int i = 0; i < n; ++i)
    if (Inside(X, Y, HandX(i), kHandY, HandX(i) + kTileW, kHandY + kTileH)) return i;
  return -1;
}

int TQOR_Mj::HiddenTiles(uint8_t View) const {
  using namespace mj_window;
  if (View < 1 || View > 4) return 0;
  const auto& exposed = FExposed[View - 1u];
  // Flowers do not count towards the 13 tiles, while every other exposed entry does, kong markers
  // included.
  const int shown = static_cast<int>(std::count_if(exposed.begin(), exposed.end(), [](const std::string& e) {
    return !IsFlower(TileValue(e));
  }));
  // A concealed kong counts as three, its fourth tile being an extra one. A seat with one
  // concealed kong and an exposed pung hides 13 - 3 - 3 = 7 tiles. The floor of 0 keeps an
  // overlong exposed list from giving a negative count.
  return std::max(0, 13 - 3 * static_cast<int>(FConcealedKongs[View - 1u].size()) - shown);
}

int32_t TQOR_Mj::TopDiscard() const {
  using namespace mj_window;
  // Searches from the top down, so an empty slot lower in the river does not matter. The test
  // decrements after comparing, which lets the unsigned index reach slot 0 and stop.
  for (size_t i = kRiverSlots; i-- > 0;)
    if (FRiver[i].Face != 0) return FRiver[i].Tile();
  return 0;
}

// ---------------------------------------------------------------- drawing

namespace mj_window {

// Borrows the table's picture list, so a painter must not outlive the call that builds it. The
// slot checks make painting before LoadPictures a no-op instead of an access past the end.
struct TPainter {
  const std::vector<std::unique_ptr<Twb_Mem8bit>>& Pics;
  void Part(size_t Slot, int X, int Y, const TRect& Src) const {
    if (Slot < Pics.size()) skillgame::DrawPart(*Pics[Slot], X, Y, Src, true);
  }
  void Whole(size_t Slot, int X, int Y) const {
    if (Slot < Pics.size()) skillgame::DrawWhole(*Pics[Slot], X, Y, true);
  }
  // Frame F of a strip of W x H frames side by side.
  void Frame(size_t Slot, int F, int W, int H, int X, int Y) const { Part(Slot, X, Y, TRect{W * F, 0, W * (F + 1), H}); }
  // A tile face up as seen from View; a kong marker face down.
  void Tile(int32_t T, uint8_t View, int X, int Y) const {
    // Views 1 and 3 use upright tiles of 21 x 32, views 2 and 4 lying ones of 28 x 24; sheet,
    // frame size and kong back all follow from this.
    const bool upright = View == 1 || View == 3;
    if (T >= 51 && T <= 54) {
      Whole(upright ? kUprightBack : kFlatBack, X, Y);
      return;
    }
    // Tile 27 seen from view 2 has suit 2 and face 7: sheet slot kSheets + 9, source columns 168
    // to 196.
    const size_t suit = T < 10 ? 0 : static_cast<size_t>(std::clamp(T / 10, 1, 4));
    // A value with no face digit, such as 0, shows the first face; without the floor the source
    // rectangle would start left of the sheet.
    const int face = std::max(1, T % 10);
    const int w = upright ? kTileW : kSideW, h = upright ? kTileH : kSideH;
    Part(kSheets + 4 * suit + View - 1u, X, Y, TRect{w * (face - 1), 0, w * face, h});
  }
};

// Where exposed entry N (Reveal false) or a revealed hand entry N shows for a view.
TPoint RowPlace(uint8_t View, int N, bool Hand) {
  // Each row runs from that player's left to right: rightwards for view 1, up for 2, leftwards for
  // 3, down for 4. Hand rows lie on the outer edge and exposed rows further in, by 36 pixels at
  // top and bottom and 32 at the sides.
  switch (View) {
    case 1: return {384 + 21 * N, Hand ? 407 : 371};
    case 2: return {Hand ? 760 : 728, 364 - 24 * N};
    case 3: return {656 - 21 * N, Hand ? 12 : 48};
    default: return {Hand ? 276 : 308, 48 + 24 * N};
  }
}

}  // namespace mj_window

void TQOR_Mj::Draw() { Paint(); }

void TQOR_Mj::Paint() {
  using namespace mj_window;
  // The table picture goes first and covers the last frame; the controls come last. Painting also
  // changes state: PaintStart clears the actions, PaintPlay steps the arrow and PaintPlayers runs
  // the blinking, so an extra call is not neutral.
  const TPainter p{FPics};
  if (kTable < FPics.size()) skillgame::DrawWhole(*FPics[kTable], 262, 0, false);
  if (FTurnSeat >= 1 && FTurnSeat <= 4) {
    static constexpr int kSrc[4] = {150, 0, 100, 50};
    static constexpr TPoint kAt[4] = {{470, 324}, {685, 242}, {547, 77}, {331, 165}};
    const uint8_t v = ViewOfSeat(FTurnSeat);
    // The arrow switches between its lit and unlit strip about every 60 clock units. The view must
    // be at least 1 here, as it indexes both tables less 1.
    if (v >= 1) p.Part(wb_NowTime % 120 > 60 ? kArrowOn : kArrowOff, kAt[v - 1].X, kAt[v - 1].Y, TRect{kSrc[v - 1], 0, kSrc[v - 1] + 50, 50});
  }
  if (FState == 1) {
    PaintStart();
    PaintPlayers(0);
  } else if (FState == 0) {
    PaintPlay();
    PaintRiver();
    PaintPlayers(0);
  } else if (FState == 2) {
    PaintTaiSheet();
    PaintReveal();
    PaintPlayers(1);
  }
  PaintControls();
}

void TQOR_Mj::PaintStart() {
  using namespace mj_window;
  const TPainter p{FPics};
  p.Whole(kDiceFrame, 431, 125);
  static constexpr TPoint kDie[3] = {{517, 170}, {485, 218}, {550, 218}};
  auto die = [&](int i, int face) { p.Frame(kDice, face - 1, 27, 29, kDie[i].X, kDie[i].Y); };
  if (FDiceRolling) {
    // The rolling dice all show one face of the first five, drawn from the clock.
    uint32_t seed = wb_NowTime;
    // The seed is a local copy of the clock, so FRandom, which drives the portraits' blinking, is
    // left alone.
    const int face = static_cast<int>(mj_window::NextRandom(seed, 5)) + 1;
    for (int i = 0; i < 3; ++i) die(i, face);
    if (SeatIsOwn(FOwnSeat)) {
      p.Frame(kStartButton, 0, 58, 28, 502, 260);
      // The count shows 5 - FCountdown, so a value of 3 reads as 2 seconds. At 5 the line would
      // vanish at once; FCountdownEnded keeps it for the frame in which the 0 is shown.
      if (FCountdown < 5 || FCountdownEnded)
        Text(490, 300, "倒数: " + std::to_string(std::max(0, 5 - FCountdown)) + " 秒", kYellow, 1);
    } else {
      p.Frame(kStartButton, 1, 58, 28, 502, 260);
    }
  } else {
    // A zero means the dice have no values yet. Returning here also leaves out the tile rows below
    // and the call to ClearActions.
    if (FDice[0] == 0 || FDice[1] == 0 || FDice[2] == 0) return;
    for (int i = 0; i < 3; ++i) die(i, std::clamp<int>(FDice[static_cast<size_t>(i)], 1, 6));
    p.Frame(kStartButton, 1, 58, 28, 502, 260);
    Text(480, 300, "游戏即将开始!", kRed, 1);
  }
  for (int i = 0; i < 18; ++i) {
    p.Whole(kUprightBack, 342 + 21 * i, 12);
    p.Whole(kUprightBack, 342 + 21 * i, 407);
    p.Whole(kFlatBack, 276, 10 + 24 * i);
    p.Whole(kFlatBack, 760, 10 + 24 * i);
  }
  // Runs before Paint reaches PaintControls, so no action left from an earlier hand is offered on
  // the start page.
  ClearActions();
}

void TQOR_Mj::PaintPlay() {
  using namespace mj_window;
  const TPainter p{FPics};
  for (uint8_t v = 1; v <= 4; ++v) {
    const auto& exposed = FExposed[v - 1u];
    for (size_t n = 0; n < exposed.size(); ++n) {
      const TPoint at = RowPlace(v, static_cast<int>(n), false);
      p.Tile(TileValue(exposed[n]), v, at.X, at.Y);
    }
    const auto& kongs = FConcealedKongs[v - 1u];
    for (int k = 0; k < static_cast<int>(kongs.size()); ++k) {
      // Three backs stand for the four tiles of a kong, matching the 63 and 72 pixel steps used
      // for the hands that follow.
      for (int i = 0; i < 3; ++i) {
        switch (v) {
          case 1: p.Whole(kUprightBack, 384 + 63 * k + 21 * i, kHandY); break;
          case 2: p.Whole(kFlatBack, 760, 364 - 72 * k - 24 * i); break;
          case 3: p.Whole(kUprightBack, 656 - 63 * k - 21 * i, 12); break;
          default: p.Whole(kFlatBack, 276, 48 + 72 * k + 24 * i); break;
        }
      }
      // For the own seat the middle back is covered with the real tile, so the player can tell the
      // kongs apart; the other seats' kongs stay hidden. The second kong (k = 1) gets its face at
      // 384 + 84 = 468.
      if (v == 1) p.Tile(TileValue(kongs[static_cast<size_t>(k)]), 1, 384 + 21 * (3 * k + 1), kHandY);
    }
  }
  // The own hand, picked tiles raised, the one under the mouse lit.
  const auto& hand = FHands[0];
  for (size_t n = 0; n < hand.size(); ++n) {
    const int x = HandX(static_cast<int>(n));
    // The hand list may be longer than FPicked, so the index is checked before the lookup.
    const int y = kHandY - (n < kPickSlots && FPicked[n] ? 5 : 0);
    p.Tile(TileValue(hand[n]), 1, x, y);
    if (Inside(FMouseX, FMouseY, x, y, x + kTileW, y + kTileH)) p.Whole(kTileGlow, x, y);
  }
  if (FDrawnTile != 0) {
    const int x = DrawnTileX();
    p.Tile(FDrawnTile, 1, x, kHandY);
    // The frame index wraps at 6. With 13 hand tiles the arrow moves one frame per paint, with 10
    // it moves four.
    p.Frame(kDrawnArrow, FArrowFrame, 28, 27, x, 386);
    // The arrow steps once for each hand entry drawn before it.
    FArrowFrame = static_cast<uint8_t>((FArrowFrame + hand.size()) % 6);
  }
  for (uint8_t v = 2; v <= 4; ++v) {
    // The hidden tiles start after the seat's concealed kongs, so each kong shifts them by three
    // tiles.
    const int k = static_cast<int>(FConcealedKongs[v - 1u].size());
    for (int n = 0; n < HiddenTiles(v); ++n) {
      if (v == 2) p.Whole(kSideBack2, 774, 354 - 24 * n - 72 * k);
      else if (v == 3) p.Whole(kUprightBack, 646 - 21 * n - 63 * k, 12);
      else p.Whole(kSideBack4, 276, 58 + 24 * n + 72 * k);
    }
  }
}

void TQOR_Mj::PaintRiver() {
  using namespace mj_window;
  const TPainter p{FPics};
  // Counts occupied slots and not slot numbers, so gaps close up on the screen. Rows hold 14
  // tiles: the sixteenth (m = 15) lands at x 405, y 173, and 70 slots fill five rows.
  int m = 0;
  for (const TRiverSlot& r : FRiver) {
    if (r.Face == 0) continue;
    p.Tile(r.Tile(), 1, 384 + 21 * (m % 14), 137 + 36 * (m / 14));
    ++m;
  }
  // Both 5 (none) and 255 (a discard) fail this test, so neither can index past the five mark
  // pictures.
  if (FClaimMark < 5 && wb_NowTime % 120 < 60) {
    static constexpr TPoint kAt[4] = {{567, 295}, {620, 130}, {466, 105}, {410, 96}};
    if (FClaimMarkPos >= 1 && FClaimMarkPos <= 4) p.Whole(kMarks + FClaimMark, kAt[FClaimMarkPos - 1].X, kAt[FClaimMarkPos - 1].Y);
  }
  if (FRoundWind >= 1 && FRoundWind <= 4) {
    static constexpr const char* kWinds[4] = {"东风 ", "南风 ", "西风 ", "北风 "};
    skillgame::DrawLargeText(710, 410, kWinds[FRoundWind - 1] + std::to_string(FDealerSeat), 100, 200, kYellow);
  }
}

void TQOR_Mj::PaintReveal() {
  using namespace mj_window;
  const TPainter p{FPics};
  for (uint8_t v = 1; v <= 4; ++v)
    for (bool hand : {false, true}) {
      // Reads just the hand and exposed lists; a tile kept solely in FConcealedKongs does not show
      // on the result page.
      const auto& list = hand ? FHands[v - 1u] : FExposed[v - 1u];
      for (size_t n = 0; n < list.size(); ++n) {
        const TPoint at = RowPlace(v, static_cast<int>(n), hand);
        p.Tile(TileValue(list[n]), v, at.X, at.Y);
      }
    }
}

void TQOR_Mj::PaintTaiSheet() {
  using namespace mj_window;
  const TPainter p{FPics};
  // The sheet is put together from one picture: a left part, a right part 30 pixels away from it,
  // and a middle strip drawn last to cover the gap and both seams.
  p.Part(kSheet, 383, 132, TRect{0, 12, 130, 199});
  p.Part(kSheet, 543, 132, TRect{0, 12, 138, 199});
  p.Part(kSheet, 497, 120, TRect{34, 0, 114, 199});
  p.Frame(kLeave, 0, 50, 30, 580, 330);
  if (Inside(FMouseX, FMouseY, 580, 330, 630, 360)) p.Whole(kHover, 580, 330);
  p.Frame(kContinue, 0, 50, 30, 645, 330);
  if (Inside(FMouseX, FMouseY, 645, 330, 695, 360)) p.Whole(kHover, 645, 330);
  Text(502, 140, "台数计算", kWhite, 0, 300);
  Text(406, 152, "-------------------------------", kWhite, 0, 300);
  IWidgetPaint& ui = WidgetPaint();
  ScreenDrawPictureRect(ui.PictureNo("cwugon22"), 655, 172, TRect{FPageArrowDown[0] ? 15 : 0, 0, FPageArrowDown[0] ? 30 : 15, 15});
  const int track = ui.PictureNo("cwugon21");
  ScreenDrawPictureRect(track, 655, 184, TRect{0, 0, 15, 80});
  ScreenDrawPictureRect(track, 655, 264, TRect{0, 170, 15, 200});
  ScreenDrawPictureRect(ui.PictureNo("cwugon23"), 655, 292, TRect{FPageArrowDown[1] ? 15 : 0, 0, FPageArrowDown[1] ? 30 : 15, 15});
  // The slider moves 46 pixels per page, to 187, 233 or 279; MouseDown keeps the page within 0 to
  // 2.
  ScreenDrawPicture(ui.PictureNo("cwugon24"), 655, 187 + 46 * FTaiPage);
  // A page holds two columns of seven. Entry 23 on page 1 has row 9, so it stands in the right
  // column at y 210. Three pages make room for 42 entries, more than the 39 pattern codes.
  const size_t first = 14u * FTaiPage;
  for (size_t e = first; e < FTaiCodes.size() && e < first + 14; ++e) {
    const size_t row = e - first;
    Text(row < 7 ? 406 : 540, 170 + 20 * static_cast<int>(row % 7), TaiName(TileOf(FTaiCodes[e])), kWhite, 0, 300);
  }
}

void TQOR_Mj::PaintPlayers(uint8_t Mode) {
  using namespace mj_window;
  const TPainter p{FPics};
  // With no dealer known the seat is 0, and the plaque is drawn for a view of 1 or more. Odd views
  // (bottom and top) take the first plaque, the side views the second.
  const uint8_t dealerSeat = FDealerId != 0 ? SeatOfId(static_cast<int32_t>(FDealerId)) : 0;
  if (const uint8_t dv = ViewOfSeat(dealerSeat); dv >= 1) {
    static constexpr TPoint kPlaque[4] = {{320, 420}, {770, 380}, {680, 20}, {290, 10}};
    p.Whole(dv % 2 == 1 ? kPlaque1 : kPlaque2, kPlaque[dv - 1].X, kPlaque[dv - 1].Y);
  }
  static constexpr TPoint kPortrait[4] = {{520, 332}, {698, 215}, {520, 91}, {340, 215}};
  static constexpr TPoint kCard[4] = {{546, 288}, {496, 168}, {546, 106}, {366, 168}};
  static constexpr uint32_t kBlinkSpread[4] = {3000, 2500, 2000, 1500};
  IWidgetPaint& ui = WidgetPaint();
  for (size_t i = 0; i < 4; ++i) {
    TSeat& s = FSeats[i];
    if (s.Id == 0) continue;
    // A new limit is drawn for each occupied seat at every paint, so the portraits drift apart. It
    // lies from 3000 up to 5999 for the first seat and up to 4499 for the fourth. The unsigned
    // difference below stays right when the clock wraps.
    const uint32_t limit = 3000 + mj_window::NextRandom(FRandom, kBlinkSpread[i]);
    if (wb_NowTime - s.BlinkTime > limit) {
      s.BlinkTime = wb_NowTime;
      s.BlinkFrame ^= 1;
    }
    const TPoint at = kPortrait[i];
    // Brings the portrait number into 1 to 9, so an unset 0 shows the first picture instead of a
    // slot before the portraits.
    const size_t portrait = kPortraits + std::clamp<size_t>(s.Portrait, 1, 9) - 1;
    p.Frame(portrait, s.BlinkFrame, 26, 26, at.X, at.Y);
    if (!Inside(FMouseX, FMouseY, at.X, at.Y, at.X + 26, at.Y + 26)) continue;
    p.Whole(kPortraitFrame, at.X, at.Y);
    const TPoint card = kCard[i];
    const int cardPic = ui.PictureNo("add012");
    ScreenDrawPictureRect(cardPic, card.X, card.Y, TRect{0, 0, 200, 50});
    // The card is a 50-row head plus the end of the same picture: 10 more rows for the single
    // score line, 50 for the three lines of the result page.
    ScreenDrawPictureRect(cardPic, card.X, card.Y + 50, TRect{0, Mode == 0 ? 170 : 130, 200, 180});
    const int x = card.X + 12, y = card.Y + 12;
    Text(x, y, "玩家: " + s.Name + (s.Id == FDealerId ? "(庄家)" : ""), kYellow);
    if (Mode == 0) {
      Text(x, y + 20, "目前积分: " + std::to_string(s.Score), kYellow);
    } else {
      Text(x, y + 20, "原积分: " + std::to_string(s.Score), kYellow, 0, 300);
      Text(x, y + 40, "本局积分: " + std::to_string(s.HandScore), kYellow, 0, 300);
      Text(x, y + 60, "总积分: " + std::to_string(s.Score + s.HandScore), kYellow, 0, 300);
    }
  }
}

void TQOR_Mj::PaintControls() {
  using namespace mj_window;
  const TPainter p{FPics};
  for (int i = 1; i <= 4; ++i) {
    // One button serves both kinds of kong, so it lights up for either flag. MouseDown repeats
    // this rule and the same 400 + 50 * i boxes; change them together.
    const bool enabled = FActions[static_cast<size_t>(i)] == 1 || (i == kConcealedKong && FActions[kKong] != 0);
    const int x = 400 + 50 * i;
    p.Frame(kButtons + static_cast<size_t>(i) - 1, enabled ? 0 : 1, 50, 30, x, 450);
    if (enabled && Inside(FMouseX, FMouseY, x, 450, x + 50, 480)) p.Whole(kHover, x, 450);
  }
  p.Frame(kLeave, 0, 50, 30, 720, 450);
  if (Inside(FMouseX, FMouseY, 720, 450, 770, 480)) p.Whole(kHover, 720, 450);
  char num[8];
  // Pads to two digits, 7 becoming "07". A byte has three digits at most, so the buffer is large
  // enough.
  std::snprintf(num, sizeof num, "%.2d", FTilesLeft);
  Text(270, 450, std::string("剩余牌数 ") + num + "张", kRed);
  std::snprintf(num, sizeof num, "%.2d", FSecsLeft);
  if (FSecsLeft > 3) {
    Text(270, 466, std::string("剩余时间 ") + num + "秒", kYellow);
  } else {
    // The last seconds: the number alone in red under the frame of the line.
    Text(270, 466, std::string("         ") + num + "  ", kRed);
    Text(270, 466, "剩余时间   秒", kYellow);
  }
}

// ---------------------------------------------------------------- clicks

void TQOR_Mj::MouseMove(int32_t, int32_t X, int32_t Y) {
  using namespace mj_window;
  FMouseX = X;
  FMouseY = Y;
}

void TQOR_Mj::MouseUp(int32_t Button, int32_t, int32_t, int32_t) {
  using namespace mj_window;
  if (Button == 0) FPageArrowDown = {};
}

void TQOR_Mj::MouseDown(int32_t, int32_t, int32_t X, int32_t Y) {
  using namespace mj_window;
  FMouseX = X;
  FMouseY = Y;
  // Without a sender the click still clears the actions through sent, although nothing goes out.
  Twb_MsgSender* sender = GameContext().Requests();
  // A request that ends the click's business clears the offered actions.
  auto sent = [&](auto send) {
    if (sender) send(*sender);
    ClearActions();
  };
  if (FState == 1) {
    // The start request belongs to the character in seat 1, and FStartSent keeps further clicks
    // from repeating it.
    if (Inside(X, Y, 502, 260, 560, 288) && SeatIsOwn(1) && !FStartSent) {
      SendStart();
      // 5 is the end value of the countdown; together with the cleared FCountdownEnded it takes
      // the countdown line off the page.
      FCountdown = 5;
      FCountdownEnded = false;
      ClearActions();
      FStartSent = true;
    }
    return;
  }
  if (FState == 2) {
    if (Inside(X, Y, 655, 172, 670, 187)) {
      FPageArrowDown[0] = true;
      if (FTaiPage > 0) --FTaiPage;
    } else if (Inside(X, Y, 655, 292, 670, 307)) {
      FPageArrowDown[1] = true;
      if (FTaiPage < 2) ++FTaiPage;
    }
    if (Inside(X, Y, 645, 332, 695, 362)) {
      SendContinue();
      ClearActions();
    } else if (Inside(X, Y, 580, 332, 630, 362)) {
      sent([&](Twb_MsgSender& s) { SendMjAfterHand(s, FTableNo, FOwnSeat, 2); });
    } else if (Inside(X, Y, 720, 451, 770, 481)) {
      sent([&](Twb_MsgSender& s) { SendMjAfterHand(s, FTableNo, FOwnSeat, 3); });
    }
    return;
  }
  if (FState != 0) return;
  // The kong and chow presses survive from click to click, since the player may have to point at
  // tiles after pressing the button. The other presses last for one click.
  for (size_t j = 0; j < FPressed.size(); ++j)
    if (j != kConcealedKong && j != kChow) FPressed[j] = 0;
  // Refreshed from the river before any claim is tested, because the pung, the kong on a discard
  // and the direct chow all send this value.
  FLastDiscard = TopDiscard();
  const auto& hand = FHands[0];
  const int handSize = static_cast<int>(hand.size());
  // From here on the order of the tests is their priority: win, chow, pung, kong, discard, leave.
  // Each request before the last returns, so one click cannot send two of them.
  const int under = HandTileAt(X, Y);

  // The action row: only the four drawn buttons take a click, and only enabled.
  for (uint8_t j = kWin; j <= kChow; ++j) {
    const bool counts = FActions[j] != 0 || (j == kConcealedKong && FActions[kKong] != 0);
    if (!counts || !Inside(X, Y, 400 + 50 * j, 450, 450 + 50 * j, 480)) continue;
    // An offered kKong goes before a concealed kong on the shared button. It sets
    // FKongFromDiscard, which below leads to either the added kong or the kong on the discard.
    if (j == kConcealedKong && FActions[kKong] != 0) {
      FActions[kKong] = 0;
      FKongFromDiscard = true;
    } else {
      FPressed[j] = 1;
      // The chow action stays lit while the player is still choosing the two tiles.
      if (j != kChow) FActions[j] = 0;
    }
  }

  if (FPressed[kWin] && FWinReady) {
    // Cleared before sending, so another press cannot announce the same win twice.
    FWinReady = false;
    SendWin();
    return;
  }

  if (FPressed[kChow]) {
    const std::vector<int> choices = ChowChoices();
    // A single possible pair needs no choice and is sent at once: for a discard of 5 with 4 and 6
    // as the one fitting pair, those two go out.
    if (choices.size() == 1) {
      const size_t j = static_cast<size_t>(choices[0]);
      FChowPicks = {hand[j], hand[j + 1]};
      if (j + 1 < kPickSlots) FPicked[j] = FPicked[j + 1] = 1;
      const auto a = TileOf(hand[j]), b = TileOf(hand[j + 1]);
      sent([&](Twb_MsgSender& s) { SendMjChow(s, FTableNo, static_cast<uint8_t>(FLastDiscard), a, b); });
      return;
    }
    // The click on the button itself lands here with no tile under it, as the button row starts
    // below the hand, so it just brings up the instruction.
    if (FChowPicks.size() != 2) note_form::Notice("请先按\"吃牌钮\" ,再选出2张牌", 2);
    if (under >= 0) {
      const auto n = static_cast<size_t>(under);
      // Clicking the tile picked first takes it back; any other tile is added as the next pick.
      if (!FChowPicks.empty() && FChowPicks[0] == hand[n]) {
        FChowPicks.erase(FChowPicks.begin());
        FPicked[n] = 0;
      } else {
        FChowPicks.push_back(hand[n]);
        FPicked[n] = 1;
      }
      // More than two picks cannot form a chow with the discard, so the selection starts again
      // from nothing.
      if (FChowPicks.size() >= 3) {
        FChowPicks.clear();
        FPicked = {};
      }
      if (FChowPicks.size() == 2) {
        // The discard lies in the slot below the first empty one; with an empty or a
        // full river there is no such pair of slots, and no chow.
        int empty = -1;
        // With slots 0 to 6 filled the first empty one is 7 and the discard is taken from slot 6.
        for (size_t i = 0; i < kRiverSlots && empty < 0; ++i)
          if (FRiver[i].Face == 0) empty = static_cast<int>(i);
        if (empty >= 1 && IsChowWithDiscard(empty)) {
          const auto d = static_cast<uint8_t>(FRiver[static_cast<size_t>(empty - 1)].Tile());
          const auto a = TileOf(FChowPicks[0]), b = TileOf(FChowPicks[1]);
          sent([&](Twb_MsgSender& s) { SendMjChow(s, FTableNo, d, a, b); });
          return;
        }
        note_form::Notice("吃牌方式不合理", 2);
        // The chow press is kept, so after an impossible pair the player can pick again without
        // pressing the button.
        FChowPicks.clear();
        FPicked = {};
      }
    }
  }

  if (FPressed[kPung]) {
    // Looks at neighbours, so it relies on the hand being sorted with equal tiles side by side.
    // The signed size lets an empty hand skip the loop.
    for (int j = 0; j + 1 < handSize; ++j)
      if (hand[static_cast<size_t>(j)] == hand[static_cast<size_t>(j) + 1] && TileValue(hand[static_cast<size_t>(j)]) == FLastDiscard) {
        sent([&](Twb_MsgSender& s) { SendMjPung(s, FTableNo, static_cast<uint8_t>(FLastDiscard)); });
        return;
      }
  }

  // A non-dealer declares no kong before the first draw of the hand.
  const bool dealer = FDealerId != 0 && static_cast<int32_t>(FDealerId) == FOwnId;
  if (!dealer && FDrawCount == 0) {
    FPressed[kConcealedKong] = 0;
    FKongFromDiscard = false;
  }
  // An added kong, which carries its own tile, goes before the kong on the discard, which sends
  // the last discard.
  if (FKongFromDiscard && FAddKongReady) {
    sent([&](Twb_MsgSender& s) { SendMjAddedKong(s, FTableNo, FOwnSeat, FAddKongTile); });
    return;
  }
  if (FKongFromDiscard) {
    sent([&](Twb_MsgSender& s) { SendMjKongOnDiscard(s, FTableNo, static_cast<uint8_t>(FLastDiscard)); });
    return;
  }
  const bool ownTurn = SeatIsOwn(FTurnSeat);
  if (ownTurn && FPressed[kConcealedKong]) {
    const std::vector<TKongChoice> choices = FindKongChoices();
    int tile = -1;
    // One choice is declared at once. With several, the press is remembered and a click on a tile
    // within one of the ranges decides; a click outside them goes on to the discard test.
    if (choices.size() == 1) tile = choices[0].First;
    else
      for (const TKongChoice& c : choices)
        if (under >= c.First && under <= c.Last) tile = under;
    if (tile >= 0 && tile < handSize) {
      const auto t = TileOf(hand[static_cast<size_t>(tile)]);
      sent([&](Twb_MsgSender& s) { SendMjConcealedKong(s, FTableNo, t); });
      return;
    }
  }

  if (ownTurn) {
    const int exposed = static_cast<int>(std::count_if(FExposed[0].begin(), FExposed[0].end(), [](const std::string& e) {
      return !IsFlower(TileValue(e));
    }));
    // Counts kongs as three, like HiddenTiles. The player owes a discard at 14 without a drawn
    // tile, as after a pung (3 exposed and 11 in hand), or at 13 with one.
    const int held = exposed + 3 * static_cast<int>(FConcealedKongs[0].size()) + handSize;
    auto discard = [&](uint8_t t) {
      sent([&](Twb_MsgSender& s) { SendMjDiscard(s, FTableNo, t); });
      ClearClaimFlags();
    };
    // The box begins where the hand ends and is 31 wide: the gap of 10 before the drawn tile plus
    // the tile's 21.
    if (FDrawnTile != 0 && Inside(X, Y, HandX(handSize), kHandY, HandX(handSize) + 31, kHandY + kTileH)) {
      discard(FDrawnTile);
      return;
    }
    if ((held == 14 || (held == 13 && FDrawnTile != 0)) && under >= 0) {
      discard(TileOf(hand[static_cast<size_t>(under)]));
      return;
    }
  }

  if (Inside(X, Y, 720, 451, 770, 481)) sent([&](Twb_MsgSender& s) { SendMjAfterHand(s, FTableNo, FOwnSeat, 3); });
}
