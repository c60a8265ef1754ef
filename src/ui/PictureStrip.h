#pragma once
// What the picture buttons share (Twb_Button and its kin, Twb_DragButton): their
// picture is a horizontal strip of frames of the button's size, frame 0 normal and
// frame 1 pressed; a press shows frame 1 for 250 ms, and only the opaque pixels of
// the frame shown catch the mouse.
#include <cstdint>
#include <string>

class Twb_GrBasic;
class Twb_MenuHandler;

constexpr uint32_t kPressedFrameMs = 250;

// Starts the pressed frame; false (nothing changed) when the button is disabled or
// still shows the frame of an earlier press.
bool StartPressedFrame(bool enabled, int32_t& state, uint32_t& pressTime);
// Ends the pressed frame once it was shown longer than 250 ms; true when it ended now.
bool EndPressedFrame(int32_t& state, uint32_t pressTime);
// Draws frame `state` of the widget's Picture at its screen position (nothing for
// Picture -1).
void DrawStripFrame(const Twb_GrBasic& w, int32_t state, bool transparent);
// The mouse is over an opaque pixel of frame `state`; never for Picture -1.
bool OverOpaqueFrame(const Twb_GrBasic& w, int32_t state, const Twb_MenuHandler& handler);

// A strip that cannot be drawn: the key its widget asked for named no picture
// (KeyMissing: a missing archive, or a damaged one, whose lost entries' names find
// nothing). A widget whose Picture is -1 by its own making has no strip and is not
// missing one.
bool StripMissing(const Twb_GrBasic& w, bool keyMissing);
// What stands in for a missing strip, so that the player still sees the button and
// can press it: the widget's rectangle filled and framed, Text (what the picture
// would say) centred in it, the frame dark while pressed (state 1). ShiftY moves it
// from the widget's place, for a button drawn away from it (the sliding system
// column).
void DrawStandInFrame(const Twb_GrBasic& w, int32_t state, const std::string& text, int fontSize, int32_t ShiftY = 0);
// The mouse is inside the stand-in's rectangle.
bool OverStandIn(const Twb_GrBasic& w, const Twb_MenuHandler& handler, int32_t ShiftY = 0);
// The mouse is over the frame shown: an opaque pixel of frame `state`, or anywhere
// inside the stand-in of a missing strip.
bool OverFrameOrStandIn(const Twb_GrBasic& w, int32_t state, bool keyMissing, const Twb_MenuHandler& handler);
