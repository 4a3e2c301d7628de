#pragma once

// Constants of the scene's actors, as far as their callers use them so far.
namespace LivethingConst {
// The kinds of actor.
enum LivethingType : int {
    Player = 1,
    Pet = 2,
};
} // namespace LivethingConst
