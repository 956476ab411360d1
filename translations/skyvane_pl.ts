<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ColourBar</name>
    <message>
        <source>Rate now, % of ZHR (r 2.5)</source>
        <translation>Liczba teraz, % ZHR (r 2.5)</translation>
    </message>
    <message>
        <source>%1 meteors per hour now (ZHR %2)</source>
        <translation>%1 meteorów na godzinę teraz (ZHR %2)</translation>
    </message>
    <message>
        <source>%1 meteors in the night of %2</source>
        <translation>%1 meteorów w nocy %2</translation>
    </message>
    <message>
        <source>Meteors in the night of %1 at ZHR 100</source>
        <translation>Meteory w nocy %1 przy ZHR 100</translation>
    </message>
    <message>
        <source>Zenith sky now, mag/arcsec² (atlas)</source>
        <translation>Niebo w zenicie teraz, mag/arcsec² (atlas)</translation>
    </message>
    <message>
        <source>Zenith sky now, mag/arcsec² (no atlas: natural sky)</source>
        <translation>Niebo w zenicie teraz, mag/arcsec² (bez atlasu: niebo naturalne)</translation>
    </message>
    <message>
        <source>hatched: radiant under 20°</source>
        <translation>kreskowane: radiant poniżej 20°</translation>
    </message>
</context>
<context>
    <name>CommandRegistry</name>
    <message>
        <source>places of the Sun, the Moon and the planets for one instant and observer</source>
        <translation>pozycje Słońca, Księżyca i planet dla jednej chwili i obserwatora</translation>
    </message>
    <message>
        <source>the visibility map of a Calculate press, drawn to a PNG, BMP or SVG file</source>
        <translation>mapa widoczności po naciśnięciu „Oblicz”, zapisana do pliku PNG, BMP lub SVG</translation>
    </message>
    <message>
        <source>the night at one place: rise, set and twilight times, the radiant, the Moon and the rate step by step, as a chart, a table or JSON</source>
        <translation>noc w jednym miejscu: godziny wschodów, zachodów i zmierzchów, radiant, Księżyc i liczba godzinowa krok po kroku, jako wykres, tabela lub JSON</translation>
    </message>
    <message>
        <source>the night at one place on one PDF page, with the map</source>
        <translation>noc w jednym miejscu na jednej stronie PDF, z mapą</translation>
    </message>
    <message>
        <source>every night of a shower&apos;s activity at one place: the expected total, the best hour, the Moon and the dark hours, and the best night</source>
        <translation>każda noc aktywności roju w jednym miejscu: oczekiwana liczba, najlepsza godzina, Księżyc i ciemne godziny oraz najlepsza noc</translation>
    </message>
    <message>
        <source>the meteor showers active at an instant, the maxima of a year, an iCalendar file of them</source>
        <translation>roje meteorów aktywne w danej chwili, maksima roku, plik iCalendar z nimi</translation>
    </message>
    <message>
        <source>the hourly rate of a meteor shower at one place and instant, with the Sun, the Moon and the limiting magnitude</source>
        <translation>liczba godzinowa roju meteorów w jednym miejscu i chwili, ze Słońcem, Księżycem i zasięgiem gwiazdowym</translation>
    </message>
    <message>
        <source>the observation log: import and export IMO VMDB CSV files, the ZHR and the population index r of the observations</source>
        <translation>dziennik obserwacji: import i eksport plików CSV VMDB IMO, ZHR i współczynnik populacji r obserwacji</translation>
    </message>
    <message>
        <source>Usage: skyvane [COMMAND] [OPTIONS]
Meteor shower visibility maps. Without a command, opens the windows.

Commands:
</source>
        <translation>Użycie: skyvane [POLECENIE] [OPCJE]
Mapy widoczności rojów meteorów. Bez polecenia otwiera okna.

Polecenia:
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
Opcje:
  --showers PLIK  (przed poleceniem) otwiera okna z rojami z PLIKU, które
              zastępują lub uzupełniają wbudowany katalog
  --lang KOD  (z każdym poleceniem lub sama dla okien) język okien i
              komunikatów: cs, de, en, es, fr lub pl; bez niej język
              środowiska (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  --commands  wypisuje nazwy poleceń, jedną w wierszu (dla skryptów)
  --help      pokazuje tę pomoc
  --version   pokazuje wersję
</translation>
    </message>
    <message>
        <source>import a light-pollution atlas (GeoTIFF) as the sky&apos;s brightness at every place</source>
        <translation>zaimportować atlas zanieczyszczenia światłem (GeoTIFF) jako jasność nieba w każdym miejscu</translation>
    </message>
    <message>
        <source>Places by name (--place) and the nearest place: GeoNames (geonames.org),
CC BY 4.0.
</source>
        <translation>Miejsca według nazwy (--place) i najbliższe miejsce: GeoNames (geonames.org),
CC BY 4.0.
</translation>
    </message>
    <message>
        <source>where to go for a shower&apos;s night: the sites within a radius of home ranked by the meteors expected, each named by its nearest place</source>
        <translation>dokąd pojechać na noc roju: miejsca w promieniu od domu uszeregowane według oczekiwanych meteorów, każde nazwane od najbliższej miejscowości</translation>
    </message>
    <message>
        <source>fetch the latest cloud cover forecast (ECMWF open data) as a GRIB2 file</source>
        <translation>pobierz najnowszą prognozę zachmurzenia (otwarte dane ECMWF) jako plik GRIB2</translation>
    </message>
</context>
<context>
    <name>LogCommand</name>
    <message>
        <source>Added %1 sessions, %2 periods (%3 rate rows) and %4 distributions; %5 rows were already stored, %6 rows refused.</source>
        <translation>Dodano sesji: %1, okresów: %2 (wierszy liczb: %3) i rozkładów: %4; już zapisanych wierszy: %5, odrzuconych wierszy: %6.</translation>
    </message>
    <message>
        <source>Shower %1 (%2), r %3</source>
        <translation>Rój %1 (%2), r %3</translation>
    </message>
    <message>
        <source>  rate  session  start (UT)           end (UT)             sol.long  radiant   Teff     F    lm    n     ZHR</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>liczba    sesja  początek (UT)        koniec (UT)          dł.słon.  radiant   Teff     F    lm    n     ZHR</translation>
    </message>
    <message>
        <source>not used:</source>
        <translation>nieużyty:</translation>
    </message>
    <message>
        <source>  sol.long       ZHR   sigma  meteors  periods</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>  dł.słon.       ZHR   sigma  meteory   okresy</translation>
    </message>
    <message>
        <source>%1 periods used, %2 not used (radiant below 20°, Sun above -12° or outside the activity period; see --periods)</source>
        <translation>użytych okresów: %1, nieużytych: %2 (radiant poniżej 20°, Słońce powyżej -12° lub poza okresem aktywności; zob. --periods)</translation>
    </message>
    <message>
        <source>Shower %1: r = %2 ± %3 from %4 meteors in %5 distributions</source>
        <translation>Rój %1: r = %2 ± %3 z %4 meteorów w %5 rozkładach</translation>
    </message>
    <message>
        <source>(at the end of the range 1.2 to 4)</source>
        <translation>(na krańcu zakresu 1,2 do 4)</translation>
    </message>
    <message>
        <source>     id  night          periods  meteors  latitude  longitude  site</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>     id  noc             okresy  meteory szerokość    długość  miejsce</translation>
    </message>
    <message>
        <source>%1 duplicate rate rows were skipped.</source>
        <translation>Pominięto zduplikowanych wierszy liczb: %1.</translation>
    </message>
    <message>
        <source>Shower %1 (%2): %3 periods used; %4, %5</source>
        <translation>Rój %1 (%2): użyto okresów: %3; %4, %5</translation>
    </message>
    <message>
        <source>  sol.long      from        to       ZHR   sigma  meteors  periods  observers      r</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>  dł.słon.        od        do       ZHR   sigma  meteory   okresy  obserwat.      r</translation>
    </message>
    <message>
        <source>Excluded: %1</source>
        <translation>Wykluczono: %1</translation>
    </message>
    <message>
        <source>     SQM  lm(SQM)</source>
        <translation>     SQM  lm(SQM)</translation>
    </message>
    <message>
        <source>%1 sky-quality meter readings were stored.</source>
        <translation>Zapisano %1 odczytów miernika jakości nieba.</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>Blue Line = astronomical darkness (Sun -18°)</source>
        <translation>Niebieska = noc astronomiczna (Słońce -18°)</translation>
    </message>
    <message>
        <source>EarthGrazers</source>
        <translation>Muskające</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Księżyc</translation>
    </message>
    <message>
        <source>50% of  ZHR</source>
        <translation>50% ZHR</translation>
    </message>
    <message>
        <source>Green Line = nautical twilight</source>
        <translation>Zielona = zmierzch żeglarski</translation>
    </message>
    <message>
        <source>Grey = cloud cover (forecast)</source>
        <translation>Szary = zachmurzenie (prognoza)</translation>
    </message>
</context>
<context>
    <name>MapPicture</name>
    <message>
        <source>X Radiant in zenith</source>
        <translation>X Radiant w zenicie</translation>
    </message>
    <message>
        <source>X Sun in zenith</source>
        <translation>X Słońce w zenicie</translation>
    </message>
    <message>
        <source>X Moon %1%</source>
        <translation>X Księżyc %1%</translation>
    </message>
</context>
<context>
    <name>NightChart</name>
    <message>
        <source>day</source>
        <translation>dzień</translation>
    </message>
    <message>
        <source>civil twilight</source>
        <translation>zmierzch cywilny</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>zmierzch żeglarski</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>zmierzch astronomiczny</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noc</translation>
    </message>
    <message>
        <source>Expected total: %1 meteors</source>
        <translation>Oczekiwana liczba: %1 meteorów</translation>
    </message>
    <message>
        <source>Best hour around %1 (%2 UT), %3 per hour</source>
        <translation>Najlepsza godzina około %1 (%2 UT), %3 na godzinę</translation>
    </message>
    <message>
        <source>No meteors expected this night</source>
        <translation>Tej nocy nie oczekuje się meteorów</translation>
    </message>
    <message>
        <source>No steps to draw</source>
        <translation>Brak kroków do narysowania</translation>
    </message>
    <message>
        <source>best hour</source>
        <translation>najlepsza godzina</translation>
    </message>
    <message>
        <source>radiant 20°: low, few meteors</source>
        <translation>radiant 20°: nisko, mało meteorów</translation>
    </message>
    <message>
        <source>radiant 30°: half the ZHR</source>
        <translation>radiant 30°: połowa ZHR</translation>
    </message>
    <message>
        <source>moonrise</source>
        <translation>wschód Księżyca</translation>
    </message>
    <message>
        <source>moonset</source>
        <translation>zachód Księżyca</translation>
    </message>
    <message>
        <source>radiant transit</source>
        <translation>górowanie radiantu</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Hourly rate (%1)</source>
        <translation>Liczba godzinowa (%1)</translation>
    </message>
    <message>
        <source>Universal Time (UT)</source>
        <translation>Czas uniwersalny (UT)</translation>
    </message>
    <message>
        <source>Local time: %1</source>
        <translation>Czas lokalny: %1</translation>
    </message>
    <message>
        <source>Radiant altitude</source>
        <translation>Wysokość radiantu</translation>
    </message>
    <message>
        <source>Moon altitude (%1% illuminated)</source>
        <translation>Wysokość Księżyca (oświetlony w %1 %)</translation>
    </message>
    <message>
        <source>Sun altitude</source>
        <translation>Wysokość Słońca</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Liczba godzinowa</translation>
    </message>
    <message>
        <source>Observed (N/Teff ± √N/Teff)</source>
        <translation>Obserwowane (N/Teff ± √N/Teff)</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>chmury</translation>
    </message>
    <message>
        <source>cloud cover 0–100 %</source>
        <translation>zachmurzenie 0–100 %</translation>
    </message>
</context>
<context>
    <name>NightCommand</name>
    <message>
        <source>sunset</source>
        <translation>zachód Słońca</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>wschód Słońca</translation>
    </message>
    <message>
        <source>civil dusk</source>
        <translation>zmierzch cywilny</translation>
    </message>
    <message>
        <source>civil dawn</source>
        <translation>świt cywilny</translation>
    </message>
    <message>
        <source>nautical dusk</source>
        <translation>zmierzch żeglarski</translation>
    </message>
    <message>
        <source>nautical dawn</source>
        <translation>świt żeglarski</translation>
    </message>
    <message>
        <source>astronomical dusk</source>
        <translation>zmierzch astron.</translation>
    </message>
    <message>
        <source>astronomical dawn</source>
        <translation>świt astronom.</translation>
    </message>
    <message>
        <source>moonrise</source>
        <translation>wschód Księżyca</translation>
    </message>
    <message>
        <source>moonset</source>
        <translation>zachód Księżyca</translation>
    </message>
    <message>
        <source>radiant transit</source>
        <translation>górowanie radiantu</translation>
    </message>
    <message>
        <source>best hour</source>
        <translation>najlepsza godzina</translation>
    </message>
    <message>
        <source>local  UT     rad alt  rad az  Sun alt  Moon alt   lit    lm    rate</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>lok.   UT     wys.rad  az.rad   wys.Sł    wys.Ks  ośw.    lm  liczba</translation>
    </message>
    <message>
        <source>expected total: %1 (rates in % of ZHR, summed over hours)</source>
        <translation>oczekiwana suma: %1 (liczby w % ZHR, zsumowane po godzinach)</translation>
    </message>
    <message>
        <source>expected total: %1 meteors</source>
        <translation>oczekiwana liczba: %1 meteorów</translation>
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
        <translation>czas słoneczny</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Save chart…</source>
        <translation>Zapisz wykres…</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Zapisz raport…</translation>
    </message>
    <message>
        <source>Observations…</source>
        <translation>Obserwacje…</translation>
    </message>
    <message>
        <source>Latitude °N</source>
        <translation>Szerokość °N</translation>
    </message>
    <message>
        <source>Longitude °E</source>
        <translation>Długość °E</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Observations not shown: </source>
        <translation>Obserwacje niepokazane: </translation>
    </message>
    <message>
        <source>Night: %1</source>
        <translation>Noc: %1</translation>
    </message>
    <message>
        <source>Latitude: a number from %1 (north positive)</source>
        <translation>Szerokość: liczba od %1 (północ dodatnio)</translation>
    </message>
    <message>
        <source>Longitude: a number from %1 (east positive)</source>
        <translation>Długość: liczba od %1 (wschód dodatnio)</translation>
    </message>
    <message>
        <source>Time zone: hours from -14 to 14, or a name such as Europe/Berlin</source>
        <translation>Strefa czasowa: godziny od -14 do 14 lub nazwa, np. Europe/Warsaw</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Zapisz wykres</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg *.pdf)</source>
        <translation>Obrazy (*.png *.svg *.pdf)</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Zapisz raport</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Sezon</translation>
    </message>
    <message>
        <source>Time zone “%1” is not known. %2</source>
        <translation>Strefa czasowa „%1” jest nieznana. %2</translation>
    </message>
    <message>
        <source>Berlin, Paris, FR…</source>
        <translation>Berlin, Paryż, FR…</translation>
    </message>
    <message>
        <source>A place by name (GeoNames, CC BY 4.0): Enter fills latitude, longitude and time zone</source>
        <translation>Miejsce według nazwy (GeoNames, CC BY 4.0): Enter wypełnia szerokość, długość i strefę czasową</translation>
    </message>
    <message>
        <source>Where to go</source>
        <translation>Dokąd jechać</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Miejsce</translation>
    </message>
</context>
<context>
    <name>NightReport</name>
    <message>
        <source>none this night</source>
        <translation>brak tej nocy</translation>
    </message>
    <message>
        <source>%1: the report is a PDF file; the name must end in .pdf</source>
        <translation>%1: raport jest plikiem PDF; nazwa musi kończyć się na .pdf</translation>
    </message>
    <message>
        <source>the map could not be drawn: %1</source>
        <translation>nie udało się narysować mapy: %1</translation>
    </message>
    <message>
        <source>Skyvane night report: %1</source>
        <translation>Raport nocny Skyvane: %1</translation>
    </message>
    <message>
        <source>cannot write %1: the PDF could not be drawn</source>
        <translation>nie można zapisać %1: nie udało się narysować PDF</translation>
    </message>
    <message>
        <source>The night at one place: %1</source>
        <translation>Noc w jednym miejscu: %1</translation>
    </message>
    <message>
        <source>%1, night beginning %2; times %3</source>
        <translation>%1, noc rozpoczynająca się %2; godziny %3</translation>
    </message>
    <message>
        <source>the map could not be drawn</source>
        <translation>nie udało się narysować mapy</translation>
    </message>
    <message>
        <source>Map at %1 UT (%2 local), the best hour</source>
        <translation>Mapa o %1 UT (%2 czasu lokalnego), najlepsza godzina</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Dane wejściowe</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Rój</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Strefa</translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <translation>Zasięg gw.</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Data: </source>
        <translation>Dane: </translation>
    </message>
    <message>
        <source>Sun, Moon and twilight</source>
        <translation>Słońce, Księżyc i zmierzch</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Zachód Słońca</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Zmierzch cywilny</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Zmierzch żeglarski</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Zmierzch astron.</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Świt astron.</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Świt żeglarski</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Świt cywilny</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Wschód Słońca</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Wschód Księżyca</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Zachód Księżyca</translation>
    </message>
    <message>
        <source>Radiant transit</source>
        <translation>Górowanie radiantu</translation>
    </message>
    <message>
        <source>Best hour: %1</source>
        <translation>Najlepsza godzina: %1</translation>
    </message>
    <message>
        <source>Best hour: none (no meteors expected)</source>
        <translation>Najlepsza godzina: brak (nie oczekuje się meteorów)</translation>
    </message>
    <message>
        <source>Expected total: %1 (% of ZHR × hours)</source>
        <translation>Oczekiwana suma: %1 (% ZHR × godziny)</translation>
    </message>
    <message>
        <source>Expected total: %1 meteors</source>
        <translation>Oczekiwana liczba: %1 meteorów</translation>
    </message>
    <message>
        <source>Sun, Moon and planets at the best hour, %1 UT (compact ephemeris, epoch 1900)</source>
        <translation>Słońce, Księżyc i planety o najlepszej godzinie, %1 UT (zwarte efemerydy, epoka 1900)</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Księżyc</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkury</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Wenus</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Słońce</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jowisz</translation>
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
        <translation>Ciało</translation>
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
        <translation>Wysokość (°)</translation>
    </message>
    <message>
        <source>Azimuth (°)</source>
        <translation>Azymut (°)</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Elongation (°)</source>
        <translation>Elongacja (°)</translation>
    </message>
    <message>
        <source>Skyvane %1 · rise, set and twilight from liberfa (ERFA); rates from the moonlit sky model; altitudes without refraction</source>
        <translation>Skyvane %1 · wschody, zachody i zmierzchy z liberfa (ERFA); liczby z modelu nieba oświetlonego przez Księżyc; wysokości bez refrakcji</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Observed: %1 periods, %2 meteors (observation log; ZHR with r = %3)</source>
        <translation>Zaobserwowano: okresów %1, meteorów %2 (dziennik obserwacji; ZHR przy r = %3)</translation>
    </message>
    <message>
        <source>UT start – end</source>
        <translation>UT początek – koniec</translation>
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
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>not used: %1</source>
        <translation>nieużyty: %1</translation>
    </message>
    <message>
        <source>… and %1 more periods (skyvane log zhr --periods lists them all)</source>
        <translation>… i jeszcze okresów: %1 (skyvane log zhr --periods wypisuje wszystkie)</translation>
    </message>
    <message>
        <source> · hatched: radiant under 20°</source>
        <translation> · kreskowane: radiant poniżej 20°</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Blisko</translation>
    </message>
    <message>
        <source>Places: GeoNames, CC BY 4.0</source>
        <translation>Miejsca: GeoNames, CC BY 4.0</translation>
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
        <translation>meteorów na godzinę</translation>
    </message>
    <message>
        <source>%1 at %2, night of %3</source>
        <translation>%1 w %2, noc %3</translation>
    </message>
    <message>
        <source>Times: %1 · limiting magnitude %2 · %3</source>
        <translation>Godziny: %1 · zasięg gwiazdowy %2 · %3</translation>
    </message>
    <message>
        <source>ZHR taken as 100, r %1</source>
        <translation>ZHR przyjęte jako 100, r %1</translation>
    </message>
    <message>
        <source>ZHR %1 mid-night, r %2</source>
        <translation>ZHR %1 w środku nocy, r %2</translation>
    </message>
    <message>
        <source>local mean solar time</source>
        <translation>lokalny średni czas słoneczny</translation>
    </message>
    <message>
        <source>radiant</source>
        <translation>radiant</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>miernik</translation>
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
        <translation>szacunek</translation>
    </message>
    <message>
        <source>Times: %1 · sky %2 mag/arcsec² (%3) · limiting magnitude %4 · %5</source>
        <translation>Godziny: %1 · niebo %2 mag/arcsec² (%3) · zasięg gwiazdowy %4 · %5</translation>
    </message>
</context>
<context>
    <name>ObservationsWindow</name>
    <message>
        <source>Observations</source>
        <translation>Obserwacje</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwisko</translation>
    </message>
    <message>
        <source>e.g. SCHFR</source>
        <translation>np. SCHFR</translation>
    </message>
    <message>
        <source>YYYY-MM-DD (evening)</source>
        <translation>RRRR-MM-DD (wieczór)</translation>
    </message>
    <message>
        <source>site name</source>
        <translation>nazwa miejsca</translation>
    </message>
    <message>
        <source>north positive</source>
        <translation>północ dodatnio</translation>
    </message>
    <message>
        <source>east positive</source>
        <translation>wschód dodatnio</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>metry</translation>
    </message>
    <message>
        <source>Start (UT)</source>
        <translation>Początek (UT)</translation>
    </message>
    <message>
        <source>End (UT)</source>
        <translation>Koniec (UT)</translation>
    </message>
    <message>
        <source>Teff (h)</source>
        <translation>Teff (h)</translation>
    </message>
    <message>
        <source>Obstr. % or F</source>
        <translation>Zasł. % lub F</translation>
    </message>
    <message>
        <source>Add period</source>
        <translation>Dodaj okres</translation>
    </message>
    <message>
        <source>Remove period</source>
        <translation>Usuń okres</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Export for IMO…</source>
        <translation>Eksport dla IMO…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Obserwator</translation>
    </message>
    <message>
        <source>IMO code</source>
        <translation>Kod IMO</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Night of</source>
        <translation>Noc z dnia</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Latitude °N</source>
        <translation>Szerokość °N</translation>
    </message>
    <message>
        <source>Longitude °E</source>
        <translation>Długość °E</translation>
    </message>
    <message>
        <source>Elevation m</source>
        <translation>Wysokość m</translation>
    </message>
    <message>
        <source>Export for IMO</source>
        <translation>Eksport dla IMO</translation>
    </message>
    <message>
        <source>Import VMDB files</source>
        <translation>Import plików VMDB</translation>
    </message>
    <message>
        <source>VMDB files (*.csv);;All files (*)</source>
        <translation>Pliki VMDB (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>ZHR ± σ</source>
        <translation>ZHR ± σ</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Ostrzeżenia</translation>
    </message>
    <message>
        <source>start: HH:MM or YYYY-MM-DD HH:MM (UT)</source>
        <translation>początek: HH:MM lub RRRR-MM-DD HH:MM (UT)</translation>
    </message>
    <message>
        <source>end: HH:MM or YYYY-MM-DD HH:MM (UT)</source>
        <translation>koniec: HH:MM lub RRRR-MM-DD HH:MM (UT)</translation>
    </message>
    <message>
        <source>ends before it starts: a period running past 0 h UT ends on the next day&apos;s date</source>
        <translation>kończy się przed początkiem: okres trwający po 0 h UT kończy się datą następnego dnia</translation>
    </message>
    <message>
        <source>longer than 0.49 days</source>
        <translation>dłuższy niż 0,49 dnia</translation>
    </message>
    <message>
        <source>Teff: hours, more than 0</source>
        <translation>Teff: godziny, więcej niż 0</translation>
    </message>
    <message>
        <source>Teff longer than the period</source>
        <translation>Teff dłuższy niż okres</translation>
    </message>
    <message>
        <source>obstruction: 0 % to below 100 %</source>
        <translation>zasłonięcie: od 0 % do poniżej 100 %</translation>
    </message>
    <message>
        <source>obstruction: a factor F of at least 1, or a percentage such as 20 %</source>
        <translation>zasłonięcie: współczynnik F co najmniej 1 lub procent, np. 20 %</translation>
    </message>
    <message>
        <source>lm: 0 to 8</source>
        <translation>lm: od 0 do 8</translation>
    </message>
    <message>
        <source>: a whole number of meteors</source>
        <translation>: całkowita liczba meteorów</translation>
    </message>
    <message>
        <source>no ZHR without the site&apos;s latitude and longitude</source>
        <translation>brak ZHR bez szerokości i długości miejsca</translation>
    </message>
    <message>
        <source>: radiant </source>
        <translation>: radiant </translation>
    </message>
    <message>
        <source>° high, below 20°</source>
        <translation>° wysoko, poniżej 20°</translation>
    </message>
    <message>
        <source>: Sun at </source>
        <translation>: Słońce na </translation>
    </message>
    <message>
        <source>°, above −12°</source>
        <translation>°, powyżej −12°</translation>
    </message>
    <message>
        <source>: outside its activity period</source>
        <translation>: poza okresem aktywności</translation>
    </message>
    <message>
        <source>Night of: a date YYYY-MM-DD (the evening&apos;s)</source>
        <translation>Noc z dnia: data RRRR-MM-DD (wieczoru)</translation>
    </message>
    <message>
        <source>Latitude: a number from -90 to 90 (north positive)</source>
        <translation>Szerokość: liczba od -90 do 90 (północ dodatnio)</translation>
    </message>
    <message>
        <source>Longitude: a number from -180 to 180 (east positive)</source>
        <translation>Długość: liczba od -180 do 180 (wschód dodatnio)</translation>
    </message>
    <message>
        <source>Period %1: %2</source>
        <translation>Okres %1: %2</translation>
    </message>
    <message>
        <source>Period %1: no count typed (type 0 for a shower watched and not seen)</source>
        <translation>Okres %1: brak liczby (wpisz 0 dla roju obserwowanego, lecz niewidzianego)</translation>
    </message>
    <message>
        <source>No period typed</source>
        <translation>Nie wpisano okresu</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Nie zapisano: </translation>
    </message>
    <message>
        <source>Saved as session %1 (%2 rate rows) in %3</source>
        <translation>Zapisano jako sesję %1 (wierszy liczb: %2) w %3</translation>
    </message>
    <message>
        <source>Not exported: </source>
        <translation>Nie wyeksportowano: </translation>
    </message>
    <message>
        <source> (not saved: ids from 1)</source>
        <translation> (nie zapisano: numery od 1)</translation>
    </message>
    <message>
        <source> (session %1 as saved)</source>
        <translation> (sesja %1 jak zapisana)</translation>
    </message>
    <message>
        <source>Not exported: cannot write </source>
        <translation>Nie wyeksportowano: nie można zapisać </translation>
    </message>
    <message>
        <source>Exported the Session, Rate and Magnitude files to </source>
        <translation>Wyeksportowano pliki Session, Rate i Magnitude do </translation>
    </message>
    <message>
        <source>Not imported: </source>
        <translation>Nie zaimportowano: </translation>
    </message>
    <message>
        <source>period %1</source>
        <translation>okres %1</translation>
    </message>
    <message>
        <source>periods %1-%2</source>
        <translation>okresy %1-%2</translation>
    </message>
    <message>
        <source>Field RA (°)</source>
        <translation>RA pola (°)</translation>
    </message>
    <message>
        <source>Field Dec (°)</source>
        <translation>Dek. pola (°)</translation>
    </message>
    <message>
        <source>Magnitude distributions: meteors per class of the period (or periods, e.g. 1-2) and shower; a meteor between two classes counts 0.5 in each</source>
        <translation>Rozkłady jasności: meteory w każdej klasie dla okresu (lub okresów, np. 1-2) i roju; meteor między dwiema klasami liczy się po 0,5 w każdej</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Rój</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Add distribution</source>
        <translation>Dodaj rozkład</translation>
    </message>
    <message>
        <source>Remove distribution</source>
        <translation>Usuń rozkład</translation>
    </message>
    <message>
        <source>field centre: RA in degrees, 0 to 360</source>
        <translation>środek pola: RA w stopniach, od 0 do 360</translation>
    </message>
    <message>
        <source>field centre: Dec in degrees, -90 to 90</source>
        <translation>środek pola: Dek. w stopniach, od -90 do 90</translation>
    </message>
    <message>
        <source>field centre: both RA and Dec, or neither</source>
        <translation>środek pola: RA i Dek. razem albo żadne</translation>
    </message>
    <message>
        <source>mag %1: meteors in halves (0, 0.5, 1, 1.5 ...)</source>
        <translation>mag %1: meteory w połówkach (0; 0,5; 1; 1,5 ...)</translation>
    </message>
    <message>
        <source>total %1 is not a whole number: a meteor between two classes counts 0.5 in each of them</source>
        <translation>suma %1 nie jest liczbą całkowitą: meteor między dwiema klasami liczy się po 0,5 w każdej z nich</translation>
    </message>
    <message>
        <source>period: a row of the periods table, 1 to %1, or a run such as 1-2</source>
        <translation>okres: wiersz tabeli okresów, od 1 do %1, lub ciąg, np. 1-2</translation>
    </message>
    <message>
        <source>period %1 is empty</source>
        <translation>okres %1 jest pusty</translation>
    </message>
    <message>
        <source>period %1 has a fault</source>
        <translation>okres %1 zawiera błąd</translation>
    </message>
    <message>
        <source>%1 span more than 0.49 days</source>
        <translation>%1: dłużej niż 0,49 dnia</translation>
    </message>
    <message>
        <source>shower: one of %1</source>
        <translation>rój: jeden z %1</translation>
    </message>
    <message>
        <source>no %1 count typed in %2</source>
        <translation>%2: brak liczby dla %1</translation>
    </message>
    <message>
        <source>total %1 is not the %2 %3 meteors counted in %4</source>
        <translation>%4: suma %1 różni się od %2 policzonych meteorów %3</translation>
    </message>
    <message>
        <source>Distribution %1: %2</source>
        <translation>Rozkład %1: %2</translation>
    </message>
    <message>
        <source>; %1 magnitude distributions</source>
        <translation>; rozkładów jasności: %1</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>The typed session has not been saved. Save it before closing?</source>
        <translation>Wpisana sesja nie została zapisana. Zapisać ją przed zamknięciem?</translation>
    </message>
    <message>
        <source>Elevation: metres, from -1000 to 10000</source>
        <translation>Wysokość: metry, od -1000 do 10000</translation>
    </message>
    <message>
        <source>Imported %1 sessions, %2 periods (%3 rate rows), %4 distributions; %5 rows already stored, %6 rows refused</source>
        <translation>Zaimportowano sesji: %1, okresów: %2 (wierszy liczb: %3), rozkładów: %4; już zapisanych wierszy: %5, odrzuconych wierszy: %6</translation>
    </message>
    <message>
        <source>; %1 duplicate rate rows skipped</source>
        <translation>; pominięto zduplikowanych wierszy liczb: %1</translation>
    </message>
    <message>
        <source>A place by name (GeoNames, CC BY 4.0): Enter fills latitude, longitude and elevation</source>
        <translation>Miejsce według nazwy (GeoNames, CC BY 4.0): Enter wypełnia szerokość, długość i wysokość</translation>
    </message>
</context>
<context>
    <name>OverlayControls</name>
    <message>
        <source>Moon</source>
        <translation>Księżyc</translation>
    </message>
    <message>
        <source>Dark -18°</source>
        <translation>Noc astr. -18°</translation>
    </message>
    <message>
        <source>Rate now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Night total</source>
        <translation>Σ noc</translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <translation>Zasięg</translation>
    </message>
    <message>
        <source>The dark-sky limiting magnitude </source>
        <translation>Zasięg gwiazdowy ciemnego nieba </translation>
    </message>
    <message>
        <source> must lie within </source>
        <translation> musi leżeć w zakresie </translation>
    </message>
    <message>
        <source>Rate now</source>
        <comment>with room</comment>
        <translation>Liczba meteorów teraz</translation>
    </message>
    <message>
        <source>Night total</source>
        <comment>with room</comment>
        <translation>Suma na noc</translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <comment>with room</comment>
        <translation>Zasięg gwiazdowy nieba</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Chmury</translation>
    </message>
    <message>
        <source>Cloud forecast file…</source>
        <translation>Plik prognozy zachmurzenia…</translation>
    </message>
    <message>
        <source>Cloud forecast file</source>
        <translation>Plik prognozy zachmurzenia</translation>
    </message>
    <message>
        <source>GRIB2 forecasts (*.grib2 *.grb2 *.grib);;All files (*)</source>
        <translation>Prognozy GRIB2 (*.grib2 *.grb2 *.grib);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The cloud forecast (%1 to %2) does not cover the map&apos;s instant: no clouds drawn</source>
        <translation>Prognoza zachmurzenia (%1 do %2) nie obejmuje chwili mapy: chmury nie są rysowane</translation>
    </message>
    <message>
        <source>Dark -18°</source>
        <comment>with room</comment>
        <translation>Noc astronomiczna -18°</translation>
    </message>
</context>
<context>
    <name>PlaceField</name>
    <message>
        <source>Places cannot be read: %1</source>
        <translation>Nie można odczytać miejsc: %1</translation>
    </message>
    <message>
        <source>“%1” names several places: choose one from the list.</source>
        <translation>„%1” oznacza kilka miejsc: wybierz jedno z listy.</translation>
    </message>
    <message>
        <source>No place is called “%1”. Nearest names: %2</source>
        <translation>Żadne miejsce nie nazywa się „%1”. Najbliższe nazwy: %2</translation>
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
        <translation>NNE</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>ENE</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>ESE</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>SSE</translation>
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
        <translation>w %1</translation>
    </message>
    <message>
        <source>%1 km %2 of %3</source>
        <translation>%1 km na %2 od %3</translation>
    </message>
</context>
<context>
    <name>ProfileChart</name>
    <message>
        <source>Solar longitude (J2000), degrees</source>
        <translation>Długość słoneczna (J2000), stopnie</translation>
    </message>
    <message>
        <source>Date (0 h UT)</source>
        <translation>Data (0 h UT)</translation>
    </message>
    <message>
        <source>No period passes the rules</source>
        <translation>Żaden okres nie spełnia reguł</translation>
    </message>
    <message>
        <source>ZHR ± σ of the observers&apos; periods</source>
        <translation>ZHR ± σ z okresów obserwatorów</translation>
    </message>
    <message>
        <source>catalogue&apos;s forecast</source>
        <translation>prognoza katalogu</translation>
    </message>
    <message>
        <source>peak: %1 UT, λ %2°, ZHR %3 ± %4</source>
        <translation>maksimum: %1 UT, λ %2°, ZHR %3 ± %4</translation>
    </message>
    <message>
        <source>%1 %2: activity profile from %3 periods</source>
        <translation>%1 %2: profil aktywności z %3 okresów</translation>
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
        <translation>szerokość</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>długość</translation>
    </message>
    <message>
        <source>(east positive)</source>
        <translation>(wschód dodatnio)</translation>
    </message>
    <message>
        <source>Shower:</source>
        <translation>Rój:</translation>
    </message>
    <message>
        <source>Radiant altitude</source>
        <translation>Wysokość radiantu</translation>
    </message>
    <message>
        <source>(under 20°: the rate is unreliable)</source>
        <translation>(poniżej 20°: liczba niepewna)</translation>
    </message>
    <message>
        <source>Sun altitude</source>
        <translation>Wysokość Słońca</translation>
    </message>
    <message>
        <source>Moon altitude</source>
        <translation>Wysokość Księżyca</translation>
    </message>
    <message>
        <source>% illuminated</source>
        <translation>% oświetlenia</translation>
    </message>
    <message>
        <source>(down)</source>
        <translation>(pod horyzontem)</translation>
    </message>
    <message>
        <source>Limiting magnitude</source>
        <translation>Zasięg gwiazdowy</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Liczba godzinowa</translation>
    </message>
    <message>
        <source>% of ZHR</source>
        <translation>% ZHR</translation>
    </message>
    <message>
        <source>(twilight brightens the sky)</source>
        <translation>(zmierzch rozjaśnia niebo)</translation>
    </message>
    <message>
        <source>Dark sky</source>
        <translation>Ciemne niebo</translation>
    </message>
    <message>
        <source>mag/arcsec² at the zenith</source>
        <translation>mag/arcsec² w zenicie</translation>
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
        <translation>Godziny: %1 · zasięg gwiazdowy %2 · każda noc od południa do południa czasu lokalnego</translation>
    </message>
</context>
<context>
    <name>SeasonChart</name>
    <message>
        <source>Jan</source>
        <translation>sty</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>lut</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>kwi</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>cze</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>lip</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>wrz</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>paź</translation>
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
        <translation>Najlepsza noc: %1, %2 meteorów</translation>
    </message>
    <message>
        <source>No meteors expected this season</source>
        <translation>W tym sezonie nie oczekuje się meteorów</translation>
    </message>
    <message>
        <source>best hour around %1, %2 per hour</source>
        <translation>najlepsza godzina około %1, %2 na godzinę</translation>
    </message>
    <message>
        <source>No nights to draw</source>
        <translation>Brak nocy do narysowania</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>maksimum</translation>
    </message>
    <message>
        <source>best night</source>
        <translation>najlepsza noc</translation>
    </message>
    <message>
        <source>Night&apos;s sum (% of ZHR × h)</source>
        <translation>Suma nocy (% ZHR × h)</translation>
    </message>
    <message>
        <source>Meteors expected per night</source>
        <translation>Oczekiwane meteory na noc</translation>
    </message>
    <message>
        <source>Dark hours</source>
        <translation>Ciemne godziny</translation>
    </message>
    <message>
        <source>Expected meteors in the night</source>
        <translation>Oczekiwane meteory</translation>
    </message>
    <message>
        <source>Best night</source>
        <translation>Najlepsza noc</translation>
    </message>
    <message>
        <source>Dark (Sun below −12°)</source>
        <translation>Ciemno (Słońce poniżej −12°)</translation>
    </message>
    <message>
        <source>of it with the Moon up</source>
        <translation>w tym z Księżycem</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Moon&apos;s phase mid-night</source>
        <translation>Faza Księżyca</translation>
    </message>
</context>
<context>
    <name>SeasonCommand</name>
    <message>
        <source>maximum</source>
        <translation>maksimum</translation>
    </message>
    <message>
        <source>best night</source>
        <translation>najlepsza noc</translation>
    </message>
    <message>
        <source>%1 at %2, %3 to %4</source>
        <translation>%1 w %2, od %3 do %4</translation>
    </message>
    <message>
        <source>Times: %1; dark: the Sun at or below -12 degrees</source>
        <translation>Godziny: %1; ciemno: Słońce na -12 stopniach lub niżej</translation>
    </message>
    <message>
        <source>night        total   best hour   rate   Moon lit  Moon up dark  dark h</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>noc           suma   najl.godz liczba    Ks.ośw.  Księżyc+ciem  ciem.h</translation>
    </message>
    <message>
        <source>best night: </source>
        <translation>najlepsza noc: </translation>
    </message>
    <message>
        <source>no meteors expected this season</source>
        <translation>w tym sezonie nie oczekuje się meteorów</translation>
    </message>
</context>
<context>
    <name>SeasonSection</name>
    <message>
        <source>No night of the season expects a meteor here.</source>
        <translation>W żadną noc sezonu nie oczekuje się tu meteoru.</translation>
    </message>
    <message>
        <source>Best night: %1, %2 (% of ZHR × hours)</source>
        <translation>Najlepsza noc: %1, %2 (% ZHR × godziny)</translation>
    </message>
    <message>
        <source>Best night: %1, %2 meteors</source>
        <translation>Najlepsza noc: %1, %2 meteorów</translation>
    </message>
    <message>
        <source>, best hour %1</source>
        <translation>, najlepsza godzina %1</translation>
    </message>
    <message>
        <source> · maximum in the night of %1</source>
        <translation> · maksimum w nocy %1</translation>
    </message>
    <message>
        <source>The season at one place: %1</source>
        <translation>Sezon w jednym miejscu: %1</translation>
    </message>
    <message>
        <source>Every night computed as the night above: the same place, clock, limiting magnitude and steps.</source>
        <translation>Każda noc obliczona jak noc powyżej: to samo miejsce, zegar, zasięg gwiazdowy i kroki.</translation>
    </message>
    <message>
        <source>Night of</source>
        <translation>Noc z dnia</translation>
    </message>
    <message>
        <source>Expected total</source>
        <translation>Oczekiwane</translation>
    </message>
    <message>
        <source>Best hour</source>
        <translation>Najlepsza godz.</translation>
    </message>
    <message>
        <source>Best-hour rate</source>
        <translation>Liczba najl. godz.</translation>
    </message>
    <message>
        <source>Moon lit</source>
        <translation>Księżyc ośw.</translation>
    </message>
    <message>
        <source>Moon up, dark (h)</source>
        <translation>Ciemno z Księż. (h)</translation>
    </message>
    <message>
        <source>Dark (h)</source>
        <translation>Ciemno (h)</translation>
    </message>
    <message>
        <source> (maximum)</source>
        <translation> (maksimum)</translation>
    </message>
</context>
<context>
    <name>SeasonView</name>
    <message>
        <source>The season needs a shower from the catalogue, not a radiant typed by hand.</source>
        <translation>Sezon wymaga roju z katalogu, a nie radiantu wpisanego ręcznie.</translation>
    </message>
</context>
<context>
    <name>ShowerPicker</name>
    <message>
        <source>By hand</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>ZHR &lt;1</source>
        <translation>ZHR &lt;1</translation>
    </message>
    <message>
        <source>ZHR var</source>
        <translation>ZHR zmienne</translation>
    </message>
</context>
<context>
    <name>ShowersCommand</name>
    <message>
        <source>unknown</source>
        <translation>nieznane</translation>
    </message>
    <message>
        <source>var</source>
        <translation>zm.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>From max</source>
        <translation>Od maks.</translation>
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
        <translation>ZHR teraz</translation>
    </message>
    <message>
        <source>ZHR max</source>
        <translation>ZHR maks</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>%1 is not active then (period %2): it has no radiant or ZHR.</source>
        <translation>%1 nie jest wtedy aktywny (okres %2): nie ma radiantu ani ZHR.</translation>
    </message>
    <message>
        <source>ZHR now &quot;unknown&quot;: no activity profile (B) is known for that shower.</source>
        <translation>ZHR teraz „nieznane”: dla tego roju nie jest znany profil aktywności (B).</translation>
    </message>
    <message>
        <source>Showers of the catalogue, maxima in %1 (UT)</source>
        <translation>Roje z katalogu, maksima w %1 (UT)</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Maximum (UT)</source>
        <translation>Maksimum (UT)</translation>
    </message>
    <message>
        <source>Sol.long.</source>
        <translation>Dł.słon.</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Shower at %1 (solar longitude %2°, J2000)</source>
        <translation>Rój w chwili %1 (długość Słońca %2°, J2000)</translation>
    </message>
    <message>
        <source>Showers active at %1 (solar longitude %2°, J2000)</source>
        <translation>Roje aktywne w chwili %1 (długość Słońca %2°, J2000)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Skyvane © the authors</source>
        <translation>Skyvane © autorzy</translation>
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
        <translation>Godz.</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>Red Line</source>
        <translation>Czerw.:</translation>
    </message>
    <message>
        <source>50% of  ZHR</source>
        <translation>50% ZHR</translation>
    </message>
    <message>
        <source>Green Line = nautical twilight</source>
        <translation>Zielona = zmierzch żeglarski</translation>
    </message>
    <message>
        <source>EarthGrazers</source>
        <translation>Muskające</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O progr.</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Rój</translation>
    </message>
    <message>
        <source>Observations…</source>
        <translation>Obserwacje…</translation>
    </message>
    <message>
        <source>RA h: a number from 0 to 24</source>
        <translation>RA h: liczba od 0 do 24</translation>
    </message>
    <message>
        <source>Dec deg: a number from -90 to 90</source>
        <translation>Dek. °: liczba od -90 do 90</translation>
    </message>
    <message>
        <source>Dark-sky lm: a number from 1 up to, not including, 7.93</source>
        <translation>Zasięg gw.: liczba od 1 do 7,93 (bez 7,93)</translation>
    </message>
    <message>
        <source>  radiant %1°  Sun %2°  rate %3%4</source>
        <translation>  radiant %1°  Słońce %2°  liczba %3%4</translation>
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
        <translation>Linie dla daltonistów</translation>
    </message>
    <message>
        <source>Line colours that stay apart for protanopia, deuteranopia and tritanopia; from the next press</source>
        <translation>Kolory linii rozróżnialne przy protanopii, deuteranopii i tritanopii; od następnego obliczenia</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Date: a night&apos;s date lies within 0001-01-02 to 9999-12-30</source>
        <translation>Data: data nocy mieści się między 0001-01-02 a 9999-12-30</translation>
    </message>
    <message>
        <source>Sky brightness</source>
        <translation>Jasność nieba</translation>
    </message>
    <message>
        <source>Shade the sky&apos;s brightness at the zenith, with the imported light atlas; from the next press</source>
        <translation>Cieniowanie jasności nieba w zenicie z zaimportowanym atlasem światła; od następnego obliczenia</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>© the authors</source>
        <translation>© autorzy</translation>
    </message>
    <message>
        <source>the Skyvane team</source>
        <translation>zespół Skyvane</translation>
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
        <translation>Mapa o %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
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
        <translation>1 dzień</translation>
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
        <translation>szacunek</translation>
    </message>
    <message>
        <source>atlas</source>
        <translation>atlas</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>miernik</translation>
    </message>
    <message>
        <source>Bortle</source>
        <translation>Bortle</translation>
    </message>
    <message>
        <source>from lm</source>
        <translation>z mg</translation>
    </message>
    <message>
        <source>Where to go: %1, night of %2, within %3 km of home</source>
        <translation>Dokąd: %1, noc %2, do %3 km od domu</translation>
    </message>
    <message>
        <source>Home: %1 (%2); sky %3; expected total %4, best hour %5</source>
        <translation>Dom: %1 (%2); niebo %3; oczekiwana suma %4, najlepsza godzina %5</translation>
    </message>
    <message>
        <source>Times: %1; %2 sites ranked, the best site nearest each place</source>
        <translation>Czas: %1; %2 miejsc ocenionych, najlepsze miejsce przy każdej miejscowości</translation>
    </message>
    <message>
        <source>Places: GeoNames, CC BY 4.0.</source>
        <translation>Miejscowości: GeoNames, CC BY 4.0.</translation>
    </message>
    <message>
        <source>Sky: estimate from the population of the places around (Walker 1977).</source>
        <translation>Niebo: szacunek z liczby ludności okolicznych miejscowości (Walker 1977).</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The columns&apos; heads of the sites&apos; table: &quot;#&quot;, the nearest place, the distance from home in km, the direction from home, the sky&apos;s brightness in mag/arcsec² and its source, the expected meteors, the best hour.</extracomment>
        <translation>#</translation>
    </message>
    <message>
        <source>nearest place</source>
        <translation>najbliższa miejscowość</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>kierunek</translation>
    </message>
    <message>
        <source>sky</source>
        <translation>niebo</translation>
    </message>
    <message>
        <source>total</source>
        <translation>suma</translation>
    </message>
    <message>
        <source>best hour</source>
        <translation>najlepsza godzina</translation>
    </message>
    <message>
        <source>no site within the radius</source>
        <translation>brak miejsc w promieniu</translation>
    </message>
    <message>
        <source>%1 clouds</source>
        <translation>%1 chmur</translation>
    </message>
</context>
<context>
    <name>WhereMap</name>
    <message>
        <source>Where to go: %1, night of %2</source>
        <translation>Dokąd jechać: %1, noc %2</translation>
    </message>
    <message>
        <source>Home %1: %2 meteors expected; %3 sites ranked</source>
        <translation>Dom %1: oczekiwane meteory: %2; ocenione miejsca: %3</translation>
    </message>
    <message>
        <source>Places: GeoNames, CC BY 4.0.</source>
        <translation>Miejsca: GeoNames, CC BY 4.0.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>home</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>Best sites</source>
        <translation>Najlepsze miejsca</translation>
    </message>
    <message>
        <source>%1 km, %2°, %3 mag/arcsec², %4 meteors</source>
        <translation>%1 km, %2°, %3 mag/arcsec², meteory: %4</translation>
    </message>
</context>
<context>
    <name>WhereView</name>
    <message>
        <source>estimate</source>
        <translation>szacunek</translation>
    </message>
    <message>
        <source>atlas</source>
        <translation>atlas</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>miernik</translation>
    </message>
    <message>
        <source>Bortle</source>
        <translation>Bortle</translation>
    </message>
    <message>
        <source>from lm</source>
        <translation>z mg</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Sky (mag/arcsec²)</source>
        <translation>Niebo (mag/″²)</translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>Meteory</translation>
    </message>
    <message>
        <source>Best hour</source>
        <translation>Najlepsza godzina</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Chmury</translation>
    </message>
    <message>
        <source>Radius (km)</source>
        <translation>Promień (km)</translation>
    </message>
    <message>
        <source>Places: %1</source>
        <translation>Miejsca: %1</translation>
    </message>
    <message>
        <source>Show a night first: its place is the home searched around.</source>
        <translation>Najpierw pokaż noc: szuka się wokół jej miejsca.</translation>
    </message>
    <message>
        <source>Radius: a number of km from 1 to 500</source>
        <translation>Promień: liczba km od 1 do 500</translation>
    </message>
    <message>
        <source>Ranking the sites within %1 km…</source>
        <translation>Ocenianie miejsc w promieniu %1 km…</translation>
    </message>
    <message>
        <source>The sites could not be ranked: %1</source>
        <translation>Nie udało się ocenić miejsc: %1</translation>
    </message>
    <message>
        <source>%1 sites ranked within the radius; home (%2): %3 meteors. Double-click a site for its night.</source>
        <translation>Ocenione miejsca w promieniu: %1; dom (%2): %3 meteorów. Kliknij dwukrotnie miejsce, by zobaczyć jego noc.</translation>
    </message>
</context>
<context>
    <name>WindowMessage</name>
    <message>
        <source>%1 is not active on %2 (period %3 to %4)</source>
        <translation>%1 nie jest aktywny %2 (okres od %3 do %4)</translation>
    </message>
    <message>
        <source>Unknown shower code %1 (nearest: %2)</source>
        <translation>Nieznany kod roju %1 (najbliższe: %2)</translation>
    </message>
    <message>
        <source>%1 is no time zone known here: give a name such as Europe/Berlin or an offset such as UTC+02:00</source>
        <translation>%1 nie jest tu znaną strefą czasową: podaj nazwę, np. Europe/Warsaw, lub przesunięcie, np. UTC+02:00</translation>
    </message>
    <message>
        <source>Time zone %1: the offset must lie within %2 to %3 hours</source>
        <translation>Strefa czasowa %1: przesunięcie musi mieścić się w zakresie od %2 do %3 godzin</translation>
    </message>
    <message>
        <source>The time zone %1 of %2 is unknown to this system; type a time zone</source>
        <translation>Strefa czasowa %1 miejsca %2 jest nieznana w tym systemie; wpisz strefę czasową</translation>
    </message>
    <message>
        <source>The time zone&apos;s offset is not a finite number</source>
        <translation>Przesunięcie strefy czasowej nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>The latitude is not a finite number</source>
        <translation>Szerokość geograficzna nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>The longitude is not a finite number</source>
        <translation>Długość geograficzna nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>The latitude must lie between -90 and 90 degrees</source>
        <translation>Szerokość geograficzna musi mieścić się między -90 a 90 stopni</translation>
    </message>
    <message>
        <source>The longitude must lie between -180 and 360 degrees</source>
        <translation>Długość geograficzna musi mieścić się między -180 a 360 stopni</translation>
    </message>
    <message>
        <source>The radiant&apos;s declination must lie between -90 and 90 degrees</source>
        <translation>Deklinacja radiantu musi mieścić się między -90 a 90 stopni</translation>
    </message>
    <message>
        <source>There is no such date</source>
        <translation>Taka data nie istnieje</translation>
    </message>
    <message>
        <source>The step must lie between 1 and 60 minutes</source>
        <translation>Krok musi mieścić się między 1 a 60 minutami</translation>
    </message>
    <message>
        <source>The instant is not a finite Julian Day</source>
        <translation>Chwila nie jest skończonym dniem juliańskim</translation>
    </message>
    <message>
        <source>The night&apos;s window must end after it starts, within two days</source>
        <translation>Okno nocy musi kończyć się po swoim początku, w ciągu dwóch dni</translation>
    </message>
    <message>
        <source>Sunset and sunrise are not in order within the night&apos;s window</source>
        <translation>Zachód i wschód Słońca nie są we właściwej kolejności w oknie nocy</translation>
    </message>
    <message>
        <source>The activity period of %1 has no date %2</source>
        <translation>Okres aktywności %1 nie ma daty %2</translation>
    </message>
    <message>
        <source>The activity period of %1 leaves the years 1 to 9999</source>
        <translation>Okres aktywności %1 wykracza poza lata 1–9999</translation>
    </message>
    <message>
        <source>The radius must be 1 to 500 km</source>
        <translation>Promień musi wynosić od 1 do 500 km</translation>
    </message>
    <message>
        <source>The sites&apos; spacing must be 0.5 to 20 km</source>
        <translation>Odstęp miejsc musi wynosić od 0,5 do 20 km</translation>
    </message>
    <message>
        <source>The number of sites must be 1 to 50</source>
        <translation>Liczba miejsc musi wynosić od 1 do 50</translation>
    </message>
    <message>
        <source>The database %1 is a folder</source>
        <translation>Baza danych %1 jest folderem</translation>
    </message>
    <message>
        <source>The database %1 does not exist (import observations first)</source>
        <translation>Baza danych %1 nie istnieje (najpierw zaimportuj obserwacje)</translation>
    </message>
    <message>
        <source>The database %1 is read-only (its file or its folder cannot be written); nothing was changed</source>
        <translation>Baza danych %1 jest tylko do odczytu (nie można zapisać jej pliku lub folderu); nic nie zmieniono</translation>
    </message>
    <message>
        <source>The database %1 holds no observations (import observations first)</source>
        <translation>Baza danych %1 nie zawiera obserwacji (najpierw zaimportuj obserwacje)</translation>
    </message>
    <message>
        <source>The database %1 is damaged (%2); it was left as it is: restore a copy</source>
        <translation>Baza danych %1 jest uszkodzona (%2); pozostawiono ją bez zmian: przywróć kopię</translation>
    </message>
    <message>
        <source>The database %1 is an SQLite database of another program; it was left as it is</source>
        <translation>Baza danych %1 jest bazą SQLite innego programu; pozostawiono ją bez zmian</translation>
    </message>
    <message>
        <source>The database %1 has schema version %2, newer than this program&apos;s %3; it was left as it is (use a newer Skyvane)</source>
        <translation>Baza danych %1 ma wersję schematu %2, nowszą niż %3 tego programu; pozostawiono ją bez zmian (użyj nowszego Skyvane)</translation>
    </message>
    <message>
        <source>Cannot open the database %1: %2</source>
        <translation>Nie można otworzyć bazy danych %1: %2</translation>
    </message>
</context>
</TS>
