#pragma once
// The payment-picture manager: created at the end of the main form's creation, freed
// at shutdown.
class TQRcodeManager {
 public:
  TQRcodeManager() = default;
};

extern TQRcodeManager* wb_QRcodeManager;
