#!/usr/bin/env python3
"""Writes res/config/heart_boss_config.tbl (the heart demon's 100 steps) and
res/config/heart_boss_rank_config.tbl (its 1,000 levels).

The rows the design names carry its values; the rows between grow evenly from one named row to
the next, until the design's tables come. Levels 1 to 9 are step 1, every step from 2 on has ten
levels from level 10, and level 1,000 is the last of step 100. Run once; the files are committed.
"""
import os

STEPS, LEVELS = 100, 1000
ATT_TYPES = [102, 103, 105, 104]  # HP_MAX, ATK, DEF_PHY, ATK_PEN, in the rows' order

# step: (attributes 102/103/105/104, experience amount, recommended power)
STEP_ROWS = {
    1: ([0, 0, 0, 0], 10, 4000),
    2: ([3603, 90, 72, 72], 15, 12000),
    7: ([16204, 405, 324, 324], 40, 147000),
    8: ([19020, 475, 380, 380], 45, 175000),
    100: ([394021, 9850, 7880, 7880], 655, 20221000),
}
# level: (exp, attributes 102/103/105/104)
LEVEL_ROWS = {
    1: (40, [38, 1, 1, 1]),
    9: (40, [1029, 26, 14, 14]),
    10: (40, [1205, 30, 16, 16]),
    13: (40, [1786, 45, 24, 24]),
    1000: (29910, [1204677, 30117, 16062, 16062]),
}


def between(named, key, pick):
    """The value of `key` on the straight line between the named rows around it."""
    if key in named:
        return pick(named[key])
    lo = max(k for k in named if k < key)
    hi = min(k for k in named if k > key)
    a, b = pick(named[lo]), pick(named[hi])
    return a + (b - a) * (key - lo) // (hi - lo)


def atts(values):
    return "{ " + ", ".join("{ type = %d, val = %d }" % (t, v) for t, v in zip(ATT_TYPES, values)) + " }"


def step_row(step):
    values = [between(STEP_ROWS, step, lambda r, i=i: r[0][i]) for i in range(4)]
    exp = between(STEP_ROWS, step, lambda r: r[1])
    fight = between(STEP_ROWS, step, lambda r: r[2])
    return ("    [%d] = { rank_id = %d, monster_id = %d, veiw_itemp = %d, class_attribute = %s, "
            "expItem = { 1033122, %d }, recommend = %d, boss_head = %d },"
            % (step, step, 1003100 + step, 1040002 + 10 * step, atts(values), exp, fight, (step - 1) % 7 + 1))


def step_of_level(level):
    if level < 10:
        return 1
    return min(STEPS, level // 10 + 1)


def level_row(level):
    exp = between(LEVEL_ROWS, level, lambda r: r[0])
    values = [between(LEVEL_ROWS, level, lambda r, i=i: r[1][i]) for i in range(4)]
    return ("    [%d] = { level = %d, exp = %d, is_rank = %d, boss_attribute = %s },"
            % (level, level, exp, step_of_level(level), atts(values)))


def write(name, header, rows):
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "res", "config", name + ".tbl")
    lines = header + ["local %s = {" % name] + rows + ["}", "return %s" % name, ""]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    write("heart_boss_config", [
        "-- heart_boss_config.xlsx: the heart demon's steps by step number. `monster_id` is the step's",
        "-- boss, `veiw_itemp` the award package of its shown drops, `class_attribute` the step's",
        "-- attributes, `expItem` {item, amount} the experience a won challenge gives, `recommend` the",
        "-- recommended combat power, `boss_head` the boss's head and body picture.",
        "-- Written by scripts/gen_heart_boss_config.py: steps 1, 2, 7, 8 and 100 carry the design's",
        "-- values, the steps between are placeholders until the design's table comes.",
    ], [step_row(s) for s in range(1, STEPS + 1)])
    write("heart_boss_rank_config", [
        "-- heart_boss_rank_config.xlsx: the heart demon's levels. `exp` completes the level, `is_rank`",
        "-- is the step it belongs to, `boss_attribute` its attributes.",
        "-- Written by scripts/gen_heart_boss_config.py: levels 1, 9, 10, 13 and 1000 carry the design's",
        "-- values, the levels between are placeholders until the design's table comes.",
    ], [level_row(l) for l in range(1, LEVELS + 1)])


if __name__ == "__main__":
    main()
