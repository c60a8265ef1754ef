#pragma once
// Opens a web page outside the client: the SDL host hands it to the system browser,
// the headless host records it.
#include <string>

void OpenURL(const std::string& url);
