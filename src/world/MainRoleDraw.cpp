// Player figures composed of up to five layers (an underlay, the body and three
// equipment looks), each one frame of a cached layout expanded through the work
// picture; and the frame drawer of creature sprites that the underlay markers use.
#include <algorithm>

#include "engine/pictures/PlainPic.h"
#include "engine/util/Ranges.h"
#include "platform/Surface.h"
#include "world/MainRole.h"

namespace {

// These figures are not composed of layers. DrawRole and DrawRoleReduced hand them to the creature
// drawer, and MakePose turns them away.
bool IsCreatureFigure(int Figure) { return Within(Figure, 11, 18) || Within(Figure, 138, 145) || Figure == 250; }

bool IsFigureCode(int Figure) {
  return Within(Figure, 1, 18) || Within(Figure, 20, 25) || Within(Figure, 128, 151) || Figure == 250;
}

// How far the anchor moves up for a figure: a constant, less a drop for the figures
// drawn taller than the rest.
int AnchorLift(int Figure, bool Reduced) {
  // Figure 4 is lifted 56 - 9 = 47 pixels at full size and 42 - 6 = 36 reduced. The reduced
  // numbers are three quarters of the full ones, rounded down.
  int drop = 0;
  switch (Figure) {
    case 3: drop = Reduced ? 4 : 6; break;
    case 4: drop = Reduced ? 6 : 9; break;
    case 129: drop = Reduced ? 6 : 9; break;
    case 130: drop = Reduced ? 7 : 10; break;
    default: break;
  }
  return (Reduced ? 42 : 56) - drop;
}

// Frame offsets at three-quarter size, truncated toward zero.
int Reduce(int v) { return v * 3 / 4; }

}  // namespace

// The figure after the action, direction and look adjustments of a draw.
struct Tmainrole::TFigurePose {
  int Figure = 0;
  int Action = 0;
  int Direction = 0;
  int Frame = 0;
  // Looks[0] to Looks[2] feed layers 1 to 3. After MakePose a 0 means that the layer is not drawn.
  uint16_t Looks[3] = {};
};

// The pointers are borrowed from a cache slot and own nothing. The next load into that cache may
// free or move the slot, so a layer is expanded before another is fetched.
struct Tmainrole::TLayer {
  const TLayoutFrame* Frame = nullptr;
  const uint8_t* Pixels = nullptr;
  const uint16_t* Palette = nullptr;
};

// Returns false when the figure is not drawn in layers, and the callers then draw nothing. The
// figures that pass are 1 to 10, 20 to 25, 128 to 137 and 146 to 151.
bool Tmainrole::MakePose(TFigurePose& p, int Figure, int Action, int Direction, int Frame, const uint16_t Looks[3]) {
  if (!IsFigureCode(Figure) || IsCreatureFigure(Figure)) return false;
  p.Figure = Figure;
  p.Frame = Frame;
  // Figures 1, 2 and 128 keep every action as asked. For the others, actions 5 and 6 share the
  // pictures of 4, and some also show 2 in place of 3.
  if (Figure != 1 && Figure != 2 && Figure != 128) {
    if (Action == 3 && (Within(Figure, 6, 8) || Within(Figure, 132, 134))) Action = 2;
    if (Action == 5 || Action == 6) Action = 4;
  }
  // Figures 20 to 25 and 146 to 151 show action 4 for 2 and 3 too. Together with the step above,
  // their actions 2 to 6 all end as 4.
  if ((Within(Figure, 20, 25) || Within(Figure, 146, 151)) && (Action == 2 || Action == 3)) Action = 4;
  p.Action = Action;
  p.Direction = Within(Direction, 0, 7) ? Direction : 4;
  // A null array counts as three zeros. Only the first look then gets a default; the other two
  // stay empty.
  for (int i = 0; i < 3; ++i) p.Looks[i] = Looks ? Looks[i] : 0;
  // Look 1 of 0 is the default look; 65534 asks for none.
  if (p.Looks[0] == 0) p.Looks[0] = kDefaultLook;
  else if (p.Looks[0] == 65534) p.Looks[0] = 0;
  return true;
}

// Layer 0 is the body, or its shadow layout when Shadow is set; layers 1 to 3 are the looks, which
// ignore Shadow. False means that this layer has nothing to show, and the caller goes on without
// it.
bool Tmainrole::LayerFrame(int Layer, const TFigurePose& p, bool Shadow, TLayer& out) {
  int slot = -1;
  if (Layer == 0) {
    GetBodyLayout(p.Figure, p.Action, p.Direction, Shadow, slot);
    if (slot < 0) return false;
    const TBodySlot& s = FBodyCache.Slots[slot];
    // A layout may hold fewer frames than the pose asks for, so the index is checked before Frames
    // is used.
    if (p.Frame < 0 || p.Frame >= s.FrameCount) return false;
    out = {&s.Frames[p.Frame], s.FramePixels(p.Frame), s.Palette.data()};
    return true;
  }
  const uint16_t item = p.Looks[Layer - 1];
  if (item == 0) return false;
  int colour = -1;
  GetPartLayout(p.Figure, p.Action, p.Direction, item, slot, colour);
  // Colour indexes the six palette variants, so values outside 0 to 5 show nothing.
  if (slot < 0 || colour < 0 || colour > 5) return false;
  const TPartSlot& s = FPartCache.Slots[slot];
  if (p.Frame < 0 || p.Frame >= s.FrameCount) return false;
  out = {&s.Frames[p.Frame], s.FramePixels(p.Frame), FPalettes[s.PaletteIndex].Variants[colour].data()};
  return true;
}

// The offset is at full size, so a reduced drawer must scale it itself. Without a body frame it is
// 0.
int Tmainrole::BodyOffsetY(const TFigurePose& p) {
  TLayer body;
  return LayerFrame(0, p, false, body) ? body.Frame->OffsetY : 0;
}

// Fills the shared work picture and hands back in x and y where it belongs. The picture must be
// drawn before the next layer is expanded over it. With X = 100 and an offset of -5, x is 95 at
// full size and 97 reduced.
bool Tmainrole::ExpandLayer(const TLayer& l, int X, int Y, bool Reduced, int Dither, int Effect, int& x, int& y) {
  const TLayoutFrame& f = *l.Frame;
  x = X + (Reduced ? Reduce(f.OffsetX) : f.OffsetX);
  y = Y + (Reduced ? Reduce(f.OffsetY) : f.OffsetY);
  return Reduced ? FWork.ExpandReduced(x, y, Dither, f.Width, f.Height, l.Pixels, l.Palette, Effect)
                 : FWork.Expand(x, y, Dither, f.Width, f.Height, l.Pixels, l.Palette, Effect);
}

// `put` takes the work picture to its destination, so picture and window drawing share one loop.
template <class Put>
void Tmainrole::DrawLayers(const TFigurePose& p, int X, int Y, bool Reduced, int Effect, bool NoBody, bool WithParts,
                           Put put) {
  int order[4] = {0, 1, 2, 3};
  // Later layers cover earlier ones, and which goes first depends on the figure and the direction.
  GetPartOrder(p.Figure, p.Direction, order);
  TLayer l;
  for (const int layer : order) {
    // NoBody concerns layer 0 alone and WithParts the other three, so either can be drawn without
    // the other.
    if (layer == 0 ? NoBody : !WithParts) continue;
    int x = 0, y = 0;
    if (LayerFrame(layer, p, false, l) && ExpandLayer(l, X, Y, Reduced, 0, Effect, x, y)) put(x, y);
  }
}

// The shadow uses the body's pose and frame number but its own layout, and it is dithered where
// the ordinary layers are not.
void Tmainrole::DrawShadow(const TFigurePose& p, int X, int Y, bool Reduced, TObject* Hover, Twb_PlainPic& Target,
                           int Effect) {
  TLayer l;
  int x = 0, y = 0;
  if (LayerFrame(0, p, true, l) && ExpandLayer(l, X, Y, Reduced, 1, Effect, x, y)) FWork.DrawTo(x, y, Hover, 1, Target);
}

void Tmainrole::DrawRole(int X, int Y, TObject* Hover, int Figure, int Action, int Direction, int Frame,
                         const uint16_t Looks[3], Twb_PlainPic& Target, int Effect, bool NoBody, int WithUnder,
                         bool WithParts, int UnderMode, int Lift) {
  if (IsCreatureFigure(Figure)) {
    // The creature path comes before MakePose, which would refuse the figure. It takes the
    // caller's Y without the anchor lift.
    GetFigureSprite(Figure);
    DrawNpcSprite(X, Y, Hover, static_cast<uint32_t>(Figure), Action == 7 ? 2 : Action, Direction, Frame, Target, 0,
                  0, 1, 1, 0, 0);
    return;
  }
  TFigurePose p;
  if (!MakePose(p, Figure, Action, Direction, Frame, Looks)) return;
  Y -= AnchorLift(p.Figure, false);
  // The underlay is drawn before the layers so that the figure covers it. The test is for exactly
  // 1, while the reduced drawer takes any value but 0.
  if (WithUnder == 1) {
    switch (UnderMode) {
      case 0: DrawShadow(p, X, Y, false, Hover, Target, Effect); break;
      case 5: DrawShadow(p, X, Y + Lift, false, Hover, Target, Effect); break;
      case 1:
      case 2:
      case 3:
        // Modes 1 to 3 choose sprites 66002 to 66004, so mode 2 draws 66003. The marker follows
        // the body's own vertical offset, unlike mode 4, which sits a fixed 51 pixels below the
        // anchor.
        DrawSpriteFrame(X, Y + 15 + BodyOffsetY(p), Hover, 66001 + UnderMode, 4, 0, 0, Target, Effect, 0);
        break;
      case 4: DrawSpriteFrame(X, Y + 51, Hover, 66002, 4, 0, 0, Target, Effect, 0); break;
      default: break;
    }
  }
  DrawLayers(p, X, Y, false, Effect, NoBody, WithParts, [&](int x, int y) { FWork.DrawTo(x, y, Hover, 1, Target); });
}

void Tmainrole::DrawRoleReduced(int X, int Y, TObject* Hover, int Figure, int Action, int Direction, int Frame,
                                const uint16_t Looks[3], Twb_PlainPic& Target, int Effect, bool NoBody,
                                int WithUnder, bool WithParts, int UnderMode, int Lift) {
  if (IsCreatureFigure(Figure)) {
    GetFigureSprite(Figure);
    DrawNpcSpriteReduced(X, Y, Hover, static_cast<uint32_t>(Figure), Action == 7 ? 2 : Action, Direction, Frame,
                         Target, 0, 0, 1, 1, 0, 0);
    return;
  }
  TFigurePose p;
  if (!MakePose(p, Figure, Action, Direction, Frame, Looks)) return;
  Y -= AnchorLift(p.Figure, true);
  if (WithUnder != 0) {
    switch (UnderMode) {
      case 0: DrawShadow(p, X, Y, true, Hover, Target, Effect); break;
      // The shadow moved by Lift is mode 4 here but mode 5 in DrawRole, so the two drawers do not
      // take the same mode numbers.
      case 4: DrawShadow(p, X, Y + Lift, true, Hover, Target, Effect); break;
      case 1:
      case 2:
      case 3:
        // The markers are drawn at full size, chequered.
        DrawSpriteFrame(X, Y + Reduce(BodyOffsetY(p)), Hover, 66001 + UnderMode, 4, 0, 0, Target, Effect, 1);
        break;
      default: break;
    }
  }
  DrawLayers(p, X, Y, true, Effect, NoBody, WithParts, [&](int x, int y) { FWork.DrawTo(x, y, Hover, 1, Target); });
}

// Draws to a surface within ClipRect, with the looks and without an underlay. The hover object is
// ignored, and creature figures draw nothing because MakePose refuses them.
void Tmainrole::DrawRoleInWindow(int X, int Y, TObject*, int Figure, int Action, int Direction, int Frame,
                                 const uint16_t Looks[3], TDirectDrawSurface& Target, const TRect& ClipRect,
                                 int Effect, bool NoBody) {
  TFigurePose p;
  if (!MakePose(p, Figure, Action, Direction, Frame, Looks)) return;
  Y -= AnchorLift(p.Figure, false);
  DrawLayers(p, X, Y, false, Effect, NoBody, true, [&](int x, int y) { FWork.DrawToSurface(x, y, Target, ClipRect); });
}

// ---- Creature sprite frames ----

namespace {

// Attacking creatures whose attack runs through 20 frames.
constexpr std::pair<int, int> kLongAttacks[] = {
    {10001, 10001}, {10014, 10014}, {10021, 10024}, {10050, 10050}, {10054, 10054}, {10056, 10056},
    {10060, 10061}, {10066, 10066}, {10071, 10071}, {10073, 10073}, {10086, 10086}, {10089, 10089},
    {10097, 10097}, {10101, 10102}, {10108, 10108}, {10110, 10112}, {10114, 10114}, {10116, 10120},
    {10126, 10128}, {10135, 10135}, {10139, 10140}, {10142, 10143}, {10146, 10146}, {10149, 10149},
    {10155, 10155}, {10166, 10168}, {10176, 10176}, {10179, 10179}, {10189, 10191}, {10207, 10207},
    {10215, 10217}, {10219, 10219}, {10221, 10221}, {10223, 10223}, {10225, 10225}, {10233, 10233},
    {10237, 10237}, {10240, 10240}, {10253, 10254}, {10258, 10258}, {10264, 10264}, {10271, 10271},
    {10295, 10295}, {10301, 10303}, {10308, 10309}, {10312, 10312}, {10315, 10315}, {10320, 10320},
    {10327, 10327}, {10330, 10330}, {10332, 10332}, {10335, 10335}, {10340, 10340}, {10344, 10344},
    {10346, 10346}, {10348, 10348}, {10351, 10352}, {10354, 10354}, {10356, 10356}, {10358, 10358},
    {10361, 10361}, {10365, 10365}, {10368, 10370}, {10377, 10377}, {10382, 10382}, {10385, 10385},
    {10387, 10388}, {10410, 10413}, {10415, 10415},
};

// Both ends of a pair belong to the range, so a single code is written twice.
bool InList(int code, const std::pair<int, int>* first, const std::pair<int, int>* last) {
  return std::any_of(first, last, [code](const auto& r) { return code >= r.first && code <= r.second; });
}

// The attack effects, which play their frames unreduced; the last code of the effect
// range grows with the action.
bool KeepsFrame(int code, int lastEffect) {
  return Within(code, 41051, 41054) || code == 41056 || Within(code, 41292, 41294) ||
         Within(code, 41391, 41399) || Within(code, 44001, lastEffect);
}

}  // namespace

// Turns a running frame counter into a frame of the action. Counter 23 in action 3 gives 23 % 20 =
// 3 for code 10001, 23 % 11 = 1 for 10674 and 23 % 8 = 7 for an ordinary creature. A negative
// counter gives a negative frame or 0, and DrawFrame rejects the negative ones.
int SpriteFrameCycle(int Code, int Action, int Frame) {
  if (Action == 3) {
    if (InList(Code, std::begin(kLongAttacks), std::end(kLongAttacks))) return Frame % 20;
    switch (Code) {
      case 10674: return Frame % 11;
      case 10675: return Frame % 13;
      case 10676:
      case 10677: return Frame % 14;
      case 20714: return Frame % 17;
      case 44092:
      case 44095: return Frame % 19;
      case 44093:
      case 44094: return Frame % 12;
      case 44096: return Frame % 15;
      default: break;
    }
    // The effect range stops at 44091 because 44092 to 44096 have cycles of their own in the
    // switch above.
    return KeepsFrame(Code, 44091) ? Frame : Frame % 8;
  }
  if (Action == 1) {
    if (Code == 20712) return Frame % 12;
    return KeepsFrame(Code, 44092) ? Frame : Frame % 8;
  }
  return KeepsFrame(Code, 44093) ? Frame : Frame % 8;
}



void Tmainrole::DrawSpriteFrame(int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction, int Frame,
                                Twb_PlainPic& Target, int Effect, int Dither) {
  DrawFrame(false, X, Y, Hover, Code, Action, Direction, Frame, Target, Effect, Dither);
}

void Tmainrole::DrawSpriteFrameReduced(int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction,
                                       int Frame, Twb_PlainPic& Target, int Effect, int Dither) {
  DrawFrame(true, X, Y, Hover, Code, Action, Direction, Frame, Target, Effect, Dither);
}

void Tmainrole::DrawFrame(bool Reduced, int X, int Y, TObject* Hover, uint32_t Code, int Action, int Direction,
                          int Frame, Twb_PlainPic& Target, int Effect, int Dither) {
  // The clamp keeps a code above the signed range from turning negative in the comparisons. The
  // lookups still use the full Code.
  const int code = static_cast<int>(std::min<uint32_t>(Code, 0x7FFFFFFF));
  Frame = SpriteFrameCycle(code, Action, Frame);
  if (!Within(Direction, 0, 7)) Direction = 4;
  int slot = -1, frame = Frame;
  GetSpriteLayout(Code, Action, Direction, slot);
  if (slot < 0) {
    // A creature without the asked pictures walks, or else stands.
    frame = Frame % 8;
    // The frame taken modulo 8 is the one already cycled for the asked action: frame 19 of a
    // 20-frame attack becomes frame 3 of the walk.
    GetSpriteLayout(Code, 1, Direction, slot);
  }
  if (slot < 0) {
    // The last attempt goes back to the cycled frame, without the modulo 8 of the walk.
    frame = Frame;
    GetSpriteLayout(Code, 2, Direction, slot);
  }
  if (slot < 0) return;
  const TSpriteSlot& s = FSpriteCache.Slots[slot];
  // The effects keep their running frame unreduced: one past the entry's frames shows
  // nothing rather than a frame that is not there.
  if (frame < 0 || frame >= s.FrameCount) return;
  const TLayoutFrame& f = s.Frames[frame];
  int x = X + (Reduced ? Reduce(f.OffsetX) : f.OffsetX), y = Y + (Reduced ? Reduce(f.OffsetY) : f.OffsetY);
  // Some codes are shifted beyond their frame offsets. The shifts for 42103 and 42105 are the same
  // at both sizes; the others shrink or vanish when reduced.
  switch (code) {
    case 10660: y += Reduced ? 10 : 20; break;
    case 10677: x -= Reduced ? 5 : 10, y += Reduced ? 10 : 20; break;
    case 20484: y -= Reduced ? 0 : 20; break;
    case 42103: y += 32; break;
    case 42105: y += 13; break;
    default:
      if (Within(code, 65006, 65009) && !Reduced) y -= 15;
      break;
  }
  const bool ok = Reduced ? FWork.ExpandReduced(x, y, Dither, f.Width, f.Height, s.FramePixels(frame), s.Palette.data(), Effect)
                          : FWork.Expand(x, y, Dither, f.Width, f.Height, s.FramePixels(frame), s.Palette.data(), Effect);
  // The work picture is drawn only after a successful expansion; otherwise nothing reaches the
  // target.
  if (ok) FWork.DrawTo(x, y, Hover, 1, Target);
}
