#pragma once
#include "net/requests/Wide.h"
