<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Catalogue</name>
    <message>
        <source>dome, left piece</source>
        <translation>قبة، القطعة اليسرى</translation>
    </message>
    <message>
        <source>long lying strip, left end</source>
        <translation>شريط طويل مستلقٍ، الطرف الأيسر</translation>
    </message>
    <message>
        <source>square frame, top left</source>
        <translation>إطار مربع، أعلى اليسار</translation>
    </message>
    <message>
        <source>square frame, bottom left</source>
        <translation>إطار مربع، أسفل اليسار</translation>
    </message>
    <message>
        <source>short lying strip, left end</source>
        <translation>شريط قصير مستلقٍ، الطرف الأيسر</translation>
    </message>
    <message>
        <source>diamond frame, top left</source>
        <translation>إطار معيّن، أعلى اليسار</translation>
    </message>
    <message>
        <source>diamond frame, bottom left</source>
        <translation>إطار معيّن، أسفل اليسار</translation>
    </message>
    <message>
        <source>H-shaped frame, left half</source>
        <translation>إطار على شكل H، النصف الأيسر</translation>
    </message>
    <message>
        <source>large triangle, left half</source>
        <translation>مثلث كبير، النصف الأيسر</translation>
    </message>
    <message>
        <source>inverted triangle, left half</source>
        <translation>مثلث مقلوب، النصف الأيسر</translation>
    </message>
    <message>
        <source>dome, middle</source>
        <translation>قبة، الوسط</translation>
    </message>
    <message>
        <source>long lying strip, middle</source>
        <translation>شريط طويل مستلقٍ، الوسط</translation>
    </message>
    <message>
        <source>square frame, top right</source>
        <translation>إطار مربع، أعلى اليمين</translation>
    </message>
    <message>
        <source>square frame, bottom right</source>
        <translation>إطار مربع، أسفل اليمين</translation>
    </message>
    <message>
        <source>short lying strip, right end</source>
        <translation>شريط قصير مستلقٍ، الطرف الأيمن</translation>
    </message>
    <message>
        <source>diamond frame, top right</source>
        <translation>إطار معيّن، أعلى اليمين</translation>
    </message>
    <message>
        <source>diamond frame, bottom right</source>
        <translation>إطار معيّن، أسفل اليمين</translation>
    </message>
    <message>
        <source>H-shaped frame, right half</source>
        <translation>إطار على شكل H، النصف الأيمن</translation>
    </message>
    <message>
        <source>large triangle, right half</source>
        <translation>مثلث كبير، النصف الأيمن</translation>
    </message>
    <message>
        <source>inverted triangle, right half</source>
        <translation>مثلث مقلوب، النصف الأيمن</translation>
    </message>
    <message>
        <source>dome, right piece</source>
        <translation>قبة، القطعة اليمنى</translation>
    </message>
    <message>
        <source>long lying strip, right end</source>
        <translation>شريط طويل مستلقٍ، الطرف الأيمن</translation>
    </message>
    <message>
        <source>cross-shaped plate</source>
        <translation>لوح على شكل صليب</translation>
    </message>
    <message>
        <source>short upright strip, top end</source>
        <translation>شريط قصير قائم، الطرف العلوي</translation>
    </message>
    <message>
        <source>short upright strip, bottom end</source>
        <translation>شريط قصير قائم، الطرف السفلي</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>قرص</translation>
    </message>
    <message>
        <source>wheel with a dark tyre</source>
        <translation>عجلة بإطار داكن</translation>
    </message>
    <message>
        <source>plain square outline</source>
        <translation>حدود مربع بسيطة</translation>
    </message>
    <message>
        <source>rectangular frame, perforated top and bottom</source>
        <translation>إطار مستطيل مثقوب من أعلى وأسفل</translation>
    </message>
    <message>
        <source>narrow upright plate at the right edge</source>
        <translation>لوح ضيق قائم عند الحافة اليمنى</translation>
    </message>
    <message>
        <source>long upright strip, top end</source>
        <translation>شريط طويل قائم، الطرف العلوي</translation>
    </message>
    <message>
        <source>long upright strip, middle</source>
        <translation>شريط طويل قائم، الوسط</translation>
    </message>
    <message>
        <source>long upright strip, bottom end</source>
        <translation>شريط طويل قائم، الطرف السفلي</translation>
    </message>
    <message>
        <source>triangular gable plate</source>
        <translation>لوح جملون مثلث</translation>
    </message>
    <message>
        <source>square plate with 4 by 4 holes</source>
        <translation>لوح مربع فيه 4 في 4 ثقوب</translation>
    </message>
    <message>
        <source>rectangular plate, upper half</source>
        <translation>لوح مستطيل، النصف العلوي</translation>
    </message>
    <message>
        <source>rectangular plate, lower half</source>
        <translation>لوح مستطيل، النصف السفلي</translation>
    </message>
    <message>
        <source>frame of strips, upper half</source>
        <translation>إطار من الأشرطة، النصف العلوي</translation>
    </message>
    <message>
        <source>frame of strips, lower half</source>
        <translation>إطار من الأشرطة، النصف السفلي</translation>
    </message>
    <message>
        <source>narrow upright plate at the left edge</source>
        <translation>لوح ضيق قائم عند الحافة اليسرى</translation>
    </message>
    <message>
        <source>grey slab, left part</source>
        <translation>لوح حجري رمادي، الجزء الأيسر</translation>
    </message>
    <message>
        <source>pair of narrow louvred shutters</source>
        <translation>زوج من المصاريع الضيقة</translation>
    </message>
    <message>
        <source>railing, left end</source>
        <translation>درابزين، الطرف الأيسر</translation>
    </message>
    <message>
        <source>red roof truss, upper left slope</source>
        <translation>جمالون سقف أحمر، المنحدر العلوي الأيسر</translation>
    </message>
    <message>
        <source>roof truss, lower left</source>
        <translation>جمالون سقف، أسفل اليسار</translation>
    </message>
    <message>
        <source>red and white boards</source>
        <translation>ألواح حمراء وبيضاء</translation>
    </message>
    <message>
        <source>grey pyramid plate, top left</source>
        <translation>لوح هرمي رمادي، أعلى اليسار</translation>
    </message>
    <message>
        <source>pyramid plate, bottom left</source>
        <translation>لوح هرمي، أسفل اليسار</translation>
    </message>
    <message>
        <source>brick diamond, top left</source>
        <translation>معيّن من الطوب، أعلى اليسار</translation>
    </message>
    <message>
        <source>brick diamond, bottom left</source>
        <translation>معيّن من الطوب، أسفل اليسار</translation>
    </message>
    <message>
        <source>grey slab, middle</source>
        <translation>لوح حجري رمادي، الوسط</translation>
    </message>
    <message>
        <source>double window with two panes</source>
        <translation>نافذة مزدوجة بلوحين من الزجاج</translation>
    </message>
    <message>
        <source>railing, middle</source>
        <translation>درابزين، الوسط</translation>
    </message>
    <message>
        <source>roof truss, upper middle</source>
        <translation>جمالون سقف، الوسط العلوي</translation>
    </message>
    <message>
        <source>roof truss, lower middle</source>
        <translation>جمالون سقف، الوسط السفلي</translation>
    </message>
    <message>
        <source>yellow tiled roof, left slope</source>
        <translation>سقف قرميد أصفر، المنحدر الأيسر</translation>
    </message>
    <message>
        <source>pyramid plate, top right</source>
        <translation>لوح هرمي، أعلى اليمين</translation>
    </message>
    <message>
        <source>pyramid plate, bottom right</source>
        <translation>لوح هرمي، أسفل اليمين</translation>
    </message>
    <message>
        <source>brick diamond, top right</source>
        <translation>معيّن من الطوب، أعلى اليمين</translation>
    </message>
    <message>
        <source>brick diamond, bottom right</source>
        <translation>معيّن من الطوب، أسفل اليمين</translation>
    </message>
    <message>
        <source>grey slab, right part</source>
        <translation>لوح حجري رمادي، الجزء الأيمن</translation>
    </message>
    <message>
        <source>louvred panel</source>
        <translation>لوح بشرائح</translation>
    </message>
    <message>
        <source>railing, right end</source>
        <translation>درابزين، الطرف الأيمن</translation>
    </message>
    <message>
        <source>roof truss, upper right slope</source>
        <translation>جمالون سقف، المنحدر العلوي الأيمن</translation>
    </message>
    <message>
        <source>roof truss, lower right</source>
        <translation>جمالون سقف، أسفل اليمين</translation>
    </message>
    <message>
        <source>tiled roof, middle</source>
        <translation>سقف قرميد، الوسط</translation>
    </message>
    <message>
        <source>grey arch, left half</source>
        <translation>قوس رمادي، النصف الأيسر</translation>
    </message>
    <message>
        <source>upright pipe with a coupling</source>
        <translation>أنبوب قائم بوصلة</translation>
    </message>
    <message>
        <source>pipe ending in a nozzle</source>
        <translation>أنبوب ينتهي بفوهة</translation>
    </message>
    <message>
        <source>cyan window with four red panes</source>
        <translation>نافذة سماوية بأربعة ألواح زجاج حمراء</translation>
    </message>
    <message>
        <source>red brick wall</source>
        <translation>جدار من الطوب الأحمر</translation>
    </message>
    <message>
        <source>red ladder</source>
        <translation>سلّم أحمر</translation>
    </message>
    <message>
        <source>green window with four cyan panes</source>
        <translation>نافذة خضراء بأربعة ألواح زجاج سماوية</translation>
    </message>
    <message>
        <source>blue square frame</source>
        <translation>إطار مربع أزرق</translation>
    </message>
    <message>
        <source>red window frame with four panes</source>
        <translation>إطار نافذة أحمر بأربعة ألواح زجاج</translation>
    </message>
    <message>
        <source>tiled roof, right slope</source>
        <translation>سقف قرميد، المنحدر الأيمن</translation>
    </message>
    <message>
        <source>grey arch, right half</source>
        <translation>قوس رمادي، النصف الأيمن</translation>
    </message>
    <message>
        <source>thin red bar across</source>
        <translation>قضيب أحمر رفيع بالعرض</translation>
    </message>
    <message>
        <source>short red bar, left part</source>
        <translation>قضيب أحمر قصير، الجزء الأيسر</translation>
    </message>
    <message>
        <source>short red bar, right part</source>
        <translation>قضيب أحمر قصير، الجزء الأيمن</translation>
    </message>
    <message>
        <source>lying tube frame, left</source>
        <translation>إطار أنابيب مستلقٍ، اليسار</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top left</source>
        <translation>معيّن بخطوط قائمة، أعلى اليسار</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom left</source>
        <translation>معيّن بخطوط قائمة، أسفل اليسار</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top left</source>
        <translation>معيّن بخطوط مستلقية، أعلى اليسار</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom left</source>
        <translation>معيّن بخطوط مستلقية، أسفل اليسار</translation>
    </message>
    <message>
        <source>lying tube with a branch down</source>
        <translation>أنبوب مستلقٍ بفرع إلى الأسفل</translation>
    </message>
    <message>
        <source>tube from above turning right</source>
        <translation>أنبوب من الأعلى يلتف إلى اليمين</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, left half</source>
        <translation>معيّن صغير بخطوط مستلقية، النصف الأيسر</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, top half</source>
        <translation>معيّن صغير بخطوط قائمة، النصف العلوي</translation>
    </message>
    <message>
        <source>small diamond with upright stripes, bottom half</source>
        <translation>معيّن صغير بخطوط قائمة، النصف السفلي</translation>
    </message>
    <message>
        <source>lying tube frame, middle</source>
        <translation>إطار أنابيب مستلقٍ، الوسط</translation>
    </message>
    <message>
        <source>diamond with upright stripes, top right</source>
        <translation>معيّن بخطوط قائمة، أعلى اليمين</translation>
    </message>
    <message>
        <source>diamond with upright stripes, bottom right</source>
        <translation>معيّن بخطوط قائمة، أسفل اليمين</translation>
    </message>
    <message>
        <source>diamond with lying stripes, top right</source>
        <translation>معيّن بخطوط مستلقية، أعلى اليمين</translation>
    </message>
    <message>
        <source>diamond with lying stripes, bottom right</source>
        <translation>معيّن بخطوط مستلقية، أسفل اليمين</translation>
    </message>
    <message>
        <source>upright tube with a branch to the right</source>
        <translation>أنبوب قائم بفرع إلى اليمين</translation>
    </message>
    <message>
        <source>straight lying tube</source>
        <translation>أنبوب مستقيم مستلقٍ</translation>
    </message>
    <message>
        <source>small diamond with lying stripes, right half</source>
        <translation>معيّن صغير بخطوط مستلقية، النصف الأيمن</translation>
    </message>
    <message>
        <source>diamond tube frame, top left</source>
        <translation>إطار أنابيب معيّن، أعلى اليسار</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom left</source>
        <translation>إطار أنابيب معيّن، أسفل اليسار</translation>
    </message>
    <message>
        <source>lying tube frame, right</source>
        <translation>إطار أنابيب مستلقٍ، اليمين</translation>
    </message>
    <message>
        <source>striped flared cap</source>
        <translation>غطاء مخطط على شكل بوق</translation>
    </message>
    <message>
        <source>four-way tube cross</source>
        <translation>تقاطع أنابيب رباعي</translation>
    </message>
    <message>
        <source>square tube frame, top left</source>
        <translation>إطار أنابيب مربع، أعلى اليسار</translation>
    </message>
    <message>
        <source>square tube frame, bottom left</source>
        <translation>إطار أنابيب مربع، أسفل اليسار</translation>
    </message>
    <message>
        <source>upright tube with a branch from the left</source>
        <translation>أنبوب قائم بفرع من اليسار</translation>
    </message>
    <message>
        <source>straight upright tube</source>
        <translation>أنبوب مستقيم قائم</translation>
    </message>
    <message>
        <source>striped flared end</source>
        <translation>طرف مخطط على شكل بوق</translation>
    </message>
    <message>
        <source>diamond tube frame, top right</source>
        <translation>إطار أنابيب معيّن، أعلى اليمين</translation>
    </message>
    <message>
        <source>diamond tube frame, bottom right</source>
        <translation>إطار أنابيب معيّن، أسفل اليمين</translation>
    </message>
    <message>
        <source>upright tube frame, top</source>
        <translation>إطار أنابيب قائم، الأعلى</translation>
    </message>
    <message>
        <source>upright tube frame, middle</source>
        <translation>إطار أنابيب قائم، الوسط</translation>
    </message>
    <message>
        <source>upright tube frame, bottom</source>
        <translation>إطار أنابيب قائم، الأسفل</translation>
    </message>
    <message>
        <source>square tube frame, top right</source>
        <translation>إطار أنابيب مربع، أعلى اليمين</translation>
    </message>
    <message>
        <source>square tube frame, bottom right</source>
        <translation>إطار أنابيب مربع، أسفل اليمين</translation>
    </message>
    <message>
        <source>red upright rod</source>
        <translation>قضيب أحمر قائم</translation>
    </message>
    <message>
        <source>lying tube with a coupling</source>
        <translation>أنبوب مستلقٍ بوصلة</translation>
    </message>
    <message>
        <source>red rod, upper part</source>
        <translation>قضيب أحمر، الجزء العلوي</translation>
    </message>
    <message>
        <source>red rod, lower part</source>
        <translation>قضيب أحمر، الجزء السفلي</translation>
    </message>
    <message>
        <source>tube end fitting with a red rod</source>
        <translation>طرف أنبوب بقضيب أحمر</translation>
    </message>
    <message>
        <source>letter a</source>
        <translation>الحرف a</translation>
    </message>
    <message>
        <source>letter e</source>
        <translation>الحرف e</translation>
    </message>
    <message>
        <source>letter i</source>
        <translation>الحرف i</translation>
    </message>
    <message>
        <source>letter m</source>
        <translation>الحرف m</translation>
    </message>
    <message>
        <source>letter q</source>
        <translation>الحرف q</translation>
    </message>
    <message>
        <source>letter u</source>
        <translation>الحرف u</translation>
    </message>
    <message>
        <source>letter y</source>
        <translation>الحرف y</translation>
    </message>
    <message>
        <source>digit 1</source>
        <translation>الرقم 1</translation>
    </message>
    <message>
        <source>digit 5</source>
        <translation>الرقم 5</translation>
    </message>
    <message>
        <source>digit 9</source>
        <translation>الرقم 9</translation>
    </message>
    <message>
        <source>letter b</source>
        <translation>الحرف b</translation>
    </message>
    <message>
        <source>letter f</source>
        <translation>الحرف f</translation>
    </message>
    <message>
        <source>letter j</source>
        <translation>الحرف j</translation>
    </message>
    <message>
        <source>letter n</source>
        <translation>الحرف n</translation>
    </message>
    <message>
        <source>letter r</source>
        <translation>الحرف r</translation>
    </message>
    <message>
        <source>letter v</source>
        <translation>الحرف v</translation>
    </message>
    <message>
        <source>letter z</source>
        <translation>الحرف z</translation>
    </message>
    <message>
        <source>digit 2</source>
        <translation>الرقم 2</translation>
    </message>
    <message>
        <source>digit 6</source>
        <translation>الرقم 6</translation>
    </message>
    <message>
        <source>digit 0</source>
        <translation>الرقم 0</translation>
    </message>
    <message>
        <source>letter c</source>
        <translation>الحرف c</translation>
    </message>
    <message>
        <source>letter g</source>
        <translation>الحرف g</translation>
    </message>
    <message>
        <source>letter k</source>
        <translation>الحرف k</translation>
    </message>
    <message>
        <source>letter o</source>
        <translation>الحرف o</translation>
    </message>
    <message>
        <source>letter s</source>
        <translation>الحرف s</translation>
    </message>
    <message>
        <source>letter w</source>
        <translation>الحرف w</translation>
    </message>
    <message>
        <source>plus sign</source>
        <translation>علامة الجمع</translation>
    </message>
    <message>
        <source>digit 3</source>
        <translation>الرقم 3</translation>
    </message>
    <message>
        <source>digit 7</source>
        <translation>الرقم 7</translation>
    </message>
    <message>
        <source>equals sign</source>
        <translation>علامة التساوي</translation>
    </message>
    <message>
        <source>letter d</source>
        <translation>الحرف d</translation>
    </message>
    <message>
        <source>letter h</source>
        <translation>الحرف h</translation>
    </message>
    <message>
        <source>letter l</source>
        <translation>الحرف l</translation>
    </message>
    <message>
        <source>letter p</source>
        <translation>الحرف p</translation>
    </message>
    <message>
        <source>letter t</source>
        <translation>الحرف t</translation>
    </message>
    <message>
        <source>letter x</source>
        <translation>الحرف x</translation>
    </message>
    <message>
        <source>minus sign</source>
        <translation>علامة الطرح</translation>
    </message>
    <message>
        <source>digit 4</source>
        <translation>الرقم 4</translation>
    </message>
    <message>
        <source>digit 8</source>
        <translation>الرقم 8</translation>
    </message>
    <message>
        <source>division sign</source>
        <translation>علامة القسمة</translation>
    </message>
    <message>
        <source>grey wolf&apos;s head</source>
        <translation>رأس ذئب رمادي</translation>
    </message>
    <message>
        <source>crescent moon with a face</source>
        <translation>هلال له وجه</translation>
    </message>
    <message>
        <source>red frog</source>
        <translation>ضفدع أحمر</translation>
    </message>
    <message>
        <source>birthday cake with three candles</source>
        <translation>كعكة عيد ميلاد بثلاث شمعات</translation>
    </message>
    <message>
        <source>Christmas tree</source>
        <translation>شجرة عيد الميلاد</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>مركب شراعي</translation>
    </message>
    <message>
        <source>snowman</source>
        <translation>رجل ثلج</translation>
    </message>
    <message>
        <source>blue tile</source>
        <translation>بلاطة زرقاء</translation>
    </message>
    <message>
        <source>cyan tile</source>
        <translation>بلاطة سماوية</translation>
    </message>
    <message>
        <source>purple tile</source>
        <translation>بلاطة بنفسجية</translation>
    </message>
    <message>
        <source>white rabbit</source>
        <translation>أرنب أبيض</translation>
    </message>
    <message>
        <source>red and grey fox</source>
        <translation>ثعلب أحمر ورمادي</translation>
    </message>
    <message>
        <source>red and yellow fish</source>
        <translation>سمكة حمراء وصفراء</translation>
    </message>
    <message>
        <source>autumn leaf</source>
        <translation>ورقة شجر خريفية</translation>
    </message>
    <message>
        <source>clock face</source>
        <translation>وجه ساعة</translation>
    </message>
    <message>
        <source>green tree</source>
        <translation>شجرة خضراء</translation>
    </message>
    <message>
        <source>painted egg</source>
        <translation>بيضة ملوّنة</translation>
    </message>
    <message>
        <source>dark grey tile</source>
        <translation>بلاطة رمادية داكنة</translation>
    </message>
    <message>
        <source>green tile</source>
        <translation>بلاطة خضراء</translation>
    </message>
    <message>
        <source>red tile</source>
        <translation>بلاطة حمراء</translation>
    </message>
    <message>
        <source>child&apos;s face with red hair</source>
        <translation>وجه طفل بشعر أحمر</translation>
    </message>
    <message>
        <source>face with curly hair and glasses</source>
        <translation>وجه بشعر مجعّد ونظارة</translation>
    </message>
    <message>
        <source>person in a blue cap</source>
        <translation>شخص بقبعة زرقاء</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>الشمس</translation>
    </message>
    <message>
        <source>smiling face</source>
        <translation>وجه مبتسم</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>مكوك فضائي</translation>
    </message>
    <message>
        <source>elephant&apos;s head</source>
        <translation>رأس فيل</translation>
    </message>
    <message>
        <source>the Earth</source>
        <translation>الأرض</translation>
    </message>
    <message>
        <source>light grey tile</source>
        <translation>بلاطة رمادية فاتحة</translation>
    </message>
    <message>
        <source>white tile</source>
        <translation>بلاطة بيضاء</translation>
    </message>
    <message>
        <source>yellow school bus</source>
        <translation>حافلة مدرسية صفراء</translation>
    </message>
    <message>
        <source>bunch of balloons</source>
        <translation>باقة بالونات</translation>
    </message>
    <message>
        <source>red car, front view</source>
        <translation>سيارة حمراء، من الأمام</translation>
    </message>
    <message>
        <source>dump truck</source>
        <translation>شاحنة قلّابة</translation>
    </message>
    <message>
        <source>black and white bird</source>
        <translation>طائر أسود وأبيض</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>نحلة</translation>
    </message>
    <message>
        <source>pumpkin lantern</source>
        <translation>فانوس من اليقطين</translation>
    </message>
    <message>
        <source>ringed planet</source>
        <translation>كوكب له حلقات</translation>
    </message>
    <message>
        <source>magenta tile</source>
        <translation>بلاطة أرجوانية</translation>
    </message>
    <message>
        <source>yellow tile</source>
        <translation>بلاطة صفراء</translation>
    </message>
    <message>
        <source>brick block, upper half</source>
        <translation>كتلة من الطوب، النصف العلوي</translation>
    </message>
    <message>
        <source>brick block, lower half</source>
        <translation>كتلة من الطوب، النصف السفلي</translation>
    </message>
    <message>
        <source>pair of red rails, top</source>
        <translation>زوج من القضبان الحمراء، الأعلى</translation>
    </message>
    <message>
        <source>pair of rails, middle</source>
        <translation>زوج من القضبان، الوسط</translation>
    </message>
    <message>
        <source>pair of rails, bottom</source>
        <translation>زوج من القضبان، الأسفل</translation>
    </message>
    <message>
        <source>two short red bars at the left</source>
        <translation>قضيبان أحمران قصيران على اليسار</translation>
    </message>
    <message>
        <source>two short red bars at the right</source>
        <translation>قضيبان أحمران قصيران على اليمين</translation>
    </message>
    <message>
        <source>two long red bars</source>
        <translation>قضيبان أحمران طويلان</translation>
    </message>
    <message>
        <source>red ring target</source>
        <translation>هدف بحلقات حمراء</translation>
    </message>
    <message>
        <source>tube fitting, branch to the right</source>
        <translation>وصلة أنابيب، فرع إلى اليمين</translation>
    </message>
    <message>
        <source>striped cable with a collar, left end</source>
        <translation>سلك مخطط بطوق، الطرف الأيسر</translation>
    </message>
    <message>
        <source>flame jet pointing right</source>
        <translation>نفثة لهب نحو اليمين</translation>
    </message>
    <message>
        <source>coloured coil, upright, top</source>
        <translation>لفّافة ملوّنة قائمة، الأعلى</translation>
    </message>
    <message>
        <source>coloured coil, upright, bottom</source>
        <translation>لفّافة ملوّنة قائمة، الأسفل</translation>
    </message>
    <message>
        <source>flame pointing down</source>
        <translation>لهب نحو الأسفل</translation>
    </message>
    <message>
        <source>tube fitting, branch to the left</source>
        <translation>وصلة أنابيب، فرع إلى اليسار</translation>
    </message>
    <message>
        <source>water, top left</source>
        <translation>ماء، أعلى اليسار</translation>
    </message>
    <message>
        <source>water, bottom left</source>
        <translation>ماء، أسفل اليسار</translation>
    </message>
    <message>
        <source>lattice diamond, top left</source>
        <translation>معيّن مشبّك، أعلى اليسار</translation>
    </message>
    <message>
        <source>lattice diamond, bottom left</source>
        <translation>معيّن مشبّك، أسفل اليسار</translation>
    </message>
    <message>
        <source>cable with a collar, middle</source>
        <translation>سلك بطوق، الوسط</translation>
    </message>
    <message>
        <source>coloured coil coupling, lying</source>
        <translation>وصلة لفّافة ملوّنة، مستلقية</translation>
    </message>
    <message>
        <source>coloured coil with an end cap</source>
        <translation>لفّافة ملوّنة بغطاء طرفي</translation>
    </message>
    <message>
        <source>circuit board</source>
        <translation>لوحة دارة إلكترونية</translation>
    </message>
    <message>
        <source>grey double door, left half</source>
        <translation>باب مزدوج رمادي، النصف الأيسر</translation>
    </message>
    <message>
        <source>pointed grey arch, left half</source>
        <translation>قوس رمادي مدبّب، النصف الأيسر</translation>
    </message>
    <message>
        <source>water, top middle</source>
        <translation>ماء، الوسط العلوي</translation>
    </message>
    <message>
        <source>water, bottom right</source>
        <translation>ماء، أسفل اليمين</translation>
    </message>
    <message>
        <source>lattice diamond, top right</source>
        <translation>معيّن مشبّك، أعلى اليمين</translation>
    </message>
    <message>
        <source>lattice diamond, bottom right</source>
        <translation>معيّن مشبّك، أسفل اليمين</translation>
    </message>
    <message>
        <source>cable, right part</source>
        <translation>سلك، الجزء الأيمن</translation>
    </message>
    <message>
        <source>striped upright cable, top</source>
        <translation>سلك مخطط قائم، الأعلى</translation>
    </message>
    <message>
        <source>upright cable with a collar</source>
        <translation>سلك قائم بطوق</translation>
    </message>
    <message>
        <source>upright cable with a collar, bottom</source>
        <translation>سلك قائم بطوق، الأسفل</translation>
    </message>
    <message>
        <source>double door, right half</source>
        <translation>باب مزدوج، النصف الأيمن</translation>
    </message>
    <message>
        <source>pointed arch, right half</source>
        <translation>قوس مدبّب، النصف الأيمن</translation>
    </message>
    <message>
        <source>water, top right</source>
        <translation>ماء، أعلى اليمين</translation>
    </message>
    <message>
        <source>lever pointing right</source>
        <translation>ذراع نحو اليمين</translation>
    </message>
    <message>
        <source>lever pointing left</source>
        <translation>ذراع نحو اليسار</translation>
    </message>
    <message>
        <source>red question mark</source>
        <translation>علامة استفهام حمراء</translation>
    </message>
    <message>
        <source>Part %1: %2</source>
        <extracomment>A part of the palette or of a box as a screen reader speaks it: its number, then what it shows.</extracomment>
        <translation>القطعة %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [MODEL | --help | --version]
</source>
        <extracomment>%1 is the program&apos;s name; the options keep their names.</extracomment>
        <translation>الاستخدام: ⁨%1⁩ [نموذج | --help | --version]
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
        <translation>Gridcraft يبني صورًا من القطع: اختر قطعة من لوحة الأشكال
وضعها في خانات منطقة العمل. تُحفظ النماذج في مجلد Gridcraft
داخل مجلد المستندات.

النموذج، وهو ملف نموذج، يُفتح فورًا في منطقة العمل كما يفتحه زر فتح؛
وملف النموذج الذي يُسحب إلى منطقة العمل يُفتح بالطريقة نفسها.

الخيارات:
  -h, --help     اعرض هذه المساعدة واخرج.
  -v, --version  اعرض الإصدار واخرج.

خيارات Qt الخاصة (-session و-platform و-display وغيرها) تُمرَّر
إلى Qt.
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Picture Builder</source>
        <extracomment>The desktop entry&apos;s generic name: what kind of program this is, in two or three words.</extracomment>
        <translation>صانع الصور</translation>
    </message>
    <message>
        <source>Build pictures from parts on a grid</source>
        <extracomment>The desktop entry&apos;s comment and the metainfo&apos;s summary: one short line.</extracomment>
        <translation>ابنِ صورًا من القطع على شبكة</translation>
    </message>
    <message>
        <source>Gridcraft builds pictures from parts. Pick one of 240 small part pictures (metal strips, building parts, tubes, letters and digits, fun shapes) in the floating Shapes palette and drop it into the boxes of a 19 by 13 grid; each box holds a back part and a front part.</source>
        <translation>Gridcraft يبني صورًا من القطع. اختر واحدة من 240 صورة قطعة صغيرة (أشرطة معدنية، قطع بناء، أنابيب، حروف وأرقام، أشكال مرحة) من لوحة الأشكال العائمة، وضعها في خانات شبكة من 19 في 13؛ كل خانة تتسع لقطعة خلفية وقطعة أمامية.</translation>
    </message>
    <message>
        <source>Models are saved and opened as small text files in the Gridcraft folder of your documents folder, where sample models are put on first start. Models can be printed on a black or a white background, and file managers show previews of them.</source>
        <translation>تُحفظ النماذج وتُفتح كملفات نصية صغيرة في مجلد Gridcraft داخل مجلد المستندات، حيث توضع نماذج أمثلة عند أول تشغيل. يمكن طباعة النماذج على خلفية سوداء أو بيضاء، وتعرض مديرات الملفات معاينات لها.</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Type a name for the model.</source>
        <translation>اكتب اسمًا للنموذج.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;/&quot;.</source>
        <translation>لا يمكن أن يحتوي الاسم على &quot;/&quot;.</translation>
    </message>
    <message>
        <source>A name cannot hold &quot;*&quot; or &quot;?&quot;.</source>
        <translation>لا يمكن أن يحتوي الاسم على &quot;*&quot; أو &quot;?&quot;.</translation>
    </message>
    <message>
        <source>A name cannot hold that character.</source>
        <translation>لا يمكن أن يحتوي الاسم على هذا الحرف.</translation>
    </message>
    <message>
        <source>A name cannot begin with a dot: the file would be hidden.</source>
        <translation>لا يمكن أن يبدأ الاسم بنقطة: سيصبح الملف مخفيًا.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>⁨%1⁩ مجلد وليس ملفًا.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <translation>⁨%1⁩ ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The computer says: %1.</source>
        <translation>يقول الحاسوب: ⁨%1⁩.</translation>
    </message>
    <message>
        <source>The computer gave no reason.</source>
        <translation>لم يذكر الحاسوب سببًا.</translation>
    </message>
    <message>
        <source>There is no file %1.</source>
        <translation>لا يوجد ملف باسم ⁨%1⁩.</translation>
    </message>
    <message>
        <source>The folder %1 is not there.</source>
        <translation>المجلد ⁨%1⁩ غير موجود.</translation>
    </message>
    <message>
        <source>The program is not allowed to read %1.</source>
        <translation>لا يُسمح للبرنامج بقراءة ⁨%1⁩.</translation>
    </message>
    <message>
        <source>The disk could not be read. It may have been taken out, or be damaged.</source>
        <translation>تعذّرت قراءة القرص. ربما أُخرج أو تلف.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>الاسم طويل جدًا.</translation>
    </message>
    <message>
        <source>The folder %1 is not there any more.</source>
        <translation>المجلد ⁨%1⁩ لم يعد موجودًا.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>⁨%1⁩ ملف وليس مجلدًا.</translation>
    </message>
    <message>
        <source>The disk that holds the folder %1 can only be read, not written.</source>
        <translation>القرص الذي يحوي المجلد ⁨%1⁩ للقراءة فقط، ولا يمكن الكتابة عليه.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>الملف ⁨%1⁩ للقراءة فقط.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable.</source>
        <translation>لا يمكن الكتابة في المجلد ⁨%1⁩.</translation>
    </message>
    <message>
        <source>This computer lets the program write files of only %1 bytes, and the model needs %2.</source>
        <translation>هذا الحاسوب يسمح للبرنامج بكتابة ملفات حجمها ⁨%1⁩ بايت فقط، والنموذج يحتاج إلى ⁨%2⁩.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>لم تبقَ مساحة فارغة على القرص.</translation>
    </message>
    <message>
        <source>You have used all the space you may use on the disk.</source>
        <translation>لقد استخدمت كل المساحة المسموح لك بها على القرص.</translation>
    </message>
    <message>
        <source>The file would be too large for the disk.</source>
        <translation>سيكون الملف أكبر من أن يتسع له القرص.</translation>
    </message>
    <message>
        <source>The name is too long: use at most %1 letters.</source>
        <translation>الاسم طويل جدًا: استخدم ⁨%1⁩ حرفًا على الأكثر.</translation>
    </message>
    <message>
        <source>The disk could not be written. It may have been taken out, or be damaged.</source>
        <translation>تعذّرت الكتابة على القرص. ربما أُخرج أو تلف.</translation>
    </message>
    <message>
        <source>The model is not whole.</source>
        <translation>النموذج غير كامل.</translation>
    </message>
    <message>
        <source>The file ends too soon: a part of the model is missing.</source>
        <translation>ينتهي الملف مبكرًا جدًا: جزء من النموذج مفقود.</translation>
    </message>
    <message>
        <source>The file holds something that is not a number.</source>
        <translation>في الملف شيء ليس رقمًا.</translation>
    </message>
    <message>
        <source>The file holds a number that is too big.</source>
        <translation>في الملف رقم كبير جدًا.</translation>
    </message>
    <message>
        <source>The file holds a part number that does not exist.</source>
        <translation>في الملف رقم قطعة غير موجودة.</translation>
    </message>
    <message>
        <source>The file is too big to be a model.</source>
        <translation>الملف أكبر من أن يكون نموذجًا.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The model was not printed: there is no printer set up on this computer.</source>
        <translation>لم يُطبع النموذج: لا توجد طابعة معدّة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer could not be started.</source>
        <translation>لم يُطبع النموذج: تعذّر تشغيل الطابعة.</translation>
    </message>
    <message>
        <source>The model was not printed: the printer refused the page.</source>
        <translation>لم يُطبع النموذج: رفضت الطابعة الصفحة.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>The folder %1 holds too many kept models of this minute.</source>
        <translation>في المجلد ⁨%1⁩ نماذج محفوظة كثيرة جدًا في هذه الدقيقة.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be used.</source>
        <translation>لا يمكن استخدام المجلد ⁨%1⁩.</translation>
    </message>
    <message>
        <source>There is no folder to keep the model in.</source>
        <translation>لا يوجد مجلد لحفظ النموذج فيه.</translation>
    </message>
</context>
<context>
    <name>Thumbnailer</name>
    <message>
        <source>Usage: %1 [-s SIZE] INPUT.pic OUTPUT.png
</source>
        <translation>الاستخدام: ⁨%1⁩ [-s الحجم] الدخل.pic الخرج.png
</translation>
    </message>
    <message>
        <source>fit the preview in SIZE x SIZE pixels</source>
        <translation>اجعل المعاينة داخل الحجم x الحجم بكسل</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>اعرض هذه المساعدة</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>اعرض الإصدار</translation>
    </message>
    <message>
        <source>Writes the picture of a Gridcraft model file as a PNG file, as the work
area shows it without grid lines. SIZE is the largest width and height;
0 or no -s writes the whole picture at one pixel per pixel (608 x 416).
OUTPUT is written in place when it is a regular file; a link, a folder,
a pipe, a device, a model file or a file that cannot be read is refused
(exit status 2).
</source>
        <translation>يكتب صورة ملف نموذج Gridcraft في ملف PNG، كما تعرضها منطقة العمل من دون
خطوط الشبكة. الحجم هو أكبر عرض وارتفاع؛ مع 0 أو من دون -s تُكتب الصورة
كلها بكسلًا لكل بكسل (608 x 416). يُكتب الخرج في مكانه إذا كان ملفًا عاديًا؛
ويُرفض الرابط والمجلد والأنبوب والجهاز وملف النموذج والملف الذي لا يمكن قراءته
(حالة الخروج 2).
</translation>
    </message>
    <message>
        <source>%1: SIZE must be a number from 0 to %2
</source>
        <translation>⁨%1⁩: يجب أن يكون الحجم عددًا من 0 إلى ⁨%2⁩
</translation>
    </message>
    <message>
        <source>will not write %1: %2</source>
        <translation>لن تتم كتابة ⁨%1⁩: ⁨%2⁩</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>تعذّرت كتابة ⁨%1⁩: ⁨%2⁩</translation>
    </message>
    <message>
        <source>that is not a file name</source>
        <translation>هذا ليس اسم ملف</translation>
    </message>
    <message>
        <source>that is the name of a model file</source>
        <translation>هذا اسم ملف نموذج</translation>
    </message>
    <message>
        <source>its folder is named through a symbolic link</source>
        <translation>مجلده مُسمّى عبر رابط رمزي</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>إنه رابط رمزي</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>إنه ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>a file of that name appeared while it was being made</source>
        <translation>ظهر ملف بهذا الاسم أثناء إنشائه</translation>
    </message>
    <message>
        <source>its content cannot be read, so it may be a model</source>
        <translation>لا يمكن قراءة محتواه، فقد يكون نموذجًا</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>تغيّر أثناء فتحه</translation>
    </message>
    <message>
        <source>it is the model file itself</source>
        <translation>إنه ملف النموذج نفسه</translation>
    </message>
    <message>
        <source>the file has other names (hard links)</source>
        <translation>للملف أسماء أخرى (روابط صلبة)</translation>
    </message>
    <message>
        <source>it holds a model</source>
        <translation>إنه يحوي نموذجًا</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>لا يمكن قراءته</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>ليس ملفًا</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it ends before its last box</source>
        <translation>ليس نموذج Gridcraft: ينتهي قبل خانته الأخيرة</translation>
    </message>
    <message>
        <source>is not a Gridcraft model</source>
        <translation>ليس نموذج Gridcraft</translation>
    </message>
    <message>
        <source>is not a Gridcraft model: it names a part there is none of</source>
        <translation>ليس نموذج Gridcraft: يذكر قطعة غير موجودة</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <extracomment>%1 is the model file, %2 what is wrong with it, %3 the details.</extracomment>
        <translation>⁨%1⁩ ⁨%2⁩ (⁨%3⁩)</translation>
    </message>
    <message>
        <source>the part pictures are damaged: %1</source>
        <translation>صور القطع تالفة: ⁨%1⁩</translation>
    </message>
    <message>
        <source>cannot make a PNG picture of %1 x %2 pixels</source>
        <translation>تعذّر صنع صورة PNG بحجم ⁨%1⁩ x ⁨%2⁩ بكسل</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>gridcraft: the X server (DISPLAY=%1) does not answer.
</source>
        <translation>gridcraft: خادم X (DISPLAY=⁨%1⁩) لا يجيب.
</translation>
    </message>
    <message>
        <source>there is no such platform (Qt has %1)</source>
        <translation>لا توجد منصة بهذا الاسم (لدى Qt: ⁨%1⁩)</translation>
    </message>
    <message>
        <source>there is no such platform</source>
        <translation>لا توجد منصة بهذا الاسم</translation>
    </message>
    <message>
        <source>gridcraft: the window system cannot start: %1.
</source>
        <translation>gridcraft: تعذّر تشغيل نظام النوافذ: ⁨%1⁩.
</translation>
    </message>
    <message>
        <source>gridcraft: Qt&apos;s platform &quot;%1&quot; cannot start: %2.
</source>
        <translation>gridcraft: تعذّر تشغيل منصة Qt &quot;⁨%1⁩&quot;: ⁨%2⁩.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, running on Wayland: the Shapes palette may not stay on top of the work area.
</source>
        <translation>gridcraft: لا يجيب أي خادم X، والتشغيل يجري على Wayland: قد لا تبقى لوحة الأشكال فوق منطقة العمل.
</translation>
    </message>
    <message>
        <source>gridcraft: no X server answers, and Qt&apos;s Wayland platform is not installed (Debian package qt6-wayland).
</source>
        <translation>gridcraft: لا يجيب أي خادم X، ومنصة Wayland الخاصة بـ Qt غير مثبتة (حزمة دبيان qt6-wayland).
</translation>
    </message>
    <message>
        <source>gridcraft: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).
</source>
        <translation>gridcraft: لا توجد شاشة لعرض النوافذ عليها (لم يُضبط DISPLAY ولا WAYLAND_DISPLAY).
</translation>
    </message>
    <message>
        <source>gridcraft: neither an X server (DISPLAY=%1) nor a Wayland compositor (WAYLAND_DISPLAY=%2) answers.
</source>
        <translation>gridcraft: لا يجيب خادم X (DISPLAY=⁨%1⁩) ولا مُركِّب Wayland (WAYLAND_DISPLAY=⁨%2⁩).
</translation>
    </message>
</context>
<context>
    <name>gridcraft::AMsgbox</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
</context>
<context>
    <name>gridcraft::AllYesNo</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
</context>
<context>
    <name>gridcraft::Display</name>
    <message>
        <source>&amp;Hide Grid - Shapes</source>
        <translation>&amp;إخفاء الشبكة والأشكال</translation>
    </message>
    <message>
        <source>Show &amp;Grid - Shapes</source>
        <translation>إ&amp;ظهار الشبكة والأشكال</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;مسح الكل</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>&amp;عودة للقائمة</translation>
    </message>
    <message>
        <source>work area</source>
        <translation>منطقة العمل</translation>
    </message>
    <message>
        <source>Shapes is hidden</source>
        <translation>الأشكال مخفية</translation>
    </message>
    <message>
        <source>Grid and Shapes hidden</source>
        <translation>أُخفيت الشبكة والأشكال</translation>
    </message>
    <message>
        <source>Grid and Shapes shown</source>
        <translation>ظهرت الشبكة والأشكال</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>فُتح %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>حُفظ باسم %1</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>تم التراجع</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>لا شيء للتراجع عنه</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>تمت الإعادة</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>لا شيء لإعادته</translation>
    </message>
    <message>
        <source>Every box is empty</source>
        <translation>كل الخانات فارغة</translation>
    </message>
</context>
<context>
    <name>gridcraft::FileInfo</name>
    <message>
        <source>File Name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>List files of Type:</source>
        <translation>نوع الملفات:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>المجلد:</translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation>الأقراص:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إ&amp;لغاء</translation>
    </message>
    <message>
        <source>Picture Data (*.pic)</source>
        <translation>ملفات النماذج (⁦*.pic⁩)</translation>
    </message>
    <message>
        <source>Must use .PIC</source>
        <translation>يجب استخدام ⁦.PIC⁩</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The file dialog&apos;s title when it opens a model.</extracomment>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save As</source>
        <extracomment>The file dialog&apos;s title when it saves a model.</extracomment>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2</source>
        <extracomment>%1 is a folder, %2 what the system said of it.</extracomment>
        <translation>تعذّر فتح المجلد ⁨%1⁩: ⁨%2⁩</translation>
    </message>
    <message>
        <source>The name holds a NUL character</source>
        <translation>في الاسم حرف NUL</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
</context>
<context>
    <name>gridcraft::HelpAll</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
</context>
<context>
    <name>gridcraft::Licence</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
</context>
<context>
    <name>gridcraft::MDIContainer</name>
    <message>
        <source>Gridcraft Menu</source>
        <translation>قائمة Gridcraft</translation>
    </message>
    <message>
        <source> error </source>
        <translation> خطأ </translation>
    </message>
</context>
<context>
    <name>gridcraft::MainMenu</name>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;إنشاء</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>E&amp;xit Program</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>main menu</source>
        <translation>القائمة الرئيسية</translation>
    </message>
</context>
<context>
    <name>gridcraft::SessionEnd</name>
    <message>
        <source>Your model was not saved when Gridcraft last stopped. It is kept as %1 in the folder %2.</source>
        <translation>لم يُحفظ نموذجك عندما توقف Gridcraft آخر مرة. وقد احتُفظ به باسم ⁨%1⁩ في المجلد ⁨%2⁩.</translation>
    </message>
    <message>
        <source>Your changes to %1 were not saved when Gridcraft last stopped. They are kept as %2 in the folder %3.</source>
        <translation>لم تُحفظ تغييراتك على ⁨%1⁩ عندما توقف Gridcraft آخر مرة. وقد احتُفظ بها باسم ⁨%2⁩ في المجلد ⁨%3⁩.</translation>
    </message>
</context>
<context>
    <name>gridcraft::Shapes</name>
    <message>
        <source>Mechanical Parts    1</source>
        <translation>قطع ميكانيكية            1</translation>
    </message>
    <message>
        <source>Building Materials   2</source>
        <translation>مواد بناء                   2</translation>
    </message>
    <message>
        <source>Tube Fittings          3</source>
        <translation>وصلات أنابيب            3</translation>
    </message>
    <message>
        <source>Kid&apos;s Corner           4</source>
        <translation>ركن الأطفال             4</translation>
    </message>
    <message>
        <source>Kid&apos;s Fun Shapes    5</source>
        <translation>أشكال مرحة             5</translation>
    </message>
    <message>
        <source>Misc.                    6</source>
        <translation>متنوعة                     6</translation>
    </message>
    <message>
        <source>Left click on any part in &apos;Shapes&apos;, then left click the box in the main work area where you wish to place the part.</source>
        <translation>انقر بالزر الأيسر على أي قطعة في «الأشكال»، ثم انقر بالزر الأيسر على الخانة في منطقة العمل حيث تريد وضع القطعة.</translation>
    </message>
    <message>
        <source>To erase a part in a work area box, right click on it.</source>
        <translation>لمسح قطعة من خانة في منطقة العمل، انقر عليها بالزر الأيمن.</translation>
    </message>
    <message>
        <source>Two parts can be put in the same box, the first one goes to the back and the second one in front.</source>
        <translation>يمكن وضع قطعتين في الخانة نفسها: الأولى تذهب إلى الخلف والثانية إلى الأمام.</translation>
    </message>
    <message>
        <source>Click &lt;&lt; or &gt;&gt; button to select pages 1 - 6.</source>
        <translation>انقر على الزر &lt;&lt; أو &gt;&gt; لاختيار الصفحات من 1 إلى 6.</translation>
    </message>
    <message>
        <source>Click on &apos;Shapes&apos; title bar and drag it to a new position.</source>
        <translation>انقر على شريط عنوان «الأشكال» واسحبه إلى مكان جديد.</translation>
    </message>
    <message>
        <source>Without a mouse: F6 goes from the work area to &apos;Shapes&apos; and back; the arrow keys move in either, Enter picks a part or places it, Delete erases.</source>
        <translation>من دون فأرة: F6 ينتقل من منطقة العمل إلى «الأشكال» ويعود؛ مفاتيح الأسهم تتحرك في كل منهما، وEnter يختار قطعة أو يضعها، وDelete يمسح.</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>الأشكال</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>&amp;Close Help</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Help shown over the page</source>
        <translation>المساعدة معروضة فوق الصفحة</translation>
    </message>
    <message>
        <source>Help closed</source>
        <translation>أُغلقت المساعدة</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1، مختارة</translation>
    </message>
</context>
<context>
    <name>gridcraft::WorkSurface</name>
    <message>
        <source>empty</source>
        <extracomment>A box&apos;s layer that holds no part, as a screen reader says it.</extracomment>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>Row %1, column %2, back: %3; front: %4</source>
        <extracomment>A box of the work area as a screen reader says it: %1 and %2 its row and column, %3 and %4 the parts at its back and its front.</extracomment>
        <translation>الصف %1، العمود %2، في الخلف: %3؛ في الأمام: %4</translation>
    </message>
</context>
<context>
    <name>gridcraft::texts</name>
    <message>
        <source> Gridcraft is free software under the GNU General Public License, version 3
 or later: you may use, change and share it under that licence.
 It comes with no warranty of any kind.</source>
        <extracomment>The help window&apos;s terms of use: three lines, each beginning with a space.</extracomment>
        <translation> Gridcraft برنامج حر يخضع لرخصة جنو العمومية العامة (GNU GPL)، الإصدار 3
 أو أي إصدار لاحق: يمكنك استخدامه وتعديله ومشاركته وفق هذه الرخصة.
 ولا يأتي مع أي ضمان من أي نوع.</translation>
    </message>
    <message>
        <source>File not found or wrong format. Check Filename and/or Directory.</source>
        <translation>لم يُعثر على الملف أو أن صيغته خاطئة. تحقق من اسم الملف والمجلد.</translation>
    </message>
    <message>
        <source>%1 Bad Filename. Must be in the form MYFILE.PIC</source>
        <extracomment>%1 is the file name the user chose.</extracomment>
        <translation>⁨%1⁩ اسم ملف غير صالح. يجب أن يكون بالشكل ⁦MYFILE.PIC⁩</translation>
    </message>
    <message>
        <source> Continue with Printout.</source>
        <translation> هل تتابع الطباعة؟</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before exiting.</source>
        <translation>تغيّر النموذج، هل تريد حفظه قبل الخروج؟</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing.</source>
        <translation>تغيّر النموذج، هل تريد حفظه قبل المسح؟</translation>
    </message>
    <message>
        <source>With white background.</source>
        <translation>بخلفية بيضاء؟</translation>
    </message>
    <message>
        <source>Changes made, do you wish save model before erasing by opening a new file.</source>
        <translation>تغيّر النموذج، وفتح ملف جديد سيمسحه. هل تريد حفظه أولًا؟</translation>
    </message>
    <message>
        <source>The Gridcraft developers</source>
        <translation>مطوّرو Gridcraft</translation>
    </message>
    <message>
        <source>(no postal address)</source>
        <translation>(لا يوجد عنوان بريدي)</translation>
    </message>
    <message>
        <source> All command buttons are named for the function that they will perform
 when clicked.</source>
        <translation> كل زر يحمل اسم العمل الذي يقوم به عند النقر عليه.</translation>
    </message>
    <message>
        <source> To build a model, left click on the part required in the Shapes panel,
 then left click on a box in the work area where you wish to place that
 part.</source>
        <translation> لبناء نموذج، انقر بالزر الأيسر على القطعة التي تريدها في لوحة الأشكال، ثم
 انقر بالزر الأيسر على خانة في منطقة العمل حيث تريد وضع تلك القطعة.</translation>
    </message>
    <message>
        <source> To erase a part in the work area, right click on it.</source>
        <translation> لمسح قطعة في منطقة العمل، انقر عليها بالزر الأيمن.</translation>
    </message>
    <message>
        <source> Two parts can be placed in the same box, the first part goes to the
 back and the second part in front of it.</source>
        <translation> يمكن وضع قطعتين في الخانة نفسها: القطعة الأولى تذهب إلى الخلف، والثانية
 أمامها.</translation>
    </message>
    <message>
        <source> Unless the second part is a solid and fills the box, the portion of the
 back part which is not covered will show behind the one in front.</source>
        <translation> إذا لم تكن القطعة الثانية مصمتة ولم تملأ الخانة، فسيظهر الجزء غير المغطى من
 القطعة الخلفية وراء القطعة الأمامية.</translation>
    </message>
    <message>
        <source> To select Shape pages 1 through 6, click on the &lt;&lt; or &gt;&gt; scroll button.</source>
        <translation> لاختيار صفحات الأشكال من 1 إلى 6، انقر على الزر &lt;&lt; أو &gt;&gt;.</translation>
    </message>
    <message>
        <source> To uncover the work area under the Shapes panel container, click and
 hold down the mouse button on the title bar then drag it to a new positon
 anywhere on the screen.</source>
        <translation> لكشف منطقة العمل تحت لوحة الأشكال، اضغط زر الفأرة على شريط العنوان واستمر
 بالضغط، ثم اسحبها إلى أي مكان على الشاشة.</translation>
    </message>
    <message>
        <source> Kid&apos;s Corner is included to teach children to recognize letters and numbers,
 also create words from letters and perform simple math.</source>
        <translation> ركن الأطفال موجود ليساعد الأطفال على معرفة الحروف والأرقام، وتكوين كلمات من
 الحروف، وحل مسائل حسابية بسيطة.</translation>
    </message>
    <message>
        <source> Sample files included, click Open File button to select one to view.</source>
        <translation> مع البرنامج ملفات أمثلة: انقر على زر فتح لتختار واحدًا وتشاهده.</translation>
    </message>
    <message>
        <source> When building a large model, save it often so that if you are not satisfied
 with the latest additions you can retrieve the previous best one from disk.</source>
        <translation> عند بناء نموذج كبير، احفظه كثيرًا، حتى إذا لم تعجبك آخر الإضافات تستطيع أن
 تستعيد النموذج الأفضل السابق من القرص.</translation>
    </message>
    <message>
        <source> Printing a model allows a choice of black or white background.</source>
        <translation> عند طباعة نموذج يمكنك اختيار خلفية سوداء أو بيضاء.</translation>
    </message>
    <message>
        <source> Open File &apos;Panels.pic&apos; to see all main shapes and where they are located.
 These can be printed for easy reference.</source>
        <translation> افتح الملف &apos;Panels.pic&apos; لترى كل الأشكال الرئيسية وأماكنها. يمكنك طباعتها
 لتعود إليها بسهولة.</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>حقوق النشر</translation>
    </message>
    <message>
        <source>Copyright (C)</source>
        <translation>حقوق النشر (C)</translation>
    </message>
    <message>
        <source>  Free software under the GNU General
  Public License, version 3 or later:
  use it, change it and share it.
  It comes with no warranty of any kind.</source>
        <extracomment>The notice window&apos;s terms of use: four short lines, each beginning with two spaces.</extracomment>
        <translation>  برنامج حر وفق رخصة GNU GPL،
  الإصدار 3 أو أي إصدار لاحق:
  استخدمه وعدّله وشاركه.
  ولا يأتي مع أي ضمان من أي نوع.</translation>
    </message>
</context>
</TS>
