// A base library reaching the stage controller: the layer check must refuse it.
#include "shell/stage/StageCtrl.h"
