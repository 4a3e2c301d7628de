#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GridView;
class Label;
class Widget;
struct WidgetEvent;
} // namespace engine
class View;

// The boss rows of the wild lands' scene panel and state list: one row per boss of the scene
// (template id on the row's "bossTid"), name, level and state; a boss reviving later counts
// down under one 1-second timer of the window, which runs only while some row counts down.
class DevilSquareBossList {
public:
    // The panel keeps the layout's state colour; the state list colours by state.
    enum class Style { Panel, StateList };
    static constexpr const char* kFighting = "正在战斗";
    static constexpr const char* kRefreshed = "已刷新";
    static constexpr const char* kFightingColour = "#ff8400";
    static constexpr const char* kRefreshedColour = "#74fd54";
    static constexpr size_t kNameChars = 4;

    DevilSquareBossList(View& owner, Style style, std::function<void(int64_t tid)> onClick);
    ~DevilSquareBossList();
    DevilSquareBossList(const DevilSquareBossList&) = delete;
    DevilSquareBossList& operator=(const DevilSquareBossList&) = delete;

    // Takes the grid and its row template (hidden in the layout).
    void configUI(const std::shared_ptr<engine::GridView>& grid, const std::shared_ptr<engine::Widget>& rowTemplate);
    // Empties the countdown list, stops the timer and builds every row again.
    void updateBossList();
    // A row came into view, or left it.
    // Binds the grid's row enter and leave through the owner, to the two handlers below.
    void bindGrid();
    void onGridStateItemEnterHandler(const engine::WidgetEvent& e);
    void onGridStateItemLeaveHandler(const engine::WidgetEvent& e);
    // The timer's tick.
    void bossCdTimerCallBack();
    // Timer killed and countdown list dropped.
    void stop();

    const std::vector<int64_t>& getWaitCdBossList() const { return mWaitCdBossList; }
    bool isCounting() const { return mCdTimerId.has_value(); }
    const std::shared_ptr<engine::GridView>& getGrid() const { return mGrid; }

private:
    // A built row as the tick needs it; a rebuild of the list builds every row again, so the
    // revival time read when the row was filled is the model's.
    struct Row {
        std::shared_ptr<engine::Label> state;
        int64_t tid = 0;
        int64_t reliveTime = 0;
        bool built = false;
        bool waiting = false;
    };
    void addBossCd(Row& row, int64_t left);
    void showStateText(engine::Label& label, int64_t tid) const;
    void showTime(engine::Label& label, int64_t left) const;

    View& mOwner;
    Style mStyle;
    std::function<void(int64_t)> mOnClick;
    std::shared_ptr<engine::GridView> mGrid;
    std::vector<int64_t> mWaitCdBossList;
    std::optional<int64_t> mCdTimerId;
    // The rows built so far, by grid index: the tick writes their state labels without
    // looking them up again.
    std::vector<Row> mRows;
};
