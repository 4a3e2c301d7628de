/*
 * Keeps the set of paths marked missing and answers from it, so a path never marked counts as
 * present. Lookups match the exact string: scene 1001 is incomplete only while "maps/1001" itself
 * is marked.
 */
#include "game/subpackage/SubPackageManager.h"

#include <string>

std::pair<bool, std::string> SubPackageManager::checkResExits(std::string_view path, std::string_view) const {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    std::string extension;
    // A dot inside a folder name is no extension: "a.b/c" gives an empty one, "a/b.c" gives "c".
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
        extension = std::string(path.substr(dot + 1));
    }
    return {mMissing.count(path) == 0, extension};
}

void SubPackageManager::setResMissing(std::string_view path, bool missing) {
    if (missing) {
        mMissing.emplace(path);
    } else if (auto it = mMissing.find(path); it != mMissing.end()) {
        mMissing.erase(it);
    }
}

bool SubPackageManager::checkSceneResComplete(int64_t sceneTid) const {
    return checkResExits("maps/" + std::to_string(sceneTid), "Scene").first;
}
