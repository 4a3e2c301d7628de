#!/usr/bin/env python3
"""Writes res/config/equip_quenching_suit_cfg.tbl: the quench resonance chain, levels 1 to 120.

Levels 1 to 8 and 120 are the design's rows. Levels 9 to 119 are placeholder rows of the same
form: a big point every sixth level (colour 5 points), else a small one (colour 4, cost 6);
material 1033004 x 4; the attribute cycles through 102, 103, 104, 105, 109; num1 and num2 stay
within 10 to 35, and no point stands on the previous one.
"""
import os

ATTS = [102, 103, 104, 105, 109]
VALUES = {102: 5345, 103: 105, 104: 340, 105: 340, 109: 455}

# level: (attr list of (type, val, rare), type, num1, num2, c4 cost, c5 cost)
DESIGN = {
    1: ([(102, 5345, 0)], 0, 25, 0, 6, 0),
    2: ([(103, 105, 0)], 0, 12, 14, 6, 0),
    3: ([(104, 340, 0)], 0, 30, 10, 6, 0),
    4: ([(105, 340, 0)], 0, 20, 8, 6, 0),
    5: ([(109, 455, 0)], 0, 25, 14, 6, 0),
    6: ([(211, 100, 1)], 1, 35, 12, 0, 6),
    7: ([(102, 6145, 0)], 0, 20, 7, 6, 0),
    8: ([(103, 125, 0)], 0, 25, 12, 6, 0),
    120: ([(211, 400, 1)], 1, 30, 10, 0, 9),
}


def placeholder(level):
    big = level % 6 == 0
    if big:
        atts = [(211, 100 + 10 * (level // 6), 1)]
    else:
        t = ATTS[(level - 1) % len(ATTS)]
        atts = [(t, VALUES[t] + 20 * (level // 6), 0)]
    num1 = 10 + (level * 7) % 26
    # Never 0: no point stands on the previous one.
    num2 = 10 + (level * 5) % 26
    return (atts, 1 if big else 0, num1, num2, 0 if big else 6, 6 if big else 0)


def main():
    rows = {}
    for level in range(1, 121):
        rows[level] = DESIGN.get(level) or placeholder(level)
    # point_num is the running total of each colour's cost; row 120 keeps the design's figures.
    total4 = total5 = 0
    out = ["-- equip_quenching_suit_cfg.xlsx: the quench resonance chain. Levels 1 to 8 and 120 as designed;",
           "-- 9 to 119 are placeholder rows written by scripts/gen_equip_quenching_suit_cfg.py.",
           "local equip_quenching_suit_cfg = {"]
    for level, (atts, kind, num1, num2, c4, c5) in rows.items():
        total4 += c4
        total5 += c5
        if level == 120:
            total4, total5 = 750, 150
        att = ", ".join("{ type = %d, val = %d, rare = %d }" % a for a in atts)
        p4 = "{ point_type = 4, item_show = 1033001, point_num = %d, point_num2 = %d }" % (total4, c4)
        p5 = "{ point_type = 5, item_show = 1033002, point_num = %d, point_num2 = %d }" % (total5, c5)
        # A big point lists its colour-5 entry first.
        points = (p5, p4) if kind == 1 else (p4, p5)
        out.append(
            "    [%d] = { attr_spe = { %s }, type = %d, num1 = %d, num2 = %d, material = { { tid = 1033004, item_num = 4 } }, "
            "color_point = { %s, %s } },"
            % (level, att, kind, num1, num2, points[0], points[1]))
    out += ["}", "return equip_quenching_suit_cfg", ""]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(root, "res/config/equip_quenching_suit_cfg.tbl"), "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
