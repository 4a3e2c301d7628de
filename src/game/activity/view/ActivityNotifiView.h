#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/Forward.h"
#include "game/base/view/BaseViewT104.h"

// The modal start notice of a limited activity: its icon and name pictures, a text by the
// activity and its stage, and a confirm button that counts ten seconds down and then confirms
// by itself. Confirming goes to the activity.
class ActivityNotifiView : public BaseViewT104 {
public:
    GAME_VIEW(ActivityNotifiView, BaseViewT104);
    static constexpr std::string_view kModuleName = "ActivityNotifiView";
    static constexpr const char* UI_FILENAME = "ui/activity/activityNotifi.ui";
    static constexpr int64_t kCountdown = 10;
    static constexpr std::string_view kSubmitColour = "#412500";
    // The text of the other activities: their name, then this.
    static constexpr int64_t kStartedText = 202077;
    struct Args {};

    explicit ActivityNotifiView(const ViewInit& init) : BaseViewT104(init) {}
    void configUI() override;
    void active(const ViewArgs& args) override;
    void bindAllEvents() override;
    bool deactive() override;

    // Fills the window; a countdown already running goes on.
    void setData(int64_t id);
    // What confirming does with the activity id; the limited activities' controller sets it
    // as it opens the notice.
    void setOnConfirm(std::function<void(int64_t id)> onConfirm) { mOnConfirm = std::move(onConfirm); }
    int64_t getId() const { return mId; }
    int64_t getLeft() const { return mLeft; }

    // The description's language id by the contest's stage and sign-up: 0 for none, and
    // kStartedText for an activity that is not one of the two contests (its name goes first).
    static int64_t contentTextId(int64_t id, int64_t subState, bool signedUp);
    // The contests' fight stage has its own button labels.
    static bool isFightMode(int64_t id, int64_t subState);

private:
    void onOkClick();
    void onCancelClick();
    void onTick();
    void showOkLabel();
    void stopCountdown();

    std::shared_ptr<engine::RichLabel> mContent;
    std::shared_ptr<engine::RichLabel> mOkLabel;
    std::shared_ptr<engine::Button> mOk;
    std::shared_ptr<engine::Button> mCancel;
    std::string mOkText;
    int64_t mId = 0;
    int64_t mLeft = 0;
    int64_t mTimer = 0;
    std::function<void(int64_t id)> mOnConfirm;
};
