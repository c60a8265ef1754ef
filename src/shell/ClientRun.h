#pragma once
// The client's run on the host in use: the units' set-up in the order of the program's
// unit table, the forms, the message loop, then the destroy steps and the units'
// finalisation, which a halt anywhere (a start-up check, a missing table) still runs.
// The entry point (src/main.cpp) chooses the host and calls this; the start-up tests
// call it on the headless host.
#include <string>
#include <vector>

// Params: the command line, program name first. FrameLimit: stop after that many frame
// ticks (0: run until the main form closes). Returns the exit code.
int RunClient(const std::vector<std::string>& Params, unsigned long long FrameLimit);
