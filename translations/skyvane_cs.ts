<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ColourBar</name>
    <message>
        <source>Rate now, % of ZHR (r 2.5)</source>
        <translation>Frekvence nyní, % ZHR (r 2.5)</translation>
    </message>
    <message>
        <source>%1 meteors per hour now (ZHR %2)</source>
        <translation>%1 meteorů za hodinu nyní (ZHR %2)</translation>
    </message>
    <message>
        <source>%1 meteors in the night of %2</source>
        <translation>%1 meteorů v noci %2</translation>
    </message>
    <message>
        <source>Meteors in the night of %1 at ZHR 100</source>
        <translation>Meteory v noci %1 při ZHR 100</translation>
    </message>
    <message>
        <source>Zenith sky now, mag/arcsec² (atlas)</source>
        <translation>Nebe v zenitu nyní, mag/arcsec² (atlas)</translation>
    </message>
    <message>
        <source>Zenith sky now, mag/arcsec² (no atlas: natural sky)</source>
        <translation>Nebe v zenitu nyní, mag/arcsec² (bez atlasu: přirozená obloha)</translation>
    </message>
    <message>
        <source>hatched: radiant under 20°</source>
        <translation>šrafováno: radiant pod 20°</translation>
    </message>
</context>
<context>
    <name>CommandRegistry</name>
    <message>
        <source>places of the Sun, the Moon and the planets for one instant and observer</source>
        <translation>polohy Slunce, Měsíce a planet pro jeden okamžik a pozorovatele</translation>
    </message>
    <message>
        <source>the visibility map of a Calculate press, drawn to a PNG, BMP or SVG file</source>
        <translation>mapa viditelnosti po stisku „Vypočítat“, do souboru PNG, BMP nebo SVG</translation>
    </message>
    <message>
        <source>the night at one place: rise, set and twilight times, the radiant, the Moon and the rate step by step, as a chart, a table or JSON</source>
        <translation>noc na jednom místě: časy východů, západů a soumraků, radiant, Měsíc a frekvence krok za krokem, jako graf, tabulka nebo JSON</translation>
    </message>
    <message>
        <source>the night at one place on one PDF page, with the map</source>
        <translation>noc na jednom místě na jedné stránce PDF, s mapou</translation>
    </message>
    <message>
        <source>every night of a shower&apos;s activity at one place: the expected total, the best hour, the Moon and the dark hours, and the best night</source>
        <translation>každá noc aktivity roje na jednom místě: očekávaný počet, nejlepší hodina, Měsíc a tmavé hodiny, a nejlepší noc</translation>
    </message>
    <message>
        <source>the meteor showers active at an instant, the maxima of a year, an iCalendar file of them</source>
        <translation>meteorické roje aktivní v daném okamžiku, maxima roku, soubor iCalendar s nimi</translation>
    </message>
    <message>
        <source>the hourly rate of a meteor shower at one place and instant, with the Sun, the Moon and the limiting magnitude</source>
        <translation>hodinová frekvence meteorického roje na jednom místě a v jednom okamžiku, se Sluncem, Měsícem a mezní hvězdnou velikostí</translation>
    </message>
    <message>
        <source>the observation log: import and export IMO VMDB CSV files, the ZHR and the population index r of the observations</source>
        <translation>deník pozorování: import a export souborů CSV VMDB IMO, ZHR a populační index r pozorování</translation>
    </message>
    <message>
        <source>Usage: skyvane [COMMAND] [OPTIONS]
Meteor shower visibility maps. Without a command, opens the windows.

Commands:
</source>
        <translation>Použití: skyvane [PŘÍKAZ] [VOLBY]
Mapy viditelnosti meteorických rojů. Bez příkazu otevře okna.

Příkazy:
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
Volby:
  --showers SOUBOR  (před příkazem) otevře okna s roji ze SOUBORU, které
              nahradí nebo doplní vestavěný katalog
  --lang KÓD  (s každým příkazem, nebo samotná pro okna) jazyk oken a zpráv:
              cs, de, en, es, fr nebo pl; bez ní jazyk prostředí
              (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  --commands  vypíše názvy příkazů, jeden na řádek (pro skripty)
  --help      zobrazí tuto nápovědu
  --version   zobrazí verzi
</translation>
    </message>
    <message>
        <source>import a light-pollution atlas (GeoTIFF) as the sky&apos;s brightness at every place</source>
        <translation>importovat atlas světelného znečištění (GeoTIFF) jako jas oblohy na každém místě</translation>
    </message>
    <message>
        <source>Places by name (--place) and the nearest place: GeoNames (geonames.org),
CC BY 4.0.
</source>
        <translation>Místa podle názvu (--place) a nejbližší místo: GeoNames (geonames.org),
CC BY 4.0.
</translation>
    </message>
    <message>
        <source>where to go for a shower&apos;s night: the sites within a radius of home ranked by the meteors expected, each named by its nearest place</source>
        <translation>kam vyrazit za nocí roje: místa v okruhu od domova seřazená podle očekávaných meteorů, každé pojmenované podle nejbližšího sídla</translation>
    </message>
    <message>
        <source>fetch the latest cloud cover forecast (ECMWF open data) as a GRIB2 file</source>
        <translation>stáhnout nejnovější předpověď oblačnosti (otevřená data ECMWF) jako soubor GRIB2</translation>
    </message>
</context>
<context>
    <name>LogCommand</name>
    <message>
        <source>Added %1 sessions, %2 periods (%3 rate rows) and %4 distributions; %5 rows were already stored, %6 rows refused.</source>
        <translation>Přidáno sezení: %1, intervalů: %2 (řádků frekvencí: %3) a rozdělení: %4; již uloženo řádků: %5, odmítnuto řádků: %6.</translation>
    </message>
    <message>
        <source>Shower %1 (%2), r %3</source>
        <translation>Roj %1 (%2), r %3</translation>
    </message>
    <message>
        <source>  rate  session  start (UT)           end (UT)             sol.long  radiant   Teff     F    lm    n     ZHR</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation> frekv   sezení  začátek (UT)         konec (UT)           sl.délka  radiant   Teff     F    lm    n     ZHR</translation>
    </message>
    <message>
        <source>not used:</source>
        <translation>nepoužito:</translation>
    </message>
    <message>
        <source>  sol.long       ZHR   sigma  meteors  periods</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>  sl.délka       ZHR   sigma  meteory intervaly</translation>
    </message>
    <message>
        <source>%1 periods used, %2 not used (radiant below 20°, Sun above -12° or outside the activity period; see --periods)</source>
        <translation>použito intervalů: %1, nepoužito: %2 (radiant pod 20°, Slunce nad -12° nebo mimo období aktivity; viz --periods)</translation>
    </message>
    <message>
        <source>Shower %1: r = %2 ± %3 from %4 meteors in %5 distributions</source>
        <translation>Roj %1: r = %2 ± %3 z %4 meteorů v %5 rozděleních</translation>
    </message>
    <message>
        <source>(at the end of the range 1.2 to 4)</source>
        <translation>(na okraji rozsahu 1,2 až 4)</translation>
    </message>
    <message>
        <source>     id  night          periods  meteors  latitude  longitude  site</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>     id  noc          intervaly  meteory     šířka      délka  místo</translation>
    </message>
    <message>
        <source>%1 duplicate rate rows were skipped.</source>
        <translation>Přeskočeno duplicitních řádků frekvencí: %1.</translation>
    </message>
    <message>
        <source>Shower %1 (%2): %3 periods used; %4, %5</source>
        <translation>Roj %1 (%2): použito intervalů: %3; %4, %5</translation>
    </message>
    <message>
        <source>  sol.long      from        to       ZHR   sigma  meteors  periods  observers      r</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>  sl.délka        od        do       ZHR   sigma  meteory  interv.   pozorov.      r</translation>
    </message>
    <message>
        <source>Excluded: %1</source>
        <translation>Vyřazeno: %1</translation>
    </message>
    <message>
        <source>     SQM  lm(SQM)</source>
        <translation>     SQM  lm(SQM)</translation>
    </message>
    <message>
        <source>%1 sky-quality meter readings were stored.</source>
        <translation>Uloženo %1 měření měřiče kvality oblohy.</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>Blue Line = astronomical darkness (Sun -18°)</source>
        <translation>Modrá = astronomická tma (Slunce -18°)</translation>
    </message>
    <message>
        <source>EarthGrazers</source>
        <translation>Tečné meteory</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>50% of  ZHR</source>
        <translation>50% ZHR</translation>
    </message>
    <message>
        <source>Green Line = nautical twilight</source>
        <translation>Zelená = nautický soumrak</translation>
    </message>
    <message>
        <source>Grey = cloud cover (forecast)</source>
        <translation>Šedá = oblačnost (předpověď)</translation>
    </message>
</context>
<context>
    <name>MapPicture</name>
    <message>
        <source>X Radiant in zenith</source>
        <translation>X Radiant v zenitu</translation>
    </message>
    <message>
        <source>X Sun in zenith</source>
        <translation>X Slunce v zenitu</translation>
    </message>
    <message>
        <source>X Moon %1%</source>
        <translation>X Měsíc %1 %</translation>
    </message>
</context>
<context>
    <name>NightChart</name>
    <message>
        <source>day</source>
        <translation>den</translation>
    </message>
    <message>
        <source>civil twilight</source>
        <translation>občanský soumrak</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>nautický soumrak</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>astronomický soumrak</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noc</translation>
    </message>
    <message>
        <source>Expected total: %1 meteors</source>
        <translation>Očekáváno celkem: %1 meteorů</translation>
    </message>
    <message>
        <source>Best hour around %1 (%2 UT), %3 per hour</source>
        <translation>Nejlepší hodina kolem %1 (%2 UT), %3 za hodinu</translation>
    </message>
    <message>
        <source>No meteors expected this night</source>
        <translation>Tuto noc se neočekávají žádné meteory</translation>
    </message>
    <message>
        <source>No steps to draw</source>
        <translation>Žádné kroky k vykreslení</translation>
    </message>
    <message>
        <source>best hour</source>
        <translation>nejlepší hodina</translation>
    </message>
    <message>
        <source>radiant 20°: low, few meteors</source>
        <translation>radiant 20°: nízko, málo meteorů</translation>
    </message>
    <message>
        <source>radiant 30°: half the ZHR</source>
        <translation>radiant 30°: polovina ZHR</translation>
    </message>
    <message>
        <source>moonrise</source>
        <translation>východ Měsíce</translation>
    </message>
    <message>
        <source>moonset</source>
        <translation>západ Měsíce</translation>
    </message>
    <message>
        <source>radiant transit</source>
        <translation>kulminace radiantu</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Hourly rate (%1)</source>
        <translation>Hodinová frekvence (%1)</translation>
    </message>
    <message>
        <source>Universal Time (UT)</source>
        <translation>Světový čas (UT)</translation>
    </message>
    <message>
        <source>Local time: %1</source>
        <translation>Místní čas: %1</translation>
    </message>
    <message>
        <source>Radiant altitude</source>
        <translation>Výška radiantu</translation>
    </message>
    <message>
        <source>Moon altitude (%1% illuminated)</source>
        <translation>Výška Měsíce (osvětleno %1 %)</translation>
    </message>
    <message>
        <source>Sun altitude</source>
        <translation>Výška Slunce</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Hodinová frekvence</translation>
    </message>
    <message>
        <source>Observed (N/Teff ± √N/Teff)</source>
        <translation>Pozorováno (N/Teff ± √N/Teff)</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>oblačnost</translation>
    </message>
    <message>
        <source>cloud cover 0–100 %</source>
        <translation>oblačnost 0–100 %</translation>
    </message>
</context>
<context>
    <name>NightCommand</name>
    <message>
        <source>sunset</source>
        <translation>západ Slunce</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>východ Slunce</translation>
    </message>
    <message>
        <source>civil dusk</source>
        <translation>obč. soumrak večer</translation>
    </message>
    <message>
        <source>civil dawn</source>
        <translation>obč. svítání</translation>
    </message>
    <message>
        <source>nautical dusk</source>
        <translation>naut. soumrak več.</translation>
    </message>
    <message>
        <source>nautical dawn</source>
        <translation>naut. svítání</translation>
    </message>
    <message>
        <source>astronomical dusk</source>
        <translation>astr. soumrak več.</translation>
    </message>
    <message>
        <source>astronomical dawn</source>
        <translation>astr. svítání</translation>
    </message>
    <message>
        <source>moonrise</source>
        <translation>východ Měsíce</translation>
    </message>
    <message>
        <source>moonset</source>
        <translation>západ Měsíce</translation>
    </message>
    <message>
        <source>radiant transit</source>
        <translation>kulminace radiantu</translation>
    </message>
    <message>
        <source>best hour</source>
        <translation>nejlepší hodina</translation>
    </message>
    <message>
        <source>local  UT     rad alt  rad az  Sun alt  Moon alt   lit    lm    rate</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>míst.  UT       v.rad  az.rad   v.Slun    v.Měs.  osv.    lm   frekv</translation>
    </message>
    <message>
        <source>expected total: %1 (rates in % of ZHR, summed over hours)</source>
        <translation>očekáváno celkem: %1 (frekvence v % ZHR, sečtené přes hodiny)</translation>
    </message>
    <message>
        <source>expected total: %1 meteors</source>
        <translation>očekáváno celkem: %1 meteorů</translation>
    </message>
</context>
<context>
    <name>NightForm</name>
    <message>
        <source>Night</source>
        <translation>Noc</translation>
    </message>
    <message>
        <source>mean solar time</source>
        <translation>střední sluneční čas</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Save chart…</source>
        <translation>Uložit graf…</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Uložit zprávu…</translation>
    </message>
    <message>
        <source>Observations…</source>
        <translation>Pozorování…</translation>
    </message>
    <message>
        <source>Latitude °N</source>
        <translation>Šířka °N</translation>
    </message>
    <message>
        <source>Longitude °E</source>
        <translation>Délka °E</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Časové pásmo</translation>
    </message>
    <message>
        <source>Observations not shown: </source>
        <translation>Pozorování nezobrazena: </translation>
    </message>
    <message>
        <source>Night: %1</source>
        <translation>Noc: %1</translation>
    </message>
    <message>
        <source>Latitude: a number from %1 (north positive)</source>
        <translation>Šířka: číslo od %1 (sever kladně)</translation>
    </message>
    <message>
        <source>Longitude: a number from %1 (east positive)</source>
        <translation>Délka: číslo od %1 (východ kladně)</translation>
    </message>
    <message>
        <source>Time zone: hours from -14 to 14, or a name such as Europe/Berlin</source>
        <translation>Časové pásmo: hodiny od -14 do 14, nebo název jako Europe/Prague</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Uložit graf</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg *.pdf)</source>
        <translation>Obrázky (*.png *.svg *.pdf)</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Uložit zprávu</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Sezóna</translation>
    </message>
    <message>
        <source>Time zone “%1” is not known. %2</source>
        <translation>Časové pásmo „%1“ není známo. %2</translation>
    </message>
    <message>
        <source>Berlin, Paris, FR…</source>
        <translation>Berlín, Paříž, FR…</translation>
    </message>
    <message>
        <source>A place by name (GeoNames, CC BY 4.0): Enter fills latitude, longitude and time zone</source>
        <translation>Místo podle názvu (GeoNames, CC BY 4.0): Enter vyplní šířku, délku a časové pásmo</translation>
    </message>
    <message>
        <source>Where to go</source>
        <translation>Kam jet</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Místo</translation>
    </message>
</context>
<context>
    <name>NightReport</name>
    <message>
        <source>none this night</source>
        <translation>tuto noc nenastane</translation>
    </message>
    <message>
        <source>%1: the report is a PDF file; the name must end in .pdf</source>
        <translation>%1: zpráva je soubor PDF; název musí končit na .pdf</translation>
    </message>
    <message>
        <source>the map could not be drawn: %1</source>
        <translation>mapu nelze vykreslit: %1</translation>
    </message>
    <message>
        <source>Skyvane night report: %1</source>
        <translation>Noční zpráva Skyvane: %1</translation>
    </message>
    <message>
        <source>cannot write %1: the PDF could not be drawn</source>
        <translation>nelze zapsat %1: PDF nelze vykreslit</translation>
    </message>
    <message>
        <source>The night at one place: %1</source>
        <translation>Noc na jednom místě: %1</translation>
    </message>
    <message>
        <source>%1, night beginning %2; times %3</source>
        <translation>%1, noc začínající %2; časy %3</translation>
    </message>
    <message>
        <source>the map could not be drawn</source>
        <translation>mapu nelze vykreslit</translation>
    </message>
    <message>
        <source>Map at %1 UT (%2 local), the best hour</source>
        <translation>Mapa v %1 UT (%2 místního času), nejlepší hodina</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Vstupy</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Roj</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Místo</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Pásmo</translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <translation>Mezní hv. vel.</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>Data: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>Sun, Moon and twilight</source>
        <translation>Slunce, Měsíc a soumrak</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Západ Slunce</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Konec obč. soumr.</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Konec naut. soumr.</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Konec astr. soumr.</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Zač. astr. svítání</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Zač. naut. svítání</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Zač. obč. svítání</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Východ Slunce</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Východ Měsíce</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Západ Měsíce</translation>
    </message>
    <message>
        <source>Radiant transit</source>
        <translation>Kulminace radiantu</translation>
    </message>
    <message>
        <source>Best hour: %1</source>
        <translation>Nejlepší hodina: %1</translation>
    </message>
    <message>
        <source>Best hour: none (no meteors expected)</source>
        <translation>Nejlepší hodina: žádná (neočekávají se meteory)</translation>
    </message>
    <message>
        <source>Expected total: %1 (% of ZHR × hours)</source>
        <translation>Očekáváno celkem: %1 (% ZHR × hodiny)</translation>
    </message>
    <message>
        <source>Expected total: %1 meteors</source>
        <translation>Očekáváno celkem: %1 meteorů</translation>
    </message>
    <message>
        <source>Sun, Moon and planets at the best hour, %1 UT (compact ephemeris, epoch 1900)</source>
        <translation>Slunce, Měsíc a planety v nejlepší hodině, %1 UT (kompaktní efemeridy, epocha 1900)</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venuše</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Slunce</translation>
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
        <translation>Uran</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Těleso</translation>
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
        <translation>Výška (°)</translation>
    </message>
    <message>
        <source>Azimuth (°)</source>
        <translation>Azimut (°)</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Hv. velikost</translation>
    </message>
    <message>
        <source>Elongation (°)</source>
        <translation>Elongace (°)</translation>
    </message>
    <message>
        <source>Skyvane %1 · rise, set and twilight from liberfa (ERFA); rates from the moonlit sky model; altitudes without refraction</source>
        <translation>Skyvane %1 · východy, západy a soumraky z liberfa (ERFA); frekvence z modelu oblohy osvětlené Měsícem; výšky bez refrakce</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>Observed: %1 periods, %2 meteors (observation log; ZHR with r = %3)</source>
        <translation>Pozorováno: intervalů %1, meteorů %2 (deník pozorování; ZHR s r = %3)</translation>
    </message>
    <message>
        <source>UT start – end</source>
        <translation>UT začátek – konec</translation>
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
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>not used: %1</source>
        <translation>nepoužito: %1</translation>
    </message>
    <message>
        <source>… and %1 more periods (skyvane log zhr --periods lists them all)</source>
        <translation>… a dalších intervalů: %1 (skyvane log zhr --periods vypíše všechny)</translation>
    </message>
    <message>
        <source> · hatched: radiant under 20°</source>
        <translation> · šrafováno: radiant pod 20°</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Poblíž</translation>
    </message>
    <message>
        <source>Places: GeoNames, CC BY 4.0</source>
        <translation>Místa: GeoNames, CC BY 4.0</translation>
    </message>
</context>
<context>
    <name>NightSetup</name>
    <message>
        <source>% of ZHR</source>
        <translation>% ZHR</translation>
    </message>
    <message>
        <source>meteors per hour</source>
        <translation>meteorů za hodinu</translation>
    </message>
    <message>
        <source>%1 at %2, night of %3</source>
        <translation>%1 na místě %2, noc %3</translation>
    </message>
    <message>
        <source>Times: %1 · limiting magnitude %2 · %3</source>
        <translation>Časy: %1 · mezní hvězdná velikost %2 · %3</translation>
    </message>
    <message>
        <source>ZHR taken as 100, r %1</source>
        <translation>ZHR bráno jako 100, r %1</translation>
    </message>
    <message>
        <source>ZHR %1 mid-night, r %2</source>
        <translation>ZHR %1 uprostřed noci, r %2</translation>
    </message>
    <message>
        <source>local mean solar time</source>
        <translation>místní střední sluneční čas</translation>
    </message>
    <message>
        <source>radiant</source>
        <translation>radiant</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>měřič</translation>
    </message>
    <message>
        <source>Bortle %1</source>
        <translation>Bortle %1</translation>
    </message>
    <message>
        <source>atlas</source>
        <translation>atlas</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>odhad</translation>
    </message>
    <message>
        <source>Times: %1 · sky %2 mag/arcsec² (%3) · limiting magnitude %4 · %5</source>
        <translation>Časy: %1 · obloha %2 mag/arcsec² (%3) · mezní hvězdná velikost %4 · %5</translation>
    </message>
</context>
<context>
    <name>ObservationsWindow</name>
    <message>
        <source>Observations</source>
        <translation>Pozorování</translation>
    </message>
    <message>
        <source>name</source>
        <translation>jméno</translation>
    </message>
    <message>
        <source>e.g. SCHFR</source>
        <translation>např. SCHFR</translation>
    </message>
    <message>
        <source>YYYY-MM-DD (evening)</source>
        <translation>RRRR-MM-DD (večer)</translation>
    </message>
    <message>
        <source>site name</source>
        <translation>název místa</translation>
    </message>
    <message>
        <source>north positive</source>
        <translation>sever kladně</translation>
    </message>
    <message>
        <source>east positive</source>
        <translation>východ kladně</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>metry</translation>
    </message>
    <message>
        <source>Start (UT)</source>
        <translation>Začátek (UT)</translation>
    </message>
    <message>
        <source>End (UT)</source>
        <translation>Konec (UT)</translation>
    </message>
    <message>
        <source>Teff (h)</source>
        <translation>Teff (h)</translation>
    </message>
    <message>
        <source>Obstr. % or F</source>
        <translation>Zakrytí % nebo F</translation>
    </message>
    <message>
        <source>Add period</source>
        <translation>Přidat interval</translation>
    </message>
    <message>
        <source>Remove period</source>
        <translation>Odebrat interval</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Export for IMO…</source>
        <translation>Export pro IMO…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Pozorovatel</translation>
    </message>
    <message>
        <source>IMO code</source>
        <translation>Kód IMO</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Night of</source>
        <translation>Noc</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Místo</translation>
    </message>
    <message>
        <source>Latitude °N</source>
        <translation>Šířka °N</translation>
    </message>
    <message>
        <source>Longitude °E</source>
        <translation>Délka °E</translation>
    </message>
    <message>
        <source>Elevation m</source>
        <translation>Nadm. výška m</translation>
    </message>
    <message>
        <source>Export for IMO</source>
        <translation>Export pro IMO</translation>
    </message>
    <message>
        <source>Import VMDB files</source>
        <translation>Import souborů VMDB</translation>
    </message>
    <message>
        <source>VMDB files (*.csv);;All files (*)</source>
        <translation>Soubory VMDB (*.csv);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>ZHR ± σ</source>
        <translation>ZHR ± σ</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>start: HH:MM or YYYY-MM-DD HH:MM (UT)</source>
        <translation>začátek: HH:MM nebo RRRR-MM-DD HH:MM (UT)</translation>
    </message>
    <message>
        <source>end: HH:MM or YYYY-MM-DD HH:MM (UT)</source>
        <translation>konec: HH:MM nebo RRRR-MM-DD HH:MM (UT)</translation>
    </message>
    <message>
        <source>ends before it starts: a period running past 0 h UT ends on the next day&apos;s date</source>
        <translation>končí dříve, než začne: interval přes 0 h UT končí datem následujícího dne</translation>
    </message>
    <message>
        <source>longer than 0.49 days</source>
        <translation>delší než 0,49 dne</translation>
    </message>
    <message>
        <source>Teff: hours, more than 0</source>
        <translation>Teff: hodiny, více než 0</translation>
    </message>
    <message>
        <source>Teff longer than the period</source>
        <translation>Teff delší než interval</translation>
    </message>
    <message>
        <source>obstruction: 0 % to below 100 %</source>
        <translation>zakrytí: 0 % až méně než 100 %</translation>
    </message>
    <message>
        <source>obstruction: a factor F of at least 1, or a percentage such as 20 %</source>
        <translation>zakrytí: faktor F nejméně 1, nebo procenta, např. 20 %</translation>
    </message>
    <message>
        <source>lm: 0 to 8</source>
        <translation>lm: 0 až 8</translation>
    </message>
    <message>
        <source>: a whole number of meteors</source>
        <translation>: celý počet meteorů</translation>
    </message>
    <message>
        <source>no ZHR without the site&apos;s latitude and longitude</source>
        <translation>bez zeměpisné šířky a délky místa není ZHR</translation>
    </message>
    <message>
        <source>: radiant </source>
        <translation>: radiant </translation>
    </message>
    <message>
        <source>° high, below 20°</source>
        <translation>° vysoko, pod 20°</translation>
    </message>
    <message>
        <source>: Sun at </source>
        <translation>: Slunce ve </translation>
    </message>
    <message>
        <source>°, above −12°</source>
        <translation>°, nad −12°</translation>
    </message>
    <message>
        <source>: outside its activity period</source>
        <translation>: mimo období své aktivity</translation>
    </message>
    <message>
        <source>Night of: a date YYYY-MM-DD (the evening&apos;s)</source>
        <translation>Noc: datum RRRR-MM-DD (večerní)</translation>
    </message>
    <message>
        <source>Latitude: a number from -90 to 90 (north positive)</source>
        <translation>Šířka: číslo od -90 do 90 (sever kladně)</translation>
    </message>
    <message>
        <source>Longitude: a number from -180 to 180 (east positive)</source>
        <translation>Délka: číslo od -180 do 180 (východ kladně)</translation>
    </message>
    <message>
        <source>Period %1: %2</source>
        <translation>Interval %1: %2</translation>
    </message>
    <message>
        <source>Period %1: no count typed (type 0 for a shower watched and not seen)</source>
        <translation>Interval %1: nezadán počet (0 pro roj sledovaný, ale neviděný)</translation>
    </message>
    <message>
        <source>No period typed</source>
        <translation>Nezadán žádný interval</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Neuloženo: </translation>
    </message>
    <message>
        <source>Saved as session %1 (%2 rate rows) in %3</source>
        <translation>Uloženo jako sezení %1 (řádků frekvencí: %2) v %3</translation>
    </message>
    <message>
        <source>Not exported: </source>
        <translation>Neexportováno: </translation>
    </message>
    <message>
        <source> (not saved: ids from 1)</source>
        <translation> (neuloženo: čísla od 1)</translation>
    </message>
    <message>
        <source> (session %1 as saved)</source>
        <translation> (sezení %1 jako uložené)</translation>
    </message>
    <message>
        <source>Not exported: cannot write </source>
        <translation>Neexportováno: nelze zapsat </translation>
    </message>
    <message>
        <source>Exported the Session, Rate and Magnitude files to </source>
        <translation>Soubory Session, Rate a Magnitude exportovány do </translation>
    </message>
    <message>
        <source>Not imported: </source>
        <translation>Neimportováno: </translation>
    </message>
    <message>
        <source>period %1</source>
        <translation>interval %1</translation>
    </message>
    <message>
        <source>periods %1-%2</source>
        <translation>intervaly %1-%2</translation>
    </message>
    <message>
        <source>Field RA (°)</source>
        <translation>RA pole (°)</translation>
    </message>
    <message>
        <source>Field Dec (°)</source>
        <translation>Dek. pole (°)</translation>
    </message>
    <message>
        <source>Magnitude distributions: meteors per class of the period (or periods, e.g. 1-2) and shower; a meteor between two classes counts 0.5 in each</source>
        <translation>Rozdělení hvězdných velikostí: meteory v každé třídě pro interval (nebo intervaly, např. 1-2) a roj; meteor mezi dvěma třídami se počítá 0,5 do každé</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Roj</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Add distribution</source>
        <translation>Přidat rozdělení</translation>
    </message>
    <message>
        <source>Remove distribution</source>
        <translation>Odebrat rozdělení</translation>
    </message>
    <message>
        <source>field centre: RA in degrees, 0 to 360</source>
        <translation>střed pole: RA ve stupních, 0 až 360</translation>
    </message>
    <message>
        <source>field centre: Dec in degrees, -90 to 90</source>
        <translation>střed pole: Dek. ve stupních, -90 až 90</translation>
    </message>
    <message>
        <source>field centre: both RA and Dec, or neither</source>
        <translation>střed pole: RA i Dek. zároveň, nebo ani jedno</translation>
    </message>
    <message>
        <source>mag %1: meteors in halves (0, 0.5, 1, 1.5 ...)</source>
        <translation>mag %1: meteory po polovinách (0; 0,5; 1; 1,5 ...)</translation>
    </message>
    <message>
        <source>total %1 is not a whole number: a meteor between two classes counts 0.5 in each of them</source>
        <translation>součet %1 není celé číslo: meteor mezi dvěma třídami se počítá 0,5 do každé z nich</translation>
    </message>
    <message>
        <source>period: a row of the periods table, 1 to %1, or a run such as 1-2</source>
        <translation>interval: řádek tabulky intervalů, 1 až %1, nebo řada jako 1-2</translation>
    </message>
    <message>
        <source>period %1 is empty</source>
        <translation>interval %1 je prázdný</translation>
    </message>
    <message>
        <source>period %1 has a fault</source>
        <translation>interval %1 obsahuje chybu</translation>
    </message>
    <message>
        <source>%1 span more than 0.49 days</source>
        <translation>%1: delší než 0,49 dne</translation>
    </message>
    <message>
        <source>shower: one of %1</source>
        <translation>roj: jeden z %1</translation>
    </message>
    <message>
        <source>no %1 count typed in %2</source>
        <translation>%2: nezadán počet pro %1</translation>
    </message>
    <message>
        <source>total %1 is not the %2 %3 meteors counted in %4</source>
        <translation>%4: součet %1 neodpovídá %2 napočítaným meteorům %3</translation>
    </message>
    <message>
        <source>Distribution %1: %2</source>
        <translation>Rozdělení %1: %2</translation>
    </message>
    <message>
        <source>; %1 magnitude distributions</source>
        <translation>; rozdělení hvězdných velikostí: %1</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sezení</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>The typed session has not been saved. Save it before closing?</source>
        <translation>Zadané sezení nebylo uloženo. Uložit je před zavřením?</translation>
    </message>
    <message>
        <source>Elevation: metres, from -1000 to 10000</source>
        <translation>Nadm. výška: metry, od -1000 do 10000</translation>
    </message>
    <message>
        <source>Imported %1 sessions, %2 periods (%3 rate rows), %4 distributions; %5 rows already stored, %6 rows refused</source>
        <translation>Importováno sezení: %1, intervalů: %2 (řádků frekvencí: %3), rozdělení: %4; již uloženo řádků: %5, odmítnuto řádků: %6</translation>
    </message>
    <message>
        <source>; %1 duplicate rate rows skipped</source>
        <translation>; přeskočeno duplicitních řádků frekvencí: %1</translation>
    </message>
    <message>
        <source>A place by name (GeoNames, CC BY 4.0): Enter fills latitude, longitude and elevation</source>
        <translation>Místo podle jména (GeoNames, CC BY 4.0): Enter vyplní šířku, délku a nadmořskou výšku</translation>
    </message>
</context>
<context>
    <name>OverlayControls</name>
    <message>
        <source>Moon</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Dark -18°</source>
        <translation>Tma -18°</translation>
    </message>
    <message>
        <source>Rate now</source>
        <translation>Nyní</translation>
    </message>
    <message>
        <source>Night total</source>
        <translation>Σ noc</translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <translation>Mez. v.</translation>
    </message>
    <message>
        <source>The dark-sky limiting magnitude </source>
        <translation>Mezní hvězdná velikost tmavé oblohy </translation>
    </message>
    <message>
        <source> must lie within </source>
        <translation> musí ležet v rozsahu </translation>
    </message>
    <message>
        <source>Rate now</source>
        <comment>with room</comment>
        <translation>Frekvence nyní</translation>
    </message>
    <message>
        <source>Night total</source>
        <comment>with room</comment>
        <translation>Celkem za noc</translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <comment>with room</comment>
        <translation>Mezní hvězdná velikost</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Mraky</translation>
    </message>
    <message>
        <source>Cloud forecast file…</source>
        <translation>Soubor předpovědi oblačnosti…</translation>
    </message>
    <message>
        <source>Cloud forecast file</source>
        <translation>Soubor předpovědi oblačnosti</translation>
    </message>
    <message>
        <source>GRIB2 forecasts (*.grib2 *.grb2 *.grib);;All files (*)</source>
        <translation>Předpovědi GRIB2 (*.grib2 *.grb2 *.grib);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>The cloud forecast (%1 to %2) does not cover the map&apos;s instant: no clouds drawn</source>
        <translation>Předpověď oblačnosti (%1 až %2) nepokrývá okamžik mapy: oblačnost se nekreslí</translation>
    </message>
    <message>
        <source>Dark -18°</source>
        <comment>with room</comment>
        <translation>Astronomická tma -18°</translation>
    </message>
</context>
<context>
    <name>PlaceField</name>
    <message>
        <source>Places cannot be read: %1</source>
        <translation>Místa nelze načíst: %1</translation>
    </message>
    <message>
        <source>“%1” names several places: choose one from the list.</source>
        <translation>„%1“ označuje více míst: vyberte jedno ze seznamu.</translation>
    </message>
    <message>
        <source>No place is called “%1”. Nearest names: %2</source>
        <translation>Žádné místo se nejmenuje „%1“. Nejbližší názvy: %2</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>N</source>
        <translation>S</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>SSV</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>SV</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>VSV</translation>
    </message>
    <message>
        <source>E</source>
        <translation>V</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>VJV</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>JV</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>JJV</translation>
    </message>
    <message>
        <source>S</source>
        <translation>J</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>JJZ</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>JZ</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>ZJZ</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>ZSZ</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>SZ</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>SSZ</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>v místě %1</translation>
    </message>
    <message>
        <source>%1 km %2 of %3</source>
        <translation>%1 km %2 od %3</translation>
    </message>
</context>
<context>
    <name>ProfileChart</name>
    <message>
        <source>Solar longitude (J2000), degrees</source>
        <translation>Sluneční délka (J2000), stupně</translation>
    </message>
    <message>
        <source>Date (0 h UT)</source>
        <translation>Datum (0 h UT)</translation>
    </message>
    <message>
        <source>No period passes the rules</source>
        <translation>Žádný interval nesplňuje pravidla</translation>
    </message>
    <message>
        <source>ZHR ± σ of the observers&apos; periods</source>
        <translation>ZHR ± σ z intervalů pozorovatelů</translation>
    </message>
    <message>
        <source>catalogue&apos;s forecast</source>
        <translation>předpověď katalogu</translation>
    </message>
    <message>
        <source>peak: %1 UT, λ %2°, ZHR %3 ± %4</source>
        <translation>maximum: %1 UT, λ %2°, ZHR %3 ± %4</translation>
    </message>
    <message>
        <source>%1 %2: activity profile from %3 periods</source>
        <translation>%1 %2: profil aktivity z %3 intervalů</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>radiant</source>
        <translation>radiant</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>šířka</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>délka</translation>
    </message>
    <message>
        <source>(east positive)</source>
        <translation>(východ kladně)</translation>
    </message>
    <message>
        <source>Shower:</source>
        <translation>Roj:</translation>
    </message>
    <message>
        <source>Radiant altitude</source>
        <translation>Výška radiantu</translation>
    </message>
    <message>
        <source>(under 20°: the rate is unreliable)</source>
        <translation>(pod 20°: frekvence je nespolehlivá)</translation>
    </message>
    <message>
        <source>Sun altitude</source>
        <translation>Výška Slunce</translation>
    </message>
    <message>
        <source>Moon altitude</source>
        <translation>Výška Měsíce</translation>
    </message>
    <message>
        <source>% illuminated</source>
        <translation>% osvětleno</translation>
    </message>
    <message>
        <source>(down)</source>
        <translation>(pod obzorem)</translation>
    </message>
    <message>
        <source>Limiting magnitude</source>
        <translation>Mezní hv. velikost</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Hodinová frekvence</translation>
    </message>
    <message>
        <source>% of ZHR</source>
        <translation>% ZHR</translation>
    </message>
    <message>
        <source>(twilight brightens the sky)</source>
        <translation>(soumrak zjasňuje oblohu)</translation>
    </message>
    <message>
        <source>Dark sky</source>
        <translation>Tmavá obloha</translation>
    </message>
    <message>
        <source>mag/arcsec² at the zenith</source>
        <translation>mag/arcsec² v zenitu</translation>
    </message>
</context>
<context>
    <name>Season</name>
    <message>
        <source>%1 at %2, %3 to %4</source>
        <translation>%1, %2, %3 – %4</translation>
    </message>
    <message>
        <source>Times: %1 · limiting magnitude %2 · each night from local noon to noon</source>
        <translation>Časy: %1 · mezní hvězdná velikost %2 · každá noc od místního poledne do poledne</translation>
    </message>
</context>
<context>
    <name>SeasonChart</name>
    <message>
        <source>Jan</source>
        <translation>led</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>úno</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>bře</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>dub</translation>
    </message>
    <message>
        <source>May</source>
        <translation>kvě</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>čvn</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>čvc</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>srp</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>zář</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>říj</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>lis</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dek.</translation>
    </message>
    <message>
        <source>Best night: %1, %2 meteors</source>
        <translation>Nejlepší noc: %1, %2 meteorů</translation>
    </message>
    <message>
        <source>No meteors expected this season</source>
        <translation>V této sezóně se neočekávají žádné meteory</translation>
    </message>
    <message>
        <source>best hour around %1, %2 per hour</source>
        <translation>nejlepší hodina kolem %1, %2 za hodinu</translation>
    </message>
    <message>
        <source>No nights to draw</source>
        <translation>Žádné noci k vykreslení</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>best night</source>
        <translation>nejlepší noc</translation>
    </message>
    <message>
        <source>Night&apos;s sum (% of ZHR × h)</source>
        <translation>Součet noci (% ZHR × h)</translation>
    </message>
    <message>
        <source>Meteors expected per night</source>
        <translation>Očekávané meteory za noc</translation>
    </message>
    <message>
        <source>Dark hours</source>
        <translation>Tmavé hodiny</translation>
    </message>
    <message>
        <source>Expected meteors in the night</source>
        <translation>Očekávané meteory</translation>
    </message>
    <message>
        <source>Best night</source>
        <translation>Nejlepší noc</translation>
    </message>
    <message>
        <source>Dark (Sun below −12°)</source>
        <translation>Tma (Slunce pod −12°)</translation>
    </message>
    <message>
        <source>of it with the Moon up</source>
        <translation>z toho s Měsícem</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Moon&apos;s phase mid-night</source>
        <translation>Fáze Měsíce</translation>
    </message>
</context>
<context>
    <name>SeasonCommand</name>
    <message>
        <source>maximum</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>best night</source>
        <translation>nejlepší noc</translation>
    </message>
    <message>
        <source>%1 at %2, %3 to %4</source>
        <translation>%1 na místě %2, %3 až %4</translation>
    </message>
    <message>
        <source>Times: %1; dark: the Sun at or below -12 degrees</source>
        <translation>Časy: %1; tma: Slunce na -12 stupních nebo níže</translation>
    </message>
    <message>
        <source>night        total   best hour   rate   Moon lit  Moon up dark  dark h</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>noc         celkem   nejl.hod   frekv    Měs.osv     Měsíc+tma   tma h</translation>
    </message>
    <message>
        <source>best night: </source>
        <translation>nejlepší noc: </translation>
    </message>
    <message>
        <source>no meteors expected this season</source>
        <translation>v této sezóně se neočekávají žádné meteory</translation>
    </message>
</context>
<context>
    <name>SeasonSection</name>
    <message>
        <source>No night of the season expects a meteor here.</source>
        <translation>V žádné noci sezóny se zde neočekává meteor.</translation>
    </message>
    <message>
        <source>Best night: %1, %2 (% of ZHR × hours)</source>
        <translation>Nejlepší noc: %1, %2 (% ZHR × hodiny)</translation>
    </message>
    <message>
        <source>Best night: %1, %2 meteors</source>
        <translation>Nejlepší noc: %1, %2 meteorů</translation>
    </message>
    <message>
        <source>, best hour %1</source>
        <translation>, nejlepší hodina %1</translation>
    </message>
    <message>
        <source> · maximum in the night of %1</source>
        <translation> · maximum v noci %1</translation>
    </message>
    <message>
        <source>The season at one place: %1</source>
        <translation>Sezóna na jednom místě: %1</translation>
    </message>
    <message>
        <source>Every night computed as the night above: the same place, clock, limiting magnitude and steps.</source>
        <translation>Každá noc spočtena jako noc výše: stejné místo, hodiny, mezní hvězdná velikost a kroky.</translation>
    </message>
    <message>
        <source>Night of</source>
        <translation>Noc</translation>
    </message>
    <message>
        <source>Expected total</source>
        <translation>Očekáváno</translation>
    </message>
    <message>
        <source>Best hour</source>
        <translation>Nejlepší hodina</translation>
    </message>
    <message>
        <source>Best-hour rate</source>
        <translation>Frekv. nejl. hod.</translation>
    </message>
    <message>
        <source>Moon lit</source>
        <translation>Měsíc osvětlen</translation>
    </message>
    <message>
        <source>Moon up, dark (h)</source>
        <translation>Tma s Měsícem (h)</translation>
    </message>
    <message>
        <source>Dark (h)</source>
        <translation>Tma (h)</translation>
    </message>
    <message>
        <source> (maximum)</source>
        <translation> (maximum)</translation>
    </message>
</context>
<context>
    <name>SeasonView</name>
    <message>
        <source>The season needs a shower from the catalogue, not a radiant typed by hand.</source>
        <translation>Sezóna potřebuje roj z katalogu, ne ručně zadaný radiant.</translation>
    </message>
</context>
<context>
    <name>ShowerPicker</name>
    <message>
        <source>By hand</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>ZHR &lt;1</source>
        <translation>ZHR &lt;1</translation>
    </message>
    <message>
        <source>ZHR var</source>
        <translation>ZHR proměnná</translation>
    </message>
</context>
<context>
    <name>ShowersCommand</name>
    <message>
        <source>unknown</source>
        <translation>neznámá</translation>
    </message>
    <message>
        <source>var</source>
        <translation>prom.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>From max</source>
        <translation>Od max.</translation>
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
        <translation>ZHR nyní</translation>
    </message>
    <message>
        <source>ZHR max</source>
        <translation>ZHR max</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(žádný)</translation>
    </message>
    <message>
        <source>%1 is not active then (period %2): it has no radiant or ZHR.</source>
        <translation>%1 tehdy není aktivní (období %2): nemá radiant ani ZHR.</translation>
    </message>
    <message>
        <source>ZHR now &quot;unknown&quot;: no activity profile (B) is known for that shower.</source>
        <translation>ZHR nyní „neznámá“: pro tento roj není znám profil aktivity (B).</translation>
    </message>
    <message>
        <source>Showers of the catalogue, maxima in %1 (UT)</source>
        <translation>Roje katalogu, maxima v roce %1 (UT)</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Období</translation>
    </message>
    <message>
        <source>Maximum (UT)</source>
        <translation>Maximum (UT)</translation>
    </message>
    <message>
        <source>Sol.long.</source>
        <translation>Sl.délka</translation>
    </message>
    <message>
        <source>to</source>
        <translation>až</translation>
    </message>
    <message>
        <source>Shower at %1 (solar longitude %2°, J2000)</source>
        <translation>Roj v %1 (sluneční délka %2°, J2000)</translation>
    </message>
    <message>
        <source>Showers active at %1 (solar longitude %2°, J2000)</source>
        <translation>Roje aktivní v %1 (sluneční délka %2°, J2000)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Skyvane © the authors</source>
        <translation>Skyvane © autoři</translation>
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
        <translation>Hod.</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>Red Line</source>
        <translation>Červená:</translation>
    </message>
    <message>
        <source>50% of  ZHR</source>
        <translation>50 % ZHR</translation>
    </message>
    <message>
        <source>Green Line = nautical twilight</source>
        <translation>Zelená = nautický soumrak</translation>
    </message>
    <message>
        <source>EarthGrazers</source>
        <translation>Tečné</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Vypočítat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O progr.</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Roj</translation>
    </message>
    <message>
        <source>Observations…</source>
        <translation>Pozorování…</translation>
    </message>
    <message>
        <source>RA h: a number from 0 to 24</source>
        <translation>RA h: číslo od 0 do 24</translation>
    </message>
    <message>
        <source>Dec deg: a number from -90 to 90</source>
        <translation>Dek. °: číslo od -90 do 90</translation>
    </message>
    <message>
        <source>Dark-sky lm: a number from 1 up to, not including, 7.93</source>
        <translation>Mezní hv. vel.: číslo od 1 do 7,93 (bez 7,93)</translation>
    </message>
    <message>
        <source>  radiant %1°  Sun %2°  rate %3%4</source>
        <translation>  radiant %1°  Slunce %2°  frekvence %3%4</translation>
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
        <translation>Čáry pro barvoslepé</translation>
    </message>
    <message>
        <source>Line colours that stay apart for protanopia, deuteranopia and tritanopia; from the next press</source>
        <translation>Barvy čar rozlišitelné i při protanopii, deuteranopii a tritanopii; od příštího výpočtu</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Date: a night&apos;s date lies within 0001-01-02 to 9999-12-30</source>
        <translation>Datum: datum noci leží mezi 0001-01-02 a 9999-12-30</translation>
    </message>
    <message>
        <source>Sky brightness</source>
        <translation>Jas oblohy</translation>
    </message>
    <message>
        <source>Shade the sky&apos;s brightness at the zenith, with the imported light atlas; from the next press</source>
        <translation>Vystínovat jas oblohy v zenitu s importovaným atlasem světla; od dalšího výpočtu</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>© the authors</source>
        <translation>© autoři</translation>
    </message>
    <message>
        <source>the Skyvane team</source>
        <translation>tým Skyvane</translation>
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
        <translation>Mapa v %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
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
        <translation>1 den</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
</context>
<context>
    <name>WhereCommand</name>
    <message>
        <source>estimate</source>
        <translation>odhad</translation>
    </message>
    <message>
        <source>atlas</source>
        <translation>atlas</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>měřič</translation>
    </message>
    <message>
        <source>Bortle</source>
        <translation>Bortle</translation>
    </message>
    <message>
        <source>from lm</source>
        <translation>z mh</translation>
    </message>
    <message>
        <source>Where to go: %1, night of %2, within %3 km of home</source>
        <translation>Kam vyrazit: %1, noc %2, do %3 km od domova</translation>
    </message>
    <message>
        <source>Home: %1 (%2); sky %3; expected total %4, best hour %5</source>
        <translation>Domov: %1 (%2); obloha %3; očekávaný počet %4, nejlepší hodina %5</translation>
    </message>
    <message>
        <source>Times: %1; %2 sites ranked, the best site nearest each place</source>
        <translation>Časy: %1; %2 míst seřazeno, nejlepší místo u každého sídla</translation>
    </message>
    <message>
        <source>Places: GeoNames, CC BY 4.0.</source>
        <translation>Sídla: GeoNames, CC BY 4.0.</translation>
    </message>
    <message>
        <source>Sky: estimate from the population of the places around (Walker 1977).</source>
        <translation>Obloha: odhad z počtu obyvatel okolních sídel (Walker 1977).</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The columns&apos; heads of the sites&apos; table: &quot;#&quot;, the nearest place, the distance from home in km, the direction from home, the sky&apos;s brightness in mag/arcsec² and its source, the expected meteors, the best hour.</extracomment>
        <translation>#</translation>
    </message>
    <message>
        <source>nearest place</source>
        <translation>nejbližší sídlo</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>směr</translation>
    </message>
    <message>
        <source>sky</source>
        <translation>obloha</translation>
    </message>
    <message>
        <source>total</source>
        <translation>celkem</translation>
    </message>
    <message>
        <source>best hour</source>
        <translation>nejlepší hodina</translation>
    </message>
    <message>
        <source>no site within the radius</source>
        <translation>v okruhu žádné místo</translation>
    </message>
    <message>
        <source>%1 clouds</source>
        <translation>%1 oblačnost</translation>
    </message>
</context>
<context>
    <name>WhereMap</name>
    <message>
        <source>Where to go: %1, night of %2</source>
        <translation>Kam jet: %1, noc %2</translation>
    </message>
    <message>
        <source>Home %1: %2 meteors expected; %3 sites ranked</source>
        <translation>Domov %1: očekáváno %2 meteorů; seřazeno %3 míst</translation>
    </message>
    <message>
        <source>Places: GeoNames, CC BY 4.0.</source>
        <translation>Místa: GeoNames, CC BY 4.0.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>S</translation>
    </message>
    <message>
        <source>home</source>
        <translation>domov</translation>
    </message>
    <message>
        <source>Best sites</source>
        <translation>Nejlepší místa</translation>
    </message>
    <message>
        <source>%1 km, %2°, %3 mag/arcsec², %4 meteors</source>
        <translation>%1 km, %2°, %3 mag/arcsec², %4 meteorů</translation>
    </message>
</context>
<context>
    <name>WhereView</name>
    <message>
        <source>estimate</source>
        <translation>odhad</translation>
    </message>
    <message>
        <source>atlas</source>
        <translation>atlas</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>měřič</translation>
    </message>
    <message>
        <source>Bortle</source>
        <translation>Bortle</translation>
    </message>
    <message>
        <source>from lm</source>
        <translation>z mh</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Místo</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Sky (mag/arcsec²)</source>
        <translation>Obloha (mag/″²)</translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>Meteory</translation>
    </message>
    <message>
        <source>Best hour</source>
        <translation>Nejlepší hodina</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Oblačnost</translation>
    </message>
    <message>
        <source>Radius (km)</source>
        <translation>Poloměr (km)</translation>
    </message>
    <message>
        <source>Places: %1</source>
        <translation>Místa: %1</translation>
    </message>
    <message>
        <source>Show a night first: its place is the home searched around.</source>
        <translation>Nejprve zobrazte noc: hledá se kolem jejího místa.</translation>
    </message>
    <message>
        <source>Radius: a number of km from 1 to 500</source>
        <translation>Poloměr: počet km od 1 do 500</translation>
    </message>
    <message>
        <source>Ranking the sites within %1 km…</source>
        <translation>Řadím místa do %1 km…</translation>
    </message>
    <message>
        <source>The sites could not be ranked: %1</source>
        <translation>Místa nebylo možné seřadit: %1</translation>
    </message>
    <message>
        <source>%1 sites ranked within the radius; home (%2): %3 meteors. Double-click a site for its night.</source>
        <translation>Seřazeno %1 míst v poloměru; domov (%2): %3 meteorů. Dvojklikem na místo zobrazíte jeho noc.</translation>
    </message>
</context>
<context>
    <name>WindowMessage</name>
    <message>
        <source>%1 is not active on %2 (period %3 to %4)</source>
        <translation>%1 není %2 aktivní (období %3 až %4)</translation>
    </message>
    <message>
        <source>Unknown shower code %1 (nearest: %2)</source>
        <translation>Neznámý kód roje %1 (nejbližší: %2)</translation>
    </message>
    <message>
        <source>%1 is no time zone known here: give a name such as Europe/Berlin or an offset such as UTC+02:00</source>
        <translation>%1 zde není známé časové pásmo: zadejte název jako Europe/Prague nebo posun jako UTC+02:00</translation>
    </message>
    <message>
        <source>Time zone %1: the offset must lie within %2 to %3 hours</source>
        <translation>Časové pásmo %1: posun musí ležet v rozmezí %2 až %3 hodin</translation>
    </message>
    <message>
        <source>The time zone %1 of %2 is unknown to this system; type a time zone</source>
        <translation>Časové pásmo %1 místa %2 tento systém nezná; zadejte časové pásmo</translation>
    </message>
    <message>
        <source>The time zone&apos;s offset is not a finite number</source>
        <translation>Posun časového pásma není konečné číslo</translation>
    </message>
    <message>
        <source>The latitude is not a finite number</source>
        <translation>Zeměpisná šířka není konečné číslo</translation>
    </message>
    <message>
        <source>The longitude is not a finite number</source>
        <translation>Zeměpisná délka není konečné číslo</translation>
    </message>
    <message>
        <source>The latitude must lie between -90 and 90 degrees</source>
        <translation>Zeměpisná šířka musí ležet mezi -90 a 90 stupni</translation>
    </message>
    <message>
        <source>The longitude must lie between -180 and 360 degrees</source>
        <translation>Zeměpisná délka musí ležet mezi -180 a 360 stupni</translation>
    </message>
    <message>
        <source>The radiant&apos;s declination must lie between -90 and 90 degrees</source>
        <translation>Deklinace radiantu musí ležet mezi -90 a 90 stupni</translation>
    </message>
    <message>
        <source>There is no such date</source>
        <translation>Takové datum neexistuje</translation>
    </message>
    <message>
        <source>The step must lie between 1 and 60 minutes</source>
        <translation>Krok musí ležet mezi 1 a 60 minutami</translation>
    </message>
    <message>
        <source>The instant is not a finite Julian Day</source>
        <translation>Okamžik není konečný juliánský den</translation>
    </message>
    <message>
        <source>The night&apos;s window must end after it starts, within two days</source>
        <translation>Okno noci musí skončit po svém začátku, nejvýše do dvou dnů</translation>
    </message>
    <message>
        <source>Sunset and sunrise are not in order within the night&apos;s window</source>
        <translation>Západ a východ Slunce nejsou v okně noci ve správném pořadí</translation>
    </message>
    <message>
        <source>The activity period of %1 has no date %2</source>
        <translation>Období aktivity %1 nemá datum %2</translation>
    </message>
    <message>
        <source>The activity period of %1 leaves the years 1 to 9999</source>
        <translation>Období aktivity %1 přesahuje roky 1 až 9999</translation>
    </message>
    <message>
        <source>The radius must be 1 to 500 km</source>
        <translation>Poloměr musí být 1 až 500 km</translation>
    </message>
    <message>
        <source>The sites&apos; spacing must be 0.5 to 20 km</source>
        <translation>Rozestup míst musí být 0,5 až 20 km</translation>
    </message>
    <message>
        <source>The number of sites must be 1 to 50</source>
        <translation>Počet míst musí být 1 až 50</translation>
    </message>
    <message>
        <source>The database %1 is a folder</source>
        <translation>Databáze %1 je složka</translation>
    </message>
    <message>
        <source>The database %1 does not exist (import observations first)</source>
        <translation>Databáze %1 neexistuje (nejprve importujte pozorování)</translation>
    </message>
    <message>
        <source>The database %1 is read-only (its file or its folder cannot be written); nothing was changed</source>
        <translation>Databáze %1 je jen pro čtení (do jejího souboru nebo složky nelze zapisovat); nic nebylo změněno</translation>
    </message>
    <message>
        <source>The database %1 holds no observations (import observations first)</source>
        <translation>Databáze %1 neobsahuje žádná pozorování (nejprve importujte pozorování)</translation>
    </message>
    <message>
        <source>The database %1 is damaged (%2); it was left as it is: restore a copy</source>
        <translation>Databáze %1 je poškozená (%2); byla ponechána, jak je: obnovte kopii</translation>
    </message>
    <message>
        <source>The database %1 is an SQLite database of another program; it was left as it is</source>
        <translation>Databáze %1 je databáze SQLite jiného programu; byla ponechána, jak je</translation>
    </message>
    <message>
        <source>The database %1 has schema version %2, newer than this program&apos;s %3; it was left as it is (use a newer Skyvane)</source>
        <translation>Databáze %1 má verzi schématu %2, novější než %3 tohoto programu; byla ponechána, jak je (použijte novější Skyvane)</translation>
    </message>
    <message>
        <source>Cannot open the database %1: %2</source>
        <translation>Databázi %1 nelze otevřít: %2</translation>
    </message>
</context>
</TS>
