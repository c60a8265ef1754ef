#pragma once
// The windows of message 181's small features that outlive a message: the quiz
// window and the riddle lanterns. Reset closes the one and frees the other.
void ResetFeature181Windows();
