#pragma once

struct TipHooks;

// Fills what the item tips read of the stores: an item as its store holds it now, the stores'
// updates, the own worn piece of a slot and the equipment catalogue's facts of an item.
void fillItemTipHooks(TipHooks& hooks);
