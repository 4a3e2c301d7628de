#pragma once
#include <string>

// The build facts as the login screens show them.
namespace LoginVersionText {
std::string resVersion();
std::string engineVersion();
std::string packTime();
// The three joined by four blanks.
std::string line();
} // namespace LoginVersionText
