// The per-file check's prelude (cmake/ClangSyntax.cmake), read precompiled by every
// check: the standard library's headers the sources use most. A source that uses one
// of them without its #include passes the check; one that misses a header of this
// repository fails it.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
