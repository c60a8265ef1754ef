#pragma once
// The command panel's and the world map's requests to the local server: an emote aimed
// at a character (11) is played back to the client as the own character's emote (19),
// as the server shows it to everyone on screen; a new party (26) is founded with the
// client as its leader (42); an evaluation (66) is answered with an assessment (117) by
// the target's id; the world map's request (7A) lists positions (149).
#include <string>

#include "devserver/DevFeature.h"

class TDevCommands final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void OnTargetAction(const std::string& m);
  void OnCreateParty(const std::string& m);
  void OnEvaluate(const std::string& m);
  // Three positions, one on the large tile map 1000, one in the scene 13005 and one on
  // map 2450, so that the demo map shows the listed-position markers on their pages. On
  // a map of the 1300s (the village scene) three more: one in the region map's scaled
  // area of map 1301, one on the fixed point of map 1308 and one in another region,
  // which the region map leaves out.
  void OnMapMarksRequest(const std::string& m);
};
