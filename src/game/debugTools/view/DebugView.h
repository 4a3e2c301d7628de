#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT102.h"
#include "game/debug/model/vo/DebugVo.h"

class AppContext;
namespace engine {
class EditBox;
class GridView;
}

// The GM console: the command catalogue by module, a text box of command lines to submit, the
// one-key batches, the statistics switches and a quick request for the last inspected item.
class DebugView : public BaseViewT102 {
public:
    GAME_VIEW(DebugView, BaseViewT102);
    static constexpr std::string_view kModuleName = "DebugView";
    static constexpr const char* UI_FILENAME = "ui/gm.ui";

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;

    const std::vector<std::string>& moduleNames() const { return mModuleNames; }
    const std::optional<std::string>& selectedModule() const { return mSelectModule; }

    // The lines of one-key batch 1 to 4; the random picks come from the context's source.
    static std::vector<std::string> oneKeyLines(int batch, AppContext& ctx);

private:
    void loadCommands();
    void refreshCommandGrid();
    void refreshPropsArea();
    void onModuleEnter(size_t index, const engine::Widget::Ptr& item);
    void onCommandEnter(size_t index, const engine::Widget::Ptr& item);
    void onSubmitClick();
    void onOneKey(int batch);
    void onGetPropsClick();
    void sendLine(const std::string& line, bool toast);

    std::shared_ptr<engine::GridView> mModuleGrid;
    std::shared_ptr<engine::GridView> mCommandGrid;
    std::shared_ptr<engine::EditBox> mText;
    std::vector<std::string> mModuleNames;
    std::optional<std::string> mSelectModule;
    std::vector<DebugVo> mCommands;
    engine::ScopedConnection mModuleEnter;
    engine::ScopedConnection mCommandEnter;
};
