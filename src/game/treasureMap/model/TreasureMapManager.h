#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "core/global/TableLink.h"

// The treasure maps: the dig under way and the factions' damage on the boss, handed in by
// whoever receives the treasure-map packets; the boss entries and dungeon bands with their award
// previews, read from the dig tables on first use.
class TreasureMapManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TreasureMapManager";
    // A dig under way: the map item being dug.
    struct TreasureMapInfo {
        int64_t propsId = 0;
        int64_t propsTid = 0;
    };
    // A boss entry of `dig_boss_refresh_data`: the level it applies from and its preview.
    struct BossEntry {
        int64_t id = 0;
        int64_t enterLevel = 0;
        cfg::TableLink awardShow;
    };
    // A level band of `dig_dup_award_show`: its lowest level and its preview.
    struct DupBand {
        int64_t id = 0;
        int64_t startLevel = 0;
        cfg::TableLink awardShow;
    };
    // An entry of a preview list as shown: the item (or equipment family) and its count.
    struct PreviewItem {
        int64_t tid = 0;
        int64_t num = 0;
        bool operator==(const PreviewItem&) const = default;
    };
    // A preview's two lists, each narrowed to the character's level.
    struct Preview {
        std::vector<PreviewItem> list;
        std::vector<PreviewItem> list1;
    };

    struct LocalEvent {
        // The factions' damage on the treasure-map boss changed.
        static constexpr EventName<> CAMP_HURT_CHANGE{"CAMP_HURT_CHANGE"};
    };

    explicit TreasureMapManager(AppContext& ctx);
    ~TreasureMapManager() override;

    // The damage each faction has dealt to the treasure-map boss (faction id to damage), as
    // the boss packets hand it in; sends CAMP_HURT_CHANGE.
    const std::map<int64_t, int64_t>& getBossCampHurtList() const { return mBossCampHurt; }
    void setBossCampHurtList(std::map<int64_t, int64_t> hurt) {
        mBossCampHurt = std::move(hurt);
        dispatchEvent(LocalEvent::CAMP_HURT_CHANGE);
    }

    // None while no dig is under way.
    const std::optional<TreasureMapInfo>& getTreasureMapInfo() const { return mInfo; }
    void setTreasureMapInfo(std::optional<TreasureMapInfo> info) { mInfo = info; }
    // Whether a treasure can be dug now (`dailyCheck`: asked for the daily must-do). The dig
    // rules come with the treasure-map feature; until then nothing can be dug.
    bool getCanDigThingTip(bool dailyCheck) const {
        (void)dailyCheck;
        return false;
    }
    void reset() override { mInfo.reset(); }

    // The boss entries and the bands, by key.
    const std::vector<BossEntry>& getBossEntries() const;
    const std::vector<DupBand>& getDupBands() const;
    // Null for an entry the table lacks.
    const BossEntry* getBossEntry(int64_t id) const;
    // The band whose `start_level` is the greatest not above the level; null below the first.
    const DupBand* getDupBandByLevel(int64_t level) const;
    // The linked preview with the entries whose level range holds the level; empty lists (one
    // warning) for a link to a missing row.
    Preview getPreview(const cfg::TableLink& link, int64_t level) const;

private:
    struct Tables;
    const Tables& tables() const;

    std::optional<TreasureMapInfo> mInfo;
    std::map<int64_t, int64_t> mBossCampHurt;
    mutable std::unique_ptr<Tables> mTables;
    mutable std::set<cfg::TableLink> mWarned;
};
