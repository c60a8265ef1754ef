/*
 * Defines the game-master window pointer, which starts out null.
 */
#include "features/pets/GMForm.h"

TSC_GMForm* wb_GMForm = nullptr;
