#pragma once
#include <string>
#include <vector>

#include "game/chat/model/LinkHelp.h"

struct PlaceholderText {
    std::string text;
    std::vector<ChatParam> params;
};

// Every param of the map goes into the list, the i-th (from 0) answering "{i}": each
// occurrence of its link text, compared as plain text, becomes its placeholder. A param whose
// text the player deleted is sent all the same.
PlaceholderText replaceLinksWithPlaceholders(std::string text, const LinkHelp::PackList& linkMap);
