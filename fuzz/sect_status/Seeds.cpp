#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(sect_status) {
  // A reply with one holder and two members; a count promising more members than
  // follow; a block cut short; nothing.
  std::string reply(242, '\0');
  reply[4] = 2;
  reply.replace(5, 2, "Me");
  reply[104] = 4;
  reply.replace(105, 4, "Mate");
  reply[240] = 2;
  std::string member(27, '\0');
  member[0] = 4;
  member.replace(1, 4, "Mate");
  member[26] = 1;
  reply += member + member;
  seeds.Add("reply", reply);
  std::string promising = reply;
  promising[241] = 1;
  seeds.Add("promises_more", promising);
  seeds.Add("cut_block", reply.substr(0, 60));
  seeds.Add("empty", "");
}
