/*
 * Tracks which role and pet study nodes are learned and derives from that the open nodes, the next
 * pet skill, the merged attributes and two red points. The config tables are filed by node and
 * level first; the learned lists and the red point cache then hold pointers into those rows, so a
 * row must outlive its users. A server message records the learned rows, rebuilds the attributes,
 * marks the cache invalid and only then recomputes the red points. These compare the cached prices
 * with the bag and store the result as flags in CampManager.
 */
#include "game/camp/model/CampStudyManager.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"

namespace {

// The tables' rows by ascending key, whatever order the table was written in.
std::map<int64_t, cfg::View> rowsOf(std::string_view table) {
    std::map<int64_t, cfg::View> rows;
    ConfigManager::forEachRow(table, [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        // Rows whose key is not a number are dropped, and of two rows with the same id the first
        // stays.
        if (const auto id = key.asNumber()) {
            rows.emplace(*id, row);
        }
    });
    return rows;
}

// Files a row's address under its node and level, so the row must already be at its final place.
// On empty tables, node 3 level 2 grows byNode to 4 nodes and node 3 to 3 slots; slots 0 and 1
// stay null until their rows come, and maxLev[3] becomes 2.
template <class Vo>
void file(std::vector<std::vector<const Vo*>>& byNode, std::vector<int>& maxLev, const Vo& vo) {
    // A negative value would turn into a huge size_t and a huge resize, so it is filed as 0.
    const auto node = static_cast<size_t>(std::max(vo.getType(), 0));
    const auto level = static_cast<size_t>(std::max(vo.getLv(), 0));
    if (byNode.size() <= node) {
        byNode.resize(node + 1);
        maxLev.resize(node + 1, 0);
    }
    if (byNode[node].size() <= level) {
        byNode[node].resize(level + 1, nullptr);
    }
    byNode[node][level] = &vo;
    maxLev[node] = std::max(maxLev[node], static_cast<int>(level));
}

// Gives null for a negative or too high index as well as for a gap in the table, so callers need
// only one check.
template <class Vo>
const Vo* at(const std::vector<std::vector<const Vo*>>& byNode, int node, int level) {
    if (node < 0 || level < 0 || static_cast<size_t>(node) >= byNode.size()) {
        return nullptr;
    }
    const auto& levels = byNode[static_cast<size_t>(node)];
    return static_cast<size_t>(level) < levels.size() ? levels[static_cast<size_t>(level)] : nullptr;
}

std::vector<int> nodesOf(const auto& byNode) {
    std::vector<int> nodes;
    for (size_t n = 0; n < byNode.size(); ++n) {
        // Empty nodes are just gaps left by the resize in file. The result is ascending, which
        // fixes the order in which nextPetSkillId visits the nodes.
        if (!byNode[n].empty()) {
            nodes.push_back(static_cast<int>(n));
        }
    }
    return nodes;
}

// Every learned node's entries, by attribute id from high to low; equal ids in learning order.
template <class Vo>
std::vector<KeyValueVo> mergedAttr(const std::vector<const Vo*>& learned, const std::vector<int>& order) {
    std::vector<KeyValueVo> list;
    for (int node : order) {
        // No range check: each node in the order must have a slot in learned, which record
        // provides by growing the list before it adds the node.
        if (const Vo* vo = learned[static_cast<size_t>(node)]) {
            const auto& attrs = vo->getAttrList();
            list.insert(list.end(), attrs.begin(), attrs.end());
        }
    }
    // Equal ids are kept as separate entries, not summed. If the first node gives (3, 10) and (5,
    // 20) and the second (5, 1), the list becomes (5, 20), (5, 1), (3, 10).
    std::stable_sort(list.begin(), list.end(),
                     [](const KeyValueVo& a, const KeyValueVo& b) { return a.getKey() > b.getKey(); });
    return list;
}

// Keeps each node in the order once, at its latest learning: with 1, 2, 3 learned, learning 1
// again gives 2, 3, 1.
void learnInOrder(std::vector<int>& order, int node) {
    order.erase(std::remove(order.begin(), order.end(), node), order.end());
    order.push_back(node);
}

// A node holds one learned row, and the last one recorded wins whatever its level, so a repeated
// node in a server list ends with its last id.
template <class Vo>
void record(std::vector<const Vo*>& learned, std::vector<int>& order, const Vo& vo) {
    const auto node = static_cast<size_t>(vo.getType());
    if (learned.size() <= node) {
        learned.resize(node + 1, nullptr);
    }
    learned[node] = &vo;
    learnInOrder(order, vo.getType());
}

} // namespace

// Both live as long as the context; the red points run on every bag change.
CampManager& CampStudyManager::campManager() const {
    // Looked up on the first call, so the constructor, which only reads tables, does not need the
    // other module yet.
    if (!mCamp) {
        mCamp = &ctx().modules().get<CampManager>();
    }
    return *mCamp;
}

BagManager& CampStudyManager::bag() const {
    if (!mBag) {
        mBag = &ctx().modules().get<BagManager>();
    }
    return *mBag;
}

CampStudyManager::CampStudyManager(AppContext& ctx) : Model(ctx) {
    parseRoleConfig();
    parsePetConfig();
}

// Clearing mRoleById destroys the rows that the node table, the learned list and the cache point
// to, so all three are refilled or invalidated before the method ends.
void CampStudyManager::parseRoleConfig() {
    mRoleById.clear();
    mRoleByNode.clear();
    mRoleMaxLev.clear();
    mRoleNamesByCampLv.clear();
    for (auto& [id, row] : rowsOf("academy_body")) {
        auto [it, added] = mRoleById.emplace(id, CampStudyRoleVo(id, row));
        (void)added;
        file(mRoleByNode, mRoleMaxLev, it->second);
        // Each node is listed once, through its level 0 row, so getRoleNewSkillName does not
        // repeat a name for every level.
        if (it->second.getLv() == 0) {
            mRoleNamesByCampLv.emplace_back(it->second.getCampLv(), std::string(it->second.getName()));
        }
    }
    mRoleNodes = nodesOf(mRoleByNode);
    mRoleLearned.assign(mRoleByNode.size(), nullptr);
    mRedCache.valid = false;
}

void CampStudyManager::parsePetConfig() {
    mPetById.clear();
    mPetByNode.clear();
    mPetMaxLev.clear();
    for (auto& [id, row] : rowsOf("academy_pet")) {
        auto [it, added] = mPetById.emplace(id, CampStudyPetVo(id, row));
        (void)added;
        file(mPetByNode, mPetMaxLev, it->second);
    }
    mPetNodes = nodesOf(mPetByNode);
    mPetLearned.assign(mPetByNode.size(), nullptr);
    mRedCache.valid = false;
    // The selection starts at node 1, level 1. Without such a row it stays as it was.
    if (const CampStudyPetVo* first = petRow(1, 1)) {
        mSelectPetId = first->getId();
    }
}

// Replaces everything learned with the server's full lists; the order of the ids becomes the
// learning order. The red points and the pet selection are brought up to date before
// STUDY_INFO_CHANGE goes out.
void CampStudyManager::parseStudyInfomsg(const std::vector<int64_t>& roleIds, const std::vector<int64_t>& petIds) {
    mRoleLearned.assign(mRoleByNode.size(), nullptr);
    mRoleLearnOrder.clear();
    for (int64_t id : roleIds) {
        if (const CampStudyRoleVo* vo = getSkillCfgVo(id)) {
            record(mRoleLearned, mRoleLearnOrder, *vo);
        } else {
            // An unknown role id is logged and skipped, and the rest of the list still counts. An
            // unknown pet id is skipped without a log line.
            log_error("技能不存在：" + std::to_string(id));
        }
    }
    mPetLearned.assign(mPetByNode.size(), nullptr);
    mPetLearnOrder.clear();
    for (int64_t id : petIds) {
        if (const CampStudyPetVo* vo = getPetSkillCfgVo(id)) {
            record(mPetLearned, mPetLearnOrder, *vo);
        }
    }
    rebuildRoleAttr();
    rebuildPetAttr();
    // Must come before the red point calls, which would otherwise reuse prices worked out from the
    // previous learned rows.
    mRedCache.valid = false;
    checkActiveSkillId(true);
    isRedPointByRole();
    isRedPointByPet();
    dispatchEvent(LocalEvent::STUDY_INFO_CHANGE);
}

// Applies a single learned skill. Every type other than Role is handled as a pet skill, and an id
// without a row changes nothing and sends nothing.
void CampStudyManager::parseStudySkillId(int64_t studyType, int64_t id) {
    if (studyType == CampConst::StudyType::Role) {
        const CampStudyRoleVo* vo = getSkillCfgVo(id);
        if (!vo) {
            return;
        }
        record(mRoleLearned, mRoleLearnOrder, *vo);
        rebuildRoleAttr();
        mRedCache.valid = false;
        // The event carries the node and not the skill id; the attributes are already rebuilt at
        // this point.
        dispatchEvent(LocalEvent::ACTIVE_SKILL, vo->getType());
        isRedPointByRole();
        return;
    }
    const CampStudyPetVo* vo = getPetSkillCfgVo(id);
    if (!vo) {
        return;
    }
    record(mPetLearned, mPetLearnOrder, *vo);
    rebuildPetAttr();
    mRedCache.valid = false;
    // The learned skill may have been the selected one, so the selection moves on before
    // ACTIVE_SKILL is sent.
    checkActiveSkillId(true);
    dispatchEvent(LocalEvent::ACTIVE_SKILL, vo->getType());
    isRedPointByPet();
}

void CampStudyManager::setStudyType(int64_t type) {
    if (type == mStudyType) {
        return;
    }
    mStudyType = type;
    dispatchEvent(LocalEvent::TYPE_CHANGE);
}

// Ids are node x 10000 + level: the by-node table answers first.
constexpr int64_t kNodeStep = 10000;

const CampStudyRoleVo* CampStudyManager::getSkillCfgVo(int64_t id) const {
    // Id 30002 is looked up as node 3, level 2. The id comparison rejects a row that merely sits
    // in that slot, for example after the casts to int cut a very large id; such ids go to the map
    // instead.
    if (const CampStudyRoleVo* vo = roleRow(static_cast<int>(id / kNodeStep), static_cast<int>(id % kNodeStep));
        vo && vo->getId() == id) {
        return vo;
    }
    auto it = mRoleById.find(id);
    return it == mRoleById.end() ? nullptr : &it->second;
}

// The whole text must be one decimal number in range: "30002" works, while "30002x", an empty text
// or an overflowing number gives null.
const CampStudyRoleVo* CampStudyManager::getSkillCfgVo(std::string_view id) const {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    if (ec != std::errc() || end != id.data() + id.size()) {
        return nullptr;
    }
    return getSkillCfgVo(value);
}

const CampStudyPetVo* CampStudyManager::getPetSkillCfgVo(int64_t id) const {
    // Same split and same fallback as for the role ids.
    if (const CampStudyPetVo* vo = petRow(static_cast<int>(id / kNodeStep), static_cast<int>(id % kNodeStep));
        vo && vo->getId() == id) {
        return vo;
    }
    auto it = mPetById.find(id);
    return it == mPetById.end() ? nullptr : &it->second;
}

const CampStudyRoleVo* CampStudyManager::roleRow(int node, int level) const { return at(mRoleByNode, node, level); }
const CampStudyPetVo* CampStudyManager::petRow(int node, int level) const { return at(mPetByNode, node, level); }

// An unknown node gives 0, the same as a node that has only its level 0 row.
int CampStudyManager::getRoleMaxLev(int node) const {
    return node >= 0 && static_cast<size_t>(node) < mRoleMaxLev.size() ? mRoleMaxLev[static_cast<size_t>(node)] : 0;
}
int CampStudyManager::getPetMaxLev(int node) const {
    return node >= 0 && static_cast<size_t>(node) < mPetMaxLev.size() ? mPetMaxLev[static_cast<size_t>(node)] : 0;
}

// Null means not learned or not a node; it never falls back to a config row.
const CampStudyRoleVo* CampStudyManager::getActiveSkillVo(int node) const {
    return node >= 0 && static_cast<size_t>(node) < mRoleLearned.size() ? mRoleLearned[static_cast<size_t>(node)]
                                                                        : nullptr;
}
const CampStudyPetVo* CampStudyManager::getActivePetSkillVo(int node) const {
    return node >= 0 && static_cast<size_t>(node) < mPetLearned.size() ? mPetLearned[static_cast<size_t>(node)]
                                                                       : nullptr;
}
// For a node not learned yet this gives its level 0 row, and null only if that row does not exist
// either.
const CampStudyRoleVo* CampStudyManager::getSkillVo(int node) const {
    const CampStudyRoleVo* vo = getActiveSkillVo(node);
    return vo ? vo : roleRow(node, 0);
}
const CampStudyPetVo* CampStudyManager::getPetSkillVo(int node) const {
    const CampStudyPetVo* vo = getActivePetSkillVo(node);
    return vo ? vo : petRow(node, 0);
}
// Gives 0 both for an unlearned node and for one learned at level 0; code that must tell them
// apart checks getActiveSkillVo.
int CampStudyManager::getRoleLearnedLev(int node) const {
    const CampStudyRoleVo* vo = getActiveSkillVo(node);
    return vo ? vo->getLv() : 0;
}
int CampStudyManager::getPetLearnedLev(int node) const {
    const CampStudyPetVo* vo = getActivePetSkillVo(node);
    return vo ? vo->getLv() : 0;
}

// Without camp info the result is empty and not 0, so callers can tell a missing camp from a low
// level.
std::optional<int64_t> CampStudyManager::ownCampLevel() const {
    const CampInfoVo* info = campManager().getCampInfoVo();
    return info ? std::optional<int64_t>(info->getLevel()) : std::nullopt;
}

// Reports the first limit that fails, camp level before prerequisites. A learned node is open
// without further checks, and missing camp info or a missing first row means closed with no reason
// given.
CampStudyManager::OpenState CampStudyManager::isOpen(int node) const {
    if (getActiveSkillVo(node)) {
        return {true, std::nullopt};
    }
    const std::optional<int64_t> campLevel = ownCampLevel();
    const CampStudyRoleVo* first = getFirstSkillCfgVo(node);
    if (!campLevel || !first) {
        return {false, std::nullopt};
    }
    if (*campLevel < first->getCampLv()) {
        return {false, CampConst::StudyLimitType::CampLv};
    }
    for (int64_t p : first->getUnLockArr()) {
        const CampStudyRoleVo* need = getSkillCfgVo(p);
        const CampStudyRoleVo* have = need ? getActiveSkillVo(need->getType()) : nullptr;
        // Ids of one node differ only in the level, so comparing ids compares levels: if 30002 is
        // needed, a learned 30003 passes and 30001 does not.
        if (!have || have->getId() < p) {
            return {false, CampConst::StudyLimitType::Skill};
        }
    }
    return {true, std::nullopt};
}

bool CampStudyManager::isPetOpen(int node) const {
    if (getActivePetSkillVo(node)) {
        return true;
    }
    const std::optional<int64_t> campLevel = ownCampLevel();
    const CampStudyPetVo* first = petRow(node, 0);
    if (!campLevel || !first || *campLevel < first->getCampLv()) {
        return false;
    }
    // A prerequisite counts as soon as its node is learned at any level, unlike isOpen, which also
    // compares the ids.
    for (int64_t p : first->getUnLockArr()) {
        const CampStudyPetVo* need = getPetSkillCfgVo(p);
        if (!need || !getActivePetSkillVo(need->getType())) {
            return false;
        }
    }
    return true;
}

bool CampStudyManager::isIncludeActive(int64_t id) const {
    const CampStudyRoleVo* vo = getSkillCfgVo(id);
    // The learned check is needed because an unlearned node also reports level 0 and would
    // otherwise include its own level 0 row.
    return vo && getActiveSkillVo(vo->getType()) && getRoleLearnedLev(vo->getType()) >= vo->getLv();
}

// Price of the level after the learned one, so level 1 for an unlearned node. It is 0 when no
// further row exists, which rebuildRedPointCache reads as nothing to buy.
int64_t CampStudyManager::getRoleNextCast(int node) const {
    const CampStudyRoleVo* next = roleRow(node, getRoleLearnedLev(node) + 1);
    return next ? next->getCast() : 0;
}

// Uses the player's own camp level when none is passed. An unknown camp or a missing row gives 0,
// and then no pet level is below the cap.
int64_t CampStudyManager::getCampMaxLev(std::optional<int64_t> campLevel) const {
    if (!campLevel) {
        campLevel = ownCampLevel();
    }
    if (!campLevel) {
        return 0;
    }
    const CampUpgradeCfgVo* row = campManager().getCampUpgradeCfgVo(*campLevel);
    return row ? row->getStudyPetMaxLev() : 0;
}

// Follows the next id of each learned row, in node order, to the first row that is not yet the
// learned one of its node. If 10001 leads to 20001 and that to 10002, with 10001 and 20001
// learned, node 1 is passed over because 20001 is held, and node 2 yields 10002, since node 1
// still holds 10001.
CampStudyManager::NextPet CampStudyManager::nextPetSkillId() const {
    int64_t highest = 0;
    for (int node : mPetNodes) {
        const CampStudyPetVo* learned = getActivePetSkillVo(node);
        if (!learned) {
            continue;
        }
        highest = std::max(highest, learned->getId());
        const CampStudyPetVo* next = getPetSkillCfgVo(learned->getNextId());
        if (!next) {
            continue;
        }
        const CampStudyPetVo* nextNodeLearned = getActivePetSkillVo(next->getType());
        if (!nextNodeLearned || nextNodeLearned->getId() != next->getId()) {
            return {next->getId(), false};
        }
    }
    // Something is learned but no next row is left: the highest learned id is returned, with force
    // set because it may be the one already selected.
    if (highest > 0) {
        return {highest, true};
    }
    // Nothing is learned yet, so the chain starts at node 1, level 1; the id is 0 if the table
    // lacks that row.
    const CampStudyPetVo* first = petRow(1, 1);
    return {first ? first->getId() : 0, false};
}

// The next id is returned in both cases; select only decides whether the selection follows it.
int64_t CampStudyManager::checkActiveSkillId(bool select) {
    const NextPet next = nextPetSkillId();
    if (select) {
        setSelectPetSkillId(next.id, next.force);
    }
    return next.id;
}

void CampStudyManager::setSelectPetSkillId(int64_t id, bool force) {
    // force lets PET_SELECT_CHANGE go out for an unchanged id, as its learned state may have
    // changed meanwhile.
    if (id == mSelectPetId && !force) {
        return;
    }
    mSelectPetId = id;
    dispatchEvent(LocalEvent::PET_SELECT_CHANGE);
}

// Sends the event on every call, also when the same node is chosen again.
void CampStudyManager::setCusSkillItemType(int node) {
    mCusNode = node;
    dispatchEvent(LocalEvent::ROLE_SELECT_CHANGE);
}

void CampStudyManager::rebuildRoleAttr() { mRoleAttr = mergedAttr(mRoleLearned, mRoleLearnOrder); }
void CampStudyManager::rebuildPetAttr() { mPetAttr = mergedAttr(mPetLearned, mPetLearnOrder); }

void CampStudyManager::setPetFightTotal(int64_t fight) {
    // clearLearned empties the stored total, so a following total of 0 still counts as a change.
    if (mPetFight == fight) {
        return;
    }
    mPetFight = fight;
    dispatchEvent(LocalEvent::PET_FIGHT_CHANGE);
}

// Matches the camp level exactly, so it lists what this one level brings and not what lower levels
// brought. Names come in ascending id order.
std::vector<std::string> CampStudyManager::getRoleNewSkillName(int64_t campLevel) const {
    std::vector<std::string> names;
    for (const auto& [level, name] : mRoleNamesByCampLv) {
        if (level == campLevel) {
            names.push_back(name);
        }
    }
    return names;
}

// The cache depends on the learned rows, whose changes clear the valid mark, and on the camp
// level, which is compared here on each call. Bag counts are deliberately not part of it and are
// read fresh by the callers.
const CampStudyManager::RedPointCache& CampStudyManager::redPointCache() {
    const std::optional<int64_t> campLevel = ownCampLevel();
    if (!mRedCache.valid || mRedCache.campLevel != campLevel) {
        rebuildRedPointCache(campLevel);
    }
    return mRedCache;
}

void CampStudyManager::rebuildRedPointCache(std::optional<int64_t> campLevel) {
    RedPointCache c;
    c.valid = true;
    c.campLevel = campLevel;
    for (int node : mRoleNodes) {
        const int64_t price = getRoleNextCast(node);
        // Keeps the lowest price among the open nodes below their top level, since a bag that
        // covers it can pay for at least one node. With prices 50, 30 and 80 where the second node
        // is closed, the result is 50. isOpen comes last because it walks the prerequisites.
        if (price > 0 && getRoleLearnedLev(node) < getRoleMaxLev(node) && (!c.roleMinPrice || price < *c.roleMinPrice) &&
            isOpen(node).open) {
            c.roleMinPrice = price;
        }
    }
    // Without a camp level petNext stays null, which keeps the pet red point off.
    if (const CampStudyPetVo* row = getPetSkillCfgVo(nextPetSkillId().id); row && campLevel) {
        const int level = getPetLearnedLev(row->getType());
        c.petNext = row;
        // The learned level must be below both the camp's cap and the node's top level: level 4
        // passes with caps 5 and 10, level 5 does not. This also rules out a row returned as
        // already learned when its node is at the top.
        c.petBelowCaps = level < getCampMaxLev(campLevel) && level < getPetMaxLev(row->getType());
    }
    mRedCache = c;
}

bool CampStudyManager::isRedPointByRole() {
    const RedPointCache& c = redPointCache();
    // An empty price means no node can be bought and the bag is not asked. Having exactly the
    // price is enough.
    const bool on = c.roleMinPrice && bag().getPropsNumByTid(CampConst::STUDY_ROLE_ITEM) >= *c.roleMinPrice;
    campManager().setFlagValue(CampConst::FlagKey::CampStudyRole, on);
    return on;
}

bool CampStudyManager::isRedPointByPet() {
    const RedPointCache& c = redPointCache();
    // The null check must come first, as the item and the amount are read from the row itself; the
    // role side uses one fixed item instead.
    const bool on = c.petNext && c.petBelowCaps &&
                    bag().getPropsNumByTid(c.petNext->getCastItemTid()) >= c.petNext->getCastItemValue();
    campManager().setFlagValue(CampConst::FlagKey::CampStudyPet, on);
    return on;
}

// Forgets what was learned but keeps the tables, so the lists go back to one null slot for each
// node. The learning orders must go too, or the next rebuild would still follow them. No event is
// sent.
void CampStudyManager::clearLearned() {
    mRoleLearned.assign(mRoleByNode.size(), nullptr);
    mPetLearned.assign(mPetByNode.size(), nullptr);
    mRoleLearnOrder.clear();
    mPetLearnOrder.clear();
    mRoleAttr.clear();
    mPetAttr.clear();
    mPetFight.reset();
    mRedCache.valid = false;
}

// Returns the widgets of the lines to light at a node. The three lists run in parallel and need
// equal lengths: met[i] and prerequisiteNodes[i] belong to unlock[i].
std::set<std::string> CampStudyManager::studyLinesToLight(int node, const std::vector<int64_t>& unlock,
                                                          const std::vector<bool>& met,
                                                          const std::vector<int>& prerequisiteNodes) {
    std::set<std::string> lit;
    const CampConst::StudyLineEntry* last = nullptr;
    int lastNode = node;
    bool allMet = true;
    for (size_t i = 0; i < unlock.size(); ++i) {
        if (!met[i]) {
            allMet = false;
            continue;
        }
        const int other = prerequisiteNodes[i];
        // The smaller node comes first, so a line has one key from either end: nodes 5 and 2 give
        // "2_5".
        const std::string key = std::to_string(std::min(node, other)) + "_" + std::to_string(std::max(node, other));
        const CampConst::StudyLineEntry* line = CampConst::findStudyLine(key);
        if (!line) {
            continue;
        }
        last = line;
        lastNode = other;
        // A Single line lights as soon as its own prerequisite is met, whatever the others are.
        if (line->type == CampConst::lineType::Single) {
            lit.emplace(line->widget);
        }
    }
    // A More line needs every prerequisite met, and only the last line found is considered. If
    // node 5 needs 2 and 3 and line "3_5" is of type More, it lights with both met and stays dark
    // while 2 is missing. With no prerequisites last is null and nothing lights.
    if (allMet && last && last->type == CampConst::lineType::More && lastNode != node) {
        lit.emplace(last->widget);
    }
    return lit;
}

std::set<std::string> CampStudyManager::studyLinesToLight(int node) const {
    const CampStudyRoleVo* first = getFirstSkillCfgVo(node);
    if (!first) {
        return {};
    }
    std::vector<bool> met;
    std::vector<int> nodes;
    for (int64_t p : first->getUnLockArr()) {
        const CampStudyRoleVo* need = getSkillCfgVo(p);
        met.push_back(isIncludeActive(p));
        // Node 0 only fills the slot of an unknown id and keeps the lists aligned; isIncludeActive
        // is false for such an id, so the 0 never gets into a line key.
        nodes.push_back(need ? need->getType() : 0);
    }
    return studyLinesToLight(node, first->getUnLockArr(), met, nodes);
}
