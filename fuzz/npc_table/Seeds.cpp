#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/NpcTableWriter.h"

FUZZ_SEEDS(npc_table) {
  std::vector<fixtures::TNpcSpec> first(5), second(4);
  for (size_t i = 0; i < first.size(); ++i) {
    first[i].Id = static_cast<uint16_t>(10 * i + 1);
    first[i].Name = "npc" + std::to_string(i);
  }
  const uint16_t ids[] = {0, 21, 5, 99};
  for (size_t i = 0; i < second.size(); ++i) {
    second[i].Id = ids[i];
    second[i].Name = "x" + std::to_string(i);
  }
  const std::string a = fixtures::BuildNpcFile(first), b = fixtures::BuildNpcFile(second);
  seeds.Add("both", std::string(1, '\3') + fuzz::Part(a) + fuzz::Part(b));
  std::vector<fixtures::TNpcSpec> unsorted = first;
  std::swap(unsorted[1], unsorted[3]);
  seeds.Add("unsorted", std::string(1, '\3') + fuzz::Part(fixtures::BuildNpcFile(unsorted)) + fuzz::Part(b + "x"));
  seeds.Add("second_only", std::string(1, '\2') + fuzz::Part("") + fuzz::Part(b));
  seeds.Add("empty_files", std::string(1, '\3') + fuzz::Part("") + fuzz::Part("short"));
}
