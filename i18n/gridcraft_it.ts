<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Catalogue</name>
    <message>
        <source>dome, left piece</source>
        <translation>cupola, parte sinistra</translation>
    </message>
    <message>
        <source>long lying strip, left end</source>
        <translation>striscia lunga orizzontale, estremità sinistra</translation>
    </message>
    <message>
        <source>square frame, top left</source>
        <translation>cornice quadrata, in alto a sinistra</translation>
    </message>
    <message>
        <source>square frame, bottom left</source>
        <translation>cornice quadrata, in basso a sinistra</translation>
    </message>
    <message>
        <source>short lying strip, left end</source>
        <translation>striscia corta orizzontale, estremità sinistra</translation>
    </message>
    <message>
        <source>diamond frame, top left</source>
        <translation>cornice a rombo, in alto a sinistra</translation>
    </message>
    <message>
        <source>diamond frame, bottom left</source>
        <translation>cornice a rombo, in basso a sinistra</translation>
    </message>
    <message>
        <source>H-shaped frame, left half</source>
        <translation>cornice a forma di H, metà sinistra</translation>
    </message>
    <message>
        <source>large triangle, left half</source>
        <translation>triangolo grande, metà sinistra</translation>
    </message>
    <message>
        <source>inverted triangle, left half</source>
        <translation>triangolo capovolto, metà sinistra</translation>
    </message>
    <message>
        <source>dome, middle</source>
        <translation>cupola, centro</translation>
    </message>
    <message>
        <source>long lying strip, middle</source>
        <translation>striscia lunga orizzontale, centro</translation>
    </message>
    <message>
        <source>square frame, top right</source>
        <translation>cornice quadrata, in alto a destra</translation>
    </message>
    <message>
        <source>square frame, bottom right</source>
        <translation>cornice quadrata, in basso a destra</translation>
    </message>
    <message>
        <source>short lying strip, right end</source>
        <translation>striscia corta orizzontale, estremità destra</translation>
    </message>
    <message>
        <source>diamond frame, top right</source>
        <translation>cornice a rombo, in alto a destra</translation>
    </message>
    <message>
        <source>diamond frame, bottom right</source>
        <translation>cornice a rombo, in basso a destra</translation>
    </message>
    <message>
        <source>H-shaped frame, right half</source>
        <translation>cornice a forma di H, metà destra</translation>
    </message>
    <message>
        <source>large triangle, right half</source>
        <translation>triangolo grande, metà destra</translation>
    </message>
    <message>
        <source>inverted triangle, right half</source>
        <translation>triangolo capovolto, metà destra</translation>
    </message>
    <message>
        <source>dome, right piece</source>
        <translation>cupola, parte destra</translation>
    </message>
    <message>
        <source>long lying strip, right end</source>
        <translation>striscia lunga orizzontale, estremità destra</translation>
    </message>
    <message>
        <source>cross-shaped plate</source>
        <translation>piastra a forma di croce</translation>
    </message>
    <message>
        <source>short upright strip, top end</source>
        <translation>striscia corta verticale, estremità superiore</translation>
    </message>
    <message>
        <source>short upright strip, bottom end</source>
        <translation>striscia corta verticale, estremità inferiore</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>disco</translation>
    </message>
    <message>
        <source>wheel with a dark tyre</source>
        <translation>ruota con una gomma scura</translation>
    </message>
    <message>
        <source>plain square outline</source>
        <translation>semplice contorno quadrato</translation>
    </message>
    <message>
        <source>rectangular frame, perforated top and bottom</source>
        <translation>cornice rettangolare, forata sopra e sotto</translation>
    </message>
    <message>
        <source>narrow upright plate at the right edge</source>
        <translation>piastra stretta verticale sul bordo destro</translation>
    </message>
    <message>
        <source>long upright strip, top end</source>
        <translation>striscia lunga verticale, estremità superiore</translation>
    </message>
    <message>
        <source>long upright strip, middle</source>
        <translation>striscia lunga verticale, centro</translation>
    </message>
    <message>
        <source>long upright strip, bottom end</source>
        <translation>striscia lunga verticale, estremità inferiore</translation>
    </message>
    <message>
        <source>triangular gable plate</source>
        <translation>piastra triangolare a timpano</translation>
    </message>
    <message>
        <source>square plate with 4 by 4 holes</source>
        <translation>piastra quadrata con 4 per 4 fori</translation>
    </message>
    <message>
        <source>rectangular plate, upper half</source>
        <translation>piastra rettangolare, metà superiore</translation>
    </message>
    <message>
        <source>rectangular plate, lower half</source>
        <translation>piastra rettangolare, metà inferiore</translation>
    </message>
    <message>
        <source>frame of strips, upper half</source>
        <translation>cornice di strisce, metà superiore</translation>
    </message>
    <message>
        <source>frame of strips, lower half</source>
        <translation>cornice di strisce, metà inferiore</translation>
    </message>
    <message>
        <source>narrow upright plate at the left edge</source>
        <translation>piastra stretta verticale sul bordo sinistro</translation>
    </message>
    <message>
        <source>grey slab, left part</source>
        <translation>lastra grigia, parte sinistra</translation>
    </message>
    <message>
        <source>pair of narrow louvred shutters</source>
        <translation>coppia di persiane strette</translation>
    </message>
    <message>
        <source>railing, left end</source>
        <translation>ringhiera, estremità sinistra</translation>
    </message>
    <message>
        <source>red roof truss, upper left slope</source>
        <translation>capriata rossa, falda in alto a sinistra</translation>
    </message>
    <message>
        <source>roof truss, lower left</source>
        <translation>capriata, in basso a sinistra</translation>
    </message>
    <message>
        <source>red and white boards</source>
        <translation>assi rosse e bianche</translation>
    </message>
    <message>
        <source>grey pyramid plate, top left</source>
        <translation>piastra a piramide grigia, in alto a sinistra</translation>
    </message>
    <message>
        <source>pyramid plate, bottom left</source>
        <translation>piastra a piramide, in basso a sinistra</translation>
    </message>
    <message>
        <source>brick diamond, top left</source>
        <translation>rombo di mattoni, in alto a sinistra</translation>
    </message>
    <message>
        <source>brick diamond, bottom left</source>
        <translation>rombo di mattoni, in basso a sinistra</translation>
    </message>
    <message>
        <source>grey slab, middle</source>
        <translation>lastra grigia, centro</translation>
    </message>
    <message>
        <source>double window with two panes</source>
        <translation>finestra doppia con due vetri</translation>
    </message>
    <message>
        <source>railing, middle</source>
        <translation>ringhiera, centro</translation>
    </message>
    <message>
        <source>roof truss, upper middle</source>
        <translation>capriata, in alto al centro</translation>
    </message>
    <message>
        <source>roof truss, lower middle</source>
        <translation>capriata, in basso al centro</translation>
    </message>
    <message>
        <source>yellow tiled roof, left slope</source>
        <translation>tetto di tegole giallo, falda sinistra</translation>
    </message>
    <message>
        <source>pyramid plate, top right</source>
        <translation>piastra a piramide, in alto a destra</translation>
    </message>
    <message>
        <source>pyramid plate, bottom right</source>
        <translation>piastra a piramide, in basso a destra</translation>
    </message>
    <message>
        <source>brick diamond, top right</source>
        <translation>rombo di mattoni, in alto a destra</translation>
    </message>
    <message>
        <source>brick diamond, bottom right</source>
        <translation>rombo di mattoni, in basso a destra</translation>
    </message>
    <message>
        <source>grey slab, right part</source>
        <translation>lastra grigia, parte destra</translation>
    </message>
    <message>
        <source>louvred panel</source>
        <translation>pannello a lamelle</translation>
    </message>
    <message>
        <source>railing, right end</source>
        <translation>ringhiera, estremità destra</translation>
    </message>
    <message>
        <source>roof truss, upper right slope</source>
        <translation>capriata, falda in alto a destra</translation>
    </message>
    <message>
        <source>roof truss, lower right</source>
        <translation>capriata, in basso a destra</translation>
    </message>
    <message>
        <source>tiled roof, middle</source>
        <translation>tetto di tegole, centro</translation>
    </message>
    <message>
        <source>grey arch, left half</source>
        <translation>arco grigio, metà sinistra</translation>
    </message>
    <message>
        <source>upright pipe with a coupling</source>
        <translation>tubo verticale con un raccordo</translation>
    </message>
    <message>
        <source>pipe ending in a nozzle</source>
        <translation>tubo che finisce con un ugello</translation>
    </message>
    <message>
        <source>cyan window with four red panes</source>
        <translation>finestra azzurra con quattro vetri rossi</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <translation>muro di mattoni rossi</translation>
    </message>
    <message>
        <source>red ladder</source>
        <translation>scala a pioli rossa</translation>
    </message>
    <message>
        <source>green window with four cyan panes</source>
        <translation>finestra verde con quattro vetri azzurri</translation>
    </message>
    <message>
        <source>blue square frame</source>
        <translation>cornice quadrata blu</translation>
    </message>
    <message>
        <source>red window frame with four panes</source>
        <translation>telaio di finestra rosso con quattro vetri</translation>
    </message>
    <message>
        <source>tiled roof, right slope</source>
        <translation>tetto di tegole, falda destra</translation>
    </message>
    <message>
        <source>grey arch, right half</source>
        <translation>arco grigio, metà destra</translation>
    </message>
    <message>
        <source>thin red bar across</source>
        <translation>sottile barra rossa trasversale</translation>
    </message>
    <message>
        <source>short red bar, left part</source>
        <translation>barra rossa corta, parte sinistra</translation>
    </message>
    <message>
        <source>short red bar, right part</source>
        <translation>barra rossa corta, parte destra</translation>
    </message>
    <message>
        <source>lying tube frame, left</source>
        <translation>telaio di tubi orizzontale, sinistra</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top left</source>
        <translation>rombo a righe verticali, in alto a sinistra</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom left</source>
        <translation>rombo a righe verticali, in basso a sinistra</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top left</source>
        <translation>rombo a righe orizzontali, in alto a sinistra</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom left</source>
        <translation>rombo a righe orizzontali, in basso a sinistra</translation>
    </message>
    <message>
        <source>lying tube with a branch down</source>
        <translation>tubo orizzontale con una diramazione in basso</translation>
    </message>
    <message>
        <source>tube from above turning right</source>
        <translation>tubo che scende dall&apos;alto e gira a destra</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, left half</source>
        <translation>rombo piccolo a righe orizzontali, metà sinistra</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, top half</source>
        <translation>rombo piccolo a righe verticali, metà superiore</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, bottom half</source>
        <translation>rombo piccolo a righe verticali, metà inferiore</translation>
    </message>
    <message>
        <source>lying tube frame, middle</source>
        <translation>telaio di tubi orizzontale, centro</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top right</source>
        <translation>rombo a righe verticali, in alto a destra</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom right</source>
        <translation>rombo a righe verticali, in basso a destra</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top right</source>
        <translation>rombo a righe orizzontali, in alto a destra</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom right</source>
        <translation>rombo a righe orizzontali, in basso a destra</translation>
    </message>
    <message>
        <source>upright tube with a branch to the right</source>
        <translation>tubo verticale con una diramazione a destra</translation>
    </message>
    <message>
        <source>straight lying tube</source>
        <translation>tubo dritto orizzontale</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, right half</source>
        <translation>rombo piccolo a righe orizzontali, metà destra</translation>
    </message>
    <message>
        <source>diamond tube frame, top left</source>
        <translation>telaio di tubi a rombo, in alto a sinistra</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom left</source>
        <translation>telaio di tubi a rombo, in basso a sinistra</translation>
    </message>
    <message>
        <source>lying tube frame, right</source>
        <translation>telaio di tubi orizzontale, destra</translation>
    </message>
    <message>
        <source>striped flared cap</source>
        <translation>cappuccio svasato a righe</translation>
    </message>
    <message>
        <source>four-way tube cross</source>
        <translation>croce di tubi a quattro vie</translation>
    </message>
    <message>
        <source>square tube frame, top left</source>
        <translation>telaio di tubi quadrato, in alto a sinistra</translation>
    </message>
    <message>
        <source>square tube frame, bottom left</source>
        <translation>telaio di tubi quadrato, in basso a sinistra</translation>
    </message>
    <message>
        <source>upright tube with a branch from the left</source>
        <translation>tubo verticale con una diramazione da sinistra</translation>
    </message>
    <message>
        <source>straight upright tube</source>
        <translation>tubo dritto verticale</translation>
    </message>
    <message>
        <source>striped flared end</source>
        <translation>estremità svasata a righe</translation>
    </message>
    <message>
        <source>diamond tube frame, top right</source>
        <translation>telaio di tubi a rombo, in alto a destra</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom right</source>
        <translation>telaio di tubi a rombo, in basso a destra</translation>
    </message>
    <message>
        <source>upright tube frame, top</source>
        <translation>telaio di tubi verticale, sopra</translation>
    </message>
    <message>
        <source>upright tube frame, middle</source>
        <translation>telaio di tubi verticale, centro</translation>
    </message>
    <message>
        <source>upright tube frame, bottom</source>
        <translation>telaio di tubi verticale, sotto</translation>
    </message>
    <message>
        <source>square tube frame, top right</source>
        <translation>telaio di tubi quadrato, in alto a destra</translation>
    </message>
    <message>
        <source>square tube frame, bottom right</source>
        <translation>telaio di tubi quadrato, in basso a destra</translation>
    </message>
    <message>
        <source>red upright rod</source>
        <translation>asta rossa verticale</translation>
    </message>
    <message>
        <source>lying tube with a coupling</source>
        <translation>tubo orizzontale con un raccordo</translation>
    </message>
    <message>
        <source>red rod, upper part</source>
        <translation>asta rossa, parte superiore</translation>
    </message>
    <message>
        <source>red rod, lower part</source>
        <translation>asta rossa, parte inferiore</translation>
    </message>
    <message>
        <source>tube end fitting with a red rod</source>
        <translation>terminale di tubo con un&apos;asta rossa</translation>
    </message>
    <message>
        <source>letter a</source>
        <translation>lettera a</translation>
    </message>
    <message>
        <source>letter e</source>
        <translation>lettera e</translation>
    </message>
    <message>
        <source>letter i</source>
        <translation>lettera i</translation>
    </message>
    <message>
        <source>letter m</source>
        <translation>lettera m</translation>
    </message>
    <message>
        <source>letter q</source>
        <translation>lettera q</translation>
    </message>
    <message>
        <source>letter u</source>
        <translation>lettera u</translation>
    </message>
    <message>
        <source>letter y</source>
        <translation>lettera y</translation>
    </message>
    <message>
        <source>digit 1</source>
        <translation>numero 1</translation>
    </message>
    <message>
        <source>digit 5</source>
        <translation>numero 5</translation>
    </message>
    <message>
        <source>digit 9</source>
        <translation>numero 9</translation>
    </message>
    <message>
        <source>letter b</source>
        <translation>lettera b</translation>
    </message>
    <message>
        <source>letter f</source>
        <translation>lettera f</translation>
    </message>
    <message>
        <source>letter j</source>
        <translation>lettera j</translation>
    </message>
    <message>
        <source>letter n</source>
        <translation>lettera n</translation>
    </message>
    <message>
        <source>letter r</source>
        <translation>lettera r</translation>
    </message>
    <message>
        <source>letter v</source>
        <translation>lettera v</translation>
    </message>
    <message>
        <source>letter z</source>
        <translation>lettera z</translation>
    </message>
    <message>
        <source>digit 2</source>
        <translation>numero 2</translation>
    </message>
    <message>
        <source>digit 6</source>
        <translation>numero 6</translation>
    </message>
    <message>
        <source>digit 0</source>
        <translation>numero 0</translation>
    </message>
    <message>
        <source>letter c</source>
        <translation>lettera c</translation>
    </message>
    <message>
        <source>letter g</source>
        <translation>lettera g</translation>
    </message>
    <message>
        <source>letter k</source>
        <translation>lettera k</translation>
    </message>
    <message>
        <source>letter o</source>
        <translation>lettera o</translation>
    </message>
    <message>
        <source>letter s</source>
        <translation>lettera s</translation>
    </message>
    <message>
        <source>letter w</source>
        <translation>lettera w</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>segno più</translation>
    </message>
    <message>
        <source>digit 3</source>
        <translation>numero 3</translation>
    </message>
    <message>
        <source>digit 7</source>
        <translation>numero 7</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>segno uguale</translation>
    </message>
    <message>
        <source>letter d</source>
        <translation>lettera d</translation>
    </message>
    <message>
        <source>letter h</source>
        <translation>lettera h</translation>
    </message>
    <message>
        <source>letter l</source>
        <translation>lettera l</translation>
    </message>
    <message>
        <source>letter p</source>
        <translation>lettera p</translation>
    </message>
    <message>
        <source>letter t</source>
        <translation>lettera t</translation>
    </message>
    <message>
        <source>letter x</source>
        <translation>lettera x</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>segno meno</translation>
    </message>
    <message>
        <source>digit 4</source>
        <translation>numero 4</translation>
    </message>
    <message>
        <source>digit 8</source>
        <translation>numero 8</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>segno diviso</translation>
    </message>
    <message>
        <source>grey wolf&apos;s head</source>
        <translation>testa di lupo grigio</translation>
    </message>
    <message>
        <source>crescent moon with a face</source>
        <translation>falce di luna con la faccia</translation>
    </message>
    <message>
        <source>red frog</source>
        <translation>rana rossa</translation>
    </message>
    <message>
        <source>birthday cake with three candles</source>
        <translation>torta di compleanno con tre candeline</translation>
    </message>
    <message>
        <source>Christmas tree</source>
        <translation>albero di Natale</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>barca a vela</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>pupazzo di neve</translation>
    </message>
    <message>
        <source>blue tile</source>
        <translation>piastrella blu</translation>
    </message>
    <message>
        <source>cyan tile</source>
        <translation>piastrella azzurra</translation>
    </message>
    <message>
        <source>purple tile</source>
        <translation>piastrella viola</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>coniglio bianco</translation>
    </message>
    <message>
        <source>red and grey fox</source>
        <translation>volpe rossa e grigia</translation>
    </message>
    <message>
        <source>red and yellow fish</source>
        <translation>pesce rosso e giallo</translation>
    </message>
    <message>
        <source>autumn leaf</source>
        <translation>foglia d&apos;autunno</translation>
    </message>
    <message>
        <source>clock face</source>
        <translation>quadrante di orologio</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>albero verde</translation>
    </message>
    <message>
        <source>painted egg</source>
        <translation>uovo dipinto</translation>
    </message>
    <message>
        <source>dark grey tile</source>
        <translation>piastrella grigio scuro</translation>
    </message>
    <message>
        <source>green tile</source>
        <translation>piastrella verde</translation>
    </message>
    <message>
        <source>red tile</source>
        <translation>piastrella rossa</translation>
    </message>
    <message>
        <source>child&apos;s face with red hair</source>
        <translation>faccia di bambino con i capelli rossi</translation>
    </message>
    <message>
        <source>face with curly hair and glasses</source>
        <translation>faccia con i capelli ricci e gli occhiali</translation>
    </message>
    <message>
        <source>person in a blue cap</source>
        <translation>persona con un berretto blu</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sole</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>faccina sorridente</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>navetta spaziale</translation>
    </message>
    <message>
        <source>elephant&apos;s head</source>
        <translation>testa di elefante</translation>
    </message>
    <message>
        <source>the Earth</source>
        <translation>la Terra</translation>
    </message>
    <message>
        <source>light grey tile</source>
        <translation>piastrella grigio chiaro</translation>
    </message>
    <message>
        <source>white tile</source>
        <translation>piastrella bianca</translation>
    </message>
    <message>
        <source>yellow school bus</source>
        <translation>scuolabus giallo</translation>
    </message>
    <message>
        <source>bunch of balloons</source>
        <translation>mazzo di palloncini</translation>
    </message>
    <message>
        <source>red car, front view</source>
        <translation>auto rossa, vista di fronte</translation>
    </message>
    <message>
        <source>dump truck</source>
        <translation>camion ribaltabile</translation>
    </message>
    <message>
        <source>black and white bird</source>
        <translation>uccello bianco e nero</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>ape</translation>
    </message>
    <message>
        <source>pumpkin lantern</source>
        <translation>lanterna di zucca</translation>
    </message>
    <message>
        <source>ringed planet</source>
        <translation>pianeta con gli anelli</translation>
    </message>
    <message>
        <source>magenta tile</source>
        <translation>piastrella magenta</translation>
    </message>
    <message>
        <source>yellow tile</source>
        <translation>piastrella gialla</translation>
    </message>
    <message>
        <source>brick block, upper half</source>
        <translation>blocco di mattoni, metà superiore</translation>
    </message>
    <message>
        <source>brick block, lower half</source>
        <translation>blocco di mattoni, metà inferiore</translation>
    </message>
    <message>
        <source>pair of red rails, top</source>
        <translation>coppia di binari rossi, sopra</translation>
    </message>
    <message>
        <source>pair of rails, middle</source>
        <translation>coppia di binari, centro</translation>
    </message>
    <message>
        <source>pair of rails, bottom</source>
        <translation>coppia di binari, sotto</translation>
    </message>
    <message>
        <source>two short red bars at the left</source>
        <translation>due barre rosse corte a sinistra</translation>
    </message>
    <message>
        <source>two short red bars at the right</source>
        <translation>due barre rosse corte a destra</translation>
    </message>
    <message>
        <source>two long red bars</source>
        <translation>due barre rosse lunghe</translation>
    </message>
    <message>
        <source>red ring target</source>
        <translation>bersaglio rosso ad anelli</translation>
    </message>
    <message>
        <source>tube fitting, branch to the right</source>
        <translation>raccordo di tubo, diramazione a destra</translation>
    </message>
    <message>
        <source>striped cable with a collar, left end</source>
        <translation>cavo a righe con un collare, estremità sinistra</translation>
    </message>
    <message>
        <source>flame jet pointing right</source>
        <translation>getto di fiamma verso destra</translation>
    </message>
    <message>
        <source>coloured coil, upright, top</source>
        <translation>spirale colorata, verticale, sopra</translation>
    </message>
    <message>
        <source>coloured coil, upright, bottom</source>
        <translation>spirale colorata, verticale, sotto</translation>
    </message>
    <message>
        <source>flame pointing down</source>
        <translation>fiamma verso il basso</translation>
    </message>
    <message>
        <source>tube fitting, branch to the left</source>
        <translation>raccordo di tubo, diramazione a sinistra</translation>
    </message>
    <message>
        <source>water, top left</source>
        <translation>acqua, in alto a sinistra</translation>
    </message>
    <message>
        <source>water, bottom left</source>
        <translation>acqua, in basso a sinistra</translation>
    </message>
    <message>
        <source>lattice diamond, top left</source>
        <translation>rombo a traliccio, in alto a sinistra</translation>
    </message>
    <message>
        <source>lattice diamond, bottom left</source>
        <translation>rombo a traliccio, in basso a sinistra</translation>
    </message>
    <message>
        <source>cable with a collar, middle</source>
        <translation>cavo con un collare, centro</translation>
    </message>
    <message>
        <source>coloured coil coupling, lying</source>
        <translation>giunto a spirale colorato, orizzontale</translation>
    </message>
    <message>
        <source>coloured coil with an end cap</source>
        <translation>spirale colorata con un tappo</translation>
    </message>
    <message>
        <source>circuit board</source>
        <translation>circuito stampato</translation>
    </message>
    <message>
        <source>grey double door, left half</source>
        <translation>porta doppia grigia, metà sinistra</translation>
    </message>
    <message>
        <source>pointed grey arch, left half</source>
        <translation>arco grigio a sesto acuto, metà sinistra</translation>
    </message>
    <message>
        <source>water, top middle</source>
        <translation>acqua, in alto al centro</translation>
    </message>
    <message>
        <source>water, bottom right</source>
        <translation>acqua, in basso a destra</translation>
    </message>
    <message>
        <source>lattice diamond, top right</source>
        <translation>rombo a traliccio, in alto a destra</translation>
    </message>
    <message>
        <source>lattice diamond, bottom right</source>
        <translation>rombo a traliccio, in basso a destra</translation>
    </message>
    <message>
        <source>cable, right part</source>
        <translation>cavo, parte destra</translation>
    </message>
    <message>
        <source>striped upright cable, top</source>
        <translation>cavo a righe verticale, sopra</translation>
    </message>
    <message>
        <source>upright cable with a collar</source>
        <translation>cavo verticale con un collare</translation>
    </message>
    <message>
        <source>upright cable with a collar, bottom</source>
        <translation>cavo verticale con un collare, sotto</translation>
    </message>
    <message>
        <source>double door, right half</source>
        <translation>porta doppia, metà destra</translation>
    </message>
    <message>
        <source>pointed arch, right half</source>
        <translation>arco a sesto acuto, metà destra</translation>
    </message>
    <message>
        <source>water, top right</source>
        <translation>acqua, in alto a destra</translation>
    </message>
    <message>
        <source>lever pointing right</source>
        <translation>leva verso destra</translation>
    </message>
    <message>
        <source>lever pointing left</source>
        <translation>leva verso sinistra</translation>
    </message>
    <message>
        <source>red question mark</source>
        <translation>punto interrogativo rosso</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>A part of the palette or of a box as a screen reader speaks it: its number, then what it shows.</extracomment>
        <translation>Pezzo %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [MODEL | --help | --version]
</source>
        <extracomment>%1 is the program&apos;s name; the options keep their names.</extracomment>
        <translation>Uso: %1 [MODELLO | --help | --version]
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
        <translation>Gridcraft costruisce immagini con i pezzi: scegli un pezzo nel pannello
«Forme» e lascialo cadere nelle caselle dell&apos;area di lavoro. I modelli sono
salvati nella cartella Gridcraft della tua cartella Documenti.

MODELLO, un file di modello, viene aperto subito nell&apos;area di lavoro, come fa
«Apri»; un file di modello trascinato sull&apos;area di lavoro si apre allo stesso
modo.

Opzioni:
  -h, --help     Mostra questo aiuto ed esce.
  -v, --version  Mostra la versione ed esce.

Le opzioni di Qt (-session, -platform, -display e le altre) vengono passate
a Qt.
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Picture Builder</source>
        <extracomment>The desktop entry&apos;s generic name: what kind of program this is, in two or three words.</extracomment>
        <translation>Costruttore di immagini</translation>
    </message>
    <message>
        <source>Build pictures from parts on a grid</source>
        <extracomment>The desktop entry&apos;s comment and the metainfo&apos;s summary: one short line.</extracomment>
        <translation>Costruisci immagini con i pezzi su una griglia</translation>
    </message>
    <message>
        <source>Gridcraft builds pictures from parts. Pick one of 240 small part pictures (metal strips, building parts, tubes, letters and digits, fun shapes) in the floating Shapes palette and drop it into the boxes of a 19 by 13 grid; each box holds a back part and a front part.</source>
        <translation>Gridcraft costruisce immagini con i pezzi. Scegli una delle 240 piccole immagini di pezzi (strisce di metallo, pezzi da costruzione, tubi, lettere e numeri, forme divertenti) nel pannello mobile «Forme» e lasciala cadere nelle caselle di una griglia di 19 per 13; ogni casella contiene un pezzo dietro e uno davanti.</translation>
    </message>
    <message>
        <source>Models are saved and opened as small text files in the Gridcraft folder of your documents folder, where sample models are put on first start. Models can be printed on a black or a white background, and file managers show previews of them.</source>
        <translation>I modelli vengono salvati e aperti come piccoli file di testo nella cartella Gridcraft della tua cartella Documenti, dove al primo avvio vengono messi dei modelli di esempio. I modelli si possono stampare su sfondo nero o bianco, e i gestori di file ne mostrano un&apos;anteprima.</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Type a name for the model.</source>
        <translation>Scrivi un nome per il modello.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;.</source>
        <translation>Un nome non può contenere «/».</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;*&quot; or &quot;?&quot;.</source>
        <translation>Un nome non può contenere «*» o «?».</translation>
    </message>
    <message>
        <source>A name cannot hold that character.</source>
        <translation>Un nome non può contenere quel carattere.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Un nome non può iniziare con un punto: il file sarebbe nascosto.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 è una cartella, non un file.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>The computer says: %1.</source>
        <translation>Il computer dice: %1.</translation>
    </message>
    <message>
        <source>The computer gave no reason.</source>
        <translation>Il computer non ha dato nessun motivo.</translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation>Il file %1 non esiste.</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>La cartella %1 non c&apos;è.</translation>
    </message>
    <message>
        <source>The program is not allowed to read %1.</source>
        <translation>Il programma non ha il permesso di leggere %1.</translation>
    </message>
    <message>
        <source>The disk could not be read. It may have been taken out, or be damaged.</source>
        <translation>Non è stato possibile leggere il disco. Forse è stato tolto, o è danneggiato.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Il nome è troppo lungo.</translation>
    </message>
    <message>
        <source>The folder %1 is not there any more.</source>
        <translation>La cartella %1 non c&apos;è più.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 è un file, non una cartella.</translation>
    </message>
    <message>
        <source>The disk that holds the folder %1 can only be read, not written.</source>
        <translation>Il disco che contiene la cartella %1 si può solo leggere, non scrivere.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Il file %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>Non si può scrivere nella cartella %1.</translation>
    </message>
    <message>
        <source>This computer lets the program write files of only %1 bytes, and the model needs %2.</source>
        <translation>Questo computer lascia scrivere al programma solo file di %1 byte, e il modello ne richiede %2.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Non c&apos;è più spazio sul disco.</translation>
    </message>
    <message>
        <source>You have used all the space you may use on the disk.</source>
        <translation>Hai usato tutto lo spazio che puoi usare sul disco.</translation>
    </message>
    <message>
        <source>The file would be too large for the disk.</source>
        <translation>Il file sarebbe troppo grande per il disco.</translation>
    </message>
    <message>
        <source>The name is too long: use at most %1 letters.</source>
        <translation>Il nome è troppo lungo: usa al massimo %1 lettere.</translation>
    </message>
    <message>
        <source>The disk could not be written. It may have been taken out, or be damaged.</source>
        <translation>Non è stato possibile scrivere sul disco. Forse è stato tolto, o è danneggiato.</translation>
    </message>
    <message>
        <source>The model is not whole.</source>
        <translation>Il modello non è completo.</translation>
    </message>
    <message>
        <source>The file ends too soon: a part of the model is missing.</source>
        <translation>Il file finisce troppo presto: manca una parte del modello.</translation>
    </message>
    <message>
        <source>The file holds something that is not a number.</source>
        <translation>Il file contiene qualcosa che non è un numero.</translation>
    </message>
    <message>
        <source>The file holds a number that is too big.</source>
        <translation>Il file contiene un numero troppo grande.</translation>
    </message>
    <message>
        <source>The file holds a part number that does not exist.</source>
        <translation>Il file contiene un numero di pezzo che non esiste.</translation>
    </message>
    <message>
        <source>The file is too big to be a model.</source>
        <translation>Il file è troppo grande per essere un modello.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The model was not printed: there is no printer set up on this computer.</source>
        <translation>Il modello non è stato stampato: su questo computer non c&apos;è nessuna stampante.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer could not be started.</source>
        <translation>Il modello non è stato stampato: non è stato possibile avviare la stampante.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer refused the page.</source>
        <translation>Il modello non è stato stampato: la stampante ha rifiutato la pagina.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The folder %1 holds too many kept models of this minute.</source>
        <translation>La cartella %1 contiene troppi modelli conservati in questo minuto.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used.</source>
        <translation>Non si può usare la cartella %1.</translation>
    </message>
    <message>
        <source>There is no folder to keep the model in.</source>
        <translation>Non c&apos;è nessuna cartella in cui conservare il modello.</translation>
    </message>
</context>
<context>
    <name>Thumbnailer</name>
    <message>
        <source>Usage: %1 [-s SIZE] INPUT.pic OUTPUT.png
</source>
        <translation>Uso: %1 [-s SIZE] INPUT.pic OUTPUT.png
</translation>
    </message>
    <message>
        <source>fit the preview in SIZE x SIZE pixels</source>
        <translation>adatta l&apos;anteprima a SIZE x SIZE pixel</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostra questo aiuto</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostra la versione</translation>
    </message>
    <message>
        <source>Writes the picture of a Gridcraft model file as a PNG file, as the work
area shows it without grid lines. SIZE is the largest width and height;
0 or no -s writes the whole picture at one pixel per pixel (608 x 416).
OUTPUT is written in place when it is a regular file; a link, a folder,
a pipe, a device, a model file or a file that cannot be read is refused
(exit status 2).
</source>
        <translation>Scrive l&apos;immagine di un file di modello di Gridcraft come file PNG, come la
mostra l&apos;area di lavoro senza le linee della griglia. SIZE è la larghezza e
l&apos;altezza massima; con 0 o senza -s scrive l&apos;immagine intera a un pixel per
pixel (608 x 416). OUTPUT viene scritto sul posto se è un file normale; un
collegamento, una cartella, una pipe, un dispositivo, un file di modello o un
file che non si può leggere viene rifiutato (stato di uscita 2).
</translation>
    </message>
    <message>
        <source>%1: SIZE must be a number from 0 to %2
</source>
        <translation>%1: SIZE deve essere un numero da 0 a %2
</translation>
    </message>
    <message>
        <source>will not write %1: %2</source>
        <translation>%1 non verrà scritto: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>that is not a file name</source>
        <translation>questo non è un nome di file</translation>
    </message>
    <message>
        <source>that is the name of a model file</source>
        <translation>questo è il nome di un file di modello</translation>
    </message>
    <message>
        <source>its folder is named through a symbolic link</source>
        <translation>la sua cartella è indicata tramite un collegamento simbolico</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>è un collegamento simbolico</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>a file of that name appeared while it was being made</source>
        <translation>è comparso un file con quel nome mentre veniva creato</translation>
    </message>
    <message>
        <source>its content cannot be read, so it may be a model</source>
        <translation>il suo contenuto non si può leggere, quindi potrebbe essere un modello</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>è cambiato mentre veniva aperto</translation>
    </message>
    <message>
        <source>it is the model file itself</source>
        <translation>è il file di modello stesso</translation>
    </message>
    <message>
        <source>the file has other names (hard links)</source>
        <translation>il file ha altri nomi (collegamenti fisici)</translation>
    </message>
    <message>
        <source>it holds a model</source>
        <translation>contiene un modello</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non si può leggere</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it ends before its last box</source>
        <translation>non è un modello di Gridcraft: finisce prima della sua ultima casella</translation>
    </message>
    <message>
        <source>is not a Gridcraft model</source>
        <translation>non è un modello di Gridcraft</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it names a part there is none of</source>
        <translation>non è un modello di Gridcraft: nomina un pezzo che non esiste</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>%1 is the model file, %2 what is wrong with it, %3 the details.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>the part pictures are damaged: %1</source>
        <translation>le immagini dei pezzi sono danneggiate: %1</translation>
    </message>
    <message>
        <source>cannot make a PNG picture of %1 x %2 pixels</source>
        <translation>impossibile creare un&apos;immagine PNG di %1 x %2 pixel</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>gridcraft: the X server (DISPLAY=%1) does not answer.
</source>
        <translation>gridcraft: il server X (DISPLAY=%1) non risponde.
</translation>
    </message>
    <message>
        <source>there is no such platform (Qt has %1)</source>
        <translation>questa piattaforma non esiste (Qt ha %1)</translation>
    </message>
    <message>
        <source>there is no such platform</source>
        <translation>questa piattaforma non esiste</translation>
    </message>
    <message>
        <source>gridcraft: the window system cannot start: %1.
</source>
        <translation>gridcraft: il sistema di finestre non riesce ad avviarsi: %1.
</translation>
    </message>
    <message>
        <source>gridcraft: Qt&apos;s platform &quot;%1&quot; cannot start: %2.
</source>
        <translation>gridcraft: la piattaforma «%1» di Qt non riesce ad avviarsi: %2.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay on top of the work area.
</source>
        <translation>gridcraft: nessun server X risponde, si usa Wayland: il pannello Forme potrebbe non restare sopra l&apos;area di lavoro.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, and Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland).
</source>
        <translation>gridcraft: nessun server X risponde e la piattaforma Wayland di Qt non è installata (pacchetto Debian qt6-wayland).
</translation>
    </message>
    <message>
        <source>gridcraft: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).
</source>
        <translation>gridcraft: nessuno schermo su cui mostrare le finestre (non è impostato né DISPLAY né WAYLAND_DISPLAY).
</translation>
    </message>
    <message>
        <source>gridcraft: neither an X server (DISPLAY=%1) nor a Wayland compositor (WAYLAND_DISPLAY=%2) answers.
</source>
        <translation>gridcraft: non risponde né un server X (DISPLAY=%1) né un compositor Wayland (WAYLAND_DISPLAY=%2).
</translation>
    </message>
</context>
<context>
    <name>gridcraft::AMsgbox</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>gridcraft::AllYesNo</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>gridcraft::Display</name>
    <message>
        <source>&amp;Hide Grid - Shapes</source>
        <translation>&amp;Togli griglia/forme</translation>
    </message>
    <message>
        <source>Show &amp;Grid - Shapes</source>
        <translation>&amp;Vedi griglia/forme</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Vai al &amp;menu</translation>
    </message>
    <message>
        <source>work area</source>
        <translation>area di lavoro</translation>
    </message>
    <message>
        <source>Shapes is hidden</source>
        <translation>Il pannello Forme è nascosto</translation>
    </message>
    <message>
        <source>Grid and Shapes hidden</source>
        <translation>Griglia e Forme nascoste</translation>
    </message>
    <message>
        <source>Grid and Shapes shown</source>
        <translation>Griglia e Forme visibili</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Aperto %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Salvato come %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Niente da annullare</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Ripristinato</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Niente da ripristinare</translation>
    </message>
    <message>
        <source>Every box is empty</source>
        <translation>Tutte le caselle sono vuote</translation>
    </message>
</context>
<context>
    <name>gridcraft::FileInfo</name>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>List files of Type:</source>
        <translation>Tipo di file:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Picture Data (*.pic)</source>
        <translation>Immagini (*.pic)</translation>
    </message>
    <message>
        <source>Must use .PIC</source>
        <translation>Usa .PIC</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The file dialog&apos;s title when it opens a model.</extracomment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The file dialog&apos;s title when it saves a model.</extracomment>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <extracomment>%1 is a folder, %2 what the system said of it.</extracomment>
        <translation>Impossibile aprire la cartella %1: %2</translation>
    </message>
    <message>
        <source>The name holds a NUL character</source>
        <translation>Il nome contiene un carattere NUL</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
</context>
<context>
    <name>gridcraft::HelpAll</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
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
        <translation>Menu di Gridcraft</translation>
    </message>
    <message>
        <source> error </source>
        <translation> errore </translation>
    </message>
</context>
<context>
    <name>gridcraft::MainMenu</name>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Costruisci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>&amp;Informazioni..</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>main menu</source>
        <translation>menu principale</translation>
    </message>
</context>
<context>
    <name>gridcraft::SessionEnd</name>
    <message>
        <source>Your model was not saved when Gridcraft last stopped. It is kept as %1 in the folder %2.</source>
        <translation>Il tuo modello non è stato salvato l&apos;ultima volta che Gridcraft si è chiuso. È conservato come %1 nella cartella %2.</translation>
    </message>
    <message>
        <source>Your changes to %1 were not saved when Gridcraft last stopped. They are kept as %2 in the folder %3.</source>
        <translation>Le tue modifiche a %1 non sono state salvate l&apos;ultima volta che Gridcraft si è chiuso. Sono conservate come %2 nella cartella %3.</translation>
    </message>
</context>
<context>
    <name>gridcraft::Shapes</name>
    <message>
        <source>Mechanical Parts    1</source>
        <translation>Pezzi meccanici     1</translation>
    </message>
    <message>
        <source>Building Materials   2</source>
        <translation>Materiali edili        2</translation>
    </message>
    <message>
        <source>Tube Fittings          3</source>
        <translation>Tubi                      3</translation>
    </message>
    <message>
        <source>Kid&apos;s Corner           4</source>
        <translation>Angolo dei bimbi   4</translation>
    </message>
    <message>
        <source>Kid&apos;s Fun Shapes    5</source>
        <translation>Forme divertenti    5</translation>
    </message>
    <message>
        <source>Misc.                    6</source>
        <translation>Varie                     6</translation>
    </message>
    <message>
        <source>Left click on any part in &apos;Shapes&apos;, then left click the box in the main work area where you wish to place the part.</source>
        <translation>Fai clic sinistro su un pezzo in «Forme», poi sulla casella dell&apos;area di lavoro dove vuoi metterlo.</translation>
    </message>
    <message>
        <source>To erase a part in a work area box, right click on it.</source>
        <translation>Per cancellare un pezzo in una casella dell&apos;area di lavoro, fai clic destro sopra.</translation>
    </message>
    <message>
        <source>Two parts can be put in the same box, the first one goes to the back and the second one in front.</source>
        <translation>In una casella ci stanno due pezzi: il primo va dietro e il secondo davanti.</translation>
    </message>
    <message>
        <source>Click &lt;&lt; or &gt;&gt; button to select pages 1 - 6.</source>
        <translation>Fai clic su &lt;&lt; o &gt;&gt; per scegliere le pagine da 1 a 6.</translation>
    </message>
    <message>
        <source>Click on &apos;Shapes&apos; title bar and drag it to a new position.</source>
        <translation>Fai clic sulla barra del titolo di «Forme» e trascina il pannello in un altro punto.</translation>
    </message>
    <message>
        <source>Without a mouse: F6 goes from the work area to &apos;Shapes&apos; and back; the arrow keys move in either, Enter picks a part or places it, Delete erases.</source>
        <translation>Senza mouse: F6 passa dall&apos;area di lavoro a «Forme» e viceversa; con le frecce ti sposti in entrambe, Invio sceglie un pezzo o lo mette, Canc cancella.</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>Help shown over the page</source>
        <translation>Aiuto mostrato sopra la pagina</translation>
    </message>
    <message>
        <source>Help closed</source>
        <translation>Aiuto chiuso</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, scelto</translation>
    </message>
</context>
<context>
    <name>gridcraft::WorkSurface</name>
    <message>
        <source>empty</source>
        <extracomment>A box&apos;s layer that holds no part, as a screen reader says it.</extracomment>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>Row %1, column %2, back: %3; front: %4</source>
        <extracomment>A box of the work area as a screen reader says it: %1 and %2 its row and column, %3 and %4 the parts at its back and its front.</extracomment>
        <translation>Riga %1, colonna %2, dietro: %3; davanti: %4</translation>
    </message>
</context>
<context>
    <name>gridcraft::texts</name>
    <message>
        <source> Gridcraft is free software under the GNU General Public License, version 3
 or later: you may use, change and share it under that licence.
 It comes with no warranty of any kind.</source>
        <extracomment>The help window&apos;s terms of use: three lines, each beginning with a space.</extracomment>
        <translation> Gridcraft è software libero sotto la GNU General Public License, versione 3
 o successiva: puoi usarlo, modificarlo e condividerlo secondo quella
 licenza. Non viene fornito con alcuna garanzia.</translation>
    </message>
    <message>
        <source>File not found or wrong format. Check Filename and/or Directory.</source>
        <translation>File non trovato o formato sbagliato. Controlla il nome del file e la cartella.</translation>
    </message>
    <message>
        <source>%1 Bad Filename. Must be in the form MYFILE.PIC</source>
        <extracomment>%1 is the file name the user chose.</extracomment>
        <translation>%1 Nome del file non valido. Deve avere la forma MYFILE.PIC</translation>
    </message>
    <message>
        <source> Continue with Printout.</source>
        <translation> Continuare con la stampa?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before exiting.</source>
        <translation>Il modello è cambiato. Salvarlo prima di uscire?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing.</source>
        <translation>Il modello è cambiato. Salvarlo prima di cancellarlo?</translation>
    </message>
    <message>
        <source>With white background.</source>
        <translation>Con lo sfondo bianco?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing by opening a new file.</source>
        <translation>Il modello è cambiato. Salvarlo prima di aprire un altro file?</translation>
    </message>
    <message>
        <source>The Gridcraft developers</source>
        <translation>Gli sviluppatori di Gridcraft</translation>
    </message>
    <message>
        <source>(no postal address)</source>
        <translation>(nessun indirizzo postale)</translation>
    </message>
    <message>
        <source> All command buttons are named for the function that they will perform
 when clicked.</source>
        <translation> Ogni pulsante ha il nome di quello che fa quando ci fai clic sopra.</translation>
    </message>
    <message>
        <source> To build a model, left click on the part required in the Shapes panel,
 then left click on a box in the work area where you wish to place that
 part.</source>
        <translation> Per costruire un modello, fai clic sinistro sul pezzo che ti serve nel
 pannello «Forme», poi fai clic sinistro sulla casella dell&apos;area di lavoro
 dove vuoi metterlo.</translation>
    </message>
    <message>
        <source> To erase a part in the work area, right click on it.</source>
        <translation> Per cancellare un pezzo nell&apos;area di lavoro, fai clic destro sopra.</translation>
    </message>
    <message>
        <source> Two parts can be placed in the same box, the first part goes to the
 back and the second part in front of it.</source>
        <translation> In una casella ci stanno due pezzi: il primo va dietro e il secondo davanti
 a lui.</translation>
    </message>
    <message>
        <source> Unless the second part is a solid and fills the box, the portion of the
 back part which is not covered will show behind the one in front.</source>
        <translation> Se il secondo pezzo non riempie tutta la casella, dietro si vede la parte
 del pezzo posteriore che resta scoperta.</translation>
    </message>
    <message>
        <source> To select Shape pages 1 through 6, click on the &lt;&lt; or &gt;&gt; scroll button.</source>
        <translation> Per scegliere le pagine di forme da 1 a 6, fai clic sul pulsante &lt;&lt; o &gt;&gt;.</translation>
    </message>
    <message>
        <source> To uncover the work area under the Shapes panel container, click and
 hold down the mouse button on the title bar then drag it to a new positon
 anywhere on the screen.</source>
        <translation> Per scoprire l&apos;area di lavoro sotto il pannello «Forme», fai clic sulla sua
 barra del titolo, tieni premuto il pulsante del mouse e trascinalo in un
 altro punto dello schermo.</translation>
    </message>
    <message>
        <source> Kid&apos;s Corner is included to teach children to recognize letters and numbers,
 also create words from letters and perform simple math.</source>
        <translation> L&apos;«Angolo dei bimbi» aiuta i bambini a riconoscere lettere e numeri, a
 formare parole con le lettere e a fare semplici calcoli.</translation>
    </message>
    <message>
        <source> Sample files included, click Open File button to select one to view.</source>
        <translation> Ci sono dei file di esempio: fai clic sul pulsante «Apri» per sceglierne uno
 da guardare.</translation>
    </message>
    <message>
        <source> When building a large model, save it often so that if you are not satisfied
 with the latest additions you can retrieve the previous best one from disk.</source>
        <translation> Quando costruisci un modello grande, salvalo spesso: così, se le ultime
 aggiunte non ti piacciono, puoi riprendere dal disco l&apos;ultima versione
 buona.</translation>
    </message>
    <message>
        <source> Printing a model allows a choice of black or white background.</source>
        <translation> Quando stampi un modello puoi scegliere lo sfondo nero o bianco.</translation>
    </message>
    <message>
        <source> Open File &apos;Panels.pic&apos; to see all main shapes and where they are located.
 These can be printed for easy reference.</source>
        <translation> Con il pulsante «Apri», apri il file «Panels.pic» per vedere tutte le forme
 principali e dove si trovano. Puoi stamparlo per averlo sempre sotto mano.</translation>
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
        <translation>  Software libero sotto la GNU GPL,
  versione 3 o successiva:
  usalo, modificalo e condividilo.
  Non ha alcuna garanzia.</translation>
    </message>
</context>
</TS>
