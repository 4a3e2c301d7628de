#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "game/base/view/BaseViewT101.h"
#include "game/campLand/model/CampLandManager.h"

namespace engine {
class CheckBox;
class Label;
class Picture;
} // namespace engine

// The territory's profit frame: the own faction's badge and level, the held stations and posts
// of the shown kind, and the wages, shop and rights tabs as child windows of their own names.
class CampLandMainProfitView : public BaseViewT101 {
public:
    GAME_VIEW(CampLandMainProfitView, BaseViewT101);
    static constexpr std::string_view kModuleName = "CampLandMainProfitView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandMainProfit.ui";
    // The tab windows by tab type (the profit sum types).
    static constexpr std::array<std::string_view, 3> kTabViews{"CampLandProfitDayView", "CampLandProfitShopView",
                                                                "CampLandProfitPrivilegeView"};

    using BaseViewT101::BaseViewT101;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    std::optional<int64_t> getSelectType() const { return mSelectType; }
    View* getCurTabView() const { return mCurView; }

private:
    void updateCampInfo();
    void onClickCBBtnHandler(int64_t type);
    void openTabView(int64_t type);
    void onClickDetailHandler();
    void onChangeMaxInfoHandler(const CampLandManager::MaxInfo& info);

    std::array<std::shared_ptr<engine::CheckBox>, 3> mTabBtns;
    std::shared_ptr<engine::Label> mLabLev;
    std::shared_ptr<engine::Label> mLabStation;
    std::shared_ptr<engine::Label> mLabPost;
    std::optional<int64_t> mSelectType;
    View* mCurView = nullptr;
};
