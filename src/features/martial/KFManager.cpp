#include "features/martial/KFManager.h"

TSC_KFManager* wb_KFManager = nullptr;
