#pragma once
#include <memory>
#include <string>

#include "core/global/ConfigValue.h"

namespace cfg {

struct ParseError {
    int line = 0;
    std::string message; // "expected ..., found ..."
};

// Reads a table file as data. The file holds comments ("--" to the end of the line) and one
// table, handed back either directly (`return {...}`) or through the name it is bound to
// (`[local] NAME = {...}` then `return NAME`). Answers nothing, with the error, for a text
// outside that syntax.
std::unique_ptr<Document> parseTableFile(std::string name, std::string text, ParseError& error);

} // namespace cfg
