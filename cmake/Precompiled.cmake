# Precompiled headers. Most of what a file parses is the standard library, so every layer
# precompiles the parts the code includes most; above the engine the engine's headers join
# them (engine/Engine.h holds them all), and the tests add GoogleTest. The engine keeps to the
# standard library, so that an engine header change rebuilds only the engine files that
# include it. One target of each kind compiles the header and the targets like it reuse it:
# they share their compile options and defines. Configuring with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON checks that each file includes what it uses.
set(CLIENT_PCH_STD
  <algorithm> <array> <charconv> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <deque>
  <exception> <filesystem> <fstream> <functional> <limits> <map> <memory> <numbers> <optional>
  <random> <set> <source_location> <sstream> <stdexcept> <string> <string_view> <tuple>
  <type_traits> <unordered_map> <unordered_set> <utility> <variant> <vector>)
set(CLIENT_PCH_CLIENT ${CLIENT_PCH_STD} [["engine/Engine.h"]])
set(CLIENT_PCH_TESTS ${CLIENT_PCH_CLIENT} <gtest/gtest.h>)
