#pragma once
// Texts for the system's own places (message boxes, the window caption): unchanged on
// a simplified-Chinese system, converted to traditional characters in Big5 elsewhere.
#include <string>

#include "engine/util/LocalMessage.h"
#include "platform/Clock.h"

// Set once at start-up from the system locale, which also makes LocalText the
// converter of the engine's message boxes.
extern bool LocaleIsSimplified;
void InitLocale();

std::string LocalText(const std::string& text);
std::string Big5TextToGB(const std::string& text);
std::string LocalDateTimeToStr(TDateTime value);
