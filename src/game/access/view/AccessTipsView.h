#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/Forward.h"

// The where-to-get panel: the hint's title, one button per source feature (unlocked ones
// first, locked ones greyed) and the note. A tap on a source opens its feature; the panel
// closes when the feature opened and stays when it is locked, the link's toast saying why.
class AccessTipsView : public View {
public:
    GAME_VIEW(AccessTipsView, View);
    // Opened as the tip kind of that name.
    static constexpr std::string_view kModuleName = "Access";
    static constexpr const char* UI_FILENAME = "ui/tips/accessTips.ui";

    using View::View;
    void configUI() override;
    // Arguments as `TipsHelper::showTips` gives them: the anchor, then the tip's data.
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // Shows the hint of the id; a missing row shows an empty panel.
    void setData(int64_t accessId);
    // The function ids of the source buttons shown, in order.
    const std::vector<int64_t>& getShownList() const { return mShownList; }

private:
    void onClickSourceHandler(int64_t functionId);

    std::shared_ptr<engine::Label> mLabTitle;
    std::shared_ptr<engine::ListView> mLvSource;
    std::shared_ptr<engine::Widget> mTemplateSource;
    std::shared_ptr<engine::RichLabel> mRlblDes;
    std::vector<int64_t> mShownList;
};
