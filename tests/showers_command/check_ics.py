#!/usr/bin/python3
"""Reads `skyvane showers --ics --year 2026` back with python3-icalendar and checks its events.

Usage: check_ics.py PATH_TO_SKYVANE. Exit status 0 when every check holds; otherwise the failures on
stderr and status 1.
"""
import datetime
import os
import subprocess
import sys
import tempfile

import icalendar


def main():
    env = dict(os.environ)
    # No user file: the built-in catalogue alone.
    env["XDG_DATA_HOME"] = tempfile.mkdtemp()
    result = subprocess.run([sys.argv[1], "showers", "--ics", "--year", "2026"], capture_output=True,
                            env=env, check=False)
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)

    check(result.returncode == 0, "exit status %d, stderr %r" % (result.returncode, result.stderr))
    raw = result.stdout
    lines = raw.split(b"\r\n")
    check(lines[-1] == b"", "the file ends with CRLF")
    check(all(b"\n" not in line for line in lines), "every line ends with CRLF")
    check(all(len(line) <= 75 for line in lines), "no line is longer than 75 octets")

    calendar = icalendar.Calendar.from_ical(raw)
    check(calendar.name == "VCALENDAR", "a VCALENDAR")
    check(str(calendar.get("VERSION")) == "2.0", "VERSION 2.0")
    check(calendar.get("PRODID") is not None, "a PRODID")
    events = calendar.walk("VEVENT")
    # 37 showers with a maximum; the Antihelion Source has none.
    check(len(events) == 37, "37 events, got %d" % len(events))
    uids = [str(e.get("UID")) for e in events]
    check(len(set(uids)) == len(uids), "unique UIDs")
    for event in events:
        check(event.get("DTSTAMP") is not None, "DTSTAMP in %s" % event.get("UID"))
        start = event.decoded("DTSTART")
        check(isinstance(start, datetime.datetime) and start.utcoffset() == datetime.timedelta(0),
              "DTSTART in UTC in %s" % event.get("UID"))
        check(start.year == 2026, "a maximum of 2026 in %s" % event.get("UID"))

    # The calendar's own peak instants (IMO Meteor Shower Calendar 2026), within 30 minutes.
    expected = {
        "Perseids maximum": datetime.datetime(2026, 8, 13, 2, 0, tzinfo=datetime.timezone.utc),
        "Geminids maximum": datetime.datetime(2026, 12, 14, 14, 0, tzinfo=datetime.timezone.utc),
        "Quadrantids maximum": datetime.datetime(2026, 1, 3, 21, 0, tzinfo=datetime.timezone.utc),
    }
    by_summary = {str(e.get("SUMMARY")): e for e in events}
    for summary, when in expected.items():
        event = by_summary.get(summary)
        check(event is not None, "an event %r" % summary)
        if event is not None:
            difference = abs((event.decoded("DTSTART") - when).total_seconds())
            check(difference <= 1800, "%s at %s, expected %s" % (summary, event.decoded("DTSTART"), when))
    perseids = by_summary.get("Perseids maximum")
    if perseids is not None:
        # Escaped commas and semicolons come back as written.
        description = str(perseids.get("DESCRIPTION"))
        check("ZHR 100, radiant" in description, "the Perseids' description reads back: %r" % description)
        check("IMO INFO(3-25), ed. J. Rendtel" in description, "the source in the description")

    for failure in failures:
        print("check_ics: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
