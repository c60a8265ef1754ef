#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "world/GameSet.h"

FUZZ_SEEDS(character_settings) {
  Twb_GameSet settings;
  settings.SetDefaults();
  const std::string record = settings.BuildRecord();
  // Counts then records, as the list files hold them; the notes as lines.
  const std::string ignore = std::string("\x02\0\0\0", 4) + std::string(40, 'a');
  const std::string friends = std::string("\x01\0\0\0", 4) + std::string(30, 'b');
  const std::string notes = "2026/01/01 12:00:00:你杀死张三\r\n2026/01/02 12:00:00:李四将你杀死\r\n";
  seeds.Add("defaults", fuzz::Part(record) + fuzz::Part(ignore) + fuzz::Part(friends) + fuzz::Part(notes) + notes);
  seeds.Add("short_record", fuzz::Part(record.substr(0, 500)) + fuzz::Part("") + fuzz::Part("") + fuzz::Part("") + "");
  // The old text forms: id*name lines (one without "*", one whose id is no number)
  // and one name a line.
  const std::string ignoreText = "123*甲\r\nabc\r\nx9*乙\r\n  77 *丙*丁\r\n";
  const std::string friendText = "三零一\r\n  路人  \r\n\r\n" + std::string(17, 'z') + "\n";
  seeds.Add("text_forms", fuzz::Part(record) + fuzz::Part(ignoreText) + fuzz::Part(friendText) + fuzz::Part("") + "");
  seeds.Add("huge_counts", fuzz::Part(record) + fuzz::Part(std::string("\xFF\xFF\xFF\x7F", 4)) +
                               fuzz::Part(std::string("\xFF\xFF\xFF\x7F", 4)) + fuzz::Part(std::string(5000, '\n')) + "x");
}
