#pragma once
// Probes of the machine the client runs on.
#include <string>
#include <vector>

// The dotted texts of the machine's IPv4 addresses, in the order the system lists
// its interfaces.
std::vector<std::string> GetLocalIPv4Addresses();
