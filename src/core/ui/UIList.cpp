/*
 * Stores registry rows by name and looks them up, giving a pointer into the map or null for an
 * unknown name.
 */
#include "core/ui/UIList.h"

void UIList::set(std::string name, UIRow row) {
    // For a taken name, emplace would keep the old row and drop the new one without a sign.
    GAME_ASSERT(!has(name), name + " is already registered as a view");
    mRows.emplace(std::move(name), std::move(row));
}

UIRow* UIList::find(std::string_view name) {
    auto it = mRows.find(name);
    return it == mRows.end() ? nullptr : &it->second;
}

const UIRow* UIList::find(std::string_view name) const {
    auto it = mRows.find(name);
    return it == mRows.end() ? nullptr : &it->second;
}
