#pragma once
// The chat-channel pop-up of the control panel. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"

class Twb_ChannelPop : public Twb_Form {};

// The live window, or null.
inline Twb_ChannelPop* wb_ChannelPop = nullptr;
