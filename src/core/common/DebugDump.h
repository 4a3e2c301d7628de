#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

// The CSV dumps of the debug collections: named by the device's local time and a suffix,
// written in the writable folder.
namespace DebugDump {

// Opens "<yyyy-mm-dd-hh-MM><suffix>", writes the header line and what `rows` writes. A file
// that cannot be written is reported with a warning and nothing is written. The upload to the
// voice-file server comes with the web request layer; until then a dump stays where it is.
void write(std::string_view suffix, std::string_view header, const std::function<void(std::ostream&)>& rows);

// The values joined by ", ".
std::string csvLine(std::initializer_list<std::string_view> values);

} // namespace DebugDump
