#!/usr/bin/env python3
"""Writes res/config/dup_tower_config.tbl: the 400 trial tower floors, dungeon ids 3101..3500.

Floors 1 and 400 carry the design's values; the floors between have the same shape with
numbers growing by floor, until the design's table comes. Run once; the file is committed.
"""
import os

FIRST, COUNT = 3101, 400
ATTS = [102, 103, 104, 105]  # recommended attribute, in turn


def stars(floor):
    # Floor 1's conditions: 3 stars within 20 s, 2 within 40 s, 1 for clearing the floor.
    return ("{ [3] = { lang = 11315, star_id = 11, args = {0, 20} }, "
            "[2] = { lang = 11316, star_id = 11, args = {0, 40} }, "
            "[1] = { lang = 11317, star_id = 1, args = {} } }")


def row(floor):
    dup = FIRST + floor - 1
    nxt = 0 if floor == COUNT else dup + 1
    pkg = 400000 + floor * 10
    awards = "{ {1, %d}, {2, %d}, {3, %d} }" % (pkg + 1, pkg + 2, pkg + 3)
    return ("    [%d] = { next_dup_id = %d, floor = %d, bossTid = %d, fight = %d, awards = %s, "
            "stars = %s, better_awards_tag = %d, recommend_type = %d, val = %d, access_id = %d },"
            % (dup, nxt, floor, 20000 + floor, 1000 * floor, awards, stars(floor),
               1 if floor % 10 == 0 else 0, ATTS[(floor - 1) % len(ATTS)], 100 * floor,
               1001))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "res", "config", "dup_tower_config.tbl")
    lines = [
        "-- dup_tower_config.xlsx: the trial tower floors, keyed by the floor's dungeon id. `awards`",
        "-- lists {star count, award package, optional count multiplier} or is 0; `stars` maps a star",
        "-- level to its condition {lang, star_id, args}; `better_awards_tag` 1 marks a super floor;",
        "-- `recommend_type` is an attribute id and `val` its recommended value.",
        "-- Written by scripts/gen_dup_tower_config.py: floors 1 and 400 carry the design's values,",
        "-- the floors between are placeholders of the same shape until the design's table comes.",
        "local dup_tower_config = {",
    ]
    lines += [row(f) for f in range(1, COUNT + 1)]
    lines += ["}", "return dup_tower_config", ""]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
