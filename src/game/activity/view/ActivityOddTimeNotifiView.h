#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/common/OwnerCallBack.h"
#include "core/framework/View.h"
#include "engine/Forward.h"

// A countdown notice: a language text and the minutes and seconds left, counted down every
// second; at 0 the finish callback runs and the notice closes.
class ActivityOddTimeNotifiView : public View {
public:
    GAME_VIEW(ActivityOddTimeNotifiView, View);
    static constexpr std::string_view kModuleName = "ActivityOddTimeNotifiView";
    static constexpr const char* UI_FILENAME = "ui/activity/activityOddTimeNotifi.ui";
    static constexpr int64_t kDefaultText = 202004;
    struct Args {};

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // Language id 0 shows the default text.
    int64_t getLeft() const { return mLeft; }
    void showNotifi(int64_t languageId, int64_t oddTime, OwnerCallBack finishCB = {});
    // "05：09"; an hour or more counts on in whole minutes ("61：40").
    static std::string timeText(int64_t seconds);

private:
    void onTick();
    void stopCountdown();

    std::shared_ptr<engine::RichLabel> mContent;
    std::shared_ptr<engine::Label> mTime;
    OwnerCallBack mFinish;
    int64_t mLeft = 0;
    int64_t mTimer = 0;
};
