#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"

// The preview icon of a limited activity: the time left to its start, or that it runs; a tap
// goes to the activity.
class ActivityPerpareView : public View {
public:
    GAME_VIEW(ActivityPerpareView, View);
    static constexpr std::string_view kModuleName = "ActivityPerpareView";
    static constexpr const char* UI_FILENAME = "ui/activity/activityPerpare.ui";
    static constexpr std::string_view kColour = "#74fd54";
    static constexpr int64_t kStartsInText = 70272;
    static constexpr int64_t kStartsInTickText = 70258;
    static constexpr int64_t kRunningText = 14033;
    struct Args {};

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override { View::active(args); }
    void bindAllEvents() override;
    bool deactive() override;

    void setData(int64_t id);
    int64_t getId() const { return mId; }
    int64_t getLeft() const { return mLeft; }
    bool isCounting() const { return mTimer != 0; }

    // The seconds after midnight at which a show time ("19:30-20:00", or the sign-up range
    // first) starts; none when its first part does not read as hours ":" minutes.
    static std::optional<int64_t> startOfDay(std::string_view showTime);
    // "04:30" from the minutes and seconds fields of the time left.
    static std::string leftText(int64_t seconds);

private:
    void onTick();
    void onIconClick();
    void showLeft(int64_t textId);
    void stopCountdown();

    std::shared_ptr<engine::RichLabel> mLabel;
    int64_t mId = 0;
    int64_t mLeft = 0;
    int64_t mTimer = 0;
};
