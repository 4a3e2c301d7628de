/*
 * Keeps the HUD's state in memory and tells listeners of changes by events. The area sort of a
 * function's unlock record ties the parts together: splitAreaSort() turns it into a line and slot,
 * slotX() turns those into a position, and the icon entries are grouped by that line. Setters that
 * dispatch store first, so a listener that reads back sees the new value. Icon changes send the
 * complete lists, so listeners need no earlier state.
 */
#include "game/common/model/MainUIManager.h"

#include <algorithm>
#include <array>

#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/common/HudEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

namespace {

struct LineLayout {
    std::vector<double> initialPosList;
    double lineIconSpace;
    // Line 3 grows leftwards.
    bool leftwards;
};

// The table is static, so the returned pointer stays valid; a line outside 1 to 4 gives null.
const LineLayout* layoutOf(int line) {
    static const std::array<LineLayout, 4> kLines{{
        {{263, 72}, 76, false},
        {{72}, 76, false},
        {{0, -2}, 73, true},
        {{102}, 90, false},
    }};
    return line >= 1 && line <= 4 ? &kLines[static_cast<size_t>(line - 1)] : nullptr;
}

} // namespace

std::pair<int, std::optional<int>> MainUIManager::splitAreaSort(int64_t areaSort) {
    if (areaSort <= 0) {
        return {lineOne, std::nullopt};
    }
    const std::string digits = std::to_string(areaSort);
    const int line = digits[0] - '0';
    if (digits.size() < 2) {
        return {line, std::nullopt};
    }
    return {line, digits[1] - '0'};
}

std::optional<double> MainUIManager::slotX(int line, int index) {
    const LineLayout* layout = layoutOf(line);
    if (!layout || layout->initialPosList.empty()) {
        return std::nullopt;
    }
    const auto& base = layout->initialPosList;
    const int n = static_cast<int>(base.size());
    if (index >= 1 && index <= n) {
        return base[static_cast<size_t>(index - 1)];
    }
    const double k = index - n;
    return base.back() + (layout->leftwards ? -k : k) * layout->lineIconSpace;
}

int MainUIManager::rightMenuIndex(const std::map<int, std::map<int64_t, IconEntry>>& lines, int64_t functionId) {
    auto it = lines.find(lineThree);
    if (it == lines.end()) {
        return 1;
    }
    std::vector<const IconEntry*> shown;
    for (const auto& [id, entry] : it->second) {
        if (entry.isOpen) {
            shown.push_back(&entry);
        }
    }
    // A missing slot sorts as 0, and the stable sort leaves equal slots in the map's function id
    // order.
    std::stable_sort(shown.begin(), shown.end(), [](const IconEntry* a, const IconEntry* b) {
        return a->initialIndex.value_or(0) < b->initialIndex.value_or(0);
    });
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i]->moduleId == functionId) {
            // Places count from 0, so the first shown entry gives 0.
            return static_cast<int>(i);
        }
    }
    return 1;
}

void MainUIManager::setMode(ShowMode mode) {
    if (mode == mMode) {
        return;
    }
    mLastMode = mMode;
    mMode = mode;
    dispatchEvent(LocalEvent::MODE_CHANGE, mLastMode, mMode);
}

void MainUIManager::registerMainUIItem(int64_t functionId, const engine::Widget::Ptr& widget) {
    if (!widget) {
        return;
    }
    mButtons[functionId] = widget;
    const engine::Widget* parent = widget->getParent();
    // The point is taken once, at registration, so a button that moves later has to register again
    // to update it.
    mButtonPositions[functionId] = parent ? parent->convertToScreen(widget->getPosition()) : widget->getPosition();
    const auto* unlock = ctx().modules().find<ModuleOpenManager>();
    const ModuleOpenVo* record = unlock ? unlock->getModuleOpenTidCfgDic(functionId) : nullptr;
    if (!record || record->getAreaSort() == 0) {
        return;
    }
    const auto [line, index] = splitAreaSort(record->getAreaSort());
    // The key is the whole area sort. A one-digit sort still gets a record, but one without an X.
    mSlots[record->getAreaSort()] = SlotRecord{index ? slotX(line, *index) : std::nullopt};
}

engine::Widget::Ptr MainUIManager::getMainUIItemByModuleID(int64_t functionId) const {
    auto it = mButtons.find(functionId);
    return it == mButtons.end() ? nullptr : it->second.lock();
}

std::optional<engine::Vector2> MainUIManager::getMainUIItemPos(int64_t functionId) const {
    // Points are kept after a widget is gone, so this can answer where getMainUIItemByModuleID()
    // returns null.
    for (int64_t id : {functionId, ModuleOpenConst::FunctionId::Menu}) {
        if (auto it = mButtonPositions.find(id); it != mButtonPositions.end()) {
            return it->second;
        }
    }
    return std::nullopt;
}

std::pair<int, std::optional<int>> MainUIManager::getMainIconInitialLineAndIndexByModuleId(int64_t functionId) const {
    const auto* unlock = ctx().modules().find<ModuleOpenManager>();
    const ModuleOpenVo* record = unlock ? unlock->getModuleOpenTidCfgDic(functionId) : nullptr;
    return splitAreaSort(record ? record->getAreaSort() : 0);
}

std::optional<MainUIManager::SlotRecord> MainUIManager::getMainIconPosByLineAndIndex(int line, int index) const {
    auto it = mSlots.find(std::stoll(std::to_string(line) + std::to_string(index)));
    return it == mSlots.end() ? std::nullopt : std::optional(it->second);
}

bool MainUIManager::getMainIconShowStateByModuleId(int64_t functionId) const {
    auto it = mShowStates.find(functionId);
    return it != mShowStates.end() && it->second;
}

// mShowStates is set only here. Calling setMainUiIconVisibleState() directly changes the icon
// entry but not what getMainIconShowStateByModuleId() returns.
void MainUIManager::setMainIconShowState(int64_t functionId, bool isShow, std::optional<bool> isPriorityFly) {
    mShowStates[functionId] = isShow;
    setMainUiIconVisibleState(functionId, isShow, isPriorityFly);
}

void MainUIManager::setMainUiIconVisibleState(int64_t functionId, bool isOpen, std::optional<bool> isPriorityFly) {
    const auto [line, index] = getMainIconInitialLineAndIndexByModuleId(functionId);
    // A closed function keeps its entry with isOpen false, so listeners receive closed entries too
    // and have to test the flag.
    mIconEntries[line][functionId] = IconEntry{index, line, isOpen, functionId, isPriorityFly.value_or(false)};
    IconLines lists;
    for (const auto& [l, entries] : mIconEntries) {
        if (entries.empty()) {
            continue;
        }
        // Lists come in ascending line order, but lines without entries are left out. A list's
        // position is therefore not its line; initialLine in the entries tells it.
        auto& list = lists.emplace_back();
        for (const auto& [id, entry] : entries) {
            list.push_back(entry);
        }
    }
    dispatchEvent(LocalEvent::MAIN_ICON_SHOW_CHANGE, lists);
}

void MainUIManager::setMainTipIconState(MainUIConst::MianTipIconType type, bool state) {
    auto it = mTipIconStates.find(type);
    // A tip that is on dispatches when it changes. One that is off or not yet known takes the path
    // at the end and dispatches on each report, even when it stays off.
    if (it != mTipIconStates.end() && it->second) {
        if (state != it->second) {
            it->second = state;
            dispatchEvent(LocalEvent::MAIN_TIP_ICON_SHOW_CHANGE);
        }
        // The mail icon's unread count follows every report.
        if (type == MainUIConst::MianTipIconType::Mail) {
            dispatchEvent(LocalEvent::MAIN_TIP_ICON_SHOW_CHANGE);
        }
        return;
    }
    mTipIconStates[type] = state;
    dispatchEvent(LocalEvent::MAIN_TIP_ICON_SHOW_CHANGE);
}

void MainUIManager::setRightTopMenuIsSimpleMode(bool value) {
    if (value == mRightTopSimple) {
        return;
    }
    mRightTopSimple = value;
    dispatchEvent(LocalEvent::RIGHT_TOP_MENU_MODE_CHANGE);
}

void MainUIManager::setLeftMainIconShrinkState(MainUIConst::MainIconShrinkState state) {
    if (state == mShrinkState) {
        return;
    }
    mShrinkState = state;
    // This goes out as a global event, unlike the local ones of the other setters.
    dispatchGlobalEvent(Event::MAIN_SHRINK_STATE_CHANGE);
}

std::optional<engine::Vector2> MainUIManager::getTempBagPos() const {
    if (!mTempBagPos) {
        // The empty value is still returned after the log, so callers have to check it.
        log_error("请正确设置临时背包的位置 -_-!");
    }
    return mTempBagPos;
}

void MainUIManager::clearData() {
    // The fields are assigned directly, not through the setters, so clearing dispatches nothing.
    mMode = ShowMode::Normal;
    mLastMode = ShowMode::Empty;
    mButtons.clear();
    mButtonPositions.clear();
    mIconEntries.clear();
    mShowStates.clear();
    mTipIconStates.clear();
    mRightTopSimple = false;
    mShrinkState = MainUIConst::MainIconShrinkState::Extend;
    mDownSubPackage = false;
    mBagBtnPos.reset();
    mPropsScreenPos.reset();
}
