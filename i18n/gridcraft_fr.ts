<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Catalogue</name>
    <message>
        <source>dome, left piece</source>
        <translation>dôme, morceau de gauche</translation>
    </message>
    <message>
        <source>long lying strip, left end</source>
        <translation>longue bande couchée, bout gauche</translation>
    </message>
    <message>
        <source>square frame, top left</source>
        <translation>cadre carré, en haut à gauche</translation>
    </message>
    <message>
        <source>square frame, bottom left</source>
        <translation>cadre carré, en bas à gauche</translation>
    </message>
    <message>
        <source>short lying strip, left end</source>
        <translation>bande courte couchée, bout gauche</translation>
    </message>
    <message>
        <source>diamond frame, top left</source>
        <translation>cadre en losange, en haut à gauche</translation>
    </message>
    <message>
        <source>diamond frame, bottom left</source>
        <translation>cadre en losange, en bas à gauche</translation>
    </message>
    <message>
        <source>H-shaped frame, left half</source>
        <translation>cadre en forme de H, moitié gauche</translation>
    </message>
    <message>
        <source>large triangle, left half</source>
        <translation>grand triangle, moitié gauche</translation>
    </message>
    <message>
        <source>inverted triangle, left half</source>
        <translation>triangle à l&apos;envers, moitié gauche</translation>
    </message>
    <message>
        <source>dome, middle</source>
        <translation>dôme, milieu</translation>
    </message>
    <message>
        <source>long lying strip, middle</source>
        <translation>longue bande couchée, milieu</translation>
    </message>
    <message>
        <source>square frame, top right</source>
        <translation>cadre carré, en haut à droite</translation>
    </message>
    <message>
        <source>square frame, bottom right</source>
        <translation>cadre carré, en bas à droite</translation>
    </message>
    <message>
        <source>short lying strip, right end</source>
        <translation>bande courte couchée, bout droit</translation>
    </message>
    <message>
        <source>diamond frame, top right</source>
        <translation>cadre en losange, en haut à droite</translation>
    </message>
    <message>
        <source>diamond frame, bottom right</source>
        <translation>cadre en losange, en bas à droite</translation>
    </message>
    <message>
        <source>H-shaped frame, right half</source>
        <translation>cadre en forme de H, moitié droite</translation>
    </message>
    <message>
        <source>large triangle, right half</source>
        <translation>grand triangle, moitié droite</translation>
    </message>
    <message>
        <source>inverted triangle, right half</source>
        <translation>triangle à l&apos;envers, moitié droite</translation>
    </message>
    <message>
        <source>dome, right piece</source>
        <translation>dôme, morceau de droite</translation>
    </message>
    <message>
        <source>long lying strip, right end</source>
        <translation>longue bande couchée, bout droit</translation>
    </message>
    <message>
        <source>cross-shaped plate</source>
        <translation>plaque en forme de croix</translation>
    </message>
    <message>
        <source>short upright strip, top end</source>
        <translation>bande courte debout, bout du haut</translation>
    </message>
    <message>
        <source>short upright strip, bottom end</source>
        <translation>bande courte debout, bout du bas</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>disque</translation>
    </message>
    <message>
        <source>wheel with a dark tyre</source>
        <translation>roue avec un pneu foncé</translation>
    </message>
    <message>
        <source>plain square outline</source>
        <translation>simple contour carré</translation>
    </message>
    <message>
        <source>rectangular frame, perforated top and bottom</source>
        <translation>cadre rectangulaire, troué en haut et en bas</translation>
    </message>
    <message>
        <source>narrow upright plate at the right edge</source>
        <translation>plaque étroite debout sur le bord droit</translation>
    </message>
    <message>
        <source>long upright strip, top end</source>
        <translation>longue bande debout, bout du haut</translation>
    </message>
    <message>
        <source>long upright strip, middle</source>
        <translation>longue bande debout, milieu</translation>
    </message>
    <message>
        <source>long upright strip, bottom end</source>
        <translation>longue bande debout, bout du bas</translation>
    </message>
    <message>
        <source>triangular gable plate</source>
        <translation>plaque de pignon triangulaire</translation>
    </message>
    <message>
        <source>square plate with 4 by 4 holes</source>
        <translation>plaque carrée avec 4 sur 4 trous</translation>
    </message>
    <message>
        <source>rectangular plate, upper half</source>
        <translation>plaque rectangulaire, moitié du haut</translation>
    </message>
    <message>
        <source>rectangular plate, lower half</source>
        <translation>plaque rectangulaire, moitié du bas</translation>
    </message>
    <message>
        <source>frame of strips, upper half</source>
        <translation>cadre en bandes, moitié du haut</translation>
    </message>
    <message>
        <source>frame of strips, lower half</source>
        <translation>cadre en bandes, moitié du bas</translation>
    </message>
    <message>
        <source>narrow upright plate at the left edge</source>
        <translation>plaque étroite debout sur le bord gauche</translation>
    </message>
    <message>
        <source>grey slab, left part</source>
        <translation>dalle grise, partie gauche</translation>
    </message>
    <message>
        <source>pair of narrow louvred shutters</source>
        <translation>paire de volets étroits à lames</translation>
    </message>
    <message>
        <source>railing, left end</source>
        <translation>rambarde, bout gauche</translation>
    </message>
    <message>
        <source>red roof truss, upper left slope</source>
        <translation>charpente rouge, pente en haut à gauche</translation>
    </message>
    <message>
        <source>roof truss, lower left</source>
        <translation>charpente, en bas à gauche</translation>
    </message>
    <message>
        <source>red and white boards</source>
        <translation>planches rouges et blanches</translation>
    </message>
    <message>
        <source>grey pyramid plate, top left</source>
        <translation>plaque pyramide grise, en haut à gauche</translation>
    </message>
    <message>
        <source>pyramid plate, bottom left</source>
        <translation>plaque pyramide, en bas à gauche</translation>
    </message>
    <message>
        <source>brick diamond, top left</source>
        <translation>losange de briques, en haut à gauche</translation>
    </message>
    <message>
        <source>brick diamond, bottom left</source>
        <translation>losange de briques, en bas à gauche</translation>
    </message>
    <message>
        <source>grey slab, middle</source>
        <translation>dalle grise, milieu</translation>
    </message>
    <message>
        <source>double window with two panes</source>
        <translation>double fenêtre à deux vitres</translation>
    </message>
    <message>
        <source>railing, middle</source>
        <translation>rambarde, milieu</translation>
    </message>
    <message>
        <source>roof truss, upper middle</source>
        <translation>charpente, en haut au milieu</translation>
    </message>
    <message>
        <source>roof truss, lower middle</source>
        <translation>charpente, en bas au milieu</translation>
    </message>
    <message>
        <source>yellow tiled roof, left slope</source>
        <translation>toit de tuiles jaune, pente gauche</translation>
    </message>
    <message>
        <source>pyramid plate, top right</source>
        <translation>plaque pyramide, en haut à droite</translation>
    </message>
    <message>
        <source>pyramid plate, bottom right</source>
        <translation>plaque pyramide, en bas à droite</translation>
    </message>
    <message>
        <source>brick diamond, top right</source>
        <translation>losange de briques, en haut à droite</translation>
    </message>
    <message>
        <source>brick diamond, bottom right</source>
        <translation>losange de briques, en bas à droite</translation>
    </message>
    <message>
        <source>grey slab, right part</source>
        <translation>dalle grise, partie droite</translation>
    </message>
    <message>
        <source>louvred panel</source>
        <translation>panneau à lames</translation>
    </message>
    <message>
        <source>railing, right end</source>
        <translation>rambarde, bout droit</translation>
    </message>
    <message>
        <source>roof truss, upper right slope</source>
        <translation>charpente, pente en haut à droite</translation>
    </message>
    <message>
        <source>roof truss, lower right</source>
        <translation>charpente, en bas à droite</translation>
    </message>
    <message>
        <source>tiled roof, middle</source>
        <translation>toit de tuiles, milieu</translation>
    </message>
    <message>
        <source>grey arch, left half</source>
        <translation>arche grise, moitié gauche</translation>
    </message>
    <message>
        <source>upright pipe with a coupling</source>
        <translation>tuyau debout avec un raccord</translation>
    </message>
    <message>
        <source>pipe ending in a nozzle</source>
        <translation>tuyau qui finit par une buse</translation>
    </message>
    <message>
        <source>cyan window with four red panes</source>
        <translation>fenêtre cyan à quatre vitres rouges</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <translation>mur de briques rouges</translation>
    </message>
    <message>
        <source>red ladder</source>
        <translation>échelle rouge</translation>
    </message>
    <message>
        <source>green window with four cyan panes</source>
        <translation>fenêtre verte à quatre vitres cyan</translation>
    </message>
    <message>
        <source>blue square frame</source>
        <translation>cadre carré bleu</translation>
    </message>
    <message>
        <source>red window frame with four panes</source>
        <translation>cadre de fenêtre rouge à quatre vitres</translation>
    </message>
    <message>
        <source>tiled roof, right slope</source>
        <translation>toit de tuiles, pente droite</translation>
    </message>
    <message>
        <source>grey arch, right half</source>
        <translation>arche grise, moitié droite</translation>
    </message>
    <message>
        <source>thin red bar across</source>
        <translation>fine barre rouge en travers</translation>
    </message>
    <message>
        <source>short red bar, left part</source>
        <translation>barre rouge courte, partie gauche</translation>
    </message>
    <message>
        <source>short red bar, right part</source>
        <translation>barre rouge courte, partie droite</translation>
    </message>
    <message>
        <source>lying tube frame, left</source>
        <translation>cadre de tubes couché, gauche</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top left</source>
        <translation>losange à rayures verticales, en haut à gauche</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom left</source>
        <translation>losange à rayures verticales, en bas à gauche</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top left</source>
        <translation>losange à rayures horizontales, en haut à gauche</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom left</source>
        <translation>losange à rayures horizontales, en bas à gauche</translation>
    </message>
    <message>
        <source>lying tube with a branch down</source>
        <translation>tube couché avec un embranchement vers le bas</translation>
    </message>
    <message>
        <source>tube from above turning right</source>
        <translation>tube venant du haut qui tourne à droite</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, left half</source>
        <translation>petit losange à rayures horizontales, moitié gauche</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, top half</source>
        <translation>petit losange à rayures verticales, moitié du haut</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, bottom half</source>
        <translation>petit losange à rayures verticales, moitié du bas</translation>
    </message>
    <message>
        <source>lying tube frame, middle</source>
        <translation>cadre de tubes couché, milieu</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top right</source>
        <translation>losange à rayures verticales, en haut à droite</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom right</source>
        <translation>losange à rayures verticales, en bas à droite</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top right</source>
        <translation>losange à rayures horizontales, en haut à droite</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom right</source>
        <translation>losange à rayures horizontales, en bas à droite</translation>
    </message>
    <message>
        <source>upright tube with a branch to the right</source>
        <translation>tube debout avec un embranchement à droite</translation>
    </message>
    <message>
        <source>straight lying tube</source>
        <translation>tube droit couché</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, right half</source>
        <translation>petit losange à rayures horizontales, moitié droite</translation>
    </message>
    <message>
        <source>diamond tube frame, top left</source>
        <translation>cadre de tubes en losange, en haut à gauche</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom left</source>
        <translation>cadre de tubes en losange, en bas à gauche</translation>
    </message>
    <message>
        <source>lying tube frame, right</source>
        <translation>cadre de tubes couché, droite</translation>
    </message>
    <message>
        <source>striped flared cap</source>
        <translation>capuchon évasé à rayures</translation>
    </message>
    <message>
        <source>four-way tube cross</source>
        <translation>croix de tubes à quatre voies</translation>
    </message>
    <message>
        <source>square tube frame, top left</source>
        <translation>cadre de tubes carré, en haut à gauche</translation>
    </message>
    <message>
        <source>square tube frame, bottom left</source>
        <translation>cadre de tubes carré, en bas à gauche</translation>
    </message>
    <message>
        <source>upright tube with a branch from the left</source>
        <translation>tube debout avec un embranchement venant de gauche</translation>
    </message>
    <message>
        <source>straight upright tube</source>
        <translation>tube droit debout</translation>
    </message>
    <message>
        <source>striped flared end</source>
        <translation>bout évasé à rayures</translation>
    </message>
    <message>
        <source>diamond tube frame, top right</source>
        <translation>cadre de tubes en losange, en haut à droite</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom right</source>
        <translation>cadre de tubes en losange, en bas à droite</translation>
    </message>
    <message>
        <source>upright tube frame, top</source>
        <translation>cadre de tubes debout, haut</translation>
    </message>
    <message>
        <source>upright tube frame, middle</source>
        <translation>cadre de tubes debout, milieu</translation>
    </message>
    <message>
        <source>upright tube frame, bottom</source>
        <translation>cadre de tubes debout, bas</translation>
    </message>
    <message>
        <source>square tube frame, top right</source>
        <translation>cadre de tubes carré, en haut à droite</translation>
    </message>
    <message>
        <source>square tube frame, bottom right</source>
        <translation>cadre de tubes carré, en bas à droite</translation>
    </message>
    <message>
        <source>red upright rod</source>
        <translation>tige rouge debout</translation>
    </message>
    <message>
        <source>lying tube with a coupling</source>
        <translation>tube couché avec un raccord</translation>
    </message>
    <message>
        <source>red rod, upper part</source>
        <translation>tige rouge, partie du haut</translation>
    </message>
    <message>
        <source>red rod, lower part</source>
        <translation>tige rouge, partie du bas</translation>
    </message>
    <message>
        <source>tube end fitting with a red rod</source>
        <translation>embout de tube avec une tige rouge</translation>
    </message>
    <message>
        <source>letter a</source>
        <translation>lettre a</translation>
    </message>
    <message>
        <source>letter e</source>
        <translation>lettre e</translation>
    </message>
    <message>
        <source>letter i</source>
        <translation>lettre i</translation>
    </message>
    <message>
        <source>letter m</source>
        <translation>lettre m</translation>
    </message>
    <message>
        <source>letter q</source>
        <translation>lettre q</translation>
    </message>
    <message>
        <source>letter u</source>
        <translation>lettre u</translation>
    </message>
    <message>
        <source>letter y</source>
        <translation>lettre y</translation>
    </message>
    <message>
        <source>digit 1</source>
        <translation>chiffre 1</translation>
    </message>
    <message>
        <source>digit 5</source>
        <translation>chiffre 5</translation>
    </message>
    <message>
        <source>digit 9</source>
        <translation>chiffre 9</translation>
    </message>
    <message>
        <source>letter b</source>
        <translation>lettre b</translation>
    </message>
    <message>
        <source>letter f</source>
        <translation>lettre f</translation>
    </message>
    <message>
        <source>letter j</source>
        <translation>lettre j</translation>
    </message>
    <message>
        <source>letter n</source>
        <translation>lettre n</translation>
    </message>
    <message>
        <source>letter r</source>
        <translation>lettre r</translation>
    </message>
    <message>
        <source>letter v</source>
        <translation>lettre v</translation>
    </message>
    <message>
        <source>letter z</source>
        <translation>lettre z</translation>
    </message>
    <message>
        <source>digit 2</source>
        <translation>chiffre 2</translation>
    </message>
    <message>
        <source>digit 6</source>
        <translation>chiffre 6</translation>
    </message>
    <message>
        <source>digit 0</source>
        <translation>chiffre 0</translation>
    </message>
    <message>
        <source>letter c</source>
        <translation>lettre c</translation>
    </message>
    <message>
        <source>letter g</source>
        <translation>lettre g</translation>
    </message>
    <message>
        <source>letter k</source>
        <translation>lettre k</translation>
    </message>
    <message>
        <source>letter o</source>
        <translation>lettre o</translation>
    </message>
    <message>
        <source>letter s</source>
        <translation>lettre s</translation>
    </message>
    <message>
        <source>letter w</source>
        <translation>lettre w</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>signe plus</translation>
    </message>
    <message>
        <source>digit 3</source>
        <translation>chiffre 3</translation>
    </message>
    <message>
        <source>digit 7</source>
        <translation>chiffre 7</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>signe égal</translation>
    </message>
    <message>
        <source>letter d</source>
        <translation>lettre d</translation>
    </message>
    <message>
        <source>letter h</source>
        <translation>lettre h</translation>
    </message>
    <message>
        <source>letter l</source>
        <translation>lettre l</translation>
    </message>
    <message>
        <source>letter p</source>
        <translation>lettre p</translation>
    </message>
    <message>
        <source>letter t</source>
        <translation>lettre t</translation>
    </message>
    <message>
        <source>letter x</source>
        <translation>lettre x</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>signe moins</translation>
    </message>
    <message>
        <source>digit 4</source>
        <translation>chiffre 4</translation>
    </message>
    <message>
        <source>digit 8</source>
        <translation>chiffre 8</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>signe diviser</translation>
    </message>
    <message>
        <source>grey wolf&apos;s head</source>
        <translation>tête de loup gris</translation>
    </message>
    <message>
        <source>crescent moon with a face</source>
        <translation>croissant de lune avec un visage</translation>
    </message>
    <message>
        <source>red frog</source>
        <translation>grenouille rouge</translation>
    </message>
    <message>
        <source>birthday cake with three candles</source>
        <translation>gâteau d&apos;anniversaire avec trois bougies</translation>
    </message>
    <message>
        <source>Christmas tree</source>
        <translation>sapin de Noël</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>voilier</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>bonhomme de neige</translation>
    </message>
    <message>
        <source>blue tile</source>
        <translation>carreau bleu</translation>
    </message>
    <message>
        <source>cyan tile</source>
        <translation>carreau cyan</translation>
    </message>
    <message>
        <source>purple tile</source>
        <translation>carreau violet</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>lapin blanc</translation>
    </message>
    <message>
        <source>red and grey fox</source>
        <translation>renard roux et gris</translation>
    </message>
    <message>
        <source>red and yellow fish</source>
        <translation>poisson rouge et jaune</translation>
    </message>
    <message>
        <source>autumn leaf</source>
        <translation>feuille d&apos;automne</translation>
    </message>
    <message>
        <source>clock face</source>
        <translation>cadran d&apos;horloge</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>arbre vert</translation>
    </message>
    <message>
        <source>painted egg</source>
        <translation>œuf peint</translation>
    </message>
    <message>
        <source>dark grey tile</source>
        <translation>carreau gris foncé</translation>
    </message>
    <message>
        <source>green tile</source>
        <translation>carreau vert</translation>
    </message>
    <message>
        <source>red tile</source>
        <translation>carreau rouge</translation>
    </message>
    <message>
        <source>child&apos;s face with red hair</source>
        <translation>visage d&apos;enfant aux cheveux roux</translation>
    </message>
    <message>
        <source>face with curly hair and glasses</source>
        <translation>visage aux cheveux bouclés avec des lunettes</translation>
    </message>
    <message>
        <source>person in a blue cap</source>
        <translation>personne avec une casquette bleue</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>soleil</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>visage souriant</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>navette spatiale</translation>
    </message>
    <message>
        <source>elephant&apos;s head</source>
        <translation>tête d&apos;éléphant</translation>
    </message>
    <message>
        <source>the Earth</source>
        <translation>la Terre</translation>
    </message>
    <message>
        <source>light grey tile</source>
        <translation>carreau gris clair</translation>
    </message>
    <message>
        <source>white tile</source>
        <translation>carreau blanc</translation>
    </message>
    <message>
        <source>yellow school bus</source>
        <translation>bus scolaire jaune</translation>
    </message>
    <message>
        <source>bunch of balloons</source>
        <translation>bouquet de ballons</translation>
    </message>
    <message>
        <source>red car, front view</source>
        <translation>voiture rouge, vue de face</translation>
    </message>
    <message>
        <source>dump truck</source>
        <translation>camion benne</translation>
    </message>
    <message>
        <source>black and white bird</source>
        <translation>oiseau noir et blanc</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>abeille</translation>
    </message>
    <message>
        <source>pumpkin lantern</source>
        <translation>citrouille-lanterne</translation>
    </message>
    <message>
        <source>ringed planet</source>
        <translation>planète à anneaux</translation>
    </message>
    <message>
        <source>magenta tile</source>
        <translation>carreau magenta</translation>
    </message>
    <message>
        <source>yellow tile</source>
        <translation>carreau jaune</translation>
    </message>
    <message>
        <source>brick block, upper half</source>
        <translation>bloc de briques, moitié du haut</translation>
    </message>
    <message>
        <source>brick block, lower half</source>
        <translation>bloc de briques, moitié du bas</translation>
    </message>
    <message>
        <source>pair of red rails, top</source>
        <translation>paire de rails rouges, haut</translation>
    </message>
    <message>
        <source>pair of rails, middle</source>
        <translation>paire de rails, milieu</translation>
    </message>
    <message>
        <source>pair of rails, bottom</source>
        <translation>paire de rails, bas</translation>
    </message>
    <message>
        <source>two short red bars at the left</source>
        <translation>deux barres rouges courtes à gauche</translation>
    </message>
    <message>
        <source>two short red bars at the right</source>
        <translation>deux barres rouges courtes à droite</translation>
    </message>
    <message>
        <source>two long red bars</source>
        <translation>deux longues barres rouges</translation>
    </message>
    <message>
        <source>red ring target</source>
        <translation>cible rouge à anneaux</translation>
    </message>
    <message>
        <source>tube fitting, branch to the right</source>
        <translation>raccord de tube, embranchement à droite</translation>
    </message>
    <message>
        <source>striped cable with a collar, left end</source>
        <translation>câble rayé avec un collier, bout gauche</translation>
    </message>
    <message>
        <source>flame jet pointing right</source>
        <translation>jet de flamme vers la droite</translation>
    </message>
    <message>
        <source>coloured coil, upright, top</source>
        <translation>spirale colorée, debout, haut</translation>
    </message>
    <message>
        <source>coloured coil, upright, bottom</source>
        <translation>spirale colorée, debout, bas</translation>
    </message>
    <message>
        <source>flame pointing down</source>
        <translation>flamme vers le bas</translation>
    </message>
    <message>
        <source>tube fitting, branch to the left</source>
        <translation>raccord de tube, embranchement à gauche</translation>
    </message>
    <message>
        <source>water, top left</source>
        <translation>eau, en haut à gauche</translation>
    </message>
    <message>
        <source>water, bottom left</source>
        <translation>eau, en bas à gauche</translation>
    </message>
    <message>
        <source>lattice diamond, top left</source>
        <translation>losange en treillis, en haut à gauche</translation>
    </message>
    <message>
        <source>lattice diamond, bottom left</source>
        <translation>losange en treillis, en bas à gauche</translation>
    </message>
    <message>
        <source>cable with a collar, middle</source>
        <translation>câble avec un collier, milieu</translation>
    </message>
    <message>
        <source>coloured coil coupling, lying</source>
        <translation>raccord en spirale coloré, couché</translation>
    </message>
    <message>
        <source>coloured coil with an end cap</source>
        <translation>spirale colorée avec un embout</translation>
    </message>
    <message>
        <source>circuit board</source>
        <translation>circuit imprimé</translation>
    </message>
    <message>
        <source>grey double door, left half</source>
        <translation>porte double grise, moitié gauche</translation>
    </message>
    <message>
        <source>pointed grey arch, left half</source>
        <translation>arche grise pointue, moitié gauche</translation>
    </message>
    <message>
        <source>water, top middle</source>
        <translation>eau, en haut au milieu</translation>
    </message>
    <message>
        <source>water, bottom right</source>
        <translation>eau, en bas à droite</translation>
    </message>
    <message>
        <source>lattice diamond, top right</source>
        <translation>losange en treillis, en haut à droite</translation>
    </message>
    <message>
        <source>lattice diamond, bottom right</source>
        <translation>losange en treillis, en bas à droite</translation>
    </message>
    <message>
        <source>cable, right part</source>
        <translation>câble, partie droite</translation>
    </message>
    <message>
        <source>striped upright cable, top</source>
        <translation>câble rayé debout, haut</translation>
    </message>
    <message>
        <source>upright cable with a collar</source>
        <translation>câble debout avec un collier</translation>
    </message>
    <message>
        <source>upright cable with a collar, bottom</source>
        <translation>câble debout avec un collier, bas</translation>
    </message>
    <message>
        <source>double door, right half</source>
        <translation>porte double, moitié droite</translation>
    </message>
    <message>
        <source>pointed arch, right half</source>
        <translation>arche pointue, moitié droite</translation>
    </message>
    <message>
        <source>water, top right</source>
        <translation>eau, en haut à droite</translation>
    </message>
    <message>
        <source>lever pointing right</source>
        <translation>levier vers la droite</translation>
    </message>
    <message>
        <source>lever pointing left</source>
        <translation>levier vers la gauche</translation>
    </message>
    <message>
        <source>red question mark</source>
        <translation>point d&apos;interrogation rouge</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>A part of the palette or of a box as a screen reader speaks it: its number, then what it shows.</extracomment>
        <translation>Pièce %1 : %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [MODEL | --help | --version]
</source>
        <extracomment>%1 is the program&apos;s name; the options keep their names.</extracomment>
        <translation>Utilisation : %1 [MODÈLE | --help | --version]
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
        <translation>Gridcraft construit des images avec des pièces : choisis une pièce dans le
panneau « Formes » et pose-la dans les cases de la zone de travail. Les modèles
sont rangés dans le dossier Gridcraft de ton dossier Documents.

MODÈLE, un fichier de modèle, s&apos;ouvre tout de suite dans la zone de travail,
comme avec « Ouvrir » ; un fichier de modèle déposé sur la zone de travail
s&apos;ouvre de la même façon.

Options :
  -h, --help     Affiche cette aide et quitte.
  -v, --version  Affiche la version et quitte.

Les options propres à Qt (-session, -platform, -display et les autres) sont
transmises à Qt.
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Picture Builder</source>
        <extracomment>The desktop entry&apos;s generic name: what kind of program this is, in two or three words.</extracomment>
        <translation>Constructeur d&apos;images</translation>
    </message>
    <message>
        <source>Build pictures from parts on a grid</source>
        <extracomment>The desktop entry&apos;s comment and the metainfo&apos;s summary: one short line.</extracomment>
        <translation>Construire des images avec des pièces sur une grille</translation>
    </message>
    <message>
        <source>Gridcraft builds pictures from parts. Pick one of 240 small part pictures (metal strips, building parts, tubes, letters and digits, fun shapes) in the floating Shapes palette and drop it into the boxes of a 19 by 13 grid; each box holds a back part and a front part.</source>
        <translation>Gridcraft construit des images avec des pièces. Choisis l&apos;une des 240 petites images de pièces (bandes de métal, pièces de construction, tubes, lettres et chiffres, formes rigolotes) dans le panneau flottant « Formes » et dépose-la dans les cases d&apos;une grille de 19 sur 13 ; chaque case contient une pièce derrière et une pièce devant.</translation>
    </message>
    <message>
        <source>Models are saved and opened as small text files in the Gridcraft folder of your documents folder, where sample models are put on first start. Models can be printed on a black or a white background, and file managers show previews of them.</source>
        <translation>Les modèles sont enregistrés et ouverts sous forme de petits fichiers texte dans le dossier Gridcraft de ton dossier Documents, où des modèles d&apos;exemple sont placés au premier lancement. Les modèles peuvent être imprimés sur fond noir ou blanc, et les gestionnaires de fichiers en montrent un aperçu.</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Type a name for the model.</source>
        <translation>Tape un nom pour le modèle.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;.</source>
        <translation>Un nom ne peut pas contenir « / ».</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;*&quot; or &quot;?&quot;.</source>
        <translation>Un nom ne peut pas contenir « * » ni « ? ».</translation>
    </message>
    <message>
        <source>A name cannot hold that character.</source>
        <translation>Un nom ne peut pas contenir ce caractère.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Un nom ne peut pas commencer par un point : le fichier serait caché.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The computer says: %1.</source>
        <translation>L&apos;ordinateur dit : %1.</translation>
    </message>
    <message>
        <source>The computer gave no reason.</source>
        <translation>L&apos;ordinateur n&apos;a donné aucune raison.</translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation>Il n&apos;y a pas de fichier %1.</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The program is not allowed to read %1.</source>
        <translation>Le programme n&apos;a pas le droit de lire %1.</translation>
    </message>
    <message>
        <source>The disk could not be read. It may have been taken out, or be damaged.</source>
        <translation>Le disque n&apos;a pas pu être lu. Il a peut-être été retiré, ou il est abîmé.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Le nom est trop long.</translation>
    </message>
    <message>
        <source>The folder %1 is not there any more.</source>
        <translation>Le dossier %1 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>The disk that holds the folder %1 can only be read, not written.</source>
        <translation>Le disque qui contient le dossier %1 peut seulement être lu, pas écrit.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Le fichier %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>This computer lets the program write files of only %1 bytes, and the model needs %2.</source>
        <translation>Cet ordinateur ne laisse le programme écrire que des fichiers de %1 octets, et le modèle en a besoin de %2.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Il n&apos;y a plus de place sur le disque.</translation>
    </message>
    <message>
        <source>You have used all the space you may use on the disk.</source>
        <translation>Tu as utilisé toute la place à laquelle tu as droit sur le disque.</translation>
    </message>
    <message>
        <source>The file would be too large for the disk.</source>
        <translation>Le fichier serait trop gros pour le disque.</translation>
    </message>
    <message>
        <source>The name is too long: use at most %1 letters.</source>
        <translation>Le nom est trop long : utilise %1 lettres au plus.</translation>
    </message>
    <message>
        <source>The disk could not be written. It may have been taken out, or be damaged.</source>
        <translation>Impossible d&apos;écrire sur le disque. Il a peut-être été retiré, ou il est abîmé.</translation>
    </message>
    <message>
        <source>The model is not whole.</source>
        <translation>Le modèle n&apos;est pas complet.</translation>
    </message>
    <message>
        <source>The file ends too soon: a part of the model is missing.</source>
        <translation>Le fichier s&apos;arrête trop tôt : il manque un morceau du modèle.</translation>
    </message>
    <message>
        <source>The file holds something that is not a number.</source>
        <translation>Le fichier contient quelque chose qui n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The file holds a number that is too big.</source>
        <translation>Le fichier contient un nombre trop grand.</translation>
    </message>
    <message>
        <source>The file holds a part number that does not exist.</source>
        <translation>Le fichier contient un numéro de pièce qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file is too big to be a model.</source>
        <translation>Le fichier est trop gros pour être un modèle.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The model was not printed: there is no printer set up on this computer.</source>
        <translation>Le modèle n&apos;a pas été imprimé : aucune imprimante n&apos;est installée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer could not be started.</source>
        <translation>Le modèle n&apos;a pas été imprimé : l&apos;imprimante n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer refused the page.</source>
        <translation>Le modèle n&apos;a pas été imprimé : l&apos;imprimante a refusé la page.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The folder %1 holds too many kept models of this minute.</source>
        <translation>Le dossier %1 contient trop de modèles gardés pendant cette minute.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used.</source>
        <translation>Le dossier %1 ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>There is no folder to keep the model in.</source>
        <translation>Il n&apos;y a pas de dossier où garder le modèle.</translation>
    </message>
</context>
<context>
    <name>Thumbnailer</name>
    <message>
        <source>Usage: %1 [-s SIZE] INPUT.pic OUTPUT.png
</source>
        <translation>Utilisation : %1 [-s SIZE] INPUT.pic OUTPUT.png
</translation>
    </message>
    <message>
        <source>fit the preview in SIZE x SIZE pixels</source>
        <translation>faire tenir l&apos;aperçu dans SIZE x SIZE pixels</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <source>Writes the picture of a Gridcraft model file as a PNG file, as the work
area shows it without grid lines. SIZE is the largest width and height;
0 or no -s writes the whole picture at one pixel per pixel (608 x 416).
OUTPUT is written in place when it is a regular file; a link, a folder,
a pipe, a device, a model file or a file that cannot be read is refused
(exit status 2).
</source>
        <translation>Écrit l&apos;image d&apos;un fichier de modèle Gridcraft dans un fichier PNG, telle que
la zone de travail la montre sans les lignes de la grille. SIZE est la plus
grande largeur et hauteur ; 0 ou sans -s, l&apos;image entière est écrite à un
pixel par pixel (608 x 416). OUTPUT est écrit sur place si c&apos;est un fichier
ordinaire ; un lien, un dossier, un tube, un périphérique, un fichier de
modèle ou un fichier illisible est refusé (code de sortie 2).
</translation>
    </message>
    <message>
        <source>%1: SIZE must be a number from 0 to %2
</source>
        <translation>%1: SIZE doit être un nombre de 0 à %2
</translation>
    </message>
    <message>
        <source>will not write %1: %2</source>
        <translation>refus d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>that is not a file name</source>
        <translation>ce n&apos;est pas un nom de fichier</translation>
    </message>
    <message>
        <source>that is the name of a model file</source>
        <translation>c&apos;est le nom d&apos;un fichier de modèle</translation>
    </message>
    <message>
        <source>its folder is named through a symbolic link</source>
        <translation>son dossier est désigné par un lien symbolique</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a file of that name appeared while it was being made</source>
        <translation>un fichier de ce nom est apparu pendant sa création</translation>
    </message>
    <message>
        <source>its content cannot be read, so it may be a model</source>
        <translation>son contenu est illisible, ce pourrait donc être un modèle</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>il a changé pendant son ouverture</translation>
    </message>
    <message>
        <source>it is the model file itself</source>
        <translation>c&apos;est le fichier de modèle lui-même</translation>
    </message>
    <message>
        <source>the file has other names (hard links)</source>
        <translation>le fichier a d&apos;autres noms (liens physiques)</translation>
    </message>
    <message>
        <source>it holds a model</source>
        <translation>il contient un modèle</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it ends before its last box</source>
        <translation>n&apos;est pas un modèle Gridcraft : il s&apos;arrête avant sa dernière case</translation>
    </message>
    <message>
        <source>is not a Gridcraft model</source>
        <translation>n&apos;est pas un modèle Gridcraft</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it names a part there is none of</source>
        <translation>n&apos;est pas un modèle Gridcraft : il cite une pièce qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>%1 is the model file, %2 what is wrong with it, %3 the details.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>the part pictures are damaged: %1</source>
        <translation>les images des pièces sont abîmées : %1</translation>
    </message>
    <message>
        <source>cannot make a PNG picture of %1 x %2 pixels</source>
        <translation>impossible de faire une image PNG de %1 x %2 pixels</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>gridcraft: the X server (DISPLAY=%1) does not answer.
</source>
        <translation>gridcraft: le serveur X (DISPLAY=%1) ne répond pas.
</translation>
    </message>
    <message>
        <source>there is no such platform (Qt has %1)</source>
        <translation>cette plateforme n&apos;existe pas (Qt a %1)</translation>
    </message>
    <message>
        <source>there is no such platform</source>
        <translation>cette plateforme n&apos;existe pas</translation>
    </message>
    <message>
        <source>gridcraft: the window system cannot start: %1.
</source>
        <translation>gridcraft: le système de fenêtres ne peut pas démarrer : %1.
</translation>
    </message>
    <message>
        <source>gridcraft: Qt&apos;s platform &quot;%1&quot; cannot start: %2.
</source>
        <translation>gridcraft: la plateforme « %1 » de Qt ne peut pas démarrer : %2.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay on top of the work area.
</source>
        <translation>gridcraft: aucun serveur X ne répond, lancement sous Wayland : le panneau Formes risque de ne pas rester au-dessus de la zone de travail.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, and Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland).
</source>
        <translation>gridcraft: aucun serveur X ne répond, et la plateforme Wayland de Qt n&apos;est pas installée (paquet Debian qt6-wayland).
</translation>
    </message>
    <message>
        <source>gridcraft: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).
</source>
        <translation>gridcraft: aucun écran où afficher les fenêtres (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini).
</translation>
    </message>
    <message>
        <source>gridcraft: neither an X server (DISPLAY=%1) nor a Wayland compositor (WAYLAND_DISPLAY=%2) answers.
</source>
        <translation>gridcraft: ni un serveur X (DISPLAY=%1) ni un compositeur Wayland (WAYLAND_DISPLAY=%2) ne répond.
</translation>
    </message>
</context>
<context>
    <name>gridcraft::AMsgbox</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>gridcraft::AllYesNo</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>gridcraft::Display</name>
    <message>
        <source>&amp;Hide Grid - Shapes</source>
        <translation>Sans &amp;grille/formes</translation>
    </message>
    <message>
        <source>Show &amp;Grid - Shapes</source>
        <translation>&amp;Avec grille/formes</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Sauver</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Au &amp;menu</translation>
    </message>
    <message>
        <source>work area</source>
        <translation>zone de travail</translation>
    </message>
    <message>
        <source>Shapes is hidden</source>
        <translation>Le panneau Formes est masqué</translation>
    </message>
    <message>
        <source>Grid and Shapes hidden</source>
        <translation>Grille et Formes masquées</translation>
    </message>
    <message>
        <source>Grid and Shapes shown</source>
        <translation>Grille et Formes affichées</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Rétabli</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Rien à rétablir</translation>
    </message>
    <message>
        <source>Every box is empty</source>
        <translation>Toutes les cases sont vides</translation>
    </message>
</context>
<context>
    <name>gridcraft::FileInfo</name>
    <message>
        <source>File Name:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>List files of Type:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation>Lecteurs :</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Picture Data (*.pic)</source>
        <translation>Images (*.pic)</translation>
    </message>
    <message>
        <source>Must use .PIC</source>
        <translation>Utilise .PIC</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The file dialog&apos;s title when it opens a model.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The file dialog&apos;s title when it saves a model.</extracomment>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <extracomment>%1 is a folder, %2 what the system said of it.</extracomment>
        <translation>Impossible d&apos;ouvrir le dossier %1 : %2</translation>
    </message>
    <message>
        <source>The name holds a NUL character</source>
        <translation>Le nom contient un caractère NUL</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
</context>
<context>
    <name>gridcraft::HelpAll</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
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
        <translation> erreur </translation>
    </message>
</context>
<context>
    <name>gridcraft::MainMenu</name>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Construire</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>À &amp;propos..</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>main menu</source>
        <translation>menu principal</translation>
    </message>
</context>
<context>
    <name>gridcraft::SessionEnd</name>
    <message>
        <source>Your model was not saved when Gridcraft last stopped. It is kept as %1 in the folder %2.</source>
        <translation>Ton modèle n&apos;a pas été enregistré la dernière fois que Gridcraft s&apos;est arrêté. Il est gardé sous le nom %1 dans le dossier %2.</translation>
    </message>
    <message>
        <source>Your changes to %1 were not saved when Gridcraft last stopped. They are kept as %2 in the folder %3.</source>
        <translation>Tes changements dans %1 n&apos;ont pas été enregistrés la dernière fois que Gridcraft s&apos;est arrêté. Ils sont gardés sous le nom %2 dans le dossier %3.</translation>
    </message>
</context>
<context>
    <name>gridcraft::Shapes</name>
    <message>
        <source>Mechanical Parts    1</source>
        <translation>Mécanique            1</translation>
    </message>
    <message>
        <source>Building Materials   2</source>
        <translation>Matériaux              2</translation>
    </message>
    <message>
        <source>Tube Fittings          3</source>
        <translation>Tubes                    3</translation>
    </message>
    <message>
        <source>Kid&apos;s Corner           4</source>
        <translation>Coin des enfants   4</translation>
    </message>
    <message>
        <source>Kid&apos;s Fun Shapes    5</source>
        <translation>Formes rigolotes    5</translation>
    </message>
    <message>
        <source>Misc.                    6</source>
        <translation>Divers                   6</translation>
    </message>
    <message>
        <source>Left click on any part in &apos;Shapes&apos;, then left click the box in the main work area where you wish to place the part.</source>
        <translation>Clique avec le bouton gauche sur une pièce dans « Formes », puis sur la case de la zone de travail où tu veux la poser.</translation>
    </message>
    <message>
        <source>To erase a part in a work area box, right click on it.</source>
        <translation>Pour effacer une pièce dans une case de la zone de travail, clique dessus avec le bouton droit.</translation>
    </message>
    <message>
        <source>Two parts can be put in the same box, the first one goes to the back and the second one in front.</source>
        <translation>Une case peut contenir deux pièces : la première va derrière, la deuxième devant.</translation>
    </message>
    <message>
        <source>Click &lt;&lt; or &gt;&gt; button to select pages 1 - 6.</source>
        <translation>Clique sur &lt;&lt; ou &gt;&gt; pour choisir les pages 1 à 6.</translation>
    </message>
    <message>
        <source>Click on &apos;Shapes&apos; title bar and drag it to a new position.</source>
        <translation>Clique sur la barre de titre de « Formes » et fais glisser le panneau ailleurs.</translation>
    </message>
    <message>
        <source>Without a mouse: F6 goes from the work area to &apos;Shapes&apos; and back; the arrow keys move in either, Enter picks a part or places it, Delete erases.</source>
        <translation>Sans souris : F6 passe de la zone de travail à « Formes » et inversement ; les flèches servent à se déplacer dans les deux, Entrée choisit une pièce ou la pose, Suppr efface.</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Help shown over the page</source>
        <translation>Aide affichée par-dessus la page</translation>
    </message>
    <message>
        <source>Help closed</source>
        <translation>Aide fermée</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, choisie</translation>
    </message>
</context>
<context>
    <name>gridcraft::WorkSurface</name>
    <message>
        <source>empty</source>
        <extracomment>A box&apos;s layer that holds no part, as a screen reader says it.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Row %1, column %2, back: %3; front: %4</source>
        <extracomment>A box of the work area as a screen reader says it: %1 and %2 its row and column, %3 and %4 the parts at its back and its front.</extracomment>
        <translation>Ligne %1, colonne %2, derrière : %3 ; devant : %4</translation>
    </message>
</context>
<context>
    <name>gridcraft::texts</name>
    <message>
        <source> Gridcraft is free software under the GNU General Public License, version 3
 or later: you may use, change and share it under that licence.
 It comes with no warranty of any kind.</source>
        <extracomment>The help window&apos;s terms of use: three lines, each beginning with a space.</extracomment>
        <translation> Gridcraft est un logiciel libre sous licence GNU General Public License,
 version 3 ou ultérieure : tu peux l&apos;utiliser, le modifier et le partager
 selon cette licence. Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>File not found or wrong format. Check Filename and/or Directory.</source>
        <translation>Fichier introuvable ou mauvais format. Vérifie le nom du fichier et le dossier.</translation>
    </message>
    <message>
        <source>%1 Bad Filename. Must be in the form MYFILE.PIC</source>
        <extracomment>%1 is the file name the user chose.</extracomment>
        <translation>%1 Mauvais nom de fichier. Il doit avoir la forme MYFILE.PIC</translation>
    </message>
    <message>
        <source> Continue with Printout.</source>
        <translation> Continuer l&apos;impression ?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before exiting.</source>
        <translation>Le modèle a changé. L&apos;enregistrer avant de quitter ?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing.</source>
        <translation>Le modèle a changé. L&apos;enregistrer avant de tout effacer ?</translation>
    </message>
    <message>
        <source>With white background.</source>
        <translation>Avec un fond blanc ?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing by opening a new file.</source>
        <translation>Le modèle a changé. L&apos;enregistrer avant d&apos;ouvrir un autre fichier ?</translation>
    </message>
    <message>
        <source>The Gridcraft developers</source>
        <translation>Les développeurs de Gridcraft</translation>
    </message>
    <message>
        <source>(no postal address)</source>
        <translation>(pas d&apos;adresse postale)</translation>
    </message>
    <message>
        <source> All command buttons are named for the function that they will perform
 when clicked.</source>
        <translation> Chaque bouton porte le nom de ce qu&apos;il fait quand tu cliques dessus.</translation>
    </message>
    <message>
        <source> To build a model, left click on the part required in the Shapes panel,
 then left click on a box in the work area where you wish to place that
 part.</source>
        <translation> Pour construire un modèle, clique avec le bouton gauche sur la pièce voulue
 dans le panneau « Formes », puis clique avec le bouton gauche sur la case de
 la zone de travail où tu veux la poser.</translation>
    </message>
    <message>
        <source> To erase a part in the work area, right click on it.</source>
        <translation> Pour effacer une pièce dans la zone de travail, clique dessus avec le bouton
 droit.</translation>
    </message>
    <message>
        <source> Two parts can be placed in the same box, the first part goes to the
 back and the second part in front of it.</source>
        <translation> Une case peut contenir deux pièces : la première va derrière et la deuxième
 devant elle.</translation>
    </message>
    <message>
        <source> Unless the second part is a solid and fills the box, the portion of the
 back part which is not covered will show behind the one in front.</source>
        <translation> Si la deuxième pièce ne remplit pas toute la case, tu vois derrière elle ce
 qui reste de la pièce du fond.</translation>
    </message>
    <message>
        <source> To select Shape pages 1 through 6, click on the &lt;&lt; or &gt;&gt; scroll button.</source>
        <translation> Pour choisir les pages de formes 1 à 6, clique sur le bouton &lt;&lt; ou &gt;&gt;.</translation>
    </message>
    <message>
        <source> To uncover the work area under the Shapes panel container, click and
 hold down the mouse button on the title bar then drag it to a new positon
 anywhere on the screen.</source>
        <translation> Pour voir la zone de travail cachée sous le panneau « Formes », clique sur
 sa barre de titre, garde le bouton de la souris enfoncé et fais-le glisser
 ailleurs sur l&apos;écran.</translation>
    </message>
    <message>
        <source> Kid&apos;s Corner is included to teach children to recognize letters and numbers,
 also create words from letters and perform simple math.</source>
        <translation> Le « Coin des enfants » aide les enfants à reconnaître les lettres et les
 chiffres, à former des mots avec des lettres et à faire des calculs simples.</translation>
    </message>
    <message>
        <source> Sample files included, click Open File button to select one to view.</source>
        <translation> Des fichiers d&apos;exemple sont fournis : clique sur le bouton « Ouvrir » pour
 en choisir un à regarder.</translation>
    </message>
    <message>
        <source> When building a large model, save it often so that if you are not satisfied
 with the latest additions you can retrieve the previous best one from disk.</source>
        <translation> Quand tu construis un grand modèle, enregistre-le souvent : si tes derniers
 ajouts ne te plaisent pas, tu pourras rouvrir depuis le disque la dernière
 bonne version.</translation>
    </message>
    <message>
        <source> Printing a model allows a choice of black or white background.</source>
        <translation> Pour imprimer un modèle, tu peux choisir un fond noir ou blanc.</translation>
    </message>
    <message>
        <source> Open File &apos;Panels.pic&apos; to see all main shapes and where they are located.
 These can be printed for easy reference.</source>
        <translation> Avec le bouton « Ouvrir », ouvre le fichier « Panels.pic » pour voir toutes
 les formes principales et où elles se trouvent. Tu peux l&apos;imprimer pour t&apos;y
 retrouver facilement.</translation>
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
        <translation>  Logiciel libre sous licence GNU GPL,
  version 3 ou ultérieure :
  utilise-le, modifie-le, partage-le.
  Il est fourni sans aucune garantie.</translation>
    </message>
</context>
</TS>
