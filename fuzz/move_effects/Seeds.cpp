#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/KFEffectWriter.h"

namespace {

TKFEffectRec Seed(uint8_t Kind, uint8_t LoopStart, uint8_t LastPage) {
  TKFEffectRec e;
  e.Kind = Kind;
  e.LoopStart = LoopStart;
  e.LastPage = LastPage;
  e.Interval = 30;
  e.Sound1 = "100602A";
  e.Sound1Page = 1;
  e.Pages.resize(size_t{LastPage} + 1);
  for (size_t i = 0; i < e.Pages.size(); ++i) {
    TKFPicElem p;
    p.PicName = i % 3 == 0 ? "990" : "75001";
    p.HasPic = 1;
    p.Src = {0, 0, 60, 60};
    e.Pages[i].Pics.push_back(p);
    if (i == 1) e.Pages[i].Marks.push_back(TKFMarkElem{.MarkA = 1, .MarkName = "m"});
  }
  return e;
}

// Steps from the attacker towards a target 300 pixels away, one page a step.
std::string Steps(int Count) {
  std::string s;
  for (int i = 0; i < Count; ++i)
    s += std::string(1, '\x0a') + fuzz::U16(100) + fuzz::U16(200) + fuzz::U16(400) + fuzz::U16(260) + '\x28';
  return s;
}

}  // namespace

FUZZ_SEEDS(move_effects) {
  for (uint8_t kind : {0, 1, 2, 3, 4, 5, 6, 9, 10, 98})
    seeds.Add("kind" + std::to_string(kind), fuzz::Part(fixtures::BuildEffectRecord(Seed(kind, 1, 5))) + Steps(30));
  seeds.Add("long", fuzz::Part(fixtures::BuildEffectRecord(Seed(0, 2, 90))) + Steps(120));
  const std::string cut = fixtures::BuildEffectRecord(Seed(1, 0, 3));
  seeds.Add("cut", fuzz::Part(cut.substr(0, cut.size() / 2)) + Steps(5));
  seeds.Add("empty", fuzz::Part("") + Steps(3));
}
