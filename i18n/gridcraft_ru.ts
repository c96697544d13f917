<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Catalogue</name>
    <message>
        <source>dome, left piece</source>
        <translation>купол, левая часть</translation>
    </message>
    <message>
        <source>long lying strip, left end</source>
        <translation>длинная лежачая планка, левый конец</translation>
    </message>
    <message>
        <source>square frame, top left</source>
        <translation>квадратная рамка, верх слева</translation>
    </message>
    <message>
        <source>square frame, bottom left</source>
        <translation>квадратная рамка, низ слева</translation>
    </message>
    <message>
        <source>short lying strip, left end</source>
        <translation>короткая лежачая планка, левый конец</translation>
    </message>
    <message>
        <source>diamond frame, top left</source>
        <translation>ромбовая рамка, верх слева</translation>
    </message>
    <message>
        <source>diamond frame, bottom left</source>
        <translation>ромбовая рамка, низ слева</translation>
    </message>
    <message>
        <source>H-shaped frame, left half</source>
        <translation>рамка в виде буквы Н, левая половина</translation>
    </message>
    <message>
        <source>large triangle, left half</source>
        <translation>большой треугольник, левая половина</translation>
    </message>
    <message>
        <source>inverted triangle, left half</source>
        <translation>перевёрнутый треугольник, левая половина</translation>
    </message>
    <message>
        <source>dome, middle</source>
        <translation>купол, середина</translation>
    </message>
    <message>
        <source>long lying strip, middle</source>
        <translation>длинная лежачая планка, середина</translation>
    </message>
    <message>
        <source>square frame, top right</source>
        <translation>квадратная рамка, верх справа</translation>
    </message>
    <message>
        <source>square frame, bottom right</source>
        <translation>квадратная рамка, низ справа</translation>
    </message>
    <message>
        <source>short lying strip, right end</source>
        <translation>короткая лежачая планка, правый конец</translation>
    </message>
    <message>
        <source>diamond frame, top right</source>
        <translation>ромбовая рамка, верх справа</translation>
    </message>
    <message>
        <source>diamond frame, bottom right</source>
        <translation>ромбовая рамка, низ справа</translation>
    </message>
    <message>
        <source>H-shaped frame, right half</source>
        <translation>рамка в виде буквы Н, правая половина</translation>
    </message>
    <message>
        <source>large triangle, right half</source>
        <translation>большой треугольник, правая половина</translation>
    </message>
    <message>
        <source>inverted triangle, right half</source>
        <translation>перевёрнутый треугольник, правая половина</translation>
    </message>
    <message>
        <source>dome, right piece</source>
        <translation>купол, правая часть</translation>
    </message>
    <message>
        <source>long lying strip, right end</source>
        <translation>длинная лежачая планка, правый конец</translation>
    </message>
    <message>
        <source>cross-shaped plate</source>
        <translation>пластина в виде креста</translation>
    </message>
    <message>
        <source>short upright strip, top end</source>
        <translation>короткая стоячая планка, верхний конец</translation>
    </message>
    <message>
        <source>short upright strip, bottom end</source>
        <translation>короткая стоячая планка, нижний конец</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>диск</translation>
    </message>
    <message>
        <source>wheel with a dark tyre</source>
        <translation>колесо с тёмной шиной</translation>
    </message>
    <message>
        <source>plain square outline</source>
        <translation>простой квадратный контур</translation>
    </message>
    <message>
        <source>rectangular frame, perforated top and bottom</source>
        <translation>прямоугольная рамка с дырочками сверху и снизу</translation>
    </message>
    <message>
        <source>narrow upright plate at the right edge</source>
        <translation>узкая стоячая пластина у правого края</translation>
    </message>
    <message>
        <source>long upright strip, top end</source>
        <translation>длинная стоячая планка, верхний конец</translation>
    </message>
    <message>
        <source>long upright strip, middle</source>
        <translation>длинная стоячая планка, середина</translation>
    </message>
    <message>
        <source>long upright strip, bottom end</source>
        <translation>длинная стоячая планка, нижний конец</translation>
    </message>
    <message>
        <source>triangular gable plate</source>
        <translation>треугольная пластина-фронтон</translation>
    </message>
    <message>
        <source>square plate with 4 by 4 holes</source>
        <translation>квадратная пластина с 4 на 4 дырочками</translation>
    </message>
    <message>
        <source>rectangular plate, upper half</source>
        <translation>прямоугольная пластина, верхняя половина</translation>
    </message>
    <message>
        <source>rectangular plate, lower half</source>
        <translation>прямоугольная пластина, нижняя половина</translation>
    </message>
    <message>
        <source>frame of strips, upper half</source>
        <translation>рамка из планок, верхняя половина</translation>
    </message>
    <message>
        <source>frame of strips, lower half</source>
        <translation>рамка из планок, нижняя половина</translation>
    </message>
    <message>
        <source>narrow upright plate at the left edge</source>
        <translation>узкая стоячая пластина у левого края</translation>
    </message>
    <message>
        <source>grey slab, left part</source>
        <translation>серая плита, левая часть</translation>
    </message>
    <message>
        <source>pair of narrow louvred shutters</source>
        <translation>пара узких ставней-жалюзи</translation>
    </message>
    <message>
        <source>railing, left end</source>
        <translation>перила, левый конец</translation>
    </message>
    <message>
        <source>red roof truss, upper left slope</source>
        <translation>красные стропила, верхний левый скат</translation>
    </message>
    <message>
        <source>roof truss, lower left</source>
        <translation>стропила, низ слева</translation>
    </message>
    <message>
        <source>red and white boards</source>
        <translation>красные и белые доски</translation>
    </message>
    <message>
        <source>grey pyramid plate, top left</source>
        <translation>серая пластина-пирамида, верх слева</translation>
    </message>
    <message>
        <source>pyramid plate, bottom left</source>
        <translation>пластина-пирамида, низ слева</translation>
    </message>
    <message>
        <source>brick diamond, top left</source>
        <translation>кирпичный ромб, верх слева</translation>
    </message>
    <message>
        <source>brick diamond, bottom left</source>
        <translation>кирпичный ромб, низ слева</translation>
    </message>
    <message>
        <source>grey slab, middle</source>
        <translation>серая плита, середина</translation>
    </message>
    <message>
        <source>double window with two panes</source>
        <translation>двойное окно с двумя стёклами</translation>
    </message>
    <message>
        <source>railing, middle</source>
        <translation>перила, середина</translation>
    </message>
    <message>
        <source>roof truss, upper middle</source>
        <translation>стропила, верх посередине</translation>
    </message>
    <message>
        <source>roof truss, lower middle</source>
        <translation>стропила, низ посередине</translation>
    </message>
    <message>
        <source>yellow tiled roof, left slope</source>
        <translation>жёлтая черепичная крыша, левый скат</translation>
    </message>
    <message>
        <source>pyramid plate, top right</source>
        <translation>пластина-пирамида, верх справа</translation>
    </message>
    <message>
        <source>pyramid plate, bottom right</source>
        <translation>пластина-пирамида, низ справа</translation>
    </message>
    <message>
        <source>brick diamond, top right</source>
        <translation>кирпичный ромб, верх справа</translation>
    </message>
    <message>
        <source>brick diamond, bottom right</source>
        <translation>кирпичный ромб, низ справа</translation>
    </message>
    <message>
        <source>grey slab, right part</source>
        <translation>серая плита, правая часть</translation>
    </message>
    <message>
        <source>louvred panel</source>
        <translation>панель-жалюзи</translation>
    </message>
    <message>
        <source>railing, right end</source>
        <translation>перила, правый конец</translation>
    </message>
    <message>
        <source>roof truss, upper right slope</source>
        <translation>стропила, верхний правый скат</translation>
    </message>
    <message>
        <source>roof truss, lower right</source>
        <translation>стропила, низ справа</translation>
    </message>
    <message>
        <source>tiled roof, middle</source>
        <translation>черепичная крыша, середина</translation>
    </message>
    <message>
        <source>grey arch, left half</source>
        <translation>серая арка, левая половина</translation>
    </message>
    <message>
        <source>upright pipe with a coupling</source>
        <translation>стоячая труба с муфтой</translation>
    </message>
    <message>
        <source>pipe ending in a nozzle</source>
        <translation>труба с насадкой на конце</translation>
    </message>
    <message>
        <source>cyan window with four red panes</source>
        <translation>голубое окно с четырьмя красными стёклами</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <translation>красная кирпичная стена</translation>
    </message>
    <message>
        <source>red ladder</source>
        <translation>красная лестница</translation>
    </message>
    <message>
        <source>green window with four cyan panes</source>
        <translation>зелёное окно с четырьмя голубыми стёклами</translation>
    </message>
    <message>
        <source>blue square frame</source>
        <translation>синяя квадратная рамка</translation>
    </message>
    <message>
        <source>red window frame with four panes</source>
        <translation>красная оконная рама с четырьмя стёклами</translation>
    </message>
    <message>
        <source>tiled roof, right slope</source>
        <translation>черепичная крыша, правый скат</translation>
    </message>
    <message>
        <source>grey arch, right half</source>
        <translation>серая арка, правая половина</translation>
    </message>
    <message>
        <source>thin red bar across</source>
        <translation>тонкая красная поперечная полоска</translation>
    </message>
    <message>
        <source>short red bar, left part</source>
        <translation>короткая красная полоска, левая часть</translation>
    </message>
    <message>
        <source>short red bar, right part</source>
        <translation>короткая красная полоска, правая часть</translation>
    </message>
    <message>
        <source>lying tube frame, left</source>
        <translation>лежачая рамка из труб, слева</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top left</source>
        <translation>ромб со стоячими полосками, верх слева</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom left</source>
        <translation>ромб со стоячими полосками, низ слева</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top left</source>
        <translation>ромб с лежачими полосками, верх слева</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom left</source>
        <translation>ромб с лежачими полосками, низ слева</translation>
    </message>
    <message>
        <source>lying tube with a branch down</source>
        <translation>лежачая труба с отводом вниз</translation>
    </message>
    <message>
        <source>tube from above turning right</source>
        <translation>труба сверху с поворотом направо</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, left half</source>
        <translation>маленький ромб с лежачими полосками, левая половина</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, top half</source>
        <translation>маленький ромб со стоячими полосками, верхняя половина</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, bottom half</source>
        <translation>маленький ромб со стоячими полосками, нижняя половина</translation>
    </message>
    <message>
        <source>lying tube frame, middle</source>
        <translation>лежачая рамка из труб, середина</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top right</source>
        <translation>ромб со стоячими полосками, верх справа</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom right</source>
        <translation>ромб со стоячими полосками, низ справа</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top right</source>
        <translation>ромб с лежачими полосками, верх справа</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom right</source>
        <translation>ромб с лежачими полосками, низ справа</translation>
    </message>
    <message>
        <source>upright tube with a branch to the right</source>
        <translation>стоячая труба с отводом вправо</translation>
    </message>
    <message>
        <source>straight lying tube</source>
        <translation>прямая лежачая труба</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, right half</source>
        <translation>маленький ромб с лежачими полосками, правая половина</translation>
    </message>
    <message>
        <source>diamond tube frame, top left</source>
        <translation>ромбовая рамка из труб, верх слева</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom left</source>
        <translation>ромбовая рамка из труб, низ слева</translation>
    </message>
    <message>
        <source>lying tube frame, right</source>
        <translation>лежачая рамка из труб, справа</translation>
    </message>
    <message>
        <source>striped flared cap</source>
        <translation>полосатый раструб-колпак</translation>
    </message>
    <message>
        <source>four-way tube cross</source>
        <translation>крестовина из труб на четыре стороны</translation>
    </message>
    <message>
        <source>square tube frame, top left</source>
        <translation>квадратная рамка из труб, верх слева</translation>
    </message>
    <message>
        <source>square tube frame, bottom left</source>
        <translation>квадратная рамка из труб, низ слева</translation>
    </message>
    <message>
        <source>upright tube with a branch from the left</source>
        <translation>стоячая труба с отводом слева</translation>
    </message>
    <message>
        <source>straight upright tube</source>
        <translation>прямая стоячая труба</translation>
    </message>
    <message>
        <source>striped flared end</source>
        <translation>полосатый раструб на конце</translation>
    </message>
    <message>
        <source>diamond tube frame, top right</source>
        <translation>ромбовая рамка из труб, верх справа</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom right</source>
        <translation>ромбовая рамка из труб, низ справа</translation>
    </message>
    <message>
        <source>upright tube frame, top</source>
        <translation>стоячая рамка из труб, верх</translation>
    </message>
    <message>
        <source>upright tube frame, middle</source>
        <translation>стоячая рамка из труб, середина</translation>
    </message>
    <message>
        <source>upright tube frame, bottom</source>
        <translation>стоячая рамка из труб, низ</translation>
    </message>
    <message>
        <source>square tube frame, top right</source>
        <translation>квадратная рамка из труб, верх справа</translation>
    </message>
    <message>
        <source>square tube frame, bottom right</source>
        <translation>квадратная рамка из труб, низ справа</translation>
    </message>
    <message>
        <source>red upright rod</source>
        <translation>красный стоячий стержень</translation>
    </message>
    <message>
        <source>lying tube with a coupling</source>
        <translation>лежачая труба с муфтой</translation>
    </message>
    <message>
        <source>red rod, upper part</source>
        <translation>красный стержень, верхняя часть</translation>
    </message>
    <message>
        <source>red rod, lower part</source>
        <translation>красный стержень, нижняя часть</translation>
    </message>
    <message>
        <source>tube end fitting with a red rod</source>
        <translation>наконечник трубы с красным стержнем</translation>
    </message>
    <message>
        <source>letter a</source>
        <translation>буква a</translation>
    </message>
    <message>
        <source>letter e</source>
        <translation>буква e</translation>
    </message>
    <message>
        <source>letter i</source>
        <translation>буква i</translation>
    </message>
    <message>
        <source>letter m</source>
        <translation>буква m</translation>
    </message>
    <message>
        <source>letter q</source>
        <translation>буква q</translation>
    </message>
    <message>
        <source>letter u</source>
        <translation>буква u</translation>
    </message>
    <message>
        <source>letter y</source>
        <translation>буква y</translation>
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
        <translation>буква b</translation>
    </message>
    <message>
        <source>letter f</source>
        <translation>буква f</translation>
    </message>
    <message>
        <source>letter j</source>
        <translation>буква j</translation>
    </message>
    <message>
        <source>letter n</source>
        <translation>буква n</translation>
    </message>
    <message>
        <source>letter r</source>
        <translation>буква r</translation>
    </message>
    <message>
        <source>letter v</source>
        <translation>буква v</translation>
    </message>
    <message>
        <source>letter z</source>
        <translation>буква z</translation>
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
        <translation>буква c</translation>
    </message>
    <message>
        <source>letter g</source>
        <translation>буква g</translation>
    </message>
    <message>
        <source>letter k</source>
        <translation>буква k</translation>
    </message>
    <message>
        <source>letter o</source>
        <translation>буква o</translation>
    </message>
    <message>
        <source>letter s</source>
        <translation>буква s</translation>
    </message>
    <message>
        <source>letter w</source>
        <translation>буква w</translation>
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
        <translation>знак равно</translation>
    </message>
    <message>
        <source>letter d</source>
        <translation>буква d</translation>
    </message>
    <message>
        <source>letter h</source>
        <translation>буква h</translation>
    </message>
    <message>
        <source>letter l</source>
        <translation>буква l</translation>
    </message>
    <message>
        <source>letter p</source>
        <translation>буква p</translation>
    </message>
    <message>
        <source>letter t</source>
        <translation>буква t</translation>
    </message>
    <message>
        <source>letter x</source>
        <translation>буква x</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>знак минус</translation>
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
        <translation>знак деления</translation>
    </message>
    <message>
        <source>grey wolf&apos;s head</source>
        <translation>голова серого волка</translation>
    </message>
    <message>
        <source>crescent moon with a face</source>
        <translation>месяц с лицом</translation>
    </message>
    <message>
        <source>red frog</source>
        <translation>красная лягушка</translation>
    </message>
    <message>
        <source>birthday cake with three candles</source>
        <translation>праздничный торт с тремя свечками</translation>
    </message>
    <message>
        <source>Christmas tree</source>
        <translation>новогодняя ёлка</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>парусная лодка</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>снеговик</translation>
    </message>
    <message>
        <source>blue tile</source>
        <translation>синяя плитка</translation>
    </message>
    <message>
        <source>cyan tile</source>
        <translation>голубая плитка</translation>
    </message>
    <message>
        <source>purple tile</source>
        <translation>фиолетовая плитка</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>белый кролик</translation>
    </message>
    <message>
        <source>red and grey fox</source>
        <translation>красно-серая лиса</translation>
    </message>
    <message>
        <source>red and yellow fish</source>
        <translation>красно-жёлтая рыбка</translation>
    </message>
    <message>
        <source>autumn leaf</source>
        <translation>осенний листок</translation>
    </message>
    <message>
        <source>clock face</source>
        <translation>циферблат часов</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>зелёное дерево</translation>
    </message>
    <message>
        <source>painted egg</source>
        <translation>расписное яйцо</translation>
    </message>
    <message>
        <source>dark grey tile</source>
        <translation>тёмно-серая плитка</translation>
    </message>
    <message>
        <source>green tile</source>
        <translation>зелёная плитка</translation>
    </message>
    <message>
        <source>red tile</source>
        <translation>красная плитка</translation>
    </message>
    <message>
        <source>child&apos;s face with red hair</source>
        <translation>лицо ребёнка с рыжими волосами</translation>
    </message>
    <message>
        <source>face with curly hair and glasses</source>
        <translation>лицо с кудрями и в очках</translation>
    </message>
    <message>
        <source>person in a blue cap</source>
        <translation>человек в синей кепке</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>солнце</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>улыбающееся лицо</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>космический челнок</translation>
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
        <translation>светло-серая плитка</translation>
    </message>
    <message>
        <source>white tile</source>
        <translation>белая плитка</translation>
    </message>
    <message>
        <source>yellow school bus</source>
        <translation>жёлтый школьный автобус</translation>
    </message>
    <message>
        <source>bunch of balloons</source>
        <translation>связка воздушных шариков</translation>
    </message>
    <message>
        <source>red car, front view</source>
        <translation>красная машина, вид спереди</translation>
    </message>
    <message>
        <source>dump truck</source>
        <translation>самосвал</translation>
    </message>
    <message>
        <source>black and white bird</source>
        <translation>чёрно-белая птица</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>пчела</translation>
    </message>
    <message>
        <source>pumpkin lantern</source>
        <translation>фонарь из тыквы</translation>
    </message>
    <message>
        <source>ringed planet</source>
        <translation>планета с кольцами</translation>
    </message>
    <message>
        <source>magenta tile</source>
        <translation>малиновая плитка</translation>
    </message>
    <message>
        <source>yellow tile</source>
        <translation>жёлтая плитка</translation>
    </message>
    <message>
        <source>brick block, upper half</source>
        <translation>кирпичный блок, верхняя половина</translation>
    </message>
    <message>
        <source>brick block, lower half</source>
        <translation>кирпичный блок, нижняя половина</translation>
    </message>
    <message>
        <source>pair of red rails, top</source>
        <translation>пара красных рельсов, верх</translation>
    </message>
    <message>
        <source>pair of rails, middle</source>
        <translation>пара рельсов, середина</translation>
    </message>
    <message>
        <source>pair of rails, bottom</source>
        <translation>пара рельсов, низ</translation>
    </message>
    <message>
        <source>two short red bars at the left</source>
        <translation>две короткие красные полоски слева</translation>
    </message>
    <message>
        <source>two short red bars at the right</source>
        <translation>две короткие красные полоски справа</translation>
    </message>
    <message>
        <source>two long red bars</source>
        <translation>две длинные красные полоски</translation>
    </message>
    <message>
        <source>red ring target</source>
        <translation>красная мишень с кольцами</translation>
    </message>
    <message>
        <source>tube fitting, branch to the right</source>
        <translation>трубный фитинг, отвод вправо</translation>
    </message>
    <message>
        <source>striped cable with a collar, left end</source>
        <translation>полосатый кабель с муфтой, левый конец</translation>
    </message>
    <message>
        <source>flame jet pointing right</source>
        <translation>струя пламени вправо</translation>
    </message>
    <message>
        <source>coloured coil, upright, top</source>
        <translation>цветная пружина, стоячая, верх</translation>
    </message>
    <message>
        <source>coloured coil, upright, bottom</source>
        <translation>цветная пружина, стоячая, низ</translation>
    </message>
    <message>
        <source>flame pointing down</source>
        <translation>пламя вниз</translation>
    </message>
    <message>
        <source>tube fitting, branch to the left</source>
        <translation>трубный фитинг, отвод влево</translation>
    </message>
    <message>
        <source>water, top left</source>
        <translation>вода, верх слева</translation>
    </message>
    <message>
        <source>water, bottom left</source>
        <translation>вода, низ слева</translation>
    </message>
    <message>
        <source>lattice diamond, top left</source>
        <translation>решётчатый ромб, верх слева</translation>
    </message>
    <message>
        <source>lattice diamond, bottom left</source>
        <translation>решётчатый ромб, низ слева</translation>
    </message>
    <message>
        <source>cable with a collar, middle</source>
        <translation>кабель с муфтой, середина</translation>
    </message>
    <message>
        <source>coloured coil coupling, lying</source>
        <translation>цветная пружина-муфта, лежачая</translation>
    </message>
    <message>
        <source>coloured coil with an end cap</source>
        <translation>цветная пружина с колпачком</translation>
    </message>
    <message>
        <source>circuit board</source>
        <translation>электронная плата</translation>
    </message>
    <message>
        <source>grey double door, left half</source>
        <translation>серая двойная дверь, левая половина</translation>
    </message>
    <message>
        <source>pointed grey arch, left half</source>
        <translation>серая стрельчатая арка, левая половина</translation>
    </message>
    <message>
        <source>water, top middle</source>
        <translation>вода, верх посередине</translation>
    </message>
    <message>
        <source>water, bottom right</source>
        <translation>вода, низ справа</translation>
    </message>
    <message>
        <source>lattice diamond, top right</source>
        <translation>решётчатый ромб, верх справа</translation>
    </message>
    <message>
        <source>lattice diamond, bottom right</source>
        <translation>решётчатый ромб, низ справа</translation>
    </message>
    <message>
        <source>cable, right part</source>
        <translation>кабель, правая часть</translation>
    </message>
    <message>
        <source>striped upright cable, top</source>
        <translation>полосатый стоячий кабель, верх</translation>
    </message>
    <message>
        <source>upright cable with a collar</source>
        <translation>стоячий кабель с муфтой</translation>
    </message>
    <message>
        <source>upright cable with a collar, bottom</source>
        <translation>стоячий кабель с муфтой, низ</translation>
    </message>
    <message>
        <source>double door, right half</source>
        <translation>двойная дверь, правая половина</translation>
    </message>
    <message>
        <source>pointed arch, right half</source>
        <translation>стрельчатая арка, правая половина</translation>
    </message>
    <message>
        <source>water, top right</source>
        <translation>вода, верх справа</translation>
    </message>
    <message>
        <source>lever pointing right</source>
        <translation>рычаг вправо</translation>
    </message>
    <message>
        <source>lever pointing left</source>
        <translation>рычаг влево</translation>
    </message>
    <message>
        <source>red question mark</source>
        <translation>красный вопросительный знак</translation>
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
        <translation>Использование: %1 [МОДЕЛЬ | --help | --version]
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
        <translation>Gridcraft строит картинки из деталей: выбери деталь на палитре «Фигуры» и
поставь её в клетки рабочего поля. Модели хранятся в папке Gridcraft
в твоей папке документов.

МОДЕЛЬ — файл модели; он сразу открывается на рабочем поле, как через
«Открыть»; файл модели, брошенный на рабочее поле, открывается так же.

Параметры:
  -h, --help     Показать эту справку и выйти.
  -v, --version  Показать версию и выйти.

Собственные параметры Qt (-session, -platform, -display и другие)
передаются Qt.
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
        <translation>Собирай картинки из деталей на сетке</translation>
    </message>
    <message>
        <source>Gridcraft builds pictures from parts. Pick one of 240 small part pictures (metal strips, building parts, tubes, letters and digits, fun shapes) in the floating Shapes palette and drop it into the boxes of a 19 by 13 grid; each box holds a back part and a front part.</source>
        <translation>Gridcraft строит картинки из деталей. Выбери одну из 240 маленьких картинок-деталей (металлические планки, строительные детали, трубы, буквы и цифры, весёлые фигуры) на плавающей палитре «Фигуры» и поставь её в клетки сетки 19 на 13; в каждой клетке есть задняя и передняя деталь.</translation>
    </message>
    <message>
        <source>Models are saved and opened as small text files in the Gridcraft folder of your documents folder, where sample models are put on first start. Models can be printed on a black or a white background, and file managers show previews of them.</source>
        <translation>Модели сохраняются и открываются как маленькие текстовые файлы в папке Gridcraft в твоей папке документов; туда при первом запуске кладутся примеры моделей. Модели можно печатать на чёрном или белом фоне, а файловые менеджеры показывают их миниатюры.</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Type a name for the model.</source>
        <translation>Напиши имя для модели.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;.</source>
        <translation>В имени не может быть &quot;/&quot;.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;*&quot; or &quot;?&quot;.</source>
        <translation>В имени не может быть &quot;*&quot; или &quot;?&quot;.</translation>
    </message>
    <message>
        <source>A name cannot hold that character.</source>
        <translation>В имени не может быть такого знака.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Имя не может начинаться с точки: файл будет скрытым.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 — это папка, а не файл.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 — это не обычный файл.</translation>
    </message>
    <message>
        <source>The computer says: %1.</source>
        <translation>Компьютер сообщает: %1.</translation>
    </message>
    <message>
        <source>The computer gave no reason.</source>
        <translation>Компьютер не сообщил причину.</translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation>Файла %1 нет.</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>Папки %1 нет.</translation>
    </message>
    <message>
        <source>The program is not allowed to read %1.</source>
        <translation>Программе не разрешено читать %1.</translation>
    </message>
    <message>
        <source>The disk could not be read. It may have been taken out, or be damaged.</source>
        <translation>Диск не читается. Может быть, его вынули или он повреждён.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Имя слишком длинное.</translation>
    </message>
    <message>
        <source>The folder %1 is not there any more.</source>
        <translation>Папки %1 больше нет.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 — это файл, а не папка.</translation>
    </message>
    <message>
        <source>The disk that holds the folder %1 can only be read, not written.</source>
        <translation>Диск, на котором лежит папка %1, можно только читать, записывать на него нельзя.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Файл %1 только для чтения.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>В папку %1 нельзя записывать.</translation>
    </message>
    <message>
        <source>This computer lets the program write files of only %1 bytes, and the model needs %2.</source>
        <translation>Этот компьютер разрешает программе записывать файлы не больше %1 байт, а модели нужно %2.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>На диске не осталось места.</translation>
    </message>
    <message>
        <source>You have used all the space you may use on the disk.</source>
        <translation>Всё место на диске, которое тебе можно занять, уже занято.</translation>
    </message>
    <message>
        <source>The file would be too large for the disk.</source>
        <translation>Файл был бы слишком большим для этого диска.</translation>
    </message>
    <message>
        <source>The name is too long: use at most %1 letters.</source>
        <translation>Имя слишком длинное: можно не больше %1 букв.</translation>
    </message>
    <message>
        <source>The disk could not be written. It may have been taken out, or be damaged.</source>
        <translation>На диск не удалось записать. Может быть, его вынули или он повреждён.</translation>
    </message>
    <message>
        <source>The model is not whole.</source>
        <translation>Модель неполная.</translation>
    </message>
    <message>
        <source>The file ends too soon: a part of the model is missing.</source>
        <translation>Файл кончается слишком рано: части модели не хватает.</translation>
    </message>
    <message>
        <source>The file holds something that is not a number.</source>
        <translation>В файле есть то, что не является числом.</translation>
    </message>
    <message>
        <source>The file holds a number that is too big.</source>
        <translation>В файле есть слишком большое число.</translation>
    </message>
    <message>
        <source>The file holds a part number that does not exist.</source>
        <translation>В файле есть номер детали, которой не существует.</translation>
    </message>
    <message>
        <source>The file is too big to be a model.</source>
        <translation>Файл слишком большой для модели.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The model was not printed: there is no printer set up on this computer.</source>
        <translation>Модель не напечатана: на этом компьютере не настроен принтер.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer could not be started.</source>
        <translation>Модель не напечатана: принтер не удалось запустить.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer refused the page.</source>
        <translation>Модель не напечатана: принтер не принял страницу.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The folder %1 holds too many kept models of this minute.</source>
        <translation>В папке %1 слишком много моделей, сохранённых в эту минуту.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used.</source>
        <translation>Папкой %1 нельзя воспользоваться.</translation>
    </message>
    <message>
        <source>There is no folder to keep the model in.</source>
        <translation>Нет папки, куда можно сохранить модель.</translation>
    </message>
</context>
<context>
    <name>Thumbnailer</name>
    <message>
        <source>Usage: %1 [-s SIZE] INPUT.pic OUTPUT.png
</source>
        <translation>Использование: %1 [-s РАЗМЕР] ВХОД.pic ВЫХОД.png
</translation>
    </message>
    <message>
        <source>fit the preview in SIZE x SIZE pixels</source>
        <translation>вписать картинку в РАЗМЕР x РАЗМЕР пикселей</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>показать эту справку</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>показать версию</translation>
    </message>
    <message>
        <source>Writes the picture of a Gridcraft model file as a PNG file, as the work
area shows it without grid lines. SIZE is the largest width and height;
0 or no -s writes the whole picture at one pixel per pixel (608 x 416).
OUTPUT is written in place when it is a regular file; a link, a folder,
a pipe, a device, a model file or a file that cannot be read is refused
(exit status 2).
</source>
        <translation>Записывает картинку файла модели Gridcraft в файл PNG так, как её показывает
рабочее поле без линий сетки. РАЗМЕР — наибольшая ширина и высота;
0 или без -s — вся картинка, пиксель в пиксель (608 x 416).
ВЫХОД записывается на месте, если это обычный файл; ссылка, папка,
канал, устройство, файл модели или файл, который не читается, не принимаются
(код выхода 2).
</translation>
    </message>
    <message>
        <source>%1: SIZE must be a number from 0 to %2
</source>
        <translation>%1: РАЗМЕР должен быть числом от 0 до %2
</translation>
    </message>
    <message>
        <source>will not write %1: %2</source>
        <translation>не будет записан %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>that is not a file name</source>
        <translation>это не имя файла</translation>
    </message>
    <message>
        <source>that is the name of a model file</source>
        <translation>это имя файла модели</translation>
    </message>
    <message>
        <source>its folder is named through a symbolic link</source>
        <translation>его папка указана через символическую ссылку</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>это символическая ссылка</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>a file of that name appeared while it was being made</source>
        <translation>файл с таким именем появился, пока его создавали</translation>
    </message>
    <message>
        <source>its content cannot be read, so it may be a model</source>
        <translation>его содержимое не читается, так что это может быть модель</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>он изменился, пока его открывали</translation>
    </message>
    <message>
        <source>it is the model file itself</source>
        <translation>это сам файл модели</translation>
    </message>
    <message>
        <source>the file has other names (hard links)</source>
        <translation>у файла есть другие имена (жёсткие ссылки)</translation>
    </message>
    <message>
        <source>it holds a model</source>
        <translation>в нём модель</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>не является файлом</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it ends before its last box</source>
        <translation>не является моделью Gridcraft: он кончается раньше последней клетки</translation>
    </message>
    <message>
        <source>is not a Gridcraft model</source>
        <translation>не является моделью Gridcraft</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it names a part there is none of</source>
        <translation>не является моделью Gridcraft: в нём указана деталь, которой нет</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>%1 is the model file, %2 what is wrong with it, %3 the details.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>the part pictures are damaged: %1</source>
        <translation>картинки деталей повреждены: %1</translation>
    </message>
    <message>
        <source>cannot make a PNG picture of %1 x %2 pixels</source>
        <translation>не удаётся сделать картинку PNG размером %1 x %2 пикселей</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>gridcraft: the X server (DISPLAY=%1) does not answer.
</source>
        <translation>gridcraft: X-сервер (DISPLAY=%1) не отвечает.
</translation>
    </message>
    <message>
        <source>there is no such platform (Qt has %1)</source>
        <translation>такой платформы нет (у Qt есть %1)</translation>
    </message>
    <message>
        <source>there is no such platform</source>
        <translation>такой платформы нет</translation>
    </message>
    <message>
        <source>gridcraft: the window system cannot start: %1.
</source>
        <translation>gridcraft: оконная система не запускается: %1.
</translation>
    </message>
    <message>
        <source>gridcraft: Qt&apos;s platform &quot;%1&quot; cannot start: %2.
</source>
        <translation>gridcraft: платформа Qt &quot;%1&quot; не запускается: %2.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay on top of the work area.
</source>
        <translation>gridcraft: X-сервер не отвечает, работаем через Wayland: палитра «Фигуры» может не оставаться поверх рабочего поля.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, and Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland).
</source>
        <translation>gridcraft: X-сервер не отвечает, а платформа Wayland для Qt не установлена (пакет Debian qt6-wayland).
</translation>
    </message>
    <message>
        <source>gridcraft: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).
</source>
        <translation>gridcraft: нет экрана, чтобы показать окна (не задано ни DISPLAY, ни WAYLAND_DISPLAY).
</translation>
    </message>
    <message>
        <source>gridcraft: neither an X server (DISPLAY=%1) nor a Wayland compositor (WAYLAND_DISPLAY=%2) answers.
</source>
        <translation>gridcraft: не отвечает ни X-сервер (DISPLAY=%1), ни композитор Wayland (WAYLAND_DISPLAY=%2).
</translation>
    </message>
</context>
<context>
    <name>gridcraft::AMsgbox</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
</context>
<context>
    <name>gridcraft::AllYesNo</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
</context>
<context>
    <name>gridcraft::Display</name>
    <message>
        <source>&amp;Hide Grid - Shapes</source>
        <translation>&amp;Без сетки и фигур</translation>
    </message>
    <message>
        <source>Show &amp;Grid - Shapes</source>
        <translation>Сетка и &amp;фигуры</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>О&amp;ткрыть</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>В &amp;меню</translation>
    </message>
    <message>
        <source>work area</source>
        <translation>рабочее поле</translation>
    </message>
    <message>
        <source>Shapes is hidden</source>
        <translation>«Фигуры» скрыты</translation>
    </message>
    <message>
        <source>Grid and Shapes hidden</source>
        <translation>Сетка и «Фигуры» скрыты</translation>
    </message>
    <message>
        <source>Grid and Shapes shown</source>
        <translation>Сетка и «Фигуры» показаны</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Открыт файл %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Сохранено как %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Нечего отменять</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Повторено</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Нечего повторять</translation>
    </message>
    <message>
        <source>Every box is empty</source>
        <translation>Все клетки пусты</translation>
    </message>
</context>
<context>
    <name>gridcraft::FileInfo</name>
    <message>
        <source>File Name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>List files of Type:</source>
        <translation>Тип файлов:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation>Диски:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>Picture Data (*.pic)</source>
        <translation>Модели (*.pic)</translation>
    </message>
    <message>
        <source>Must use .PIC</source>
        <translation>Имя должно кончаться на .PIC</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The file dialog&apos;s title when it opens a model.</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The file dialog&apos;s title when it saves a model.</extracomment>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <extracomment>%1 is a folder, %2 what the system said of it.</extracomment>
        <translation>Не удаётся открыть папку %1: %2</translation>
    </message>
    <message>
        <source>The name holds a NUL character</source>
        <translation>В имени есть символ NUL</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
</context>
<context>
    <name>gridcraft::HelpAll</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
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
        <translation> ошибка </translation>
    </message>
</context>
<context>
    <name>gridcraft::MainMenu</name>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощь</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>О &amp;нас</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>main menu</source>
        <translation>главное меню</translation>
    </message>
</context>
<context>
    <name>gridcraft::SessionEnd</name>
    <message>
        <source>Your model was not saved when Gridcraft last stopped. It is kept as %1 in the folder %2.</source>
        <translation>Когда Gridcraft закрылся в прошлый раз, твоя модель не была сохранена. Она лежит в папке %2 под именем %1.</translation>
    </message>
    <message>
        <source>Your changes to %1 were not saved when Gridcraft last stopped. They are kept as %2 in the folder %3.</source>
        <translation>Когда Gridcraft закрылся в прошлый раз, твои изменения в %1 не были сохранены. Они лежат в папке %3 под именем %2.</translation>
    </message>
</context>
<context>
    <name>gridcraft::Shapes</name>
    <message>
        <source>Mechanical Parts    1</source>
        <translation>Механизмы           1</translation>
    </message>
    <message>
        <source>Building Materials   2</source>
        <translation>Стройка                2</translation>
    </message>
    <message>
        <source>Tube Fittings          3</source>
        <translation>Трубы                    3</translation>
    </message>
    <message>
        <source>Kid&apos;s Corner           4</source>
        <translation>Детский уголок    4</translation>
    </message>
    <message>
        <source>Kid&apos;s Fun Shapes    5</source>
        <translation>Весёлые фигуры  5</translation>
    </message>
    <message>
        <source>Misc.                    6</source>
        <translation>Разное                  6</translation>
    </message>
    <message>
        <source>Left click on any part in &apos;Shapes&apos;, then left click the box in the main work area where you wish to place the part.</source>
        <translation>Щёлкни левой кнопкой по любой детали в «Фигурах», а потом — по клетке на рабочем поле, куда хочешь её поставить.</translation>
    </message>
    <message>
        <source>To erase a part in a work area box, right click on it.</source>
        <translation>Чтобы стереть деталь в клетке рабочего поля, щёлкни по ней правой кнопкой.</translation>
    </message>
    <message>
        <source>Two parts can be put in the same box, the first one goes to the back and the second one in front.</source>
        <translation>В одну клетку можно поставить две детали: первая уходит назад, вторая встаёт перед ней.</translation>
    </message>
    <message>
        <source>Click &lt;&lt; or &gt;&gt; button to select pages 1 - 6.</source>
        <translation>Нажми кнопку &lt;&lt; или &gt;&gt;, чтобы выбрать страницу от 1 до 6.</translation>
    </message>
    <message>
        <source>Click on &apos;Shapes&apos; title bar and drag it to a new position.</source>
        <translation>Возьми «Фигуры» за заголовок и перетащи на новое место.</translation>
    </message>
    <message>
        <source>Without a mouse: F6 goes from the work area to &apos;Shapes&apos; and back; the arrow keys move in either, Enter picks a part or places it, Delete erases.</source>
        <translation>Без мыши: F6 переходит с рабочего поля на «Фигуры» и обратно; стрелки двигают выбор, Enter берёт деталь или ставит её, Delete стирает.</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощь</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Help shown over the page</source>
        <translation>Помощь показана поверх страницы</translation>
    </message>
    <message>
        <source>Help closed</source>
        <translation>Помощь закрыта</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, выбрана</translation>
    </message>
</context>
<context>
    <name>gridcraft::WorkSurface</name>
    <message>
        <source>empty</source>
        <extracomment>A box&apos;s layer that holds no part, as a screen reader says it.</extracomment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Row %1, column %2, back: %3; front: %4</source>
        <extracomment>A box of the work area as a screen reader says it: %1 and %2 its row and column, %3 and %4 the parts at its back and its front.</extracomment>
        <translation>Ряд %1, столбец %2, сзади: %3; спереди: %4</translation>
    </message>
</context>
<context>
    <name>gridcraft::texts</name>
    <message>
        <source> Gridcraft is free software under the GNU General Public License, version 3
 or later: you may use, change and share it under that licence.
 It comes with no warranty of any kind.</source>
        <extracomment>The help window&apos;s terms of use: three lines, each beginning with a space.</extracomment>
        <translation> Gridcraft — свободная программа по лицензии GNU General Public License
 версии 3 или более поздней: её можно использовать, изменять и передавать
 другим по этой лицензии. Никаких гарантий на неё не даётся.</translation>
    </message>
    <message>
        <source>File not found or wrong format. Check Filename and/or Directory.</source>
        <translation>Файл не найден или у него неверный формат. Проверь имя файла и папку.</translation>
    </message>
    <message>
        <source>%1 Bad Filename. Must be in the form MYFILE.PIC</source>
        <extracomment>%1 is the file name the user chose.</extracomment>
        <translation>%1 — плохое имя файла. Нужно так: MYFILE.PIC</translation>
    </message>
    <message>
        <source> Continue with Printout.</source>
        <translation> Печатать модель?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before exiting.</source>
        <translation>Модель изменилась. Сохранить её перед выходом?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing.</source>
        <translation>Модель изменилась. Сохранить её, прежде чем всё стереть?</translation>
    </message>
    <message>
        <source>With white background.</source>
        <translation>На белом фоне?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing by opening a new file.</source>
        <translation>Модель изменилась. Сохранить её, прежде чем открыть другой файл?</translation>
    </message>
    <message>
        <source>The Gridcraft developers</source>
        <translation>Разработчики Gridcraft</translation>
    </message>
    <message>
        <source>(no postal address)</source>
        <translation>(без почтового адреса)</translation>
    </message>
    <message>
        <source> All command buttons are named for the function that they will perform
 when clicked.</source>
        <translation> Каждая кнопка названа по тому, что она делает, когда на неё нажмёшь.</translation>
    </message>
    <message>
        <source> To build a model, left click on the part required in the Shapes panel,
 then left click on a box in the work area where you wish to place that
 part.</source>
        <translation> Чтобы построить модель, щёлкни левой кнопкой мыши по нужной детали на
 панели «Фигуры», а потом — по клетке на рабочем поле, куда хочешь её
 поставить.</translation>
    </message>
    <message>
        <source> To erase a part in the work area, right click on it.</source>
        <translation> Чтобы стереть деталь на рабочем поле, щёлкни по ней правой кнопкой мыши.</translation>
    </message>
    <message>
        <source> Two parts can be placed in the same box, the first part goes to the
 back and the second part in front of it.</source>
        <translation> В одну клетку можно поставить две детали: первая уходит назад, а вторая
 встаёт перед ней.</translation>
    </message>
    <message>
        <source> Unless the second part is a solid and fills the box, the portion of the
 back part which is not covered will show behind the one in front.</source>
        <translation> Если вторая деталь не сплошная и не закрывает всю клетку, то незакрытая
 часть задней детали будет видна за передней.</translation>
    </message>
    <message>
        <source> To select Shape pages 1 through 6, click on the &lt;&lt; or &gt;&gt; scroll button.</source>
        <translation> Чтобы выбрать страницу с фигурами от 1 до 6, нажми кнопку &lt;&lt; или &gt;&gt;.</translation>
    </message>
    <message>
        <source> To uncover the work area under the Shapes panel container, click and
 hold down the mouse button on the title bar then drag it to a new positon
 anywhere on the screen.</source>
        <translation> Чтобы открыть рабочее поле под панелью «Фигуры», нажми кнопку мыши на её
 заголовке и, не отпуская, перетащи панель в любое место экрана.</translation>
    </message>
    <message>
        <source> Kid&apos;s Corner is included to teach children to recognize letters and numbers,
 also create words from letters and perform simple math.</source>
        <translation> Страница «Детский уголок» помогает детям узнавать буквы и цифры, складывать
 слова из букв и решать простые примеры.</translation>
    </message>
    <message>
        <source> Sample files included, click Open File button to select one to view.</source>
        <translation> Вместе с программой есть готовые модели: нажми кнопку «Открыть» и выбери
 одну, чтобы посмотреть.</translation>
    </message>
    <message>
        <source> When building a large model, save it often so that if you are not satisfied
 with the latest additions you can retrieve the previous best one from disk.</source>
        <translation> Когда строишь большую модель, почаще её сохраняй. Тогда, если последние
 изменения не понравятся, можно будет открыть с диска прошлую удачную
 модель.</translation>
    </message>
    <message>
        <source> Printing a model allows a choice of black or white background.</source>
        <translation> Модель можно напечатать на чёрном или на белом фоне.</translation>
    </message>
    <message>
        <source> Open File &apos;Panels.pic&apos; to see all main shapes and where they are located.
 These can be printed for easy reference.</source>
        <translation> Открой файл «Panels.pic», чтобы увидеть все главные фигуры и где они лежат.
 Его можно напечатать, чтобы он всегда был под рукой.</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Авторское право</translation>
    </message>
    <message>
        <source>Copyright (C)</source>
        <translation>Авторское право (C)</translation>
    </message>
    <message>
        <source>  Free software under the GNU General
  Public License, version 3 or later:
  use it, change it and share it.
  It comes with no warranty of any kind.</source>
        <extracomment>The notice window&apos;s terms of use: four short lines, each beginning with two spaces.</extracomment>
        <translation>  Свободная программа по лицензии
  GNU GPL версии 3 или более поздней:
  пользуйся, меняй и делись ею.
  Никаких гарантий на неё не даётся.</translation>
    </message>
</context>
</TS>
