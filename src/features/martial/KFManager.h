#pragma once
// The martial-arts manager, created once by the first display start.
class TSC_KFManager {};

extern TSC_KFManager* wb_KFManager;
