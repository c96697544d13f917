<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Catalogue</name>
    <message>
        <source>dome, left piece</source>
        <translation>ドーム、左のぶぶん</translation>
    </message>
    <message>
        <source>long lying strip, left end</source>
        <translation>よこの長いぼう、左のはし</translation>
    </message>
    <message>
        <source>square frame, top left</source>
        <translation>四角いわく、左上</translation>
    </message>
    <message>
        <source>square frame, bottom left</source>
        <translation>四角いわく、左下</translation>
    </message>
    <message>
        <source>short lying strip, left end</source>
        <translation>よこの短いぼう、左のはし</translation>
    </message>
    <message>
        <source>diamond frame, top left</source>
        <translation>ひしがたのわく、左上</translation>
    </message>
    <message>
        <source>diamond frame, bottom left</source>
        <translation>ひしがたのわく、左下</translation>
    </message>
    <message>
        <source>H-shaped frame, left half</source>
        <translation>Hの形のわく、左はんぶん</translation>
    </message>
    <message>
        <source>large triangle, left half</source>
        <translation>大きな三角、左はんぶん</translation>
    </message>
    <message>
        <source>inverted triangle, left half</source>
        <translation>さかさの三角、左はんぶん</translation>
    </message>
    <message>
        <source>dome, middle</source>
        <translation>ドーム、まん中</translation>
    </message>
    <message>
        <source>long lying strip, middle</source>
        <translation>よこの長いぼう、まん中</translation>
    </message>
    <message>
        <source>square frame, top right</source>
        <translation>四角いわく、右上</translation>
    </message>
    <message>
        <source>square frame, bottom right</source>
        <translation>四角いわく、右下</translation>
    </message>
    <message>
        <source>short lying strip, right end</source>
        <translation>よこの短いぼう、右のはし</translation>
    </message>
    <message>
        <source>diamond frame, top right</source>
        <translation>ひしがたのわく、右上</translation>
    </message>
    <message>
        <source>diamond frame, bottom right</source>
        <translation>ひしがたのわく、右下</translation>
    </message>
    <message>
        <source>H-shaped frame, right half</source>
        <translation>Hの形のわく、右はんぶん</translation>
    </message>
    <message>
        <source>large triangle, right half</source>
        <translation>大きな三角、右はんぶん</translation>
    </message>
    <message>
        <source>inverted triangle, right half</source>
        <translation>さかさの三角、右はんぶん</translation>
    </message>
    <message>
        <source>dome, right piece</source>
        <translation>ドーム、右のぶぶん</translation>
    </message>
    <message>
        <source>long lying strip, right end</source>
        <translation>よこの長いぼう、右のはし</translation>
    </message>
    <message>
        <source>cross-shaped plate</source>
        <translation>十字の形の板</translation>
    </message>
    <message>
        <source>short upright strip, top end</source>
        <translation>たての短いぼう、上のはし</translation>
    </message>
    <message>
        <source>short upright strip, bottom end</source>
        <translation>たての短いぼう、下のはし</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>まるい板</translation>
    </message>
    <message>
        <source>wheel with a dark tyre</source>
        <translation>黒っぽいタイヤの車りん</translation>
    </message>
    <message>
        <source>plain square outline</source>
        <translation>ただの四角いわく</translation>
    </message>
    <message>
        <source>rectangular frame, perforated top and bottom</source>
        <translation>上と下にあながある長四角のわく</translation>
    </message>
    <message>
        <source>narrow upright plate at the right edge</source>
        <translation>右はしの細いたての板</translation>
    </message>
    <message>
        <source>long upright strip, top end</source>
        <translation>たての長いぼう、上のはし</translation>
    </message>
    <message>
        <source>long upright strip, middle</source>
        <translation>たての長いぼう、まん中</translation>
    </message>
    <message>
        <source>long upright strip, bottom end</source>
        <translation>たての長いぼう、下のはし</translation>
    </message>
    <message>
        <source>triangular gable plate</source>
        <translation>三角のやねの板</translation>
    </message>
    <message>
        <source>square plate with 4 by 4 holes</source>
        <translation>4×4のあながある四角い板</translation>
    </message>
    <message>
        <source>rectangular plate, upper half</source>
        <translation>長四角の板、上はんぶん</translation>
    </message>
    <message>
        <source>rectangular plate, lower half</source>
        <translation>長四角の板、下はんぶん</translation>
    </message>
    <message>
        <source>frame of strips, upper half</source>
        <translation>ぼうでできたわく、上はんぶん</translation>
    </message>
    <message>
        <source>frame of strips, lower half</source>
        <translation>ぼうでできたわく、下はんぶん</translation>
    </message>
    <message>
        <source>narrow upright plate at the left edge</source>
        <translation>左はしの細いたての板</translation>
    </message>
    <message>
        <source>grey slab, left part</source>
        <translation>はい色のブロック、左のぶぶん</translation>
    </message>
    <message>
        <source>pair of narrow louvred shutters</source>
        <translation>細いよろい戸のペア</translation>
    </message>
    <message>
        <source>railing, left end</source>
        <translation>てすり、左のはし</translation>
    </message>
    <message>
        <source>red roof truss, upper left slope</source>
        <translation>赤いやねのほね組み、左上のしゃめん</translation>
    </message>
    <message>
        <source>roof truss, lower left</source>
        <translation>やねのほね組み、左下</translation>
    </message>
    <message>
        <source>red and white boards</source>
        <translation>赤と白の板</translation>
    </message>
    <message>
        <source>grey pyramid plate, top left</source>
        <translation>はい色のピラミッドの板、左上</translation>
    </message>
    <message>
        <source>pyramid plate, bottom left</source>
        <translation>ピラミッドの板、左下</translation>
    </message>
    <message>
        <source>brick diamond, top left</source>
        <translation>レンガのひしがた、左上</translation>
    </message>
    <message>
        <source>brick diamond, bottom left</source>
        <translation>レンガのひしがた、左下</translation>
    </message>
    <message>
        <source>grey slab, middle</source>
        <translation>はい色のブロック、まん中</translation>
    </message>
    <message>
        <source>double window with two panes</source>
        <translation>ガラスが2まいの二重まど</translation>
    </message>
    <message>
        <source>railing, middle</source>
        <translation>てすり、まん中</translation>
    </message>
    <message>
        <source>roof truss, upper middle</source>
        <translation>やねのほね組み、上のまん中</translation>
    </message>
    <message>
        <source>roof truss, lower middle</source>
        <translation>やねのほね組み、下のまん中</translation>
    </message>
    <message>
        <source>yellow tiled roof, left slope</source>
        <translation>黄色いかわらやね、左のしゃめん</translation>
    </message>
    <message>
        <source>pyramid plate, top right</source>
        <translation>ピラミッドの板、右上</translation>
    </message>
    <message>
        <source>pyramid plate, bottom right</source>
        <translation>ピラミッドの板、右下</translation>
    </message>
    <message>
        <source>brick diamond, top right</source>
        <translation>レンガのひしがた、右上</translation>
    </message>
    <message>
        <source>brick diamond, bottom right</source>
        <translation>レンガのひしがた、右下</translation>
    </message>
    <message>
        <source>grey slab, right part</source>
        <translation>はい色のブロック、右のぶぶん</translation>
    </message>
    <message>
        <source>louvred panel</source>
        <translation>よろい戸のパネル</translation>
    </message>
    <message>
        <source>railing, right end</source>
        <translation>てすり、右のはし</translation>
    </message>
    <message>
        <source>roof truss, upper right slope</source>
        <translation>やねのほね組み、右上のしゃめん</translation>
    </message>
    <message>
        <source>roof truss, lower right</source>
        <translation>やねのほね組み、右下</translation>
    </message>
    <message>
        <source>tiled roof, middle</source>
        <translation>かわらやね、まん中</translation>
    </message>
    <message>
        <source>grey arch, left half</source>
        <translation>はい色のアーチ、左はんぶん</translation>
    </message>
    <message>
        <source>upright pipe with a coupling</source>
        <translation>つなぎ目のあるたてのパイプ</translation>
    </message>
    <message>
        <source>pipe ending in a nozzle</source>
        <translation>先がノズルのパイプ</translation>
    </message>
    <message>
        <source>cyan window with four red panes</source>
        <translation>赤いガラスが4まいの水色のまど</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <translation>赤いレンガのかべ</translation>
    </message>
    <message>
        <source>red ladder</source>
        <translation>赤いはしご</translation>
    </message>
    <message>
        <source>green window with four cyan panes</source>
        <translation>水色のガラスが4まいの緑のまど</translation>
    </message>
    <message>
        <source>blue square frame</source>
        <translation>青い四角いわく</translation>
    </message>
    <message>
        <source>red window frame with four panes</source>
        <translation>ガラスが4まいの赤いまどわく</translation>
    </message>
    <message>
        <source>tiled roof, right slope</source>
        <translation>かわらやね、右のしゃめん</translation>
    </message>
    <message>
        <source>grey arch, right half</source>
        <translation>はい色のアーチ、右はんぶん</translation>
    </message>
    <message>
        <source>thin red bar across</source>
        <translation>よこの細い赤いぼう</translation>
    </message>
    <message>
        <source>short red bar, left part</source>
        <translation>短い赤いぼう、左のぶぶん</translation>
    </message>
    <message>
        <source>short red bar, right part</source>
        <translation>短い赤いぼう、右のぶぶん</translation>
    </message>
    <message>
        <source>lying tube frame, left</source>
        <translation>よこのパイプのわく、左</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top left</source>
        <translation>たてじまのひしがた、左上</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom left</source>
        <translation>たてじまのひしがた、左下</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top left</source>
        <translation>よこじまのひしがた、左上</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom left</source>
        <translation>よこじまのひしがた、左下</translation>
    </message>
    <message>
        <source>lying tube with a branch down</source>
        <translation>下にえだが出たよこのパイプ</translation>
    </message>
    <message>
        <source>tube from above turning right</source>
        <translation>上から来て右にまがるパイプ</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, left half</source>
        <translation>よこじまの小さなひしがた、左はんぶん</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, top half</source>
        <translation>たてじまの小さなひしがた、上はんぶん</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, bottom half</source>
        <translation>たてじまの小さなひしがた、下はんぶん</translation>
    </message>
    <message>
        <source>lying tube frame, middle</source>
        <translation>よこのパイプのわく、まん中</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top right</source>
        <translation>たてじまのひしがた、右上</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom right</source>
        <translation>たてじまのひしがた、右下</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top right</source>
        <translation>よこじまのひしがた、右上</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom right</source>
        <translation>よこじまのひしがた、右下</translation>
    </message>
    <message>
        <source>upright tube with a branch to the right</source>
        <translation>右にえだが出たたてのパイプ</translation>
    </message>
    <message>
        <source>straight lying tube</source>
        <translation>まっすぐなよこのパイプ</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, right half</source>
        <translation>よこじまの小さなひしがた、右はんぶん</translation>
    </message>
    <message>
        <source>diamond tube frame, top left</source>
        <translation>ひしがたのパイプのわく、左上</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom left</source>
        <translation>ひしがたのパイプのわく、左下</translation>
    </message>
    <message>
        <source>lying tube frame, right</source>
        <translation>よこのパイプのわく、右</translation>
    </message>
    <message>
        <source>striped flared cap</source>
        <translation>しまもようのラッパ形のふた</translation>
    </message>
    <message>
        <source>four-way tube cross</source>
        <translation>十字のパイプ</translation>
    </message>
    <message>
        <source>square tube frame, top left</source>
        <translation>四角いパイプのわく、左上</translation>
    </message>
    <message>
        <source>square tube frame, bottom left</source>
        <translation>四角いパイプのわく、左下</translation>
    </message>
    <message>
        <source>upright tube with a branch from the left</source>
        <translation>左からえだが来るたてのパイプ</translation>
    </message>
    <message>
        <source>straight upright tube</source>
        <translation>まっすぐなたてのパイプ</translation>
    </message>
    <message>
        <source>striped flared end</source>
        <translation>しまもようのラッパ形のはし</translation>
    </message>
    <message>
        <source>diamond tube frame, top right</source>
        <translation>ひしがたのパイプのわく、右上</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom right</source>
        <translation>ひしがたのパイプのわく、右下</translation>
    </message>
    <message>
        <source>upright tube frame, top</source>
        <translation>たてのパイプのわく、上</translation>
    </message>
    <message>
        <source>upright tube frame, middle</source>
        <translation>たてのパイプのわく、まん中</translation>
    </message>
    <message>
        <source>upright tube frame, bottom</source>
        <translation>たてのパイプのわく、下</translation>
    </message>
    <message>
        <source>square tube frame, top right</source>
        <translation>四角いパイプのわく、右上</translation>
    </message>
    <message>
        <source>square tube frame, bottom right</source>
        <translation>四角いパイプのわく、右下</translation>
    </message>
    <message>
        <source>red upright rod</source>
        <translation>赤いたてのぼう</translation>
    </message>
    <message>
        <source>lying tube with a coupling</source>
        <translation>つなぎ目のあるよこのパイプ</translation>
    </message>
    <message>
        <source>red rod, upper part</source>
        <translation>赤いぼう、上のぶぶん</translation>
    </message>
    <message>
        <source>red rod, lower part</source>
        <translation>赤いぼう、下のぶぶん</translation>
    </message>
    <message>
        <source>tube end fitting with a red rod</source>
        <translation>赤いぼうのついたパイプのはし</translation>
    </message>
    <message>
        <source>letter a</source>
        <translation>もじ a</translation>
    </message>
    <message>
        <source>letter e</source>
        <translation>もじ e</translation>
    </message>
    <message>
        <source>letter i</source>
        <translation>もじ i</translation>
    </message>
    <message>
        <source>letter m</source>
        <translation>もじ m</translation>
    </message>
    <message>
        <source>letter q</source>
        <translation>もじ q</translation>
    </message>
    <message>
        <source>letter u</source>
        <translation>もじ u</translation>
    </message>
    <message>
        <source>letter y</source>
        <translation>もじ y</translation>
    </message>
    <message>
        <source>digit 1</source>
        <translation>すうじ 1</translation>
    </message>
    <message>
        <source>digit 5</source>
        <translation>すうじ 5</translation>
    </message>
    <message>
        <source>digit 9</source>
        <translation>すうじ 9</translation>
    </message>
    <message>
        <source>letter b</source>
        <translation>もじ b</translation>
    </message>
    <message>
        <source>letter f</source>
        <translation>もじ f</translation>
    </message>
    <message>
        <source>letter j</source>
        <translation>もじ j</translation>
    </message>
    <message>
        <source>letter n</source>
        <translation>もじ n</translation>
    </message>
    <message>
        <source>letter r</source>
        <translation>もじ r</translation>
    </message>
    <message>
        <source>letter v</source>
        <translation>もじ v</translation>
    </message>
    <message>
        <source>letter z</source>
        <translation>もじ z</translation>
    </message>
    <message>
        <source>digit 2</source>
        <translation>すうじ 2</translation>
    </message>
    <message>
        <source>digit 6</source>
        <translation>すうじ 6</translation>
    </message>
    <message>
        <source>digit 0</source>
        <translation>すうじ 0</translation>
    </message>
    <message>
        <source>letter c</source>
        <translation>もじ c</translation>
    </message>
    <message>
        <source>letter g</source>
        <translation>もじ g</translation>
    </message>
    <message>
        <source>letter k</source>
        <translation>もじ k</translation>
    </message>
    <message>
        <source>letter o</source>
        <translation>もじ o</translation>
    </message>
    <message>
        <source>letter s</source>
        <translation>もじ s</translation>
    </message>
    <message>
        <source>letter w</source>
        <translation>もじ w</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>たすのしるし</translation>
    </message>
    <message>
        <source>digit 3</source>
        <translation>すうじ 3</translation>
    </message>
    <message>
        <source>digit 7</source>
        <translation>すうじ 7</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>イコールのしるし</translation>
    </message>
    <message>
        <source>letter d</source>
        <translation>もじ d</translation>
    </message>
    <message>
        <source>letter h</source>
        <translation>もじ h</translation>
    </message>
    <message>
        <source>letter l</source>
        <translation>もじ l</translation>
    </message>
    <message>
        <source>letter p</source>
        <translation>もじ p</translation>
    </message>
    <message>
        <source>letter t</source>
        <translation>もじ t</translation>
    </message>
    <message>
        <source>letter x</source>
        <translation>もじ x</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>ひくのしるし</translation>
    </message>
    <message>
        <source>digit 4</source>
        <translation>すうじ 4</translation>
    </message>
    <message>
        <source>digit 8</source>
        <translation>すうじ 8</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>わるのしるし</translation>
    </message>
    <message>
        <source>grey wolf&apos;s head</source>
        <translation>はい色のオオカミの顔</translation>
    </message>
    <message>
        <source>crescent moon with a face</source>
        <translation>顔のある三日月</translation>
    </message>
    <message>
        <source>red frog</source>
        <translation>赤いカエル</translation>
    </message>
    <message>
        <source>birthday cake with three candles</source>
        <translation>ろうそくが3本のバースデーケーキ</translation>
    </message>
    <message>
        <source>Christmas tree</source>
        <translation>クリスマスツリー</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>ヨット</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>雪だるま</translation>
    </message>
    <message>
        <source>blue tile</source>
        <translation>青いタイル</translation>
    </message>
    <message>
        <source>cyan tile</source>
        <translation>水色のタイル</translation>
    </message>
    <message>
        <source>purple tile</source>
        <translation>むらさきのタイル</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>白いウサギ</translation>
    </message>
    <message>
        <source>red and grey fox</source>
        <translation>赤とはい色のキツネ</translation>
    </message>
    <message>
        <source>red and yellow fish</source>
        <translation>赤と黄色の魚</translation>
    </message>
    <message>
        <source>autumn leaf</source>
        <translation>秋の葉っぱ</translation>
    </message>
    <message>
        <source>clock face</source>
        <translation>時計の文字ばん</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>緑の木</translation>
    </message>
    <message>
        <source>painted egg</source>
        <translation>もようのついたたまご</translation>
    </message>
    <message>
        <source>dark grey tile</source>
        <translation>こいはい色のタイル</translation>
    </message>
    <message>
        <source>green tile</source>
        <translation>緑のタイル</translation>
    </message>
    <message>
        <source>red tile</source>
        <translation>赤いタイル</translation>
    </message>
    <message>
        <source>child&apos;s face with red hair</source>
        <translation>赤いかみの子どもの顔</translation>
    </message>
    <message>
        <source>face with curly hair and glasses</source>
        <translation>まきげでめがねの顔</translation>
    </message>
    <message>
        <source>person in a blue cap</source>
        <translation>青いぼうしの人</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>太陽</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>にっこり顔</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>スペースシャトル</translation>
    </message>
    <message>
        <source>elephant&apos;s head</source>
        <translation>ゾウの顔</translation>
    </message>
    <message>
        <source>the Earth</source>
        <translation>地球</translation>
    </message>
    <message>
        <source>light grey tile</source>
        <translation>うすいはい色のタイル</translation>
    </message>
    <message>
        <source>white tile</source>
        <translation>白いタイル</translation>
    </message>
    <message>
        <source>yellow school bus</source>
        <translation>黄色いスクールバス</translation>
    </message>
    <message>
        <source>bunch of balloons</source>
        <translation>ふうせんのたば</translation>
    </message>
    <message>
        <source>red car, front view</source>
        <translation>赤い車、前から見たところ</translation>
    </message>
    <message>
        <source>dump truck</source>
        <translation>ダンプカー</translation>
    </message>
    <message>
        <source>black and white bird</source>
        <translation>黒と白の鳥</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>ハチ</translation>
    </message>
    <message>
        <source>pumpkin lantern</source>
        <translation>かぼちゃのランタン</translation>
    </message>
    <message>
        <source>ringed planet</source>
        <translation>わのあるわく星</translation>
    </message>
    <message>
        <source>magenta tile</source>
        <translation>赤むらさきのタイル</translation>
    </message>
    <message>
        <source>yellow tile</source>
        <translation>黄色いタイル</translation>
    </message>
    <message>
        <source>brick block, upper half</source>
        <translation>レンガのブロック、上はんぶん</translation>
    </message>
    <message>
        <source>brick block, lower half</source>
        <translation>レンガのブロック、下はんぶん</translation>
    </message>
    <message>
        <source>pair of red rails, top</source>
        <translation>赤いレール2本、上</translation>
    </message>
    <message>
        <source>pair of rails, middle</source>
        <translation>レール2本、まん中</translation>
    </message>
    <message>
        <source>pair of rails, bottom</source>
        <translation>レール2本、下</translation>
    </message>
    <message>
        <source>two short red bars at the left</source>
        <translation>左にある短い赤いぼう2本</translation>
    </message>
    <message>
        <source>two short red bars at the right</source>
        <translation>右にある短い赤いぼう2本</translation>
    </message>
    <message>
        <source>two long red bars</source>
        <translation>長い赤いぼう2本</translation>
    </message>
    <message>
        <source>red ring target</source>
        <translation>赤いわのまと</translation>
    </message>
    <message>
        <source>tube fitting, branch to the right</source>
        <translation>パイプのつぎて、右にえだ</translation>
    </message>
    <message>
        <source>striped cable with a collar, left end</source>
        <translation>わっかのあるしまもようのケーブル、左のはし</translation>
    </message>
    <message>
        <source>flame jet pointing right</source>
        <translation>右むきのほのお</translation>
    </message>
    <message>
        <source>coloured coil, upright, top</source>
        <translation>色つきのコイル、たて、上</translation>
    </message>
    <message>
        <source>coloured coil, upright, bottom</source>
        <translation>色つきのコイル、たて、下</translation>
    </message>
    <message>
        <source>flame pointing down</source>
        <translation>下むきのほのお</translation>
    </message>
    <message>
        <source>tube fitting, branch to the left</source>
        <translation>パイプのつぎて、左にえだ</translation>
    </message>
    <message>
        <source>water, top left</source>
        <translation>水、左上</translation>
    </message>
    <message>
        <source>water, bottom left</source>
        <translation>水、左下</translation>
    </message>
    <message>
        <source>lattice diamond, top left</source>
        <translation>あみ目のひしがた、左上</translation>
    </message>
    <message>
        <source>lattice diamond, bottom left</source>
        <translation>あみ目のひしがた、左下</translation>
    </message>
    <message>
        <source>cable with a collar, middle</source>
        <translation>わっかのあるケーブル、まん中</translation>
    </message>
    <message>
        <source>coloured coil coupling, lying</source>
        <translation>色つきのコイルのつなぎ、よこ</translation>
    </message>
    <message>
        <source>coloured coil with an end cap</source>
        <translation>はしにふたのある色つきのコイル</translation>
    </message>
    <message>
        <source>circuit board</source>
        <translation>電子回路の板</translation>
    </message>
    <message>
        <source>grey double door, left half</source>
        <translation>はい色の両開きのドア、左はんぶん</translation>
    </message>
    <message>
        <source>pointed grey arch, left half</source>
        <translation>とがったはい色のアーチ、左はんぶん</translation>
    </message>
    <message>
        <source>water, top middle</source>
        <translation>水、上のまん中</translation>
    </message>
    <message>
        <source>water, bottom right</source>
        <translation>水、右下</translation>
    </message>
    <message>
        <source>lattice diamond, top right</source>
        <translation>あみ目のひしがた、右上</translation>
    </message>
    <message>
        <source>lattice diamond, bottom right</source>
        <translation>あみ目のひしがた、右下</translation>
    </message>
    <message>
        <source>cable, right part</source>
        <translation>ケーブル、右のぶぶん</translation>
    </message>
    <message>
        <source>striped upright cable, top</source>
        <translation>しまもようのたてのケーブル、上</translation>
    </message>
    <message>
        <source>upright cable with a collar</source>
        <translation>わっかのあるたてのケーブル</translation>
    </message>
    <message>
        <source>upright cable with a collar, bottom</source>
        <translation>わっかのあるたてのケーブル、下</translation>
    </message>
    <message>
        <source>double door, right half</source>
        <translation>両開きのドア、右はんぶん</translation>
    </message>
    <message>
        <source>pointed arch, right half</source>
        <translation>とがったアーチ、右はんぶん</translation>
    </message>
    <message>
        <source>water, top right</source>
        <translation>水、右上</translation>
    </message>
    <message>
        <source>lever pointing right</source>
        <translation>右むきのレバー</translation>
    </message>
    <message>
        <source>lever pointing left</source>
        <translation>左むきのレバー</translation>
    </message>
    <message>
        <source>red question mark</source>
        <translation>赤いはてなマーク</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>A part of the palette or of a box as a screen reader speaks it: its number, then what it shows.</extracomment>
        <translation>パーツ %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [MODEL | --help | --version]
</source>
        <extracomment>%1 is the program&apos;s name; the options keep their names.</extracomment>
        <translation>使い方: %1 [モデル | --help | --version]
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
        <translation>Gridcraft はパーツで絵を作ります。「かたち」パレットでパーツをえらび、
さぎょうエリアのマスにおきます。モデルは、ドキュメントフォルダの中の
Gridcraft フォルダにしまわれます。

モデル（モデルファイル）は、「ひらく」でひらいたときと同じように、
すぐにさぎょうエリアにひらかれます。さぎょうエリアにおとした
モデルファイルも、同じようにひらかれます。

オプション:
  -h, --help     このヘルプを出して、おわります。
  -v, --version  バージョンを出して、おわります。

Qt のオプション (-session、-platform、-display など) は Qt にわたされます。
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Picture Builder</source>
        <extracomment>The desktop entry&apos;s generic name: what kind of program this is, in two or three words.</extracomment>
        <translation>絵づくりツール</translation>
    </message>
    <message>
        <source>Build pictures from parts on a grid</source>
        <extracomment>The desktop entry&apos;s comment and the metainfo&apos;s summary: one short line.</extracomment>
        <translation>マスの上でパーツをならべて絵を作ろう</translation>
    </message>
    <message>
        <source>Gridcraft builds pictures from parts. Pick one of 240 small part pictures (metal strips, building parts, tubes, letters and digits, fun shapes) in the floating Shapes palette and drop it into the boxes of a 19 by 13 grid; each box holds a back part and a front part.</source>
        <translation>Gridcraft はパーツで絵を作ります。うかんでいる「かたち」パレットで、240 この小さなパーツの絵（金ぞくのぼう、たてもののパーツ、パイプ、文字と数字、たのしいかたち）から1つえらび、19 x 13 のマスにおきます。どのマスにも、後ろのパーツと前のパーツをおけます。</translation>
    </message>
    <message>
        <source>Models are saved and opened as small text files in the Gridcraft folder of your documents folder, where sample models are put on first start. Models can be printed on a black or a white background, and file managers show previews of them.</source>
        <translation>モデルは小さなテキストファイルとして、ドキュメントフォルダの中の Gridcraft フォルダにほぞんされ、そこからひらけます。さいしょにうごかしたとき、見本のモデルがそこに入ります。モデルは黒か白のはいけいで印刷でき、ファイルマネージャーではプレビューが見られます。</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Type a name for the model.</source>
        <translation>モデルの名前を入れてください。</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;.</source>
        <translation>名前に &quot;/&quot; は使えません。</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;*&quot; or &quot;?&quot;.</source>
        <translation>名前に &quot;*&quot; や &quot;?&quot; は使えません。</translation>
    </message>
    <message>
        <source>A name cannot hold that character.</source>
        <translation>名前にその文字は使えません。</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>名前を点 (.) ではじめることはできません。ファイルがかくれてしまいます。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 はフォルダです。ファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 はふつうのファイルではありません。</translation>
    </message>
    <message>
        <source>The computer says: %1.</source>
        <translation>コンピューターのメッセージ: %1。</translation>
    </message>
    <message>
        <source>The computer gave no reason.</source>
        <translation>コンピューターはりゆうを言いませんでした。</translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation>ファイル %1 はありません。</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>フォルダ %1 はありません。</translation>
    </message>
    <message>
        <source>The program is not allowed to read %1.</source>
        <translation>このプログラムは %1 を読むことをゆるされていません。</translation>
    </message>
    <message>
        <source>The disk could not be read. It may have been taken out, or be damaged.</source>
        <translation>ディスクを読めませんでした。ぬかれたか、こわれているかもしれません。</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>名前が長すぎます。</translation>
    </message>
    <message>
        <source>The folder %1 is not there any more.</source>
        <translation>フォルダ %1 はもうありません。</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 はファイルです。フォルダではありません。</translation>
    </message>
    <message>
        <source>The disk that holds the folder %1 can only be read, not written.</source>
        <translation>フォルダ %1 のあるディスクは、読むだけで、書きこめません。</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>ファイル %1 は読むだけのファイルです。</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>フォルダ %1 には書きこめません。</translation>
    </message>
    <message>
        <source>This computer lets the program write files of only %1 bytes, and the model needs %2.</source>
        <translation>このコンピューターでは、%1 バイトまでのファイルしか書けませんが、モデルには %2 バイトいります。</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>ディスクにあきがありません。</translation>
    </message>
    <message>
        <source>You have used all the space you may use on the disk.</source>
        <translation>ディスクで使ってよい場所を、ぜんぶ使ってしまいました。</translation>
    </message>
    <message>
        <source>The file would be too large for the disk.</source>
        <translation>ファイルがこのディスクには大きすぎます。</translation>
    </message>
    <message>
        <source>The name is too long: use at most %1 letters.</source>
        <translation>名前が長すぎます。%1 文字までにしてください。</translation>
    </message>
    <message>
        <source>The disk could not be written. It may have been taken out, or be damaged.</source>
        <translation>ディスクに書きこめませんでした。ぬかれたか、こわれているかもしれません。</translation>
    </message>
    <message>
        <source>The model is not whole.</source>
        <translation>モデルがそろっていません。</translation>
    </message>
    <message>
        <source>The file ends too soon: a part of the model is missing.</source>
        <translation>ファイルがとちゅうでおわっています。モデルの一部がありません。</translation>
    </message>
    <message>
        <source>The file holds something that is not a number.</source>
        <translation>ファイルに数でないものが入っています。</translation>
    </message>
    <message>
        <source>The file holds a number that is too big.</source>
        <translation>ファイルに大きすぎる数が入っています。</translation>
    </message>
    <message>
        <source>The file holds a part number that does not exist.</source>
        <translation>ファイルに、ないパーツの番号が入っています。</translation>
    </message>
    <message>
        <source>The file is too big to be a model.</source>
        <translation>ファイルがモデルにしては大きすぎます。</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The model was not printed: there is no printer set up on this computer.</source>
        <translation>モデルは印刷されませんでした。このコンピューターにはプリンターがありません。</translation>
    </message>
    <message>
        <source>The model was not printed: the printer could not be started.</source>
        <translation>モデルは印刷されませんでした。プリンターを動かせませんでした。</translation>
    </message>
    <message>
        <source>The model was not printed: the printer refused the page.</source>
        <translation>モデルは印刷されませんでした。プリンターがページをうけとりませんでした。</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The folder %1 holds too many kept models of this minute.</source>
        <translation>フォルダ %1 には、この1分間にしまったモデルが多すぎます。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used.</source>
        <translation>フォルダ %1 は使えません。</translation>
    </message>
    <message>
        <source>There is no folder to keep the model in.</source>
        <translation>モデルをしまうフォルダがありません。</translation>
    </message>
</context>
<context>
    <name>Thumbnailer</name>
    <message>
        <source>Usage: %1 [-s SIZE] INPUT.pic OUTPUT.png
</source>
        <translation>使い方: %1 [-s サイズ] 入力.pic 出力.png
</translation>
    </message>
    <message>
        <source>fit the preview in SIZE x SIZE pixels</source>
        <translation>プレビューを サイズ x サイズ ピクセルにおさめる</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>このヘルプを出す</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>バージョンを出す</translation>
    </message>
    <message>
        <source>Writes the picture of a Gridcraft model file as a PNG file, as the work
area shows it without grid lines. SIZE is the largest width and height;
0 or no -s writes the whole picture at one pixel per pixel (608 x 416).
OUTPUT is written in place when it is a regular file; a link, a folder,
a pipe, a device, a model file or a file that cannot be read is refused
(exit status 2).
</source>
        <translation>Gridcraft のモデルファイルの絵を、さぎょうエリアでグリッド線なしで
見えるとおりに、PNG ファイルとして書きます。サイズは、いちばん大きな
はばと高さです。0 か -s なしのときは、絵ぜんたいを1ピクセルずつ
書きます (608 x 416)。出力がふつうのファイルなら、その場で書きます。
リンク、フォルダ、パイプ、デバイス、モデルファイル、読めないファイルは
ことわります (終了ステータス 2)。
</translation>
    </message>
    <message>
        <source>%1: SIZE must be a number from 0 to %2
</source>
        <translation>%1: サイズは 0 から %2 までの数にしてください
</translation>
    </message>
    <message>
        <source>will not write %1: %2</source>
        <translation>%1 は書きません: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 を書けません: %2</translation>
    </message>
    <message>
        <source>that is not a file name</source>
        <translation>ファイル名ではありません</translation>
    </message>
    <message>
        <source>that is the name of a model file</source>
        <translation>モデルファイルの名前です</translation>
    </message>
    <message>
        <source>its folder is named through a symbolic link</source>
        <translation>フォルダがシンボリックリンクでしめされています</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ふつうのファイルではありません</translation>
    </message>
    <message>
        <source>a file of that name appeared while it was being made</source>
        <translation>作っているあいだに、同じ名前のファイルができました</translation>
    </message>
    <message>
        <source>its content cannot be read, so it may be a model</source>
        <translation>中身が読めないので、モデルかもしれません</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>ひらいているあいだに、かわりました</translation>
    </message>
    <message>
        <source>it is the model file itself</source>
        <translation>モデルファイルそのものです</translation>
    </message>
    <message>
        <source>the file has other names (hard links)</source>
        <translation>ファイルにほかの名前があります (ハードリンク)</translation>
    </message>
    <message>
        <source>it holds a model</source>
        <translation>モデルが入っています</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>を読めません</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>はファイルではありません</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it ends before its last box</source>
        <translation>は Gridcraft のモデルではありません: さいごのマスの前でおわっています</translation>
    </message>
    <message>
        <source>is not a Gridcraft model</source>
        <translation>は Gridcraft のモデルではありません</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it names a part there is none of</source>
        <translation>は Gridcraft のモデルではありません: ないパーツが書かれています</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>%1 is the model file, %2 what is wrong with it, %3 the details.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>the part pictures are damaged: %1</source>
        <translation>パーツの絵がこわれています: %1</translation>
    </message>
    <message>
        <source>cannot make a PNG picture of %1 x %2 pixels</source>
        <translation>%1 x %2 ピクセルの PNG の絵を作れません</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>gridcraft: the X server (DISPLAY=%1) does not answer.
</source>
        <translation>gridcraft: X サーバー (DISPLAY=%1) がこたえません。
</translation>
    </message>
    <message>
        <source>there is no such platform (Qt has %1)</source>
        <translation>そのプラットフォームはありません (Qt にあるのは %1)</translation>
    </message>
    <message>
        <source>there is no such platform</source>
        <translation>そのプラットフォームはありません</translation>
    </message>
    <message>
        <source>gridcraft: the window system cannot start: %1.
</source>
        <translation>gridcraft: ウィンドウシステムを動かせません: %1。
</translation>
    </message>
    <message>
        <source>gridcraft: Qt&apos;s platform &quot;%1&quot; cannot start: %2.
</source>
        <translation>gridcraft: Qt のプラットフォーム &quot;%1&quot; を動かせません: %2。
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay on top of the work area.
</source>
        <translation>gridcraft: X サーバーがこたえないので、Wayland で動きます。「かたち」パレットがさぎょうエリアの上にのこらないことがあります。
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, and Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland).
</source>
        <translation>gridcraft: X サーバーがこたえず、Qt の Wayland プラットフォームも入っていません (Debian パッケージ qt6-wayland)。
</translation>
    </message>
    <message>
        <source>gridcraft: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).
</source>
        <translation>gridcraft: ウィンドウを出す画面がありません (DISPLAY も WAYLAND_DISPLAY もせっていされていません)。
</translation>
    </message>
    <message>
        <source>gridcraft: neither an X server (DISPLAY=%1) nor a Wayland compositor (WAYLAND_DISPLAY=%2) answers.
</source>
        <translation>gridcraft: X サーバー (DISPLAY=%1) も Wayland コンポジター (WAYLAND_DISPLAY=%2) もこたえません。
</translation>
    </message>
</context>
<context>
    <name>gridcraft::AMsgbox</name>
    <message>
        <source>E&amp;xit</source>
        <translation>とじる(&amp;X)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>gridcraft::AllYesNo</name>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いや(&amp;N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>gridcraft::Display</name>
    <message>
        <source>&amp;Hide Grid - Shapes</source>
        <translation>線とかたちを消す(&amp;H)</translation>
    </message>
    <message>
        <source>Show &amp;Grid - Shapes</source>
        <translation>線とかたちを出す(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>ほぞん(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>ひらく(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>クリア(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>メニューへ(&amp;X)</translation>
    </message>
    <message>
        <source>work area</source>
        <translation>さぎょうエリア</translation>
    </message>
    <message>
        <source>Shapes is hidden</source>
        <translation>「かたち」はかくれています</translation>
    </message>
    <message>
        <source>Grid and Shapes hidden</source>
        <translation>線と「かたち」をかくしました</translation>
    </message>
    <message>
        <source>Grid and Shapes shown</source>
        <translation>線と「かたち」を出しました</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 をひらきました</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>%1 としてほぞんしました</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>もとにもどしました</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>もどすものはありません</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>やりなおしました</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>やりなおすものはありません</translation>
    </message>
    <message>
        <source>Every box is empty</source>
        <translation>ぜんぶのマスがからです</translation>
    </message>
</context>
<context>
    <name>gridcraft::FileInfo</name>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>List files of Type:</source>
        <translation>しゅるい:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>フォルダ:</translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation>ドライブ:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>ひらく(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>やめる(&amp;C)</translation>
    </message>
    <message>
        <source>Picture Data (*.pic)</source>
        <translation>モデル (*.pic)</translation>
    </message>
    <message>
        <source>Must use .PIC</source>
        <translation>.PIC をつけてください</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The file dialog&apos;s title when it opens a model.</extracomment>
        <translation>ひらく</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The file dialog&apos;s title when it saves a model.</extracomment>
        <translation>名前をつけてほぞん</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <extracomment>%1 is a folder, %2 what the system said of it.</extracomment>
        <translation>フォルダ %1 をひらけません: %2</translation>
    </message>
    <message>
        <source>The name holds a NUL character</source>
        <translation>名前に NUL 文字が入っています</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ほぞん(&amp;S)</translation>
    </message>
</context>
<context>
    <name>gridcraft::HelpAll</name>
    <message>
        <source>E&amp;xit</source>
        <translation>とじる(&amp;X)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>gridcraft::Licence</name>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>gridcraft::MDIContainer</name>
    <message>
        <source>Gridcraft Menu</source>
        <translation>Gridcraft メニュー</translation>
    </message>
    <message>
        <source> error </source>
        <translation> エラー </translation>
    </message>
</context>
<context>
    <name>gridcraft::MainMenu</name>
    <message>
        <source>&amp;Create</source>
        <translation>作る(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>情報(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>おわる(&amp;X)</translation>
    </message>
    <message>
        <source>main menu</source>
        <translation>メインメニュー</translation>
    </message>
</context>
<context>
    <name>gridcraft::SessionEnd</name>
    <message>
        <source>Your model was not saved when Gridcraft last stopped. It is kept as %1 in the folder %2.</source>
        <translation>この前 Gridcraft がおわったとき、モデルがほぞんされていませんでした。フォルダ %2 に %1 としてとってあります。</translation>
    </message>
    <message>
        <source>Your changes to %1 were not saved when Gridcraft last stopped. They are kept as %2 in the folder %3.</source>
        <translation>この前 Gridcraft がおわったとき、%1 へのへんこうがほぞんされていませんでした。フォルダ %3 に %2 としてとってあります。</translation>
    </message>
</context>
<context>
    <name>gridcraft::Shapes</name>
    <message>
        <source>Mechanical Parts    1</source>
        <translation>きかいパーツ              1</translation>
    </message>
    <message>
        <source>Building Materials   2</source>
        <translation>たてもの                      2</translation>
    </message>
    <message>
        <source>Tube Fittings          3</source>
        <translation>パイプ                          3</translation>
    </message>
    <message>
        <source>Kid&apos;s Corner           4</source>
        <translation>こどもコーナー          4</translation>
    </message>
    <message>
        <source>Kid&apos;s Fun Shapes    5</source>
        <translation>たのしいかたち          5</translation>
    </message>
    <message>
        <source>Misc.                    6</source>
        <translation>そのほか                      6</translation>
    </message>
    <message>
        <source>Left click on any part in &apos;Shapes&apos;, then left click the box in the main work area where you wish to place the part.</source>
        <translation>「かたち」のパーツを左クリックして、つぎに、さぎょうエリアでパーツをおきたいマスを左クリックします。</translation>
    </message>
    <message>
        <source>To erase a part in a work area box, right click on it.</source>
        <translation>さぎょうエリアのマスのパーツをけすには、右クリックします。</translation>
    </message>
    <message>
        <source>Two parts can be put in the same box, the first one goes to the back and the second one in front.</source>
        <translation>ひとつのマスにパーツを2つおけます。1つめは後ろ、2つめは前になります。</translation>
    </message>
    <message>
        <source>Click &lt;&lt; or &gt;&gt; button to select pages 1 - 6.</source>
        <translation>&lt;&lt; か &gt;&gt; のボタンで、ページ1から6をえらびます。</translation>
    </message>
    <message>
        <source>Click on &apos;Shapes&apos; title bar and drag it to a new position.</source>
        <translation>「かたち」のタイトルバーをクリックして、新しい場所へドラッグします。</translation>
    </message>
    <message>
        <source>Without a mouse: F6 goes from the work area to &apos;Shapes&apos; and back; the arrow keys move in either, Enter picks a part or places it, Delete erases.</source>
        <translation>マウスなしで: F6 で、さぎょうエリアと「かたち」を行ったり来たりします。やじるしキーでうごき、Enter でパーツをえらんだり、おいたりします。Delete でけします。</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>かたち</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>つぎのページ</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>とじる(&amp;C)</translation>
    </message>
    <message>
        <source>Help shown over the page</source>
        <translation>ヘルプをページの上に出しました</translation>
    </message>
    <message>
        <source>Help closed</source>
        <translation>ヘルプをとじました</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1、えらびました</translation>
    </message>
</context>
<context>
    <name>gridcraft::WorkSurface</name>
    <message>
        <source>empty</source>
        <extracomment>A box&apos;s layer that holds no part, as a screen reader says it.</extracomment>
        <translation>から</translation>
    </message>
    <message>
        <source>Row %1, column %2, back: %3; front: %4</source>
        <extracomment>A box of the work area as a screen reader says it: %1 and %2 its row and column, %3 and %4 the parts at its back and its front.</extracomment>
        <translation>%1 行め、%2 れつめ、後ろ: %3、前: %4</translation>
    </message>
</context>
<context>
    <name>gridcraft::texts</name>
    <message>
        <source> Gridcraft is free software under the GNU General Public License, version 3
 or later: you may use, change and share it under that licence.
 It comes with no warranty of any kind.</source>
        <extracomment>The help window&apos;s terms of use: three lines, each beginning with a space.</extracomment>
        <translation> Gridcraft は自由なソフトウェアです。GNU GPL
 バージョン3以降のもとで、使う・かえる・くばる
 ことができます。ほしょうはまったくありません。</translation>
    </message>
    <message>
        <source>File not found or wrong format. Check Filename and/or Directory.</source>
        <translation>ファイルが見つからないか、形式がちがいます。ファイル名とフォルダをたしかめてください。</translation>
    </message>
    <message>
        <source>%1 Bad Filename. Must be in the form MYFILE.PIC</source>
        <extracomment>%1 is the file name the user chose.</extracomment>
        <translation>%1 ファイル名がよくありません。MYFILE.PIC の形にしてください</translation>
    </message>
    <message>
        <source> Continue with Printout.</source>
        <translation> 印刷をつづけますか？</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before exiting.</source>
        <translation>モデルがかわっています。おわる前にほぞんしますか？</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing.</source>
        <translation>モデルがかわっています。けす前にほぞんしますか？</translation>
    </message>
    <message>
        <source>With white background.</source>
        <translation>白いはいけいにしますか？</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing by opening a new file.</source>
        <translation>モデルがかわっています。ひらくと今のモデルはきえます。先にほぞんしますか？</translation>
    </message>
    <message>
        <source>The Gridcraft developers</source>
        <translation>Gridcraft 開発者</translation>
    </message>
    <message>
        <source>(no postal address)</source>
        <translation>(住所なし)</translation>
    </message>
    <message>
        <source> All command buttons are named for the function that they will perform
 when clicked.</source>
        <translation> どのボタンも、おすとすることが名前になっています。</translation>
    </message>
    <message>
        <source> To build a model, left click on the part required in the Shapes panel,
 then left click on a box in the work area where you wish to place that
 part.</source>
        <translation> モデルを作るには、「かたち」パネルでほしいパーツを左クリックして、
 つぎに、さぎょうエリアでそのパーツをおきたいマスを
 左クリックします。</translation>
    </message>
    <message>
        <source> To erase a part in the work area, right click on it.</source>
        <translation> さぎょうエリアのパーツをけすには、そのパーツを右クリックします。</translation>
    </message>
    <message>
        <source> Two parts can be placed in the same box, the first part goes to the
 back and the second part in front of it.</source>
        <translation> ひとつのマスにパーツを2つおけます。
 1つめは後ろに、2つめはその前におかれます。</translation>
    </message>
    <message>
        <source> Unless the second part is a solid and fills the box, the portion of the
 back part which is not covered will show behind the one in front.</source>
        <translation> 2つめのパーツがぬりつぶしでなく、マスをぜんぶうめていないときは、
 後ろのパーツのかくれていないところが、前のパーツの後ろに見えます。</translation>
    </message>
    <message>
        <source> To select Shape pages 1 through 6, click on the &lt;&lt; or &gt;&gt; scroll button.</source>
        <translation> かたちのページ1から6をえらぶには、
 &lt;&lt; か &gt;&gt; のボタンをクリックします。</translation>
    </message>
    <message>
        <source> To uncover the work area under the Shapes panel container, click and
 hold down the mouse button on the title bar then drag it to a new positon
 anywhere on the screen.</source>
        <translation> 「かたち」パネルの下にあるさぎょうエリアを見るには、
 タイトルバーの上でマウスのボタンをおしたまま、
 画面のすきな場所へドラッグします。</translation>
    </message>
    <message>
        <source> Kid&apos;s Corner is included to teach children to recognize letters and numbers,
 also create words from letters and perform simple math.</source>
        <translation> 「こどもコーナー」は、子どもが文字や数字をおぼえたり、
 文字でことばを作ったり、かんたんな計算をしたりするための
 ページです。</translation>
    </message>
    <message>
        <source> Sample files included, click Open File button to select one to view.</source>
        <translation> 見本のファイルがあります。「ひらく」ボタンをクリックして、
 見たいものをえらんでください。</translation>
    </message>
    <message>
        <source> When building a large model, save it often so that if you are not satisfied
 with the latest additions you can retrieve the previous best one from disk.</source>
        <translation> 大きなモデルを作るときは、こまめにほぞんしましょう。
 さいごに足したものが気に入らないときに、
 ディスクから前のよいモデルをとり出せます。</translation>
    </message>
    <message>
        <source> Printing a model allows a choice of black or white background.</source>
        <translation> モデルを印刷するときは、黒か白のはいけいをえらべます。</translation>
    </message>
    <message>
        <source> Open File &apos;Panels.pic&apos; to see all main shapes and where they are located.
 These can be printed for easy reference.</source>
        <translation> 「ひらく」で &apos;Panels.pic&apos; をひらくと、おもなかたちが
 ぜんぶ、どこにあるか見られます。
 印刷しておくと、すぐにたしかめられます。</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>Copyright (C)</source>
        <translation>著作権 (C)</translation>
    </message>
    <message>
        <source>  Free software under the GNU General
  Public License, version 3 or later:
  use it, change it and share it.
  It comes with no warranty of any kind.</source>
        <extracomment>The notice window&apos;s terms of use: four short lines, each beginning with two spaces.</extracomment>
        <translation>  自由なソフトウェアです。
  GNU GPL バージョン3以降のもとで、
  使う・かえる・くばることができます。
  ほしょうはまったくありません。</translation>
    </message>
</context>
</TS>
