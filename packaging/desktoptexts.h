#pragma once

// The texts of the desktop entry and the metainfo, for the translators alone: nothing includes
// this file. The build writes their translations into both files (tools/i18n/translations.py
// desktop), keyed by these English texts as they stand in the templates, a paragraph a text.
inline constexpr const char* DesktopTexts[] = {
    //: The desktop entry's generic name: what kind of program this is, in two or three words.
    QT_TRANSLATE_NOOP("Desktop", "Picture Builder"),
    //: The desktop entry's comment and the metainfo's summary: one short line.
    QT_TRANSLATE_NOOP("Desktop", "Build pictures from parts on a grid"),
    QT_TRANSLATE_NOOP(
        "Desktop",
        "Gridcraft builds pictures from parts. Pick one of 240 small part pictures (metal strips, "
        "building parts, tubes, letters and digits, fun shapes) in the floating Shapes palette and "
        "drop it into the boxes of a 19 by 13 grid; each box holds a back part and a front part."),
    QT_TRANSLATE_NOOP(
        "Desktop",
        "Models are saved and opened as small text files in the Gridcraft folder of your documents "
        "folder, where sample models are put on first start. Models can be printed on a black or a "
        "white background, and file managers show previews of them."),
};
