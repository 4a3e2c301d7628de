#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/att/model/vo/KeyValueVo.h"
#include "game/figure/model/vo/SpiritBaseVo.h"
#include "game/figure/model/vo/SpiritPosBaseVo.h"
#include "game/figure/model/vo/WeaponBaseVo.h"
#include "game/figure/model/vo/WeaponLvUpBaseVo.h"
#include "game/figure/model/vo/WeaponSkillBaseVo.h"
#include "game/figure/model/vo/WeaponStarUpBaseVo.h"

// The tables of one divine-weapon hand ("<prefix>", "<prefix>_upgrade", ...), read once when
// the hand's manager is made, and their row lookups; a missing key answers none.
class GrowWeaponTables {
public:
    // The level special attribute of a weapon and the level that opens it.
    struct SpeAtt {
        KeyValueVo att;
        int lv = 0;
    };
    static constexpr int kSpeAttLv = 10;

    const WeaponBaseVo* getWeaponBaseVoByTid(int64_t tid) const { return rowOf(mWeapons, tid); }
    // Every weapon for display, higher rank first, ties by the smaller tid.
    std::vector<const WeaponBaseVo*> getWeaponBaseVoList() const;
    const WeaponLvUpBaseVo* getLvUpBaseVoByTidAndLv(int64_t tid, int64_t lv) const {
        return rowOf(mLevels, tid * 1000 + lv);
    }
    const WeaponStarUpBaseVo* getStarUpBaseVoByTidAndStar(int64_t tid, int64_t star) const {
        return rowOf(mStars, tid * 100 + star);
    }
    const WeaponSkillBaseVo* getSkillBaseVoById(int64_t skillId) const { return rowOf(mSkills, skillId); }
    // The first special attribute of the weapon's level-10 row; none without one.
    std::optional<SpeAtt> getSpeAttVoAndLvByTid(int64_t tid) const;
    const SpiritPosBaseVo* getSpiritPosBaseVoByPos(int64_t pos) const { return rowOf(mHoles, pos); }
    const SpiritBaseVo* getSpiritBaseVoByTid(int64_t tid) const { return rowOf(mStones, tid); }

    // The rank of a weapon in the display list: the worn one first, then the owned ones, each
    // group by its colour.
    static int64_t displayRank(const WeaponBaseVo& weapon, bool worn, bool owned);

protected:
    // Reads the hand's six tables.
    explicit GrowWeaponTables(std::string_view prefix);
    ~GrowWeaponTables() = default;

    // Calls f(key, row) for every numbered row of the table; counts the rows read.
    void eachRow(const std::string& table, const std::function<void(int64_t, const cfg::View&)>& f);
    // The start-up line: the rows read and the time since the load began.
    void logLoad(std::string_view owner) const;

    template <class Map>
    static const typename Map::mapped_type* rowOf(const Map& map, int64_t key) {
        auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    }

private:
    std::chrono::steady_clock::time_point mLoadStart;
    size_t mRowCount = 0;
    std::map<int64_t, WeaponBaseVo> mWeapons;
    std::map<int64_t, WeaponLvUpBaseVo> mLevels;
    std::map<int64_t, WeaponStarUpBaseVo> mStars;
    std::map<int64_t, WeaponSkillBaseVo> mSkills;
    std::map<int64_t, SpiritPosBaseVo> mHoles;
    std::map<int64_t, SpiritBaseVo> mStones;
};
