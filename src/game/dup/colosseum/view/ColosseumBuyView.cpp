#include "game/dup/colosseum/view/ColosseumBuyView.h"

#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"

void ColosseumBuyView::configUI() {
    BaseViewT103::configUI();
    getWidget<engine::Label>("labDes")->setText("可消耗钻石购买挑战次数，连战连捷爽翻天！");
}

void ColosseumBuyView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    // The daily limit is not known to the client: the text keeps its placeholder.
    getWidget<engine::RichLabel>("labLastTimes")
        ->setText("<font color='#c6c4bb'>每天限购<font color='#74fd55'>{0}</font>次挑战次数</font>");
}
