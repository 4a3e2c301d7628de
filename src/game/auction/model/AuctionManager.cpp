#include "game/auction/model/AuctionManager.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/auction/AuctionConst.h"
#include "game/bag/model/vo/EquipBaseVo.h"
#include "game/equip/model/EquipManager.h"
#include "game/message/Message.h"
#include "game/props/model/PropsManager.h"
#include "game/role/model/RoleManager.h"

namespace {

constexpr std::string_view kItemTable = "auction_item_cfg";
constexpr std::string_view kConditionTable = "auction_condition_cfg";
// The text is the system's own: no language row names it.
constexpr const char* kFocusFullText = "已达关注上限";

std::vector<int64_t> intList(const cfg::View& row, std::string_view field) {
    std::vector<int64_t> out;
    const cfg::View list = row.getTable(field);
    if (!list) {
        return out;
    }
    for (const cfg::Value& v : list.table()->list()) {
        if (v.isInt()) {
            out.push_back(v.intValue());
        }
    }
    return out;
}

void addUnique(std::vector<int64_t>& to, const std::vector<int64_t>& from) {
    for (int64_t v : from) {
        if (std::find(to.begin(), to.end(), v) == to.end()) {
            to.push_back(v);
        }
    }
}

} // namespace

AuctionManager::AuctionManager(AppContext& ctx) : Model(ctx) { buildCatalogue(); }

void AuctionManager::buildCatalogue() {
    ConfigManager::forEachRow(kItemTable, [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        const std::optional<int64_t> tid = key.asNumber();
        if (!tid) {
            log_warn("AuctionManager: a row of ", kItemTable, " without an item id: ", key.text());
            return;
        }
        AuctionBaseVo& vo = mBaseVoDicByTid[*tid];
        vo.setConfigData(*tid, row);
        mBaseVoDicByTabType[vo.getAuctionType()][vo.getAuctionSubType()].push_back(&vo);
    });
    ConfigManager::forEachRow(kConditionTable, [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        const std::optional<int64_t> type = key.asNumber();
        if (!type) {
            log_warn("AuctionManager: a row of ", kConditionTable, " without a big type: ", key.text());
            return;
        }
        Condition& c = mConditionDic[int(*type)];
        c.color = intList(row, "color");
        c.zhuansheng = intList(row, "zhuansheng");
        addUnique(mConditionColorList, c.color);
        addUnique(mConditionZsLvList, c.zhuansheng);
    });
}

const AuctionBaseVo* AuctionManager::getBaseVoByTid(int64_t tid) {
    auto it = mBaseVoDicByTid.find(tid);
    if (it == mBaseVoDicByTid.end()) {
        return nullptr;
    }
    fillTemplate(it->second);
    return &it->second;
}

void AuctionManager::fillTemplate(AuctionBaseVo& vo) {
    if (!vo.getIsInitPropsBaseData()) {
        // The equipment catalogue is read once at its construction: the record stays valid.
        vo.setPropsBaseData(ctx().modules().get<PropsManager>().getPropsBaseVoByTid(vo.getTid()),
                            ctx().modules().get<EquipManager>().getEquipBaseVoByTid(vo.getTid()));
    }
}

const std::vector<const AuctionBaseVo*>& AuctionManager::getBaseVoListByTabType(int type, int subType) const {
    static const std::vector<const AuctionBaseVo*> kNone;
    auto big = mBaseVoDicByTabType.find(type);
    if (big == mBaseVoDicByTabType.end()) {
        return kNone;
    }
    auto sub = big->second.find(subType);
    return sub == big->second.end() ? kNone : sub->second;
}

AuctionManager::TabBigTypeList AuctionManager::getTabBigTypeList() const {
    TabBigTypeList out;
    for (const auto& [type, subs] : mBaseVoDicByTabType) {
        out.bigTypes.push_back(type);
        out.maxSubTypeCount = std::max(out.maxSubTypeCount, subs.size());
    }
    return out;
}

std::map<int, std::vector<int>> AuctionManager::getTabTypeList() const {
    std::map<int, std::vector<int>> out;
    for (const auto& [type, subs] : mBaseVoDicByTabType) {
        std::vector<int>& list = out[type];
        for (const auto& entry : subs) {
            list.push_back(entry.first);
        }
    }
    return out;
}

std::vector<int64_t> AuctionManager::getTidListByType(int type, int subType, int zsLv, int colour) {
    namespace C = AuctionConst;
    auto big = mBaseVoDicByTabType.find(type);
    if (big == mBaseVoDicByTabType.end()) {
        return {};
    }
    const int64_t roleZsLv = ctx().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel();
    std::vector<std::pair<int64_t, int64_t>> kept; // sort value, tid
    for (const auto& [sub, list] : big->second) {
        if (subType != C::AuctionTypeAll && sub != subType) {
            continue;
        }
        for (const AuctionBaseVo* entry : list) {
            // The index points into mBaseVoDicByTid, whose records are this manager's own.
            AuctionBaseVo& vo = const_cast<AuctionBaseVo&>(*entry);
            fillTemplate(vo);
            bool keep = false;
            if (const EquipBaseVo* equip = vo.getEquipBaseVo()) {
                const bool zsOk =
                    (zsLv == C::AuctionTypeAll && equip->getZsLv() <= roleZsLv) || equip->getZsLv() == zsLv;
                keep = zsOk && (colour == C::AuctionTypeAll || equip->getColor() == colour);
            } else {
                keep = colour == C::AuctionTypeAll || vo.getColor() == colour;
            }
            if (keep) {
                kept.emplace_back(vo.getSort(), vo.getTid());
            }
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int64_t> out;
    out.reserve(kept.size());
    for (const auto& entry : kept) {
        out.push_back(entry.second);
    }
    return out;
}

std::optional<AuctionManager::Condition> AuctionManager::getConditionByBigType(int type) const {
    if (type == AuctionConst::AuctionTypeAll) {
        return Condition{mConditionColorList, mConditionZsLvList};
    }
    auto it = mConditionDic.find(type);
    if (it == mConditionDic.end()) {
        return std::nullopt;
    }
    return it->second;
}

const AuctionBaseVo* AuctionManager::catalogued(int64_t tid, std::string_view what) {
    const AuctionBaseVo* base = getBaseVoByTid(tid);
    if (!base && mWarnedTids.insert(tid).second) {
        log_warn("AuctionManager: " + std::string(what) + " of item " + std::to_string(tid) + " has no row in " +
                 std::string(kItemTable) + "; skipped");
    }
    return base;
}

std::shared_ptr<AuctionVo> AuctionManager::createAuctionVo(const AuctionListingRecord& record) {
    const AuctionBaseVo* base = catalogued(record.item_id, "a listing");
    if (!base) {
        return nullptr;
    }
    auto vo = std::make_shared<AuctionVo>(*base);
    vo->parseMsgData(*base, record);
    return vo;
}

void AuctionManager::parseMyDataListMsg(int type, const std::vector<AuctionListingRecord>& list) {
    ListingList next;
    next.reserve(list.size());
    for (const AuctionListingRecord& record : list) {
        if (auto vo = createAuctionVo(record)) {
            next.push_back(std::move(vo));
        }
    }
    mMyDataList[type] = std::move(next);
    dispatchEvent(LocalEvent::MY_LIST_CHANGE, type);
}

void AuctionManager::parseMyListUpdateMsg(int type, const AuctionListingRecord& record) {
    auto list = type == AuctionConst::MsgMyDataType::Auction ? mMyDataList.end() : mMyDataList.find(type);
    std::shared_ptr<AuctionVo> held;
    if (list != mMyDataList.end()) {
        auto it = std::find_if(list->second.begin(), list->second.end(),
                               [&record](const auto& vo) { return vo->getId() == record.id; });
        if (it != list->second.end()) {
            held = *it;
        }
    }
    if (held) {
        const RoleManager& role = ctx().modules().get<RoleManager>();
        if (role.checkIsRole(held->getBidderId()) && record.bid_player_id != held->getBidderId()) {
            setRemindParam(RemindParam{AuctionConst::RemindType::OutBid, held->getTid(), record.cur_price});
        }
        if (const AuctionBaseVo* base = catalogued(record.item_id, "an update")) {
            held->parseMsgData(*base, record);
        }
    } else if (auto vo = createAuctionVo(record); vo && list != mMyDataList.end()) {
        list->second.push_back(std::move(vo));
    }
    dispatchEvent(LocalEvent::MY_LIST_ITEM_UPDATE, type, record);
    dispatchEvent(LocalEvent::MY_LIST_CHANGE, type);
}

void AuctionManager::parseMyListDeleteMsg(int type, const std::string& id) {
    auto list = mMyDataList.find(type);
    if (list == mMyDataList.end()) {
        return;
    }
    auto it = std::find_if(list->second.begin(), list->second.end(), [&id](const auto& vo) { return vo->getId() == id; });
    if (it == list->second.end()) {
        return;
    }
    list->second.erase(it);
    dispatchEvent(LocalEvent::MY_LIST_ITEM_DELETE, type, id);
    dispatchEvent(LocalEvent::MY_LIST_CHANGE, type);
}

const AuctionManager::ListingList& AuctionManager::getMyDataListByType(int type) const {
    static const ListingList kNone;
    auto it = mMyDataList.find(type);
    return it == mMyDataList.end() ? kNone : it->second;
}

std::shared_ptr<AuctionVo> AuctionManager::getMyDataListByTypeAndId(int type, const std::string& id) const {
    for (const auto& vo : getMyDataListByType(type)) {
        if (vo->getId() == id) {
            return vo;
        }
    }
    return nullptr;
}

bool AuctionManager::getSellIsFull() const {
    if (mSellMaxNun == 0) {
        return false;
    }
    int64_t world = 0;
    int64_t camp = 0;
    for (const auto& vo : getMyDataListByType(AuctionConst::MsgMyDataType::Selling)) {
        ++(vo->getSellType() == AuctionConst::AuctionChannelType::World ? world : camp);
    }
    return world >= mSellMaxNun && camp >= mSellMaxNun;
}

void AuctionManager::parseRecordListMsg(int type, const std::vector<AuctionHistoryRecord>& list) {
    RecordList& held = mRecordList[type];
    std::vector<AuctionRecordVo> received;
    received.reserve(list.size());
    for (const AuctionHistoryRecord& record : list) {
        if (const AuctionBaseVo* base = catalogued(record.item_id, "a history record")) {
            received.emplace_back(*base).parseMsgData(*base, record);
        }
    }
    held.insert(held.begin(), received.begin(), received.end());
    if (held.size() > AuctionConst::RecordMaxCount) {
        held.erase(held.begin() + std::ptrdiff_t(AuctionConst::RecordMaxCount), held.end());
    }
    dispatchEvent(LocalEvent::RECORD_LIST_CHANGE, type);
}

const AuctionManager::RecordList& AuctionManager::getRecordByType(int type) const {
    static const RecordList kNone;
    auto it = mRecordList.find(type);
    return it == mRecordList.end() ? kNone : it->second;
}

void AuctionManager::parseFocusList(int64_t limit, const std::vector<int64_t>& list) {
    mFocusMaxNum = limit;
    // A resent list must not double the tids held.
    for (int64_t tid : list) {
        if (!checkPropsWasFocus(tid)) {
            mFocusList.push_back(tid);
        }
    }
    dispatchEvent(LocalEvent::FOCUS_LIST_CHANGE);
}

bool AuctionManager::changeFocusState(int64_t tid, bool watch) {
    auto it = std::find(mFocusList.begin(), mFocusList.end(), tid);
    if (it != mFocusList.end()) {
        if (watch) {
            return false;
        }
        mFocusList.erase(it);
        dispatchEvent(LocalEvent::FOCUS_LIST_CHANGE);
        return true;
    }
    if (!watch) {
        return false;
    }
    if (getIsFocusFull()) {
        ctx().modules().get<Message>().show(kFocusFullText);
        return false;
    }
    mFocusList.push_back(tid);
    dispatchEvent(LocalEvent::FOCUS_LIST_CHANGE);
    return true;
}

bool AuctionManager::getIsFocusFull() const { return int64_t(mFocusList.size()) >= mFocusMaxNum; }

bool AuctionManager::checkPropsWasFocus(int64_t tid) const {
    return std::find(mFocusList.begin(), mFocusList.end(), tid) != mFocusList.end();
}

void AuctionManager::setCampTabThingTip(bool flag) {
    if (mCampTabThingTip == flag) {
        return;
    }
    mCampTabThingTip = flag;
    dispatchEvent(LocalEvent::THING_TIP_CHANGE);
}

void AuctionManager::setRemindParam(std::optional<RemindParam> param) {
    mRemindParam = param;
    dispatchEvent(LocalEvent::REMIND_PARAM_CHANGE);
}

void AuctionManager::addFocusShelf(int64_t channel, int64_t tid) {
    const bool pending = std::any_of(mFocusShelfList.begin(), mFocusShelfList.end(),
                                     [tid](const KeyValueVo& kv) { return kv.getValue() == tid; });
    if (!pending) {
        mFocusShelfList.emplace_back(channel, tid);
    }
}

std::optional<KeyValueVo> AuctionManager::getOneFocusShelf() {
    if (mFocusShelfList.empty()) {
        return std::nullopt;
    }
    KeyValueVo last = mFocusShelfList.back();
    mFocusShelfList.pop_back();
    return last;
}

void AuctionManager::resetData() {
    for (auto& entry : mMyDataList) {
        entry.second.clear();
    }
    mRecordList.clear();
    mFocusList.clear();
    mFocusShelfList.clear();
    mNowSelectColor.reset();
    mNowSelectZsLv.reset();
    setRemindParam();
    setCampTabThingTip(false);
}
