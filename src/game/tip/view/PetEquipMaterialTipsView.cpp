/*
 * Passes opening and closing straight on to the pet-equipment tip.
 */
#include "game/tip/view/PetEquipMaterialTipsView.h"

void PetEquipMaterialTipsView::active(const ViewArgs& args) { PetEquipTipsView::active(args); }

bool PetEquipMaterialTipsView::deactive() { return PetEquipTipsView::deactive(); }
