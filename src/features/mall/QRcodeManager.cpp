#include "features/mall/QRcodeManager.h"

TQRcodeManager* wb_QRcodeManager = nullptr;
