#pragma once
// The item families of the bag's right button: which item numbers each family claims
// and what it does with them. The dispatcher asks the rows in order (their step, then
// their place in the table); the first row that claims the number acts. Every row has
// its use; a row's use that ends the dispatch keeps an item from being used past the
// checks of its family.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class Twb_ItemForm;

// The entry the right button was pressed on.
struct TItemUse {
  Twb_ItemForm* Form = nullptr;
  int Page = 0;        // 3 or 4
  int32_t Index = 0;   // the entry's index in the page's bag section
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
};

enum class TFamilyResult : uint8_t {
  Done,  // the dispatch ends here
  Next,  // the dispatch goes on with the later rows, then the path by type
};

using TFamilyUse = TFamilyResult (*)(const TItemUse&);

struct TItemRange {
  uint16_t First = 0, Last = 0;
};

struct TItemFamily {
  // The family step: 1 first group, 2 second group, 3 privilege-flag items, 4 the
  // wound-limit, amount and confirmation items, 5 third group, 6 restricted items,
  // 7 skill tools, 8 the main switch.
  uint8_t Step = 0;
  // The folder that holds the family's rule.
  const char* Area = "items";
  const char* Name = "";
  std::vector<TItemRange> Items;
  // Claims every number when set (the family looks at the item itself and answers
  // Next for those it does not take).
  bool ClaimsAll = false;
  TFamilyUse Use = nullptr;

  bool Claims(uint16_t Item) const;
};

// The table, in the order the dispatcher asks it.
std::span<const TItemFamily> ItemFamilies();
