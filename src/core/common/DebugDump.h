#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

// The CSV dumps of the debug collections: named by the device's local time and a suffix,
// written in the writable folder.
namespace DebugDump {

// Opens "<yyyy-mm-dd-hh-MM><suffix>", writes the header line and what `rows` writes, then hands
// the file to the uploader that a feature installed (`CoreHooks::uploadDebugDump`) with its
// kind ("event", "timer"). A file that cannot be written is reported with a warning and
// nothing is written or uploaded.
void write(std::string_view kind, std::string_view suffix, std::string_view header,
           const std::function<void(std::ostream&)>& rows);

// The values joined by ", ".
std::string csvLine(std::initializer_list<std::string_view> values);

} // namespace DebugDump
