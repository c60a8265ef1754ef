/*
 * Pairs one list text with six addresses, put first as a part.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(server_list) {
  const std::string list = "一线*127.0.0.1*7000\r\n二线*10.0.0.12*7000\r\nbare line\n*10.0.0.1\r";
  for (const char* address : {"127.0.0.1", "10.0.0.1", "10.0.0.12", "", "bare line", "7000"})
    seeds.Add(std::string("address_") + address, fuzz::Part(address) + list);
}
