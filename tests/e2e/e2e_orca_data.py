"""Item scores heard through Orca: `quendle FILE.csv` opens the data window once the splash is
passed, and its result is spoken as it opens ("... persons, 20 items: alpha ..."), with the
alpha that `quendle --data FILE --json` gives."""

import json
import os
import re
import subprocess

import harness as h

SCORES = os.path.join(h.SOURCE_ROOT, "tests", "data", "items20.csv")


def body(session, checks):
    result = subprocess.run([session.binary, "--data", SCORES, "--json"], capture_output=True,
                            text=True, timeout=60, env=dict(os.environ, LC_ALL="C.UTF-8"))
    checks.require("quendle --data reads the scores", result.returncode == 0, result.stderr)
    report = json.loads(result.stdout)
    alpha = f"{report['alpha']:.4f}".removeprefix("0")
    announcement = re.compile(rf"(\d+) persons, {report['items']} items: alpha (\.\d{{4}})")

    reader = session.start_screen_reader()
    program, mark = reader.launch_past_splash(args=[SCORES])
    said = reader.wait_for(lambda said: any(announcement.search(u) for u in said), mark, 30)
    checks.require("the result is spoken as the data window opens", said, reader.since(mark))
    found = next(announcement.search(u) for u in said if announcement.search(u))
    checks.equal("... with the file's alpha", found.group(2), alpha)
    checks.check("... and its persons", int(found.group(1)) in
                 (report["persons"], report["complete"]), found.group(0))
    said = reader.settle(mark, 1.5)
    checks.equal("... once", sum(bool(announcement.search(u)) for u in said), 1)
    program.stop()


if __name__ == "__main__":
    h.run_script("e2e_orca_data", body)
