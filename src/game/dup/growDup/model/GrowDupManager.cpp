/*
 * Keeps the growth dungeons' config rows and the server's latest panel, and works out tries left,
 * passed layers, red points and the tab to show. Packet data comes in through the parse methods,
 * which store or merge it, refresh the hub's red point where tries are concerned, and then
 * dispatch a global event so that listeners read the new state. The queries join three sources:
 * the config rows, the dup catalogue with its sub types and level limits, and the panel's tier
 * records. The tab list is built on demand and points into the config map, so the two are cleared
 * together. Until a panel has arrived, the lookups report no record, no tries and nothing passed.
 */
#include "game/dup/growDup/model/GrowDupManager.h"

#include <algorithm>

#include "core/global/ConfigManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/dup/growDup/GrowDupEvents.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"

using GrowDup::TierRecord;

GrowDupManager::GrowDupManager(AppContext& ctx) : Model(ctx) {
    parseConfigData();
    parseRuneConfigData();
}

GrowDupManager::~GrowDupManager() = default;

void GrowDupManager::parseConfigData() {
    mTabList.clear();
    // The tab list holds pointers into mDups, so it is emptied and its flag dropped before the
    // rows are destroyed; the next getTabShowList call rebuilds it from the new rows.
    mTabListBuilt = false;
    mDups.clear();
    ConfigManager::forEachRow(kConfig, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        // Rows whose key is not a number are skipped, since the key serves as the dungeon id.
        if (std::optional<int64_t> id = key.asNumber()) {
            mDups.emplace(std::piecewise_construct, std::forward_as_tuple(*id), std::forward_as_tuple(row, *id));
        }
    });
}

void GrowDupManager::parseRuneConfigData() {
    mRunes_.clear();
    ConfigManager::forEachRow(kRuneConfig, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (std::optional<int64_t> id = key.asNumber()) {
            mRunes_.emplace(std::piecewise_construct, std::forward_as_tuple(*id), std::forward_as_tuple(row, *id));
        }
    });
}

int64_t GrowDupManager::roleLevel() const { return ctx().modules().get<RoleManager>().getRoleBaseVo().getLevel(); }

bool GrowDupManager::isOpen(int64_t functionId) const {
    return ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(functionId);
}

// Bought and item tries are added after the free part is floored at 0, so overuse of the free
// tries never eats into them. With 3 free tries, 5 used today, 2 bought and 1 from items, the
// result is 0 + 2 + 1 = 3. A tier without a record has used nothing and gets all its free tries.
int64_t GrowDupManager::remainingTries(int64_t freeTimes, const TierRecord* record) {
    if (!record) {
        return std::max<int64_t>(freeTimes, 0);
    }
    return std::max<int64_t>(freeTimes - record->today_times, 0) + record->buyed_times + record->item_times;
}

int64_t GrowDupManager::remainingTriesOfDup(int64_t dupId) const {
    const GrowDupBaseVo* vo = getGrowDupCfgByTid(dupId);
    // An unknown dungeon and a panel not yet received both give 0, whereas a tier the panel does
    // not list still gets its full free tries.
    if (!vo || !mPanel) {
        return 0;
    }
    return remainingTries(mPanel->getFreeTimes(), getAloneGrowDupVoByTrans(vo->getTrans()));
}

// Panel and tries.

void GrowDupManager::parseMsgData(int64_t freeTimes, int64_t buyTimesLimit, std::vector<TierRecord> list) {
    // The old panel is destroyed here, so record pointers obtained earlier from recordOf or
    // getLayerEntry must not be kept across this call.
    mPanel.emplace();
    mPanel->parseMsgData(freeTimes, buyTimesLimit, std::move(list));
    // The red point is settled before the event goes out, so listeners already find it up to date.
    // An event without a tier means the whole panel changed.
    checkThingTipState(freeTimes, buyTimesLimit, mPanel->getStarStateList());
    ctx().globalEvents().dispatchEvent(Event::GROW_DUP_INFO_UPDATE, std::optional<int>());
}

void GrowDupManager::updayeParseMsgData(const TierRecord& record) {
    if (mPanel) {
        auto& list = mPanel->starStateList();
        auto it = std::find_if(list.begin(), list.end(), [&](const TierRecord& r) { return r.trans == record.trans; });
        if (it != list.end()) {
            // The purchase message depends on the count rising, so the comparison has to come
            // before buy_times is overwritten below.
            if (record.buy_times > it->buy_times) {
                ctx().modules().get<Message>().show(LanguageUtil::getLanguage(9141));
            }
            // Only the counters are copied; the stored floor list, which says what has been
            // passed, is left as it was.
            it->buy_times = record.buy_times;
            it->buyed_times = record.buyed_times;
            it->today_times = record.today_times;
            it->today_item_times = record.today_item_times;
            it->item_times = record.item_times;
        } else {
            mPanel->setStarStateList(record);
        }
        setThingTipState();
    }
    // Sent even when there is no panel to merge into, in which case nothing has been stored.
    ctx().globalEvents().dispatchEvent(Event::GROW_DUP_INFO_UPDATE, std::optional<int>(record.trans));
}

void GrowDupManager::parseMsgTraceData(GrowDup::TraceRecord record) {
    mTrace = std::move(record);
    // The record was moved from above, so the event is given the stored trace.
    ctx().globalEvents().dispatchEvent(Event::GROW_DUP_TRACE_INFO_UPDATE, *mTrace);
}

void GrowDupManager::parseMsgErportData(const GrowDup::SettleRecord& record) {
    ctx().globalEvents().dispatchEvent(Event::UPDATE_GROW_DUP_TRANS_ERPORT, record);
}

// The pointer returned leads into the given list and lasts only as long as that list is neither
// resized nor replaced. A tier that is absent gives null.
const TierRecord* GrowDupManager::recordOf(const std::vector<TierRecord>& list, int trans) const {
    auto it = std::find_if(list.begin(), list.end(), [&](const TierRecord& r) { return r.trans == trans; });
    return it == list.end() ? nullptr : &*it;
}

const TierRecord* GrowDupManager::getAloneGrowDupVoByTrans(int trans) const {
    return mPanel ? recordOf(mPanel->getStarStateList(), trans) : nullptr;
}

const GrowDupBaseVo* GrowDupManager::getGrowDupCfgByTid(int64_t dupId) const {
    auto it = mDups.find(dupId);
    return it == mDups.end() ? nullptr : &it->second;
}

const GrowDupRuneBaseVo* GrowDupManager::getGrowDupRuneConfigDicById(int64_t runeId) const {
    auto it = mRunes_.find(runeId);
    return it == mRunes_.end() ? nullptr : &it->second;
}

// The catalogue is read on the first call only. A dungeon left out then stays out until
// parseConfigData clears the flag. As a result, each dungeon in this list had a catalogue row when
// it was built, and the callers use that row without a null check.
const std::map<int, std::vector<const GrowDupBaseVo*>>& GrowDupManager::getTabShowList() {
    if (mTabListBuilt) {
        return mTabList;
    }
    mTabListBuilt = true;
    DupMainManager& catalogue = ctx().modules().get<DupMainManager>();
    for (const auto& [id, vo] : mDups) {
        const DupBaseVo* row = catalogue.getDupBaseVo(id);
        if (!row) {
            // Without its catalogue row a growth dungeon has no sub type or levels.
            if (mLoggedMissing.insert(id).second) {
                log_warn("growth dungeon", id, "has no dup_config row: left out");
            }
            continue;
        }
        mTabList[row->getSubType()].push_back(&vo);
    }
    for (auto& [subType, list] : mTabList) {
        // Tabs are chosen by position in this list, so the order by layer is what makes position 1
        // the lowest layer.
        std::stable_sort(list.begin(), list.end(), [](const GrowDupBaseVo* a, const GrowDupBaseVo* b) {
            return a->getDupLayers() < b->getDupLayers();
        });
    }
    return mTabList;
}

const std::vector<GrowArtificialTab>& GrowDupManager::getArtificialTabShowList() {
    static const std::vector<GrowArtificialTab> list{{6, 4}, {7, 5}};
    return list;
}

// The next layer is the next one in sorted order, not layer + 1: with layers 1, 2 and 4, the one
// after 2 is 4. The top layer and a layer the tier does not have both give null.
const GrowDupBaseVo* GrowDupManager::getGrowDupNextLayersInfo(int64_t layer, int trans) const {
    std::vector<const GrowDupBaseVo*> tier;
    for (const auto& [id, vo] : mDups) {
        if (vo.getTrans() == trans) {
            tier.push_back(&vo);
        }
    }
    std::sort(tier.begin(), tier.end(),
              [](const GrowDupBaseVo* a, const GrowDupBaseVo* b) { return a->getDupLayers() < b->getDupLayers(); });
    for (size_t i = 0; i < tier.size(); ++i) {
        if (tier[i]->getDupLayers() == layer) {
            return i + 1 < tier.size() ? tier[i + 1] : nullptr;
        }
    }
    return nullptr;
}

std::optional<int64_t> GrowDupManager::getDupTidByTransAndLayers(int trans, int64_t layer) const {
    for (const auto& [id, vo] : mDups) {
        if (vo.getTrans() == trans && vo.getDupLayers() == layer) {
            return id;
        }
    }
    return std::nullopt;
}

std::optional<int> GrowDupManager::getDupTrans(const std::vector<const GrowDupBaseVo*>* list) {
    if (!list || list->empty()) {
        return std::nullopt;
    }
    return list->front()->getTrans();
}

const GrowDup::LayerEntry* GrowDupManager::getLayerEntry(int64_t dupId) const {
    if (!mPanel) {
        return nullptr;
    }
    for (const TierRecord& r : mPanel->getStarStateList()) {
        for (const GrowDup::LayerEntry& e : r.floor) {
            // Despite its name, floor holds a dungeon id here, not a layer number.
            if (e.floor == dupId) {
                return &e;
            }
        }
    }
    return nullptr;
}

// An entry in the panel is what counts as passed; with isAllGet the entry must also list exactly
// three stars.
bool GrowDupManager::getIsThroughByDupTid(int64_t dupId, bool isAllGet) const {
    const GrowDup::LayerEntry* e = getLayerEntry(dupId);
    return e && (!isAllGet || e->star_list.size() == 3);
}

// Red points.

bool GrowDupManager::hubRedPoint(int64_t freeTimes, const std::vector<TierRecord>& list) {
    if (!isOpen(ModuleOpenConst::FunctionId::GrowDup)) {
        return false;
    }
    if (list.empty()) {
        return true;
    }
    for (const TierRecord& r : list) {
        if (remainingTries(freeTimes, &r) > 0) {
            return true;
        }
    }
    const int64_t level = roleLevel();
    DupMainManager& catalogue = ctx().modules().get<DupMainManager>();
    for (const auto& [subType, dups] : getTabShowList()) {
        for (const GrowDupBaseVo* vo : dups) {
            const DupBaseVo* row = catalogue.getDupBaseVo(vo->getDupTid());
            const TierRecord* r = recordOf(list, vo->getTrans());
            if (r) {
                const bool named = std::any_of(r->floor.begin(), r->floor.end(), [&](const GrowDup::LayerEntry& e) {
                    return e.floor == vo->getDupTid();
                });
                if (!named && level >= row->getMinLv()) {
                    return true;
                }
            } else {
                // A tier without a record must also have its own tab function open; for a tier
                // with a record, level alone decides.
                const std::optional<int64_t> fn = TowerConst::getGrowDupTabFunID(subType);
                if (level >= row->getMinLv() && fn && isOpen(*fn)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// The buy limit is accepted but has no effect on the result.
void GrowDupManager::checkThingTipState(int64_t freeTimes, int64_t, const std::vector<TierRecord>& list) {
    const bool state = hubRedPoint(freeTimes, list);
    ctx().modules().get<TowerMainManager>().setThingTipState(TowerConst::TabType::GrowDup.type, state);
}

void GrowDupManager::setThingTipState() {
    // Without a panel the tower's flag keeps its last value.
    if (mPanel) {
        checkThingTipState(mPanel->getFreeTimes(), mPanel->getBuyTilesLimit(), mPanel->getStarStateList());
    }
}

bool GrowDupManager::getThingTipStateByTrans(int trans) {
    if (!mPanel) {
        return false;
    }
    const auto& list = mPanel->getStarStateList();
    if (list.empty()) {
        return true;
    }
    const TierRecord* r = recordOf(list, trans);
    if (r && remainingTries(mPanel->getFreeTimes(), r) > 0) {
        return true;
    }
    const size_t passed = r ? r->floor.size() : 0;
    const int64_t level = roleLevel();
    DupMainManager& catalogue = ctx().modules().get<DupMainManager>();
    size_t eligible = 0;
    for (const auto& [subType, dups] : getTabShowList()) {
        for (const GrowDupBaseVo* vo : dups) {
            if (vo->getTrans() == trans && catalogue.getDupBaseVo(vo->getDupTid())->getMinLv() <= level) {
                ++eligible;
            }
        }
    }
    // Compares the number of layers passed with the number the level allows: 3 of 4 lights the
    // point, 4 of 4 does not. A tier with nothing passed is lit even when no layer is within
    // reach.
    return passed < eligible || passed == 0;
}

// Tab choice.

GrowTabChoice GrowDupManager::getBigGestGainsType(std::optional<int> subType, bool isClick) {
    namespace Tab = TowerConst::GrowDupTabType;
    GrowTabChoice choice;
    if (subType) {
        choice.subType = *subType;
    } else {
        choice.subType = int(Tab::GrowDupSoul);
        // The loop does not stop at a match, so the last open one of the three wins, and Soul
        // remains when none is open.
        for (int64_t s : {Tab::GrowDupSoul, Tab::GrowDupTitan, Tab::GrowDupWhirl}) {
            if (const auto fn = TowerConst::getGrowDupTabFunID(s); fn && isOpen(*fn)) {
                choice.subType = int(s);
            }
        }
    }
    const int64_t level = roleLevel();
    DupMainManager& catalogue = ctx().modules().get<DupMainManager>();
    const auto& tabs = getTabShowList();
    auto candidates = [&](int s) {
        std::vector<const GrowDupBaseVo*> out;
        if (auto it = tabs.find(s); it != tabs.end()) {
            for (const GrowDupBaseVo* vo : it->second) {
                if (catalogue.getDupBaseVo(vo->getDupTid())->getMinLv() <= level) {
                    out.push_back(vo);
                }
            }
        }
        return out; // sorted by layer, as the tab list is
    };

    // With no tab asked for and no click, the sub types are tried in ascending order and the first
    // with something to do wins: its lowest unpassed layer, or its highest eligible one if all are
    // passed but tries remain. With three eligible layers passed and one try left, layer 3 is
    // chosen, provided the tier has a layer numbered 3.
    if (!subType && !isClick) {
        for (int s = 1; s <= int(TowerConst::GROW_DUP_MAX); ++s) {
            const auto cands = candidates(s);
            for (size_t i = 0; i < cands.size(); ++i) {
                if (!getIsThroughByDupTid(cands[i]->getDupTid())) {
                    return {s, int(i + 1)};
                }
            }
            if (!cands.empty()) {
                const int trans = cands.front()->getTrans();
                const TierRecord* r = getAloneGrowDupVoByTrans(trans);
                const int64_t n = int64_t(cands.size());
                // A record can only come from a panel, so testing r first also guards the use of
                // mPanel.
                if (r && remainingTries(mPanel->getFreeTimes(), r) > 0 && getDupTidByTransAndLayers(trans, n)) {
                    return {s, int(n)};
                }
            }
        }
    }

    const std::optional<int64_t> fn = TowerConst::getGrowDupTabFunID(choice.subType);
    bool inRange = false;
    if (auto it = tabs.find(choice.subType); it != tabs.end()) {
        for (const GrowDupBaseVo* vo : it->second) {
            const DupBaseVo* row = catalogue.getDupBaseVo(vo->getDupTid());
            inRange = inRange || (level >= row->getMinLv() && level <= row->getMaxLv());
        }
    }
    if (fn && isOpen(*fn) && inRange) {
        // Outside a click, the remembered tab replaces even a sub type passed in by the caller.
        if (mClickSubType && !isClick) {
            choice.subType = *mClickSubType;
        }
        const auto cands = candidates(choice.subType);
        // Starts at the last eligible layer, or 1 if there is none, and the loop moves it to the
        // first layer without three stars. With star counts 3, 3, 2 and 0, the choice is 3.
        choice.layerTab = cands.empty() ? 1 : int(cands.size());
        for (size_t i = 0; i < cands.size(); ++i) {
            if (!getIsThroughByDupTid(cands[i]->getDupTid(), true)) {
                choice.layerTab = int(i + 1);
                break;
            }
        }
    }
    return choice;
}

// Drops the session's state and reloads the dungeon rows, which also forces a new tab list. The
// rune config in mRunes_ is kept, as are the ids already warned about.
void GrowDupManager::reset() {
    mPanel.reset();
    mTrace.reset();
    mRunes.clear();
    mClickSubType.reset();
    mSpiralMax.reset();
    mSettle.reset();
    mLastEggHp.reset();
    mLastEntered.reset();
    parseConfigData();
}
