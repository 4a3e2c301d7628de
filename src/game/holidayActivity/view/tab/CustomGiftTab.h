#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayCountdown.h"
#include "game/holidayActivity/model/vo/CustomGiftVo.h"

namespace engine {
class GridView;
}

// The custom gift pack: one grid cell per row with its name, price, purchases left, bonus item
// and three chosen items, the row's action (choose, claim or buy) and the countdown to the end
// of the activity. Item cells go back to the pool as their cells leave and when it is hidden.
class CustomGiftTab : public View {
public:
    GAME_VIEW(CustomGiftTab, View);
    static constexpr std::string_view kModuleName = "CustomGiftTab";
    static constexpr const char* UI_FILENAME = "ui/holidayActivity/customGiftTab.ui";
    static constexpr int kSlots = 3;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The price as the row shows it: hundredths as a plain number, then the unit.
    static std::string priceText(int64_t price);
    const SevenDayCountdown& getCountdown() const { return mCountdown; }

private:
    void draw();
    void startCountdown();
    void onCellEnter(size_t index, const engine::Widget::Ptr& cell);
    void releaseCell(const engine::Widget::Ptr& cell);
    void onRowButton(const CustomGiftVo& row);
    void chooseForSlot(int64_t rowId, int slot);

    std::shared_ptr<engine::GridView> mGrid;
    std::vector<CustomGiftVo> mRows;
    SevenDayCountdown mCountdown;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
};
