#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"

// One pickaxe of the mine (`camp_ore`, keyed by pickaxe type): its name, the luck shown while
// upgrading into it, the dig duration and, by rebirth level, what a dig yields to its owner
// (harvest), to a robber (rob) and to the robbed owner (get).
class CampMineVo : public BaseVo {
public:
    using AwardList = std::vector<KeyValueVo>;

    CampMineVo(int type, cfg::View row);

    int getType() const { return mType; }
    std::string_view getName() const { return getString("name"); }
    int64_t getMaxLucky() const { return getInt("lucky"); }
    int64_t getTotalTime() const { return getInt("time"); }

    // The list for the rebirth level, none the player's own; null for a level without a row.
    const AwardList* getDigAwardList(std::optional<int> zsLv = std::nullopt) const;
    const AwardList* getLootAwardList(std::optional<int> zsLv = std::nullopt) const;
    const AwardList* getBeLootAwardList(std::optional<int> zsLv = std::nullopt) const;

private:
    using ByLevel = std::map<int, AwardList>;
    static ByLevel parseAwards(const cfg::View& byLevel);
    static const AwardList* find(const ByLevel& lists, std::optional<int> zsLv);

    int mType;
    ByLevel mDigAwards;
    ByLevel mLootAwards;
    ByLevel mBeLootAwards;
};
