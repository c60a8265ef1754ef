/*
 * Holds the shared owner pointer, null until an owner sets it.
 */
#include "world/TalkWindowLink.h"

ITalkWindowOwner* wb_TalkWindowOwner = nullptr;
