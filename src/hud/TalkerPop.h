#pragma once
// The pop-up of recent chat partners. Created, put on the window stack and freed by the
// stage controller; its drawing comes with its own window.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_TalkerPop : public Twb_Form {
 public:
  static constexpr size_t kLimit = 10;
  struct TTalker {
    int32_t Id = 0;
    std::string Name;
  };
  // Remembers a whisper partner: a partner already listed stays where he is; when the
  // list is full the oldest goes.
  void AddTalker(int32_t id, const std::string& name) {
    if (std::any_of(FTalkers.begin(), FTalkers.end(), [id](const TTalker& t) { return t.Id == id; })) return;
    if (FTalkers.size() >= kLimit) FTalkers.erase(FTalkers.begin());
    FTalkers.push_back(TTalker{id, name});
  }
  std::vector<TTalker> FTalkers;  // oldest first
};

// The live window, or null.
inline Twb_TalkerPop* wb_TalkerPop = nullptr;
