#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string_view>

#include "core/common/Timer.h"
#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT104.h"

namespace engine {
class GridView;
class Label;
struct WidgetEvent;
} // namespace engine

// The faction task dungeon played alone or with faction mates' help.
class CampAssistDiffDupTipView : public BaseViewT104 {
public:
    GAME_VIEW(CampAssistDiffDupTipView, BaseViewT104);
    static constexpr std::string_view kModuleName = "CampAssistDiffDupTipView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_diff_dup_tip.ui";

    using BaseViewT104::BaseViewT104;
    void configUI() override;
    void active(const ViewArgs& args) override { BaseViewT104::active(args); }
    bool deactive() override { return BaseViewT104::deactive(); }
    void bindAllEvents() override;

private:
    void onSingle();
    void onTeam();
    void leave();
};

// A helper's successful assist: the reputation won and a confirm button that counts 10 down
// and then closes the window.
class CampAssistFinishView : public BaseViewT104 {
public:
    GAME_VIEW(CampAssistFinishView, BaseViewT104);
    static constexpr std::string_view kModuleName = "CampAssistFinishView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_assist_finish.ui";
    static constexpr int64_t kCountFrom = 10;

    using BaseViewT104::BaseViewT104;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

private:
    void tick();

    std::shared_ptr<engine::Label> mLabBtn;
    TimerHandle mTimer;
    int64_t mCount = 0;
};

// The host's thanks to his helpers: who helped, friend requests one by one or all at once,
// one thank packet and the gift it sends.
class CampAssistThankView : public View {
public:
    GAME_VIEW(CampAssistThankView, View);
    static constexpr std::string_view kModuleName = "CampAssistThankView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_assist_thank.ui";
    static constexpr double kStripWidth = 626;
    static constexpr double kCellGap = 13;
    static constexpr size_t kStripCells = 4;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The strip's width: as wide as its cells up to four, the fixed scrolling width beyond.
    static double stripWidth(size_t helpers, double cellWidth);

    const std::set<int64_t>& getSentIds() const { return mSent; }

private:
    void showHelpers();
    void showAddArea();
    void onItemEnter(const engine::WidgetEvent& e);
    void drawFriendPart(const std::shared_ptr<engine::Widget>& cell, int64_t playerId);
    void sendFriend(int64_t playerId);
    void onAddAll();
    void onThank();

    std::shared_ptr<engine::GridView> mGvHelp;
    engine::ScopedConnection mEnter;
    bool mThanked = false;
    std::set<int64_t> mSent;
};

// A helper's thank letter: its sender and, while the gift waits, the gift and its take button.
class CampAssistThankLetterView : public View {
public:
    GAME_VIEW(CampAssistThankLetterView, View);
    static constexpr std::string_view kModuleName = "CampAssistThankLetterView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_assist_letter.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

private:
    void draw();
    void onGet();
};
