#pragma once
// Crafting on the local server. A craft (1B) and a headquarters craft (93 03) of a
// demo recipe are granted at once: the materials leave the bag (11, one message per
// material), the result comes (36) with "合成成功" (93/5). The headquarters workshop:
// on the headquarters ground the spot 128 pixels south of the arrival leads onto the
// workshop ground 9607 (its layout holds a workshop altar, and the beast of
// headquarters 2, 169/51 and 169/50, and the two ancient swords, 50/105, come with
// it), whose spot south of its own arrival leads back; the workshop's requests (9B 1F,
// 9B 20, 9B 21, 9B 22, 96 C8, 31 72) logged. The self-made arts (96): a self-challenge asked for (96 0D) is won at
// once (182/7 1, 1); a finished general art (96 04) succeeds (182/4) and the self-made
// list comes anew with it (182/3); a re-edited look (96 0C) succeeds (182/13); the
// cancel (96 0A) and the combo requests are logged. The inlay smith's customer: his
// bag and arts; the inlay requests (9F 34, 35, 37, 38) are logged and the stone
// strengthening (9F 38) answered with a success one level up (169/210); the offline
// self-study (31 A8) is logged.
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/DevFeature.h"

class TDevCrafting final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void OnCraftRequest(const std::string& m);
  bool OnHeadquartersCraft(const std::string& m);
  bool OnWorkshopWalkEnd(int x, int y);
  // An account's ancient weapon whose burst attribute waits for its art: carried, and
  // registered after the world (50/105).
  void AddBurstWeapon(const TScenarioAccount& a, TEnterWorldSpec& spec);
  void SendBurstWeapon(const TScenarioAccount& a);
  bool OnWorkshopRequest(const std::string& m);
  void OnSelfMadeArtRequest(const std::string& m);
  void SetInlayRole(const TScenarioAccount& a, TEnterWorldSpec& spec);
  bool OnInlayRequest(const std::string& m);
  bool OnSelfStudyRequest(const std::string& m);

 private:
  void GrantCraft(uint16_t recipe, bool takeMaterials);
  void SendWorkshop();
  bool FWorkshopSwordsSent = false;
  std::vector<std::string> FSelfMadeRecords;  // 24 bytes each, as sent
};
