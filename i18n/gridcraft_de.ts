<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Catalogue</name>
    <message>
        <source>dome, left piece</source>
        <translation>Kuppel, linkes Stück</translation>
    </message>
    <message>
        <source>long lying strip, left end</source>
        <translation>langer liegender Streifen, linkes Ende</translation>
    </message>
    <message>
        <source>square frame, top left</source>
        <translation>quadratischer Rahmen, oben links</translation>
    </message>
    <message>
        <source>square frame, bottom left</source>
        <translation>quadratischer Rahmen, unten links</translation>
    </message>
    <message>
        <source>short lying strip, left end</source>
        <translation>kurzer liegender Streifen, linkes Ende</translation>
    </message>
    <message>
        <source>diamond frame, top left</source>
        <translation>Rautenrahmen, oben links</translation>
    </message>
    <message>
        <source>diamond frame, bottom left</source>
        <translation>Rautenrahmen, unten links</translation>
    </message>
    <message>
        <source>H-shaped frame, left half</source>
        <translation>H-förmiger Rahmen, linke Hälfte</translation>
    </message>
    <message>
        <source>large triangle, left half</source>
        <translation>großes Dreieck, linke Hälfte</translation>
    </message>
    <message>
        <source>inverted triangle, left half</source>
        <translation>umgedrehtes Dreieck, linke Hälfte</translation>
    </message>
    <message>
        <source>dome, middle</source>
        <translation>Kuppel, Mitte</translation>
    </message>
    <message>
        <source>long lying strip, middle</source>
        <translation>langer liegender Streifen, Mitte</translation>
    </message>
    <message>
        <source>square frame, top right</source>
        <translation>quadratischer Rahmen, oben rechts</translation>
    </message>
    <message>
        <source>square frame, bottom right</source>
        <translation>quadratischer Rahmen, unten rechts</translation>
    </message>
    <message>
        <source>short lying strip, right end</source>
        <translation>kurzer liegender Streifen, rechtes Ende</translation>
    </message>
    <message>
        <source>diamond frame, top right</source>
        <translation>Rautenrahmen, oben rechts</translation>
    </message>
    <message>
        <source>diamond frame, bottom right</source>
        <translation>Rautenrahmen, unten rechts</translation>
    </message>
    <message>
        <source>H-shaped frame, right half</source>
        <translation>H-förmiger Rahmen, rechte Hälfte</translation>
    </message>
    <message>
        <source>large triangle, right half</source>
        <translation>großes Dreieck, rechte Hälfte</translation>
    </message>
    <message>
        <source>inverted triangle, right half</source>
        <translation>umgedrehtes Dreieck, rechte Hälfte</translation>
    </message>
    <message>
        <source>dome, right piece</source>
        <translation>Kuppel, rechtes Stück</translation>
    </message>
    <message>
        <source>long lying strip, right end</source>
        <translation>langer liegender Streifen, rechtes Ende</translation>
    </message>
    <message>
        <source>cross-shaped plate</source>
        <translation>kreuzförmige Platte</translation>
    </message>
    <message>
        <source>short upright strip, top end</source>
        <translation>kurzer stehender Streifen, oberes Ende</translation>
    </message>
    <message>
        <source>short upright strip, bottom end</source>
        <translation>kurzer stehender Streifen, unteres Ende</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>Scheibe</translation>
    </message>
    <message>
        <source>wheel with a dark tyre</source>
        <translation>Rad mit dunklem Reifen</translation>
    </message>
    <message>
        <source>plain square outline</source>
        <translation>einfacher quadratischer Umriss</translation>
    </message>
    <message>
        <source>rectangular frame, perforated top and bottom</source>
        <translation>rechteckiger Rahmen, oben und unten gelocht</translation>
    </message>
    <message>
        <source>narrow upright plate at the right edge</source>
        <translation>schmale stehende Platte am rechten Rand</translation>
    </message>
    <message>
        <source>long upright strip, top end</source>
        <translation>langer stehender Streifen, oberes Ende</translation>
    </message>
    <message>
        <source>long upright strip, middle</source>
        <translation>langer stehender Streifen, Mitte</translation>
    </message>
    <message>
        <source>long upright strip, bottom end</source>
        <translation>langer stehender Streifen, unteres Ende</translation>
    </message>
    <message>
        <source>triangular gable plate</source>
        <translation>dreieckige Giebelplatte</translation>
    </message>
    <message>
        <source>square plate with 4 by 4 holes</source>
        <translation>quadratische Platte mit 4 mal 4 Löchern</translation>
    </message>
    <message>
        <source>rectangular plate, upper half</source>
        <translation>rechteckige Platte, obere Hälfte</translation>
    </message>
    <message>
        <source>rectangular plate, lower half</source>
        <translation>rechteckige Platte, untere Hälfte</translation>
    </message>
    <message>
        <source>frame of strips, upper half</source>
        <translation>Rahmen aus Streifen, obere Hälfte</translation>
    </message>
    <message>
        <source>frame of strips, lower half</source>
        <translation>Rahmen aus Streifen, untere Hälfte</translation>
    </message>
    <message>
        <source>narrow upright plate at the left edge</source>
        <translation>schmale stehende Platte am linken Rand</translation>
    </message>
    <message>
        <source>grey slab, left part</source>
        <translation>graue Platte, linkes Stück</translation>
    </message>
    <message>
        <source>pair of narrow louvred shutters</source>
        <translation>zwei schmale Lamellenläden</translation>
    </message>
    <message>
        <source>railing, left end</source>
        <translation>Geländer, linkes Ende</translation>
    </message>
    <message>
        <source>red roof truss, upper left slope</source>
        <translation>roter Dachstuhl, obere linke Schräge</translation>
    </message>
    <message>
        <source>roof truss, lower left</source>
        <translation>Dachstuhl, unten links</translation>
    </message>
    <message>
        <source>red and white boards</source>
        <translation>rote und weiße Bretter</translation>
    </message>
    <message>
        <source>grey pyramid plate, top left</source>
        <translation>graue Pyramidenplatte, oben links</translation>
    </message>
    <message>
        <source>pyramid plate, bottom left</source>
        <translation>Pyramidenplatte, unten links</translation>
    </message>
    <message>
        <source>brick diamond, top left</source>
        <translation>Raute aus Ziegeln, oben links</translation>
    </message>
    <message>
        <source>brick diamond, bottom left</source>
        <translation>Raute aus Ziegeln, unten links</translation>
    </message>
    <message>
        <source>grey slab, middle</source>
        <translation>graue Platte, Mitte</translation>
    </message>
    <message>
        <source>double window with two panes</source>
        <translation>Doppelfenster mit zwei Scheiben</translation>
    </message>
    <message>
        <source>railing, middle</source>
        <translation>Geländer, Mitte</translation>
    </message>
    <message>
        <source>roof truss, upper middle</source>
        <translation>Dachstuhl, oben Mitte</translation>
    </message>
    <message>
        <source>roof truss, lower middle</source>
        <translation>Dachstuhl, unten Mitte</translation>
    </message>
    <message>
        <source>yellow tiled roof, left slope</source>
        <translation>gelbes Ziegeldach, linke Schräge</translation>
    </message>
    <message>
        <source>pyramid plate, top right</source>
        <translation>Pyramidenplatte, oben rechts</translation>
    </message>
    <message>
        <source>pyramid plate, bottom right</source>
        <translation>Pyramidenplatte, unten rechts</translation>
    </message>
    <message>
        <source>brick diamond, top right</source>
        <translation>Raute aus Ziegeln, oben rechts</translation>
    </message>
    <message>
        <source>brick diamond, bottom right</source>
        <translation>Raute aus Ziegeln, unten rechts</translation>
    </message>
    <message>
        <source>grey slab, right part</source>
        <translation>graue Platte, rechtes Stück</translation>
    </message>
    <message>
        <source>louvred panel</source>
        <translation>Lamellenwand</translation>
    </message>
    <message>
        <source>railing, right end</source>
        <translation>Geländer, rechtes Ende</translation>
    </message>
    <message>
        <source>roof truss, upper right slope</source>
        <translation>Dachstuhl, obere rechte Schräge</translation>
    </message>
    <message>
        <source>roof truss, lower right</source>
        <translation>Dachstuhl, unten rechts</translation>
    </message>
    <message>
        <source>tiled roof, middle</source>
        <translation>Ziegeldach, Mitte</translation>
    </message>
    <message>
        <source>grey arch, left half</source>
        <translation>grauer Bogen, linke Hälfte</translation>
    </message>
    <message>
        <source>upright pipe with a coupling</source>
        <translation>stehendes Rohr mit Muffe</translation>
    </message>
    <message>
        <source>pipe ending in a nozzle</source>
        <translation>Rohr mit Düse am Ende</translation>
    </message>
    <message>
        <source>cyan window with four red panes</source>
        <translation>türkises Fenster mit vier roten Scheiben</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <translation>rote Ziegelmauer</translation>
    </message>
    <message>
        <source>red ladder</source>
        <translation>rote Leiter</translation>
    </message>
    <message>
        <source>green window with four cyan panes</source>
        <translation>grünes Fenster mit vier türkisen Scheiben</translation>
    </message>
    <message>
        <source>blue square frame</source>
        <translation>blauer quadratischer Rahmen</translation>
    </message>
    <message>
        <source>red window frame with four panes</source>
        <translation>roter Fensterrahmen mit vier Scheiben</translation>
    </message>
    <message>
        <source>tiled roof, right slope</source>
        <translation>Ziegeldach, rechte Schräge</translation>
    </message>
    <message>
        <source>grey arch, right half</source>
        <translation>grauer Bogen, rechte Hälfte</translation>
    </message>
    <message>
        <source>thin red bar across</source>
        <translation>dünner roter Querbalken</translation>
    </message>
    <message>
        <source>short red bar, left part</source>
        <translation>kurzer roter Balken, linkes Stück</translation>
    </message>
    <message>
        <source>short red bar, right part</source>
        <translation>kurzer roter Balken, rechtes Stück</translation>
    </message>
    <message>
        <source>lying tube frame, left</source>
        <translation>liegender Rohrrahmen, links</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top left</source>
        <translation>Raute mit senkrechten Streifen, oben links</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom left</source>
        <translation>Raute mit senkrechten Streifen, unten links</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top left</source>
        <translation>Raute mit waagerechten Streifen, oben links</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom left</source>
        <translation>Raute mit waagerechten Streifen, unten links</translation>
    </message>
    <message>
        <source>lying tube with a branch down</source>
        <translation>liegendes Rohr mit Abzweig nach unten</translation>
    </message>
    <message>
        <source>tube from above turning right</source>
        <translation>Rohr von oben, biegt nach rechts ab</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, left half</source>
        <translation>kleine Raute mit waagerechten Streifen, linke Hälfte</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, top half</source>
        <translation>kleine Raute mit senkrechten Streifen, obere Hälfte</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, bottom half</source>
        <translation>kleine Raute mit senkrechten Streifen, untere Hälfte</translation>
    </message>
    <message>
        <source>lying tube frame, middle</source>
        <translation>liegender Rohrrahmen, Mitte</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top right</source>
        <translation>Raute mit senkrechten Streifen, oben rechts</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom right</source>
        <translation>Raute mit senkrechten Streifen, unten rechts</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top right</source>
        <translation>Raute mit waagerechten Streifen, oben rechts</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom right</source>
        <translation>Raute mit waagerechten Streifen, unten rechts</translation>
    </message>
    <message>
        <source>upright tube with a branch to the right</source>
        <translation>stehendes Rohr mit Abzweig nach rechts</translation>
    </message>
    <message>
        <source>straight lying tube</source>
        <translation>gerades liegendes Rohr</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, right half</source>
        <translation>kleine Raute mit waagerechten Streifen, rechte Hälfte</translation>
    </message>
    <message>
        <source>diamond tube frame, top left</source>
        <translation>Rohrrahmen als Raute, oben links</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom left</source>
        <translation>Rohrrahmen als Raute, unten links</translation>
    </message>
    <message>
        <source>lying tube frame, right</source>
        <translation>liegender Rohrrahmen, rechts</translation>
    </message>
    <message>
        <source>striped flared cap</source>
        <translation>gestreifte, trichterförmige Kappe</translation>
    </message>
    <message>
        <source>four-way tube cross</source>
        <translation>Rohrkreuz mit vier Wegen</translation>
    </message>
    <message>
        <source>square tube frame, top left</source>
        <translation>quadratischer Rohrrahmen, oben links</translation>
    </message>
    <message>
        <source>square tube frame, bottom left</source>
        <translation>quadratischer Rohrrahmen, unten links</translation>
    </message>
    <message>
        <source>upright tube with a branch from the left</source>
        <translation>stehendes Rohr mit Abzweig von links</translation>
    </message>
    <message>
        <source>straight upright tube</source>
        <translation>gerades stehendes Rohr</translation>
    </message>
    <message>
        <source>striped flared end</source>
        <translation>gestreiftes, trichterförmiges Ende</translation>
    </message>
    <message>
        <source>diamond tube frame, top right</source>
        <translation>Rohrrahmen als Raute, oben rechts</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom right</source>
        <translation>Rohrrahmen als Raute, unten rechts</translation>
    </message>
    <message>
        <source>upright tube frame, top</source>
        <translation>stehender Rohrrahmen, oben</translation>
    </message>
    <message>
        <source>upright tube frame, middle</source>
        <translation>stehender Rohrrahmen, Mitte</translation>
    </message>
    <message>
        <source>upright tube frame, bottom</source>
        <translation>stehender Rohrrahmen, unten</translation>
    </message>
    <message>
        <source>square tube frame, top right</source>
        <translation>quadratischer Rohrrahmen, oben rechts</translation>
    </message>
    <message>
        <source>square tube frame, bottom right</source>
        <translation>quadratischer Rohrrahmen, unten rechts</translation>
    </message>
    <message>
        <source>red upright rod</source>
        <translation>roter stehender Stab</translation>
    </message>
    <message>
        <source>lying tube with a coupling</source>
        <translation>liegendes Rohr mit Muffe</translation>
    </message>
    <message>
        <source>red rod, upper part</source>
        <translation>roter Stab, oberes Stück</translation>
    </message>
    <message>
        <source>red rod, lower part</source>
        <translation>roter Stab, unteres Stück</translation>
    </message>
    <message>
        <source>tube end fitting with a red rod</source>
        <translation>Rohrendstück mit rotem Stab</translation>
    </message>
    <message>
        <source>letter a</source>
        <translation>Buchstabe a</translation>
    </message>
    <message>
        <source>letter e</source>
        <translation>Buchstabe e</translation>
    </message>
    <message>
        <source>letter i</source>
        <translation>Buchstabe i</translation>
    </message>
    <message>
        <source>letter m</source>
        <translation>Buchstabe m</translation>
    </message>
    <message>
        <source>letter q</source>
        <translation>Buchstabe q</translation>
    </message>
    <message>
        <source>letter u</source>
        <translation>Buchstabe u</translation>
    </message>
    <message>
        <source>letter y</source>
        <translation>Buchstabe y</translation>
    </message>
    <message>
        <source>digit 1</source>
        <translation>Ziffer 1</translation>
    </message>
    <message>
        <source>digit 5</source>
        <translation>Ziffer 5</translation>
    </message>
    <message>
        <source>digit 9</source>
        <translation>Ziffer 9</translation>
    </message>
    <message>
        <source>letter b</source>
        <translation>Buchstabe b</translation>
    </message>
    <message>
        <source>letter f</source>
        <translation>Buchstabe f</translation>
    </message>
    <message>
        <source>letter j</source>
        <translation>Buchstabe j</translation>
    </message>
    <message>
        <source>letter n</source>
        <translation>Buchstabe n</translation>
    </message>
    <message>
        <source>letter r</source>
        <translation>Buchstabe r</translation>
    </message>
    <message>
        <source>letter v</source>
        <translation>Buchstabe v</translation>
    </message>
    <message>
        <source>letter z</source>
        <translation>Buchstabe z</translation>
    </message>
    <message>
        <source>digit 2</source>
        <translation>Ziffer 2</translation>
    </message>
    <message>
        <source>digit 6</source>
        <translation>Ziffer 6</translation>
    </message>
    <message>
        <source>digit 0</source>
        <translation>Ziffer 0</translation>
    </message>
    <message>
        <source>letter c</source>
        <translation>Buchstabe c</translation>
    </message>
    <message>
        <source>letter g</source>
        <translation>Buchstabe g</translation>
    </message>
    <message>
        <source>letter k</source>
        <translation>Buchstabe k</translation>
    </message>
    <message>
        <source>letter o</source>
        <translation>Buchstabe o</translation>
    </message>
    <message>
        <source>letter s</source>
        <translation>Buchstabe s</translation>
    </message>
    <message>
        <source>letter w</source>
        <translation>Buchstabe w</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>Pluszeichen</translation>
    </message>
    <message>
        <source>digit 3</source>
        <translation>Ziffer 3</translation>
    </message>
    <message>
        <source>digit 7</source>
        <translation>Ziffer 7</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>Gleichheitszeichen</translation>
    </message>
    <message>
        <source>letter d</source>
        <translation>Buchstabe d</translation>
    </message>
    <message>
        <source>letter h</source>
        <translation>Buchstabe h</translation>
    </message>
    <message>
        <source>letter l</source>
        <translation>Buchstabe l</translation>
    </message>
    <message>
        <source>letter p</source>
        <translation>Buchstabe p</translation>
    </message>
    <message>
        <source>letter t</source>
        <translation>Buchstabe t</translation>
    </message>
    <message>
        <source>letter x</source>
        <translation>Buchstabe x</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>Minuszeichen</translation>
    </message>
    <message>
        <source>digit 4</source>
        <translation>Ziffer 4</translation>
    </message>
    <message>
        <source>digit 8</source>
        <translation>Ziffer 8</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>Geteiltzeichen</translation>
    </message>
    <message>
        <source>grey wolf&apos;s head</source>
        <translation>Kopf eines grauen Wolfs</translation>
    </message>
    <message>
        <source>crescent moon with a face</source>
        <translation>Mondsichel mit Gesicht</translation>
    </message>
    <message>
        <source>red frog</source>
        <translation>roter Frosch</translation>
    </message>
    <message>
        <source>birthday cake with three candles</source>
        <translation>Geburtstagskuchen mit drei Kerzen</translation>
    </message>
    <message>
        <source>Christmas tree</source>
        <translation>Weihnachtsbaum</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>Segelboot</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>Schneemann</translation>
    </message>
    <message>
        <source>blue tile</source>
        <translation>blaue Fliese</translation>
    </message>
    <message>
        <source>cyan tile</source>
        <translation>türkise Fliese</translation>
    </message>
    <message>
        <source>purple tile</source>
        <translation>lila Fliese</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>weißes Kaninchen</translation>
    </message>
    <message>
        <source>red and grey fox</source>
        <translation>rot-grauer Fuchs</translation>
    </message>
    <message>
        <source>red and yellow fish</source>
        <translation>rot-gelber Fisch</translation>
    </message>
    <message>
        <source>autumn leaf</source>
        <translation>Herbstblatt</translation>
    </message>
    <message>
        <source>clock face</source>
        <translation>Zifferblatt</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>grüner Baum</translation>
    </message>
    <message>
        <source>painted egg</source>
        <translation>bemaltes Ei</translation>
    </message>
    <message>
        <source>dark grey tile</source>
        <translation>dunkelgraue Fliese</translation>
    </message>
    <message>
        <source>green tile</source>
        <translation>grüne Fliese</translation>
    </message>
    <message>
        <source>red tile</source>
        <translation>rote Fliese</translation>
    </message>
    <message>
        <source>child&apos;s face with red hair</source>
        <translation>Kindergesicht mit roten Haaren</translation>
    </message>
    <message>
        <source>face with curly hair and glasses</source>
        <translation>Gesicht mit Locken und Brille</translation>
    </message>
    <message>
        <source>person in a blue cap</source>
        <translation>Mensch mit blauer Mütze</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>lachendes Gesicht</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>Raumfähre</translation>
    </message>
    <message>
        <source>elephant&apos;s head</source>
        <translation>Elefantenkopf</translation>
    </message>
    <message>
        <source>the Earth</source>
        <translation>die Erde</translation>
    </message>
    <message>
        <source>light grey tile</source>
        <translation>hellgraue Fliese</translation>
    </message>
    <message>
        <source>white tile</source>
        <translation>weiße Fliese</translation>
    </message>
    <message>
        <source>yellow school bus</source>
        <translation>gelber Schulbus</translation>
    </message>
    <message>
        <source>bunch of balloons</source>
        <translation>Strauß Luftballons</translation>
    </message>
    <message>
        <source>red car, front view</source>
        <translation>rotes Auto, von vorn</translation>
    </message>
    <message>
        <source>dump truck</source>
        <translation>Kipplaster</translation>
    </message>
    <message>
        <source>black and white bird</source>
        <translation>schwarz-weißer Vogel</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>Biene</translation>
    </message>
    <message>
        <source>pumpkin lantern</source>
        <translation>Kürbislaterne</translation>
    </message>
    <message>
        <source>ringed planet</source>
        <translation>Planet mit Ring</translation>
    </message>
    <message>
        <source>magenta tile</source>
        <translation>magentafarbene Fliese</translation>
    </message>
    <message>
        <source>yellow tile</source>
        <translation>gelbe Fliese</translation>
    </message>
    <message>
        <source>brick block, upper half</source>
        <translation>Ziegelblock, obere Hälfte</translation>
    </message>
    <message>
        <source>brick block, lower half</source>
        <translation>Ziegelblock, untere Hälfte</translation>
    </message>
    <message>
        <source>pair of red rails, top</source>
        <translation>zwei rote Schienen, oben</translation>
    </message>
    <message>
        <source>pair of rails, middle</source>
        <translation>zwei Schienen, Mitte</translation>
    </message>
    <message>
        <source>pair of rails, bottom</source>
        <translation>zwei Schienen, unten</translation>
    </message>
    <message>
        <source>two short red bars at the left</source>
        <translation>zwei kurze rote Balken links</translation>
    </message>
    <message>
        <source>two short red bars at the right</source>
        <translation>zwei kurze rote Balken rechts</translation>
    </message>
    <message>
        <source>two long red bars</source>
        <translation>zwei lange rote Balken</translation>
    </message>
    <message>
        <source>red ring target</source>
        <translation>rote Zielscheibe mit Ringen</translation>
    </message>
    <message>
        <source>tube fitting, branch to the right</source>
        <translation>Rohrstück, Abzweig nach rechts</translation>
    </message>
    <message>
        <source>striped cable with a collar, left end</source>
        <translation>gestreiftes Kabel mit Manschette, linkes Ende</translation>
    </message>
    <message>
        <source>flame jet pointing right</source>
        <translation>Flammenstrahl nach rechts</translation>
    </message>
    <message>
        <source>coloured coil, upright, top</source>
        <translation>bunte Spirale, stehend, oben</translation>
    </message>
    <message>
        <source>coloured coil, upright, bottom</source>
        <translation>bunte Spirale, stehend, unten</translation>
    </message>
    <message>
        <source>flame pointing down</source>
        <translation>Flamme nach unten</translation>
    </message>
    <message>
        <source>tube fitting, branch to the left</source>
        <translation>Rohrstück, Abzweig nach links</translation>
    </message>
    <message>
        <source>water, top left</source>
        <translation>Wasser, oben links</translation>
    </message>
    <message>
        <source>water, bottom left</source>
        <translation>Wasser, unten links</translation>
    </message>
    <message>
        <source>lattice diamond, top left</source>
        <translation>Gitterraute, oben links</translation>
    </message>
    <message>
        <source>lattice diamond, bottom left</source>
        <translation>Gitterraute, unten links</translation>
    </message>
    <message>
        <source>cable with a collar, middle</source>
        <translation>Kabel mit Manschette, Mitte</translation>
    </message>
    <message>
        <source>coloured coil coupling, lying</source>
        <translation>bunte Spiralkupplung, liegend</translation>
    </message>
    <message>
        <source>coloured coil with an end cap</source>
        <translation>bunte Spirale mit Endkappe</translation>
    </message>
    <message>
        <source>circuit board</source>
        <translation>Platine</translation>
    </message>
    <message>
        <source>grey double door, left half</source>
        <translation>graue Doppeltür, linke Hälfte</translation>
    </message>
    <message>
        <source>pointed grey arch, left half</source>
        <translation>grauer Spitzbogen, linke Hälfte</translation>
    </message>
    <message>
        <source>water, top middle</source>
        <translation>Wasser, oben Mitte</translation>
    </message>
    <message>
        <source>water, bottom right</source>
        <translation>Wasser, unten rechts</translation>
    </message>
    <message>
        <source>lattice diamond, top right</source>
        <translation>Gitterraute, oben rechts</translation>
    </message>
    <message>
        <source>lattice diamond, bottom right</source>
        <translation>Gitterraute, unten rechts</translation>
    </message>
    <message>
        <source>cable, right part</source>
        <translation>Kabel, rechtes Stück</translation>
    </message>
    <message>
        <source>striped upright cable, top</source>
        <translation>gestreiftes stehendes Kabel, oben</translation>
    </message>
    <message>
        <source>upright cable with a collar</source>
        <translation>stehendes Kabel mit Manschette</translation>
    </message>
    <message>
        <source>upright cable with a collar, bottom</source>
        <translation>stehendes Kabel mit Manschette, unten</translation>
    </message>
    <message>
        <source>double door, right half</source>
        <translation>Doppeltür, rechte Hälfte</translation>
    </message>
    <message>
        <source>pointed arch, right half</source>
        <translation>Spitzbogen, rechte Hälfte</translation>
    </message>
    <message>
        <source>water, top right</source>
        <translation>Wasser, oben rechts</translation>
    </message>
    <message>
        <source>lever pointing right</source>
        <translation>Hebel nach rechts</translation>
    </message>
    <message>
        <source>lever pointing left</source>
        <translation>Hebel nach links</translation>
    </message>
    <message>
        <source>red question mark</source>
        <translation>rotes Fragezeichen</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>A part of the palette or of a box as a screen reader speaks it: its number, then what it shows.</extracomment>
        <translation>Teil %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [MODEL | --help | --version]
</source>
        <extracomment>%1 is the program&apos;s name; the options keep their names.</extracomment>
        <translation>Aufruf: %1 [MODELL | --help | --version]
</translation>
    </message>
    <message>
        <source>Gridcraft builds pictures from parts: pick a part in the Shapes palette and
drop it into the boxes of the work area. Models are kept in the Gridcraft
folder of your documents folder.

MODEL, a model file, is opened in the work area at once, as Open File opens
it; a model file dropped on the work area opens the same way.

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.

Qt&apos;s own options (-session, -platform, -display and the others) are passed
on to Qt.
</source>
        <translation>Gridcraft baut Bilder aus Teilen: Wähle ein Teil im Fenster „Formen“ und
lege es in die Felder der Arbeitsfläche. Modelle werden im Ordner Gridcraft
in deinem Dokumente-Ordner gespeichert.

MODELL, eine Modelldatei, wird sofort in der Arbeitsfläche geöffnet, so wie
„Öffnen“ sie öffnet; eine auf die Arbeitsfläche gezogene Modelldatei öffnet
sich genauso.

Optionen:
  -h, --help     Diese Hilfe zeigen und beenden.
  -v, --version  Die Version zeigen und beenden.

Die Optionen von Qt (-session, -platform, -display und die anderen) werden an
Qt weitergegeben.
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Picture Builder</source>
        <extracomment>The desktop entry&apos;s generic name: what kind of program this is, in two or three words.</extracomment>
        <translation>Bilder-Baukasten</translation>
    </message>
    <message>
        <source>Build pictures from parts on a grid</source>
        <extracomment>The desktop entry&apos;s comment and the metainfo&apos;s summary: one short line.</extracomment>
        <translation>Bilder aus Teilen auf einem Gitter bauen</translation>
    </message>
    <message>
        <source>Gridcraft builds pictures from parts. Pick one of 240 small part pictures (metal strips, building parts, tubes, letters and digits, fun shapes) in the floating Shapes palette and drop it into the boxes of a 19 by 13 grid; each box holds a back part and a front part.</source>
        <translation>Gridcraft baut Bilder aus Teilen. Wähle eines von 240 kleinen Teilbildern (Metallstreifen, Bauteile, Rohre, Buchstaben und Ziffern, lustige Formen) im schwebenden Fenster „Formen“ und lege es in die Felder eines Gitters mit 19 mal 13 Feldern; jedes Feld nimmt ein hinteres und ein vorderes Teil auf.</translation>
    </message>
    <message>
        <source>Models are saved and opened as small text files in the Gridcraft folder of your documents folder, where sample models are put on first start. Models can be printed on a black or a white background, and file managers show previews of them.</source>
        <translation>Modelle werden als kleine Textdateien im Ordner Gridcraft deines Dokumente-Ordners gespeichert und geöffnet; dort liegen nach dem ersten Start auch Beispielmodelle. Modelle lassen sich auf schwarzem oder weißem Hintergrund drucken, und Dateimanager zeigen eine Vorschau davon.</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Type a name for the model.</source>
        <translation>Gib einen Namen für das Modell ein.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;.</source>
        <translation>Ein Name darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;*&quot; or &quot;?&quot;.</source>
        <translation>Ein Name darf kein „*“ und kein „?“ enthalten.</translation>
    </message>
    <message>
        <source>A name cannot hold that character.</source>
        <translation>Ein Name darf dieses Zeichen nicht enthalten.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Ein Name darf nicht mit einem Punkt beginnen: Die Datei wäre sonst versteckt.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The computer says: %1.</source>
        <translation>Der Computer meldet: %1.</translation>
    </message>
    <message>
        <source>The computer gave no reason.</source>
        <translation>Der Computer hat keinen Grund genannt.</translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation>Es gibt keine Datei %1.</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The program is not allowed to read %1.</source>
        <translation>Das Programm darf %1 nicht lesen.</translation>
    </message>
    <message>
        <source>The disk could not be read. It may have been taken out, or be damaged.</source>
        <translation>Der Datenträger konnte nicht gelesen werden. Vielleicht wurde er entfernt oder er ist beschädigt.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Der Name ist zu lang.</translation>
    </message>
    <message>
        <source>The folder %1 is not there any more.</source>
        <translation>Den Ordner %1 gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>The disk that holds the folder %1 can only be read, not written.</source>
        <translation>Auf den Datenträger mit dem Ordner %1 kann nur gelesen, nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Die Datei %1 kann nur gelesen werden.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>This computer lets the program write files of only %1 bytes, and the model needs %2.</source>
        <translation>Dieser Computer lässt das Programm nur Dateien mit %1 Bytes schreiben, das Modell braucht aber %2.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Auf dem Datenträger ist kein Platz mehr frei.</translation>
    </message>
    <message>
        <source>You have used all the space you may use on the disk.</source>
        <translation>Du hast den ganzen Platz verbraucht, den du auf dem Datenträger nutzen darfst.</translation>
    </message>
    <message>
        <source>The file would be too large for the disk.</source>
        <translation>Die Datei wäre zu groß für den Datenträger.</translation>
    </message>
    <message>
        <source>The name is too long: use at most %1 letters.</source>
        <translation>Der Name ist zu lang: Nimm höchstens %1 Buchstaben.</translation>
    </message>
    <message>
        <source>The disk could not be written. It may have been taken out, or be damaged.</source>
        <translation>Auf den Datenträger konnte nicht geschrieben werden. Vielleicht wurde er entfernt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>The model is not whole.</source>
        <translation>Das Modell ist nicht vollständig.</translation>
    </message>
    <message>
        <source>The file ends too soon: a part of the model is missing.</source>
        <translation>Die Datei endet zu früh: Ein Stück des Modells fehlt.</translation>
    </message>
    <message>
        <source>The file holds something that is not a number.</source>
        <translation>In der Datei steht etwas, das keine Zahl ist.</translation>
    </message>
    <message>
        <source>The file holds a number that is too big.</source>
        <translation>In der Datei steht eine Zahl, die zu groß ist.</translation>
    </message>
    <message>
        <source>The file holds a part number that does not exist.</source>
        <translation>In der Datei steht eine Teilnummer, die es nicht gibt.</translation>
    </message>
    <message>
        <source>The file is too big to be a model.</source>
        <translation>Die Datei ist zu groß für ein Modell.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The model was not printed: there is no printer set up on this computer.</source>
        <translation>Das Modell wurde nicht gedruckt: An diesem Computer ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer could not be started.</source>
        <translation>Das Modell wurde nicht gedruckt: Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer refused the page.</source>
        <translation>Das Modell wurde nicht gedruckt: Der Drucker hat die Seite nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The folder %1 holds too many kept models of this minute.</source>
        <translation>Im Ordner %1 liegen schon zu viele aufgehobene Modelle aus dieser Minute.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used.</source>
        <translation>Der Ordner %1 kann nicht benutzt werden.</translation>
    </message>
    <message>
        <source>There is no folder to keep the model in.</source>
        <translation>Es gibt keinen Ordner, in dem das Modell aufgehoben werden kann.</translation>
    </message>
</context>
<context>
    <name>Thumbnailer</name>
    <message>
        <source>Usage: %1 [-s SIZE] INPUT.pic OUTPUT.png
</source>
        <translation>Aufruf: %1 [-s SIZE] INPUT.pic OUTPUT.png
</translation>
    </message>
    <message>
        <source>fit the preview in SIZE x SIZE pixels</source>
        <translation>die Vorschau in SIZE x SIZE Pixel einpassen</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe zeigen</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>die Version zeigen</translation>
    </message>
    <message>
        <source>Writes the picture of a Gridcraft model file as a PNG file, as the work
area shows it without grid lines. SIZE is the largest width and height;
0 or no -s writes the whole picture at one pixel per pixel (608 x 416).
OUTPUT is written in place when it is a regular file; a link, a folder,
a pipe, a device, a model file or a file that cannot be read is refused
(exit status 2).
</source>
        <translation>Schreibt das Bild einer Gridcraft-Modelldatei als PNG-Datei, so wie die
Arbeitsfläche es ohne Gitterlinien zeigt. SIZE ist die größte Breite und
Höhe; 0 oder kein -s schreibt das ganze Bild mit einem Pixel pro Pixel
(608 x 416). OUTPUT wird an Ort und Stelle geschrieben, wenn es eine normale
Datei ist; ein Link, ein Ordner, eine Pipe, ein Gerät, eine Modelldatei oder
eine Datei, die nicht gelesen werden kann, wird abgelehnt (Exit-Status 2).
</translation>
    </message>
    <message>
        <source>%1: SIZE must be a number from 0 to %2
</source>
        <translation>%1: SIZE muss eine Zahl von 0 bis %2 sein
</translation>
    </message>
    <message>
        <source>will not write %1: %2</source>
        <translation>%1 wird nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>that is not a file name</source>
        <translation>das ist kein Dateiname</translation>
    </message>
    <message>
        <source>that is the name of a model file</source>
        <translation>das ist der Name einer Modelldatei</translation>
    </message>
    <message>
        <source>its folder is named through a symbolic link</source>
        <translation>sein Ordner ist über einen symbolischen Link angegeben</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>a file of that name appeared while it was being made</source>
        <translation>beim Anlegen ist eine Datei mit diesem Namen aufgetaucht</translation>
    </message>
    <message>
        <source>its content cannot be read, so it may be a model</source>
        <translation>sein Inhalt kann nicht gelesen werden, es könnte also ein Modell sein</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>es hat sich beim Öffnen verändert</translation>
    </message>
    <message>
        <source>it is the model file itself</source>
        <translation>es ist die Modelldatei selbst</translation>
    </message>
    <message>
        <source>the file has other names (hard links)</source>
        <translation>die Datei hat noch andere Namen (harte Links)</translation>
    </message>
    <message>
        <source>it holds a model</source>
        <translation>es enthält ein Modell</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>ist keine Datei</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it ends before its last box</source>
        <translation>ist kein Gridcraft-Modell: Es endet vor seinem letzten Feld</translation>
    </message>
    <message>
        <source>is not a Gridcraft model</source>
        <translation>ist kein Gridcraft-Modell</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it names a part there is none of</source>
        <translation>ist kein Gridcraft-Modell: Es nennt ein Teil, das es nicht gibt</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>%1 is the model file, %2 what is wrong with it, %3 the details.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>the part pictures are damaged: %1</source>
        <translation>die Teilbilder sind beschädigt: %1</translation>
    </message>
    <message>
        <source>cannot make a PNG picture of %1 x %2 pixels</source>
        <translation>kann kein PNG-Bild mit %1 x %2 Pixeln erzeugen</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>gridcraft: the X server (DISPLAY=%1) does not answer.
</source>
        <translation>gridcraft: Der X-Server (DISPLAY=%1) antwortet nicht.
</translation>
    </message>
    <message>
        <source>there is no such platform (Qt has %1)</source>
        <translation>diese Plattform gibt es nicht (Qt hat %1)</translation>
    </message>
    <message>
        <source>there is no such platform</source>
        <translation>diese Plattform gibt es nicht</translation>
    </message>
    <message>
        <source>gridcraft: the window system cannot start: %1.
</source>
        <translation>gridcraft: Das Fenstersystem kann nicht starten: %1.
</translation>
    </message>
    <message>
        <source>gridcraft: Qt&apos;s platform &quot;%1&quot; cannot start: %2.
</source>
        <translation>gridcraft: Die Qt-Plattform „%1“ kann nicht starten: %2.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay on top of the work area.
</source>
        <translation>gridcraft: Kein X-Server antwortet, es läuft unter Wayland: Das Fenster Formen bleibt vielleicht nicht über der Arbeitsfläche.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, and Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland).
</source>
        <translation>gridcraft: Kein X-Server antwortet, und die Wayland-Plattform von Qt ist nicht installiert (Debian-Paket qt6-wayland).
</translation>
    </message>
    <message>
        <source>gridcraft: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).
</source>
        <translation>gridcraft: Kein Bildschirm, auf dem die Fenster erscheinen können (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).
</translation>
    </message>
    <message>
        <source>gridcraft: neither an X server (DISPLAY=%1) nor a Wayland compositor (WAYLAND_DISPLAY=%2) answers.
</source>
        <translation>gridcraft: Weder ein X-Server (DISPLAY=%1) noch ein Wayland-Compositor (WAYLAND_DISPLAY=%2) antwortet.
</translation>
    </message>
</context>
<context>
    <name>gridcraft::AMsgbox</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>gridcraft::AllYesNo</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>gridcraft::Display</name>
    <message>
        <source>&amp;Hide Grid - Shapes</source>
        <translation>&amp;Gitter/Formen aus</translation>
    </message>
    <message>
        <source>Show &amp;Grid - Shapes</source>
        <translation>Gitter/Formen &amp;an</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Zum &amp;Menü</translation>
    </message>
    <message>
        <source>work area</source>
        <translation>Arbeitsfläche</translation>
    </message>
    <message>
        <source>Shapes is hidden</source>
        <translation>Das Fenster Formen ist ausgeblendet</translation>
    </message>
    <message>
        <source>Grid and Shapes hidden</source>
        <translation>Gitter und Formen ausgeblendet</translation>
    </message>
    <message>
        <source>Grid and Shapes shown</source>
        <translation>Gitter und Formen eingeblendet</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts wiederherzustellen</translation>
    </message>
    <message>
        <source>Every box is empty</source>
        <translation>Alle Felder sind leer</translation>
    </message>
</context>
<context>
    <name>gridcraft::FileInfo</name>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>List files of Type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation>Laufwerke:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Picture Data (*.pic)</source>
        <translation>Bilddaten (*.pic)</translation>
    </message>
    <message>
        <source>Must use .PIC</source>
        <translation>Nur .PIC ist erlaubt</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The file dialog&apos;s title when it opens a model.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The file dialog&apos;s title when it saves a model.</extracomment>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <extracomment>%1 is a folder, %2 what the system said of it.</extracomment>
        <translation>Der Ordner %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>The name holds a NUL character</source>
        <translation>Der Name enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
</context>
<context>
    <name>gridcraft::HelpAll</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>gridcraft::Licence</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>gridcraft::MDIContainer</name>
    <message>
        <source>Gridcraft Menu</source>
        <translation>Gridcraft-Menü</translation>
    </message>
    <message>
        <source> error </source>
        <translation> Fehler </translation>
    </message>
</context>
<context>
    <name>gridcraft::MainMenu</name>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Bauen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>&amp;Info..</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>Programm be&amp;enden</translation>
    </message>
    <message>
        <source>main menu</source>
        <translation>Hauptmenü</translation>
    </message>
</context>
<context>
    <name>gridcraft::SessionEnd</name>
    <message>
        <source>Your model was not saved when Gridcraft last stopped. It is kept as %1 in the folder %2.</source>
        <translation>Dein Modell wurde nicht gespeichert, als Gridcraft zuletzt beendet wurde. Es ist als %1 im Ordner %2 aufgehoben.</translation>
    </message>
    <message>
        <source>Your changes to %1 were not saved when Gridcraft last stopped. They are kept as %2 in the folder %3.</source>
        <translation>Deine Änderungen an %1 wurden nicht gespeichert, als Gridcraft zuletzt beendet wurde. Sie sind als %2 im Ordner %3 aufgehoben.</translation>
    </message>
</context>
<context>
    <name>gridcraft::Shapes</name>
    <message>
        <source>Mechanical Parts    1</source>
        <translation>Mechanikteile        1</translation>
    </message>
    <message>
        <source>Building Materials   2</source>
        <translation>Baumaterial          2</translation>
    </message>
    <message>
        <source>Tube Fittings          3</source>
        <translation>Rohrteile               3</translation>
    </message>
    <message>
        <source>Kid&apos;s Corner           4</source>
        <translation>Kinderecke            4</translation>
    </message>
    <message>
        <source>Kid&apos;s Fun Shapes    5</source>
        <translation>Lustige Formen      5</translation>
    </message>
    <message>
        <source>Misc.                    6</source>
        <translation>Diverses                6</translation>
    </message>
    <message>
        <source>Left click on any part in &apos;Shapes&apos;, then left click the box in the main work area where you wish to place the part.</source>
        <translation>Klicke mit der linken Maustaste auf ein Teil in „Formen“ und dann auf das Feld der Arbeitsfläche, in das du es setzen willst.</translation>
    </message>
    <message>
        <source>To erase a part in a work area box, right click on it.</source>
        <translation>Um ein Teil in einem Feld der Arbeitsfläche zu löschen, klicke mit der rechten Maustaste darauf.</translation>
    </message>
    <message>
        <source>Two parts can be put in the same box, the first one goes to the back and the second one in front.</source>
        <translation>In ein Feld passen zwei Teile: Das erste kommt nach hinten, das zweite nach vorn.</translation>
    </message>
    <message>
        <source>Click &lt;&lt; or &gt;&gt; button to select pages 1 - 6.</source>
        <translation>Klicke auf &lt;&lt; oder &gt;&gt;, um die Seiten 1 - 6 zu wählen.</translation>
    </message>
    <message>
        <source>Click on &apos;Shapes&apos; title bar and drag it to a new position.</source>
        <translation>Klicke auf die Titelleiste von „Formen“ und ziehe das Fenster an eine andere Stelle.</translation>
    </message>
    <message>
        <source>Without a mouse: F6 goes from the work area to &apos;Shapes&apos; and back; the arrow keys move in either, Enter picks a part or places it, Delete erases.</source>
        <translation>Ohne Maus: F6 wechselt von der Arbeitsfläche zu „Formen“ und zurück; mit den Pfeiltasten bewegst du dich in beiden, Enter wählt ein Teil oder setzt es, Entf löscht.</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>Hilfe &amp;aus</translation>
    </message>
    <message>
        <source>Help shown over the page</source>
        <translation>Hilfe über der Seite eingeblendet</translation>
    </message>
    <message>
        <source>Help closed</source>
        <translation>Hilfe geschlossen</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, gewählt</translation>
    </message>
</context>
<context>
    <name>gridcraft::WorkSurface</name>
    <message>
        <source>empty</source>
        <extracomment>A box&apos;s layer that holds no part, as a screen reader says it.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Row %1, column %2, back: %3; front: %4</source>
        <extracomment>A box of the work area as a screen reader says it: %1 and %2 its row and column, %3 and %4 the parts at its back and its front.</extracomment>
        <translation>Reihe %1, Spalte %2, hinten: %3; vorn: %4</translation>
    </message>
</context>
<context>
    <name>gridcraft::texts</name>
    <message>
        <source> Gridcraft is free software under the GNU General Public License, version 3
 or later: you may use, change and share it under that licence.
 It comes with no warranty of any kind.</source>
        <extracomment>The help window&apos;s terms of use: three lines, each beginning with a space.</extracomment>
        <translation> Gridcraft ist freie Software unter der GNU General Public License, Version 3
 oder neuer: Du darfst es unter dieser Lizenz benutzen, ändern und
 weitergeben. Es kommt ohne jede Garantie.</translation>
    </message>
    <message>
        <source>File not found or wrong format. Check Filename and/or Directory.</source>
        <translation>Datei nicht gefunden oder falsches Format. Prüfe den Dateinamen und den Ordner.</translation>
    </message>
    <message>
        <source>%1 Bad Filename. Must be in the form MYFILE.PIC</source>
        <extracomment>%1 is the file name the user chose.</extracomment>
        <translation>%1 Falscher Dateiname. Er muss so aussehen: MYFILE.PIC</translation>
    </message>
    <message>
        <source> Continue with Printout.</source>
        <translation> Mit dem Drucken weitermachen?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before exiting.</source>
        <translation>Das Modell wurde geändert. Vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing.</source>
        <translation>Das Modell wurde geändert. Vor dem Löschen speichern?</translation>
    </message>
    <message>
        <source>With white background.</source>
        <translation>Mit weißem Hintergrund?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing by opening a new file.</source>
        <translation>Das Modell wurde geändert. Vor dem Öffnen einer neuen Datei speichern?</translation>
    </message>
    <message>
        <source>The Gridcraft developers</source>
        <translation>Die Gridcraft-Entwickler</translation>
    </message>
    <message>
        <source>(no postal address)</source>
        <translation>(keine Postanschrift)</translation>
    </message>
    <message>
        <source> All command buttons are named for the function that they will perform
 when clicked.</source>
        <translation> Jeder Knopf heißt so wie das, was er tut, wenn du ihn anklickst.</translation>
    </message>
    <message>
        <source> To build a model, left click on the part required in the Shapes panel,
 then left click on a box in the work area where you wish to place that
 part.</source>
        <translation> Um ein Modell zu bauen, klicke mit der linken Maustaste im Fenster „Formen“
 auf das Teil, das du brauchst. Klicke dann mit der linken Maustaste auf das
 Feld der Arbeitsfläche, in das du das Teil setzen willst.</translation>
    </message>
    <message>
        <source> To erase a part in the work area, right click on it.</source>
        <translation> Um ein Teil auf der Arbeitsfläche zu löschen, klicke mit der rechten
 Maustaste darauf.</translation>
    </message>
    <message>
        <source> Two parts can be placed in the same box, the first part goes to the
 back and the second part in front of it.</source>
        <translation> In ein Feld passen zwei Teile: Das erste kommt nach hinten, das zweite
 davor.</translation>
    </message>
    <message>
        <source> Unless the second part is a solid and fills the box, the portion of the
 back part which is not covered will show behind the one in front.</source>
        <translation> Wenn das zweite Teil nicht das ganze Feld ausfüllt, siehst du hinter ihm den
 Rest des hinteren Teils.</translation>
    </message>
    <message>
        <source> To select Shape pages 1 through 6, click on the &lt;&lt; or &gt;&gt; scroll button.</source>
        <translation> Mit dem Knopf &lt;&lt; oder &gt;&gt; blätterst du durch die Seiten 1 bis 6 der Formen.</translation>
    </message>
    <message>
        <source> To uncover the work area under the Shapes panel container, click and
 hold down the mouse button on the title bar then drag it to a new positon
 anywhere on the screen.</source>
        <translation> Wenn das Fenster „Formen“ die Arbeitsfläche verdeckt, klicke auf seine
 Titelleiste, halte die Maustaste gedrückt und ziehe es an eine andere Stelle
 des Bildschirms.</translation>
    </message>
    <message>
        <source> Kid&apos;s Corner is included to teach children to recognize letters and numbers,
 also create words from letters and perform simple math.</source>
        <translation> Die „Kinderecke“ hilft Kindern, Buchstaben und Zahlen zu erkennen, aus
 Buchstaben Wörter zu bilden und einfache Rechenaufgaben zu lösen.</translation>
    </message>
    <message>
        <source> Sample files included, click Open File button to select one to view.</source>
        <translation> Es gibt Beispieldateien: Klicke auf den Knopf „Öffnen“ und wähle eine aus,
 um sie anzusehen.</translation>
    </message>
    <message>
        <source> When building a large model, save it often so that if you are not satisfied
 with the latest additions you can retrieve the previous best one from disk.</source>
        <translation> Speichere ein großes Modell oft. Wenn dir die letzten Änderungen nicht
 gefallen, kannst du dann die letzte gute Fassung wieder öffnen.</translation>
    </message>
    <message>
        <source> Printing a model allows a choice of black or white background.</source>
        <translation> Beim Drucken kannst du einen schwarzen oder weißen Hintergrund wählen.</translation>
    </message>
    <message>
        <source> Open File &apos;Panels.pic&apos; to see all main shapes and where they are located.
 These can be printed for easy reference.</source>
        <translation> Öffne mit dem Knopf „Öffnen“ die Datei „Panels.pic“: Dort siehst du alle
 wichtigen Formen und wo sie zu finden sind. Du kannst sie ausdrucken, um
 schnell nachzuschauen.</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Copyright (C)</source>
        <translation>Copyright (C)</translation>
    </message>
    <message>
        <source>  Free software under the GNU General
  Public License, version 3 or later:
  use it, change it and share it.
  It comes with no warranty of any kind.</source>
        <extracomment>The notice window&apos;s terms of use: four short lines, each beginning with two spaces.</extracomment>
        <translation>  Freie Software unter der GNU GPL,
  Version 3 oder neuer:
  nutzen, ändern und weitergeben.
  Es kommt ohne jede Garantie.</translation>
    </message>
</context>
</TS>
