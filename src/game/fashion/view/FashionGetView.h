#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/ListenerList.h"
#include "core/framework/TwoPhase.h"
#include "core/framework/View.h"
#include "game/fashion/model/FashionConst.h"
#include "game/model/AvatarAppearance.h"

class FashionBaseVo;
class View3DModelComponent;
namespace engine {
class Label;
class Picture;
} // namespace engine

// The window that greets a costume just activated: the costume on the player's own figure, its
// combat power and attributes, and wearing it at once.
class FashionGetView : public View {
public:
    GAME_VIEW(FashionGetView, View);
    static constexpr std::string_view kModuleName = "FashionGetView";
    static constexpr const char* UI_FILENAME = "ui/role/fashionGet.ui";

    // The player's appearance with the costume's part replaced by its model.
    static AvatarAppearance composeFigure(AvatarAppearance appearance, FashionConst::Type type, int64_t modelId);

    explicit FashionGetView(const ViewInit& init);
    ~FashionGetView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    void setData(int64_t tid);

    std::optional<int64_t> getNowId() const { return mNowId; }
    View3DModelComponent* getModel() const { return mModel.get(); }
    const std::vector<engine::Widget::Ptr>& getAttRows() const { return mAttRows; }

private:
    void updateFight();
    void onClose();
    void onWear();

    std::optional<int64_t> mNowId;
    std::shared_ptr<engine::Label> mLabName;
    std::shared_ptr<engine::Picture> mImgIcon;
    engine::Widget::Ptr mFightArea;
    std::shared_ptr<engine::Label> mLabFight;
    engine::Widget::Ptr mAttArea;
    engine::Widget::Ptr mTemplateAttItem;
    std::vector<engine::Widget::Ptr> mAttRows;
    engine::Widget::Ptr mBtnClose;
    engine::Widget::Ptr mBtnWear;
    framework::Owned<View3DModelComponent> mModel;
    ListenerList mModelListeners;
};
