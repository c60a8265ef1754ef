#include "net/requests/Wide.h"
#include <net/requests/Narrow.h>
