#pragma once
// The top-ten boards and the appearance change on the local server: a ranking query
// (0x56, code) gets a board of three places (57); an appearance change (0x91) gets the
// own figure bytes (175/5).
#include <string>

#include "devserver/DevFeature.h"

class TDevBoards final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void OnRankingQuery(const std::string& m);
  void OnFigureChange(const std::string& m);
};
