#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/common/ClassName.h"
#include "core/framework/View.h"

// One row of the view registry: how the manager makes, places, caches and animates a view.
struct UIRow {
    // Module path of the view class, for messages.
    std::string filename;
    std::optional<int> style;
    // Draw-order layer, usually a UIDefine::UI_ORDER_ value.
    std::optional<int> order;
    bool disableCache = false;
    bool disableMasterUI = false;
    std::optional<int> funID;
    std::optional<int> openAnim;
    std::optional<int> closeAnim;

    // Filled by registration: the factory, the class's own layout file, and whether the
    // class defines `active` and `deactive` itself.
    std::function<std::unique_ptr<View>(const ViewInit&)> create;
    const std::type_info* type = nullptr;
    std::string layout;
    bool ownActive = false;
    bool ownDeactive = false;

    // Written by the manager at run time.
    int showOrder = 0;
    bool isCacheOpen = false;

    // A row of the module path, style and layer; the other fields keep their defaults.
    static UIRow of(std::string filename, std::optional<int> style, std::optional<int> order) {
        UIRow row;
        row.filename = std::move(filename);
        row.style = style;
        row.order = order;
        return row;
    }
};

namespace uilistdetail {

template <class T>
concept HasLayout = requires {
    T::UI_FILENAME;
};

// The layout constant counts only when the class declares it, not a base.
template <class T>
std::string ownLayout() {
    if constexpr (!HasLayout<T>) {
        return {};
    } else if constexpr (std::is_same_v<T, View> || !HasLayout<typename T::Base>) {
        return T::UI_FILENAME;
    } else {
        if (static_cast<const void*>(&T::UI_FILENAME) == static_cast<const void*>(&T::Base::UI_FILENAME)) {
            return {};
        }
        return T::UI_FILENAME;
    }
}

} // namespace uilistdetail

// The view registry `UI_LIST`: every view by the name it is opened under. Each feature
// folder's init registers its views; the rows live in the context.
class UIList {
public:
    // A row under the class's own name, `T::kModuleName`, which `ui.open<T>` opens.
    template <class T>
    void add(UIRow row) {
        add<T>(std::string(T::kModuleName), std::move(row));
    }
    // `T` declares GAME_VIEW(T, its base) and defines `active` and `deactive` itself.
    template <class T>
    void add(std::string name, UIRow row) {
        static_assert(std::is_base_of_v<View, T>, "a registered view derives from View");
        static_assert(std::is_same_v<typename T::Self, T>, "the view class lacks GAME_VIEW(itself, its base)");
        static_assert(std::is_same_v<decltype(&T::active), void (T::*)(const ViewArgs&)>,
                      "违规！ the view class does not define active itself");
        static_assert(std::is_same_v<decltype(&T::deactive), bool (T::*)()>,
                      "违规！ the view class does not define deactive itself");
        row.create = [](const ViewInit& init) -> std::unique_ptr<View> { return std::make_unique<T>(init); };
        row.type = &typeid(T);
        row.layout = uilistdetail::ownLayout<T>();
        row.ownActive = true;
        row.ownDeactive = true;
        if (row.filename.empty()) {
            row.filename = className(typeid(T));
        }
        set(std::move(name), std::move(row));
    }
    // The class in place of the row registered under the name, for a test's stand-in.
    template <class T>
    void replace(std::string name, UIRow row) {
        mRows.erase(name);
        add<T>(std::move(name), std::move(row));
    }
    // A row as given, factory and flags included; a name is registered once.
    void set(std::string name, UIRow row);

    UIRow* find(std::string_view name);
    const UIRow* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    size_t size() const { return mRows.size(); }
    // Every row by name, for the checks of what is registered.
    const std::map<std::string, UIRow, std::less<>>& rows() const { return mRows; }

private:
    std::map<std::string, UIRow, std::less<>> mRows;
};
