#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(sect_rule_book) {
  // A book of two rules and a ticked row; a rule claiming 255 bytes; a book cut inside
  // its rows; nothing.
  std::string book(1570, '\0');
  const std::string rule = "Keep the peace.";
  book[0] = static_cast<char>(rule.size());
  book.replace(1, rule.size(), rule);
  book[1515] = 1;
  book[1516] = 10;
  book[1520] = 20;
  book[1524] = 2;
  book[1525] = 30;
  seeds.Add("book", book);
  std::string lying = book;
  lying[101] = static_cast<char>(255);
  seeds.Add("lying_length", lying);
  seeds.Add("cut", book.substr(0, 1520));
  seeds.Add("empty", "");
}
