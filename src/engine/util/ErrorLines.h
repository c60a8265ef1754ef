#pragma once
// How many lines the client has given its error log in this run, counted whether or
// not the log is open (tests that open no log files ask it).
#include <cstdint>

uint64_t ErrorLinesWritten();
