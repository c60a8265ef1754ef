#pragma once
// The look of the operating system's own windows that the client draws itself (the
// play assistant with its group boxes, tabs, check boxes, lists and tree): dark text on
// a light face, as such windows show it. The text is near black, not black: pure black
// is the text renderer's transparent key and would not be drawn at all.
#include <cstdint>

inline constexpr uint16_t kWindowFace = 0xDEFB;
inline constexpr uint16_t kWindowText = 0x0841;
