#pragma once
#include <memory>

#include "core/framework/View.h"

// A tab that asks for the left-hand suit-list panel while it is active. A derived tab gives
// the list's item template and hears its items entering and leaving the list.
class EquipBaseListTab : public View {
public:
    GAME_VIEW_BASE(EquipBaseListTab, View);
    static constexpr const char* kNoTemplateError = "未提供列表模版项，所以不能打开左侧列表界面";

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // None in the base: no panel is asked for.
    virtual engine::Widget::Ptr getListTemplteItem() { return nullptr; }
    virtual void onListItemEnterHandler(const engine::Widget::Ptr&) {}
    virtual void onListItemLeaveHandler(const engine::Widget::Ptr&) {}
};
