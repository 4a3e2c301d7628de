#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/duplicate/view/DupComplete.h"
#include "game/tip/PropsGrid.h"

namespace engine {
class GridView;
class Label;
struct WidgetEvent;
} // namespace engine

// The heart demon's result window after a win: the step's experience item, the drops, and the
// choice between challenging again and leaving, made by the window itself when its ten seconds
// counted from the result have run out.
class DemonsCompleteView : public DupComplete {
public:
    GAME_VIEW(DemonsCompleteView, DupComplete);
    static constexpr std::string_view kModuleName = "DemonsCompleteView";
    static constexpr const char* UI_FILENAME = "ui/demons/demonsComplete.ui";
    static constexpr int64_t kOddTime = 10;
    static constexpr int64_t kDescText = 11207;
    static constexpr int64_t kContinueText = 70227;
    static constexpr int64_t kContinueCountText = 70228;
    static constexpr int64_t kMoreTimesText = 11447;
    static constexpr int64_t kLeaveText = 70225;
    static constexpr int64_t kLeaveTwoText = 202015;
    static constexpr int64_t kLeaveCountText = 70226;
    static constexpr size_t kShownDrops = 6;
    static constexpr double kCellGap = 20;

    // The buttons by the challenges left, the continue function and the month cards.
    struct Buttons {
        bool continueShown = false;
        int64_t continueText = 0;
        bool twoButtons = false;
        int64_t sureText = 0;
        bool moreTimes = false;
        // The timeout challenges again rather than leaves.
        bool timeoutEnters = false;
        bool operator==(const Buttons&) const = default;
    };
    static Buttons buttonsFor(int timesLeft, bool continueOpen, bool bothCards);
    // The offset that centres a fixed list of `count` cells: negative moves the cells right.
    static double centredOffset(size_t count, double cellWidth, double listWidth);

    using DupComplete::DupComplete;
    ~DemonsCompleteView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // Taps, also for tests.
    void onContinueClick();
    void leave();

    bool isCounting() const { return mCloseTimerId.has_value(); }
    const Buttons& buttons() const { return mButtons; }

protected:
    void dtor() override;

private:
    void tick();
    void timeout();
    void stopTimer();
    void releaseAll();
    void onResultEnter(const engine::WidgetEvent& e);
    void onResultLeave(const engine::WidgetEvent& e);
    void enterAgain();

    int64_t mOddTime = kOddTime;
    std::optional<int64_t> mCloseTimerId;
    std::vector<std::weak_ptr<engine::Widget>> mPropsItemsCacheArr;
    Buttons mButtons;
    bool mActivating = false;
    PropsGrid::CellRef mExpGrid;
    std::shared_ptr<engine::GridView> mGvResult;
    engine::Widget::Ptr mExpPanel;
    engine::Widget::Ptr mWtExp;
    std::shared_ptr<engine::Label> mLabExp;
    engine::Widget::Ptr mBtnContinue;
    engine::Widget::Ptr mBtnSure;
    engine::Widget::Ptr mBtnSingleSure;
    engine::Widget::Ptr mWtBtnMore;
    engine::Widget::Ptr mTxtMoreTimes;
    double mWtExpX = 0;
    double mLabExpWidth = 0;
};

// The heart demon's fail window after a loss: the be-strong shortcuts and ten seconds to
// leaving, counted afresh at every show.
class DemonsFailView : public DupComplete {
public:
    GAME_VIEW(DemonsFailView, DupComplete);
    static constexpr std::string_view kModuleName = "DemonsFailView";
    static constexpr const char* UI_FILENAME = "ui/demons/demonsFail.ui";
    static constexpr int64_t kTimeNum = 10;
    static constexpr int64_t kExitText = 10738;

    using DupComplete::DupComplete;
    ~DemonsFailView() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void leave();

    bool isCounting() const { return mTimeDownTimer.has_value(); }

protected:
    void dtor() override;

private:
    void tick();
    void stopTimer();

    int64_t mTimeNum = kTimeNum;
    std::optional<int64_t> mTimeDownTimer;
};
