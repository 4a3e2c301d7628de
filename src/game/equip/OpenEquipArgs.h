#pragma once
#include <cstdint>
#include <optional>
#include <variant>

#include "game/event/Event.h"

// The piece a star-raising tab is asked to show, and whether it goes on to the next step.
struct EquipJumpParam {
    int64_t tid = 0;
    bool jumpNext = false;
    bool operator==(const EquipJumpParam&) const = default;
};

// What a forge tab is handed with its opening: a position to select, or a piece to jump to.
using TabParam = std::variant<int, EquipJumpParam>;

// An open request of a forge window as the controller reads it. The parameter counts only
// with a tab: without one it is dropped.
struct OpenEquipArgs {
    std::optional<int> tabType;
    std::optional<TabParam> tabParam;
    std::optional<int> subTab;

    // A parameter that is neither a number nor a record with a template id is none.
    static OpenEquipArgs of(const std::optional<TabRequest>& request);
};
