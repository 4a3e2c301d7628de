#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// The choices the strengthen and evolution pages make alike, each over its own red-point test.

// The group a page opens on, armour then weapons: the first whose red point is on, else the
// first with a piece worn at one of its positions in the tier's set, else armour.
int chooseEquipGroup(int zsLv, const std::function<bool(int)>& red,
                     const std::function<std::vector<int>(int)>& positions);

// What the automatic choice knows of one list cell.
struct EquipGroupCell {
    bool worn = false;
    bool hasRecord = false;
    bool red = false;
    int level = 0;
};
// The cell a group opens on once every worn piece's record is there: the red one of lowest
// level (the earlier on ties), else the first worn, else the first. None while a worn piece
// has no record yet: the selection then stays.
std::optional<size_t> chooseEquipGroupCell(std::span<const EquipGroupCell> cells);
