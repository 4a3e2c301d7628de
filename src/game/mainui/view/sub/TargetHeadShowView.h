#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/framework/View.h"

class LivethingVo;
class TargetHeadBaseView;

// The host page of the target heads: it watches the selection and keeps exactly one head
// variant open as its child (the one for the selected actor's kind and the scene), or none.
class TargetHeadShowView : public View {
public:
    GAME_VIEW(TargetHeadShowView, View);
    static constexpr std::string_view kModuleName = "TargetHeadShowView";
    static constexpr const char* UI_FILENAME = "ui/main/targetHead.ui";

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;

    // The variant for a record in the current scene; empty for none.
    static std::string chooseVariant(const LivethingVo& vo);
    TargetHeadBaseView* getInfoView() const { return mInfoView; }

private:
    void onSelectTargetChange();
    void onSelectTeamItemChange(const std::shared_ptr<LivethingVo>& vo);
    void closeInfoView();
    void openInfoView(const std::string& name);

    TargetHeadBaseView* mInfoView = nullptr;
    std::string mInfoName;
};
