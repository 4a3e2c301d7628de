#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Connection.h"
#include "game/role/CurrencyType.h"
#include "game/camp/model/vo/CampTaskVo.h"

namespace engine {
class GridView;
class Label;
class RichLabel;
class ScrollView;
struct WidgetEvent;
} // namespace engine
class PropsVo;
struct CurrencyChangeRecord;
struct BagUpdateRecord;

// The faction task page: the board as a two-column grid of task items, the selected task's
// story and awards with its buttons, the refresh area, the week-card area, the cumulative award
// box and the two currencies the board spends. Every request leaves as a global event.
class CampTaskView : public View {
public:
    GAME_VIEW(CampTaskView, View);
    static constexpr std::string_view kModuleName = "CampTaskView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_task.ui";
    static constexpr double kColumnPitch = 305;
    static constexpr double kRowPitch = 122;
    static constexpr double kItemHeight = 116;
    static constexpr double kVisibleHeight = 420;
    static constexpr double kFlyInSeconds = 0.2;
    static constexpr double kFlyInStagger = 0.05;
    static constexpr double kRefreshSeconds = 0.3;
    static constexpr double kCompleteSeconds = 0.5;
    static constexpr double kAcceptEffectSeconds = 0.7;

    // One task item: a clone of the template, held by its own strong reference, with the
    // record it shows (none while its completion plays), its pending calls and its effects.
    struct TaskItem {
        std::shared_ptr<engine::Widget> ui;
        std::optional<CampTaskVo> task;
        TimerHandle completeCall;
        TimerHandle acceptEndCall;
        std::shared_ptr<engine::Widget> acceptEffect;
        std::shared_ptr<engine::Widget> completeEffect;
        int shakeLeft = 0;
    };

    explicit CampTaskView(const ViewInit& init);
    ~CampTaskView() override;

    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void close() override;
    void clearCache() override;

    void openTaskPrivilegeView();
    static const std::vector<ShopConst::CurrencyType>& getCurrencyTypeList();
    static std::string getQsList();

    // The display order: finished, then accepted, then acceptable; at one state the higher
    // grade, then a locked task before an unlocked one.
    static bool normalSortOn(const CampTaskVo& a, const CampTaskVo& b);
    // The place of item i in the grid, and the height of the content of n items (one row
    // for none).
    static engine::Vector2 itemPosition(size_t index);
    static double contentHeight(size_t count);
    // Where the list scrolls to bring an item into view, or none when it stays.
    static std::optional<double> scrollTarget(double itemY, double scrollY);
    // The privilege countdown's text of the remaining seconds; none once run out.
    static std::optional<std::string> privilegeTimeText(int64_t remaining);

    const std::vector<std::unique_ptr<TaskItem>>& getItems() const { return mItems; }
    size_t poolSize() const { return mPool.size(); }
    const TaskItem* getSelected() const { return mSelected; }
    bool isRefreshPending() const { return static_cast<bool>(mRefreshCall); }

private:
    void fullRefresh();
    void onTaskListUpdate();
    void showTaskList();
    void recycle(std::unique_ptr<TaskItem> item);
    void clearItemCalls(TaskItem& item);
    void layOut(bool toTop);
    void setSelectTaskItem(TaskItem* item, bool animated);
    void scrollIntoView(const TaskItem& item, bool animated);
    void renderItemData(TaskItem& item);
    void showCurSelectTaskData(TaskItem* item);
    void checkEmpty();
    void onItemLock(TaskItem& item);
    void onTaskSingleUpdate(const std::optional<CampTaskVo>& task);
    void taskCompleteOption(TaskItem& item);
    void onAttUpdate(const int& key);
    void onFlags();
    void onBagUpdate();
    void onGoldChange(const CurrencyChangeRecord& r);
    void onPointChange(const CurrencyChangeRecord& r);
    void showGold();
    void showPoints();
    void updateRefreshBtn();
    void showRefreshArea();
    void showPrivilegeArea();
    void refreshPrivilegeLeaveTimer();
    void showBubble(bool show);
    void moveBubble(double by);
    void showItemShake(TaskItem& item);
    void shakeStep(TaskItem& item, double by);
    void checkGuide();
    void playSound(const char* id);
    TaskItem* findItem(int64_t taskId);

    void onBtnGoTo();
    void onBtnGet();
    void onBtnSubmit();
    void onBtnQuickComplete();
    void onBtnGiveUp();
    void onBtnFresh();
    void onRefreshAction();
    void onBtnProp();
    void onAwardEnter(const engine::WidgetEvent& e);
    void onAwardLeave(const engine::WidgetEvent& e);

    std::shared_ptr<engine::Widget> mTemplate;
    std::shared_ptr<engine::ScrollView> mSvList;
    std::shared_ptr<engine::Widget> mItemList;
    std::shared_ptr<engine::Widget> mNoTask;
    std::shared_ptr<engine::Label> mLabCurTitle;
    std::shared_ptr<engine::Widget> mTaskContent;
    std::shared_ptr<engine::Label> mLabDes;
    std::shared_ptr<engine::GridView> mGvAwardList;
    std::vector<std::shared_ptr<engine::Widget>> mTaskButtons;
    std::shared_ptr<engine::Widget> mBtnGoTo;
    std::shared_ptr<engine::Widget> mBtnGet;
    std::shared_ptr<engine::Widget> mBtnSubmit;
    std::shared_ptr<engine::Widget> mBtnQuickComplete;
    std::shared_ptr<engine::Widget> mBtnGiveUp;
    std::shared_ptr<engine::Widget> mBtnFresh;
    std::shared_ptr<engine::Widget> mPrivilegeArea;
    std::shared_ptr<engine::Label> mPrivilegeLabel;
    std::shared_ptr<engine::Widget> mBubble;
    std::shared_ptr<engine::Widget> mBtnBox;
    std::shared_ptr<engine::Widget> mEffectArea;
    engine::ScopedConnection mAwardEnter;
    engine::ScopedConnection mAwardLeave;

    std::vector<std::unique_ptr<TaskItem>> mItems;
    std::deque<std::unique_ptr<TaskItem>> mPool;
    TaskItem* mSelected = nullptr;
    std::vector<std::shared_ptr<PropsVo>> mAwardList;
    bool mCountdown = false;
    TimerHandle mSecondTimer;
    TimerHandle mRefreshCall;
    std::shared_ptr<engine::Widget> mInactiveEffect;
    std::shared_ptr<engine::Widget> mBoxEffect;
    bool mBubbleMoving = false;
};
