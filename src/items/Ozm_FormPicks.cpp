// The pick, hover and button handlers of the choice lists. What a pick does (asking
// for confirmation, sending the choice, opening the next window) belongs to the item
// handlers, which replace these bodies; until then a pick names its handler in the
// register of what is not built and does nothing more.
#include "engine/util/NotBuilt.h"
#include "items/Ozm_Form.h"

#define WB_CHOICE_ROW(name) \
  void TOzm_Form::name(int32_t) { NotBuilt("items", #name); }
#define WB_CHOICE(name) \
  void TOzm_Form::name() { NotBuilt("items", #name); }

WB_CHOICE_ROW(ShowRowItemInfo)
