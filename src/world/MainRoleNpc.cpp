// Creature, NPC, mount and object sprites placed on the map: the placement rules by
// sprite code, the shadow or marker underneath, then the sprite.
#include <algorithm>
#include <initializer_list>

#include "engine/util/Ranges.h"
#include "world/MainRole.h"

namespace {

// Pixel values given at full size, at three-quarter size truncated toward zero.
int Scaled(int v, bool FullSize) { return FullSize ? v : v * 3 / 4; }

// The animated sequences (42001-42014) step through their pictures every four places.
int gSequenceCounter = 0;

bool IsStillObject(int c) {
  return Within(c, 41001, 41050) || c == 41055 || Within(c, 41058, 41075) || Within(c, 41087, 41093) ||
         Within(c, 41096, 41181) || Within(c, 41195, 41291) || Within(c, 41295, 41377) || Within(c, 43001, 43999);
}

bool IsAttackEffect(int c) {
  return Within(c, 41051, 41054) || c == 41056 || Within(c, 41292, 41294) || Within(c, 41391, 41399) ||
         Within(c, 44001, 44091);
}

// How far the mounts stand below the anchor.
constexpr int kMountDrop[19] = {33, 56, 25, 27, 25, 25, 67, 80, 80, 40, 15, 15, 80, 80, 40, 15, 80, 40, 15};

// The remainder test repeats every 20700 codes, so it accepts 20701 to 20706 and equally 1 to 6
// and 41401 to 41406. The argument must not be negative; PlaceSprite clamps the code first.
bool IsCreature(int c) { return Within(c, 10000, 19999) || Within(c % 20700, 1, 6); }

// For these PlaceSprite skips the new value of sy together with the shadow, so the sprite stays at
// the adjusted Y: at reduced size that is 4 pixels above the anchor instead of 12.
bool CreatureWithoutShadow(int c) {
  return Within(c, 10546, 10552) || c == 10568 || c == 10569 || c == 10589 || Within(c, 10614, 10617) ||
         c == 10788;
}

// Tested on the caller's code before any placement rule runs; it switches off the UnderMode
// markers as well as the shadow.
bool NeverUnder(int c) {
  return Within(c, 10680, 10698) || Within(c, 10723, 10784) || c == 10788 || c == 10790 || c == 10791;
}

bool DrawsOwnShadow(int c) {
  return Within(c, 20500, 20506) || Within(c, 20509, 20514) || Within(c, 20516, 20518) ||
         Within(c, 20581, 20592) || c == 42104 || c == 42106 || Within(c, 20601, 20609);
}

// Where the common creature shadow goes, relative to (x - 4, v - 68).
void CreatureShadowShift(int c, int Action, int Direction, int& dx, int& dy) {
  dx = dy = 0;
  if (Within(c, 10570, 10588) || c == 10561 || c == 15063) dy = -20;
  else if (Within(c, 10590, 10596)) dy = -40;
  else if (c == 10787) dy = Action == 2 ? 36 : 68;
  else if (c == 10789) dy = 12;
  else if (c == 10792) dy = 36;
  else if (c == 10793) dy = -18;
  else if (c == 10786) {
    // The tables serve action 3 and need Direction within 0 to 7, which PlaceSprite has ensured by
    // then.
    if (Action != 3) {
      dy = 20;
      return;
    }
    static constexpr int kDx[8] = {35, 20, 0, 0, 0, 10, 30, 35};
    static constexpr int kDy[8] = {-20, -20, -10, 0, 0, 0, 0, 0};
    dx = kDx[Direction];
    dy = kDy[Direction];
  }
}

// The four shadow pieces of sprite 20484 by direction: code and offset from (x, v - 68).
struct TPiece {
  int Code, Dx, Dy;
};
// Directions d and d + 4 share a code and differ in offset. For direction 5 at full size, piece
// 65007 lands at X - 2, v - 68 + 30; at reduced size it lands at X - 1, v - 20 + 22.
constexpr TPiece kPieces[8] = {{65006, -4, 0},   {65007, -14, 24}, {65008, -19, 17}, {65009, -14, 14},
                               {65006, -4, 5},   {65007, -2, 30},  {65008, -8, 17},  {65009, -8, 8}};

// Sprites drawn with their standing pictures only.
void StandingOverride(int c, int& Action, int& Direction) {
  // Both callers run this before they check Direction, so a direction of 7 becomes 3 here and the
  // later check sees the halved value.
  if (Within(c, 10664, 10667) || Within(c, 10727, 10730)) {
    Action = 2;
    Direction /= 2;
  } else if (c == 10689 || Within(c, 10717, 10722) || Within(c, 10761, 10771)) {
    Action = 2;
    Direction = 0;
  }
}

}  // namespace

// Rewrites the placement in place and returns true when nothing is to be drawn underneath. The
// first matching rule wins; a code without a rule passes through unchanged with false. Code itself
// changes for the animated sequences, so callers must draw the returned value.
bool AdjustSpritePlacement(int& X, int& Y, uint32_t& Code, bool FullSize, int& Frame, int& Direction, int& Action) {
  (void)X;  // no rule moves a sprite sideways
  const int c = static_cast<int>(std::min<uint32_t>(Code, 0x7FFFFFFF));
  // A negative frame means that the caller's Frame is kept; Direction is reset to 0 either way.
  const auto force = [&](int action, int frame) {
    Action = action;
    Direction = 0;
    if (frame >= 0) Frame = frame;
  };
  if (Within(c, 20500, 20518)) {
    // The range has 19 codes, one per table entry, so the index stays inside kMountDrop. Code
    // 20501 drops 56 pixels, or 56 * 3 / 4 = 42 at reduced size.
    Y += Scaled(kMountDrop[c - 20500], FullSize);
    return false;
  }
  if (Within(c, 20601, 20609)) {
    Frame %= 4;
    return false;
  }
  if (IsStillObject(c)) {
    force(4, 0);
    return true;
  }
  if (IsAttackEffect(c)) {
    const int caller = Action;
    // An effect asked for with action 1 or 2 is held at picture 9; with action 3 it runs through
    // the caller's frames.
    force(3, caller == 1 || caller == 2 ? 9 : -1);
    return true;
  }
  if (c == 41057 || Within(c, 41192, 41194)) {
    force(3, -1);
    if (c == 41192) Y += 31;
    else if (c == 41193) Y += 51;
    else if (c == 41194) Y += 55;
    return false;
  }
  if (c == 41076 || c == 41078) {
    force(3, Frame % 20);
    return false;
  }
  if (c == 41077 || c == 41079) {
    force(3, Frame % 4);
    return false;
  }
  if (Within(c, 41182, 41191)) {
    force(3, -1);
    return false;
  }
  if (Within(c, 41378, 41390)) {
    force(2, 0);
    return false;
  }
  if (Within(c, 42001, 42003) || Within(c, 42007, 42010) || Within(c, 42011, 42014)) {
    // The counter is shared by these sprites and advances once per placement, so several on the
    // map speed each other up. Twelve steps give three pictures, sixteen give four.
    const int cycle = c >= 42011 ? 16 : 12;
    // A 16-step sprite may have left the counter at 13; reducing that to 1 keeps a 12-step sprite
    // within its three pictures.
    gSequenceCounter %= cycle;
    // With c = 42001 and the counter at 5 the code becomes 420010 + 1 + 1 = 420012.
    Code = static_cast<uint32_t>(c * 10 + 1 + gSequenceCounter / 4);
    gSequenceCounter = (gSequenceCounter + 1) % cycle;
    force(4, 0);
    return true;
  }
  if (Within(c, 42004, 42006)) force(1, Frame % 6);
  else if (c == 42017) force(1, Frame % 2);
  else if (Within(c, 42018, 42023)) force(1, Frame % 3);
  else if (c == 42024) force(1, Frame % 4);
  else if (Within(c, 65001, 65009)) {
    force(4, 0);
    return true;
  } else if (Within(c, 66002, 66004)) force(4, 0);
  return false;
}

void Tmainrole::DrawNpcSprite(int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction, int Frame,
                              Twb_PlainPic& Target, int Effect, int Dither, int Visible, int WithUnder, int UnderMode,
                              int Lift) {
  PlaceSprite(false, X, Y, Hover, Code, Action, Direction, Frame, Target, Effect, Dither, Visible, WithUnder,
              UnderMode, Lift);
}

void Tmainrole::DrawNpcSpriteReduced(int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction,
                                     int Frame, Twb_PlainPic& Target, int Effect, int Dither, int Visible,
                                     int WithUnder, int UnderMode, int Lift) {
  PlaceSprite(true, X, Y, Hover, Code, Action, Direction, Frame, Target, Effect, Dither, Visible, WithUnder,
              UnderMode, Lift);
}

void Tmainrole::DrawSpriteWithShadow(int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction,
                                     int Frame, Twb_PlainPic& Target) {
  if (Action < 1 || Action > 3) return;
  if (!Within(Direction, 0, 7)) Direction = 4;
  const bool shadow = Code >= 10000 && Code <= 19999;
  // Folds negative frames into 0 to 7 as well: -3 gives (-3 + 8) % 8 = 5.
  PlaceSprite(false, X, Y, Hover, Code, Action, Direction, ((Frame % 8) + 8) % 8, Target, 0, 0, 1, shadow ? 1 : 0, 0,
              0);
}

// The order matters: corrections first, then v is fixed as the anchor, then the rules alter Y,
// Frame, Direction and Action, and what lies underneath is drawn before the sprite. The creature
// shadow and the pieces of 20484 are measured from v, so the rules' Y shifts do not reach them.
void Tmainrole::PlaceSprite(bool Reduced, int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction,
                            int Frame, Twb_PlainPic& Target, int Effect, int Dither, int Visible, int WithUnder,
                            int UnderMode, int Lift) {
  const bool full = !Reduced;
  const int code = static_cast<int>(std::min<uint32_t>(Code, 0x7FFFFFFF));
  // Corrections of single sprites whose artwork stands off its anchor.
  if (code == 10549) Y -= Scaled(110, full);
  else if (code == 10717) X -= Scaled(7, full), Y += Scaled(4, full);
  // Done before v is taken, so shadow and sprite move together. 10052 rises 10 pixels, or 10 * 3 /
  // 4 = 7 at reduced size.
  switch (code) {
    case 10052: Y -= Scaled(10, full); break;
    case 10524: case 10525: Y -= Scaled(20, full); break;
    case 10540: Y += Scaled(30, full); break;
    case 10594: case 10595: Y += Scaled(40, full); break;
    case 10683: case 10685: Y -= Scaled(80, full); break;
    default: break;
  }
  StandingOverride(code, Action, Direction);
  const bool under = WithUnder != 0 && !NeverUnder(code);
  // Checked before the rules force an action, so an action outside 1 to 3 draws nothing even for
  // codes that would be given action 4. The sprites StandingOverride handles pass, since they have
  // action 2 by now.
  if (Action < 1 || Action > 3) return;
  if (!Within(Direction, 0, 7)) Direction = 4;
  const int v = Y;
  Y -= Reduced ? 4 : 52;
  // Action 2 holds each picture for two frames, so frame 7 shows picture 3. This must precede the
  // rules, which may overwrite Action.
  if (Action == 2 && code != 44093) Frame /= 2;
  uint32_t placed = Code;
  const bool noShadow = AdjustSpritePlacement(X, Y, placed, full, Frame, Direction, Action);
  const int pc = static_cast<int>(std::min<uint32_t>(placed, 0x7FFFFFFF));

  const auto frame = [&](int x, int y, uint32_t c, int action, int direction, int f, int dither) {
    if (Reduced) DrawSpriteFrameReduced(x, y, Hover, c, action, direction, f, Target, Effect, dither);
    else DrawSpriteFrame(x, y, Hover, c, action, direction, f, Target, Effect, dither);
  };
  // Below the foot line the shadow and the still pictures sit this far up.
  const int shadowUp = Reduced ? 20 : 68, creatureUp = Reduced ? 12 : 52;
  int sx = X, sy = Y;
  if (under && !noShadow) {
    if (Within(UnderMode, 1, 3)) {
      // The markers are drawn at full size at either size.
      DrawSpriteFrame(X, Y + (Reduced ? 19 : 69) + UnderMode, Hover, static_cast<uint32_t>(66001 + UnderMode), 4, 0,
                      0, Target, Effect, 0);
    } else if (IsCreature(pc)) {
      if (!CreatureWithoutShadow(pc)) {
        int dx = 0, dy = 0;
        CreatureShadowShift(pc, Action, Direction, dx, dy);
        // Lift moves this shadow and nothing else, and it is not scaled. For 10590 at full size
        // the shadow lies at v - 68 - 40 + Lift.
        frame(X - 4 + Scaled(dx, full), v - shadowUp + Scaled(dy, full) + Lift, 65005, 4, 0, 0, 1);
        sy = v - (pc == 10123 ? Scaled(38, full) : creatureUp);
      }
    } else if (pc == 20484) {
      const TPiece& piece = kPieces[Direction];
      frame(X + Scaled(piece.Dx, full), v - shadowUp + Scaled(piece.Dy, full), static_cast<uint32_t>(piece.Code), 4,
            0, 0, 1);
      sy = v - creatureUp;
    } else if (DrawsOwnShadow(pc)) {
      const int shadow = Within(pc, 20601, 20609) ? 5 : Action == 2 ? 6 : 5;
      frame(X, Y, placed, shadow, Direction, Frame, 1);
    } else if (pc == 41094 || pc == 41095) {
      frame(X, Y, placed, 4, Direction, Frame, Dither);
    } else if (Within(pc, 66002, 66004)) {
      frame(X, Y, placed, 4, 0, 0, 1);
    } else {
      // This branch places the sprite from v and not from the adjusted Y. For 41193 at full size
      // that is v - 68 + 54 = v - 14.
      if (pc == 41192) sy = v - shadowUp + Scaled(28, full);
      else if (pc == 41193) sy = v - shadowUp + Scaled(54, full);
      else if (pc == 41194) sy = v - shadowUp + Scaled(60, full);
      else if (pc == 42021) sy = v - Scaled(288, full);
      else sy = v - shadowUp;
      if (Within(pc, 41379, 41390)) frame(sx, sy, 41378, Action, Direction, Frame, 0);
    }
  }
  // Visible hides the sprite alone; whatever lies underneath has been drawn already.
  if (Visible == 1) frame(sx, sy, placed, Action, Direction, Frame, Dither);
}

void Tmainrole::DrawNpcSpriteInWindow(int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction,
                                      int Frame, TDirectDrawSurface& Target, const TRect& ClipRect, int Effect) {
  const int code = static_cast<int>(std::min<uint32_t>(Code, 0x7FFFFFFF));
  // 41378 itself is outside the range, so this recurses once. It runs first, with the caller's
  // untouched arguments, to lie underneath.
  if (Within(code, 41379, 41390))
    DrawNpcSpriteInWindow(X, Y, Hover, 41378, Action, Direction, Frame, Target, ClipRect, Effect);
  StandingOverride(code, Action, Direction);
  if (code == 42015 || code == 42016) Direction /= 2;
  Frame = SpriteFrameCycle(code, Action, Frame);
  if (!Within(Direction, 0, 7)) Direction = 4;
  Y -= 52;
  if (Action == 2 && code != 44093) Frame /= 2;
  // The window figures stand on the three-quarter placement although they are drawn
  // at full size.
  uint32_t placed = Code;
  AdjustSpritePlacement(X, Y, placed, false, Frame, Direction, Action);
  int slot = -1;
  for (int action : {Action, 1, 2}) {
    GetSpriteLayout(placed, action, Direction, slot);
    if (slot >= 0) break;
  }
  if (slot < 0) return;
  const TSpriteSlot& s = FSpriteCache.Slots[slot];
  // The slot may belong to a substitute action with fewer frames, so the frame is checked against
  // what was found; a frame beyond it draws nothing.
  if (Frame < 0 || Frame >= s.FrameCount) return;
  const TLayoutFrame& f = s.Frames[Frame];
  const int x = X + f.OffsetX, y = Y + f.OffsetY;
  if (FWork.Expand(x, y, 0, f.Width, f.Height, s.FramePixels(Frame), s.Palette.data(), Effect))
    FWork.DrawToSurface(x, y, Target, ClipRect);
}
