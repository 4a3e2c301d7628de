#include "game/common/URLManager.h"

namespace URLManager {

namespace {
std::string join(std::string_view folder, std::string_view name, std::string_view extension) {
    std::string s(folder);
    s += name;
    s += extension;
    return s;
}
} // namespace

std::string getEffectURL(std::string_view res) { return join("effect/bin/", res, ".effect"); }

std::optional<std::string> getModelURL(const std::optional<std::string>& res) {
    if (!res) {
        return std::nullopt;
    }
    return join("avatar/", *res, ".avatar");
}

} // namespace URLManager
