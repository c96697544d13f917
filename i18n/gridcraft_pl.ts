<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Catalogue</name>
    <message>
        <source>dome, left piece</source>
        <translation>kopuła, lewa część</translation>
    </message>
    <message>
        <source>long lying strip, left end</source>
        <translation>długa pozioma listwa, lewy koniec</translation>
    </message>
    <message>
        <source>square frame, top left</source>
        <translation>kwadratowa rama, u góry po lewej</translation>
    </message>
    <message>
        <source>square frame, bottom left</source>
        <translation>kwadratowa rama, u dołu po lewej</translation>
    </message>
    <message>
        <source>short lying strip, left end</source>
        <translation>krótka pozioma listwa, lewy koniec</translation>
    </message>
    <message>
        <source>diamond frame, top left</source>
        <translation>rombowa rama, u góry po lewej</translation>
    </message>
    <message>
        <source>diamond frame, bottom left</source>
        <translation>rombowa rama, u dołu po lewej</translation>
    </message>
    <message>
        <source>H-shaped frame, left half</source>
        <translation>rama w kształcie litery H, lewa połowa</translation>
    </message>
    <message>
        <source>large triangle, left half</source>
        <translation>duży trójkąt, lewa połowa</translation>
    </message>
    <message>
        <source>inverted triangle, left half</source>
        <translation>odwrócony trójkąt, lewa połowa</translation>
    </message>
    <message>
        <source>dome, middle</source>
        <translation>kopuła, środek</translation>
    </message>
    <message>
        <source>long lying strip, middle</source>
        <translation>długa pozioma listwa, środek</translation>
    </message>
    <message>
        <source>square frame, top right</source>
        <translation>kwadratowa rama, u góry po prawej</translation>
    </message>
    <message>
        <source>square frame, bottom right</source>
        <translation>kwadratowa rama, u dołu po prawej</translation>
    </message>
    <message>
        <source>short lying strip, right end</source>
        <translation>krótka pozioma listwa, prawy koniec</translation>
    </message>
    <message>
        <source>diamond frame, top right</source>
        <translation>rombowa rama, u góry po prawej</translation>
    </message>
    <message>
        <source>diamond frame, bottom right</source>
        <translation>rombowa rama, u dołu po prawej</translation>
    </message>
    <message>
        <source>H-shaped frame, right half</source>
        <translation>rama w kształcie litery H, prawa połowa</translation>
    </message>
    <message>
        <source>large triangle, right half</source>
        <translation>duży trójkąt, prawa połowa</translation>
    </message>
    <message>
        <source>inverted triangle, right half</source>
        <translation>odwrócony trójkąt, prawa połowa</translation>
    </message>
    <message>
        <source>dome, right piece</source>
        <translation>kopuła, prawa część</translation>
    </message>
    <message>
        <source>long lying strip, right end</source>
        <translation>długa pozioma listwa, prawy koniec</translation>
    </message>
    <message>
        <source>cross-shaped plate</source>
        <translation>płytka w kształcie krzyża</translation>
    </message>
    <message>
        <source>short upright strip, top end</source>
        <translation>krótka pionowa listwa, górny koniec</translation>
    </message>
    <message>
        <source>short upright strip, bottom end</source>
        <translation>krótka pionowa listwa, dolny koniec</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>krążek</translation>
    </message>
    <message>
        <source>wheel with a dark tyre</source>
        <translation>koło z ciemną oponą</translation>
    </message>
    <message>
        <source>plain square outline</source>
        <translation>zwykły kwadratowy obrys</translation>
    </message>
    <message>
        <source>rectangular frame, perforated top and bottom</source>
        <translation>prostokątna rama, z dziurkami u góry i u dołu</translation>
    </message>
    <message>
        <source>narrow upright plate at the right edge</source>
        <translation>wąska pionowa płytka przy prawej krawędzi</translation>
    </message>
    <message>
        <source>long upright strip, top end</source>
        <translation>długa pionowa listwa, górny koniec</translation>
    </message>
    <message>
        <source>long upright strip, middle</source>
        <translation>długa pionowa listwa, środek</translation>
    </message>
    <message>
        <source>long upright strip, bottom end</source>
        <translation>długa pionowa listwa, dolny koniec</translation>
    </message>
    <message>
        <source>triangular gable plate</source>
        <translation>trójkątna płytka szczytowa</translation>
    </message>
    <message>
        <source>square plate with 4 by 4 holes</source>
        <translation>kwadratowa płytka z 4 na 4 otworami</translation>
    </message>
    <message>
        <source>rectangular plate, upper half</source>
        <translation>prostokątna płytka, górna połowa</translation>
    </message>
    <message>
        <source>rectangular plate, lower half</source>
        <translation>prostokątna płytka, dolna połowa</translation>
    </message>
    <message>
        <source>frame of strips, upper half</source>
        <translation>rama z listew, górna połowa</translation>
    </message>
    <message>
        <source>frame of strips, lower half</source>
        <translation>rama z listew, dolna połowa</translation>
    </message>
    <message>
        <source>narrow upright plate at the left edge</source>
        <translation>wąska pionowa płytka przy lewej krawędzi</translation>
    </message>
    <message>
        <source>grey slab, left part</source>
        <translation>szara płyta, lewa część</translation>
    </message>
    <message>
        <source>pair of narrow louvred shutters</source>
        <translation>para wąskich okiennic z żaluzjami</translation>
    </message>
    <message>
        <source>railing, left end</source>
        <translation>balustrada, lewy koniec</translation>
    </message>
    <message>
        <source>red roof truss, upper left slope</source>
        <translation>czerwona więźba dachowa, lewy górny skos</translation>
    </message>
    <message>
        <source>roof truss, lower left</source>
        <translation>więźba dachowa, u dołu po lewej</translation>
    </message>
    <message>
        <source>red and white boards</source>
        <translation>czerwone i białe deski</translation>
    </message>
    <message>
        <source>grey pyramid plate, top left</source>
        <translation>szara płytka-piramida, u góry po lewej</translation>
    </message>
    <message>
        <source>pyramid plate, bottom left</source>
        <translation>płytka-piramida, u dołu po lewej</translation>
    </message>
    <message>
        <source>brick diamond, top left</source>
        <translation>romb z cegieł, u góry po lewej</translation>
    </message>
    <message>
        <source>brick diamond, bottom left</source>
        <translation>romb z cegieł, u dołu po lewej</translation>
    </message>
    <message>
        <source>grey slab, middle</source>
        <translation>szara płyta, środek</translation>
    </message>
    <message>
        <source>double window with two panes</source>
        <translation>podwójne okno z dwiema szybami</translation>
    </message>
    <message>
        <source>railing, middle</source>
        <translation>balustrada, środek</translation>
    </message>
    <message>
        <source>roof truss, upper middle</source>
        <translation>więźba dachowa, u góry pośrodku</translation>
    </message>
    <message>
        <source>roof truss, lower middle</source>
        <translation>więźba dachowa, u dołu pośrodku</translation>
    </message>
    <message>
        <source>yellow tiled roof, left slope</source>
        <translation>żółty dach z dachówek, lewy skos</translation>
    </message>
    <message>
        <source>pyramid plate, top right</source>
        <translation>płytka-piramida, u góry po prawej</translation>
    </message>
    <message>
        <source>pyramid plate, bottom right</source>
        <translation>płytka-piramida, u dołu po prawej</translation>
    </message>
    <message>
        <source>brick diamond, top right</source>
        <translation>romb z cegieł, u góry po prawej</translation>
    </message>
    <message>
        <source>brick diamond, bottom right</source>
        <translation>romb z cegieł, u dołu po prawej</translation>
    </message>
    <message>
        <source>grey slab, right part</source>
        <translation>szara płyta, prawa część</translation>
    </message>
    <message>
        <source>louvred panel</source>
        <translation>panel żaluzjowy</translation>
    </message>
    <message>
        <source>railing, right end</source>
        <translation>balustrada, prawy koniec</translation>
    </message>
    <message>
        <source>roof truss, upper right slope</source>
        <translation>więźba dachowa, prawy górny skos</translation>
    </message>
    <message>
        <source>roof truss, lower right</source>
        <translation>więźba dachowa, u dołu po prawej</translation>
    </message>
    <message>
        <source>tiled roof, middle</source>
        <translation>dach z dachówek, środek</translation>
    </message>
    <message>
        <source>grey arch, left half</source>
        <translation>szary łuk, lewa połowa</translation>
    </message>
    <message>
        <source>upright pipe with a coupling</source>
        <translation>pionowa rura ze złączką</translation>
    </message>
    <message>
        <source>pipe ending in a nozzle</source>
        <translation>rura zakończona dyszą</translation>
    </message>
    <message>
        <source>cyan window with four red panes</source>
        <translation>błękitne okno z czterema czerwonymi szybkami</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <translation>czerwony mur z cegieł</translation>
    </message>
    <message>
        <source>red ladder</source>
        <translation>czerwona drabina</translation>
    </message>
    <message>
        <source>green window with four cyan panes</source>
        <translation>zielone okno z czterema błękitnymi szybkami</translation>
    </message>
    <message>
        <source>blue square frame</source>
        <translation>niebieska kwadratowa rama</translation>
    </message>
    <message>
        <source>red window frame with four panes</source>
        <translation>czerwona rama okna z czterema szybkami</translation>
    </message>
    <message>
        <source>tiled roof, right slope</source>
        <translation>dach z dachówek, prawy skos</translation>
    </message>
    <message>
        <source>grey arch, right half</source>
        <translation>szary łuk, prawa połowa</translation>
    </message>
    <message>
        <source>thin red bar across</source>
        <translation>cienka czerwona belka w poprzek</translation>
    </message>
    <message>
        <source>short red bar, left part</source>
        <translation>krótka czerwona belka, lewa część</translation>
    </message>
    <message>
        <source>short red bar, right part</source>
        <translation>krótka czerwona belka, prawa część</translation>
    </message>
    <message>
        <source>lying tube frame, left</source>
        <translation>pozioma rama z rur, lewa strona</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top left</source>
        <translation>romb w pionowe paski, u góry po lewej</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom left</source>
        <translation>romb w pionowe paski, u dołu po lewej</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top left</source>
        <translation>romb w poziome paski, u góry po lewej</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom left</source>
        <translation>romb w poziome paski, u dołu po lewej</translation>
    </message>
    <message>
        <source>lying tube with a branch down</source>
        <translation>pozioma rura z odgałęzieniem w dół</translation>
    </message>
    <message>
        <source>tube from above turning right</source>
        <translation>rura z góry skręcająca w prawo</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, left half</source>
        <translation>mały romb w poziome paski, lewa połowa</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, top half</source>
        <translation>mały romb w pionowe paski, górna połowa</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, bottom half</source>
        <translation>mały romb w pionowe paski, dolna połowa</translation>
    </message>
    <message>
        <source>lying tube frame, middle</source>
        <translation>pozioma rama z rur, środek</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top right</source>
        <translation>romb w pionowe paski, u góry po prawej</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom right</source>
        <translation>romb w pionowe paski, u dołu po prawej</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top right</source>
        <translation>romb w poziome paski, u góry po prawej</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom right</source>
        <translation>romb w poziome paski, u dołu po prawej</translation>
    </message>
    <message>
        <source>upright tube with a branch to the right</source>
        <translation>pionowa rura z odgałęzieniem w prawo</translation>
    </message>
    <message>
        <source>straight lying tube</source>
        <translation>prosta pozioma rura</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, right half</source>
        <translation>mały romb w poziome paski, prawa połowa</translation>
    </message>
    <message>
        <source>diamond tube frame, top left</source>
        <translation>rombowa rama z rur, u góry po lewej</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom left</source>
        <translation>rombowa rama z rur, u dołu po lewej</translation>
    </message>
    <message>
        <source>lying tube frame, right</source>
        <translation>pozioma rama z rur, prawa strona</translation>
    </message>
    <message>
        <source>striped flared cap</source>
        <translation>pasiasta rozszerzana nasadka</translation>
    </message>
    <message>
        <source>four-way tube cross</source>
        <translation>czterokierunkowy krzyżak rur</translation>
    </message>
    <message>
        <source>square tube frame, top left</source>
        <translation>kwadratowa rama z rur, u góry po lewej</translation>
    </message>
    <message>
        <source>square tube frame, bottom left</source>
        <translation>kwadratowa rama z rur, u dołu po lewej</translation>
    </message>
    <message>
        <source>upright tube with a branch from the left</source>
        <translation>pionowa rura z odgałęzieniem z lewej</translation>
    </message>
    <message>
        <source>straight upright tube</source>
        <translation>prosta pionowa rura</translation>
    </message>
    <message>
        <source>striped flared end</source>
        <translation>pasiasty rozszerzany koniec</translation>
    </message>
    <message>
        <source>diamond tube frame, top right</source>
        <translation>rombowa rama z rur, u góry po prawej</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom right</source>
        <translation>rombowa rama z rur, u dołu po prawej</translation>
    </message>
    <message>
        <source>upright tube frame, top</source>
        <translation>pionowa rama z rur, góra</translation>
    </message>
    <message>
        <source>upright tube frame, middle</source>
        <translation>pionowa rama z rur, środek</translation>
    </message>
    <message>
        <source>upright tube frame, bottom</source>
        <translation>pionowa rama z rur, dół</translation>
    </message>
    <message>
        <source>square tube frame, top right</source>
        <translation>kwadratowa rama z rur, u góry po prawej</translation>
    </message>
    <message>
        <source>square tube frame, bottom right</source>
        <translation>kwadratowa rama z rur, u dołu po prawej</translation>
    </message>
    <message>
        <source>red upright rod</source>
        <translation>czerwony pionowy pręt</translation>
    </message>
    <message>
        <source>lying tube with a coupling</source>
        <translation>pozioma rura ze złączką</translation>
    </message>
    <message>
        <source>red rod, upper part</source>
        <translation>czerwony pręt, górna część</translation>
    </message>
    <message>
        <source>red rod, lower part</source>
        <translation>czerwony pręt, dolna część</translation>
    </message>
    <message>
        <source>tube end fitting with a red rod</source>
        <translation>końcówka rury z czerwonym prętem</translation>
    </message>
    <message>
        <source>letter a</source>
        <translation>litera a</translation>
    </message>
    <message>
        <source>letter e</source>
        <translation>litera e</translation>
    </message>
    <message>
        <source>letter i</source>
        <translation>litera i</translation>
    </message>
    <message>
        <source>letter m</source>
        <translation>litera m</translation>
    </message>
    <message>
        <source>letter q</source>
        <translation>litera q</translation>
    </message>
    <message>
        <source>letter u</source>
        <translation>litera u</translation>
    </message>
    <message>
        <source>letter y</source>
        <translation>litera y</translation>
    </message>
    <message>
        <source>digit 1</source>
        <translation>cyfra 1</translation>
    </message>
    <message>
        <source>digit 5</source>
        <translation>cyfra 5</translation>
    </message>
    <message>
        <source>digit 9</source>
        <translation>cyfra 9</translation>
    </message>
    <message>
        <source>letter b</source>
        <translation>litera b</translation>
    </message>
    <message>
        <source>letter f</source>
        <translation>litera f</translation>
    </message>
    <message>
        <source>letter j</source>
        <translation>litera j</translation>
    </message>
    <message>
        <source>letter n</source>
        <translation>litera n</translation>
    </message>
    <message>
        <source>letter r</source>
        <translation>litera r</translation>
    </message>
    <message>
        <source>letter v</source>
        <translation>litera v</translation>
    </message>
    <message>
        <source>letter z</source>
        <translation>litera z</translation>
    </message>
    <message>
        <source>digit 2</source>
        <translation>cyfra 2</translation>
    </message>
    <message>
        <source>digit 6</source>
        <translation>cyfra 6</translation>
    </message>
    <message>
        <source>digit 0</source>
        <translation>cyfra 0</translation>
    </message>
    <message>
        <source>letter c</source>
        <translation>litera c</translation>
    </message>
    <message>
        <source>letter g</source>
        <translation>litera g</translation>
    </message>
    <message>
        <source>letter k</source>
        <translation>litera k</translation>
    </message>
    <message>
        <source>letter o</source>
        <translation>litera o</translation>
    </message>
    <message>
        <source>letter s</source>
        <translation>litera s</translation>
    </message>
    <message>
        <source>letter w</source>
        <translation>litera w</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>znak plus</translation>
    </message>
    <message>
        <source>digit 3</source>
        <translation>cyfra 3</translation>
    </message>
    <message>
        <source>digit 7</source>
        <translation>cyfra 7</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>znak równości</translation>
    </message>
    <message>
        <source>letter d</source>
        <translation>litera d</translation>
    </message>
    <message>
        <source>letter h</source>
        <translation>litera h</translation>
    </message>
    <message>
        <source>letter l</source>
        <translation>litera l</translation>
    </message>
    <message>
        <source>letter p</source>
        <translation>litera p</translation>
    </message>
    <message>
        <source>letter t</source>
        <translation>litera t</translation>
    </message>
    <message>
        <source>letter x</source>
        <translation>litera x</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>znak minus</translation>
    </message>
    <message>
        <source>digit 4</source>
        <translation>cyfra 4</translation>
    </message>
    <message>
        <source>digit 8</source>
        <translation>cyfra 8</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>znak dzielenia</translation>
    </message>
    <message>
        <source>grey wolf&apos;s head</source>
        <translation>głowa szarego wilka</translation>
    </message>
    <message>
        <source>crescent moon with a face</source>
        <translation>sierp księżyca z buzią</translation>
    </message>
    <message>
        <source>red frog</source>
        <translation>czerwona żaba</translation>
    </message>
    <message>
        <source>birthday cake with three candles</source>
        <translation>tort urodzinowy z trzema świeczkami</translation>
    </message>
    <message>
        <source>Christmas tree</source>
        <translation>choinka</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>żaglówka</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>bałwan</translation>
    </message>
    <message>
        <source>blue tile</source>
        <translation>niebieski kafelek</translation>
    </message>
    <message>
        <source>cyan tile</source>
        <translation>błękitny kafelek</translation>
    </message>
    <message>
        <source>purple tile</source>
        <translation>fioletowy kafelek</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>biały królik</translation>
    </message>
    <message>
        <source>red and grey fox</source>
        <translation>rudo-szary lis</translation>
    </message>
    <message>
        <source>red and yellow fish</source>
        <translation>czerwono-żółta ryba</translation>
    </message>
    <message>
        <source>autumn leaf</source>
        <translation>jesienny liść</translation>
    </message>
    <message>
        <source>clock face</source>
        <translation>tarcza zegara</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>zielone drzewo</translation>
    </message>
    <message>
        <source>painted egg</source>
        <translation>malowane jajko</translation>
    </message>
    <message>
        <source>dark grey tile</source>
        <translation>ciemnoszary kafelek</translation>
    </message>
    <message>
        <source>green tile</source>
        <translation>zielony kafelek</translation>
    </message>
    <message>
        <source>red tile</source>
        <translation>czerwony kafelek</translation>
    </message>
    <message>
        <source>child&apos;s face with red hair</source>
        <translation>buzia dziecka z rudymi włosami</translation>
    </message>
    <message>
        <source>face with curly hair and glasses</source>
        <translation>twarz z kręconymi włosami i w okularach</translation>
    </message>
    <message>
        <source>person in a blue cap</source>
        <translation>osoba w niebieskiej czapce</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>słońce</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>uśmiechnięta buzia</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>prom kosmiczny</translation>
    </message>
    <message>
        <source>elephant&apos;s head</source>
        <translation>głowa słonia</translation>
    </message>
    <message>
        <source>the Earth</source>
        <translation>Ziemia</translation>
    </message>
    <message>
        <source>light grey tile</source>
        <translation>jasnoszary kafelek</translation>
    </message>
    <message>
        <source>white tile</source>
        <translation>biały kafelek</translation>
    </message>
    <message>
        <source>yellow school bus</source>
        <translation>żółty autobus szkolny</translation>
    </message>
    <message>
        <source>bunch of balloons</source>
        <translation>pęk baloników</translation>
    </message>
    <message>
        <source>red car, front view</source>
        <translation>czerwony samochód, widok z przodu</translation>
    </message>
    <message>
        <source>dump truck</source>
        <translation>wywrotka</translation>
    </message>
    <message>
        <source>black and white bird</source>
        <translation>czarno-biały ptak</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>pszczoła</translation>
    </message>
    <message>
        <source>pumpkin lantern</source>
        <translation>lampion z dyni</translation>
    </message>
    <message>
        <source>ringed planet</source>
        <translation>planeta z pierścieniami</translation>
    </message>
    <message>
        <source>magenta tile</source>
        <translation>purpurowy kafelek</translation>
    </message>
    <message>
        <source>yellow tile</source>
        <translation>żółty kafelek</translation>
    </message>
    <message>
        <source>brick block, upper half</source>
        <translation>blok z cegieł, górna połowa</translation>
    </message>
    <message>
        <source>brick block, lower half</source>
        <translation>blok z cegieł, dolna połowa</translation>
    </message>
    <message>
        <source>pair of red rails, top</source>
        <translation>para czerwonych szyn, góra</translation>
    </message>
    <message>
        <source>pair of rails, middle</source>
        <translation>para szyn, środek</translation>
    </message>
    <message>
        <source>pair of rails, bottom</source>
        <translation>para szyn, dół</translation>
    </message>
    <message>
        <source>two short red bars at the left</source>
        <translation>dwie krótkie czerwone belki po lewej</translation>
    </message>
    <message>
        <source>two short red bars at the right</source>
        <translation>dwie krótkie czerwone belki po prawej</translation>
    </message>
    <message>
        <source>two long red bars</source>
        <translation>dwie długie czerwone belki</translation>
    </message>
    <message>
        <source>red ring target</source>
        <translation>czerwona tarcza z pierścieniami</translation>
    </message>
    <message>
        <source>tube fitting, branch to the right</source>
        <translation>złączka rury, odgałęzienie w prawo</translation>
    </message>
    <message>
        <source>striped cable with a collar, left end</source>
        <translation>pasiasty kabel z kołnierzem, lewy koniec</translation>
    </message>
    <message>
        <source>flame jet pointing right</source>
        <translation>strumień ognia w prawo</translation>
    </message>
    <message>
        <source>coloured coil, upright, top</source>
        <translation>kolorowa spirala, pionowa, góra</translation>
    </message>
    <message>
        <source>coloured coil, upright, bottom</source>
        <translation>kolorowa spirala, pionowa, dół</translation>
    </message>
    <message>
        <source>flame pointing down</source>
        <translation>płomień w dół</translation>
    </message>
    <message>
        <source>tube fitting, branch to the left</source>
        <translation>złączka rury, odgałęzienie w lewo</translation>
    </message>
    <message>
        <source>water, top left</source>
        <translation>woda, u góry po lewej</translation>
    </message>
    <message>
        <source>water, bottom left</source>
        <translation>woda, u dołu po lewej</translation>
    </message>
    <message>
        <source>lattice diamond, top left</source>
        <translation>ażurowy romb, u góry po lewej</translation>
    </message>
    <message>
        <source>lattice diamond, bottom left</source>
        <translation>ażurowy romb, u dołu po lewej</translation>
    </message>
    <message>
        <source>cable with a collar, middle</source>
        <translation>kabel z kołnierzem, środek</translation>
    </message>
    <message>
        <source>coloured coil coupling, lying</source>
        <translation>kolorowe złącze spiralne, poziome</translation>
    </message>
    <message>
        <source>coloured coil with an end cap</source>
        <translation>kolorowa spirala z zatyczką</translation>
    </message>
    <message>
        <source>circuit board</source>
        <translation>płytka drukowana</translation>
    </message>
    <message>
        <source>grey double door, left half</source>
        <translation>szare drzwi dwuskrzydłowe, lewa połowa</translation>
    </message>
    <message>
        <source>pointed grey arch, left half</source>
        <translation>szary ostrołuk, lewa połowa</translation>
    </message>
    <message>
        <source>water, top middle</source>
        <translation>woda, u góry pośrodku</translation>
    </message>
    <message>
        <source>water, bottom right</source>
        <translation>woda, u dołu po prawej</translation>
    </message>
    <message>
        <source>lattice diamond, top right</source>
        <translation>ażurowy romb, u góry po prawej</translation>
    </message>
    <message>
        <source>lattice diamond, bottom right</source>
        <translation>ażurowy romb, u dołu po prawej</translation>
    </message>
    <message>
        <source>cable, right part</source>
        <translation>kabel, prawa część</translation>
    </message>
    <message>
        <source>striped upright cable, top</source>
        <translation>pasiasty pionowy kabel, góra</translation>
    </message>
    <message>
        <source>upright cable with a collar</source>
        <translation>pionowy kabel z kołnierzem</translation>
    </message>
    <message>
        <source>upright cable with a collar, bottom</source>
        <translation>pionowy kabel z kołnierzem, dół</translation>
    </message>
    <message>
        <source>double door, right half</source>
        <translation>drzwi dwuskrzydłowe, prawa połowa</translation>
    </message>
    <message>
        <source>pointed arch, right half</source>
        <translation>ostrołuk, prawa połowa</translation>
    </message>
    <message>
        <source>water, top right</source>
        <translation>woda, u góry po prawej</translation>
    </message>
    <message>
        <source>lever pointing right</source>
        <translation>dźwignia w prawo</translation>
    </message>
    <message>
        <source>lever pointing left</source>
        <translation>dźwignia w lewo</translation>
    </message>
    <message>
        <source>red question mark</source>
        <translation>czerwony znak zapytania</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>A part of the palette or of a box as a screen reader speaks it: its number, then what it shows.</extracomment>
        <translation>Element %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [MODEL | --help | --version]
</source>
        <extracomment>%1 is the program&apos;s name; the options keep their names.</extracomment>
        <translation>Użycie: %1 [MODEL | --help | --version]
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
        <translation>Gridcraft buduje obrazki z elementów: wybierz element w panelu „Kształty”
i upuść go w polach obszaru roboczego. Modele są przechowywane w folderze
Gridcraft w twoim folderze dokumentów.

MODEL, plik modelu, jest od razu otwierany w obszarze roboczym, tak jak robi
to „Otwórz”; plik modelu upuszczony na obszar roboczy otwiera się tak samo.

Opcje:
  -h, --help     Pokaż tę pomoc i zakończ.
  -v, --version  Pokaż wersję i zakończ.

Własne opcje Qt (-session, -platform, -display i inne) są przekazywane do Qt.
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Picture Builder</source>
        <extracomment>The desktop entry&apos;s generic name: what kind of program this is, in two or three words.</extracomment>
        <translation>Budowanie obrazków</translation>
    </message>
    <message>
        <source>Build pictures from parts on a grid</source>
        <extracomment>The desktop entry&apos;s comment and the metainfo&apos;s summary: one short line.</extracomment>
        <translation>Buduj obrazki z elementów na siatce</translation>
    </message>
    <message>
        <source>Gridcraft builds pictures from parts. Pick one of 240 small part pictures (metal strips, building parts, tubes, letters and digits, fun shapes) in the floating Shapes palette and drop it into the boxes of a 19 by 13 grid; each box holds a back part and a front part.</source>
        <translation>Gridcraft buduje obrazki z elementów. Wybierz jeden z 240 małych obrazków elementów (metalowe listwy, elementy budowlane, rury, litery i cyfry, zabawne kształty) w pływającym panelu „Kształty” i upuść go w polach siatki 19 na 13; każde pole mieści element z tyłu i element z przodu.</translation>
    </message>
    <message>
        <source>Models are saved and opened as small text files in the Gridcraft folder of your documents folder, where sample models are put on first start. Models can be printed on a black or a white background, and file managers show previews of them.</source>
        <translation>Modele są zapisywane i otwierane jako małe pliki tekstowe w folderze Gridcraft w twoim folderze dokumentów, gdzie przy pierwszym uruchomieniu pojawiają się modele przykładowe. Modele można drukować na czarnym albo białym tle, a menedżery plików pokazują ich podgląd.</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Type a name for the model.</source>
        <translation>Wpisz nazwę modelu.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;.</source>
        <translation>Nazwa nie może zawierać znaku „/”.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;*&quot; or &quot;?&quot;.</source>
        <translation>Nazwa nie może zawierać znaków „*” ani „?”.</translation>
    </message>
    <message>
        <source>A name cannot hold that character.</source>
        <translation>Nazwa nie może zawierać tego znaku.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Nazwa nie może zaczynać się od kropki: plik byłby ukryty.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 to folder, a nie plik.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>The computer says: %1.</source>
        <translation>Komputer mówi: %1.</translation>
    </message>
    <message>
        <source>The computer gave no reason.</source>
        <translation>Komputer nie podał przyczyny.</translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation>Nie ma pliku %1.</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>Nie ma folderu %1.</translation>
    </message>
    <message>
        <source>The program is not allowed to read %1.</source>
        <translation>Program nie ma prawa odczytać %1.</translation>
    </message>
    <message>
        <source>The disk could not be read. It may have been taken out, or be damaged.</source>
        <translation>Nie udało się odczytać dysku. Może został wyjęty albo jest uszkodzony.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Nazwa jest za długa.</translation>
    </message>
    <message>
        <source>The folder %1 is not there any more.</source>
        <translation>Folderu %1 już nie ma.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 to plik, a nie folder.</translation>
    </message>
    <message>
        <source>The disk that holds the folder %1 can only be read, not written.</source>
        <translation>Dysk z folderem %1 można tylko odczytywać, nie można na nim zapisywać.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Plik %1 jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>W folderze %1 nie można zapisywać.</translation>
    </message>
    <message>
        <source>This computer lets the program write files of only %1 bytes, and the model needs %2.</source>
        <translation>Ten komputer pozwala programowi zapisywać pliki o wielkości tylko %1 bajtów, a model potrzebuje %2.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Na dysku nie ma już miejsca.</translation>
    </message>
    <message>
        <source>You have used all the space you may use on the disk.</source>
        <translation>Wykorzystano już całe miejsce, które możesz zająć na dysku.</translation>
    </message>
    <message>
        <source>The file would be too large for the disk.</source>
        <translation>Plik byłby za duży na ten dysk.</translation>
    </message>
    <message>
        <source>The name is too long: use at most %1 letters.</source>
        <translation>Nazwa jest za długa: użyj najwyżej %1 liter.</translation>
    </message>
    <message>
        <source>The disk could not be written. It may have been taken out, or be damaged.</source>
        <translation>Nie udało się zapisać na dysku. Może został wyjęty albo jest uszkodzony.</translation>
    </message>
    <message>
        <source>The model is not whole.</source>
        <translation>Model nie jest kompletny.</translation>
    </message>
    <message>
        <source>The file ends too soon: a part of the model is missing.</source>
        <translation>Plik kończy się za wcześnie: brakuje kawałka modelu.</translation>
    </message>
    <message>
        <source>The file holds something that is not a number.</source>
        <translation>W pliku jest coś, co nie jest liczbą.</translation>
    </message>
    <message>
        <source>The file holds a number that is too big.</source>
        <translation>W pliku jest za duża liczba.</translation>
    </message>
    <message>
        <source>The file holds a part number that does not exist.</source>
        <translation>W pliku jest numer elementu, który nie istnieje.</translation>
    </message>
    <message>
        <source>The file is too big to be a model.</source>
        <translation>Plik jest za duży, żeby być modelem.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The model was not printed: there is no printer set up on this computer.</source>
        <translation>Model nie został wydrukowany: na tym komputerze nie ma ustawionej drukarki.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer could not be started.</source>
        <translation>Model nie został wydrukowany: nie udało się uruchomić drukarki.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer refused the page.</source>
        <translation>Model nie został wydrukowany: drukarka odrzuciła stronę.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The folder %1 holds too many kept models of this minute.</source>
        <translation>W folderze %1 jest za dużo modeli zachowanych w tej minucie.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used.</source>
        <translation>Nie można użyć folderu %1.</translation>
    </message>
    <message>
        <source>There is no folder to keep the model in.</source>
        <translation>Nie ma folderu, w którym można zachować model.</translation>
    </message>
</context>
<context>
    <name>Thumbnailer</name>
    <message>
        <source>Usage: %1 [-s SIZE] INPUT.pic OUTPUT.png
</source>
        <translation>Użycie: %1 [-s SIZE] INPUT.pic OUTPUT.png
</translation>
    </message>
    <message>
        <source>fit the preview in SIZE x SIZE pixels</source>
        <translation>dopasuj podgląd do SIZE x SIZE pikseli</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>pokaż tę pomoc</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>pokaż wersję</translation>
    </message>
    <message>
        <source>Writes the picture of a Gridcraft model file as a PNG file, as the work
area shows it without grid lines. SIZE is the largest width and height;
0 or no -s writes the whole picture at one pixel per pixel (608 x 416).
OUTPUT is written in place when it is a regular file; a link, a folder,
a pipe, a device, a model file or a file that cannot be read is refused
(exit status 2).
</source>
        <translation>Zapisuje obrazek pliku modelu Gridcraft jako plik PNG, tak jak pokazuje go
obszar roboczy bez linii siatki. SIZE to największa szerokość i wysokość;
0 albo brak -s zapisuje cały obrazek po jednym pikselu na piksel (608 x 416).
OUTPUT jest zapisywany w miejscu, gdy jest zwykłym plikiem; dowiązanie,
folder, potok, urządzenie, plik modelu albo plik, którego nie da się
odczytać, zostaje odrzucony (kod wyjścia 2).
</translation>
    </message>
    <message>
        <source>%1: SIZE must be a number from 0 to %2
</source>
        <translation>%1: SIZE musi być liczbą od 0 do %2
</translation>
    </message>
    <message>
        <source>will not write %1: %2</source>
        <translation>%1 nie zostanie zapisany: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>that is not a file name</source>
        <translation>to nie jest nazwa pliku</translation>
    </message>
    <message>
        <source>that is the name of a model file</source>
        <translation>to jest nazwa pliku modelu</translation>
    </message>
    <message>
        <source>its folder is named through a symbolic link</source>
        <translation>jego folder jest wskazany przez dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>to dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>a file of that name appeared while it was being made</source>
        <translation>podczas tworzenia pojawił się plik o tej nazwie</translation>
    </message>
    <message>
        <source>its content cannot be read, so it may be a model</source>
        <translation>nie da się odczytać jego zawartości, więc może to być model</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>zmienił się podczas otwierania</translation>
    </message>
    <message>
        <source>it is the model file itself</source>
        <translation>to sam plik modelu</translation>
    </message>
    <message>
        <source>the file has other names (hard links)</source>
        <translation>plik ma inne nazwy (dowiązania twarde)</translation>
    </message>
    <message>
        <source>it holds a model</source>
        <translation>zawiera model</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie może zostać odczytany</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>nie jest plikiem</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it ends before its last box</source>
        <translation>nie jest modelem Gridcraft: kończy się przed swoim ostatnim polem</translation>
    </message>
    <message>
        <source>is not a Gridcraft model</source>
        <translation>nie jest modelem Gridcraft</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it names a part there is none of</source>
        <translation>nie jest modelem Gridcraft: wymienia element, którego nie ma</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>%1 is the model file, %2 what is wrong with it, %3 the details.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>the part pictures are damaged: %1</source>
        <translation>obrazki elementów są uszkodzone: %1</translation>
    </message>
    <message>
        <source>cannot make a PNG picture of %1 x %2 pixels</source>
        <translation>nie można utworzyć obrazka PNG o wymiarach %1 x %2 pikseli</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>gridcraft: the X server (DISPLAY=%1) does not answer.
</source>
        <translation>gridcraft: serwer X (DISPLAY=%1) nie odpowiada.
</translation>
    </message>
    <message>
        <source>there is no such platform (Qt has %1)</source>
        <translation>nie ma takiej platformy (Qt ma %1)</translation>
    </message>
    <message>
        <source>there is no such platform</source>
        <translation>nie ma takiej platformy</translation>
    </message>
    <message>
        <source>gridcraft: the window system cannot start: %1.
</source>
        <translation>gridcraft: nie można uruchomić systemu okien: %1.
</translation>
    </message>
    <message>
        <source>gridcraft: Qt&apos;s platform &quot;%1&quot; cannot start: %2.
</source>
        <translation>gridcraft: nie można uruchomić platformy Qt „%1”: %2.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay on top of the work area.
</source>
        <translation>gridcraft: żaden serwer X nie odpowiada, używany jest Wayland: panel Kształty może nie pozostawać nad obszarem roboczym.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, and Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland).
</source>
        <translation>gridcraft: żaden serwer X nie odpowiada, a platforma Wayland dla Qt nie jest zainstalowana (pakiet Debiana qt6-wayland).
</translation>
    </message>
    <message>
        <source>gridcraft: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).
</source>
        <translation>gridcraft: brak ekranu, na którym można pokazać okna (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY).
</translation>
    </message>
    <message>
        <source>gridcraft: neither an X server (DISPLAY=%1) nor a Wayland compositor (WAYLAND_DISPLAY=%2) answers.
</source>
        <translation>gridcraft: nie odpowiada ani serwer X (DISPLAY=%1), ani kompozytor Wayland (WAYLAND_DISPLAY=%2).
</translation>
    </message>
</context>
<context>
    <name>gridcraft::AMsgbox</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>gridcraft::AllYesNo</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>gridcraft::Display</name>
    <message>
        <source>&amp;Hide Grid - Shapes</source>
        <translation>&amp;Bez siatki/kształtów</translation>
    </message>
    <message>
        <source>Show &amp;Grid - Shapes</source>
        <translation>Z &amp;siatką/kształtami</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Do &amp;menu</translation>
    </message>
    <message>
        <source>work area</source>
        <translation>obszar roboczy</translation>
    </message>
    <message>
        <source>Shapes is hidden</source>
        <translation>Panel Kształty jest ukryty</translation>
    </message>
    <message>
        <source>Grid and Shapes hidden</source>
        <translation>Siatka i Kształty ukryte</translation>
    </message>
    <message>
        <source>Grid and Shapes shown</source>
        <translation>Siatka i Kształty widoczne</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Otwarto %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Zapisano jako %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Cofnięto</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nie ma czego cofnąć</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Ponowiono</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nie ma czego ponowić</translation>
    </message>
    <message>
        <source>Every box is empty</source>
        <translation>Wszystkie pola są puste</translation>
    </message>
</context>
<context>
    <name>gridcraft::FileInfo</name>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>List files of Type:</source>
        <translation>Typ pliku:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation>Napędy:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Picture Data (*.pic)</source>
        <translation>Obrazki (*.pic)</translation>
    </message>
    <message>
        <source>Must use .PIC</source>
        <translation>Użyj .PIC</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The file dialog&apos;s title when it opens a model.</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The file dialog&apos;s title when it saves a model.</extracomment>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <extracomment>%1 is a folder, %2 what the system said of it.</extracomment>
        <translation>Nie można otworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>The name holds a NUL character</source>
        <translation>Nazwa zawiera znak NUL</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
</context>
<context>
    <name>gridcraft::HelpAll</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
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
        <translation>Menu Gridcraft</translation>
    </message>
    <message>
        <source> error </source>
        <translation> błąd </translation>
    </message>
</context>
<context>
    <name>gridcraft::MainMenu</name>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Buduj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>&amp;O programie..</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>main menu</source>
        <translation>menu główne</translation>
    </message>
</context>
<context>
    <name>gridcraft::SessionEnd</name>
    <message>
        <source>Your model was not saved when Gridcraft last stopped. It is kept as %1 in the folder %2.</source>
        <translation>Twój model nie został zapisany, gdy Gridcraft ostatnio się zamknął. Jest zachowany jako %1 w folderze %2.</translation>
    </message>
    <message>
        <source>Your changes to %1 were not saved when Gridcraft last stopped. They are kept as %2 in the folder %3.</source>
        <translation>Twoje zmiany w %1 nie zostały zapisane, gdy Gridcraft ostatnio się zamknął. Są zachowane jako %2 w folderze %3.</translation>
    </message>
</context>
<context>
    <name>gridcraft::Shapes</name>
    <message>
        <source>Mechanical Parts    1</source>
        <translation>Mechanika            1</translation>
    </message>
    <message>
        <source>Building Materials   2</source>
        <translation>Budownictwo        2</translation>
    </message>
    <message>
        <source>Tube Fittings          3</source>
        <translation>Rury                      3</translation>
    </message>
    <message>
        <source>Kid&apos;s Corner           4</source>
        <translation>Kącik dziecięcy      4</translation>
    </message>
    <message>
        <source>Kid&apos;s Fun Shapes    5</source>
        <translation>Zabawne kształty  5</translation>
    </message>
    <message>
        <source>Misc.                    6</source>
        <translation>Różne                    6</translation>
    </message>
    <message>
        <source>Left click on any part in &apos;Shapes&apos;, then left click the box in the main work area where you wish to place the part.</source>
        <translation>Kliknij lewym przyciskiem element w „Kształtach”, a potem pole w obszarze roboczym, w którym chcesz go postawić.</translation>
    </message>
    <message>
        <source>To erase a part in a work area box, right click on it.</source>
        <translation>Aby usunąć element z pola w obszarze roboczym, kliknij go prawym przyciskiem.</translation>
    </message>
    <message>
        <source>Two parts can be put in the same box, the first one goes to the back and the second one in front.</source>
        <translation>W jednym polu zmieszczą się dwa elementy: pierwszy idzie do tyłu, a drugi do przodu.</translation>
    </message>
    <message>
        <source>Click &lt;&lt; or &gt;&gt; button to select pages 1 - 6.</source>
        <translation>Kliknij &lt;&lt; lub &gt;&gt;, aby wybrać strony 1 - 6.</translation>
    </message>
    <message>
        <source>Click on &apos;Shapes&apos; title bar and drag it to a new position.</source>
        <translation>Kliknij pasek tytułu „Kształtów” i przeciągnij panel w inne miejsce.</translation>
    </message>
    <message>
        <source>Without a mouse: F6 goes from the work area to &apos;Shapes&apos; and back; the arrow keys move in either, Enter picks a part or places it, Delete erases.</source>
        <translation>Bez myszy: F6 przechodzi z obszaru roboczego do „Kształtów” i z powrotem; strzałkami poruszasz się w obu, Enter wybiera element albo go stawia, Delete usuwa.</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Kształty</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Wróć</translation>
    </message>
    <message>
        <source>Help shown over the page</source>
        <translation>Pomoc wyświetlona na stronie</translation>
    </message>
    <message>
        <source>Help closed</source>
        <translation>Pomoc zamknięta</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, wybrany</translation>
    </message>
</context>
<context>
    <name>gridcraft::WorkSurface</name>
    <message>
        <source>empty</source>
        <extracomment>A box&apos;s layer that holds no part, as a screen reader says it.</extracomment>
        <translation>pusto</translation>
    </message>
    <message>
        <source>Row %1, column %2, back: %3; front: %4</source>
        <extracomment>A box of the work area as a screen reader says it: %1 and %2 its row and column, %3 and %4 the parts at its back and its front.</extracomment>
        <translation>Wiersz %1, kolumna %2, z tyłu: %3; z przodu: %4</translation>
    </message>
</context>
<context>
    <name>gridcraft::texts</name>
    <message>
        <source> Gridcraft is free software under the GNU General Public License, version 3
 or later: you may use, change and share it under that licence.
 It comes with no warranty of any kind.</source>
        <extracomment>The help window&apos;s terms of use: three lines, each beginning with a space.</extracomment>
        <translation> Gridcraft jest wolnym oprogramowaniem na licencji GNU General Public License
 w wersji 3 lub nowszej: możesz go używać, zmieniać i udostępniać na
 warunkach tej licencji. Nie jest objęty żadną gwarancją.</translation>
    </message>
    <message>
        <source>File not found or wrong format. Check Filename and/or Directory.</source>
        <translation>Nie znaleziono pliku albo plik ma zły format. Sprawdź nazwę pliku i folder.</translation>
    </message>
    <message>
        <source>%1 Bad Filename. Must be in the form MYFILE.PIC</source>
        <extracomment>%1 is the file name the user chose.</extracomment>
        <translation>%1 Zła nazwa pliku. Musi mieć postać MYFILE.PIC</translation>
    </message>
    <message>
        <source> Continue with Printout.</source>
        <translation> Kontynuować drukowanie?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before exiting.</source>
        <translation>Model został zmieniony. Zapisać go przed wyjściem?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing.</source>
        <translation>Model został zmieniony. Zapisać go przed wyczyszczeniem?</translation>
    </message>
    <message>
        <source>With white background.</source>
        <translation>Z białym tłem?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing by opening a new file.</source>
        <translation>Model został zmieniony. Zapisać go przed otwarciem innego pliku?</translation>
    </message>
    <message>
        <source>The Gridcraft developers</source>
        <translation>Twórcy programu Gridcraft</translation>
    </message>
    <message>
        <source>(no postal address)</source>
        <translation>(brak adresu pocztowego)</translation>
    </message>
    <message>
        <source> All command buttons are named for the function that they will perform
 when clicked.</source>
        <translation> Każdy przycisk nazywa się tak, jak to, co robi po kliknięciu.</translation>
    </message>
    <message>
        <source> To build a model, left click on the part required in the Shapes panel,
 then left click on a box in the work area where you wish to place that
 part.</source>
        <translation> Aby zbudować model, kliknij lewym przyciskiem myszy potrzebny element w
 panelu „Kształty”, a potem kliknij lewym przyciskiem pole w obszarze
 roboczym, w którym chcesz go postawić.</translation>
    </message>
    <message>
        <source> To erase a part in the work area, right click on it.</source>
        <translation> Aby usunąć element z obszaru roboczego, kliknij go prawym przyciskiem myszy.</translation>
    </message>
    <message>
        <source> Two parts can be placed in the same box, the first part goes to the
 back and the second part in front of it.</source>
        <translation> W jednym polu zmieszczą się dwa elementy: pierwszy idzie do tyłu, a drugi
 przed niego.</translation>
    </message>
    <message>
        <source> Unless the second part is a solid and fills the box, the portion of the
 back part which is not covered will show behind the one in front.</source>
        <translation> Jeśli drugi element nie wypełnia całego pola, widać za nim tę część tylnego
 elementu, której nie zakrywa.</translation>
    </message>
    <message>
        <source> To select Shape pages 1 through 6, click on the &lt;&lt; or &gt;&gt; scroll button.</source>
        <translation> Aby wybrać strony kształtów od 1 do 6, kliknij przycisk &lt;&lt; lub &gt;&gt;.</translation>
    </message>
    <message>
        <source> To uncover the work area under the Shapes panel container, click and
 hold down the mouse button on the title bar then drag it to a new positon
 anywhere on the screen.</source>
        <translation> Aby odsłonić obszar roboczy pod panelem „Kształty”, kliknij jego pasek
 tytułu, przytrzymaj przycisk myszy i przeciągnij panel w inne miejsce
 ekranu.</translation>
    </message>
    <message>
        <source> Kid&apos;s Corner is included to teach children to recognize letters and numbers,
 also create words from letters and perform simple math.</source>
        <translation> „Kącik dziecięcy” pomaga dzieciom poznawać litery i cyfry, układać z liter
 słowa i robić proste działania.</translation>
    </message>
    <message>
        <source> Sample files included, click Open File button to select one to view.</source>
        <translation> Są pliki z przykładami: kliknij przycisk „Otwórz”, aby wybrać jeden i go
 obejrzeć.</translation>
    </message>
    <message>
        <source> When building a large model, save it often so that if you are not satisfied
 with the latest additions you can retrieve the previous best one from disk.</source>
        <translation> Gdy budujesz duży model, często go zapisuj. Jeśli ostatnie zmiany ci się nie
 spodobają, wczytasz z dysku poprzednią, lepszą wersję.</translation>
    </message>
    <message>
        <source> Printing a model allows a choice of black or white background.</source>
        <translation> Przy drukowaniu modelu możesz wybrać czarne albo białe tło.</translation>
    </message>
    <message>
        <source> Open File &apos;Panels.pic&apos; to see all main shapes and where they are located.
 These can be printed for easy reference.</source>
        <translation> Przyciskiem „Otwórz” otwórz plik „Panels.pic”, aby zobaczyć wszystkie główne
 kształty i ich miejsca. Możesz go wydrukować, żeby łatwo do nich zaglądać.</translation>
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
        <translation>  Wolne oprogramowanie na licencji
  GNU GPL w wersji 3 lub nowszej:
  używaj, zmieniaj i udostępniaj.
  Bez żadnej gwarancji.</translation>
    </message>
</context>
</TS>
