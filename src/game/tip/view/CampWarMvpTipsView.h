#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/tip/TipsConst.h"
#include "game/tip/view/TipsBaseView.h"

// The MVP badges a faction-war player earned, one row per kind with its badge picture.
// Its opener places it (`setPos`, `getScreenWidth`).
class CampWarMvpTipsView : public TipsBaseView {
public:
    GAME_VIEW(CampWarMvpTipsView, TipsBaseView);
    static constexpr std::string_view kModuleName = TipsConst::TipsType::CampWarMvpTips;
    static constexpr const char* UI_FILENAME = "ui/tips/campWarMvpTips.ui";
    static constexpr double kRowHeight = 44;
    using Args = TipsConst::CampWarMvpData;

    using TipsBaseView::TipsBaseView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    const std::vector<std::shared_ptr<engine::Widget>>& getRows() const { return mRows; }
    // The badge picture of a kind.
    static std::string badgeOf(int64_t kind);

protected:
    bool setData(const ViewArgs& args) override;

private:
    void clearRows();

    std::shared_ptr<engine::Widget> mTemplateMvp;
    std::vector<std::shared_ptr<engine::Widget>> mRows;
};
