"""A khal configuration of one calendar, for the tests that import our files."""

import os


def write_khal_config(directory, name, calendar):
    """Writes directory/khal.conf naming the calendar folder as name, with ISO
    dates and its database beside it; returns the file's path."""
    config = os.path.join(directory, "khal.conf")
    with open(config, "w") as f:
        f.write(f"""[calendars]
[[{name}]]
path = {calendar}
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
[sqlite]
path = {os.path.join(directory, 'khal.db')}
""")
    return config
