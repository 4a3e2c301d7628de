/*
 * Returns the date and time at which this source was compiled.
 */
#include "engine/app/App.h"

namespace engine {

std::string App::getEngineCompileTime() { return __DATE__ " " __TIME__; }

} // namespace engine
