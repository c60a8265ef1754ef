// The card-set files of any length and content: no more sets or bonuses than whole
// records after the count, every text inside its field, a set list that is empty
// whenever the read failed, and the counts, rows and checks of the collection window
// within their bounds over a bit set taken from the input.
//
// Input: one byte (bit 0: the bonuses file instead of the sets file), then the file.
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/contests/CardCollection.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const uint8_t pick = in.Byte();
  const std::string bytes = in.Rest();
  std::string problem;
  if (pick & 1) {
    const std::vector<TCardEffectInfo> effects = ReadCardEffects(bytes, problem);
    FUZZ_CHECK(bytes.size() < 4 ? effects.empty() : effects.size() <= (bytes.size() - 4) / TCardEffectInfo::kRecordSize);
    for (const TCardEffectInfo& e : effects) FUZZ_CHECK(!CardEffectRow(e).empty());
    FUZZ_CHECK(cards::GoldEffectRows(effects, pick) <= effects.size());
    return 0;
  }
  std::vector<TCardSetInfo> sets;
  const bool ok = ReadCardSets(bytes, sets, problem);
  FUZZ_CHECK(ok || sets.empty());
  FUZZ_CHECK(bytes.size() < 4 ? sets.empty() : sets.size() <= (bytes.size() - 4) / TCardSetInfo::kRecordSize);
  TCardCollectionState state;
  for (size_t i = 0; i < state.Cards.size() && i < bytes.size(); ++i) state.Cards[i] = static_cast<uint8_t>(bytes[i]);
  for (size_t p = 0; p < sets.size(); ++p) {
    const TCardSetInfo& s = sets[p];
    FUZZ_CHECK(s.Name.size() <= 20 && s.Description.size() <= 160 && s.RewardMoney >= 0);
    FUZZ_CHECK(cards::CollectedCount(state, s, p) <= cards::CardCount(s));
    FUZZ_CHECK(!cards::SetRowText(state, s, p).empty() || s.Name.empty());
    int32_t position = 0;
    const cards::TCardCheck put = cards::CheckPutIn(state, s, s.Cards[pick % 14], position);
    FUZZ_CHECK(position >= 0 && position <= TCardSetInfo::kCards);
    FUZZ_CHECK(put != cards::TCardCheck::Send || (position >= 1 && s.Number >= 1 && s.Number <= 400));
    cards::CheckClaim(state, s);
  }
  FUZZ_CHECK(cards::CompletedSets(state, sets) <= static_cast<int32_t>(sets.size()));
  return 0;
}
