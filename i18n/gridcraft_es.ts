<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Catalogue</name>
    <message>
        <source>dome, left piece</source>
        <translation>cúpula, trozo izquierdo</translation>
    </message>
    <message>
        <source>long lying strip, left end</source>
        <translation>tira larga horizontal, extremo izquierdo</translation>
    </message>
    <message>
        <source>square frame, top left</source>
        <translation>marco cuadrado, arriba a la izquierda</translation>
    </message>
    <message>
        <source>square frame, bottom left</source>
        <translation>marco cuadrado, abajo a la izquierda</translation>
    </message>
    <message>
        <source>short lying strip, left end</source>
        <translation>tira corta horizontal, extremo izquierdo</translation>
    </message>
    <message>
        <source>diamond frame, top left</source>
        <translation>marco en rombo, arriba a la izquierda</translation>
    </message>
    <message>
        <source>diamond frame, bottom left</source>
        <translation>marco en rombo, abajo a la izquierda</translation>
    </message>
    <message>
        <source>H-shaped frame, left half</source>
        <translation>marco en forma de H, mitad izquierda</translation>
    </message>
    <message>
        <source>large triangle, left half</source>
        <translation>triángulo grande, mitad izquierda</translation>
    </message>
    <message>
        <source>inverted triangle, left half</source>
        <translation>triángulo invertido, mitad izquierda</translation>
    </message>
    <message>
        <source>dome, middle</source>
        <translation>cúpula, centro</translation>
    </message>
    <message>
        <source>long lying strip, middle</source>
        <translation>tira larga horizontal, centro</translation>
    </message>
    <message>
        <source>square frame, top right</source>
        <translation>marco cuadrado, arriba a la derecha</translation>
    </message>
    <message>
        <source>square frame, bottom right</source>
        <translation>marco cuadrado, abajo a la derecha</translation>
    </message>
    <message>
        <source>short lying strip, right end</source>
        <translation>tira corta horizontal, extremo derecho</translation>
    </message>
    <message>
        <source>diamond frame, top right</source>
        <translation>marco en rombo, arriba a la derecha</translation>
    </message>
    <message>
        <source>diamond frame, bottom right</source>
        <translation>marco en rombo, abajo a la derecha</translation>
    </message>
    <message>
        <source>H-shaped frame, right half</source>
        <translation>marco en forma de H, mitad derecha</translation>
    </message>
    <message>
        <source>large triangle, right half</source>
        <translation>triángulo grande, mitad derecha</translation>
    </message>
    <message>
        <source>inverted triangle, right half</source>
        <translation>triángulo invertido, mitad derecha</translation>
    </message>
    <message>
        <source>dome, right piece</source>
        <translation>cúpula, trozo derecho</translation>
    </message>
    <message>
        <source>long lying strip, right end</source>
        <translation>tira larga horizontal, extremo derecho</translation>
    </message>
    <message>
        <source>cross-shaped plate</source>
        <translation>placa en forma de cruz</translation>
    </message>
    <message>
        <source>short upright strip, top end</source>
        <translation>tira corta vertical, extremo superior</translation>
    </message>
    <message>
        <source>short upright strip, bottom end</source>
        <translation>tira corta vertical, extremo inferior</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>disco</translation>
    </message>
    <message>
        <source>wheel with a dark tyre</source>
        <translation>rueda con un neumático oscuro</translation>
    </message>
    <message>
        <source>plain square outline</source>
        <translation>contorno cuadrado sencillo</translation>
    </message>
    <message>
        <source>rectangular frame, perforated top and bottom</source>
        <translation>marco rectangular, perforado arriba y abajo</translation>
    </message>
    <message>
        <source>narrow upright plate at the right edge</source>
        <translation>placa estrecha vertical en el borde derecho</translation>
    </message>
    <message>
        <source>long upright strip, top end</source>
        <translation>tira larga vertical, extremo superior</translation>
    </message>
    <message>
        <source>long upright strip, middle</source>
        <translation>tira larga vertical, centro</translation>
    </message>
    <message>
        <source>long upright strip, bottom end</source>
        <translation>tira larga vertical, extremo inferior</translation>
    </message>
    <message>
        <source>triangular gable plate</source>
        <translation>placa triangular de frontón</translation>
    </message>
    <message>
        <source>square plate with 4 by 4 holes</source>
        <translation>placa cuadrada con 4 por 4 agujeros</translation>
    </message>
    <message>
        <source>rectangular plate, upper half</source>
        <translation>placa rectangular, mitad superior</translation>
    </message>
    <message>
        <source>rectangular plate, lower half</source>
        <translation>placa rectangular, mitad inferior</translation>
    </message>
    <message>
        <source>frame of strips, upper half</source>
        <translation>marco de tiras, mitad superior</translation>
    </message>
    <message>
        <source>frame of strips, lower half</source>
        <translation>marco de tiras, mitad inferior</translation>
    </message>
    <message>
        <source>narrow upright plate at the left edge</source>
        <translation>placa estrecha vertical en el borde izquierdo</translation>
    </message>
    <message>
        <source>grey slab, left part</source>
        <translation>losa gris, parte izquierda</translation>
    </message>
    <message>
        <source>pair of narrow louvred shutters</source>
        <translation>par de contraventanas estrechas de lamas</translation>
    </message>
    <message>
        <source>railing, left end</source>
        <translation>barandilla, extremo izquierdo</translation>
    </message>
    <message>
        <source>red roof truss, upper left slope</source>
        <translation>armazón rojo de tejado, pendiente superior izquierda</translation>
    </message>
    <message>
        <source>roof truss, lower left</source>
        <translation>armazón de tejado, abajo a la izquierda</translation>
    </message>
    <message>
        <source>red and white boards</source>
        <translation>tablas rojas y blancas</translation>
    </message>
    <message>
        <source>grey pyramid plate, top left</source>
        <translation>placa de pirámide gris, arriba a la izquierda</translation>
    </message>
    <message>
        <source>pyramid plate, bottom left</source>
        <translation>placa de pirámide, abajo a la izquierda</translation>
    </message>
    <message>
        <source>brick diamond, top left</source>
        <translation>rombo de ladrillos, arriba a la izquierda</translation>
    </message>
    <message>
        <source>brick diamond, bottom left</source>
        <translation>rombo de ladrillos, abajo a la izquierda</translation>
    </message>
    <message>
        <source>grey slab, middle</source>
        <translation>losa gris, centro</translation>
    </message>
    <message>
        <source>double window with two panes</source>
        <translation>ventana doble con dos cristales</translation>
    </message>
    <message>
        <source>railing, middle</source>
        <translation>barandilla, centro</translation>
    </message>
    <message>
        <source>roof truss, upper middle</source>
        <translation>armazón de tejado, arriba en el centro</translation>
    </message>
    <message>
        <source>roof truss, lower middle</source>
        <translation>armazón de tejado, abajo en el centro</translation>
    </message>
    <message>
        <source>yellow tiled roof, left slope</source>
        <translation>tejado de tejas amarillo, pendiente izquierda</translation>
    </message>
    <message>
        <source>pyramid plate, top right</source>
        <translation>placa de pirámide, arriba a la derecha</translation>
    </message>
    <message>
        <source>pyramid plate, bottom right</source>
        <translation>placa de pirámide, abajo a la derecha</translation>
    </message>
    <message>
        <source>brick diamond, top right</source>
        <translation>rombo de ladrillos, arriba a la derecha</translation>
    </message>
    <message>
        <source>brick diamond, bottom right</source>
        <translation>rombo de ladrillos, abajo a la derecha</translation>
    </message>
    <message>
        <source>grey slab, right part</source>
        <translation>losa gris, parte derecha</translation>
    </message>
    <message>
        <source>louvred panel</source>
        <translation>panel de lamas</translation>
    </message>
    <message>
        <source>railing, right end</source>
        <translation>barandilla, extremo derecho</translation>
    </message>
    <message>
        <source>roof truss, upper right slope</source>
        <translation>armazón de tejado, pendiente superior derecha</translation>
    </message>
    <message>
        <source>roof truss, lower right</source>
        <translation>armazón de tejado, abajo a la derecha</translation>
    </message>
    <message>
        <source>tiled roof, middle</source>
        <translation>tejado de tejas, centro</translation>
    </message>
    <message>
        <source>grey arch, left half</source>
        <translation>arco gris, mitad izquierda</translation>
    </message>
    <message>
        <source>upright pipe with a coupling</source>
        <translation>tubo vertical con un empalme</translation>
    </message>
    <message>
        <source>pipe ending in a nozzle</source>
        <translation>tubo que acaba en una boquilla</translation>
    </message>
    <message>
        <source>cyan window with four red panes</source>
        <translation>ventana cian con cuatro cristales rojos</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <translation>muro de ladrillos rojos</translation>
    </message>
    <message>
        <source>red ladder</source>
        <translation>escalera de mano roja</translation>
    </message>
    <message>
        <source>green window with four cyan panes</source>
        <translation>ventana verde con cuatro cristales cian</translation>
    </message>
    <message>
        <source>blue square frame</source>
        <translation>marco cuadrado azul</translation>
    </message>
    <message>
        <source>red window frame with four panes</source>
        <translation>marco de ventana rojo con cuatro cristales</translation>
    </message>
    <message>
        <source>tiled roof, right slope</source>
        <translation>tejado de tejas, pendiente derecha</translation>
    </message>
    <message>
        <source>grey arch, right half</source>
        <translation>arco gris, mitad derecha</translation>
    </message>
    <message>
        <source>thin red bar across</source>
        <translation>barra roja fina transversal</translation>
    </message>
    <message>
        <source>short red bar, left part</source>
        <translation>barra roja corta, parte izquierda</translation>
    </message>
    <message>
        <source>short red bar, right part</source>
        <translation>barra roja corta, parte derecha</translation>
    </message>
    <message>
        <source>lying tube frame, left</source>
        <translation>marco de tubos horizontal, izquierda</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top left</source>
        <translation>rombo con rayas verticales, arriba a la izquierda</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom left</source>
        <translation>rombo con rayas verticales, abajo a la izquierda</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top left</source>
        <translation>rombo con rayas horizontales, arriba a la izquierda</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom left</source>
        <translation>rombo con rayas horizontales, abajo a la izquierda</translation>
    </message>
    <message>
        <source>lying tube with a branch down</source>
        <translation>tubo horizontal con un ramal hacia abajo</translation>
    </message>
    <message>
        <source>tube from above turning right</source>
        <translation>tubo que viene de arriba y gira a la derecha</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, left half</source>
        <translation>rombo pequeño con rayas horizontales, mitad izquierda</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, top half</source>
        <translation>rombo pequeño con rayas verticales, mitad superior</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, bottom half</source>
        <translation>rombo pequeño con rayas verticales, mitad inferior</translation>
    </message>
    <message>
        <source>lying tube frame, middle</source>
        <translation>marco de tubos horizontal, centro</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top right</source>
        <translation>rombo con rayas verticales, arriba a la derecha</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom right</source>
        <translation>rombo con rayas verticales, abajo a la derecha</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top right</source>
        <translation>rombo con rayas horizontales, arriba a la derecha</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom right</source>
        <translation>rombo con rayas horizontales, abajo a la derecha</translation>
    </message>
    <message>
        <source>upright tube with a branch to the right</source>
        <translation>tubo vertical con un ramal a la derecha</translation>
    </message>
    <message>
        <source>straight lying tube</source>
        <translation>tubo recto horizontal</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, right half</source>
        <translation>rombo pequeño con rayas horizontales, mitad derecha</translation>
    </message>
    <message>
        <source>diamond tube frame, top left</source>
        <translation>marco de tubos en rombo, arriba a la izquierda</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom left</source>
        <translation>marco de tubos en rombo, abajo a la izquierda</translation>
    </message>
    <message>
        <source>lying tube frame, right</source>
        <translation>marco de tubos horizontal, derecha</translation>
    </message>
    <message>
        <source>striped flared cap</source>
        <translation>tapa acampanada con rayas</translation>
    </message>
    <message>
        <source>four-way tube cross</source>
        <translation>cruz de tubos de cuatro vías</translation>
    </message>
    <message>
        <source>square tube frame, top left</source>
        <translation>marco de tubos cuadrado, arriba a la izquierda</translation>
    </message>
    <message>
        <source>square tube frame, bottom left</source>
        <translation>marco de tubos cuadrado, abajo a la izquierda</translation>
    </message>
    <message>
        <source>upright tube with a branch from the left</source>
        <translation>tubo vertical con un ramal desde la izquierda</translation>
    </message>
    <message>
        <source>straight upright tube</source>
        <translation>tubo recto vertical</translation>
    </message>
    <message>
        <source>striped flared end</source>
        <translation>extremo acampanado con rayas</translation>
    </message>
    <message>
        <source>diamond tube frame, top right</source>
        <translation>marco de tubos en rombo, arriba a la derecha</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom right</source>
        <translation>marco de tubos en rombo, abajo a la derecha</translation>
    </message>
    <message>
        <source>upright tube frame, top</source>
        <translation>marco de tubos vertical, arriba</translation>
    </message>
    <message>
        <source>upright tube frame, middle</source>
        <translation>marco de tubos vertical, centro</translation>
    </message>
    <message>
        <source>upright tube frame, bottom</source>
        <translation>marco de tubos vertical, abajo</translation>
    </message>
    <message>
        <source>square tube frame, top right</source>
        <translation>marco de tubos cuadrado, arriba a la derecha</translation>
    </message>
    <message>
        <source>square tube frame, bottom right</source>
        <translation>marco de tubos cuadrado, abajo a la derecha</translation>
    </message>
    <message>
        <source>red upright rod</source>
        <translation>varilla roja vertical</translation>
    </message>
    <message>
        <source>lying tube with a coupling</source>
        <translation>tubo horizontal con un empalme</translation>
    </message>
    <message>
        <source>red rod, upper part</source>
        <translation>varilla roja, parte superior</translation>
    </message>
    <message>
        <source>red rod, lower part</source>
        <translation>varilla roja, parte inferior</translation>
    </message>
    <message>
        <source>tube end fitting with a red rod</source>
        <translation>terminal de tubo con una varilla roja</translation>
    </message>
    <message>
        <source>letter a</source>
        <translation>letra a</translation>
    </message>
    <message>
        <source>letter e</source>
        <translation>letra e</translation>
    </message>
    <message>
        <source>letter i</source>
        <translation>letra i</translation>
    </message>
    <message>
        <source>letter m</source>
        <translation>letra m</translation>
    </message>
    <message>
        <source>letter q</source>
        <translation>letra q</translation>
    </message>
    <message>
        <source>letter u</source>
        <translation>letra u</translation>
    </message>
    <message>
        <source>letter y</source>
        <translation>letra y</translation>
    </message>
    <message>
        <source>digit 1</source>
        <translation>número 1</translation>
    </message>
    <message>
        <source>digit 5</source>
        <translation>número 5</translation>
    </message>
    <message>
        <source>digit 9</source>
        <translation>número 9</translation>
    </message>
    <message>
        <source>letter b</source>
        <translation>letra b</translation>
    </message>
    <message>
        <source>letter f</source>
        <translation>letra f</translation>
    </message>
    <message>
        <source>letter j</source>
        <translation>letra j</translation>
    </message>
    <message>
        <source>letter n</source>
        <translation>letra n</translation>
    </message>
    <message>
        <source>letter r</source>
        <translation>letra r</translation>
    </message>
    <message>
        <source>letter v</source>
        <translation>letra v</translation>
    </message>
    <message>
        <source>letter z</source>
        <translation>letra z</translation>
    </message>
    <message>
        <source>digit 2</source>
        <translation>número 2</translation>
    </message>
    <message>
        <source>digit 6</source>
        <translation>número 6</translation>
    </message>
    <message>
        <source>digit 0</source>
        <translation>número 0</translation>
    </message>
    <message>
        <source>letter c</source>
        <translation>letra c</translation>
    </message>
    <message>
        <source>letter g</source>
        <translation>letra g</translation>
    </message>
    <message>
        <source>letter k</source>
        <translation>letra k</translation>
    </message>
    <message>
        <source>letter o</source>
        <translation>letra o</translation>
    </message>
    <message>
        <source>letter s</source>
        <translation>letra s</translation>
    </message>
    <message>
        <source>letter w</source>
        <translation>letra w</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>signo más</translation>
    </message>
    <message>
        <source>digit 3</source>
        <translation>número 3</translation>
    </message>
    <message>
        <source>digit 7</source>
        <translation>número 7</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>signo igual</translation>
    </message>
    <message>
        <source>letter d</source>
        <translation>letra d</translation>
    </message>
    <message>
        <source>letter h</source>
        <translation>letra h</translation>
    </message>
    <message>
        <source>letter l</source>
        <translation>letra l</translation>
    </message>
    <message>
        <source>letter p</source>
        <translation>letra p</translation>
    </message>
    <message>
        <source>letter t</source>
        <translation>letra t</translation>
    </message>
    <message>
        <source>letter x</source>
        <translation>letra x</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>signo menos</translation>
    </message>
    <message>
        <source>digit 4</source>
        <translation>número 4</translation>
    </message>
    <message>
        <source>digit 8</source>
        <translation>número 8</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>signo de división</translation>
    </message>
    <message>
        <source>grey wolf&apos;s head</source>
        <translation>cabeza de lobo gris</translation>
    </message>
    <message>
        <source>crescent moon with a face</source>
        <translation>luna creciente con cara</translation>
    </message>
    <message>
        <source>red frog</source>
        <translation>rana roja</translation>
    </message>
    <message>
        <source>birthday cake with three candles</source>
        <translation>tarta de cumpleaños con tres velas</translation>
    </message>
    <message>
        <source>Christmas tree</source>
        <translation>árbol de Navidad</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>velero</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>muñeco de nieve</translation>
    </message>
    <message>
        <source>blue tile</source>
        <translation>baldosa azul</translation>
    </message>
    <message>
        <source>cyan tile</source>
        <translation>baldosa cian</translation>
    </message>
    <message>
        <source>purple tile</source>
        <translation>baldosa morada</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>conejo blanco</translation>
    </message>
    <message>
        <source>red and grey fox</source>
        <translation>zorro rojo y gris</translation>
    </message>
    <message>
        <source>red and yellow fish</source>
        <translation>pez rojo y amarillo</translation>
    </message>
    <message>
        <source>autumn leaf</source>
        <translation>hoja de otoño</translation>
    </message>
    <message>
        <source>clock face</source>
        <translation>esfera de reloj</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>árbol verde</translation>
    </message>
    <message>
        <source>painted egg</source>
        <translation>huevo pintado</translation>
    </message>
    <message>
        <source>dark grey tile</source>
        <translation>baldosa gris oscuro</translation>
    </message>
    <message>
        <source>green tile</source>
        <translation>baldosa verde</translation>
    </message>
    <message>
        <source>red tile</source>
        <translation>baldosa roja</translation>
    </message>
    <message>
        <source>child&apos;s face with red hair</source>
        <translation>cara de niño con pelo pelirrojo</translation>
    </message>
    <message>
        <source>face with curly hair and glasses</source>
        <translation>cara con pelo rizado y gafas</translation>
    </message>
    <message>
        <source>person in a blue cap</source>
        <translation>persona con gorra azul</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>cara sonriente</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>transbordador espacial</translation>
    </message>
    <message>
        <source>elephant&apos;s head</source>
        <translation>cabeza de elefante</translation>
    </message>
    <message>
        <source>the Earth</source>
        <translation>la Tierra</translation>
    </message>
    <message>
        <source>light grey tile</source>
        <translation>baldosa gris claro</translation>
    </message>
    <message>
        <source>white tile</source>
        <translation>baldosa blanca</translation>
    </message>
    <message>
        <source>yellow school bus</source>
        <translation>autobús escolar amarillo</translation>
    </message>
    <message>
        <source>bunch of balloons</source>
        <translation>ramo de globos</translation>
    </message>
    <message>
        <source>red car, front view</source>
        <translation>coche rojo, visto de frente</translation>
    </message>
    <message>
        <source>dump truck</source>
        <translation>camión volquete</translation>
    </message>
    <message>
        <source>black and white bird</source>
        <translation>pájaro blanco y negro</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>abeja</translation>
    </message>
    <message>
        <source>pumpkin lantern</source>
        <translation>farol de calabaza</translation>
    </message>
    <message>
        <source>ringed planet</source>
        <translation>planeta con anillos</translation>
    </message>
    <message>
        <source>magenta tile</source>
        <translation>baldosa magenta</translation>
    </message>
    <message>
        <source>yellow tile</source>
        <translation>baldosa amarilla</translation>
    </message>
    <message>
        <source>brick block, upper half</source>
        <translation>bloque de ladrillos, mitad superior</translation>
    </message>
    <message>
        <source>brick block, lower half</source>
        <translation>bloque de ladrillos, mitad inferior</translation>
    </message>
    <message>
        <source>pair of red rails, top</source>
        <translation>par de raíles rojos, arriba</translation>
    </message>
    <message>
        <source>pair of rails, middle</source>
        <translation>par de raíles, centro</translation>
    </message>
    <message>
        <source>pair of rails, bottom</source>
        <translation>par de raíles, abajo</translation>
    </message>
    <message>
        <source>two short red bars at the left</source>
        <translation>dos barras rojas cortas a la izquierda</translation>
    </message>
    <message>
        <source>two short red bars at the right</source>
        <translation>dos barras rojas cortas a la derecha</translation>
    </message>
    <message>
        <source>two long red bars</source>
        <translation>dos barras rojas largas</translation>
    </message>
    <message>
        <source>red ring target</source>
        <translation>diana roja de anillos</translation>
    </message>
    <message>
        <source>tube fitting, branch to the right</source>
        <translation>accesorio de tubo, ramal a la derecha</translation>
    </message>
    <message>
        <source>striped cable with a collar, left end</source>
        <translation>cable de rayas con un collarín, extremo izquierdo</translation>
    </message>
    <message>
        <source>flame jet pointing right</source>
        <translation>chorro de llamas hacia la derecha</translation>
    </message>
    <message>
        <source>coloured coil, upright, top</source>
        <translation>espiral de colores, vertical, arriba</translation>
    </message>
    <message>
        <source>coloured coil, upright, bottom</source>
        <translation>espiral de colores, vertical, abajo</translation>
    </message>
    <message>
        <source>flame pointing down</source>
        <translation>llama hacia abajo</translation>
    </message>
    <message>
        <source>tube fitting, branch to the left</source>
        <translation>accesorio de tubo, ramal a la izquierda</translation>
    </message>
    <message>
        <source>water, top left</source>
        <translation>agua, arriba a la izquierda</translation>
    </message>
    <message>
        <source>water, bottom left</source>
        <translation>agua, abajo a la izquierda</translation>
    </message>
    <message>
        <source>lattice diamond, top left</source>
        <translation>rombo de celosía, arriba a la izquierda</translation>
    </message>
    <message>
        <source>lattice diamond, bottom left</source>
        <translation>rombo de celosía, abajo a la izquierda</translation>
    </message>
    <message>
        <source>cable with a collar, middle</source>
        <translation>cable con un collarín, centro</translation>
    </message>
    <message>
        <source>coloured coil coupling, lying</source>
        <translation>empalme de espiral de colores, horizontal</translation>
    </message>
    <message>
        <source>coloured coil with an end cap</source>
        <translation>espiral de colores con una tapa</translation>
    </message>
    <message>
        <source>circuit board</source>
        <translation>placa de circuito</translation>
    </message>
    <message>
        <source>grey double door, left half</source>
        <translation>puerta doble gris, mitad izquierda</translation>
    </message>
    <message>
        <source>pointed grey arch, left half</source>
        <translation>arco gris apuntado, mitad izquierda</translation>
    </message>
    <message>
        <source>water, top middle</source>
        <translation>agua, arriba en el centro</translation>
    </message>
    <message>
        <source>water, bottom right</source>
        <translation>agua, abajo a la derecha</translation>
    </message>
    <message>
        <source>lattice diamond, top right</source>
        <translation>rombo de celosía, arriba a la derecha</translation>
    </message>
    <message>
        <source>lattice diamond, bottom right</source>
        <translation>rombo de celosía, abajo a la derecha</translation>
    </message>
    <message>
        <source>cable, right part</source>
        <translation>cable, parte derecha</translation>
    </message>
    <message>
        <source>striped upright cable, top</source>
        <translation>cable de rayas vertical, arriba</translation>
    </message>
    <message>
        <source>upright cable with a collar</source>
        <translation>cable vertical con un collarín</translation>
    </message>
    <message>
        <source>upright cable with a collar, bottom</source>
        <translation>cable vertical con un collarín, abajo</translation>
    </message>
    <message>
        <source>double door, right half</source>
        <translation>puerta doble, mitad derecha</translation>
    </message>
    <message>
        <source>pointed arch, right half</source>
        <translation>arco apuntado, mitad derecha</translation>
    </message>
    <message>
        <source>water, top right</source>
        <translation>agua, arriba a la derecha</translation>
    </message>
    <message>
        <source>lever pointing right</source>
        <translation>palanca hacia la derecha</translation>
    </message>
    <message>
        <source>lever pointing left</source>
        <translation>palanca hacia la izquierda</translation>
    </message>
    <message>
        <source>red question mark</source>
        <translation>signo de interrogación rojo</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>A part of the palette or of a box as a screen reader speaks it: its number, then what it shows.</extracomment>
        <translation>Pieza %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [MODEL | --help | --version]
</source>
        <extracomment>%1 is the program&apos;s name; the options keep their names.</extracomment>
        <translation>Uso: %1 [MODELO | --help | --version]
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
        <translation>Gridcraft construye imágenes con piezas: elige una pieza en el panel «Formas»
y suéltala en las casillas de la zona de trabajo. Los modelos se guardan en la
carpeta Gridcraft de tu carpeta de documentos.

MODELO, un archivo de modelo, se abre enseguida en la zona de trabajo, igual
que con «Abrir»; un archivo de modelo soltado en la zona de trabajo se abre
de la misma manera.

Opciones:
  -h, --help     Muestra esta ayuda y sale.
  -v, --version  Muestra la versión y sale.

Las opciones propias de Qt (-session, -platform, -display y las demás) se
pasan a Qt.
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Picture Builder</source>
        <extracomment>The desktop entry&apos;s generic name: what kind of program this is, in two or three words.</extracomment>
        <translation>Constructor de imágenes</translation>
    </message>
    <message>
        <source>Build pictures from parts on a grid</source>
        <extracomment>The desktop entry&apos;s comment and the metainfo&apos;s summary: one short line.</extracomment>
        <translation>Construye imágenes con piezas sobre una rejilla</translation>
    </message>
    <message>
        <source>Gridcraft builds pictures from parts. Pick one of 240 small part pictures (metal strips, building parts, tubes, letters and digits, fun shapes) in the floating Shapes palette and drop it into the boxes of a 19 by 13 grid; each box holds a back part and a front part.</source>
        <translation>Gridcraft construye imágenes con piezas. Elige una de las 240 pequeñas imágenes de piezas (tiras de metal, piezas de construcción, tubos, letras y números, formas divertidas) en el panel flotante «Formas» y suéltala en las casillas de una rejilla de 19 por 13; cada casilla tiene una pieza detrás y otra delante.</translation>
    </message>
    <message>
        <source>Models are saved and opened as small text files in the Gridcraft folder of your documents folder, where sample models are put on first start. Models can be printed on a black or a white background, and file managers show previews of them.</source>
        <translation>Los modelos se guardan y se abren como pequeños archivos de texto en la carpeta Gridcraft de tu carpeta de documentos, donde se colocan modelos de ejemplo la primera vez que se inicia. Los modelos se pueden imprimir sobre fondo negro o blanco, y los gestores de archivos muestran una vista previa.</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Type a name for the model.</source>
        <translation>Escribe un nombre para el modelo.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;.</source>
        <translation>Un nombre no puede llevar «/».</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;*&quot; or &quot;?&quot;.</source>
        <translation>Un nombre no puede llevar «*» ni «?».</translation>
    </message>
    <message>
        <source>A name cannot hold that character.</source>
        <translation>Un nombre no puede llevar ese carácter.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Un nombre no puede empezar por un punto: el archivo quedaría oculto.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>The computer says: %1.</source>
        <translation>El ordenador dice: %1.</translation>
    </message>
    <message>
        <source>The computer gave no reason.</source>
        <translation>El ordenador no ha dado ningún motivo.</translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation>No existe el archivo %1.</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The program is not allowed to read %1.</source>
        <translation>El programa no tiene permiso para leer %1.</translation>
    </message>
    <message>
        <source>The disk could not be read. It may have been taken out, or be damaged.</source>
        <translation>No se ha podido leer el disco. Puede que lo hayan quitado o que esté dañado.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>El nombre es demasiado largo.</translation>
    </message>
    <message>
        <source>The folder %1 is not there any more.</source>
        <translation>La carpeta %1 ya no existe.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>The disk that holds the folder %1 can only be read, not written.</source>
        <translation>El disco donde está la carpeta %1 solo se puede leer, no escribir.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>El archivo %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>No se puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>This computer lets the program write files of only %1 bytes, and the model needs %2.</source>
        <translation>Este ordenador solo deja al programa escribir archivos de %1 bytes, y el modelo necesita %2.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>No queda espacio en el disco.</translation>
    </message>
    <message>
        <source>You have used all the space you may use on the disk.</source>
        <translation>Has usado todo el espacio que puedes usar en el disco.</translation>
    </message>
    <message>
        <source>The file would be too large for the disk.</source>
        <translation>El archivo sería demasiado grande para el disco.</translation>
    </message>
    <message>
        <source>The name is too long: use at most %1 letters.</source>
        <translation>El nombre es demasiado largo: usa como mucho %1 letras.</translation>
    </message>
    <message>
        <source>The disk could not be written. It may have been taken out, or be damaged.</source>
        <translation>No se ha podido escribir en el disco. Puede que lo hayan quitado o que esté dañado.</translation>
    </message>
    <message>
        <source>The model is not whole.</source>
        <translation>El modelo no está completo.</translation>
    </message>
    <message>
        <source>The file ends too soon: a part of the model is missing.</source>
        <translation>El archivo se acaba demasiado pronto: falta un trozo del modelo.</translation>
    </message>
    <message>
        <source>The file holds something that is not a number.</source>
        <translation>El archivo contiene algo que no es un número.</translation>
    </message>
    <message>
        <source>The file holds a number that is too big.</source>
        <translation>El archivo contiene un número demasiado grande.</translation>
    </message>
    <message>
        <source>The file holds a part number that does not exist.</source>
        <translation>El archivo contiene un número de pieza que no existe.</translation>
    </message>
    <message>
        <source>The file is too big to be a model.</source>
        <translation>El archivo es demasiado grande para ser un modelo.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The model was not printed: there is no printer set up on this computer.</source>
        <translation>No se ha impreso el modelo: en este ordenador no hay ninguna impresora configurada.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer could not be started.</source>
        <translation>No se ha impreso el modelo: no se ha podido poner en marcha la impresora.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer refused the page.</source>
        <translation>No se ha impreso el modelo: la impresora ha rechazado la página.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The folder %1 holds too many kept models of this minute.</source>
        <translation>La carpeta %1 tiene demasiados modelos guardados en este mismo minuto.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used.</source>
        <translation>No se puede usar la carpeta %1.</translation>
    </message>
    <message>
        <source>There is no folder to keep the model in.</source>
        <translation>No hay ninguna carpeta donde guardar el modelo.</translation>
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
        <translation>ajustar la vista previa a SIZE x SIZE píxeles</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostrar esta ayuda</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <source>Writes the picture of a Gridcraft model file as a PNG file, as the work
area shows it without grid lines. SIZE is the largest width and height;
0 or no -s writes the whole picture at one pixel per pixel (608 x 416).
OUTPUT is written in place when it is a regular file; a link, a folder,
a pipe, a device, a model file or a file that cannot be read is refused
(exit status 2).
</source>
        <translation>Escribe la imagen de un archivo de modelo de Gridcraft como archivo PNG, tal
como la muestra la zona de trabajo sin las líneas de la rejilla. SIZE es el
ancho y alto máximos; con 0 o sin -s se escribe la imagen entera a un píxel
por píxel (608 x 416). OUTPUT se escribe en su sitio si es un archivo normal;
un enlace, una carpeta, una tubería, un dispositivo, un archivo de modelo o
un archivo que no se puede leer se rechaza (código de salida 2).
</translation>
    </message>
    <message>
        <source>%1: SIZE must be a number from 0 to %2
</source>
        <translation>%1: SIZE debe ser un número de 0 a %2
</translation>
    </message>
    <message>
        <source>will not write %1: %2</source>
        <translation>no se escribirá %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>that is not a file name</source>
        <translation>eso no es un nombre de archivo</translation>
    </message>
    <message>
        <source>that is the name of a model file</source>
        <translation>ese es el nombre de un archivo de modelo</translation>
    </message>
    <message>
        <source>its folder is named through a symbolic link</source>
        <translation>su carpeta se indica a través de un enlace simbólico</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>a file of that name appeared while it was being made</source>
        <translation>apareció un archivo con ese nombre mientras se creaba</translation>
    </message>
    <message>
        <source>its content cannot be read, so it may be a model</source>
        <translation>su contenido no se puede leer, así que podría ser un modelo</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>cambió mientras se abría</translation>
    </message>
    <message>
        <source>it is the model file itself</source>
        <translation>es el propio archivo de modelo</translation>
    </message>
    <message>
        <source>the file has other names (hard links)</source>
        <translation>el archivo tiene otros nombres (enlaces duros)</translation>
    </message>
    <message>
        <source>it holds a model</source>
        <translation>contiene un modelo</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it ends before its last box</source>
        <translation>no es un modelo de Gridcraft: termina antes de su última casilla</translation>
    </message>
    <message>
        <source>is not a Gridcraft model</source>
        <translation>no es un modelo de Gridcraft</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it names a part there is none of</source>
        <translation>no es un modelo de Gridcraft: nombra una pieza que no existe</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>%1 is the model file, %2 what is wrong with it, %3 the details.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>the part pictures are damaged: %1</source>
        <translation>las imágenes de las piezas están dañadas: %1</translation>
    </message>
    <message>
        <source>cannot make a PNG picture of %1 x %2 pixels</source>
        <translation>no se puede crear una imagen PNG de %1 x %2 píxeles</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>gridcraft: the X server (DISPLAY=%1) does not answer.
</source>
        <translation>gridcraft: el servidor X (DISPLAY=%1) no responde.
</translation>
    </message>
    <message>
        <source>there is no such platform (Qt has %1)</source>
        <translation>esa plataforma no existe (Qt tiene %1)</translation>
    </message>
    <message>
        <source>there is no such platform</source>
        <translation>esa plataforma no existe</translation>
    </message>
    <message>
        <source>gridcraft: the window system cannot start: %1.
</source>
        <translation>gridcraft: el sistema de ventanas no puede arrancar: %1.
</translation>
    </message>
    <message>
        <source>gridcraft: Qt&apos;s platform &quot;%1&quot; cannot start: %2.
</source>
        <translation>gridcraft: la plataforma «%1» de Qt no puede arrancar: %2.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay on top of the work area.
</source>
        <translation>gridcraft: ningún servidor X responde, se usa Wayland: puede que el panel Formas no se quede encima de la zona de trabajo.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, and Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland).
</source>
        <translation>gridcraft: ningún servidor X responde y la plataforma Wayland de Qt no está instalada (paquete de Debian qt6-wayland).
</translation>
    </message>
    <message>
        <source>gridcraft: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).
</source>
        <translation>gridcraft: no hay ninguna pantalla donde mostrar las ventanas (no está definida ni DISPLAY ni WAYLAND_DISPLAY).
</translation>
    </message>
    <message>
        <source>gridcraft: neither an X server (DISPLAY=%1) nor a Wayland compositor (WAYLAND_DISPLAY=%2) answers.
</source>
        <translation>gridcraft: no responde ni un servidor X (DISPLAY=%1) ni un compositor Wayland (WAYLAND_DISPLAY=%2).
</translation>
    </message>
</context>
<context>
    <name>gridcraft::AMsgbox</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>gridcraft::AllYesNo</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>gridcraft::Display</name>
    <message>
        <source>&amp;Hide Grid - Shapes</source>
        <translation>&amp;Sin rejilla/formas</translation>
    </message>
    <message>
        <source>Show &amp;Grid - Shapes</source>
        <translation>&amp;Con rejilla/formas</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Ir al &amp;menú</translation>
    </message>
    <message>
        <source>work area</source>
        <translation>zona de trabajo</translation>
    </message>
    <message>
        <source>Shapes is hidden</source>
        <translation>El panel Formas está oculto</translation>
    </message>
    <message>
        <source>Grid and Shapes hidden</source>
        <translation>Rejilla y Formas ocultas</translation>
    </message>
    <message>
        <source>Grid and Shapes shown</source>
        <translation>Rejilla y Formas visibles</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Abierto %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Deshecho</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>No hay nada que deshacer</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Rehecho</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>No hay nada que rehacer</translation>
    </message>
    <message>
        <source>Every box is empty</source>
        <translation>Todas las casillas están vacías</translation>
    </message>
</context>
<context>
    <name>gridcraft::FileInfo</name>
    <message>
        <source>File Name:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>List files of Type:</source>
        <translation>Tipo de archivo:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Picture Data (*.pic)</source>
        <translation>Imágenes (*.pic)</translation>
    </message>
    <message>
        <source>Must use .PIC</source>
        <translation>Usa .PIC</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The file dialog&apos;s title when it opens a model.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The file dialog&apos;s title when it saves a model.</extracomment>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <extracomment>%1 is a folder, %2 what the system said of it.</extracomment>
        <translation>No se puede abrir la carpeta %1: %2</translation>
    </message>
    <message>
        <source>The name holds a NUL character</source>
        <translation>El nombre lleva un carácter NUL</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
</context>
<context>
    <name>gridcraft::HelpAll</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>gridcraft::Licence</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>gridcraft::MDIContainer</name>
    <message>
        <source>Gridcraft Menu</source>
        <translation>Menú de Gridcraft</translation>
    </message>
    <message>
        <source> error </source>
        <translation> error </translation>
    </message>
</context>
<context>
    <name>gridcraft::MainMenu</name>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Construir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>Acerca &amp;de..</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>main menu</source>
        <translation>menú principal</translation>
    </message>
</context>
<context>
    <name>gridcraft::SessionEnd</name>
    <message>
        <source>Your model was not saved when Gridcraft last stopped. It is kept as %1 in the folder %2.</source>
        <translation>Tu modelo no se guardó la última vez que se cerró Gridcraft. Está guardado como %1 en la carpeta %2.</translation>
    </message>
    <message>
        <source>Your changes to %1 were not saved when Gridcraft last stopped. They are kept as %2 in the folder %3.</source>
        <translation>Tus cambios en %1 no se guardaron la última vez que se cerró Gridcraft. Están guardados como %2 en la carpeta %3.</translation>
    </message>
</context>
<context>
    <name>gridcraft::Shapes</name>
    <message>
        <source>Mechanical Parts    1</source>
        <translation>Piezas mecánicas  1</translation>
    </message>
    <message>
        <source>Building Materials   2</source>
        <translation>Construcción         2</translation>
    </message>
    <message>
        <source>Tube Fittings          3</source>
        <translation>Tubos                    3</translation>
    </message>
    <message>
        <source>Kid&apos;s Corner           4</source>
        <translation>Rincón infantil       4</translation>
    </message>
    <message>
        <source>Kid&apos;s Fun Shapes    5</source>
        <translation>Formas divertidas  5</translation>
    </message>
    <message>
        <source>Misc.                    6</source>
        <translation>Varios                    6</translation>
    </message>
    <message>
        <source>Left click on any part in &apos;Shapes&apos;, then left click the box in the main work area where you wish to place the part.</source>
        <translation>Haz clic izquierdo en una pieza de «Formas» y luego en la casilla de la zona de trabajo donde quieras ponerla.</translation>
    </message>
    <message>
        <source>To erase a part in a work area box, right click on it.</source>
        <translation>Para borrar una pieza de una casilla de la zona de trabajo, haz clic derecho sobre ella.</translation>
    </message>
    <message>
        <source>Two parts can be put in the same box, the first one goes to the back and the second one in front.</source>
        <translation>En una casilla caben dos piezas: la primera va detrás y la segunda delante.</translation>
    </message>
    <message>
        <source>Click &lt;&lt; or &gt;&gt; button to select pages 1 - 6.</source>
        <translation>Haz clic en &lt;&lt; o &gt;&gt; para elegir las páginas 1 a 6.</translation>
    </message>
    <message>
        <source>Click on &apos;Shapes&apos; title bar and drag it to a new position.</source>
        <translation>Haz clic en la barra de título de «Formas» y arrastra el panel a otro sitio.</translation>
    </message>
    <message>
        <source>Without a mouse: F6 goes from the work area to &apos;Shapes&apos; and back; the arrow keys move in either, Enter picks a part or places it, Delete erases.</source>
        <translation>Sin ratón: F6 pasa de la zona de trabajo a «Formas» y al revés; con las flechas te mueves en las dos, Intro elige una pieza o la pone, Supr borra.</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Help shown over the page</source>
        <translation>Ayuda mostrada sobre la página</translation>
    </message>
    <message>
        <source>Help closed</source>
        <translation>Ayuda cerrada</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, elegida</translation>
    </message>
</context>
<context>
    <name>gridcraft::WorkSurface</name>
    <message>
        <source>empty</source>
        <extracomment>A box&apos;s layer that holds no part, as a screen reader says it.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Row %1, column %2, back: %3; front: %4</source>
        <extracomment>A box of the work area as a screen reader says it: %1 and %2 its row and column, %3 and %4 the parts at its back and its front.</extracomment>
        <translation>Fila %1, columna %2, detrás: %3; delante: %4</translation>
    </message>
</context>
<context>
    <name>gridcraft::texts</name>
    <message>
        <source> Gridcraft is free software under the GNU General Public License, version 3
 or later: you may use, change and share it under that licence.
 It comes with no warranty of any kind.</source>
        <extracomment>The help window&apos;s terms of use: three lines, each beginning with a space.</extracomment>
        <translation> Gridcraft es software libre bajo la GNU General Public License, versión 3 o
 posterior: puedes usarlo, modificarlo y compartirlo según esa licencia. Se
 ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>File not found or wrong format. Check Filename and/or Directory.</source>
        <translation>No se encuentra el archivo o el formato no es válido. Revisa el nombre del archivo y la carpeta.</translation>
    </message>
    <message>
        <source>%1 Bad Filename. Must be in the form MYFILE.PIC</source>
        <extracomment>%1 is the file name the user chose.</extracomment>
        <translation>%1 Nombre de archivo no válido. Debe tener la forma MYFILE.PIC</translation>
    </message>
    <message>
        <source> Continue with Printout.</source>
        <translation> ¿Seguir con la impresión?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before exiting.</source>
        <translation>El modelo ha cambiado. ¿Guardarlo antes de salir?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing.</source>
        <translation>El modelo ha cambiado. ¿Guardarlo antes de borrarlo?</translation>
    </message>
    <message>
        <source>With white background.</source>
        <translation>¿Con fondo blanco?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing by opening a new file.</source>
        <translation>El modelo ha cambiado. ¿Guardarlo antes de abrir otro archivo?</translation>
    </message>
    <message>
        <source>The Gridcraft developers</source>
        <translation>Los desarrolladores de Gridcraft</translation>
    </message>
    <message>
        <source>(no postal address)</source>
        <translation>(sin dirección postal)</translation>
    </message>
    <message>
        <source> All command buttons are named for the function that they will perform
 when clicked.</source>
        <translation> Cada botón se llama como lo que hace cuando haces clic en él.</translation>
    </message>
    <message>
        <source> To build a model, left click on the part required in the Shapes panel,
 then left click on a box in the work area where you wish to place that
 part.</source>
        <translation> Para construir un modelo, haz clic izquierdo en la pieza que quieras en el
 panel «Formas» y luego haz clic izquierdo en la casilla de la zona de
 trabajo donde quieras ponerla.</translation>
    </message>
    <message>
        <source> To erase a part in the work area, right click on it.</source>
        <translation> Para borrar una pieza de la zona de trabajo, haz clic derecho sobre ella.</translation>
    </message>
    <message>
        <source> Two parts can be placed in the same box, the first part goes to the
 back and the second part in front of it.</source>
        <translation> En una misma casilla caben dos piezas: la primera va detrás y la segunda
 delante de ella.</translation>
    </message>
    <message>
        <source> Unless the second part is a solid and fills the box, the portion of the
 back part which is not covered will show behind the one in front.</source>
        <translation> Si la segunda pieza no llena toda la casilla, detrás de ella se ve la parte
 de la pieza de atrás que no queda tapada.</translation>
    </message>
    <message>
        <source> To select Shape pages 1 through 6, click on the &lt;&lt; or &gt;&gt; scroll button.</source>
        <translation> Para elegir las páginas de formas 1 a 6, haz clic en el botón &lt;&lt; o &gt;&gt;.</translation>
    </message>
    <message>
        <source> To uncover the work area under the Shapes panel container, click and
 hold down the mouse button on the title bar then drag it to a new positon
 anywhere on the screen.</source>
        <translation> Para ver la zona de trabajo que queda debajo del panel «Formas», haz clic en
 su barra de título, mantén pulsado el botón del ratón y arrástralo a otro
 sitio de la pantalla.</translation>
    </message>
    <message>
        <source> Kid&apos;s Corner is included to teach children to recognize letters and numbers,
 also create words from letters and perform simple math.</source>
        <translation> El «Rincón infantil» ayuda a los niños a reconocer letras y números, a
 formar palabras con letras y a hacer cuentas sencillas.</translation>
    </message>
    <message>
        <source> Sample files included, click Open File button to select one to view.</source>
        <translation> Se incluyen archivos de ejemplo: haz clic en el botón «Abrir» para elegir
 uno y verlo.</translation>
    </message>
    <message>
        <source> When building a large model, save it often so that if you are not satisfied
 with the latest additions you can retrieve the previous best one from disk.</source>
        <translation> Cuando construyas un modelo grande, guárdalo a menudo: así, si no te gustan
 los últimos cambios, podrás recuperar del disco la última versión buena.</translation>
    </message>
    <message>
        <source> Printing a model allows a choice of black or white background.</source>
        <translation> Al imprimir un modelo puedes elegir un fondo negro o blanco.</translation>
    </message>
    <message>
        <source> Open File &apos;Panels.pic&apos; to see all main shapes and where they are located.
 These can be printed for easy reference.</source>
        <translation> Con el botón «Abrir», abre el archivo «Panels.pic» para ver todas las formas
 principales y dónde están. Puedes imprimirlo para consultarlo fácilmente.</translation>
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
        <translation>  Software libre bajo la GNU GPL,
  versión 3 o posterior:
  úsalo, cámbialo y compártelo.
  Se ofrece sin ninguna garantía.</translation>
    </message>
</context>
</TS>
