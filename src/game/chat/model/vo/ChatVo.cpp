#include "game/chat/model/vo/ChatVo.h"

std::string ChatVo::getContent(bool /*hud*/) const {
    std::string out = content;
    for (size_t i = 0; i < params.size(); ++i) {
        const std::string mark = "{" + std::to_string(i + 1) + "}";
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + params[i].size())) {
            out.replace(at, mark.size(), params[i]);
        }
    }
    return out;
}
