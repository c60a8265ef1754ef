/*
 * Lets points be spread over the sect's features and sends the result. FPoints holds the remaining
 * points and the values; the buttons, Reset and Submit all act on it, and Paint and Draw read it
 * back, so the window keeps no second copy. Open fills it from a preset or a payload before the
 * window is shown.
 */
#include "features/sects/Ozm_MyFactionFeature.h"

#include "features/orgs/OrgWindowParts.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/SectsRequests.h"
#include "ui/AddButton.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/sects/SectsState.h"

namespace {

constexpr uint16_t kFeatureDark = 0x0841, kFeatureRaised = 0xF800, kFeatureBlue = 0x001F;

void FeatureText(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour) {
  WidgetPaint().DrawText(0, X, Y, 1, Text, 15, 0, 0, Colour, 0);
}
// Right-aligned to X: 8 pixels a character to its left.
void FeatureNumber(int32_t X, int32_t Y, int32_t Value, uint16_t Colour) {
  const std::string text = std::to_string(Value);
  // The value 10 with X at 110 starts at 94, so values of different lengths end at the same edge.
  FeatureText(X - 8 * static_cast<int32_t>(text.size()), Y, text, Colour);
}

}  // namespace

TOzm_MyFactionFeature::TOzm_MyFactionFeature() {
  SetBounds(kLeft, kTop, 353, 217);
  Picture = OrgPicture("amuse21", false);
  FFrame = OrgPicture("myteam06", false);
  FRaisePicture = OrgPicture("new005", false);
  FLowerPicture = OrgPicture("new006", false);
  for (size_t f = 1; f <= kSectFeatures; ++f) {
    for (const bool raise : {true, false}) {
      auto* b = new Twb_AddButton(this);
      // Features 1 to 5 fill the left column and 6 to 10 the right. Feature 7 has its raise button
      // at (273, 57) and its lower button 20 pixels further right.
      b->SetBounds(RaiseX(f) + (raise ? 0 : 20), ButtonY(f), 15, 15);
      b->Picture = raise ? FRaisePicture : FLowerPicture;
      b->Tag = static_cast<int32_t>(f);
      b->OnPress = [this, raise](int32_t Tag, int) {
        if (raise)
          RaiseFeature(static_cast<size_t>(Tag));
        else
          LowerFeature(static_cast<size_t>(Tag));
      };
      (raise ? FRaise : FLower)[f - 1] = b;
    }
  }
  OrgButton<Twb_Button>(this, "yes001", false, 206, 170, 48, 20, [this] { Submit(); });
  OrgButton<Twb_Button>(this, "yes002", false, 261, 170, 48, 20, [this] { Reset(); });
  OrgButton<Twb_CloseButton>(this, "cls002", false, 320, 17, 16, 16, [this] { Close(); });
  ClosesItself = true;
  SetVisible(false);
}

TOzm_MyFactionFeature::~TOzm_MyFactionFeature() {
  ForgetSessionWindow(this, &TSectsState::wb_MyFactionFeature);
}

bool TOzm_MyFactionFeature::Open(int32_t Preset, const std::string& Payload) {
  if (Preset != 0) {
    // A refused preset returns before the window is shown, and the caller learns it from the
    // result.
    if (!FPoints.FromPreset(Preset)) return false;
  } else {
    FPoints.FromPayload(Payload);
  }
  ShowOrgWindowModal(this);
  return true;
}

void TOzm_MyFactionFeature::RaiseFeature(size_t Feature) { FPoints.Raise(Feature); }
void TOzm_MyFactionFeature::LowerFeature(size_t Feature) { FPoints.Lower(Feature); }
void TOzm_MyFactionFeature::Reset() { FPoints.Reset(); }

void TOzm_MyFactionFeature::Submit() {
  // Commit comes before Bytes, so the message is built from the committed points. The window
  // closes even when there is no sender.
  FPoints.Commit();
  if (Twb_MsgSender* rq = GameContext().Requests()) SendSectFeatures(*rq, FPoints.Bytes());
  Close();
}

void TOzm_MyFactionFeature::Close() {
  ReleaseOrgModal(this);
  DismissSessionWindow(this);
  ForgetSessionSlot(&TSectsState::wb_MyFactionFeature, this);
}

void TOzm_MyFactionFeature::Paint() {
  IWidgetPaint& p = WidgetPaint();
  DrawOrgPicture(Picture, Left, Top);
  for (int32_t row = 0; row < 5; ++row) {
    const int32_t y = Top + 25 + 27 * row;
    // Each value frame is joined from a 50 pixel left part and an 18 pixel cap laid at 40, so they
    // overlap by 10 and the frame is 58 wide.
    for (int32_t x : {65, 210}) {
      p.DrawPictureRect(FFrame, Left + x, y, TRect{0, 0, 50, 24}, true);
      p.DrawPictureRect(FFrame, Left + x + 40, y, TRect{70, 0, 88, 24}, true);
    }
  }
  p.DrawPictureRect(FFrame, Left + 65, Top + 167, TRect{0, 0, 50, 24}, true);
  p.DrawPictureRect(FFrame, Left + 105, Top + 167, TRect{70, 0, 88, 24}, true);
  FeatureText(Left + 28, Top + 172, "点数", kFeatureBlue);
  FeatureNumber(Left + 110, Top + 172, FPoints.Remaining, kFeatureDark);
  for (size_t f = 1; f <= kSectFeatures; ++f) {
    const int32_t y = Top + ButtonY(f);
    FeatureText(Left + (f <= 5 ? 28 : 173), y, SectFeatureName(f), kFeatureBlue);
    // A value that FPoints reports as raised is drawn in its own colour.
    FeatureNumber(Left + (f <= 5 ? 110 : 255), y, FPoints.Edited[f - 1], FPoints.Raised(f) ? kFeatureRaised : kFeatureDark);
    // A hidden button leaves its picture's third frame in its place.
    for (Twb_AddButton* b : {FRaise[f - 1], FLower[f - 1]})
      if (!b->Visible) p.DrawPictureRect(b->Picture, Left + b->Left, Top + b->Top, TRect{30, 0, 45, 15}, true);
  }
}

void TOzm_MyFactionFeature::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  for (size_t f = 1; f <= kSectFeatures; ++f) {
    // Raising depends on the shared remainder, so all raise buttons vanish together at 0, while
    // lowering is decided per feature. The flags are set before the base draw because Paint reads
    // them to fill the places of hidden buttons.
    FRaise[f - 1]->SetVisible(FPoints.Remaining > 0);
    FLower[f - 1]->SetVisible(FPoints.CanLower(f));
  }
  Twb_Form::Draw(Handler);
}
