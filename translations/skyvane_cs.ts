<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>CommandRegistry</name>
    <message>
        <source>places of the Sun, the Moon and the planets for one instant and observer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the visibility map of a Calculate press, drawn to a PNG, BMP or SVG file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the night at one place: rise, set and twilight times, the radiant, the Moon and the rate step by step, as a chart, a table or JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the night at one place on one PDF page, with the map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every night of a shower&apos;s activity at one place: the expected total, the best hour, the Moon and the dark hours, and the best night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the meteor showers active at an instant, the maxima of a year, an iCalendar file of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hourly rate of a meteor shower at one place and instant, with the Sun, the Moon and the limiting magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the observation log: import and export IMO VMDB CSV files, the ZHR and the population index r of the observations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: skyvane [COMMAND] [OPTIONS]
Meteor shower visibility maps. Without a command, opens the windows.

Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Options:
  --showers FILE  (before any command) open the windows with the showers of
              FILE replacing or extending the built-in catalogue
  --lang CODE (with any command, or alone for the windows) the language of
              the windows and messages: cs, de, en, es, fr or pl; without it,
              the environment&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  --commands  list the commands&apos; names, one a line (for scripts)
  --help      show this help
  --version   show the version
</source>
        <extracomment>Each option&apos;s text starts in the 15th column, as the commands&apos; summaries do.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogCommand</name>
    <message>
        <source>Added %1 sessions, %2 periods (%3 rate rows) and %4 distributions; %5 rows were already stored, %6 rows refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shower %1 (%2), r %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  rate  session  start (UT)           end (UT)             sol.long  radiant   Teff     F    lm    n     ZHR</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  sol.long       ZHR   sigma  meteors  periods</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 periods used, %2 not used (radiant below 20°, Sun above -12° or outside the activity period; see --periods)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shower %1: r = %2 ± %3 from %4 meteors in %5 distributions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(at the end of the range 1.2 to 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     id  night          periods  meteors  latitude  longitude  site</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NightChart</name>
    <message>
        <source>day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>civil twilight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected total: %1 meteors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best hour around %1 (%2 UT), %3 per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No meteors expected this night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No steps to draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radiant 20°: low, few meteors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radiant 30°: half the ZHR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moonrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moonset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radiant transit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourly rate (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universal Time (UT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiant altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon altitude (%1% illuminated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed (N/Teff ± √N/Teff)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NightCommand</name>
    <message>
        <source>sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>civil dusk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>civil dawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nautical dusk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nautical dawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>astronomical dusk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>astronomical dawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moonrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moonset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radiant transit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>local  UT     rad alt  rad az  Sun alt  Moon alt   lit    lm    rate</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected total: %1 (rates in % of ZHR, summed over hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected total: %1 meteors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NightForm</name>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean solar time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chart…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observations…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude °N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude °E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observations not shown: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude: a number from %1 (north positive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude: a number from %1 (east positive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone: hours from -14 to 14, or a name such as Europe/Berlin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg *.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NightReport</name>
    <message>
        <source>none this night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the report is a PDF file; the name must end in .pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the map could not be drawn: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skyvane night report: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: the PDF could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The night at one place: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, night beginning %2; times %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the map could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map at %1 UT (%2 local), the best hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun, Moon and twilight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiant transit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best hour: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best hour: none (no meteors expected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected total: %1 (% of ZHR × hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected total: %1 meteors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun, Moon and planets at the best hour, %1 UT (compact ephemeris, epoch 1900)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RA (h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elongation (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skyvane %1 · rise, set and twilight from liberfa (ERFA); rates from the moonlit sky model; altitudes without refraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NightSetup</name>
    <message>
        <source>% of ZHR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meteors per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2, night of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times: %1 · limiting magnitude %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZHR taken as 100, r %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZHR %1 mid-night, r %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObservationsWindow</name>
    <message>
        <source>Observations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. SCHFR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYYY-MM-DD (evening)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>site name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>east positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start (UT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End (UT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teff (h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstr. % or F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export for IMO…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMO code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude °N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude °E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export for IMO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import VMDB files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VMDB files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZHR ± σ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start: HH:MM or YYYY-MM-DD HH:MM (UT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end: HH:MM or YYYY-MM-DD HH:MM (UT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ends before it starts: a period running past 0 h UT ends on the next day&apos;s date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longer than 0.49 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teff: hours, more than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teff longer than the period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obstruction: 0 % to below 100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obstruction: a factor F of at least 1, or a percentage such as 20 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lm: 0 to 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: a whole number of meteors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no ZHR without the site&apos;s latitude and longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: radiant </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>° high, below 20°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Sun at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°, above −12°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: outside its activity period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night of: a date YYYY-MM-DD (the evening&apos;s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude: a number from -90 to 90 (north positive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude: a number from -180 to 180 (east positive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevation: metres, a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period %1: no count typed (type 0 for a shower watched and not seen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No period typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as session %1 (%2 rate rows) in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not exported: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (not saved: ids from 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (session %1 as saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not exported: cannot write </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported the Session, Rate and Magnitude files to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not imported: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 sessions, %2 periods, %3 distributions; %4 rows already stored, %5 rows refused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverlayControls</name>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark -18°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dark-sky limiting magnitude </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> must lie within </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>radiant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(east positive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shower:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiant altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(under 20°: the rate is unreliable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(above -12°: no observing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% illuminated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limiting magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% of ZHR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Season</name>
    <message>
        <source>%1 at %2, %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times: %1 · limiting magnitude %2 · each night from local noon to noon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeasonChart</name>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best night: %1, %2 meteors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No meteors expected this season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best hour around %1, %2 per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No nights to draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night&apos;s sum (% of ZHR × h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meteors expected per night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected meteors in the night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark (Sun below −12°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of it with the Moon up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon&apos;s phase mid-night</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeasonCommand</name>
    <message>
        <source>maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2, %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times: %1; dark: the Sun at or below -12 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>night        total   best hour   rate   Moon lit  Moon up dark  dark h</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best night: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no meteors expected this season</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowerPicker</name>
    <message>
        <source>By hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZHR &lt;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZHR var</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowersCommand</name>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>var</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZHR now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZHR max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not active then (period %2): it has no radiant or ZHR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZHR now &quot;unknown&quot;: no activity profile (B) is known for that shower.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showers of the catalogue, maxima in %1 (UT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum (UT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sol.long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shower at %1 (solar longitude %2°, J2000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showers active at %1 (solar longitude %2°, J2000)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Skyvane © the authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RA h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50% of  ZHR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Line = nautical twilight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EarthGrazers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observations…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RA h: a number from 0 to 24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec deg: a number from -90 to 90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark-sky lm: a number from 1 up to, not including, 7.93</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  radiant %1°  Sun %2°  rate %3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% ZHR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/h</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© the authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Skyvane team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
