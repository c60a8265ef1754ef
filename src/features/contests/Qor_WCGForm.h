#pragma once
// The windows of the cross-server contest: the lobby, the camp selection and the
// ranking. Each lives in its global while it exists; their contents come with the
// contest's own windows.
#include "ui/Form.h"

class TQor_WCGForm : public Twb_Form {
 public:
  // Refreshes the lobby and gives it the focus, which shows it.
  void Open();
};

class TQor_WCGSelParty : public Twb_Form {};

class TQor_WCGHistoryForm : public Twb_Form {};

// The live windows, or null.
inline TQor_WCGForm* wb_WCGForm = nullptr;
inline TQor_WCGSelParty* wb_WCGSelParty = nullptr;
inline TQor_WCGHistoryForm* wb_WCGHistoryForm = nullptr;
