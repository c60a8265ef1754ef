#include "world/Holder.h"
