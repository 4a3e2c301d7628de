/*
 * Holds the client's state of the heart demon and works out from it what the mode may show or do.
 * Server replies come in through the parse methods, whose setters store a value first and dispatch
 * its event after. For devouring, the bag is run through the stored filters into a cached
 * candidate list, and the chosen items are weighed against the level table. A change to the bag or
 * the filters has to drop that cached list before the red point is computed, because the red point
 * keeps a copy of its own.
 */
#include "game/singleBoss/demons/model/DemonsManager.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "core/common/AppContext.h"
#include "core/common/UserStorage.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/MathUtil.h"
#include "game/bag/BagConst.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/vo/EquipBaseVo.h"
#include "game/boss/model/BossManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/investmentActivity/consts/MoonCardConst.h"
#include "game/investmentActivity/model/MoonCardManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"

namespace {

constexpr std::string_view kLevelTable = "heart_boss_rank_config";
constexpr std::string_view kStepTable = "heart_boss_config";
constexpr int64_t kStepNameText = 70221;
// Challenges without a card; getMaxFightCount adds the cards' extras to it.
constexpr int kBaseFightCount = 2;

namespace ColorType = PropsConst::ColorType;

} // namespace

// The tables are filled once, here, and not changed afterwards; the pointers handed out by
// getLevInfo, getStepInfo and getStetList rely on that.
DemonsManager::DemonsManager(AppContext& ctx) : Model(ctx) { loadConfig(); }

// Rows count from key 1 to the first gap.
void DemonsManager::loadConfig() {
    const cfg::View levels = ConfigManager::getConfig(kLevelTable);
    // A missing table fails the loop condition at once and leaves mMaxLevel at 0. Otherwise
    // mMaxLevel ends as the last key read, which is why getAttrsByLevAndStep can use it as a
    // clamp.
    for (int key = 1; levels; ++key) {
        cfg::View row = levels.getTable(int64_t(key));
        if (!row) {
            break;
        }
        const DemonsLevelVo& vo = mLevelCfgDic.emplace(key, DemonsLevelVo(std::move(row))).first->second;
        // A step seen for the first time starts at 0, so the maximum comes out right in whatever
        // order its levels appear: levels 1 to 10 of one step leave 10.
        int& top = mStepForLevDic[vo.getStep()];
        top = std::max(top, vo.getLevel());
        ++mMaxLevel;
    }
    const cfg::View steps = ConfigManager::getConfig(kStepTable);
    for (int key = 1; steps; ++key) {
        cfg::View row = steps.getTable(int64_t(key));
        if (!row) {
            break;
        }
        const DemonsStepVo& vo = mStepCfgDic.emplace(key, DemonsStepVo(ctx(), std::move(row))).first->second;
        // Points into the map's node, which std::map does not move when later rows are added.
        mStepCfgArr.push_back(&vo);
        ++mMaxStep;
        // The reverse lookup for getFloorByBossTid; if two rows name the same boss, the later step
        // wins.
        mBossSceneTidDic[vo.getBossTid()] = vo.getStep();
    }
}

const DemonsLevelVo* DemonsManager::getLevInfo(int level) const {
    auto it = mLevelCfgDic.find(level);
    return it == mLevelCfgDic.end() ? nullptr : &it->second;
}

const DemonsStepVo* DemonsManager::getStepInfo(int step) const {
    auto it = mStepCfgDic.find(step);
    return it == mStepCfgDic.end() ? nullptr : &it->second;
}

// With an empty level table the maximum is 0, so level 1 already counts as the highest.
bool DemonsManager::isMaxLevel(std::optional<int> level) const { return level.value_or(mBossLev) >= mMaxLevel; }

bool DemonsManager::isMaxStep(std::optional<int> step) const { return step.value_or(mStep) >= mMaxStep; }

std::optional<int> DemonsManager::getMaxLevForStop(int step) const {
    auto it = mStepForLevDic.find(step);
    return it == mStepForLevDic.end() ? std::nullopt : std::optional<int>(it->second);
}

int64_t DemonsManager::getMaxExp() const {
    const DemonsLevelVo* row = getLevInfo(mBossLev);
    return row ? row->getMaxExp() : 0;
}

std::optional<int> DemonsManager::getFloorByBossTid(int64_t tid) const {
    auto it = mBossSceneTidDic.find(tid);
    return it == mBossSceneTidDic.end() ? std::nullopt : std::optional<int>(it->second);
}

std::string DemonsManager::getStepName(int step) const {
    return LanguageUtil::getLanguage(kStepNameText, ExtendMath::numToCNString(double(step)));
}

std::vector<KeyValueVo> DemonsManager::getAttrsByLevAndStep(int level, int step) const {
    // Indexes the level's values by type for the merge below. Level {1: 100, 2: 50} with step {1:
    // 10, 3: 5} gives {1: 110, 3: 5}: type 2 is dropped because the step lacks it. Without a step
    // row the result is empty, whatever the level has.
    std::map<int64_t, int64_t> levelValues;
    if (const DemonsLevelVo* row = getLevInfo(std::min(level, mMaxLevel))) {
        for (const KeyValueVo& att : row->getAttrs()) {
            levelValues[att.getKey()] = att.getValue();
        }
    }
    std::vector<KeyValueVo> out;
    if (const DemonsStepVo* row = getStepInfo(std::min(step, mMaxStep))) {
        out.reserve(row->getAttrs().size());
        for (const KeyValueVo& att : row->getAttrs()) {
            auto it = levelValues.find(att.getKey());
            out.emplace_back(att.getKey(), att.getValue() + (it == levelValues.end() ? 0 : it->second));
        }
    }
    return out;
}

void DemonsManager::setLev(int level) {
    // Each repeated report of level 1 dispatches again, not just the first.
    if (level == mBossLev && level != 1) {
        return;
    }
    mBossLev = level;
    dispatchEvent(LocalEvent::LEV_CHANGE);
    dispatchEvent(LocalEvent::ATTRS_CHANGE);
}

void DemonsManager::setCurExp(int64_t exp) {
    mCurExp = exp;
    dispatchEvent(LocalEvent::EXP_CHANGE);
}

void DemonsManager::setTime(int count) {
    if (count != mTime) {
        mTime = count;
        dispatchEvent(LocalEvent::TIME_CHANGE);
    }
}

void DemonsManager::setFightNum(int64_t power) {
    if (power != mFightNum) {
        mFightNum = power;
        dispatchEvent(LocalEvent::FIGHTNUM_CHANGE);
    }
}

void DemonsManager::setStep(int step) {
    if (step == mStep && step != 1) {
        return;
    }
    mStep = step;
    dispatchEvent(LocalEvent::STEP_CHANGE);
    // Has to follow the assignment of mStep, because setPreviewStep checks against mStep + 1.
    // Going from step 2 to 5 with the old value still in place, 5 would exceed 3 and be refused.
    setPreviewStep(step);
}

const DemonsManager::ItemList& DemonsManager::dropsOf(int step) const {
    // Gives an unknown step an empty list to refer to, as the method returns a reference.
    static const ItemList kNone;
    const DemonsStepVo* row = getStepInfo(step);
    return row ? row->getDropList() : kNone;
}

void DemonsManager::setSelectStep(int step) {
    // mSelectStep starts at 1, so a first report of step 1 ends here. Its drops still arrive,
    // through setStep and setPreviewStep, because mPreStep starts at 0.
    if (step == mSelectStep) {
        return;
    }
    mSelectStep = step;
    setAwardList(dropsOf(step));
    dispatchEvent(LocalEvent::SEL_STEP_CHANGE);
}

// Only the steps up to the next one can be previewed.
void DemonsManager::setPreviewStep(int step) {
    // With mStep at 3 in a table of ten steps, 4 is accepted and 5 is ignored; a refused step
    // leaves the old preview and its drops in place.
    if (step == mPreStep || step < 1 || step > mMaxStep || step > mStep + 1) {
        return;
    }
    mPreStep = step;
    setAwardList(dropsOf(step));
    dispatchEvent(LocalEvent::PRESTEP_CHANGE);
}

// Taken by value, so the list cached in DemonsStepVo is copied and stays as it was. The preview
// and the selection both write here, and the later call decides what is shown.
void DemonsManager::setAwardList(ItemList list) {
    mAwardArr = std::move(list);
    dispatchEvent(LocalEvent::AWARD_CHANGE);
}

void DemonsManager::setAutoDevourState(int state) {
    // Any number other than 1 switches it off.
    mAutoDevourState = state == 1;
    dispatchEvent(LocalEvent::AUTO_DEVOUT_CHANGE);
}

void DemonsManager::parseHeartBossInfoMsg(int level, int step, int64_t curExp, int remainNum, int64_t fight,
                                          int64_t /*nextFight*/) {
    // The setters dispatch one after another, so a listener of LEV_CHANGE that reads at once still
    // finds the previous experience, count and step.
    setLev(level);
    setCurExp(curExp);
    setTime(remainNum);
    setFightNum(fight);
    setStep(step);
    setSelectStep(step);
}

void DemonsManager::parseLevUpMsg(int level, int64_t curExp, int64_t fight, int64_t /*nextFight*/) {
    // Dropped before the first event, so that a listener asking for candidates causes a rebuild
    // instead of getting the list from before the devour.
    mDevourEquipList.reset();
    setLev(level);
    setCurExp(curExp);
    setFightNum(fight);
    // Comes last, so it also removes items that a rebuild during the events above has put into the
    // selection.
    clearLevUpEquips();
}

void DemonsManager::parseBreakLevMsg(int level, int step, int64_t curExp, int64_t fight, int64_t /*nextFight*/) {
    setLev(level);
    setCurExp(curExp);
    setFightNum(fight);
    setStep(step);
    setSelectStep(step);
    // Raised once level, experience, power and step are all stored, so its listeners can read the
    // complete new state.
    dispatchEvent(LocalEvent::STEP_UP_SUCCESS);
}

std::string DemonsManager::storageKey() const {
    // The role's id keeps the filters of several characters on one device apart: id 1001 gives
    // "DEMON_DEVOUR1001".
    return std::string(kStorageKey) + std::to_string(ctx().modules().get<RoleManager>().getRoleBaseVo().getID());
}

std::string DemonsManager::formatDevourTypes(const std::map<int, bool>& types) {
    std::string text = "{";
    for (const auto& [type, on] : types) {
        // Only the opening brace is there before the first entry, so that one gets no comma.
        // Filter 2 on and 3 off give "{[2]=true,[3]=false}", an empty map "{}".
        if (text.size() > 1) {
            text += ",";
        }
        text += "[" + std::to_string(type) + "]=" + (on ? "true" : "false");
    }
    return text + "}";
}

// Braces around `[n]=true` or `[n]=false` entries separated by commas; blanks between tokens.
std::optional<std::map<int, bool>> DemonsManager::parseDevourTypes(std::string_view text) {
    size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
            ++i;
        }
    };
    // Moves on only past a matching token, so after a failure the next call can try another one at
    // the same place. The index does not pass the end of the text, which keeps substr from
    // throwing.
    auto take = [&](std::string_view token) {
        skip();
        if (text.substr(i, token.size()) != token) {
            return false;
        }
        i += token.size();
        return true;
    };
    std::map<int, bool> out;
    if (!take("{")) {
        return std::nullopt;
    }
    // The empty map needs its own branch, because the loop below insists on an entry.
    if (take("}")) {
        skip();
        return i == text.size() ? std::optional(out) : std::nullopt;
    }
    // After a comma the loop demands another "[", so "{[2]=true,}" is rejected.
    for (;;) {
        if (!take("[")) {
            return std::nullopt;
        }
        skip();
        const size_t digits = i;
        int key = 0;
        // Nine digits at most, since 999999999 still fits an int; a tenth digit is left standing
        // and fails the "]" that follows. The cast is there because isdigit must not be given a
        // negative char.
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - digits < 9) {
            key = key * 10 + (text[i] - '0');
            ++i;
        }
        if (i == digits || !take("]") || !take("=")) {
            return std::nullopt;
        }
        if (take("true")) {
            out[key] = true;
        } else if (take("false")) {
            out[key] = false;
        } else {
            return std::nullopt;
        }
        if (take("}")) {
            break;
        }
        if (!take(",")) {
            return std::nullopt;
        }
    }
    skip();
    // Anything but blanks after the closing brace makes the whole text unreadable.
    return i == text.size() ? std::optional(out) : std::nullopt;
}

// Read at the first use after construction or a restart; a missing or unreadable value sets
// up and stores the default.
std::map<int, bool>& DemonsManager::devourTypes() {
    if (!mDevourTypeDic) {
        const std::optional<std::string> stored = ctx().game().userStorage().getValueStr(storageKey());
        std::optional<std::map<int, bool>> parsed;
        if (stored && !stored->empty()) {
            parsed = parseDevourTypes(*stored);
        }
        // Must be set before updateDevourType is called, because that method comes back into
        // devourTypes and would otherwise recurse without end. A stored "{}" parses as an empty
        // map, so it keeps both filters off and does not bring the default back.
        mDevourTypeDic = parsed.value_or(std::map<int, bool>{});
        if (!parsed) {
            updateDevourType(DevourType::OtherCareer, true);
        }
    }
    return *mDevourTypeDic;
}

bool DemonsManager::getDevourTypeState(DevourType type) {
    const std::map<int, bool>& types = devourTypes();
    auto it = types.find(int(type));
    // A filter without an entry counts as off.
    return it != types.end() && it->second;
}

// Setting an off filter off still stores and refreshes.
void DemonsManager::updateDevourType(DevourType type, bool on) {
    std::map<int, bool>& types = devourTypes();
    if (on && getDevourTypeState(type)) {
        return;
    }
    types[int(type)] = on;
    UserStorage& storage = ctx().game().userStorage();
    storage.setValueStr(storageKey(), formatDevourTypes(types));
    storage.saveUserDefault();
    // The list goes first, then the red point is computed with equipChanged set. In the reverse
    // order isLevUpRedPoint would copy candidates that were chosen under the old filter.
    mDevourEquipList.reset();
    isDevourRedPoint(true);
    dispatchEvent(LocalEvent::DEVOUT_TYPE_CHANGE);
}

int64_t DemonsManager::devourValueOf(const PropsVo& item) const {
    const EquipBaseVo* base = ctx().modules().get<EquipManager>().getEquipBaseVoByTid(item.getTid());
    // The value belongs to the equipment's template, not to the single item; without a template it
    // is 0.
    return base ? base->getDemonsDevour() : 0;
}

const DemonsManager::ItemList& DemonsManager::getWaitDevourEquipList() {
    // The cached list holds until a devour reply, a filter change or updateBagEquipList drops it.
    if (mDevourEquipList) {
        return *mDevourEquipList;
    }
    const bool otherCareer = getDevourTypeState(DevourType::OtherCareer);
    const bool orange = getDevourTypeState(DevourType::Orange);
    // Reading the filters for the first time may have built the list already.
    if (mDevourEquipList) {
        return *mDevourEquipList;
    }
    struct Candidate {
        Item item;
        // Compared from left to right: colour, getZsLv, own career, star. With equal colour and
        // getZsLv, another career's item with star 3 comes before an own one with star 0, because
        // the career is compared first.
        std::tuple<int64_t, int, bool, int64_t> key;
    };
    std::vector<Candidate> kept;
    const EquipManager& catalogue = ctx().modules().get<EquipManager>();
    for (const Item& item : ctx().modules().get<BagManager>().getDataByTabType(BagConst::ViewTabType::Equip)) {
        const EquipBaseVo* base = catalogue.getEquipBaseVoByTid(item->getTid());
        if (base == nullptr || base->getDemonsDevour() <= 0) {
            continue;
        }
        const int64_t colour = item->getColor();
        const bool self = item->getIsSelfCareer();
        // The first filter spares own-career items above GREEN and lets the same item of another
        // career through; the second spares items from ORANGE up for either. Either one is enough
        // to keep an item out.
        if ((otherCareer && self && colour > ColorType::GREEN) || (orange && colour >= ColorType::ORANGE)) {
            continue;
        }
        // Building the list also selects the plain items: no star and GREEN or lower. Calling this
        // getter can therefore change the selection and raise DEVOUR_CHANGE.
        if (base->getEquipStar() <= 0 && colour <= ColorType::GREEN) {
            addEquipLevUp(item);
        }
        kept.push_back({item, {colour, base->getZsLv(), self, base->getEquipStar()}});
    }
    // Other careers before the own; stable, so equal items keep the bag's order.
    std::stable_sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
    ItemList list;
    list.reserve(kept.size());
    for (Candidate& c : kept) {
        list.push_back(std::move(c.item));
    }
    // The reference returned is good only until the list is next dropped, so a caller that
    // dispatches events while walking it needs a copy, as in setLevUpEquip.
    mDevourEquipList = std::move(list);
    return *mDevourEquipList;
}

void DemonsManager::updateBagEquipList() {
    // Touches neither the selection nor mEquipArr; the red point sees the new bag once
    // isDevourRedPoint or isLevUpRedPoint is called with equipChanged.
    mDevourEquipList.reset();
    dispatchEvent(LocalEvent::DEVOUT_BAG_CHANGE);
}

void DemonsManager::addEquipLevUp(const Item& item) {
    // An item already selected is not inserted again and raises no event; a null item is ignored.
    if (item && mLevUpEquipDic.emplace(item->getId(), item).second) {
        dispatchEvent(LocalEvent::DEVOUR_CHANGE);
    }
}

void DemonsManager::delEquipLevUp(int64_t id) {
    mLevUpEquipDic.erase(id);
    dispatchEvent(LocalEvent::DEVOUR_CHANGE);
}

void DemonsManager::clearLevUpEquips() {
    mLevUpEquipDic.clear();
    dispatchEvent(LocalEvent::CLEAR_EQUIP);
}

int64_t DemonsManager::getEquipDevourValue() const {
    int64_t sum = 0;
    for (const auto& [id, item] : mLevUpEquipDic) {
        sum += devourValueOf(*item);
    }
    return sum;
}

// The walk runs through the levels of later steps as well.
std::pair<int, int64_t> DemonsManager::getLevInfoByValue(int64_t value) const {
    // Example: at level 3 with 40 experience and requirements 100, 150 and 200, a value of 260
    // makes 300. Level 3 takes 100, level 4 takes 150, and the 50 left do not fill level 5, so the
    // result is {2, 50}.
    int level = mBossLev;
    int64_t rest = value + mCurExp;
    int gained = 0;
    int64_t left = 0;
    while (rest >= 0) {
        const DemonsLevelVo* row = getLevInfo(level);
        // Past the last row the walk ends with left still 0, so a surplus is not reported.
        if (row == nullptr) {
            break;
        }
        if (rest < row->getMaxExp()) {
            left = rest;
            break;
        }
        rest -= row->getMaxExp();
        ++gained;
        ++level;
    }
    return {gained, left};
}

// Adds candidates in their order until the selection gives a level.
bool DemonsManager::setLevUpEquip() {
    int64_t total = getEquipDevourValue();
    // A selection that already gives a level is left as it is and counts as success.
    if (getLevInfoByValue(total).first > 0) {
        return true;
    }
    bool added = false;
    // A copy: a listener of DEVOUR_CHANGE may drop the list.
    const ItemList candidates = getWaitDevourEquipList();
    for (const Item& item : candidates) {
        if (isEquipForLevUp(item->getId())) {
            continue;
        }
        total += devourValueOf(*item);
        addEquipLevUp(item);
        added = true;
        if (getLevInfoByValue(total).first > 0) {
            break;
        }
    }
    // True says that something was added, not that a level is reached: the candidates may run out
    // first.
    return added;
}

bool DemonsManager::isCanBreakUp() const {
    const DemonsLevelVo* row = getLevInfo(mBossLev);
    // The level has run into the next step's rows while the step itself has not followed: a level
    // of step 3 with mStep at 2 gives true.
    return row != nullptr && row->getStep() > mStep;
}

bool DemonsManager::isFunctionOpen() const {
    return ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::HeartBoss);
}

// Only green and lower candidates count: the better ones are the player's to choose.
bool DemonsManager::isLevUpRedPoint(bool equipChanged) {
    if (!isFunctionOpen()) {
        return false;
    }
    // The flag only copies the current candidate list again. Whoever passes it has to have dropped
    // mDevourEquipList first, or the copy repeats the old items.
    if (!mEquipArr || equipChanged) {
        mEquipArr = getWaitDevourEquipList();
    }
    const DemonsLevelVo* row = getLevInfo(mBossLev);
    if (row == nullptr) {
        return false;
    }
    // Counts the candidates whether selected or not. With 30 experience and a requirement of 100,
    // green items worth 40 and 35 make 105 and light the point.
    int64_t sum = mCurExp;
    for (const Item& item : *mEquipArr) {
        if (item->getColor() <= ColorType::GREEN) {
            sum += devourValueOf(*item);
        }
    }
    return sum >= row->getMaxExp();
}

bool DemonsManager::isStepUpRedPoint() const { return isFunctionOpen() && isCanBreakUp(); }

bool DemonsManager::isDevourRedPoint(bool equipChanged) {
    // isLevUpRedPoint stands first because it also refreshes mEquipArr; behind another condition
    // that is true, the short circuit would skip the refresh.
    const bool red = isLevUpRedPoint(equipChanged) || isStepUpRedPoint() || mTime > 0;
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(ModuleOpenConst::FunctionId::HeartBoss, red);
    ctx().modules().get<BossManager>().dispatchEvent(BossManager::LocalEvent::RED_POINT_CHANGE);
    return red;
}

void DemonsManager::setCompleteData(std::optional<std::vector<std::shared_ptr<PropsVo>>> list) {
    mCompleteArr = std::move(list);
    if (!mCompleteArr) {
        return;
    }
    if (mCompleteArr->size() >= 2) {
        // Items of equal colour keep the order they were given in. The comparison dereferences the
        // entries, so none of them may be null.
        std::stable_sort(mCompleteArr->begin(), mCompleteArr->end(),
                         [](const auto& a, const auto& b) { return a->getColor() > b->getColor(); });
    }
    dispatchEvent(LocalEvent::RESULT);
}

void DemonsManager::setCompleteTime() { mCompleteTime = ctx().gameManager().getClientTime(); }

// Until setCompleteTime has run, the result moves on with the clock from call to call.
int64_t DemonsManager::getCompleteTime() const { return mCompleteTime.value_or(ctx().gameManager().getClientTime()); }

void DemonsManager::setSceneTargetFloor(int step) {
    // An unset target differs from every step, so the first call always announces.
    if (mTargetFloor != step) {
        mTargetFloor = step;
        dispatchEvent(LocalEvent::TARGET_SCENE_CHANGE);
    }
}

int DemonsManager::getSceneTargetFloor() {
    // The first read fixes the target to the step selected at that moment, without an event; a
    // later change of the selection does not move it.
    if (!mTargetFloor) {
        mTargetFloor = mSelectStep;
    }
    return *mTargetFloor;
}

int DemonsManager::getMaxFightCount() const {
    using MoonCardConst::BuyType;
    using MoonCardConst::CardType;
    const MoonCardManager& cards = ctx().modules().get<MoonCardManager>();
    int count = kBaseFightCount;
    // Any state other than NoBuy counts as held. Both cards together give 2 + 1 + 2 = 5.
    if (cards.getMoonCardState(CardType::While) != BuyType::NoBuy) {
        count += DemonsConst::CardType_While_Count;
    }
    if (cards.getMoonCardState(CardType::Black) != BuyType::NoBuy) {
        count += DemonsConst::CardType_Black_Count;
    }
    return count;
}

void DemonsManager::reStart() {
    // Nothing is read here: isLevUpRedPoint and devourTypes refill these two at their next use,
    // the filters under the id of the role reported then.
    mEquipArr.reset();
    mDevourTypeDic.reset();
}
