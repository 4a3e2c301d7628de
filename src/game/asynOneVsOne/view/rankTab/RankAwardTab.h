#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/asynOneVsOne/view/AsynOneVsOneAwardCellCache.h"
#include "game/asynOneVsOne/view/rankTab/RankTabKit.h"
#include "game/base/view/ITabPage.h"

class PropsVo;
namespace engine {
class Button;
class ListView;
class Widget;
} // namespace engine

// The three reward lists of the rank window: first-rank rewards (claimed once), daily and
// season rank rewards by bracket. The own-rank panel sits on the row the player aims at.
class RankAwardTab : public View, public ITabPage {
public:
    GAME_VIEW(RankAwardTab, View);
    static constexpr std::string_view kModuleName = "RankAwardTab";
    static constexpr const char* UI_FILENAME = "ui/asynOneVsOne/rankAward.ui";
    enum class State : int { None = 0, HasGet = 1, CanGet = 2 };
    static constexpr double kFirstListHeight = 470;
    static constexpr double kListHeight = 368;
    static constexpr double kStripWidth = 405;
    static constexpr double kNarrowStripWidth = 265;
    static constexpr double kPanelX = 511;

    // A first-rank row as the rules see it.
    struct FirstRow {
        int64_t index = 0;
        int64_t needRank = 0;
        bool reached = false;
        bool claimed = false;
    };
    // Unclaimed rows first, each part by row index: the positions into `rows`.
    static std::vector<size_t> firstOrder(const std::vector<FirstRow>& rows);
    // Over the rows in list order: the last reached and unclaimed; else the largest need-rank
    // better than the rank; else the last row. None for no rows.
    static std::optional<int64_t> targetRankOf(const std::vector<FirstRow>& rows, int64_t rank);
    struct Bracket {
        int64_t minRank = 0;
        int64_t maxRank = 0;
    };
    // The last bracket holding the rank; else the last one; none for no brackets.
    static std::optional<size_t> bracketOf(const std::vector<Bracket>& brackets, int64_t rank);
    // "4弧6" for a bracket of several places.
    static std::string badgeOf(const Bracket& b);
    // "4~6", or the single place.
    static std::string rangeOf(const Bracket& b);

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;
    void setShowType(int64_t type) override;

    std::optional<int64_t> getTargetRank() const { return mTargetRank; }
    const std::vector<engine::Widget::Ptr>& getRows() const { return mRows.shown(); }
    const std::shared_ptr<engine::Widget>& getMyRankArea() const { return mMyRankArea; }
    int64_t getShowType() const { return mType; }
    bool countdownRunning() const { return mCountdown.running(); }

private:
    struct Shown {
        int64_t index = 0;
        int64_t needRank = 0;
        State state = State::None;
        const std::vector<PropsVo>* awards = nullptr;
        Bracket bracket;
    };
    void showAwardList(int64_t tab, bool refresh);
    void renderAwardItem(const engine::Widget::Ptr& row, const Shown& shown, bool target);
    void fillCells(engine::ListView& strip, const std::vector<PropsVo>& awards, bool claimed);
    void onAwardUpdate(const int64_t& index);
    void onGet();
    void detachPanel();

    std::shared_ptr<engine::ListView> mList;
    std::shared_ptr<engine::Widget> mMyItem;
    std::shared_ptr<engine::Widget> mMyRankArea;
    std::shared_ptr<engine::Button> mBtnGet;
    RankTabKit::RowPool mRows;
    AsynOneVsOneAwardCellCache mCells;
    RankTabKit::Countdown mCountdown;
    int64_t mType = 0;
    std::optional<int64_t> mTargetRank;
    // The row the panel sits on: its index and whether it is reached.
    int64_t mPanelIndex = 0;
    bool mPanelReached = false;
};
