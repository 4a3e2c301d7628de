#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/common/Timer.h"
#include "core/framework/View.h"

// A fight warning in large red letters, closed when its time is over. It has no layout file:
// its root is empty and it makes its one label on the first warning. The opener chooses the
// parent; a new warning reaches the open view and restarts the time.
class FightWarnView : public View {
public:
    GAME_VIEW(FightWarnView, View);
    static constexpr std::string_view kModuleName = "FightWarnView";
    static constexpr std::string_view kTextName = "FightWarnText";

    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }

    void showText(const std::string& message, int64_t remainingMs);
    void hide();
    void close() override;

    bool isHidePending() const { return static_cast<bool>(mHideTimerId); }

protected:
    void dtor() override;

private:
    TimerHandle mHideTimerId;
};
