<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Catalogue</name>
    <message>
        <source>dome, left piece</source>
        <translation>kubbe, sol parça</translation>
    </message>
    <message>
        <source>long lying strip, left end</source>
        <translation>uzun yatık şerit, sol uç</translation>
    </message>
    <message>
        <source>square frame, top left</source>
        <translation>kare çerçeve, sol üst</translation>
    </message>
    <message>
        <source>square frame, bottom left</source>
        <translation>kare çerçeve, sol alt</translation>
    </message>
    <message>
        <source>short lying strip, left end</source>
        <translation>kısa yatık şerit, sol uç</translation>
    </message>
    <message>
        <source>diamond frame, top left</source>
        <translation>baklava çerçeve, sol üst</translation>
    </message>
    <message>
        <source>diamond frame, bottom left</source>
        <translation>baklava çerçeve, sol alt</translation>
    </message>
    <message>
        <source>H-shaped frame, left half</source>
        <translation>H biçimli çerçeve, sol yarı</translation>
    </message>
    <message>
        <source>large triangle, left half</source>
        <translation>büyük üçgen, sol yarı</translation>
    </message>
    <message>
        <source>inverted triangle, left half</source>
        <translation>ters üçgen, sol yarı</translation>
    </message>
    <message>
        <source>dome, middle</source>
        <translation>kubbe, orta</translation>
    </message>
    <message>
        <source>long lying strip, middle</source>
        <translation>uzun yatık şerit, orta</translation>
    </message>
    <message>
        <source>square frame, top right</source>
        <translation>kare çerçeve, sağ üst</translation>
    </message>
    <message>
        <source>square frame, bottom right</source>
        <translation>kare çerçeve, sağ alt</translation>
    </message>
    <message>
        <source>short lying strip, right end</source>
        <translation>kısa yatık şerit, sağ uç</translation>
    </message>
    <message>
        <source>diamond frame, top right</source>
        <translation>baklava çerçeve, sağ üst</translation>
    </message>
    <message>
        <source>diamond frame, bottom right</source>
        <translation>baklava çerçeve, sağ alt</translation>
    </message>
    <message>
        <source>H-shaped frame, right half</source>
        <translation>H biçimli çerçeve, sağ yarı</translation>
    </message>
    <message>
        <source>large triangle, right half</source>
        <translation>büyük üçgen, sağ yarı</translation>
    </message>
    <message>
        <source>inverted triangle, right half</source>
        <translation>ters üçgen, sağ yarı</translation>
    </message>
    <message>
        <source>dome, right piece</source>
        <translation>kubbe, sağ parça</translation>
    </message>
    <message>
        <source>long lying strip, right end</source>
        <translation>uzun yatık şerit, sağ uç</translation>
    </message>
    <message>
        <source>cross-shaped plate</source>
        <translation>artı biçimli levha</translation>
    </message>
    <message>
        <source>short upright strip, top end</source>
        <translation>kısa dik şerit, üst uç</translation>
    </message>
    <message>
        <source>short upright strip, bottom end</source>
        <translation>kısa dik şerit, alt uç</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>disk</translation>
    </message>
    <message>
        <source>wheel with a dark tyre</source>
        <translation>koyu lastikli tekerlek</translation>
    </message>
    <message>
        <source>plain square outline</source>
        <translation>sade kare çizgisi</translation>
    </message>
    <message>
        <source>rectangular frame, perforated top and bottom</source>
        <translation>dikdörtgen çerçeve, üstü ve altı delikli</translation>
    </message>
    <message>
        <source>narrow upright plate at the right edge</source>
        <translation>sağ kenarda dar dik levha</translation>
    </message>
    <message>
        <source>long upright strip, top end</source>
        <translation>uzun dik şerit, üst uç</translation>
    </message>
    <message>
        <source>long upright strip, middle</source>
        <translation>uzun dik şerit, orta</translation>
    </message>
    <message>
        <source>long upright strip, bottom end</source>
        <translation>uzun dik şerit, alt uç</translation>
    </message>
    <message>
        <source>triangular gable plate</source>
        <translation>üçgen çatı levhası</translation>
    </message>
    <message>
        <source>square plate with 4 by 4 holes</source>
        <translation>4&apos;e 4 delikli kare levha</translation>
    </message>
    <message>
        <source>rectangular plate, upper half</source>
        <translation>dikdörtgen levha, üst yarı</translation>
    </message>
    <message>
        <source>rectangular plate, lower half</source>
        <translation>dikdörtgen levha, alt yarı</translation>
    </message>
    <message>
        <source>frame of strips, upper half</source>
        <translation>şeritlerden çerçeve, üst yarı</translation>
    </message>
    <message>
        <source>frame of strips, lower half</source>
        <translation>şeritlerden çerçeve, alt yarı</translation>
    </message>
    <message>
        <source>narrow upright plate at the left edge</source>
        <translation>sol kenarda dar dik levha</translation>
    </message>
    <message>
        <source>grey slab, left part</source>
        <translation>gri blok, sol parça</translation>
    </message>
    <message>
        <source>pair of narrow louvred shutters</source>
        <translation>bir çift dar panjurlu kepenk</translation>
    </message>
    <message>
        <source>railing, left end</source>
        <translation>korkuluk, sol uç</translation>
    </message>
    <message>
        <source>red roof truss, upper left slope</source>
        <translation>kırmızı çatı makası, sol üst eğim</translation>
    </message>
    <message>
        <source>roof truss, lower left</source>
        <translation>çatı makası, sol alt</translation>
    </message>
    <message>
        <source>red and white boards</source>
        <translation>kırmızı ve beyaz tahtalar</translation>
    </message>
    <message>
        <source>grey pyramid plate, top left</source>
        <translation>gri piramit levha, sol üst</translation>
    </message>
    <message>
        <source>pyramid plate, bottom left</source>
        <translation>piramit levha, sol alt</translation>
    </message>
    <message>
        <source>brick diamond, top left</source>
        <translation>tuğla baklava, sol üst</translation>
    </message>
    <message>
        <source>brick diamond, bottom left</source>
        <translation>tuğla baklava, sol alt</translation>
    </message>
    <message>
        <source>grey slab, middle</source>
        <translation>gri blok, orta</translation>
    </message>
    <message>
        <source>double window with two panes</source>
        <translation>iki camlı çift pencere</translation>
    </message>
    <message>
        <source>railing, middle</source>
        <translation>korkuluk, orta</translation>
    </message>
    <message>
        <source>roof truss, upper middle</source>
        <translation>çatı makası, üst orta</translation>
    </message>
    <message>
        <source>roof truss, lower middle</source>
        <translation>çatı makası, alt orta</translation>
    </message>
    <message>
        <source>yellow tiled roof, left slope</source>
        <translation>sarı kiremitli çatı, sol eğim</translation>
    </message>
    <message>
        <source>pyramid plate, top right</source>
        <translation>piramit levha, sağ üst</translation>
    </message>
    <message>
        <source>pyramid plate, bottom right</source>
        <translation>piramit levha, sağ alt</translation>
    </message>
    <message>
        <source>brick diamond, top right</source>
        <translation>tuğla baklava, sağ üst</translation>
    </message>
    <message>
        <source>brick diamond, bottom right</source>
        <translation>tuğla baklava, sağ alt</translation>
    </message>
    <message>
        <source>grey slab, right part</source>
        <translation>gri blok, sağ parça</translation>
    </message>
    <message>
        <source>louvred panel</source>
        <translation>panjurlu pano</translation>
    </message>
    <message>
        <source>railing, right end</source>
        <translation>korkuluk, sağ uç</translation>
    </message>
    <message>
        <source>roof truss, upper right slope</source>
        <translation>çatı makası, sağ üst eğim</translation>
    </message>
    <message>
        <source>roof truss, lower right</source>
        <translation>çatı makası, sağ alt</translation>
    </message>
    <message>
        <source>tiled roof, middle</source>
        <translation>kiremitli çatı, orta</translation>
    </message>
    <message>
        <source>grey arch, left half</source>
        <translation>gri kemer, sol yarı</translation>
    </message>
    <message>
        <source>upright pipe with a coupling</source>
        <translation>bağlantılı dik boru</translation>
    </message>
    <message>
        <source>pipe ending in a nozzle</source>
        <translation>ucu memeli boru</translation>
    </message>
    <message>
        <source>cyan window with four red panes</source>
        <translation>dört kırmızı camlı camgöbeği pencere</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <translation>kırmızı tuğla duvar</translation>
    </message>
    <message>
        <source>red ladder</source>
        <translation>kırmızı merdiven</translation>
    </message>
    <message>
        <source>green window with four cyan panes</source>
        <translation>dört camgöbeği camlı yeşil pencere</translation>
    </message>
    <message>
        <source>blue square frame</source>
        <translation>mavi kare çerçeve</translation>
    </message>
    <message>
        <source>red window frame with four panes</source>
        <translation>dört camlı kırmızı pencere çerçevesi</translation>
    </message>
    <message>
        <source>tiled roof, right slope</source>
        <translation>kiremitli çatı, sağ eğim</translation>
    </message>
    <message>
        <source>grey arch, right half</source>
        <translation>gri kemer, sağ yarı</translation>
    </message>
    <message>
        <source>thin red bar across</source>
        <translation>ince kırmızı yatay çubuk</translation>
    </message>
    <message>
        <source>short red bar, left part</source>
        <translation>kısa kırmızı çubuk, sol parça</translation>
    </message>
    <message>
        <source>short red bar, right part</source>
        <translation>kısa kırmızı çubuk, sağ parça</translation>
    </message>
    <message>
        <source>lying tube frame, left</source>
        <translation>yatık boru çerçeve, sol</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top left</source>
        <translation>dik çizgili baklava, sol üst</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom left</source>
        <translation>dik çizgili baklava, sol alt</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top left</source>
        <translation>yatay çizgili baklava, sol üst</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom left</source>
        <translation>yatay çizgili baklava, sol alt</translation>
    </message>
    <message>
        <source>lying tube with a branch down</source>
        <translation>aşağı kollu yatık boru</translation>
    </message>
    <message>
        <source>tube from above turning right</source>
        <translation>yukarıdan gelip sağa dönen boru</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, left half</source>
        <translation>yatay çizgili küçük baklava, sol yarı</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, top half</source>
        <translation>dik çizgili küçük baklava, üst yarı</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, bottom half</source>
        <translation>dik çizgili küçük baklava, alt yarı</translation>
    </message>
    <message>
        <source>lying tube frame, middle</source>
        <translation>yatık boru çerçeve, orta</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top right</source>
        <translation>dik çizgili baklava, sağ üst</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom right</source>
        <translation>dik çizgili baklava, sağ alt</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top right</source>
        <translation>yatay çizgili baklava, sağ üst</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom right</source>
        <translation>yatay çizgili baklava, sağ alt</translation>
    </message>
    <message>
        <source>upright tube with a branch to the right</source>
        <translation>sağa kollu dik boru</translation>
    </message>
    <message>
        <source>straight lying tube</source>
        <translation>düz yatık boru</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, right half</source>
        <translation>yatay çizgili küçük baklava, sağ yarı</translation>
    </message>
    <message>
        <source>diamond tube frame, top left</source>
        <translation>baklava boru çerçeve, sol üst</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom left</source>
        <translation>baklava boru çerçeve, sol alt</translation>
    </message>
    <message>
        <source>lying tube frame, right</source>
        <translation>yatık boru çerçeve, sağ</translation>
    </message>
    <message>
        <source>striped flared cap</source>
        <translation>çizgili geniş ağızlı kapak</translation>
    </message>
    <message>
        <source>four-way tube cross</source>
        <translation>dört yollu boru haçı</translation>
    </message>
    <message>
        <source>square tube frame, top left</source>
        <translation>kare boru çerçeve, sol üst</translation>
    </message>
    <message>
        <source>square tube frame, bottom left</source>
        <translation>kare boru çerçeve, sol alt</translation>
    </message>
    <message>
        <source>upright tube with a branch from the left</source>
        <translation>soldan kollu dik boru</translation>
    </message>
    <message>
        <source>straight upright tube</source>
        <translation>düz dik boru</translation>
    </message>
    <message>
        <source>striped flared end</source>
        <translation>çizgili geniş ağızlı uç</translation>
    </message>
    <message>
        <source>diamond tube frame, top right</source>
        <translation>baklava boru çerçeve, sağ üst</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom right</source>
        <translation>baklava boru çerçeve, sağ alt</translation>
    </message>
    <message>
        <source>upright tube frame, top</source>
        <translation>dik boru çerçeve, üst</translation>
    </message>
    <message>
        <source>upright tube frame, middle</source>
        <translation>dik boru çerçeve, orta</translation>
    </message>
    <message>
        <source>upright tube frame, bottom</source>
        <translation>dik boru çerçeve, alt</translation>
    </message>
    <message>
        <source>square tube frame, top right</source>
        <translation>kare boru çerçeve, sağ üst</translation>
    </message>
    <message>
        <source>square tube frame, bottom right</source>
        <translation>kare boru çerçeve, sağ alt</translation>
    </message>
    <message>
        <source>red upright rod</source>
        <translation>kırmızı dik çubuk</translation>
    </message>
    <message>
        <source>lying tube with a coupling</source>
        <translation>bağlantılı yatık boru</translation>
    </message>
    <message>
        <source>red rod, upper part</source>
        <translation>kırmızı çubuk, üst parça</translation>
    </message>
    <message>
        <source>red rod, lower part</source>
        <translation>kırmızı çubuk, alt parça</translation>
    </message>
    <message>
        <source>tube end fitting with a red rod</source>
        <translation>kırmızı çubuklu boru ucu</translation>
    </message>
    <message>
        <source>letter a</source>
        <translation>a harfi</translation>
    </message>
    <message>
        <source>letter e</source>
        <translation>e harfi</translation>
    </message>
    <message>
        <source>letter i</source>
        <translation>i harfi</translation>
    </message>
    <message>
        <source>letter m</source>
        <translation>m harfi</translation>
    </message>
    <message>
        <source>letter q</source>
        <translation>q harfi</translation>
    </message>
    <message>
        <source>letter u</source>
        <translation>u harfi</translation>
    </message>
    <message>
        <source>letter y</source>
        <translation>y harfi</translation>
    </message>
    <message>
        <source>digit 1</source>
        <translation>1 rakamı</translation>
    </message>
    <message>
        <source>digit 5</source>
        <translation>5 rakamı</translation>
    </message>
    <message>
        <source>digit 9</source>
        <translation>9 rakamı</translation>
    </message>
    <message>
        <source>letter b</source>
        <translation>b harfi</translation>
    </message>
    <message>
        <source>letter f</source>
        <translation>f harfi</translation>
    </message>
    <message>
        <source>letter j</source>
        <translation>j harfi</translation>
    </message>
    <message>
        <source>letter n</source>
        <translation>n harfi</translation>
    </message>
    <message>
        <source>letter r</source>
        <translation>r harfi</translation>
    </message>
    <message>
        <source>letter v</source>
        <translation>v harfi</translation>
    </message>
    <message>
        <source>letter z</source>
        <translation>z harfi</translation>
    </message>
    <message>
        <source>digit 2</source>
        <translation>2 rakamı</translation>
    </message>
    <message>
        <source>digit 6</source>
        <translation>6 rakamı</translation>
    </message>
    <message>
        <source>digit 0</source>
        <translation>0 rakamı</translation>
    </message>
    <message>
        <source>letter c</source>
        <translation>c harfi</translation>
    </message>
    <message>
        <source>letter g</source>
        <translation>g harfi</translation>
    </message>
    <message>
        <source>letter k</source>
        <translation>k harfi</translation>
    </message>
    <message>
        <source>letter o</source>
        <translation>o harfi</translation>
    </message>
    <message>
        <source>letter s</source>
        <translation>s harfi</translation>
    </message>
    <message>
        <source>letter w</source>
        <translation>w harfi</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>artı işareti</translation>
    </message>
    <message>
        <source>digit 3</source>
        <translation>3 rakamı</translation>
    </message>
    <message>
        <source>digit 7</source>
        <translation>7 rakamı</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>eşittir işareti</translation>
    </message>
    <message>
        <source>letter d</source>
        <translation>d harfi</translation>
    </message>
    <message>
        <source>letter h</source>
        <translation>h harfi</translation>
    </message>
    <message>
        <source>letter l</source>
        <translation>l harfi</translation>
    </message>
    <message>
        <source>letter p</source>
        <translation>p harfi</translation>
    </message>
    <message>
        <source>letter t</source>
        <translation>t harfi</translation>
    </message>
    <message>
        <source>letter x</source>
        <translation>x harfi</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>eksi işareti</translation>
    </message>
    <message>
        <source>digit 4</source>
        <translation>4 rakamı</translation>
    </message>
    <message>
        <source>digit 8</source>
        <translation>8 rakamı</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>bölü işareti</translation>
    </message>
    <message>
        <source>grey wolf&apos;s head</source>
        <translation>gri kurt başı</translation>
    </message>
    <message>
        <source>crescent moon with a face</source>
        <translation>yüzlü hilal</translation>
    </message>
    <message>
        <source>red frog</source>
        <translation>kırmızı kurbağa</translation>
    </message>
    <message>
        <source>birthday cake with three candles</source>
        <translation>üç mumlu doğum günü pastası</translation>
    </message>
    <message>
        <source>Christmas tree</source>
        <translation>yılbaşı ağacı</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>yelkenli tekne</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>kardan adam</translation>
    </message>
    <message>
        <source>blue tile</source>
        <translation>mavi karo</translation>
    </message>
    <message>
        <source>cyan tile</source>
        <translation>camgöbeği karo</translation>
    </message>
    <message>
        <source>purple tile</source>
        <translation>mor karo</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>beyaz tavşan</translation>
    </message>
    <message>
        <source>red and grey fox</source>
        <translation>kırmızı ve gri tilki</translation>
    </message>
    <message>
        <source>red and yellow fish</source>
        <translation>kırmızı ve sarı balık</translation>
    </message>
    <message>
        <source>autumn leaf</source>
        <translation>sonbahar yaprağı</translation>
    </message>
    <message>
        <source>clock face</source>
        <translation>saat kadranı</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>yeşil ağaç</translation>
    </message>
    <message>
        <source>painted egg</source>
        <translation>boyalı yumurta</translation>
    </message>
    <message>
        <source>dark grey tile</source>
        <translation>koyu gri karo</translation>
    </message>
    <message>
        <source>green tile</source>
        <translation>yeşil karo</translation>
    </message>
    <message>
        <source>red tile</source>
        <translation>kırmızı karo</translation>
    </message>
    <message>
        <source>child&apos;s face with red hair</source>
        <translation>kızıl saçlı çocuk yüzü</translation>
    </message>
    <message>
        <source>face with curly hair and glasses</source>
        <translation>kıvırcık saçlı, gözlüklü yüz</translation>
    </message>
    <message>
        <source>person in a blue cap</source>
        <translation>mavi şapkalı kişi</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>güneş</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>gülen yüz</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>uzay mekiği</translation>
    </message>
    <message>
        <source>elephant&apos;s head</source>
        <translation>fil başı</translation>
    </message>
    <message>
        <source>the Earth</source>
        <translation>Dünya</translation>
    </message>
    <message>
        <source>light grey tile</source>
        <translation>açık gri karo</translation>
    </message>
    <message>
        <source>white tile</source>
        <translation>beyaz karo</translation>
    </message>
    <message>
        <source>yellow school bus</source>
        <translation>sarı okul otobüsü</translation>
    </message>
    <message>
        <source>bunch of balloons</source>
        <translation>bir demet balon</translation>
    </message>
    <message>
        <source>red car, front view</source>
        <translation>kırmızı araba, önden görünüm</translation>
    </message>
    <message>
        <source>dump truck</source>
        <translation>damperli kamyon</translation>
    </message>
    <message>
        <source>black and white bird</source>
        <translation>siyah beyaz kuş</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>arı</translation>
    </message>
    <message>
        <source>pumpkin lantern</source>
        <translation>balkabağı feneri</translation>
    </message>
    <message>
        <source>ringed planet</source>
        <translation>halkalı gezegen</translation>
    </message>
    <message>
        <source>magenta tile</source>
        <translation>eflatun karo</translation>
    </message>
    <message>
        <source>yellow tile</source>
        <translation>sarı karo</translation>
    </message>
    <message>
        <source>brick block, upper half</source>
        <translation>tuğla blok, üst yarı</translation>
    </message>
    <message>
        <source>brick block, lower half</source>
        <translation>tuğla blok, alt yarı</translation>
    </message>
    <message>
        <source>pair of red rails, top</source>
        <translation>bir çift kırmızı ray, üst</translation>
    </message>
    <message>
        <source>pair of rails, middle</source>
        <translation>bir çift ray, orta</translation>
    </message>
    <message>
        <source>pair of rails, bottom</source>
        <translation>bir çift ray, alt</translation>
    </message>
    <message>
        <source>two short red bars at the left</source>
        <translation>solda iki kısa kırmızı çubuk</translation>
    </message>
    <message>
        <source>two short red bars at the right</source>
        <translation>sağda iki kısa kırmızı çubuk</translation>
    </message>
    <message>
        <source>two long red bars</source>
        <translation>iki uzun kırmızı çubuk</translation>
    </message>
    <message>
        <source>red ring target</source>
        <translation>kırmızı halkalı hedef</translation>
    </message>
    <message>
        <source>tube fitting, branch to the right</source>
        <translation>boru bağlantısı, sağa kollu</translation>
    </message>
    <message>
        <source>striped cable with a collar, left end</source>
        <translation>bilezikli çizgili kablo, sol uç</translation>
    </message>
    <message>
        <source>flame jet pointing right</source>
        <translation>sağa doğru alev püskürtmesi</translation>
    </message>
    <message>
        <source>coloured coil, upright, top</source>
        <translation>renkli yay, dik, üst</translation>
    </message>
    <message>
        <source>coloured coil, upright, bottom</source>
        <translation>renkli yay, dik, alt</translation>
    </message>
    <message>
        <source>flame pointing down</source>
        <translation>aşağı doğru alev</translation>
    </message>
    <message>
        <source>tube fitting, branch to the left</source>
        <translation>boru bağlantısı, sola kollu</translation>
    </message>
    <message>
        <source>water, top left</source>
        <translation>su, sol üst</translation>
    </message>
    <message>
        <source>water, bottom left</source>
        <translation>su, sol alt</translation>
    </message>
    <message>
        <source>lattice diamond, top left</source>
        <translation>kafes baklava, sol üst</translation>
    </message>
    <message>
        <source>lattice diamond, bottom left</source>
        <translation>kafes baklava, sol alt</translation>
    </message>
    <message>
        <source>cable with a collar, middle</source>
        <translation>bilezikli kablo, orta</translation>
    </message>
    <message>
        <source>coloured coil coupling, lying</source>
        <translation>renkli yay bağlantısı, yatık</translation>
    </message>
    <message>
        <source>coloured coil with an end cap</source>
        <translation>uç kapaklı renkli yay</translation>
    </message>
    <message>
        <source>circuit board</source>
        <translation>devre kartı</translation>
    </message>
    <message>
        <source>grey double door, left half</source>
        <translation>gri çift kapı, sol yarı</translation>
    </message>
    <message>
        <source>pointed grey arch, left half</source>
        <translation>sivri gri kemer, sol yarı</translation>
    </message>
    <message>
        <source>water, top middle</source>
        <translation>su, üst orta</translation>
    </message>
    <message>
        <source>water, bottom right</source>
        <translation>su, sağ alt</translation>
    </message>
    <message>
        <source>lattice diamond, top right</source>
        <translation>kafes baklava, sağ üst</translation>
    </message>
    <message>
        <source>lattice diamond, bottom right</source>
        <translation>kafes baklava, sağ alt</translation>
    </message>
    <message>
        <source>cable, right part</source>
        <translation>kablo, sağ parça</translation>
    </message>
    <message>
        <source>striped upright cable, top</source>
        <translation>çizgili dik kablo, üst</translation>
    </message>
    <message>
        <source>upright cable with a collar</source>
        <translation>bilezikli dik kablo</translation>
    </message>
    <message>
        <source>upright cable with a collar, bottom</source>
        <translation>bilezikli dik kablo, alt</translation>
    </message>
    <message>
        <source>double door, right half</source>
        <translation>çift kapı, sağ yarı</translation>
    </message>
    <message>
        <source>pointed arch, right half</source>
        <translation>sivri kemer, sağ yarı</translation>
    </message>
    <message>
        <source>water, top right</source>
        <translation>su, sağ üst</translation>
    </message>
    <message>
        <source>lever pointing right</source>
        <translation>sağa bakan kol</translation>
    </message>
    <message>
        <source>lever pointing left</source>
        <translation>sola bakan kol</translation>
    </message>
    <message>
        <source>red question mark</source>
        <translation>kırmızı soru işareti</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>A part of the palette or of a box as a screen reader speaks it: its number, then what it shows.</extracomment>
        <translation>Parça %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [MODEL | --help | --version]
</source>
        <extracomment>%1 is the program&apos;s name; the options keep their names.</extracomment>
        <translation>Kullanım: %1 [MODEL | --help | --version]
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
        <translation>Gridcraft parçalardan resim yapar: Şekiller paletinden bir parça seç ve
çalışma alanının kutularına bırak. Modeller, belgeler klasöründeki
Gridcraft klasöründe saklanır.

MODEL, bir model dosyası, Dosya aç ile açılır gibi hemen çalışma alanında
açılır; çalışma alanına bırakılan bir model dosyası da aynı şekilde açılır.

Seçenekler:
  -h, --help     Bu yardımı göster ve çık.
  -v, --version  Sürümü göster ve çık.

Qt&apos;nin kendi seçenekleri (-session, -platform, -display ve diğerleri)
Qt&apos;ye aktarılır.
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Picture Builder</source>
        <extracomment>The desktop entry&apos;s generic name: what kind of program this is, in two or three words.</extracomment>
        <translation>Resim Yapıcı</translation>
    </message>
    <message>
        <source>Build pictures from parts on a grid</source>
        <extracomment>The desktop entry&apos;s comment and the metainfo&apos;s summary: one short line.</extracomment>
        <translation>Izgara üzerinde parçalardan resimler yap</translation>
    </message>
    <message>
        <source>Gridcraft builds pictures from parts. Pick one of 240 small part pictures (metal strips, building parts, tubes, letters and digits, fun shapes) in the floating Shapes palette and drop it into the boxes of a 19 by 13 grid; each box holds a back part and a front part.</source>
        <translation>Gridcraft parçalardan resimler yapar. Yüzen Şekiller paletinde 240 küçük parça resminden birini (metal şeritler, yapı parçaları, borular, harfler ve rakamlar, eğlenceli şekiller) seç ve 19&apos;a 13&apos;lük bir ızgaranın kutularına bırak; her kutuda bir arka parça ve bir ön parça olur.</translation>
    </message>
    <message>
        <source>Models are saved and opened as small text files in the Gridcraft folder of your documents folder, where sample models are put on first start. Models can be printed on a black or a white background, and file managers show previews of them.</source>
        <translation>Modeller, belgeler klasöründeki Gridcraft klasöründe küçük metin dosyaları olarak kaydedilir ve açılır; ilk açılışta örnek modeller buraya konur. Modeller siyah ya da beyaz arka planla yazdırılabilir ve dosya yöneticileri onların önizlemelerini gösterir.</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Type a name for the model.</source>
        <translation>Model için bir ad yaz.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;.</source>
        <translation>Adda &quot;/&quot; olamaz.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;*&quot; or &quot;?&quot;.</source>
        <translation>Adda &quot;*&quot; ya da &quot;?&quot; olamaz.</translation>
    </message>
    <message>
        <source>A name cannot hold that character.</source>
        <translation>Adda bu karakter olamaz.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Ad noktayla başlayamaz: dosya gizli olurdu.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 bir klasör, dosya değil.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 normal bir dosya değil.</translation>
    </message>
    <message>
        <source>The computer says: %1.</source>
        <translation>Bilgisayar diyor ki: %1.</translation>
    </message>
    <message>
        <source>The computer gave no reason.</source>
        <translation>Bilgisayar bir neden söylemedi.</translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation>%1 diye bir dosya yok.</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>%1 klasörü yok.</translation>
    </message>
    <message>
        <source>The program is not allowed to read %1.</source>
        <translation>Programın %1 dosyasını okuma izni yok.</translation>
    </message>
    <message>
        <source>The disk could not be read. It may have been taken out, or be damaged.</source>
        <translation>Disk okunamadı. Çıkarılmış ya da bozulmuş olabilir.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Ad çok uzun.</translation>
    </message>
    <message>
        <source>The folder %1 is not there any more.</source>
        <translation>%1 klasörü artık yok.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 bir dosya, klasör değil.</translation>
    </message>
    <message>
        <source>The disk that holds the folder %1 can only be read, not written.</source>
        <translation>%1 klasörünün bulunduğu disk yalnızca okunabilir, yazılamaz.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>%1 dosyası salt okunur.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>%1 klasörüne yazılamıyor.</translation>
    </message>
    <message>
        <source>This computer lets the program write files of only %1 bytes, and the model needs %2.</source>
        <translation>Bu bilgisayar programın en çok %1 baytlık dosya yazmasına izin veriyor, model ise %2 bayt istiyor.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Diskte boş yer kalmadı.</translation>
    </message>
    <message>
        <source>You have used all the space you may use on the disk.</source>
        <translation>Diskte sana ayrılan yerin hepsini kullandın.</translation>
    </message>
    <message>
        <source>The file would be too large for the disk.</source>
        <translation>Dosya bu disk için çok büyük olurdu.</translation>
    </message>
    <message>
        <source>The name is too long: use at most %1 letters.</source>
        <translation>Ad çok uzun: en çok %1 harf kullan.</translation>
    </message>
    <message>
        <source>The disk could not be written. It may have been taken out, or be damaged.</source>
        <translation>Diske yazılamadı. Çıkarılmış ya da bozulmuş olabilir.</translation>
    </message>
    <message>
        <source>The model is not whole.</source>
        <translation>Model tam değil.</translation>
    </message>
    <message>
        <source>The file ends too soon: a part of the model is missing.</source>
        <translation>Dosya çok erken bitiyor: modelin bir kısmı eksik.</translation>
    </message>
    <message>
        <source>The file holds something that is not a number.</source>
        <translation>Dosyada sayı olmayan bir şey var.</translation>
    </message>
    <message>
        <source>The file holds a number that is too big.</source>
        <translation>Dosyada çok büyük bir sayı var.</translation>
    </message>
    <message>
        <source>The file holds a part number that does not exist.</source>
        <translation>Dosyada olmayan bir parça numarası var.</translation>
    </message>
    <message>
        <source>The file is too big to be a model.</source>
        <translation>Dosya bir model olmak için çok büyük.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The model was not printed: there is no printer set up on this computer.</source>
        <translation>Model yazdırılmadı: bu bilgisayarda kurulu bir yazıcı yok.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer could not be started.</source>
        <translation>Model yazdırılmadı: yazıcı başlatılamadı.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer refused the page.</source>
        <translation>Model yazdırılmadı: yazıcı sayfayı kabul etmedi.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The folder %1 holds too many kept models of this minute.</source>
        <translation>%1 klasöründe bu dakikada saklanmış çok fazla model var.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used.</source>
        <translation>%1 klasörü kullanılamıyor.</translation>
    </message>
    <message>
        <source>There is no folder to keep the model in.</source>
        <translation>Modeli saklayacak bir klasör yok.</translation>
    </message>
</context>
<context>
    <name>Thumbnailer</name>
    <message>
        <source>Usage: %1 [-s SIZE] INPUT.pic OUTPUT.png
</source>
        <translation>Kullanım: %1 [-s BOYUT] GİRDİ.pic ÇIKTI.png
</translation>
    </message>
    <message>
        <source>fit the preview in SIZE x SIZE pixels</source>
        <translation>önizlemeyi BOYUT x BOYUT piksele sığdır</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>bu yardımı göster</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>sürümü göster</translation>
    </message>
    <message>
        <source>Writes the picture of a Gridcraft model file as a PNG file, as the work
area shows it without grid lines. SIZE is the largest width and height;
0 or no -s writes the whole picture at one pixel per pixel (608 x 416).
OUTPUT is written in place when it is a regular file; a link, a folder,
a pipe, a device, a model file or a file that cannot be read is refused
(exit status 2).
</source>
        <translation>Bir Gridcraft model dosyasının resmini, çalışma alanının ızgara çizgileri
olmadan gösterdiği gibi PNG dosyası olarak yazar. BOYUT en büyük genişlik
ve yüksekliktir; 0 ya da -s olmadan resmin tamamı piksel piksel yazılır
(608 x 416). ÇIKTI normal bir dosyaysa yerinde yazılır; bağlantı, klasör,
boru, aygıt, model dosyası ya da okunamayan bir dosya reddedilir
(çıkış durumu 2).
</translation>
    </message>
    <message>
        <source>%1: SIZE must be a number from 0 to %2
</source>
        <translation>%1: BOYUT 0 ile %2 arasında bir sayı olmalı
</translation>
    </message>
    <message>
        <source>will not write %1: %2</source>
        <translation>%1 yazılmayacak: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>that is not a file name</source>
        <translation>bu bir dosya adı değil</translation>
    </message>
    <message>
        <source>that is the name of a model file</source>
        <translation>bu bir model dosyasının adı</translation>
    </message>
    <message>
        <source>its folder is named through a symbolic link</source>
        <translation>klasörü sembolik bir bağlantıyla gösteriliyor</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>bu bir sembolik bağlantı</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>bu bir klasör</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>bu normal bir dosya değil</translation>
    </message>
    <message>
        <source>a file of that name appeared while it was being made</source>
        <translation>yapılırken aynı adda bir dosya ortaya çıktı</translation>
    </message>
    <message>
        <source>its content cannot be read, so it may be a model</source>
        <translation>içeriği okunamıyor, yani bir model olabilir</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>açılırken değişti</translation>
    </message>
    <message>
        <source>it is the model file itself</source>
        <translation>bu, model dosyasının kendisi</translation>
    </message>
    <message>
        <source>the file has other names (hard links)</source>
        <translation>dosyanın başka adları var (sabit bağlantılar)</translation>
    </message>
    <message>
        <source>it holds a model</source>
        <translation>içinde bir model var</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>bir dosya değil</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it ends before its last box</source>
        <translation>bir Gridcraft modeli değil: son kutusundan önce bitiyor</translation>
    </message>
    <message>
        <source>is not a Gridcraft model</source>
        <translation>bir Gridcraft modeli değil</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it names a part there is none of</source>
        <translation>bir Gridcraft modeli değil: olmayan bir parçayı içeriyor</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>%1 is the model file, %2 what is wrong with it, %3 the details.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>the part pictures are damaged: %1</source>
        <translation>parça resimleri bozuk: %1</translation>
    </message>
    <message>
        <source>cannot make a PNG picture of %1 x %2 pixels</source>
        <translation>%1 x %2 piksellik PNG resmi yapılamıyor</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>gridcraft: the X server (DISPLAY=%1) does not answer.
</source>
        <translation>gridcraft: X sunucusu (DISPLAY=%1) yanıt vermiyor.
</translation>
    </message>
    <message>
        <source>there is no such platform (Qt has %1)</source>
        <translation>böyle bir platform yok (Qt&apos;de olanlar: %1)</translation>
    </message>
    <message>
        <source>there is no such platform</source>
        <translation>böyle bir platform yok</translation>
    </message>
    <message>
        <source>gridcraft: the window system cannot start: %1.
</source>
        <translation>gridcraft: pencere sistemi başlatılamıyor: %1.
</translation>
    </message>
    <message>
        <source>gridcraft: Qt&apos;s platform &quot;%1&quot; cannot start: %2.
</source>
        <translation>gridcraft: Qt&apos;nin &quot;%1&quot; platformu başlatılamıyor: %2.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay on top of the work area.
</source>
        <translation>gridcraft: hiçbir X sunucusu yanıt vermiyor, Wayland üzerinde çalışılıyor: Şekiller paleti çalışma alanının üstünde kalmayabilir.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, and Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland).
</source>
        <translation>gridcraft: hiçbir X sunucusu yanıt vermiyor ve Qt&apos;nin Wayland platformu kurulu değil (Debian paketi qt6-wayland).
</translation>
    </message>
    <message>
        <source>gridcraft: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).
</source>
        <translation>gridcraft: pencereleri gösterecek ekran yok (ne DISPLAY ne de WAYLAND_DISPLAY ayarlı).
</translation>
    </message>
    <message>
        <source>gridcraft: neither an X server (DISPLAY=%1) nor a Wayland compositor (WAYLAND_DISPLAY=%2) answers.
</source>
        <translation>gridcraft: ne bir X sunucusu (DISPLAY=%1) ne de bir Wayland bileşikleyicisi (WAYLAND_DISPLAY=%2) yanıt veriyor.
</translation>
    </message>
</context>
<context>
    <name>gridcraft::AMsgbox</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
</context>
<context>
    <name>gridcraft::AllYesNo</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
</context>
<context>
    <name>gridcraft::Display</name>
    <message>
        <source>&amp;Hide Grid - Shapes</source>
        <translation>Izgara/şekil &amp;gizle</translation>
    </message>
    <message>
        <source>Show &amp;Grid - Shapes</source>
        <translation>Izgara/şekil &amp;göster</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>Dosya &amp;aç</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Yazdır</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Temizle</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>&amp;Menüye dön</translation>
    </message>
    <message>
        <source>work area</source>
        <translation>çalışma alanı</translation>
    </message>
    <message>
        <source>Shapes is hidden</source>
        <translation>Şekiller gizli</translation>
    </message>
    <message>
        <source>Grid and Shapes hidden</source>
        <translation>Izgara ve Şekiller gizlendi</translation>
    </message>
    <message>
        <source>Grid and Shapes shown</source>
        <translation>Izgara ve Şekiller gösterildi</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 açıldı</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>%1 olarak kaydedildi</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Geri alındı</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Geri alınacak bir şey yok</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Yinelendi</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Yinelenecek bir şey yok</translation>
    </message>
    <message>
        <source>Every box is empty</source>
        <translation>Bütün kutular boş</translation>
    </message>
</context>
<context>
    <name>gridcraft::FileInfo</name>
    <message>
        <source>File Name:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>List files of Type:</source>
        <translation>Dosya türü:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Klasör:</translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation>Sürücüler:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Picture Data (*.pic)</source>
        <translation>Model dosyası (*.pic)</translation>
    </message>
    <message>
        <source>Must use .PIC</source>
        <translation>.PIC kullanmalısın</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The file dialog&apos;s title when it opens a model.</extracomment>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The file dialog&apos;s title when it saves a model.</extracomment>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <extracomment>%1 is a folder, %2 what the system said of it.</extracomment>
        <translation>%1 klasörü açılamıyor: %2</translation>
    </message>
    <message>
        <source>The name holds a NUL character</source>
        <translation>Adda NUL karakteri var</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
</context>
<context>
    <name>gridcraft::HelpAll</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
</context>
<context>
    <name>gridcraft::Licence</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
</context>
<context>
    <name>gridcraft::MDIContainer</name>
    <message>
        <source>Gridcraft Menu</source>
        <translation>Gridcraft Menü</translation>
    </message>
    <message>
        <source> error </source>
        <translation> hata </translation>
    </message>
</context>
<context>
    <name>gridcraft::MainMenu</name>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Oluştur</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>main menu</source>
        <translation>ana menü</translation>
    </message>
</context>
<context>
    <name>gridcraft::SessionEnd</name>
    <message>
        <source>Your model was not saved when Gridcraft last stopped. It is kept as %1 in the folder %2.</source>
        <translation>Gridcraft son kapandığında modelin kaydedilmemişti. Model, %2 klasöründe %1 olarak saklanıyor.</translation>
    </message>
    <message>
        <source>Your changes to %1 were not saved when Gridcraft last stopped. They are kept as %2 in the folder %3.</source>
        <translation>Gridcraft son kapandığında %1 üzerindeki değişikliklerin kaydedilmemişti. Değişiklikler, %3 klasöründe %2 olarak saklanıyor.</translation>
    </message>
</context>
<context>
    <name>gridcraft::Shapes</name>
    <message>
        <source>Mechanical Parts    1</source>
        <translation>Mekanik                 1</translation>
    </message>
    <message>
        <source>Building Materials   2</source>
        <translation>Yapı                        2</translation>
    </message>
    <message>
        <source>Tube Fittings          3</source>
        <translation>Borular                  3</translation>
    </message>
    <message>
        <source>Kid&apos;s Corner           4</source>
        <translation>Çocuk Köşesi         4</translation>
    </message>
    <message>
        <source>Kid&apos;s Fun Shapes    5</source>
        <translation>Eğlenceli Şekiller   5</translation>
    </message>
    <message>
        <source>Misc.                    6</source>
        <translation>Karışık                   6</translation>
    </message>
    <message>
        <source>Left click on any part in &apos;Shapes&apos;, then left click the box in the main work area where you wish to place the part.</source>
        <translation>&apos;Şekiller&apos; içinde bir parçaya sol tıkla, sonra çalışma alanında parçayı koymak istediğin kutuya sol tıkla.</translation>
    </message>
    <message>
        <source>To erase a part in a work area box, right click on it.</source>
        <translation>Çalışma alanındaki bir kutudan parça silmek için üstüne sağ tıkla.</translation>
    </message>
    <message>
        <source>Two parts can be put in the same box, the first one goes to the back and the second one in front.</source>
        <translation>Aynı kutuya iki parça konabilir: ilki arkaya, ikincisi öne gider.</translation>
    </message>
    <message>
        <source>Click &lt;&lt; or &gt;&gt; button to select pages 1 - 6.</source>
        <translation>1 - 6 arası sayfaları seçmek için &lt;&lt; ya da &gt;&gt; düğmesine tıkla.</translation>
    </message>
    <message>
        <source>Click on &apos;Shapes&apos; title bar and drag it to a new position.</source>
        <translation>&apos;Şekiller&apos; başlık çubuğuna tıkla ve yeni bir yere sürükle.</translation>
    </message>
    <message>
        <source>Without a mouse: F6 goes from the work area to &apos;Shapes&apos; and back; the arrow keys move in either, Enter picks a part or places it, Delete erases.</source>
        <translation>Faresiz: F6 çalışma alanından &apos;Şekiller&apos;e gider ve geri döner; ok tuşları ikisinde de gezinir, Enter parçayı seçer ya da koyar, Delete siler.</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Şekiller</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Help shown over the page</source>
        <translation>Yardım sayfanın üstünde gösteriliyor</translation>
    </message>
    <message>
        <source>Help closed</source>
        <translation>Yardım kapatıldı</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, seçildi</translation>
    </message>
</context>
<context>
    <name>gridcraft::WorkSurface</name>
    <message>
        <source>empty</source>
        <extracomment>A box&apos;s layer that holds no part, as a screen reader says it.</extracomment>
        <translation>boş</translation>
    </message>
    <message>
        <source>Row %1, column %2, back: %3; front: %4</source>
        <extracomment>A box of the work area as a screen reader says it: %1 and %2 its row and column, %3 and %4 the parts at its back and its front.</extracomment>
        <translation>Satır %1, sütun %2, arka: %3; ön: %4</translation>
    </message>
</context>
<context>
    <name>gridcraft::texts</name>
    <message>
        <source> Gridcraft is free software under the GNU General Public License, version 3
 or later: you may use, change and share it under that licence.
 It comes with no warranty of any kind.</source>
        <extracomment>The help window&apos;s terms of use: three lines, each beginning with a space.</extracomment>
        <translation> Gridcraft, GNU Genel Kamu Lisansı sürüm 3 ya da sonraki bir sürüm altında
 özgür bir yazılımdır: bu lisansa göre onu kullanabilir, değiştirebilir ve
 paylaşabilirsin. Hiçbir garantisi yoktur.</translation>
    </message>
    <message>
        <source>File not found or wrong format. Check Filename and/or Directory.</source>
        <translation>Dosya bulunamadı ya da biçimi yanlış. Dosya adını ve klasörü kontrol et.</translation>
    </message>
    <message>
        <source>%1 Bad Filename. Must be in the form MYFILE.PIC</source>
        <extracomment>%1 is the file name the user chose.</extracomment>
        <translation>%1 Dosya adı hatalı. MYFILE.PIC biçiminde olmalı</translation>
    </message>
    <message>
        <source> Continue with Printout.</source>
        <translation> Yazdırmaya devam edilsin mi?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before exiting.</source>
        <translation>Değişiklik yaptın. Çıkmadan önce modeli kaydetmek ister misin?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing.</source>
        <translation>Değişiklik yaptın. Silmeden önce modeli kaydetmek ister misin?</translation>
    </message>
    <message>
        <source>With white background.</source>
        <translation>Beyaz arka planla mı?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing by opening a new file.</source>
        <translation>Değişiklik yaptın. Yeni dosya açılınca model silinecek; önce kaydetmek ister misin?</translation>
    </message>
    <message>
        <source>The Gridcraft developers</source>
        <translation>Gridcraft geliştiricileri</translation>
    </message>
    <message>
        <source>(no postal address)</source>
        <translation>(posta adresi yok)</translation>
    </message>
    <message>
        <source> All command buttons are named for the function that they will perform
 when clicked.</source>
        <translation> Her düğmenin adı, tıklayınca ne yaptığını söyler.</translation>
    </message>
    <message>
        <source> To build a model, left click on the part required in the Shapes panel,
 then left click on a box in the work area where you wish to place that
 part.</source>
        <translation> Bir model yapmak için Şekiller panelinde istediğin parçaya sol tıkla, sonra
 çalışma alanında o parçayı koymak istediğin kutuya sol tıkla.</translation>
    </message>
    <message>
        <source> To erase a part in the work area, right click on it.</source>
        <translation> Çalışma alanındaki bir parçayı silmek için üstüne sağ tıkla.</translation>
    </message>
    <message>
        <source> Two parts can be placed in the same box, the first part goes to the
 back and the second part in front of it.</source>
        <translation> Aynı kutuya iki parça konabilir: ilk parça arkaya, ikinci parça onun önüne
 gider.</translation>
    </message>
    <message>
        <source> Unless the second part is a solid and fills the box, the portion of the
 back part which is not covered will show behind the one in front.</source>
        <translation> İkinci parça dolu değilse ve kutuyu tam kaplamıyorsa, arkadaki parçanın
 örtülmeyen kısmı öndekinin arkasında görünür.</translation>
    </message>
    <message>
        <source> To select Shape pages 1 through 6, click on the &lt;&lt; or &gt;&gt; scroll button.</source>
        <translation> 1&apos;den 6&apos;ya kadar Şekil sayfalarını seçmek için &lt;&lt; ya da &gt;&gt; düğmesine tıkla.</translation>
    </message>
    <message>
        <source> To uncover the work area under the Shapes panel container, click and
 hold down the mouse button on the title bar then drag it to a new positon
 anywhere on the screen.</source>
        <translation> Şekiller panelinin altındaki çalışma alanını açmak için başlık çubuğuna
 tıkla, fare düğmesini basılı tut ve paneli ekranda istediğin yere sürükle.</translation>
    </message>
    <message>
        <source> Kid&apos;s Corner is included to teach children to recognize letters and numbers,
 also create words from letters and perform simple math.</source>
        <translation> Çocuk Köşesi, çocukların harfleri ve rakamları tanıması, harflerden
 kelimeler yapması ve basit hesaplar yapması için vardır.</translation>
    </message>
    <message>
        <source> Sample files included, click Open File button to select one to view.</source>
        <translation> Örnek dosyalar da var: birini açıp bakmak için Dosya aç düğmesine tıkla.</translation>
    </message>
    <message>
        <source> When building a large model, save it often so that if you are not satisfied
 with the latest additions you can retrieve the previous best one from disk.</source>
        <translation> Büyük bir model yaparken onu sık sık kaydet. Böylece son eklediklerini
 beğenmezsen, önceki iyi modeli diskten geri açabilirsin.</translation>
    </message>
    <message>
        <source> Printing a model allows a choice of black or white background.</source>
        <translation> Bir modeli yazdırırken siyah ya da beyaz arka planı seçebilirsin.</translation>
    </message>
    <message>
        <source> Open File &apos;Panels.pic&apos; to see all main shapes and where they are located.
 These can be printed for easy reference.</source>
        <translation> Bütün ana şekilleri ve nerede olduklarını görmek için &apos;Panels.pic&apos;
 dosyasını aç. Kolayca bakmak için bunları yazdırabilirsin.</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Telif hakkı</translation>
    </message>
    <message>
        <source>Copyright (C)</source>
        <translation>Telif hakkı (C)</translation>
    </message>
    <message>
        <source>  Free software under the GNU General
  Public License, version 3 or later:
  use it, change it and share it.
  It comes with no warranty of any kind.</source>
        <extracomment>The notice window&apos;s terms of use: four short lines, each beginning with two spaces.</extracomment>
        <translation>  GNU GPL sürüm 3 ya da sonrası
  altında özgür yazılım:
  kullan, değiştir ve paylaş.
  Hiçbir garantisi yoktur.</translation>
    </message>
</context>
</TS>
