#pragma once
#include <cstdint>
#include <string_view>

#include "game/base/view/BaseViewT103.h"

// Buys the faction a damage bonus: the bonus line, the inspirations left and the price.
class CampBossInspireView : public BaseViewT103 {
public:
    GAME_VIEW(CampBossInspireView, BaseViewT103);
    static constexpr std::string_view kModuleName = "CampBossInspireView";
    static constexpr const char* UI_FILENAME = "ui/campBoss/campbossInspire.ui";
    static constexpr int64_t kAddText = 17157;
    static constexpr int64_t kNoTimeText = 17159;
    static constexpr int64_t kCastText = 70083;
    static constexpr int64_t kFreeText = 70084;
    static constexpr const char* kCoinImage = "common2.Icon_11.png";

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

private:
    void updateView();
    void updateTotalAdd();
    void onInspireClicked();
    void onNoClicked();
};

// The full damage ranking with the own line and the drops of the activity.
class CampBossHurtRankView : public BaseViewT103 {
public:
    GAME_VIEW(CampBossHurtRankView, BaseViewT103);
    static constexpr std::string_view kModuleName = "CampBossHurtRankView";
    static constexpr const char* UI_FILENAME = "ui/campBoss/campBossHurtRank.ui";
    static constexpr int64_t kRankText = 70086;
    // Up to this many drops lie in one direction of the grid, more in the other.
    static constexpr size_t kDropsOneWay = 8;
    static constexpr double kDropScale = 0.7;

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // 0 for up to eight drops, 1 for more.
    int getDropDirection() const { return mDropDirection; }

private:
    void fillMyRow();
    void updateRank();
    void onPlayerEnter(const engine::WidgetEvent& e);
    void onDropEnter(const engine::WidgetEvent& e);
    void onDropLeave(const engine::WidgetEvent& e);

    int mDropDirection = 0;
};
