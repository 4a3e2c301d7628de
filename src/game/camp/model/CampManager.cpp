/*
 * Keeps what the server reports about the player's faction and answers queries from that state and
 * from configuration tables. Each parse method stores its data first and raises its event
 * afterwards, so a listener that reads back sees the new values; information and flag changes are
 * also passed on to the territory's model. Table getters first run an ensure step that builds the
 * table once, which is why const getters fill mutable caches. Resetting is split in two: one step
 * drops session state such as flags, the other the faction's information and pages, and neither
 * touches the tables.
 */
#include "game/camp/model/CampManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/common/ScriptError.h"
#include "core/utils/LogUtil.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/guide/model/GuideManager.h"
#include "game/role/model/RoleManager.h"
#include "pt.pb.h"

namespace {

namespace CampKey = CampConst::CampInfoAttrKey;

constexpr std::string_view kArmorPreSale = "armorPreSale_config";
constexpr std::string_view kLvlShop = "campLvl_shop";
constexpr std::string_view kWarIntroduce = "war_introduce";

// Keys index the flag array directly, from 1 to 19. The array has 20 slots, so slot 0 stays unset
// and never counts as a raised flag.
size_t flagIndex(CampConst::FlagKey key) {
    const int k = static_cast<int>(key);
    GAME_ASSERT(k >= 1 && k <= CampConst::kFlagKeyCount, "no faction flag " + std::to_string(k));
    return static_cast<size_t>(k);
}

// The rows of a table under the keys 1, 2, 3 and on, up to the first missing one.
template <class F>
void forEachRowFromOne(cfg::View table, F&& visit) {
    // Rows are visited in key order and a gap ends the walk: with keys 1, 2 and 4 only 1 and 2 are
    // seen.
    for (int64_t key = 1;; ++key) {
        cfg::View row = table.getTable(key);
        if (!row) {
            return;
        }
        visit(key, std::move(row));
    }
}

// Adds the items one career has in a level's shop index. A career without an entry, or an entry
// without a list, adds nothing.
void appendItems(std::vector<int64_t>& out, const cfg::View& index, int64_t career) {
    const cfg::View entry = index.getTable(career);
    const cfg::View items = entry ? entry.getTable("item_id") : cfg::View();
    if (!items) {
        return;
    }
    // The list's keys start at 1, so the last item sits at `size()` itself.
    for (size_t i = 1; i <= items.size(); ++i) {
        out.push_back(items.getInt(static_cast<int64_t>(i)));
    }
}

} // namespace

CampManager::CampManager(AppContext& ctx) : Model(ctx) {}

CampManager::~CampManager() = default;

void CampManager::parseCampInfo(int64_t camp, int64_t level, int64_t curExp, std::string notice, int64_t yesterdayExp,
                                int64_t memberNum) {
    // The new object is filled before it replaces the old one. The replacement destroys the old
    // object, so a pointer taken earlier from `getCampInfoVo` must not be kept across this call.
    auto info = std::make_unique<CampInfoVo>(ctx().globalEvents());
    info->parseServerData(camp, level, curExp, std::move(notice), yesterdayExp, memberNum);
    mCampInfo = std::move(info);
    mWasInitData = true;
    dispatchEvent(LocalEvent::CAMP_INFO_UPDATE);
    relayInfoToTerritory();
}

void CampManager::parseCampInfoUpdate(const KvList& attrList, const KvStrList& stringAttrList,
                                      const KvList& int64AttrList) {
    if (!mCampInfo) {
        return;
    }
    CampInfoVo& info = *mCampInfo;
    // Shared by both numeric lists, whose entries have the same type. A notice arriving here is
    // logged and skipped, so the stored text survives.
    auto number = [&](const pt::pt_camp_kv& kv) {
        switch (kv.key()) {
        case CampKey::Camp: info.setCamp(kv.value()); break;
        case CampKey::Level: info.setLevel(kv.value()); break;
        case CampKey::CurExp: info.setCurExp(kv.value()); break;
        case CampKey::MemberNum: info.setMemberNum(kv.value()); break;
        case CampKey::YesterdayExp: info.setYesterdayExp(kv.value()); break;
        case CampKey::Notice: log_error("camp info update: the notice came as a number, skipped"); break;
        default: break; // the rank holder's name and id are not kept
        }
    };
    for (const pt::pt_camp_kv& kv : attrList) {
        number(kv);
    }
    for (const pt::pt_camp_kv_str& kv : stringAttrList) {
        switch (kv.key()) {
        case CampKey::Notice: info.setNotice(kv.value()); break;
        case CampKey::Camp:
        case CampKey::Level:
        case CampKey::CurExp:
        case CampKey::MemberNum:
        case CampKey::YesterdayExp:
            log_error("camp info update: key " + std::to_string(kv.key()) + " came as a text, skipped");
            break;
        default: break;
        }
    }
    // This list is applied last, so its value wins if a key is also in the first numeric list.
    for (const pt::pt_camp_kv& kv : int64AttrList) {
        number(kv);
    }
    dispatchEvent(LocalEvent::CAMP_INFO_UPDATE);
    relayInfoToTerritory();
}

void CampManager::parseCampMemberList(int curPage, const MemberList& memberList) {
    std::vector<CampMemberVo> page(static_cast<size_t>(memberList.size()));
    for (int i = 0; i < memberList.size(); ++i) {
        page[static_cast<size_t>(i)].parseServerData(memberList.Get(i));
    }
    // Replaces that page only; the others stay as they arrived. An empty list is stored as an
    // empty page, which `getMemberList` tells apart from a page that never came (null).
    mMemberDic[curPage] = std::move(page);
    dispatchEvent(LocalEvent::CAMP_MEMBER_LIST_UPDATE);
}

void CampManager::parseCampEventInfo(int eventTotalNum, int curPage, const EventList& eventList) {
    // Each page message overwrites the total, whichever page it carries, and does so before the
    // event goes out.
    mEventTotalNum = eventTotalNum;
    std::vector<CampEventInfoVo> page(static_cast<size_t>(eventList.size()));
    for (int i = 0; i < eventList.size(); ++i) {
        page[static_cast<size_t>(i)].parseServerData(eventList.Get(i));
    }
    mEventDic[curPage] = std::move(page);
    dispatchEvent(LocalEvent::CAMP_EVENT_LIST_UPDATE);
}

void CampManager::setLandPrivilegeList(std::vector<int64_t> list) {
    mLandPrivilegeList = std::move(list);
    dispatchEvent(LocalEvent::LAND_PRIVILEGE_CHANGE);
}

// Reads the role's own data, not the faction information, so it can answer before that information
// arrives. Without the role module it gives 0, which counts as not joined.
int64_t CampManager::ownCamp() const {
    const auto* role = ctx().modules().find<RoleManager>();
    return role ? role->getRoleBaseVo().getCampId() : 0;
}

CampManager::JoinCamp CampManager::isJoinCamp() const {
    const int64_t camp = ownCamp();
    return {camp > 0, camp};
}

const std::vector<CampMemberVo>* CampManager::getMemberList(int page) const {
    auto it = mMemberDic.find(page);
    return it == mMemberDic.end() ? nullptr : &it->second;
}

const std::vector<CampEventInfoVo>* CampManager::getEventList(int page) const {
    auto it = mEventDic.find(page);
    return it == mEventDic.end() ? nullptr : &it->second;
}

// An unset optional means "not read yet" and an empty map means "read, no rows", so an empty table
// is not read again. The map never changes once stored, which keeps the pointers handed out from
// it valid.
void CampManager::ensureCampDesc() const {
    if (mCampDesc) {
        return;
    }
    std::map<int64_t, CampDescCfgVo> rows;
    ConfigManager::forEachRow("camp_introduce", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const auto camp = key.asNumber()) {
            rows.emplace(*camp, CampDescCfgVo(*camp, row));
        }
    });
    mCampDesc = std::move(rows);
}

const CampDescCfgVo* CampManager::getCampDescCfgVo(int64_t camp) const {
    // Only ids 1 to 3 reach the table; a row under another number would not be returned.
    if (!CampConst::isCamp(camp)) {
        return nullptr;
    }
    ensureCampDesc();
    auto it = mCampDesc->find(camp);
    return it == mCampDesc->end() ? nullptr : &it->second;
}

std::string CampManager::getCampName(std::optional<int64_t> camp) const {
    if (!camp) {
        if (!mCampInfo) {
            return {};
        }
        // The id comes from the faction information, not from the role, so the name can be empty
        // while `isJoinCamp` already reports a faction.
        camp = mCampInfo->getCamp();
    }
    const CampDescCfgVo* vo = getCampDescCfgVo(*camp);
    return vo ? std::string(vo->getCampName()) : std::string();
}

void CampManager::ensureCampUpgrade() const {
    if (mCampUpgrade) {
        return;
    }
    std::map<int64_t, CampUpgradeCfgVo> rows;
    ConfigManager::forEachRow("camp_union", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const auto level = key.asNumber()) {
            rows.emplace(*level, CampUpgradeCfgVo(*level, row));
        }
    });
    // The map is ordered, so its last key is the highest level: rows 1 to 10 give 10. It must be
    // read before `rows` is moved away.
    mCampMaxLevel = rows.empty() ? 0 : rows.rbegin()->first;
    mCampUpgrade = std::move(rows);
}

const CampUpgradeCfgVo* CampManager::getCampUpgradeCfgVo(int64_t level) const {
    ensureCampUpgrade();
    auto it = mCampUpgrade->find(level);
    return it == mCampUpgrade->end() ? nullptr : &it->second;
}

int64_t CampManager::getCampMaxLevel() const {
    ensureCampUpgrade();
    return mCampMaxLevel;
}

bool CampManager::getCampIsMaxLevel() const {
    if (!mCampInfo) {
        return false;
    }
    // A level above the last row counts as the maximum too. With an empty table the maximum is 0,
    // so level 0 already qualifies.
    return mCampInfo->getLevel() >= getCampMaxLevel();
}

void CampManager::ensureActivity() const {
    if (mActivity) {
        return;
    }
    std::vector<CampActivityCfgVo> rows;
    forEachRowFromOne(ConfigManager::getCampActivityConfig(),
                      [&](int64_t id, cfg::View row) { rows.emplace_back(id, std::move(row)); });
    mActivity = std::move(rows);
}

const std::vector<CampActivityCfgVo>& CampManager::getActivityCfgList() const {
    ensureActivity();
    return *mActivity;
}

const CampActivityCfgVo* CampManager::getActivityCfgVo(int64_t id) const {
    const auto& list = getActivityCfgList();
    // Searches by id instead of using it as an index: ids start at 1, positions at 0.
    auto it = std::find_if(list.begin(), list.end(), [&](const CampActivityCfgVo& vo) { return vo.getId() == id; });
    return it == list.end() ? nullptr : &*it;
}

void CampManager::ensureArmorPreSale() const {
    if (mArmorPreSale) {
        return;
    }
    std::vector<CampArmorPreSaleVo> rows;
    forEachRowFromOne(ConfigManager::getConfig(kArmorPreSale),
                      [&](int64_t, cfg::View row) { rows.emplace_back(std::move(row)); });
    mArmorPreSale = std::move(rows);
}

const std::vector<CampArmorPreSaleVo>& CampManager::getCampArmorPreSaleList() const {
    ensureArmorPreSale();
    return *mArmorPreSale;
}

// The search takes the first match in row order, so "next piece" relies on rows sorted by
// ascending level. With pieces at 3, 5 and 8, faction level 5 shows the one at 8, since an equal
// level counts as reached; at level 8 none is above and the last piece is shown.
const CampArmorPreSaleVo* CampManager::getShowArmorVo() const {
    const auto& list = getCampArmorPreSaleList();
    if (list.empty()) {
        return nullptr;
    }
    const int64_t level = mCampInfo ? mCampInfo->getLevel() : 0;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const CampArmorPreSaleVo& vo) { return vo.getCampLev() > level; });
    return it == list.end() ? &list.back() : &*it;
}

void CampManager::ensureLvlShop() const {
    if (mLvlShop) {
        return;
    }
    std::unordered_map<int64_t, cfg::View> byLevel;
    ConfigManager::forEachRow(kLvlShop, [&](const ConfigManager::RowKey&, const cfg::View& row) {
        // Shop rows are regrouped by their `level` field, not by their key. If two rows share a
        // level, the one visited later replaces the other.
        byLevel[row.getInt("level")] = row.getTable("index");
    });
    mLvlShop = std::move(byLevel);
}

std::vector<int64_t> CampManager::getItemListByCampLev(int64_t campLev) const {
    ensureLvlShop();
    std::vector<int64_t> out;
    auto it = mLvlShop->find(campLev);
    if (it == mLvlShop->end() || !it->second) {
        return out;
    }
    const auto* role = ctx().modules().find<RoleManager>();
    const int64_t career = role ? role->getRoleBaseVo().getCareer() : 0;
    // Entry 0 holds the items for every career and is added below in any case. Without this check
    // a role whose career is 0 would get those items twice.
    if (career != 0) {
        appendItems(out, it->second, career);
    }
    appendItems(out, it->second, 0);
    return out;
}

void CampManager::ensureWarIntroduce() const {
    if (mWarPlay) {
        return;
    }
    WarPlay play;
    ConfigManager::forEachRow(kWarIntroduce, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        // A key that is not a number becomes id 0, and `emplace` keeps the first row of an id, so
        // at most one such row is stored.
        const int64_t id = key.asNumber().value_or(0);
        play.byId.emplace(id, CampWarPlayVo(id, row));
    });
    // The type lists hold pointers into `byId`, so they are built only after every row is in.
    for (const auto& [id, vo] : play.byId) {
        play.byType[vo.getType()].push_back(&vo);
    }
    for (auto& [type, list] : play.byType) {
        // Walking an unordered map gives no fixed order, so ties on the sub type are settled by
        // id. Entries with sub type and id (2, 4), (1, 9) and (1, 3) end up as ids 3, 9, 4.
        std::sort(list.begin(), list.end(), [](const CampWarPlayVo* a, const CampWarPlayVo* b) {
            return a->getSubType() != b->getSubType() ? a->getSubType() < b->getSubType() : a->getId() < b->getId();
        });
        // Holds the length of the longest type list: types with 3 and 5 entries give 5, an empty
        // table 0.
        play.maxCount = std::max(play.maxCount, list.size());
    }
    // Moving hands over the map's nodes, so the pointers in `byType` stay valid. A copy would
    // leave them pointing into the local `play`.
    mWarPlay = std::move(play);
}

const std::map<int64_t, std::vector<const CampWarPlayVo*>>& CampManager::getShowWarPlayTypeList() const {
    ensureWarIntroduce();
    return mWarPlay->byType;
}

size_t CampManager::getMaxCountByType() const {
    ensureWarIntroduce();
    return mWarPlay->maxCount;
}

const std::vector<const CampWarPlayVo*>& CampManager::getWarSubTypeList(int64_t type) const {
    // The result is a reference, so a type without entries needs an empty list that outlives the
    // call.
    static const std::vector<const CampWarPlayVo*> kNone;
    ensureWarIntroduce();
    auto it = mWarPlay->byType.find(type);
    return it == mWarPlay->byType.end() ? kNone : it->second;
}

const CampWarPlayVo* CampManager::getActorVo(int64_t id) const {
    ensureWarIntroduce();
    auto it = mWarPlay->byId.find(id);
    return it == mWarPlay->byId.end() ? nullptr : &it->second;
}

void CampManager::setFlagValue(CampConst::FlagKey key, bool value) {
    std::optional<bool>& flag = mFlags[flagIndex(key)];
    // An unset flag equals neither true nor false, so the first `false` for a key is still stored
    // and announced. Later calls with the same value stop here and raise nothing.
    if (flag == value) {
        return;
    }
    flag = value;
    dispatchEvent(LocalEvent::FLAG_VALUE_CHANGE, std::optional<CampConst::FlagKey>(key));
    // The territory's event carries the key as a plain number, while the faction's own event
    // carries the enum value.
    if (CampLandManager* land = ctx().modules().find<CampLandManager>()) {
        land->dispatchEvent(CampLandManager::LocalEvent::FLAG_VALUE_CHANGE, static_cast<int>(key));
    }
}

// The territory sits below the faction and hears its changes through its own model.
void CampManager::relayInfoToTerritory() {
    if (CampLandManager* land = ctx().modules().find<CampLandManager>()) {
        land->dispatchEvent(CampLandManager::LocalEvent::CAMP_INFO_UPDATE);
    }
}

// Reading folds "never set" into false; only `setFlagValue` sees the difference.
bool CampManager::getFlagValue(CampConst::FlagKey key) const { return mFlags[flagIndex(key)].value_or(false); }

bool CampManager::checkNeedShowRedPoint() const {
    return std::any_of(mFlags.begin(), mFlags.end(), [](const std::optional<bool>& f) { return f.value_or(false); });
}

bool CampManager::goToNextGuide(int64_t cusStep, int64_t nextStep, int64_t guideTid) {
    auto* guide = ctx().modules().find<GuideManager>();
    // The guide moves only if it is the expected one, has its table data and stands exactly at
    // `cusStep`. A repeated or late call therefore changes nothing and returns false.
    if (!guide || guide->getCurrentGuideTid() != guideTid || !guide->getGuideBaseDicByGuideTid(guideTid) ||
        guide->getCurrentGuideStepId() != cusStep) {
        return false;
    }
    guide->setCurrentGuideStepId(nextStep, true);
    return true;
}

void CampManager::clear() {
    mLandPrivilegeList.clear();
    // Flags go back to unset, not to false, so the next value set for each key is announced even
    // if it equals the one from before.
    mFlags.fill(std::nullopt);
    // Only the mark is dropped. `mCampInfo` stays, so updates that arrive before the next full
    // information are still applied to it.
    mWasInitData = false;
}

// Raises no event and makes pointers to the information and the pages invalid. The flags, the
// privileges and the arrival mark are left to `clear`, so a full reset needs both calls.
void CampManager::clearCampData() {
    mCampInfo.reset();
    mMemberDic.clear();
    mEventDic.clear();
    mEventTotalNum = 0;
}
