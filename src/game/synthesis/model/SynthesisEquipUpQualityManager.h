#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/Model.h"

// The up-quality tab of the build window: its catalogue (`compose_equip_up_quality_index_cfg`,
// one row per rebirth tier 1..6, career and position), read on first lookup. The recipes are
// the synthesis service's. The red point comes with the tab's window, which knows the worn
// pieces; until then `checkThingTip` has nothing to compute and stores no state, so the tab
// shows only its new-function mark.
class SynthesisEquipUpQualityManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SynthesisEquipUpQualityManager";
    explicit SynthesisEquipUpQualityManager(AppContext& ctx) : Model(ctx) {}

    // The catalogue's key of a tier, career and position: the colour-6 star-coded id at the
    // tier's catalogue star (5 for tiers 1 and 2, 6 for 3 and 4, 7 for 5, 8 for 6); none for a
    // tier the catalogue lacks (no piece of tier 0 has a quality raise).
    static std::optional<int64_t> getIndexKey(int64_t tier, int64_t career, int64_t position);
    // The least star a piece of that tier, career and position must have before the tab raises
    // it; none without a catalogue row.
    std::optional<int64_t> getLimitStar(int64_t tier, int64_t career, int64_t position) const;

    void checkThingTip() {}
};
