#pragma once
// Where the picture code reports what goes wrong (a draw into an unloaded picture,
// a damaged picture entry, a JPEG decoding error). The client points the sink at its
// error log; until then the lines go to stderr.
#include <functional>
#include <string>

using TPictureErrorSink = std::function<void(const std::string& text)>;

// Installs the sink; an empty function restores the stderr default.
void SetPictureErrorSink(TPictureErrorSink sink);
// Hands one line (GBK) to the sink.
void PictureErrorLog(const std::string& text);
