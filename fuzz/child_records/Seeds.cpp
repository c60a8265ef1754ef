/*
 * Writes starting inputs for the child record readers, each led by the byte the target takes
 * modulo 3 to pick one.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/ChildRecordWriter.h"

FUZZ_SEEDS(child_records) {
  std::string list(1, '\0');
  // 5 and 6 are the states the target checks no kept child holds; adding the state to the id below
  // keeps the five ids distinct.
  for (uint8_t state : {0, 4, 5, 1, 6}) {
    TChildMapSpec s;
    s.Id = 30'020'001u + state;
    s.Name = "kid";
    s.State = state;
    s.X = 500;
    s.Y = 400;
    s.DisguiseNpc = state == 1 ? 41005 : 0;
    list += WriteChildMapRecord(s);
  }
  seeds.Add("map_records", list);
  seeds.Add("map_records_cut", list.substr(0, list.size() - 7));
  TOwnChildSpec own;
  own.ChildId = 30'010'001;
  own.Parent1 = 10001;
  own.Name = "own";
  own.X = 1200;
  own.Y = 900;
  own.Map = 1000;
  seeds.Add("own_child", std::string(1, '\1') + WriteOwnChildRecord(own));
  seeds.Add("empty", std::string(1, '\0'));
  // Travel records share the map record's first 30 bytes; the rest differs.
  std::string travel(1, '\2');
  for (int i = 0; i < 3; ++i) travel += WriteChildMapRecord(TChildMapSpec{}).substr(0, 35);
  seeds.Add("travel_records", travel);
}
