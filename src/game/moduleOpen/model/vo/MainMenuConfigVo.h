/*
 * Gives typed access to one menu row: the getters pass their column names to BaseVo, and the class
 * adds no fields, so the row given at construction is the source.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/BaseVo.h"

// One row of the main-menu table `mainmenu_cfg`.
class MainMenuConfigVo : public BaseVo {
public:
    explicit MainMenuConfigVo(cfg::View row) : BaseVo(std::move(row)) {}

    int64_t getIcon() const { return getInt("icon"); }
    std::string_view getTitle() const { return getString("title"); }
    int64_t getPos() const { return getInt("pos"); }
    int64_t getFunctionId() const { return getInt("function_id"); }
    std::optional<int64_t> getType() const { return getInt("type"); }
};
