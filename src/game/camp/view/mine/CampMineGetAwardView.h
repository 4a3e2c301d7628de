#pragma once
#include <memory>
#include <string_view>

#include "game/base/view/BaseViewT103.h"

// The collect window of a finished dig: the pickaxe, the awards to collect (the full dig, or
// what a robbery left), the robbery of this dig if there is one, and the collect button. It
// closes itself after collecting and after a take-back.
class CampMineGetAwardView : public BaseViewT103 {
public:
    GAME_VIEW(CampMineGetAwardView, BaseViewT103);
    static constexpr std::string_view kModuleName = "CampMineGetAwardView";
    static constexpr const char* UI_FILENAME = "ui/camp/campMineGetAward.ui";
    static constexpr double kAwardScale = 0.9;

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return BaseViewT103::deactive(); }
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

private:
    void refresh();
    void refreshLog();
    void onCollect();
};
