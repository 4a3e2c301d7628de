#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "core/framework/View.h"
#include "engine/Forward.h"

// The modal start notice of a limited activity: its icon and name pictures, a text by the
// activity and its stage, and a confirm button that counts ten seconds down and then confirms
// by itself. Confirming goes to the activity.
class ActivityNotifiView : public View {
public:
    GAME_VIEW(ActivityNotifiView, View);
    static constexpr std::string_view kModuleName = "ActivityNotifiView";
    static constexpr const char* UI_FILENAME = "ui/activity/activityNotifi.ui";
    static constexpr int64_t kCountdown = 10;
    struct Args {};

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    void bindAllEvents() override;
    bool deactive() override;

    void setData(int64_t id);
    // What confirming does with the activity id; the limited activities' controller sets it
    // as it opens the notice.
    void setOnConfirm(std::function<void(int64_t id)> onConfirm) { mOnConfirm = std::move(onConfirm); }
    int64_t getId() const { return mId; }
    int64_t getLeft() const { return mLeft; }

private:
    void onOkClick();
    void onCancelClick();
    void onTick();
    void showOkLabel();
    void stopCountdown();

    std::shared_ptr<engine::RichLabel> mContent;
    std::shared_ptr<engine::Button> mOk;
    std::shared_ptr<engine::Button> mCancel;
    std::string mOkText;
    int64_t mId = 0;
    int64_t mLeft = 0;
    int64_t mTimer = 0;
    std::function<void(int64_t id)> mOnConfirm;
};
