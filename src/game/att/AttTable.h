#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/scene/AttRecord.h"

// How an update's value becomes the setter's argument.
enum class AttConv : uint8_t {
    None,          // no setter
    Plain,         // the number as it comes
    Text,          // the text as it comes
    ZeroIsTrue,    // true for 0, false for any other number
    OneIsTrue,     // true for 1, false for any other number
    Percent,       // value / 100: percent to a factor
    TargetPlayer,  // the value as the target id, of a player
    TargetPet,     // ... of a pet
    TargetMonster, // ... of a monster
    TargetLose,    // no target, whatever the value
    MakeUp,        // the value and false
};

// One attribute of `AttTable.def`.
struct AttRow {
    int64_t id;
    // The language id of the display name; 0 for an attribute without one.
    int64_t lang;
    // The mage's wording where it differs, else 0.
    int64_t magicLang;
    // The value carries hundredths of a percent; and so on the role panel.
    bool percent;
    bool panelPercent;
    // `setter` is meaningless where `conv` is None.
    AttSetter setter;
    AttConv conv;
};

namespace AttTable {

inline constexpr std::array kRows{
#define ATT(name, id, lang, magicLang, percent, panelPercent, setter, conv) \
    AttRow{id, lang, magicLang, percent, panelPercent, AttSetter::setter, AttConv::conv},
#define ATT_PROVISIONAL ATT
#include "game/att/AttTable.def"
#undef ATT_PROVISIONAL
#undef ATT
};

consteval bool idsDistinct() {
    for (size_t i = 0; i < kRows.size(); ++i) {
        for (size_t j = i + 1; j < kRows.size(); ++j) {
            if (kRows[i].id == kRows[j].id) {
                return false;
            }
        }
    }
    return true;
}
static_assert(idsDistinct(), "two attributes share an id");

// The row of an id, or null.
const AttRow* find(int64_t id);

} // namespace AttTable
