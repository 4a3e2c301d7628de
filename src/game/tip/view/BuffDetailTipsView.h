#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/tip/TipsConst.h"
#include "game/tip/view/TipsBaseView.h"

class BuffVo;

// The detail of an actor's buffs or debuffs (the one tapped, or all the actor shows): a row per
// buff with its icon, name, description and time left, counting down each second while open.
// A buff whose time ran out leaves the list; the tip closes when none is left or the actor left
// the scene.
class BuffDetailTipsView : public TipsBaseView {
public:
    GAME_VIEW(BuffDetailTipsView, TipsBaseView);
    static constexpr std::string_view kModuleName = TipsConst::TipsType::BuffDetailView;
    static constexpr const char* UI_FILENAME = "ui/tips/buffDetailTips.ui";
    static constexpr double kRowHeight = 90;
    using Args = TipsConst::BuffDetailData;

    using TipsBaseView::TipsBaseView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    struct Row {
        std::shared_ptr<const BuffVo> buff;
        std::shared_ptr<engine::Widget> ui;
    };
    const std::vector<Row>& getRows() const { return mRows; }
    // A row's time text: "剩余" and the time left; empty for a buff without an end.
    static std::string leftText(const BuffVo& buff, int64_t now);
    // The description with its "[rrggbb]...[-]" spans as colour markup, the rest escaped.
    static std::string desMarkup(std::string_view des);

protected:
    bool setData(const ViewArgs& args) override;

private:
    void buildRows();
    void onTick();

    std::shared_ptr<engine::ListView> mLvBuff;
    std::shared_ptr<engine::Widget> mTemplateBuff;
    Args mArgs;
    std::vector<Row> mRows;
};
