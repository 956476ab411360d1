<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ColourBar</name>
    <message>
        <source>Rate now, % of ZHR (r 2.5)</source>
        <translation>Rate jetzt, % der ZHR (r 2.5)</translation>
    </message>
    <message>
        <source>%1 meteors per hour now (ZHR %2)</source>
        <translation>%1 Meteore pro Stunde jetzt (ZHR %2)</translation>
    </message>
    <message>
        <source>%1 meteors in the night of %2</source>
        <translation>%1 Meteore in der Nacht vom %2</translation>
    </message>
    <message>
        <source>Meteors in the night of %1 at ZHR 100</source>
        <translation>Meteore in der Nacht vom %1 bei ZHR 100</translation>
    </message>
    <message>
        <source>Zenith sky now, mag/arcsec² (atlas)</source>
        <translation>Zenithhimmel jetzt, mag/arcsec² (Atlas)</translation>
    </message>
    <message>
        <source>Zenith sky now, mag/arcsec² (no atlas: natural sky)</source>
        <translation>Zenithhimmel jetzt, mag/arcsec² (kein Atlas: natürlicher Himmel)</translation>
    </message>
    <message>
        <source>hatched: radiant under 20°</source>
        <translation>schraffiert: Radiant unter 20°</translation>
    </message>
</context>
<context>
    <name>CommandRegistry</name>
    <message>
        <source>places of the Sun, the Moon and the planets for one instant and observer</source>
        <translation>Örter von Sonne, Mond und Planeten für einen Zeitpunkt und einen Beobachter</translation>
    </message>
    <message>
        <source>the visibility map of a Calculate press, drawn to a PNG, BMP or SVG file</source>
        <translation>die Sichtbarkeitskarte eines Klicks auf „Berechnen“, als PNG-, BMP- oder SVG-Datei</translation>
    </message>
    <message>
        <source>the night at one place: rise, set and twilight times, the radiant, the Moon and the rate step by step, as a chart, a table or JSON</source>
        <translation>die Nacht an einem Ort: Auf- und Untergänge, Dämmerungen, der Radiant, der Mond und die Rate Schritt für Schritt, als Diagramm, Tabelle oder JSON</translation>
    </message>
    <message>
        <source>the night at one place on one PDF page, with the map</source>
        <translation>die Nacht an einem Ort auf einer PDF-Seite, mit der Karte</translation>
    </message>
    <message>
        <source>every night of a shower&apos;s activity at one place: the expected total, the best hour, the Moon and the dark hours, and the best night</source>
        <translation>jede Nacht der Aktivität eines Stroms an einem Ort: die erwartete Anzahl, die beste Stunde, der Mond und die dunklen Stunden, und die beste Nacht</translation>
    </message>
    <message>
        <source>the meteor showers active at an instant, the maxima of a year, an iCalendar file of them</source>
        <translation>die zu einem Zeitpunkt aktiven Meteorströme, die Maxima eines Jahres, eine iCalendar-Datei davon</translation>
    </message>
    <message>
        <source>the hourly rate of a meteor shower at one place and instant, with the Sun, the Moon and the limiting magnitude</source>
        <translation>die stündliche Rate eines Meteorstroms an einem Ort und Zeitpunkt, mit Sonne, Mond und Grenzgröße</translation>
    </message>
    <message>
        <source>the observation log: import and export IMO VMDB CSV files, the ZHR and the population index r of the observations</source>
        <translation>das Beobachtungsprotokoll: IMO-VMDB-CSV-Dateien ein- und ausgeben, die ZHR und der Populationsindex r der Beobachtungen</translation>
    </message>
    <message>
        <source>Usage: skyvane [COMMAND] [OPTIONS]
Meteor shower visibility maps. Without a command, opens the windows.

Commands:
</source>
        <translation>Aufruf: skyvane [BEFEHL] [OPTIONEN]
Sichtbarkeitskarten für Meteorströme. Ohne Befehl öffnen sich die Fenster.

Befehle:
</translation>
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
        <translation>
Optionen:
  --showers DATEI  (vor jedem Befehl) öffnet die Fenster mit den Strömen aus
              DATEI, die den eingebauten Katalog ersetzen oder ergänzen
  --lang CODE (mit jedem Befehl, oder allein für die Fenster) die Sprache der
              Fenster und Meldungen: cs, de, en, es, fr oder pl; ohne sie die
              der Umgebung (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  --commands  die Namen der Befehle, einer pro Zeile (für Skripte)
  --help      zeigt diese Hilfe
  --version   zeigt die Version
</translation>
    </message>
    <message>
        <source>import a light-pollution atlas (GeoTIFF) as the sky&apos;s brightness at every place</source>
        <translation>einen Lichtverschmutzungsatlas (GeoTIFF) als Himmelshelligkeit an jedem Ort einlesen</translation>
    </message>
    <message>
        <source>Places by name (--place) and the nearest place: GeoNames (geonames.org),
CC BY 4.0.
</source>
        <translation>Orte nach Namen (--place) und der nächste Ort: GeoNames (geonames.org),
CC BY 4.0.
</translation>
    </message>
    <message>
        <source>where to go for a shower&apos;s night: the sites within a radius of home ranked by the meteors expected, each named by its nearest place</source>
        <translation>wohin in der Nacht eines Stroms: die Orte im Umkreis von zu Hause nach den erwarteten Meteoren geordnet, jeder nach dem nächsten Ort benannt</translation>
    </message>
    <message>
        <source>fetch the latest cloud cover forecast (ECMWF open data) as a GRIB2 file</source>
        <translation>die neueste Bewölkungsvorhersage (ECMWF Open Data) als GRIB2-Datei herunterladen</translation>
    </message>
</context>
<context>
    <name>LogCommand</name>
    <message>
        <source>Added %1 sessions, %2 periods (%3 rate rows) and %4 distributions; %5 rows were already stored, %6 rows refused.</source>
        <translation>%1 Sitzungen, %2 Zeitabschnitte (%3 Ratenzeilen) und %4 Verteilungen hinzugefügt; %5 Zeilen waren schon gespeichert, %6 Zeilen abgelehnt.</translation>
    </message>
    <message>
        <source>Shower %1 (%2), r %3</source>
        <translation>Strom %1 (%2), r %3</translation>
    </message>
    <message>
        <source>  rate  session  start (UT)           end (UT)             sol.long  radiant   Teff     F    lm    n     ZHR</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>  Rate  Sitzung  Beginn (UT)          Ende (UT)            Sonnenl.  Radiant   Teff     F    lm    n     ZHR</translation>
    </message>
    <message>
        <source>not used:</source>
        <translation>nicht verwendet:</translation>
    </message>
    <message>
        <source>  sol.long       ZHR   sigma  meteors  periods</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>  Sonnenl.       ZHR   Sigma  Meteore  Abschn.</translation>
    </message>
    <message>
        <source>%1 periods used, %2 not used (radiant below 20°, Sun above -12° or outside the activity period; see --periods)</source>
        <translation>%1 Abschnitte verwendet, %2 nicht (Radiant unter 20°, Sonne über -12° oder außerhalb der Aktivitätsperiode; siehe --periods)</translation>
    </message>
    <message>
        <source>Shower %1: r = %2 ± %3 from %4 meteors in %5 distributions</source>
        <translation>Strom %1: r = %2 ± %3 aus %4 Meteoren in %5 Verteilungen</translation>
    </message>
    <message>
        <source>(at the end of the range 1.2 to 4)</source>
        <translation>(am Rand des Bereichs 1,2 bis 4)</translation>
    </message>
    <message>
        <source>     id  night          periods  meteors  latitude  longitude  site</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>     ID  Nacht          Abschn.  Meteore    Breite      Länge  Ort</translation>
    </message>
    <message>
        <source>%1 duplicate rate rows were skipped.</source>
        <translation>%1 doppelte Ratenzeilen wurden übersprungen.</translation>
    </message>
    <message>
        <source>Shower %1 (%2): %3 periods used; %4, %5</source>
        <translation>Strom %1 (%2): %3 Abschnitte verwendet; %4, %5</translation>
    </message>
    <message>
        <source>  sol.long      from        to       ZHR   sigma  meteors  periods  observers      r</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>  Sonnenl.       von       bis       ZHR   Sigma  Meteore  Abschn. Beobachter      r</translation>
    </message>
    <message>
        <source>Excluded: %1</source>
        <translation>Ausgeschlossen: %1</translation>
    </message>
    <message>
        <source>     SQM  lm(SQM)</source>
        <translation>     SQM  lm(SQM)</translation>
    </message>
    <message>
        <source>%1 sky-quality meter readings were stored.</source>
        <translation>%1 Messwerte des Himmelshelligkeitsmessers wurden gespeichert.</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>Blue Line = astronomical darkness (Sun -18°)</source>
        <translation>Blau = astronomische Dunkelheit (Sonne -18°)</translation>
    </message>
    <message>
        <source>EarthGrazers</source>
        <translation>Erdstreifer</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>50% of  ZHR</source>
        <translation>50% der ZHR</translation>
    </message>
    <message>
        <source>Green Line = nautical twilight</source>
        <translation>Grün = nautische Dämmerung</translation>
    </message>
    <message>
        <source>Grey = cloud cover (forecast)</source>
        <translation>Grau = Bewölkung (Vorhersage)</translation>
    </message>
</context>
<context>
    <name>MapPicture</name>
    <message>
        <source>X Radiant in zenith</source>
        <translation>X Radiant im Zenit</translation>
    </message>
    <message>
        <source>X Sun in zenith</source>
        <translation>X Sonne im Zenit</translation>
    </message>
    <message>
        <source>X Moon %1%</source>
        <translation>X Mond %1 %</translation>
    </message>
</context>
<context>
    <name>NightChart</name>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>civil twilight</source>
        <translation>bürgerliche Dämmerung</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>nautische Dämmerung</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>astronomische Dämmerung</translation>
    </message>
    <message>
        <source>night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Expected total: %1 meteors</source>
        <translation>Erwartet: %1 Meteore</translation>
    </message>
    <message>
        <source>Best hour around %1 (%2 UT), %3 per hour</source>
        <translation>Beste Stunde um %1 (%2 UT), %3 pro Stunde</translation>
    </message>
    <message>
        <source>No meteors expected this night</source>
        <translation>In dieser Nacht sind keine Meteore zu erwarten</translation>
    </message>
    <message>
        <source>No steps to draw</source>
        <translation>Keine Schritte zu zeichnen</translation>
    </message>
    <message>
        <source>best hour</source>
        <translation>beste Stunde</translation>
    </message>
    <message>
        <source>radiant 20°: low, few meteors</source>
        <translation>Radiant 20°: tief, wenige Meteore</translation>
    </message>
    <message>
        <source>radiant 30°: half the ZHR</source>
        <translation>Radiant 30°: halbe ZHR</translation>
    </message>
    <message>
        <source>moonrise</source>
        <translation>Mondaufgang</translation>
    </message>
    <message>
        <source>moonset</source>
        <translation>Monduntergang</translation>
    </message>
    <message>
        <source>radiant transit</source>
        <translation>Kulmination des Radianten</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Hourly rate (%1)</source>
        <translation>Stündliche Rate (%1)</translation>
    </message>
    <message>
        <source>Universal Time (UT)</source>
        <translation>Weltzeit (UT)</translation>
    </message>
    <message>
        <source>Local time: %1</source>
        <translation>Ortszeit: %1</translation>
    </message>
    <message>
        <source>Radiant altitude</source>
        <translation>Höhe des Radianten</translation>
    </message>
    <message>
        <source>Moon altitude (%1% illuminated)</source>
        <translation>Höhe des Mondes (%1 % beleuchtet)</translation>
    </message>
    <message>
        <source>Sun altitude</source>
        <translation>Höhe der Sonne</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Stündliche Rate</translation>
    </message>
    <message>
        <source>Observed (N/Teff ± √N/Teff)</source>
        <translation>Beobachtet (N/Teff ± √N/Teff)</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>Wolken</translation>
    </message>
    <message>
        <source>cloud cover 0–100 %</source>
        <translation>Bewölkung 0–100 %</translation>
    </message>
</context>
<context>
    <name>NightCommand</name>
    <message>
        <source>sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>civil dusk</source>
        <translation>bürg. Abenddämm.</translation>
    </message>
    <message>
        <source>civil dawn</source>
        <translation>bürg. Morgendämm.</translation>
    </message>
    <message>
        <source>nautical dusk</source>
        <translation>naut. Abenddämm.</translation>
    </message>
    <message>
        <source>nautical dawn</source>
        <translation>naut. Morgendämm.</translation>
    </message>
    <message>
        <source>astronomical dusk</source>
        <translation>astr. Abenddämm.</translation>
    </message>
    <message>
        <source>astronomical dawn</source>
        <translation>astr. Morgendämm.</translation>
    </message>
    <message>
        <source>moonrise</source>
        <translation>Mondaufgang</translation>
    </message>
    <message>
        <source>moonset</source>
        <translation>Monduntergang</translation>
    </message>
    <message>
        <source>radiant transit</source>
        <translation>Radiant kulminiert</translation>
    </message>
    <message>
        <source>best hour</source>
        <translation>beste Stunde</translation>
    </message>
    <message>
        <source>local  UT     rad alt  rad az  Sun alt  Moon alt   lit    lm    rate</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>lokal  UT      h Rad.  Az Rad  h Sonne    h Mond  bel.    lm    Rate</translation>
    </message>
    <message>
        <source>expected total: %1 (rates in % of ZHR, summed over hours)</source>
        <translation>erwartet insgesamt: %1 (Raten in % der ZHR, über die Stunden summiert)</translation>
    </message>
    <message>
        <source>expected total: %1 meteors</source>
        <translation>erwartet insgesamt: %1 Meteore</translation>
    </message>
</context>
<context>
    <name>NightForm</name>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>mean solar time</source>
        <translation>mittl. Sonnenzeit</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Save chart…</source>
        <translation>Diagramm speichern…</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Bericht speichern…</translation>
    </message>
    <message>
        <source>Observations…</source>
        <translation>Protokoll…</translation>
    </message>
    <message>
        <source>Latitude °N</source>
        <translation>Breite °N</translation>
    </message>
    <message>
        <source>Longitude °E</source>
        <translation>Länge °O</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Observations not shown: </source>
        <translation>Beobachtungen nicht gezeigt: </translation>
    </message>
    <message>
        <source>Night: %1</source>
        <translation>Nacht: %1</translation>
    </message>
    <message>
        <source>Latitude: a number from %1 (north positive)</source>
        <translation>Breite: eine Zahl von %1 (Nord positiv)</translation>
    </message>
    <message>
        <source>Longitude: a number from %1 (east positive)</source>
        <translation>Länge: eine Zahl von %1 (Ost positiv)</translation>
    </message>
    <message>
        <source>Time zone: hours from -14 to 14, or a name such as Europe/Berlin</source>
        <translation>Zeitzone: Stunden von -14 bis 14 oder ein Name wie Europe/Berlin</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg *.pdf)</source>
        <translation>Bilder (*.png *.svg *.pdf)</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Time zone “%1” is not known. %2</source>
        <translation>Die Zeitzone „%1“ ist nicht bekannt. %2</translation>
    </message>
    <message>
        <source>Berlin, Paris, FR…</source>
        <translation>Berlin, Paris, FR…</translation>
    </message>
    <message>
        <source>A place by name (GeoNames, CC BY 4.0): Enter fills latitude, longitude and time zone</source>
        <translation>Ein Ort nach Namen (GeoNames, CC BY 4.0): Enter füllt Breite, Länge und Zeitzone aus</translation>
    </message>
    <message>
        <source>Where to go</source>
        <translation>Wohin fahren</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
</context>
<context>
    <name>NightReport</name>
    <message>
        <source>none this night</source>
        <translation>in dieser Nacht nicht</translation>
    </message>
    <message>
        <source>%1: the report is a PDF file; the name must end in .pdf</source>
        <translation>%1: der Bericht ist eine PDF-Datei; der Name muss auf .pdf enden</translation>
    </message>
    <message>
        <source>the map could not be drawn: %1</source>
        <translation>die Karte konnte nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>Skyvane night report: %1</source>
        <translation>Skyvane-Nachtbericht: %1</translation>
    </message>
    <message>
        <source>cannot write %1: the PDF could not be drawn</source>
        <translation>%1 kann nicht geschrieben werden: das PDF konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>The night at one place: %1</source>
        <translation>Die Nacht an einem Ort: %1</translation>
    </message>
    <message>
        <source>%1, night beginning %2; times %3</source>
        <translation>%1, Nacht ab dem %2; Zeiten %3</translation>
    </message>
    <message>
        <source>the map could not be drawn</source>
        <translation>die Karte konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Map at %1 UT (%2 local), the best hour</source>
        <translation>Karte um %1 UT (%2 Ortszeit), die beste Stunde</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <translation>Grenzgröße</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Data: </source>
        <translation>Daten: </translation>
    </message>
    <message>
        <source>Sun, Moon and twilight</source>
        <translation>Sonne, Mond und Dämmerung</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Bürg. Abenddämm.</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Naut. Abenddämm.</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Astr. Abenddämm.</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Astr. Morgendämm.</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Naut. Morgendämm.</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Bürg. Morgendämm.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Mondaufgang</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Monduntergang</translation>
    </message>
    <message>
        <source>Radiant transit</source>
        <translation>Radiant kulminiert</translation>
    </message>
    <message>
        <source>Best hour: %1</source>
        <translation>Beste Stunde: %1</translation>
    </message>
    <message>
        <source>Best hour: none (no meteors expected)</source>
        <translation>Beste Stunde: keine (keine Meteore erwartet)</translation>
    </message>
    <message>
        <source>Expected total: %1 (% of ZHR × hours)</source>
        <translation>Erwartet: %1 (% der ZHR × Stunden)</translation>
    </message>
    <message>
        <source>Expected total: %1 meteors</source>
        <translation>Erwartet: %1 Meteore</translation>
    </message>
    <message>
        <source>Sun, Moon and planets at the best hour, %1 UT (compact ephemeris, epoch 1900)</source>
        <translation>Sonne, Mond und Planeten zur besten Stunde, %1 UT (kompakte Ephemeride, Epoche 1900)</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Körper</translation>
    </message>
    <message>
        <source>RA (h)</source>
        <translation>RA (h)</translation>
    </message>
    <message>
        <source>Dec (°)</source>
        <translation>Dek. (°)</translation>
    </message>
    <message>
        <source>Altitude (°)</source>
        <translation>Höhe (°)</translation>
    </message>
    <message>
        <source>Azimuth (°)</source>
        <translation>Azimut (°)</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Elongation (°)</source>
        <translation>Elongation (°)</translation>
    </message>
    <message>
        <source>Skyvane %1 · rise, set and twilight from liberfa (ERFA); rates from the moonlit sky model; altitudes without refraction</source>
        <translation>Skyvane %1 · Auf- und Untergänge und Dämmerung aus liberfa (ERFA); Raten aus dem Modell des mondhellen Himmels; Höhen ohne Refraktion</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Observed: %1 periods, %2 meteors (observation log; ZHR with r = %3)</source>
        <translation>Beobachtet: %1 Abschnitte, %2 Meteore (Beobachtungsprotokoll; ZHR mit r = %3)</translation>
    </message>
    <message>
        <source>UT start – end</source>
        <translation>UT Beginn – Ende</translation>
    </message>
    <message>
        <source>Teff (h)</source>
        <translation>Teff (h)</translation>
    </message>
    <message>
        <source>lm</source>
        <translation>lm</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>ZHR ± σ</source>
        <translation>ZHR ± σ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>not used: %1</source>
        <translation>nicht verwendet: %1</translation>
    </message>
    <message>
        <source>… and %1 more periods (skyvane log zhr --periods lists them all)</source>
        <translation>… und %1 weitere Abschnitte (skyvane log zhr --periods listet alle auf)</translation>
    </message>
    <message>
        <source> · hatched: radiant under 20°</source>
        <translation> · schraffiert: Radiant unter 20°</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Nahe</translation>
    </message>
    <message>
        <source>Places: GeoNames, CC BY 4.0</source>
        <translation>Orte: GeoNames, CC BY 4.0</translation>
    </message>
</context>
<context>
    <name>NightSetup</name>
    <message>
        <source>% of ZHR</source>
        <translation>% der ZHR</translation>
    </message>
    <message>
        <source>meteors per hour</source>
        <translation>Meteore pro Stunde</translation>
    </message>
    <message>
        <source>%1 at %2, night of %3</source>
        <translation>%1 bei %2, Nacht vom %3</translation>
    </message>
    <message>
        <source>Times: %1 · limiting magnitude %2 · %3</source>
        <translation>Zeiten: %1 · Grenzgröße %2 · %3</translation>
    </message>
    <message>
        <source>ZHR taken as 100, r %1</source>
        <translation>ZHR als 100 angenommen, r %1</translation>
    </message>
    <message>
        <source>ZHR %1 mid-night, r %2</source>
        <translation>ZHR %1 zur Nachtmitte, r %2</translation>
    </message>
    <message>
        <source>local mean solar time</source>
        <translation>mittlere Ortszeit</translation>
    </message>
    <message>
        <source>radiant</source>
        <translation>Radiant</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <source>Bortle %1</source>
        <translation>Bortle %1</translation>
    </message>
    <message>
        <source>atlas</source>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>Schätzung</translation>
    </message>
    <message>
        <source>Times: %1 · sky %2 mag/arcsec² (%3) · limiting magnitude %4 · %5</source>
        <translation>Zeiten: %1 · Himmel %2 mag/arcsec² (%3) · Grenzgröße %4 · %5</translation>
    </message>
</context>
<context>
    <name>ObservationsWindow</name>
    <message>
        <source>Observations</source>
        <translation>Beobachtungen</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>e.g. SCHFR</source>
        <translation>z. B. SCHFR</translation>
    </message>
    <message>
        <source>YYYY-MM-DD (evening)</source>
        <translation>JJJJ-MM-TT (Abend)</translation>
    </message>
    <message>
        <source>site name</source>
        <translation>Name des Ortes</translation>
    </message>
    <message>
        <source>north positive</source>
        <translation>Nord positiv</translation>
    </message>
    <message>
        <source>east positive</source>
        <translation>Ost positiv</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Start (UT)</source>
        <translation>Beginn (UT)</translation>
    </message>
    <message>
        <source>End (UT)</source>
        <translation>Ende (UT)</translation>
    </message>
    <message>
        <source>Teff (h)</source>
        <translation>Teff (h)</translation>
    </message>
    <message>
        <source>Obstr. % or F</source>
        <translation>Abdeck. % oder F</translation>
    </message>
    <message>
        <source>Add period</source>
        <translation>Abschnitt hinzufügen</translation>
    </message>
    <message>
        <source>Remove period</source>
        <translation>Abschnitt entfernen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Export for IMO…</source>
        <translation>Für die IMO ausgeben…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Einlesen…</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Beobachter</translation>
    </message>
    <message>
        <source>IMO code</source>
        <translation>IMO-Code</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Night of</source>
        <translation>Nacht vom</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Latitude °N</source>
        <translation>Breite °N</translation>
    </message>
    <message>
        <source>Longitude °E</source>
        <translation>Länge °O</translation>
    </message>
    <message>
        <source>Elevation m</source>
        <translation>Höhe m</translation>
    </message>
    <message>
        <source>Export for IMO</source>
        <translation>Für die IMO ausgeben</translation>
    </message>
    <message>
        <source>Import VMDB files</source>
        <translation>VMDB-Dateien einlesen</translation>
    </message>
    <message>
        <source>VMDB files (*.csv);;All files (*)</source>
        <translation>VMDB-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>ZHR ± σ</source>
        <translation>ZHR ± σ</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>start: HH:MM or YYYY-MM-DD HH:MM (UT)</source>
        <translation>Beginn: HH:MM oder JJJJ-MM-TT HH:MM (UT)</translation>
    </message>
    <message>
        <source>end: HH:MM or YYYY-MM-DD HH:MM (UT)</source>
        <translation>Ende: HH:MM oder JJJJ-MM-TT HH:MM (UT)</translation>
    </message>
    <message>
        <source>ends before it starts: a period running past 0 h UT ends on the next day&apos;s date</source>
        <translation>endet vor dem Beginn: ein Abschnitt über 0 h UT hinaus endet am Datum des nächsten Tages</translation>
    </message>
    <message>
        <source>longer than 0.49 days</source>
        <translation>länger als 0,49 Tage</translation>
    </message>
    <message>
        <source>Teff: hours, more than 0</source>
        <translation>Teff: Stunden, mehr als 0</translation>
    </message>
    <message>
        <source>Teff longer than the period</source>
        <translation>Teff länger als der Abschnitt</translation>
    </message>
    <message>
        <source>obstruction: 0 % to below 100 %</source>
        <translation>Abdeckung: 0 % bis unter 100 %</translation>
    </message>
    <message>
        <source>obstruction: a factor F of at least 1, or a percentage such as 20 %</source>
        <translation>Abdeckung: ein Faktor F von mindestens 1 oder ein Prozentsatz wie 20 %</translation>
    </message>
    <message>
        <source>lm: 0 to 8</source>
        <translation>lm: 0 bis 8</translation>
    </message>
    <message>
        <source>: a whole number of meteors</source>
        <translation>: eine ganze Zahl von Meteoren</translation>
    </message>
    <message>
        <source>no ZHR without the site&apos;s latitude and longitude</source>
        <translation>keine ZHR ohne Breite und Länge des Ortes</translation>
    </message>
    <message>
        <source>: radiant </source>
        <translation>: Radiant </translation>
    </message>
    <message>
        <source>° high, below 20°</source>
        <translation>° hoch, unter 20°</translation>
    </message>
    <message>
        <source>: Sun at </source>
        <translation>: Sonne bei </translation>
    </message>
    <message>
        <source>°, above −12°</source>
        <translation>°, über −12°</translation>
    </message>
    <message>
        <source>: outside its activity period</source>
        <translation>: außerhalb seiner Aktivitätsperiode</translation>
    </message>
    <message>
        <source>Night of: a date YYYY-MM-DD (the evening&apos;s)</source>
        <translation>Nacht vom: ein Datum JJJJ-MM-TT (das des Abends)</translation>
    </message>
    <message>
        <source>Latitude: a number from -90 to 90 (north positive)</source>
        <translation>Breite: eine Zahl von -90 bis 90 (Nord positiv)</translation>
    </message>
    <message>
        <source>Longitude: a number from -180 to 180 (east positive)</source>
        <translation>Länge: eine Zahl von -180 bis 180 (Ost positiv)</translation>
    </message>
    <message>
        <source>Period %1: %2</source>
        <translation>Abschnitt %1: %2</translation>
    </message>
    <message>
        <source>Period %1: no count typed (type 0 for a shower watched and not seen)</source>
        <translation>Abschnitt %1: keine Anzahl eingegeben (0 für einen beobachteten, aber nicht gesehenen Strom)</translation>
    </message>
    <message>
        <source>No period typed</source>
        <translation>Kein Abschnitt eingegeben</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Nicht gespeichert: </translation>
    </message>
    <message>
        <source>Saved as session %1 (%2 rate rows) in %3</source>
        <translation>Als Sitzung %1 (%2 Ratenzeilen) in %3 gespeichert</translation>
    </message>
    <message>
        <source>Not exported: </source>
        <translation>Nicht ausgegeben: </translation>
    </message>
    <message>
        <source> (not saved: ids from 1)</source>
        <translation> (nicht gespeichert: Nummern ab 1)</translation>
    </message>
    <message>
        <source> (session %1 as saved)</source>
        <translation> (Sitzung %1 wie gespeichert)</translation>
    </message>
    <message>
        <source>Not exported: cannot write </source>
        <translation>Nicht ausgegeben: kann nicht schreiben: </translation>
    </message>
    <message>
        <source>Exported the Session, Rate and Magnitude files to </source>
        <translation>Session-, Rate- und Magnitude-Datei ausgegeben nach </translation>
    </message>
    <message>
        <source>Not imported: </source>
        <translation>Nicht eingelesen: </translation>
    </message>
    <message>
        <source>period %1</source>
        <translation>Abschnitt %1</translation>
    </message>
    <message>
        <source>periods %1-%2</source>
        <translation>Abschnitte %1-%2</translation>
    </message>
    <message>
        <source>Field RA (°)</source>
        <translation>Feld RA (°)</translation>
    </message>
    <message>
        <source>Field Dec (°)</source>
        <translation>Feld Dek. (°)</translation>
    </message>
    <message>
        <source>Magnitude distributions: meteors per class of the period (or periods, e.g. 1-2) and shower; a meteor between two classes counts 0.5 in each</source>
        <translation>Helligkeitsverteilungen: Meteore pro Klasse des Abschnitts (oder der Abschnitte, z. B. 1-2) und Stroms; ein Meteor zwischen zwei Klassen zählt in jeder 0,5</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Add distribution</source>
        <translation>Verteilung hinzufügen</translation>
    </message>
    <message>
        <source>Remove distribution</source>
        <translation>Verteilung entfernen</translation>
    </message>
    <message>
        <source>field centre: RA in degrees, 0 to 360</source>
        <translation>Feldmitte: RA in Grad, 0 bis 360</translation>
    </message>
    <message>
        <source>field centre: Dec in degrees, -90 to 90</source>
        <translation>Feldmitte: Dek. in Grad, -90 bis 90</translation>
    </message>
    <message>
        <source>field centre: both RA and Dec, or neither</source>
        <translation>Feldmitte: RA und Dek. beide oder keines</translation>
    </message>
    <message>
        <source>mag %1: meteors in halves (0, 0.5, 1, 1.5 ...)</source>
        <translation>mag %1: Meteore in Halben (0; 0,5; 1; 1,5 ...)</translation>
    </message>
    <message>
        <source>total %1 is not a whole number: a meteor between two classes counts 0.5 in each of them</source>
        <translation>Summe %1 ist keine ganze Zahl: ein Meteor zwischen zwei Klassen zählt in jeder 0,5</translation>
    </message>
    <message>
        <source>period: a row of the periods table, 1 to %1, or a run such as 1-2</source>
        <translation>Abschnitt: eine Zeile der Abschnittstabelle, 1 bis %1, oder eine Folge wie 1-2</translation>
    </message>
    <message>
        <source>period %1 is empty</source>
        <translation>Abschnitt %1 ist leer</translation>
    </message>
    <message>
        <source>period %1 has a fault</source>
        <translation>Abschnitt %1 hat einen Fehler</translation>
    </message>
    <message>
        <source>%1 span more than 0.49 days</source>
        <translation>%1: länger als 0,49 Tage</translation>
    </message>
    <message>
        <source>shower: one of %1</source>
        <translation>Strom: einer von %1</translation>
    </message>
    <message>
        <source>no %1 count typed in %2</source>
        <translation>%2: keine Anzahl für %1 eingegeben</translation>
    </message>
    <message>
        <source>total %1 is not the %2 %3 meteors counted in %4</source>
        <translation>%4: Summe %1 weicht von den %2 gezählten %3-Meteoren ab</translation>
    </message>
    <message>
        <source>Distribution %1: %2</source>
        <translation>Verteilung %1: %2</translation>
    </message>
    <message>
        <source>; %1 magnitude distributions</source>
        <translation>; %1 Helligkeitsverteilungen</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>The typed session has not been saved. Save it before closing?</source>
        <translation>Die eingegebene Sitzung ist nicht gespeichert. Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Elevation: metres, from -1000 to 10000</source>
        <translation>Höhe: Meter, von -1000 bis 10000</translation>
    </message>
    <message>
        <source>Imported %1 sessions, %2 periods (%3 rate rows), %4 distributions; %5 rows already stored, %6 rows refused</source>
        <translation>%1 Sitzungen, %2 Abschnitte (%3 Ratenzeilen), %4 Verteilungen eingelesen; %5 Zeilen schon gespeichert, %6 Zeilen abgelehnt</translation>
    </message>
    <message>
        <source>; %1 duplicate rate rows skipped</source>
        <translation>; %1 doppelte Ratenzeilen übersprungen</translation>
    </message>
    <message>
        <source>A place by name (GeoNames, CC BY 4.0): Enter fills latitude, longitude and elevation</source>
        <translation>Ein Ort nach Namen (GeoNames, CC BY 4.0): Eingabe füllt Breite, Länge und Höhe</translation>
    </message>
</context>
<context>
    <name>OverlayControls</name>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Dark -18°</source>
        <translation>Dunkel -18°</translation>
    </message>
    <message>
        <source>Rate now</source>
        <translation>Rate jetzt</translation>
    </message>
    <message>
        <source>Night total</source>
        <translation>Σ Nacht</translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <translation>Grenzgr.</translation>
    </message>
    <message>
        <source>The dark-sky limiting magnitude </source>
        <translation>Die Grenzgröße bei dunklem Himmel </translation>
    </message>
    <message>
        <source> must lie within </source>
        <translation> muss liegen im Bereich </translation>
    </message>
    <message>
        <source>Rate now</source>
        <comment>with room</comment>
        <translation>Rate jetzt</translation>
    </message>
    <message>
        <source>Night total</source>
        <comment>with room</comment>
        <translation>Summe der Nacht</translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <comment>with room</comment>
        <translation>Grenzgröße (dunkel)</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Wolken</translation>
    </message>
    <message>
        <source>Cloud forecast file…</source>
        <translation>Wolkenvorhersage-Datei…</translation>
    </message>
    <message>
        <source>Cloud forecast file</source>
        <translation>Wolkenvorhersage-Datei</translation>
    </message>
    <message>
        <source>GRIB2 forecasts (*.grib2 *.grb2 *.grib);;All files (*)</source>
        <translation>GRIB2-Vorhersagen (*.grib2 *.grb2 *.grib);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The cloud forecast (%1 to %2) does not cover the map&apos;s instant: no clouds drawn</source>
        <translation>Die Wolkenvorhersage (%1 bis %2) deckt den Zeitpunkt der Karte nicht ab: keine Wolken gezeichnet</translation>
    </message>
    <message>
        <source>Dark -18°</source>
        <comment>with room</comment>
        <translation>Astronomische Dunkelheit -18°</translation>
    </message>
</context>
<context>
    <name>PlaceField</name>
    <message>
        <source>Places cannot be read: %1</source>
        <translation>Orte nicht lesbar: %1</translation>
    </message>
    <message>
        <source>“%1” names several places: choose one from the list.</source>
        <translation>„%1“ bezeichnet mehrere Orte: bitte einen aus der Liste wählen.</translation>
    </message>
    <message>
        <source>No place is called “%1”. Nearest names: %2</source>
        <translation>Kein Ort heißt „%1“. Nächste Namen: %2</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>NNO</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>ONO</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>OSO</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>SSO</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>SSW</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>WSW</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>WNW</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>NNW</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>%1 km %2 of %3</source>
        <translation>%1 km %2 von %3</translation>
    </message>
</context>
<context>
    <name>ProfileChart</name>
    <message>
        <source>Solar longitude (J2000), degrees</source>
        <translation>Sonnenlänge (J2000), Grad</translation>
    </message>
    <message>
        <source>Date (0 h UT)</source>
        <translation>Datum (0 h UT)</translation>
    </message>
    <message>
        <source>No period passes the rules</source>
        <translation>Kein Abschnitt erfüllt die Regeln</translation>
    </message>
    <message>
        <source>ZHR ± σ of the observers&apos; periods</source>
        <translation>ZHR ± σ der Abschnitte der Beobachter</translation>
    </message>
    <message>
        <source>catalogue&apos;s forecast</source>
        <translation>Vorhersage des Katalogs</translation>
    </message>
    <message>
        <source>peak: %1 UT, λ %2°, ZHR %3 ± %4</source>
        <translation>Maximum: %1 UT, λ %2°, ZHR %3 ± %4</translation>
    </message>
    <message>
        <source>%1 %2: activity profile from %3 periods</source>
        <translation>%1 %2: Aktivitätsprofil aus %3 Abschnitten</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>radiant</source>
        <translation>Radiant</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>(east positive)</source>
        <translation>(Ost positiv)</translation>
    </message>
    <message>
        <source>Shower:</source>
        <translation>Strom:</translation>
    </message>
    <message>
        <source>Radiant altitude</source>
        <translation>Höhe des Radianten</translation>
    </message>
    <message>
        <source>(under 20°: the rate is unreliable)</source>
        <translation>(unter 20°: die Rate ist unsicher)</translation>
    </message>
    <message>
        <source>Sun altitude</source>
        <translation>Höhe der Sonne</translation>
    </message>
    <message>
        <source>Moon altitude</source>
        <translation>Höhe des Mondes</translation>
    </message>
    <message>
        <source>% illuminated</source>
        <translation>% beleuchtet</translation>
    </message>
    <message>
        <source>(down)</source>
        <translation>(untergegangen)</translation>
    </message>
    <message>
        <source>Limiting magnitude</source>
        <translation>Grenzgröße</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Stündliche Rate</translation>
    </message>
    <message>
        <source>% of ZHR</source>
        <translation>% der ZHR</translation>
    </message>
    <message>
        <source>(twilight brightens the sky)</source>
        <translation>(die Dämmerung hellt den Himmel auf)</translation>
    </message>
    <message>
        <source>Dark sky</source>
        <translation>Dunkler Himmel</translation>
    </message>
    <message>
        <source>mag/arcsec² at the zenith</source>
        <translation>mag/arcsec² im Zenit</translation>
    </message>
</context>
<context>
    <name>Season</name>
    <message>
        <source>%1 at %2, %3 to %4</source>
        <translation>%1 bei %2, %3 bis %4</translation>
    </message>
    <message>
        <source>Times: %1 · limiting magnitude %2 · each night from local noon to noon</source>
        <translation>Zeiten: %1 · Grenzgröße %2 · jede Nacht von Mittag bis Mittag Ortszeit</translation>
    </message>
</context>
<context>
    <name>SeasonChart</name>
    <message>
        <source>Jan</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dek.</translation>
    </message>
    <message>
        <source>Best night: %1, %2 meteors</source>
        <translation>Beste Nacht: %1, %2 Meteore</translation>
    </message>
    <message>
        <source>No meteors expected this season</source>
        <translation>In dieser Saison sind keine Meteore zu erwarten</translation>
    </message>
    <message>
        <source>best hour around %1, %2 per hour</source>
        <translation>beste Stunde um %1, %2 pro Stunde</translation>
    </message>
    <message>
        <source>No nights to draw</source>
        <translation>Keine Nächte zu zeichnen</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>best night</source>
        <translation>beste Nacht</translation>
    </message>
    <message>
        <source>Night&apos;s sum (% of ZHR × h)</source>
        <translation>Summe der Nacht (% der ZHR × h)</translation>
    </message>
    <message>
        <source>Meteors expected per night</source>
        <translation>Erwartete Meteore pro Nacht</translation>
    </message>
    <message>
        <source>Dark hours</source>
        <translation>Dunkle Stunden</translation>
    </message>
    <message>
        <source>Expected meteors in the night</source>
        <translation>Erwartete Meteore</translation>
    </message>
    <message>
        <source>Best night</source>
        <translation>Beste Nacht</translation>
    </message>
    <message>
        <source>Dark (Sun below −12°)</source>
        <translation>Dunkel (Sonne unter −12°)</translation>
    </message>
    <message>
        <source>of it with the Moon up</source>
        <translation>davon mit Mond</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Moon&apos;s phase mid-night</source>
        <translation>Mondphase</translation>
    </message>
</context>
<context>
    <name>SeasonCommand</name>
    <message>
        <source>maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>best night</source>
        <translation>beste Nacht</translation>
    </message>
    <message>
        <source>%1 at %2, %3 to %4</source>
        <translation>%1 bei %2, %3 bis %4</translation>
    </message>
    <message>
        <source>Times: %1; dark: the Sun at or below -12 degrees</source>
        <translation>Zeiten: %1; dunkel: die Sonne bei oder unter -12 Grad</translation>
    </message>
    <message>
        <source>night        total   best hour   rate   Moon lit  Moon up dark  dark h</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>Nacht       Anzahl   beste Std   Rate   Mondbel.   dunkel+Mond  Dunk.h</translation>
    </message>
    <message>
        <source>best night: </source>
        <translation>beste Nacht: </translation>
    </message>
    <message>
        <source>no meteors expected this season</source>
        <translation>in dieser Saison sind keine Meteore zu erwarten</translation>
    </message>
</context>
<context>
    <name>SeasonSection</name>
    <message>
        <source>No night of the season expects a meteor here.</source>
        <translation>In keiner Nacht der Saison ist hier ein Meteor zu erwarten.</translation>
    </message>
    <message>
        <source>Best night: %1, %2 (% of ZHR × hours)</source>
        <translation>Beste Nacht: %1, %2 (% der ZHR × Stunden)</translation>
    </message>
    <message>
        <source>Best night: %1, %2 meteors</source>
        <translation>Beste Nacht: %1, %2 Meteore</translation>
    </message>
    <message>
        <source>, best hour %1</source>
        <translation>, beste Stunde %1</translation>
    </message>
    <message>
        <source> · maximum in the night of %1</source>
        <translation> · Maximum in der Nacht vom %1</translation>
    </message>
    <message>
        <source>The season at one place: %1</source>
        <translation>Die Saison an einem Ort: %1</translation>
    </message>
    <message>
        <source>Every night computed as the night above: the same place, clock, limiting magnitude and steps.</source>
        <translation>Jede Nacht wie die Nacht oben berechnet: derselbe Ort, dieselbe Uhr, Grenzgröße und Schrittweite.</translation>
    </message>
    <message>
        <source>Night of</source>
        <translation>Nacht vom</translation>
    </message>
    <message>
        <source>Expected total</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Best hour</source>
        <translation>Beste Stunde</translation>
    </message>
    <message>
        <source>Best-hour rate</source>
        <translation>Rate beste Std.</translation>
    </message>
    <message>
        <source>Moon lit</source>
        <translation>Mond beleuchtet</translation>
    </message>
    <message>
        <source>Moon up, dark (h)</source>
        <translation>Dunkel mit Mond (h)</translation>
    </message>
    <message>
        <source>Dark (h)</source>
        <translation>Dunkel (h)</translation>
    </message>
    <message>
        <source> (maximum)</source>
        <translation> (Maximum)</translation>
    </message>
</context>
<context>
    <name>SeasonView</name>
    <message>
        <source>The season needs a shower from the catalogue, not a radiant typed by hand.</source>
        <translation>Die Saison braucht einen Strom aus dem Katalog, keinen von Hand eingegebenen Radianten.</translation>
    </message>
</context>
<context>
    <name>ShowerPicker</name>
    <message>
        <source>By hand</source>
        <translation>Von Hand</translation>
    </message>
    <message>
        <source>ZHR &lt;1</source>
        <translation>ZHR &lt;1</translation>
    </message>
    <message>
        <source>ZHR var</source>
        <translation>ZHR variabel</translation>
    </message>
</context>
<context>
    <name>ShowersCommand</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>From max</source>
        <translation>zum Max.</translation>
    </message>
    <message>
        <source>RA</source>
        <translation>RA</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dek.</translation>
    </message>
    <message>
        <source>ZHR now</source>
        <translation>ZHR jetzt</translation>
    </message>
    <message>
        <source>ZHR max</source>
        <translation>ZHR max</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>%1 is not active then (period %2): it has no radiant or ZHR.</source>
        <translation>%1 ist dann nicht aktiv (Periode %2): es gibt keinen Radianten und keine ZHR.</translation>
    </message>
    <message>
        <source>ZHR now &quot;unknown&quot;: no activity profile (B) is known for that shower.</source>
        <translation>ZHR jetzt „unbekannt“: für diesen Strom ist kein Aktivitätsprofil (B) bekannt.</translation>
    </message>
    <message>
        <source>Showers of the catalogue, maxima in %1 (UT)</source>
        <translation>Ströme des Katalogs, Maxima %1 (UT)</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Maximum (UT)</source>
        <translation>Maximum (UT)</translation>
    </message>
    <message>
        <source>Sol.long.</source>
        <translation>Son.länge</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Shower at %1 (solar longitude %2°, J2000)</source>
        <translation>Strom am %1 (Sonnenlänge %2°, J2000)</translation>
    </message>
    <message>
        <source>Showers active at %1 (solar longitude %2°, J2000)</source>
        <translation>Aktive Ströme am %1 (Sonnenlänge %2°, J2000)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Skyvane © the authors</source>
        <translation>Skyvane © die Autoren</translation>
    </message>
    <message>
        <source>Dec deg</source>
        <translation>Dek. °</translation>
    </message>
    <message>
        <source>RA h</source>
        <translation>RA h</translation>
    </message>
    <message>
        <source>Radiant</source>
        <translation>Radiant</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>Red Line</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>50% of  ZHR</source>
        <translation>50% der ZHR</translation>
    </message>
    <message>
        <source>Green Line = nautical twilight</source>
        <translation>Grün = nautische Dämmerung</translation>
    </message>
    <message>
        <source>EarthGrazers</source>
        <translation>Erdstreifer</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Observations…</source>
        <translation>Protokoll…</translation>
    </message>
    <message>
        <source>RA h: a number from 0 to 24</source>
        <translation>RA h: eine Zahl von 0 bis 24</translation>
    </message>
    <message>
        <source>Dec deg: a number from -90 to 90</source>
        <translation>Dek. °: eine Zahl von -90 bis 90</translation>
    </message>
    <message>
        <source>Dark-sky lm: a number from 1 up to, not including, 7.93</source>
        <translation>Grenzgröße: eine Zahl von 1 bis unter 7,93</translation>
    </message>
    <message>
        <source>  radiant %1°  Sun %2°  rate %3%4</source>
        <translation>  Radiant %1°  Sonne %2°  Rate %3%4</translation>
    </message>
    <message>
        <source>% ZHR</source>
        <translation>% ZHR</translation>
    </message>
    <message>
        <source>/h</source>
        <translation>/h</translation>
    </message>
    <message>
        <source>Colour-blind safe lines</source>
        <translation>Farbenblind-sichere Linien</translation>
    </message>
    <message>
        <source>Line colours that stay apart for protanopia, deuteranopia and tritanopia; from the next press</source>
        <translation>Linienfarben, die bei Protanopie, Deuteranopie und Tritanopie unterscheidbar bleiben; ab dem nächsten Druck auf „Berechnen“</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Date: a night&apos;s date lies within 0001-01-02 to 9999-12-30</source>
        <translation>Datum: das Datum einer Nacht liegt zwischen 0001-01-02 und 9999-12-30</translation>
    </message>
    <message>
        <source>Sky brightness</source>
        <translation>Himmelshelligkeit</translation>
    </message>
    <message>
        <source>Shade the sky&apos;s brightness at the zenith, with the imported light atlas; from the next press</source>
        <translation>Die Helligkeit des Himmels im Zenit schattieren, mit dem importierten Lichtatlas; ab dem nächsten Druck</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Über Skyvane</translation>
    </message>
    <message>
        <source>© the authors</source>
        <translation>© die Autoren</translation>
    </message>
    <message>
        <source>the Skyvane team</source>
        <translation>das Skyvane-Team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TimeSlider</name>
    <message>
        <source>Map at %1</source>
        <translation>Karte um %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>WhereCommand</name>
    <message>
        <source>estimate</source>
        <translation>Schätzung</translation>
    </message>
    <message>
        <source>atlas</source>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <source>Bortle</source>
        <translation>Bortle</translation>
    </message>
    <message>
        <source>from lm</source>
        <translation>aus GH</translation>
    </message>
    <message>
        <source>Where to go: %1, night of %2, within %3 km of home</source>
        <translation>Wohin: %1, Nacht vom %2, bis %3 km von zu Hause</translation>
    </message>
    <message>
        <source>Home: %1 (%2); sky %3; expected total %4, best hour %5</source>
        <translation>Zu Hause: %1 (%2); Himmel %3; erwartet insgesamt %4, beste Stunde %5</translation>
    </message>
    <message>
        <source>Times: %1; %2 sites ranked, the best site nearest each place</source>
        <translation>Zeiten: %1; %2 Orte bewertet, der beste Ort je nächstgelegenem Ort</translation>
    </message>
    <message>
        <source>Places: GeoNames, CC BY 4.0.</source>
        <translation>Orte: GeoNames, CC BY 4.0.</translation>
    </message>
    <message>
        <source>Sky: estimate from the population of the places around (Walker 1977).</source>
        <translation>Himmel: Schätzung aus der Bevölkerung der Orte ringsum (Walker 1977).</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The columns&apos; heads of the sites&apos; table: &quot;#&quot;, the nearest place, the distance from home in km, the direction from home, the sky&apos;s brightness in mag/arcsec² and its source, the expected meteors, the best hour.</extracomment>
        <translation>#</translation>
    </message>
    <message>
        <source>nearest place</source>
        <translation>nächster Ort</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>sky</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>total</source>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>best hour</source>
        <translation>beste Stunde</translation>
    </message>
    <message>
        <source>no site within the radius</source>
        <translation>kein Ort im Umkreis</translation>
    </message>
    <message>
        <source>%1 clouds</source>
        <translation>%1 Wolken</translation>
    </message>
</context>
<context>
    <name>WhereMap</name>
    <message>
        <source>Where to go: %1, night of %2</source>
        <translation>Wohin: %1, Nacht vom %2</translation>
    </message>
    <message>
        <source>Home %1: %2 meteors expected; %3 sites ranked</source>
        <translation>Zuhause %1: %2 Meteore erwartet; %3 Orte bewertet</translation>
    </message>
    <message>
        <source>Places: GeoNames, CC BY 4.0.</source>
        <translation>Orte: GeoNames, CC BY 4.0.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>home</source>
        <translation>Zuhause</translation>
    </message>
    <message>
        <source>Best sites</source>
        <translation>Beste Orte</translation>
    </message>
    <message>
        <source>%1 km, %2°, %3 mag/arcsec², %4 meteors</source>
        <translation>%1 km, %2°, %3 mag/arcsec², %4 Meteore</translation>
    </message>
</context>
<context>
    <name>WhereView</name>
    <message>
        <source>estimate</source>
        <translation>Schätzung</translation>
    </message>
    <message>
        <source>atlas</source>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <source>Bortle</source>
        <translation>Bortle</translation>
    </message>
    <message>
        <source>from lm</source>
        <translation>aus GH</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Sky (mag/arcsec²)</source>
        <translation>Himmel (mag/″²)</translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>Meteore</translation>
    </message>
    <message>
        <source>Best hour</source>
        <translation>Beste Stunde</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Wolken</translation>
    </message>
    <message>
        <source>Radius (km)</source>
        <translation>Umkreis (km)</translation>
    </message>
    <message>
        <source>Places: %1</source>
        <translation>Orte: %1</translation>
    </message>
    <message>
        <source>Show a night first: its place is the home searched around.</source>
        <translation>Zuerst eine Nacht zeigen: um ihren Ort herum wird gesucht.</translation>
    </message>
    <message>
        <source>Radius: a number of km from 1 to 500</source>
        <translation>Umkreis: eine Zahl von km von 1 bis 500</translation>
    </message>
    <message>
        <source>Ranking the sites within %1 km…</source>
        <translation>Orte im Umkreis von %1 km werden bewertet…</translation>
    </message>
    <message>
        <source>The sites could not be ranked: %1</source>
        <translation>Die Orte konnten nicht bewertet werden: %1</translation>
    </message>
    <message>
        <source>%1 sites ranked within the radius; home (%2): %3 meteors. Double-click a site for its night.</source>
        <translation>%1 Orte im Umkreis bewertet; zu Hause (%2): %3 Meteore. Doppelklick auf einen Ort zeigt seine Nacht.</translation>
    </message>
</context>
<context>
    <name>WindowMessage</name>
    <message>
        <source>%1 is not active on %2 (period %3 to %4)</source>
        <translation>%1 ist am %2 nicht aktiv (Zeitraum %3 bis %4)</translation>
    </message>
    <message>
        <source>Unknown shower code %1 (nearest: %2)</source>
        <translation>Unbekannter Stromcode %1 (am nächsten: %2)</translation>
    </message>
    <message>
        <source>%1 is no time zone known here: give a name such as Europe/Berlin or an offset such as UTC+02:00</source>
        <translation>%1 ist hier keine bekannte Zeitzone: einen Namen wie Europe/Berlin oder einen Versatz wie UTC+02:00 angeben</translation>
    </message>
    <message>
        <source>Time zone %1: the offset must lie within %2 to %3 hours</source>
        <translation>Zeitzone %1: der Versatz muss zwischen %2 und %3 Stunden liegen</translation>
    </message>
    <message>
        <source>The time zone %1 of %2 is unknown to this system; type a time zone</source>
        <translation>Die Zeitzone %1 von %2 ist diesem System unbekannt; bitte eine Zeitzone eingeben</translation>
    </message>
    <message>
        <source>The time zone&apos;s offset is not a finite number</source>
        <translation>Der Versatz der Zeitzone ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>The latitude is not a finite number</source>
        <translation>Die Breite ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>The longitude is not a finite number</source>
        <translation>Die Länge ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>The latitude must lie between -90 and 90 degrees</source>
        <translation>Die Breite muss zwischen -90 und 90 Grad liegen</translation>
    </message>
    <message>
        <source>The longitude must lie between -180 and 360 degrees</source>
        <translation>Die Länge muss zwischen -180 und 360 Grad liegen</translation>
    </message>
    <message>
        <source>The radiant&apos;s declination must lie between -90 and 90 degrees</source>
        <translation>Die Deklination des Radianten muss zwischen -90 und 90 Grad liegen</translation>
    </message>
    <message>
        <source>There is no such date</source>
        <translation>Dieses Datum gibt es nicht</translation>
    </message>
    <message>
        <source>The step must lie between 1 and 60 minutes</source>
        <translation>Der Schritt muss zwischen 1 und 60 Minuten liegen</translation>
    </message>
    <message>
        <source>The instant is not a finite Julian Day</source>
        <translation>Der Zeitpunkt ist kein endlicher Julianischer Tag</translation>
    </message>
    <message>
        <source>The night&apos;s window must end after it starts, within two days</source>
        <translation>Das Fenster der Nacht muss nach seinem Beginn enden, innerhalb von zwei Tagen</translation>
    </message>
    <message>
        <source>Sunset and sunrise are not in order within the night&apos;s window</source>
        <translation>Sonnenuntergang und Sonnenaufgang liegen im Fenster der Nacht nicht in der richtigen Reihenfolge</translation>
    </message>
    <message>
        <source>The activity period of %1 has no date %2</source>
        <translation>Die Aktivitätsperiode von %1 hat kein Datum %2</translation>
    </message>
    <message>
        <source>The activity period of %1 leaves the years 1 to 9999</source>
        <translation>Die Aktivitätsperiode von %1 verlässt die Jahre 1 bis 9999</translation>
    </message>
    <message>
        <source>The radius must be 1 to 500 km</source>
        <translation>Der Radius muss 1 bis 500 km betragen</translation>
    </message>
    <message>
        <source>The sites&apos; spacing must be 0.5 to 20 km</source>
        <translation>Der Abstand der Orte muss 0,5 bis 20 km betragen</translation>
    </message>
    <message>
        <source>The number of sites must be 1 to 50</source>
        <translation>Die Zahl der Orte muss 1 bis 50 betragen</translation>
    </message>
    <message>
        <source>The database %1 is a folder</source>
        <translation>Die Datenbank %1 ist ein Ordner</translation>
    </message>
    <message>
        <source>The database %1 does not exist (import observations first)</source>
        <translation>Die Datenbank %1 existiert nicht (zuerst Beobachtungen importieren)</translation>
    </message>
    <message>
        <source>The database %1 is read-only (its file or its folder cannot be written); nothing was changed</source>
        <translation>Die Datenbank %1 ist schreibgeschützt (ihre Datei oder ihr Ordner kann nicht geschrieben werden); nichts wurde geändert</translation>
    </message>
    <message>
        <source>The database %1 holds no observations (import observations first)</source>
        <translation>Die Datenbank %1 enthält keine Beobachtungen (zuerst Beobachtungen importieren)</translation>
    </message>
    <message>
        <source>The database %1 is damaged (%2); it was left as it is: restore a copy</source>
        <translation>Die Datenbank %1 ist beschädigt (%2); sie wurde so belassen: eine Kopie wiederherstellen</translation>
    </message>
    <message>
        <source>The database %1 is an SQLite database of another program; it was left as it is</source>
        <translation>Die Datenbank %1 ist eine SQLite-Datenbank eines anderen Programms; sie wurde so belassen</translation>
    </message>
    <message>
        <source>The database %1 has schema version %2, newer than this program&apos;s %3; it was left as it is (use a newer Skyvane)</source>
        <translation>Die Datenbank %1 hat die Schemaversion %2, neuer als die %3 dieses Programms; sie wurde so belassen (ein neueres Skyvane verwenden)</translation>
    </message>
    <message>
        <source>Cannot open the database %1: %2</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
</TS>
