/*
 * Turns a kind name into a new widget by searching one constant table that pairs each name with a
 * creating function. The name list is read from the same table, so the names reported and those
 * that can be built always agree. The table is fixed at compile time, so calls need no set-up.
 */
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StateContainer.h"
#include "engine/ui/StatePicture.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/View3D.h"

namespace engine {

namespace {

using Factory = Widget::Ptr (*)();

// A default argument is no part of a function's type, so the address of Widget::create would not
// fit Factory; this wrapper takes no arguments.
template <class T>
Widget::Ptr make() {
    return T::create();
}

// Raise the count with each added line: a count too small does not compile, one too large leaves
// an entry with a null factory.
constexpr std::array<std::pair<std::string_view, Factory>, 19> kKinds{{
    {"Widget", &make<Widget>},
    {"Picture", &make<Picture>},
    {"Label", &make<Label>},
    {"RichLabel", &make<RichLabel>},
    {"Button", &make<Button>},
    {"CheckBox", &make<CheckBox>},
    {"RadioButton", &make<RadioButton>},
    {"StateContainer", &make<StateContainer>},
    {"StatePicture", &make<StatePicture>},
    {"ProgressBar", &make<ProgressBar>},
    {"EditBox", &make<EditBox>},
    {"ScrollView", &make<ScrollView>},
    {"ListView", &make<ListView>},
    {"GridView", &make<GridView>},
    {"PageView", &make<PageView>},
    {"EffectView", &make<EffectView>},
    {"SkeletonAnimation", &make<SkeletonAnimation>},
    {"View3D", &make<View3D>},
    {"Video", &make<VideoPlayer>},
}};

} // namespace

Widget::Ptr createWidgetOfKind(std::string_view kind) {
    for (const auto& [name, factory] : kKinds) {
        if (name == kind) {
            return factory();
        }
    }
    return nullptr;
}

// The views point at string literals, so they stay valid after the list is gone.
std::vector<std::string_view> widgetKindNames() {
    std::vector<std::string_view> out;
    for (const auto& k : kKinds) {
        out.push_back(k.first);
    }
    return out;
}

} // namespace engine
