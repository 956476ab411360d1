<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ColourBar</name>
    <message>
        <source>Rate now, % of ZHR (r 2.5)</source>
        <translation>Tasa ahora, % de la THZ (r 2.5)</translation>
    </message>
    <message>
        <source>%1 meteors per hour now (ZHR %2)</source>
        <translation>%1 meteoros por hora ahora (THZ %2)</translation>
    </message>
    <message>
        <source>%1 meteors in the night of %2</source>
        <translation>%1 meteoros en la noche del %2</translation>
    </message>
    <message>
        <source>Meteors in the night of %1 at ZHR 100</source>
        <translation>Meteoros en la noche del %1 con THZ 100</translation>
    </message>
    <message>
        <source>Zenith sky now, mag/arcsec² (atlas)</source>
        <translation>Cielo en el cenit ahora, mag/arcsec² (atlas)</translation>
    </message>
    <message>
        <source>Zenith sky now, mag/arcsec² (no atlas: natural sky)</source>
        <translation>Cielo en el cenit ahora, mag/arcsec² (sin atlas: cielo natural)</translation>
    </message>
    <message>
        <source>hatched: radiant under 20°</source>
        <translation>rayado: radiante bajo 20°</translation>
    </message>
</context>
<context>
    <name>CommandRegistry</name>
    <message>
        <source>places of the Sun, the Moon and the planets for one instant and observer</source>
        <translation>posiciones del Sol, la Luna y los planetas para un instante y un observador</translation>
    </message>
    <message>
        <source>the visibility map of a Calculate press, drawn to a PNG, BMP or SVG file</source>
        <translation>el mapa de visibilidad de una pulsación de «Calcular», en un archivo PNG, BMP o SVG</translation>
    </message>
    <message>
        <source>the night at one place: rise, set and twilight times, the radiant, the Moon and the rate step by step, as a chart, a table or JSON</source>
        <translation>la noche en un lugar: horas de salida, puesta y crepúsculos, el radiante, la Luna y la tasa paso a paso, como gráfico, tabla o JSON</translation>
    </message>
    <message>
        <source>the night at one place on one PDF page, with the map</source>
        <translation>la noche en un lugar en una página PDF, con el mapa</translation>
    </message>
    <message>
        <source>every night of a shower&apos;s activity at one place: the expected total, the best hour, the Moon and the dark hours, and the best night</source>
        <translation>cada noche de actividad de una lluvia en un lugar: el total esperado, la mejor hora, la Luna y las horas oscuras, y la mejor noche</translation>
    </message>
    <message>
        <source>the meteor showers active at an instant, the maxima of a year, an iCalendar file of them</source>
        <translation>las lluvias de meteoros activas en un instante, los máximos de un año, un archivo iCalendar con ellos</translation>
    </message>
    <message>
        <source>the hourly rate of a meteor shower at one place and instant, with the Sun, the Moon and the limiting magnitude</source>
        <translation>la tasa horaria de una lluvia de meteoros en un lugar e instante, con el Sol, la Luna y la magnitud límite</translation>
    </message>
    <message>
        <source>the observation log: import and export IMO VMDB CSV files, the ZHR and the population index r of the observations</source>
        <translation>el registro de observaciones: importar y exportar archivos CSV VMDB de la IMO, la THZ y el índice poblacional r de las observaciones</translation>
    </message>
    <message>
        <source>Usage: skyvane [COMMAND] [OPTIONS]
Meteor shower visibility maps. Without a command, opens the windows.

Commands:
</source>
        <translation>Uso: skyvane [ORDEN] [OPCIONES]
Mapas de visibilidad de lluvias de meteoros. Sin orden, abre las ventanas.

Órdenes:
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
Opciones:
  --showers ARCHIVO  (antes de cualquier orden) abre las ventanas con las lluvias
              de ARCHIVO, que sustituyen o amplían el catálogo incorporado
  --lang CÓDIGO (con cualquier orden, o sola para las ventanas) el idioma de
              las ventanas y los mensajes: cs, de, en, es, fr o pl; sin ella,
              el del entorno (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  --commands  lista los nombres de las órdenes, uno por línea (para scripts)
  --help      muestra esta ayuda
  --version   muestra la versión
</translation>
    </message>
    <message>
        <source>import a light-pollution atlas (GeoTIFF) as the sky&apos;s brightness at every place</source>
        <translation>importar un atlas de contaminación lumínica (GeoTIFF) como el brillo del cielo en cada lugar</translation>
    </message>
    <message>
        <source>Places by name (--place) and the nearest place: GeoNames (geonames.org),
CC BY 4.0.
</source>
        <translation>Lugares por nombre (--place) y el lugar más cercano: GeoNames (geonames.org),
CC BY 4.0.
</translation>
    </message>
    <message>
        <source>where to go for a shower&apos;s night: the sites within a radius of home ranked by the meteors expected, each named by its nearest place</source>
        <translation>adónde ir en la noche de una lluvia: los sitios en un radio desde casa ordenados por los meteoros esperados, cada uno con el nombre del lugar más cercano</translation>
    </message>
    <message>
        <source>fetch the latest cloud cover forecast (ECMWF open data) as a GRIB2 file</source>
        <translation>descargar el último pronóstico de nubosidad (datos abiertos del ECMWF) como archivo GRIB2</translation>
    </message>
</context>
<context>
    <name>LogCommand</name>
    <message>
        <source>Added %1 sessions, %2 periods (%3 rate rows) and %4 distributions; %5 rows were already stored, %6 rows refused.</source>
        <translation>Añadidas %1 sesiones, %2 periodos (%3 filas de tasa) y %4 distribuciones; %5 filas ya estaban guardadas, %6 filas rechazadas.</translation>
    </message>
    <message>
        <source>Shower %1 (%2), r %3</source>
        <translation>Lluvia %1 (%2), r %3</translation>
    </message>
    <message>
        <source>  rate  session  start (UT)           end (UT)             sol.long  radiant   Teff     F    lm    n     ZHR</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>  tasa   sesión  inicio (TU)          fin (TU)             long.sol radiante   Teff     F    lm    n     THZ</translation>
    </message>
    <message>
        <source>not used:</source>
        <translation>no usado:</translation>
    </message>
    <message>
        <source>  sol.long       ZHR   sigma  meteors  periods</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>  long.sol       THZ   sigma meteoros periodos</translation>
    </message>
    <message>
        <source>%1 periods used, %2 not used (radiant below 20°, Sun above -12° or outside the activity period; see --periods)</source>
        <translation>%1 periodos usados, %2 no usados (radiante por debajo de 20°, Sol por encima de -12° o fuera del periodo de actividad; véase --periods)</translation>
    </message>
    <message>
        <source>Shower %1: r = %2 ± %3 from %4 meteors in %5 distributions</source>
        <translation>Lluvia %1: r = %2 ± %3 a partir de %4 meteoros en %5 distribuciones</translation>
    </message>
    <message>
        <source>(at the end of the range 1.2 to 4)</source>
        <translation>(en el borde del intervalo de 1,2 a 4)</translation>
    </message>
    <message>
        <source>     id  night          periods  meteors  latitude  longitude  site</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>     id  noche         periodos meteoros   latitud   longitud  lugar</translation>
    </message>
    <message>
        <source>%1 duplicate rate rows were skipped.</source>
        <translation>Se omitieron %1 filas de tasa duplicadas.</translation>
    </message>
    <message>
        <source>Shower %1 (%2): %3 periods used; %4, %5</source>
        <translation>Lluvia %1 (%2): %3 periodos usados; %4, %5</translation>
    </message>
    <message>
        <source>  sol.long      from        to       ZHR   sigma  meteors  periods  observers      r</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>  long.sol     desde     hasta       THZ   sigma meteoros periodos  observad.      r</translation>
    </message>
    <message>
        <source>Excluded: %1</source>
        <translation>Excluidos: %1</translation>
    </message>
    <message>
        <source>     SQM  lm(SQM)</source>
        <translation>     SQM  lm(SQM)</translation>
    </message>
    <message>
        <source>%1 sky-quality meter readings were stored.</source>
        <translation>Se guardaron %1 lecturas del medidor de calidad del cielo.</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>Blue Line = astronomical darkness (Sun -18°)</source>
        <translation>Azul = oscuridad astronómica (Sol a -18°)</translation>
    </message>
    <message>
        <source>EarthGrazers</source>
        <translation>Rasantes</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>50% of  ZHR</source>
        <translation>50% de la THZ</translation>
    </message>
    <message>
        <source>Green Line = nautical twilight</source>
        <translation>Verde = crepúsculo náutico</translation>
    </message>
    <message>
        <source>Grey = cloud cover (forecast)</source>
        <translation>Gris = nubosidad (previsión)</translation>
    </message>
</context>
<context>
    <name>MapPicture</name>
    <message>
        <source>X Radiant in zenith</source>
        <translation>X Radiante en el cenit</translation>
    </message>
    <message>
        <source>X Sun in zenith</source>
        <translation>X Sol en el cenit</translation>
    </message>
    <message>
        <source>X Moon %1%</source>
        <translation>X Luna %1 %</translation>
    </message>
</context>
<context>
    <name>NightChart</name>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>civil twilight</source>
        <translation>crepúsculo civil</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>crepúsculo náutico</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>crepúsculo astronómico</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noche</translation>
    </message>
    <message>
        <source>Expected total: %1 meteors</source>
        <translation>Total esperado: %1 meteoros</translation>
    </message>
    <message>
        <source>Best hour around %1 (%2 UT), %3 per hour</source>
        <translation>Mejor hora hacia las %1 (%2 TU), %3 por hora</translation>
    </message>
    <message>
        <source>No meteors expected this night</source>
        <translation>No se esperan meteoros esta noche</translation>
    </message>
    <message>
        <source>No steps to draw</source>
        <translation>No hay pasos que dibujar</translation>
    </message>
    <message>
        <source>best hour</source>
        <translation>mejor hora</translation>
    </message>
    <message>
        <source>radiant 20°: low, few meteors</source>
        <translation>radiante a 20°: bajo, pocos meteoros</translation>
    </message>
    <message>
        <source>radiant 30°: half the ZHR</source>
        <translation>radiante a 30°: la mitad de la THZ</translation>
    </message>
    <message>
        <source>moonrise</source>
        <translation>salida de la Luna</translation>
    </message>
    <message>
        <source>moonset</source>
        <translation>puesta de la Luna</translation>
    </message>
    <message>
        <source>radiant transit</source>
        <translation>tránsito del radiante</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Hourly rate (%1)</source>
        <translation>Tasa horaria (%1)</translation>
    </message>
    <message>
        <source>Universal Time (UT)</source>
        <translation>Tiempo universal (TU)</translation>
    </message>
    <message>
        <source>Local time: %1</source>
        <translation>Hora local: %1</translation>
    </message>
    <message>
        <source>Radiant altitude</source>
        <translation>Altura del radiante</translation>
    </message>
    <message>
        <source>Moon altitude (%1% illuminated)</source>
        <translation>Altura de la Luna (iluminada al %1 %)</translation>
    </message>
    <message>
        <source>Sun altitude</source>
        <translation>Altura del Sol</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Tasa horaria</translation>
    </message>
    <message>
        <source>Observed (N/Teff ± √N/Teff)</source>
        <translation>Observado (N/Teff ± √N/Teff)</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>nubes</translation>
    </message>
    <message>
        <source>cloud cover 0–100 %</source>
        <translation>nubosidad 0–100 %</translation>
    </message>
</context>
<context>
    <name>NightCommand</name>
    <message>
        <source>sunset</source>
        <translation>puesta del Sol</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>salida del Sol</translation>
    </message>
    <message>
        <source>civil dusk</source>
        <translation>crep. civil vesp.</translation>
    </message>
    <message>
        <source>civil dawn</source>
        <translation>crep. civil mat.</translation>
    </message>
    <message>
        <source>nautical dusk</source>
        <translation>crep. náut. vesp.</translation>
    </message>
    <message>
        <source>nautical dawn</source>
        <translation>crep. náut. mat.</translation>
    </message>
    <message>
        <source>astronomical dusk</source>
        <translation>crep. astr. vesp.</translation>
    </message>
    <message>
        <source>astronomical dawn</source>
        <translation>crep. astr. mat.</translation>
    </message>
    <message>
        <source>moonrise</source>
        <translation>salida de la Luna</translation>
    </message>
    <message>
        <source>moonset</source>
        <translation>puesta de la Luna</translation>
    </message>
    <message>
        <source>radiant transit</source>
        <translation>tránsito radiante</translation>
    </message>
    <message>
        <source>best hour</source>
        <translation>mejor hora</translation>
    </message>
    <message>
        <source>local  UT     rad alt  rad az  Sun alt  Moon alt   lit    lm    rate</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>local  TU       h rad  az rad    h Sol    h Luna  ilum    lm    tasa</translation>
    </message>
    <message>
        <source>expected total: %1 (rates in % of ZHR, summed over hours)</source>
        <translation>total esperado: %1 (tasas en % de la THZ, sumadas por horas)</translation>
    </message>
    <message>
        <source>expected total: %1 meteors</source>
        <translation>total esperado: %1 meteoros</translation>
    </message>
</context>
<context>
    <name>NightForm</name>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>mean solar time</source>
        <translation>t. solar medio</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Save chart…</source>
        <translation>Guardar gráfico…</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Guardar informe…</translation>
    </message>
    <message>
        <source>Observations…</source>
        <translation>Observaciones…</translation>
    </message>
    <message>
        <source>Latitude °N</source>
        <translation>Latitud °N</translation>
    </message>
    <message>
        <source>Longitude °E</source>
        <translation>Longitud °E</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Observations not shown: </source>
        <translation>Observaciones no mostradas: </translation>
    </message>
    <message>
        <source>Night: %1</source>
        <translation>Noche: %1</translation>
    </message>
    <message>
        <source>Latitude: a number from %1 (north positive)</source>
        <translation>Latitud: un número de %1 (norte positivo)</translation>
    </message>
    <message>
        <source>Longitude: a number from %1 (east positive)</source>
        <translation>Longitud: un número de %1 (este positivo)</translation>
    </message>
    <message>
        <source>Time zone: hours from -14 to 14, or a name such as Europe/Berlin</source>
        <translation>Zona horaria: horas de -14 a 14, o un nombre como Europe/Madrid</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg *.pdf)</source>
        <translation>Imágenes (*.png *.svg *.pdf)</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message>
        <source>Time zone “%1” is not known. %2</source>
        <translation>La zona horaria «%1» no se conoce. %2</translation>
    </message>
    <message>
        <source>Berlin, Paris, FR…</source>
        <translation>Berlín, París, FR…</translation>
    </message>
    <message>
        <source>A place by name (GeoNames, CC BY 4.0): Enter fills latitude, longitude and time zone</source>
        <translation>Un lugar por su nombre (GeoNames, CC BY 4.0): Intro rellena latitud, longitud y zona horaria</translation>
    </message>
    <message>
        <source>Where to go</source>
        <translation>Adónde ir</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
</context>
<context>
    <name>NightReport</name>
    <message>
        <source>none this night</source>
        <translation>no esta noche</translation>
    </message>
    <message>
        <source>%1: the report is a PDF file; the name must end in .pdf</source>
        <translation>%1: el informe es un archivo PDF; el nombre debe terminar en .pdf</translation>
    </message>
    <message>
        <source>the map could not be drawn: %1</source>
        <translation>no se pudo dibujar el mapa: %1</translation>
    </message>
    <message>
        <source>Skyvane night report: %1</source>
        <translation>Informe nocturno de Skyvane: %1</translation>
    </message>
    <message>
        <source>cannot write %1: the PDF could not be drawn</source>
        <translation>no se puede escribir %1: no se pudo dibujar el PDF</translation>
    </message>
    <message>
        <source>The night at one place: %1</source>
        <translation>La noche en un lugar: %1</translation>
    </message>
    <message>
        <source>%1, night beginning %2; times %3</source>
        <translation>%1, noche que empieza el %2; horas %3</translation>
    </message>
    <message>
        <source>the map could not be drawn</source>
        <translation>no se pudo dibujar el mapa</translation>
    </message>
    <message>
        <source>Map at %1 UT (%2 local), the best hour</source>
        <translation>Mapa a las %1 TU (%2 hora local), la mejor hora</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Datos de entrada</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <translation>Mag. límite</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Tasas</translation>
    </message>
    <message>
        <source>Data: </source>
        <translation>Datos: </translation>
    </message>
    <message>
        <source>Sun, Moon and twilight</source>
        <translation>Sol, Luna y crepúsculo</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Puesta del Sol</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Crep. civil vesp.</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Crep. náut. vesp.</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Crep. astr. vesp.</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Crep. astr. mat.</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Crep. náut. mat.</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Crep. civil mat.</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Salida del Sol</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Salida de la Luna</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Puesta de la Luna</translation>
    </message>
    <message>
        <source>Radiant transit</source>
        <translation>Tránsito del radiante</translation>
    </message>
    <message>
        <source>Best hour: %1</source>
        <translation>Mejor hora: %1</translation>
    </message>
    <message>
        <source>Best hour: none (no meteors expected)</source>
        <translation>Mejor hora: ninguna (no se esperan meteoros)</translation>
    </message>
    <message>
        <source>Expected total: %1 (% of ZHR × hours)</source>
        <translation>Total esperado: %1 (% de la THZ × horas)</translation>
    </message>
    <message>
        <source>Expected total: %1 meteors</source>
        <translation>Total esperado: %1 meteoros</translation>
    </message>
    <message>
        <source>Sun, Moon and planets at the best hour, %1 UT (compact ephemeris, epoch 1900)</source>
        <translation>Sol, Luna y planetas a la mejor hora, %1 TU (efemérides compactas, época 1900)</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptuno</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Astro</translation>
    </message>
    <message>
        <source>RA (h)</source>
        <translation>AR (h)</translation>
    </message>
    <message>
        <source>Dec (°)</source>
        <translation>Dec (°)</translation>
    </message>
    <message>
        <source>Altitude (°)</source>
        <translation>Altura (°)</translation>
    </message>
    <message>
        <source>Azimuth (°)</source>
        <translation>Acimut (°)</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Elongation (°)</source>
        <translation>Elongación (°)</translation>
    </message>
    <message>
        <source>Skyvane %1 · rise, set and twilight from liberfa (ERFA); rates from the moonlit sky model; altitudes without refraction</source>
        <translation>Skyvane %1 · salidas, puestas y crepúsculos con liberfa (ERFA); tasas según el modelo del cielo iluminado por la Luna; alturas sin refracción</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Observed: %1 periods, %2 meteors (observation log; ZHR with r = %3)</source>
        <translation>Observado: %1 periodos, %2 meteoros (registro de observaciones; THZ con r = %3)</translation>
    </message>
    <message>
        <source>UT start – end</source>
        <translation>TU inicio – fin</translation>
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
        <translation>THZ ± σ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>not used: %1</source>
        <translation>no usado: %1</translation>
    </message>
    <message>
        <source>… and %1 more periods (skyvane log zhr --periods lists them all)</source>
        <translation>… y %1 periodos más (skyvane log zhr --periods los muestra todos)</translation>
    </message>
    <message>
        <source> · hatched: radiant under 20°</source>
        <translation> · rayado: radiante bajo 20°</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Cerca de</translation>
    </message>
    <message>
        <source>Places: GeoNames, CC BY 4.0</source>
        <translation>Lugares: GeoNames, CC BY 4.0</translation>
    </message>
</context>
<context>
    <name>NightSetup</name>
    <message>
        <source>% of ZHR</source>
        <translation>% de la THZ</translation>
    </message>
    <message>
        <source>meteors per hour</source>
        <translation>meteoros por hora</translation>
    </message>
    <message>
        <source>%1 at %2, night of %3</source>
        <translation>%1 en %2, noche del %3</translation>
    </message>
    <message>
        <source>Times: %1 · limiting magnitude %2 · %3</source>
        <translation>Horas: %1 · magnitud límite %2 · %3</translation>
    </message>
    <message>
        <source>ZHR taken as 100, r %1</source>
        <translation>THZ tomada como 100, r %1</translation>
    </message>
    <message>
        <source>ZHR %1 mid-night, r %2</source>
        <translation>THZ %1 a medianoche, r %2</translation>
    </message>
    <message>
        <source>local mean solar time</source>
        <translation>tiempo solar medio local</translation>
    </message>
    <message>
        <source>radiant</source>
        <translation>radiante</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>medidor</translation>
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
        <translation>estimación</translation>
    </message>
    <message>
        <source>Times: %1 · sky %2 mag/arcsec² (%3) · limiting magnitude %4 · %5</source>
        <translation>Horas: %1 · cielo %2 mag/arcsec² (%3) · magnitud límite %4 · %5</translation>
    </message>
</context>
<context>
    <name>ObservationsWindow</name>
    <message>
        <source>Observations</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>e.g. SCHFR</source>
        <translation>p. ej. SCHFR</translation>
    </message>
    <message>
        <source>YYYY-MM-DD (evening)</source>
        <translation>AAAA-MM-DD (tarde)</translation>
    </message>
    <message>
        <source>site name</source>
        <translation>nombre del lugar</translation>
    </message>
    <message>
        <source>north positive</source>
        <translation>norte positivo</translation>
    </message>
    <message>
        <source>east positive</source>
        <translation>este positivo</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>metros</translation>
    </message>
    <message>
        <source>Start (UT)</source>
        <translation>Inicio (TU)</translation>
    </message>
    <message>
        <source>End (UT)</source>
        <translation>Fin (TU)</translation>
    </message>
    <message>
        <source>Teff (h)</source>
        <translation>Teff (h)</translation>
    </message>
    <message>
        <source>Obstr. % or F</source>
        <translation>Obstr. % o F</translation>
    </message>
    <message>
        <source>Add period</source>
        <translation>Añadir periodo</translation>
    </message>
    <message>
        <source>Remove period</source>
        <translation>Quitar periodo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Export for IMO…</source>
        <translation>Exportar para la IMO…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Observador</translation>
    </message>
    <message>
        <source>IMO code</source>
        <translation>Código IMO</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Night of</source>
        <translation>Noche del</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Latitude °N</source>
        <translation>Latitud °N</translation>
    </message>
    <message>
        <source>Longitude °E</source>
        <translation>Longitud °E</translation>
    </message>
    <message>
        <source>Elevation m</source>
        <translation>Altitud m</translation>
    </message>
    <message>
        <source>Export for IMO</source>
        <translation>Exportar para la IMO</translation>
    </message>
    <message>
        <source>Import VMDB files</source>
        <translation>Importar archivos VMDB</translation>
    </message>
    <message>
        <source>VMDB files (*.csv);;All files (*)</source>
        <translation>Archivos VMDB (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>ZHR ± σ</source>
        <translation>THZ ± σ</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>start: HH:MM or YYYY-MM-DD HH:MM (UT)</source>
        <translation>inicio: HH:MM o AAAA-MM-DD HH:MM (TU)</translation>
    </message>
    <message>
        <source>end: HH:MM or YYYY-MM-DD HH:MM (UT)</source>
        <translation>fin: HH:MM o AAAA-MM-DD HH:MM (TU)</translation>
    </message>
    <message>
        <source>ends before it starts: a period running past 0 h UT ends on the next day&apos;s date</source>
        <translation>termina antes de empezar: un periodo que pasa de las 0 h TU termina en la fecha del día siguiente</translation>
    </message>
    <message>
        <source>longer than 0.49 days</source>
        <translation>más largo que 0,49 días</translation>
    </message>
    <message>
        <source>Teff: hours, more than 0</source>
        <translation>Teff: horas, más de 0</translation>
    </message>
    <message>
        <source>Teff longer than the period</source>
        <translation>Teff más largo que el periodo</translation>
    </message>
    <message>
        <source>obstruction: 0 % to below 100 %</source>
        <translation>obstrucción: de 0 % a menos de 100 %</translation>
    </message>
    <message>
        <source>obstruction: a factor F of at least 1, or a percentage such as 20 %</source>
        <translation>obstrucción: un factor F de al menos 1, o un porcentaje como 20 %</translation>
    </message>
    <message>
        <source>lm: 0 to 8</source>
        <translation>lm: de 0 a 8</translation>
    </message>
    <message>
        <source>: a whole number of meteors</source>
        <translation>: un número entero de meteoros</translation>
    </message>
    <message>
        <source>no ZHR without the site&apos;s latitude and longitude</source>
        <translation>no hay THZ sin la latitud y la longitud del lugar</translation>
    </message>
    <message>
        <source>: radiant </source>
        <translation>: radiante a </translation>
    </message>
    <message>
        <source>° high, below 20°</source>
        <translation>° de altura, por debajo de 20°</translation>
    </message>
    <message>
        <source>: Sun at </source>
        <translation>: Sol a </translation>
    </message>
    <message>
        <source>°, above −12°</source>
        <translation>°, por encima de −12°</translation>
    </message>
    <message>
        <source>: outside its activity period</source>
        <translation>: fuera de su periodo de actividad</translation>
    </message>
    <message>
        <source>Night of: a date YYYY-MM-DD (the evening&apos;s)</source>
        <translation>Noche del: una fecha AAAA-MM-DD (la de la tarde)</translation>
    </message>
    <message>
        <source>Latitude: a number from -90 to 90 (north positive)</source>
        <translation>Latitud: un número de -90 a 90 (norte positivo)</translation>
    </message>
    <message>
        <source>Longitude: a number from -180 to 180 (east positive)</source>
        <translation>Longitud: un número de -180 a 180 (este positivo)</translation>
    </message>
    <message>
        <source>Period %1: %2</source>
        <translation>Periodo %1: %2</translation>
    </message>
    <message>
        <source>Period %1: no count typed (type 0 for a shower watched and not seen)</source>
        <translation>Periodo %1: no hay recuento (escriba 0 para una lluvia vigilada y no vista)</translation>
    </message>
    <message>
        <source>No period typed</source>
        <translation>No hay ningún periodo</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>No guardado: </translation>
    </message>
    <message>
        <source>Saved as session %1 (%2 rate rows) in %3</source>
        <translation>Guardado como sesión %1 (%2 filas de tasa) en %3</translation>
    </message>
    <message>
        <source>Not exported: </source>
        <translation>No exportado: </translation>
    </message>
    <message>
        <source> (not saved: ids from 1)</source>
        <translation> (sin guardar: números desde 1)</translation>
    </message>
    <message>
        <source> (session %1 as saved)</source>
        <translation> (sesión %1 tal como se guardó)</translation>
    </message>
    <message>
        <source>Not exported: cannot write </source>
        <translation>No exportado: no se puede escribir </translation>
    </message>
    <message>
        <source>Exported the Session, Rate and Magnitude files to </source>
        <translation>Archivos Session, Rate y Magnitude exportados a </translation>
    </message>
    <message>
        <source>Not imported: </source>
        <translation>No importado: </translation>
    </message>
    <message>
        <source>period %1</source>
        <translation>periodo %1</translation>
    </message>
    <message>
        <source>periods %1-%2</source>
        <translation>periodos %1-%2</translation>
    </message>
    <message>
        <source>Field RA (°)</source>
        <translation>AR campo (°)</translation>
    </message>
    <message>
        <source>Field Dec (°)</source>
        <translation>Dec campo (°)</translation>
    </message>
    <message>
        <source>Magnitude distributions: meteors per class of the period (or periods, e.g. 1-2) and shower; a meteor between two classes counts 0.5 in each</source>
        <translation>Distribuciones de magnitudes: meteoros por clase del periodo (o periodos, p. ej. 1-2) y lluvia; un meteoro entre dos clases cuenta 0,5 en cada una</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Add distribution</source>
        <translation>Añadir distribución</translation>
    </message>
    <message>
        <source>Remove distribution</source>
        <translation>Quitar distribución</translation>
    </message>
    <message>
        <source>field centre: RA in degrees, 0 to 360</source>
        <translation>centro del campo: AR en grados, de 0 a 360</translation>
    </message>
    <message>
        <source>field centre: Dec in degrees, -90 to 90</source>
        <translation>centro del campo: Dec en grados, de -90 a 90</translation>
    </message>
    <message>
        <source>field centre: both RA and Dec, or neither</source>
        <translation>centro del campo: AR y Dec juntas, o ninguna</translation>
    </message>
    <message>
        <source>mag %1: meteors in halves (0, 0.5, 1, 1.5 ...)</source>
        <translation>mag %1: meteoros en medios (0; 0,5; 1; 1,5 ...)</translation>
    </message>
    <message>
        <source>total %1 is not a whole number: a meteor between two classes counts 0.5 in each of them</source>
        <translation>el total %1 no es un número entero: un meteoro entre dos clases cuenta 0,5 en cada una de ellas</translation>
    </message>
    <message>
        <source>period: a row of the periods table, 1 to %1, or a run such as 1-2</source>
        <translation>periodo: una fila de la tabla de periodos, de 1 a %1, o una serie como 1-2</translation>
    </message>
    <message>
        <source>period %1 is empty</source>
        <translation>el periodo %1 está vacío</translation>
    </message>
    <message>
        <source>period %1 has a fault</source>
        <translation>el periodo %1 tiene un error</translation>
    </message>
    <message>
        <source>%1 span more than 0.49 days</source>
        <translation>%1: más de 0,49 días</translation>
    </message>
    <message>
        <source>shower: one of %1</source>
        <translation>lluvia: una de %1</translation>
    </message>
    <message>
        <source>no %1 count typed in %2</source>
        <translation>%2: no hay recuento de %1</translation>
    </message>
    <message>
        <source>total %1 is not the %2 %3 meteors counted in %4</source>
        <translation>%4: el total %1 no es igual a los %2 meteoros %3 contados</translation>
    </message>
    <message>
        <source>Distribution %1: %2</source>
        <translation>Distribución %1: %2</translation>
    </message>
    <message>
        <source>; %1 magnitude distributions</source>
        <translation>; %1 distribuciones de magnitudes</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>The typed session has not been saved. Save it before closing?</source>
        <translation>La sesión escrita no se ha guardado. ¿Guardarla antes de cerrar?</translation>
    </message>
    <message>
        <source>Elevation: metres, from -1000 to 10000</source>
        <translation>Altitud: metros, de -1000 a 10000</translation>
    </message>
    <message>
        <source>Imported %1 sessions, %2 periods (%3 rate rows), %4 distributions; %5 rows already stored, %6 rows refused</source>
        <translation>Importadas %1 sesiones, %2 periodos (%3 filas de tasa), %4 distribuciones; %5 filas ya guardadas, %6 filas rechazadas</translation>
    </message>
    <message>
        <source>; %1 duplicate rate rows skipped</source>
        <translation>; %1 filas de tasa duplicadas omitidas</translation>
    </message>
    <message>
        <source>A place by name (GeoNames, CC BY 4.0): Enter fills latitude, longitude and elevation</source>
        <translation>Un lugar por su nombre (GeoNames, CC BY 4.0): Intro rellena latitud, longitud y altitud</translation>
    </message>
</context>
<context>
    <name>OverlayControls</name>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Dark -18°</source>
        <translation>Noche -18°</translation>
    </message>
    <message>
        <source>Rate now</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Night total</source>
        <translation>Σ noche</translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <translation>Mag. lím.</translation>
    </message>
    <message>
        <source>The dark-sky limiting magnitude </source>
        <translation>La magnitud límite del cielo oscuro </translation>
    </message>
    <message>
        <source> must lie within </source>
        <translation> debe estar en el intervalo </translation>
    </message>
    <message>
        <source>Rate now</source>
        <comment>with room</comment>
        <translation>Tasa actual</translation>
    </message>
    <message>
        <source>Night total</source>
        <comment>with room</comment>
        <translation>Total de la noche</translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <comment>with room</comment>
        <translation>Mag. límite (cielo oscuro)</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Nubes</translation>
    </message>
    <message>
        <source>Cloud forecast file…</source>
        <translation>Archivo de previsión de nubes…</translation>
    </message>
    <message>
        <source>Cloud forecast file</source>
        <translation>Archivo de previsión de nubes</translation>
    </message>
    <message>
        <source>GRIB2 forecasts (*.grib2 *.grb2 *.grib);;All files (*)</source>
        <translation>Previsiones GRIB2 (*.grib2 *.grb2 *.grib);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The cloud forecast (%1 to %2) does not cover the map&apos;s instant: no clouds drawn</source>
        <translation>La previsión de nubes (%1 a %2) no cubre el instante del mapa: no se dibujan nubes</translation>
    </message>
    <message>
        <source>Dark -18°</source>
        <comment>with room</comment>
        <translation>Oscuridad astronómica -18°</translation>
    </message>
</context>
<context>
    <name>PlaceField</name>
    <message>
        <source>Places cannot be read: %1</source>
        <translation>No se pueden leer los lugares: %1</translation>
    </message>
    <message>
        <source>“%1” names several places: choose one from the list.</source>
        <translation>«%1» designa varios lugares: elija uno de la lista.</translation>
    </message>
    <message>
        <source>No place is called “%1”. Nearest names: %2</source>
        <translation>Ningún lugar se llama «%1». Nombres más cercanos: %2</translation>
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
        <translation>SSO</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>OSO</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>ONO</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>NNO</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>%1 km %2 of %3</source>
        <translation>a %1 km al %2 de %3</translation>
    </message>
</context>
<context>
    <name>ProfileChart</name>
    <message>
        <source>Solar longitude (J2000), degrees</source>
        <translation>Longitud solar (J2000), grados</translation>
    </message>
    <message>
        <source>Date (0 h UT)</source>
        <translation>Fecha (0 h UT)</translation>
    </message>
    <message>
        <source>No period passes the rules</source>
        <translation>Ningún periodo cumple las reglas</translation>
    </message>
    <message>
        <source>ZHR ± σ of the observers&apos; periods</source>
        <translation>THZ ± σ de los periodos de los observadores</translation>
    </message>
    <message>
        <source>catalogue&apos;s forecast</source>
        <translation>previsión del catálogo</translation>
    </message>
    <message>
        <source>peak: %1 UT, λ %2°, ZHR %3 ± %4</source>
        <translation>máximo: %1 UT, λ %2°, THZ %3 ± %4</translation>
    </message>
    <message>
        <source>%1 %2: activity profile from %3 periods</source>
        <translation>%1 %2: perfil de actividad a partir de %3 periodos</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>radiant</source>
        <translation>radiante</translation>
    </message>
    <message>
        <source>latitude</source>
        <translation>latitud</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>longitud</translation>
    </message>
    <message>
        <source>(east positive)</source>
        <translation>(este positivo)</translation>
    </message>
    <message>
        <source>Shower:</source>
        <translation>Lluvia:</translation>
    </message>
    <message>
        <source>Radiant altitude</source>
        <translation>Altura del radiante</translation>
    </message>
    <message>
        <source>(under 20°: the rate is unreliable)</source>
        <translation>(por debajo de 20°: tasa poco fiable)</translation>
    </message>
    <message>
        <source>Sun altitude</source>
        <translation>Altura del Sol</translation>
    </message>
    <message>
        <source>Moon altitude</source>
        <translation>Altura de la Luna</translation>
    </message>
    <message>
        <source>% illuminated</source>
        <translation>% iluminada</translation>
    </message>
    <message>
        <source>(down)</source>
        <translation>(bajo el horizonte)</translation>
    </message>
    <message>
        <source>Limiting magnitude</source>
        <translation>Magnitud límite</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Tasa horaria</translation>
    </message>
    <message>
        <source>% of ZHR</source>
        <translation>% de la THZ</translation>
    </message>
    <message>
        <source>(twilight brightens the sky)</source>
        <translation>(el crepúsculo aclara el cielo)</translation>
    </message>
    <message>
        <source>Dark sky</source>
        <translation>Cielo oscuro</translation>
    </message>
    <message>
        <source>mag/arcsec² at the zenith</source>
        <translation>mag/arcsec² en el cenit</translation>
    </message>
</context>
<context>
    <name>Season</name>
    <message>
        <source>%1 at %2, %3 to %4</source>
        <translation>%1 en %2, %3 – %4</translation>
    </message>
    <message>
        <source>Times: %1 · limiting magnitude %2 · each night from local noon to noon</source>
        <translation>Horas: %1 · magnitud límite %2 · cada noche de mediodía a mediodía, hora local</translation>
    </message>
</context>
<context>
    <name>SeasonChart</name>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Best night: %1, %2 meteors</source>
        <translation>Mejor noche: %1, %2 meteoros</translation>
    </message>
    <message>
        <source>No meteors expected this season</source>
        <translation>No se esperan meteoros esta temporada</translation>
    </message>
    <message>
        <source>best hour around %1, %2 per hour</source>
        <translation>mejor hora hacia las %1, %2 por hora</translation>
    </message>
    <message>
        <source>No nights to draw</source>
        <translation>No hay noches que dibujar</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>máximo</translation>
    </message>
    <message>
        <source>best night</source>
        <translation>mejor noche</translation>
    </message>
    <message>
        <source>Night&apos;s sum (% of ZHR × h)</source>
        <translation>Suma de la noche (% de la THZ × h)</translation>
    </message>
    <message>
        <source>Meteors expected per night</source>
        <translation>Meteoros esperados por noche</translation>
    </message>
    <message>
        <source>Dark hours</source>
        <translation>Horas oscuras</translation>
    </message>
    <message>
        <source>Expected meteors in the night</source>
        <translation>Meteoros esperados</translation>
    </message>
    <message>
        <source>Best night</source>
        <translation>Mejor noche</translation>
    </message>
    <message>
        <source>Dark (Sun below −12°)</source>
        <translation>Oscuro (Sol bajo −12°)</translation>
    </message>
    <message>
        <source>of it with the Moon up</source>
        <translation>con Luna</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Moon&apos;s phase mid-night</source>
        <translation>Fase lunar</translation>
    </message>
</context>
<context>
    <name>SeasonCommand</name>
    <message>
        <source>maximum</source>
        <translation>máximo</translation>
    </message>
    <message>
        <source>best night</source>
        <translation>mejor noche</translation>
    </message>
    <message>
        <source>%1 at %2, %3 to %4</source>
        <translation>%1 en %2, del %3 al %4</translation>
    </message>
    <message>
        <source>Times: %1; dark: the Sun at or below -12 degrees</source>
        <translation>Horas: %1; oscuro: el Sol a -12 grados o más bajo</translation>
    </message>
    <message>
        <source>night        total   best hour   rate   Moon lit  Moon up dark  dark h</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>noche        total   mejor h     tasa    Luna il   Luna+oscuro  osc. h</translation>
    </message>
    <message>
        <source>best night: </source>
        <translation>mejor noche: </translation>
    </message>
    <message>
        <source>no meteors expected this season</source>
        <translation>no se esperan meteoros esta temporada</translation>
    </message>
</context>
<context>
    <name>SeasonSection</name>
    <message>
        <source>No night of the season expects a meteor here.</source>
        <translation>En ninguna noche de la temporada se espera aquí un meteoro.</translation>
    </message>
    <message>
        <source>Best night: %1, %2 (% of ZHR × hours)</source>
        <translation>Mejor noche: %1, %2 (% de la THZ × horas)</translation>
    </message>
    <message>
        <source>Best night: %1, %2 meteors</source>
        <translation>Mejor noche: %1, %2 meteoros</translation>
    </message>
    <message>
        <source>, best hour %1</source>
        <translation>, mejor hora %1</translation>
    </message>
    <message>
        <source> · maximum in the night of %1</source>
        <translation> · máximo en la noche del %1</translation>
    </message>
    <message>
        <source>The season at one place: %1</source>
        <translation>La temporada en un lugar: %1</translation>
    </message>
    <message>
        <source>Every night computed as the night above: the same place, clock, limiting magnitude and steps.</source>
        <translation>Cada noche calculada como la noche de arriba: el mismo lugar, reloj, magnitud límite y pasos.</translation>
    </message>
    <message>
        <source>Night of</source>
        <translation>Noche del</translation>
    </message>
    <message>
        <source>Expected total</source>
        <translation>Total esperado</translation>
    </message>
    <message>
        <source>Best hour</source>
        <translation>Mejor hora</translation>
    </message>
    <message>
        <source>Best-hour rate</source>
        <translation>Tasa mejor hora</translation>
    </message>
    <message>
        <source>Moon lit</source>
        <translation>Luna iluminada</translation>
    </message>
    <message>
        <source>Moon up, dark (h)</source>
        <translation>Oscuro con Luna (h)</translation>
    </message>
    <message>
        <source>Dark (h)</source>
        <translation>Oscuro (h)</translation>
    </message>
    <message>
        <source> (maximum)</source>
        <translation> (máximo)</translation>
    </message>
</context>
<context>
    <name>SeasonView</name>
    <message>
        <source>The season needs a shower from the catalogue, not a radiant typed by hand.</source>
        <translation>La temporada necesita una lluvia del catálogo, no un radiante escrito a mano.</translation>
    </message>
</context>
<context>
    <name>ShowerPicker</name>
    <message>
        <source>By hand</source>
        <translation>A mano</translation>
    </message>
    <message>
        <source>ZHR &lt;1</source>
        <translation>THZ &lt;1</translation>
    </message>
    <message>
        <source>ZHR var</source>
        <translation>THZ variable</translation>
    </message>
</context>
<context>
    <name>ShowersCommand</name>
    <message>
        <source>unknown</source>
        <translation>descon.</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>From max</source>
        <translation>Al máx.</translation>
    </message>
    <message>
        <source>RA</source>
        <translation>AR</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>ZHR now</source>
        <translation>THZ act.</translation>
    </message>
    <message>
        <source>ZHR max</source>
        <translation>THZ máx</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>%1 is not active then (period %2): it has no radiant or ZHR.</source>
        <translation>%1 no está activa entonces (periodo %2): no tiene radiante ni THZ.</translation>
    </message>
    <message>
        <source>ZHR now &quot;unknown&quot;: no activity profile (B) is known for that shower.</source>
        <translation>THZ act. «descon.»: no se conoce ningún perfil de actividad (B) de esa lluvia.</translation>
    </message>
    <message>
        <source>Showers of the catalogue, maxima in %1 (UT)</source>
        <translation>Lluvias del catálogo, máximos en %1 (TU)</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Maximum (UT)</source>
        <translation>Máximo (TU)</translation>
    </message>
    <message>
        <source>Sol.long.</source>
        <translation>Long.sol.</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Shower at %1 (solar longitude %2°, J2000)</source>
        <translation>Lluvia el %1 (longitud solar %2°, J2000)</translation>
    </message>
    <message>
        <source>Showers active at %1 (solar longitude %2°, J2000)</source>
        <translation>Lluvias activas el %1 (longitud solar %2°, J2000)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Skyvane © the authors</source>
        <translation>Skyvane © los autores</translation>
    </message>
    <message>
        <source>Dec deg</source>
        <translation>Dec °</translation>
    </message>
    <message>
        <source>RA h</source>
        <translation>AR h</translation>
    </message>
    <message>
        <source>Radiant</source>
        <translation>Rad.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>TU</translation>
    </message>
    <message>
        <source>Red Line</source>
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>50% of  ZHR</source>
        <translation>50% de THZ</translation>
    </message>
    <message>
        <source>Green Line = nautical twilight</source>
        <translation>Verde = crepúsculo náutico</translation>
    </message>
    <message>
        <source>EarthGrazers</source>
        <translation>Rasantes</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Observations…</source>
        <translation>Registro…</translation>
    </message>
    <message>
        <source>RA h: a number from 0 to 24</source>
        <translation>AR h: un número de 0 a 24</translation>
    </message>
    <message>
        <source>Dec deg: a number from -90 to 90</source>
        <translation>Dec °: un número de -90 a 90</translation>
    </message>
    <message>
        <source>Dark-sky lm: a number from 1 up to, not including, 7.93</source>
        <translation>Mag. lím.: un número de 1 hasta 7,93 sin incluirlo</translation>
    </message>
    <message>
        <source>  radiant %1°  Sun %2°  rate %3%4</source>
        <translation>  radiante %1°  Sol %2°  tasa %3%4</translation>
    </message>
    <message>
        <source>% ZHR</source>
        <translation>% THZ</translation>
    </message>
    <message>
        <source>/h</source>
        <translation>/h</translation>
    </message>
    <message>
        <source>Colour-blind safe lines</source>
        <translation>Líneas aptas para daltónicos</translation>
    </message>
    <message>
        <source>Line colours that stay apart for protanopia, deuteranopia and tritanopia; from the next press</source>
        <translation>Colores de línea que se distinguen con protanopía, deuteranopía y tritanopía; desde el próximo cálculo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Date: a night&apos;s date lies within 0001-01-02 to 9999-12-30</source>
        <translation>Fecha: la fecha de una noche va de 0001-01-02 a 9999-12-30</translation>
    </message>
    <message>
        <source>Sky brightness</source>
        <translation>Brillo del cielo</translation>
    </message>
    <message>
        <source>Shade the sky&apos;s brightness at the zenith, with the imported light atlas; from the next press</source>
        <translation>Sombrear el brillo del cielo en el cenit, con el atlas de luz importado; desde la próxima pulsación</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Acerca de Skyvane</translation>
    </message>
    <message>
        <source>© the authors</source>
        <translation>© los autores</translation>
    </message>
    <message>
        <source>the Skyvane team</source>
        <translation>equipo Skyvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TimeSlider</name>
    <message>
        <source>Map at %1</source>
        <translation>Mapa a las %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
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
        <translation>1 día</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>WhereCommand</name>
    <message>
        <source>estimate</source>
        <translation>estimación</translation>
    </message>
    <message>
        <source>atlas</source>
        <translation>atlas</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>medidor</translation>
    </message>
    <message>
        <source>Bortle</source>
        <translation>Bortle</translation>
    </message>
    <message>
        <source>from lm</source>
        <translation>de mag. lím.</translation>
    </message>
    <message>
        <source>Where to go: %1, night of %2, within %3 km of home</source>
        <translation>Adónde ir: %1, noche del %2, a menos de %3 km de casa</translation>
    </message>
    <message>
        <source>Home: %1 (%2); sky %3; expected total %4, best hour %5</source>
        <translation>Casa: %1 (%2); cielo %3; total esperado %4, mejor hora %5</translation>
    </message>
    <message>
        <source>Times: %1; %2 sites ranked, the best site nearest each place</source>
        <translation>Horas: %1; %2 sitios evaluados, el mejor sitio por lugar más cercano</translation>
    </message>
    <message>
        <source>Places: GeoNames, CC BY 4.0.</source>
        <translation>Lugares: GeoNames, CC BY 4.0.</translation>
    </message>
    <message>
        <source>Sky: estimate from the population of the places around (Walker 1977).</source>
        <translation>Cielo: estimación a partir de la población de los lugares cercanos (Walker 1977).</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The columns&apos; heads of the sites&apos; table: &quot;#&quot;, the nearest place, the distance from home in km, the direction from home, the sky&apos;s brightness in mag/arcsec² and its source, the expected meteors, the best hour.</extracomment>
        <translation>#</translation>
    </message>
    <message>
        <source>nearest place</source>
        <translation>lugar más cercano</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>dirección</translation>
    </message>
    <message>
        <source>sky</source>
        <translation>cielo</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>best hour</source>
        <translation>mejor hora</translation>
    </message>
    <message>
        <source>no site within the radius</source>
        <translation>ningún sitio en el radio</translation>
    </message>
    <message>
        <source>%1 clouds</source>
        <translation>%1 nubes</translation>
    </message>
</context>
<context>
    <name>WhereMap</name>
    <message>
        <source>Where to go: %1, night of %2</source>
        <translation>Adónde ir: %1, noche del %2</translation>
    </message>
    <message>
        <source>Home %1: %2 meteors expected; %3 sites ranked</source>
        <translation>Casa %1: %2 meteoros esperados; %3 sitios clasificados</translation>
    </message>
    <message>
        <source>Places: GeoNames, CC BY 4.0.</source>
        <translation>Lugares: GeoNames, CC BY 4.0.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>home</source>
        <translation>casa</translation>
    </message>
    <message>
        <source>Best sites</source>
        <translation>Mejores sitios</translation>
    </message>
    <message>
        <source>%1 km, %2°, %3 mag/arcsec², %4 meteors</source>
        <translation>%1 km, %2°, %3 mag/arcsec², %4 meteoros</translation>
    </message>
</context>
<context>
    <name>WhereView</name>
    <message>
        <source>estimate</source>
        <translation>estimación</translation>
    </message>
    <message>
        <source>atlas</source>
        <translation>atlas</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>medidor</translation>
    </message>
    <message>
        <source>Bortle</source>
        <translation>Bortle</translation>
    </message>
    <message>
        <source>from lm</source>
        <translation>de mlim</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Sky (mag/arcsec²)</source>
        <translation>Cielo (mag/arcsec²)</translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>Meteoros</translation>
    </message>
    <message>
        <source>Best hour</source>
        <translation>Mejor hora</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Nubes</translation>
    </message>
    <message>
        <source>Radius (km)</source>
        <translation>Radio (km)</translation>
    </message>
    <message>
        <source>Places: %1</source>
        <translation>Lugares: %1</translation>
    </message>
    <message>
        <source>Show a night first: its place is the home searched around.</source>
        <translation>Muestre primero una noche: se busca alrededor de su lugar.</translation>
    </message>
    <message>
        <source>Radius: a number of km from 1 to 500</source>
        <translation>Radio: un número de km de 1 a 500</translation>
    </message>
    <message>
        <source>Ranking the sites within %1 km…</source>
        <translation>Clasificando los sitios a menos de %1 km…</translation>
    </message>
    <message>
        <source>The sites could not be ranked: %1</source>
        <translation>No se pudieron clasificar los sitios: %1</translation>
    </message>
    <message>
        <source>%1 sites ranked within the radius; home (%2): %3 meteors. Double-click a site for its night.</source>
        <translation>%1 sitios clasificados en el radio; casa (%2): %3 meteoros. Doble clic en un sitio para ver su noche.</translation>
    </message>
</context>
<context>
    <name>WindowMessage</name>
    <message>
        <source>%1 is not active on %2 (period %3 to %4)</source>
        <translation>%1 no está activa el %2 (periodo del %3 al %4)</translation>
    </message>
    <message>
        <source>Unknown shower code %1 (nearest: %2)</source>
        <translation>Código de lluvia desconocido %1 (los más cercanos: %2)</translation>
    </message>
    <message>
        <source>%1 is no time zone known here: give a name such as Europe/Berlin or an offset such as UTC+02:00</source>
        <translation>%1 no es una zona horaria conocida aquí: indique un nombre como Europe/Madrid o un desfase como UTC+02:00</translation>
    </message>
    <message>
        <source>Time zone %1: the offset must lie within %2 to %3 hours</source>
        <translation>Zona horaria %1: el desfase debe estar entre %2 y %3 horas</translation>
    </message>
    <message>
        <source>The time zone %1 of %2 is unknown to this system; type a time zone</source>
        <translation>Este sistema no conoce la zona horaria %1 de %2; escriba una zona horaria</translation>
    </message>
    <message>
        <source>The time zone&apos;s offset is not a finite number</source>
        <translation>El desfase de la zona horaria no es un número finito</translation>
    </message>
    <message>
        <source>The latitude is not a finite number</source>
        <translation>La latitud no es un número finito</translation>
    </message>
    <message>
        <source>The longitude is not a finite number</source>
        <translation>La longitud no es un número finito</translation>
    </message>
    <message>
        <source>The latitude must lie between -90 and 90 degrees</source>
        <translation>La latitud debe estar entre -90 y 90 grados</translation>
    </message>
    <message>
        <source>The longitude must lie between -180 and 360 degrees</source>
        <translation>La longitud debe estar entre -180 y 360 grados</translation>
    </message>
    <message>
        <source>The radiant&apos;s declination must lie between -90 and 90 degrees</source>
        <translation>La declinación del radiante debe estar entre -90 y 90 grados</translation>
    </message>
    <message>
        <source>There is no such date</source>
        <translation>Esa fecha no existe</translation>
    </message>
    <message>
        <source>The step must lie between 1 and 60 minutes</source>
        <translation>El paso debe estar entre 1 y 60 minutos</translation>
    </message>
    <message>
        <source>The instant is not a finite Julian Day</source>
        <translation>El instante no es un día juliano finito</translation>
    </message>
    <message>
        <source>The night&apos;s window must end after it starts, within two days</source>
        <translation>La ventana de la noche debe terminar después de empezar, en dos días como mucho</translation>
    </message>
    <message>
        <source>Sunset and sunrise are not in order within the night&apos;s window</source>
        <translation>La puesta y la salida del Sol no están en orden dentro de la ventana de la noche</translation>
    </message>
    <message>
        <source>The activity period of %1 has no date %2</source>
        <translation>El periodo de actividad de %1 no tiene la fecha %2</translation>
    </message>
    <message>
        <source>The activity period of %1 leaves the years 1 to 9999</source>
        <translation>El periodo de actividad de %1 sale de los años 1 a 9999</translation>
    </message>
    <message>
        <source>The radius must be 1 to 500 km</source>
        <translation>El radio debe ser de 1 a 500 km</translation>
    </message>
    <message>
        <source>The sites&apos; spacing must be 0.5 to 20 km</source>
        <translation>La separación de los lugares debe ser de 0,5 a 20 km</translation>
    </message>
    <message>
        <source>The number of sites must be 1 to 50</source>
        <translation>El número de lugares debe ser de 1 a 50</translation>
    </message>
    <message>
        <source>The database %1 is a folder</source>
        <translation>La base de datos %1 es una carpeta</translation>
    </message>
    <message>
        <source>The database %1 does not exist (import observations first)</source>
        <translation>La base de datos %1 no existe (importe primero observaciones)</translation>
    </message>
    <message>
        <source>The database %1 is read-only (its file or its folder cannot be written); nothing was changed</source>
        <translation>La base de datos %1 es de solo lectura (no se puede escribir su archivo o su carpeta); no se cambió nada</translation>
    </message>
    <message>
        <source>The database %1 holds no observations (import observations first)</source>
        <translation>La base de datos %1 no contiene observaciones (importe primero observaciones)</translation>
    </message>
    <message>
        <source>The database %1 is damaged (%2); it was left as it is: restore a copy</source>
        <translation>La base de datos %1 está dañada (%2); se dejó como estaba: restaure una copia</translation>
    </message>
    <message>
        <source>The database %1 is an SQLite database of another program; it was left as it is</source>
        <translation>La base de datos %1 es una base SQLite de otro programa; se dejó como estaba</translation>
    </message>
    <message>
        <source>The database %1 has schema version %2, newer than this program&apos;s %3; it was left as it is (use a newer Skyvane)</source>
        <translation>La base de datos %1 tiene la versión de esquema %2, más reciente que la %3 de este programa; se dejó como estaba (use un Skyvane más reciente)</translation>
    </message>
    <message>
        <source>Cannot open the database %1: %2</source>
        <translation>No se puede abrir la base de datos %1: %2</translation>
    </message>
</context>
</TS>
