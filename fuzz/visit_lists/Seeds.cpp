/*
 * Builds whole, cut and empty lists for the two visit readers, each led by the byte that picks its
 * reader.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/ChildRecordWriter.h"

FUZZ_SEEDS(visit_lists) {
  std::string list(1, '\0');
  list += '\x03';
  for (uint8_t stage : {1, 5, 3}) {
    TVisitChildSpec s;
    s.Number = static_cast<uint16_t>(10 + stage);
    s.Stage = stage;
    s.Sex = stage == 3 ? 2 : 1;
    s.FatherIntimacy = 16;
    s.MotherIntimacy = stage == 5 ? 15 : 4;
    list += WriteVisitChildRecord(s);
  }
  seeds.Add("children", list);
  // Twenty bytes off the end leave the records short of the count, which still says 3.
  seeds.Add("children_cut", list.substr(0, list.size() - 20));
  // The first zero picks the children, the second is a count of none.
  seeds.Add("no_children", std::string(1, '\0') + std::string(1, '\0'));
  std::string times(1, '\1');
  times += '\x02';
  times += WriteVisitTimeRecord(TVisitTimeSpec{11, 0.0, 39514.378});
  times += WriteVisitTimeRecord(TVisitTimeSpec{13, 40000.5, 0.0});
  seeds.Add("visit_times", times);
  seeds.Add("visit_times_cut", times.substr(0, times.size() - 3));
}
