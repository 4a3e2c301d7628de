// The layout properties of the widget kinds (format in res/ui/README.md).
#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/ButtonRepeat.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StateContainer.h"
#include "engine/ui/StatePicture.h"

namespace engine {

using nlohmann::json;

namespace {

// The JSON type picks the stored alternative: 3 is kept as int64_t, 3.0 as double, with no
// conversion between them. A null, list or object ends in fail, which must not return, as there is
// no value to give after it.
WidgetParam paramValue(const json& v, const std::string& name, const LayoutReader& r) {
    switch (v.type()) {
    case json::value_t::boolean: return v.get<bool>();
    case json::value_t::number_integer: return v.get<int64_t>();
    case json::value_t::number_unsigned:
        // The parser gives non-negative whole numbers as unsigned, so an ordinary 5 comes this way
        // and is stored as int64_t. 9223372036854775807 still fits; one more would not, so it
        // becomes a double and loses exactness rather than turning negative.
        if (v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
            return v.get<double>();
        }
        return static_cast<int64_t>(v.get<uint64_t>());
    case json::value_t::number_float: return v.get<double>();
    case json::value_t::string: return v.get<std::string>();
    default: r.fail("parameter '" + name + "' must be a number, a text or true/false");
    }
}

// The match is exact and case-sensitive: "Vertical" fails like any unknown word.
ScrollView::Direction direction(const std::string& s, const LayoutReader& r) {
    if (s == "vertical") return ScrollView::Direction::Vertical;
    if (s == "horizontal") return ScrollView::Direction::Horizontal;
    if (s == "both") return ScrollView::Direction::Both;
    if (s == "none") return ScrollView::Direction::None;
    r.fail("'direction' must be \"vertical\", \"horizontal\", \"both\" or \"none\"");
}

// The sign is tested before the cast, since -1 as size_t would become the largest value there is.
// The key serves only the message.
size_t count(int64_t v, const char* key, const LayoutReader& r) {
    if (v < 0) {
        r.fail(std::string("'") + key + "' must not be negative");
    }
    return static_cast<size_t>(v);
}

} // namespace

// Reads the keys common to all kinds; a key without a value leaves the widget's present state
// alone, so defaults set by a kind's constructor survive. The overrides below call this first,
// directly or through their parent kind, and then read their own keys. setSize and setEnabled are
// virtual, so a kind's own versions run from here.
void Widget::loadProperties(const json& e, LayoutReader& r) {
    if (auto v = r.pair(e, "size")) setSize({v->x, v->y});
    if (auto v = r.pair(e, "anchor")) setAnchorPoint(*v);
    if (auto v = r.pair(e, "position")) setPosition(*v);
    if (auto v = r.number(e, "positionZ")) setPositionZ(*v);
    // A single number scales all three axes, so 2 gives (2, 2, 2). A list of two, [2, 3], leaves z
    // as it was, and a list of three sets each axis.
    if (e.contains("scale")) {
        if (e["scale"].is_number()) {
            setScale(e["scale"].get<double>());
        } else {
            auto s = r.numbers(e, "scale");
            if (s->size() == 2) {
                setScale((*s)[0], (*s)[1]);
            } else if (s->size() == 3) {
                setScale(Vector3{(*s)[0], (*s)[1], (*s)[2]});
            } else {
                r.fail("'scale' must be a number or a list of two or three numbers");
            }
        }
    }
    if (auto v = r.number(e, "rotation")) setRotation(*v);
    // Colour and opacity share mColor, so the colour's own alpha is dropped and the present one
    // kept; opacity changes only through the "alpha" key.
    if (auto c = r.color(e, "color")) setColor({c->r, c->g, c->b, mColor.a});
    if (auto v = r.number(e, "alpha")) setOpacity(*v);
    if (auto v = r.boolean(e, "visible")) setVisible(*v);
    if (auto v = r.boolean(e, "enabled")) setEnabled(*v);
    if (auto v = r.boolean(e, "grey")) setGrey(*v);
    if (auto v = r.boolean(e, "touchable")) setTouchEnabled(*v);
    if (auto v = r.boolean(e, "swallow")) setSwallowTouches(*v);
    if (auto v = r.integer(e, "order")) setOrder(static_cast<int>(*v));
    if (auto v = r.boolean(e, "onTop")) setAlwaysOnTop(*v);
    if (auto v = r.boolean(e, "inheritScale")) setInheritScale(*v);
    auto params = e.find("params");
    if (params != e.end()) {
        if (!params->is_object()) {
            r.fail("'params' must be an object");
        }
        // Parameters are stored one at a time, so when a value is refused those before it are
        // already set.
        for (const auto& [name, value] : params->items()) {
            setParam(name, paramValue(value, name, r));
        }
    }
}

void Picture::loadProperties(const json& e, LayoutReader& r) {
    Widget::loadProperties(e, r);
    if (auto v = r.string(e, "image")) loadTexture(*v);
}

// Wrap and font size are written straight to the fields, so setText comes last and runs even
// without a "text" key, given the present text again. Moving it up would set the text before the
// new values are in place.
void Label::loadProperties(const json& e, LayoutReader& r) {
    Widget::loadProperties(e, r);
    if (auto v = r.boolean(e, "wrap")) mWrap = *v;
    // Zero or a negative size selects the default: 0 gives kDefaultFontSize, 30 stays 30.
    if (auto v = r.number(e, "fontSize")) mFontSize = *v > 0 ? *v : kDefaultFontSize;
    if (auto c = r.color(e, "textColor")) setTextColor(*c);
    setText(r.string(e, "text").value_or(mText));
}

// Keeps the same order as Label, with setText last and always called, but reads no "wrap".
void RichLabel::loadProperties(const json& e, LayoutReader& r) {
    Widget::loadProperties(e, r);
    if (auto v = r.number(e, "fontSize")) mFontSize = *v > 0 ? *v : kDefaultFontSize;
    if (auto c = r.color(e, "textColor")) setTextColor(*c);
    setText(r.string(e, "text").value_or(mText));
}

void Button::loadProperties(const json& e, LayoutReader& r) {
    Widget::loadProperties(e, r);
    if (auto v = r.string(e, "text")) setTitleText(*v);
    if (auto v = r.number(e, "fontSize")) setTitleFontSize(*v);
    if (auto c = r.color(e, "textColor")) setTitleColor(*c);
    // All three names go in one call, so a missing key is filled with the present name. A layout
    // giving only "pressed" thus keeps the normal and disabled pictures.
    loadTextures(r.string(e, "normal").value_or(mNormal), r.string(e, "pressed").value_or(mPressed),
                 r.string(e, "disabled").value_or(mDisabled));
    if (auto v = r.boolean(e, "pressedAction")) setPressedActionEnabled(*v);
    // shared_from_this needs the button to be held by a shared_ptr already, so this method cannot
    // be called from a constructor.
    if (auto v = r.boolean(e, "repeat")) ButtonRepeat::setEnabled(std::static_pointer_cast<Button>(shared_from_this()), *v);
}

void CheckBox::loadProperties(const json& e, LayoutReader& r) {
    Widget::loadProperties(e, r);
    if (auto v = r.boolean(e, "selected")) setSelectedState(*v);
    loadTextures(r.string(e, "background").value_or(mBackground), r.string(e, "cross").value_or(mCross));
}

// The group is set after CheckBox has read "selected", so setGroup meets a button whose state is
// already the layout's.
void RadioButton::loadProperties(const json& e, LayoutReader& r) {
    CheckBox::loadProperties(e, r);
    if (auto v = r.string(e, "group")) setGroup(*v);
}

void StateContainer::loadProperties(const json& e, LayoutReader& r) {
    Widget::loadProperties(e, r);
    if (auto v = r.integer(e, "state")) setState(static_cast<int>(*v));
}

// The pictures are set before the state, so that setState chooses among the new list and not the
// former one.
void StatePicture::loadProperties(const json& e, LayoutReader& r) {
    Widget::loadProperties(e, r);
    if (auto v = r.strings(e, "images")) setTextures(*v);
    if (auto v = r.integer(e, "state")) setState(static_cast<int>(*v));
}

// The maximum goes first so that value and percent are set against the new range. When a layout
// gives both, percent is applied last. Speed follows them, so neither call sees the layout's
// speed.
void ProgressBar::loadProperties(const json& e, LayoutReader& r) {
    Widget::loadProperties(e, r);
    if (auto v = r.string(e, "image")) loadTexture(*v);
    if (auto v = r.number(e, "max")) setMaxValue(*v);
    if (auto v = r.number(e, "value")) setValue(*v);
    if (auto v = r.number(e, "percent")) setPercent(*v);
    if (auto v = r.number(e, "speed")) setAnimationSpeed(*v);
    if (auto v = r.string(e, "barType")) {
        if (*v == "radial") {
            setBarType(BarType::Radial);
        } else if (*v == "linear") {
            setBarType(BarType::Linear);
        } else {
            r.fail("'barType' must be \"linear\" or \"radial\"");
        }
    }
    if (auto v = r.boolean(e, "reverse")) setReverse(*v);
}

// The length limit is set before the text, so the layout's text arrives with the new limit in
// force.
void EditBox::loadProperties(const json& e, LayoutReader& r) {
    Widget::loadProperties(e, r);
    if (auto v = r.integer(e, "maxLength")) setMaxLength(count(*v, "maxLength", r));
    if (auto v = r.string(e, "placeholder")) setPlaceholder(*v);
    if (auto v = r.number(e, "fontSize")) setFontSize(*v);
    if (auto v = r.string(e, "text")) setText(*v);
}

void ScrollView::loadProperties(const json& e, LayoutReader& r) {
    Widget::loadProperties(e, r);
    if (auto v = r.string(e, "direction")) setDirection(direction(*v, r));
    if (auto v = r.pair(e, "innerSize")) setInnerContainerSize({v->x, v->y});
}

// The margin is in place before the model is set. The model is a nested layout entry that the
// reader builds into a widget.
void ListView::loadProperties(const json& e, LayoutReader& r) {
    ScrollView::loadProperties(e, r);
    if (auto v = r.number(e, "margin")) setItemsMargin(*v);
    auto model = e.find("itemModel");
    if (model != e.end()) {
        setItemModel(r.build(*model));
    }
}

// The item count comes last on purpose: columns, margins, spacing and model are then known when
// setItemCount runs. Setting it earlier would have it work with the former grid and model.
void GridView::loadProperties(const json& e, LayoutReader& r) {
    ScrollView::loadProperties(e, r);
    if (auto v = r.integer(e, "columns")) setColumns(static_cast<int>(*v));
    if (auto v = r.numbers(e, "margins")) {
        // The four numbers are taken by place, so a shorter or longer list is refused before it is
        // indexed.
        if (v->size() != 4) {
            r.fail("'margins' must be [left, top, right, bottom]");
        }
        setMargins({(*v)[0], (*v)[1], (*v)[2], (*v)[3]});
    }
    if (auto v = r.pair(e, "spacing")) setSpacing(*v);
    auto model = e.find("itemModel");
    if (model != e.end()) {
        setItemModel(r.build(*model));
    }
    if (auto v = r.integer(e, "itemCount")) setItemCount(count(*v, "itemCount", r));
}

// Only "page" is read beyond the common keys. The field is written directly, so loading sends no
// PageChanged event from here; a negative page fails in count.
void PageView::loadProperties(const json& e, LayoutReader& r) {
    Widget::loadProperties(e, r);
    if (auto v = r.integer(e, "page")) mCurrent = count(*v, "page", r);
}

} // namespace engine
