#!/usr/bin/env python3
"""The program's translation sources (i18n/gridcraft_<language>.ts), outside lupdate and lrelease.

  translations.py sources OUT.json      every text to translate, as a JSON list of
                                        {"context", "source", "comment"}
  translations.py merge [--replace] DRAFTS...
                                        takes the translations of JSON drafts ({"English": "...",
                                        ...}, one file a language, named <language>.json) into the
                                        .ts files by source text, and lists what is left; a text
                                        translated already is kept unless --replace
  translations.py check [--complete] [--lrelease LRELEASE] [--lupdate LUPDATE]
                                        every translation keeps the placeholders and the one
                                        access key of its source; with --complete, none is
                                        missing, and lrelease (when named) reports none
                                        unfinished; with lupdate, the sources are checked as
                                        the program's texts are now, a text added since the
                                        last `make translations` being one left unfinished
                                        (exit status 1 on any fault)
  translations.py check-desktop LANGS DESKTOP METAINFO
                                        every language's texts are in the desktop entry and the
                                        metainfo
  translations.py desktop LANGS TS_DIR DESKTOP_IN METAINFO_IN DESKTOP_OUT METAINFO_OUT
                                        writes the desktop entry and the metainfo with their
                                        translations

Python 3 alone: the build runs it.
"""
import html
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TS_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "i18n"))
# The languages are those whose translation sources lie in i18n/ (i18n/CMakeLists.txt lists them).
LANGUAGES = sorted(name[len("gridcraft_"):-len(".ts")] for name in os.listdir(TS_DIR)
                   if name.startswith("gridcraft_") and name.endswith(".ts"))


def ts_path(language, folder=TS_DIR):
    return os.path.join(folder, "gridcraft_%s.ts" % language)


class Message:
    def __init__(self, context, source, comment, extra, translation, finished):
        self.context, self.source, self.comment, self.extra = context, source, comment, extra
        self.translation, self.finished = translation, finished


def read_ts(path):
    root = ET.parse(path).getroot()
    messages = []
    for context in root.findall("context"):
        name = context.findtext("name")
        for m in context.findall("message"):
            t = m.find("translation")
            messages.append(Message(name, m.findtext("source") or "", m.findtext("comment") or "",
                                    m.findtext("extracomment") or "", (t.text or "") if t is not None else "",
                                    t is not None and t.get("type") not in ("unfinished", "vanished", "obsolete")))
    return root.get("language"), messages


def escape(text):
    # As lupdate writes it, so that its next run changes nothing.
    return html.escape(text, quote=True).replace("&#x27;", "&apos;")


def write_ts(path, language, messages):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", '<TS version="2.1" language="%s">' % language]
    contexts = []
    for m in messages:
        if m.context not in contexts:
            contexts.append(m.context)
    for context in contexts:
        out += ["<context>", "    <name>%s</name>" % escape(context)]
        for m in messages:
            if m.context != context:
                continue
            out.append("    <message>")
            out.append("        <source>%s</source>" % escape(m.source))
            if m.comment:
                out.append("        <comment>%s</comment>" % escape(m.comment))
            if m.extra:
                out.append("        <extracomment>%s</extracomment>" % escape(m.extra))
            kind = "" if m.finished else ' type="unfinished"'
            out.append("        <translation%s>%s</translation>" % (kind, escape(m.translation)))
            out.append("    </message>")
        out.append("</context>")
    out.append("</TS>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


# --- the checks --------------------------------------------------------------------------------

PLACEHOLDER = re.compile(r"%(\d+)")


def access_keys(text):
    """The letters marked with a single "&" ("&&" is a plain ampersand)."""
    keys, i = [], 0
    while i < len(text):
        if text[i] == "&":
            if i + 1 < len(text) and text[i + 1] == "&":
                i += 2
                continue
            if i + 1 < len(text):
                keys.append(text[i + 1])
        i += 1
    return keys


def faults(language, m):
    """What is wrong with one finished translation."""
    found = []
    t = m.translation
    if sorted(set(PLACEHOLDER.findall(m.source))) != sorted(set(PLACEHOLDER.findall(t))):
        found.append("keeps the placeholders %s as %s" % (sorted(set(PLACEHOLDER.findall(m.source))),
                                                          sorted(set(PLACEHOLDER.findall(t)))))
    source_keys, keys = access_keys(m.source), access_keys(t)
    if len(source_keys) != len(keys):
        found.append("has %d access keys where the source has %d" % (len(keys), len(source_keys)))
    elif keys and not keys[0].isalnum() and source_keys[0].isalnum():
        found.append("marks %r as its access key" % keys[0])
    if m.source.endswith("\n") != t.endswith("\n"):
        found.append("ends its lines otherwise than the source")
    if "\n" in m.source and m.source.startswith(" "):
        for line in t.split("\n"):
            if line and not line.startswith(" "):
                found.append("has a line without the leading space: %r" % line)
            if len(line) > 78:
                found.append("has a line of %d characters: %r" % (len(line), line))
    for word in ("Gridcraft", "MYFILE.PIC", "--help", "--version", "*.pic", ".PIC"):
        if word in m.source and word not in t:
            found.append("leaves out %r" % word)
    return found


def lrelease_unfinished(lrelease, ts):
    """What lrelease says it left unfinished or untranslated in a translation source."""
    with tempfile.TemporaryDirectory() as scratch:
        said = subprocess.run([lrelease, ts, "-qm", os.path.join(scratch, "x.qm")],
                              capture_output=True, text=True, check=True).stdout
    found = re.search(r"\((\d+) finished and (\d+) unfinished\)", said)
    ignored = re.search(r"Ignored (\d+) untranslated", said)
    if not found:
        return "lrelease said: %r" % said
    if int(found.group(2)) or ignored:
        return "lrelease: " + " ".join(said.split())
    return None


# The folders whose texts the program shows or speaks, as i18n/CMakeLists.txt lists them.
TEXT_SOURCES = ["core", "dialogs", "filedialog", "framework", "palette", "platform", "shell", "widgets", "workarea",
                "thumbnailer", "packaging", "main.cpp"]


def updated_copies(lupdate, scratch):
    """The translation sources brought up to date with the program's texts, in scratch."""
    top = os.path.dirname(TS_DIR)
    copies = []
    for language in LANGUAGES:
        copy = ts_path(language, scratch)
        with open(ts_path(language), encoding="utf-8") as f, open(copy, "w", encoding="utf-8") as g:
            g.write(f.read())
        copies.append(copy)
    subprocess.run([lupdate, "-I", top, "-locations", "none", "-no-obsolete", "-silent"] + TEXT_SOURCES + ["-ts"] + copies,
                   cwd=top, check=True)
    return scratch


def check(complete, lrelease=None, lupdate=None):
    if lupdate:
        with tempfile.TemporaryDirectory() as scratch:
            return check_in(updated_copies(lupdate, scratch), complete, lrelease)
    return check_in(TS_DIR, complete, lrelease)


def check_in(folder, complete, lrelease):
    bad = 0
    for language in LANGUAGES:
        _, messages = read_ts(ts_path(language, folder))
        missing = [m for m in messages if not m.finished or not m.translation]
        for m in messages:
            if m.finished and m.translation:
                for fault in faults(language, m):
                    print("%s: %r %s" % (language, m.source, fault))
                    bad += 1
        if complete and missing:
            print("%s: %d of %d texts are not translated (make translations, then translate them): %s" % (
                language, len(missing), len(messages), "; ".join(repr(m.source) for m in missing[:5])))
            bad += 1
        if complete and lrelease:
            said = lrelease_unfinished(lrelease, ts_path(language, folder))
            if said:
                print("%s: %s" % (language, said))
                bad += 1
    print("%d faults in %d languages" % (bad, len(LANGUAGES)))
    return 1 if bad else 0


# --- bringing drafts in ------------------------------------------------------------------------

def merge(drafts, replace=False):
    by_language = {}
    for path in drafts:
        language = os.path.splitext(os.path.basename(path))[0]
        if language not in LANGUAGES:
            continue
        with open(path, encoding="utf-8") as f:
            try:
                by_language.setdefault(language, {}).update(json.load(f))
            except json.JSONDecodeError as e:
                print("%s: not read: %s" % (path, e))
    for language in LANGUAGES:
        draft = by_language.get(language, {})
        code, messages = read_ts(ts_path(language))
        taken = 0
        for m in messages:
            t = draft.get(m.source)
            # A finished translation stays as it is (it may have been shortened to fit since),
            # unless replacing is asked for.
            if t is None or t == m.translation or m.finished and m.translation and not replace:
                continue
            candidate = Message(m.context, m.source, m.comment, m.extra, t, True)
            wrong = faults(language, candidate)
            if wrong:
                print("%s: not taken, %r %s" % (language, m.source, "; ".join(wrong)))
                continue
            m.translation, m.finished = t, True
            taken += 1
        write_ts(ts_path(language), code, messages)
        left = [m.source for m in messages if not m.finished or not m.translation]
        print("%s: %d taken, %d of %d left%s" % (language, taken, len(left), len(messages),
                                                 (": " + "; ".join(repr(s) for s in left[:5]) + (" ..." if len(left) > 5 else "")) if left else ""))
    return 0


def sources(out):
    _, messages = read_ts(ts_path(LANGUAGES[0]))
    units = [{"context": m.context, "source": m.source, "comment": " ".join(x for x in (m.comment, m.extra) if x)}
             for m in messages]
    with open(out, "w", encoding="utf-8") as f:
        json.dump(units, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("%d texts written to %s" % (len(units), out))
    return 0


# --- the desktop files -------------------------------------------------------------------------

def translations_of(ts_dir, languages):
    table = {}
    for language in languages:
        _, messages = read_ts(ts_path(language, ts_dir))
        table[language] = {m.source: m.translation for m in messages
                           if m.context == "Desktop" and m.finished and m.translation}
    return table


def desktop(languages, ts_dir, desktop_in, metainfo_in, desktop_out, metainfo_out):
    table = translations_of(ts_dir, languages)
    lines = []
    with open(desktop_in, encoding="utf-8") as f:
        for line in f.read().splitlines():
            lines.append(line)
            key, _, value = line.partition("=")
            if key in ("GenericName", "Comment"):
                for language in languages:
                    t = table[language].get(value)
                    if t:
                        lines.append("%s[%s]=%s" % (key, language, t))
    with open(desktop_out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")

    with open(metainfo_in, encoding="utf-8") as f:
        text = f.read()

    def localise(match):
        indent, tag, body = match.group(1), match.group(2), match.group(3)
        english = " ".join(body.split())
        out = match.group(0)
        for language in languages:
            t = table[language].get(html.unescape(english))
            if t:
                out += "\n%s<%s xml:lang=\"%s\">%s</%s>" % (indent, tag, language, escape(t).replace("&quot;", '"'), tag)
        return out

    text = re.sub(r"^( *)<(summary|p)>\s*(.*?)\s*</\2>", localise, text, flags=re.M | re.S)
    with open(metainfo_out, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


def check_desktop(languages, desktop_file, metainfo_file):
    """Every language's generic name and comment in the desktop entry, its summary and every
    paragraph of the description in the metainfo."""
    with open(desktop_file, encoding="utf-8") as f:
        entry = f.read()
    root = ET.parse(metainfo_file).getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    paragraphs = len([p for p in root.iter("p") if p.get(lang) is None])
    bad = 0
    for language in languages:
        for key in ("GenericName", "Comment"):
            if "\n%s[%s]=" % (key, language) not in entry:
                print("%s: the desktop entry has no %s" % (language, key))
                bad += 1
        if not [e for e in root.iter("summary") if e.get(lang) == language]:
            print("%s: the metainfo has no summary" % language)
            bad += 1
        if len([p for p in root.iter("p") if p.get(lang) == language]) != paragraphs:
            print("%s: the metainfo's description is not whole" % language)
            bad += 1
    print("%d faults in the desktop files" % bad)
    return 1 if bad else 0


def main(argv):
    if len(argv) >= 2 and argv[1] == "sources" and len(argv) == 3:
        return sources(argv[2])
    if len(argv) >= 2 and argv[1] == "merge":
        return merge([a for a in argv[2:] if a != "--replace"], "--replace" in argv[2:])
    if len(argv) >= 2 and argv[1] == "check":
        options = argv[2:]
        lrelease = options[options.index("--lrelease") + 1] if "--lrelease" in options else None
        lupdate = options[options.index("--lupdate") + 1] if "--lupdate" in options else None
        return check("--complete" in options, lrelease, lupdate)
    if len(argv) == 5 and argv[1] == "check-desktop":
        return check_desktop(argv[2].split(";"), argv[3], argv[4])
    if len(argv) == 8 and argv[1] == "desktop":
        return desktop(argv[2].split(";"), *argv[3:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
