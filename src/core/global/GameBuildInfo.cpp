/*
 * Returns the moment this source was compiled, not the whole program.
 */
#include "core/global/Game.h"

std::string Game::getGameCompileTime() { return __DATE__ " " __TIME__; }
