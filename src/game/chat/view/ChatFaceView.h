#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/Forward.h"

class PropsVo;
namespace engine {
class GridView;
}

// The face and item picker that slides up over a chat window's lower edge: the chat faces on
// one tab, the worn equipment and the bag on the other. A pick is raised on the picker as
// ADD_LINK_FROM_FACE_VIEW for the window that opened it; the picker stays open until it is
// closed.
class ChatFaceView : public View {
public:
    // Hands the item's link to the chat input, as a tap on its cell does.
    void reportProps(const std::shared_ptr<const PropsVo>& item);
    GAME_VIEW(ChatFaceView, View);
    static constexpr std::string_view kModuleName = "ChatFaceView";
    static constexpr const char* UI_FILENAME = "ui/chat/chatFace.ui";
    // The panel's resting Y and its slide time.
    static constexpr double kShownY = -85;
    static constexpr double kSlideSeconds = 0.15;

    // The panel's left edge goes to the anchor's screen X; X = 0 without one.
    struct Args {
        engine::Widget* anchor = nullptr;
    };

    explicit ChatFaceView(const ViewInit& init);
    ~ChatFaceView() override;

    void configUI() override;
    void bindAllEvents() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // A `FaceViewTypes` number; none clears the selection.
    void selectType(std::optional<int> type);
    std::optional<int> getNowSelectType() const;
    const std::vector<std::shared_ptr<const PropsVo>>& getNowDataList() const { return mNowDataList; }

protected:
    void dtor() override;

private:
    void onTypeItemEnter(const engine::WidgetEvent& e);
    void onListItemEnter(const engine::WidgetEvent& e);
    void onListItemLeave(const engine::WidgetEvent& e);
    void onClickCloseArea();
    void updateList();
    void fillFaceCell(const engine::Widget::Ptr& cell, int64_t face);
    void fillPropsCell(const engine::Widget::Ptr& cell, size_t index);
    void reportFace(const engine::Widget& cell);
    // Taps of the cells the grids make, bound once per cell for the life of the picker.
    void bindCellTap(const engine::Widget::Ptr& cell, void (ChatFaceView::*onTap)(const engine::Widget&));
    void onTypeCellTap(const engine::Widget& cell);
    // The shown item cells back to their pool, the face cells without their face.
    void releaseListCells();

    engine::Widget::Ptr mShowArea;
    std::shared_ptr<engine::GridView> mGvType;
    std::shared_ptr<engine::GridView> mGvList;
    engine::Widget::Ptr mCloseArea;
    engine::Widget::Ptr mTemplateFaceItem;
    engine::Widget::Ptr mTemplatePropsItem;

    std::map<int, engine::Widget::Ptr> mTypeItemList;
    engine::Widget::Ptr mNowSelectTypeItem;
    std::vector<std::shared_ptr<const PropsVo>> mNowDataList;
    // The tab the list was built for.
    std::optional<int> mListType;
    std::vector<engine::ScopedConnection> mCellConnections;
};
