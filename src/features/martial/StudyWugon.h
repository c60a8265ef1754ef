#pragma once
// The martial-art learning window (learning from a master). Its contents come with
// its own window; the learning requests are sent only while it exists.
#include "ui/Form.h"

class TOzm_StudyWugon : public Twb_Form {};

// The live window, or null.
inline TOzm_StudyWugon* wb_StudyWugon = nullptr;
