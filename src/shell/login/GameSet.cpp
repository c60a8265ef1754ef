/*
 * Defines the global settings pointer, which is null until assigned.
 */
#include "shell/login/GameSet.h"

Twb_GameSet* wb_GameSet = nullptr;
