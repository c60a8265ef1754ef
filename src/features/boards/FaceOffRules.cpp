/*
 * Computes the appearance chooser's values without keeping any state. A style first picks its
 * side, the span of values of one sex, by comparison with the female base; steps, arrow states and
 * thumb conversions then work within that side. Because clamping happens inside the side, neither
 * an arrow nor a thumb can cross to the other sex.
 */
#include "features/boards/FaceOffRules.h"

#include <algorithm>

namespace faceoff {

namespace {

constexpr uint8_t kFemaleBase = 128, kMerchantFemaleBase = 138;
constexpr int32_t kMerchantMaleLo = 11;
// Styles the body never offers.
constexpr int32_t kNoMaleBody = 5, kNoFemaleBody = 131;

}  // namespace

bool IsMerchantFigure(int32_t Figure) { return (Figure >= 11 && Figure <= 18) || (Figure >= 138 && Figure <= 145); }

uint8_t FemaleBase(bool Merchant) { return Merchant ? kMerchantFemaleBase : kFemaleBase; }

TRanges RangesFor(bool Merchant, bool ThirdTurn) {
  if (Merchant) return TRanges{14, 141, 18, 145};
  if (ThirdTurn) return TRanges{4, 132, 14, 140};
  return TRanges{4, 132, 8, 134};
}

TSide FaceSide(int32_t Face, bool Merchant, const TRanges& R) {
  if (Face >= FemaleBase(Merchant)) return TSide{FemaleBase(Merchant), R.FaceFemaleLast};
  return TSide{Merchant ? kMerchantMaleLo : 1, R.FaceMaleLast};
}

TSide BodySide(int32_t Body, bool Merchant, const TRanges& R) {
  if (Body >= FemaleBase(Merchant)) return TSide{FemaleBase(Merchant), R.BodyFemaleLast};
  return TSide{Merchant ? kMerchantMaleLo : 1, R.BodyMaleLast};
}

// The inner max keeps std::clamp's bounds in order when a side's Hi lies below its Lo; such a side
// yields Lo.
int32_t ClampToSide(int32_t Value, const TSide& S) { return std::clamp(Value, S.Lo, std::max(S.Lo, S.Hi)); }

TArrows ArrowStates(int32_t Value, const TSide& S) { return TArrows{Value > S.Lo, Value < S.Hi}; }

int32_t StepFace(int32_t Face, int32_t Delta, const TSide& S) { return ClampToSide(Face + Delta, S); }

int32_t StepBody(int32_t Body, int32_t Delta, const TSide& S) {
  int32_t v = Body + Delta;
  // Steps over the gap in the direction of travel: 4 goes to 6, 6 goes back to 4, and 130 goes to
  // 132.
  if (v == kNoMaleBody || v == kNoFemaleBody) v += Delta;
  return ClampToSide(v, S);
}

namespace {

int32_t ValueOfThumb(int32_t Place, const TSide& S, int32_t A, int32_t B) {
  const int32_t p = std::clamp(Place, A, B);
  // Division truncates, so Hi is reached only at the very end of the track. For faces 1 to 4 on 87
  // to 138, place 103 gives 1 + 16 * 3 / 51 = 1 and place 104 gives 2.
  return S.Lo + (p - A) * (S.Hi - S.Lo) / (B - A);
}

}  // namespace

int32_t FaceOfThumb(int32_t Place, const TSide& S) { return ValueOfThumb(Place, S, kFaceTrackA, kFaceTrackB); }

int32_t BodyOfThumb(int32_t Place, const TSide& S) {
  const int32_t v = ValueOfThumb(Place, S, kBodyTrackA, kBodyTrackB);
  // A thumb has no direction to skip in, so the gap falls to the style below: 5 becomes 4 and 131
  // becomes 130.
  return v == kNoMaleBody || v == kNoFemaleBody ? v - 1 : v;
}

int32_t ThumbPlace(int32_t Value, const TSide& S, int32_t A, int32_t B) {
  // A side of one value would divide by zero below.
  if (S.Hi <= S.Lo) return A;
  return A + (B - A) * (ClampToSide(Value, S) - S.Lo) / (S.Hi - S.Lo);
}

int32_t FigureCodeOfBody(int32_t Body, bool ThirdTurn) {
  if (ThirdTurn && ((Body >= 9 && Body <= 14) || (Body >= 135 && Body <= 140))) return Body + 11;
  return Body;
}

// Not the inverse of FigureCodeOfBody: codes 20 to 25 all open as body 1, and 146 to 151 as 128.
int32_t BodyOfFigure(int32_t Figure, bool ThirdTurn) {
  if (ThirdTurn && Figure >= 20 && Figure <= 25) return 1;
  if (ThirdTurn && Figure >= 146 && Figure <= 151) return 128;
  return Figure;
}

TPortrait PortraitOf(int32_t Face, bool Merchant) {
  const bool female = Face >= FemaleBase(Merchant);
  if (!Merchant) return TPortrait{female ? 1 : 0, 0, female ? Face - 127 : Face};
  const int32_t base = female ? kMerchantFemaleBase : kMerchantMaleLo;  // 11 or 138
  const int32_t k = Face - base;                                       // 0 .. 7
  // Looks 2 and 4 are passed over: k of 0, 1, 2 and 7 gives 1, 3, 5 and 10.
  return TPortrait{female ? 1 : 0, 4, k == 0 ? 1 : k == 1 ? 3 : k + 3};
}

// The long motion holds action 2 for 12 ticks, one of 4 to 6 for 15 and 3 for 12; the short one
// runs 2, 4, 3 with 7 ticks each. The limits are tested with >= because the body may change
// midway: a count of 10 from the long motion ends the action at the next short tick.
void StepMotion(TMotion& M, int32_t Body, int32_t Pick) {
  ++M.Counter;
  const bool longMotion = Body == 1 || Body == 2 || Body == 128;
  uint8_t next = M.Action;
  if (longMotion) {
    if (M.Action == 2 && M.Counter >= 12) next = static_cast<uint8_t>(4 + std::clamp(Pick, 0, 2));
    else if (M.Action >= 4 && M.Action <= 6 && M.Counter >= 15) next = 3;
    else if (M.Action == 3 && M.Counter >= 12) next = 2;
  } else if (M.Counter >= 7) {
    next = M.Action == 2 ? 4 : M.Action == 3 ? 2 : 3;
  }
  if (next != M.Action) {
    M.Action = next;
    M.Counter = 0;
  }
}

}  // namespace faceoff
