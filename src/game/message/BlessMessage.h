#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>

#include "game/message/BlessRecord.h"
#include "core/framework/Controller.h"
#include "game/message/FlyTextRelease.h"

// The blessing broadcast of the campfire party: every blessing shown is played, one each 0.4
// seconds, in the window "BlessMessageView".
class BlessMessage : public Controller {
public:
    static constexpr std::string_view kModuleName = "BlessMessage";
    explicit BlessMessage(AppContext& ctx);

    // An absent record is ignored; the flag is accepted and means nothing.
    void show(std::optional<BlessRecord> record, std::optional<bool> flag = std::nullopt);
    size_t waitingCount() const { return mReadyList.size(); }

    // A return to login, and a reconnection through the base, forget the window.
    void onGameRestartedHandler() override { mRelease.forgetView(); }
    bool hasView() const { return mRelease.heldView() != nullptr; }
    bool releasing() const { return mRelease.releasing(); }

private:
    void showNext(View& view);

    FlyTextRelease mRelease;
    std::deque<BlessRecord> mReadyList;
};
