#pragma once
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

// The CSV dumps of the debug collections: named by the device's local time and a suffix,
// written in the writable folder.
namespace DebugDump {

struct File {
    std::string name;
    std::string path;
    std::ofstream out;
};

// Opens "<yyyy-mm-dd-hh-MM><suffix>"; logs the outcome, and answers nothing when the file
// cannot be written.
std::optional<File> open(std::string_view suffix);

// The upload to the voice-file server comes with the web request layer; until then a dump
// stays where it was written.
void finish(File& file);

// The values joined by ", ".
std::string csvLine(std::initializer_list<std::string_view> values);

} // namespace DebugDump
