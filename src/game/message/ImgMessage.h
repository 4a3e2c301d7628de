#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"
#include "game/message/FlyTextRelease.h"

// The image fly-text: a background and a description picture by index, one entry each 0.3
// seconds (the first too) in the window "ImgMessageView". A closing window stops the release;
// what waits is shown after the next `show`.
class ImgMessage : public Controller {
public:
    static constexpr std::string_view kModuleName = "ImgMessage";
    struct Entry {
        std::optional<int> bgIndex;
        std::optional<int> decIndex;
    };

    explicit ImgMessage(AppContext& ctx);

    // Either index may be absent: its picture is hidden.
    void show(std::optional<int> bgIndex = std::nullopt, std::optional<int> decIndex = std::nullopt);
    size_t waitingCount() const { return mMessageCache.size(); }

    // A return to login, and a reconnection through the base, forget the window.
    void onGameRestartedHandler() override { mRelease.forgetView(); }
    bool hasView() const { return mRelease.heldView() != nullptr; }
    bool releasing() const { return mRelease.releasing(); }

private:
    void showNext(View& view);

    FlyTextRelease mRelease;
    std::deque<Entry> mMessageCache;
};
