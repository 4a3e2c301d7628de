#pragma once
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/vo/ChatVo.h"

namespace chattest {

using PT = ChatConsts::Param_Types;
using Ch = ChatConsts::Channels;

inline ChatParam param(PT type, std::string value) {
    ChatParam p;
    p.type = ChatConsts::id(type);
    p.value = std::move(value);
    return p;
}

inline ChatParamList params(std::vector<ChatParam> list) {
    return std::make_shared<const std::vector<ChatParam>>(std::move(list));
}

inline std::string hex(const engine::Color4F& c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", int(std::lround(c.r * 255)), int(std::lround(c.g * 255)),
                  int(std::lround(c.b * 255)));
    return buf;
}

// What a label shows of the markup, one piece per run: plain text as it is, a coloured span
// as "(colour:text)", a link as "{value|colour:text}", an image as "[src w*h]".
inline std::string shown(const std::string& markup) {
    std::string out;
    for (const engine::RichRun& r : engine::parseRichText(markup)) {
        if (r.type == engine::RichRun::Type::Image) {
            char size[64];
            std::snprintf(size, sizeof size, " %g*%g]", r.width.value_or(0), r.height.value_or(0));
            out += "[" + r.image + size;
        } else if (r.touch) {
            out += "{" + r.value + "|" + (r.color ? hex(*r.color) : "") + ":" + r.text + "}";
        } else if (r.color) {
            out += "(" + hex(*r.color) + ":" + r.text + ")";
        } else {
            out += r.text;
        }
    }
    return out;
}

// The values of the links in the markup, in order.
inline std::vector<std::string> linkValues(const std::string& markup) {
    std::vector<std::string> out;
    for (const engine::RichRun& r : engine::parseRichText(markup)) {
        if (r.touch) {
            out.push_back(r.value);
        }
    }
    return out;
}

} // namespace chattest
