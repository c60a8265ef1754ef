#pragma once
// The lines of the job windows: the post office's offers by their pay, the escort
// agency's goods to receive with their owners. They live with the escort windows.
#include "features/trade/EscortRules.h"
