#pragma once
// The rules of the appearance chooser that do not draw: the style ranges of each sex,
// the arrows' steps and states, the thumbs' values and places, the figure codes of the
// third turn and the preview's motion.
#include <cstdint>

namespace faceoff {

// The merchant figures: their own styles and portraits.
bool IsMerchantFigure(int32_t Figure);
// Styles below this are male, from it on female.
uint8_t FemaleBase(bool Merchant);

// The last style of each side.
struct TRanges {
  uint8_t FaceMaleLast = 0, FaceFemaleLast = 0;
  uint8_t BodyMaleLast = 0, BodyFemaleLast = 0;
};
TRanges RangesFor(bool Merchant, bool ThirdTurn);

// The side a style stands on: its lowest and last value.
struct TSide {
  int32_t Lo = 0, Hi = 0;
};
TSide FaceSide(int32_t Face, bool Merchant, const TRanges& R);
TSide BodySide(int32_t Body, bool Merchant, const TRanges& R);
int32_t ClampToSide(int32_t Value, const TSide& S);

// Whether the previous and next arrows may be pressed at this value.
struct TArrows {
  bool Previous = false, Next = false;
};
TArrows ArrowStates(int32_t Value, const TSide& S);

// One step of an arrow; the body never offers styles 5 and 131. The sex never changes.
int32_t StepFace(int32_t Face, int32_t Delta, const TSide& S);
int32_t StepBody(int32_t Body, int32_t Delta, const TSide& S);

// The thumbs: a track from A to B (the thumb's left edge) stands for the side's values.
inline constexpr int32_t kFaceTrackA = 87, kFaceTrackB = 138;
inline constexpr int32_t kBodyTrackA = 248, kBodyTrackB = 299;
int32_t FaceOfThumb(int32_t Place, const TSide& S);
int32_t BodyOfThumb(int32_t Place, const TSide& S);
int32_t ThumbPlace(int32_t Value, const TSide& S, int32_t A, int32_t B);

// After the third turn body styles 9 to 14 and 135 to 140 stand for figure codes 20 to
// 25 and 146 to 151.
int32_t FigureCodeOfBody(int32_t Body, bool ThirdTurn);
// The body style a figure code opens as.
int32_t BodyOfFigure(int32_t Figure, bool ThirdTurn);

// The face's portrait: sex (0 male, 1 female), group and look.
struct TPortrait {
  int32_t Sex = 0, Group = 0, Look = 0;
};
TPortrait PortraitOf(int32_t Face, bool Merchant);

// The preview figure's motion: the action and the ticks since it changed.
struct TMotion {
  uint8_t Action = 2;
  uint8_t Counter = 0;
};
// One tick of 100 ms; Pick (0, 1 or 2) chooses among actions 4, 5 and 6 where the
// long motion of bodies 1, 2 and 128 draws one.
void StepMotion(TMotion& M, int32_t Body, int32_t Pick);

}  // namespace faceoff
