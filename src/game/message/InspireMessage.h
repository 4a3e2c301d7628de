#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"
#include "game/message/FlyTextRelease.h"
#include "game/message/InspireRecord.h"

// The inspire broadcast of the faction boss: every inspire shown is played, one each 0.4
// seconds, in the window "InspireMessageView".
class InspireMessage : public Controller {
public:
    static constexpr std::string_view kModuleName = "InspireMessage";
    explicit InspireMessage(AppContext& ctx);

    // An absent record is ignored; the flag is accepted and means nothing.
    void show(std::optional<InspireRecord> record, std::optional<bool> flag = std::nullopt);
    size_t waitingCount() const { return mReadyList.size(); }

    // A return to login, and a reconnection through the base, forget the window.
    void onGameRestartedHandler() override { mRelease.forgetView(); }
    bool hasView() const { return mRelease.heldView() != nullptr; }
    bool releasing() const { return mRelease.releasing(); }

private:
    void showNext(View& view);

    FlyTextRelease mRelease;
    std::deque<InspireRecord> mReadyList;
};
