#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/framework/View.h"

// The busy indicator over the login screens, while a connection, a reconnection or a backend
// request of the login is under way. Its busy effect lives exactly while it is active.
class ReconnectView : public View {
public:
    GAME_VIEW(ReconnectView, View);
    static constexpr std::string_view kModuleName = "ReconnectView";
    static constexpr const char* UI_FILENAME = "ui/reconnect.ui";
    static constexpr int64_t kBusyEffect = 100307;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    const std::shared_ptr<engine::Widget>& busyEffect() const { return mEffect; }

private:
    std::shared_ptr<engine::Widget> mImg1;
    std::shared_ptr<engine::Widget> mEffect;
};
