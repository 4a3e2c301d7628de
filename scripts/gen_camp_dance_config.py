#!/usr/bin/env python3
"""Writes res/config/camp_dance.tbl: the dance slots around the campfire of each faction base
(rows 1 to 3 for the bases 2111, 2112 and 2114), 48 slots each, ids 1 to 144.

The slots of a base stand on three rings of 16 around its campfire (600, 800 and 1,000 units
out, every ring turned half a step from the one inside it); slots 1, 49, 97 and 144 carry the
design's positions. Run once; the file is committed.
"""
import math
import os

BASES = [(2111, (83911, 89646)), (2112, (114469, 58096)), (2114, (146499, 89652))]
FIXED = {1: (83943, 90288), 49: (114507, 58694), 97: (146528, 90222), 144: (145663, 89201)}
RINGS = [600, 800, 1000]
PER_RING = 16


def slots(row, centre):
    out = []
    for n in range(len(RINGS) * PER_RING):
        sid = row * len(RINGS) * PER_RING + n + 1
        ring, k = divmod(n, PER_RING)
        angle = 2 * math.pi * (k + 0.5 * ring) / PER_RING
        x = round(centre[0] + RINGS[ring] * math.sin(angle))
        y = round(centre[1] + RINGS[ring] * math.cos(angle))
        out.append((sid, *FIXED.get(sid, (x, y))))
    return out


def main():
    lines = ["-- camp_dance.xlsx: the campfire dance slots of each faction base. Rows of ours around",
             "-- the design's telling slots until the design's table comes (scripts/gen_camp_dance_config.py).",
             "local camp_dance = {"]
    for row, (camp, centre) in enumerate(BASES):
        lines.append(f"    [{row + 1}] = {{ camp = {camp}, place = {{")
        for sid, x, y in slots(row, centre):
            lines.append(f"        {{ id = {sid}, pos_x = {x}, pos_y = {y} }},")
        lines.append("    } },")
    lines += ["}", "return camp_dance", ""]
    path = os.path.join(os.path.dirname(__file__), "..", "res", "config", "camp_dance.tbl")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
