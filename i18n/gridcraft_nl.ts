<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Catalogue</name>
    <message>
        <source>dome, left piece</source>
        <translation>koepel, linkerstuk</translation>
    </message>
    <message>
        <source>long lying strip, left end</source>
        <translation>lange liggende strip, linkereind</translation>
    </message>
    <message>
        <source>square frame, top left</source>
        <translation>vierkant frame, linksboven</translation>
    </message>
    <message>
        <source>square frame, bottom left</source>
        <translation>vierkant frame, linksonder</translation>
    </message>
    <message>
        <source>short lying strip, left end</source>
        <translation>korte liggende strip, linkereind</translation>
    </message>
    <message>
        <source>diamond frame, top left</source>
        <translation>ruitvormig frame, linksboven</translation>
    </message>
    <message>
        <source>diamond frame, bottom left</source>
        <translation>ruitvormig frame, linksonder</translation>
    </message>
    <message>
        <source>H-shaped frame, left half</source>
        <translation>H-vormig frame, linkerhelft</translation>
    </message>
    <message>
        <source>large triangle, left half</source>
        <translation>grote driehoek, linkerhelft</translation>
    </message>
    <message>
        <source>inverted triangle, left half</source>
        <translation>omgekeerde driehoek, linkerhelft</translation>
    </message>
    <message>
        <source>dome, middle</source>
        <translation>koepel, midden</translation>
    </message>
    <message>
        <source>long lying strip, middle</source>
        <translation>lange liggende strip, midden</translation>
    </message>
    <message>
        <source>square frame, top right</source>
        <translation>vierkant frame, rechtsboven</translation>
    </message>
    <message>
        <source>square frame, bottom right</source>
        <translation>vierkant frame, rechtsonder</translation>
    </message>
    <message>
        <source>short lying strip, right end</source>
        <translation>korte liggende strip, rechtereind</translation>
    </message>
    <message>
        <source>diamond frame, top right</source>
        <translation>ruitvormig frame, rechtsboven</translation>
    </message>
    <message>
        <source>diamond frame, bottom right</source>
        <translation>ruitvormig frame, rechtsonder</translation>
    </message>
    <message>
        <source>H-shaped frame, right half</source>
        <translation>H-vormig frame, rechterhelft</translation>
    </message>
    <message>
        <source>large triangle, right half</source>
        <translation>grote driehoek, rechterhelft</translation>
    </message>
    <message>
        <source>inverted triangle, right half</source>
        <translation>omgekeerde driehoek, rechterhelft</translation>
    </message>
    <message>
        <source>dome, right piece</source>
        <translation>koepel, rechterstuk</translation>
    </message>
    <message>
        <source>long lying strip, right end</source>
        <translation>lange liggende strip, rechtereind</translation>
    </message>
    <message>
        <source>cross-shaped plate</source>
        <translation>kruisvormige plaat</translation>
    </message>
    <message>
        <source>short upright strip, top end</source>
        <translation>korte staande strip, boveneind</translation>
    </message>
    <message>
        <source>short upright strip, bottom end</source>
        <translation>korte staande strip, ondereind</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>schijf</translation>
    </message>
    <message>
        <source>wheel with a dark tyre</source>
        <translation>wiel met een donkere band</translation>
    </message>
    <message>
        <source>plain square outline</source>
        <translation>eenvoudige vierkante omtrek</translation>
    </message>
    <message>
        <source>rectangular frame, perforated top and bottom</source>
        <translation>rechthoekig frame, boven en onder met gaatjes</translation>
    </message>
    <message>
        <source>narrow upright plate at the right edge</source>
        <translation>smalle staande plaat aan de rechterrand</translation>
    </message>
    <message>
        <source>long upright strip, top end</source>
        <translation>lange staande strip, boveneind</translation>
    </message>
    <message>
        <source>long upright strip, middle</source>
        <translation>lange staande strip, midden</translation>
    </message>
    <message>
        <source>long upright strip, bottom end</source>
        <translation>lange staande strip, ondereind</translation>
    </message>
    <message>
        <source>triangular gable plate</source>
        <translation>driehoekige gevelplaat</translation>
    </message>
    <message>
        <source>square plate with 4 by 4 holes</source>
        <translation>vierkante plaat met 4 bij 4 gaten</translation>
    </message>
    <message>
        <source>rectangular plate, upper half</source>
        <translation>rechthoekige plaat, bovenhelft</translation>
    </message>
    <message>
        <source>rectangular plate, lower half</source>
        <translation>rechthoekige plaat, onderhelft</translation>
    </message>
    <message>
        <source>frame of strips, upper half</source>
        <translation>frame van strips, bovenhelft</translation>
    </message>
    <message>
        <source>frame of strips, lower half</source>
        <translation>frame van strips, onderhelft</translation>
    </message>
    <message>
        <source>narrow upright plate at the left edge</source>
        <translation>smalle staande plaat aan de linkerrand</translation>
    </message>
    <message>
        <source>grey slab, left part</source>
        <translation>grijze plaat, linkerdeel</translation>
    </message>
    <message>
        <source>pair of narrow louvred shutters</source>
        <translation>paar smalle luiken met lamellen</translation>
    </message>
    <message>
        <source>railing, left end</source>
        <translation>hek, linkereind</translation>
    </message>
    <message>
        <source>red roof truss, upper left slope</source>
        <translation>rode dakspant, schuine kant linksboven</translation>
    </message>
    <message>
        <source>roof truss, lower left</source>
        <translation>dakspant, linksonder</translation>
    </message>
    <message>
        <source>red and white boards</source>
        <translation>rode en witte planken</translation>
    </message>
    <message>
        <source>grey pyramid plate, top left</source>
        <translation>grijze piramideplaat, linksboven</translation>
    </message>
    <message>
        <source>pyramid plate, bottom left</source>
        <translation>piramideplaat, linksonder</translation>
    </message>
    <message>
        <source>brick diamond, top left</source>
        <translation>ruit van bakstenen, linksboven</translation>
    </message>
    <message>
        <source>brick diamond, bottom left</source>
        <translation>ruit van bakstenen, linksonder</translation>
    </message>
    <message>
        <source>grey slab, middle</source>
        <translation>grijze plaat, midden</translation>
    </message>
    <message>
        <source>double window with two panes</source>
        <translation>dubbel raam met twee ruitjes</translation>
    </message>
    <message>
        <source>railing, middle</source>
        <translation>hek, midden</translation>
    </message>
    <message>
        <source>roof truss, upper middle</source>
        <translation>dakspant, midden boven</translation>
    </message>
    <message>
        <source>roof truss, lower middle</source>
        <translation>dakspant, midden onder</translation>
    </message>
    <message>
        <source>yellow tiled roof, left slope</source>
        <translation>geel pannendak, linkerkant</translation>
    </message>
    <message>
        <source>pyramid plate, top right</source>
        <translation>piramideplaat, rechtsboven</translation>
    </message>
    <message>
        <source>pyramid plate, bottom right</source>
        <translation>piramideplaat, rechtsonder</translation>
    </message>
    <message>
        <source>brick diamond, top right</source>
        <translation>ruit van bakstenen, rechtsboven</translation>
    </message>
    <message>
        <source>brick diamond, bottom right</source>
        <translation>ruit van bakstenen, rechtsonder</translation>
    </message>
    <message>
        <source>grey slab, right part</source>
        <translation>grijze plaat, rechterdeel</translation>
    </message>
    <message>
        <source>louvred panel</source>
        <translation>paneel met lamellen</translation>
    </message>
    <message>
        <source>railing, right end</source>
        <translation>hek, rechtereind</translation>
    </message>
    <message>
        <source>roof truss, upper right slope</source>
        <translation>dakspant, schuine kant rechtsboven</translation>
    </message>
    <message>
        <source>roof truss, lower right</source>
        <translation>dakspant, rechtsonder</translation>
    </message>
    <message>
        <source>tiled roof, middle</source>
        <translation>pannendak, midden</translation>
    </message>
    <message>
        <source>grey arch, left half</source>
        <translation>grijze boog, linkerhelft</translation>
    </message>
    <message>
        <source>upright pipe with a coupling</source>
        <translation>staande buis met een koppeling</translation>
    </message>
    <message>
        <source>pipe ending in a nozzle</source>
        <translation>buis die eindigt in een spuitmond</translation>
    </message>
    <message>
        <source>cyan window with four red panes</source>
        <translation>cyaan raam met vier rode ruitjes</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <translation>rode bakstenen muur</translation>
    </message>
    <message>
        <source>red ladder</source>
        <translation>rode ladder</translation>
    </message>
    <message>
        <source>green window with four cyan panes</source>
        <translation>groen raam met vier cyaan ruitjes</translation>
    </message>
    <message>
        <source>blue square frame</source>
        <translation>blauw vierkant frame</translation>
    </message>
    <message>
        <source>red window frame with four panes</source>
        <translation>rood raamkozijn met vier ruitjes</translation>
    </message>
    <message>
        <source>tiled roof, right slope</source>
        <translation>pannendak, rechterkant</translation>
    </message>
    <message>
        <source>grey arch, right half</source>
        <translation>grijze boog, rechterhelft</translation>
    </message>
    <message>
        <source>thin red bar across</source>
        <translation>dunne rode dwarsbalk</translation>
    </message>
    <message>
        <source>short red bar, left part</source>
        <translation>korte rode balk, linkerdeel</translation>
    </message>
    <message>
        <source>short red bar, right part</source>
        <translation>korte rode balk, rechterdeel</translation>
    </message>
    <message>
        <source>lying tube frame, left</source>
        <translation>liggend buizenframe, links</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top left</source>
        <translation>ruit met staande strepen, linksboven</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom left</source>
        <translation>ruit met staande strepen, linksonder</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top left</source>
        <translation>ruit met liggende strepen, linksboven</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom left</source>
        <translation>ruit met liggende strepen, linksonder</translation>
    </message>
    <message>
        <source>lying tube with a branch down</source>
        <translation>liggende buis met een aftakking naar beneden</translation>
    </message>
    <message>
        <source>tube from above turning right</source>
        <translation>buis van boven die naar rechts draait</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, left half</source>
        <translation>kleine ruit met liggende strepen, linkerhelft</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, top half</source>
        <translation>kleine ruit met staande strepen, bovenhelft</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, bottom half</source>
        <translation>kleine ruit met staande strepen, onderhelft</translation>
    </message>
    <message>
        <source>lying tube frame, middle</source>
        <translation>liggend buizenframe, midden</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top right</source>
        <translation>ruit met staande strepen, rechtsboven</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom right</source>
        <translation>ruit met staande strepen, rechtsonder</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top right</source>
        <translation>ruit met liggende strepen, rechtsboven</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom right</source>
        <translation>ruit met liggende strepen, rechtsonder</translation>
    </message>
    <message>
        <source>upright tube with a branch to the right</source>
        <translation>staande buis met een aftakking naar rechts</translation>
    </message>
    <message>
        <source>straight lying tube</source>
        <translation>rechte liggende buis</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, right half</source>
        <translation>kleine ruit met liggende strepen, rechterhelft</translation>
    </message>
    <message>
        <source>diamond tube frame, top left</source>
        <translation>ruitvormig buizenframe, linksboven</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom left</source>
        <translation>ruitvormig buizenframe, linksonder</translation>
    </message>
    <message>
        <source>lying tube frame, right</source>
        <translation>liggend buizenframe, rechts</translation>
    </message>
    <message>
        <source>striped flared cap</source>
        <translation>gestreepte uitlopende dop</translation>
    </message>
    <message>
        <source>four-way tube cross</source>
        <translation>kruisstuk met vier buizen</translation>
    </message>
    <message>
        <source>square tube frame, top left</source>
        <translation>vierkant buizenframe, linksboven</translation>
    </message>
    <message>
        <source>square tube frame, bottom left</source>
        <translation>vierkant buizenframe, linksonder</translation>
    </message>
    <message>
        <source>upright tube with a branch from the left</source>
        <translation>staande buis met een aftakking van links</translation>
    </message>
    <message>
        <source>straight upright tube</source>
        <translation>rechte staande buis</translation>
    </message>
    <message>
        <source>striped flared end</source>
        <translation>gestreept uitlopend eind</translation>
    </message>
    <message>
        <source>diamond tube frame, top right</source>
        <translation>ruitvormig buizenframe, rechtsboven</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom right</source>
        <translation>ruitvormig buizenframe, rechtsonder</translation>
    </message>
    <message>
        <source>upright tube frame, top</source>
        <translation>staand buizenframe, boven</translation>
    </message>
    <message>
        <source>upright tube frame, middle</source>
        <translation>staand buizenframe, midden</translation>
    </message>
    <message>
        <source>upright tube frame, bottom</source>
        <translation>staand buizenframe, onder</translation>
    </message>
    <message>
        <source>square tube frame, top right</source>
        <translation>vierkant buizenframe, rechtsboven</translation>
    </message>
    <message>
        <source>square tube frame, bottom right</source>
        <translation>vierkant buizenframe, rechtsonder</translation>
    </message>
    <message>
        <source>red upright rod</source>
        <translation>rode staande staaf</translation>
    </message>
    <message>
        <source>lying tube with a coupling</source>
        <translation>liggende buis met een koppeling</translation>
    </message>
    <message>
        <source>red rod, upper part</source>
        <translation>rode staaf, bovenste deel</translation>
    </message>
    <message>
        <source>red rod, lower part</source>
        <translation>rode staaf, onderste deel</translation>
    </message>
    <message>
        <source>tube end fitting with a red rod</source>
        <translation>eindstuk van een buis met een rode staaf</translation>
    </message>
    <message>
        <source>letter a</source>
        <translation>letter a</translation>
    </message>
    <message>
        <source>letter e</source>
        <translation>letter e</translation>
    </message>
    <message>
        <source>letter i</source>
        <translation>letter i</translation>
    </message>
    <message>
        <source>letter m</source>
        <translation>letter m</translation>
    </message>
    <message>
        <source>letter q</source>
        <translation>letter q</translation>
    </message>
    <message>
        <source>letter u</source>
        <translation>letter u</translation>
    </message>
    <message>
        <source>letter y</source>
        <translation>letter y</translation>
    </message>
    <message>
        <source>digit 1</source>
        <translation>cijfer 1</translation>
    </message>
    <message>
        <source>digit 5</source>
        <translation>cijfer 5</translation>
    </message>
    <message>
        <source>digit 9</source>
        <translation>cijfer 9</translation>
    </message>
    <message>
        <source>letter b</source>
        <translation>letter b</translation>
    </message>
    <message>
        <source>letter f</source>
        <translation>letter f</translation>
    </message>
    <message>
        <source>letter j</source>
        <translation>letter j</translation>
    </message>
    <message>
        <source>letter n</source>
        <translation>letter n</translation>
    </message>
    <message>
        <source>letter r</source>
        <translation>letter r</translation>
    </message>
    <message>
        <source>letter v</source>
        <translation>letter v</translation>
    </message>
    <message>
        <source>letter z</source>
        <translation>letter z</translation>
    </message>
    <message>
        <source>digit 2</source>
        <translation>cijfer 2</translation>
    </message>
    <message>
        <source>digit 6</source>
        <translation>cijfer 6</translation>
    </message>
    <message>
        <source>digit 0</source>
        <translation>cijfer 0</translation>
    </message>
    <message>
        <source>letter c</source>
        <translation>letter c</translation>
    </message>
    <message>
        <source>letter g</source>
        <translation>letter g</translation>
    </message>
    <message>
        <source>letter k</source>
        <translation>letter k</translation>
    </message>
    <message>
        <source>letter o</source>
        <translation>letter o</translation>
    </message>
    <message>
        <source>letter s</source>
        <translation>letter s</translation>
    </message>
    <message>
        <source>letter w</source>
        <translation>letter w</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>plusteken</translation>
    </message>
    <message>
        <source>digit 3</source>
        <translation>cijfer 3</translation>
    </message>
    <message>
        <source>digit 7</source>
        <translation>cijfer 7</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>isgelijkteken</translation>
    </message>
    <message>
        <source>letter d</source>
        <translation>letter d</translation>
    </message>
    <message>
        <source>letter h</source>
        <translation>letter h</translation>
    </message>
    <message>
        <source>letter l</source>
        <translation>letter l</translation>
    </message>
    <message>
        <source>letter p</source>
        <translation>letter p</translation>
    </message>
    <message>
        <source>letter t</source>
        <translation>letter t</translation>
    </message>
    <message>
        <source>letter x</source>
        <translation>letter x</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>minteken</translation>
    </message>
    <message>
        <source>digit 4</source>
        <translation>cijfer 4</translation>
    </message>
    <message>
        <source>digit 8</source>
        <translation>cijfer 8</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>deelteken</translation>
    </message>
    <message>
        <source>grey wolf&apos;s head</source>
        <translation>kop van een grijze wolf</translation>
    </message>
    <message>
        <source>crescent moon with a face</source>
        <translation>maansikkel met een gezicht</translation>
    </message>
    <message>
        <source>red frog</source>
        <translation>rode kikker</translation>
    </message>
    <message>
        <source>birthday cake with three candles</source>
        <translation>verjaardagstaart met drie kaarsjes</translation>
    </message>
    <message>
        <source>Christmas tree</source>
        <translation>kerstboom</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>zeilboot</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>sneeuwpop</translation>
    </message>
    <message>
        <source>blue tile</source>
        <translation>blauwe tegel</translation>
    </message>
    <message>
        <source>cyan tile</source>
        <translation>cyaan tegel</translation>
    </message>
    <message>
        <source>purple tile</source>
        <translation>paarse tegel</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>wit konijn</translation>
    </message>
    <message>
        <source>red and grey fox</source>
        <translation>rood-grijze vos</translation>
    </message>
    <message>
        <source>red and yellow fish</source>
        <translation>rood-gele vis</translation>
    </message>
    <message>
        <source>autumn leaf</source>
        <translation>herfstblad</translation>
    </message>
    <message>
        <source>clock face</source>
        <translation>wijzerplaat</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>groene boom</translation>
    </message>
    <message>
        <source>painted egg</source>
        <translation>beschilderd ei</translation>
    </message>
    <message>
        <source>dark grey tile</source>
        <translation>donkergrijze tegel</translation>
    </message>
    <message>
        <source>green tile</source>
        <translation>groene tegel</translation>
    </message>
    <message>
        <source>red tile</source>
        <translation>rode tegel</translation>
    </message>
    <message>
        <source>child&apos;s face with red hair</source>
        <translation>kindergezicht met rood haar</translation>
    </message>
    <message>
        <source>face with curly hair and glasses</source>
        <translation>gezicht met krullen en een bril</translation>
    </message>
    <message>
        <source>person in a blue cap</source>
        <translation>iemand met een blauwe pet</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>zon</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>lachend gezicht</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>spaceshuttle</translation>
    </message>
    <message>
        <source>elephant&apos;s head</source>
        <translation>olifantenkop</translation>
    </message>
    <message>
        <source>the Earth</source>
        <translation>de aarde</translation>
    </message>
    <message>
        <source>light grey tile</source>
        <translation>lichtgrijze tegel</translation>
    </message>
    <message>
        <source>white tile</source>
        <translation>witte tegel</translation>
    </message>
    <message>
        <source>yellow school bus</source>
        <translation>gele schoolbus</translation>
    </message>
    <message>
        <source>bunch of balloons</source>
        <translation>bos ballonnen</translation>
    </message>
    <message>
        <source>red car, front view</source>
        <translation>rode auto, van voren</translation>
    </message>
    <message>
        <source>dump truck</source>
        <translation>kiepwagen</translation>
    </message>
    <message>
        <source>black and white bird</source>
        <translation>zwart-witte vogel</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>bij</translation>
    </message>
    <message>
        <source>pumpkin lantern</source>
        <translation>pompoenlantaarn</translation>
    </message>
    <message>
        <source>ringed planet</source>
        <translation>planeet met ringen</translation>
    </message>
    <message>
        <source>magenta tile</source>
        <translation>magenta tegel</translation>
    </message>
    <message>
        <source>yellow tile</source>
        <translation>gele tegel</translation>
    </message>
    <message>
        <source>brick block, upper half</source>
        <translation>blok bakstenen, bovenhelft</translation>
    </message>
    <message>
        <source>brick block, lower half</source>
        <translation>blok bakstenen, onderhelft</translation>
    </message>
    <message>
        <source>pair of red rails, top</source>
        <translation>paar rode rails, boven</translation>
    </message>
    <message>
        <source>pair of rails, middle</source>
        <translation>paar rails, midden</translation>
    </message>
    <message>
        <source>pair of rails, bottom</source>
        <translation>paar rails, onder</translation>
    </message>
    <message>
        <source>two short red bars at the left</source>
        <translation>twee korte rode balken links</translation>
    </message>
    <message>
        <source>two short red bars at the right</source>
        <translation>twee korte rode balken rechts</translation>
    </message>
    <message>
        <source>two long red bars</source>
        <translation>twee lange rode balken</translation>
    </message>
    <message>
        <source>red ring target</source>
        <translation>rode schietschijf met ringen</translation>
    </message>
    <message>
        <source>tube fitting, branch to the right</source>
        <translation>buisstuk, aftakking naar rechts</translation>
    </message>
    <message>
        <source>striped cable with a collar, left end</source>
        <translation>gestreepte kabel met een kraag, linkereind</translation>
    </message>
    <message>
        <source>flame jet pointing right</source>
        <translation>vlammenstraal naar rechts</translation>
    </message>
    <message>
        <source>coloured coil, upright, top</source>
        <translation>gekleurde spiraal, staand, boven</translation>
    </message>
    <message>
        <source>coloured coil, upright, bottom</source>
        <translation>gekleurde spiraal, staand, onder</translation>
    </message>
    <message>
        <source>flame pointing down</source>
        <translation>vlam naar beneden</translation>
    </message>
    <message>
        <source>tube fitting, branch to the left</source>
        <translation>buisstuk, aftakking naar links</translation>
    </message>
    <message>
        <source>water, top left</source>
        <translation>water, linksboven</translation>
    </message>
    <message>
        <source>water, bottom left</source>
        <translation>water, linksonder</translation>
    </message>
    <message>
        <source>lattice diamond, top left</source>
        <translation>ruit van latwerk, linksboven</translation>
    </message>
    <message>
        <source>lattice diamond, bottom left</source>
        <translation>ruit van latwerk, linksonder</translation>
    </message>
    <message>
        <source>cable with a collar, middle</source>
        <translation>kabel met een kraag, midden</translation>
    </message>
    <message>
        <source>coloured coil coupling, lying</source>
        <translation>gekleurde spiraalkoppeling, liggend</translation>
    </message>
    <message>
        <source>coloured coil with an end cap</source>
        <translation>gekleurde spiraal met een eindkap</translation>
    </message>
    <message>
        <source>circuit board</source>
        <translation>printplaat</translation>
    </message>
    <message>
        <source>grey double door, left half</source>
        <translation>grijze dubbele deur, linkerhelft</translation>
    </message>
    <message>
        <source>pointed grey arch, left half</source>
        <translation>grijze spitsboog, linkerhelft</translation>
    </message>
    <message>
        <source>water, top middle</source>
        <translation>water, midden boven</translation>
    </message>
    <message>
        <source>water, bottom right</source>
        <translation>water, rechtsonder</translation>
    </message>
    <message>
        <source>lattice diamond, top right</source>
        <translation>ruit van latwerk, rechtsboven</translation>
    </message>
    <message>
        <source>lattice diamond, bottom right</source>
        <translation>ruit van latwerk, rechtsonder</translation>
    </message>
    <message>
        <source>cable, right part</source>
        <translation>kabel, rechterdeel</translation>
    </message>
    <message>
        <source>striped upright cable, top</source>
        <translation>gestreepte staande kabel, boven</translation>
    </message>
    <message>
        <source>upright cable with a collar</source>
        <translation>staande kabel met een kraag</translation>
    </message>
    <message>
        <source>upright cable with a collar, bottom</source>
        <translation>staande kabel met een kraag, onder</translation>
    </message>
    <message>
        <source>double door, right half</source>
        <translation>dubbele deur, rechterhelft</translation>
    </message>
    <message>
        <source>pointed arch, right half</source>
        <translation>spitsboog, rechterhelft</translation>
    </message>
    <message>
        <source>water, top right</source>
        <translation>water, rechtsboven</translation>
    </message>
    <message>
        <source>lever pointing right</source>
        <translation>hendel naar rechts</translation>
    </message>
    <message>
        <source>lever pointing left</source>
        <translation>hendel naar links</translation>
    </message>
    <message>
        <source>red question mark</source>
        <translation>rood vraagteken</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>A part of the palette or of a box as a screen reader speaks it: its number, then what it shows.</extracomment>
        <translation>Onderdeel %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [MODEL | --help | --version]
</source>
        <extracomment>%1 is the program&apos;s name; the options keep their names.</extracomment>
        <translation>Gebruik: %1 [MODEL | --help | --version]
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
        <translation>Gridcraft bouwt afbeeldingen uit onderdelen: kies een onderdeel in het venster
&apos;Vormen&apos; en zet het in de vakjes van het werkvlak. Modellen worden bewaard in
de map Gridcraft in je map Documenten.

MODEL, een modelbestand, wordt meteen in het werkvlak geopend, zoals &apos;Openen&apos;
het opent; een modelbestand dat je op het werkvlak sleept, opent net zo.

Opties:
  -h, --help     Deze hulp tonen en stoppen.
  -v, --version  De versie tonen en stoppen.

De eigen opties van Qt (-session, -platform, -display en de andere) worden
doorgegeven aan Qt.
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Picture Builder</source>
        <extracomment>The desktop entry&apos;s generic name: what kind of program this is, in two or three words.</extracomment>
        <translation>Plaatjesbouwer</translation>
    </message>
    <message>
        <source>Build pictures from parts on a grid</source>
        <extracomment>The desktop entry&apos;s comment and the metainfo&apos;s summary: one short line.</extracomment>
        <translation>Bouw afbeeldingen uit onderdelen op een raster</translation>
    </message>
    <message>
        <source>Gridcraft builds pictures from parts. Pick one of 240 small part pictures (metal strips, building parts, tubes, letters and digits, fun shapes) in the floating Shapes palette and drop it into the boxes of a 19 by 13 grid; each box holds a back part and a front part.</source>
        <translation>Gridcraft bouwt afbeeldingen uit onderdelen. Kies een van de 240 kleine plaatjes van onderdelen (metalen strips, bouwdelen, buizen, letters en cijfers, leuke vormen) in het zwevende venster &apos;Vormen&apos; en zet het in de vakjes van een raster van 19 bij 13; elk vakje bevat een onderdeel achter en een onderdeel voor.</translation>
    </message>
    <message>
        <source>Models are saved and opened as small text files in the Gridcraft folder of your documents folder, where sample models are put on first start. Models can be printed on a black or a white background, and file managers show previews of them.</source>
        <translation>Modellen worden als kleine tekstbestanden opgeslagen en geopend in de map Gridcraft in je map Documenten, waar bij de eerste start voorbeeldmodellen worden neergezet. Modellen kunnen op een zwarte of witte achtergrond worden afgedrukt, en bestandsbeheerders tonen er een voorbeeld van.</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Type a name for the model.</source>
        <translation>Typ een naam voor het model.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;.</source>
        <translation>Een naam mag geen &quot;/&quot; bevatten.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;*&quot; or &quot;?&quot;.</source>
        <translation>Een naam mag geen &quot;*&quot; of &quot;?&quot; bevatten.</translation>
    </message>
    <message>
        <source>A name cannot hold that character.</source>
        <translation>Een naam mag dat teken niet bevatten.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Een naam mag niet met een punt beginnen: dan is het bestand verborgen.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 is een map, geen bestand.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The computer says: %1.</source>
        <translation>De computer zegt: %1.</translation>
    </message>
    <message>
        <source>The computer gave no reason.</source>
        <translation>De computer gaf geen reden.</translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation>Er is geen bestand %1.</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The program is not allowed to read %1.</source>
        <translation>Het programma mag %1 niet lezen.</translation>
    </message>
    <message>
        <source>The disk could not be read. It may have been taken out, or be damaged.</source>
        <translation>De schijf kon niet worden gelezen. Misschien is hij eruit gehaald of beschadigd.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>De naam is te lang.</translation>
    </message>
    <message>
        <source>The folder %1 is not there any more.</source>
        <translation>De map %1 bestaat niet meer.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 is een bestand, geen map.</translation>
    </message>
    <message>
        <source>The disk that holds the folder %1 can only be read, not written.</source>
        <translation>De schijf met de map %1 kan alleen gelezen worden, niet beschreven.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Het bestand %1 is alleen-lezen.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>In de map %1 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>This computer lets the program write files of only %1 bytes, and the model needs %2.</source>
        <translation>Deze computer laat het programma alleen bestanden van %1 bytes schrijven, en het model heeft er %2 nodig.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Er is geen ruimte meer op de schijf.</translation>
    </message>
    <message>
        <source>You have used all the space you may use on the disk.</source>
        <translation>Je hebt alle ruimte gebruikt die je op de schijf mag gebruiken.</translation>
    </message>
    <message>
        <source>The file would be too large for the disk.</source>
        <translation>Het bestand zou te groot zijn voor de schijf.</translation>
    </message>
    <message>
        <source>The name is too long: use at most %1 letters.</source>
        <translation>De naam is te lang: gebruik hoogstens %1 letters.</translation>
    </message>
    <message>
        <source>The disk could not be written. It may have been taken out, or be damaged.</source>
        <translation>Er kon niet naar de schijf worden geschreven. Misschien is hij eruit gehaald of beschadigd.</translation>
    </message>
    <message>
        <source>The model is not whole.</source>
        <translation>Het model is niet compleet.</translation>
    </message>
    <message>
        <source>The file ends too soon: a part of the model is missing.</source>
        <translation>Het bestand houdt te vroeg op: er ontbreekt een stuk van het model.</translation>
    </message>
    <message>
        <source>The file holds something that is not a number.</source>
        <translation>In het bestand staat iets dat geen getal is.</translation>
    </message>
    <message>
        <source>The file holds a number that is too big.</source>
        <translation>In het bestand staat een getal dat te groot is.</translation>
    </message>
    <message>
        <source>The file holds a part number that does not exist.</source>
        <translation>In het bestand staat een onderdeelnummer dat niet bestaat.</translation>
    </message>
    <message>
        <source>The file is too big to be a model.</source>
        <translation>Het bestand is te groot voor een model.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The model was not printed: there is no printer set up on this computer.</source>
        <translation>Het model is niet afgedrukt: op deze computer is geen printer ingesteld.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer could not be started.</source>
        <translation>Het model is niet afgedrukt: de printer kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer refused the page.</source>
        <translation>Het model is niet afgedrukt: de printer weigerde de pagina.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The folder %1 holds too many kept models of this minute.</source>
        <translation>De map %1 bevat al te veel bewaarde modellen van deze minuut.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used.</source>
        <translation>De map %1 kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>There is no folder to keep the model in.</source>
        <translation>Er is geen map om het model in te bewaren.</translation>
    </message>
</context>
<context>
    <name>Thumbnailer</name>
    <message>
        <source>Usage: %1 [-s SIZE] INPUT.pic OUTPUT.png
</source>
        <translation>Gebruik: %1 [-s SIZE] INPUT.pic OUTPUT.png
</translation>
    </message>
    <message>
        <source>fit the preview in SIZE x SIZE pixels</source>
        <translation>de voorvertoning passend maken in SIZE x SIZE pixels</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>deze hulp tonen</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>de versie tonen</translation>
    </message>
    <message>
        <source>Writes the picture of a Gridcraft model file as a PNG file, as the work
area shows it without grid lines. SIZE is the largest width and height;
0 or no -s writes the whole picture at one pixel per pixel (608 x 416).
OUTPUT is written in place when it is a regular file; a link, a folder,
a pipe, a device, a model file or a file that cannot be read is refused
(exit status 2).
</source>
        <translation>Schrijft de afbeelding van een Gridcraft-modelbestand als PNG-bestand, zoals
het werkvlak die zonder rasterlijnen toont. SIZE is de grootste breedte en
hoogte; 0 of geen -s schrijft de hele afbeelding op één pixel per pixel
(608 x 416). OUTPUT wordt ter plekke geschreven als het een gewoon bestand
is; een koppeling, een map, een pipe, een apparaat, een modelbestand of een
bestand dat niet gelezen kan worden, wordt geweigerd (afsluitstatus 2).
</translation>
    </message>
    <message>
        <source>%1: SIZE must be a number from 0 to %2
</source>
        <translation>%1: SIZE moet een getal van 0 tot %2 zijn
</translation>
    </message>
    <message>
        <source>will not write %1: %2</source>
        <translation>%1 wordt niet geschreven: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>that is not a file name</source>
        <translation>dat is geen bestandsnaam</translation>
    </message>
    <message>
        <source>that is the name of a model file</source>
        <translation>dat is de naam van een modelbestand</translation>
    </message>
    <message>
        <source>its folder is named through a symbolic link</source>
        <translation>de map wordt via een symbolische koppeling aangegeven</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>het is een symbolische koppeling</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>a file of that name appeared while it was being made</source>
        <translation>er verscheen een bestand met die naam terwijl het werd gemaakt</translation>
    </message>
    <message>
        <source>its content cannot be read, so it may be a model</source>
        <translation>de inhoud kan niet gelezen worden, dus het kan een model zijn</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>het is veranderd terwijl het werd geopend</translation>
    </message>
    <message>
        <source>it is the model file itself</source>
        <translation>het is het modelbestand zelf</translation>
    </message>
    <message>
        <source>the file has other names (hard links)</source>
        <translation>het bestand heeft andere namen (harde koppelingen)</translation>
    </message>
    <message>
        <source>it holds a model</source>
        <translation>het bevat een model</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan niet gelezen worden</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>is geen bestand</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it ends before its last box</source>
        <translation>is geen Gridcraft-model: het houdt op vóór het laatste vakje</translation>
    </message>
    <message>
        <source>is not a Gridcraft model</source>
        <translation>is geen Gridcraft-model</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it names a part there is none of</source>
        <translation>is geen Gridcraft-model: het noemt een onderdeel dat niet bestaat</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>%1 is the model file, %2 what is wrong with it, %3 the details.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>the part pictures are damaged: %1</source>
        <translation>de plaatjes van de onderdelen zijn beschadigd: %1</translation>
    </message>
    <message>
        <source>cannot make a PNG picture of %1 x %2 pixels</source>
        <translation>kan geen PNG-afbeelding van %1 x %2 pixels maken</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>gridcraft: the X server (DISPLAY=%1) does not answer.
</source>
        <translation>gridcraft: de X-server (DISPLAY=%1) reageert niet.
</translation>
    </message>
    <message>
        <source>there is no such platform (Qt has %1)</source>
        <translation>dat platform bestaat niet (Qt heeft %1)</translation>
    </message>
    <message>
        <source>there is no such platform</source>
        <translation>dat platform bestaat niet</translation>
    </message>
    <message>
        <source>gridcraft: the window system cannot start: %1.
</source>
        <translation>gridcraft: het venstersysteem kan niet starten: %1.
</translation>
    </message>
    <message>
        <source>gridcraft: Qt&apos;s platform &quot;%1&quot; cannot start: %2.
</source>
        <translation>gridcraft: het Qt-platform &apos;%1&apos; kan niet starten: %2.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay on top of the work area.
</source>
        <translation>gridcraft: geen X-server reageert, Wayland wordt gebruikt: het venster Vormen blijft misschien niet boven het werkvlak.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, and Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland).
</source>
        <translation>gridcraft: geen X-server reageert, en het Wayland-platform van Qt is niet geïnstalleerd (Debian-pakket qt6-wayland).
</translation>
    </message>
    <message>
        <source>gridcraft: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).
</source>
        <translation>gridcraft: geen scherm om de vensters op te tonen (DISPLAY noch WAYLAND_DISPLAY is ingesteld).
</translation>
    </message>
    <message>
        <source>gridcraft: neither an X server (DISPLAY=%1) nor a Wayland compositor (WAYLAND_DISPLAY=%2) answers.
</source>
        <translation>gridcraft: geen X-server (DISPLAY=%1) en geen Wayland-compositor (WAYLAND_DISPLAY=%2) reageert.
</translation>
    </message>
</context>
<context>
    <name>gridcraft::AMsgbox</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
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
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>gridcraft::Display</name>
    <message>
        <source>&amp;Hide Grid - Shapes</source>
        <translation>Raster/vormen &amp;uit</translation>
    </message>
    <message>
        <source>Show &amp;Grid - Shapes</source>
        <translation>Raster/vormen &amp;aan</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Printen</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Naar &amp;menu</translation>
    </message>
    <message>
        <source>work area</source>
        <translation>werkvlak</translation>
    </message>
    <message>
        <source>Shapes is hidden</source>
        <translation>Het venster Vormen is verborgen</translation>
    </message>
    <message>
        <source>Grid and Shapes hidden</source>
        <translation>Raster en Vormen verborgen</translation>
    </message>
    <message>
        <source>Grid and Shapes shown</source>
        <translation>Raster en Vormen zichtbaar</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geopend</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Opgeslagen als %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Ongedaan gemaakt</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Niets om ongedaan te maken</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Opnieuw gedaan</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Niets om opnieuw te doen</translation>
    </message>
    <message>
        <source>Every box is empty</source>
        <translation>Alle vakjes zijn leeg</translation>
    </message>
</context>
<context>
    <name>gridcraft::FileInfo</name>
    <message>
        <source>File Name:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>List files of Type:</source>
        <translation>Bestandstype:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation>Stations:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Picture Data (*.pic)</source>
        <translation>Afbeeldingen (*.pic)</translation>
    </message>
    <message>
        <source>Must use .PIC</source>
        <translation>Gebruik .PIC</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The file dialog&apos;s title when it opens a model.</extracomment>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The file dialog&apos;s title when it saves a model.</extracomment>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <extracomment>%1 is a folder, %2 what the system said of it.</extracomment>
        <translation>De map %1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>The name holds a NUL character</source>
        <translation>De naam bevat een NUL-teken</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
</context>
<context>
    <name>gridcraft::HelpAll</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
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
        <translation>Gridcraft-menu</translation>
    </message>
    <message>
        <source> error </source>
        <translation> fout </translation>
    </message>
</context>
<context>
    <name>gridcraft::MainMenu</name>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Bouwen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>&amp;Over..</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>main menu</source>
        <translation>hoofdmenu</translation>
    </message>
</context>
<context>
    <name>gridcraft::SessionEnd</name>
    <message>
        <source>Your model was not saved when Gridcraft last stopped. It is kept as %1 in the folder %2.</source>
        <translation>Je model was niet opgeslagen toen Gridcraft de vorige keer stopte. Het is bewaard als %1 in de map %2.</translation>
    </message>
    <message>
        <source>Your changes to %1 were not saved when Gridcraft last stopped. They are kept as %2 in the folder %3.</source>
        <translation>Je wijzigingen in %1 waren niet opgeslagen toen Gridcraft de vorige keer stopte. Ze zijn bewaard als %2 in de map %3.</translation>
    </message>
</context>
<context>
    <name>gridcraft::Shapes</name>
    <message>
        <source>Mechanical Parts    1</source>
        <translation>Mechanica            1</translation>
    </message>
    <message>
        <source>Building Materials   2</source>
        <translation>Bouwmaterialen    2</translation>
    </message>
    <message>
        <source>Tube Fittings          3</source>
        <translation>Buizen                  3</translation>
    </message>
    <message>
        <source>Kid&apos;s Corner           4</source>
        <translation>Kinderhoek            4</translation>
    </message>
    <message>
        <source>Kid&apos;s Fun Shapes    5</source>
        <translation>Leuke vormen       5</translation>
    </message>
    <message>
        <source>Misc.                    6</source>
        <translation>Diversen               6</translation>
    </message>
    <message>
        <source>Left click on any part in &apos;Shapes&apos;, then left click the box in the main work area where you wish to place the part.</source>
        <translation>Klik met de linkermuisknop op een onderdeel in &apos;Vormen&apos; en daarna op het vakje in het werkvlak waar je het wilt zetten.</translation>
    </message>
    <message>
        <source>To erase a part in a work area box, right click on it.</source>
        <translation>Om een onderdeel in een vakje van het werkvlak te wissen, klik je er met de rechtermuisknop op.</translation>
    </message>
    <message>
        <source>Two parts can be put in the same box, the first one goes to the back and the second one in front.</source>
        <translation>In één vakje passen twee onderdelen: het eerste komt achteraan, het tweede vooraan.</translation>
    </message>
    <message>
        <source>Click &lt;&lt; or &gt;&gt; button to select pages 1 - 6.</source>
        <translation>Klik op &lt;&lt; of &gt;&gt; om pagina 1 - 6 te kiezen.</translation>
    </message>
    <message>
        <source>Click on &apos;Shapes&apos; title bar and drag it to a new position.</source>
        <translation>Klik op de titelbalk van &apos;Vormen&apos; en sleep het venster naar een andere plek.</translation>
    </message>
    <message>
        <source>Without a mouse: F6 goes from the work area to &apos;Shapes&apos; and back; the arrow keys move in either, Enter picks a part or places it, Delete erases.</source>
        <translation>Zonder muis: F6 gaat van het werkvlak naar &apos;Vormen&apos; en terug; met de pijltjestoetsen beweeg je in allebei, Enter kiest een onderdeel of zet het neer, Delete wist.</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Vormen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>Help shown over the page</source>
        <translation>Help over de pagina getoond</translation>
    </message>
    <message>
        <source>Help closed</source>
        <translation>Help gesloten</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, gekozen</translation>
    </message>
</context>
<context>
    <name>gridcraft::WorkSurface</name>
    <message>
        <source>empty</source>
        <extracomment>A box&apos;s layer that holds no part, as a screen reader says it.</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Row %1, column %2, back: %3; front: %4</source>
        <extracomment>A box of the work area as a screen reader says it: %1 and %2 its row and column, %3 and %4 the parts at its back and its front.</extracomment>
        <translation>Rij %1, kolom %2, achter: %3; voor: %4</translation>
    </message>
</context>
<context>
    <name>gridcraft::texts</name>
    <message>
        <source> Gridcraft is free software under the GNU General Public License, version 3
 or later: you may use, change and share it under that licence.
 It comes with no warranty of any kind.</source>
        <extracomment>The help window&apos;s terms of use: three lines, each beginning with a space.</extracomment>
        <translation> Gridcraft is vrije software onder de GNU General Public License, versie 3 of
 later: je mag het onder die licentie gebruiken, veranderen en delen. Er
 wordt geen enkele garantie gegeven.</translation>
    </message>
    <message>
        <source>File not found or wrong format. Check Filename and/or Directory.</source>
        <translation>Bestand niet gevonden of verkeerde indeling. Controleer de bestandsnaam en de map.</translation>
    </message>
    <message>
        <source>%1 Bad Filename. Must be in the form MYFILE.PIC</source>
        <extracomment>%1 is the file name the user chose.</extracomment>
        <translation>%1 Verkeerde bestandsnaam. Die moet eruitzien als MYFILE.PIC</translation>
    </message>
    <message>
        <source> Continue with Printout.</source>
        <translation> Doorgaan met afdrukken?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before exiting.</source>
        <translation>Het model is veranderd. Eerst opslaan voordat je stopt?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing.</source>
        <translation>Het model is veranderd. Eerst opslaan voordat je alles wist?</translation>
    </message>
    <message>
        <source>With white background.</source>
        <translation>Met een witte achtergrond?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing by opening a new file.</source>
        <translation>Het model is veranderd. Eerst opslaan voordat je een ander bestand opent?</translation>
    </message>
    <message>
        <source>The Gridcraft developers</source>
        <translation>De makers van Gridcraft</translation>
    </message>
    <message>
        <source>(no postal address)</source>
        <translation>(geen postadres)</translation>
    </message>
    <message>
        <source> All command buttons are named for the function that they will perform
 when clicked.</source>
        <translation> Elke knop heet naar wat hij doet als je erop klikt.</translation>
    </message>
    <message>
        <source> To build a model, left click on the part required in the Shapes panel,
 then left click on a box in the work area where you wish to place that
 part.</source>
        <translation> Om een model te bouwen klik je met de linkermuisknop op het onderdeel dat je
 wilt in het venster &apos;Vormen&apos;. Klik daarna met de linkermuisknop op het vakje
 in het werkvlak waar je het onderdeel wilt zetten.</translation>
    </message>
    <message>
        <source> To erase a part in the work area, right click on it.</source>
        <translation> Om een onderdeel in het werkvlak te wissen, klik je er met de
 rechtermuisknop op.</translation>
    </message>
    <message>
        <source> Two parts can be placed in the same box, the first part goes to the
 back and the second part in front of it.</source>
        <translation> In één vakje passen twee onderdelen: het eerste komt achteraan en het tweede
 ervoor.</translation>
    </message>
    <message>
        <source> Unless the second part is a solid and fills the box, the portion of the
 back part which is not covered will show behind the one in front.</source>
        <translation> Als het tweede onderdeel het vakje niet helemaal vult, zie je erachter het
 stuk van het achterste onderdeel dat niet bedekt is.</translation>
    </message>
    <message>
        <source> To select Shape pages 1 through 6, click on the &lt;&lt; or &gt;&gt; scroll button.</source>
        <translation> Met de knop &lt;&lt; of &gt;&gt; kies je de pagina&apos;s 1 tot en met 6 van de vormen.</translation>
    </message>
    <message>
        <source> To uncover the work area under the Shapes panel container, click and
 hold down the mouse button on the title bar then drag it to a new positon
 anywhere on the screen.</source>
        <translation> Zit het venster &apos;Vormen&apos; over het werkvlak heen? Klik dan op de titelbalk,
 houd de muisknop ingedrukt en sleep het venster naar een andere plek op het
 scherm.</translation>
    </message>
    <message>
        <source> Kid&apos;s Corner is included to teach children to recognize letters and numbers,
 also create words from letters and perform simple math.</source>
        <translation> De &apos;Kinderhoek&apos; helpt kinderen om letters en cijfers te herkennen, woorden
 te maken van letters en eenvoudige sommen te maken.</translation>
    </message>
    <message>
        <source> Sample files included, click Open File button to select one to view.</source>
        <translation> Er zijn voorbeeldbestanden: klik op de knop &apos;Openen&apos; om er een te kiezen en
 te bekijken.</translation>
    </message>
    <message>
        <source> When building a large model, save it often so that if you are not satisfied
 with the latest additions you can retrieve the previous best one from disk.</source>
        <translation> Sla een groot model vaak op. Vind je de laatste toevoegingen niet mooi, dan
 kun je de vorige goede versie weer van de schijf openen.</translation>
    </message>
    <message>
        <source> Printing a model allows a choice of black or white background.</source>
        <translation> Bij het afdrukken van een model kies je een zwarte of witte achtergrond.</translation>
    </message>
    <message>
        <source> Open File &apos;Panels.pic&apos; to see all main shapes and where they are located.
 These can be printed for easy reference.</source>
        <translation> Open met de knop &apos;Openen&apos; het bestand &apos;Panels.pic&apos; om alle belangrijke
 vormen te zien en waar ze staan. Je kunt het afdrukken om snel iets op te
 zoeken.</translation>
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
        <translation>  Vrije software onder de GNU GPL,
  versie 3 of later:
  gebruik het, verander het, deel het.
  Er is geen enkele garantie.</translation>
    </message>
</context>
</TS>
