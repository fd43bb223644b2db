#!/usr/bin/env python3
# Writes the item-score files the tests read: made from a fixed seed, so every run writes the
# same files. Scores follow a one-factor model cut into five categories (Likert 1 to 5).
import math
import pathlib
import random

here = pathlib.Path(__file__).resolve().parent
rng = random.Random(20240523)


def normal():
    # Box-Muller on random(), whose sequence for a seed Python keeps from version to version.
    u = 1.0 - rng.random()
    return math.sqrt(-2.0 * math.log(u)) * math.cos(2.0 * math.pi * rng.random())


def likert(persons, loadings, shifts, reversed_items=()):
    rows = []
    for _ in range(persons):
        trait = normal()
        row = []
        for j, (loading, shift) in enumerate(zip(loadings, shifts)):
            latent = loading * trait + math.sqrt(1.0 - loading * loading) * normal()
            score = 1 + sum(latent > cut + shift for cut in (-1.5, -0.5, 0.5, 1.5))
            row.append(6 - score if j in reversed_items else score)
        rows.append(row)
    return rows


def write(name, header, rows):
    with open(here / name, "w", newline="") as out:
        out.write(",".join(header) + "\n")
        for row in rows:
            out.write(",".join("" if v is None else str(v) for v in row) + "\n")


# 200 persons, 20 items; q07 is keyed the other way; seven cells missing, in seven rows.
loadings = [round(0.45 + 0.3 * rng.random(), 2) for _ in range(20)]
shifts = [round(-0.6 + 1.2 * rng.random(), 2) for _ in range(20)]
rows = likert(200, loadings, shifts, reversed_items={6})
for person, item in [(11, 3), (38, 15), (64, 0), (97, 6), (120, 19), (151, 9), (188, 12)]:
    rows[person][item] = None
write("items20.csv", [f"q{j:02d}" for j in range(1, 21)], rows)

# Five items (an odd count) over twelve persons, the third of which never varies.
rows = likert(12, [0.7, 0.6, 0.5, 0.65, 0.55], [0.0, -0.3, 0.2, 0.1, -0.2])
for row in rows:
    row[2] = 3
write("zero_variance.csv", ["a", "b", "c", "d", "e"], rows)

# Two persons, four items.
write("two_persons.csv", ["a", "b", "c", "d"], [[1, 2, 2, 3], [4, 5, 3, 5]])
