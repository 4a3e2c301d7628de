#pragma once
#include <string_view>
#include <functional>
#include <optional>

#include "core/common/Lifetime.h"
#include "core/framework/Controller.h"
#include "game/tip/AlertData.h"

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

    // The box's controls. A press on a button the box does not show does nothing. Ticking or
    // unticking the do-not-remind box tells `checkBoxCallback` the box's new state, once per
    // change, while the box shows it and its sender lives.
    void setChecked(bool checked);
    bool isChecked() const { return mChecked; }
    void pressOk();
    void pressYes();
    void pressNo();
    // The close button closes without a callback; it is not there with `hideClose`.
    void pressClose();
    // The window went (closed by anyone): the box goes with it, without a callback.
    void onViewClosed() { mShown.reset(); }

private:
    void closeView();
    void press(int wantedType, std::function<void()> AlertData::*callback);
    bool senderGone() const;

    std::optional<AlertData> mShown;
    LifetimeToken mSender;
    bool mChecked = false;
    int mShownCount = 0;
};
