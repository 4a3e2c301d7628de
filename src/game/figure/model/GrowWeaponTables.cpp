/*
 * Loads the six tables that a weapon hand shares, naming each by the hand's prefix plus a fixed
 * ending, and answers lookups over them. The constructor reads them all through eachRow, which
 * also counts the rows. A derived class can read further tables the same way before it calls
 * logLoad, which reports the count and the time since construction began.
 */
#include "game/figure/model/GrowWeaponTables.h"

#include <algorithm>

#include "core/global/ConfigManager.h"
#include "core/utils/LogUtil.h"

GrowWeaponTables::GrowWeaponTables(std::string_view prefix) : mLoadStart(std::chrono::steady_clock::now()) {
    const std::string p(prefix);
    eachRow(p, [this](int64_t key, const cfg::View& row) { mWeapons.try_emplace(key, key, row); });
    // With the prefix "grow_right_hand" this reads "grow_right_hand_upgrade". As in the other
    // tables, try_emplace keeps the first row if a key comes twice.
    eachRow(p + "_upgrade", [this](int64_t key, const cfg::View& row) { mLevels.try_emplace(key, row); });
    eachRow(p + "_skin_upgrade", [this](int64_t key, const cfg::View& row) { mStars.try_emplace(key, row); });
    eachRow(p + "_skill_upgrade", [this](int64_t key, const cfg::View& row) { mSkills.try_emplace(key, key, row); });
    eachRow(p + "_spirit_pos", [this](int64_t key, const cfg::View& row) { mHoles.try_emplace(key, key, row); });
    eachRow(p + "_spirit", [this](int64_t key, const cfg::View& row) { mStones.try_emplace(key, key, row); });
}

void GrowWeaponTables::eachRow(const std::string& table, const std::function<void(int64_t, const cfg::View&)>& f) {
    ConfigManager::forEachRow(table, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        // Rows whose key is not a number are passed over and not counted.
        if (std::optional<int64_t> id = key.asNumber()) {
            f(*id, row);
            ++mRowCount;
        }
    });
}

void GrowWeaponTables::logLoad(std::string_view owner) const {
    const auto us =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - mLoadStart).count();
    log_info(std::string(owner) + " read " + std::to_string(mRowCount) + " weapon table rows in " + std::to_string(us) +
             " us");
}

// The numbers match the keys in GrowWeaponManager::sortWeaponList, which works them out itself; a
// change to one order needs the same change in the other.
int64_t GrowWeaponTables::displayRank(const WeaponBaseVo& weapon, bool worn, bool owned) {
    if (worn) {
        return 310;
    }
    return (owned ? 300 : 200) - weapon.getColor();
}

std::vector<const WeaponBaseVo*> GrowWeaponTables::getWeaponBaseVoList() const {
    std::vector<const WeaponBaseVo*> out;
    out.reserve(mWeapons.size());
    for (const auto& [tid, weapon] : mWeapons) {
        out.push_back(&weapon);
    }
    // No weapon is owned or worn until the hand's weapon records come.
    std::stable_sort(out.begin(), out.end(), [](const WeaponBaseVo* a, const WeaponBaseVo* b) {
        return displayRank(*a, false, false) > displayRank(*b, false, false);
    });
    return out;
}

// Takes the first special attribute of the weapon's row at level kSpeAttLv; a missing row or an
// empty list gives none.
std::optional<GrowWeaponTables::SpeAtt> GrowWeaponTables::getSpeAttVoAndLvByTid(int64_t tid) const {
    const WeaponLvUpBaseVo* row = getLvUpBaseVoByTidAndLv(tid, kSpeAttLv);
    if (!row || row->getSpeAttList().empty()) {
        return std::nullopt;
    }
    return SpeAtt{row->getSpeAttList().front(), kSpeAttLv};
}
