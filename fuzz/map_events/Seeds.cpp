#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/EventTableWriter.h"

FUZZ_SEEDS(map_events) {
  using namespace fixtures;
  const std::string condition = std::string("\x01\x02", 2) + std::string(1, 2) + I32Bytes(1) + std::string(6, '\0') +
                                std::string(1, 1) + I32Bytes(1) + std::string(10, '\0') + "\xFF";
  const std::vector<TEventEffectSpec> effects = {
      TextLinesEffect(21, {1, -1, 2}),
      BattleEffect(5601, 1, 2, 1, 0, {{46099, "name", 1, 3}}, 9, 44, {{1, 2, 3, 4, 5}}, {{5, 1, 2, 0, 0}}),
      {9, I32Bytes(7) + I32Bytes(1) + I32Bytes(8) + I32Bytes(9)},
      {28, I32Bytes(1) + std::string("\x02\x00", 2) + I32Bytes(80)},
      OneValueEffect(14, 3)};
  seeds.Add("events", std::string(1, '\0') + BuildEventData({{"e", 1, {0}, {0, 1, 2}}, {"f", 2, {}, {3, 4}}},
                                                            {condition}, effects));
  seeds.Add("texts", std::string(1, '\1') + BuildTextTable({{1, "one"}, {2, "two"}, {40, ""}}));
  seeds.Add("empty", std::string(1, '\0'));
  const std::vector<std::string> conditions = {
      TaggedCondition(1, 3, {ConditionBlock(2, {{30, 5}}), ConditionBlock(0, {{10001, 2}}), ConditionBlock(1, {{4, 5, 6}})}),
      ValuesCondition(22, {1, 2, 3}), ValuesCondition(32, {1, 2, 3, 4, 5}), std::string("\x06\x01\x02\x03\x04\x05\xFF\xFF\xFF\xFF\xFF", 11)};
  seeds.Add("conditions", std::string(1, '\0') + BuildEventData({{"e", 1, {0, 1, 2, 3}, {0}}}, conditions,
                                                                {{3, I32Bytes(1305) + I32Bytes(6) + I32Bytes(4) + "\x04"}}));
  seeds.Add("repeated texts", std::string(1, '\1') + BuildTextTable({{1, "one"}, {1, "again"}, {2, "two"}}));
}
