#pragma once
// The toolkit's plain notice: something happened (a change, a press, a dialog's turn),
// nothing to carry.
#include <functional>

using TNotify = std::function<void()>;
