#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Which players present a skill. Per kind a text: empty for the base class, "0" for no player
// of that kind, otherwise the suffix of the class name (often another skill's, to share its
// class). A skill without a row uses the base classes. The rows come from the folders of the
// skills that have classes of their own; none ship yet.
class PlayerDefine {
public:
    static constexpr std::string_view kModuleName = "PlayerDefine";
    struct Entry {
        std::string attack;
        std::string hit;
    };
    std::map<int64_t, Entry> Players;
};
