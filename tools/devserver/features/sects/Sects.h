#pragma once
// The sect, pregnancy and prison scene of an account with "sects = yes" on the local
// server: its messages after the entry, and the answers to the sect menu, the
// midwife, the prison list and the merge while the scene runs.
#include <string>

#include "devserver/DevFeature.h"

class TDevSects final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void SendSects(const TScenarioAccount& a);
  // A request of the scene: answered, true.
  bool OnSectRequest(const std::string& m);

 private:
  bool FSectScene = false;
};
