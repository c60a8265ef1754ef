#include "items/Ozm_Form.h"

// Its close button does not hide it: the dialog closes itself.
TOzm_Form::TOzm_Form() { ClosesItself = true; }
