#pragma once
// The sect's ten features: the master spends the sect's unassigned points one at a
// time, may take back what he spent in this window, and sends the values. Opened
// after the own founding with its preset line and 10 points, or with the values the
// server sent. One instance, held by wb_MyFactionFeature.
#include <array>
#include <cstdint>
#include <string>

#include "features/sects/SectBooks.h"
#include "ui/Form.h"

class Twb_AddButton;

class TOzm_MyFactionFeature : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 275, kTop = 150;

  // At (275, 150), 353 x 217, on "amuse21"; hidden until Open.
  TOzm_MyFactionFeature();
  ~TOzm_MyFactionFeature() override;

  // Preset 1..12: that line and 10 points; preset 0: the points and values of the
  // payload. False (nothing shown) for another preset.
  bool Open(int32_t Preset, const std::string& Payload);
  void RaiseFeature(size_t Feature);
  void LowerFeature(size_t Feature);
  void Reset();
  void Submit();
  void Close();

  // Where the raise and lower buttons of feature f (1..10) sit.
  static int32_t RaiseX(size_t Feature) { return Feature <= 5 ? 128 : 273; }
  static int32_t ButtonY(size_t Feature) { return 30 + 27 * static_cast<int32_t>((Feature - 1) % 5); }

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  TSectFeaturePoints FPoints;
  std::array<Twb_AddButton*, kSectFeatures> FRaise{}, FLower{};

 private:
  int32_t FFrame = -1, FRaisePicture = -1, FLowerPicture = -1;
};

