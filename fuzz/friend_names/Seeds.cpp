/*
 * Builds inputs in the order the target reads them: the ".frd" part, the ".txt" part, then players
 * 301 and 300, one on each side of the id limit for listed names.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/CharacterFiles.h"

FUZZ_SEEDS(friend_names) {
  const std::string known = fuzz::Part(fuzz::U16(301) + "三零一") + fuzz::Part(fuzz::U16(300) + "三零零");
  seeds.Add("friends", fuzz::Part(fixtures::FriendFile({{"__", "路人", 0},
                                                         {"__", "三零零", 300},
                                                         {"__", "三零一", 301},
                                                         {"__", "", 0, 0},
                                                         {"__", std::string(16, 'n'), 0},
                                                         {"__", "长", 0, 17}})) +
                           fuzz::Part("") + known);
  // The count claims 900 records but the bytes hold one, so at most one row may come back.
  seeds.Add("count_past_records", fuzz::Part(fixtures::FriendFile({{"__", "路人", 0}}, 900)) + fuzz::Part("") + known);
  // The empty first part leaves the ".frd" file away, so only the text form exists; 17 bytes is
  // one past the longest name.
  seeds.Add("old_text", fuzz::Part("") + fuzz::Part("三零一\r\n  路人 \r\n\r\n" + std::string(17, 'z') + "\r\n") + known);
}
