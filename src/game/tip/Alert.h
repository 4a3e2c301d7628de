#pragma once
#include <string_view>
#include <functional>
#include <optional>
#include <string>

#include "core/common/Lifetime.h"
#include "core/framework/Controller.h"

// What a message box shows and calls; every field may be left out.
struct AlertData {
    // 1: one button calling okCallback; 2: two buttons calling yesCallback and noCallback.
    int type = 1;
    std::string yesLabel;
    std::string noLabel;
    // Plain text over the content; none shows no title.
    std::string title;
    // Rich-text markup.
    std::string content;
    bool showCheckbox = false;
    std::string checkBoxLabel;
    bool hideClose = false;
    int style = 0;
    // The callbacks belong to the sender: once it is gone they are not called.
    const Lifetime* sender = nullptr;
    std::function<void()> okCallback;
    std::function<void()> yesCallback;
    std::function<void()> noCallback;
    // Called with true when a button is pressed while the do-not-remind box is ticked.
    std::function<void(bool)> checkBoxCallback;
};

// The modal message box, shown in the window "AlertView". A second `show` replaces the first.
class Alert : public Controller {
public:
    static constexpr std::string_view kModuleName = "Alert";
    explicit Alert(AppContext& ctx) : Controller(ctx) {}
    void show(AlertData data);
    void close();

    bool isShown() const { return mShown.has_value(); }
    const AlertData* shown() const { return mShown ? &*mShown : nullptr; }
    int shownCount() const { return mShownCount; }

    // The box's controls. A press on a button the box does not show does nothing.
    void setChecked(bool checked) { mChecked = checked; }
    void pressOk();
    void pressYes();
    void pressNo();
    // The close button closes without a callback; it is not there with `hideClose`.
    void pressClose();
    // The window went (closed by anyone): the box goes with it, without a callback.
    void onViewClosed() { mShown.reset(); }

private:
    void closeView();
    void press(int wantedType, std::function<void()> AlertData::*callback, bool confirms);

    std::optional<AlertData> mShown;
    LifetimeToken mSender;
    bool mChecked = false;
    int mShownCount = 0;
};
