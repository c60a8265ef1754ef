// The top may include anything below it.
#include "engine/util/FileLog.h"
