#pragma once
// Texts for the system's own places (message boxes, the window caption): unchanged on
// a simplified-Chinese system, converted to traditional characters in Big5 elsewhere.
#include <string>

#include "platform/Clock.h"

// Set once at start-up from the system locale.
extern bool LocaleIsSimplified;
void InitLocale();

std::string LocalText(const std::string& text);
inline std::string LocalTextZ(const std::string& text) { return LocalText(text); }
std::string Big5TextToGB(const std::string& text);
std::string LocalDateTimeToStr(TDateTime value);
void ShowLocalMessage(const std::string& text);
