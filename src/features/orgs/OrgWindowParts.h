#pragma once
// What the organisation windows (ranks, rank editor, rules, rule editor, invitation)
// share: their pictures, picked in the simplified set when texts show simplified and
// a missing one logged once; their buttons; their result callback; and the way each
// becomes modal and goes.
#include <cstdint>
#include <functional>
#include <string>

class Twb_Button;
class Twb_GrBasic;
class TObject;

// The result callback of an organisation window: (confirmed, text), called once when
// the window closes; an empty one is skipped.
using TOrgResult = std::function<void(bool Ok, const std::string& Text)>;

// The picture of Key, or of Key + "s" when Simplified says the key has that form and
// texts show simplified; -1 (logged once a key) when the game has none.
int32_t OrgPicture(const std::string& Key, bool Simplified = true);
// Draws a picture at the screen point; nothing for -1.
void DrawOrgPicture(int32_t Picture, int32_t X, int32_t Y);

// A button of class T on Parent at (X, Y), W x H, with the picture of Key (see
// OrgPicture) that runs Action at its press.
template <class T>
T* OrgButton(Twb_GrBasic* Parent, const std::string& Key, bool Simplified, int32_t X, int32_t Y, int32_t W, int32_t H,
             std::function<void()> Action);

// Shown, focused and modal.
void ShowOrgWindowModal(Twb_GrBasic* Window);
// Not modal any more, when it was.
void ReleaseOrgModal(const TObject* Window);
// Calls the callback once and empties it.
void AnswerOrgResult(TOrgResult& Callback, bool Ok, const std::string& Text);
