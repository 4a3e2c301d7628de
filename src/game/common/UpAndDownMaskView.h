#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/common/DialogLine.h"

namespace engine {
class Label;
}

// Film bars at the top and bottom of the screen while an NPC and the own character exchange
// lines as speech bubbles. A tap anywhere (also while game input is off) or 10 seconds go on;
// the skip button ends the exchange; the bars slide out and the finish callback runs.
class UpAndDownMaskView : public View {
public:
    GAME_VIEW(UpAndDownMaskView, View);
    static constexpr std::string_view kModuleName = "UpAndDownMaskView";
    static constexpr const char* UI_FILENAME = "ui/upAndDownMask.ui";
    static constexpr double kSlideSeconds = 0.3;
    static constexpr int kLineSeconds = 10;
    static constexpr int64_t kTalkTime = 10000;
    static constexpr int64_t kCountdownText = 50005;
    static constexpr int kNpcBubble = 1;
    static constexpr int kRoleBubble = 2;

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void configUI() override;
    void load() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The fourth argument is not used: the skip button is always there.
    void startDialog(std::optional<int64_t> npcTid, std::optional<std::vector<DialogLine>> dialogList,
                     std::function<void()> finishCallBack, bool isShowSkipBtn = true);
    void setIsExtend(bool flag);
    bool showDialog();
    void onNextDialogClickHandler();
    void onSkipClickHandler();

    size_t linesLeft() const { return mDialogList.size(); }

protected:
    void dtor() override;

private:
    void thingTalkHandler(const std::string& text, bool sameSpeaker);
    void playerTalkHandler(const std::string& text, bool sameSpeaker);
    void hideBubbles();
    void hideBars();
    void startCountdown();
    void stopCountdown();
    void tick();
    void showCount();
    // The angle from the camera's view to the way from the NPC to the own character, in [0, 360].
    std::optional<double> npcAngle() const;

    engine::Widget::Ptr mTopArea;
    engine::Widget::Ptr mBottomArea;
    std::shared_ptr<engine::Label> mLabTime;
    engine::Widget::Ptr mBtnText;
    double mTopPoY = 0;
    double mBottomPoY = 0;
    std::optional<int64_t> mNpcTid;
    std::deque<DialogLine> mDialogList;
    std::function<void()> mFinishCallBack;
    bool mIsExist = false;
    std::optional<int64_t> mTimerId;
    int mCount = 0;
    engine::Connection mRootClick;
};
