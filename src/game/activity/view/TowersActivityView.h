#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/Forward.h"

class PropsGrid;

// The towers-activity window: the reward package, the time left until the event ends and, by
// the reward state, the claim button, the go button or the claimed mark. It asks for the
// panel each time it opens and fills itself when the panel arrives.
class TowersActivityView : public View {
public:
    GAME_VIEW(TowersActivityView, View);
    static constexpr std::string_view kModuleName = "TowersActivityView";
    static constexpr const char* UI_FILENAME = "ui/activity/towersActivity.ui";
    // The openers.
    static constexpr int64_t kFromHud = 1;
    static constexpr int64_t kFromTower = 2;
    static constexpr int64_t kEndedText = 26201;
    static constexpr int64_t kDescText = 26202;
    static constexpr int64_t kLevelText = 26203;
    static constexpr int64_t kShortTime = 60;
    static constexpr double kGridScale = 0.8;
    static constexpr double kEntryGap = 100;

    using View::View;
    // The opener type as its one argument (the HUD when none).
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void configUI() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    int64_t getOpenType() const { return mOpenType; }
    size_t getEntryCount() const { return mEntries.size(); }
    bool isCounting() const { return mTimer != 0; }

private:
    struct Entry {
        engine::Widget::Ptr ui;
        PropsGrid* grid = nullptr;
    };
    void onBtnCloseClick();
    void onBtnGetClick();
    void onBtnGoClick();
    void onDataUpdate();
    void clearEntries();
    void onUpdateTime();
    void onTick();
    void stopTimer();

    std::shared_ptr<engine::Label> mLblTime;
    engine::Widget::Ptr mTemplate;
    engine::Widget::Ptr mList;
    std::vector<Entry> mEntries;
    int64_t mOpenType = kFromHud;
    int64_t mTimer = 0;
};
