/*
 * Each seed is a history file followed by names to remember; "golden sword" matches a listed name
 * despite its letter case.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(lookup_items) {
  seeds.Add("history", fuzz::Part("金创药\r\nGolden Sword\r\n" + std::string(40, 'a') + "\r\n大还丹\r\n") +
                           fuzz::Part("golden sword") + fuzz::Part("新物品") + fuzz::Part(std::string(35, 'b')) +
                           fuzz::Part(std::string(35, 'b')));
  // 0x41 and 0x61 are trail bytes here, not the letters A and a, so the names differ.
  seeds.Add("empty", fuzz::Part("") + fuzz::Part("\xC1\x41") + fuzz::Part("\xC1\x61") + fuzz::Part(""));
  seeds.Add("breaks", fuzz::Part("a\r\rb\n\nc") + fuzz::Part("B") + fuzz::Part("\xB0\xA1\xB0"));
}
