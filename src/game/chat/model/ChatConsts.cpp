/*
 * Maps channel and face-picker numbers to what the chat shows for them: tab order, names, colours,
 * titles and grid spacing. The functions keep no state, and a number without an entry gives an
 * empty result instead of an error, so callers must handle that case.
 */
#include "game/chat/model/ChatConsts.h"

#include "core/utils/LanguageUtil.h"

namespace ChatConsts {

std::vector<Channels> getViewShowList() {
    return {Channels::All, Channels::World, Channels::Camp, Channels::Team, Channels::Near, Channels::System};
}

bool checkChannelIsShowLaba(int64_t channel) { return channel == Channels::World; }

std::optional<std::string> getChannelName(int64_t channel) {
    // 0 marks "no name": a number that matches no case leaves it untouched and ends in the check
    // after the switch.
    int64_t text = 0;
    switch (static_cast<Channels>(channel)) {
    case Channels::All: text = 60045; break;
    case Channels::System: text = 60046; break;
    case Channels::World: text = 60047; break;
    case Channels::Near: text = 60048; break;
    case Channels::Camp: text = 60049; break;
    case Channels::Team: text = 60050; break;
    case Channels::Laba: text = 60051; break;
    case Channels::Recruit: text = 60052; break;
    case Channels::Room: text = 60053; break;
    // Returns at once, so Private never reaches the language lookup.
    case Channels::Private: return std::nullopt;
    }
    if (text == 0) {
        return std::nullopt;
    }
    return LanguageUtil::getLanguage(text);
}

std::optional<std::string_view> getColorByChannel(int64_t channel) {
    switch (static_cast<Channels>(channel)) {
    case Channels::System: return "#ffdb72";
    case Channels::World: return "#61ffcd";
    case Channels::Camp: return "#ff8400";
    case Channels::Team: return "#61b7ff";
    case Channels::Near: return "#74fd54";
    case Channels::Laba: return "#ff8400";
    case Channels::Recruit: return "#52e5ff";
    case Channels::Room: return "#52e5ff";
    case Channels::All:
    case Channels::Private: return std::nullopt;
    }
    // Reached by a number off the list, as each listed channel returns inside the switch.
    return std::nullopt;
}

std::string getFaceViewTypeTitle(int64_t type) {
    if (type == FaceViewTypes::Face) {
        return LanguageUtil::getLanguage(60054);
    }
    if (type == FaceViewTypes::Props) {
        return LanguageUtil::getLanguage(60055);
    }
    return "";
}

std::optional<FaceViewSpacing> getFaceViewSpacingByType(int64_t type) {
    // Handed back only once a branch has filled it; an unknown type gives none, not a grid of
    // zeros.
    FaceViewSpacing s;
    if (type == FaceViewTypes::Face) {
        s.perRow = 8;
        s.marginX = 15;
        s.marginY = 5;
        s.spacingX = 10;
        s.spacingY = 5;
        return s;
    }
    if (type == FaceViewTypes::Props) {
        s.perRow = 6;
        s.marginX = 20;
        s.marginY = 10;
        s.spacingX = 22;
        s.spacingY = 20;
        return s;
    }
    return std::nullopt;
}

} // namespace ChatConsts
