#include "shell/stage/StageCtrl.h"

Twb_StageCtrl* wb_StageCtrl = nullptr;
