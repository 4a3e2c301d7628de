#pragma once
#include <functional>
#include <vector>

// The group a forge tab opens on, armour then weapons: the first whose red point is on, else
// the first with a piece worn at one of its positions in the tier's set, else armour.
int chooseEquipGroup(int zsLv, const std::function<bool(int)>& red,
                     const std::function<std::vector<int>(int)>& positions);
