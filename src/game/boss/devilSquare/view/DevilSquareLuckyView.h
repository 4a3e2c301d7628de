#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/View.h"
#include "game/base/view/ListenSwitch.h"

// The player's luck in the wild lands' minion scene, as a bar out of 200, and the time left
// until the player is put out of the scene.
class DevilSquareLuckyView : public View {
public:
    GAME_VIEW(DevilSquareLuckyView, View);
    static constexpr std::string_view kModuleName = "DevilSquareLuckyView";
    static constexpr const char* UI_FILENAME = "ui/boss/devilSquareLucky.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // Trimmed hours, minutes and seconds with full-width colons: 09, 02：05, 01：02：05.
    static std::string kickOutText(int64_t seconds);
    bool isCounting() const { return mOddTimerId.has_value(); }

protected:
    void dtor() override;

private:
    void onLuckyChangeHandler() { showLucky(true); }
    void showLucky(bool animate);
    void startOddTime();
    void stopOddTime();
    void updateOddTime();
    void listenModel(bool on);

    std::optional<int64_t> mOddTimerId;
    ListenSwitch mListening;
};
