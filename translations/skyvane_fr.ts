<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ColourBar</name>
    <message>
        <source>Rate now, % of ZHR (r 2.5)</source>
        <translation>Taux actuel, % de la THZ (r 2.5)</translation>
    </message>
    <message>
        <source>%1 meteors per hour now (ZHR %2)</source>
        <translation>%1 météores par heure maintenant (THZ %2)</translation>
    </message>
    <message>
        <source>%1 meteors in the night of %2</source>
        <translation>%1 météores dans la nuit du %2</translation>
    </message>
    <message>
        <source>Meteors in the night of %1 at ZHR 100</source>
        <translation>Météores dans la nuit du %1 à THZ 100</translation>
    </message>
    <message>
        <source>Zenith sky now, mag/arcsec² (atlas)</source>
        <translation>Ciel au zénith maintenant, mag/arcsec² (atlas)</translation>
    </message>
    <message>
        <source>Zenith sky now, mag/arcsec² (no atlas: natural sky)</source>
        <translation>Ciel au zénith maintenant, mag/arcsec² (sans atlas : ciel naturel)</translation>
    </message>
    <message>
        <source>hatched: radiant under 20°</source>
        <translation>hachuré : radiant sous 20°</translation>
    </message>
</context>
<context>
    <name>CommandRegistry</name>
    <message>
        <source>places of the Sun, the Moon and the planets for one instant and observer</source>
        <translation>positions du Soleil, de la Lune et des planètes pour un instant et un observateur</translation>
    </message>
    <message>
        <source>the visibility map of a Calculate press, drawn to a PNG, BMP or SVG file</source>
        <translation>la carte de visibilité d&apos;un clic sur « Calculer », dans un fichier PNG, BMP ou SVG</translation>
    </message>
    <message>
        <source>the night at one place: rise, set and twilight times, the radiant, the Moon and the rate step by step, as a chart, a table or JSON</source>
        <translation>la nuit en un lieu : heures des levers, couchers et crépuscules, le radiant, la Lune et le taux pas à pas, en graphique, en tableau ou en JSON</translation>
    </message>
    <message>
        <source>the night at one place on one PDF page, with the map</source>
        <translation>la nuit en un lieu sur une page PDF, avec la carte</translation>
    </message>
    <message>
        <source>every night of a shower&apos;s activity at one place: the expected total, the best hour, the Moon and the dark hours, and the best night</source>
        <translation>chaque nuit d&apos;activité d&apos;un essaim en un lieu : le total attendu, la meilleure heure, la Lune et les heures sombres, et la meilleure nuit</translation>
    </message>
    <message>
        <source>the meteor showers active at an instant, the maxima of a year, an iCalendar file of them</source>
        <translation>les essaims de météores actifs à un instant, les maximums d&apos;une année, un fichier iCalendar de ceux-ci</translation>
    </message>
    <message>
        <source>the hourly rate of a meteor shower at one place and instant, with the Sun, the Moon and the limiting magnitude</source>
        <translation>le taux horaire d&apos;un essaim de météores en un lieu et à un instant, avec le Soleil, la Lune et la magnitude limite</translation>
    </message>
    <message>
        <source>the observation log: import and export IMO VMDB CSV files, the ZHR and the population index r of the observations</source>
        <translation>le journal d&apos;observation : importer et exporter des fichiers CSV VMDB de l&apos;IMO, le THZ et l&apos;indice de population r des observations</translation>
    </message>
    <message>
        <source>Usage: skyvane [COMMAND] [OPTIONS]
Meteor shower visibility maps. Without a command, opens the windows.

Commands:
</source>
        <translation>Usage : skyvane [COMMANDE] [OPTIONS]
Cartes de visibilité des essaims de météores. Sans commande, ouvre les fenêtres.

Commandes :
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
Options :
  --showers FICHIER  (avant toute commande) ouvre les fenêtres avec les essaims
              de FICHIER, qui remplacent ou complètent le catalogue intégré
  --lang CODE (avec toute commande, ou seule pour les fenêtres) la langue des
              fenêtres et des messages : cs, de, en, es, fr ou pl ; sans elle,
              celle de l&apos;environnement (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  --commands  liste les noms des commandes, un par ligne (pour les scripts)
  --help      affiche cette aide
  --version   affiche la version
</translation>
    </message>
    <message>
        <source>import a light-pollution atlas (GeoTIFF) as the sky&apos;s brightness at every place</source>
        <translation>importer un atlas de la pollution lumineuse (GeoTIFF) comme luminosité du ciel en tout lieu</translation>
    </message>
    <message>
        <source>Places by name (--place) and the nearest place: GeoNames (geonames.org),
CC BY 4.0.
</source>
        <translation>Lieux par leur nom (--place) et le lieu le plus proche : GeoNames (geonames.org),
CC BY 4.0.
</translation>
    </message>
    <message>
        <source>where to go for a shower&apos;s night: the sites within a radius of home ranked by the meteors expected, each named by its nearest place</source>
        <translation>où aller pour la nuit d&apos;un essaim : les sites dans un rayon autour de chez soi classés par les météores attendus, chacun nommé d&apos;après le lieu le plus proche</translation>
    </message>
    <message>
        <source>fetch the latest cloud cover forecast (ECMWF open data) as a GRIB2 file</source>
        <translation>télécharger la dernière prévision de nébulosité (données ouvertes du CEPMMT) en fichier GRIB2</translation>
    </message>
</context>
<context>
    <name>LogCommand</name>
    <message>
        <source>Added %1 sessions, %2 periods (%3 rate rows) and %4 distributions; %5 rows were already stored, %6 rows refused.</source>
        <translation>Ajouté %1 sessions, %2 périodes (%3 lignes de taux) et %4 distributions ; %5 lignes étaient déjà enregistrées, %6 lignes refusées.</translation>
    </message>
    <message>
        <source>Shower %1 (%2), r %3</source>
        <translation>Essaim %1 (%2), r %3</translation>
    </message>
    <message>
        <source>  rate  session  start (UT)           end (UT)             sol.long  radiant   Teff     F    lm    n     ZHR</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>  taux  session  début (TU)           fin (TU)             long.sol  radiant   Teff     F    lm    n     THZ</translation>
    </message>
    <message>
        <source>not used:</source>
        <translation>non utilisée :</translation>
    </message>
    <message>
        <source>  sol.long       ZHR   sigma  meteors  periods</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>  long.sol       THZ   sigma météores périodes</translation>
    </message>
    <message>
        <source>%1 periods used, %2 not used (radiant below 20°, Sun above -12° or outside the activity period; see --periods)</source>
        <translation>%1 périodes utilisées, %2 non utilisées (radiant sous 20°, Soleil au-dessus de -12° ou hors de la période d&apos;activité ; voir --periods)</translation>
    </message>
    <message>
        <source>Shower %1: r = %2 ± %3 from %4 meteors in %5 distributions</source>
        <translation>Essaim %1 : r = %2 ± %3 d&apos;après %4 météores dans %5 distributions</translation>
    </message>
    <message>
        <source>(at the end of the range 1.2 to 4)</source>
        <translation>(au bord de l&apos;intervalle 1,2 à 4)</translation>
    </message>
    <message>
        <source>     id  night          periods  meteors  latitude  longitude  site</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>     id  nuit          périodes météores  latitude  longitude  site</translation>
    </message>
    <message>
        <source>%1 duplicate rate rows were skipped.</source>
        <translation>%1 lignes de taux en double ont été ignorées.</translation>
    </message>
    <message>
        <source>Shower %1 (%2): %3 periods used; %4, %5</source>
        <translation>Essaim %1 (%2) : %3 périodes utilisées ; %4, %5</translation>
    </message>
    <message>
        <source>  sol.long      from        to       ZHR   sigma  meteors  periods  observers      r</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>  long.sol        de         à       THZ   sigma météores périodes    observ.      r</translation>
    </message>
    <message>
        <source>Excluded: %1</source>
        <translation>Exclues : %1</translation>
    </message>
    <message>
        <source>     SQM  lm(SQM)</source>
        <translation>     SQM  lm(SQM)</translation>
    </message>
    <message>
        <source>%1 sky-quality meter readings were stored.</source>
        <translation>%1 mesures du photomètre de qualité du ciel ont été enregistrées.</translation>
    </message>
</context>
<context>
    <name>MapLegend</name>
    <message>
        <source>Blue Line = astronomical darkness (Sun -18°)</source>
        <translation>Bleu = nuit astronomique (Soleil à -18°)</translation>
    </message>
    <message>
        <source>EarthGrazers</source>
        <translation>Rasants</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>50% of  ZHR</source>
        <translation>50% de la THZ</translation>
    </message>
    <message>
        <source>Green Line = nautical twilight</source>
        <translation>Vert = crépuscule nautique</translation>
    </message>
    <message>
        <source>Grey = cloud cover (forecast)</source>
        <translation>Gris = couverture nuageuse (prévision)</translation>
    </message>
</context>
<context>
    <name>MapPicture</name>
    <message>
        <source>X Radiant in zenith</source>
        <translation>X Radiant au zénith</translation>
    </message>
    <message>
        <source>X Sun in zenith</source>
        <translation>X Soleil au zénith</translation>
    </message>
    <message>
        <source>X Moon %1%</source>
        <translation>X Lune %1 %</translation>
    </message>
</context>
<context>
    <name>NightChart</name>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>civil twilight</source>
        <translation>crépuscule civil</translation>
    </message>
    <message>
        <source>nautical twilight</source>
        <translation>crépuscule nautique</translation>
    </message>
    <message>
        <source>astronomical twilight</source>
        <translation>crépuscule astronomique</translation>
    </message>
    <message>
        <source>night</source>
        <translation>nuit</translation>
    </message>
    <message>
        <source>Expected total: %1 meteors</source>
        <translation>Total attendu : %1 météores</translation>
    </message>
    <message>
        <source>Best hour around %1 (%2 UT), %3 per hour</source>
        <translation>Meilleure heure vers %1 (%2 TU), %3 par heure</translation>
    </message>
    <message>
        <source>No meteors expected this night</source>
        <translation>Aucun météore attendu cette nuit</translation>
    </message>
    <message>
        <source>No steps to draw</source>
        <translation>Aucun pas à tracer</translation>
    </message>
    <message>
        <source>best hour</source>
        <translation>meilleure heure</translation>
    </message>
    <message>
        <source>radiant 20°: low, few meteors</source>
        <translation>radiant à 20° : bas, peu de météores</translation>
    </message>
    <message>
        <source>radiant 30°: half the ZHR</source>
        <translation>radiant à 30° : la moitié du THZ</translation>
    </message>
    <message>
        <source>moonrise</source>
        <translation>lever de la Lune</translation>
    </message>
    <message>
        <source>moonset</source>
        <translation>coucher de la Lune</translation>
    </message>
    <message>
        <source>radiant transit</source>
        <translation>passage du radiant au méridien</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Hourly rate (%1)</source>
        <translation>Taux horaire (%1)</translation>
    </message>
    <message>
        <source>Universal Time (UT)</source>
        <translation>Temps universel (TU)</translation>
    </message>
    <message>
        <source>Local time: %1</source>
        <translation>Heure locale : %1</translation>
    </message>
    <message>
        <source>Radiant altitude</source>
        <translation>Hauteur du radiant</translation>
    </message>
    <message>
        <source>Moon altitude (%1% illuminated)</source>
        <translation>Hauteur de la Lune (éclairée à %1 %)</translation>
    </message>
    <message>
        <source>Sun altitude</source>
        <translation>Hauteur du Soleil</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Taux horaire</translation>
    </message>
    <message>
        <source>Observed (N/Teff ± √N/Teff)</source>
        <translation>Observé (N/Teff ± √N/Teff)</translation>
    </message>
    <message>
        <source>clouds</source>
        <translation>nuages</translation>
    </message>
    <message>
        <source>cloud cover 0–100 %</source>
        <translation>nébulosité 0–100 %</translation>
    </message>
</context>
<context>
    <name>NightCommand</name>
    <message>
        <source>sunset</source>
        <translation>coucher du Soleil</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>lever du Soleil</translation>
    </message>
    <message>
        <source>civil dusk</source>
        <translation>crép. civil soir</translation>
    </message>
    <message>
        <source>civil dawn</source>
        <translation>crép. civil matin</translation>
    </message>
    <message>
        <source>nautical dusk</source>
        <translation>crép. nautique soir</translation>
    </message>
    <message>
        <source>nautical dawn</source>
        <translation>crép. naut. matin</translation>
    </message>
    <message>
        <source>astronomical dusk</source>
        <translation>crép. astro. soir</translation>
    </message>
    <message>
        <source>astronomical dawn</source>
        <translation>crép. astro. matin</translation>
    </message>
    <message>
        <source>moonrise</source>
        <translation>lever de la Lune</translation>
    </message>
    <message>
        <source>moonset</source>
        <translation>coucher de la Lune</translation>
    </message>
    <message>
        <source>radiant transit</source>
        <translation>transit du radiant</translation>
    </message>
    <message>
        <source>best hour</source>
        <translation>meilleure heure</translation>
    </message>
    <message>
        <source>local  UT     rad alt  rad az  Sun alt  Moon alt   lit    lm    rate</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>local  TU       h rad  az rad   h Sol.    h Lune  écl.    lm    taux</translation>
    </message>
    <message>
        <source>expected total: %1 (rates in % of ZHR, summed over hours)</source>
        <translation>total attendu : %1 (taux en % du THZ, sommés sur les heures)</translation>
    </message>
    <message>
        <source>expected total: %1 meteors</source>
        <translation>total attendu : %1 météores</translation>
    </message>
</context>
<context>
    <name>NightForm</name>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>mean solar time</source>
        <translation>temps solaire</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Save chart…</source>
        <translation>Enreg. graphique…</translation>
    </message>
    <message>
        <source>Save report…</source>
        <translation>Enreg. rapport…</translation>
    </message>
    <message>
        <source>Observations…</source>
        <translation>Observations…</translation>
    </message>
    <message>
        <source>Latitude °N</source>
        <translation>Latitude °N</translation>
    </message>
    <message>
        <source>Longitude °E</source>
        <translation>Longitude °E</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Observations not shown: </source>
        <translation>Observations non affichées : </translation>
    </message>
    <message>
        <source>Night: %1</source>
        <translation>Nuit : %1</translation>
    </message>
    <message>
        <source>Latitude: a number from %1 (north positive)</source>
        <translation>Latitude : un nombre de %1 (nord positif)</translation>
    </message>
    <message>
        <source>Longitude: a number from %1 (east positive)</source>
        <translation>Longitude : un nombre de %1 (est positif)</translation>
    </message>
    <message>
        <source>Time zone: hours from -14 to 14, or a name such as Europe/Berlin</source>
        <translation>Fuseau horaire : heures de -14 à 14, ou un nom comme Europe/Paris</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>Pictures (*.png *.svg *.pdf)</source>
        <translation>Images (*.png *.svg *.pdf)</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Time zone “%1” is not known. %2</source>
        <translation>Le fuseau horaire « %1 » est inconnu. %2</translation>
    </message>
    <message>
        <source>Berlin, Paris, FR…</source>
        <translation>Berlin, Paris, FR…</translation>
    </message>
    <message>
        <source>A place by name (GeoNames, CC BY 4.0): Enter fills latitude, longitude and time zone</source>
        <translation>Un lieu par son nom (GeoNames, CC BY 4.0) : Entrée remplit la latitude, la longitude et le fuseau horaire</translation>
    </message>
    <message>
        <source>Where to go</source>
        <translation>Où aller</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
</context>
<context>
    <name>NightReport</name>
    <message>
        <source>none this night</source>
        <translation>aucun cette nuit</translation>
    </message>
    <message>
        <source>%1: the report is a PDF file; the name must end in .pdf</source>
        <translation>%1 : le rapport est un fichier PDF ; le nom doit finir par .pdf</translation>
    </message>
    <message>
        <source>the map could not be drawn: %1</source>
        <translation>la carte n&apos;a pas pu être dessinée : %1</translation>
    </message>
    <message>
        <source>Skyvane night report: %1</source>
        <translation>Rapport de nuit Skyvane : %1</translation>
    </message>
    <message>
        <source>cannot write %1: the PDF could not be drawn</source>
        <translation>impossible d&apos;écrire %1 : le PDF n&apos;a pas pu être dessiné</translation>
    </message>
    <message>
        <source>The night at one place: %1</source>
        <translation>La nuit en un lieu : %1</translation>
    </message>
    <message>
        <source>%1, night beginning %2; times %3</source>
        <translation>%1, nuit commençant le %2 ; heures %3</translation>
    </message>
    <message>
        <source>the map could not be drawn</source>
        <translation>la carte n&apos;a pas pu être dessinée</translation>
    </message>
    <message>
        <source>Map at %1 UT (%2 local), the best hour</source>
        <translation>Carte à %1 TU (%2 heure locale), la meilleure heure</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Essaim</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau</translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <translation>Magn. limite</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Data: </source>
        <translation>Données : </translation>
    </message>
    <message>
        <source>Sun, Moon and twilight</source>
        <translation>Soleil, Lune et crépuscule</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher du Soleil</translation>
    </message>
    <message>
        <source>Civil dusk</source>
        <translation>Crép. civil soir</translation>
    </message>
    <message>
        <source>Nautical dusk</source>
        <translation>Crép. naut. soir</translation>
    </message>
    <message>
        <source>Astronomical dusk</source>
        <translation>Crép. astro. soir</translation>
    </message>
    <message>
        <source>Astronomical dawn</source>
        <translation>Aube astronomique</translation>
    </message>
    <message>
        <source>Nautical dawn</source>
        <translation>Aube nautique</translation>
    </message>
    <message>
        <source>Civil dawn</source>
        <translation>Aube civile</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Lever du Soleil</translation>
    </message>
    <message>
        <source>Moonrise</source>
        <translation>Lever de la Lune</translation>
    </message>
    <message>
        <source>Moonset</source>
        <translation>Coucher de la Lune</translation>
    </message>
    <message>
        <source>Radiant transit</source>
        <translation>Transit du radiant</translation>
    </message>
    <message>
        <source>Best hour: %1</source>
        <translation>Meilleure heure : %1</translation>
    </message>
    <message>
        <source>Best hour: none (no meteors expected)</source>
        <translation>Meilleure heure : aucune (aucun météore attendu)</translation>
    </message>
    <message>
        <source>Expected total: %1 (% of ZHR × hours)</source>
        <translation>Total attendu : %1 (% du THZ × heures)</translation>
    </message>
    <message>
        <source>Expected total: %1 meteors</source>
        <translation>Total attendu : %1 météores</translation>
    </message>
    <message>
        <source>Sun, Moon and planets at the best hour, %1 UT (compact ephemeris, epoch 1900)</source>
        <translation>Soleil, Lune et planètes à la meilleure heure, %1 TU (éphémérides compactes, époque 1900)</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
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
        <translation>Saturne</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Astre</translation>
    </message>
    <message>
        <source>RA (h)</source>
        <translation>AD (h)</translation>
    </message>
    <message>
        <source>Dec (°)</source>
        <translation>Déc. (°)</translation>
    </message>
    <message>
        <source>Altitude (°)</source>
        <translation>Hauteur (°)</translation>
    </message>
    <message>
        <source>Azimuth (°)</source>
        <translation>Azimut (°)</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitude</translation>
    </message>
    <message>
        <source>Elongation (°)</source>
        <translation>Élongation (°)</translation>
    </message>
    <message>
        <source>Skyvane %1 · rise, set and twilight from liberfa (ERFA); rates from the moonlit sky model; altitudes without refraction</source>
        <translation>Skyvane %1 · levers, couchers et crépuscules par liberfa (ERFA) ; taux selon le modèle du ciel éclairé par la Lune ; hauteurs sans réfraction</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Observed: %1 periods, %2 meteors (observation log; ZHR with r = %3)</source>
        <translation>Observé : %1 périodes, %2 météores (journal d&apos;observation ; THZ avec r = %3)</translation>
    </message>
    <message>
        <source>UT start – end</source>
        <translation>TU début – fin</translation>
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
        <translation>Note</translation>
    </message>
    <message>
        <source>not used: %1</source>
        <translation>non utilisée : %1</translation>
    </message>
    <message>
        <source>… and %1 more periods (skyvane log zhr --periods lists them all)</source>
        <translation>… et %1 périodes de plus (skyvane log zhr --periods les liste toutes)</translation>
    </message>
    <message>
        <source> · hatched: radiant under 20°</source>
        <translation> · hachuré : radiant sous 20°</translation>
    </message>
    <message>
        <source>Near</source>
        <translation>Près de</translation>
    </message>
    <message>
        <source>Places: GeoNames, CC BY 4.0</source>
        <translation>Lieux : GeoNames, CC BY 4.0</translation>
    </message>
</context>
<context>
    <name>NightSetup</name>
    <message>
        <source>% of ZHR</source>
        <translation>% du THZ</translation>
    </message>
    <message>
        <source>meteors per hour</source>
        <translation>météores par heure</translation>
    </message>
    <message>
        <source>%1 at %2, night of %3</source>
        <translation>%1 à %2, nuit du %3</translation>
    </message>
    <message>
        <source>Times: %1 · limiting magnitude %2 · %3</source>
        <translation>Heures : %1 · magnitude limite %2 · %3</translation>
    </message>
    <message>
        <source>ZHR taken as 100, r %1</source>
        <translation>THZ pris égal à 100, r %1</translation>
    </message>
    <message>
        <source>ZHR %1 mid-night, r %2</source>
        <translation>THZ %1 au milieu de la nuit, r %2</translation>
    </message>
    <message>
        <source>local mean solar time</source>
        <translation>temps solaire moyen local</translation>
    </message>
    <message>
        <source>radiant</source>
        <translation>radiant</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>mesure</translation>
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
        <translation>estimation</translation>
    </message>
    <message>
        <source>Times: %1 · sky %2 mag/arcsec² (%3) · limiting magnitude %4 · %5</source>
        <translation>Heures : %1 · ciel %2 mag/arcsec² (%3) · magnitude limite %4 · %5</translation>
    </message>
</context>
<context>
    <name>ObservationsWindow</name>
    <message>
        <source>Observations</source>
        <translation>Observations</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>e.g. SCHFR</source>
        <translation>p. ex. SCHFR</translation>
    </message>
    <message>
        <source>YYYY-MM-DD (evening)</source>
        <translation>AAAA-MM-JJ (le soir)</translation>
    </message>
    <message>
        <source>site name</source>
        <translation>nom du site</translation>
    </message>
    <message>
        <source>north positive</source>
        <translation>nord positif</translation>
    </message>
    <message>
        <source>east positive</source>
        <translation>est positif</translation>
    </message>
    <message>
        <source>metres</source>
        <translation>mètres</translation>
    </message>
    <message>
        <source>Start (UT)</source>
        <translation>Début (TU)</translation>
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
        <translation>Obstr. % ou F</translation>
    </message>
    <message>
        <source>Add period</source>
        <translation>Ajouter une période</translation>
    </message>
    <message>
        <source>Remove period</source>
        <translation>Supprimer la période</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Export for IMO…</source>
        <translation>Exporter pour l&apos;IMO…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Observer</source>
        <translation>Observateur</translation>
    </message>
    <message>
        <source>IMO code</source>
        <translation>Code IMO</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Night of</source>
        <translation>Nuit du</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Latitude °N</source>
        <translation>Latitude °N</translation>
    </message>
    <message>
        <source>Longitude °E</source>
        <translation>Longitude °E</translation>
    </message>
    <message>
        <source>Elevation m</source>
        <translation>Altitude m</translation>
    </message>
    <message>
        <source>Export for IMO</source>
        <translation>Exporter pour l&apos;IMO</translation>
    </message>
    <message>
        <source>Import VMDB files</source>
        <translation>Importer des fichiers VMDB</translation>
    </message>
    <message>
        <source>VMDB files (*.csv);;All files (*)</source>
        <translation>Fichiers VMDB (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>ZHR ± σ</source>
        <translation>THZ ± σ</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>start: HH:MM or YYYY-MM-DD HH:MM (UT)</source>
        <translation>début : HH:MM ou AAAA-MM-JJ HH:MM (TU)</translation>
    </message>
    <message>
        <source>end: HH:MM or YYYY-MM-DD HH:MM (UT)</source>
        <translation>fin : HH:MM ou AAAA-MM-JJ HH:MM (TU)</translation>
    </message>
    <message>
        <source>ends before it starts: a period running past 0 h UT ends on the next day&apos;s date</source>
        <translation>finit avant de commencer : une période qui passe 0 h TU finit à la date du lendemain</translation>
    </message>
    <message>
        <source>longer than 0.49 days</source>
        <translation>plus longue que 0,49 jour</translation>
    </message>
    <message>
        <source>Teff: hours, more than 0</source>
        <translation>Teff : en heures, plus de 0</translation>
    </message>
    <message>
        <source>Teff longer than the period</source>
        <translation>Teff plus longue que la période</translation>
    </message>
    <message>
        <source>obstruction: 0 % to below 100 %</source>
        <translation>obstruction : de 0 % à moins de 100 %</translation>
    </message>
    <message>
        <source>obstruction: a factor F of at least 1, or a percentage such as 20 %</source>
        <translation>obstruction : un facteur F d&apos;au moins 1, ou un pourcentage comme 20 %</translation>
    </message>
    <message>
        <source>lm: 0 to 8</source>
        <translation>lm : 0 à 8</translation>
    </message>
    <message>
        <source>: a whole number of meteors</source>
        <translation> : un nombre entier de météores</translation>
    </message>
    <message>
        <source>no ZHR without the site&apos;s latitude and longitude</source>
        <translation>pas de THZ sans la latitude et la longitude du site</translation>
    </message>
    <message>
        <source>: radiant </source>
        <translation> : radiant à </translation>
    </message>
    <message>
        <source>° high, below 20°</source>
        <translation>° de hauteur, sous 20°</translation>
    </message>
    <message>
        <source>: Sun at </source>
        <translation> : Soleil à </translation>
    </message>
    <message>
        <source>°, above −12°</source>
        <translation>°, au-dessus de −12°</translation>
    </message>
    <message>
        <source>: outside its activity period</source>
        <translation> : hors de sa période d&apos;activité</translation>
    </message>
    <message>
        <source>Night of: a date YYYY-MM-DD (the evening&apos;s)</source>
        <translation>Nuit du : une date AAAA-MM-JJ (celle du soir)</translation>
    </message>
    <message>
        <source>Latitude: a number from -90 to 90 (north positive)</source>
        <translation>Latitude : un nombre de -90 à 90 (nord positif)</translation>
    </message>
    <message>
        <source>Longitude: a number from -180 to 180 (east positive)</source>
        <translation>Longitude : un nombre de -180 à 180 (est positif)</translation>
    </message>
    <message>
        <source>Period %1: %2</source>
        <translation>Période %1 : %2</translation>
    </message>
    <message>
        <source>Period %1: no count typed (type 0 for a shower watched and not seen)</source>
        <translation>Période %1 : aucun compte saisi (saisir 0 pour un essaim surveillé mais pas vu)</translation>
    </message>
    <message>
        <source>No period typed</source>
        <translation>Aucune période saisie</translation>
    </message>
    <message>
        <source>Not saved: </source>
        <translation>Non enregistré : </translation>
    </message>
    <message>
        <source>Saved as session %1 (%2 rate rows) in %3</source>
        <translation>Enregistré comme session %1 (%2 lignes de taux) dans %3</translation>
    </message>
    <message>
        <source>Not exported: </source>
        <translation>Non exporté : </translation>
    </message>
    <message>
        <source> (not saved: ids from 1)</source>
        <translation> (non enregistré : numéros à partir de 1)</translation>
    </message>
    <message>
        <source> (session %1 as saved)</source>
        <translation> (session %1 telle qu&apos;enregistrée)</translation>
    </message>
    <message>
        <source>Not exported: cannot write </source>
        <translation>Non exporté : impossible d&apos;écrire </translation>
    </message>
    <message>
        <source>Exported the Session, Rate and Magnitude files to </source>
        <translation>Fichiers Session, Rate et Magnitude exportés vers </translation>
    </message>
    <message>
        <source>Not imported: </source>
        <translation>Non importé : </translation>
    </message>
    <message>
        <source>period %1</source>
        <translation>période %1</translation>
    </message>
    <message>
        <source>periods %1-%2</source>
        <translation>périodes %1-%2</translation>
    </message>
    <message>
        <source>Field RA (°)</source>
        <translation>AD champ (°)</translation>
    </message>
    <message>
        <source>Field Dec (°)</source>
        <translation>Déc. champ (°)</translation>
    </message>
    <message>
        <source>Magnitude distributions: meteors per class of the period (or periods, e.g. 1-2) and shower; a meteor between two classes counts 0.5 in each</source>
        <translation>Distributions de magnitudes : météores par classe de la période (ou des périodes, p. ex. 1-2) et de l&apos;essaim ; un météore entre deux classes compte 0,5 dans chacune</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Essaim</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Add distribution</source>
        <translation>Ajouter une distribution</translation>
    </message>
    <message>
        <source>Remove distribution</source>
        <translation>Supprimer la distribution</translation>
    </message>
    <message>
        <source>field centre: RA in degrees, 0 to 360</source>
        <translation>centre du champ : AD en degrés, de 0 à 360</translation>
    </message>
    <message>
        <source>field centre: Dec in degrees, -90 to 90</source>
        <translation>centre du champ : Déc. en degrés, de -90 à 90</translation>
    </message>
    <message>
        <source>field centre: both RA and Dec, or neither</source>
        <translation>centre du champ : AD et Déc. ensemble, ou aucune</translation>
    </message>
    <message>
        <source>mag %1: meteors in halves (0, 0.5, 1, 1.5 ...)</source>
        <translation>mag %1 : météores par demis (0 ; 0,5 ; 1 ; 1,5 ...)</translation>
    </message>
    <message>
        <source>total %1 is not a whole number: a meteor between two classes counts 0.5 in each of them</source>
        <translation>le total %1 n&apos;est pas un nombre entier : un météore entre deux classes compte 0,5 dans chacune d&apos;elles</translation>
    </message>
    <message>
        <source>period: a row of the periods table, 1 to %1, or a run such as 1-2</source>
        <translation>période : une ligne du tableau des périodes, de 1 à %1, ou une suite comme 1-2</translation>
    </message>
    <message>
        <source>period %1 is empty</source>
        <translation>la période %1 est vide</translation>
    </message>
    <message>
        <source>period %1 has a fault</source>
        <translation>la période %1 comporte une erreur</translation>
    </message>
    <message>
        <source>%1 span more than 0.49 days</source>
        <translation>%1 : plus de 0,49 jour</translation>
    </message>
    <message>
        <source>shower: one of %1</source>
        <translation>essaim : l&apos;un de %1</translation>
    </message>
    <message>
        <source>no %1 count typed in %2</source>
        <translation>%2 : aucun compte de %1 saisi</translation>
    </message>
    <message>
        <source>total %1 is not the %2 %3 meteors counted in %4</source>
        <translation>%4 : le total %1 diffère des %2 météores %3 comptés</translation>
    </message>
    <message>
        <source>Distribution %1: %2</source>
        <translation>Distribution %1 : %2</translation>
    </message>
    <message>
        <source>; %1 magnitude distributions</source>
        <translation> ; %1 distributions de magnitudes</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>The typed session has not been saved. Save it before closing?</source>
        <translation>La session saisie n’a pas été enregistrée. L’enregistrer avant de fermer ?</translation>
    </message>
    <message>
        <source>Elevation: metres, from -1000 to 10000</source>
        <translation>Altitude : en mètres, de -1000 à 10000</translation>
    </message>
    <message>
        <source>Imported %1 sessions, %2 periods (%3 rate rows), %4 distributions; %5 rows already stored, %6 rows refused</source>
        <translation>Importé %1 sessions, %2 périodes (%3 lignes de taux), %4 distributions ; %5 lignes déjà enregistrées, %6 lignes refusées</translation>
    </message>
    <message>
        <source>; %1 duplicate rate rows skipped</source>
        <translation> ; %1 lignes de taux en double ignorées</translation>
    </message>
    <message>
        <source>A place by name (GeoNames, CC BY 4.0): Enter fills latitude, longitude and elevation</source>
        <translation>Un lieu par son nom (GeoNames, CC BY 4.0) : Entrée remplit latitude, longitude et altitude</translation>
    </message>
</context>
<context>
    <name>OverlayControls</name>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Dark -18°</source>
        <translation>Nuit -18°</translation>
    </message>
    <message>
        <source>Rate now</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Night total</source>
        <translation>Σ nuit</translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <translation>Mag. lim.</translation>
    </message>
    <message>
        <source>The dark-sky limiting magnitude </source>
        <translation>La magnitude limite du ciel noir </translation>
    </message>
    <message>
        <source> must lie within </source>
        <translation> doit être dans l&apos;intervalle </translation>
    </message>
    <message>
        <source>Rate now</source>
        <comment>with room</comment>
        <translation>Taux actuel</translation>
    </message>
    <message>
        <source>Night total</source>
        <comment>with room</comment>
        <translation>Total de la nuit</translation>
    </message>
    <message>
        <source>Dark-sky lm</source>
        <comment>with room</comment>
        <translation>Magn. limite (ciel noir)</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Nuages</translation>
    </message>
    <message>
        <source>Cloud forecast file…</source>
        <translation>Fichier de prévision des nuages…</translation>
    </message>
    <message>
        <source>Cloud forecast file</source>
        <translation>Fichier de prévision des nuages</translation>
    </message>
    <message>
        <source>GRIB2 forecasts (*.grib2 *.grb2 *.grib);;All files (*)</source>
        <translation>Prévisions GRIB2 (*.grib2 *.grb2 *.grib);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The cloud forecast (%1 to %2) does not cover the map&apos;s instant: no clouds drawn</source>
        <translation>La prévision des nuages (%1 à %2) ne couvre pas l&apos;instant de la carte : pas de nuages dessinés</translation>
    </message>
    <message>
        <source>Dark -18°</source>
        <comment>with room</comment>
        <translation>Nuit astronomique -18°</translation>
    </message>
</context>
<context>
    <name>PlaceField</name>
    <message>
        <source>Places cannot be read: %1</source>
        <translation>Les lieux ne peuvent pas être lus : %1</translation>
    </message>
    <message>
        <source>“%1” names several places: choose one from the list.</source>
        <translation>« %1 » désigne plusieurs lieux : choisissez-en un dans la liste.</translation>
    </message>
    <message>
        <source>No place is called “%1”. Nearest names: %2</source>
        <translation>Aucun lieu ne s’appelle « %1 ». Noms les plus proches : %2</translation>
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
        <translation>à %1</translation>
    </message>
    <message>
        <source>%1 km %2 of %3</source>
        <translation>à %1 km au %2 de %3</translation>
    </message>
</context>
<context>
    <name>ProfileChart</name>
    <message>
        <source>Solar longitude (J2000), degrees</source>
        <translation>Longitude solaire (J2000), degrés</translation>
    </message>
    <message>
        <source>Date (0 h UT)</source>
        <translation>Date (0 h TU)</translation>
    </message>
    <message>
        <source>No period passes the rules</source>
        <translation>Aucune période ne satisfait les règles</translation>
    </message>
    <message>
        <source>ZHR ± σ of the observers&apos; periods</source>
        <translation>THZ ± σ des périodes des observateurs</translation>
    </message>
    <message>
        <source>catalogue&apos;s forecast</source>
        <translation>prévision du catalogue</translation>
    </message>
    <message>
        <source>peak: %1 UT, λ %2°, ZHR %3 ± %4</source>
        <translation>maximum : %1 TU, λ %2°, THZ %3 ± %4</translation>
    </message>
    <message>
        <source>%1 %2: activity profile from %3 periods</source>
        <translation>%1 %2 : profil d’activité d’après %3 périodes</translation>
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
        <translation>latitude</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>longitude</translation>
    </message>
    <message>
        <source>(east positive)</source>
        <translation>(est positif)</translation>
    </message>
    <message>
        <source>Shower:</source>
        <translation>Essaim :</translation>
    </message>
    <message>
        <source>Radiant altitude</source>
        <translation>Hauteur du radiant</translation>
    </message>
    <message>
        <source>(under 20°: the rate is unreliable)</source>
        <translation>(sous 20° : taux peu fiable)</translation>
    </message>
    <message>
        <source>Sun altitude</source>
        <translation>Hauteur du Soleil</translation>
    </message>
    <message>
        <source>Moon altitude</source>
        <translation>Hauteur de la Lune</translation>
    </message>
    <message>
        <source>% illuminated</source>
        <translation>% éclairée</translation>
    </message>
    <message>
        <source>(down)</source>
        <translation>(couchée)</translation>
    </message>
    <message>
        <source>Limiting magnitude</source>
        <translation>Magnitude limite</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Taux horaire</translation>
    </message>
    <message>
        <source>% of ZHR</source>
        <translation>% du THZ</translation>
    </message>
    <message>
        <source>(twilight brightens the sky)</source>
        <translation>(le crépuscule éclaircit le ciel)</translation>
    </message>
    <message>
        <source>Dark sky</source>
        <translation>Ciel noir</translation>
    </message>
    <message>
        <source>mag/arcsec² at the zenith</source>
        <translation>mag/arcsec² au zénith</translation>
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
        <translation>Heures : %1 · magnitude limite %2 · chaque nuit de midi à midi, heure locale</translation>
    </message>
</context>
<context>
    <name>SeasonChart</name>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Déc.</translation>
    </message>
    <message>
        <source>Best night: %1, %2 meteors</source>
        <translation>Meilleure nuit : %1, %2 météores</translation>
    </message>
    <message>
        <source>No meteors expected this season</source>
        <translation>Aucun météore attendu cette saison</translation>
    </message>
    <message>
        <source>best hour around %1, %2 per hour</source>
        <translation>meilleure heure vers %1, %2 par heure</translation>
    </message>
    <message>
        <source>No nights to draw</source>
        <translation>Aucune nuit à tracer</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>best night</source>
        <translation>meilleure nuit</translation>
    </message>
    <message>
        <source>Night&apos;s sum (% of ZHR × h)</source>
        <translation>Somme de la nuit (% du THZ × h)</translation>
    </message>
    <message>
        <source>Meteors expected per night</source>
        <translation>Météores attendus par nuit</translation>
    </message>
    <message>
        <source>Dark hours</source>
        <translation>Heures sombres</translation>
    </message>
    <message>
        <source>Expected meteors in the night</source>
        <translation>Météores attendus</translation>
    </message>
    <message>
        <source>Best night</source>
        <translation>Meilleure nuit</translation>
    </message>
    <message>
        <source>Dark (Sun below −12°)</source>
        <translation>Nuit (Soleil sous −12°)</translation>
    </message>
    <message>
        <source>of it with the Moon up</source>
        <translation>dont Lune levée</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Moon&apos;s phase mid-night</source>
        <translation>Phase de la Lune</translation>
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
        <translation>meilleure nuit</translation>
    </message>
    <message>
        <source>%1 at %2, %3 to %4</source>
        <translation>%1 à %2, du %3 au %4</translation>
    </message>
    <message>
        <source>Times: %1; dark: the Sun at or below -12 degrees</source>
        <translation>Heures : %1 ; nuit : le Soleil à -12 degrés ou plus bas</translation>
    </message>
    <message>
        <source>night        total   best hour   rate   Moon lit  Moon up dark  dark h</source>
        <extracomment>The columns&apos; heads: each ends where its column of numbers ends.</extracomment>
        <translation>nuit         total   meill. h    taux   Lune écl    Lune levée  nuit h</translation>
    </message>
    <message>
        <source>best night: </source>
        <translation>meilleure nuit : </translation>
    </message>
    <message>
        <source>no meteors expected this season</source>
        <translation>aucun météore attendu cette saison</translation>
    </message>
</context>
<context>
    <name>SeasonSection</name>
    <message>
        <source>No night of the season expects a meteor here.</source>
        <translation>Aucune nuit de la saison ne laisse attendre de météore ici.</translation>
    </message>
    <message>
        <source>Best night: %1, %2 (% of ZHR × hours)</source>
        <translation>Meilleure nuit : %1, %2 (% du THZ × heures)</translation>
    </message>
    <message>
        <source>Best night: %1, %2 meteors</source>
        <translation>Meilleure nuit : %1, %2 météores</translation>
    </message>
    <message>
        <source>, best hour %1</source>
        <translation>, meilleure heure %1</translation>
    </message>
    <message>
        <source> · maximum in the night of %1</source>
        <translation> · maximum dans la nuit du %1</translation>
    </message>
    <message>
        <source>The season at one place: %1</source>
        <translation>La saison en un lieu : %1</translation>
    </message>
    <message>
        <source>Every night computed as the night above: the same place, clock, limiting magnitude and steps.</source>
        <translation>Chaque nuit calculée comme la nuit ci-dessus : même lieu, même horloge, même magnitude limite et mêmes pas.</translation>
    </message>
    <message>
        <source>Night of</source>
        <translation>Nuit du</translation>
    </message>
    <message>
        <source>Expected total</source>
        <translation>Total attendu</translation>
    </message>
    <message>
        <source>Best hour</source>
        <translation>Meilleure heure</translation>
    </message>
    <message>
        <source>Best-hour rate</source>
        <translation>Taux meill. heure</translation>
    </message>
    <message>
        <source>Moon lit</source>
        <translation>Lune éclairée</translation>
    </message>
    <message>
        <source>Moon up, dark (h)</source>
        <translation>Nuit, Lune levée (h)</translation>
    </message>
    <message>
        <source>Dark (h)</source>
        <translation>Nuit (h)</translation>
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
        <translation>La saison demande un essaim du catalogue, pas un radiant saisi à la main.</translation>
    </message>
</context>
<context>
    <name>ShowerPicker</name>
    <message>
        <source>By hand</source>
        <translation>À la main</translation>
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
        <translation>inconnu</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>From max</source>
        <translation>Au max.</translation>
    </message>
    <message>
        <source>RA</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Déc.</translation>
    </message>
    <message>
        <source>ZHR now</source>
        <translation>THZ act.</translation>
    </message>
    <message>
        <source>ZHR max</source>
        <translation>THZ max</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>%1 is not active then (period %2): it has no radiant or ZHR.</source>
        <translation>%1 n&apos;est pas actif à cet instant (période %2) : ni radiant ni THZ.</translation>
    </message>
    <message>
        <source>ZHR now &quot;unknown&quot;: no activity profile (B) is known for that shower.</source>
        <translation>THZ act. « inconnu » : aucun profil d&apos;activité (B) n&apos;est connu pour cet essaim.</translation>
    </message>
    <message>
        <source>Showers of the catalogue, maxima in %1 (UT)</source>
        <translation>Essaims du catalogue, maximums en %1 (TU)</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Maximum (UT)</source>
        <translation>Maximum (TU)</translation>
    </message>
    <message>
        <source>Sol.long.</source>
        <translation>Long.sol.</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Shower at %1 (solar longitude %2°, J2000)</source>
        <translation>Essaim le %1 (longitude solaire %2°, J2000)</translation>
    </message>
    <message>
        <source>Showers active at %1 (solar longitude %2°, J2000)</source>
        <translation>Essaims actifs le %1 (longitude solaire %2°, J2000)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Skyvane © the authors</source>
        <translation>Skyvane © les auteurs</translation>
    </message>
    <message>
        <source>Dec deg</source>
        <translation>Déc °</translation>
    </message>
    <message>
        <source>RA h</source>
        <translation>AD h</translation>
    </message>
    <message>
        <source>Radiant</source>
        <translation>Radiant</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>TU</translation>
    </message>
    <message>
        <source>Red Line</source>
        <translation>Rouge :</translation>
    </message>
    <message>
        <source>50% of  ZHR</source>
        <translation>50% du THZ</translation>
    </message>
    <message>
        <source>Green Line = nautical twilight</source>
        <translation>Vert = crépuscule nautique</translation>
    </message>
    <message>
        <source>EarthGrazers</source>
        <translation>Rasants</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Shower</source>
        <translation>Essaim</translation>
    </message>
    <message>
        <source>Observations…</source>
        <translation>Observations…</translation>
    </message>
    <message>
        <source>RA h: a number from 0 to 24</source>
        <translation>AD h : un nombre de 0 à 24</translation>
    </message>
    <message>
        <source>Dec deg: a number from -90 to 90</source>
        <translation>Déc ° : un nombre de -90 à 90</translation>
    </message>
    <message>
        <source>Dark-sky lm: a number from 1 up to, not including, 7.93</source>
        <translation>Mag. lim. : un nombre de 1 à 7,93 exclu</translation>
    </message>
    <message>
        <source>  radiant %1°  Sun %2°  rate %3%4</source>
        <translation>  radiant %1°  Soleil %2°  taux %3%4</translation>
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
        <translation>Lignes pour daltoniens</translation>
    </message>
    <message>
        <source>Line colours that stay apart for protanopia, deuteranopia and tritanopia; from the next press</source>
        <translation>Couleurs de lignes qui restent distinctes en protanopie, deutéranopie et tritanopie ; dès le prochain calcul</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Date: a night&apos;s date lies within 0001-01-02 to 9999-12-30</source>
        <translation>Date : la date d’une nuit est comprise entre 0001-01-02 et 9999-12-30</translation>
    </message>
    <message>
        <source>Sky brightness</source>
        <translation>Luminosité du ciel</translation>
    </message>
    <message>
        <source>Shade the sky&apos;s brightness at the zenith, with the imported light atlas; from the next press</source>
        <translation>Ombrer la luminosité du ciel au zénith, avec l&apos;atlas de lumière importé ; dès le prochain calcul</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>© the authors</source>
        <translation>© les auteurs</translation>
    </message>
    <message>
        <source>the Skyvane team</source>
        <translation>l&apos;équipe Skyvane</translation>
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
        <translation>Carte à %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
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
        <translation>1 jour</translation>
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
        <translation>estimation</translation>
    </message>
    <message>
        <source>atlas</source>
        <translation>atlas</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>mesure</translation>
    </message>
    <message>
        <source>Bortle</source>
        <translation>Bortle</translation>
    </message>
    <message>
        <source>from lm</source>
        <translation>de la mag. lim.</translation>
    </message>
    <message>
        <source>Where to go: %1, night of %2, within %3 km of home</source>
        <translation>Où aller : %1, nuit du %2, à moins de %3 km de chez soi</translation>
    </message>
    <message>
        <source>Home: %1 (%2); sky %3; expected total %4, best hour %5</source>
        <translation>Chez soi : %1 (%2) ; ciel %3 ; total attendu %4, meilleure heure %5</translation>
    </message>
    <message>
        <source>Times: %1; %2 sites ranked, the best site nearest each place</source>
        <translation>Heures : %1 ; %2 sites classés, le meilleur site par lieu le plus proche</translation>
    </message>
    <message>
        <source>Places: GeoNames, CC BY 4.0.</source>
        <translation>Lieux : GeoNames, CC BY 4.0.</translation>
    </message>
    <message>
        <source>Sky: estimate from the population of the places around (Walker 1977).</source>
        <translation>Ciel : estimation d&apos;après la population des lieux alentour (Walker 1977).</translation>
    </message>
    <message>
        <source>#</source>
        <extracomment>The columns&apos; heads of the sites&apos; table: &quot;#&quot;, the nearest place, the distance from home in km, the direction from home, the sky&apos;s brightness in mag/arcsec² and its source, the expected meteors, the best hour.</extracomment>
        <translation>#</translation>
    </message>
    <message>
        <source>nearest place</source>
        <translation>lieu le plus proche</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>direction</translation>
    </message>
    <message>
        <source>sky</source>
        <translation>ciel</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>best hour</source>
        <translation>meilleure heure</translation>
    </message>
    <message>
        <source>no site within the radius</source>
        <translation>aucun site dans le rayon</translation>
    </message>
    <message>
        <source>%1 clouds</source>
        <translation>%1 nuages</translation>
    </message>
</context>
<context>
    <name>WhereMap</name>
    <message>
        <source>Where to go: %1, night of %2</source>
        <translation>Où aller : %1, nuit du %2</translation>
    </message>
    <message>
        <source>Home %1: %2 meteors expected; %3 sites ranked</source>
        <translation>Domicile %1 : %2 météores attendus ; %3 sites classés</translation>
    </message>
    <message>
        <source>Places: GeoNames, CC BY 4.0.</source>
        <translation>Lieux : GeoNames, CC BY 4.0.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>home</source>
        <translation>domicile</translation>
    </message>
    <message>
        <source>Best sites</source>
        <translation>Meilleurs sites</translation>
    </message>
    <message>
        <source>%1 km, %2°, %3 mag/arcsec², %4 meteors</source>
        <translation>%1 km, %2°, %3 mag/arcsec², %4 météores</translation>
    </message>
</context>
<context>
    <name>WhereView</name>
    <message>
        <source>estimate</source>
        <translation>estimation</translation>
    </message>
    <message>
        <source>atlas</source>
        <translation>atlas</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>mesureur</translation>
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
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Sky (mag/arcsec²)</source>
        <translation>Ciel (mag/arcsec²)</translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>Météores</translation>
    </message>
    <message>
        <source>Best hour</source>
        <translation>Meilleure heure</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Nuages</translation>
    </message>
    <message>
        <source>Radius (km)</source>
        <translation>Rayon (km)</translation>
    </message>
    <message>
        <source>Places: %1</source>
        <translation>Lieux : %1</translation>
    </message>
    <message>
        <source>Show a night first: its place is the home searched around.</source>
        <translation>Affichez d’abord une nuit : la recherche se fait autour de son lieu.</translation>
    </message>
    <message>
        <source>Radius: a number of km from 1 to 500</source>
        <translation>Rayon : un nombre de km de 1 à 500</translation>
    </message>
    <message>
        <source>Ranking the sites within %1 km…</source>
        <translation>Classement des sites à moins de %1 km…</translation>
    </message>
    <message>
        <source>The sites could not be ranked: %1</source>
        <translation>Les sites n’ont pas pu être classés : %1</translation>
    </message>
    <message>
        <source>%1 sites ranked within the radius; home (%2): %3 meteors. Double-click a site for its night.</source>
        <translation>%1 sites classés dans le rayon ; domicile (%2) : %3 météores. Double-cliquez sur un site pour sa nuit.</translation>
    </message>
</context>
<context>
    <name>WindowMessage</name>
    <message>
        <source>%1 is not active on %2 (period %3 to %4)</source>
        <translation>%1 n’est pas active le %2 (période du %3 au %4)</translation>
    </message>
    <message>
        <source>Unknown shower code %1 (nearest: %2)</source>
        <translation>Code d’essaim inconnu %1 (les plus proches : %2)</translation>
    </message>
    <message>
        <source>%1 is no time zone known here: give a name such as Europe/Berlin or an offset such as UTC+02:00</source>
        <translation>%1 n’est pas un fuseau horaire connu ici : donnez un nom comme Europe/Paris ou un décalage comme UTC+02:00</translation>
    </message>
    <message>
        <source>Time zone %1: the offset must lie within %2 to %3 hours</source>
        <translation>Fuseau horaire %1 : le décalage doit être compris entre %2 et %3 heures</translation>
    </message>
    <message>
        <source>The time zone %1 of %2 is unknown to this system; type a time zone</source>
        <translation>Le fuseau horaire %1 de %2 est inconnu de ce système ; saisissez un fuseau horaire</translation>
    </message>
    <message>
        <source>The time zone&apos;s offset is not a finite number</source>
        <translation>Le décalage du fuseau horaire n’est pas un nombre fini</translation>
    </message>
    <message>
        <source>The latitude is not a finite number</source>
        <translation>La latitude n’est pas un nombre fini</translation>
    </message>
    <message>
        <source>The longitude is not a finite number</source>
        <translation>La longitude n’est pas un nombre fini</translation>
    </message>
    <message>
        <source>The latitude must lie between -90 and 90 degrees</source>
        <translation>La latitude doit être comprise entre -90 et 90 degrés</translation>
    </message>
    <message>
        <source>The longitude must lie between -180 and 360 degrees</source>
        <translation>La longitude doit être comprise entre -180 et 360 degrés</translation>
    </message>
    <message>
        <source>The radiant&apos;s declination must lie between -90 and 90 degrees</source>
        <translation>La déclinaison du radiant doit être comprise entre -90 et 90 degrés</translation>
    </message>
    <message>
        <source>There is no such date</source>
        <translation>Cette date n’existe pas</translation>
    </message>
    <message>
        <source>The step must lie between 1 and 60 minutes</source>
        <translation>Le pas doit être compris entre 1 et 60 minutes</translation>
    </message>
    <message>
        <source>The instant is not a finite Julian Day</source>
        <translation>L’instant n’est pas un jour julien fini</translation>
    </message>
    <message>
        <source>The night&apos;s window must end after it starts, within two days</source>
        <translation>La fenêtre de la nuit doit finir après son début, en deux jours au plus</translation>
    </message>
    <message>
        <source>Sunset and sunrise are not in order within the night&apos;s window</source>
        <translation>Le coucher et le lever du Soleil ne sont pas dans l’ordre dans la fenêtre de la nuit</translation>
    </message>
    <message>
        <source>The activity period of %1 has no date %2</source>
        <translation>La période d’activité de %1 n’a pas de date %2</translation>
    </message>
    <message>
        <source>The activity period of %1 leaves the years 1 to 9999</source>
        <translation>La période d’activité de %1 sort des années 1 à 9999</translation>
    </message>
    <message>
        <source>The radius must be 1 to 500 km</source>
        <translation>Le rayon doit être de 1 à 500 km</translation>
    </message>
    <message>
        <source>The sites&apos; spacing must be 0.5 to 20 km</source>
        <translation>L’espacement des sites doit être de 0,5 à 20 km</translation>
    </message>
    <message>
        <source>The number of sites must be 1 to 50</source>
        <translation>Le nombre de sites doit être de 1 à 50</translation>
    </message>
    <message>
        <source>The database %1 is a folder</source>
        <translation>La base de données %1 est un dossier</translation>
    </message>
    <message>
        <source>The database %1 does not exist (import observations first)</source>
        <translation>La base de données %1 n’existe pas (importez d’abord des observations)</translation>
    </message>
    <message>
        <source>The database %1 is read-only (its file or its folder cannot be written); nothing was changed</source>
        <translation>La base de données %1 est en lecture seule (son fichier ou son dossier ne peut être écrit) ; rien n’a été modifié</translation>
    </message>
    <message>
        <source>The database %1 holds no observations (import observations first)</source>
        <translation>La base de données %1 ne contient aucune observation (importez d’abord des observations)</translation>
    </message>
    <message>
        <source>The database %1 is damaged (%2); it was left as it is: restore a copy</source>
        <translation>La base de données %1 est endommagée (%2) ; elle a été laissée telle quelle : restaurez une copie</translation>
    </message>
    <message>
        <source>The database %1 is an SQLite database of another program; it was left as it is</source>
        <translation>La base de données %1 est une base SQLite d’un autre programme ; elle a été laissée telle quelle</translation>
    </message>
    <message>
        <source>The database %1 has schema version %2, newer than this program&apos;s %3; it was left as it is (use a newer Skyvane)</source>
        <translation>La base de données %1 a la version de schéma %2, plus récente que la %3 de ce programme ; elle a été laissée telle quelle (utilisez un Skyvane plus récent)</translation>
    </message>
    <message>
        <source>Cannot open the database %1: %2</source>
        <translation>Impossible d’ouvrir la base de données %1 : %2</translation>
    </message>
</context>
</TS>
