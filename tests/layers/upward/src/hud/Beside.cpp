// The hud may include the item windows below it.
#include "items/ItemForm.h"
