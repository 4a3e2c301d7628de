#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "game/campWar/model/vo/CampWarPlayerVo.h"
#include "game/campWar/model/vo/CampWarScoreVo.h"

namespace CampConst {
enum class FlagKey;
}
namespace engine {
class ListView;
class Widget;
} // namespace engine

// The three factions' standing and the fighters of the chosen one, redrawn every second while
// the war runs. Rows and MVP badges are pooled clones, made only when their pool is empty.
class CampWarStatisticTab : public View {
public:
    GAME_VIEW(CampWarStatisticTab, View);
    static constexpr std::string_view kModuleName = "CampWarStatisticTab";
    static constexpr const char* UI_FILENAME = "ui/campWar/campWarStatistic.ui";
    static constexpr const char* kOwnColour = "#74fd55";
    static constexpr const char* kOtherColour = "#fff396";
    static constexpr const char* kOtherRowColour = "#c6c4bb";

    using View::View;
    void configUI() override;
    void bindAllEvents() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    void showCampItemList();
    void selectMyCampItem();
    // Slot 0..2.
    void setSelectItem(size_t slot, bool force);
    void showPlayerList(int64_t campID);

    // The faction last drawn into a slot, none before the first draw.
    std::optional<int> getSlotCamp(size_t slot) const { return mSlots.at(slot).camp; }
    std::optional<size_t> getSelected() const { return mSelected; }
    const std::vector<std::shared_ptr<engine::Widget>>& getShownRows() const { return mRowsUsed; }
    size_t pooledRows() const { return mRowsFree.size(); }
    bool isTimerRunning() const { return static_cast<bool>(mTimer); }

    // Sorted by score, highest first; ranks are the positions.
    static void sortPlayers(std::vector<CampWarPlayerVo>& list);

private:
    struct Slot {
        std::shared_ptr<engine::Widget> root;
        std::optional<int> camp;
    };
    void renderCampItemData(Slot& slot, const CampWarScoreVo* record);
    void drawRow(const std::shared_ptr<engine::Widget>& row, size_t rank, const CampWarPlayerVo& vo);
    void onMvpGroupClickHandler(const std::shared_ptr<engine::Widget>& strip, const std::vector<int>& mvps);
    void onLeaveBtnClickHandler();
    void onDataUpdateHandler();
    void onFlagValueHandler(const std::optional<CampConst::FlagKey>& key);
    void updateLeaveDot();
    void startTimer();
    void timerUpdate();
    void stopTimer();
    // Keeps the highlight on the slot of the listed faction when the factions change places.
    void followSelectedCamp();
    std::shared_ptr<engine::Widget> getPlayerItem();
    void cachePlayerList();
    std::shared_ptr<engine::Widget> getMvpItem();
    void cacheMvpList();

    std::array<Slot, 3> mSlots{};
    std::shared_ptr<engine::ListView> mList;
    std::shared_ptr<engine::Widget> mRowTemplate;
    std::shared_ptr<engine::Widget> mMvpTemplate;
    std::shared_ptr<engine::Widget> mNoListArea;
    std::shared_ptr<engine::Widget> mBtnLeave;
    std::vector<std::shared_ptr<engine::Widget>> mRowsFree;
    std::vector<std::shared_ptr<engine::Widget>> mRowsUsed;
    std::vector<std::shared_ptr<engine::Widget>> mMvpFree;
    std::vector<std::shared_ptr<engine::Widget>> mMvpUsed;
    std::optional<size_t> mSelected;
    std::optional<int64_t> mSelectedCamp;
    TimerHandle mTimer;
};
