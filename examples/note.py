#!/usr/bin/env python3
"""Turns one hand-in into a grade from 0 to 100 for a learning platform.

    note.py TASK.aufgabe HANDIN.asm [KELVARO-RUN]

Prints the grade (the share of passed cases) on the first line, then each
failed case's message. Exit code 0 with a grade; 2 when the task file is
faulty or kelvaro-run cannot be run, so the platform shows a fault of the
task instead of a grade.
"""
import json
import subprocess
import sys


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    task, handin = argv[1], argv[2]
    runner = argv[3] if len(argv) == 4 else "kelvaro-run"
    try:
        run = subprocess.run([runner, "--task", task, "--json", "--", handin],
                             capture_output=True, text=True, encoding="utf-8", timeout=60)
    except (OSError, subprocess.TimeoutExpired) as error:
        print(f"kelvaro-run: {error}", file=sys.stderr)
        return 2
    if run.returncode == 2:
        sys.stderr.write(run.stderr)
        return 2
    abgabe = json.loads(run.stdout)["abgaben"][0]
    if not abgabe["geladen"]:
        print(0)
        print(f"nicht geladen: {abgabe['meldung']}")
        return 0
    print(round(100 * abgabe["bestanden"] / abgabe["faelle"]))
    for ergebnis in abgabe["ergebnisse"]:
        if not ergebnis["bestanden"]:
            eingaben = ", ".join(f"{zelle} = {wert}" for zelle, wert in ergebnis["eingaben"].items())
            print(f"Fall {ergebnis['fall']} ({eingaben}): {ergebnis['meldung']}" if eingaben
                  else f"Fall {ergebnis['fall']}: {ergebnis['meldung']}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
