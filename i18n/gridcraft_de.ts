<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Catalogue</name>
    <message>
        <source>dome, left piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long lying strip, left end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square frame, top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square frame, bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>short lying strip, left end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond frame, top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond frame, bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H-shaped frame, left half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>large triangle, left half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inverted triangle, left half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dome, middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long lying strip, middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square frame, top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square frame, bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>short lying strip, right end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond frame, top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond frame, bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H-shaped frame, right half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>large triangle, right half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inverted triangle, right half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dome, right piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long lying strip, right end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cross-shaped plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>short upright strip, top end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>short upright strip, bottom end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wheel with a dark tyre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plain square outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rectangular frame, perforated top and bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>narrow upright plate at the right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long upright strip, top end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long upright strip, middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>long upright strip, bottom end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>triangular gable plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square plate with 4 by 4 holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rectangular plate, upper half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rectangular plate, lower half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame of strips, upper half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame of strips, lower half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>narrow upright plate at the left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey slab, left part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pair of narrow louvred shutters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>railing, left end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red roof truss, upper left slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roof truss, lower left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red and white boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey pyramid plate, top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pyramid plate, bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brick diamond, top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brick diamond, bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey slab, middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double window with two panes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>railing, middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roof truss, upper middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roof truss, lower middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow tiled roof, left slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pyramid plate, top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pyramid plate, bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brick diamond, top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brick diamond, bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey slab, right part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>louvred panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>railing, right end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roof truss, upper right slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roof truss, lower right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiled roof, middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey arch, left half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright pipe with a coupling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pipe ending in a nozzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cyan window with four red panes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red brick wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red ladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green window with four cyan panes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue square frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red window frame with four panes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiled roof, right slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey arch, right half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thin red bar across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>short red bar, left part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>short red bar, right part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lying tube frame, left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond with upright stripes, top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond with lying stripes, top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lying tube with a branch down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tube from above turning right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small diamond with lying stripes, left half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small diamond with upright stripes, top half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small diamond with upright stripes, bottom half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lying tube frame, middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond with upright stripes, top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond with lying stripes, top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright tube with a branch to the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>straight lying tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small diamond with lying stripes, right half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond tube frame, top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond tube frame, bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lying tube frame, right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>striped flared cap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four-way tube cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square tube frame, top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square tube frame, bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright tube with a branch from the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>straight upright tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>striped flared end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond tube frame, top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond tube frame, bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright tube frame, top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright tube frame, middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright tube frame, bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square tube frame, top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square tube frame, bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red upright rod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lying tube with a coupling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red rod, upper part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red rod, lower part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tube end fitting with a red rod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digit 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digit 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digit 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter j</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digit 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digit 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digit 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter o</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter w</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digit 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digit 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digit 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digit 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>division sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey wolf&apos;s head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crescent moon with a face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red frog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>birthday cake with three candles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Christmas tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snowman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cyan tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purple tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red and grey fox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red and yellow fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>autumn leaf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clock face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>painted egg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark grey tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>child&apos;s face with red hair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>face with curly hair and glasses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>person in a blue cap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elephant&apos;s head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light grey tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow school bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bunch of balloons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red car, front view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dump truck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black and white bird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pumpkin lantern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ringed planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magenta tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brick block, upper half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brick block, lower half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pair of red rails, top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pair of rails, middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pair of rails, bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two short red bars at the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two short red bars at the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two long red bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red ring target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tube fitting, branch to the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>striped cable with a collar, left end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flame jet pointing right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coloured coil, upright, top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coloured coil, upright, bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flame pointing down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tube fitting, branch to the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>water, top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>water, bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lattice diamond, top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lattice diamond, bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cable with a collar, middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coloured coil coupling, lying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coloured coil with an end cap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>circuit board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey double door, left half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pointed grey arch, left half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>water, top middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>water, bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lattice diamond, top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lattice diamond, bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cable, right part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>striped upright cable, top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright cable with a collar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright cable with a collar, bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double door, right half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pointed arch, right half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>water, top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lever pointing right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lever pointing left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red question mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>A part of the palette or of a box as a screen reader speaks it: its number, then what it shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [MODEL | --help | --version]
</source>
        <extracomment>%1 is the program&apos;s name; the options keep their names.</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Picture Builder</source>
        <extracomment>The desktop entry&apos;s generic name: what kind of program this is, in two or three words.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build pictures from parts on a grid</source>
        <extracomment>The desktop entry&apos;s comment and the metainfo&apos;s summary: one short line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gridcraft builds pictures from parts. Pick one of 240 small part pictures (metal strips, building parts, tubes, letters and digits, fun shapes) in the floating Shapes palette and drop it into the boxes of a 19 by 13 grid; each box holds a back part and a front part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models are saved and opened as small text files in the Gridcraft folder of your documents folder, where sample models are put on first start. Models can be printed on a black or a white background, and file managers show previews of them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Type a name for the model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot hold &quot;*&quot; or &quot;?&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot hold that character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer says: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer gave no reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program is not allowed to read %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk could not be read. It may have been taken out, or be damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is not there any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk that holds the folder %1 can only be read, not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer lets the program write files of only %1 bytes, and the model needs %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have used all the space you may use on the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file would be too large for the disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is too long: use at most %1 letters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk could not be written. It may have been taken out, or be damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model is not whole.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The model was not printed: there is no printer set up on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model was not printed: the printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model was not printed: the printer refused the page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gridcraft::AMsgbox</name>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gridcraft::AllYesNo</name>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gridcraft::Display</name>
    <message>
        <source>&amp;Hide Grid - Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Grid - Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gridcraft::FileInfo</name>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List files of Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Data (*.pic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must use .PIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The file dialog&apos;s title when it opens a model.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The file dialog&apos;s title when it saves a model.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <extracomment>%1 is a folder, %2 what the system said of it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name holds a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gridcraft::HelpAll</name>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gridcraft::Licence</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gridcraft::MDIContainer</name>
    <message>
        <source>Gridcraft Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> error </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gridcraft::MainMenu</name>
    <message>
        <source>&amp;Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gridcraft::Shapes</name>
    <message>
        <source>Mechanical Parts    1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building Materials   2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tube Fittings          3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kid&apos;s Corner           4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kid&apos;s Fun Shapes    5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc.                    6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left click on any part in &apos;Shapes&apos;, then left click the box in the main work area where you wish to place the part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To erase a part in a work area box, right click on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two parts can be put in the same box, the first one goes to the back and the second one in front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &lt;&lt; or &gt;&gt; button to select pages 1 - 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on &apos;Shapes&apos; title bar and drag it to a new position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a mouse: F6 goes from the work area to &apos;Shapes&apos; and back; the arrow keys move in either, Enter picks a part or places it, Delete erases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gridcraft::WorkSurface</name>
    <message>
        <source>empty</source>
        <extracomment>A box&apos;s layer that holds no part, as a screen reader says it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2, back: %3; front: %4</source>
        <extracomment>A box of the work area as a screen reader says it: %1 and %2 its row and column, %3 and %4 the parts at its back and its front.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gridcraft::texts</name>
    <message>
        <source> Gridcraft is free software under the GNU General Public License, version 3
 or later: you may use, change and share it under that licence.
 It comes with no warranty of any kind.</source>
        <extracomment>The help window&apos;s terms of use: three lines, each beginning with a space.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found or wrong format. Check Filename and/or Directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Bad Filename. Must be in the form MYFILE.PIC</source>
        <extracomment>%1 is the file name the user chose.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Continue with Printout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before exiting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With white background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing by opening a new file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Gridcraft developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no postal address)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> All command buttons are named for the function that they will perform
 when clicked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> To build a model, left click on the part required in the Shapes panel,
 then left click on a box in the work area where you wish to place that
 part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> To erase a part in the work area, right click on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Two parts can be placed in the same box, the first part goes to the
 back and the second part in front of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Unless the second part is a solid and fills the box, the portion of the
 back part which is not covered will show behind the one in front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> To select Shape pages 1 through 6, click on the &lt;&lt; or &gt;&gt; scroll button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> To uncover the work area under the Shapes panel container, click and
 hold down the mouse button on the title bar then drag it to a new positon
 anywhere on the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Kid&apos;s Corner is included to teach children to recognize letters and numbers,
 also create words from letters and perform simple math.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sample files included, click Open File button to select one to view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> When building a large model, save it often so that if you are not satisfied
 with the latest additions you can retrieve the previous best one from disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Printing a model allows a choice of black or white background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Open File &apos;Panels.pic&apos; to see all main shapes and where they are located.
 These can be printed for easy reference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Free software under the GNU General
  Public License, version 3 or later:
  use it, change it and share it.
  It comes with no warranty of any kind.</source>
        <extracomment>The notice window&apos;s terms of use: four short lines, each beginning with two spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
