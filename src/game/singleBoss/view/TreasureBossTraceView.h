#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "core/framework/ListenerList.h"
#include "game/base/view/TeamAndAutoView.h"
#include "game/singleBoss/ITreasureBossViews.h"

namespace engine {
class Button;
class GridView;
class Label;
class Picture;
class ProgressBar;
class RichLabel;
struct WidgetEvent;
} // namespace engine
class TreasureBossBaseVo;
struct BagUpdateRecord;

// The treasure scene's side panel: the boss being fought and its counter towards the
// ten-times gift, its drops, the bosses still alive, the call items held and a button that
// calls one more boss.
class TreasureBossTraceView : public TeamAndAutoView, public ITreasureBossTraceView {
public:
    GAME_VIEW(TreasureBossTraceView, TeamAndAutoView);
    static constexpr std::string_view kModuleName = "TreasureBossTraceView";
    static constexpr const char* UI_FILENAME = "ui/boss/treasureBossSceneInfo.ui";
    static constexpr double kRefreshPeriod = 0.2;
    static constexpr int kMaxAlive = 10;
    static constexpr double kCellScale = 0.6;
    static constexpr int64_t kCallEffect = 8508;
    static constexpr const char* kRed = "#ff0000";
    static constexpr const char* kGreen = "#74fd54";

    using TeamAndAutoView::TeamAndAutoView;
    ~TreasureBossTraceView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void showTraceInfo() override;

    // For tests and the bench: the live bosses counted last and one refresh run.
    int getAliveCount() const { return mAlive; }
    const TreasureBossBaseVo* getBossVo() const { return mBoss; }
    void refreshTick();

protected:
    void dtor() override;

private:
    int64_t callItemCount() const;
    void updateCallButton();
    void updateItemLabel();
    void onBagUpdate(const BagUpdateRecord&);
    void onClickCall();
    void onClickHelp();
    void onDropEnter(const engine::WidgetEvent& e);
    void onDropLeave(const engine::WidgetEvent& e);
    void stopRefresh();

    ListenerList mBagListeners;
    const TreasureBossBaseVo* mBoss = nullptr;
    std::set<int64_t> mWarned;
    int64_t mRefreshTimer = 0;
    int mAlive = 0;
    // What the live-count label and the call button show, so that a tick that changes
    // nothing redraws nothing.
    std::optional<std::pair<int, bool>> mShownAlive;
    std::optional<bool> mShownGrey;

    std::shared_ptr<engine::Label> mLabTitle;
    std::shared_ptr<engine::Picture> mImgTitle;
    std::shared_ptr<engine::ProgressBar> mPbBar;
    std::shared_ptr<engine::Label> mLabCount;
    std::shared_ptr<engine::RichLabel> mRichBossCont;
    std::shared_ptr<engine::RichLabel> mRichItemCount;
    std::shared_ptr<engine::GridView> mGvList;
    std::shared_ptr<engine::Button> mBtnHelp;
    std::shared_ptr<engine::Button> mBtnCall;
};
