<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Catalogue</name>
    <message>
        <source>dome, left piece</source>
        <translation>cúpula, pedaço da esquerda</translation>
    </message>
    <message>
        <source>long lying strip, left end</source>
        <translation>tira comprida deitada, ponta esquerda</translation>
    </message>
    <message>
        <source>square frame, top left</source>
        <translation>moldura quadrada, em cima à esquerda</translation>
    </message>
    <message>
        <source>square frame, bottom left</source>
        <translation>moldura quadrada, embaixo à esquerda</translation>
    </message>
    <message>
        <source>short lying strip, left end</source>
        <translation>tira curta deitada, ponta esquerda</translation>
    </message>
    <message>
        <source>diamond frame, top left</source>
        <translation>moldura em losango, em cima à esquerda</translation>
    </message>
    <message>
        <source>diamond frame, bottom left</source>
        <translation>moldura em losango, embaixo à esquerda</translation>
    </message>
    <message>
        <source>H-shaped frame, left half</source>
        <translation>moldura em forma de H, metade esquerda</translation>
    </message>
    <message>
        <source>large triangle, left half</source>
        <translation>triângulo grande, metade esquerda</translation>
    </message>
    <message>
        <source>inverted triangle, left half</source>
        <translation>triângulo invertido, metade esquerda</translation>
    </message>
    <message>
        <source>dome, middle</source>
        <translation>cúpula, meio</translation>
    </message>
    <message>
        <source>long lying strip, middle</source>
        <translation>tira comprida deitada, meio</translation>
    </message>
    <message>
        <source>square frame, top right</source>
        <translation>moldura quadrada, em cima à direita</translation>
    </message>
    <message>
        <source>square frame, bottom right</source>
        <translation>moldura quadrada, embaixo à direita</translation>
    </message>
    <message>
        <source>short lying strip, right end</source>
        <translation>tira curta deitada, ponta direita</translation>
    </message>
    <message>
        <source>diamond frame, top right</source>
        <translation>moldura em losango, em cima à direita</translation>
    </message>
    <message>
        <source>diamond frame, bottom right</source>
        <translation>moldura em losango, embaixo à direita</translation>
    </message>
    <message>
        <source>H-shaped frame, right half</source>
        <translation>moldura em forma de H, metade direita</translation>
    </message>
    <message>
        <source>large triangle, right half</source>
        <translation>triângulo grande, metade direita</translation>
    </message>
    <message>
        <source>inverted triangle, right half</source>
        <translation>triângulo invertido, metade direita</translation>
    </message>
    <message>
        <source>dome, right piece</source>
        <translation>cúpula, pedaço da direita</translation>
    </message>
    <message>
        <source>long lying strip, right end</source>
        <translation>tira comprida deitada, ponta direita</translation>
    </message>
    <message>
        <source>cross-shaped plate</source>
        <translation>placa em forma de cruz</translation>
    </message>
    <message>
        <source>short upright strip, top end</source>
        <translation>tira curta em pé, ponta de cima</translation>
    </message>
    <message>
        <source>short upright strip, bottom end</source>
        <translation>tira curta em pé, ponta de baixo</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>disco</translation>
    </message>
    <message>
        <source>wheel with a dark tyre</source>
        <translation>roda com um pneu escuro</translation>
    </message>
    <message>
        <source>plain square outline</source>
        <translation>contorno quadrado simples</translation>
    </message>
    <message>
        <source>rectangular frame, perforated top and bottom</source>
        <translation>moldura retangular, furada em cima e embaixo</translation>
    </message>
    <message>
        <source>narrow upright plate at the right edge</source>
        <translation>placa estreita em pé na borda direita</translation>
    </message>
    <message>
        <source>long upright strip, top end</source>
        <translation>tira comprida em pé, ponta de cima</translation>
    </message>
    <message>
        <source>long upright strip, middle</source>
        <translation>tira comprida em pé, meio</translation>
    </message>
    <message>
        <source>long upright strip, bottom end</source>
        <translation>tira comprida em pé, ponta de baixo</translation>
    </message>
    <message>
        <source>triangular gable plate</source>
        <translation>placa triangular de frontão</translation>
    </message>
    <message>
        <source>square plate with 4 by 4 holes</source>
        <translation>placa quadrada com 4 por 4 furos</translation>
    </message>
    <message>
        <source>rectangular plate, upper half</source>
        <translation>placa retangular, metade de cima</translation>
    </message>
    <message>
        <source>rectangular plate, lower half</source>
        <translation>placa retangular, metade de baixo</translation>
    </message>
    <message>
        <source>frame of strips, upper half</source>
        <translation>moldura de tiras, metade de cima</translation>
    </message>
    <message>
        <source>frame of strips, lower half</source>
        <translation>moldura de tiras, metade de baixo</translation>
    </message>
    <message>
        <source>narrow upright plate at the left edge</source>
        <translation>placa estreita em pé na borda esquerda</translation>
    </message>
    <message>
        <source>grey slab, left part</source>
        <translation>laje cinza, parte esquerda</translation>
    </message>
    <message>
        <source>pair of narrow louvred shutters</source>
        <translation>par de venezianas estreitas</translation>
    </message>
    <message>
        <source>railing, left end</source>
        <translation>corrimão, ponta esquerda</translation>
    </message>
    <message>
        <source>red roof truss, upper left slope</source>
        <translation>armação vermelha de telhado, lado de cima à esquerda</translation>
    </message>
    <message>
        <source>roof truss, lower left</source>
        <translation>armação de telhado, embaixo à esquerda</translation>
    </message>
    <message>
        <source>red and white boards</source>
        <translation>tábuas vermelhas e brancas</translation>
    </message>
    <message>
        <source>grey pyramid plate, top left</source>
        <translation>placa de pirâmide cinza, em cima à esquerda</translation>
    </message>
    <message>
        <source>pyramid plate, bottom left</source>
        <translation>placa de pirâmide, embaixo à esquerda</translation>
    </message>
    <message>
        <source>brick diamond, top left</source>
        <translation>losango de tijolos, em cima à esquerda</translation>
    </message>
    <message>
        <source>brick diamond, bottom left</source>
        <translation>losango de tijolos, embaixo à esquerda</translation>
    </message>
    <message>
        <source>grey slab, middle</source>
        <translation>laje cinza, meio</translation>
    </message>
    <message>
        <source>double window with two panes</source>
        <translation>janela dupla com dois vidros</translation>
    </message>
    <message>
        <source>railing, middle</source>
        <translation>corrimão, meio</translation>
    </message>
    <message>
        <source>roof truss, upper middle</source>
        <translation>armação de telhado, em cima no meio</translation>
    </message>
    <message>
        <source>roof truss, lower middle</source>
        <translation>armação de telhado, embaixo no meio</translation>
    </message>
    <message>
        <source>yellow tiled roof, left slope</source>
        <translation>telhado amarelo de telhas, lado esquerdo</translation>
    </message>
    <message>
        <source>pyramid plate, top right</source>
        <translation>placa de pirâmide, em cima à direita</translation>
    </message>
    <message>
        <source>pyramid plate, bottom right</source>
        <translation>placa de pirâmide, embaixo à direita</translation>
    </message>
    <message>
        <source>brick diamond, top right</source>
        <translation>losango de tijolos, em cima à direita</translation>
    </message>
    <message>
        <source>brick diamond, bottom right</source>
        <translation>losango de tijolos, embaixo à direita</translation>
    </message>
    <message>
        <source>grey slab, right part</source>
        <translation>laje cinza, parte direita</translation>
    </message>
    <message>
        <source>louvred panel</source>
        <translation>painel de venezianas</translation>
    </message>
    <message>
        <source>railing, right end</source>
        <translation>corrimão, ponta direita</translation>
    </message>
    <message>
        <source>roof truss, upper right slope</source>
        <translation>armação de telhado, lado de cima à direita</translation>
    </message>
    <message>
        <source>roof truss, lower right</source>
        <translation>armação de telhado, embaixo à direita</translation>
    </message>
    <message>
        <source>tiled roof, middle</source>
        <translation>telhado de telhas, meio</translation>
    </message>
    <message>
        <source>grey arch, left half</source>
        <translation>arco cinza, metade esquerda</translation>
    </message>
    <message>
        <source>upright pipe with a coupling</source>
        <translation>cano em pé com uma luva</translation>
    </message>
    <message>
        <source>pipe ending in a nozzle</source>
        <translation>cano que termina num bico</translation>
    </message>
    <message>
        <source>cyan window with four red panes</source>
        <translation>janela ciano com quatro vidros vermelhos</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <translation>parede de tijolos vermelhos</translation>
    </message>
    <message>
        <source>red ladder</source>
        <translation>escada de mão vermelha</translation>
    </message>
    <message>
        <source>green window with four cyan panes</source>
        <translation>janela verde com quatro vidros ciano</translation>
    </message>
    <message>
        <source>blue square frame</source>
        <translation>moldura quadrada azul</translation>
    </message>
    <message>
        <source>red window frame with four panes</source>
        <translation>caixilho de janela vermelho com quatro vidros</translation>
    </message>
    <message>
        <source>tiled roof, right slope</source>
        <translation>telhado de telhas, lado direito</translation>
    </message>
    <message>
        <source>grey arch, right half</source>
        <translation>arco cinza, metade direita</translation>
    </message>
    <message>
        <source>thin red bar across</source>
        <translation>barra vermelha fina transversal</translation>
    </message>
    <message>
        <source>short red bar, left part</source>
        <translation>barra vermelha curta, parte esquerda</translation>
    </message>
    <message>
        <source>short red bar, right part</source>
        <translation>barra vermelha curta, parte direita</translation>
    </message>
    <message>
        <source>lying tube frame, left</source>
        <translation>moldura de tubos deitada, esquerda</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top left</source>
        <translation>losango com listras verticais, em cima à esquerda</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom left</source>
        <translation>losango com listras verticais, embaixo à esquerda</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top left</source>
        <translation>losango com listras horizontais, em cima à esquerda</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom left</source>
        <translation>losango com listras horizontais, embaixo à esquerda</translation>
    </message>
    <message>
        <source>lying tube with a branch down</source>
        <translation>tubo deitado com um ramal para baixo</translation>
    </message>
    <message>
        <source>tube from above turning right</source>
        <translation>tubo que vem de cima e vira à direita</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, left half</source>
        <translation>losango pequeno com listras horizontais, metade esquerda</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, top half</source>
        <translation>losango pequeno com listras verticais, metade de cima</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, bottom half</source>
        <translation>losango pequeno com listras verticais, metade de baixo</translation>
    </message>
    <message>
        <source>lying tube frame, middle</source>
        <translation>moldura de tubos deitada, meio</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top right</source>
        <translation>losango com listras verticais, em cima à direita</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom right</source>
        <translation>losango com listras verticais, embaixo à direita</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top right</source>
        <translation>losango com listras horizontais, em cima à direita</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom right</source>
        <translation>losango com listras horizontais, embaixo à direita</translation>
    </message>
    <message>
        <source>upright tube with a branch to the right</source>
        <translation>tubo em pé com um ramal para a direita</translation>
    </message>
    <message>
        <source>straight lying tube</source>
        <translation>tubo reto deitado</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, right half</source>
        <translation>losango pequeno com listras horizontais, metade direita</translation>
    </message>
    <message>
        <source>diamond tube frame, top left</source>
        <translation>moldura de tubos em losango, em cima à esquerda</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom left</source>
        <translation>moldura de tubos em losango, embaixo à esquerda</translation>
    </message>
    <message>
        <source>lying tube frame, right</source>
        <translation>moldura de tubos deitada, direita</translation>
    </message>
    <message>
        <source>striped flared cap</source>
        <translation>tampa alargada listrada</translation>
    </message>
    <message>
        <source>four-way tube cross</source>
        <translation>cruzeta de tubos de quatro vias</translation>
    </message>
    <message>
        <source>square tube frame, top left</source>
        <translation>moldura de tubos quadrada, em cima à esquerda</translation>
    </message>
    <message>
        <source>square tube frame, bottom left</source>
        <translation>moldura de tubos quadrada, embaixo à esquerda</translation>
    </message>
    <message>
        <source>upright tube with a branch from the left</source>
        <translation>tubo em pé com um ramal vindo da esquerda</translation>
    </message>
    <message>
        <source>straight upright tube</source>
        <translation>tubo reto em pé</translation>
    </message>
    <message>
        <source>striped flared end</source>
        <translation>ponta alargada listrada</translation>
    </message>
    <message>
        <source>diamond tube frame, top right</source>
        <translation>moldura de tubos em losango, em cima à direita</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom right</source>
        <translation>moldura de tubos em losango, embaixo à direita</translation>
    </message>
    <message>
        <source>upright tube frame, top</source>
        <translation>moldura de tubos em pé, em cima</translation>
    </message>
    <message>
        <source>upright tube frame, middle</source>
        <translation>moldura de tubos em pé, meio</translation>
    </message>
    <message>
        <source>upright tube frame, bottom</source>
        <translation>moldura de tubos em pé, embaixo</translation>
    </message>
    <message>
        <source>square tube frame, top right</source>
        <translation>moldura de tubos quadrada, em cima à direita</translation>
    </message>
    <message>
        <source>square tube frame, bottom right</source>
        <translation>moldura de tubos quadrada, embaixo à direita</translation>
    </message>
    <message>
        <source>red upright rod</source>
        <translation>haste vermelha em pé</translation>
    </message>
    <message>
        <source>lying tube with a coupling</source>
        <translation>tubo deitado com uma luva</translation>
    </message>
    <message>
        <source>red rod, upper part</source>
        <translation>haste vermelha, parte de cima</translation>
    </message>
    <message>
        <source>red rod, lower part</source>
        <translation>haste vermelha, parte de baixo</translation>
    </message>
    <message>
        <source>tube end fitting with a red rod</source>
        <translation>terminal de tubo com uma haste vermelha</translation>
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
        <translation>sinal de mais</translation>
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
        <translation>sinal de igual</translation>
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
        <translation>sinal de menos</translation>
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
        <translation>sinal de divisão</translation>
    </message>
    <message>
        <source>grey wolf&apos;s head</source>
        <translation>cabeça de lobo cinza</translation>
    </message>
    <message>
        <source>crescent moon with a face</source>
        <translation>lua crescente com rosto</translation>
    </message>
    <message>
        <source>red frog</source>
        <translation>sapo vermelho</translation>
    </message>
    <message>
        <source>birthday cake with three candles</source>
        <translation>bolo de aniversário com três velinhas</translation>
    </message>
    <message>
        <source>Christmas tree</source>
        <translation>árvore de Natal</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>barco a vela</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>boneco de neve</translation>
    </message>
    <message>
        <source>blue tile</source>
        <translation>ladrilho azul</translation>
    </message>
    <message>
        <source>cyan tile</source>
        <translation>ladrilho ciano</translation>
    </message>
    <message>
        <source>purple tile</source>
        <translation>ladrilho roxo</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>coelho branco</translation>
    </message>
    <message>
        <source>red and grey fox</source>
        <translation>raposa vermelha e cinza</translation>
    </message>
    <message>
        <source>red and yellow fish</source>
        <translation>peixe vermelho e amarelo</translation>
    </message>
    <message>
        <source>autumn leaf</source>
        <translation>folha de outono</translation>
    </message>
    <message>
        <source>clock face</source>
        <translation>mostrador de relógio</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>árvore verde</translation>
    </message>
    <message>
        <source>painted egg</source>
        <translation>ovo pintado</translation>
    </message>
    <message>
        <source>dark grey tile</source>
        <translation>ladrilho cinza-escuro</translation>
    </message>
    <message>
        <source>green tile</source>
        <translation>ladrilho verde</translation>
    </message>
    <message>
        <source>red tile</source>
        <translation>ladrilho vermelho</translation>
    </message>
    <message>
        <source>child&apos;s face with red hair</source>
        <translation>rosto de criança de cabelo ruivo</translation>
    </message>
    <message>
        <source>face with curly hair and glasses</source>
        <translation>rosto de cabelo cacheado e óculos</translation>
    </message>
    <message>
        <source>person in a blue cap</source>
        <translation>pessoa de boné azul</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>rosto sorridente</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>ônibus espacial</translation>
    </message>
    <message>
        <source>elephant&apos;s head</source>
        <translation>cabeça de elefante</translation>
    </message>
    <message>
        <source>the Earth</source>
        <translation>a Terra</translation>
    </message>
    <message>
        <source>light grey tile</source>
        <translation>ladrilho cinza-claro</translation>
    </message>
    <message>
        <source>white tile</source>
        <translation>ladrilho branco</translation>
    </message>
    <message>
        <source>yellow school bus</source>
        <translation>ônibus escolar amarelo</translation>
    </message>
    <message>
        <source>bunch of balloons</source>
        <translation>cacho de balões</translation>
    </message>
    <message>
        <source>red car, front view</source>
        <translation>carro vermelho, visto de frente</translation>
    </message>
    <message>
        <source>dump truck</source>
        <translation>caminhão basculante</translation>
    </message>
    <message>
        <source>black and white bird</source>
        <translation>pássaro preto e branco</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>abelha</translation>
    </message>
    <message>
        <source>pumpkin lantern</source>
        <translation>lanterna de abóbora</translation>
    </message>
    <message>
        <source>ringed planet</source>
        <translation>planeta com anéis</translation>
    </message>
    <message>
        <source>magenta tile</source>
        <translation>ladrilho magenta</translation>
    </message>
    <message>
        <source>yellow tile</source>
        <translation>ladrilho amarelo</translation>
    </message>
    <message>
        <source>brick block, upper half</source>
        <translation>bloco de tijolos, metade de cima</translation>
    </message>
    <message>
        <source>brick block, lower half</source>
        <translation>bloco de tijolos, metade de baixo</translation>
    </message>
    <message>
        <source>pair of red rails, top</source>
        <translation>par de trilhos vermelhos, em cima</translation>
    </message>
    <message>
        <source>pair of rails, middle</source>
        <translation>par de trilhos, meio</translation>
    </message>
    <message>
        <source>pair of rails, bottom</source>
        <translation>par de trilhos, embaixo</translation>
    </message>
    <message>
        <source>two short red bars at the left</source>
        <translation>duas barras vermelhas curtas à esquerda</translation>
    </message>
    <message>
        <source>two short red bars at the right</source>
        <translation>duas barras vermelhas curtas à direita</translation>
    </message>
    <message>
        <source>two long red bars</source>
        <translation>duas barras vermelhas compridas</translation>
    </message>
    <message>
        <source>red ring target</source>
        <translation>alvo vermelho de anéis</translation>
    </message>
    <message>
        <source>tube fitting, branch to the right</source>
        <translation>conexão de tubo, ramal para a direita</translation>
    </message>
    <message>
        <source>striped cable with a collar, left end</source>
        <translation>cabo listrado com um anel, ponta esquerda</translation>
    </message>
    <message>
        <source>flame jet pointing right</source>
        <translation>jato de chamas para a direita</translation>
    </message>
    <message>
        <source>coloured coil, upright, top</source>
        <translation>espiral colorida, em pé, em cima</translation>
    </message>
    <message>
        <source>coloured coil, upright, bottom</source>
        <translation>espiral colorida, em pé, embaixo</translation>
    </message>
    <message>
        <source>flame pointing down</source>
        <translation>chama para baixo</translation>
    </message>
    <message>
        <source>tube fitting, branch to the left</source>
        <translation>conexão de tubo, ramal para a esquerda</translation>
    </message>
    <message>
        <source>water, top left</source>
        <translation>água, em cima à esquerda</translation>
    </message>
    <message>
        <source>water, bottom left</source>
        <translation>água, embaixo à esquerda</translation>
    </message>
    <message>
        <source>lattice diamond, top left</source>
        <translation>losango de treliça, em cima à esquerda</translation>
    </message>
    <message>
        <source>lattice diamond, bottom left</source>
        <translation>losango de treliça, embaixo à esquerda</translation>
    </message>
    <message>
        <source>cable with a collar, middle</source>
        <translation>cabo com um anel, meio</translation>
    </message>
    <message>
        <source>coloured coil coupling, lying</source>
        <translation>engate de espiral colorido, deitado</translation>
    </message>
    <message>
        <source>coloured coil with an end cap</source>
        <translation>espiral colorida com uma tampa</translation>
    </message>
    <message>
        <source>circuit board</source>
        <translation>placa de circuito</translation>
    </message>
    <message>
        <source>grey double door, left half</source>
        <translation>porta dupla cinza, metade esquerda</translation>
    </message>
    <message>
        <source>pointed grey arch, left half</source>
        <translation>arco cinza pontudo, metade esquerda</translation>
    </message>
    <message>
        <source>water, top middle</source>
        <translation>água, em cima no meio</translation>
    </message>
    <message>
        <source>water, bottom right</source>
        <translation>água, embaixo à direita</translation>
    </message>
    <message>
        <source>lattice diamond, top right</source>
        <translation>losango de treliça, em cima à direita</translation>
    </message>
    <message>
        <source>lattice diamond, bottom right</source>
        <translation>losango de treliça, embaixo à direita</translation>
    </message>
    <message>
        <source>cable, right part</source>
        <translation>cabo, parte direita</translation>
    </message>
    <message>
        <source>striped upright cable, top</source>
        <translation>cabo listrado em pé, em cima</translation>
    </message>
    <message>
        <source>upright cable with a collar</source>
        <translation>cabo em pé com um anel</translation>
    </message>
    <message>
        <source>upright cable with a collar, bottom</source>
        <translation>cabo em pé com um anel, embaixo</translation>
    </message>
    <message>
        <source>double door, right half</source>
        <translation>porta dupla, metade direita</translation>
    </message>
    <message>
        <source>pointed arch, right half</source>
        <translation>arco pontudo, metade direita</translation>
    </message>
    <message>
        <source>water, top right</source>
        <translation>água, em cima à direita</translation>
    </message>
    <message>
        <source>lever pointing right</source>
        <translation>alavanca para a direita</translation>
    </message>
    <message>
        <source>lever pointing left</source>
        <translation>alavanca para a esquerda</translation>
    </message>
    <message>
        <source>red question mark</source>
        <translation>ponto de interrogação vermelho</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>A part of the palette or of a box as a screen reader speaks it: its number, then what it shows.</extracomment>
        <translation>Peça %1: %2</translation>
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
        <translation>O Gridcraft monta figuras com peças: escolha uma peça no painel “Formas” e
solte-a nas casas da área de trabalho. Os modelos ficam na pasta Gridcraft da
sua pasta de documentos.

MODELO, um arquivo de modelo, é aberto na hora na área de trabalho, como o
“Abrir” faz; um arquivo de modelo solto na área de trabalho abre do mesmo
jeito.

Opções:
  -h, --help     Mostra esta ajuda e sai.
  -v, --version  Mostra a versão e sai.

As opções do próprio Qt (-session, -platform, -display e as outras) são
passadas ao Qt.
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Picture Builder</source>
        <extracomment>The desktop entry&apos;s generic name: what kind of program this is, in two or three words.</extracomment>
        <translation>Montador de figuras</translation>
    </message>
    <message>
        <source>Build pictures from parts on a grid</source>
        <extracomment>The desktop entry&apos;s comment and the metainfo&apos;s summary: one short line.</extracomment>
        <translation>Monte figuras com peças numa grade</translation>
    </message>
    <message>
        <source>Gridcraft builds pictures from parts. Pick one of 240 small part pictures (metal strips, building parts, tubes, letters and digits, fun shapes) in the floating Shapes palette and drop it into the boxes of a 19 by 13 grid; each box holds a back part and a front part.</source>
        <translation>O Gridcraft monta figuras com peças. Escolha uma das 240 pequenas figuras de peças (tiras de metal, peças de construção, tubos, letras e números, formas divertidas) no painel flutuante “Formas” e solte-a nas casas de uma grade de 19 por 13; cada casa guarda uma peça atrás e uma na frente.</translation>
    </message>
    <message>
        <source>Models are saved and opened as small text files in the Gridcraft folder of your documents folder, where sample models are put on first start. Models can be printed on a black or a white background, and file managers show previews of them.</source>
        <translation>Os modelos são salvos e abertos como pequenos arquivos de texto na pasta Gridcraft da sua pasta de documentos, onde modelos de exemplo são colocados na primeira vez que o programa é aberto. Os modelos podem ser impressos com fundo preto ou branco, e os gerenciadores de arquivos mostram uma prévia deles.</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Type a name for the model.</source>
        <translation>Digite um nome para o modelo.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;.</source>
        <translation>Um nome não pode ter &quot;/&quot;.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;*&quot; or &quot;?&quot;.</source>
        <translation>Um nome não pode ter &quot;*&quot; nem &quot;?&quot;.</translation>
    </message>
    <message>
        <source>A name cannot hold that character.</source>
        <translation>Um nome não pode ter esse caractere.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>Um nome não pode começar com um ponto: o arquivo ficaria escondido.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>%1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The computer says: %1.</source>
        <translation>O computador diz: %1.</translation>
    </message>
    <message>
        <source>The computer gave no reason.</source>
        <translation>O computador não deu nenhum motivo.</translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation>Não existe o arquivo %1.</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>The program is not allowed to read %1.</source>
        <translation>O programa não tem permissão para ler %1.</translation>
    </message>
    <message>
        <source>The disk could not be read. It may have been taken out, or be damaged.</source>
        <translation>Não foi possível ler o disco. Talvez ele tenha sido retirado ou esteja danificado.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>O nome é comprido demais.</translation>
    </message>
    <message>
        <source>The folder %1 is not there any more.</source>
        <translation>A pasta %1 não existe mais.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 é um arquivo, não uma pasta.</translation>
    </message>
    <message>
        <source>The disk that holds the folder %1 can only be read, not written.</source>
        <translation>O disco onde fica a pasta %1 só pode ser lido, não gravado.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>O arquivo %1 é somente leitura.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>Não é possível gravar na pasta %1.</translation>
    </message>
    <message>
        <source>This computer lets the program write files of only %1 bytes, and the model needs %2.</source>
        <translation>Este computador só deixa o programa gravar arquivos de %1 bytes, e o modelo precisa de %2.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Não há mais espaço no disco.</translation>
    </message>
    <message>
        <source>You have used all the space you may use on the disk.</source>
        <translation>Você já usou todo o espaço que pode usar no disco.</translation>
    </message>
    <message>
        <source>The file would be too large for the disk.</source>
        <translation>O arquivo ficaria grande demais para o disco.</translation>
    </message>
    <message>
        <source>The name is too long: use at most %1 letters.</source>
        <translation>O nome é comprido demais: use no máximo %1 letras.</translation>
    </message>
    <message>
        <source>The disk could not be written. It may have been taken out, or be damaged.</source>
        <translation>Não foi possível gravar no disco. Talvez ele tenha sido retirado ou esteja danificado.</translation>
    </message>
    <message>
        <source>The model is not whole.</source>
        <translation>O modelo não está completo.</translation>
    </message>
    <message>
        <source>The file ends too soon: a part of the model is missing.</source>
        <translation>O arquivo termina cedo demais: falta um pedaço do modelo.</translation>
    </message>
    <message>
        <source>The file holds something that is not a number.</source>
        <translation>O arquivo tem algo que não é um número.</translation>
    </message>
    <message>
        <source>The file holds a number that is too big.</source>
        <translation>O arquivo tem um número grande demais.</translation>
    </message>
    <message>
        <source>The file holds a part number that does not exist.</source>
        <translation>O arquivo tem um número de peça que não existe.</translation>
    </message>
    <message>
        <source>The file is too big to be a model.</source>
        <translation>O arquivo é grande demais para ser um modelo.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The model was not printed: there is no printer set up on this computer.</source>
        <translation>O modelo não foi impresso: não há nenhuma impressora configurada neste computador.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer could not be started.</source>
        <translation>O modelo não foi impresso: não foi possível ligar a impressora.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer refused the page.</source>
        <translation>O modelo não foi impresso: a impressora recusou a página.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The folder %1 holds too many kept models of this minute.</source>
        <translation>A pasta %1 tem modelos guardados demais deste minuto.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used.</source>
        <translation>Não é possível usar a pasta %1.</translation>
    </message>
    <message>
        <source>There is no folder to keep the model in.</source>
        <translation>Não há nenhuma pasta para guardar o modelo.</translation>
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
        <translation>ajusta a prévia a SIZE x SIZE pixels</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostra esta ajuda</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostra a versão</translation>
    </message>
    <message>
        <source>Writes the picture of a Gridcraft model file as a PNG file, as the work
area shows it without grid lines. SIZE is the largest width and height;
0 or no -s writes the whole picture at one pixel per pixel (608 x 416).
OUTPUT is written in place when it is a regular file; a link, a folder,
a pipe, a device, a model file or a file that cannot be read is refused
(exit status 2).
</source>
        <translation>Grava a figura de um arquivo de modelo do Gridcraft como arquivo PNG, do
jeito que a área de trabalho a mostra sem as linhas da grade. SIZE é a maior
largura e altura; 0 ou sem -s grava a figura inteira com um pixel por pixel
(608 x 416). OUTPUT é gravado no lugar quando é um arquivo comum; um link,
uma pasta, um pipe, um dispositivo, um arquivo de modelo ou um arquivo que
não pode ser lido é recusado (código de saída 2).
</translation>
    </message>
    <message>
        <source>%1: SIZE must be a number from 0 to %2
</source>
        <translation>%1: SIZE deve ser um número de 0 a %2
</translation>
    </message>
    <message>
        <source>will not write %1: %2</source>
        <translation>%1 não será gravado: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>that is not a file name</source>
        <translation>isso não é um nome de arquivo</translation>
    </message>
    <message>
        <source>that is the name of a model file</source>
        <translation>esse é o nome de um arquivo de modelo</translation>
    </message>
    <message>
        <source>its folder is named through a symbolic link</source>
        <translation>a pasta dele é indicada por um link simbólico</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>é um link simbólico</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>a file of that name appeared while it was being made</source>
        <translation>apareceu um arquivo com esse nome enquanto ele era criado</translation>
    </message>
    <message>
        <source>its content cannot be read, so it may be a model</source>
        <translation>o conteúdo dele não pode ser lido, então pode ser um modelo</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>ele mudou enquanto era aberto</translation>
    </message>
    <message>
        <source>it is the model file itself</source>
        <translation>é o próprio arquivo de modelo</translation>
    </message>
    <message>
        <source>the file has other names (hard links)</source>
        <translation>o arquivo tem outros nomes (links físicos)</translation>
    </message>
    <message>
        <source>it holds a model</source>
        <translation>ele contém um modelo</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it ends before its last box</source>
        <translation>não é um modelo do Gridcraft: termina antes da última casa</translation>
    </message>
    <message>
        <source>is not a Gridcraft model</source>
        <translation>não é um modelo do Gridcraft</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it names a part there is none of</source>
        <translation>não é um modelo do Gridcraft: cita uma peça que não existe</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>%1 is the model file, %2 what is wrong with it, %3 the details.</extracomment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>the part pictures are damaged: %1</source>
        <translation>as figuras das peças estão danificadas: %1</translation>
    </message>
    <message>
        <source>cannot make a PNG picture of %1 x %2 pixels</source>
        <translation>não é possível criar uma imagem PNG de %1 x %2 pixels</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>gridcraft: the X server (DISPLAY=%1) does not answer.
</source>
        <translation>gridcraft: o servidor X (DISPLAY=%1) não responde.
</translation>
    </message>
    <message>
        <source>there is no such platform (Qt has %1)</source>
        <translation>essa plataforma não existe (o Qt tem %1)</translation>
    </message>
    <message>
        <source>there is no such platform</source>
        <translation>essa plataforma não existe</translation>
    </message>
    <message>
        <source>gridcraft: the window system cannot start: %1.
</source>
        <translation>gridcraft: o sistema de janelas não consegue iniciar: %1.
</translation>
    </message>
    <message>
        <source>gridcraft: Qt&apos;s platform &quot;%1&quot; cannot start: %2.
</source>
        <translation>gridcraft: a plataforma “%1” do Qt não consegue iniciar: %2.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay on top of the work area.
</source>
        <translation>gridcraft: nenhum servidor X responde, usando Wayland: o painel Formas pode não ficar por cima da área de trabalho.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, and Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland).
</source>
        <translation>gridcraft: nenhum servidor X responde, e a plataforma Wayland do Qt não está instalada (pacote Debian qt6-wayland).
</translation>
    </message>
    <message>
        <source>gridcraft: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).
</source>
        <translation>gridcraft: não há tela para mostrar as janelas (nem DISPLAY nem WAYLAND_DISPLAY está definida).
</translation>
    </message>
    <message>
        <source>gridcraft: neither an X server (DISPLAY=%1) nor a Wayland compositor (WAYLAND_DISPLAY=%2) answers.
</source>
        <translation>gridcraft: nem um servidor X (DISPLAY=%1) nem um compositor Wayland (WAYLAND_DISPLAY=%2) responde.
</translation>
    </message>
</context>
<context>
    <name>gridcraft::AMsgbox</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>gridcraft::AllYesNo</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>gridcraft::Display</name>
    <message>
        <source>&amp;Hide Grid - Shapes</source>
        <translation>Sem &amp;grade/formas</translation>
    </message>
    <message>
        <source>Show &amp;Grid - Shapes</source>
        <translation>&amp;Com grade/formas</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Salvar</translation>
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
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Ir ao &amp;menu</translation>
    </message>
    <message>
        <source>work area</source>
        <translation>área de trabalho</translation>
    </message>
    <message>
        <source>Shapes is hidden</source>
        <translation>O painel Formas está oculto</translation>
    </message>
    <message>
        <source>Grid and Shapes hidden</source>
        <translation>Grade e Formas ocultas</translation>
    </message>
    <message>
        <source>Grid and Shapes shown</source>
        <translation>Grade e Formas visíveis</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 aberto</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Salvo como %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Desfeito</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada para desfazer</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Refeito</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada para refazer</translation>
    </message>
    <message>
        <source>Every box is empty</source>
        <translation>Todas as casas estão vazias</translation>
    </message>
</context>
<context>
    <name>gridcraft::FileInfo</name>
    <message>
        <source>File Name:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>List files of Type:</source>
        <translation>Tipo de arquivo:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Pasta:</translation>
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
        <translation>Figuras (*.pic)</translation>
    </message>
    <message>
        <source>Must use .PIC</source>
        <translation>Use .PIC</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The file dialog&apos;s title when it opens a model.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The file dialog&apos;s title when it saves a model.</extracomment>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <extracomment>%1 is a folder, %2 what the system said of it.</extracomment>
        <translation>Não foi possível abrir a pasta %1: %2</translation>
    </message>
    <message>
        <source>The name holds a NUL character</source>
        <translation>O nome tem um caractere NUL</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
</context>
<context>
    <name>gridcraft::HelpAll</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>Menu do Gridcraft</translation>
    </message>
    <message>
        <source> error </source>
        <translation> erro </translation>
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
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>S&amp;obre..</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;Sair</translation>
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
        <translation>Seu modelo não foi salvo quando o Gridcraft parou da última vez. Ele está guardado como %1 na pasta %2.</translation>
    </message>
    <message>
        <source>Your changes to %1 were not saved when Gridcraft last stopped. They are kept as %2 in the folder %3.</source>
        <translation>Suas mudanças em %1 não foram salvas quando o Gridcraft parou da última vez. Elas estão guardadas como %2 na pasta %3.</translation>
    </message>
</context>
<context>
    <name>gridcraft::Shapes</name>
    <message>
        <source>Mechanical Parts    1</source>
        <translation>Peças mecânicas   1</translation>
    </message>
    <message>
        <source>Building Materials   2</source>
        <translation>Construção            2</translation>
    </message>
    <message>
        <source>Tube Fittings          3</source>
        <translation>Tubos                    3</translation>
    </message>
    <message>
        <source>Kid&apos;s Corner           4</source>
        <translation>Cantinho infantil    4</translation>
    </message>
    <message>
        <source>Kid&apos;s Fun Shapes    5</source>
        <translation>Formas divertidas  5</translation>
    </message>
    <message>
        <source>Misc.                    6</source>
        <translation>Diversos                6</translation>
    </message>
    <message>
        <source>Left click on any part in &apos;Shapes&apos;, then left click the box in the main work area where you wish to place the part.</source>
        <translation>Clique com o botão esquerdo numa peça em “Formas” e depois na casa da área de trabalho onde quer colocá-la.</translation>
    </message>
    <message>
        <source>To erase a part in a work area box, right click on it.</source>
        <translation>Para apagar uma peça numa casa da área de trabalho, clique nela com o botão direito.</translation>
    </message>
    <message>
        <source>Two parts can be put in the same box, the first one goes to the back and the second one in front.</source>
        <translation>Uma casa pode ter duas peças: a primeira fica atrás e a segunda na frente.</translation>
    </message>
    <message>
        <source>Click &lt;&lt; or &gt;&gt; button to select pages 1 - 6.</source>
        <translation>Clique em &lt;&lt; ou &gt;&gt; para escolher as páginas de 1 a 6.</translation>
    </message>
    <message>
        <source>Click on &apos;Shapes&apos; title bar and drag it to a new position.</source>
        <translation>Clique na barra de título de “Formas” e arraste o painel para outro lugar.</translation>
    </message>
    <message>
        <source>Without a mouse: F6 goes from the work area to &apos;Shapes&apos; and back; the arrow keys move in either, Enter picks a part or places it, Delete erases.</source>
        <translation>Sem mouse: F6 passa da área de trabalho para “Formas” e volta; as setas andam nos dois, Enter escolhe uma peça ou a coloca, Delete apaga.</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Help shown over the page</source>
        <translation>Ajuda mostrada sobre a página</translation>
    </message>
    <message>
        <source>Help closed</source>
        <translation>Ajuda fechada</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, escolhida</translation>
    </message>
</context>
<context>
    <name>gridcraft::WorkSurface</name>
    <message>
        <source>empty</source>
        <extracomment>A box&apos;s layer that holds no part, as a screen reader says it.</extracomment>
        <translation>vazio</translation>
    </message>
    <message>
        <source>Row %1, column %2, back: %3; front: %4</source>
        <extracomment>A box of the work area as a screen reader says it: %1 and %2 its row and column, %3 and %4 the parts at its back and its front.</extracomment>
        <translation>Linha %1, coluna %2, atrás: %3; na frente: %4</translation>
    </message>
</context>
<context>
    <name>gridcraft::texts</name>
    <message>
        <source> Gridcraft is free software under the GNU General Public License, version 3
 or later: you may use, change and share it under that licence.
 It comes with no warranty of any kind.</source>
        <extracomment>The help window&apos;s terms of use: three lines, each beginning with a space.</extracomment>
        <translation> Gridcraft é software livre sob a GNU General Public License, versão 3 ou
 posterior: você pode usar, modificar e compartilhar o programa de acordo com
 essa licença. Ele vem sem nenhuma garantia.</translation>
    </message>
    <message>
        <source>File not found or wrong format. Check Filename and/or Directory.</source>
        <translation>Arquivo não encontrado ou formato errado. Confira o nome do arquivo e a pasta.</translation>
    </message>
    <message>
        <source>%1 Bad Filename. Must be in the form MYFILE.PIC</source>
        <extracomment>%1 is the file name the user chose.</extracomment>
        <translation>%1 Nome de arquivo inválido. Deve ter a forma MYFILE.PIC</translation>
    </message>
    <message>
        <source> Continue with Printout.</source>
        <translation> Continuar com a impressão?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before exiting.</source>
        <translation>O modelo foi alterado. Salvar antes de sair?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing.</source>
        <translation>O modelo foi alterado. Salvar antes de apagar?</translation>
    </message>
    <message>
        <source>With white background.</source>
        <translation>Com fundo branco?</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing by opening a new file.</source>
        <translation>O modelo foi alterado. Salvar antes de abrir outro arquivo?</translation>
    </message>
    <message>
        <source>The Gridcraft developers</source>
        <translation>Os desenvolvedores do Gridcraft</translation>
    </message>
    <message>
        <source>(no postal address)</source>
        <translation>(sem endereço postal)</translation>
    </message>
    <message>
        <source> All command buttons are named for the function that they will perform
 when clicked.</source>
        <translation> Cada botão tem o nome do que ele faz quando você clica nele.</translation>
    </message>
    <message>
        <source> To build a model, left click on the part required in the Shapes panel,
 then left click on a box in the work area where you wish to place that
 part.</source>
        <translation> Para montar um modelo, clique com o botão esquerdo na peça que você quer no
 painel “Formas” e depois clique com o botão esquerdo na casa da área de
 trabalho onde quer colocar a peça.</translation>
    </message>
    <message>
        <source> To erase a part in the work area, right click on it.</source>
        <translation> Para apagar uma peça da área de trabalho, clique nela com o botão direito.</translation>
    </message>
    <message>
        <source> Two parts can be placed in the same box, the first part goes to the
 back and the second part in front of it.</source>
        <translation> Uma casa pode ter duas peças: a primeira fica atrás e a segunda na frente
 dela.</translation>
    </message>
    <message>
        <source> Unless the second part is a solid and fills the box, the portion of the
 back part which is not covered will show behind the one in front.</source>
        <translation> Se a segunda peça não preencher a casa inteira, a parte da peça de trás que
 não ficou coberta aparece atrás dela.</translation>
    </message>
    <message>
        <source> To select Shape pages 1 through 6, click on the &lt;&lt; or &gt;&gt; scroll button.</source>
        <translation> Para escolher as páginas de formas de 1 a 6, clique no botão &lt;&lt; ou &gt;&gt;.</translation>
    </message>
    <message>
        <source> To uncover the work area under the Shapes panel container, click and
 hold down the mouse button on the title bar then drag it to a new positon
 anywhere on the screen.</source>
        <translation> Para ver a área de trabalho que fica embaixo do painel “Formas”, clique na
 barra de título dele, segure o botão do mouse e arraste o painel para outro
 lugar da tela.</translation>
    </message>
    <message>
        <source> Kid&apos;s Corner is included to teach children to recognize letters and numbers,
 also create words from letters and perform simple math.</source>
        <translation> O “Cantinho infantil” ajuda as crianças a reconhecer letras e números, a
 formar palavras com letras e a fazer contas simples.</translation>
    </message>
    <message>
        <source> Sample files included, click Open File button to select one to view.</source>
        <translation> Há arquivos de exemplo: clique no botão “Abrir” para escolher um e ver.</translation>
    </message>
    <message>
        <source> When building a large model, save it often so that if you are not satisfied
 with the latest additions you can retrieve the previous best one from disk.</source>
        <translation> Quando montar um modelo grande, salve-o com frequência: assim, se não gostar
 das últimas mudanças, você pode abrir de novo do disco a última versão boa.</translation>
    </message>
    <message>
        <source> Printing a model allows a choice of black or white background.</source>
        <translation> Ao imprimir um modelo, você pode escolher fundo preto ou branco.</translation>
    </message>
    <message>
        <source> Open File &apos;Panels.pic&apos; to see all main shapes and where they are located.
 These can be printed for easy reference.</source>
        <translation> Com o botão “Abrir”, abra o arquivo “Panels.pic” para ver todas as formas
 principais e onde elas ficam. Você pode imprimi-lo para consultar com
 facilidade.</translation>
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
        <translation>  Software livre sob a GNU GPL,
  versão 3 ou posterior:
  use, modifique e compartilhe.
  Vem sem nenhuma garantia.</translation>
    </message>
</context>
</TS>
