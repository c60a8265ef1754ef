#pragma once
// The riddle lanterns of the lantern-riddle event: twenty lanterns at fixed points of
// map 2808, each with a riddle of the bank "dat\lightQAs.dat". A click on a lit
// lantern asks the server for its riddle; the server answers with the quiz window's
// kind 2 for the lantern clicked and, once someone has guessed it, names the winner
// and the prize under the lantern. One set exists from the event's start to its end,
// the next map entry or the wish lanterns' end.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/contests/QuizBank.h"
#include "world/MapLantern.h"
#include "world/session/GameModule.h"

class TOzm_GuessLight final : public TMapLantern {
 public:
  TMapObjectKind MapKind() const override { return TMapObjectKind::GuessLight; }

  uint8_t FActive = 1;
  std::string FQuestion, FAnswer, FAnswerer, FPrize;
  int32_t FQuestionNo = 0;

  // The lantern, glowing while lit.
  void Draw(int32_t ViewX, int32_t ViewY) override;
  // Asks for the riddle: nothing while a riddle is open or the lantern is dark; else
  // the lantern becomes the current one and 94 0F goes out with its number.
  void Click() override;
  // The riddle, and once won its answer, winner and prize, under the lantern.
  void DrawHoverInfo(int32_t ViewX, int32_t ViewY) const override;

  // The texts under the lantern, relative to the lantern's top-left on the screen.
  struct TInfoLine {
    std::string Text;
    int32_t Top = 0, Wrap = 0;
    uint16_t Back = 0;
  };
  std::vector<TInfoLine> InfoLines() const;
};

class TOzm_GuessLightHandler final {
 public:
  static constexpr uint8_t kLights = 20;
  static constexpr int32_t kMap = 2808;

  // Builds the twenty lanterns, lit, and reads the bank when it is there.
  TOzm_GuessLightHandler();

  uint8_t FCount = kLights;
  std::array<TOzm_GuessLight, kLights> FLights;
  std::vector<TQuizQuestion> FBank;
  uint8_t FCurrentLight = 0;
  uint8_t FQuizOpen = 0;

  // Lantern 1..20, null outside.
  TOzm_GuessLight* Light(int32_t Number);
  // The riddle text of record Number (from 1); empty for 0 or past the bank.
  const TQuizQuestion* Record(int32_t Number) const;

  // u16 question numbers of lanterns 1..20 in turn, as far as the bytes go: a number
  // lights its lantern with the record's question, 0 darkens it with "已被答过！".
  void SetQuestions(const std::string& Data);
  void SetQuestion(int32_t Lantern, int32_t Number);
  void DisableLantern(int32_t Lantern);
  // The lantern goes dark with its riddle, its answer, the winner's name (when the
  // player is known) and the prize; the winner is told the prize.
  void ShowWinner(int32_t Lantern, int32_t Winner, uint16_t Item);
  // The lanterns near the view into the map view's draw list, on map 2808 only.
  void CollectVisible(int32_t ViewX, int32_t ViewY);
};

// The set belongs to the stay: leaving the world frees it with the rest.
struct TGuessLightsState : TFeatureState {
  std::unique_ptr<TOzm_GuessLightHandler> wb_GuessLightHandler;
};

// The stay's set; null without one and outside the world.
TOzm_GuessLightHandler* GuessLights();
// 181/17: the set, unless one exists (null outside the world). FreeGuessLights: the set
// goes (181/18, map entry, 188/77 with 2).
TOzm_GuessLightHandler* MakeGuessLights();
void FreeGuessLights();
