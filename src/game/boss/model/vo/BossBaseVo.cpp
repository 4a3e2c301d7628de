#include "game/boss/model/vo/BossBaseVo.h"

#include "core/common/AppContext.h"
#include "core/global/ConfigView.h"
#include "core/global/ModulesDefine.h"
#include "game/boss/model/BossBaseManager.h"
#include "game/scene/SceneManager.h"

namespace {

// A field that may be missing, of either kind: numbers are written in decimal.
std::string textOr(const cfg::View& row, std::string_view field, std::string_view absent) {
    const cfg::Value* v = row.get(field);
    if (v == nullptr) {
        return std::string(absent);
    }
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
    mPos = {bossRow.getReal("coor_x"), 0, bossRow.getReal("coor_y")};
    mSort = bossRow.getInt("plain");
    mAttList.clear();
    if (const cfg::View list = bossRow.getTable("view_value")) {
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
        for (size_t i = 1; i <= gem.size() && !mUseDoubleDropAble; ++i) {
            mUseDoubleDropAble = gem.getInt(int64_t(i)) == mBossTid;
        }
    }
}

const engine::Vector3& BossBaseVo::getPos() const {
    if (mPos.x == 0 && mPos.z == 0) {
        AppContext* ctx = AppContext::currentOrNull();
        ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
        if (SceneManager* scene = modules ? modules->find<SceneManager>() : nullptr) {
            const auto [x, z] = BossBaseManager::getBossPosByScene(*scene, mBossTid, mSceneTid);
            mPos = {x, 0, z};
        }
    }
    return mPos;
}
