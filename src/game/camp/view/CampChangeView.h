#pragma once
#include <memory>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"

// The confirmation of a faction choice: the rules must be scrolled to their end and agreed to
// before the choice goes to the server.
class CampChangeView : public View {
public:
    GAME_VIEW(CampChangeView, View);
    static constexpr std::string_view kModuleName = "CampChangeView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_change.ui";

    // The faction chosen, 1 to 3.
    struct Args {
        int camp = 0;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    bool getIsRead() const { return mIsRead; }
    int getCamp() const { return mCamp; }

private:
    void onScrollToBottom();
    void onAgreeChanged();
    void onSureClick();
    void onExitClick();

    std::shared_ptr<engine::RichLabel> mRichTitle;
    std::shared_ptr<engine::ScrollView> mSvContext;
    std::shared_ptr<engine::RichLabel> mRichContext;
    std::shared_ptr<engine::RichLabel> mRichAgree;
    std::shared_ptr<engine::CheckBox> mCbChange;
    std::shared_ptr<engine::Widget> mBtnSure;
    std::shared_ptr<engine::Widget> mBtnExit;
    int mCamp = 0;
    bool mIsRead = false;
};
