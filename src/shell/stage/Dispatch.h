#pragma once
// The server dispatch as the shell's handler families see it: the dispatch itself
// (world/session/Dispatch.h) with the stage context their handlers take, and the one
// table every family and feature module registers into.
#include "shell/stage/StageContext.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"

// The dispatch with every family and module registered, built once at the stage
// controller's creation.
const TDispatch& ServerDispatch();
// What the feature modules registered besides their handlers (their states and
// windows), built with the dispatch.
const TGameModule& GameModules();
