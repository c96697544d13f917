<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Catalogue</name>
    <message>
        <source>dome, left piece</source>
        <translation>圆顶，左边一块</translation>
    </message>
    <message>
        <source>long lying strip, left end</source>
        <translation>横放的长条，左端</translation>
    </message>
    <message>
        <source>square frame, top left</source>
        <translation>方框，左上</translation>
    </message>
    <message>
        <source>square frame, bottom left</source>
        <translation>方框，左下</translation>
    </message>
    <message>
        <source>short lying strip, left end</source>
        <translation>横放的短条，左端</translation>
    </message>
    <message>
        <source>diamond frame, top left</source>
        <translation>菱形框，左上</translation>
    </message>
    <message>
        <source>diamond frame, bottom left</source>
        <translation>菱形框，左下</translation>
    </message>
    <message>
        <source>H-shaped frame, left half</source>
        <translation>H 形框，左半边</translation>
    </message>
    <message>
        <source>large triangle, left half</source>
        <translation>大三角形，左半边</translation>
    </message>
    <message>
        <source>inverted triangle, left half</source>
        <translation>倒三角形，左半边</translation>
    </message>
    <message>
        <source>dome, middle</source>
        <translation>圆顶，中间</translation>
    </message>
    <message>
        <source>long lying strip, middle</source>
        <translation>横放的长条，中间</translation>
    </message>
    <message>
        <source>square frame, top right</source>
        <translation>方框，右上</translation>
    </message>
    <message>
        <source>square frame, bottom right</source>
        <translation>方框，右下</translation>
    </message>
    <message>
        <source>short lying strip, right end</source>
        <translation>横放的短条，右端</translation>
    </message>
    <message>
        <source>diamond frame, top right</source>
        <translation>菱形框，右上</translation>
    </message>
    <message>
        <source>diamond frame, bottom right</source>
        <translation>菱形框，右下</translation>
    </message>
    <message>
        <source>H-shaped frame, right half</source>
        <translation>H 形框，右半边</translation>
    </message>
    <message>
        <source>large triangle, right half</source>
        <translation>大三角形，右半边</translation>
    </message>
    <message>
        <source>inverted triangle, right half</source>
        <translation>倒三角形，右半边</translation>
    </message>
    <message>
        <source>dome, right piece</source>
        <translation>圆顶，右边一块</translation>
    </message>
    <message>
        <source>long lying strip, right end</source>
        <translation>横放的长条，右端</translation>
    </message>
    <message>
        <source>cross-shaped plate</source>
        <translation>十字形板</translation>
    </message>
    <message>
        <source>short upright strip, top end</source>
        <translation>竖放的短条，上端</translation>
    </message>
    <message>
        <source>short upright strip, bottom end</source>
        <translation>竖放的短条，下端</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>圆盘</translation>
    </message>
    <message>
        <source>wheel with a dark tyre</source>
        <translation>带深色轮胎的轮子</translation>
    </message>
    <message>
        <source>plain square outline</source>
        <translation>简单的方形轮廓</translation>
    </message>
    <message>
        <source>rectangular frame, perforated top and bottom</source>
        <translation>长方形框，上下有孔</translation>
    </message>
    <message>
        <source>narrow upright plate at the right edge</source>
        <translation>靠右边的窄竖板</translation>
    </message>
    <message>
        <source>long upright strip, top end</source>
        <translation>竖放的长条，上端</translation>
    </message>
    <message>
        <source>long upright strip, middle</source>
        <translation>竖放的长条，中间</translation>
    </message>
    <message>
        <source>long upright strip, bottom end</source>
        <translation>竖放的长条，下端</translation>
    </message>
    <message>
        <source>triangular gable plate</source>
        <translation>三角形山墙板</translation>
    </message>
    <message>
        <source>square plate with 4 by 4 holes</source>
        <translation>有 4 乘 4 个孔的方板</translation>
    </message>
    <message>
        <source>rectangular plate, upper half</source>
        <translation>长方形板，上半边</translation>
    </message>
    <message>
        <source>rectangular plate, lower half</source>
        <translation>长方形板，下半边</translation>
    </message>
    <message>
        <source>frame of strips, upper half</source>
        <translation>长条拼成的框，上半边</translation>
    </message>
    <message>
        <source>frame of strips, lower half</source>
        <translation>长条拼成的框，下半边</translation>
    </message>
    <message>
        <source>narrow upright plate at the left edge</source>
        <translation>靠左边的窄竖板</translation>
    </message>
    <message>
        <source>grey slab, left part</source>
        <translation>灰色石板，左边部分</translation>
    </message>
    <message>
        <source>pair of narrow louvred shutters</source>
        <translation>一对窄百叶窗</translation>
    </message>
    <message>
        <source>railing, left end</source>
        <translation>栏杆，左端</translation>
    </message>
    <message>
        <source>red roof truss, upper left slope</source>
        <translation>红色屋架，左上斜面</translation>
    </message>
    <message>
        <source>roof truss, lower left</source>
        <translation>屋架，左下</translation>
    </message>
    <message>
        <source>red and white boards</source>
        <translation>红白木板</translation>
    </message>
    <message>
        <source>grey pyramid plate, top left</source>
        <translation>灰色金字塔板，左上</translation>
    </message>
    <message>
        <source>pyramid plate, bottom left</source>
        <translation>金字塔板，左下</translation>
    </message>
    <message>
        <source>brick diamond, top left</source>
        <translation>砖砌菱形，左上</translation>
    </message>
    <message>
        <source>brick diamond, bottom left</source>
        <translation>砖砌菱形，左下</translation>
    </message>
    <message>
        <source>grey slab, middle</source>
        <translation>灰色石板，中间</translation>
    </message>
    <message>
        <source>double window with two panes</source>
        <translation>两块玻璃的双窗</translation>
    </message>
    <message>
        <source>railing, middle</source>
        <translation>栏杆，中间</translation>
    </message>
    <message>
        <source>roof truss, upper middle</source>
        <translation>屋架，上面中间</translation>
    </message>
    <message>
        <source>roof truss, lower middle</source>
        <translation>屋架，下面中间</translation>
    </message>
    <message>
        <source>yellow tiled roof, left slope</source>
        <translation>黄色瓦屋顶，左斜面</translation>
    </message>
    <message>
        <source>pyramid plate, top right</source>
        <translation>金字塔板，右上</translation>
    </message>
    <message>
        <source>pyramid plate, bottom right</source>
        <translation>金字塔板，右下</translation>
    </message>
    <message>
        <source>brick diamond, top right</source>
        <translation>砖砌菱形，右上</translation>
    </message>
    <message>
        <source>brick diamond, bottom right</source>
        <translation>砖砌菱形，右下</translation>
    </message>
    <message>
        <source>grey slab, right part</source>
        <translation>灰色石板，右边部分</translation>
    </message>
    <message>
        <source>louvred panel</source>
        <translation>百叶板</translation>
    </message>
    <message>
        <source>railing, right end</source>
        <translation>栏杆，右端</translation>
    </message>
    <message>
        <source>roof truss, upper right slope</source>
        <translation>屋架，右上斜面</translation>
    </message>
    <message>
        <source>roof truss, lower right</source>
        <translation>屋架，右下</translation>
    </message>
    <message>
        <source>tiled roof, middle</source>
        <translation>瓦屋顶，中间</translation>
    </message>
    <message>
        <source>grey arch, left half</source>
        <translation>灰色拱门，左半边</translation>
    </message>
    <message>
        <source>upright pipe with a coupling</source>
        <translation>带接头的竖管</translation>
    </message>
    <message>
        <source>pipe ending in a nozzle</source>
        <translation>末端带喷嘴的管子</translation>
    </message>
    <message>
        <source>cyan window with four red panes</source>
        <translation>有四块红玻璃的青色窗户</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <translation>红砖墙</translation>
    </message>
    <message>
        <source>red ladder</source>
        <translation>红色梯子</translation>
    </message>
    <message>
        <source>green window with four cyan panes</source>
        <translation>有四块青色玻璃的绿色窗户</translation>
    </message>
    <message>
        <source>blue square frame</source>
        <translation>蓝色方框</translation>
    </message>
    <message>
        <source>red window frame with four panes</source>
        <translation>有四块玻璃的红色窗框</translation>
    </message>
    <message>
        <source>tiled roof, right slope</source>
        <translation>瓦屋顶，右斜面</translation>
    </message>
    <message>
        <source>grey arch, right half</source>
        <translation>灰色拱门，右半边</translation>
    </message>
    <message>
        <source>thin red bar across</source>
        <translation>横放的细红条</translation>
    </message>
    <message>
        <source>short red bar, left part</source>
        <translation>红色短条，左边部分</translation>
    </message>
    <message>
        <source>short red bar, right part</source>
        <translation>红色短条，右边部分</translation>
    </message>
    <message>
        <source>lying tube frame, left</source>
        <translation>横放的管子框，左边</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top left</source>
        <translation>竖条纹菱形，左上</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom left</source>
        <translation>竖条纹菱形，左下</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top left</source>
        <translation>横条纹菱形，左上</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom left</source>
        <translation>横条纹菱形，左下</translation>
    </message>
    <message>
        <source>lying tube with a branch down</source>
        <translation>向下分叉的横管</translation>
    </message>
    <message>
        <source>tube from above turning right</source>
        <translation>从上面来向右拐的管子</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, left half</source>
        <translation>横条纹小菱形，左半边</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, top half</source>
        <translation>竖条纹小菱形，上半边</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, bottom half</source>
        <translation>竖条纹小菱形，下半边</translation>
    </message>
    <message>
        <source>lying tube frame, middle</source>
        <translation>横放的管子框，中间</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top right</source>
        <translation>竖条纹菱形，右上</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom right</source>
        <translation>竖条纹菱形，右下</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top right</source>
        <translation>横条纹菱形，右上</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom right</source>
        <translation>横条纹菱形，右下</translation>
    </message>
    <message>
        <source>upright tube with a branch to the right</source>
        <translation>向右分叉的竖管</translation>
    </message>
    <message>
        <source>straight lying tube</source>
        <translation>直的横管</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, right half</source>
        <translation>横条纹小菱形，右半边</translation>
    </message>
    <message>
        <source>diamond tube frame, top left</source>
        <translation>菱形管子框，左上</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom left</source>
        <translation>菱形管子框，左下</translation>
    </message>
    <message>
        <source>lying tube frame, right</source>
        <translation>横放的管子框，右边</translation>
    </message>
    <message>
        <source>striped flared cap</source>
        <translation>条纹喇叭形盖子</translation>
    </message>
    <message>
        <source>four-way tube cross</source>
        <translation>四通管</translation>
    </message>
    <message>
        <source>square tube frame, top left</source>
        <translation>方形管子框，左上</translation>
    </message>
    <message>
        <source>square tube frame, bottom left</source>
        <translation>方形管子框，左下</translation>
    </message>
    <message>
        <source>upright tube with a branch from the left</source>
        <translation>从左边分叉进来的竖管</translation>
    </message>
    <message>
        <source>straight upright tube</source>
        <translation>直的竖管</translation>
    </message>
    <message>
        <source>striped flared end</source>
        <translation>条纹喇叭形管口</translation>
    </message>
    <message>
        <source>diamond tube frame, top right</source>
        <translation>菱形管子框，右上</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom right</source>
        <translation>菱形管子框，右下</translation>
    </message>
    <message>
        <source>upright tube frame, top</source>
        <translation>竖放的管子框，上面</translation>
    </message>
    <message>
        <source>upright tube frame, middle</source>
        <translation>竖放的管子框，中间</translation>
    </message>
    <message>
        <source>upright tube frame, bottom</source>
        <translation>竖放的管子框，下面</translation>
    </message>
    <message>
        <source>square tube frame, top right</source>
        <translation>方形管子框，右上</translation>
    </message>
    <message>
        <source>square tube frame, bottom right</source>
        <translation>方形管子框，右下</translation>
    </message>
    <message>
        <source>red upright rod</source>
        <translation>竖放的红杆</translation>
    </message>
    <message>
        <source>lying tube with a coupling</source>
        <translation>带接头的横管</translation>
    </message>
    <message>
        <source>red rod, upper part</source>
        <translation>红杆，上面部分</translation>
    </message>
    <message>
        <source>red rod, lower part</source>
        <translation>红杆，下面部分</translation>
    </message>
    <message>
        <source>tube end fitting with a red rod</source>
        <translation>带红杆的管子端头</translation>
    </message>
    <message>
        <source>letter a</source>
        <translation>字母 a</translation>
    </message>
    <message>
        <source>letter e</source>
        <translation>字母 e</translation>
    </message>
    <message>
        <source>letter i</source>
        <translation>字母 i</translation>
    </message>
    <message>
        <source>letter m</source>
        <translation>字母 m</translation>
    </message>
    <message>
        <source>letter q</source>
        <translation>字母 q</translation>
    </message>
    <message>
        <source>letter u</source>
        <translation>字母 u</translation>
    </message>
    <message>
        <source>letter y</source>
        <translation>字母 y</translation>
    </message>
    <message>
        <source>digit 1</source>
        <translation>数字 1</translation>
    </message>
    <message>
        <source>digit 5</source>
        <translation>数字 5</translation>
    </message>
    <message>
        <source>digit 9</source>
        <translation>数字 9</translation>
    </message>
    <message>
        <source>letter b</source>
        <translation>字母 b</translation>
    </message>
    <message>
        <source>letter f</source>
        <translation>字母 f</translation>
    </message>
    <message>
        <source>letter j</source>
        <translation>字母 j</translation>
    </message>
    <message>
        <source>letter n</source>
        <translation>字母 n</translation>
    </message>
    <message>
        <source>letter r</source>
        <translation>字母 r</translation>
    </message>
    <message>
        <source>letter v</source>
        <translation>字母 v</translation>
    </message>
    <message>
        <source>letter z</source>
        <translation>字母 z</translation>
    </message>
    <message>
        <source>digit 2</source>
        <translation>数字 2</translation>
    </message>
    <message>
        <source>digit 6</source>
        <translation>数字 6</translation>
    </message>
    <message>
        <source>digit 0</source>
        <translation>数字 0</translation>
    </message>
    <message>
        <source>letter c</source>
        <translation>字母 c</translation>
    </message>
    <message>
        <source>letter g</source>
        <translation>字母 g</translation>
    </message>
    <message>
        <source>letter k</source>
        <translation>字母 k</translation>
    </message>
    <message>
        <source>letter o</source>
        <translation>字母 o</translation>
    </message>
    <message>
        <source>letter s</source>
        <translation>字母 s</translation>
    </message>
    <message>
        <source>letter w</source>
        <translation>字母 w</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>加号</translation>
    </message>
    <message>
        <source>digit 3</source>
        <translation>数字 3</translation>
    </message>
    <message>
        <source>digit 7</source>
        <translation>数字 7</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>等号</translation>
    </message>
    <message>
        <source>letter d</source>
        <translation>字母 d</translation>
    </message>
    <message>
        <source>letter h</source>
        <translation>字母 h</translation>
    </message>
    <message>
        <source>letter l</source>
        <translation>字母 l</translation>
    </message>
    <message>
        <source>letter p</source>
        <translation>字母 p</translation>
    </message>
    <message>
        <source>letter t</source>
        <translation>字母 t</translation>
    </message>
    <message>
        <source>letter x</source>
        <translation>字母 x</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>减号</translation>
    </message>
    <message>
        <source>digit 4</source>
        <translation>数字 4</translation>
    </message>
    <message>
        <source>digit 8</source>
        <translation>数字 8</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>除号</translation>
    </message>
    <message>
        <source>grey wolf&apos;s head</source>
        <translation>灰狼的头</translation>
    </message>
    <message>
        <source>crescent moon with a face</source>
        <translation>有脸的弯月亮</translation>
    </message>
    <message>
        <source>red frog</source>
        <translation>红青蛙</translation>
    </message>
    <message>
        <source>birthday cake with three candles</source>
        <translation>插着三根蜡烛的生日蛋糕</translation>
    </message>
    <message>
        <source>Christmas tree</source>
        <translation>圣诞树</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>帆船</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>雪人</translation>
    </message>
    <message>
        <source>blue tile</source>
        <translation>蓝色方块</translation>
    </message>
    <message>
        <source>cyan tile</source>
        <translation>青色方块</translation>
    </message>
    <message>
        <source>purple tile</source>
        <translation>紫色方块</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>白兔子</translation>
    </message>
    <message>
        <source>red and grey fox</source>
        <translation>红灰色的狐狸</translation>
    </message>
    <message>
        <source>red and yellow fish</source>
        <translation>红黄色的鱼</translation>
    </message>
    <message>
        <source>autumn leaf</source>
        <translation>秋天的叶子</translation>
    </message>
    <message>
        <source>clock face</source>
        <translation>钟面</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>绿色的树</translation>
    </message>
    <message>
        <source>painted egg</source>
        <translation>彩蛋</translation>
    </message>
    <message>
        <source>dark grey tile</source>
        <translation>深灰色方块</translation>
    </message>
    <message>
        <source>green tile</source>
        <translation>绿色方块</translation>
    </message>
    <message>
        <source>red tile</source>
        <translation>红色方块</translation>
    </message>
    <message>
        <source>child&apos;s face with red hair</source>
        <translation>红头发小孩的脸</translation>
    </message>
    <message>
        <source>face with curly hair and glasses</source>
        <translation>卷发戴眼镜的脸</translation>
    </message>
    <message>
        <source>person in a blue cap</source>
        <translation>戴蓝帽子的人</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>太阳</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>笑脸</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>航天飞机</translation>
    </message>
    <message>
        <source>elephant&apos;s head</source>
        <translation>大象的头</translation>
    </message>
    <message>
        <source>the Earth</source>
        <translation>地球</translation>
    </message>
    <message>
        <source>light grey tile</source>
        <translation>浅灰色方块</translation>
    </message>
    <message>
        <source>white tile</source>
        <translation>白色方块</translation>
    </message>
    <message>
        <source>yellow school bus</source>
        <translation>黄色校车</translation>
    </message>
    <message>
        <source>bunch of balloons</source>
        <translation>一串气球</translation>
    </message>
    <message>
        <source>red car, front view</source>
        <translation>红色汽车，正面</translation>
    </message>
    <message>
        <source>dump truck</source>
        <translation>自卸卡车</translation>
    </message>
    <message>
        <source>black and white bird</source>
        <translation>黑白色的鸟</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>蜜蜂</translation>
    </message>
    <message>
        <source>pumpkin lantern</source>
        <translation>南瓜灯</translation>
    </message>
    <message>
        <source>ringed planet</source>
        <translation>带环的行星</translation>
    </message>
    <message>
        <source>magenta tile</source>
        <translation>品红色方块</translation>
    </message>
    <message>
        <source>yellow tile</source>
        <translation>黄色方块</translation>
    </message>
    <message>
        <source>brick block, upper half</source>
        <translation>砖块，上半边</translation>
    </message>
    <message>
        <source>brick block, lower half</source>
        <translation>砖块，下半边</translation>
    </message>
    <message>
        <source>pair of red rails, top</source>
        <translation>一对红色铁轨，上面</translation>
    </message>
    <message>
        <source>pair of rails, middle</source>
        <translation>一对铁轨，中间</translation>
    </message>
    <message>
        <source>pair of rails, bottom</source>
        <translation>一对铁轨，下面</translation>
    </message>
    <message>
        <source>two short red bars at the left</source>
        <translation>左边两根红色短条</translation>
    </message>
    <message>
        <source>two short red bars at the right</source>
        <translation>右边两根红色短条</translation>
    </message>
    <message>
        <source>two long red bars</source>
        <translation>两根红色长条</translation>
    </message>
    <message>
        <source>red ring target</source>
        <translation>红色圆环靶子</translation>
    </message>
    <message>
        <source>tube fitting, branch to the right</source>
        <translation>管子接头，向右分叉</translation>
    </message>
    <message>
        <source>striped cable with a collar, left end</source>
        <translation>带套环的条纹电线，左端</translation>
    </message>
    <message>
        <source>flame jet pointing right</source>
        <translation>向右喷的火焰</translation>
    </message>
    <message>
        <source>coloured coil, upright, top</source>
        <translation>彩色弹簧，竖放，上面</translation>
    </message>
    <message>
        <source>coloured coil, upright, bottom</source>
        <translation>彩色弹簧，竖放，下面</translation>
    </message>
    <message>
        <source>flame pointing down</source>
        <translation>向下的火焰</translation>
    </message>
    <message>
        <source>tube fitting, branch to the left</source>
        <translation>管子接头，向左分叉</translation>
    </message>
    <message>
        <source>water, top left</source>
        <translation>水，左上</translation>
    </message>
    <message>
        <source>water, bottom left</source>
        <translation>水，左下</translation>
    </message>
    <message>
        <source>lattice diamond, top left</source>
        <translation>花格菱形，左上</translation>
    </message>
    <message>
        <source>lattice diamond, bottom left</source>
        <translation>花格菱形，左下</translation>
    </message>
    <message>
        <source>cable with a collar, middle</source>
        <translation>带套环的电线，中间</translation>
    </message>
    <message>
        <source>coloured coil coupling, lying</source>
        <translation>彩色弹簧接头，横放</translation>
    </message>
    <message>
        <source>coloured coil with an end cap</source>
        <translation>带端盖的彩色弹簧</translation>
    </message>
    <message>
        <source>circuit board</source>
        <translation>电路板</translation>
    </message>
    <message>
        <source>grey double door, left half</source>
        <translation>灰色双开门，左半边</translation>
    </message>
    <message>
        <source>pointed grey arch, left half</source>
        <translation>灰色尖拱门，左半边</translation>
    </message>
    <message>
        <source>water, top middle</source>
        <translation>水，上面中间</translation>
    </message>
    <message>
        <source>water, bottom right</source>
        <translation>水，右下</translation>
    </message>
    <message>
        <source>lattice diamond, top right</source>
        <translation>花格菱形，右上</translation>
    </message>
    <message>
        <source>lattice diamond, bottom right</source>
        <translation>花格菱形，右下</translation>
    </message>
    <message>
        <source>cable, right part</source>
        <translation>电线，右边部分</translation>
    </message>
    <message>
        <source>striped upright cable, top</source>
        <translation>条纹竖电线，上面</translation>
    </message>
    <message>
        <source>upright cable with a collar</source>
        <translation>带套环的竖电线</translation>
    </message>
    <message>
        <source>upright cable with a collar, bottom</source>
        <translation>带套环的竖电线，下面</translation>
    </message>
    <message>
        <source>double door, right half</source>
        <translation>双开门，右半边</translation>
    </message>
    <message>
        <source>pointed arch, right half</source>
        <translation>尖拱门，右半边</translation>
    </message>
    <message>
        <source>water, top right</source>
        <translation>水，右上</translation>
    </message>
    <message>
        <source>lever pointing right</source>
        <translation>向右的拉杆</translation>
    </message>
    <message>
        <source>lever pointing left</source>
        <translation>向左的拉杆</translation>
    </message>
    <message>
        <source>red question mark</source>
        <translation>红色问号</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>A part of the palette or of a box as a screen reader speaks it: its number, then what it shows.</extracomment>
        <translation>零件 %1：%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [MODEL | --help | --version]
</source>
        <extracomment>%1 is the program&apos;s name; the options keep their names.</extracomment>
        <translation>用法：%1 [模型 | --help | --version]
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
        <translation>Gridcraft 用零件搭图画：在“形状”面板里选一个零件，
放到工作区的格子里。模型保存在你的文档文件夹里的
Gridcraft 文件夹中。

模型（一个模型文件）会马上在工作区里打开，就像用“打开”打开一样；
拖到工作区上的模型文件也会这样打开。

选项：
  -h, --help     显示这个帮助并退出。
  -v, --version  显示版本并退出。

Qt 自己的选项（-session、-platform、-display 等）会交给 Qt。
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Picture Builder</source>
        <extracomment>The desktop entry&apos;s generic name: what kind of program this is, in two or three words.</extracomment>
        <translation>拼图画工具</translation>
    </message>
    <message>
        <source>Build pictures from parts on a grid</source>
        <extracomment>The desktop entry&apos;s comment and the metainfo&apos;s summary: one short line.</extracomment>
        <translation>在网格上用零件拼出图画</translation>
    </message>
    <message>
        <source>Gridcraft builds pictures from parts. Pick one of 240 small part pictures (metal strips, building parts, tubes, letters and digits, fun shapes) in the floating Shapes palette and drop it into the boxes of a 19 by 13 grid; each box holds a back part and a front part.</source>
        <translation>Gridcraft 用零件搭出图画。在浮动的“形状”面板里，从 240 个小零件图片（金属条、建筑零件、管子、字母和数字、趣味形状）中选一个，放到 19 x 13 网格的格子里；每个格子可以放一个后面的零件和一个前面的零件。</translation>
    </message>
    <message>
        <source>Models are saved and opened as small text files in the Gridcraft folder of your documents folder, where sample models are put on first start. Models can be printed on a black or a white background, and file managers show previews of them.</source>
        <translation>模型以小文本文件的形式保存在你的文档文件夹里的 Gridcraft 文件夹中，也从那里打开；第一次启动时，示例模型会放到那里。模型可以用黑色或白色背景打印，文件管理器还能显示它们的预览图。</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Type a name for the model.</source>
        <translation>请给模型起个名字。</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;.</source>
        <translation>名字里不能有 &quot;/&quot;。</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;*&quot; or &quot;?&quot;.</source>
        <translation>名字里不能有 &quot;*&quot; 或 &quot;?&quot;。</translation>
    </message>
    <message>
        <source>A name cannot hold that character.</source>
        <translation>名字里不能有这个字符。</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>名字不能用点开头：那样文件会被隐藏。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>The computer says: %1.</source>
        <translation>电脑说：%1。</translation>
    </message>
    <message>
        <source>The computer gave no reason.</source>
        <translation>电脑没有说明原因。</translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation>没有文件 %1。</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The program is not allowed to read %1.</source>
        <translation>程序没有权限读取 %1。</translation>
    </message>
    <message>
        <source>The disk could not be read. It may have been taken out, or be damaged.</source>
        <translation>磁盘读不出来。它可能被拔出了，或者坏了。</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>名字太长了。</translation>
    </message>
    <message>
        <source>The folder %1 is not there any more.</source>
        <translation>文件夹 %1 已经不在了。</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 是文件，不是文件夹。</translation>
    </message>
    <message>
        <source>The disk that holds the folder %1 can only be read, not written.</source>
        <translation>文件夹 %1 所在的磁盘只能读，不能写。</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>文件 %1 是只读的。</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>文件夹 %1 不能写入。</translation>
    </message>
    <message>
        <source>This computer lets the program write files of only %1 bytes, and the model needs %2.</source>
        <translation>这台电脑只允许程序写 %1 字节的文件，而这个模型需要 %2 字节。</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>磁盘上没有空间了。</translation>
    </message>
    <message>
        <source>You have used all the space you may use on the disk.</source>
        <translation>你能用的磁盘空间已经全部用完了。</translation>
    </message>
    <message>
        <source>The file would be too large for the disk.</source>
        <translation>这个文件对这个磁盘来说太大了。</translation>
    </message>
    <message>
        <source>The name is too long: use at most %1 letters.</source>
        <translation>名字太长了：最多只能有 %1 个字符。</translation>
    </message>
    <message>
        <source>The disk could not be written. It may have been taken out, or be damaged.</source>
        <translation>磁盘写不进去。它可能被拔出了，或者坏了。</translation>
    </message>
    <message>
        <source>The model is not whole.</source>
        <translation>模型不完整。</translation>
    </message>
    <message>
        <source>The file ends too soon: a part of the model is missing.</source>
        <translation>文件结束得太早了：模型少了一部分。</translation>
    </message>
    <message>
        <source>The file holds something that is not a number.</source>
        <translation>文件里有不是数字的东西。</translation>
    </message>
    <message>
        <source>The file holds a number that is too big.</source>
        <translation>文件里有一个太大的数字。</translation>
    </message>
    <message>
        <source>The file holds a part number that does not exist.</source>
        <translation>文件里有一个不存在的零件编号。</translation>
    </message>
    <message>
        <source>The file is too big to be a model.</source>
        <translation>文件太大，不可能是模型。</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The model was not printed: there is no printer set up on this computer.</source>
        <translation>模型没有打印：这台电脑上没有设置打印机。</translation>
    </message>
    <message>
        <source>The model was not printed: the printer could not be started.</source>
        <translation>模型没有打印：打印机无法启动。</translation>
    </message>
    <message>
        <source>The model was not printed: the printer refused the page.</source>
        <translation>模型没有打印：打印机不接受这一页。</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The folder %1 holds too many kept models of this minute.</source>
        <translation>文件夹 %1 里这一分钟存放的模型太多了。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used.</source>
        <translation>文件夹 %1 无法使用。</translation>
    </message>
    <message>
        <source>There is no folder to keep the model in.</source>
        <translation>没有可以存放模型的文件夹。</translation>
    </message>
</context>
<context>
    <name>Thumbnailer</name>
    <message>
        <source>Usage: %1 [-s SIZE] INPUT.pic OUTPUT.png
</source>
        <translation>用法：%1 [-s 尺寸] 输入.pic 输出.png
</translation>
    </message>
    <message>
        <source>fit the preview in SIZE x SIZE pixels</source>
        <translation>把预览图缩放到 尺寸 x 尺寸 像素以内</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>显示这个帮助</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>显示版本</translation>
    </message>
    <message>
        <source>Writes the picture of a Gridcraft model file as a PNG file, as the work
area shows it without grid lines. SIZE is the largest width and height;
0 or no -s writes the whole picture at one pixel per pixel (608 x 416).
OUTPUT is written in place when it is a regular file; a link, a folder,
a pipe, a device, a model file or a file that cannot be read is refused
(exit status 2).
</source>
        <translation>把 Gridcraft 模型文件的图画写成 PNG 文件，样子和工作区不显示网格线时一样。
尺寸是最大的宽度和高度；0 或不用 -s 时，按一像素对一像素写出整张图
（608 x 416）。输出是普通文件时就地写入；链接、文件夹、管道、设备、
模型文件或读不出来的文件会被拒绝（退出状态 2）。
</translation>
    </message>
    <message>
        <source>%1: SIZE must be a number from 0 to %2
</source>
        <translation>%1：尺寸必须是 0 到 %2 之间的数
</translation>
    </message>
    <message>
        <source>will not write %1: %2</source>
        <translation>不会写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>that is not a file name</source>
        <translation>这不是文件名</translation>
    </message>
    <message>
        <source>that is the name of a model file</source>
        <translation>这是模型文件的名字</translation>
    </message>
    <message>
        <source>its folder is named through a symbolic link</source>
        <translation>它的文件夹是通过符号链接指定的</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>它是符号链接</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>a file of that name appeared while it was being made</source>
        <translation>创建时出现了一个同名文件</translation>
    </message>
    <message>
        <source>its content cannot be read, so it may be a model</source>
        <translation>读不出它的内容，所以它可能是一个模型</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>打开时它变了</translation>
    </message>
    <message>
        <source>it is the model file itself</source>
        <translation>它就是模型文件本身</translation>
    </message>
    <message>
        <source>the file has other names (hard links)</source>
        <translation>这个文件还有别的名字（硬链接）</translation>
    </message>
    <message>
        <source>it holds a model</source>
        <translation>它里面有一个模型</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>不是文件</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it ends before its last box</source>
        <translation>不是 Gridcraft 模型：它在最后一个格子之前就结束了</translation>
    </message>
    <message>
        <source>is not a Gridcraft model</source>
        <translation>不是 Gridcraft 模型</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it names a part there is none of</source>
        <translation>不是 Gridcraft 模型：它写了一个不存在的零件</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>%1 is the model file, %2 what is wrong with it, %3 the details.</extracomment>
        <translation>%1 %2（%3）</translation>
    </message>
    <message>
        <source>the part pictures are damaged: %1</source>
        <translation>零件图片坏了：%1</translation>
    </message>
    <message>
        <source>cannot make a PNG picture of %1 x %2 pixels</source>
        <translation>无法生成 %1 x %2 像素的 PNG 图片</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>gridcraft: the X server (DISPLAY=%1) does not answer.
</source>
        <translation>gridcraft：X 服务器（DISPLAY=%1）没有应答。
</translation>
    </message>
    <message>
        <source>there is no such platform (Qt has %1)</source>
        <translation>没有这个平台（Qt 有的是 %1）</translation>
    </message>
    <message>
        <source>there is no such platform</source>
        <translation>没有这个平台</translation>
    </message>
    <message>
        <source>gridcraft: the window system cannot start: %1.
</source>
        <translation>gridcraft：窗口系统无法启动：%1。
</translation>
    </message>
    <message>
        <source>gridcraft: Qt&apos;s platform &quot;%1&quot; cannot start: %2.
</source>
        <translation>gridcraft：Qt 的平台“%1”无法启动：%2。
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay on top of the work area.
</source>
        <translation>gridcraft：没有 X 服务器应答，正在 Wayland 上运行：“形状”面板可能不会一直在工作区上面。
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, and Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland).
</source>
        <translation>gridcraft：没有 X 服务器应答，而且没有安装 Qt 的 Wayland 平台（Debian 软件包 qt6-wayland）。
</translation>
    </message>
    <message>
        <source>gridcraft: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).
</source>
        <translation>gridcraft：没有可以显示窗口的屏幕（DISPLAY 和 WAYLAND_DISPLAY 都没有设置）。
</translation>
    </message>
    <message>
        <source>gridcraft: neither an X server (DISPLAY=%1) nor a Wayland compositor (WAYLAND_DISPLAY=%2) answers.
</source>
        <translation>gridcraft：X 服务器（DISPLAY=%1）和 Wayland 合成器（WAYLAND_DISPLAY=%2）都没有应答。
</translation>
    </message>
</context>
<context>
    <name>gridcraft::AMsgbox</name>
    <message>
        <source>E&amp;xit</source>
        <translation>关闭(&amp;X)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>gridcraft::AllYesNo</name>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>gridcraft::Display</name>
    <message>
        <source>&amp;Hide Grid - Shapes</source>
        <translation>隐藏网格和形状(&amp;H)</translation>
    </message>
    <message>
        <source>Show &amp;Grid - Shapes</source>
        <translation>显示网格和形状(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>清空(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>返回菜单(&amp;X)</translation>
    </message>
    <message>
        <source>work area</source>
        <translation>工作区</translation>
    </message>
    <message>
        <source>Shapes is hidden</source>
        <translation>“形状”已隐藏</translation>
    </message>
    <message>
        <source>Grid and Shapes hidden</source>
        <translation>网格和“形状”已隐藏</translation>
    </message>
    <message>
        <source>Grid and Shapes shown</source>
        <translation>网格和“形状”已显示</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>已打开 %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>已保存为 %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>已撤销</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>没有可撤销的</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>已重做</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>没有可重做的</translation>
    </message>
    <message>
        <source>Every box is empty</source>
        <translation>所有格子都空了</translation>
    </message>
</context>
<context>
    <name>gridcraft::FileInfo</name>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>List files of Type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation>驱动器：</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Picture Data (*.pic)</source>
        <translation>模型文件 (*.pic)</translation>
    </message>
    <message>
        <source>Must use .PIC</source>
        <translation>必须用 .PIC</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The file dialog&apos;s title when it opens a model.</extracomment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The file dialog&apos;s title when it saves a model.</extracomment>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <extracomment>%1 is a folder, %2 what the system said of it.</extracomment>
        <translation>无法打开文件夹 %1：%2</translation>
    </message>
    <message>
        <source>The name holds a NUL character</source>
        <translation>名字里有 NUL 字符</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
</context>
<context>
    <name>gridcraft::HelpAll</name>
    <message>
        <source>E&amp;xit</source>
        <translation>关闭(&amp;X)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>gridcraft::Licence</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>gridcraft::MDIContainer</name>
    <message>
        <source>Gridcraft Menu</source>
        <translation>Gridcraft 菜单</translation>
    </message>
    <message>
        <source> error </source>
        <translation> 错误 </translation>
    </message>
</context>
<context>
    <name>gridcraft::MainMenu</name>
    <message>
        <source>&amp;Create</source>
        <translation>创建(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>main menu</source>
        <translation>主菜单</translation>
    </message>
</context>
<context>
    <name>gridcraft::SessionEnd</name>
    <message>
        <source>Your model was not saved when Gridcraft last stopped. It is kept as %1 in the folder %2.</source>
        <translation>上次 Gridcraft 停止时，你的模型没有保存。它现在放在文件夹 %2 里，名字是 %1。</translation>
    </message>
    <message>
        <source>Your changes to %1 were not saved when Gridcraft last stopped. They are kept as %2 in the folder %3.</source>
        <translation>上次 Gridcraft 停止时，你对 %1 的修改没有保存。这些修改现在放在文件夹 %3 里，名字是 %2。</translation>
    </message>
</context>
<context>
    <name>gridcraft::Shapes</name>
    <message>
        <source>Mechanical Parts    1</source>
        <translation>机械零件                 1</translation>
    </message>
    <message>
        <source>Building Materials   2</source>
        <translation>建筑材料                 2</translation>
    </message>
    <message>
        <source>Tube Fittings          3</source>
        <translation>管道配件                 3</translation>
    </message>
    <message>
        <source>Kid&apos;s Corner           4</source>
        <translation>儿童角                    4</translation>
    </message>
    <message>
        <source>Kid&apos;s Fun Shapes    5</source>
        <translation>趣味形状                 5</translation>
    </message>
    <message>
        <source>Misc.                    6</source>
        <translation>其他                        6</translation>
    </message>
    <message>
        <source>Left click on any part in &apos;Shapes&apos;, then left click the box in the main work area where you wish to place the part.</source>
        <translation>在“形状”里左键点一个零件，再在工作区里左键点要放零件的格子。</translation>
    </message>
    <message>
        <source>To erase a part in a work area box, right click on it.</source>
        <translation>要擦掉工作区格子里的零件，就在它上面点右键。</translation>
    </message>
    <message>
        <source>Two parts can be put in the same box, the first one goes to the back and the second one in front.</source>
        <translation>同一个格子里可以放两个零件，第一个在后面，第二个在前面。</translation>
    </message>
    <message>
        <source>Click &lt;&lt; or &gt;&gt; button to select pages 1 - 6.</source>
        <translation>点 &lt;&lt; 或 &gt;&gt; 按钮，选择第 1 - 6 页。</translation>
    </message>
    <message>
        <source>Click on &apos;Shapes&apos; title bar and drag it to a new position.</source>
        <translation>按住“形状”的标题栏，把它拖到新的位置。</translation>
    </message>
    <message>
        <source>Without a mouse: F6 goes from the work area to &apos;Shapes&apos; and back; the arrow keys move in either, Enter picks a part or places it, Delete erases.</source>
        <translation>不用鼠标：F6 在工作区和“形状”之间来回切换；方向键在里面移动，Enter 选取或放下零件，Delete 擦掉。</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>关闭帮助(&amp;C)</translation>
    </message>
    <message>
        <source>Help shown over the page</source>
        <translation>帮助显示在页面上面</translation>
    </message>
    <message>
        <source>Help closed</source>
        <translation>帮助已关闭</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1，已选中</translation>
    </message>
</context>
<context>
    <name>gridcraft::WorkSurface</name>
    <message>
        <source>empty</source>
        <extracomment>A box&apos;s layer that holds no part, as a screen reader says it.</extracomment>
        <translation>空</translation>
    </message>
    <message>
        <source>Row %1, column %2, back: %3; front: %4</source>
        <extracomment>A box of the work area as a screen reader says it: %1 and %2 its row and column, %3 and %4 the parts at its back and its front.</extracomment>
        <translation>第 %1 行，第 %2 列，后面：%3；前面：%4</translation>
    </message>
</context>
<context>
    <name>gridcraft::texts</name>
    <message>
        <source> Gridcraft is free software under the GNU General Public License, version 3
 or later: you may use, change and share it under that licence.
 It comes with no warranty of any kind.</source>
        <extracomment>The help window&apos;s terms of use: three lines, each beginning with a space.</extracomment>
        <translation> Gridcraft 是自由软件，按照 GNU 通用公共许可证
 第 3 版或更高版本发布：你可以按照这个许可证
 使用、修改和分享它。它不带任何担保。</translation>
    </message>
    <message>
        <source>File not found or wrong format. Check Filename and/or Directory.</source>
        <translation>找不到文件，或者文件格式不对。请检查文件名和文件夹。</translation>
    </message>
    <message>
        <source>%1 Bad Filename. Must be in the form MYFILE.PIC</source>
        <extracomment>%1 is the file name the user chose.</extracomment>
        <translation>%1 文件名不对。必须是 MYFILE.PIC 这样的形式</translation>
    </message>
    <message>
        <source> Continue with Printout.</source>
        <translation> 继续打印吗？</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before exiting.</source>
        <translation>模型改过了，退出前要保存吗？</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing.</source>
        <translation>模型改过了，清除前要保存吗？</translation>
    </message>
    <message>
        <source>With white background.</source>
        <translation>用白色背景吗？</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing by opening a new file.</source>
        <translation>模型改过了，打开新文件会清除它，要先保存吗？</translation>
    </message>
    <message>
        <source>The Gridcraft developers</source>
        <translation>Gridcraft 开发者</translation>
    </message>
    <message>
        <source>(no postal address)</source>
        <translation>（无邮寄地址）</translation>
    </message>
    <message>
        <source> All command buttons are named for the function that they will perform
 when clicked.</source>
        <translation> 每个按钮的名字，就是点它以后会做的事。</translation>
    </message>
    <message>
        <source> To build a model, left click on the part required in the Shapes panel,
 then left click on a box in the work area where you wish to place that
 part.</source>
        <translation> 搭模型时，先在“形状”面板里左键点一下想要的零件，
 再在工作区里左键点一下要放这个零件的格子。</translation>
    </message>
    <message>
        <source> To erase a part in the work area, right click on it.</source>
        <translation> 要擦掉工作区里的零件，就在它上面点右键。</translation>
    </message>
    <message>
        <source> Two parts can be placed in the same box, the first part goes to the
 back and the second part in front of it.</source>
        <translation> 同一个格子里可以放两个零件：
 第一个放在后面，第二个放在它前面。</translation>
    </message>
    <message>
        <source> Unless the second part is a solid and fills the box, the portion of the
 back part which is not covered will show behind the one in front.</source>
        <translation> 如果第二个零件不是实心的，没有把格子填满，
 后面零件没被挡住的部分就会在前面零件的后面露出来。</translation>
    </message>
    <message>
        <source> To select Shape pages 1 through 6, click on the &lt;&lt; or &gt;&gt; scroll button.</source>
        <translation> 要选择第 1 到第 6 页形状，请点 &lt;&lt; 或 &gt;&gt; 按钮。</translation>
    </message>
    <message>
        <source> To uncover the work area under the Shapes panel container, click and
 hold down the mouse button on the title bar then drag it to a new positon
 anywhere on the screen.</source>
        <translation> 要看到“形状”面板下面的工作区，在它的标题栏上
 按住鼠标键，然后把它拖到屏幕上的任何地方。</translation>
    </message>
    <message>
        <source> Kid&apos;s Corner is included to teach children to recognize letters and numbers,
 also create words from letters and perform simple math.</source>
        <translation> “儿童角”用来教小朋友认字母和数字，
 还可以用字母拼单词，做简单的算术。</translation>
    </message>
    <message>
        <source> Sample files included, click Open File button to select one to view.</source>
        <translation> 这里有示例文件，点“打开”按钮，选一个来看看。</translation>
    </message>
    <message>
        <source> When building a large model, save it often so that if you are not satisfied
 with the latest additions you can retrieve the previous best one from disk.</source>
        <translation> 搭大模型时要经常保存。这样，如果不喜欢最后加上的部分，
 还可以从磁盘里找回之前最好的那个。</translation>
    </message>
    <message>
        <source> Printing a model allows a choice of black or white background.</source>
        <translation> 打印模型时，可以选择黑色或白色背景。</translation>
    </message>
    <message>
        <source> Open File &apos;Panels.pic&apos; to see all main shapes and where they are located.
 These can be printed for easy reference.</source>
        <translation> 用“打开”打开 &apos;Panels.pic&apos;，可以看到所有主要形状
 和它们在哪一页。可以把它们打印出来，方便查看。</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版权</translation>
    </message>
    <message>
        <source>Copyright (C)</source>
        <translation>版权所有 (C)</translation>
    </message>
    <message>
        <source>  Free software under the GNU General
  Public License, version 3 or later:
  use it, change it and share it.
  It comes with no warranty of any kind.</source>
        <extracomment>The notice window&apos;s terms of use: four short lines, each beginning with two spaces.</extracomment>
        <translation>  自由软件，按照 GNU GPL
  第 3 版或更高版本发布：
  可以使用、修改和分享。
  它不带任何担保。</translation>
    </message>
</context>
</TS>
