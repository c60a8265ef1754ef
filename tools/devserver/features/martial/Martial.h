#pragma once
// The martial arts on the local server. The windows of an account with "arts = yes"
// (Arts.cpp): the arts, inner force and learning points of its role, its unique points
// and companion switches, the art record after the world; an attribute pill's use opens
// the attribute window (176/1), whose values (8D) are accepted (176/2 result 3); a
// unique point (31 1E) and the companion switches (9B 3F) are answered. The demo
// teacher and the practice (Study.cpp): the character's learning points, comprehension
// and combat experience after the entry (123); a learning step (5E) raises the art by
// its count (104); the allotment window's cap request (31 10) gets the caps of the own
// arts (50/23) and its allotment (31 and its head) is logged; a practice (63) adds 100
// proficiency (112). The meridians account (Meridians.cpp): the divine doctor opens the
// meridians (9E 38, answered by 188/63) and offers the rebirth treasure (169/114).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/DevFeature.h"

class TDevMartial final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void SetArtsRole(const TScenarioAccount& a, TEnterWorldSpec& spec);
  void SendArtWindows(const TScenarioAccount& a);
  void SendAttributeWindow(uint16_t item);
  void OnAttributeAllocation(const std::string& message);
  bool OnUniquePointRequest(const std::string& message);
  // True when the message was the companion's switches (9B 3F).
  bool OnCompanionSwitches(const std::string& message);
  void SendStudyValues(const TScenarioAccount& a);
  // A book read (60) and its study's follow-up, a choice of art (61) (Books.cpp).
  void OnReadBook(const std::string& message);
  void SendStudyFollowUp();
  void OnSelectWugon(const std::string& message);
  void OnStudyStep(const std::string& message);
  void OnPracticeRequest(const std::string& message);
  bool OnAllotmentRequest(const std::string& message);
  // The meridians account (Meridians.cpp): its role, its values and the divine doctor
  // after the world, the treatment's request (9E 38) and the doctor's rebirth event.
  void SetMeridiansRole(const TScenarioAccount& a, TEnterWorldSpec& spec);
  void SendMeridiansValues(const TScenarioAccount& a);
  void OnMeridianTreatment(const std::string& message);
  bool OnDoctorEvent(int event);

 private:
  bool MeridiansAccount(const TScenarioAccount& a) const;
  std::array<uint8_t, 6> FUniquePoints{0, 10, 20, 30, 40, 50};
  uint16_t FUniquePointsLeft = 60;
  struct TStudy {
    uint16_t Points = 0, Energy = 0;
    std::vector<std::array<uint32_t, 3>> Arts;  // art, level, proficiency
  } FStudy;
};
