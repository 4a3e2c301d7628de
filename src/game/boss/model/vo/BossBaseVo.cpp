/*
 * Holds one boss's configuration, merged from its floor row and its own row, and supplies position
 * and drop lists on demand. parseConfigData comes first, because the later lookups use the tid,
 * scene and package ids it stores. getPos falls back on the scene layout when the table gives no
 * coordinates. The drop getters all go through drops(), which caches a list per kind and per
 * career and sex of the role, and calls buildDrops on a miss; some kinds are built from other
 * cached kinds.
 */
#include "game/boss/model/vo/BossBaseVo.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ConfigView.h"
#include "core/global/ModulesDefine.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/reward/model/RewardPackageManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"

namespace {

// A field that may be missing, of either kind: numbers are written in decimal.
std::string textOr(const cfg::View& row, std::string_view field, std::string_view absent) {
    const cfg::Value* v = row.get(field);
    if (v == nullptr) {
        return std::string(absent);
    }
    // Integers are converted here, so an icon written as 12 becomes "12" just like one written as
    // text.
    if (v->isInt()) {
        return std::to_string(v->intValue());
    }
    return std::string(row.getString(field));
}

} // namespace

void BossBaseVo::parseConfigData(int floor, const cfg::View& floorRow, const cfg::View& bossRow) {
    mFloor = floor;
    mBossTid = bossRow.getInt("tid");
    mIcon = textOr(bossRow, "icon", "1");
    mSceneTid = floorRow.getInt("map_id");
    mNeedGold = floorRow.getInt("gold");
    mNeedBindGold = floorRow.getInt("bindgold");
    // The table's coor_y is the ground plane's second axis and goes into z; the height stays 0.
    mPos = {bossRow.getReal("coor_x"), 0, bossRow.getReal("coor_y")};
    mSort = bossRow.getInt("plain");
    // Emptied first so that parsing again does not append to the old attributes.
    mAttList.clear();
    if (const cfg::View list = bossRow.getTable("view_value")) {
        // Config lists count from 1, hence the inclusive bound; each entry is itself a list of two
        // integers.
        for (size_t i = 1; i <= list.size(); ++i) {
            const cfg::View pair = list.getTable(int64_t(i));
            mAttList.emplace_back(pair.getInt(int64_t(1)), pair.getInt(int64_t(2)));
        }
    }
    mAllBestDropAwardId = bossRow.getInt("veiw_item1");
    mAllDropAwardId = bossRow.getInt("veiw_itemp");
    mBestDropAwardCount = bossRow.getInt("is_show1");
    mDropAwardCount = bossRow.getInt("is_show2");
    mStep = bossRow.getInt("viewdrop_equip");
    mCd = bossRow.getInt("shuaxin");
    mNeedFight = bossRow.getInt("view_fight");
    mUseDoubleDropAble = false;
    if (const cfg::View gem = floorRow.getTable("gem")) {
        // Ends at the first entry equal to this boss's tid, which therefore has to be read before
        // this point. Without a `gem` list the flag stays false.
        for (size_t i = 1; i <= gem.size() && !mUseDoubleDropAble; ++i) {
            mUseDoubleDropAble = gem.getInt(int64_t(i)) == mBossTid;
        }
    }
}

const engine::Vector3& BossBaseVo::getPos() const {
    // x and z both 0 stand for "no position yet". The scene's answer is stored in mPos, so a found
    // point is looked up once, while a failed lookup yields 0, 0 again and is retried on the next
    // call.
    if (mPos.x == 0 && mPos.z == 0) {
        ModulesDefine* m = liveModules();
        if (SceneManager* scene = m ? m->find<SceneManager>() : nullptr) {
            const auto [x, z] = getBossPosByScene(*scene, mBossTid, mSceneTid);
            mPos = {x, 0, z};
        }
    }
    return mPos;
}

std::pair<double, double> BossBaseVo::getBossPosByScene(SceneManager& scene, int64_t bossTid, int64_t sceneTid) {
    const SceneLayoutVo* layout = scene.getSceneLayoutConfigData(sceneTid);
    if (layout == nullptr) {
        return {0, 0};
    }
    // The first point whose monster group equals the boss tid wins; a missing layout or no match
    // gives 0, 0, which getPos treats as still unknown.
    for (const auto& [id, point] : layout->getMonsterPointDic()) {
        if (point.getMonsterGroupId() == bossTid) {
            return {point.getPosition().x, point.getPosition().z};
        }
    }
    return {0, 0};
}

const BossBaseVo::PropsList& BossBaseVo::getSelfCareerAllBestDropList() const { return drops(SelfBest); }
const BossBaseVo::PropsList& BossBaseVo::getSelfCareerAllDropList() const { return drops(SelfAll); }
const BossBaseVo::PropsList& BossBaseVo::getAllBestDropList() const { return drops(AllBest); }
const BossBaseVo::PropsList& BossBaseVo::getAllDropList() const { return drops(All); }
const BossBaseVo::PropsList& BossBaseVo::getBestDropList() const { return drops(Best); }
const BossBaseVo::PropsList& BossBaseVo::getDropList() const { return drops(Normal); }
const BossBaseVo::PropsList& BossBaseVo::getBothDropList() const { return drops(Both); }

std::pair<int, int> BossBaseVo::ownCareerSex() {
    ModulesDefine* m = liveModules();
    const RoleManager* role = m ? m->find<RoleManager>() : nullptr;
    // Without a role manager the key is 0, 0, so the drop getters still work.
    return role ? std::pair{role->getRoleBaseVo().getCareer(), role->getRoleBaseVo().getSex()} : std::pair{0, 0};
}

BossBaseVo::PropsList BossBaseVo::packageItems(int64_t packageId) {
    ModulesDefine* m = liveModules();
    RewardPackageManager* packages = m ? m->find<RewardPackageManager>() : nullptr;
    // Package id 0 means no package and gives an empty list without asking the manager.
    return packages && packageId != 0 ? packages->getPropsVoListById(packageId) : PropsList{};
}

// Keying by career and sex makes a change of role build its own list instead of reusing one
// filtered for another career. The reference returned points into the cache, so callers must copy
// before altering it.
const BossBaseVo::PropsList& BossBaseVo::drops(DropKind kind) const {
    const std::pair<int, int> key = ownCareerSex();
    auto& cache = mDropCaches[kind];
    auto it = cache.find(key);
    if (it == cache.end()) {
        // buildDrops may call drops() again, but only for a different kind, so this kind's map is
        // not touched while its list is being built and the recursion ends.
        it = cache.emplace(key, buildDrops(kind)).first;
    }
    return it->second;
}

BossBaseVo::PropsList BossBaseVo::buildDrops(DropKind kind) const {
    const auto package = &BossBaseVo::packageItems;
    auto ownCareer = [](const PropsList& all) {
        PropsList out;
        for (const auto& item : all) {
            if (item->getIsSelfCareer()) {
                out.push_back(item);
            }
        }
        return out;
    };
    auto first = [](const PropsList& list, int64_t count) {
        // The sign is tested before the cast, as a negative count would turn into a huge size_t
        // and select the whole list. A count of 5 over 3 items gives 3, and 0 or less gives none.
        const size_t n = count > 0 ? std::min(list.size(), size_t(count)) : 0;
        return PropsList(list.begin(), list.begin() + std::ptrdiff_t(n));
    };
    switch (kind) {
    case SelfBest: return ownCareer(package(mAllBestDropAwardId));
    case SelfAll: return ownCareer(package(mAllDropAwardId));
    case AllBest: return package(mAllBestDropAwardId);
    case All: return package(mAllDropAwardId);
    // Cuts the list already filtered by career, so the count applies to items the role can use:
    // with a count of 2, the first 2 of its own career, not those among the first 2 of the
    // package.
    case Best: return first(drops(SelfBest), mBestDropAwardCount);
    case Normal: return first(drops(SelfAll), mDropAwardCount);
    case Both: {
        // A copy, because appending to the cached AllBest list would change it for its own getter.
        // Best drops come first, and an item in both packages appears twice.
        PropsList both = drops(AllBest);
        const PropsList& normal = drops(All);
        both.insert(both.end(), normal.begin(), normal.end());
        return both;
    }
    case kDropKinds: break;
    }
    return {};
}
