#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/view/BaseViewT101.h"

// The own main city on the territory map: the faction, its station count, the stamina and the
// cost of one entry, and up to four stations the server recommends, each leading onto the
// map. It carries step `Four` of the territory-map guide.
class CampLandMapMainCityView : public BaseViewT101 {
public:
    GAME_VIEW(CampLandMapMainCityView, BaseViewT101);
    static constexpr std::string_view kModuleName = "CampLandMapMainCityView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandMapStation.ui";
    static constexpr std::string_view GuideKey = "MainCityGuide";
    static constexpr size_t kSlots = 4;
    static constexpr int64_t kGuideEffect = 101005;

    using BaseViewT101::BaseViewT101;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The first-time setting's key for a role.
    static std::string guideKeyOf(int64_t roleId);

    // The station items by slot; absent until first used.
    const std::array<std::shared_ptr<engine::Widget>, kSlots>& getItems() const { return mItemArr; }
    bool isGuiding() const { return mGuide; }
    const std::shared_ptr<engine::Widget>& getGuideEffect() const { return mGuideEffect; }

private:
    void onUpdateCampInfoHandler();
    void onUpdateLandCountHandler();
    void onUpdataViewHandler();
    void setItemData(const std::shared_ptr<engine::Widget>& item, const std::pair<int64_t, int64_t>& entry);
    void onClickFight(size_t slot);
    void checkGuide();
    void updateGuide();
    void disposeGuideEffect();

    double mBaseY = 0;
    double mBaseHeight = 0;
    std::shared_ptr<engine::Widget> mTemplate;
    std::array<std::shared_ptr<engine::Widget>, kSlots> mItemArr;
    // The station each slot shows, for its fight button.
    std::vector<int64_t> mShownStations;
    std::shared_ptr<engine::Widget> mGuideEffect;
    bool mGuide = false;
};
