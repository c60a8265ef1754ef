// Damaged and oversized scene records: each is refused with a log line before the
// loaded scene changes, and none reads or writes outside the model (the sanitizers
// watch). Records at the limits load.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "scene/SceneRecord.h"
#include "support/Mutations.h"

namespace {

using fixtures::TSceneRecordSpec;

bool Reads(const std::string& bytes, std::string& why) {
  TSceneRecord r;
  return ReadSceneRecord(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), r, why);
}

// A small record with something in every part: a blocked cell, an element in each
// layer (with a mask), two areas.
TSceneRecordSpec Small() {
  TSceneRecordSpec s = PlainScene(12, 4);
  s.Blocked[5] = 1;
  for (auto& layer : s.Layers) {
    layer.push_back(SceneElement("12", 3, 4, 2));
    layer.back().MaskCols = 2;
    layer.back().MaskRows = 3;
  }
  fixtures::TSceneAreaSpec a;
  a.N = 2;
  a.Cells = std::string(16, '\7');
  s.Areas = {a, a};
  return s;
}

// Limit cases: (what, the spec at the limit or over it, whether it loads).
struct TLimitCase {
  const char* What;
  TSceneRecordSpec Spec;
  bool Loads;
};

std::vector<TLimitCase> LimitCases() {
  std::vector<TLimitCase> cases;
  const auto with = [](auto change) {
    TSceneRecordSpec s = PlainScene(8, 2);
    change(s);
    return s;
  };
  cases.push_back({"350 rows", with([](TSceneRecordSpec& s) { s.Rows = 350; }), true});
  cases.push_back({"351 rows", with([](TSceneRecordSpec& s) { s.Rows = 351; }), false});
  cases.push_back({"343 columns", with([](TSceneRecordSpec& s) { s.Cols = 343; }), true});
  cases.push_back({"344 columns", with([](TSceneRecordSpec& s) { s.Cols = 344; }), false});
  for (size_t layer = 0; layer < 4; ++layer) {
    cases.push_back({"200 elements", with([&](TSceneRecordSpec& s) { s.Layers[layer].resize(200); }), true});
    cases.push_back({"201 elements", with([&](TSceneRecordSpec& s) { s.Layers[layer].resize(201); }), false});
  }
  cases.push_back({"10 areas", with([](TSceneRecordSpec& s) { s.Areas.resize(10); }), true});
  cases.push_back({"11 areas", with([](TSceneRecordSpec& s) { s.Areas.resize(11); }), false});
  cases.push_back({"251 cells a side", with([](TSceneRecordSpec& s) { s.Areas.resize(1, {0, 0, 0, 0, 251, ""}); }),
                   true});
  cases.push_back({"252 cells a side", with([](TSceneRecordSpec& s) { s.Areas.resize(1, {0, 0, 0, 0, 252, ""}); }),
                   false});
  return cases;
}

class SceneRecordHostile : public TSceneWorld {
 protected:
  // Loads a good scene with a shown element, then expects Name to be refused with
  // everything of that scene still in place.
  void ExpectRefusedUntouched(const std::string& Name, const std::string& What) {
    ASSERT_TRUE(Handle().LoadScene("1"));
    Handle().Element(3, 0).FState = 1;
    const size_t lines = FLog.Lines.size();
    EXPECT_FALSE(Handle().LoadScene(Name)) << What;
    EXPECT_GT(FLog.Lines.size(), lines) << What;
    EXPECT_EQ(Handle().FSceneName, "0001") << What;
    EXPECT_EQ(Handle().FCols, 7) << What;
    EXPECT_EQ(Handle().LayerCount(3), 1) << What;
    EXPECT_EQ(Handle().Element(3, 0).FState, 1) << What;
    EXPECT_EQ(Handle().Element(3, 0).FKey, "good") << What;
  }
  TSceneRecordSpec Good() {
    TSceneRecordSpec s = PlainScene(7, 7);
    s.Layers[1].push_back(SceneElement("good", 1, 1));
    return s;
  }
};

TEST_F(SceneRecordHostile, RecordsOverALimitAreRefusedAndAtTheLimitLoad) {
  std::vector<fixtures::TMrgEntry> entries{{"0001", fixtures::BuildSceneRecord(Good())}};
  const auto cases = LimitCases();
  for (size_t i = 0; i < cases.size(); ++i)
    entries.push_back({"glim" + std::to_string(i), fixtures::BuildSceneRecord(cases[i].Spec)});
  // A key or background name of 51 bytes is past its short string.
  std::string longKey = fixtures::BuildSceneRecord(Good());
  longKey[fixtures::SceneRecordOffsets(Good()).Elements[0] + 2] = 51;
  entries.push_back({"gkey", longKey});
  std::string longName = fixtures::BuildSceneRecord(Good());
  longName[0] = 51;
  entries.push_back({"gname", longName});
  Archive("dat/WSG.dat", entries);
  Make();
  for (size_t i = 0; i < cases.size(); ++i) {
    if (cases[i].Loads) {
      ASSERT_TRUE(Handle().LoadScene("glim" + std::to_string(i))) << cases[i].What;
      EXPECT_TRUE(Handle().FSceneName == "glim" + std::to_string(i)) << cases[i].What;
    } else {
      ExpectRefusedUntouched("glim" + std::to_string(i), cases[i].What);
    }
  }
  ExpectRefusedUntouched("gkey", "a key of 51 bytes");
  ExpectRefusedUntouched("gname", "a background name of 51 bytes");
  EXPECT_TRUE(FLog.Contains("refused: rows 351 over 350"));
}

TEST_F(SceneRecordHostile, ARecordCutAtAnyLengthIsRefusedBeforeTheSceneChanges) {
  const std::string whole = fixtures::BuildSceneRecord(Small());
  std::string why;
  ASSERT_TRUE(Reads(whole, why)) << why;
  std::vector<fixtures::TMrgEntry> entries{{"0001", fixtures::BuildSceneRecord(Good())}};
  for (size_t n = 0; n < whole.size(); ++n) {
    EXPECT_FALSE(Reads(whole.substr(0, n), why)) << n;
    entries.push_back({"gcut" + std::to_string(n), whole.substr(0, n)});
  }
  Archive("dat/WSG.dat", entries);
  Make();
  for (size_t n = 0; n < whole.size(); ++n) ExpectRefusedUntouched("gcut" + std::to_string(n), "cut at " + std::to_string(n));
}

TEST_F(SceneRecordHostile, DamagedRecordsLoadOrAreRefusedWithoutHarm) {
  const TSceneRecordSpec spec = Small();
  const std::string valid = fixtures::BuildSceneRecord(spec);
  const fixtures::TSceneRecordOffsets o = fixtures::SceneRecordOffsets(spec);
  std::vector<mutations::TField> fields = {{o.Rows, 2}, {o.Cols, 2}, {o.AreaCount, 1}};
  for (size_t i = 0; i < 4; ++i) fields.push_back({o.LayerCounts + 2 * i, 2});
  for (size_t at : o.Elements) {
    fields.push_back({at + 2, 1});       // the key's length
    fields.push_back({at + 2 + 51 + 16, 1});  // the mask's columns
  }
  for (size_t at : o.AreaSides) fields.push_back({at, 1});
  fields.push_back({0, 1});  // the background name's length
  std::vector<fixtures::TMrgEntry> entries;
  mutations::TPlan plan;
  plan.Seed = 36;
  plan.CutAll = 0;
  plan.CutSamples = 0;
  mutations::ForEachMutant(valid, fields, plan, [&](const std::string& b, const std::string&) {
    entries.push_back({"gmut" + std::to_string(entries.size()), b});
  });
  Archive("dat/WSG.dat", entries);
  Make();
  int loaded = 0;
  for (const auto& e : entries) {
    if (Handle().LoadScene(e.Name)) ++loaded;
    // Whatever loaded draws and answers walk tests inside the model.
    int32_t count = 0;
    TPTarray list;
    Handle().GatherVisibleElements(0, 0, count, list);
    for (int32_t i = 0; i < count; ++i) Handle().DrawSceneElement(0, 0, list[static_cast<size_t>(i)].Index, 0, 0);
    Handle().DrawOverlayLayers(0, 0);
    int32_t x = 30, y = 30;
    Handle().FindFreeSpot(x, y);
    Handle().NearestBattleArea(5, 5);
  }
  EXPECT_GT(loaded, 0);
  EXPECT_LT(loaded, static_cast<int>(entries.size()));
}

}  // namespace
