// The feature families share a layer and may include each other.
#include "items/ItemForm.h"
