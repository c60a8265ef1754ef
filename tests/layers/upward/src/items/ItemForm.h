#pragma once
// A feature family including the stage above it: refused.
#include "shell/stage/StageCtrl.h"
