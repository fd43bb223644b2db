"""The planner's tables as a blind person hears them: Orca runs on the session, the tables
are reached with Tab and walked with Down, and each row is heard cell by cell, its label
first and every number with its unit ("3 ×", "60 items", ".8750")."""

import harness as h

PLANNER = "Length Planner"
RELIABILITY = "Reliability of current test"


def body(session, checks):
    reader = session.start_screen_reader()
    program, mark = reader.launch_past_splash()
    session.type(".70")
    session.key("Tab", "Tab")
    session.type(".90")
    mark = reader.mark()
    session.key("ctrl+l")
    checks.require("Ctrl+L opens the planner, its first field in the focus", h.wait_until(
        lambda: h.has_state(program.frame_named(PLANNER), "ACTIVE")
        and h.has_state(program.find("text", RELIABILITY), "FOCUSED"), 10))
    reader.settle(mark)
    session.key("Tab")
    session.type("20")
    reader.settle(reader.mark())

    def walk(table, tabs, downs):
        """Tabs to a table and walks down its rows; returns what each Down made Orca say."""
        mark = reader.mark()
        session.key(*["Tab"] * tabs)
        checks.check(f"Tab reaches the {table} table, spoken by its name",
                     reader.wait_for(lambda s: table in [u.rstrip(".") for u in s], mark, 15),
                     reader.since(mark))
        reader.settle(mark)
        rows = []
        for _ in range(downs):
            mark = reader.mark()
            session.key("Down")
            reader.wait_for(lambda s: len(s) > 0, mark, 15)
            rows.append([u.rstrip(".") for u in reader.settle(mark)])
        return rows

    # From the items field: the target, the sentence, the curve, the lengths.
    rows = walk("Lengths", 4, 4)
    checks.equal("Down in Lengths to the 3 × row: its label, items and reliability",
                 rows[-1], ["3 ×", "60 items", ".8750"])
    checks.equal("... and the 1 × row before it, the count as it is",
                 rows[0], ["1 ×", "20 items", ".7000"])
    rows = walk("Targets", 1, 3)
    checks.equal("Down in Targets to the .90 row: target, factor, items, reliability, length",
                 rows[-1], [".90", "3.86 times", "78 items", ".9010", "longer"])


if __name__ == "__main__":
    h.run_script("e2e_orca_tables", body)
