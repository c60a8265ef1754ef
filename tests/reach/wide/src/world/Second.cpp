#include "Holder.h"
#include "net/requests/Narrow.h"
