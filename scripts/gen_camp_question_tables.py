#!/usr/bin/env python3
"""Writes the campfire quiz tables: res/config/camp_test.tbl (the question bank, ids 1..175)
and res/config/camp_question_rank_awards.tbl (the rank awards by role level, 1..400).

The question texts are placeholders until the game's own bank comes: 174 choice questions
with three or four options and one right option, then one fill question. The award rows of
levels 1 to 7 and 400 carry the design's values; the levels between rise from one to the
other. Run once; the files are committed.
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "config")
LAST_QUESTION = 175
LAST_LEVEL = 400

# (template id, count at levels 1..7, count at level 400) per rank, in display order.
AWARDS = {
    "rank_first_awards": [(1000006, 4, 224), (10013, 100, 100), (10004, 0, 1468590), (10016, 0, 2937180), (10006, 500, 500)],
    "rank_second_awards": [(1000006, 3, 187), (10013, 60, 60), (10004, 0, 1223830), (10016, 0, 2447660), (10006, 300, 300)],
    "rank_third_awards": [(1000006, 2, 150), (10013, 20, 20), (10004, 0, 979060), (10016, 0, 1958120), (10006, 150, 150)],
}


def question_rows():
    rows = []
    for qid in range(1, LAST_QUESTION):
        count = 3 if qid % 2 else 4
        right = qid % count + 1
        options = ", ".join('{ %d, "选项%d" }' % (n, n) for n in range(1, count + 1))
        rows.append('    [%d] = { type = 1, question = "篝火晚会题目%d（占位）", option = { %s }, right_answer = { %d } },'
                    % (qid, qid, options, right))
    rows.append('    [%d] = { type = 2, question = "战盟答题每个战盟答对{0}题即完成（占位）", option = {}, right_answer = { "20" } },'
                % LAST_QUESTION)
    return rows


def award_list(column, level):
    parts = []
    for tid, low, high in AWARDS[column]:
        if level <= 7:
            num = low
        elif level == LAST_LEVEL:
            num = high
        else:
            num = round(low + (high - low) * (level - 7) / (LAST_LEVEL - 7))
        if num > 0:
            parts.append("{ tid = %d, num = %d }" % (tid, num))
    return "{ " + ", ".join(parts) + " }"


def award_rows():
    rows = []
    for level in range(1, LAST_LEVEL + 1):
        cols = ", ".join("%s = %s" % (c, award_list(c, level)) for c in AWARDS)
        rows.append("    [%d] = { %s }," % (level, cols))
    return rows


def write(name, header, rows):
    with open(os.path.join(ROOT, name + ".tbl"), "w", encoding="utf-8") as f:
        f.write(header)
        f.write("local %s = {\n" % name)
        f.write("\n".join(rows) + "\n")
        f.write("}\nreturn %s\n" % name)


write("camp_test",
      "-- camp_test: the campfire quiz's question bank, keyed by question id (written by\n"
      "-- scripts/gen_camp_question_tables.py). The texts are placeholders, not the game's questions.\n",
      question_rows())
write("camp_question_rank_awards",
      "-- camp_question_rank_awards: the quiz rank awards by role level (written by\n"
      "-- scripts/gen_camp_question_tables.py). Levels 1-7 and 400 as designed; the others ours.\n",
      award_rows())
