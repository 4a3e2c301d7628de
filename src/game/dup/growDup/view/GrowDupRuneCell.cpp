/*
 * Puts one rune's picture, name and description into a cell's child widgets and skips a child the
 * cell lacks, so differently laid out windows can share it.
 */
#include "game/dup/growDup/view/GrowDupRuneCell.h"

#include <string>

#include "core/utils/LanguageUtil.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/dup/growDup/model/vo/GrowDupRuneBaseVo.h"

namespace GrowDupRuneCell {

void fill(engine::Widget& cell, const GrowDupRuneBaseVo& rune) {
    if (auto icon = cell.seek<engine::Picture>("imgIcon")) {
        // The resource id completes the file name: 12 gives unpack/growDupSelectRune12.png.
        icon->loadTexture("unpack/growDupSelectRune" + std::to_string(rune.getResourceId()) + ".png");
    }
    if (auto name = cell.seek<engine::RichLabel>("richName")) {
        name->setText(std::string(rune.getName()));
    }
    if (auto desc = cell.seek<engine::RichLabel>("richDesc")) {
        desc->setText(LanguageUtil::getLanguage(rune.getDescLanguageId()));
    }
}

} // namespace GrowDupRuneCell
