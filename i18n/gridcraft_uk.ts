<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Catalogue</name>
    <message>
        <source>dome, left piece</source>
        <translation>купол, ліва частина</translation>
    </message>
    <message>
        <source>long lying strip, left end</source>
        <translation>довга лежача планка, лівий кінець</translation>
    </message>
    <message>
        <source>square frame, top left</source>
        <translation>квадратна рамка, верх ліворуч</translation>
    </message>
    <message>
        <source>square frame, bottom left</source>
        <translation>квадратна рамка, низ ліворуч</translation>
    </message>
    <message>
        <source>short lying strip, left end</source>
        <translation>коротка лежача планка, лівий кінець</translation>
    </message>
    <message>
        <source>diamond frame, top left</source>
        <translation>ромбова рамка, верх ліворуч</translation>
    </message>
    <message>
        <source>diamond frame, bottom left</source>
        <translation>ромбова рамка, низ ліворуч</translation>
    </message>
    <message>
        <source>H-shaped frame, left half</source>
        <translation>рамка у формі літери Н, ліва половина</translation>
    </message>
    <message>
        <source>large triangle, left half</source>
        <translation>великий трикутник, ліва половина</translation>
    </message>
    <message>
        <source>inverted triangle, left half</source>
        <translation>перевернутий трикутник, ліва половина</translation>
    </message>
    <message>
        <source>dome, middle</source>
        <translation>купол, середина</translation>
    </message>
    <message>
        <source>long lying strip, middle</source>
        <translation>довга лежача планка, середина</translation>
    </message>
    <message>
        <source>square frame, top right</source>
        <translation>квадратна рамка, верх праворуч</translation>
    </message>
    <message>
        <source>square frame, bottom right</source>
        <translation>квадратна рамка, низ праворуч</translation>
    </message>
    <message>
        <source>short lying strip, right end</source>
        <translation>коротка лежача планка, правий кінець</translation>
    </message>
    <message>
        <source>diamond frame, top right</source>
        <translation>ромбова рамка, верх праворуч</translation>
    </message>
    <message>
        <source>diamond frame, bottom right</source>
        <translation>ромбова рамка, низ праворуч</translation>
    </message>
    <message>
        <source>H-shaped frame, right half</source>
        <translation>рамка у формі літери Н, права половина</translation>
    </message>
    <message>
        <source>large triangle, right half</source>
        <translation>великий трикутник, права половина</translation>
    </message>
    <message>
        <source>inverted triangle, right half</source>
        <translation>перевернутий трикутник, права половина</translation>
    </message>
    <message>
        <source>dome, right piece</source>
        <translation>купол, права частина</translation>
    </message>
    <message>
        <source>long lying strip, right end</source>
        <translation>довга лежача планка, правий кінець</translation>
    </message>
    <message>
        <source>cross-shaped plate</source>
        <translation>пластина у формі хреста</translation>
    </message>
    <message>
        <source>short upright strip, top end</source>
        <translation>коротка стояча планка, верхній кінець</translation>
    </message>
    <message>
        <source>short upright strip, bottom end</source>
        <translation>коротка стояча планка, нижній кінець</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>диск</translation>
    </message>
    <message>
        <source>wheel with a dark tyre</source>
        <translation>колесо з темною шиною</translation>
    </message>
    <message>
        <source>plain square outline</source>
        <translation>простий квадратний контур</translation>
    </message>
    <message>
        <source>rectangular frame, perforated top and bottom</source>
        <translation>прямокутна рамка з дірочками зверху і знизу</translation>
    </message>
    <message>
        <source>narrow upright plate at the right edge</source>
        <translation>вузька стояча пластина біля правого краю</translation>
    </message>
    <message>
        <source>long upright strip, top end</source>
        <translation>довга стояча планка, верхній кінець</translation>
    </message>
    <message>
        <source>long upright strip, middle</source>
        <translation>довга стояча планка, середина</translation>
    </message>
    <message>
        <source>long upright strip, bottom end</source>
        <translation>довга стояча планка, нижній кінець</translation>
    </message>
    <message>
        <source>triangular gable plate</source>
        <translation>трикутна пластина-фронтон</translation>
    </message>
    <message>
        <source>square plate with 4 by 4 holes</source>
        <translation>квадратна пластина з 4 на 4 дірочками</translation>
    </message>
    <message>
        <source>rectangular plate, upper half</source>
        <translation>прямокутна пластина, верхня половина</translation>
    </message>
    <message>
        <source>rectangular plate, lower half</source>
        <translation>прямокутна пластина, нижня половина</translation>
    </message>
    <message>
        <source>frame of strips, upper half</source>
        <translation>рамка з планок, верхня половина</translation>
    </message>
    <message>
        <source>frame of strips, lower half</source>
        <translation>рамка з планок, нижня половина</translation>
    </message>
    <message>
        <source>narrow upright plate at the left edge</source>
        <translation>вузька стояча пластина біля лівого краю</translation>
    </message>
    <message>
        <source>grey slab, left part</source>
        <translation>сіра плита, ліва частина</translation>
    </message>
    <message>
        <source>pair of narrow louvred shutters</source>
        <translation>пара вузьких віконниць-жалюзі</translation>
    </message>
    <message>
        <source>railing, left end</source>
        <translation>поруччя, лівий кінець</translation>
    </message>
    <message>
        <source>red roof truss, upper left slope</source>
        <translation>червоні крокви, верхній лівий схил</translation>
    </message>
    <message>
        <source>roof truss, lower left</source>
        <translation>крокви, низ ліворуч</translation>
    </message>
    <message>
        <source>red and white boards</source>
        <translation>червоні й білі дошки</translation>
    </message>
    <message>
        <source>grey pyramid plate, top left</source>
        <translation>сіра пластина-піраміда, верх ліворуч</translation>
    </message>
    <message>
        <source>pyramid plate, bottom left</source>
        <translation>пластина-піраміда, низ ліворуч</translation>
    </message>
    <message>
        <source>brick diamond, top left</source>
        <translation>цегляний ромб, верх ліворуч</translation>
    </message>
    <message>
        <source>brick diamond, bottom left</source>
        <translation>цегляний ромб, низ ліворуч</translation>
    </message>
    <message>
        <source>grey slab, middle</source>
        <translation>сіра плита, середина</translation>
    </message>
    <message>
        <source>double window with two panes</source>
        <translation>подвійне вікно з двома шибками</translation>
    </message>
    <message>
        <source>railing, middle</source>
        <translation>поруччя, середина</translation>
    </message>
    <message>
        <source>roof truss, upper middle</source>
        <translation>крокви, верх посередині</translation>
    </message>
    <message>
        <source>roof truss, lower middle</source>
        <translation>крокви, низ посередині</translation>
    </message>
    <message>
        <source>yellow tiled roof, left slope</source>
        <translation>жовтий черепичний дах, лівий схил</translation>
    </message>
    <message>
        <source>pyramid plate, top right</source>
        <translation>пластина-піраміда, верх праворуч</translation>
    </message>
    <message>
        <source>pyramid plate, bottom right</source>
        <translation>пластина-піраміда, низ праворуч</translation>
    </message>
    <message>
        <source>brick diamond, top right</source>
        <translation>цегляний ромб, верх праворуч</translation>
    </message>
    <message>
        <source>brick diamond, bottom right</source>
        <translation>цегляний ромб, низ праворуч</translation>
    </message>
    <message>
        <source>grey slab, right part</source>
        <translation>сіра плита, права частина</translation>
    </message>
    <message>
        <source>louvred panel</source>
        <translation>панель-жалюзі</translation>
    </message>
    <message>
        <source>railing, right end</source>
        <translation>поруччя, правий кінець</translation>
    </message>
    <message>
        <source>roof truss, upper right slope</source>
        <translation>крокви, верхній правий схил</translation>
    </message>
    <message>
        <source>roof truss, lower right</source>
        <translation>крокви, низ праворуч</translation>
    </message>
    <message>
        <source>tiled roof, middle</source>
        <translation>черепичний дах, середина</translation>
    </message>
    <message>
        <source>grey arch, left half</source>
        <translation>сіра арка, ліва половина</translation>
    </message>
    <message>
        <source>upright pipe with a coupling</source>
        <translation>стояча труба з муфтою</translation>
    </message>
    <message>
        <source>pipe ending in a nozzle</source>
        <translation>труба з насадкою на кінці</translation>
    </message>
    <message>
        <source>cyan window with four red panes</source>
        <translation>блакитне вікно з чотирма червоними шибками</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <translation>червона цегляна стіна</translation>
    </message>
    <message>
        <source>red ladder</source>
        <translation>червона драбина</translation>
    </message>
    <message>
        <source>green window with four cyan panes</source>
        <translation>зелене вікно з чотирма блакитними шибками</translation>
    </message>
    <message>
        <source>blue square frame</source>
        <translation>синя квадратна рамка</translation>
    </message>
    <message>
        <source>red window frame with four panes</source>
        <translation>червона віконна рама з чотирма шибками</translation>
    </message>
    <message>
        <source>tiled roof, right slope</source>
        <translation>черепичний дах, правий схил</translation>
    </message>
    <message>
        <source>grey arch, right half</source>
        <translation>сіра арка, права половина</translation>
    </message>
    <message>
        <source>thin red bar across</source>
        <translation>тонка червона поперечна смужка</translation>
    </message>
    <message>
        <source>short red bar, left part</source>
        <translation>коротка червона смужка, ліва частина</translation>
    </message>
    <message>
        <source>short red bar, right part</source>
        <translation>коротка червона смужка, права частина</translation>
    </message>
    <message>
        <source>lying tube frame, left</source>
        <translation>лежача рамка з труб, ліворуч</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top left</source>
        <translation>ромб зі стоячими смужками, верх ліворуч</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom left</source>
        <translation>ромб зі стоячими смужками, низ ліворуч</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top left</source>
        <translation>ромб з лежачими смужками, верх ліворуч</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom left</source>
        <translation>ромб з лежачими смужками, низ ліворуч</translation>
    </message>
    <message>
        <source>lying tube with a branch down</source>
        <translation>лежача труба з відводом униз</translation>
    </message>
    <message>
        <source>tube from above turning right</source>
        <translation>труба згори з поворотом праворуч</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, left half</source>
        <translation>маленький ромб з лежачими смужками, ліва половина</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, top half</source>
        <translation>маленький ромб зі стоячими смужками, верхня половина</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, bottom half</source>
        <translation>маленький ромб зі стоячими смужками, нижня половина</translation>
    </message>
    <message>
        <source>lying tube frame, middle</source>
        <translation>лежача рамка з труб, середина</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top right</source>
        <translation>ромб зі стоячими смужками, верх праворуч</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom right</source>
        <translation>ромб зі стоячими смужками, низ праворуч</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top right</source>
        <translation>ромб з лежачими смужками, верх праворуч</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom right</source>
        <translation>ромб з лежачими смужками, низ праворуч</translation>
    </message>
    <message>
        <source>upright tube with a branch to the right</source>
        <translation>стояча труба з відводом праворуч</translation>
    </message>
    <message>
        <source>straight lying tube</source>
        <translation>пряма лежача труба</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, right half</source>
        <translation>маленький ромб з лежачими смужками, права половина</translation>
    </message>
    <message>
        <source>diamond tube frame, top left</source>
        <translation>ромбова рамка з труб, верх ліворуч</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom left</source>
        <translation>ромбова рамка з труб, низ ліворуч</translation>
    </message>
    <message>
        <source>lying tube frame, right</source>
        <translation>лежача рамка з труб, праворуч</translation>
    </message>
    <message>
        <source>striped flared cap</source>
        <translation>смугастий розтруб-ковпак</translation>
    </message>
    <message>
        <source>four-way tube cross</source>
        <translation>хрестовина з труб на чотири боки</translation>
    </message>
    <message>
        <source>square tube frame, top left</source>
        <translation>квадратна рамка з труб, верх ліворуч</translation>
    </message>
    <message>
        <source>square tube frame, bottom left</source>
        <translation>квадратна рамка з труб, низ ліворуч</translation>
    </message>
    <message>
        <source>upright tube with a branch from the left</source>
        <translation>стояча труба з відводом зліва</translation>
    </message>
    <message>
        <source>straight upright tube</source>
        <translation>пряма стояча труба</translation>
    </message>
    <message>
        <source>striped flared end</source>
        <translation>смугастий розтруб на кінці</translation>
    </message>
    <message>
        <source>diamond tube frame, top right</source>
        <translation>ромбова рамка з труб, верх праворуч</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom right</source>
        <translation>ромбова рамка з труб, низ праворуч</translation>
    </message>
    <message>
        <source>upright tube frame, top</source>
        <translation>стояча рамка з труб, верх</translation>
    </message>
    <message>
        <source>upright tube frame, middle</source>
        <translation>стояча рамка з труб, середина</translation>
    </message>
    <message>
        <source>upright tube frame, bottom</source>
        <translation>стояча рамка з труб, низ</translation>
    </message>
    <message>
        <source>square tube frame, top right</source>
        <translation>квадратна рамка з труб, верх праворуч</translation>
    </message>
    <message>
        <source>square tube frame, bottom right</source>
        <translation>квадратна рамка з труб, низ праворуч</translation>
    </message>
    <message>
        <source>red upright rod</source>
        <translation>червоний стоячий стрижень</translation>
    </message>
    <message>
        <source>lying tube with a coupling</source>
        <translation>лежача труба з муфтою</translation>
    </message>
    <message>
        <source>red rod, upper part</source>
        <translation>червоний стрижень, верхня частина</translation>
    </message>
    <message>
        <source>red rod, lower part</source>
        <translation>червоний стрижень, нижня частина</translation>
    </message>
    <message>
        <source>tube end fitting with a red rod</source>
        <translation>наконечник труби з червоним стрижнем</translation>
    </message>
    <message>
        <source>letter a</source>
        <translation>літера a</translation>
    </message>
    <message>
        <source>letter e</source>
        <translation>літера e</translation>
    </message>
    <message>
        <source>letter i</source>
        <translation>літера i</translation>
    </message>
    <message>
        <source>letter m</source>
        <translation>літера m</translation>
    </message>
    <message>
        <source>letter q</source>
        <translation>літера q</translation>
    </message>
    <message>
        <source>letter u</source>
        <translation>літера u</translation>
    </message>
    <message>
        <source>letter y</source>
        <translation>літера y</translation>
    </message>
    <message>
        <source>digit 1</source>
        <translation>цифра 1</translation>
    </message>
    <message>
        <source>digit 5</source>
        <translation>цифра 5</translation>
    </message>
    <message>
        <source>digit 9</source>
        <translation>цифра 9</translation>
    </message>
    <message>
        <source>letter b</source>
        <translation>літера b</translation>
    </message>
    <message>
        <source>letter f</source>
        <translation>літера f</translation>
    </message>
    <message>
        <source>letter j</source>
        <translation>літера j</translation>
    </message>
    <message>
        <source>letter n</source>
        <translation>літера n</translation>
    </message>
    <message>
        <source>letter r</source>
        <translation>літера r</translation>
    </message>
    <message>
        <source>letter v</source>
        <translation>літера v</translation>
    </message>
    <message>
        <source>letter z</source>
        <translation>літера z</translation>
    </message>
    <message>
        <source>digit 2</source>
        <translation>цифра 2</translation>
    </message>
    <message>
        <source>digit 6</source>
        <translation>цифра 6</translation>
    </message>
    <message>
        <source>digit 0</source>
        <translation>цифра 0</translation>
    </message>
    <message>
        <source>letter c</source>
        <translation>літера c</translation>
    </message>
    <message>
        <source>letter g</source>
        <translation>літера g</translation>
    </message>
    <message>
        <source>letter k</source>
        <translation>літера k</translation>
    </message>
    <message>
        <source>letter o</source>
        <translation>літера o</translation>
    </message>
    <message>
        <source>letter s</source>
        <translation>літера s</translation>
    </message>
    <message>
        <source>letter w</source>
        <translation>літера w</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>знак плюс</translation>
    </message>
    <message>
        <source>digit 3</source>
        <translation>цифра 3</translation>
    </message>
    <message>
        <source>digit 7</source>
        <translation>цифра 7</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>знак дорівнює</translation>
    </message>
    <message>
        <source>letter d</source>
        <translation>літера d</translation>
    </message>
    <message>
        <source>letter h</source>
        <translation>літера h</translation>
    </message>
    <message>
        <source>letter l</source>
        <translation>літера l</translation>
    </message>
    <message>
        <source>letter p</source>
        <translation>літера p</translation>
    </message>
    <message>
        <source>letter t</source>
        <translation>літера t</translation>
    </message>
    <message>
        <source>letter x</source>
        <translation>літера x</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>знак мінус</translation>
    </message>
    <message>
        <source>digit 4</source>
        <translation>цифра 4</translation>
    </message>
    <message>
        <source>digit 8</source>
        <translation>цифра 8</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>знак ділення</translation>
    </message>
    <message>
        <source>grey wolf&apos;s head</source>
        <translation>голова сірого вовка</translation>
    </message>
    <message>
        <source>crescent moon with a face</source>
        <translation>місяць з обличчям</translation>
    </message>
    <message>
        <source>red frog</source>
        <translation>червона жаба</translation>
    </message>
    <message>
        <source>birthday cake with three candles</source>
        <translation>святковий торт із трьома свічками</translation>
    </message>
    <message>
        <source>Christmas tree</source>
        <translation>новорічна ялинка</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>вітрильний човен</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>сніговик</translation>
    </message>
    <message>
        <source>blue tile</source>
        <translation>синя плитка</translation>
    </message>
    <message>
        <source>cyan tile</source>
        <translation>блакитна плитка</translation>
    </message>
    <message>
        <source>purple tile</source>
        <translation>фіолетова плитка</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>білий кролик</translation>
    </message>
    <message>
        <source>red and grey fox</source>
        <translation>червоно-сіра лисиця</translation>
    </message>
    <message>
        <source>red and yellow fish</source>
        <translation>червоно-жовта рибка</translation>
    </message>
    <message>
        <source>autumn leaf</source>
        <translation>осінній листок</translation>
    </message>
    <message>
        <source>clock face</source>
        <translation>циферблат годинника</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>зелене дерево</translation>
    </message>
    <message>
        <source>painted egg</source>
        <translation>розписане яйце</translation>
    </message>
    <message>
        <source>dark grey tile</source>
        <translation>темно-сіра плитка</translation>
    </message>
    <message>
        <source>green tile</source>
        <translation>зелена плитка</translation>
    </message>
    <message>
        <source>red tile</source>
        <translation>червона плитка</translation>
    </message>
    <message>
        <source>child&apos;s face with red hair</source>
        <translation>обличчя дитини з рудим волоссям</translation>
    </message>
    <message>
        <source>face with curly hair and glasses</source>
        <translation>обличчя з кучерями й в окулярах</translation>
    </message>
    <message>
        <source>person in a blue cap</source>
        <translation>людина в синій кепці</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>сонце</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>усміхнене обличчя</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>космічний човник</translation>
    </message>
    <message>
        <source>elephant&apos;s head</source>
        <translation>голова слона</translation>
    </message>
    <message>
        <source>the Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>light grey tile</source>
        <translation>світло-сіра плитка</translation>
    </message>
    <message>
        <source>white tile</source>
        <translation>біла плитка</translation>
    </message>
    <message>
        <source>yellow school bus</source>
        <translation>жовтий шкільний автобус</translation>
    </message>
    <message>
        <source>bunch of balloons</source>
        <translation>в&apos;язка повітряних кульок</translation>
    </message>
    <message>
        <source>red car, front view</source>
        <translation>червона машина, вигляд спереду</translation>
    </message>
    <message>
        <source>dump truck</source>
        <translation>самоскид</translation>
    </message>
    <message>
        <source>black and white bird</source>
        <translation>чорно-білий птах</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>бджола</translation>
    </message>
    <message>
        <source>pumpkin lantern</source>
        <translation>ліхтар із гарбуза</translation>
    </message>
    <message>
        <source>ringed planet</source>
        <translation>планета з кільцями</translation>
    </message>
    <message>
        <source>magenta tile</source>
        <translation>малинова плитка</translation>
    </message>
    <message>
        <source>yellow tile</source>
        <translation>жовта плитка</translation>
    </message>
    <message>
        <source>brick block, upper half</source>
        <translation>цегляний блок, верхня половина</translation>
    </message>
    <message>
        <source>brick block, lower half</source>
        <translation>цегляний блок, нижня половина</translation>
    </message>
    <message>
        <source>pair of red rails, top</source>
        <translation>пара червоних рейок, верх</translation>
    </message>
    <message>
        <source>pair of rails, middle</source>
        <translation>пара рейок, середина</translation>
    </message>
    <message>
        <source>pair of rails, bottom</source>
        <translation>пара рейок, низ</translation>
    </message>
    <message>
        <source>two short red bars at the left</source>
        <translation>дві короткі червоні смужки ліворуч</translation>
    </message>
    <message>
        <source>two short red bars at the right</source>
        <translation>дві короткі червоні смужки праворуч</translation>
    </message>
    <message>
        <source>two long red bars</source>
        <translation>дві довгі червоні смужки</translation>
    </message>
    <message>
        <source>red ring target</source>
        <translation>червона мішень із кільцями</translation>
    </message>
    <message>
        <source>tube fitting, branch to the right</source>
        <translation>трубний фітинг, відвід праворуч</translation>
    </message>
    <message>
        <source>striped cable with a collar, left end</source>
        <translation>смугастий кабель з муфтою, лівий кінець</translation>
    </message>
    <message>
        <source>flame jet pointing right</source>
        <translation>струмінь полум&apos;я праворуч</translation>
    </message>
    <message>
        <source>coloured coil, upright, top</source>
        <translation>кольорова пружина, стояча, верх</translation>
    </message>
    <message>
        <source>coloured coil, upright, bottom</source>
        <translation>кольорова пружина, стояча, низ</translation>
    </message>
    <message>
        <source>flame pointing down</source>
        <translation>полум&apos;я донизу</translation>
    </message>
    <message>
        <source>tube fitting, branch to the left</source>
        <translation>трубний фітинг, відвід ліворуч</translation>
    </message>
    <message>
        <source>water, top left</source>
        <translation>вода, верх ліворуч</translation>
    </message>
    <message>
        <source>water, bottom left</source>
        <translation>вода, низ ліворуч</translation>
    </message>
    <message>
        <source>lattice diamond, top left</source>
        <translation>ґратчастий ромб, верх ліворуч</translation>
    </message>
    <message>
        <source>lattice diamond, bottom left</source>
        <translation>ґратчастий ромб, низ ліворуч</translation>
    </message>
    <message>
        <source>cable with a collar, middle</source>
        <translation>кабель з муфтою, середина</translation>
    </message>
    <message>
        <source>coloured coil coupling, lying</source>
        <translation>кольорова пружина-муфта, лежача</translation>
    </message>
    <message>
        <source>coloured coil with an end cap</source>
        <translation>кольорова пружина з ковпачком</translation>
    </message>
    <message>
        <source>circuit board</source>
        <translation>електронна плата</translation>
    </message>
    <message>
        <source>grey double door, left half</source>
        <translation>сірі подвійні двері, ліва половина</translation>
    </message>
    <message>
        <source>pointed grey arch, left half</source>
        <translation>сіра стрілчаста арка, ліва половина</translation>
    </message>
    <message>
        <source>water, top middle</source>
        <translation>вода, верх посередині</translation>
    </message>
    <message>
        <source>water, bottom right</source>
        <translation>вода, низ праворуч</translation>
    </message>
    <message>
        <source>lattice diamond, top right</source>
        <translation>ґратчастий ромб, верх праворуч</translation>
    </message>
    <message>
        <source>lattice diamond, bottom right</source>
        <translation>ґратчастий ромб, низ праворуч</translation>
    </message>
    <message>
        <source>cable, right part</source>
        <translation>кабель, права частина</translation>
    </message>
    <message>
        <source>striped upright cable, top</source>
        <translation>смугастий стоячий кабель, верх</translation>
    </message>
    <message>
        <source>upright cable with a collar</source>
        <translation>стоячий кабель з муфтою</translation>
    </message>
    <message>
        <source>upright cable with a collar, bottom</source>
        <translation>стоячий кабель з муфтою, низ</translation>
    </message>
    <message>
        <source>double door, right half</source>
        <translation>подвійні двері, права половина</translation>
    </message>
    <message>
        <source>pointed arch, right half</source>
        <translation>стрілчаста арка, права половина</translation>
    </message>
    <message>
        <source>water, top right</source>
        <translation>вода, верх праворуч</translation>
    </message>
    <message>
        <source>lever pointing right</source>
        <translation>важіль праворуч</translation>
    </message>
    <message>
        <source>lever pointing left</source>
        <translation>важіль ліворуч</translation>
    </message>
    <message>
        <source>red question mark</source>
        <translation>червоний знак питання</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>A part of the palette or of a box as a screen reader speaks it: its number, then what it shows.</extracomment>
        <translation>Деталь %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [MODEL | --help | --version]
</source>
        <extracomment>%1 is the program&apos;s name; the options keep their names.</extracomment>
        <translation>Використання: %1 [МОДЕЛЬ | --help | --version]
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
        <translation>Gridcraft будує картинки з деталей: вибери деталь на палітрі «Фігури» і
постав її в клітинки робочого поля. Моделі зберігаються в теці Gridcraft
у твоїй теці документів.

МОДЕЛЬ — файл моделі; він одразу відкривається на робочому полі, як через
«Відкрити»; файл моделі, кинутий на робоче поле, відкривається так само.

Параметри:
  -h, --help     Показати цю довідку й вийти.
  -v, --version  Показати версію й вийти.

Власні параметри Qt (-session, -platform, -display та інші)
передаються Qt.
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Picture Builder</source>
        <extracomment>The desktop entry&apos;s generic name: what kind of program this is, in two or three words.</extracomment>
        <translation>Конструктор картинок</translation>
    </message>
    <message>
        <source>Build pictures from parts on a grid</source>
        <extracomment>The desktop entry&apos;s comment and the metainfo&apos;s summary: one short line.</extracomment>
        <translation>Збирай картинки з деталей на сітці</translation>
    </message>
    <message>
        <source>Gridcraft builds pictures from parts. Pick one of 240 small part pictures (metal strips, building parts, tubes, letters and digits, fun shapes) in the floating Shapes palette and drop it into the boxes of a 19 by 13 grid; each box holds a back part and a front part.</source>
        <translation>Gridcraft будує картинки з деталей. Вибери одну з 240 маленьких картинок-деталей (металеві планки, будівельні деталі, труби, літери й цифри, веселі фігури) на плавучій палітрі «Фігури» і постав її в клітинки сітки 19 на 13; у кожній клітинці є задня й передня деталь.</translation>
    </message>
    <message>
        <source>Models are saved and opened as small text files in the Gridcraft folder of your documents folder, where sample models are put on first start. Models can be printed on a black or a white background, and file managers show previews of them.</source>
        <translation>Моделі зберігаються й відкриваються як маленькі текстові файли в теці Gridcraft у твоїй теці документів; туди під час першого запуску кладуться приклади моделей. Моделі можна друкувати на чорному або білому тлі, а файлові менеджери показують їхні мініатюри.</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Type a name for the model.</source>
        <translation>Напиши ім&apos;я для моделі.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;.</source>
        <translation>В імені не може бути &quot;/&quot;.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;*&quot; or &quot;?&quot;.</source>
        <translation>В імені не може бути &quot;*&quot; або &quot;?&quot;.</translation>
    </message>
    <message>
        <source>A name cannot hold that character.</source>
        <translation>В імені не може бути такого знака.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Ім&apos;я не може починатися з крапки: файл буде прихованим.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 — це тека, а не файл.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 — це не звичайний файл.</translation>
    </message>
    <message>
        <source>The computer says: %1.</source>
        <translation>Комп&apos;ютер повідомляє: %1.</translation>
    </message>
    <message>
        <source>The computer gave no reason.</source>
        <translation>Комп&apos;ютер не назвав причину.</translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation>Файлу %1 немає.</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>Теки %1 немає.</translation>
    </message>
    <message>
        <source>The program is not allowed to read %1.</source>
        <translation>Програмі не дозволено читати %1.</translation>
    </message>
    <message>
        <source>The disk could not be read. It may have been taken out, or be damaged.</source>
        <translation>Диск не читається. Можливо, його вийняли або він пошкоджений.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Ім&apos;я задовге.</translation>
    </message>
    <message>
        <source>The folder %1 is not there any more.</source>
        <translation>Теки %1 більше немає.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 — це файл, а не тека.</translation>
    </message>
    <message>
        <source>The disk that holds the folder %1 can only be read, not written.</source>
        <translation>Диск, на якому лежить тека %1, можна тільки читати, записувати на нього не можна.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Файл %1 тільки для читання.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>У теку %1 не можна записувати.</translation>
    </message>
    <message>
        <source>This computer lets the program write files of only %1 bytes, and the model needs %2.</source>
        <translation>Цей комп&apos;ютер дозволяє програмі записувати файли не більші за %1 байт, а моделі потрібно %2.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>На диску не лишилося місця.</translation>
    </message>
    <message>
        <source>You have used all the space you may use on the disk.</source>
        <translation>Усе місце на диску, яке тобі можна зайняти, уже зайняте.</translation>
    </message>
    <message>
        <source>The file would be too large for the disk.</source>
        <translation>Файл був би завеликий для цього диска.</translation>
    </message>
    <message>
        <source>The name is too long: use at most %1 letters.</source>
        <translation>Ім&apos;я задовге: можна не більше ніж %1 літер.</translation>
    </message>
    <message>
        <source>The disk could not be written. It may have been taken out, or be damaged.</source>
        <translation>На диск не вдалося записати. Можливо, його вийняли або він пошкоджений.</translation>
    </message>
    <message>
        <source>The model is not whole.</source>
        <translation>Модель неповна.</translation>
    </message>
    <message>
        <source>The file ends too soon: a part of the model is missing.</source>
        <translation>Файл закінчується зарано: частини моделі бракує.</translation>
    </message>
    <message>
        <source>The file holds something that is not a number.</source>
        <translation>У файлі є те, що не є числом.</translation>
    </message>
    <message>
        <source>The file holds a number that is too big.</source>
        <translation>У файлі є завелике число.</translation>
    </message>
    <message>
        <source>The file holds a part number that does not exist.</source>
        <translation>У файлі є номер деталі, якої не існує.</translation>
    </message>
    <message>
        <source>The file is too big to be a model.</source>
        <translation>Файл завеликий для моделі.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The model was not printed: there is no printer set up on this computer.</source>
        <translation>Модель не надруковано: на цьому комп&apos;ютері не налаштовано принтер.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer could not be started.</source>
        <translation>Модель не надруковано: принтер не вдалося запустити.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer refused the page.</source>
        <translation>Модель не надруковано: принтер не прийняв сторінку.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The folder %1 holds too many kept models of this minute.</source>
        <translation>У теці %1 забагато моделей, збережених цієї хвилини.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used.</source>
        <translation>Теку %1 не можна використати.</translation>
    </message>
    <message>
        <source>There is no folder to keep the model in.</source>
        <translation>Немає теки, куди можна зберегти модель.</translation>
    </message>
</context>
<context>
    <name>Thumbnailer</name>
    <message>
        <source>Usage: %1 [-s SIZE] INPUT.pic OUTPUT.png
</source>
        <translation>Використання: %1 [-s РОЗМІР] ВХІД.pic ВИХІД.png
</translation>
    </message>
    <message>
        <source>fit the preview in SIZE x SIZE pixels</source>
        <translation>вписати картинку в РОЗМІР x РОЗМІР пікселів</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>показати цю довідку</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>показати версію</translation>
    </message>
    <message>
        <source>Writes the picture of a Gridcraft model file as a PNG file, as the work
area shows it without grid lines. SIZE is the largest width and height;
0 or no -s writes the whole picture at one pixel per pixel (608 x 416).
OUTPUT is written in place when it is a regular file; a link, a folder,
a pipe, a device, a model file or a file that cannot be read is refused
(exit status 2).
</source>
        <translation>Записує картинку файлу моделі Gridcraft у файл PNG так, як її показує
робоче поле без ліній сітки. РОЗМІР — найбільша ширина й висота;
0 або без -s — уся картинка, піксель у піксель (608 x 416).
ВИХІД записується на місці, якщо це звичайний файл; посилання, теку,
канал, пристрій, файл моделі або файл, який не читається, не прийнято
(код виходу 2).
</translation>
    </message>
    <message>
        <source>%1: SIZE must be a number from 0 to %2
</source>
        <translation>%1: РОЗМІР має бути числом від 0 до %2
</translation>
    </message>
    <message>
        <source>will not write %1: %2</source>
        <translation>не буде записано %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>that is not a file name</source>
        <translation>це не ім&apos;я файлу</translation>
    </message>
    <message>
        <source>that is the name of a model file</source>
        <translation>це ім&apos;я файлу моделі</translation>
    </message>
    <message>
        <source>its folder is named through a symbolic link</source>
        <translation>його теку вказано через символічне посилання</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>це символічне посилання</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>a file of that name appeared while it was being made</source>
        <translation>файл із таким ім&apos;ям з&apos;явився, поки його створювали</translation>
    </message>
    <message>
        <source>its content cannot be read, so it may be a model</source>
        <translation>його вміст не читається, тож це може бути модель</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>він змінився, поки його відкривали</translation>
    </message>
    <message>
        <source>it is the model file itself</source>
        <translation>це сам файл моделі</translation>
    </message>
    <message>
        <source>the file has other names (hard links)</source>
        <translation>файл має інші імена (жорсткі посилання)</translation>
    </message>
    <message>
        <source>it holds a model</source>
        <translation>у ньому модель</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читається</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>не є файлом</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it ends before its last box</source>
        <translation>не є моделлю Gridcraft: він закінчується раніше за останню клітинку</translation>
    </message>
    <message>
        <source>is not a Gridcraft model</source>
        <translation>не є моделлю Gridcraft</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it names a part there is none of</source>
        <translation>не є моделлю Gridcraft: у ньому вказано деталь, якої немає</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>%1 is the model file, %2 what is wrong with it, %3 the details.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>the part pictures are damaged: %1</source>
        <translation>картинки деталей пошкоджені: %1</translation>
    </message>
    <message>
        <source>cannot make a PNG picture of %1 x %2 pixels</source>
        <translation>не вдається зробити картинку PNG розміром %1 x %2 пікселів</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>gridcraft: the X server (DISPLAY=%1) does not answer.
</source>
        <translation>gridcraft: X-сервер (DISPLAY=%1) не відповідає.
</translation>
    </message>
    <message>
        <source>there is no such platform (Qt has %1)</source>
        <translation>такої платформи немає (у Qt є %1)</translation>
    </message>
    <message>
        <source>there is no such platform</source>
        <translation>такої платформи немає</translation>
    </message>
    <message>
        <source>gridcraft: the window system cannot start: %1.
</source>
        <translation>gridcraft: віконна система не запускається: %1.
</translation>
    </message>
    <message>
        <source>gridcraft: Qt&apos;s platform &quot;%1&quot; cannot start: %2.
</source>
        <translation>gridcraft: платформа Qt &quot;%1&quot; не запускається: %2.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay on top of the work area.
</source>
        <translation>gridcraft: X-сервер не відповідає, працюємо через Wayland: палітра «Фігури» може не лишатися поверх робочого поля.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, and Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland).
</source>
        <translation>gridcraft: X-сервер не відповідає, а платформу Wayland для Qt не встановлено (пакет Debian qt6-wayland).
</translation>
    </message>
    <message>
        <source>gridcraft: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).
</source>
        <translation>gridcraft: немає екрана, щоб показати вікна (не задано ні DISPLAY, ні WAYLAND_DISPLAY).
</translation>
    </message>
    <message>
        <source>gridcraft: neither an X server (DISPLAY=%1) nor a Wayland compositor (WAYLAND_DISPLAY=%2) answers.
</source>
        <translation>gridcraft: не відповідає ні X-сервер (DISPLAY=%1), ні композитор Wayland (WAYLAND_DISPLAY=%2).
</translation>
    </message>
</context>
<context>
    <name>gridcraft::AMsgbox</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
</context>
<context>
    <name>gridcraft::AllYesNo</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
</context>
<context>
    <name>gridcraft::Display</name>
    <message>
        <source>&amp;Hide Grid - Shapes</source>
        <translation>&amp;Без сітки й фігур</translation>
    </message>
    <message>
        <source>Show &amp;Grid - Shapes</source>
        <translation>Сітка й &amp;фігури</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Друк</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Очистити</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>До &amp;меню</translation>
    </message>
    <message>
        <source>work area</source>
        <translation>робоче поле</translation>
    </message>
    <message>
        <source>Shapes is hidden</source>
        <translation>«Фігури» сховано</translation>
    </message>
    <message>
        <source>Grid and Shapes hidden</source>
        <translation>Сітку й «Фігури» сховано</translation>
    </message>
    <message>
        <source>Grid and Shapes shown</source>
        <translation>Сітку й «Фігури» показано</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Відкрито файл %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Збережено як %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Нічого скасовувати</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Повторено</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Нічого повторювати</translation>
    </message>
    <message>
        <source>Every box is empty</source>
        <translation>Усі клітинки порожні</translation>
    </message>
</context>
<context>
    <name>gridcraft::FileInfo</name>
    <message>
        <source>File Name:</source>
        <translation>Ім&apos;я файлу:</translation>
    </message>
    <message>
        <source>List files of Type:</source>
        <translation>Тип файлів:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Тека:</translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation>Диски:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Picture Data (*.pic)</source>
        <translation>Моделі (*.pic)</translation>
    </message>
    <message>
        <source>Must use .PIC</source>
        <translation>Ім&apos;я має закінчуватися на .PIC</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The file dialog&apos;s title when it opens a model.</extracomment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The file dialog&apos;s title when it saves a model.</extracomment>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <extracomment>%1 is a folder, %2 what the system said of it.</extracomment>
        <translation>Не вдається відкрити теку %1: %2</translation>
    </message>
    <message>
        <source>The name holds a NUL character</source>
        <translation>В імені є символ NUL</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
</context>
<context>
    <name>gridcraft::HelpAll</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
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
        <translation>Gridcraft — меню</translation>
    </message>
    <message>
        <source> error </source>
        <translation> помилка </translation>
    </message>
</context>
<context>
    <name>gridcraft::MainMenu</name>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Створити</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>Про &amp;нас</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>main menu</source>
        <translation>головне меню</translation>
    </message>
</context>
<context>
    <name>gridcraft::SessionEnd</name>
    <message>
        <source>Your model was not saved when Gridcraft last stopped. It is kept as %1 in the folder %2.</source>
        <translation>Коли Gridcraft закрився минулого разу, твою модель не було збережено. Вона лежить у теці %2 під назвою %1.</translation>
    </message>
    <message>
        <source>Your changes to %1 were not saved when Gridcraft last stopped. They are kept as %2 in the folder %3.</source>
        <translation>Коли Gridcraft закрився минулого разу, твої зміни в %1 не було збережено. Вони лежать у теці %3 під назвою %2.</translation>
    </message>
</context>
<context>
    <name>gridcraft::Shapes</name>
    <message>
        <source>Mechanical Parts    1</source>
        <translation>Механізми            1</translation>
    </message>
    <message>
        <source>Building Materials   2</source>
        <translation>Будівництво         2</translation>
    </message>
    <message>
        <source>Tube Fittings          3</source>
        <translation>Труби                    3</translation>
    </message>
    <message>
        <source>Kid&apos;s Corner           4</source>
        <translation>Дитячий куточок  4</translation>
    </message>
    <message>
        <source>Kid&apos;s Fun Shapes    5</source>
        <translation>Веселі фігури       5</translation>
    </message>
    <message>
        <source>Misc.                    6</source>
        <translation>Різне                     6</translation>
    </message>
    <message>
        <source>Left click on any part in &apos;Shapes&apos;, then left click the box in the main work area where you wish to place the part.</source>
        <translation>Клацни лівою кнопкою на будь-якій деталі у «Фігурах», а потім — на клітинці робочого поля, куди хочеш її поставити.</translation>
    </message>
    <message>
        <source>To erase a part in a work area box, right click on it.</source>
        <translation>Щоб стерти деталь у клітинці робочого поля, клацни на ній правою кнопкою.</translation>
    </message>
    <message>
        <source>Two parts can be put in the same box, the first one goes to the back and the second one in front.</source>
        <translation>В одну клітинку можна поставити дві деталі: перша йде назад, друга стає перед нею.</translation>
    </message>
    <message>
        <source>Click &lt;&lt; or &gt;&gt; button to select pages 1 - 6.</source>
        <translation>Натисни кнопку &lt;&lt; або &gt;&gt;, щоб вибрати сторінку від 1 до 6.</translation>
    </message>
    <message>
        <source>Click on &apos;Shapes&apos; title bar and drag it to a new position.</source>
        <translation>Візьми «Фігури» за заголовок і перетягни на нове місце.</translation>
    </message>
    <message>
        <source>Without a mouse: F6 goes from the work area to &apos;Shapes&apos; and back; the arrow keys move in either, Enter picks a part or places it, Delete erases.</source>
        <translation>Без миші: F6 переходить з робочого поля на «Фігури» й назад; стрілки рухають вибір, Enter бере деталь або ставить її, Delete стирає.</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Фігури</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Попередня сторінка</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Наступна сторінка</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Help shown over the page</source>
        <translation>Довідку показано поверх сторінки</translation>
    </message>
    <message>
        <source>Help closed</source>
        <translation>Довідку закрито</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, вибрана</translation>
    </message>
</context>
<context>
    <name>gridcraft::WorkSurface</name>
    <message>
        <source>empty</source>
        <extracomment>A box&apos;s layer that holds no part, as a screen reader says it.</extracomment>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>Row %1, column %2, back: %3; front: %4</source>
        <extracomment>A box of the work area as a screen reader says it: %1 and %2 its row and column, %3 and %4 the parts at its back and its front.</extracomment>
        <translation>Ряд %1, стовпець %2, позаду: %3; попереду: %4</translation>
    </message>
</context>
<context>
    <name>gridcraft::texts</name>
    <message>
        <source> Gridcraft is free software under the GNU General Public License, version 3
 or later: you may use, change and share it under that licence.
 It comes with no warranty of any kind.</source>
        <extracomment>The help window&apos;s terms of use: three lines, each beginning with a space.</extracomment>
        <translation> Gridcraft — вільна програма за ліцензією GNU General Public License
 версії 3 або пізнішої: її можна використовувати, змінювати й передавати
 іншим за цією ліцензією. Жодних гарантій на неї не дається.</translation>
    </message>
    <message>
        <source>File not found or wrong format. Check Filename and/or Directory.</source>
        <translation>Файл не знайдено або він має неправильний формат. Перевір ім&apos;я файлу й теку.</translation>
    </message>
    <message>
        <source>%1 Bad Filename. Must be in the form MYFILE.PIC</source>
        <extracomment>%1 is the file name the user chose.</extracomment>
        <translation>%1 — погане ім&apos;я файлу. Треба так: MYFILE.PIC</translation>
    </message>
    <message>
        <source> Continue with Printout.</source>
        <translation> Друкувати модель?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before exiting.</source>
        <translation>Модель змінилася. Зберегти її перед виходом?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing.</source>
        <translation>Модель змінилася. Зберегти її, перш ніж усе стерти?</translation>
    </message>
    <message>
        <source>With white background.</source>
        <translation>На білому тлі?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing by opening a new file.</source>
        <translation>Модель змінилася. Зберегти її, перш ніж відкрити інший файл?</translation>
    </message>
    <message>
        <source>The Gridcraft developers</source>
        <translation>Розробники Gridcraft</translation>
    </message>
    <message>
        <source>(no postal address)</source>
        <translation>(без поштової адреси)</translation>
    </message>
    <message>
        <source> All command buttons are named for the function that they will perform
 when clicked.</source>
        <translation> Кожна кнопка названа за тим, що вона робить, коли на неї натиснеш.</translation>
    </message>
    <message>
        <source> To build a model, left click on the part required in the Shapes panel,
 then left click on a box in the work area where you wish to place that
 part.</source>
        <translation> Щоб побудувати модель, клацни лівою кнопкою миші на потрібній деталі на
 панелі «Фігури», а потім — на клітинці робочого поля, куди хочеш її
 поставити.</translation>
    </message>
    <message>
        <source> To erase a part in the work area, right click on it.</source>
        <translation> Щоб стерти деталь на робочому полі, клацни на ній правою кнопкою миші.</translation>
    </message>
    <message>
        <source> Two parts can be placed in the same box, the first part goes to the
 back and the second part in front of it.</source>
        <translation> В одну клітинку можна поставити дві деталі: перша йде назад, а друга стає
 перед нею.</translation>
    </message>
    <message>
        <source> Unless the second part is a solid and fills the box, the portion of the
 back part which is not covered will show behind the one in front.</source>
        <translation> Якщо друга деталь не суцільна й не закриває всю клітинку, то незакрита
 частина задньої деталі буде видна за передньою.</translation>
    </message>
    <message>
        <source> To select Shape pages 1 through 6, click on the &lt;&lt; or &gt;&gt; scroll button.</source>
        <translation> Щоб вибрати сторінку з фігурами від 1 до 6, натисни кнопку &lt;&lt; або &gt;&gt;.</translation>
    </message>
    <message>
        <source> To uncover the work area under the Shapes panel container, click and
 hold down the mouse button on the title bar then drag it to a new positon
 anywhere on the screen.</source>
        <translation> Щоб відкрити робоче поле під панеллю «Фігури», натисни кнопку миші на її
 заголовку і, не відпускаючи, перетягни панель у будь-яке місце екрана.</translation>
    </message>
    <message>
        <source> Kid&apos;s Corner is included to teach children to recognize letters and numbers,
 also create words from letters and perform simple math.</source>
        <translation> Сторінка «Дитячий куточок» допомагає дітям упізнавати літери й цифри,
 складати слова з літер і розв&apos;язувати прості приклади.</translation>
    </message>
    <message>
        <source> Sample files included, click Open File button to select one to view.</source>
        <translation> Разом із програмою є готові моделі: натисни кнопку «Відкрити» й вибери
 одну, щоб подивитися.</translation>
    </message>
    <message>
        <source> When building a large model, save it often so that if you are not satisfied
 with the latest additions you can retrieve the previous best one from disk.</source>
        <translation> Коли будуєш велику модель, частіше її зберігай. Тоді, якщо останні зміни не
 сподобаються, можна буде відкрити з диска попередню вдалу модель.</translation>
    </message>
    <message>
        <source> Printing a model allows a choice of black or white background.</source>
        <translation> Модель можна надрукувати на чорному або на білому тлі.</translation>
    </message>
    <message>
        <source> Open File &apos;Panels.pic&apos; to see all main shapes and where they are located.
 These can be printed for easy reference.</source>
        <translation> Відкрий файл «Panels.pic», щоб побачити всі головні фігури й де вони
 лежать. Його можна надрукувати, щоб він завжди був під рукою.</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Авторське право</translation>
    </message>
    <message>
        <source>Copyright (C)</source>
        <translation>Авторське право (C)</translation>
    </message>
    <message>
        <source>  Free software under the GNU General
  Public License, version 3 or later:
  use it, change it and share it.
  It comes with no warranty of any kind.</source>
        <extracomment>The notice window&apos;s terms of use: four short lines, each beginning with two spaces.</extracomment>
        <translation>  Вільна програма за ліцензією
  GNU GPL версії 3 або пізнішої:
  користуйся, змінюй і поширюй її.
  Жодних гарантій на неї не дається.</translation>
    </message>
</context>
</TS>
