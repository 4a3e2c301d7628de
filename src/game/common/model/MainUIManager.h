#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/framework/Model.h"
#include "engine/scene/Geometry.h"
#include "engine/ui/Widget.h"
#include "game/common/MainUIConst.h"

// The HUD's shared state: the mode, the registered buttons and the icon slots, the show
// states of function and tip icons, the screen points flying icons aim at and a few switches.
class MainUIManager : public Model {
public:
    static constexpr std::string_view kModuleName = "MainUIManager";
    using ShowMode = MainUIConst::ShowMode;
    struct LocalEvent {
        // (previous mode, new mode)
        static constexpr int64_t MODE_CHANGE = 1;
        static constexpr int64_t CLOSE_DAYNAMIC_VIEW = 2;
        static constexpr int64_t RIGHT_TOP_MENU_MODE_CHANGE = 3;
        // (one list per icon line)
        static constexpr int64_t MAIN_ICON_SHOW_CHANGE = 4;
        static constexpr int64_t MAIN_TIP_ICON_SHOW_CHANGE = 5;
    };

    // The icon lines of the left column (1, 2, 4) and the right-top row (3).
    enum lineType : int { lineOne = 1, lineTwo = 2, lineThree = 3, lineFour = 4 };
    struct SlotRecord {
        std::optional<double> X;
    };
    struct IconEntry {
        std::optional<int> initialIndex;
        int initialLine = lineOne;
        bool isOpen = false;
        int64_t moduleId = 0;
        bool isPriorityFly = false;
    };
    using IconLines = std::vector<std::vector<IconEntry>>;

    explicit MainUIManager(AppContext& ctx) : Model(ctx) {}

    // The (line, slot) an area sort stands for: first and second decimal digit.
    static std::pair<int, std::optional<int>> splitAreaSort(int64_t areaSort);
    // The x of a slot of a line; none for a line without base points.
    static std::optional<double> slotX(int line, int index);
    // The place of the function among the shown right-top entries by slot; 1 when not shown.
    static int rightMenuIndex(const std::map<int, std::map<int64_t, IconEntry>>& lines, int64_t functionId);

    void setMode(ShowMode mode);
    ShowMode getMode() const { return mMode; }
    ShowMode getLastMode() const { return mLastMode; }

    // Keeps the button, its screen point, and the slot record of its function's area sort.
    void registerMainUIItem(int64_t functionId, const engine::Widget::Ptr& widget);
    // None once the button's view is gone.
    engine::Widget::Ptr getMainUIItemByModuleID(int64_t functionId) const;
    // The function's button point, else the main menu button's.
    std::optional<engine::Vector2> getMainUIItemPos(int64_t functionId) const;

    std::pair<int, std::optional<int>> getMainIconInitialLineAndIndexByModuleId(int64_t functionId) const;
    std::optional<SlotRecord> getMainIconPosByLineAndIndex(int line, int index) const;

    bool getMainIconShowStateByModuleId(int64_t functionId) const;
    void setMainIconShowState(int64_t functionId, bool isShow, std::optional<bool> isPriorityFly = std::nullopt);
    void setMainUiIconVisibleState(int64_t functionId, bool isOpen, std::optional<bool> isPriorityFly = std::nullopt);
    const std::map<int, std::map<int64_t, IconEntry>>& getMainIconShowInfoList() const { return mIconEntries; }
    int getRightMenuIndexByModuleId(int64_t functionId) const { return rightMenuIndex(mIconEntries, functionId); }

    void setMainTipIconState(MainUIConst::MianTipIconType type, bool state);
    const std::map<MainUIConst::MianTipIconType, bool>& getMainTipIconStateList() const { return mTipIconStates; }

    void setRightTopMenuIsSimpleMode(bool value);
    bool getRightTopMenuIsSimpleMode() const { return mRightTopSimple; }
    void setLeftMainIconShrinkState(MainUIConst::MainIconShrinkState state);
    MainUIConst::MainIconShrinkState getLeftMainIconShrinkState() const { return mShrinkState; }
    void setDownSubPackageState(bool value) { mDownSubPackage = value; }
    bool getDownSubPackageState() const { return mDownSubPackage; }
    void setRightTraceIsExtend(bool extend) { mRightTraceIsExtend = extend; }
    // Folded until it has been set.
    bool getRightTraceIsExtend() const { return mRightTraceIsExtend.value_or(false); }

    // Fly targets: a screen position, or none to clear it.
    void setBagBtnPosition(std::optional<engine::Vector2> pos) { mBagBtnPos = pos; }
    std::optional<engine::Vector2> getBagBtnPosition() const { return mBagBtnPos; }
    void setPropsScreenPosition(std::optional<engine::Vector2> pos) { mPropsScreenPos = pos; }
    std::optional<engine::Vector2> getPropsScreenPosition() const { return mPropsScreenPos; }
    void setGemPos(std::optional<engine::Vector2> pos) { mGemPos = pos; }
    std::optional<engine::Vector2> getGemPos() const { return mGemPos; }
    void setHeadIconPos(std::optional<engine::Vector2> pos) { mHeadIconPos = pos; }
    std::optional<engine::Vector2> getHeadIconPos() const { return mHeadIconPos; }
    void setVipIconGemPos(std::optional<engine::Vector2> pos) { mVipIconPos = pos; }
    std::optional<engine::Vector2> getVipIconGemPos() const { return mVipIconPos; }
    void setHorseIconGemPos(std::optional<engine::Vector2> pos) { mHorseIconPos = pos; }
    std::optional<engine::Vector2> getHorseIconGemPos() const { return mHorseIconPos; }
    void setTempBagPos(std::optional<engine::Vector2> pos) { mTempBagPos = pos; }
    // Logs an error while none is set.
    std::optional<engine::Vector2> getTempBagPos() const;

    // Back to the start values, but for the slot table and the kept positions.
    void clearData();

private:
    ShowMode mMode = ShowMode::Normal;
    ShowMode mLastMode = ShowMode::Empty;
    std::map<int64_t, std::weak_ptr<engine::Widget>> mButtons;
    std::map<int64_t, engine::Vector2> mButtonPositions;
    std::map<int64_t, SlotRecord> mSlots;
    std::map<int, std::map<int64_t, IconEntry>> mIconEntries;
    std::map<int64_t, bool> mShowStates;
    std::map<MainUIConst::MianTipIconType, bool> mTipIconStates;
    bool mRightTopSimple = false;
    MainUIConst::MainIconShrinkState mShrinkState = MainUIConst::MainIconShrinkState::Extend;
    bool mDownSubPackage = false;
    std::optional<bool> mRightTraceIsExtend;
    std::optional<engine::Vector2> mBagBtnPos;
    std::optional<engine::Vector2> mPropsScreenPos;
    std::optional<engine::Vector2> mGemPos;
    std::optional<engine::Vector2> mHeadIconPos;
    std::optional<engine::Vector2> mVipIconPos;
    std::optional<engine::Vector2> mHorseIconPos;
    std::optional<engine::Vector2> mTempBagPos;
};
